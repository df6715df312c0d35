#include "UStepPumpeCType.h"

#include "UIniLang.h"

TStepPumpeCType::TStepPumpeCType(QWidget* owner, TStepId id)
    : TStepWith<TFramePumpeCType>(owner, id, 18)
{
}

void TStepPumpeCType::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}

void TStepPumpeCType::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}
