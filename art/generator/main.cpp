// Draws every product picture. Run by the build:
//
//   rota_artgen --gfx DIR --design DIR --library FILE --sheet FILE [--icons DIR --icon-sizes N,...] [--expect NAME...]
//
// --gfx receives the picture folder's bitmaps, --design the program's own pictures, --library
// the packed pictures of the picture library, --sheet a contact sheet of everything for review,
// --icons (optional) the desktop's icons: icon.svg and icon-<size>.png for each of --icon-sizes
// (a comma-separated list of pixel sizes).
// --expect lists the file names the build expects; any difference from the table is an error.

#include "Bmp.h"
#include "Paint.h"
#include "Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSet>
#include <QStringList>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

namespace {

struct Options {
    QString gfx, design, library, sheet, icons, iconSizes;
    QStringList expect;
};

bool Parse(const QStringList& args, Options& options)
{
    QString* target = nullptr;
    bool expecting = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg.startsWith(QLatin1String("--"))) {
            expecting = arg == QLatin1String("--expect");
            target = arg == QLatin1String("--gfx") ? &options.gfx
                   : arg == QLatin1String("--design") ? &options.design
                   : arg == QLatin1String("--library") ? &options.library
                   : arg == QLatin1String("--sheet") ? &options.sheet
                   : arg == QLatin1String("--icons") ? &options.icons
                   : arg == QLatin1String("--icon-sizes") ? &options.iconSizes
                                                      : nullptr;
            if (!target && !expecting)
                return false;
        } else if (expecting) {
            options.expect << arg;
        } else if (target) {
            *target = arg;
            target = nullptr;
        } else {
            return false;
        }
    }
    return !options.gfx.isEmpty() && !options.design.isEmpty() && !options.library.isEmpty() && !options.sheet.isEmpty();
}

void AppendLittleEndian32(QByteArray& out, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

// Table of 256 (offset, size) pairs, then the bitmap files on 4-byte boundaries.
QByteArray PackLibrary(const std::map<int, QByteArray>& bitmaps)
{
    QByteArray table, data;
    const quint32 tableBytes = 256 * 8;
    for (int number = 0; number < 256; ++number) {
        const auto found = bitmaps.find(number);
        if (found == bitmaps.end()) {
            AppendLittleEndian32(table, 0);
            AppendLittleEndian32(table, 0);
            continue;
        }
        while (data.size() % 4 != 0)
            data.append('\0');
        AppendLittleEndian32(table, tableBytes + static_cast<quint32>(data.size()));
        AppendLittleEndian32(table, static_cast<quint32>(found->second.size()));
        data.append(found->second);
    }
    return table + data;
}

struct SheetItem {
    QString caption;
    QImage image;
};

QImage ContactSheet(const std::vector<SheetItem>& items)
{
    const int width = 1720, gap = 16, captionHeight = 22;
    // Lay the items out in rows first to know the height.
    struct Placed {
        const SheetItem* item;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = gap, y = gap, rowHeight = 0;
    for (const SheetItem& item : items) {
        if (x + item.image.width() + gap > width && x > gap) {
            x = gap;
            y += rowHeight + captionHeight + gap;
            rowHeight = 0;
        }
        placed.push_back({&item, QPoint(x, y)});
        x += item.image.width() + gap;
        rowHeight = std::max(rowHeight, item.image.height());
    }
    const int height = y + rowHeight + captionHeight + gap;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(96, 104, 112));
    QPainter p(&sheet);
    p.setFont(art::Font(13));
    for (const Placed& place : placed) {
        const QImage& image = place.item->image;
        if (image.hasAlphaChannel()) {
            // Checkerboard behind transparent pixels.
            for (int cy = 0; cy < image.height(); cy += 8)
                for (int cx = 0; cx < image.width(); cx += 8)
                    p.fillRect(place.at.x() + cx, place.at.y() + cy, 8, 8, ((cx + cy) / 8) % 2 ? QColor(200, 200, 200) : QColor(240, 240, 240));
        }
        p.drawImage(place.at, image);
        p.setPen(Qt::white);
        p.drawText(QRect(place.at.x(), place.at.y() + image.height() + 2, image.width() + gap, captionHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, place.item->caption);
    }
    return sheet;
}

bool WriteSvgIcon(const QString& path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize({art::IconCanvas, art::IconCanvas});
    svg.setViewBox(QRect(0, 0, art::IconCanvas, art::IconCanvas));
    svg.setTitle(QStringLiteral("Solvix Rotationsverdampfer"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    art::PaintIcon(p);
    return p.end();
}

int Fail(const QString& message)
{
    std::fprintf(stderr, "rota_artgen: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Build machines often have no session; a private runtime folder keeps Qt quiet there.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QGuiApplication app(argc, argv);

    Options options;
    if (!Parse(QCoreApplication::arguments(), options))
        return Fail(QStringLiteral("usage: rota_artgen --gfx DIR --design DIR --library FILE --sheet FILE [--icons DIR --icon-sizes N,...] [--expect NAME...]"));

    const std::vector<art::Picture> pictures = art::AllPictures();
    QSet<QString> drawn;
    for (const art::Picture& picture : pictures)
        if (picture.destination != art::Destination::Library)
            drawn.insert(picture.name);
    if (!options.expect.isEmpty()) {
        const QSet<QString> expected(options.expect.begin(), options.expect.end());
        if (expected != drawn) {
            QStringList missing = QStringList(expected.begin(), expected.end()), extra = QStringList(drawn.begin(), drawn.end());
            missing.removeIf([&](const QString& name) { return drawn.contains(name); });
            extra.removeIf([&](const QString& name) { return expected.contains(name); });
            return Fail(QStringLiteral("the build expects other pictures; not drawn: %1; not expected: %2")
                            .arg(missing.join(QLatin1Char(' ')), extra.join(QLatin1Char(' '))));
        }
    }

    std::map<int, QByteArray> library;
    std::map<QString, QImage> byName;
    std::vector<SheetItem> sheet;
    for (const art::Picture& picture : pictures) {
        const QImage image = picture.render();
        if (image.size() != picture.size)
            return Fail(QStringLiteral("%1 came out %2 x %3").arg(picture.name).arg(image.width()).arg(image.height()));
        bool written = true;
        switch (picture.destination) {
        case art::Destination::Gfx:
            written = art::WriteFile(QDir(options.gfx).filePath(picture.name), art::EncodeBmp24(image));
            break;
        case art::Destination::Design:
            if (picture.name.endsWith(QLatin1String(".png"))) {
                QDir().mkpath(options.design);
                written = image.save(QDir(options.design).filePath(picture.name), "PNG");
            } else {
                written = art::WriteFile(QDir(options.design).filePath(picture.name), art::EncodeBmp24(image));
            }
            break;
        case art::Destination::Library:
            library[picture.number] = art::EncodeBmp24(image);
            break;
        }
        if (!written)
            return Fail(QStringLiteral("cannot write %1").arg(picture.name));
        byName[picture.name] = image;
        sheet.push_back({picture.name, image});
    }
    if (!art::WriteFile(options.library, PackLibrary(library)))
        return Fail(QStringLiteral("cannot write %1").arg(options.library));

    if (!options.icons.isEmpty()) {
        QDir().mkpath(options.icons);
        const QDir icons(options.icons);
        for (const QString& sizeText : options.iconSizes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int size = sizeText.toInt(&ok);
            if (!ok || size < 16 || size > 1024)
                return Fail(QStringLiteral("not an icon size: %1").arg(sizeText));
            const QString name = QStringLiteral("icon-%1.png").arg(size);
            const QImage icon = art::Icon(size);
            if (!icon.save(icons.filePath(name), "PNG"))
                return Fail(QStringLiteral("cannot write %1").arg(name));
            if (size < art::IconCanvas)
                sheet.push_back({name, icon});
        }
        if (!WriteSvgIcon(icons.filePath(QStringLiteral("icon.svg"))))
            return Fail(QStringLiteral("cannot write icon.svg"));
    }

    // The overlays as the vacuum summary shows them.
    for (const char* overlay : {"vakuumventil.bmp", "vakuumventil-woulffsche-fl.bmp"})
        for (const char* base : {"vakuumempty.bmp", "pumora-valve-control.bmp", "pumora-vario-tec-mit-kuehler.bmp"})
            sheet.push_back({QStringLiteral("%1 + %2").arg(QLatin1String(base).chopped(4), QLatin1String(overlay).chopped(4)),
                             art::Compose(byName[QLatin1String(base)], byName[QLatin1String(overlay)])});
    QDir().mkpath(QFileInfo(options.sheet).absolutePath());
    if (!ContactSheet(sheet).save(options.sheet, "PNG", 80))
        return Fail(QStringLiteral("cannot write %1").arg(options.sheet));
    return 0;
}
