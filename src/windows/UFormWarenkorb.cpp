#include "UFormWarenkorb.h"
#include "ui_UFormWarenkorb.h"

#include "UIniLang.h"
#include "UPictures.h"
#include "UWindowFrame.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QTimer>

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
    View->LvListe->installEventFilter(this);
    // The list is known by the window's caption, in the language it is translated to.
    View->LvListe->setAccessibleName(windowTitle());
    connect(this, &QWidget::windowTitleChanged, View->LvListe, &QWidget::setAccessibleName);
}

TFormWarenkorb::~TFormWarenkorb() = default;

bool TFormWarenkorb::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == View->LvListe->viewport() && event->type() == QEvent::Resize)
        SetColumnWidths();
    if (watched == View->LvListe && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
        QTimer::singleShot(0, View->LvListe, [list = View->LvListe] {
            // The keyboard starts at the first row, not selected, as Qt's list starts: made
            // current once the list has the focus, so that a screen reader reads the row and not
            // only the list's name, which Qt presents after the row.
            QTreeWidgetItem* first = list->topLevelItem(0);
            const QModelIndex current = list->currentIndex();
            if (!first || !list->hasFocus() || (current.isValid() && current.row() != 0))
                return;
            list->selectionModel()->clearCurrentIndex();
            list->selectionModel()->setCurrentIndex(list->indexFromItem(first), QItemSelectionModel::NoUpdate);
        });
    return QDialog::eventFilter(watched, event);
}

void TFormWarenkorb::SetColumnWidths()
{
    // A resize may arrive before FillList has set up three columns.
    if (View->LvListe->columnCount() < 3)
        return;
    View->LvListe->setColumnWidth(0, 70);
    View->LvListe->setColumnWidth(2, 140);
    // 210 is the two fixed columns, 70 + 140; a viewport 500 wide leaves 290.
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
    View->LvListe->setHeaderLabels({TextOf("Anzahl", "Warenkorb.Anzahl"),
                              TextOf("Beschreibung", "Warenkorb.Beschreibung"),
                              TextOf("Artikelnummer", "Warenkorb.Artikelnummer")});
    for (const TOrderItem& item : list) {
        auto* row = new QTreeWidgetItem(View->LvListe);
        row->setText(0, item.Quantity > 0 ? QString::number(item.Quantity) : QString());
        row->setText(1, item.Description);
        row->setText(2, item.ArticleNumber);
    }
    SetColumnWidths();
}
