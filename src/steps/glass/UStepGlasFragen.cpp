#include "UStepGlasFragen.h"

#include "UIniLang.h"

TStepGlasFragen::TStepGlasFragen(QWidget* owner, TStepId id)
    : TStepWith<TFrameGlasFragen>(owner, id, 8)
{
}

void TStepGlasFragen::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Glassatz"), QStringLiteral("Progress.Glas"));
}

void TStepGlasFragen::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Glassatz"), QStringLiteral("Progress.Glas"));
}
