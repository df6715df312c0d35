#include "UStepGlasAuswahl.h"

#include "UIniLang.h"

TStepGlasAuswahl::TStepGlasAuswahl(QWidget* owner, TStepId id)
    : TStepWith<TFrameGlasAuswahl>(owner, id, 1)
{
}

void TStepGlasAuswahl::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Glaskolben"), QStringLiteral("Progress.Glaskolben"));
}

void TStepGlasAuswahl::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Glaskolben"), QStringLiteral("Progress.Glaskolben"));
}
