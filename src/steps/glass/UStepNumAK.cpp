#include "UStepNumAK.h"

#include "UIniLang.h"

TStepNumAK::TStepNumAK(QWidget* owner, TStepId id)
    : TStepWith<TFrameNumAK>(owner, id, 30)
{
}

void TStepNumAK::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Glaskolben"), QStringLiteral("Progress.Glaskolben"));
}

void TStepNumAK::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Glaskolben"), QStringLiteral("Progress.Glaskolben"));
}
