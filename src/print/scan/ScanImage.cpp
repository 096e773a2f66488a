#include "print/scan/ScanImage.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace {

double tenths(double dpi)
{
    return std::round(dpi * 10) / 10;
}

// Bytes a pixel of `format` takes once decoded; 4 when the reader cannot
// tell before decoding.
int decodedBytesPerPixel(QImage::Format format)
{
    if (format == QImage::Format_Invalid)
        return 4;
    return std::max(1, QImage::toPixelFormat(format).bitsPerPixel() / 8);
}

// Refuses `scan` as too large to decode.
ScanImage& tooLarge(ScanImage& scan, qint64 megabytes)
{
    scan.problem = ScanImageProblem::TooLarge;
    scan.decodeMegabytes = megabytes;
    scan.scale = 1;
    return scan;
}

} // namespace

bool PlausibleScanDpi(double dpi)
{
    const double rounded = tenths(dpi);
    return rounded >= 100 && rounded <= 1200;
}

double PlausibleImageDpi(const QImage& image)
{
    const double dpi = image.dotsPerMeterX() * 0.0254;
    const double dpiY = image.dotsPerMeterY() * 0.0254;
    if (!PlausibleScanDpi(dpi) || std::abs(dpi - dpiY) > 0.5)
        return 0;
    // Files keep dots per metre, so 300 dpi comes back as 299.9994.
    return tenths(dpi);
}

ScanImage LoadScanImage(const QString& path, qint64 maxPixels)
{
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        ScanImage scan;
        scan.name = name;
        scan.problem = ScanImageProblem::Unreadable;
        return scan;
    }
    return LoadScanImage(file, name, maxPixels);
}

ScanImage LoadScanImage(QIODevice& device, const QString& name, qint64 maxPixels)
{
    ScanImage scan;
    scan.name = name;
    QImageReader reader(&device);
    // Upright as other viewers show it.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty()) {
        scan.problem = ScanImageProblem::Unreadable;
        return scan;
    }
    scan.fileSize = size;
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > maxPixels) {
        scan.scale = std::sqrt(static_cast<double>(maxPixels) / static_cast<double>(pixels));
        const QSize scaled(std::max(1, static_cast<int>(size.width() * scan.scale)),
                           std::max(1, static_cast<int>(size.height() * scan.scale)));
        scan.scale = static_cast<double>(scaled.width()) / size.width();
        reader.setScaledSize(scaled);
    }
    // A format that cannot be read scaled is decoded whole first: 48-bit
    // scans take 8 bytes a pixel, beyond Qt's usual limit of 128 MB.
    const qint64 decodedMegabytes = (pixels * decodedBytesPerPixel(reader.imageFormat()) + (1 << 20) - 1) / (1 << 20);
    if (decodedMegabytes > MaxScanDecodeMegabytes && pixels <= maxPixels)
        return tooLarge(scan, decodedMegabytes);
    reader.setAllocationLimit(MaxScanDecodeMegabytes);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        if (pixels > maxPixels)
            return tooLarge(scan, decodedMegabytes);
        scan.problem = ScanImageProblem::Damaged;
        return scan;
    }
    scan.fileDpi = PlausibleImageDpi(image);
    if (scan.fileDpi == 0 && image.dotsPerMeterX() > 0 && image.dotsPerMeterX() != QImage().dotsPerMeterX())
        scan.stampedDpi = std::round(image.dotsPerMeterX() * 0.0254);
    // 16-bit channels come down to 8.
    scan.image = image.convertToFormat(QImage::Format_RGB32);
    if (scan.image.isNull())
        return tooLarge(scan, decodedMegabytes + pixels * 4 / (1 << 20));
    return scan;
}
