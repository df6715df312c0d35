#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace art {

// A Windows bitmap file as the program expects it: BITMAPINFOHEADER, 24 bits per pixel,
// BI_RGB, bottom-up, rows padded to 4 bytes. Qt's own writer may pick another depth.
QByteArray EncodeBmp24(const QImage& image);
bool WriteFile(const QString& path, const QByteArray& bytes);

} // namespace art
