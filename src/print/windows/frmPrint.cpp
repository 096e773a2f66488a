#include "print/windows/frmPrint.h"

#include "print/PdfFile.h"

#include "base/Clock.h"
#include "combine/ResultSet.h"
#include "combine/Selection.h"
#include "base/FieldKeys.h"
#include "print/PrintRanges.h"
#include "print/PrinterChoice.h"
#include "print/SlipPdf.h"
#include "print/SlipPlan.h"
#include "print/SlipSummary.h"
#include "print/windows/SystemPrinter.h"
#include "print/windows/frmSlipPreview.h"
#include "shell/ButtonRow.h"
#include "shell/ControlNames.h"
#include "shell/DiscardUserInput.h"
#include "shell/FilteredField.h"
#include "shell/Messages.h"
#include "shell/ReplaceQuestion.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The label's tag: the bet count as plain text.
const char* const TagProperty = "tag";

QString CountCaption(const QString& count)
{
    return u'(' + count + u')';
}

} // namespace

frmPrint::frmPrint(const ResultSet& results, const Selection& selection, WindowServices& services, QWidget* parent,
                   PrintPreviewHooks hooks)
    : QDialog(parent)
    , results_(results)
    , stakes_(selection.stakes)
    , services_(services)
    , messages_(services.messages)
    , programDir_(services.programDir)
    , hooks_(std::move(hooks))
{
    if (!hooks_.showPreview)
        hooks_.showPreview = [](frmSlipPreview& preview) { preview.exec(); };
    if (!hooks_.pageLayout)
        hooks_.pageLayout = [dir = programDir_] { return SlipPageLayout(dir); };

    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("投注單列印"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);
    layout->addWidget(createModeRow());
    for (int i = 0; i < PlayCount; ++i) {
        fraPlay_[i] = createPlayFrame(i);
        layout->addWidget(fraPlay_[i]);
    }
    lblSummary_ = new QLabel(this);
    lblSummary_->setObjectName(QStringLiteral("lblSummary"));
    layout->addWidget(lblSummary_);
    layout->addWidget(createPrinterRow());
    layout->addSpacing(6);
    layout->addWidget(createButtons());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (int i = 0; i < PlayCount; ++i)
        counts_[i] = std::max(0, results.betCount(i));
    applyChoices(OpeningPrintChoices(selection.plays, counts_));
    connectSummary();
    updateSummary();
}

frmPrint::~frmPrint() = default;

QWidget* frmPrint::createModeRow()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(4, 0, 4, 4);
    line->setSpacing(20);
    const std::array<QString, 2> captions = {QStringLiteral("全部列印"), QStringLiteral("部份列印")};
    for (int i = 0; i < 2; ++i) {
        Option1_[i] = new QRadioButton(captions[i], row);
        Option1_[i]->setObjectName(ElementName(u"Option1", i));
        line->addWidget(Option1_[i]);
    }
    connect(Option1_[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setPrintAll(true);
    });
    connect(Option1_[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setPrintAll(false);
    });
    line->addStretch(1);
    chkPage_ = new QCheckBox(QStringLiteral("列印張數"), row);
    chkPage_->setObjectName(QStringLiteral("chkPage"));
    line->addWidget(chkPage_);
    return row;
}

QFrame* frmPrint::createPlayFrame(int play)
{
    auto* frame = new QFrame(this);
    frame->setObjectName(ElementName(u"fraPlay", play));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* line = new QHBoxLayout(frame);
    line->setContentsMargins(10, 6, 10, 6);
    line->setSpacing(8);

    chkPlay_[play] = new QCheckBox(PrintPlayCaptions[play].toString(), frame);
    chkPlay_[play]->setObjectName(ElementName(u"chkPlay", play));
    chkPlay_[play]->setMinimumWidth(96);
    line->addWidget(chkPlay_[play]);

    auto* range = new QLabel(QStringLiteral("列印範圍"), frame);
    range->setObjectName(ElementName(u"lblRange", play));
    line->addWidget(range);

    txtStart_[play] = new QLineEdit(frame);
    txtStart_[play]->setObjectName(ElementName(u"txtStart", play));
    txtStart_[play]->setFixedWidth(72);
    FilteredField::apply(*txtStart_[play], IsAsciiDigit, 0, FilteredField::Edits::KeepTakenOnly);
    line->addWidget(txtStart_[play]);

    auto* to = new QLabel(QStringLiteral("～"), frame);
    to->setObjectName(ElementName(u"lblTo", play));
    line->addWidget(to);

    txtEnd_[play] = new QLineEdit(frame);
    txtEnd_[play]->setObjectName(ElementName(u"txtEnd", play));
    txtEnd_[play]->setFixedWidth(72);
    line->addWidget(txtEnd_[play]);

    lblMax_[play] = new QLabel(frame);
    lblMax_[play]->setObjectName(ElementName(u"lblMax", play));
    lblMax_[play]->setMinimumWidth(72);
    line->addWidget(lblMax_[play]);

    cboMD_[play] = new QComboBox(frame);
    cboMD_[play]->setObjectName(ElementName(u"cboMD", play));
    line->addWidget(cboMD_[play]);
    return frame;
}

QWidget* frmPrint::createPrinterRow()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(4, 0, 4, 0);
    auto* caption = new QLabel(QStringLiteral("印表機"), row);
    caption->setObjectName(QStringLiteral("lblPrinter"));
    line->addWidget(caption);
    cboPrinter_ = new QComboBox(row);
    cboPrinter_->setObjectName(QStringLiteral("cboPrinter"));
    cboPrinter_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboPrinter_->setMinimumWidth(220);
    line->addWidget(cboPrinter_, 1);
    caption->setBuddy(cboPrinter_);
    fillPrinters();
    // Only the user's choice is kept, never what the list shows by itself.
    connect(cboPrinter_, &QComboBox::activated, this, &frmPrint::choosePrinter);
    return row;
}

void frmPrint::fillPrinters()
{
    const QSignalBlocker quiet(cboPrinter_);
    cboPrinter_->clear();
    cboPrinter_->addItems(InstalledPrinterNames());
    cboPrinter_->setCurrentIndex(cboPrinter_->findText(ChosenPrinterName(programDir_)));
    // Without a printer there is nothing to choose; printing says so.
    cboPrinter_->setEnabled(cboPrinter_->count() > 0);
}

void frmPrint::choosePrinter(int index)
{
    QString error;
    if (!SavePrinterName(programDir_, cboPrinter_->itemText(index), &error)) {
        messages_.ShowMessage(QStringLiteral("印表機的選擇無法存檔 !\r\n") + error);
        fillPrinters();
    }
}

QWidget* frmPrint::createButtons()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(24);
    line->addStretch(1);
    // Enter in a range field must not print: no button is a default.
    cmdPreview_ = CommandButton(QStringLiteral("預  覽"), QStringLiteral("cmdPreview"), row, {110, 38});
    cmdPdf_ = CommandButton(QStringLiteral("存成 PDF"), QStringLiteral("cmdPdf"), row, {110, 38});
    cmdPrint_ = CommandButton(QStringLiteral("列  印"), QStringLiteral("cmdPrint"), row, {110, 38});
    cmdCancel_ = CommandButton(QStringLiteral("離  開"), QStringLiteral("cmdCancel"), row, {110, 38});
    for (QPushButton* button : {cmdPreview_, cmdPdf_, cmdPrint_, cmdCancel_})
        line->addWidget(button);
    line->addStretch(1);
    connect(cmdPreview_, &QPushButton::clicked, this, &frmPrint::cmdPreview_Click);
    connect(cmdPdf_, &QPushButton::clicked, this, &frmPrint::cmdPdf_Click);
    connect(cmdPrint_, &QPushButton::clicked, this, &frmPrint::cmdPrint_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

void frmPrint::applyChoices(const PrintChoices& choices)
{
    // Opening state: the tick boxes are disabled, the frames are not, so
    // that ranges and multi-draw can be changed while printing all.
    Option1_[choices.printAll ? 0 : 1]->setChecked(true);
    chkPage_->setChecked(choices.printSerials);
    for (int i = 0; i < PlayCount; ++i) {
        fraPlay_[i]->setVisible(choices.shown[i]);
        fraPlay_[i]->setEnabled(true);
        chkPlay_[i]->setChecked(choices.ticked[i]);
        chkPlay_[i]->setEnabled(!choices.printAll);
        txtStart_[i]->setText(choices.startText[i]);
        txtEnd_[i]->setText(choices.endText[i]);
        lblMax_[i]->setText(choices.shown[i] ? CountCaption(choices.countText[i]) : QString());
        lblMax_[i]->setProperty(TagProperty, choices.countText[i]);
        cboMD_[i]->clear();
        for (const QStringView entry : MultiDrawEntries)
            cboMD_[i]->addItem(entry.toString());
        cboMD_[i]->setCurrentIndex(choices.multiDraw[i]);
    }
}

void frmPrint::setPrintAll(bool printAll)
{
    for (int i = 0; i < PlayCount; ++i) {
        chkPlay_[i]->setEnabled(!printAll);
        fraPlay_[i]->setEnabled(!printAll);
    }
}

PrintChoices frmPrint::choices() const
{
    PrintChoices c;
    c.printAll = Option1_[0]->isChecked();
    c.printSerials = chkPage_->isChecked();
    for (int i = 0; i < PlayCount; ++i) {
        c.shown[i] = !fraPlay_[i]->isHidden();
        c.ticked[i] = chkPlay_[i]->isChecked();
        c.startText[i] = txtStart_[i]->text();
        c.endText[i] = txtEnd_[i]->text();
        c.countText[i] = lblMax_[i]->property(TagProperty).toString();
        c.multiDraw[i] = cboMD_[i]->currentIndex();
    }
    return c;
}

bool frmPrint::checkedChoices(PrintChoices& choices)
{
    choices = this->choices();
    const int code = CheckPrintRanges(choices);
    if (code != 0)
        messages_.ShowMessage(PrintRangeMessage(code));
    return code == 0;
}

void frmPrint::cmdPrint_Click()
{
    PrintChoices current;
    if (printing_ || !checkedChoices(current))
        return;
    printing_ = true;
    cmdPrint_->setEnabled(false);
    const auto done = qScopeGuard([this] {
        cmdPrint_->setEnabled(true);
        printing_ = false;
    });
    const QString message = PrintSlips(current);
    if (!message.isEmpty())
        messages_.ShowMessage(message);
}

QString frmPrint::PrintSlips(const PrintChoices& choices)
{
    // Clicks made while the jobs are handed over are dropped, not delivered
    // afterwards as a second print.
    const DiscardUserInput busy;
    const SlipRun run(results_, stakes_, choices, programDir_);
    return PrintAndReport(
        services_.subsystems.get<PrinterFactory>(), [&](Printer& printer) { return run.print(printer, &geometry_); },
        [&](const QString& printer) { return SheetsSentMessage(run.pageCount(), QStringLiteral("投注單"), printer); });
}

void frmPrint::cmdPreview_Click()
{
    PrintChoices current;
    if (printing_ || !checkedChoices(current))
        return;
    frmSlipPreview preview(std::make_unique<SlipRun>(results_, stakes_, current, programDir_), summaryText(),
                           hooks_.pageLayout(), services_, this);
    hooks_.showPreview(preview);
}

void frmPrint::cmdPdf_Click()
{
    PrintChoices current;
    if (printing_ || !checkedChoices(current))
        return;
    const QString chosen = AskPdfPath(services_.files, this, SuggestedPdfPath(services_.clock.now()));
    const QString path = WithPdfSuffix(chosen);
    if (path.isEmpty())
        return;
    if (!MayReplaceFile(services_.questions, QStringLiteral("存成 PDF"), chosen, path))
        return;
    QString error;
    messages_.ShowMessage(WriteSlipPdf(SlipRun(results_, stakes_, current, programDir_), path, hooks_.pageLayout(), &error)
                              ? PdfSavedMessage(path)
                              : error);
}

QString frmPrint::summaryText() const
{
    return SlipSummaryText(choices(), counts_);
}

void frmPrint::updateSummary()
{
    lblSummary_->setText(summaryText());
}

void frmPrint::connectSummary()
{
    for (QRadioButton* option : Option1_)
        connect(option, &QRadioButton::toggled, this, &frmPrint::updateSummary);
    for (int i = 0; i < PlayCount; ++i) {
        connect(chkPlay_[i], &QCheckBox::toggled, this, &frmPrint::updateSummary);
        connect(txtStart_[i], &QLineEdit::textChanged, this, &frmPrint::updateSummary);
        connect(txtEnd_[i], &QLineEdit::textChanged, this, &frmPrint::updateSummary);
        connect(cboMD_[i], &QComboBox::currentIndexChanged, this, &frmPrint::updateSummary);
    }
}

void OpenPrintWindow(QWidget* parent, const ResultSet& results, const Selection& selection, WindowServices& services)
{
    frmPrint window(results, selection, services, parent);
    window.exec();
}
