#include "UStepPumpeEDValveZub.h"

#include "UIniLang.h"

TStepPumpeEDValveZub::TStepPumpeEDValveZub(QWidget* owner, TStepId id)
    : TStepWith<TFramePumpeEDValveZub>(owner, id, 19)
{
}

void TStepPumpeEDValveZub::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}

void TStepPumpeEDValveZub::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}
