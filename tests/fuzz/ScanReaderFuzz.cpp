// Any image file read with any geometry a settings file can hold: reading
// the scan, finding and matching its marks, and snapping a click must
// neither crash, nor hang, nor ask for memory beyond bounds; a reading that
// is not complete says why.
//
// Input: two bytes (little-endian) n, then n bytes of settings file, one
// byte of choices (bit 0 the slip type, bit 1 whether the file's resolution
// is used, bit 2 upside down), then the image file.
#include "print/PrintSettings.h"
#include "print/scan/BoxSnap.h"
#include "print/scan/ScanImage.h"
#include "print/scan/ScanReading.h"
#include "print/scan/windows/ScanMessages.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::size_t settingsSize = std::min<std::size_t>(data[0] | (data[1] << 8), size - 3);
    const auto bytes = [&](std::size_t from, std::size_t count) {
        return QByteArray::fromRawData(reinterpret_cast<const char*>(data + from), static_cast<qsizetype>(count));
    };
    QBuffer settings;
    settings.setData(bytes(2, settingsSize));
    if (!settings.open(QIODevice::ReadOnly))
        std::abort();
    PrintGeometry geometry;
    ReadPrintSettings(geometry, settings);
    const std::uint8_t choices = data[2 + settingsSize];
    const SlipType slip = choices & 1 ? SlipType::ThreeStar : SlipType::FourStar;

    QBuffer file;
    file.setData(bytes(3 + settingsSize, size - 3 - settingsSize));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    // Small images keep the runs many.
    const ScanImage scan = LoadScanImage(file, QStringLiteral("fuzz.png"), 1'000'000);
    if (!scan.ok()) {
        if (scan.problem == ScanImageProblem::None || ScanImageText(scan).isEmpty())
            std::abort();
        return 0;
    }
    const bool useFile = (choices & 2) && scan.fileDpi > 0;
    const DpiSource source = useFile ? DpiSource::File : DpiSource::None;
    const ScanReading reading =
        ReadScanMarks(scan.image, scan.scale, useFile ? scan.fileDpi : 300, source, geometry, slip);
    if (reading.marks.complete() == !ScanReadingProblem(reading, source).isEmpty())
        std::abort();
    if (reading.marks.complete()) {
        if (!PlausibleScanDpi(reading.dpi))
            std::abort();
        const QPointF mark = reading.marks.referenceCentre(1);
        QImage image = reading.upsideDown ? scan.image.mirrored(true, true) : scan.image;
        (void)SnapToBox(image, mark, scan.imageDpi(reading.dpi));
    }
    (void)SnapToBox(scan.image, QPointF(scan.image.width() / 2.0, scan.image.height() / 2.0), 300);
    return 0;
}
