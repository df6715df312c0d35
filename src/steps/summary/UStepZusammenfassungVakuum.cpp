#include "UStepZusammenfassungVakuum.h"

#include "UIniLang.h"
#include "UKolmaris.h"
#include "UMisc.h"
#include "UPictures.h"
#include "UVacuumSteps.h"
#include "ui_UFrameZusammenfassungVakuum.h"

#include <algorithm>

TStepZusammenfassungVakuum::TStepZusammenfassungVakuum(QWidget* owner, TStepId id)
    : TStepWith<TFrameZusammenfassungVakuum>(owner, id, 24)
    , TSummaryBase(*this, SummaryControlsOf(View))
    , ComposedPicture(View->ImageZus->size(), QImage::Format_RGB888)
{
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
    const bool vacuum = View->CBVentil->Marked || View->CBRegulon->Marked || View->CBSensari->Marked || config.Pump != 0;
    View->RadioZusGrund->setVisible(vacuum);
    View->RadioZusVakuum->setVisible(vacuum);
    if (vacuum) {
        ShowPicture(68, View->ImageZus, -1);
        Compose();
    }
    BaseView();
    ProgressCaption = VacuumProgressCaption();
}

// A missing or unreadable overlay is left out of the picture; the summary is shown all the same.
void TStepZusammenfassungVakuum::LoadOverlay(TOverlay* overlay, const QString& fileName)
{
    const QImage picture = TPictureCatalog::ReadPictureFile(ProgramFolder() + QStringLiteral("/gfx/") + fileName);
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
    const TKolmaris& config = *Config;
    const QString cooler = GetText(QStringLiteral("Kondensatkühler"), QStringLiteral("Zusammenfassung.Kuehler"));
    QStringList valves;
    if (config.WoulffBottle)
        valves << GetText(QStringLiteral("Vakuumventil"), QStringLiteral("Zusammenfassung.Ventil"))
               << GetText(QStringLiteral("Woulff'sche Flasche"), QStringLiteral("Zusammenfassung.Woulff"));
    else if (config.VacuumValve)
        valves << GetText(QStringLiteral("Vakuumventil"), QStringLiteral("Zusammenfassung.Ventil"));

    // The cooler is listed exactly when the order list carries it.
    QStringList lines;
    switch (config.Pump) {
    case 1:
    case 2:
        lines << (config.Pump == 1
                      ? GetText(QStringLiteral("Vakuumpumpe Pumora valve control"), QStringLiteral("Zusammenfassung.ValveControl"))
                      : GetText(QStringLiteral("Vakuumpumpe Pumora valve tec"), QStringLiteral("Zusammenfassung.ValveTec")))
              << valves;
        if (config.CondensateCooler)
            lines << cooler;
        break;
    case 3:
    case 4:
        lines << (config.Pump == 3
                      ? GetText(QStringLiteral("Vakuumpumpe Pumora vario control"), QStringLiteral("Zusammenfassung.VarioControl"))
                      : GetText(QStringLiteral("Vakuumpumpe Pumora vario tec"), QStringLiteral("Zusammenfassung.VarioTec")));
        if (config.BaseModel == 2 && config.CondensateCooler)
            lines << cooler;
        break;
    default:
        if (config.VacuumSourcePresent && config.ControlledVacuum)
            lines << valves;
        break;
    }
    ClearLines();
    ShowLines(lines);
    View->LblZusTextExtra->hide();
    View->ImageZus->Draw(ComposedPicture);
}

void TStepZusammenfassungVakuum::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = VacuumProgressCaption();
}
