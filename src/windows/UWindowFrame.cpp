#include "UWindowFrame.h"

#include "UControls.h"
#include "UIniLang.h"
#include "UScale.h"

#include <QDialog>
#include <QLabel>

QLabel* SetUpModalWindow(QDialog* window, TImage* background, TCoolButton* close, int screenDpi)
{
    ApplyDesignFonts(window);
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setModal(true);
    QLabel* subtitle = MakeSubtitle(window);
    ScaleControls(window, screenDpi);
    close->raise();
    background->move(0, 0);
    window->setFixedSize(background->size());
    close->OnClick = [window] { window->accept(); };
    close->setDefault(true);
    CentreOverParentWhenShown(window);
    return subtitle;
}

QLabel* MakeSubtitle(QWidget* window)
{
    auto* subtitle = new QLabel(window);
    subtitle->setObjectName(QStringLiteral("LblSubtitle"));
    subtitle->setTextFormat(Qt::PlainText);
    subtitle->setGeometry(74, 43, 300, 18);
    subtitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The face and unhinted outlines the picture generator draws with, so that the header reads as
    // one picture; where a system has no Arial (a fresh Wine prefix), still a sans face.
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(13);
    font.setHintingPreference(QFont::PreferNoHinting);
    subtitle->setFont(font);
    QPalette palette = subtitle->palette();
    palette.setColor(QPalette::WindowText, QColor(104, 116, 128));
    subtitle->setPalette(palette);
    TranslateSubtitle(subtitle);
    return subtitle;
}

void TranslateSubtitle(QLabel* subtitle)
{
    subtitle->setText(GetText(QStringLiteral("Rotationsverdampfer"), QStringLiteral("FormRota.Untertitel")));
}
