#include "UFormWarenkorb.h"

#include "UIniLang.h"
#include "UPictures.h"
#include "UWindowFrame.h"

#include <QEvent>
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
    // The columns fill the visible width, also when the vertical scroll bar comes or goes, so
    // the article numbers never hide under it and nothing needs scrolling sideways.
    LvListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LvListe->viewport()->installEventFilter(this);
}

bool TFormWarenkorb::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LvListe->viewport() && event->type() == QEvent::Resize)
        SetColumnWidths();
    return QDialog::eventFilter(watched, event);
}

void TFormWarenkorb::SetColumnWidths()
{
    if (LvListe->columnCount() < 3)
        return;
    LvListe->setColumnWidth(0, 70);
    LvListe->setColumnWidth(2, 140);
    LvListe->setColumnWidth(1, LvListe->viewport()->width() - 210);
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
    SetColumnWidths();
}
