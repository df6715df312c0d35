#include "UStepZusammenfassung.h"

#include "UIniLang.h"

TStepZusammenfassung::TStepZusammenfassung(QWidget* owner, TStepId id)
    : TStepWith<TFrameZusammenfassung>(owner, id, 13)
{
}

void TStepZusammenfassung::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = QString();
}

void TStepZusammenfassung::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = QString();
}
