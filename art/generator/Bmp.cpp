#include "Bmp.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <array>

namespace art {

namespace {

void Put16(QByteArray& out, quint16 value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

void Put32(QByteArray& out, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

void PutBig32(QByteArray& out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

quint32 Crc32(QByteArrayView bytes)
{
    static const auto table = [] {
        std::array<quint32, 256> t {};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = ~0u;
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<uchar>(byte)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Length, type, data, and the checksum of type and data.
void PutChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    PutBig32(out, static_cast<quint32>(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out.append(typed);
    PutBig32(out, Crc32(typed));
}

} // namespace

QByteArray EncodePng24(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const qsizetype rowBytes = qsizetype(rgb.width()) * 3;
    QByteArray rows;
    rows.reserve((rowBytes + 1) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        rows.append('\0'); // filter: none
        rows.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rowBytes);
    }
    QByteArray header;
    PutBig32(header, static_cast<quint32>(rgb.width()));
    PutBig32(header, static_cast<quint32>(rgb.height()));
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, adaptive filtering, not interlaced
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    PutChunk(out, "IHDR", header);
    // qCompress gives a zlib stream behind four bytes of Qt's own.
    PutChunk(out, "IDAT", qCompress(rows, 9).mid(4));
    PutChunk(out, "IEND", {});
    return out;
}

QByteArray EncodeBmp24(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const auto width = static_cast<quint32>(rgb.width());
    const auto height = static_cast<quint32>(rgb.height());
    const quint32 rowBytes = (width * 3 + 3) & ~3u;
    const quint32 pixelBytes = rowBytes * height;
    const quint32 headerBytes = 14 + 40;

    QByteArray out;
    out.reserve(static_cast<qsizetype>(headerBytes + pixelBytes));
    out.append("BM");
    Put32(out, headerBytes + pixelBytes);
    Put32(out, 0);
    Put32(out, headerBytes);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height); // positive: bottom-up
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0); // BI_RGB
    Put32(out, pixelBytes);
    Put32(out, 3780); // 96 dpi in pixels per metre
    Put32(out, 3780);
    Put32(out, 0);
    Put32(out, 0);

    // Rows written in place: pictures at twice the size make this loop count.
    out.resize(static_cast<qsizetype>(headerBytes + pixelBytes), '\0');
    auto* row = reinterpret_cast<uchar*>(out.data()) + headerBytes;
    for (int y = rgb.height() - 1; y >= 0; --y, row += rowBytes) {
        const uchar* source = rgb.constScanLine(y);
        for (quint32 x = 0; x < width; ++x) {
            row[x * 3 + 0] = source[x * 3 + 2];
            row[x * 3 + 1] = source[x * 3 + 1];
            row[x * 3 + 2] = source[x * 3 + 0];
        }
    }
    return out;
}

QByteArray EncodeIco(const std::vector<QImage>& images)
{
    std::vector<QByteArray> entries;
    for (const QImage& image : images) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        const auto width = static_cast<quint32>(argb.width());
        const auto height = static_cast<quint32>(argb.height());
        QByteArray entry;
        if (width >= 256 || height >= 256) {
            QBuffer buffer(&entry);
            buffer.open(QIODevice::WriteOnly);
            argb.save(&buffer, "PNG");
            entries.push_back(entry);
            continue;
        }
        // The icon's height counts colour and mask rows together.
        const quint32 maskRowBytes = ((width + 31) / 32) * 4;
        Put32(entry, 40);
        Put32(entry, width);
        Put32(entry, height * 2);
        Put16(entry, 1);
        Put16(entry, 32);
        Put32(entry, 0); // BI_RGB
        Put32(entry, width * height * 4 + maskRowBytes * height);
        Put32(entry, 0);
        Put32(entry, 0);
        Put32(entry, 0);
        Put32(entry, 0);
        for (int y = argb.height() - 1; y >= 0; --y) {
            const auto* source = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (quint32 x = 0; x < width; ++x)
                Put32(entry, source[x]); // 0xAARRGGBB, little-endian: B, G, R, A
        }
        // The mask marks fully transparent pixels, for programs that ignore the alpha channel.
        for (int y = argb.height() - 1; y >= 0; --y) {
            const auto* source = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            QByteArray row(static_cast<qsizetype>(maskRowBytes), '\0');
            for (quint32 x = 0; x < width; ++x)
                if (qAlpha(source[x]) == 0)
                    row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            entry.append(row);
        }
        entries.push_back(entry);
    }

    QByteArray out;
    Put16(out, 0);
    Put16(out, 1); // icon
    Put16(out, static_cast<quint16>(entries.size()));
    quint32 offset = 6 + 16 * static_cast<quint32>(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QImage& image = images[i];
        // 0 stands for 256.
        out.append(static_cast<char>(image.width() >= 256 ? 0 : image.width()));
        out.append(static_cast<char>(image.height() >= 256 ? 0 : image.height()));
        out.append('\0'); // no palette
        out.append('\0');
        Put16(out, 1);  // planes
        Put16(out, 32); // bits per pixel
        Put32(out, static_cast<quint32>(entries[i].size()));
        Put32(out, offset);
        offset += static_cast<quint32>(entries[i].size());
    }
    for (const QByteArray& entry : entries)
        out.append(entry);
    return out;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A plain write: these are build outputs, which a failed run makes the build redo, so
    // they need neither a rename nor a sync to disk, which cost seconds at twice the size.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace art
