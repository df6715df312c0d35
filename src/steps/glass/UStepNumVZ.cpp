#include "UStepNumVZ.h"

#include "UIniLang.h"

TStepNumVZ::TStepNumVZ(QWidget* owner, TStepId id)
    : TStepWith<TFrameNumVZ>(owner, id, 1)
{
}

void TStepNumVZ::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Glaskolben"), QStringLiteral("Progress.Glaskolben"));
}

void TStepNumVZ::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Glaskolben"), QStringLiteral("Progress.Glaskolben"));
}
