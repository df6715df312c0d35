#include "UStepZusammenfassungVakuum.h"

#include "UIniLang.h"

TStepZusammenfassungVakuum::TStepZusammenfassungVakuum(QWidget* owner, TStepId id)
    : TStepWith<TFrameZusammenfassungVakuum>(owner, id, 24)
{
}

void TStepZusammenfassungVakuum::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}

void TStepZusammenfassungVakuum::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}
