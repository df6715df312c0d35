#include "USummaryBase.h"

#include "UIniLang.h"
#include "UKolmaris.h"
#include "UMessages.h"
#include "UPictureIds.h"
#include "UStep.h"

TSummaryBase::TSummaryBase(TStep& step, const TSummaryControls& controls)
    : Controls(controls)
    , Step(step)
{
}

QStringList TSummaryBase::BaseLines(const TKolmaris& config)
{
    QStringList lines;
    const bool motorLift = config.Lift == Lifts::Motor;
    switch (config.BaseModel) {
    case BaseModels::Kasto:
        lines << GetText(QStringLiteral("Solvix Kasto (HL)"), QStringLiteral("Zusammenfassung.KastoHL"));
        break;
    case BaseModels::Lumbra:
        lines << (motorLift ? GetText(QStringLiteral("Solvix Lumbra (ML)"), QStringLiteral("Zusammenfassung.LumbraML"))
                            : GetText(QStringLiteral("Solvix Lumbra (HL)"), QStringLiteral("Zusammenfassung.LumbraHL")));
        break;
    case BaseModels::Orvex:
        lines << (motorLift ? GetText(QStringLiteral("Solvix Orvex (ML)"), QStringLiteral("Zusammenfassung.OrvexML"))
                            : GetText(QStringLiteral("Solvix Orvex (HL)"), QStringLiteral("Zusammenfassung.OrvexHL")));
        break;
    default:
        ShowMessage(QStringLiteral("Unbekannte Basis: %1").arg(config.BaseModel));
        break;
    }

    QString glass = GetText(QStringLiteral("mit Glassatz"), QStringLiteral("Zusammenfassung.Glassatz")) + QLatin1Char(' ');
    switch (config.GlassSet) {
    case GlassSets::Q2: glass += QStringLiteral("Q2"); break;
    case GlassSets::Q4: glass += QStringLiteral("Q4"); break;
    case GlassSets::Q7: glass += config.BaseModel == BaseModels::Kasto ? QStringLiteral("Q7 eco") : QStringLiteral("Q7"); break;
    case GlassSets::Q8: glass += QStringLiteral("Q8"); break;
    default: ShowMessage(QStringLiteral("Unbekannter Glassatz: %1").arg(config.GlassSet)); break;
    }
    if (config.Coated)
        glass += QLatin1Char(' ') + GetText(QStringLiteral("beschichtet"), QStringLiteral("Zusammenfassung.Beschichtet"));
    lines << glass;

    switch (config.Joint) {
    case Joints::NS2932: lines << GetText(QStringLiteral("Standardschliff NS 29/32"), QStringLiteral("Zusammenfassung.Schliff1")); break;
    case Joints::NS2429: lines << GetText(QStringLiteral("Sonderschliff NS 24/29"), QStringLiteral("Zusammenfassung.Schliff2")); break;
    case Joints::NS2440: lines << GetText(QStringLiteral("Sonderschliff NS 24/40"), QStringLiteral("Zusammenfassung.Schliff3")); break;
    default: ShowMessage(QStringLiteral("Unbekannter Glasschliff: %1").arg(config.Joint)); break;
    }

    if (config.Shield)
        lines << GetText(QStringLiteral("Schutzschild"), QStringLiteral("Zusammenfassung.Schild"));
    if (config.Hood)
        lines << GetText(QStringLiteral("Schutzhaube"), QStringLiteral("Zusammenfassung.Haube"));
    return lines;
}

void TSummaryBase::BaseView()
{
    const TKolmaris& config = *Step.Config;
    ClearLines();
    ShowLines(BaseLines(config));
    Controls.Extra->setVisible(config.BaseModel == BaseModels::Orvex && (config.GlassSet == GlassSets::Q4 || config.GlassSet == GlassSets::Q8));
    Step.ShowPicture(PictureIds::ConfiguredBase, Controls.Image, -1);
    HideOverlays();
}

void TSummaryBase::ClearLines()
{
    for (std::size_t n = 0; n < Controls.Lines.size(); ++n) {
        Controls.Lines[n]->clear();
        Controls.Lines[n]->hide();
        Controls.Dots[n]->hide();
    }
}

void TSummaryBase::ShowLines(const QStringList& lines)
{
    if (lines.size() > qsizetype(Controls.Lines.size()))
        ShowMessage(QStringLiteral("Anzahl der Elemente größer als erwartet: %1").arg(lines.size()));
    for (std::size_t n = 0; n < Controls.Lines.size() && qsizetype(n) < lines.size(); ++n) {
        Controls.Lines[n]->setText(lines[qsizetype(n)]);
        Controls.Lines[n]->show();
        Controls.Dots[n]->show();
    }
}

void TSummaryBase::HideOverlays()
{
    for (TOverlay* overlay : Controls.Overlays)
        overlay->hide();
}
