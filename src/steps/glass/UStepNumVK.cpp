#include "UStepNumVK.h"

#include "UIniLang.h"

TStepNumVK::TStepNumVK(QWidget* owner, TStepId id)
    : TStepWith<TFrameNumVK>(owner, id, 1)
{
}

void TStepNumVK::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Glaskolben"), QStringLiteral("Progress.Glaskolben"));
}

void TStepNumVK::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Glaskolben"), QStringLiteral("Progress.Glaskolben"));
}
