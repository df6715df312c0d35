#include "UStepZubehoer1.h"

#include "UIniLang.h"

TStepZubehoer1::TStepZubehoer1(QWidget* owner, TStepId id)
    : TStepWith<TFrameZubehoer1>(owner, id, 10)
{
}

void TStepZubehoer1::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Zubehör"), QStringLiteral("Progress.Zubehoer"));
}

void TStepZubehoer1::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Zubehör"), QStringLiteral("Progress.Zubehoer"));
}
