// Draws every product picture. Run by the build:
//
//   rota_artgen --gfx DIR --design DIR --library FILE --library2x FILE --sheet FILE
//               --list FILE [--icons DIR --icon-sizes N,...] [--ico FILE] [--installer DIR]
//               [--window-icon FILE]
//
// --gfx receives the picture folder's bitmaps, --design the program's own pictures, --library
// the packed pictures of the picture library and --library2x the same at twice the size, --sheet
// a contact sheet of everything for review, --icons (optional) the desktop's icons: icon.svg and
// icon-<size>.png for each of --icon-sizes (a comma-separated list of pixel sizes), --ico
// (optional) the Windows icon of the executable, at the sizes Windows shows, --installer
// (optional) the pictures of the Windows setup, side.bmp and header.bmp, --window-icon
// (optional) the window icon for X11 desktops as raw pixels (WriteWindowIcon). Every file
// picture is also drawn at twice its size as "NAME@2x.png" beside "NAME.bmp". --list receives
// the names of the files written to --gfx, one a line, for the build. The picture folder's names
// come from the program's own table (UPictureFiles.h); one left undrawn is an error.

#include "Bmp.h"
#include "Installer.h"
#include "Lz4Block.h"
#include "Paint.h"
#include "Pictures.h"
#include "UPictureFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSet>
#include <QStringList>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <thread>

namespace {

struct Options {
    QString gfx, design, library, library2x, sheet, list, icons, iconSizes, ico, installer, windowIcon;
};

bool Parse(const QStringList& args, Options& options)
{
    QString* target = nullptr;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg.startsWith(QLatin1String("--"))) {
            target = arg == QLatin1String("--gfx") ? &options.gfx
                   : arg == QLatin1String("--design") ? &options.design
                   : arg == QLatin1String("--library") ? &options.library
                   : arg == QLatin1String("--library2x") ? &options.library2x
                   : arg == QLatin1String("--sheet") ? &options.sheet
                   : arg == QLatin1String("--list") ? &options.list
                   : arg == QLatin1String("--icons") ? &options.icons
                   : arg == QLatin1String("--icon-sizes") ? &options.iconSizes
                   : arg == QLatin1String("--ico") ? &options.ico
                   : arg == QLatin1String("--installer") ? &options.installer
                   : arg == QLatin1String("--window-icon") ? &options.windowIcon
                                                      : nullptr;
            if (!target)
                return false;
        } else if (target) {
            *target = arg;
            target = nullptr;
        } else {
            return false;
        }
    }
    return !options.gfx.isEmpty() && !options.design.isEmpty() && !options.library.isEmpty() &&
           !options.library2x.isEmpty() && !options.sheet.isEmpty() && !options.list.isEmpty();
}

void AppendLittleEndian32(QByteArray& out, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

// Runs work(0) .. work(count - 1) on every core; painting on images is thread-safe in Qt.
template <typename Work>
void InParallel(std::size_t count, const Work& work)
{
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, count);
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (std::size_t t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++)
                work(i);
        });
    for (std::thread& thread : pool)
        thread.join();
}

// Table of 256 (offset, packed size, size) entries, then each bitmap file as one LZ4 block.
QByteArray PackLibrary(const std::map<int, QByteArray>& bitmaps)
{
    std::vector<std::pair<int, std::vector<unsigned char>>> packed;
    for (const auto& [number, bitmap] : bitmaps)
        packed.emplace_back(number, std::vector<unsigned char>());
    InParallel(packed.size(), [&](std::size_t i) {
        const QByteArray& bitmap = bitmaps.at(packed[i].first);
        packed[i].second = lz4::Compress(reinterpret_cast<const unsigned char*>(bitmap.constData()),
                                         static_cast<std::size_t>(bitmap.size()));
    });
    QByteArray table, data;
    const quint32 tableBytes = 256 * 12;
    for (int number = 0, next = 0; number < 256; ++number) {
        if (next == static_cast<int>(packed.size()) || packed[next].first != number) {
            for (int field = 0; field < 3; ++field)
                AppendLittleEndian32(table, 0);
            continue;
        }
        const std::vector<unsigned char>& block = packed[next++].second;
        AppendLittleEndian32(table, tableBytes + static_cast<quint32>(data.size()));
        AppendLittleEndian32(table, static_cast<quint32>(block.size()));
        AppendLittleEndian32(table, static_cast<quint32>(bitmaps.at(number).size()));
        data.append(reinterpret_cast<const char*>(block.data()), static_cast<qsizetype>(block.size()));
    }
    return table + data;
}

struct SheetItem {
    QString caption;
    QImage image;
};

struct SheetSection {
    QString title;
    std::vector<SheetItem> items;
};

// Six pictures a row at twice the size keep the sheet below 16 000 pixels in height, which
// common image viewers and ImageMagick's default limits take.
QImage ContactSheet(const std::vector<SheetSection>& sections)
{
    const int gap = 16, captionHeight = 22, titleHeight = 34, width = 6 * 642 + 7 * gap;
    // Lay the items out in rows first to know the height.
    struct Placed {
        const SheetItem* item;
        QPoint at;
    };
    struct Title {
        const QString* text;
        int y;
    };
    std::vector<Placed> placed;
    std::vector<Title> titles;
    int y = 0;
    for (const SheetSection& section : sections) {
        titles.push_back({&section.title, y + gap});
        y += gap + titleHeight;
        int x = gap, rowHeight = 0;
        for (const SheetItem& item : section.items) {
            if (x + item.image.width() + gap > width && x > gap) {
                x = gap;
                y += rowHeight + captionHeight + gap;
                rowHeight = 0;
            }
            placed.push_back({&item, QPoint(x, y)});
            x += item.image.width() + gap;
            rowHeight = std::max(rowHeight, item.image.height());
        }
        y += rowHeight + captionHeight + gap;
    }
    // Three bytes a pixel: the sheet is large, and it has no transparency.
    QImage sheet(width, y, QImage::Format_RGB888);
    sheet.fill(QColor(96, 104, 112));
    QPainter p(&sheet);
    p.setPen(Qt::white);
    p.setFont(art::Font(20, true));
    for (const Title& title : titles)
        p.drawText(QRect(gap, title.y, width - 2 * gap, titleHeight), Qt::AlignLeft | Qt::AlignVCenter, *title.text);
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
        p.drawText(QRect(place.at.x(), place.at.y() + image.height() + 2, image.width() + gap, captionHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, place.item->caption);
    }
    return sheet;
}

// The picture folder's file of a picture at a scale: at its size the bitmap the program's table
// names, at twice it a PNG file ("NAME@2x.png"), a twentieth of a bitmap's size and as exact.
QString GfxName(const QString& name, int scale)
{
    if (scale == 1)
        return name;
    const QString scaled = art::ScaledName(name, scale);
    return scaled.left(scaled.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".png");
}

// One picture at one scale, drawn and written by one of the worker threads.
struct Job {
    const art::Picture* picture;
    int scale;
    QImage image;      // at the scale, device pixel ratio 1
    QByteArray bitmap; // the library's bitmap file
    QString error;
};

void Draw(Job& job, const Options& options)
{
    const art::Picture& picture = *job.picture;
    QImage image = picture.render(job.scale);
    if (image.size() != picture.size * job.scale) {
        job.error = QStringLiteral("%1 at scale %2 came out %3 x %4")
                        .arg(picture.name).arg(job.scale).arg(image.width()).arg(image.height());
        return;
    }
    // From here on the pixels are the picture; the sheet places them one to one. Bitmaps hold
    // three bytes a pixel, so convert once for the file and the sheet alike.
    image.setDevicePixelRatio(1);
    if (!image.hasAlphaChannel())
        image.convertTo(QImage::Format_RGB888);
    const QString name = art::ScaledName(picture.name, job.scale);
    bool written = true;
    switch (picture.destination) {
    case art::Destination::Gfx:
        written = art::WriteFile(QDir(options.gfx).filePath(GfxName(picture.name, job.scale)),
                                 job.scale == 1 ? art::EncodeBmp24(image) : art::EncodePng24(image));
        break;
    case art::Destination::Design:
        if (name.endsWith(QLatin1String(".png"))) {
            QDir().mkpath(options.design);
            written = image.save(QDir(options.design).filePath(name), "PNG");
        } else {
            written = art::WriteFile(QDir(options.design).filePath(name), art::EncodeBmp24(image));
        }
        break;
    case art::Destination::Library:
        job.bitmap = art::EncodeBmp24(image);
        break;
    }
    if (!written)
        job.error = QStringLiteral("cannot write %1").arg(name);
    job.image = std::move(image);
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

// The sizes Explorer, the taskbar and the title bar use at 100 % to 250 %.
bool WriteWindowsIcon(const QString& path)
{
    std::vector<QImage> sizes;
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 256})
        sizes.push_back(art::Icon(size));
    return art::WriteFile(path, art::EncodeIco(sizes));
}

// The window icon at the sizes X11 desktops show (title bar, task bar and window switcher, at
// 100 % to 200 %), so that the program sets it without decoding a picture: per size its side as
// a 32-bit little-endian number, then its pixels row by row, premultiplied ARGB as 32-bit
// little-endian words. Larger views take the theme icon the desktop entry names.
bool WriteWindowIcon(const QString& path)
{
    QByteArray out;
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        const QImage icon = art::Icon(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        AppendLittleEndian32(out, static_cast<quint32>(size));
        for (int y = 0; y < size; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(icon.constScanLine(y));
            for (int x = 0; x < size; ++x)
                AppendLittleEndian32(out, line[x]);
        }
    }
    return art::WriteFile(path, out);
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
        return Fail(QStringLiteral("usage: rota_artgen --gfx DIR --design DIR --library FILE --library2x FILE --sheet FILE "
                                   "--list FILE [--icons DIR --icon-sizes N,...] [--ico FILE] [--installer DIR] "
                                   "[--window-icon FILE]"));

    const std::vector<art::Picture> pictures = art::AllPictures();
    QStringList drawn;
    for (const art::Picture& picture : pictures)
        if (picture.destination == art::Destination::Gfx)
            drawn << picture.name;
    QStringList table;
    PictureFiles::ForEach([&](const char* name) { table << QString::fromLatin1(name); });
    if (drawn.contains(QString()) || QSet<QString>(drawn.begin(), drawn.end()).size() != drawn.size()
        || QSet<QString>(drawn.begin(), drawn.end()) != QSet<QString>(table.begin(), table.end()))
        return Fail(QStringLiteral("the picture folder's table and the drawings differ; table: %1; drawn: %2")
                        .arg(table.join(QLatin1Char(' ')), drawn.join(QLatin1Char(' '))));

    // The larger pictures first, so that no thread is left with a long one at the end.
    std::vector<Job> jobs;
    for (int scale : {2, 1})
        for (const art::Picture& picture : pictures)
            jobs.push_back({&picture, scale, {}, {}, {}});
    InParallel(jobs.size(), [&](std::size_t i) { Draw(jobs[i], options); });

    std::map<int, QByteArray> library[2];
    std::map<QString, QImage> byName[2];
    std::vector<SheetSection> sheet{{QStringLiteral("At their size"), {}},
                                    {QStringLiteral("At twice the size, for high-density screens"), {}}};
    for (Job& job : jobs) {
        if (!job.error.isEmpty())
            return Fail(job.error);
        const int at = job.scale == 1 ? 0 : 1;
        if (job.picture->destination == art::Destination::Library)
            library[at][job.picture->number] = std::move(job.bitmap);
        byName[at][job.picture->name] = job.image;
        const QString caption = job.picture->destination == art::Destination::Gfx ? GfxName(job.picture->name, job.scale)
                                                                                  : art::ScaledName(job.picture->name, job.scale);
        sheet[at].items.push_back({caption, std::move(job.image)});
    }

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
                sheet[0].items.push_back({name, icon});
        }
        if (!WriteSvgIcon(icons.filePath(QStringLiteral("icon.svg"))))
            return Fail(QStringLiteral("cannot write icon.svg"));
    }

    if (!options.ico.isEmpty() && !WriteWindowsIcon(options.ico))
        return Fail(QStringLiteral("cannot write %1").arg(options.ico));
    if (!options.installer.isEmpty()) {
        QDir().mkpath(options.installer);
        for (const auto& [name, picture] : {std::pair{"side.bmp", art::InstallerSide()}, std::pair{"header.bmp", art::InstallerHeader()}}) {
            sheet[0].items.push_back({QStringLiteral("setup %1").arg(QLatin1String(name)), picture});
            if (!art::WriteFile(QDir(options.installer).filePath(QLatin1String(name)),
                                art::EncodeBmp24(picture.convertToFormat(QImage::Format_RGB888))))
                return Fail(QStringLiteral("cannot write %1").arg(QLatin1String(name)));
        }
    }
    if (!options.windowIcon.isEmpty() && !WriteWindowIcon(options.windowIcon))
        return Fail(QStringLiteral("cannot write %1").arg(options.windowIcon));

    // The overlays as the vacuum summary shows them.
    for (int at : {0, 1})
        for (const char* overlay : {PictureFiles::SummaryValve, PictureFiles::SummaryValveWoulff})
            for (const char* base : {PictureFiles::SummaryNoPump, PictureFiles::SummaryPumps[0][0], PictureFiles::SummaryPumps[3][1]})
                sheet[at].items.push_back(
                    {QStringLiteral("%1 + %2").arg(QLatin1String(base).chopped(4), QLatin1String(overlay).chopped(4)),
                     art::Compose(byName[at][QLatin1String(base)], byName[at][QLatin1String(overlay)])});
    byName[0].clear();
    byName[1].clear();
    // The large sheet is compressed while the libraries are packed and written.
    QDir().mkpath(QFileInfo(options.sheet).absolutePath());
    bool sheetWritten = false;
    std::thread sheetWriter([&] {
        const QImage composed = ContactSheet(sheet);
        sheet.clear();
        sheetWritten = composed.save(options.sheet, "PNG", 80);
    });
    QString failure;
    for (const auto& [file, at] : {std::pair{options.library, 0}, std::pair{options.library2x, 1}})
        if (failure.isEmpty() && !art::WriteFile(file, PackLibrary(library[at])))
            failure = QStringLiteral("cannot write %1").arg(file);
    sheetWriter.join();
    if (failure.isEmpty() && !sheetWritten)
        failure = QStringLiteral("cannot write %1").arg(options.sheet);
    if (failure.isEmpty()) {
        QStringList written;
        for (const QString& name : drawn)
            written << name << GfxName(name, 2);
        if (!art::WriteFile(options.list, (written.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()))
            failure = QStringLiteral("cannot write %1").arg(options.list);
    }
    return failure.isEmpty() ? 0 : Fail(failure);
}
