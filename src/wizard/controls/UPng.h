#pragma once

#include <QByteArray>
#include <QImage>

// PNG files as the program reads them: the pictures of its picture folder drawn at twice their
// size for high-density screens.
namespace Png {

// The 24-bit picture in the bytes of a PNG file; null when they hold no complete PNG (every
// checksum right, the image data whole) or one larger than Bitmap::MaxSide in either direction.
// Eight-bit RGB without interlacing, as the picture generator writes its pictures, is inflated
// straight into the picture's rows; any other kind goes through Qt's reader.
QImage Decode(const QByteArray& bytes);

} // namespace Png
