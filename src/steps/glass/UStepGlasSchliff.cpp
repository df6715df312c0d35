#include "UStepGlasSchliff.h"

#include "UIniLang.h"

TStepGlasSchliff::TStepGlasSchliff(QWidget* owner, TStepId id)
    : TStepWith<TFrameGlasSchliff>(owner, id, 11)
{
}

void TStepGlasSchliff::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Glasschliff"), QStringLiteral("Progress.Glasschliff"));
}

void TStepGlasSchliff::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Glasschliff"), QStringLiteral("Progress.Glasschliff"));
}
