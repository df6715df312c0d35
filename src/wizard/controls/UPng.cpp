#include "UPng.h"

#include "UBitmap.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>
#include <optional>
#include <vector>

#include <zlib.h>

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kSignatureBytes = 8;

quint32 BigEndian32(const uchar* bytes)
{
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | quint32(bytes[3]);
}

struct TChunk {
    const uchar* Type = nullptr;
    const uchar* Data = nullptr;
    quint32 Length = 0;

    bool Is(const char* type) const { return std::memcmp(Type, type, 4) == 0; }
    // Its checksum, over type and data, is the one stored after it.
    bool Intact() const
    {
        const uLong crc = crc32(crc32(0L, Type, 4), Data, Length);
        return crc == BigEndian32(Data + Length);
    }
};

// The chunk at offset, which then moves past it; false when the file ends within it.
bool NextChunk(const QByteArray& bytes, qsizetype& offset, TChunk& chunk)
{
    if (bytes.size() - offset < 12)
        return false;
    const auto* at = reinterpret_cast<const uchar*>(bytes.constData()) + offset;
    const quint32 length = BigEndian32(at);
    if (length > quint64(bytes.size() - offset - 12))
        return false;
    chunk = {at + 4, at + 8, length};
    offset += 12 + qsizetype(length);
    return true;
}

// Undoes a row's filter: filtered holds the filter type and the row's bytes, previous the row
// above as already decoded (null for the first).
bool Unfilter(const std::vector<uchar>& filtered, uchar* row, const uchar* previous)
{
    constexpr qsizetype pixel = 3;
    const uchar* in = filtered.data() + 1;
    const auto bytes = static_cast<qsizetype>(filtered.size() - 1);
    const auto up = [&](qsizetype i) -> int { return previous ? previous[i] : 0; };
    const auto left = [&](qsizetype i) -> int { return i >= pixel ? row[i - pixel] : 0; };
    switch (filtered[0]) {
    case 0:
        std::memcpy(row, in, static_cast<std::size_t>(bytes));
        return true;
    case 1:
        for (qsizetype i = 0; i < bytes; ++i)
            row[i] = uchar(in[i] + left(i));
        return true;
    case 2:
        for (qsizetype i = 0; i < bytes; ++i)
            row[i] = uchar(in[i] + up(i));
        return true;
    case 3:
        for (qsizetype i = 0; i < bytes; ++i)
            row[i] = uchar(in[i] + ((left(i) + up(i)) >> 1));
        return true;
    case 4:
        for (qsizetype i = 0; i < bytes; ++i) {
            const int a = left(i), b = up(i), c = previous && i >= pixel ? previous[i - pixel] : 0;
            const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            row[i] = uchar(in[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
        }
        return true;
    default:
        return false;
    }
}

// Inflates the image data of the chunks from offset on into image, row by row: nothing but the
// picture and one row is ever held. True when every row came and the data ended with them.
bool Inflate(const QByteArray& bytes, qsizetype offset, QImage& image)
{
    z_stream stream {};
    if (inflateInit(&stream) != Z_OK)
        return false;
    std::vector<uchar> filtered(static_cast<std::size_t>(image.width()) * 3 + 1);
    std::size_t filled = 0;
    int y = 0;
    bool ended = false, broken = false;
    TChunk chunk;
    while (!ended && !broken && NextChunk(bytes, offset, chunk) && !chunk.Is("IEND")) {
        if (!chunk.Is("IDAT"))
            continue;
        if (!chunk.Intact())
            break;
        stream.next_in = const_cast<Bytef*>(chunk.Data);
        stream.avail_in = chunk.Length;
        while (stream.avail_in > 0 && !ended && !broken) {
            // Past the last row only the end of the data may come.
            uchar spare = 0;
            const bool rowsDone = y == image.height();
            stream.next_out = rowsDone ? &spare : filtered.data() + filled;
            stream.avail_out = rowsDone ? 1 : static_cast<uInt>(filtered.size() - filled);
            const int result = inflate(&stream, Z_NO_FLUSH);
            ended = result == Z_STREAM_END;
            broken = (result != Z_OK && !ended) || (rowsDone && stream.avail_out == 0);
            if (rowsDone || broken)
                continue;
            filled = filtered.size() - stream.avail_out;
            if (filled < filtered.size())
                continue;
            broken = !Unfilter(filtered, image.scanLine(y), y > 0 ? image.constScanLine(y - 1) : nullptr);
            ++y;
            filled = 0;
        }
    }
    inflateEnd(&stream);
    return ended && !broken && y == image.height();
}

// The picture of an eight-bit RGB file without interlacing; none for any other kind, null for a
// broken file.
std::optional<QImage> DecodeRgb8(const QByteArray& bytes)
{
    qsizetype offset = kSignatureBytes;
    TChunk header;
    if (!NextChunk(bytes, offset, header) || !header.Is("IHDR") || header.Length != 13 || !header.Intact())
        return QImage();
    const quint32 width = BigEndian32(header.Data), height = BigEndian32(header.Data + 4);
    if (width == 0 || height == 0 || width > quint32(Bitmap::MaxSide) || height > quint32(Bitmap::MaxSide))
        return QImage();
    const uchar* kind = header.Data + 8; // depth, colour type, compression, filter, interlace
    if (kind[0] != 8 || kind[1] != 2 || kind[2] != 0 || kind[3] != 0 || kind[4] != 0)
        return std::nullopt;
    QImage image(int(width), int(height), QImage::Format_RGB888);
    if (image.isNull() || !Inflate(bytes, offset, image))
        return QImage();
    return image;
}

QImage DecodeWithQt(const QByteArray& bytes)
{
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, "png");
    reader.setAutoDetectImageFormat(false);
    // Bound what a broken or hostile file can make the decoder allocate.
    reader.setAllocationLimit(64);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > Bitmap::MaxSide || size.height() > Bitmap::MaxSide)
        return {};
    return Bitmap::As24Bit(reader.read());
}

bool HasSignature(QByteArrayView bytes)
{
    return bytes.startsWith(QByteArrayView(kSignature, kSignatureBytes));
}

} // namespace

namespace Png {

QImage Decode(const QByteArray& bytes)
{
    if (!HasSignature(bytes))
        return {};
    if (std::optional<QImage> direct = DecodeRgb8(bytes))
        return *direct;
    return DecodeWithQt(bytes);
}

} // namespace Png
