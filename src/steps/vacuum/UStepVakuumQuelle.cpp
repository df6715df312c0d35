#include "UStepVakuumQuelle.h"

#include "UIniLang.h"

TStepVakuumQuelle::TStepVakuumQuelle(QWidget* owner, TStepId id)
    : TStepWith<TFrameVakuumQuelle>(owner, id, 1)
{
}

void TStepVakuumQuelle::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}

void TStepVakuumQuelle::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}
