#include "SyntheticScan.h"

#include "print/calibration/PatternMarks.h"
#include "print/calibration/ReferenceMarks.h"
#include "print/scan/ScanMarks.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

QPointF centreOf(const SlipRect& r)
{
    return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
}

void blur(QImage& image)
{
    const QImage source = image.copy();
    for (int y = 1; y + 1 < image.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const QRgb* rows[3] = {reinterpret_cast<const QRgb*>(source.constScanLine(y - 1)),
                               reinterpret_cast<const QRgb*>(source.constScanLine(y)),
                               reinterpret_cast<const QRgb*>(source.constScanLine(y + 1))};
        for (int x = 1; x + 1 < image.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const QRgb* row : rows)
                for (int dx = -1; dx <= 1; ++dx) {
                    r += qRed(row[x + dx]);
                    g += qGreen(row[x + dx]);
                    b += qBlue(row[x + dx]);
                }
            out[x] = qRgb(r / 9, g / 9, b / 9);
        }
    }
}

void addNoise(QImage& image, double sigma)
{
    std::mt19937 random(12345);
    std::normal_distribution<double> noise(0, sigma);
    const auto level = [&](int v) { return std::clamp(static_cast<int>(v + noise(random)), 0, 255); };
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(level(qRed(line[x])), level(qGreen(line[x])), level(qBlue(line[x])));
    }
}

} // namespace

QPointF PrinterDistortion::map(QPointF twips) const
{
    return {scaleX * twips.x() + shiftXMm * TwipsPerMm, scaleY * twips.y() + shiftYMm * TwipsPerMm};
}

SyntheticScan RenderSyntheticScan(const SyntheticSlip& slip)
{
    SyntheticScan scan;
    const std::vector<SlipRect> boxes = TestPatternRects(slip.boxes, slip.slip);
    const std::vector<SlipRect> marks = TestPatternRects(slip.printed, slip.slip);
    const double boxW = slip.boxes.DOT_W + 0.5 * slip.boxes.DOT2DOT_W;
    const double boxH = slip.boxes.DOT_H + 0.5 * slip.boxes.DOT2DOT_H;

    std::vector<QRectF> markRects;
    QRectF extent;
    // Boxes beyond the pattern: drawn, but no mark belongs to them.
    std::vector<QPointF> extra;
    if (slip.extraBoxes) {
        const double pitch = slip.boxes.DOT_W + slip.boxes.DOT2DOT_W;
        for (const PatternMark& mark : TestPatternMarks(slip.slip)) {
            if (mark.kind == PatternMark::Kind::MultiDraw)
                continue;
            const SlipPoint c = PatternMarkCentre(slip.boxes, slip.slip, mark);
            if (mark.position == 0)
                extra.emplace_back(c.x - pitch, c.y);
            if (mark.position == 9)
                extra.emplace_back(c.x + pitch, c.y);
            if (mark.betArea == BetAreaCount(slip.slip))
                extra.emplace_back(c.x + slip.boxes.FIX, c.y + slip.boxes.P_HEIGHT);
        }
    }
    for (const QPointF& c : extra)
        extent |= QRectF(c - QPointF(boxW / 2, boxH / 2), QSizeF(boxW, boxH));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        scan.boxCentres.push_back(centreOf(boxes[i]));
        const QRectF printed(slip.printer.map({marks[i].x1, marks[i].y1}),
                             slip.printer.map({marks[i].x2, marks[i].y2}));
        markRects.push_back(printed);
        scan.markCentres.push_back(printed.center());
        const QRectF box(scan.boxCentres.back() - QPointF(boxW / 2, boxH / 2), QSizeF(boxW, boxH));
        extent = extent.isNull() ? box.united(printed) : extent.united(box).united(printed);
    }
    const double margin = 15 * TwipsPerMm;
    extent.adjust(-margin, -margin, margin, margin);

    const double pixelsPerTwip = slip.dpi / 1440;
    // The page turned on the scanner, all of it on the image.
    QTransform turn;
    turn.rotate(slip.turnDegrees);
    const QRectF turned = turn.mapRect(QRectF(QPointF(0, 0), extent.size()));
    QTransform toImage;
    toImage.translate(turned.width() * pixelsPerTwip / 2, turned.height() * pixelsPerTwip / 2);
    toImage.rotate(slip.turnDegrees);
    toImage.scale(pixelsPerTwip, pixelsPerTwip);
    toImage.translate(-extent.center().x(), -extent.center().y());
    scan.pageToImage = toImage;

    QImage image(static_cast<int>(turned.width() * pixelsPerTwip), static_cast<int>(turned.height() * pixelsPerTwip),
                 QImage::Format_RGB32);
    image.fill(qRgb(250, 249, 245));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(toImage);
        QPen outline(slip.outline);
        outline.setWidthF(0.25 * TwipsPerMm);
        outline.setJoinStyle(Qt::MiterJoin);
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        for (const std::vector<QPointF>* centres : {&scan.boxCentres, &extra})
            for (const QPointF& c : *centres)
                painter.drawRect(QRectF(c - QPointF(boxW / 2, boxH / 2), QSizeF(boxW, boxH)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(20, 20, 25));
        for (std::size_t i = 0; i < markRects.size(); ++i)
            if (std::find(slip.leftOut.begin(), slip.leftOut.end(), static_cast<int>(i)) == slip.leftOut.end())
                painter.drawRect(markRects[i]);
        const QSizeF blot(slip.printed.DOT_W, slip.printed.DOT_H);
        for (const QPointF& c : slip.blots)
            painter.drawRect(QRectF(c - QPointF(blot.width() / 2, blot.height() / 2), blot));
        if (slip.stainedBox >= 0 && slip.stainedBox < static_cast<int>(scan.boxCentres.size())) {
            painter.setBrush(QColor(160, 120, 60, 150));
            painter.drawEllipse(scan.boxCentres[std::size_t(slip.stainedBox)], 0.8 * boxW, 0.7 * boxH);
        }
    }
    for (int i = 0; i < slip.blurPasses; ++i)
        blur(image);
    if (slip.noise > 0)
        addNoise(image, slip.noise);
    if (slip.jpegQuality >= 0) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", slip.jpegQuality);
        image = QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB32);
    }
    // Without a resolution of its own an image says 72 dpi.
    const int dotsPerMeter = static_cast<int>((slip.holdsDpi ? slip.dpi : 72) / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    scan.image = image;
    return scan;
}

PrintGeometry MiscalibratedGeometry(PrintGeometry g)
{
    g.LEFT += 25;
    g.TOP -= 30;
    g.DOT2DOT_W += 4;
    g.DOT2DOT_H -= 3;
    g.DOT2AMT -= 10;
    g.FIX += 3;
    g.MD += 25;
    g.P_HEIGHT += 8;
    return g;
}

SyntheticSlip CleanSyntheticSlip()
{
    SyntheticSlip slip;
    slip.boxes = SmallMarkGeometry();
    slip.printed = SmallMarkGeometry();
    slip.printed.LEFT += 20;
    slip.turnDegrees = 0.8;
    slip.noise = 4;
    slip.blurPasses = 1;
    return slip;
}

double WorstMarkErrorMm(const PrintGeometry& fitted, const SyntheticSlip& slip)
{
    double worst = 0;
    for (const PatternMark& mark : TestPatternMarks(slip.slip)) {
        const SlipPoint printed = PatternMarkCentre(fitted, slip.slip, mark);
        const SlipPoint box = PatternMarkCentre(slip.boxes, slip.slip, mark);
        const QPointF d = slip.printer.map({printed.x, printed.y}) - QPointF(box.x, box.y);
        worst = std::max(worst, std::hypot(d.x(), d.y()) / TwipsPerMm);
    }
    return worst;
}
