#include "UProgramIcon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QtEndian>


namespace {

quint32 LittleEndian32(const uchar* bytes)
{
    return qFromLittleEndian<quint32>(bytes);
}

} // namespace

QIcon ProgramIcon()
{
    Q_INIT_RESOURCE(design_plain);
    const QResource resource(QStringLiteral(":/design/windowicon.argb"));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const auto* bytes = resource.data();
    const qint64 length = resource.size();
    QIcon icon;
    for (qint64 at = 0; at < length;) {
        if (length - at < 4)
            return {};
        const quint32 side = LittleEndian32(bytes + at);
        at += 4;
        if (side < 1 || side > 1024 || (length - at) / 4 / side < side)
            return {};
        // Copied, since the resource's bytes need not be aligned for 32-bit pixels.
        QImage image(static_cast<int>(side), static_cast<int>(side), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); ++y, at += 4 * side)
            qFromLittleEndian<quint32>(bytes + at, side, image.scanLine(y));
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}
