#include "UFormDetails.h"

#include "UPictures.h"
#include "UWindowFrame.h"

TFormDetails::TFormDetails(int screenDpi, QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    SetUpModalWindow(this, ImgBackground, BtClose, screenDpi);
    RecordComponents(this);
}

void TFormDetails::SetBackground(const QImage& picture)
{
    TPictureCatalog::PaintPicture(ImgBackground, picture);
}

void TFormDetails::SetDetailsTitle(const QString& text)
{
    setWindowTitle(text);
    LblBasisTitle->setText(text);
}

void TFormDetails::SetDetailsText(const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    MemoText->setPlainText(lines);
}
