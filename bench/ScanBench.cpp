// Calibration from a scan: finding the printed marks of a 300 dpi scan of a
// four-digit test slip (an A4 page, the pattern of the default geometry
// printed onto it with a little noise) and matching them to the pattern;
// and the whole automatic calibration of an A4 scan with the slip's box
// outlines, from the PNG file to the six measurements.

#include "print/PainterPrinter.h"
#include "print/PrintGeometry.h"
#include "print/calibration/TestPattern.h"
#include "print/scan/BoxGrid.h"
#include "print/scan/ScanImage.h"
#include "print/scan/ScanMarks.h"
#include "print/scan/ScanReading.h"

#include <QPainter>
#include <QTemporaryDir>

#include <string>

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

QImage ScannedTestSlip(double dpi, const PrintGeometry& geometry, SlipType slip)
{
    QImage image(static_cast<int>(8.27 * dpi), static_cast<int>(11.69 * dpi), QImage::Format_RGB32);
    image.fill(qRgb(248, 247, 242));
    {
        PainterPrinter printer(image);
        printer.setLogicalSize(QSizeF(image.width() * 1440 / dpi, image.height() * 1440 / dpi));
        DrawTestPattern(printer, geometry, slip);
        printer.endDoc();
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int> noise(-6, 6);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int d = noise(random);
            line[x] = qRgb(std::clamp(qRed(line[x]) + d, 0, 255), std::clamp(qGreen(line[x]) + d, 0, 255),
                           std::clamp(qBlue(line[x]) + d, 0, 255));
        }
    }
    return image;
}

void ScanFindMarks(benchmark::State& state)
{
    const PrintGeometry geometry;
    const QImage scan = ScannedTestSlip(300, geometry, SlipType::FourStar);
    int found = 0;
    for (auto _ : state) {
        const ScanMarks marks = FindScanMarks(scan, 300, geometry, SlipType::FourStar);
        found = marks.foundCount();
        benchmark::DoNotOptimize(found);
    }
    state.counters["marks"] = found;
    state.counters["megapixels"] = scan.width() * scan.height() / 1e6;
}
BENCHMARK(ScanFindMarks)->Unit(benchmark::kMillisecond);

// The slip's boxes (outlines in red around where the marks belong) and the
// pattern printed 0.5 mm to the right and 0.4 mm up, a little turned.
QImage ScannedSlipWithBoxes(double dpi, const PrintGeometry& geometry, SlipType slip)
{
    QImage image = ScannedTestSlip(dpi, geometry, slip);
    const double pixelsPerTwip = dpi / 1440;
    const QSizeF box((geometry.DOT_W + geometry.DOT2DOT_W / 2) * pixelsPerTwip,
                     (geometry.DOT_H + geometry.DOT2DOT_H / 2) * pixelsPerTwip);
    QImage boxed(image.size(), QImage::Format_RGB32);
    boxed.fill(qRgb(248, 247, 242));
    {
        QPainter painter(&boxed);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(image.width() / 2.0, image.height() / 2.0);
        painter.rotate(0.7);
        painter.translate(-image.width() / 2.0, -image.height() / 2.0);
        painter.setPen(QPen(QColor(225, 45, 70), 0.25 * dpi / 25.4));
        for (const SlipRect& r : TestPatternRects(geometry, slip)) {
            const QPointF centre((r.x1 + r.x2) / 2 * pixelsPerTwip, (r.y1 + r.y2) / 2 * pixelsPerTwip);
            painter.drawRect(QRectF(centre - QPointF(box.width() / 2, box.height() / 2), box));
        }
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.drawImage(QPointF(0.5 * dpi / 25.4, -0.4 * dpi / 25.4), image);
    }
    boxed.setDotsPerMeterX(qRound(dpi / 0.0254));
    boxed.setDotsPerMeterY(qRound(dpi / 0.0254));
    return boxed;
}

void ScanAutoCalibrate(benchmark::State& state)
{
    const PrintGeometry geometry;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("slip.png"));
    if (!ScannedSlipWithBoxes(300, geometry, SlipType::FourStar).save(path)) {
        state.SkipWithError("cannot write the scan");
        return;
    }
    int matched = 0;
    for (auto _ : state) {
        const ScanImage scan = LoadScanImage(path);
        const ScanReading reading =
            ReadScanMarks(scan.image, scan.scale, scan.fileDpi, DpiSource::File, geometry, SlipType::FourStar);
        const BoxGridFit fit =
            FindBoxGrid(scan.image, scan.imageDpi(reading.dpi), reading.marks, geometry, SlipType::FourStar);
        ReferencePoints marks;
        for (int i = 0; i < ReferenceMarkCount; ++i)
            marks[i] = reading.marks.referenceCentre(i + 1);
        const auto offsets = MeasureMarkOffsets(marks, fit.references, scan.imageDpi(reading.dpi));
        if (!fit.ok() || !offsets) {
            state.SkipWithError(("the automatic calibration failed, cause " + std::to_string(static_cast<int>(fit.problem)) +
                                 " reference " + std::to_string(fit.reference))
                                    .c_str());
            return;
        }
        matched = fit.matched;
        benchmark::DoNotOptimize(offsets);
    }
    state.counters["boxes"] = matched;
}
BENCHMARK(ScanAutoCalibrate)->Unit(benchmark::kMillisecond);

} // namespace
