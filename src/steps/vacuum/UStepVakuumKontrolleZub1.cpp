#include "UStepVakuumKontrolleZub1.h"

#include "UIniLang.h"

TStepVakuumKontrolleZub1::TStepVakuumKontrolleZub1(QWidget* owner, TStepId id)
    : TStepWith<TFrameVakuumKontrolleZub1>(owner, id, 12)
{
}

void TStepVakuumKontrolleZub1::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}

void TStepVakuumKontrolleZub1::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}
