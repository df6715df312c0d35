// Picture bytes through the catalogue, as the picture library hands them over, and into a fade;
// the same bytes read as a bitmap file straight into its picture and decoded as a PNG file.
#include "FuzzSupport.h"
#include "UControls.h"
#include "UBitmap.h"
#include "UKolmaris.h"
#include "UPictures.h"
#include "UPng.h"

#include <cstring>

#include <cstddef>
#include <cstdint>

namespace {

// Library receives no context argument, so the current input reaches it through these two
// variables, which are set before the catalogue is made.
const std::uint8_t* Bytes = nullptr;
std::size_t Size = 0;

const unsigned char* Library(unsigned char number, unsigned int* size)
{
    // Only picture 34 exists; any other number yields null and size 0.
    if (number != 34) {
        *size = 0;
        return nullptr;
    }
    *size = static_cast<unsigned int>(Size);
    return Bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnsureApplication();
    Bytes = data;
    Size = size;
    const TKolmaris config;
    QImage placeholder(4, 4, QImage::Format_RGB888);
    placeholder.fill(Qt::gray);
    TPictureCatalog catalog("/nonexistent", Library, &config, placeholder);
    const QImage picture = catalog.GetPicture(34);
    if (!picture.isNull() && picture.format() != QImage::Format_RGB888)
        __builtin_trap();
    TImage image;
    image.resize(32, 24);
    catalog.ShowPictureFaded(34, &image, 3);
    catalog.ShowPictureFaded(1, &image, 2);

    const auto read = [](qint64 offset, void* target, qint64 bytes) {
        if (offset < 0 || bytes < 0 || offset > qint64(Size) || bytes > qint64(Size) - offset)
            return false;
        std::memcpy(target, Bytes + offset, static_cast<std::size_t>(bytes));
        return true;
    };
    const QByteArray raw = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QImage& decoded : {Bitmap::Read(qint64(size), read), Png::Decode(raw)})
        if (!decoded.isNull() && decoded.format() != QImage::Format_RGB888)
            __builtin_trap();
    return 0;
}
