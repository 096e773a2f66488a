#include "print/calibration/windows/frmSetPrinter.h"

#include "print/calibration/CalibrationFields.h"
#include "print/calibration/ReferenceLists.h"
#include "print/calibration/TestPattern.h"
#include "print/calibration/windows/PreviewPanel.h"
#include "print/calibration/windows/frmCalibrate.h"
#include "shell/ButtonRow.h"
#include "shell/ControlNames.h"
#include "shell/DiscardUserInput.h"
#include "shell/FilteredField.h"
#include "shell/Messages.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLabel* guidance(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

QListWidget* referenceList(const QString& name, const QStringList& lines, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->addItems(lines);
    QFont font(QStringLiteral("WenQuanYi Micro Hei Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    list->setFont(font);
    list->setMinimumWidth(240);
    return list;
}

} // namespace

frmSetPrinter::frmSetPrinter(WindowServices& services, QWidget* parent)
    : QDialog(parent)
    , session_(services.programDir)
    , services_(services)
    , messages_(services.messages)
    , questions_(services.questions)
    , printers_(services.subsystems.get<PrinterFactory>())
{
    setObjectName(QStringLiteral("frmSetPrinter"));
    setWindowTitle(QStringLiteral("投注單列印調整"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    body->addWidget(createFields(), 0, Qt::AlignTop);
    picPreview_ = new PreviewPanel(this);
    connect(picPreview_, &PreviewPanel::enlargeRequested, this, &frmSetPrinter::cmdLarge_Click);
    body->addWidget(picPreview_, 0, Qt::AlignTop);
    body->addWidget(createReferenceLists(), 1);
    layout->addLayout(body);

    auto* steps =
        guidance(QStringLiteral("第一先按預覽第二放投注單按測試列印第三如果不準調整參數再按測試列印第四沒問題就按存檔"),
                 QStringLiteral("Label1"), this);
    QPalette red = steps->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    steps->setPalette(red);
    layout->addWidget(steps);
    layout->addWidget(createButtons());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder();
    for (QWidget* child : findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus)
            child->installEventFilter(this);

    opPlay4_->setChecked(true);
    chooseSlip(SlipType::FourStar);
}

frmSetPrinter::~frmSetPrinter() = default;

QWidget* frmSetPrinter::createFields()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* frame = new QGroupBox(QStringLiteral("投注單選項"), column);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* options = new QHBoxLayout(frame);
    opPlay3_ = new QRadioButton(QStringLiteral("3星彩"), frame);
    opPlay3_->setObjectName(QStringLiteral("opPlay3"));
    opPlay4_ = new QRadioButton(QStringLiteral("4星彩"), frame);
    opPlay4_->setObjectName(QStringLiteral("opPlay4"));
    options->addWidget(opPlay3_);
    options->addWidget(opPlay4_);
    connect(opPlay3_, &QRadioButton::clicked, this, [this] { chooseSlip(SlipType::ThreeStar); });
    connect(opPlay4_, &QRadioButton::clicked, this, [this] { chooseSlip(SlipType::FourStar); });
    layout->addWidget(frame);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    for (int i = 0; i < PrintGeometryFieldCount; ++i) {
        const CalibrationField& field = CalibrationFields[i];
        lblTitle_[i] = new QLabel(field.caption.toString(), column);
        lblTitle_[i]->setObjectName(ElementName(u"lblTitle", i));
        txtInput_[i] = new QLineEdit(column);
        txtInput_[i]->setObjectName(ElementName(u"txtInput", i));
        txtInput_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txtInput_[i]->setFixedWidth(80);
        FilteredField::apply(*txtInput_[i], IsCalibrationFieldChar, field.maxLength);
        connect(txtInput_[i], &QLineEdit::textEdited, this, [this, i] { takeField(i); });
        if (!field.shown) {
            lblTitle_[i]->hide();
            lblTitle_[i]->setEnabled(false);
            txtInput_[i]->hide();
            txtInput_[i]->setEnabled(false);
        }
    }
    int row = 0;
    for (int i : CalibrationFieldsTopToBottom) {
        grid->addWidget(lblTitle_[i], row, 0);
        grid->addWidget(txtInput_[i], row, 1);
        ++row;
    }
    // The hidden fields keep a place in the window, out of sight.
    grid->addWidget(lblTitle_[6], row, 0);
    grid->addWidget(txtInput_[6], row, 1);
    grid->addWidget(lblTitle_[9], row + 1, 0);
    grid->addWidget(txtInput_[9], row + 1, 1);
    layout->addLayout(grid);

    layout->addWidget(guidance(QStringLiteral("請看右邊的參數"), QStringLiteral("Label2"), column));
    layout->addWidget(guidance(QStringLiteral("雷射印表機左邊界4300左右"), QStringLiteral("Label3"), column));
    layout->addStretch(1);
    return column;
}

QWidget* frmSetPrinter::createReferenceLists()
{
    auto* area = new QWidget(this);
    auto* layout = new QGridLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* inkJet = new QLabel(QStringLiteral("Tavrin噴墨"), area);
    inkJet->setObjectName(QStringLiteral("lblList1"));
    auto* laser = new QLabel(QStringLiteral("Tavrin雷射"), area);
    laser->setObjectName(QStringLiteral("lblList2"));
    List1_ = referenceList(QStringLiteral("List1"), InkJetReferenceLines(), area);
    List2_ = referenceList(QStringLiteral("List2"), LaserReferenceLines(), area);
    layout->addWidget(inkJet, 0, 0);
    layout->addWidget(laser, 0, 1);
    layout->addWidget(List1_, 1, 0);
    layout->addWidget(List2_, 1, 1);
    layout->addWidget(
        guidance(QStringLiteral("以上為各種列印機設定值   各種印表機都可調整"), QStringLiteral("Label4"), area), 2, 0,
        1, 2);
    layout->addWidget(
        guidance(QStringLiteral("印表機廠牌不同但大同小異通常調整左右和上下謝謝"), QStringLiteral("Label5"), area), 3,
        0, 1, 2);
    return area;
}

QWidget* frmSetPrinter::createButtons()
{
    auto* row = new ButtonRow(this);
    const auto button = [row](const QString& caption, const QString& name) { return row->add(caption, name); };
    cmdSave_ = button(QStringLiteral("存  檔"), QStringLiteral("cmdSave"));
    cmdPrint_ = button(QStringLiteral("測試列印"), QStringLiteral("cmdPrint"));
    cmdPreview_ = button(QStringLiteral("預  覽"), QStringLiteral("cmdPreview"));
    cmdCancel_ = button(QStringLiteral("離  開"), QStringLiteral("cmdCancel"));
    cmdAssist_ = button(QStringLiteral("校正精靈"), QStringLiteral("cmdAssist"));
    cmdLarge_ = button(QStringLiteral("放大預覽"), QStringLiteral("cmdLarge"));
    connect(cmdSave_, &QPushButton::clicked, this, &frmSetPrinter::cmdSave_Click);
    connect(cmdPrint_, &QPushButton::clicked, this, &frmSetPrinter::cmdPrint_Click);
    connect(cmdPreview_, &QPushButton::clicked, this, &frmSetPrinter::cmdPreview_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmSetPrinter::reject);
    connect(cmdAssist_, &QPushButton::clicked, this, &frmSetPrinter::cmdAssist_Click);
    connect(cmdLarge_, &QPushButton::clicked, this, &frmSetPrinter::cmdLarge_Click);
    return row;
}

void frmSetPrinter::setTabOrder()
{
    std::vector<QWidget*> order;
    for (int i : CalibrationFieldsBeforeButtons)
        order.push_back(txtInput_[i]);
    order.insert(order.end(), {cmdSave_, cmdPrint_, cmdPreview_, cmdCancel_});
    for (int i : CalibrationFieldsAfterButtons)
        order.push_back(txtInput_[i]);
    // The assistant's button comes after the fields, ahead of the slip options.
    order.insert(order.end(), {cmdAssist_, cmdLarge_, opPlay3_, opPlay4_, List1_, List2_});
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

bool frmSetPrinter::eventFilter(QObject* watched, QEvent* event)
{
    // The window sees key presses before its controls: Enter moves on as
    // Tab would, Up back as Shift+Tab would.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up) {
            focusNextPrevChild(key != Qt::Key_Up);
            return true;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        for (int i = 0; i < PrintGeometryFieldCount; ++i)
            if (watched == txtInput_[i])
                takeField(i);
    }
    return QDialog::eventFilter(watched, event);
}

void frmSetPrinter::chooseSlip(SlipType slip)
{
    session_.chooseSlip(slip);
    for (int i = 0; i < PrintGeometryFieldCount; ++i)
        txtInput_[i]->setText(session_.texts()[i]);
}

void frmSetPrinter::takeField(int field)
{
    session_.setText(field, txtInput_[field]->text());
}

void frmSetPrinter::cmdPreview_Click()
{
    picPreview_->showPattern(session_.geometry(), session_.slip(), DrawablePageTwips(printers_));
}

void frmSetPrinter::cmdLarge_Click()
{
    auto* large = new PreviewWindow(session_.geometry(), session_.slip(), DrawablePageTwips(printers_), this);
    large->setAttribute(Qt::WA_DeleteOnClose);
    large->open();
}

void frmSetPrinter::cmdPrint_Click()
{
    const PrintGeometry geometry = session_.geometry();
    const SlipType slip = session_.slip();
    cmdPrint_->setEnabled(false);
    QString message;
    {
        // Clicks made while the job is handed over are dropped.
        const DiscardUserInput busy;
        message = PrintAndReport(
            printers_, [&](Printer& printer) { return PrintTestPattern(printer, geometry, slip); },
            [](const QString& printer) { return SheetsSentMessage(1, QStringLiteral("測試頁"), printer); });
    }
    cmdPrint_->setEnabled(true);
    messages_.ShowMessage(message);
}

void frmSetPrinter::cmdSave_Click()
{
    if (!questions_.Ask(QStringLiteral("列印設定存檔"), QStringLiteral("確定要將此設定存檔 ?")))
        return;
    QString error;
    if (!session_.save(&error))
        messages_.ShowMessage(QStringLiteral("列印設定無法存檔 !\r\n") + error);
}

void frmSetPrinter::cmdAssist_Click()
{
    // The fitted values go into the fields as typed ones do; nothing is saved.
    auto* assistant = new frmCalibrate(
        session_.geometry(), session_.slip(), services_,
        [this](int field, const QString& text) {
            txtInput_[field]->setText(text);
            takeField(field);
        },
        this);
    assistant->setAttribute(Qt::WA_DeleteOnClose);
    assistant->open();
}

void frmSetPrinter::reject()
{
    session_.restoreSaved();
    QDialog::reject();
}

void OpenCalibrationWindow(QWidget* parent, WindowServices& services)
{
    frmSetPrinter window(services, parent);
    window.exec();
}
