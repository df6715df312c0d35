#include "Installer.h"

#include "Evaporator.h"
#include "Paint.h"

#include <QPainter>

namespace art {

namespace {

// The teal of the wizard's progress band, dark at its edges.
QLinearGradient Band(const QRectF& r)
{
    QLinearGradient dark(r.topLeft(), r.bottomLeft());
    dark.setColorAt(0, QColor(14, 118, 128));
    dark.setColorAt(1, QColor(8, 80, 90));
    return dark;
}

} // namespace

QImage InstallerSide()
{
    const QSizeF size(164, 314);
    QImage image(size.toSize(), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    FillStage(p, size);

    // The evaporator on its stage, lowered into the bath as it works.
    FloorShadow(p, {84, 206}, 66, 7, 0.8);
    p.save();
    p.translate(6, 46);
    p.scale(0.5, 0.5);
    EvaporatorPose pose;
    pose.lowered = 0.8;
    Evaporator(p, pose);
    p.restore();

    // The name on the band the wizard shows its progress on, with a fine accent line above.
    const QRectF band(0, 222, size.width(), size.height() - 222);
    p.fillRect(band, Band(band));
    p.fillRect(QRectF(0, 220, size.width(), 2), colour::AccentLight);
    p.save();
    p.translate(14, 238);
    p.scale(0.4, 0.4);
    BrandMark(p, Qt::white, 7);
    p.restore();
    Text(p, QRectF(62, 240, 96, 26), QStringLiteral("Solvix"), 22, Qt::white, Qt::AlignLeft | Qt::AlignVCenter, true);
    Text(p, QRectF(14, 276, 146, 16), QStringLiteral("Rotationsverdampfer"), 12.5, QColor(214, 238, 241),
         Qt::AlignLeft | Qt::AlignVCenter);
    Text(p, QRectF(14, 294, 146, 14), QStringLiteral("Varnholt"), 10, QColor(160, 210, 216), Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

QImage InstallerHeader()
{
    const QSizeF size(150, 57);
    QImage image(size.toSize(), QImage::Format_RGB32);
    // White as the header around it, so that the picture has no edge of its own.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.save();
    p.translate(20, 9);
    p.scale(0.39, 0.39);
    BrandMark(p, colour::Accent, 6);
    p.restore();
    Text(p, QRectF(64, 10, 84, 24), QStringLiteral("Solvix"), 21, colour::AccentDark, Qt::AlignLeft | Qt::AlignVCenter, true);
    Text(p, QRectF(65, 33, 84, 14), QStringLiteral("Rotationsverdampfer"), 9, QColor(104, 116, 128),
         Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

} // namespace art
