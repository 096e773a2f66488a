#include "frmPrint.h"

#include "ControlNames.h"
#include "Messages.h"
#include "PrintRanges.h"
#include "ResultSet.h"
#include "Selection.h"
#include "StartFieldRules.h"
#include "SystemPrinter.h"

#include <QCheckBox>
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

PrinterFactory SystemPrinterFactory(const QString& documentName)
{
    return [documentName](QString& error) -> std::shared_ptr<Printer> {
        return SystemPrinter::openDefault(&error, documentName);
    };
}

frmPrint::frmPrint(const ResultSet& results, const Selection& selection, Messages& messages, QString programDir,
                   PrinterFactory printers, QWidget* parent)
    : QDialog(parent)
    , results_(results)
    , stakes_(selection.stakes)
    , messages_(messages)
    , programDir_(std::move(programDir))
    , printers_(std::move(printers))
{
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
    layout->addSpacing(6);
    layout->addWidget(createButtons());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    std::array<int, PlayCount> counts{};
    for (int i = 0; i < PlayCount; ++i)
        counts[i] = std::max(0, results.betCount(i));
    applyChoices(OpeningPrintChoices(selection.plays, counts));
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
    StartFieldRules::apply(*txtStart_[play]);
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

QWidget* frmPrint::createButtons()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(24);
    line->addStretch(1);
    // Enter in a range field must not print: neither button is a default.
    cmdPrint_ = new QPushButton(QStringLiteral("列  印"), row);
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    cmdCancel_ = new QPushButton(QStringLiteral("離  開"), row);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* button : {cmdPrint_, cmdCancel_}) {
        button->setAutoDefault(false);
        button->setMinimumSize(110, 38);
        line->addWidget(button);
    }
    line->addStretch(1);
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

void frmPrint::cmdPrint_Click()
{
    if (printing_)
        return;
    const PrintChoices current = choices();
    const int code = CheckPrintRanges(current);
    if (code != 0) {
        messages_.ShowMessage(PrintRangeMessage(code));
        return;
    }
    printing_ = true;
    cmdPrint_->setEnabled(false);
    const auto done = qScopeGuard([this] {
        cmdPrint_->setEnabled(true);
        printing_ = false;
    });
    PrintSlips(current);
}

void frmPrint::PrintSlips(const PrintChoices& choices)
{
    QString error;
    const std::shared_ptr<Printer> printer = printers_ ? printers_(error) : nullptr;
    if (!printer) {
        messages_.ShowMessage(error.isEmpty() ? NoDefaultPrinterMessage() : error);
        return;
    }
    if (!::PrintSlips(results_, stakes_, choices, *printer, geometry_, programDir_)) {
        const QString reason = printer->error();
        messages_.ShowMessage(reason.isEmpty() ? QStringLiteral("列印失敗 !")
                                               : QStringLiteral("列印失敗 !\r\n") + reason);
    }
}

void OpenPrintWindow(QWidget* parent, const ResultSet& results, const Selection& selection, Messages& messages,
                     const QString& programDir)
{
    frmPrint window(results, selection, messages, programDir, SystemPrinterFactory(), parent);
    window.exec();
}
