#include "UFormWarenkorb.h"
#include "ui_UFormWarenkorb.h"

#include "UIniLang.h"
#include "UPictures.h"
#include "UWindowFrame.h"

#include <QEvent>
#include <QHeaderView>

TFormWarenkorb::TFormWarenkorb(int screenDpi, QWidget* parent)
    : QDialog(parent)
    , View(std::make_unique<Ui::FormWarenkorb>())
{
    View->setupUi(this);
    RecordComponents(this);
    Subtitle = SetUpModalWindow(this, View->ImgBackground, View->BtClose, screenDpi);
    // Report view: column headers, one line per row.
    View->LvListe->header()->setStretchLastSection(false);
    View->LvListe->header()->setSectionsMovable(false);
    // The columns fill the visible width, also when the vertical scroll bar comes or goes, so
    // the article numbers never hide under it and nothing needs scrolling sideways.
    View->LvListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    View->LvListe->viewport()->installEventFilter(this);
}

TFormWarenkorb::~TFormWarenkorb() = default;

bool TFormWarenkorb::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == View->LvListe->viewport() && event->type() == QEvent::Resize)
        SetColumnWidths();
    return QDialog::eventFilter(watched, event);
}

void TFormWarenkorb::SetColumnWidths()
{
    if (View->LvListe->columnCount() < 3)
        return;
    View->LvListe->setColumnWidth(0, 70);
    View->LvListe->setColumnWidth(2, 140);
    View->LvListe->setColumnWidth(1, View->LvListe->viewport()->width() - 210);
}

void TFormWarenkorb::SetBackground(const QImage& picture)
{
    TPictureCatalog::PaintPicture(View->ImgBackground, picture);
    TranslateSubtitle(Subtitle);
}

void TFormWarenkorb::FillList(const TOrderList& list)
{
    View->LvListe->clear();
    View->LvListe->setColumnCount(3);
    View->LvListe->setHeaderLabels({GetText(QStringLiteral("Anzahl"), QStringLiteral("Warenkorb.Anzahl")),
                              GetText(QStringLiteral("Beschreibung"), QStringLiteral("Warenkorb.Beschreibung")),
                              GetText(QStringLiteral("Artikelnummer"), QStringLiteral("Warenkorb.Artikelnummer"))});
    for (const TOrderItem& item : list) {
        auto* row = new QTreeWidgetItem(View->LvListe);
        row->setText(0, item.Quantity > 0 ? QString::number(item.Quantity) : QString());
        row->setText(1, item.Description);
        row->setText(2, item.ArticleNumber);
    }
    SetColumnWidths();
}
