#include "print/scan/windows/ScanPanel.h"

#include "base/NumberText.h"
#include "print/scan/BoxGrid.h"
#include "print/scan/BoxSnap.h"
#include "print/scan/windows/ScanMessages.h"
#include "print/scan/windows/ScanView.h"
#include "shell/ControlNames.h"
#include "shell/Messages.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QRectF rectOf(const DarkShape& shape)
{
    return QRectF(shape.bounds.left(), shape.bounds.top(), shape.bounds.width(), shape.bounds.height());
}

QString dpiText(double dpi)
{
    return QString::number(std::round(dpi));
}

} // namespace

ScanPanel::ScanPanel(const PrintGeometry& geometry, SlipType slip, Messages& messages, ImageFileChooser chooseFile,
                     QWidget* parent)
    : QWidget(parent)
    , geometry_(geometry)
    , slip_(slip)
    , messages_(messages)
    , chooseFile_(std::move(chooseFile))
{
    setObjectName(QStringLiteral("picScanPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout;
    cmdScan_ = new QPushButton(QStringLiteral("讀取掃描圖檔"), this);
    cmdScan_->setObjectName(QStringLiteral("cmdScan"));
    auto* lblDpi = new QLabel(QStringLiteral("解析度 (dpi)"), this);
    lblDpi->setObjectName(QStringLiteral("lblDpi"));
    txtDpi_ = new QLineEdit(QStringLiteral("300"), this);
    txtDpi_->setObjectName(QStringLiteral("txtDpi"));
    txtDpi_->setMaxLength(4);
    txtDpi_->setValidator(new QIntValidator(0, 9999, txtDpi_));
    txtDpi_->setFixedWidth(60);
    txtDpi_->setAlignment(Qt::AlignRight);
    cmdFit_ = new QPushButton(QStringLiteral("全圖"), this);
    cmdFit_->setObjectName(QStringLiteral("cmdFit"));
    cmdAuto_ = new QPushButton(QStringLiteral("自動找格子"), this);
    cmdAuto_->setObjectName(QStringLiteral("cmdAuto"));
    top->addWidget(cmdScan_);
    top->addWidget(lblDpi);
    top->addWidget(txtDpi_);
    top->addWidget(cmdFit_);
    top->addWidget(cmdAuto_);
    top->addStretch();
    layout->addLayout(top);

    picScan_ = new ScanView(this);
    picScan_->setObjectName(QStringLiteral("picScan"));
    picScan_->setMinimumSize(360, 480);
    layout->addWidget(picScan_, 1);

    auto* boxes = new QHBoxLayout;
    auto* lblBoxes = new QLabel(QStringLiteral("下一個要點的格子："), this);
    lblBoxes->setObjectName(QStringLiteral("lblBoxes"));
    boxes->addWidget(lblBoxes);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < ReferenceMarkCount; ++i) {
        optBox_[i] = new QRadioButton(ReferenceMarkSymbol(i + 1), this);
        optBox_[i]->setObjectName(ElementName(u"optBox", i + 1));
        group->addButton(optBox_[i], i + 1);
        boxes->addWidget(optBox_[i]);
    }
    boxes->addStretch();
    cmdUseClick_ = new QPushButton(QStringLiteral("採用這一點"), this);
    cmdUseClick_->setObjectName(QStringLiteral("cmdUseClick"));
    cmdUseClick_->setEnabled(false);
    boxes->addWidget(cmdUseClick_);
    optBox_[0]->setChecked(true);
    layout->addLayout(boxes);

    lblScanGuide_ = new QLabel(this);
    lblScanGuide_->setObjectName(QStringLiteral("lblScanGuide"));
    lblScanGuide_->setWordWrap(true);
    layout->addWidget(lblScanGuide_);
    lblScanNote_ = new QLabel(this);
    lblScanNote_->setObjectName(QStringLiteral("lblScanNote"));
    lblScanNote_->setWordWrap(true);
    QPalette red = lblScanNote_->palette();
    red.setColor(QPalette::WindowText, QColor(200, 0, 0));
    lblScanNote_->setPalette(red);
    layout->addWidget(lblScanNote_);
    lblCounts_ = new QLabel(this);
    lblCounts_->setObjectName(QStringLiteral("lblCounts"));
    lblCounts_->setWordWrap(true);
    layout->addWidget(lblCounts_);

    connect(cmdScan_, &QPushButton::clicked, this, &ScanPanel::cmdScan_Click);
    connect(cmdFit_, &QPushButton::clicked, picScan_, &ScanView::fit);
    connect(txtDpi_, &QLineEdit::editingFinished, this, &ScanPanel::dpiEdited);
    connect(picScan_, &ScanView::clicked, this, &ScanPanel::boxClicked);
    connect(cmdUseClick_, &QPushButton::clicked, this, &ScanPanel::cmdUseClick_Click);
    connect(cmdAuto_, &QPushButton::clicked, this, &ScanPanel::cmdAuto_Click);
    connect(group, &QButtonGroup::idClicked, this, [this](int) {
        unsnapped_.reset();
        showOverlay();
        showState();
    });
    showState();
}

ScanPanel::~ScanPanel() = default;

int ScanPanel::currentBox() const
{
    for (int i = 0; i < ReferenceMarkCount; ++i)
        if (optBox_[i]->isChecked())
            return i + 1;
    return 1;
}

double ScanPanel::imageDpi() const
{
    return scan_.imageDpi(NumberFromText(txtDpi_->text()));
}

void ScanPanel::cmdScan_Click()
{
    const QString path = chooseFile_ ? chooseFile_(this) : QString();
    if (!path.isEmpty())
        loadFile(path);
}

void ScanPanel::loadFile(const QString& path)
{
    if (reading_)
        return;
    ScanImage scan = LoadScanImage(path);
    if (!scan.ok()) {
        messages_.ShowMessage(ScanImageText(scan));
        return;
    }
    scan_ = std::move(scan);
    if (scan_.fileDpi > 0)
        txtDpi_->setText(dpiText(scan_.fileDpi));
    picScan_->setImage(scan_.image);
    if (scan_.scaled())
        messages_.ShowMessage(ScanImageText(scan_));
    findMarks(scan_.fileDpi > 0 ? DpiSource::File : DpiSource::None);
}

void ScanPanel::dpiEdited()
{
    if (scan_.ok() && !reading_ && imageDpi() != findDpi_)
        findMarks(DpiSource::Typed);
}

void ScanPanel::clearBoxes()
{
    const bool measured = offsets_.has_value();
    boxes_ = {};
    confirmed_ = {};
    asymmetric_ = {};
    autoBoxes_.clear();
    unsnapped_.reset();
    offsets_.reset();
    chooseBox(1);
    showOverlay();
    showState();
    if (measured)
        Q_EMIT cleared();
}

void ScanPanel::findMarks(DpiSource source)
{
    note_.clear();
    clearBoxes();
    double dpi = NumberFromText(txtDpi_->text());
    if (source == DpiSource::None && !PlausibleScanDpi(dpi))
        dpi = 300;
    if (!PlausibleScanDpi(dpi)) {
        marks_ = {};
        problem_.clear();
        findDpi_ = 0;
        picScan_->setOverlay({});
        showState();
        messages_.ShowMessage(QStringLiteral("解析度 (dpi) 要在 100 到 1200 之間。"));
        return;
    }

    // A large scan takes a while: the window stays responsive meanwhile, and
    // the reading can be cancelled. The dialog is modal, so nothing else of
    // the window takes input until the reading ends.
    reading_ = true;
    QProgressDialog progress(QStringLiteral("正在讀取掃描圖…"), QStringLiteral("取消"), 0, 100, this);
    progress.setObjectName(QStringLiteral("dlgScanProgress"));
    progress.setWindowTitle(QStringLiteral("讀取掃描圖"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    ScanWork work([&progress](double done) {
        progress.setValue(static_cast<int>(100 * std::clamp(done, 0.0, 1.0)));
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    ScanReading reading = ReadScanMarks(scan_.image, scan_.scale, dpi, source, geometry_, slip_, &work);
    progress.close();
    reading_ = false;

    note_ = ScanReadingNote(reading, dpi, source, scan_.stampedDpi);
    problem_ = ScanReadingProblem(reading, source);
    marks_ = std::move(reading.marks);
    if (reading.upsideDown) {
        scan_.image = scan_.image.mirrored(true, true);
        picScan_->setImage(scan_.image);
    }
    if (marks_.complete() && reading.dpi != dpi)
        txtDpi_->setText(dpiText(reading.dpi));
    // A cancelled reading is read again on any resolution.
    findDpi_ = marks_.cause == ScanProblem::Cancelled ? 0
        : marks_.complete()                           ? scan_.imageDpi(reading.dpi)
                                                      : scan_.imageDpi(dpi);
    showOverlay();
    showState();
    if (!marks_.complete() && marks_.cause != ScanProblem::Cancelled)
        messages_.ShowMessage(problem_);
}

void ScanPanel::showOverlay()
{
    ScanOverlay overlay;
    std::vector<bool> stray(marks_.found.size(), false);
    for (const int i : marks_.match.strays)
        stray[i] = true;
    for (std::size_t i = 0; i < marks_.found.size(); ++i)
        (stray[i] ? overlay.strays : overlay.found).push_back(rectOf(marks_.found[i]));
    if (marks_.match.ok)
        for (std::size_t j = 0; j < marks_.patternRects.size(); ++j)
            if (marks_.match.foundOf[j] < 0) {
                const SlipRect& r = marks_.patternRects[j];
                overlay.missing.push_back(marks_.match.transform.map({(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2}));
            }
    for (int i = 0; i < ReferenceMarkCount; ++i) {
        if (marks_.referenceFound[i] >= 0)
            overlay.references[i] = marks_.referenceCentre(i + 1);
        (confirmed_[i] ? overlay.unsnapped : overlay.boxes)[i] = boxes_[i];
    }
    overlay.pending = unsnapped_;
    overlay.boxesFound = autoBoxes_;
    picScan_->setOverlay(overlay);
}

void ScanPanel::chooseBox(int number)
{
    optBox_[number - 1]->setChecked(true);
}

void ScanPanel::boxClicked(QPointF point)
{
    if (!marks_.complete() || reading_)
        return;
    const std::optional<SnappedBox> snapped = SnapToBox(scan_.image, point, findDpi_);
    if (!snapped) {
        // Shown, and used only when confirmed.
        unsnapped_ = point;
        showOverlay();
        showState();
        return;
    }
    confirmed_[currentBox() - 1] = false;
    asymmetric_[currentBox() - 1] = !snapped->symmetric();
    setBox(currentBox(), snapped->centre);
}

void ScanPanel::cmdUseClick_Click()
{
    if (!unsnapped_)
        return;
    const QPointF point = *unsnapped_;
    confirmed_[currentBox() - 1] = true;
    asymmetric_[currentBox() - 1] = false;
    setBox(currentBox(), point);
}

bool ScanPanel::boxSnapped(int number) const
{
    return number >= 1 && number <= ReferenceMarkCount && boxes_[number - 1] && !confirmed_[number - 1];
}

void ScanPanel::cmdAuto_Click()
{
    if (!marks_.complete() || reading_)
        return;
    BoxOutlines outlines;
    const BoxGridFit fit = FindBoxGrid(scan_.image, findDpi_, marks_, geometry_, slip_, &outlines);
    if (!fit.ok()) {
        // Nothing of an earlier reading stays in the measurements.
        clearBoxes();
        messages_.ShowMessage(BoxGridProblemText(fit, marks_, findDpi_ / scan_.scale, geometry_, slip_));
        return;
    }
    autoBoxes_.clear();
    for (const int i : fit.boxOf)
        if (i >= 0 && std::size_t(i) < outlines.boxes.size())
            autoBoxes_.push_back(QRectF(outlines.boxes[std::size_t(i)].inside));
    unsnapped_.reset();
    confirmed_ = {};
    asymmetric_ = {};
    for (int i = 0; i < ReferenceMarkCount; ++i)
        boxes_[i] = fit.references[i];
    // All six are set: the last one hands the offsets on.
    setBox(ReferenceMarkCount, fit.references[ReferenceMarkCount - 1]);
    chooseBox(1);
    showState();
}

void ScanPanel::setBox(int number, QPointF point)
{
    unsnapped_.reset();
    boxes_[number - 1] = point;
    showOverlay();

    // On to the next box not yet clicked after this one.
    for (int step = 1; step < ReferenceMarkCount; ++step) {
        const int next = (number - 1 + step) % ReferenceMarkCount;
        if (!boxes_[next]) {
            chooseBox(next + 1);
            break;
        }
    }
    ReferencePoints marks;
    ReferencePoints boxes;
    bool all = true;
    for (int i = 0; i < ReferenceMarkCount; ++i) {
        all = all && boxes_[i].has_value();
        marks[i] = marks_.referenceCentre(i + 1);
        boxes[i] = boxes_[i].value_or(QPointF());
    }
    offsets_ = all ? MeasureMarkOffsets(marks, boxes, findDpi_) : std::nullopt;
    showState();
    if (all && !offsets_)
        messages_.ShowMessage(QStringLiteral("格子 ① 和 ② 不能點在同一處。"));
    if (offsets_)
        Q_EMIT measured(*offsets_);
}

void ScanPanel::showState()
{
    QString note = note_;
    for (int i = 0; i < ReferenceMarkCount; ++i)
        if (boxes_[i] && asymmetric_[i])
            note += QStringLiteral("格子 %1 的框線四邊不對稱（可能有一邊被黑點蓋住），中心可能不準：可以選它再點一次。")
                        .arg(ReferenceMarkSymbol(i + 1));
    lblScanNote_->setText(note);
    cmdUseClick_->setEnabled(unsnapped_.has_value());
    cmdAuto_->setEnabled(scan_.ok() && marks_.complete());
    if (!scan_.ok()) {
        lblScanGuide_->setText(QStringLiteral("將以「測試列印」印出的投注單平放掃描，按「讀取掃描圖檔」讀入圖檔。"));
        lblCounts_->clear();
        return;
    }
    lblCounts_->setText(marks_.found.empty() && !marks_.match.ok ? QString() : ScanMarkCountsText(marks_));
    if (!marks_.complete()) {
        lblScanGuide_->setText(problem_);
        return;
    }
    if (unsnapped_) {
        lblScanGuide_->setText(QStringLiteral("格子 %1：點的地方附近找不到格子的框線。請再點一次格子的中心，"
                                              "或按「採用這一點」照點的位置採用。")
                                   .arg(ReferenceMarkSymbol(currentBox())));
        return;
    }
    if (offsets_) {
        lblScanGuide_->setText(
            autoBoxes_.empty()
                ? QStringLiteral("六個格子都點好了，數值已填入；要重點某一格，先選它再點。")
                : QStringLiteral("自動找到 %1 個格子，六個參考格子的數值已填入；要改某一格，先選它再點。")
                      .arg(autoBoxes_.size()));
        return;
    }
    const auto references = CalibrationReferenceMarks(geometry_, slip_);
    const int number = currentBox();
    lblScanGuide_->setText(QStringLiteral("請點黑點 %1（%2）應該落入的格子的中心。滾輪放大縮小，拖曳移動。")
                               .arg(ReferenceMarkSymbol(number), ReferenceMarkPlace(references[number - 1])));
}
