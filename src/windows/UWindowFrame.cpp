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
    // Unhinted, as the picture generator draws every text: the header reads as one picture. One
    // family, the windows' own: a list of them costs the first paint a font lookup of its own.
    QFont font(QStringLiteral("Arial"));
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
    subtitle->setText(TextOf("Rotationsverdampfer", "FormRota.Untertitel"));
}
