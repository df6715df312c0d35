#pragma once

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <functional>

// Windows bitmap files as the program reads them: its own pictures, the picture library's and
// those built into the program.
namespace Bitmap {

// A picture larger than this in either direction is treated as unreadable.
inline constexpr int MaxSide = 4096;

// The 24-bit picture in the bytes of a bitmap file; null when they hold no complete bitmap or one
// larger than MaxSide. Plain 24-bit files, as every shipped picture is, are read here directly;
// any other kind of bitmap goes through Qt's reader.
QImage Decode(const QByteArray& bytes);

// Reads a file's bytes: size of them from offset into target, false when they cannot be read.
using TReadAt = std::function<bool(qint64 offset, void* target, qint64 size)>;

// The largest bitmap file read.
inline constexpr qint64 MaxFileBytes = 64 << 20;

// The picture in a bitmap file of fileSize bytes, as Decode reads it. A plain 24-bit file's rows
// are read straight into the picture, so that no copy of the file is held beside it; any other
// kind is read whole and decoded.
QImage Read(qint64 fileSize, const TReadAt& read);

// The picture as the program shows pictures: 24 bits per pixel, whatever the depth of its file.
QImage As24Bit(const QImage& image);

// Copies pixels of three bytes, swapping the first and the third of each: a bitmap file's
// blue-green-red rows into a picture's red-green-blue ones. source and target must not overlap.
void SwapRedBlue(const unsigned char* source, unsigned char* target, std::size_t pixels);

// The same, byte by byte: what the vector kernel must equal.
void SwapRedBlueScalar(const unsigned char* source, unsigned char* target, std::size_t pixels);

} // namespace Bitmap
