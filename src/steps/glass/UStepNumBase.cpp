/*
 * Holds what the quantity steps for additional glass share: the table of kinds, the route from one
 * wanted kind to the next, and the handling of the number fields. A derived step passes its kind
 * and fills Screen in its constructor; Enter and Store then work on Screen.Rows alone. The kind is
 * also the index into GlassKinds(), which links a step to its flag and its quantities.
 */
#include "UStepNumBase.h"

#include "UControls.h"
#include "UIniLang.h"
#include "UKolmaris.h"
#include "UMessages.h"
#include "UMisc.h"

// Entries must stand in the order of TGlassKind, since the enum value is used as index. The spans
// view the arrays inside the configuration, so writing through them changes it directly.
const std::array<TGlassKindInfo, 5>& GlassKinds()
{
    static const std::array<TGlassKindInfo, 5> kinds = {{
        {&TKolmaris::ExtraVK, StepIds::NumVK, [](TKolmaris& c) { return std::span<std::int32_t>(c.CountVK); }},
        {&TKolmaris::ExtraPK, StepIds::NumPK, [](TKolmaris& c) { return std::span<std::int32_t>(c.CountPK); }},
        {&TKolmaris::ExtraVZ, StepIds::NumVZ, [](TKolmaris& c) { return std::span<std::int32_t>(c.CountVZ); }},
        {&TKolmaris::ExtraDS, StepIds::NumDS, [](TKolmaris& c) { return std::span<std::int32_t>(c.CountDS); }},
        {&TKolmaris::ExtraAK, StepIds::NumAK, [](TKolmaris& c) { return std::span<std::int32_t>(c.CountAK); }},
    }};
    return kinds;
}

TStepId NextQuantityStep(const TKolmaris& config, const TGlassKind* after)
{
    // After VZ (2) the search starts at 3: with DS unwanted and AK wanted it returns NumAK. After
    // AK it starts at 5, the loop does not run, and the chillers follow.
    const std::size_t first = after ? static_cast<std::size_t>(*after) + 1 : 0;
    for (std::size_t kind = first; kind < GlassKinds().size(); ++kind)
        if (config.*GlassKinds()[kind].Flag)
            return GlassKinds()[kind].QuantityStep;
    return StepIds::Umlaufkuehler;
}

TStepNumBase::TStepNumBase(QWidget* owner, TStepId id, TStepId nextStepId, TGlassKind kind)
    : TStep(owner, id)
    , Kind(kind)
{
    NextStepId = nextStepId;
    Progress = {"Glaskolben", "Progress.Glaskolben"};
}

TStepId TStepNumBase::GetNextStepId()
{
    // The successor passed to the constructor serves only while there is no configuration to read
    // the flags from.
    return Config ? NextQuantityStep(*Config, &Kind) : NextStepId;
}

void TStepNumBase::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    for (const TNumRow& row : Screen.Rows) {
        row.Edit->OnKeyPress = [this](QObject* sender, QChar& key) { FilterDigitKey(sender, key); };
        row.Label->OnMouseDown = [this, edit = row.Edit](Qt::MouseButton button) { SizeLabelMouseDown(edit, button); };
    }
    if (Screen.Picture)
        ShowPicture(Screen.Picture, Screen.Image, -1);
    else
        Screen.PicturePanel->hide();
    for (const TNumRow& row : Screen.Rows)
        row.Edit->setText(QStringLiteral("0"));

    Frame->MainPanel()->setToolTip(
        TextOf("Durch Anklicken der Beschriftung mit der linken", "Glas.Hinweis1")
        + QLatin1Char('\n')
        + TextOf("oder rechten Maustaste läßt sich die Stückzahl", "Glas.Hinweis2")
        + QLatin1Char('\n')
        + TextOf("vergrößern bzw. verkleinern.", "Glas.Hinweis3"));
}

void TStepNumBase::Translate()
{
    TStep::Translate();
    // Comes after the base translation, so that the names are taken from the labels as they then
    // stand.
    Frame->NameEditsByTheirLabels();
}

void TStepNumBase::Store(TKolmaris& config)
{
    const std::span<std::int32_t> counts = GlassKinds()[static_cast<std::size_t>(Kind)].Counts(config);
    // Entry i belongs to row i, so more rows than entries would write past the span; the check
    // vanishes in builds without assertions. Entries beyond the last row stay as they are.
    Q_ASSERT(static_cast<std::size_t>(Screen.Rows.size()) <= counts.size());
    for (qsizetype row = 0; row < Screen.Rows.size(); ++row)
        counts[static_cast<std::size_t>(row)] = StrToInt(Screen.Rows[row].Edit->text());
}

void TStepNumBase::SizeLabelMouseDown(TCoolEdit* edit, Qt::MouseButton button)
{
    // On a field that holds no whole number StepQuantity throws, and the field keeps its text.
    edit->setText(StepQuantity(edit->text(), button));
}
