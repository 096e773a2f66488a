#pragma once

#include "print/PrintGeometry.h"
#include "print/PrinterFactory.h"
#include "print/calibration/CalibrationSession.h"
#include "shell/WindowServices.h"

#include <QDialog>
#include <QString>

#include <array>

class Messages;
class PreviewPanel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class Questions;

// The printer calibration window: the twelve slip geometry values of the
// chosen slip type, a preview of every mark position, a test print, saving
// to the slip type's settings file, two reference lists, and the
// calibration assistant frmCalibrate.
//
// The window edits its own PrintGeometry, loaded from the settings file of
// the slip type whenever one is chosen (and on opening); every printing
// window loads its geometry from the file before it prints, so what this
// window saves is what they use.
class frmSetPrinter : public QDialog {
    Q_OBJECT

public:
    // Settings files are read and written in the program folder of
    // `services`; the test print and the preview's page size come from the
    // printer its factory makes.
    explicit frmSetPrinter(WindowServices& services, QWidget* parent = nullptr);
    ~frmSetPrinter() override;

    // The values as typed (after "離  開": the saved ones).
    const PrintGeometry& geometry() const { return session_.geometry(); }
    SlipType slip() const { return session_.slip(); }

    // "離  開", Escape and the window's close control: the saved copies go
    // back into the geometry and the window closes.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createFields();
    QWidget* createReferenceLists();
    QWidget* createButtons();
    void setTabOrder();
    void chooseSlip(SlipType slip);
    void takeField(int field);
    void cmdPreview_Click();
    void cmdPrint_Click();
    void cmdSave_Click();
    void cmdAssist_Click();
    // "放大預覽" and a double click on the preview: the pattern of the typed
    // values in a larger window.
    void cmdLarge_Click();

    CalibrationSession session_;
    WindowServices& services_;
    Messages& messages_;
    Questions& questions_;
    PrinterFactory printers_;

    std::array<QLineEdit*, PrintGeometryFieldCount> txtInput_{};
    std::array<QLabel*, PrintGeometryFieldCount> lblTitle_{};
    QRadioButton* opPlay3_ = nullptr;
    QRadioButton* opPlay4_ = nullptr;
    PreviewPanel* picPreview_ = nullptr;
    QListWidget* List1_ = nullptr;
    QListWidget* List2_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdPreview_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdAssist_ = nullptr;
    QPushButton* cmdLarge_ = nullptr;
};

// "投注單列印調整" of the main window: shows frmSetPrinter modally over `parent`.
void OpenCalibrationWindow(QWidget* parent, WindowServices& services);
