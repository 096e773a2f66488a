#pragma once

#include "PrintChoices.h"
#include "PrintGeometry.h"
#include "SlipPrinting.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class Messages;
class Printer;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ResultSet;
struct Selection;

// Makes the printer for one press of "列  印". Returns null, with the message
// for the user in `error`, when there is nothing to print on.
using PrinterFactory = std::function<std::shared_ptr<Printer>(QString& error)>;

// The system's default printer, checked afresh for every print; jobs carry
// `documentName` as their title.
PrinterFactory SystemPrinterFactory(const QString& documentName = QStringLiteral("Tavrin"));

// The bet-slip printing window: one line per produced play type with its
// print range and multi-draw choice, printing all bets or chosen ranges.
class frmPrint : public QDialog {
    Q_OBJECT

public:
    // `results` and `selection` are the main window's result set and what
    // its selection panel holds (play ticks and stake positions); settings
    // files are read from `programDir`.
    frmPrint(const ResultSet& results, const Selection& selection, Messages& messages, QString programDir,
             PrinterFactory printers, QWidget* parent = nullptr);
    ~frmPrint() override;

    // What the controls hold now.
    PrintChoices choices() const;

    // "列  印": checks the ranges, then prints; a second press while a print
    // runs is ignored.
    void cmdPrint_Click();

private:
    QWidget* createModeRow();
    QFrame* createPlayFrame(int play);
    QWidget* createButtons();
    void applyChoices(const PrintChoices& choices);
    void setPrintAll(bool printAll);
    void PrintSlips(const PrintChoices& choices);

    const ResultSet& results_;
    StakePositions stakes_{};
    Messages& messages_;
    QString programDir_;
    PrinterFactory printers_;
    PrintGeometry geometry_;
    bool printing_ = false;

    std::array<QRadioButton*, 2> Option1_{};
    QCheckBox* chkPage_ = nullptr;
    std::array<QFrame*, PlayCount> fraPlay_{};
    std::array<QCheckBox*, PlayCount> chkPlay_{};
    std::array<QLineEdit*, PlayCount> txtStart_{};
    std::array<QLineEdit*, PlayCount> txtEnd_{};
    std::array<QLabel*, PlayCount> lblMax_{};
    std::array<QComboBox*, PlayCount> cboMD_{};
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

// "列  印" of the main window's results page: shows frmPrint modally over
// `parent`, printing on the system's default printer.
void OpenPrintWindow(QWidget* parent, const ResultSet& results, const Selection& selection, Messages& messages,
                     const QString& programDir);
