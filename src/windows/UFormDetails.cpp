#include "UFormDetails.h"
#include "ui_UFormDetails.h"

#include "UPictures.h"
#include "UWindowFrame.h"

TFormDetails::TFormDetails(int screenDpi, QWidget* parent)
    : QDialog(parent)
    , Form(std::make_unique<Ui::FormDetails>())
{
    Form->setupUi(this);
    SetUpModalWindow(this, Form->ImgBackground, Form->BtClose, screenDpi);
    RecordComponents(this);
}

TFormDetails::~TFormDetails() = default;

void TFormDetails::SetBackground(const QImage& picture)
{
    TPictureCatalog::PaintPicture(Form->ImgBackground, picture);
}

void TFormDetails::SetDetailsTitle(const QString& text)
{
    setWindowTitle(text);
    Form->LblBasisTitle->setText(text);
}

void TFormDetails::SetDetailsText(const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Form->MemoText->setPlainText(lines);
}
