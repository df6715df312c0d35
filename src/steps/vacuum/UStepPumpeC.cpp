#include "UStepPumpeC.h"

#include "UIniLang.h"

TStepPumpeC::TStepPumpeC(QWidget* owner, TStepId id)
    : TStepWith<TFramePumpeC>(owner, id, 1)
{
}

void TStepPumpeC::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}

void TStepPumpeC::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}
