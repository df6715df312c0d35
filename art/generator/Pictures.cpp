#include "Pictures.h"

#include "Accessories.h"
#include "Evaporator.h"
#include "Glass.h"
#include "Paint.h"
#include "Vacuum.h"

#include "UPictureFiles.h"
#include "UPictureIds.h"

#include <cmath>

namespace art {

namespace {

using Draw = std::function<void(QPainter&)>;

// A white picture of size at the scale; a painter on it draws in the coordinates of scale 1.
QImage Blank(const QSize& size, int scale)
{
    // The image holds size times scale real pixels, and the device pixel ratio maps scale 1
    // coordinates onto them: 321 x 345 at scale 2 is 642 x 690 pixels. RGB32 has no usable alpha,
    // which is why overlays need a key colour for transparency.
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    return image;
}

// An object picture: the stage, then the drawing on it.
QImage OnStage(const QSize& size, int scale, const Draw& draw)
{
    QImage image = Blank(size, scale);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The stage covers the whole image before anything else, so soft shadows and translucent glass
    // blend with it and not with the white fill.
    FillStage(p, size);
    // An empty function stands for a bare stage; calling it would throw. Overlay uses this for its
    // reference image, and the picture for Empty consists of nothing else.
    if (draw)
        draw(p);
    return image;
}

// An overlay: drawn on the same stage as the pictures it is laid over, so that its soft edges
// and shadow match them; every pixel the drawing left untouched becomes transparent.
QImage Overlay(const QSize& size, int scale, const Draw& draw)
{
    // Both images go through the same function with the same size and scale, so where nothing is
    // drawn their pixels are identical. Anything random or dependent on time in the stage would
    // break the comparison.
    const QImage stage = OnStage(size, scale, {});
    QImage image = OnStage(size, scale, draw);
    // Height and width here are real pixels, already multiplied by the scale, so the loops cover
    // the image at any scale.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* plain = reinterpret_cast<const QRgb*>(stage.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A drawn pixel that comes out exactly in the stage's colour counts as untouched too;
            // over the same stage that makes no visible difference.
            if (line[x] == plain[x])
                line[x] = OverlayTransparent;
            else if ((line[x] & 0xFFFFFF) == (OverlayTransparent & 0xFFFFFF))
                line[x] ^= 1; // a drawn pixel must never read as transparent
        }
    }
    return image;
}

// The evaporator's 300 x 320 frame placed into a picture.
void PlaceEvaporator(QPainter& p, const QPointF& offset, double scale, const EvaporatorPose& pose)
{
    // The translation comes before the scaling, so offset is in picture units and isn't scaled
    // itself. In the lift frames the far corner (300, 320) lands at 2 + 249 = 251 and 70 + 265.6 =
    // 335.6, inside 261 x 377.
    p.save();
    p.translate(offset);
    p.scale(scale, scale);
    Evaporator(p, pose);
    p.restore();
}

// The frame is placed at (6, 20) unscaled, so its 300 x 320 units end at (306, 340), within the
// picture.
QImage BaseUnit(Model model, bool motorLift, int scale)
{
    return OnStage({321, 345}, scale, [=](QPainter& p) {
        EvaporatorPose pose;
        pose.model = model;
        pose.motorLift = motorLift;
        pose.lowered = 0.8;
        PlaceEvaporator(p, {6, 20}, 1.0, pose);
    });
}

// One frame of the lift animation: the drive moves down and up again on a cosine, so the
// last frame leads smoothly back into the first. Sampling a quarter frame off the turning
// points keeps any two neighbouring frames apart; on the turning points an odd number of
// frames would show the same position twice in a row at the bottom.
QImage LiftFrame(bool motorLift, int frame, int scale)
{
    // The 11 is the number of frames in a full cycle. AllPictures takes its frame count from the
    // range of picture numbers, so the two have to agree or the loop shows a jump.
    const double phase = 2 * std::numbers::pi * (frame + 0.25) / 11.0;
    return OnStage({261, 377}, scale, [=](QPainter& p) {
        EvaporatorPose pose;
        pose.model = Model::Lumbra;
        pose.motorLift = motorLift;
        // Runs from 0 at the top to 1 at the bottom: frame 0 gives 0.005, frame 5 gives 0.995,
        // frame 6 gives 0.955 and frame 10 gives 0.045, from where frame 0 carries on.
        pose.lowered = (1 - std::cos(phase)) / 2;
        // The sine is the slope of the position apart from a constant factor: positive on the way
        // down, negative on the way up, and near zero at the turning points.
        pose.velocity = std::sin(phase);
        PlaceEvaporator(p, {2, 70}, 0.83, pose);
    });
}

// The 300 x 340 frame of GlassSet is moved by (8, 30) and ends at (308, 370), which leaves a small
// margin in the 321 x 377 picture.
QImage GlassSetPicture(int set, int scale)
{
    return OnStage({321, 377}, scale, [=](QPainter& p) {
        p.translate(8, 30);
        GlassSet(p, set);
    });
}

// Summary pictures: the pump stands right of centre, leaving the left of the floor to the
// valve overlays.
constexpr QPointF SummaryPump(215, 318);
// Same floor height as the pump, but far to the left: the outline in NoPumpPicture starts at 215 -
// 86 = 129, so a valve centred on 64 has the floor to itself. Moving either point means checking
// the overlays against all the summary pictures.
constexpr QPointF SummaryValve(64, 318);
constexpr double SummaryValveScale = 1.25;

// Both pump versions, with and without cooler, stand on the same point at scale 1, so one valve
// overlay fits each of them.
QImage SummaryPumpPicture(PumpKind kind, bool cooler, int scale)
{
    return OnStage({321, 345}, scale, [=](QPainter& p) { Pump(p, kind, SummaryPump, 1.0, cooler); });
}

// Takes the pump's place in the summary when none is chosen, so it keeps the same size and floor
// line. The outline spans 129 to 301 across and 226 to 318 down, its lower edge on the floor.
QImage NoPumpPicture(int scale)
{
    return OnStage({321, 345}, scale, [](QPainter& p) {
        // Only a faint dashed outline where a pump would stand.
        const QRectF footprint(SummaryPump.x() - 86, SummaryPump.y() - 92, 172, 92);
        FloorShadow(p, SummaryPump + QPointF(0, 1), 100, 6, 0.35);
        p.setPen(QPen(QColor(150, 162, 174), 1.2, Qt::DashLine));
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawRoundedRect(footprint, 9, 9);
    });
}

// The two control kinds are drawn at a smaller scale than the two Tec kinds, 1.5 against 1.7, with
// their feet on the same floor line at 336.
QImage PumpPicture(PumpKind kind, int scale)
{
    const bool control = kind == PumpKind::ValveControl || kind == PumpKind::VarioControl;
    return OnStage({321, 377}, scale, [=](QPainter& p) { Pump(p, kind, {160, 336}, control ? 1.5 : 1.7, false); });
}

// The condenser on top stays below the caption band (the top 50 pixels), where a step writes
// what the picture shows, as the other accessory pictures do.
QImage CoolerPicture(PumpKind kind, int scale)
{
    const bool control = kind == PumpKind::ValveControl || kind == PumpKind::VarioControl;
    return OnStage({321, 377}, scale, [=](QPainter& p) { Pump(p, kind, {156, 350}, control ? 1.12 : 1.18, true); });
}

// Takes a plain function pointer, so drawing functions and lambdas without captures fit, and a
// lambda with captures doesn't compile. The chiller entries in AllPictures use such a lambda to
// fix their extra argument.
QImage AccessoryPicture(void (*draw)(QPainter&), int scale)
{
    return OnStage({321, 377}, scale, [=](QPainter& p) { draw(p); });
}

QImage ProductMark(int scale)
{
    return OnStage({321, 377}, scale, [](QPainter& p) {
        // The saved state is restored before the lettering, which is placed in picture coordinates
        // and must not inherit the shift and scale of the mark.
        p.save();
        p.translate(95, 80);
        p.scale(1.3, 1.3);
        BrandMark(p, colour::Accent, 5);
        p.restore();
        Text(p, QRectF(0, 226, 321, 50), QStringLiteral("Solvix"), 44, colour::AccentDark, Qt::AlignCenter, true);
        Text(p, QRectF(0, 276, 321, 24), QStringLiteral("Rotationsverdampfer"), 17, colour::Outline, Qt::AlignCenter);
    });
}

// Round-bottomed vessels rest on cork rings, in a row along the floor.
void OnCork(QPainter& p, void (*draw)(QPainter&, const Vessel&), const Vessel& v, double floorY)
{
    // The ring is centred below the mouth, which is right for upright vessels only; a rotated one
    // would have its bulb to the side of it.
    const QPointF at(v.mouth.x(), floorY);
    // The ring grows with the bulb but stops shrinking at 34: radius 70 gives 84, while radius 24
    // would give 28.8 and is raised to 34.
    const double ring = std::max(34.0, v.radius * 1.2);
    // The order makes the vessel sit in the ring: the back half is covered by the glass, and the
    // front half covers the glass.
    CorkRing(p, at, ring, false);
    draw(p, v);
    CorkRing(p, at, ring, true);
}

// Glass standing on the floor passes through OnCork, which needs the bulb's lowest point at rest,
// here 344 - 8 = 336. Floor and rest height are shared so that the vessels of a picture line up
// whatever their size.
QImage AdditionalGlass(int kind, int scale)
{
    constexpr double FloorY = 344;
    const double rest = FloorY - 8; // the bulb sits a little inside its ring
    return OnStage({321, 377}, scale, [=](QPainter& p) {
        switch (kind) {
        case PictureIds::ExtraVK: // evaporating flasks in three sizes
            OnCork(p, RoundFlask, Standing(98, rest, 70, 26, 36), FloorY);
            OnCork(p, RoundFlask, Standing(214, rest, 44, 22, 28), FloorY);
            OnCork(p, RoundFlask, Standing(284, rest, 28, 18, 22), FloorY);
            break;
        case PictureIds::ExtraPK: // powder flasks with their indentations
            OnCork(p, PowderFlask, Standing(110, rest, 74, 42, 40), FloorY);
            OnCork(p, PowderFlask, Standing(250, rest, 46, 30, 30), FloorY);
            break;
        case PictureIds::ExtraVZ: { // evaporating cylinders
            // The height of a cylinder follows from its radius, so the mouth is worked out upwards
            // from the rest height: 336 - 3.2 * 50 - 34 = 142 for the large one and 336 - 108.8 -
            // 28 = 199.2 for the small one. Changing a radius or neck length means changing the
            // same number in the mouth's formula.
            Vessel large;
            large.radius = 50;
            large.neckWidth = 28;
            large.neckLength = 34;
            large.mouth = QPointF(118, rest - 50 * 3.2 - 34);
            // The copy carries over the mouth as well, so it has to be set again along with the
            // sizes.
            Vessel small = large;
            small.radius = 34;
            small.neckWidth = 24;
            small.neckLength = 28;
            small.mouth = QPointF(236, rest - 34 * 3.2 - 28);
            OnCork(p, EvaporatingCylinder, large, FloorY);
            OnCork(p, EvaporatingCylinder, small, FloorY);
            break;
        }
        case PictureIds::ExtraDS: // distillation spider with five flasks
            // The spider hangs from its top joint and has no cork ring, so its shadow is painted
            // here, before the glass, to lie beneath it.
            FloorShadow(p, QPointF(160, FloorY), 130, 9, 0.6);
            Spider(p, QPointF(160, 44), 1.5, 5, true);
            break;
        // Any number without a case of its own ends here; of those AllPictures passes, that is
        // ExtraAK.
        default: // receiving flasks with ball joints
            OnCork(p, RoundFlask, Standing(104, rest, 70, 22, 24, true), FloorY);
            OnCork(p, RoundFlask, Standing(222, rest, 42, 18, 20, true), FloorY);
            OnCork(p, RoundFlask, Standing(290, rest, 24, 14, 14, true), FloorY);
            break;
        }
    });
}

// Has to match the size of the summary pictures, 321 x 345, because Compose matches pixels by
// position without any scaling or offset.
QImage ValveOverlay(bool woulff, int scale)
{
    return Overlay({321, 345}, scale, [=](QPainter& p) {
        if (woulff)
            ValveOnWoulffBottle(p, SummaryValve, SummaryValveScale);
        else
            VacuumValve(p, SummaryValve, SummaryValveScale);
    });
}

QImage Placeholder(int scale)
{
    return OnStage({321, 377}, scale, [](QPainter& p) {
        p.setPen(QPen(QColor(176, 186, 196), 1.5, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(14.5, 14.5, 292, 348), 10, 10);
        // A camera, crossed out.
        const QPointF c(160, 184);
        const QColor ink(168, 178, 188);
        p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawRoundedRect(QRectF(c.x() - 52, c.y() - 30, 104, 70), 10, 10);
        p.drawRoundedRect(QRectF(c.x() - 20, c.y() - 44, 40, 14), 4, 4);
        p.drawEllipse(c + QPointF(0, 5), 20, 20);
        // The line is drawn twice: first wide in a pale tone close to the stage, then narrow in
        // ink. The wide one cuts a gap of (12 - 5) / 2 = 3.5 on either side, which keeps the
        // stroke apart from the camera's outline.
        p.setPen(QPen(QColor(240, 244, 247), 12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-62, 58), c + QPointF(62, -62));
        p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-62, 58), c + QPointF(62, -62));
    });
}

QImage ButtonFace(int scale)
{
    const QSize size(97, 25);
    // Starts from the plain white image and not from the stage, since the face fills the whole
    // area itself.
    QImage image = Blank(size, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The face is stretched over wider buttons, so it keeps to gradients and a thin frame.
    p.fillRect(QRect(QPoint(0, 0), size), QColor(236, 241, 245));
    // The half-unit inset puts the middle of the 1 unit wide frame on pixel centres, so at scale 1
    // it covers whole pixels and stays crisp. The light and accent lines at 1.5 and 23.5 follow
    // the same rule, one pixel inside the frame.
    const QRectF r(0.5, 0.5, 96, 24);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(0.5, QColor(241, 245, 248));
    // Two stops this close together make a visible edge at half height, which gives the face its
    // glossy look.
    g.setColorAt(0.51, QColor(230, 236, 241));
    g.setColorAt(1.0, QColor(214, 222, 229));
    p.setBrush(g);
    p.setPen(QPen(QColor(128, 142, 155), 1));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.drawLine(QPointF(3, 1.5), QPointF(94, 1.5));
    p.setPen(QPen(colour::Accent, 1));
    p.drawLine(QPointF(3, 23.5), QPointF(94, 23.5));
    return image;
}

QImage Background(int scale)
{
    const QSize size(775, 540);
    QImage image = Blank(size, scale);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QLinearGradient base(0, 0, 0, 540);
    base.setColorAt(0, QColor(238, 242, 245));
    base.setColorAt(1, QColor(222, 229, 235));
    p.fillRect(QRect(QPoint(0, 0), size), base);

    // Header: brand mark and name on the left, a fine accent line under it; the right of the
    // header stays plain for the cart button.
    QLinearGradient header(0, 0, 0, 72);
    header.setColorAt(0, QColor(255, 255, 255));
    header.setColorAt(1, QColor(243, 247, 249));
    p.fillRect(QRectF(0, 0, 726, 72), header);
    p.fillRect(QRectF(0, 72, 726, 2), colour::Accent);
    p.save();
    p.translate(18, 13);
    p.scale(0.46, 0.46);
    BrandMark(p, colour::Accent, 6);
    p.restore();
    Text(p, QRectF(72, 12, 200, 34), QStringLiteral("Solvix"), 30, colour::AccentDark, Qt::AlignLeft | Qt::AlignVCenter, true);
    // The line under the name, what the product is, is no part of the picture: each window shows
    // it as a label in the user's language.

    // The step area: a calm white card for black text and the picture panels.
    const QRectF card(4, 78, 713, 400);
    for (int i = 4; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 50, 70, 10));
        p.drawRoundedRect(card.adjusted(-i, -i + 1, i, i + 1), 8 + i, 8 + i);
    }
    p.setBrush(QColor(252, 253, 254));
    p.setPen(QPen(QColor(206, 214, 221), 1));
    p.drawRoundedRect(card, 8, 8);

    // Dark band for the vertical progress label.
    const QRectF band(730, 4, 41, 532);
    QLinearGradient dark(band.topLeft(), band.topRight());
    dark.setColorAt(0, QColor(10, 92, 102));
    dark.setColorAt(0.5, QColor(14, 118, 128));
    dark.setColorAt(1, QColor(8, 80, 90));
    p.setBrush(dark);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(band, 8, 8);
    QLinearGradient fade(band.topLeft(), band.bottomLeft());
    fade.setColorAt(0, QColor(255, 255, 255, 40));
    fade.setColorAt(0.3, QColor(255, 255, 255, 0));
    fade.setColorAt(1, QColor(0, 0, 0, 40));
    p.setBrush(fade);
    p.drawRoundedRect(band, 8, 8);

    // Footer line above the note and the buttons.
    p.fillRect(QRectF(4, 486, 713, 1), QColor(204, 212, 219));
    return image;
}

} // namespace

QString ScaledName(const QString& name, int scale)
{
    if (scale == 1)
        return name;
    const QString mark = QStringLiteral("@%1x").arg(scale);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name + mark : name.left(dot) + mark + name.mid(dot);
}

// Draws in units of IconCanvas and expects the caller to have scaled the painter to the wanted
// size. The painter's transform, pen and brush stay changed afterwards, so a caller that goes on
// drawing must save and restore around the call.
void PaintIcon(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, IconCanvas);
    g.setColorAt(0, colour::AccentLight);
    g.setColorAt(0.45, colour::Accent);
    g.setColorAt(1, colour::AccentDark);
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(QRectF(8, 8, 240, 110), 48, 48);
    p.translate(34, 30);
    p.scale(1.9, 1.9);
    BrandMark(p, Qt::white, 6.5);
}

QImage Icon(int size)
{
    // Unlike the pictures, the icon has real alpha, so the area outside the rounded square stays
    // transparent. Its size is in real pixels and no device pixel ratio is set.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The cast matters: whole-number division would give 0 for every size below IconCanvas and an
    // empty icon.
    const double scale = static_cast<double>(size) / IconCanvas;
    p.scale(scale, scale);
    PaintIcon(p);
    return image;
}

// Returns a new image and leaves both inputs as they are. Pixels are copied whole and not blended,
// because the soft edges of an overlay already contain the stage's colour; that looks right where
// the picture beneath shows the same bare stage.
QImage Compose(const QImage& picture, const QImage& overlay)
{
    // Both images are brought to 32 bits per pixel first, since the loops read the rows as QRgb
    // values.
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    const QImage top = overlay.convertToFormat(QImage::Format_RGB32);
    // Only the area common to both images is visited, so a smaller overlay leaves the rest of the
    // picture unchanged. Both should be rendered at the same scale, as no scaling is done here.
    for (int y = 0; y < std::min(out.height(), top.height()); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto* over = reinterpret_cast<const QRgb*>(top.constScanLine(y));
        // The upper byte is masked out because it carries no colour in this format; the comparison
        // rests on red, green and blue.
        for (int x = 0; x < std::min(out.width(), top.width()); ++x)
            if ((over[x] & 0xFFFFFF) != (OverlayTransparent & 0xFFFFFF))
                line[x] = over[x];
    }
    return out;
}

std::vector<Picture> AllPictures()
{
    std::vector<Picture> all;
    auto file = [&](const char* name, QSize size, std::function<QImage(int)> render) {
        all.push_back({Destination::Gfx, QString::fromLatin1(name), -1, size, std::move(render)});
    };
    auto design = [&](const char* name, QSize size, std::function<QImage(int)> render) {
        all.push_back({Destination::Design, QString::fromLatin1(name), -1, size, std::move(render)});
    };
    auto library = [&](int number, QSize size, std::function<QImage(int)> render) {
        all.push_back({Destination::Library, QStringLiteral("#%1").arg(number), number, size, std::move(render)});
    };
    const QSize model(321, 345), item(321, 377), lift(261, 377);

    namespace files = PictureFiles;
    const auto numbered = [&](std::uint8_t number, QSize size, std::function<QImage(int)> render) {
        file(files::Of(number), size, std::move(render));
    };
    file(files::KastoHand, model, [](int scale) { return BaseUnit(Model::Kasto, false, scale); });
    file(files::LumbraHand, model, [](int scale) { return BaseUnit(Model::Lumbra, false, scale); });
    file(files::LumbraMotor, model, [](int scale) { return BaseUnit(Model::Lumbra, true, scale); });
    file(files::OrvexHand, model, [](int scale) { return BaseUnit(Model::Orvex, false, scale); });
    file(files::OrvexMotor, model, [](int scale) { return BaseUnit(Model::Orvex, true, scale); });

    // In the order of the pump numbers, as the table lists their files.
    const PumpKind pumps[] = {PumpKind::ValveControl, PumpKind::ValveTec, PumpKind::VarioControl, PumpKind::VarioTec};
    for (std::size_t pump = 0; pump < std::size(pumps); ++pump)
        for (bool cooler : {false, true})
            file(files::SummaryPumps[pump][cooler ? 1 : 0], model,
                 [kind = pumps[pump], cooler](int scale) { return SummaryPumpPicture(kind, cooler, scale); });
    file(files::SummaryNoPump, model, [](int scale) { return NoPumpPicture(scale); });
    file(files::SummaryValve, model, [](int scale) { return ValveOverlay(false, scale); });
    file(files::SummaryValveWoulff, model, [](int scale) { return ValveOverlay(true, scale); });

    using namespace PictureIds;
    numbered(Frigon, item, [](int scale) { return AccessoryPicture([](QPainter& p) { ChillerPicture(p, false); }, scale); });
    numbered(FrigonMini, item, [](int scale) { return AccessoryPicture([](QPainter& p) { ChillerPicture(p, true); }, scale); });
    numbered(Valve, item, [](int scale) { return OnStage(QSize(321, 377), scale, [](QPainter& p) { VacuumValve(p, {160, 318}, 2.4); }); });
    numbered(VacuumController, item, [](int scale) { return AccessoryPicture(VacuumControllerPicture, scale); });
    numbered(TemperatureSensor, item, [](int scale) { return AccessoryPicture(TemperatureSensorPicture, scale); });
    numbered(PumpValveTec, item, [](int scale) { return PumpPicture(PumpKind::ValveTec, scale); });
    numbered(PumpVarioControl, item, [](int scale) { return PumpPicture(PumpKind::VarioControl, scale); });
    numbered(PumpVarioTec, item, [](int scale) { return PumpPicture(PumpKind::VarioTec, scale); });
    numbered(RemoteControl, item, [](int scale) { return AccessoryPicture(RemoteControlPicture, scale); });
    numbered(BoilingSensor, item, [](int scale) { return AccessoryPicture(BoilingSensorPicture, scale); });
    numbered(PictureIds::FoamBrake, item, [](int scale) { return AccessoryPicture(FoamBrakePicture, scale); });
    numbered(BasePlate, item, [](int scale) { return AccessoryPicture(BasePlatePicture, scale); });
    numbered(Hood, item, [](int scale) { return AccessoryPicture(HoodPicture, scale); });
    numbered(Shield, item, [](int scale) { return AccessoryPicture(ShieldPicture, scale); });
    numbered(Empty, item, [](int scale) { return OnStage({321, 377}, scale, {}); });
    numbered(CoolerValveControl, item, [](int scale) { return CoolerPicture(PumpKind::ValveControl, scale); });
    numbered(CoolerValveTec, item, [](int scale) { return CoolerPicture(PumpKind::ValveTec, scale); });
    numbered(CoolerVarioControl, item, [](int scale) { return CoolerPicture(PumpKind::VarioControl, scale); });
    numbered(CoolerVarioTec, item, [](int scale) { return CoolerPicture(PumpKind::VarioTec, scale); });
    numbered(ValveWithWoulff, item, [](int scale) { return OnStage(QSize(321, 377), scale, [](QPainter& p) { ValveOnWoulffBottle(p, {176, 338}, 1.9); }); });
    numbered(PictureIds::HoseSet, item, [](int scale) { return AccessoryPicture(HoseSetPicture, scale); });
    numbered(PictureIds::BathFluid, item, [](int scale) { return AccessoryPicture(BathFluidPicture, scale); });
    numbered(PictureIds::HandRegulator, item, [](int scale) { return AccessoryPicture(HandRegulatorPicture, scale); });
    numbered(PictureIds::Switchbox, item, [](int scale) { return AccessoryPicture(SwitchboxPicture, scale); });
    numbered(PictureIds::Background, {775, 540}, [](int scale) { return art::Background(scale); });

    design("placeholder.bmp", item, [](int scale) { return Placeholder(scale); });
    design("buttonface.bmp", {97, 25}, [](int scale) { return ButtonFace(scale); });

    // The library's number 0, which no step asks for, carries the product's mark.
    library(None, item, [](int scale) { return ProductMark(scale); });
    for (int frame = 0; frame <= MotorLiftLast - MotorLiftFirst; ++frame) {
        library(MotorLiftFirst + frame, lift, [=](int scale) { return LiftFrame(true, frame, scale); });
        library(HandLiftFirst + frame, lift, [=](int scale) { return LiftFrame(false, frame, scale); });
    }
    for (int set : {GlassSetQ2, GlassSetQ4, GlassSetQ7, GlassSetQ8})
        library(set, item, [=](int scale) { return GlassSetPicture(set, scale); });
    for (int kind : {ExtraVK, ExtraPK, ExtraVZ, ExtraDS, PictureIds::ExtraAK})
        library(kind, item, [=](int scale) { return AdditionalGlass(kind, scale); });
    library(PumpValveControl, item, [](int scale) { return PumpPicture(PumpKind::ValveControl, scale); });
    return all;
}

} // namespace art
