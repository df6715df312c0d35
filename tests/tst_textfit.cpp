// Every text a language file puts on screen fits its control at the designed size: the captions of
// every window and step frame, and the texts the steps set for each model, glass set and pump.
#include "Screens.h"
#include "UIniFile.h"
#include "UIniLang.h"
#include "Wizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>
#include <QTest>

#include <functional>

namespace {

// The part of the widget its parents up to root leave in view, in the widget's coordinates.
QRect InView(const QWidget* w, const QWidget* root)
{
    QRect view = w->rect();
    QPoint offset;
    for (const QWidget* p = w; p != root && p->parentWidget(); p = p->parentWidget()) {
        offset += p->pos();
        view &= p->parentWidget()->rect().translated(-offset);
    }
    return view;
}

// Collects every text that does not fit, and counts the texts it checked.
class TFitCheck
{
public:
    explicit TFitCheck(QString language) : Language(std::move(language)) {}

    // The text controls below root, those hidden by the program's state left out when shownOnly.
    void Controls(const QString& where, QWidget* root, const QList<QWidget*>& widgets, bool shownOnly)
    {
        for (QWidget* w : widgets) {
            if (shownOnly && !Shown(w, root))
                continue;
            if (auto* label = qobject_cast<QLabel*>(w))
                Label(where, label, root);
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                Button(where, button, root);
            else if (auto* box = qobject_cast<QGroupBox*>(w))
                GroupBox(where, box, root);
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
                Memo(where, memo, root);
            else if (auto* list = qobject_cast<QTreeWidget*>(w))
                List(where, list, root);
            else if (auto* combo = qobject_cast<QComboBox*>(w))
                Combo(where, combo, root);
        }
    }

    int Checked = 0;
    QStringList Faults;

private:
    void Label(const QString& where, QLabel* label, QWidget* root)
    {
        const QString text = label->text();
        const QFontMetrics fm(label->font());
        QSize need;
        QSize room = InView(label, root).size();
        if (label->inherits("TRotatedLabel")) {
            // Drawn reading upwards: the text runs along the label's height.
            need = QSize(fm.height(), fm.horizontalAdvance(text));
        } else if (label->wordWrap()) {
            // A word longer than the line stands out beyond the label's right edge.
            const QRect wrapped = fm.boundingRect(QRect(0, 0, label->contentsRect().width(), 100000),
                                                  int(label->alignment()) | Qt::TextWordWrap, text);
            need = QSize(wrapped.width(), label->heightForWidth(label->width()));
        } else {
            need = label->sizeHint();
        }
        Fits(where, label, text, need, room);
    }

    void Button(const QString& where, QAbstractButton* button, QWidget* root)
    {
        const QFontMetrics fm(button->font());
        QSize need = button->sizeHint();
        if (button->inherits("TCoolButton")) {
            // A picture button paints its face over the whole button and centres the caption; the
            // caption stays inside the focus frame drawn 3 px in from each edge.
            need = QSize(fm.horizontalAdvance(button->text()) + 2 * 4, fm.height());
        } else if (qobject_cast<QPushButton*>(button)) {
            // The style's hint has a minimum width that says nothing about the caption.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            need.setWidth(fm.horizontalAdvance(button->text())
                          + 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
                          + 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button));
            need.setHeight(fm.height());
        }
        Fits(where, button, button->text(), need, InView(button, root).size());
    }

    // Every entry of a drop-down list, with the arrow and frame the style adds.
    void Combo(const QString& where, QComboBox* combo, QWidget* root)
    {
        const QFontMetrics fm(combo->font());
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = combo->itemText(i);
            const QSize need = combo->style()->sizeFromContents(
                QStyle::CT_ComboBox, &option, QSize(fm.horizontalAdvance(text), fm.height()), combo);
            Fits(where, combo, text, need, InView(combo, root).size());
        }
    }

    void GroupBox(const QString& where, QGroupBox* box, QWidget* root)
    {
        // A title drawn in no colour is there for screen readers only.
        if (box->styleSheet().contains(QLatin1String("color: transparent")))
            return;
        const QSize room = InView(box, root).size();
        Fits(where, box, box->title(), QSize(box->minimumSizeHint().width(), 0), QSize(room.width(), 0));
    }

    // A wrapping memo without a scroll bar must hold all of its lines in its height, one that does
    // not wrap each line in its width.
    void Memo(const QString& where, QPlainTextEdit* memo, QWidget* root)
    {
        const bool wraps = memo->lineWrapMode() != QPlainTextEdit::NoWrap;
        if (memo->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && wraps)
            return;
        if (memo->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && !wraps)
            return;
        const qreal margin = memo->document()->documentMargin();
        const QRect room = InView(memo, root) & memo->contentsRect();
        if (!wraps) {
            const QFontMetricsF fm(memo->font());
            const QSize width(int(room.width() - 2 * margin), 0);
            for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
                Fits(where, memo, block.text(), QSize(qCeil(fm.horizontalAdvance(block.text())), 0), width);
            return;
        }
        const qreal width = memo->contentsRect().width() - 2 * margin;
        // Laid out as the memo lays out its blocks.
        qreal height = margin;
        QTextOption option = memo->document()->defaultTextOption();
        option.setWrapMode(memo->wordWrapMode());
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            QTextLayout layout(block.text(), memo->font());
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLeadingIncluded(true);
                line.setLineWidth(width);
                height += line.height();
            }
            layout.endLayout();
        }
        Fits(where, memo, memo->toPlainText(), QSize(0, qCeil(height)), QSize(0, room.height()));
    }

    void List(const QString& where, QTreeWidget* list, QWidget*)
    {
        QHeaderView* header = list->header();
        // The style's margins around an item's text.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        for (int column = 0; column < list->columnCount(); ++column) {
            const QString name = list->objectName() + QStringLiteral(" column %1").arg(column);
            const QSize room(header->sectionSize(column), 0);
            // The header elides its caption to the section less the style's margin on either side.
            const QString caption = list->headerItem()->text(column);
            const int captionNeed = header->fontMetrics().horizontalAdvance(caption)
                                    + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            Fits(where, list, caption, QSize(captionNeed, 0), room, name);
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                const QString text = list->topLevelItem(row)->text(column);
                const int need = QFontMetrics(list->font()).horizontalAdvance(text) + 2 * margin;
                Fits(where, list, text, QSize(need, 0), room, name);
            }
        }
    }

    void Fits(const QString& where, const QWidget* w, const QString& text, QSize need, QSize room,
              const QString& name = QString())
    {
        if (text.trimmed().isEmpty())
            return;
        const QString control = name.isEmpty() ? w->objectName() : name;
        const QString key = where + u'|' + control + u'|' + text + u'|' + w->font().key() + u'|'
                            + QString::number(room.width()) + u'x' + QString::number(room.height());
        if (Done.contains(key))
            return;
        Done.insert(key);
        ++Checked;
        if (need.width() <= room.width() && need.height() <= room.height())
            return;
        QString shown = text;
        shown.replace(QLatin1String("\r\n"), QLatin1String("|")).replace(u'\n', u'|');
        Faults << QStringLiteral("%1, %2, %3: \"%4\" needs %5 x %6 px, has %7 x %8 px")
                      .arg(Language, where, control, shown)
                      .arg(need.width())
                      .arg(need.height())
                      .arg(room.width())
                      .arg(room.height());
    }

    QString Language;
    QSet<QString> Done;
};

// Runs open, which opens a modal window, hands that window to look at and closes it; false when
// no window came. The window may come only after open has run the event loop for a while (start-up
// paints the main window first), so it is looked for until it is there.
bool InModal(const std::function<void()>& open, const std::function<void(QDialog*)>& look)
{
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        seen = true;
        look(dialog);
        dialog->accept();
    });
    poll.start(1);
    open();
    return seen;
}

QList<QWidget*> DirectChildren(QWidget* window)
{
    return window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// The keys the program looks up while a TKeysAsked lives.
QSet<QString> KeysAsked;

class TKeysAsked
{
public:
    TKeysAsked()
    {
        KeysAsked.clear();
        TextKeyWatcher = [](const QString& key) { KeysAsked.insert(key); };
    }
    ~TKeysAsked() { TextKeyWatcher = nullptr; }
    TKeysAsked(const TKeysAsked&) = delete;
    TKeysAsked& operator=(const TKeysAsked&) = delete;
};

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { VerifyNoWindowsLeft(); }
    void everyTextFits_data();
    void everyTextFits();
    void languageWindowFits();
    void numbersKeepTheirUnits();
};

void TestTextFit::initTestCase()
{
    // As the program starts; the designed controls name Arial, which must measure as Arial does.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    const QString arial = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    QVERIFY2(arial == QLatin1String("Arial") || arial == QLatin1String("Liberation Sans"),
             qPrintable("Arial is drawn as " + arial + "; install fonts-liberation2 (scripts/deps.sh)"));
}

void TestTextFit::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    const QStringList files = QDir(BuiltAppDir() + "/lng").entryList({"*.lng"}, QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString& file : files)
        QTest::newRow(qPrintable(QFileInfo(file).baseName())) << QFileInfo(file).baseName();
    // Without a language file the built-in German texts show.
    QTest::newRow("built-in") << QString();
}

void TestTextFit::everyTextFits()
{
    QFETCH(QString, language);
    // From start-up on: the welcome texts are looked up when the language is chosen.
    const TKeysAsked asked;
    TWizard wizard(language);
    TFitCheck check(language.isEmpty() ? QStringLiteral("built-in") : language);
    TKolmaris& config = wizard.Config();
    QWidget* rota = &wizard.Rota();
    auto* progress = rota->findChild<QLabel*>("LblProgress");
    auto* cart = rota->findChild<QAbstractButton*>("BtCart");
    QVERIFY(progress && cart);

    check.Controls("FormRota", rota, DirectChildren(rota), false);
    const auto lookAt = [&check](QDialog* window) {
        check.Controls(window->objectName(), window, DirectChildren(window), false);
    };
    for (const TVariant& variant : Variants()) {
        Apply(config, variant);
        QVERIFY2(InModal([cart] { cart->click(); }, lookAt), "the cart button opened no window");
        VisitScreens(wizard, variant, [&](TStep* step) {
            QWidget* panel = step->Frame->MainPanel();
            const QString where = step->Frame->objectName();
            const QList<QWidget*> widgets = panel->findChildren<QWidget*>();
            progress->setText(step->ProgressCaption);
            check.Controls("FormRota", rota, {progress}, false);
            check.Controls(where, panel, widgets, true);
            // A details button opens the details window with the title of what is shown.
            for (QWidget* w : widgets)
                if (auto* button = qobject_cast<QPushButton*>(w);
                    button && button->objectName().endsWith("Details") && Shown(button, panel))
                    QVERIFY2(InModal([button] { button->click(); }, lookAt),
                             qPrintable(button->objectName() + " opened no window"));
        });
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("%s: %d texts checked, %d keys looked up", QTest::currentDataTag(), check.Checked, int(KeysAsked.size()));
    QVERIFY2(check.Faults.isEmpty(), qPrintable("\n" + check.Faults.join("\n")));
    // Far fewer, and the walk has stopped reaching the controls.
    QVERIFY2(check.Checked >= 450, qPrintable(QString::number(check.Checked) + " texts checked"));
    // A key the file lacks shows as an empty text, which fits anywhere: every key the screens
    // looked up is in the file. Below the floor the walk has stopped seeing the steps' texts.
    QVERIFY2(KeysAsked.size() >= 250, qPrintable(QString::number(KeysAsked.size()) + " keys looked up"));
    if (LanguageFile) {
        QStringList missing;
        for (const QString& key : std::as_const(KeysAsked))
            if (!LanguageFile->ValueExists("Misc", key))
                missing << key;
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(language + ".lng lacks " + missing.join(", ")));
    }
}

// The language window, in English before any language is chosen, lists every shipped language.
void TestTextFit::languageWindowFits()
{
    const QStringList files = QDir(BuiltAppDir() + "/lng").entryList({"*.lng"}, QDir::Files, QDir::Name);
    QStringList languages;
    for (const QString& file : files)
        languages << QFileInfo(file).baseName();
    QVERIFY(languages.size() > 1);
    TMessageRecorder messages;
    TAppFolder folder(languages);
    TFitCheck check(QStringLiteral("(none chosen)"));
    int entries = 0;
    std::unique_ptr<TProgram> program;
    const bool shown = InModal([&] { program = StartProgram(folder.Path()); }, [&](QDialog* window) {
        auto* combo = window->findChild<QComboBox*>("ComboBoxLanguage");
        entries = combo ? combo->count() : 0;
        check.Controls(window->objectName(), window, DirectChildren(window), false);
    });
    QVERIFY(shown);
    QVERIFY(program);
    QCOMPARE(entries, languages.size());
    qInfo("language window: %d texts checked", check.Checked);
    QVERIFY2(check.Faults.isEmpty(), qPrintable("\n" + check.Faults.join("\n")));
}

// A number keeps its unit where a label wraps: the German question for additional glass breaks
// "1000-ml-Auffangkolben" after "ml-" at the earliest, never after "1000-". The label draws and
// measures that layout, and its text stays as the language file writes it.
void TestTextFit::numbersKeepTheirUnits()
{
    QCOMPARE(JoinNumbersToUnits("1000-ml-Auffangkolben"), QString::fromUtf8("1000-\u2060ml-Auffangkolben"));
    QCOMPARE(JoinNumbersToUnits("5-l-Kolben, 2-stufig"), QString::fromUtf8("5-\u2060l-Kolben, 2-\u2060stufig"));
    for (const char* same : {"Ein/Aus-Schalter", "NS 24/29", "-5", "1-2", "A-1", "1000-", ""})
        QCOMPARE(JoinNumbersToUnits(same), QString(same));

    const auto started = StartAt(StepIds::GlasAuswahl, {.Language = "Deutsch"});
    QVERIFY(started);
    TWizard& wizard = *started;
    auto* title = wizard.Find<TCoolLabel>("LblGlasAuswahlTitle");
    QVERIFY(title);
    QVERIFY(title->text().contains("1000-ml-Auffangkolben"));
    const auto lines = [title](const QString& text) {
        QStringList result;
        QTextLayout layout(text, title->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(title->contentsRect().width());
            result << text.mid(line.textStart(), line.textLength()).remove(QChar(0x2060)).trimmed();
        }
        layout.endLayout();
        return result;
    };
    const QStringList joined = lines(JoinNumbersToUnits(title->text()));
    for (const QString& line : joined)
        QVERIFY2(!QRegularExpression("[0-9]-$").match(line).hasMatch(), qPrintable(line));

    QLabel plain;
    plain.setFont(title->font());
    plain.setPalette(title->palette());
    plain.setWordWrap(true);
    plain.setAlignment(title->alignment());
    plain.resize(title->size());
    plain.setText(JoinNumbersToUnits(title->text()));
    QCOMPARE(title->heightForWidth(title->width()), plain.heightForWidth(plain.width()));
    const auto drawn = [](QWidget* label) {
        QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        label->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    QCOMPARE(drawn(title), drawn(&plain));
    plain.setText(title->text());
    QVERIFY(drawn(title) != drawn(&plain)); // the text it was set draws otherwise
}

ROTA_TEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
