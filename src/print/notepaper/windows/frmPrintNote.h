#pragma once

#include "print/PrinterFactory.h"
#include "shell/WindowServices.h"

#include <QDialog>

class Messages;
class QComboBox;
class QLabel;
class QPushButton;

// Prints blank notepaper: four copies of the notepaper image to a page, as
// many pages as chosen, in one document.
class frmPrintNote : public QDialog {
    Q_OBJECT

public:
    explicit frmPrintNote(WindowServices& services, QWidget* parent = nullptr);
    ~frmPrintNote() override;

    // "列  印": the chosen number of pages on the printer.
    void cmdPrint_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Messages& messages_;
    PrinterFactory printers_;
    QLabel* picNote_ = nullptr;
    QComboBox* cboNum_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

// " 4星彩包牌便條紙列印" of the main window: shows frmPrintNote modally over
// `parent`, printing on the chosen printer.
void OpenNotepaperWindow(QWidget* parent, WindowServices& services);
