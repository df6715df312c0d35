#include "UStepGlas.h"

#include "UIniLang.h"

TStepGlas::TStepGlas(QWidget* owner, TStepId id)
    : TStepWith<TFrameGlas>(owner, id, 9)
{
}

void TStepGlas::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Glassatz"), QStringLiteral("Progress.Glas"));
}

void TStepGlas::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Glassatz"), QStringLiteral("Progress.Glas"));
}
