#include "UStepVakuumKontrolleZub2.h"

#include "UIniLang.h"

TStepVakuumKontrolleZub2::TStepVakuumKontrolleZub2(QWidget* owner, TStepId id)
    : TStepWith<TFrameVakuumKontrolleZub2>(owner, id, 12)
{
}

void TStepVakuumKontrolleZub2::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}

void TStepVakuumKontrolleZub2::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}
