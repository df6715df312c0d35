#include "UFormDetails.h"
#include "ui_UFormDetails.h"

#include "UPictures.h"
#include "UWindowFrame.h"

TFormDetails::TFormDetails(int screenDpi, QWidget* parent)
    : QDialog(parent)
    , View(std::make_unique<Ui::FormDetails>())
{
    View->setupUi(this);
    RecordComponents(this);
    Subtitle = SetUpModalWindow(this, View->ImgBackground, View->BtClose, screenDpi);
    // Read-only, but with a caret the arrow keys move, so that a screen reader reads it line by line.
    View->MemoText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// Defined here because the unique_ptr needs the complete Ui::FormDetails, which the header only
// declares.
TFormDetails::~TFormDetails() = default;

void TFormDetails::SetBackground(const QImage& picture)
{
    TPictureCatalog::PaintPicture(View->ImgBackground, picture);
    TranslateSubtitle(Subtitle);
}

void TFormDetails::SetDetailsTitle(const QString& text)
{
    setWindowTitle(text);
    View->LblBasisTitle->setText(text);
    // The text is known by its title.
    View->MemoText->setAccessibleName(text);
}

void TFormDetails::SetDetailsText(const QString& text)
{
    QString lines = text;
    // Texts such as those from DetailsItems carry "\r\n"; the memo gets plain "\n".
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    View->MemoText->setPlainText(lines);
}
