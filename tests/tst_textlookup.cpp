// The language file reader, text lookup by key, and translation of designed windows and frames.
#include "TestSupport.h"
#include "UComponents.h"
#include "UControls.h"
#include "UTranslate.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A designed window in miniature: named components recorded in creation order.
class TTestForm : public QWidget, public TComponentOwner
{
public:
    // The language entries below use the name twice, as the section and as the first part of the
    // key, as in [FormTest] with FormTest.Caption.
    explicit TTestForm(const QString& name, QWidget* parent = nullptr)
        : QWidget(parent)
    {
        setObjectName(name);
        setWindowTitle("design title");
    }
    // Without a parent the widget becomes a direct child of the form. Creating it does not record
    // it as a component; the tests call RecordComponents for that once the widgets exist.
    template <class T>
    T* Add(const char* name, QWidget* parent = nullptr)
    {
        auto* w = new T(parent ? parent : this);
        w->setObjectName(name);
        return w;
    }
};

} // namespace

class TestTextLookup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void getText_data();
    void getText();
    void getTextWithoutFile();
    void reader_data();
    void reader();
    void unreadableFiles();
    void translateComponent();
    void frameOnWindowIsNotReached();
    void translateForms();
};

void TestTextLookup::getText_data()
{
    QTest::addColumn<QString>("entry"); // the line in [Misc], or empty for none
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "K=Zubehör" << "K" << "Zubehör";
    // A loaded file without the key gives an empty text, whereas no file at all gives the default,
    // as getTextWithoutFile checks. The two cases must stay distinct.
    QTest::newRow("missing key is empty, not the default") << "" << "K" << "";
    QTest::newRow("present but empty") << "K=" << "K" << "";
    QTest::newRow("empty key gives the default") << "=x" << "" << "default";
    // The marker *|* stands for a line break: the value splits into a, b and c, which come back
    // joined by CR LF.
    QTest::newRow("three pieces") << "K=a*|*b*|*c" << "K" << "a\r\nb\r\nc";
    QTest::newRow("leading separator") << "K=*|*abc" << "K" << "abc";
    QTest::newRow("trailing separator") << "K=abc*|*" << "K" << "abc";
    // An empty piece between two texts survives as a blank line, giving two CR LF pairs in a row.
    // In the next row the empty pieces precede the first text and are dropped.
    QTest::newRow("two separators after text") << "K=a*|**|*b" << "K" << "a\r\n\r\nb";
    QTest::newRow("empty pieces before the first vanish") << "K=*|**|*a*|*b" << "K" << "a\r\nb";
    QTest::newRow("blanks around value") << "K=   Text mit  Blanks   " << "K" << "Text mit  Blanks";
    QTest::newRow("control characters trimmed") << "K=\tText\x01" << "K" << "Text";
    QTest::newRow("blank pieces trimmed at the ends only") << "K= a *|* b " << "K" << "a \r\n b";
    QTest::newRow("quotes of the profile format") << "K=\"quoted\"" << "K" << "quoted";
    QTest::newRow("one quote stays") << "K=3,5\" LCD" << "K" << "3,5\" LCD";
    QTest::newRow("key without regard to case") << "progress.BASIS=Base unit" << "Progress.Basis" << "Base unit";
    // The euro sign, the ellipsis and U+0178 have places in Windows-1252 but not in Latin-1, so
    // decoding the file as Latin-1 would fail this row.
    QTest::newRow("code page 1252") << "K=\u20ac \u00b4 \u2026 \u00df \u0178" << "K" << "\u20ac \u00b4 \u2026 \u00df \u0178";
}

void TestTextLookup::getText()
{
    QFETCH(QString, entry);
    QFETCH(QString, key);
    // The lower-case section name must still be found. The K under [Other] is a trap: a lookup
    // running past the end of [misc] would return it in the missing key row.
    const TLanguageScope lang("[Language]\nName=Test\n[misc]\n" + entry + "\n[Other]\nK=wrong section\n");
    QTEST(GetText("default", key), "expected");
}

void TestTextLookup::getTextWithoutFile()
{
    const TLanguageScope none;
    QCOMPARE(GetText("  mit Blanks *|* ", "K"), QString("  mit Blanks *|* "));
    QCOMPARE(GetText("Basisgerät", "Progress.Basis"), QString("Basisgerät"));
}

void TestTextLookup::reader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("key");      // looked up in [Misc]
    QTest::addColumn<QString>("expected"); // "<default>" when the key must be absent

    QTest::newRow("CR LF") << QByteArray("[Misc]\r\nA=1\r\nB=2\r\n") << "B" << "2";
    QTest::newRow("LF") << QByteArray("[Misc]\nA=1\nB=2") << "B" << "2";
    QTest::newRow("CR only") << QByteArray("[Misc]\rA=1\rB=2\r") << "B" << "2";
    QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xEF\xBB\xBF[Misc]\nA=1\n") << "A" << "1";
    // An editor's UTF-8 or Windows' "Unicode" file is read in its encoding, as the profile API does.
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF[Misc]\r\nA=Preisg\xC3\xBCnstiges \xE2\x82\xAC\r\n") << "A"
        << QString::fromUtf8("Preisgünstiges €");
    QByteArray utf16("\xFF\xFE");
    // Low byte first: ü, U+00FC, becomes FC 00 and the euro sign, U+20AC, becomes AC 20. ASCII
    // characters get a zero as their second byte.
    for (const QChar c : QString::fromUtf8("[Misc]\r\nA=Preisgünstiges €\r\n"))
        utf16.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
    QTest::newRow("UTF-16 LE with byte-order mark") << utf16 << "A" << QString::fromUtf8("Preisgünstiges €");
    QTest::newRow("Windows-1252 without a mark") << QByteArray("[Misc]\nA=Preisg\xFCnstiges \x80\n") << "A"
                                                  << QString::fromUtf8("Preisgünstiges €");
    QTest::newRow("no sections") << QByteArray("A=1\nB=2\n") << "A" << "<default>";
    QTest::newRow("comment") << QByteArray("[Misc]\n;A=1\nA=2\n") << "A" << "2";
    // Section and key compare without regard to case, so a=2 and the A=3 under [MISC] duplicate
    // A=1, and the earliest entry counts.
    QTest::newRow("first occurrence wins") << QByteArray("[Misc]\nA=1\na=2\n[MISC]\nA=3\n") << "A" << "1";
    QTest::newRow("blanks around section and key") << QByteArray("  [ Misc ]  \n  A  =  x y  \n") << "A" << "x y";
    QTest::newRow("unclosed section ends the section") << QByteArray("[Misc]\nA=1\n[Broken\nB=2\n") << "B" << "<default>";
    QTest::newRow("line without equals sign") << QByteArray("[Misc]\nnothing here\nA=1\n") << "A" << "1";
    QTest::newRow("value with equals sign") << QByteArray("[Misc]\nA=x=y\n") << "A" << "x=y";
    // The explicit length keeps the bytes after the NUL, where a plain C string would stop. Twelve
    // bytes reach up to and including b, without the final line break.
    QTest::newRow("NUL bytes") << QByteArray("[Misc]\nA=a\0b\n", 12) << "A" << QString("a") + QChar(0) + "b";

    QByteArray longLine("[Misc]\nA=");
    longLine.append(QByteArray(1 << 20, 'x'));
    longLine.append("\nB=after\n");
    QTest::newRow("a line of a megabyte") << longLine << "B" << "after";

    // The random bytes differ from run to run. The line break put before [Misc] closes whatever
    // line they left open, so the section header starts a fresh one.
    QByteArray garbage(1 << 16, '\0');
    auto* rng = QRandomGenerator::global();
    for (char& c : garbage)
        c = static_cast<char>(rng->bounded(256));
    garbage.append("\n[Misc]\nGood=entry\n");
    garbage.append(QByteArray(300, '\xFF'));
    QTest::newRow("binary garbage around a good entry") << garbage << "Good" << "entry";
}

void TestTextLookup::reader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const TIniFile ini = TIniFile::FromBytes(bytes);
    QCOMPARE(ini.ReadString("Misc", key, "<default>"), expected);
}

void TestTextLookup::unreadableFiles()
{
    QTemporaryDir dir;
    for (const QString& path : {dir.filePath("missing.lng"), dir.path()}) {
        const TIniFile ini(path, 1 << 20);
        QVERIFY(!ini.IsReadable());
        QCOMPARE(ini.ReadString("Language", "Name", "none"), QString("none"));
        // GetText reads through this global pointer, and ini is local to the loop body, so the
        // pointer is reset before ini goes out of scope. An unreadable file still counts as a
        // language file: the result is empty, not the default.
        LanguageFile = &ini;
        QCOMPARE(GetText("Basisgerät", "Progress.Basis"), QString());
        LanguageFile = nullptr;
    }
    QFile empty(dir.filePath("empty.lng"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(TIniFile(empty.fileName(), 1 << 20).IsReadable());
    QVERIFY(!TIniFile(empty.fileName(), 1 << 20).SectionExists("Misc"));
}

void TestTextLookup::translateComponent()
{
    TTestForm form("FormTest");
    auto* label = form.Add<QLabel>("LblTitle");
    label->setText("design label");
    auto* button = form.Add<TCoolButton>("BtGo");
    button->setText("design button");
    auto* group = form.Add<QGroupBox>("GbText");
    group->setTitle("design group");
    auto* check = form.Add<TCoolCheckBox>("CheckInGroup", group);
    check->setText("design check");
    auto* memo = form.Add<TCoolMemo>("MemoText");
    MemoSetLines(memo, {"line 0", "line 1", "line 2"});
    auto* combo = form.Add<QComboBox>("ComboItems");
    combo->addItems({"item 0", "item 1"});
    auto* unnamed = new QLabel("unnamed", &form);
    form.RecordComponents(&form);

    // The bytes carry no byte-order mark, so the reader takes them as Windows-1252, and the
    // literal with its umlaut has to be encoded that way first.
    const TIniFile ini = TIniFile::FromBytes(TIniFile::EncodeWindows1252(
        "[FormTest]\n"
        "FormTest.Caption=Window title\n"
        "FormTest.LblTitle.Caption=  kept exactly *|* as read  \n"
        "FormTest.LblTitle.Hint=a hint\n"
        "FormTest.BtGo.Caption=\n"
        "FormTest.GbText.Caption=Gruppe\n"
        "FormTest.CheckInGroup.Caption=Häkchen\n"
        "FormTest.MemoText.lines[0]=erste Zeile\n"
        "FormTest.MemoText.lines[1]=\n"
        "FormTest.MemoText.lines[3]=never added\n"
        "FormTest.ComboItems.items[1]=Eintrag 1\n"
        "FormTest..Caption=nothing\n"
        "[Misc]\nFormTest.Caption=not from Misc\n"));
    TranslateComponent(&form, &ini);

    QCOMPARE(form.windowTitle(), QString("Window title"));
    QCOMPARE(label->text(), QString("kept exactly *|* as read")); // the reader strips the outer blanks only
    QCOMPARE(label->toolTip(), QString("a hint"));
    QCOMPARE(button->text(), QString("design button"));       // present but empty keeps the design text
    QCOMPARE(group->title(), QString("Gruppe"));
    QCOMPARE(check->text(), QString("Häkchen"));                // nested components are owned too
    // Memo lines follow another rule than captions: an empty lines[1] does clear the line, while
    // an empty caption kept the design text. Index 3 lies beyond the three lines.
    QCOMPARE(MemoLines(memo), QStringList({"erste Zeile", "", "line 2"}));
    QCOMPARE(combo->itemText(0), QString("item 0"));
    QCOMPARE(combo->itemText(1), QString("Eintrag 1"));
    QCOMPARE(unnamed->text(), QString("unnamed"));

    TranslateComponent(&form, nullptr);
    TranslateComponent(nullptr, &ini);
    QCOMPARE(group->title(), QString("Gruppe"));
}

void TestTextLookup::frameOnWindowIsNotReached()
{
    // A window's pass does not reach into a frame on it, even with the frame's panel re-parented.
    TTestForm window("FormRota");
    auto* own = window.Add<QLabel>("LblOwn");
    window.RecordComponents(&window);

    // The frame is created after the window recorded its components and is added on its own, so
    // the window knows the frame but not the label inside it.
    auto* frame = new TTestForm("FrameInner", &window);
    window.AddComponent(frame);
    auto* panel = frame->Add<QWidget>("PnMain");
    auto* inner = frame->Add<QLabel>("LblInner", panel);
    inner->setText("frame design");
    frame->RecordComponents(frame);
    // The label is now a widget descendant of the window but still a component of the frame. A
    // translation that walked the widget tree would find FormRota.LblInner and set the wrong text.
    panel->setParent(&window);

    const TIniFile ini = TIniFile::FromBytes(
        "[FormRota]\nFormRota.LblOwn.Caption=own\nFormRota.LblInner.Caption=wrong\n"
        "FormRota.FrameInner.Hint=frame hint\n"
        "[FrameInner]\nFrameInner.LblInner.Caption=inner\n");
    TranslateComponent(&window, &ini);
    QCOMPARE(own->text(), QString("own"));
    QCOMPARE(inner->text(), QString("frame design"));
    // The frame itself is a component of the window, so its hint comes from the window's section,
    // not from [FrameInner].
    QCOMPARE(frame->toolTip(), QString("frame hint"));

    TranslateComponent(frame, &ini);
    QCOMPARE(inner->text(), QString("inner"));
}

void TestTextLookup::translateForms()
{
    TTestForm a("FormA"), b("FormB");
    auto* la = a.Add<QLabel>("Lbl");
    auto* lb = b.Add<QLabel>("Lbl");
    a.RecordComponents(&a);
    b.RecordComponents(&b);
    const TIniFile ini = TIniFile::FromBytes("[FormA]\nFormA.Lbl.Caption=A\n[FormB]\nFormB.Lbl.Caption=B\n");
    // Null entries are skipped. Both windows have a component named Lbl, so a mix-up of their
    // sections would show in the texts.
    TranslateForms({nullptr, &a, nullptr, &b}, &ini);
    QCOMPARE(la->text(), QString("A"));
    QCOMPARE(lb->text(), QString("B"));
}

ROTA_TEST_MAIN(TestTextLookup)
#include "tst_textlookup.moc"
