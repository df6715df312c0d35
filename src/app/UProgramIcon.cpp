#include "UProgramIcon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QtEndian>

#include <algorithm>

namespace {

// One size of the icon: its side and where its pixels lie in the resource.
struct TIconSize {
    int Side = 0;
    const uchar* Pixels = nullptr;
};

// Serves the icon's pixmaps from the executable when they are asked for (the window system
// takes each size once per window), so that no copy of them stays in memory.
class TIconPixels : public QIconEngine
{
public:
    explicit TIconPixels(QList<TIconSize> sizes)
        : Sizes(std::move(sizes))
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The smallest that covers the size asked for, else the largest, scaled to fit.
        const int wanted = std::max(size.width(), size.height());
        const auto covering = std::find_if(Sizes.cbegin(), Sizes.cend(), [wanted](const TIconSize& s) { return s.Side >= wanted; });
        const TIconSize& chosen = covering != Sizes.cend() ? *covering : Sizes.back();
        QImage image(chosen.Side, chosen.Side, QImage::Format_ARGB32_Premultiplied);
        // Copied row by row: the resource's bytes need not be aligned for 32-bit pixels.
        for (int y = 0; y < chosen.Side; ++y)
            qFromLittleEndian<quint32>(chosen.Pixels + qsizetype(y) * chosen.Side * 4, chosen.Side, image.scanLine(y));
        if (chosen.Side > wanted && wanted > 0)
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min({size.width(), size.height(), Sizes.back().Side});
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const TIconSize& s : Sizes)
            sizes << QSize(s.Side, s.Side);
        return sizes;
    }

    QIconEngine* clone() const override { return new TIconPixels(Sizes); }
    QString key() const override { return QStringLiteral("TIconPixels"); }

private:
    const QList<TIconSize> Sizes;
};

} // namespace

QIcon ProgramIcon()
{
    Q_INIT_RESOURCE(design_plain);
    const QResource resource(QStringLiteral(":/design/windowicon.argb"));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const uchar* bytes = resource.data();
    const qint64 length = resource.size();
    QList<TIconSize> sizes;
    for (qint64 at = 0; at < length;) {
        if (length - at < 4)
            return {};
        const quint32 side = qFromLittleEndian<quint32>(bytes + at);
        at += 4;
        if (side < 1 || side > 1024 || (length - at) / 4 / side < side || (!sizes.isEmpty() && int(side) <= sizes.back().Side))
            return {};
        sizes.push_back({int(side), bytes + at});
        at += qint64(side) * side * 4;
    }
    return sizes.isEmpty() ? QIcon() : QIcon(new TIconPixels(std::move(sizes)));
}
