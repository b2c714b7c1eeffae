#include "logoimagecheck.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kBmpBitsAccepted = 24;
constexpr int kBmpFileHeaderSize = 14;
constexpr int kBmpCoreHeaderSize = 12; // the old OS/2 header with 16-bit fields
constexpr int kBmpInfoHeaderSize = 40;
constexpr int kBmpUncompressed = 0;

// JPEG start-of-frame markers of sequential and lossless coding, and of
// progressive coding.
bool isSequentialFrame(uchar marker)
{
    switch (marker) {
    case 0xC0:
    case 0xC1:
    case 0xC3:
    case 0xC5:
    case 0xC7:
    case 0xC9:
    case 0xCB:
    case 0xCD:
    case 0xCF:
        return true;
    default:
        return false;
    }
}

bool isProgressiveFrame(uchar marker)
{
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

// Reads forward through a device's headers in chunks. The first chunk is
// peeked, so a walk that ends inside it leaves the device, and the bytes it
// has buffered, to the image reader as they were.
class HeaderCursor
{
public:
    explicit HeaderCursor(QIODevice &device)
        : m_device(device)
        , m_origin(device.pos())
        , m_chunk(device.peek(kFirstChunk))
    { }

    bool read(uchar *out, qint64 count)
    {
        if (m_pos + count > m_chunkStart + m_chunk.size() && !refill(count))
            return false;
        std::memcpy(out, m_chunk.constData() + (m_pos - m_chunkStart), count);
        m_pos += count;
        return true;
    }

    bool skip(qint64 count)
    {
        // Within the bytes read no size is needed; beyond them the device's.
        if (m_pos + count > m_chunkStart + m_chunk.size()
            && m_origin + m_pos + count > m_device.size())
            return false;
        m_pos += count;
        return true;
    }

private:
    static constexpr qint64 kFirstChunk = 4096;
    static constexpr qint64 kChunk = 65536;

    bool refill(qint64 count)
    {
        if (!m_device.seek(m_origin + m_pos))
            return false;
        m_chunkStart = m_pos;
        m_chunk = m_device.read(std::max(count, kChunk));
        return m_chunk.size() >= count;
    }

    QIODevice &m_device;
    const qint64 m_origin;
    QByteArray m_chunk;
    qint64 m_chunkStart = 0; // position of m_chunk's first byte, from m_origin
    qint64 m_pos = 0;
};

// Product of a component's horizontal and vertical sampling factors.
int samplingProduct(uchar factors)
{
    return (factors >> 4) * (factors & 0x0F);
}

// The frame header after its marker: three components sampled 4:4:4, 4:2:2
// or 4:2:0 are accepted.
int checkFrameHeader(HeaderCursor &cursor)
{
    uchar header[8]; // length, precision, height, width, component count
    if (!cursor.read(header, sizeof header) || header[7] != 3)
        return LogoImageCheck::kBadFrameHeader;
    uchar components[9]; // per component: id, sampling factors, table
    if (!cursor.read(components, sizeof components))
        return LogoImageCheck::kBadFrameHeader;
    const int p1 = samplingProduct(components[1]);
    const int p2 = samplingProduct(components[4]);
    const int p3 = samplingProduct(components[7]);
    // A zero factor in the first component is no coding the printer takes,
    // and must not divide.
    if (p1 == 0)
        return LogoImageCheck::kUnsupportedSampling;
    const int m = 4 / p1;
    const int a = m * p2;
    const int b = m * p3;
    return a == b && (a == 4 || a == 2 || a == 1) ? LogoImageCheck::kAccepted
                                                  : LogoImageCheck::kUnsupportedSampling;
}

struct BmpHeader
{
    qint64 pixelOffset = 0;
    qint64 width = 0;
    qint64 height = 0; // negative: rows run top-down
    int bitCount = 0;
    quint32 compression = 0;

    qint64 stride() const { return (width * 3 + 3) / 4 * 4; } // 24-bit rows padded to 4 bytes
};

bool readBmpHeader(QIODevice &device, BmpHeader &bmp)
{
    const QByteArray head = device.peek(kBmpFileHeaderSize + kBmpInfoHeaderSize);
    if (head.size() < kBmpFileHeaderSize + kBmpCoreHeaderSize || !head.startsWith("BM"))
        return false;
    const char *h = head.constData();
    bmp.pixelOffset = qFromLittleEndian<quint32>(h + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(h + 14);
    if (infoSize == kBmpCoreHeaderSize) {
        bmp.width = qFromLittleEndian<quint16>(h + 18);
        bmp.height = qFromLittleEndian<quint16>(h + 20);
        bmp.bitCount = qFromLittleEndian<quint16>(h + 24);
        bmp.compression = kBmpUncompressed;
        return true;
    }
    // The information header's fields up to the compression word.
    if (infoSize < quint32(kBmpInfoHeaderSize) || head.size() < kBmpFileHeaderSize + 20)
        return false;
    bmp.width = qFromLittleEndian<qint32>(h + 18);
    bmp.height = qFromLittleEndian<qint32>(h + 22);
    bmp.bitCount = qFromLittleEndian<quint16>(h + 28);
    bmp.compression = qFromLittleEndian<quint32>(h + 30);
    return true;
}

// Uncompressed 24-bit pixels, all of them inside the file; checked by
// division so that no header can make the product overflow.
bool bmp24PixelsComplete(const BmpHeader &bmp, qint64 fileSize)
{
    if (bmp.bitCount != kBmpBitsAccepted || bmp.compression != kBmpUncompressed || bmp.width <= 0
        || bmp.height == 0 || bmp.pixelOffset > fileSize)
        return false;
    const qint64 height = bmp.height > 0 ? bmp.height : -bmp.height;
    return height <= (fileSize - bmp.pixelOffset) / bmp.stride();
}

// A 24-bit BMP reduced to the shown size by taking the source pixel nearest
// the centre of each shown pixel, reading only the rows it needs.
QImage sampleBmp24(QIODevice &device, const BmpHeader &bmp, const QSize &shown)
{
    if (!bmp24PixelsComplete(bmp, device.size()) || shown.isEmpty())
        return {};
    const bool bottomUp = bmp.height > 0;
    const qint64 width = bmp.width;
    const qint64 height = bottomUp ? bmp.height : -bmp.height;
    const qint64 stride = bmp.stride();

    QImage image(shown, QImage::Format_RGB888);
    if (image.isNull())
        return {};
    QByteArray row(stride, Qt::Uninitialized);
    const uchar *src = reinterpret_cast<const uchar *>(row.constData());
    for (int y = 0; y < shown.height(); ++y) {
        const qint64 sy = (2 * qint64(y) + 1) * height / (2 * shown.height());
        const qint64 fileRow = bottomUp ? height - 1 - sy : sy;
        if (!device.seek(bmp.pixelOffset + fileRow * stride)
            || device.read(row.data(), stride) != stride)
            return {};
        uchar *dst = image.scanLine(y);
        for (int x = 0; x < shown.width(); ++x) {
            const qint64 sx = (2 * qint64(x) + 1) * width / (2 * shown.width());
            dst[3 * x] = src[3 * sx + 2];
            dst[3 * x + 1] = src[3 * sx + 1];
            dst[3 * x + 2] = src[3 * sx];
        }
    }
    return image;
}

// Opens a regular file for reading. Opening without blocking means a pipe
// named like an image is refused instead of waiting for a writer.
bool openRegularFile(const QString &path, QFile &file)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// The lower-case text after the last "." of the file name without its folder.
QString suffixOf(const QString &path)
{
    const qsizetype name = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= name ? path.mid(dot + 1).toLower() : QString();
}

bool isJpegSuffix(const QString &suffix)
{
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpe")
        || suffix == QLatin1String("jpeg");
}

} // namespace

int LogoImageCheck::checkJpeg(QIODevice &device)
{
    HeaderCursor cursor(device);
    uchar bytes[2];
    if (!cursor.read(bytes, 2) || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return kFailed;
    // Markers are looked for in steps of two bytes. Every step moves forward,
    // so the walk ends at the latest with the file.
    for (;;) {
        if (!cursor.read(bytes, 2))
            return kFailed; // ended before a frame header
        if (bytes[0] != 0xFF)
            continue;
        if (isSequentialFrame(bytes[1]))
            return checkFrameHeader(cursor);
        if (isProgressiveFrame(bytes[1]))
            return kProgressiveJpeg;
        if (!cursor.read(bytes, 2))
            return kFailed;
        // The length counts its own two bytes; less would step backwards.
        const int length = (bytes[0] << 8) | bytes[1];
        if (length < 2 || !cursor.skip(length - 2))
            return kFailed;
    }
}

std::optional<TessmarkStrings::Id> LogoImageCheck::messageFor(int result)
{
    switch (result) {
    case kFailed:
        return TessmarkStrings::ImageOpenFailed;
    case kTooLarge:
        return TessmarkStrings::ImageTooLarge;
    case kProgressiveJpeg:
        return TessmarkStrings::ImageProgressiveJpeg;
    case kUnsupportedSampling:
    case kBadFrameHeader:
        return TessmarkStrings::ImageJpegFormat;
    case kUnsupportedBmp:
        return TessmarkStrings::ImageBmpFormat;
    default:
        return std::nullopt;
    }
}

QSize LogoImageCheck::shownSize(const QSize &fileSize)
{
    const int longest = std::max(fileSize.width(), fileSize.height());
    if (longest <= kMaxShownSide)
        return fileSize;
    // A whole divisor lets the JPEG decoder reduce while decoding.
    const int divisor = (longest + kMaxShownSide - 1) / kMaxShownSide;
    return QSize(std::max(1, fileSize.width() / divisor), std::max(1, fileSize.height() / divisor));
}

LogoImageCheck::Outcome LogoImageCheck::check(const QString &path)
{
    QFile file;
    if (!openRegularFile(path, file))
        return {};
    return run(file, path, false);
}

LogoImageCheck::Outcome LogoImageCheck::check(const QByteArray &bytes, const QString &fileName)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return run(buffer, fileName, false);
}

LogoImageCheck::Outcome LogoImageCheck::load(const QString &path)
{
    QFile file;
    if (!openRegularFile(path, file))
        return {};
    return run(file, path, true);
}

LogoImageCheck::Outcome LogoImageCheck::load(const QByteArray &bytes, const QString &fileName)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return run(buffer, fileName, true);
}

LogoImageCheck::Outcome LogoImageCheck::run(QIODevice &device, const QString &fileName, bool decode)
{
    Outcome outcome;
    const QString suffix = suffixOf(fileName);
    const bool isJpeg = isJpegSuffix(suffix);
    const bool isBmp = suffix == QLatin1String("bmp");

    // The format check comes first on the raw bytes, but the size limit
    // outranks its result.
    int formatResult = kFailed;
    BmpHeader bmp;
    if (isJpeg)
        formatResult = checkJpeg(device);
    else if (isBmp)
        formatResult = readBmpHeader(device, bmp) && bmp.bitCount == kBmpBitsAccepted
            ? kAccepted
            : kUnsupportedBmp;
    if (device.pos() != 0 && !device.seek(0))
        return outcome;

    // Any format the image reader knows; its size comes from the header.
    // Content that starts as its extension says goes straight to that
    // format's reader; anything else is recognised by its content.
    QByteArray format;
    const QByteArray start = device.peek(2);
    if (isJpeg && start == "\xFF\xD8")
        format = "jpeg";
    else if (isBmp && start == "BM")
        format = "bmp";
    QImageReader reader(&device, format);
    const QSize size = reader.size();
    if (size.isEmpty())
        return outcome;
    outcome.fileSize = size;
    if (size.width() > kMaxImageSide || size.height() > kMaxImageSide) {
        outcome.result = kTooLarge;
        return outcome;
    }
    outcome.result = formatResult;
    if (!decode || outcome.result != kAccepted)
        return outcome;

    const QSize shown = shownSize(size);
    if (isBmp && !bmp24PixelsComplete(bmp, device.size())) {
        // The BMP reader would fill a cut file up; such a file is not the picture.
        outcome.shown = QImage();
    } else if (isBmp && shown != size) {
        // The BMP reader cannot reduce while decoding; sample the rows instead
        // of holding the full picture.
        outcome.shown = sampleBmp24(device, bmp, shown);
    } else {
        if (shown != size)
            reader.setScaledSize(shown);
        outcome.shown = reader.read();
    }
    if (outcome.shown.isNull())
        outcome.result = kFailed;
    return outcome;
}
