#include "UFormWarenkorb.h"

#include "UIniLang.h"
#include "UPictures.h"
#include "UWindowFrame.h"

#include <QHeaderView>

TFormWarenkorb::TFormWarenkorb(int screenDpi, QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    SetUpModalWindow(this, ImgBackground, BtClose, screenDpi);
    RecordComponents(this);
    // Report view: column headers, one line per row.
    LvListe->header()->setStretchLastSection(false);
    LvListe->header()->setSectionsMovable(false);
}

void TFormWarenkorb::SetBackground(const QImage& picture)
{
    TPictureCatalog::PaintPicture(ImgBackground, picture);
}

void TFormWarenkorb::FillList(const TOrderList& list)
{
    LvListe->clear();
    LvListe->setColumnCount(3);
    LvListe->setHeaderLabels({GetText(QStringLiteral("Anzahl"), QStringLiteral("Warenkorb.Anzahl")),
                              GetText(QStringLiteral("Beschreibung"), QStringLiteral("Warenkorb.Beschreibung")),
                              GetText(QStringLiteral("Artikelnummer"), QStringLiteral("Warenkorb.Artikelnummer"))});
    for (const TOrderItem& item : list) {
        auto* row = new QTreeWidgetItem(LvListe);
        row->setText(0, item.Quantity > 0 ? QString::number(item.Quantity) : QString());
        row->setText(1, item.Description);
        row->setText(2, item.ArticleNumber);
    }
    LvListe->setColumnWidth(0, 70);
    LvListe->setColumnWidth(2, 140);
    LvListe->setColumnWidth(1, LvListe->contentsRect().width() - 210);
}
