#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace art {

// A Windows bitmap file as the program expects it: BITMAPINFOHEADER, 24 bits per pixel,
// BI_RGB, bottom-up, rows padded to 4 bytes. Qt's own writer may pick another depth.
QByteArray EncodeBmp24(const QImage& image);
bool WriteFile(const QString& path, const QByteArray& bytes);

// A PNG file of 8-bit RGB without interlacing, every row unfiltered and the whole deflated at
// zlib's best: the kind the program inflates straight into a picture's rows, and inflating
// unfiltered rows is the quickest there is.
QByteArray EncodePng24(const QImage& image);

// A Windows icon file holding each image at its size: 32-bit BGRA with a 1-bit mask below
// 256 pixels, which every Windows version and resource compiler reads, PNG from 256 up.
QByteArray EncodeIco(const std::vector<QImage>& images);

} // namespace art
