/*
 * Turns the chosen base configuration into short text lines and shows them, each with its bullet,
 * beside the picture of the base unit. BaseView takes the configuration from the step, clears the
 * labels, fills them from BaseLines and then sets picture and overlays. Clearing has to come
 * first, because ShowLines touches only the labels it has text for.
 */
#include "USummaryBase.h"

#include "UBaseTexts.h"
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
        lines << TextOf("Solvix Kasto (HL)", "Zusammenfassung.KastoHL");
        break;
    case BaseModels::Lumbra:
        lines << (motorLift ? TextOf("Solvix Lumbra (ML)", "Zusammenfassung.LumbraML")
                            : TextOf("Solvix Lumbra (HL)", "Zusammenfassung.LumbraHL"));
        break;
    case BaseModels::Orvex:
        lines << (motorLift ? TextOf("Solvix Orvex (ML)", "Zusammenfassung.OrvexML")
                            : TextOf("Solvix Orvex (HL)", "Zusammenfassung.OrvexHL"));
        break;
    default:
        // Only the model's own line is left out; glass set, joint and accessories still follow and
        // move up one label.
        ShowMessage(QStringLiteral("Unbekannte Basis: %1").arg(config.BaseModel));
        break;
    }

    QString glass = TextOf(BaseTexts::WithGlassSet) + QLatin1Char(' ');
    if (config.GlassSet <= GlassSets::Q8) {
        // The glass set number is the index itself, so SetCodes must keep the order of GlassSets.
        glass += QLatin1String(BaseTexts::SetCodes[config.GlassSet]);
        // The Kasto's Q7 is the economy version of the set.
        if (config.GlassSet == GlassSets::Q7 && config.BaseModel == BaseModels::Kasto)
            glass += QStringLiteral(" eco");
    } else {
        ShowMessage(QStringLiteral("Unbekannter Glassatz: %1").arg(config.GlassSet));
    }
    if (config.Coated)
        glass += QLatin1Char(' ') + TextOf("beschichtet", "Zusammenfassung.Beschichtet");
    lines << glass;

    if (config.Joint <= Joints::NS2440)
        lines << TextOf(BaseTexts::Joints[config.Joint]);
    else
        ShowMessage(QStringLiteral("Unbekannter Glasschliff: %1").arg(config.Joint));

    if (config.Shield)
        lines << TextOf(BaseTexts::Shield);
    if (config.Hood)
        lines << TextOf(BaseTexts::Hood);
    return lines;
}

void TSummaryBase::BaseView()
{
    // Config is not checked for null: a step calls TStep::Enter before it comes here.
    const TKolmaris& config = *Step.Config;
    ClearLines();
    ShowLines(BaseLines(config));
    // More than display: TStepZusammenfassung::Store reads this label's hidden state back as
    // AutoSensor.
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
    // Stops at the shorter of the two: three lines leave labels four and five hidden, and of six
    // lines the first five are shown after the message.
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
