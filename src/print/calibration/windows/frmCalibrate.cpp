#include "print/calibration/windows/frmCalibrate.h"

#include "base/NumberText.h"
#include "print/calibration/CalibrationFields.h"
#include "print/calibration/CalibrationSketch.h"
#include "print/scan/windows/ScanPanel.h"
#include "shell/ButtonRow.h"
#include "shell/ControlNames.h"
#include "shell/Messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <cmath>
#include <utility>
#include <vector>

namespace {

const QString NoValue = QStringLiteral("—");

QString mmText(double mm)
{
    const double tenths = std::round(mm * 10) / 10;
    return QString::number(tenths == 0 ? 0.0 : tenths, 'f', 1); // no "-0.0"
}

QLabel* label(const QString& text, const QString& name, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

QString CrookedSlipMessage(double crookMm)
{
    return QStringLiteral("投注單在送紙器中放歪了：②比①%1 %2 mm，這是參數無法修正的。請把投注單放正後再測試列印；"
                          "其他參數的修正值照樣算出。")
        .arg(crookMm > 0 ? QStringLiteral("低") : QStringLiteral("高"), mmText(std::abs(crookMm)));
}

QString FieldRefusedMessage(int field, const QString& text)
{
    const CalibrationField& f = CalibrationFields[std::size_t(field)];
    return QStringLiteral("「%1」的新數值 %2 超出欄位的規定（最多 %3 個字，只能有數字和 - ），所有數值都沒有套用。")
        .arg(f.caption.toString(), text)
        .arg(f.maxLength);
}

frmCalibrate::frmCalibrate(const PrintGeometry& geometry, SlipType slip, WindowServices& services, ApplyValue apply,
                           QWidget* parent)
    : QDialog(parent)
    , geometry_(geometry)
    , slip_(slip)
    , messages_(services.messages)
    , apply_(std::move(apply))
{
    setObjectName(QStringLiteral("frmCalibrate"));
    setWindowTitle(QStringLiteral("校正精靈"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    picSketch_ = label(QString(), QStringLiteral("picSketch"), this);
    picSketch_->setAlignment(Qt::AlignCenter);
    picSketch_->setFixedSize(260, 520);
    picSketch_->setPixmap(QPixmap::fromImage(RenderCalibrationSketch(geometry_, slip_, picSketch_->size(), Qt::white)));
    body->addWidget(picSketch_, 0, Qt::AlignTop);
    body->addWidget(createMeasurements(), 0, Qt::AlignTop);
    body->addWidget(createResults(), 0, Qt::AlignTop);
    // The measurements can also come from a scan of the test slip.
    auto* scan = new ScanPanel(geometry_, slip_, messages_, ImageFileDialog(services.files), this);
    body->addWidget(scan, 0, Qt::AlignTop);
    connect(scan, &ScanPanel::measured, this, [this, scan](const ReferenceOffsets& offsets) {
        for (int i = 0; i < ReferenceMarkCount; ++i)
            setMeasurement(i + 1, offsets[i].dxMm, offsets[i].dyMm);
        crookMeasured_ = scan->boxSnapped(1) && scan->boxSnapped(2);
    });
    // A scan that measures nothing leaves no numbers of an earlier one.
    connect(scan, &ScanPanel::cleared, this, [this] {
        for (int i = 0; i < ReferenceMarkCount; ++i) {
            txtDx_[std::size_t(i)]->clear();
            txtDy_[std::size_t(i)]->clear();
        }
        crookMeasured_ = true;
        measurementChanged();
    });
    layout->addLayout(body);
    layout->addWidget(createButtons());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    showFit();
}

frmCalibrate::~frmCalibrate() = default;

QWidget* frmCalibrate::createMeasurements()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* guide = label(QStringLiteral("先按「測試列印」印出測試圖，再用尺量出左圖①～⑥每個黑點的中心偏離它格子的中心"
                                       "多少公釐（到 0.1 mm）：向右、向下為正，向左、向上為負；位置正確的黑點留 0。"
                                       "量好後按「計算」，再按「套用」把新數值填回調整視窗。"),
                        QStringLiteral("lblGuide"), column);
    guide->setWordWrap(true);
    guide->setFixedWidth(300);
    layout->addWidget(guide);

    auto* grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("向右 mm"), QStringLiteral("lblDx"), column), 0, 1);
    grid->addWidget(label(QStringLiteral("向下 mm"), QStringLiteral("lblDy"), column), 0, 2);
    const auto marks = CalibrationReferenceMarks(geometry_, slip_);
    const QRegularExpression tenths(QStringLiteral("-?\\d{0,3}([.]\\d?)?"));
    for (int n = 1; n <= ReferenceMarkCount; ++n) {
        const ReferenceMark& mark = marks[std::size_t(n - 1)];
        grid->addWidget(
            label(ReferenceMarkSymbol(n) + u' ' + ReferenceMarkPlace(mark), ElementName(u"lblMark", n), column), n, 0);
        auto field = [&](std::array<QLineEdit*, ReferenceMarkCount>& fields, QStringView name, int gridColumn) {
            auto* edit = new QLineEdit(QStringLiteral("0"), column);
            edit->setObjectName(ElementName(name, n));
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            edit->setFixedWidth(70);
            edit->setValidator(new QRegularExpressionValidator(tenths, edit));
            connect(edit, &QLineEdit::textEdited, this, &frmCalibrate::measurementChanged);
            if (n <= 2)
                connect(edit, &QLineEdit::textEdited, this, [this] { crookMeasured_ = true; });
            fields[std::size_t(n - 1)] = edit;
            grid->addWidget(edit, n, gridColumn);
        };
        field(txtDx_, u"txtDx", 1);
        field(txtDy_, u"txtDy", 2);
    }
    layout->addLayout(grid);
    layout->addStretch(1);
    return column;
}

QWidget* frmCalibrate::createResults()
{
    auto* frame = new QGroupBox(QStringLiteral("計算結果"), this);
    frame->setObjectName(QStringLiteral("fraResult"));
    auto* layout = new QVBoxLayout(frame);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->addWidget(label(QStringLiteral("原值"), QStringLiteral("lblBeforeTitle"), frame), 0, 1);
    grid->addWidget(label(QStringLiteral("新值"), QStringLiteral("lblAfterTitle"), frame), 0, 2);
    int row = 1;
    for (int field : SolvedFields) {
        grid->addWidget(
            label(CalibrationFields[std::size_t(field)].caption.toString(), ElementName(u"lblField", field), frame),
            row, 0);
        lblBefore_[std::size_t(field)] = label(QString(), ElementName(u"lblBefore", field), frame);
        lblAfter_[std::size_t(field)] = label(QString(), ElementName(u"lblAfter", field), frame);
        lblBefore_[std::size_t(field)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblAfter_[std::size_t(field)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(lblBefore_[std::size_t(field)], row, 1);
        grid->addWidget(lblAfter_[std::size_t(field)], row, 2);
        ++row;
    }
    layout->addLayout(grid);
    lblMaxError_ = label(QString(), QStringLiteral("lblMaxError"), frame);
    lblMaxError_->setWordWrap(true);
    layout->addWidget(lblMaxError_);
    lblCrooked_ = label(QString(), QStringLiteral("lblCrooked"), frame);
    lblCrooked_->setWordWrap(true);
    QPalette red = lblCrooked_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblCrooked_->setPalette(red);
    layout->addWidget(lblCrooked_);
    frame->setFixedWidth(300);
    return frame;
}

QWidget* frmCalibrate::createButtons()
{
    auto* row = new ButtonRow(this);
    const auto button = [row](const QString& caption, const QString& name) { return row->add(caption, name); };
    cmdSolve_ = button(QStringLiteral("計算"), QStringLiteral("cmdSolve"));
    cmdApply_ = button(QStringLiteral("套用"), QStringLiteral("cmdApply"));
    cmdCancel_ = button(QStringLiteral("離  開"), QStringLiteral("cmdCancel"));
    connect(cmdSolve_, &QPushButton::clicked, this, &frmCalibrate::cmdSolve_Click);
    connect(cmdApply_, &QPushButton::clicked, this, &frmCalibrate::cmdApply_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmCalibrate::reject);
    return row;
}

void frmCalibrate::setMeasurement(int i, double dxMm, double dyMm)
{
    if (i < 1 || i > ReferenceMarkCount)
        return;
    txtDx_[std::size_t(i - 1)]->setText(mmText(dxMm));
    txtDy_[std::size_t(i - 1)]->setText(mmText(dyMm));
    measurementChanged();
}

MarkOffset frmCalibrate::measurement(int i) const
{
    if (i < 1 || i > ReferenceMarkCount)
        return {};
    return {NumberFromText(txtDx_[std::size_t(i - 1)]->text()), NumberFromText(txtDy_[std::size_t(i - 1)]->text())};
}

void frmCalibrate::measurementChanged()
{
    // A fit of other measurements is not applied.
    if (fit_) {
        fit_.reset();
        showFit();
    }
}

void frmCalibrate::showFit()
{
    for (int field : SolvedFields) {
        lblBefore_[std::size_t(field)]->setText(CalibrationValueText(geometry_.field(field)));
        lblAfter_[std::size_t(field)]->setText(fit_ ? CalibrationValueText(fit_->rounded.field(field)) : NoValue);
    }
    lblMaxError_->setText(
        fit_ ? QStringLiteral("套用後所有黑點的最大剩餘誤差：%1\u00a0mm").arg(mmText(fit_->largestErrorMm))
             : QString());
    lblCrooked_->setText(fit_ && fit_->crooked && crookMeasured_ ? CrookedSlipMessage(fit_->crookMm) : QString());
    cmdApply_->setEnabled(fit_.has_value());
}

void frmCalibrate::cmdSolve_Click()
{
    std::array<MarkOffset, ReferenceMarkCount> offsets;
    for (int i = 1; i <= ReferenceMarkCount; ++i)
        offsets[std::size_t(i - 1)] = measurement(i);
    fit_ = SolveCalibration(geometry_, slip_, offsets);
    showFit();
    if (fit_->crooked && crookMeasured_)
        messages_.ShowMessage(CrookedSlipMessage(fit_->crookMm));
}

void frmCalibrate::cmdApply_Click()
{
    if (!fit_)
        return;
    std::vector<std::pair<int, QString>> changes;
    for (int field : SolvedFields)
        if (fit_->rounded.field(field) != geometry_.field(field))
            changes.emplace_back(field, CalibrationValueText(fit_->rounded.field(field)));
    for (const auto& [field, text] : changes) {
        if (!FitsCalibrationField(field, text)) {
            messages_.ShowMessage(FieldRefusedMessage(field, text));
            return;
        }
    }
    for (const auto& [field, text] : changes)
        apply_(field, text);
    accept();
}
