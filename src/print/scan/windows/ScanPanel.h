#pragma once

#include "print/PrintGeometry.h"
#include "print/scan/ScanImage.h"
#include "print/scan/ScanMarks.h"
#include "print/scan/ScanMeasurement.h"
#include "print/scan/ScanReading.h"
#include "print/scan/windows/ImageFileChooser.h"

#include <QWidget>

#include <array>
#include <optional>

class Messages;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ScanView;

// Calibration from a scanned test slip: "讀取掃描圖檔" reads the scan (with
// progress and a way to cancel), the printed marks are found and outlined,
// the user clicks for ①..⑥ the centre of the box each mark should have
// filled, and the panel hands on how far each mark lies from its box, in
// millimetres. A click that finds no box outline is shown as such and used
// only once "採用這一點" confirms it. "自動找格子" finds the six boxes with
// no click: the slip's box outlines fitted as a grid to the pattern. For the geometry the test slip was
// printed with and its slip type.
class ScanPanel : public QWidget {
    Q_OBJECT

public:
    ScanPanel(const PrintGeometry& geometry, SlipType slip, Messages& messages, ImageFileChooser chooseFile,
              QWidget* parent = nullptr);
    ~ScanPanel() override;

    // What "讀取掃描圖檔" does once a file is chosen.
    void loadFile(const QString& path);

    const ScanMarks& marks() const { return marks_; }
    ScanView* view() const { return picScan_; }
    // The reference mark (1..6) the next click on the scan sets.
    int currentBox() const;
    // The offsets once all six boxes are clicked.
    const std::optional<ReferenceOffsets>& offsets() const { return offsets_; }
    // A click on the current box that snapped to no outline, waiting for
    // "採用這一點".
    const std::optional<QPointF>& unsnappedClick() const { return unsnapped_; }
    // Whether box `number` (1..6) was found by its outline, by a click or by
    // "自動找格子", rather than taken as clicked.
    bool boxSnapped(int number) const;
    // The scan as shown: turned upright when it was read upside down.
    const QImage& image() const { return scan_.image; }

Q_SIGNALS:
    // All six boxes are clicked (again, after each redone click).
    void measured(const ReferenceOffsets& offsets);
    // The boxes measured before are gone: another scan is read, or
    // "自動找格子" was refused.
    void cleared();

private:
    void cmdScan_Click();
    void dpiEdited();
    void findMarks(DpiSource source);
    void boxClicked(QPointF point);
    void cmdUseClick_Click();
    void cmdAuto_Click();
    void setBox(int number, QPointF point);
    void clearBoxes();
    void showOverlay();
    void chooseBox(int number);
    void showState();
    double imageDpi() const;

    PrintGeometry geometry_;
    SlipType slip_;
    Messages& messages_;
    ImageFileChooser chooseFile_;
    ScanImage scan_;
    double findDpi_ = 0; // the resolution the marks were found at
    ScanMarks marks_;
    QString problem_; // why marks_ cannot be measured, as told
    std::array<std::optional<QPointF>, ReferenceMarkCount> boxes_{};
    std::array<bool, ReferenceMarkCount> confirmed_{}; // taken without an outline
    std::array<bool, ReferenceMarkCount> asymmetric_{}; // snapped to an outline of uneven sides
    std::optional<QPointF> unsnapped_;
    std::optional<ReferenceOffsets> offsets_;
    QString note_; // what the reading did unasked
    bool reading_ = false;

    QPushButton* cmdScan_ = nullptr;
    QLineEdit* txtDpi_ = nullptr;
    QPushButton* cmdFit_ = nullptr;
    ScanView* picScan_ = nullptr;
    QLabel* lblCounts_ = nullptr;
    QLabel* lblScanGuide_ = nullptr;
    QLabel* lblScanNote_ = nullptr;
    QPushButton* cmdUseClick_ = nullptr;
    QPushButton* cmdAuto_ = nullptr;
    std::vector<QRectF> autoBoxes_; // the insides of the boxes "自動找格子" matched
    std::array<QRadioButton*, ReferenceMarkCount> optBox_{};
};
