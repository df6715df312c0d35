#include "UBitmap.h"

#include "UBlend.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#define ROTA_BITMAP_SSSE3 1
#include <immintrin.h>
#endif

namespace {

quint32 LittleEndian(const QByteArray& bytes, int offset)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// The file header and the info header every bitmap we read starts with.
constexpr int kBitmapHeaderBytes = 14 + 40;

// Qt's reader accepts a bitmap whose pixel rows end early; a truncated file must not show. bytes
// begin the file (its headers at least), which holds fileSize bytes.
bool PixelsComplete(const QByteArray& bytes, qint64 fileSize)
{
    if (bytes.size() < kBitmapHeaderBytes || !bytes.startsWith("BM"))
        return false;
    const quint32 compression = LittleEndian(bytes, 30);
    if (compression != 0 && compression != 3)
        return true; // run-length encoded rows have no fixed size
    const qint64 offset = LittleEndian(bytes, 10);
    const qint64 width = static_cast<qint32>(LittleEndian(bytes, 18));
    const qint64 height = std::abs(static_cast<qint64>(static_cast<qint32>(LittleEndian(bytes, 22))));
    const qint64 bits = static_cast<quint16>(LittleEndian(bytes, 28) & 0xFFFF);
    if (width <= 0 || width > Bitmap::MaxSide || height > Bitmap::MaxSide)
        return false;
    const qint64 stride = (width * bits + 31) / 32 * 4;
    return offset + stride * height <= fileSize;
}

#if defined(ROTA_BITMAP_SSSE3)

// Five pixels per 16 bytes: one shuffle turns each around, and the 16th byte, the next pixel's
// first, is written again by the pass after. Four passes a round keep the loads in flight; the
// memory, not the shuffles, sets the pace.
__attribute__((target("ssse3"))) inline void SwapFive(const unsigned char* source, unsigned char* target,
                                                      __m128i order)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target), _mm_shuffle_epi8(v, order));
}

__attribute__((target("ssse3"))) void SwapRedBlueSsse3(const unsigned char* source, unsigned char* target,
                                                      std::size_t pixels)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, 15);
    std::size_t i = 0;
    // A pass at pixel i touches the bytes up to 3 * i + 16, which must lie within the pixels.
    for (; i + 21 <= pixels; i += 20) {
        SwapFive(source + 3 * i, target + 3 * i, order);
        SwapFive(source + 3 * i + 15, target + 3 * i + 15, order);
        SwapFive(source + 3 * i + 30, target + 3 * i + 30, order);
        SwapFive(source + 3 * i + 45, target + 3 * i + 45, order);
    }
    for (; i + 6 <= pixels; i += 5)
        SwapFive(source + 3 * i, target + 3 * i, order);
    Bitmap::SwapRedBlueScalar(source + 3 * i, target + 3 * i, pixels - i);
}

#endif

using TSwap = void (*)(const unsigned char*, unsigned char*, std::size_t);

TSwap BestSwap()
{
#if defined(ROTA_BITMAP_SSSE3)
    static const TSwap best = Blend::Supported(Blend::Kind::Ssse3) ? SwapRedBlueSsse3 : Bitmap::SwapRedBlueScalar;
#else
    static const TSwap best = Bitmap::SwapRedBlueScalar;
#endif
    return best;
}

// Where the rows of a plain 24-bit bitmap lie: its pixel rows have the layout of a 24-bit
// picture's, padded to four bytes alike.
struct TPlain24 {
    int Width = 0;
    int Rows = 0;
    bool BottomUp = true;
    qint64 Offset = 0;
    qint64 Stride = 0;
};

// The layout of a plain 24-bit bitmap from the headers that begin bytes (checked complete by
// PixelsComplete); none for any other kind.
std::optional<TPlain24> Plain24(const QByteArray& bytes)
{
    const quint32 headerSize = LittleEndian(bytes, 14);
    const qint32 width = static_cast<qint32>(LittleEndian(bytes, 18));
    const qint32 height = static_cast<qint32>(LittleEndian(bytes, 22));
    const quint32 planesAndBits = LittleEndian(bytes, 26);
    if (headerSize < 40 || planesAndBits != ((24u << 16) | 1u) || LittleEndian(bytes, 30) != 0 || height == 0)
        return std::nullopt;
    TPlain24 plain;
    plain.Width = width;
    plain.Rows = static_cast<int>(std::abs(static_cast<qint64>(height)));
    // Bottom-up unless the height is negative.
    plain.BottomUp = height > 0;
    plain.Offset = LittleEndian(bytes, 10);
    plain.Stride = (static_cast<qint64>(width) * 24 + 31) / 32 * 4;
    return plain;
}

// The rows of a plain 24-bit bitmap, copied straight into the picture.
QImage DecodePlain24(const QByteArray& bytes, const TPlain24& plain)
{
    QImage image(plain.Width, plain.Rows, QImage::Format_RGB888);
    if (image.isNull())
        return {};
    const TSwap swap = BestSwap();
    for (int y = 0; y < plain.Rows; ++y) {
        const char* source = bytes.constData() + plain.Offset + plain.Stride * (plain.BottomUp ? plain.Rows - 1 - y : y);
        swap(reinterpret_cast<const unsigned char*>(source), image.scanLine(y), static_cast<std::size_t>(plain.Width));
    }
    return image;
}

// A picture whose rows hold a bitmap file's rows as they were read: each turned from
// blue-green-red into red-green-blue in place, and bottom-up rows put in their order.
void TurnRows(QImage& image, bool bottomUp)
{
    const TSwap swap = BestSwap();
    const auto width = static_cast<std::size_t>(image.width());
    std::vector<unsigned char> held(width * 3);
    const auto turn = [&](uchar* from, uchar* to) {
        std::memcpy(held.data(), from, held.size());
        swap(held.data(), to, width);
    };
    if (!bottomUp) {
        for (int y = 0; y < image.height(); ++y)
            turn(image.scanLine(y), image.scanLine(y));
        return;
    }
    for (int top = 0, bottom = image.height() - 1; top <= bottom; ++top, --bottom) {
        uchar* upper = image.scanLine(top);
        uchar* lower = image.scanLine(bottom);
        if (top == bottom) {
            turn(upper, upper);
        } else {
            std::memcpy(held.data(), upper, held.size());
            swap(lower, upper, width);
            swap(held.data(), lower, width);
        }
    }
}

} // namespace

namespace Bitmap {

void SwapRedBlueScalar(const unsigned char* source, unsigned char* target, std::size_t pixels)
{
    for (std::size_t x = 0; x < pixels; ++x) {
        target[3 * x] = source[3 * x + 2];
        target[3 * x + 1] = source[3 * x + 1];
        target[3 * x + 2] = source[3 * x];
    }
}

void SwapRedBlue(const unsigned char* source, unsigned char* target, std::size_t pixels)
{
    BestSwap()(source, target, pixels);
}

QImage As24Bit(const QImage& image)
{
    return image.format() == QImage::Format_RGB888 ? image : image.convertToFormat(QImage::Format_RGB888);
}

QImage Decode(const QByteArray& bytes)
{
    if (!PixelsComplete(bytes, bytes.size()))
        return {};
    if (const std::optional<TPlain24> plain = Plain24(bytes))
        return DecodePlain24(bytes, *plain);
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, "bmp");
    // Bound what a broken or hostile file can make the decoder allocate.
    reader.setAllocationLimit(64);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxSide || size.height() > MaxSide)
        return {};
    return As24Bit(reader.read());
}

QImage Read(qint64 fileSize, const TReadAt& read)
{
    if (fileSize < kBitmapHeaderBytes || fileSize > MaxFileBytes)
        return {};
    QByteArray header(kBitmapHeaderBytes, Qt::Uninitialized);
    if (!read(0, header.data(), header.size()))
        return {};
    if (!PixelsComplete(header, fileSize))
        return {};
    const std::optional<TPlain24> plain = Plain24(header);
    if (!plain) {
        QByteArray bytes(static_cast<qsizetype>(fileSize), Qt::Uninitialized);
        return read(0, bytes.data(), fileSize) ? Decode(bytes) : QImage();
    }
    QImage image(plain->Width, plain->Rows, QImage::Format_RGB888);
    if (image.isNull() || image.bytesPerLine() != plain->Stride
        || !read(plain->Offset, image.bits(), plain->Stride * plain->Rows))
        return {};
    TurnRows(image, plain->BottomUp);
    return image;
}

} // namespace Bitmap
