#include "UStepNumPK.h"

#include "UIniLang.h"

TStepNumPK::TStepNumPK(QWidget* owner, TStepId id)
    : TStepWith<TFrameNumPK>(owner, id, 1)
{
}

void TStepNumPK::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Glaskolben"), QStringLiteral("Progress.Glaskolben"));
}

void TStepNumPK::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Glaskolben"), QStringLiteral("Progress.Glaskolben"));
}
