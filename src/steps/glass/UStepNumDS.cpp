#include "UStepNumDS.h"

#include "UIniLang.h"

TStepNumDS::TStepNumDS(QWidget* owner, TStepId id)
    : TStepWith<TFrameNumDS>(owner, id, 1)
{
}

void TStepNumDS::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Glaskolben"), QStringLiteral("Progress.Glaskolben"));
}

void TStepNumDS::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Glaskolben"), QStringLiteral("Progress.Glaskolben"));
}
