/*
 * Writes and reads 24-bit uncompressed Windows bitmaps with one fixed layout: a 14-byte file
 * header, a 40-byte information header and 4 zero bytes, so pixels start at byte 58, followed by
 * rows stored bottom-up without padding. The image is held top-down as a QImage together with its
 * pixel byte count; Create, Load and loadFromBytes fill both, and Clear drops both. toBytes builds
 * the file that Save writes, and load accepts any header that follows these rules.
 */
#include "cdib.h"

#include "atomicwrite.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <limits>

namespace {

constexpr char kSignature[] = "BM";
constexpr int kUncompressed = 0;

// Offsets of the fields read back, from the start of the file.
constexpr int kPixelOffsetField = 10;
constexpr int kInfoSizeField = 14;
constexpr int kWidthField = 18;
constexpr int kHeightField = 22;
constexpr int kPlanesField = 26;
constexpr int kBitCountField = 28;
constexpr int kCompressionField = 30;

void appendLe16(QByteArray &bytes, quint16 value)
{
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 2);
}

void appendLe32(QByteArray &bytes, quint32 value)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

} // namespace

QString CDib::thumbnailPath(const QString &templatePath)
{
    // Only "/" counts as a separator: "a/b.ini" gives "a/b.bmp", while "a.b/c" has its last dot
    // before the slash and becomes "a.b/c.bmp".
    const qsizetype dot = templatePath.lastIndexOf(u'.');
    const qsizetype slash = templatePath.lastIndexOf(u'/');
    if (dot < 0 || dot < slash)
        return templatePath + u'.' + kFileExtension;
    return templatePath.left(dot + 1) + kFileExtension;
}

CDib::CDib() = default;

CDib::~CDib() = default;

bool CDib::Create(int width, int height)
{
    Clear();
    if (width <= 0 || height <= 0)
        return false;
    // Any failure leaves the object cleared, since Clear ran first.
    QImage image(width, height, QImage::Format_BGR888);
    if (image.isNull())
        return false;
    image.fill(Qt::black);
    m_image = image;
    m_pixelByteCount = qint64(width) * kBytesPerPixel * height;
    return true;
}

void CDib::Clear()
{
    m_image = QImage();
    m_pixelByteCount = 0;
}

QImage *CDib::GetBitmap()
{
    return m_image.isNull() ? nullptr : &m_image;
}

const QImage *CDib::GetBitmap() const
{
    return m_image.isNull() ? nullptr : &m_image;
}

QByteArray CDib::toBytes() const
{
    // The file size must fit the 32-bit size field; a larger bitmap gives an empty result, which
    // Save treats as failure.
    const qint64 fileSize = kPixelOffset + m_pixelByteCount;
    // The header's size field has 32 bits.
    if (m_image.isNull() || fileSize > std::numeric_limits<quint32>::max())
        return {};

    // Pixels are painted in whatever format; the file holds 24-bit BGR.
    const QImage image = m_image.format() == QImage::Format_BGR888
        ? m_image
        : m_image.convertToFormat(QImage::Format_BGR888);

    QByteArray bytes;
    bytes.reserve(fileSize);
    bytes.append(kSignature, 2);
    appendLe32(bytes, quint32(fileSize));
    appendLe32(bytes, 0); // reserved
    appendLe32(bytes, kPixelOffset);

    appendLe32(bytes, kInfoHeaderSize);
    appendLe32(bytes, quint32(image.width()));
    appendLe32(bytes, quint32(image.height())); // positive: rows run bottom-up
    appendLe16(bytes, 1); // planes
    appendLe16(bytes, kBitsPerPixel);
    // After the signature and ten fields the array holds 30 bytes, so 44 - 16 = 28 zero bytes
    // follow: the rest of the information header, with compression 0 and no palette, and the 4
    // extra bytes.
    bytes.append(kHeaderBlockSize - (bytes.size() - kFileHeaderSize), '\0');

    // Only width x 3 bytes of each QImage line are copied, leaving out the padding QImage keeps at
    // the end of its lines.
    const qsizetype rowBytes = qsizetype(image.width()) * kBytesPerPixel;
    for (int y = image.height() - 1; y >= 0; --y)
        bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)), rowBytes);
    return bytes;
}

bool CDib::Save(const QString &path) const
{
    const QByteArray bytes = toBytes();
    if (bytes.isEmpty())
        return false;
    return AtomicWrite::writeAll(path, bytes);
}

bool CDib::Load(const QString &path)
{
    Clear();
    // Refuses folders and pipes, which would block or read as empty.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return load(file);
}

bool CDib::loadFromBytes(const QByteArray &bytes)
{
    Clear();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return load(buffer);
}

bool CDib::load(QIODevice &device)
{
    const qint64 fileSize = device.size();
    // The 54 bytes of both headers are read in one go; shorter input or a missing "BM" signature
    // fails.
    const QByteArray head = device.read(kFileHeaderSize + kInfoHeaderSize);
    if (head.size() < kFileHeaderSize + kInfoHeaderSize || !head.startsWith(kSignature))
        return false;
    const char *h = head.constData();
    const quint32 pixelOffset = qFromLittleEndian<quint32>(h + kPixelOffsetField);
    const quint32 infoSize = qFromLittleEndian<quint32>(h + kInfoSizeField);
    const qint32 width = qFromLittleEndian<qint32>(h + kWidthField);
    const qint32 height = qFromLittleEndian<qint32>(h + kHeightField);
    const quint16 planes = qFromLittleEndian<quint16>(h + kPlanesField);
    const quint16 bitCount = qFromLittleEndian<quint16>(h + kBitCountField);
    const quint32 compression = qFromLittleEndian<quint32>(h + kCompressionField);

    // Only bottom-up 24-bit pixels without compression, behind a header
    // of at least the information header's size.
    if (infoSize < quint32(kInfoHeaderSize) || pixelOffset < kFileHeaderSize + qint64(infoSize)
        || planes != 1 || bitCount != kBitsPerPixel || compression != kUncompressed || width <= 0
        || height <= 0)
        return false;

    // The pixels must lie inside the file; checked by division so that no
    // header can make the product overflow.
    const qint64 rowBytes = qint64(width) * kBytesPerPixel;
    // For a thumbnail, (57658 - 58) / 480 = 120 rows fit, so height 120 passes; any bytes after
    // the last row are ignored.
    if (pixelOffset > fileSize || height > (fileSize - pixelOffset) / rowBytes)
        return false;

    QImage image(width, height, QImage::Format_BGR888);
    if (image.isNull() || !device.seek(pixelOffset))
        return false;
    // Rows are read without padding, matching what toBytes writes; a short read of any row fails
    // and the bitmap stays cleared.
    for (int y = height - 1; y >= 0; --y) {
        if (device.read(reinterpret_cast<char *>(image.scanLine(y)), rowBytes) != rowBytes)
            return false;
    }
    m_image = image;
    m_pixelByteCount = rowBytes * height;
    return true;
}
