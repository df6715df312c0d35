#include "UStepVakuumKontrolle.h"

#include "UIniLang.h"

TStepVakuumKontrolle::TStepVakuumKontrolle(QWidget* owner, TStepId id)
    : TStepWith<TFrameVakuumKontrolle>(owner, id, 1)
{
}

void TStepVakuumKontrolle::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}

void TStepVakuumKontrolle::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}
