#include "UFormWarenkorb.h"
#include "ui_UFormWarenkorb.h"

#include "UIniLang.h"
#include "UPictures.h"
#include "UWindowFrame.h"

#include <QEvent>
#include <QHeaderView>

TFormWarenkorb::TFormWarenkorb(int screenDpi, QWidget* parent)
    : QDialog(parent)
    , Form(std::make_unique<Ui::FormWarenkorb>())
{
    Form->setupUi(this);
    SetUpModalWindow(this, Form->ImgBackground, Form->BtClose, screenDpi);
    RecordComponents(this);
    // Report view: column headers, one line per row.
    Form->LvListe->header()->setStretchLastSection(false);
    Form->LvListe->header()->setSectionsMovable(false);
    // The columns fill the visible width, also when the vertical scroll bar comes or goes, so
    // the article numbers never hide under it and nothing needs scrolling sideways.
    Form->LvListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Form->LvListe->viewport()->installEventFilter(this);
}

TFormWarenkorb::~TFormWarenkorb() = default;

bool TFormWarenkorb::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Form->LvListe->viewport() && event->type() == QEvent::Resize)
        SetColumnWidths();
    return QDialog::eventFilter(watched, event);
}

void TFormWarenkorb::SetColumnWidths()
{
    if (Form->LvListe->columnCount() < 3)
        return;
    Form->LvListe->setColumnWidth(0, 70);
    Form->LvListe->setColumnWidth(2, 140);
    Form->LvListe->setColumnWidth(1, Form->LvListe->viewport()->width() - 210);
}

void TFormWarenkorb::SetBackground(const QImage& picture)
{
    TPictureCatalog::PaintPicture(Form->ImgBackground, picture);
}

void TFormWarenkorb::FillList(const TOrderList& list)
{
    Form->LvListe->clear();
    Form->LvListe->setColumnCount(3);
    Form->LvListe->setHeaderLabels({GetText(QStringLiteral("Anzahl"), QStringLiteral("Warenkorb.Anzahl")),
                              GetText(QStringLiteral("Beschreibung"), QStringLiteral("Warenkorb.Beschreibung")),
                              GetText(QStringLiteral("Artikelnummer"), QStringLiteral("Warenkorb.Artikelnummer"))});
    for (const TOrderItem& item : list) {
        auto* row = new QTreeWidgetItem(Form->LvListe);
        row->setText(0, item.Quantity > 0 ? QString::number(item.Quantity) : QString());
        row->setText(1, item.Description);
        row->setText(2, item.ArticleNumber);
    }
    SetColumnWidths();
}
