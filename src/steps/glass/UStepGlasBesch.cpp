#include "UStepGlasBesch.h"

#include "UIniLang.h"

TStepGlasBesch::TStepGlasBesch(QWidget* owner, TStepId id)
    : TStepWith<TFrameGlasBesch>(owner, id, 31)
{
}

void TStepGlasBesch::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Glassatz"), QStringLiteral("Progress.Glas"));
}

void TStepGlasBesch::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Glassatz"), QStringLiteral("Progress.Glas"));
}
