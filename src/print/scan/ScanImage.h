#pragma once

#include <QImage>
#include <QString>

class QIODevice;

// Images larger than this many pixels are read scaled down to it: an A4 page
// comes in at 570 dpi or more.
inline constexpr qint64 MaxScanPixels = 32'000'000;

// The most memory one decoded image may take, in megabytes: a 48-bit scan
// of MaxScanPixels pixels decodes at 8 bytes a pixel before it is turned
// into 8 bits a channel.
inline constexpr int MaxScanDecodeMegabytes = 320;

// Why a scan's file could not be read.
enum class ScanImageProblem {
    None,
    Unreadable, // no file, or none of the formats read
    Damaged, // the format is known but its data does not decode
    TooLarge, // decoding would take more memory than is allowed
};

// A scan as read from its file.
struct ScanImage {
    QImage image; // RGB32; null when the file could not be read
    // The file's own resolution in dpi when it holds a plausible one, else 0.
    double fileDpi = 0;
    // The resolution the file states when it is not a scan's (72 dpi, say),
    // else 0; Qt's default of 96 dpi counts as none stated.
    double stampedDpi = 0;
    // The image's pixels per pixel of the file: below 1 when a huge image
    // was read scaled down.
    double scale = 1;
    // Why the file could not be read (the window words it), with the file's
    // name and size in pixels, and for TooLarge the memory decoding takes.
    ScanImageProblem problem = ScanImageProblem::None;
    QString name;
    QSize fileSize;
    qint64 decodeMegabytes = 0;

    bool ok() const { return !image.isNull(); }
    // Whether a huge image was read scaled down (the window says so).
    bool scaled() const { return ok() && scale < 1; }
    // The image's resolution for a file resolution of `dpi`.
    double imageDpi(double dpi) const { return dpi * scale; }
};

// Whether a resolution is one a flatbed scan can have: 100 to 1200 dpi,
// after rounding to a tenth (files keep dots per metre, so 100 dpi comes
// back as 99.9998).
bool PlausibleScanDpi(double dpi);

// Reads a PNG, JPEG, TIFF or BMP file, 8 or 16 bits a channel; 16-bit
// channels are kept to 8. A larger image than `maxPixels` pixels is read
// scaled down to that where the format can be read scaled, as JPEG can, and
// refused otherwise; its size is known before anything is decoded.
ScanImage LoadScanImage(const QString& path, qint64 maxPixels = MaxScanPixels);
// The same from an open device; `name` is the file's name.
ScanImage LoadScanImage(QIODevice& device, const QString& name, qint64 maxPixels = MaxScanPixels);

// The resolution an image carries (its dots per metre) to a tenth of a dpi,
// or 0 when it is not plausible.
double PlausibleImageDpi(const QImage& image);
