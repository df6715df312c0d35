#include "UStepZusammenfassungVakuum.h"

#include "UIniLang.h"
#include "UKolmaris.h"
#include "UMisc.h"
#include "UPictureIds.h"
#include "UPictures.h"
#include "UVacuumProgress.h"
#include "ui_UFrameZusammenfassungVakuum.h"

#include <QPainter>

#include <algorithm>

TStepZusammenfassungVakuum::TStepZusammenfassungVakuum(QWidget* owner, TStepId id)
    : TStepWith<TFrameZusammenfassungVakuum>(owner, id, StepIds::GlasAuswahl)
    , TSummaryBase(*this, SummaryControlsOf(View))
    , ComposedPicture(View->ImageZus->size(), QImage::Format_RGB888)
{
    Progress = kVacuumProgress;
    ComposedPicture.fill(Qt::white);
}

void TStepZusammenfassungVakuum::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->RadioZusGrund->OnClick = [this] { BaseView(); };
    View->RadioZusVakuum->OnClick = [this] { VacuumView(); };

    for (TOverlay* overlay : Controls.Overlays) {
        overlay->setGeometry(View->ImageZus->geometry());
        overlay->hide();
        overlay->Marked = false;
        overlay->Picture = QImage();
    }
    if (config.WoulffBottle)
        LoadOverlay(View->CBVentil, QStringLiteral("vakuumventil-woulffsche-fl.bmp"));
    else if (config.VacuumValve)
        LoadOverlay(View->CBVentil, QStringLiteral("vakuumventil.bmp"));
    for (TOverlay* overlay : Controls.Overlays)
        overlay->TransparentColor = OverlayTransparent;

    View->RadioZusGrund->SetChecked(true);
    View->RadioZusVakuum->SetChecked(false);
    const bool vacuum = View->CBVentil->Marked || View->CBRegulon->Marked || View->CBSensari->Marked || config.Pump != Pumps::None;
    View->RadioZusGrund->setVisible(vacuum);
    View->RadioZusVakuum->setVisible(vacuum);
    if (vacuum) {
        ShowPicture(PictureIds::ConfiguredPump, View->ImageZus, -1);
        Compose();
    }
    BaseView();
}

// A missing or unreadable overlay is left out of the picture; the summary is shown all the same.
void TStepZusammenfassungVakuum::LoadOverlay(TOverlay* overlay, const QString& fileName)
{
    const QImage picture = TPictureCatalog::ReadPictureFile(ProgramFolder() + QStringLiteral("/gfx"), fileName,
                                                            TPictureCatalog::RatioOf(View->ImageZus));
    if (picture.isNull())
        return;
    overlay->Picture = picture.convertToFormat(QImage::Format_RGB32);
    overlay->Marked = true;
}

// Paints each marked overlay's pixels that are not its transparent colour over the vacuum picture;
// pixels outside a smaller overlay count as transparent.
void TStepZusammenfassungVakuum::Compose()
{
    QImage& canvas = View->ImageZus->Picture();
    for (TOverlay* overlay : Controls.Overlays) {
        if (!overlay->Marked)
            continue;
        const QImage& picture = overlay->Picture;
        if (picture.devicePixelRatio() != canvas.devicePixelRatio()) {
            // An overlay of another density than the picture (a 2x one at 1.5x, a 1x one at 2x)
            // is scaled over it; its transparent pixels become clear first, so that no edge of
            // the transparent colour bleeds in.
            QPainter p(&canvas);
            DrawPicture(p, canvas, overlay->Keyed());
            continue;
        }
        const int width = std::min(canvas.width(), picture.width());
        const int height = std::min(canvas.height(), picture.height());
        for (int y = 0; y < height; ++y) {
            const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = source[x];
                if ((pixel & 0xFFFFFF) != (overlay->TransparentColor & 0xFFFFFF))
                    canvas.setPixel(x, y, pixel);
            }
        }
    }
    View->ImageZus->update();
    ComposedPicture = canvas.copy();
}

void TStepZusammenfassungVakuum::VacuumView()
{
    // Exactly the vacuum lines of the order list, the cooler included when the list carries it.
    QStringList lines;
    for (const TOrderItem& item : Config->VacuumItems())
        lines << item.Description;
    ClearLines();
    ShowLines(lines);
    View->LblZusTextExtra->hide();
    View->ImageZus->Draw(ComposedPicture);
}

