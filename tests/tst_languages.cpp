// The shipped language files carry every text the program looks up and every designed caption.
#include "UFormLanguage.h"
#include "UFormRota.h"
#include "UIniFile.h"
#include "UQtTranslation.h"
#include "Wizard.h"

#include <QDialogButtonBox>
#include <QDirIterator>
#include <QSet>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QTest>

#include <algorithm>

namespace {

// Directory iteration has no guaranteed order; sorting keeps the results and messages the same on
// each machine.
QStringList SourceFiles(const QStringList& patterns)
{
    QStringList files;
    QDirIterator it(ROTA_SOURCE_DIR "/src", patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The areas of the article catalogue's keys ("Pump.ValveTec"), which are no texts.
QSet<QString> CatalogAreas()
{
    QSet<QString> areas;
    const TIniFile catalog(SourceDataDir() + "/catalog.ini", MaxLanguageFileBytes);
    for (const QString& key : catalog.ReadSection("Articles"))
        if (key.contains('.'))
            areas.insert(key.section('.', 0, 0));
    if (areas.isEmpty())
        QTest::qFail("no catalogue keys", __FILE__, __LINE__);
    return areas;
}

// Every "Misc" key written in the code: each literal "Area.Item" of any area but the catalogue's,
// file names ("Frigon.bmp") aside, and the few keys without an area. tst_textfit checks the keys
// the screens look up, composed ones too.
QMap<QString, QString> KeysInCode()
{
    const QRegularExpression key(R"re("([A-Z][A-Za-z0-9]*\.[A-Za-z0-9_%]+|Welcome[1-3]|BasisAll[1-7])")re");
    const QRegularExpression fileName(R"re(\.[a-z]+$)re");
    const QRegularExpression include(R"re(^\s*#\s*include\b)re");
    const QSet<QString> catalog = CatalogAreas();
    QMap<QString, QString> keys; // key -> where
    for (const QString& file : SourceFiles({"*.cpp", "*.h"})) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            QTest::qFail(qPrintable("cannot read " + file), __FILE__, __LINE__);
            continue;
        }
        for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
            if (include.match(line).hasMatch())
                continue;
            for (auto m = key.globalMatch(line); m.hasNext();) {
                const QString found = m.next().captured(1);
                if (!fileName.match(found).hasMatch() && !catalog.contains(found.section('.', 0, 0)))
                    keys.insert(found, QFileInfo(file).fileName());
            }
        }
    }
    for (const char* model : {"Kasto", "Lumbra", "Orvex"})
        keys.insert(model, "model names");
    return keys;
}

// One designed window or frame. shippedFiles goes through Captions to find gaps, and
// germanChangesListed compares Texts with the German file.
struct TDesign {
    // Name of the outermost widget. It serves twice: as the ini section and as the first part of
    // each key in it, as in FrameZusammenfassung.LblZusTextExtra.Caption.
    QString Section;
    QStringList Captions;         // component names with a design caption to translate
    QMap<QString, QString> Texts; // their design captions
};

// Designed windows and frames with the components whose captions a translation must carry.
QList<TDesign> Designs()
{
    QList<TDesign> designs;
    for (const QString& file : SourceFiles({"*.ui"})) {
        if (file.endsWith("UFormLanguage.ui")) // never translated: no language is known yet
            continue;
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            QTest::qFail(qPrintable("cannot read " + file), __FILE__, __LINE__);
            continue;
        }
        QXmlStreamReader xml(&f);
        TDesign design;
        QStringList names;
        QString property;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("widget")) {
                names << xml.attributes().value("name").toString();
                if (design.Section.isEmpty())
                    design.Section = names.back();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("widget")) {
                names.removeLast();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("property")) {
                property = xml.attributes().value("name").toString();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("string")
                       && (property == "text" || property == "title")) {
                const bool untranslated = xml.attributes().value("notr") == QLatin1String("true");
                const QString text = xml.readElementText();
                // Placeholders named like their control are always replaced at run time.
                if (!untranslated && !text.trimmed().isEmpty() && text != names.back() && names.size() > 1) {
                    design.Captions << names.back();
                    design.Texts.insert(names.back(), text);
                }
            }
        }
        if (xml.hasError())
            QTest::qFail(qPrintable(file + ": " + xml.errorString()), __FILE__, __LINE__);
        designs << design;
    }
    // The step frames and the three windows a language translates; fewer, and the search is broken.
    if (designs.size() < 35)
        QTest::qFail(qPrintable(QString::number(designs.size()) + " designs found"), __FILE__, __LINE__);
    return designs;
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void shippedFiles_data();
    void shippedFiles();
    void namesDiffer();
    void germanWordingKept_data();
    void germanWordingKept();
    void germanChangesListed();
    void qtDialogsInChosenLanguage_data();
    void qtDialogsInChosenLanguage();
    void qtCatalogueFromProgramFolder();
    void localeNames_data();
    void localeNames();
};

void TestLanguages::shippedFiles_data()
{
    QTest::addColumn<QString>("path");
    QDirIterator it(SourceDataDir() + "/lng", {"*.lng"}, QDir::Files);
    // A wrong or empty folder would produce no rows and so check nothing; the count turns that
    // into a failure.
    int count = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QTest::newRow(qPrintable(QFileInfo(path).baseName())) << path;
        ++count;
    }
    QVERIFY2(count >= 2, "German and English at least");
}

void TestLanguages::shippedFiles()
{
    QFETCH(QString, path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Single-byte Windows-1252 text without bytes the code page leaves undefined.
    for (const char undefined : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
        QVERIFY2(!bytes.contains(undefined), "not Windows-1252");
    QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "a UTF-8 file");
    // Saved as UTF-8 by an editor, every accent would show as two wrong characters.
    if (std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; })) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        [[maybe_unused]] const QString decoded = utf8(bytes);
        QVERIFY2(utf8.hasError(), "a UTF-8 file");
    }

    const TIniFile ini = TIniFile::FromBytes(bytes);
    QVERIFY(!ini.ReadString("Language", "Name", "").isEmpty());
    // Qt's dialogs follow the language: its locale, and Qt's catalogue for it in the program folder.
    const QString locale = QtLocaleOf(&ini);
    QVERIFY2(!locale.isEmpty(), "no [Misc] Locale");
    if (locale != "en")
        QVERIFY2(QFileInfo(BuiltAppDir() + "/translations/qtbase_" + locale + ".qm").isFile(),
                 qPrintable("Qt's catalogue for " + locale + " is not shipped"));

    QStringList missing;
    const QMap<QString, QString> keys = KeysInCode();
    // With a broken pattern the scan finds next to nothing, and nothing is missing.
    QVERIFY2(keys.size() >= 280, qPrintable(QString::number(keys.size()) + " keys found in the code"));
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        if (it.key().contains('%'))
            missing << it.key() + " (a key composed at run time in " + it.value() + "; write it out)";
        else if (!ini.ValueExists("Misc", it.key()))
            missing << it.key() + " (" + it.value() + ")";
    }
    for (const TDesign& design : Designs()) {
        if (!ini.SectionExists(design.Section))
            missing << "[" + design.Section + "]";
        for (const QString& name : design.Captions)
            if (ini.ReadString(design.Section, design.Section + "." + name + ".Caption", "").isEmpty())
                missing << "[" + design.Section + "] " + name + ".Caption";
    }
    QVERIFY2(missing.isEmpty(), qPrintable("missing: " + missing.join(", ")));
}

// The language window offers display names only, so two files of one name cannot be told apart.
void TestLanguages::namesDiffer()
{
    QMap<QString, QString> files; // name -> file
    QDirIterator it(SourceDataDir() + "/lng", {"*.lng"}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A file without a name reads as the empty string, so two such files collide as well.
        const QString name = TIniFile::FromBytes(f.readAll()).ReadString("Language", "Name", "");
        // Must come before the insert, which would replace the first file's path and hide the
        // clash.
        QVERIFY2(!files.contains(name), qPrintable(name + " in " + files.value(name) + " and " + path));
        files.insert(name, path);
    }
}

void TestLanguages::germanWordingKept_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    const QString extra = QString::fromUtf8("Bitte beachten Sie, dass wir Ihnen automatisch einen SmartBoil-Fühler "
                                            "konfigurieren, damit Sie Ihren Verdampfer auch optimal nutzen können.");
    QTest::newRow("hood") << "Misc" << "Haube.Caption2" << QString::fromUtf8("Hohe Visibilität");
    QTest::newRow("regulator, two sentences") << "Misc" << "HandRegler.Caption5" << QString::fromUtf8("Montage am Verdampfer möglich. Stativ im");
    QTest::newRow("Kasto") << "Misc" << "Basis.Kasto1" << "Einstellung Temperatur und Drehzahl";
    QTest::newRow("heating switch") << "Misc" << "BasisAll4"
                                    << QString::fromUtf8("Ein separater Ein/Aus-Schalter für Heizfunktion verhindert ungewolltes Aufheizen");
    QTest::newRow("vario tec") << "Misc" << "PumpeVario.Caption11" << "Maximaler Enddruck 12 mbar";
    QTest::newRow("vario tec details") << "Misc" << "PumpeVario.Details12" << "Maximaler Enddruck 12 mbar";
    QTest::newRow("sensor note") << "FrameZusammenfassung" << "FrameZusammenfassung.LblZusTextExtra.Caption" << extra;
    QTest::newRow("sensor note, vacuum") << "FrameZusammenfassungVakuum" << "FrameZusammenfassungVakuum.LblZusTextExtra.Caption" << extra;
    QTest::newRow("additional glass") << "FrameGlasAuswahl" << "FrameGlasAuswahl.LblGlasAuswahlTitle.Caption"
                                      << QString::fromUtf8("Im Lieferumfang ist ein 1000-ml-Verdampfungskolben sowie ein "
                                                           "1000-ml-Auffangkolben enthalten. Benötigen Sie darüber hinaus "
                                                           "noch zusätzliches Glas?");
}

// The German file mends spelling, units, punctuation and plain errors, but keeps the words.
void TestLanguages::germanWordingKept()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, text);
    const TIniFile german(SourceDataDir() + "/lng/Deutsch.lng", MaxLanguageFileBytes);
    // The default text makes an absent key recognisable in the failure message, apart from one
    // with a blank value.
    QCOMPARE(german.ReadString(section, key, "(missing)"), text);
}

// Every designed caption the German file words differently is listed, with its reason, where
// the next reader looks for it.
void TestLanguages::germanChangesListed()
{
    QFile doc(ROTA_SOURCE_DIR "/docs/german-texts.md");
    QVERIFY(doc.open(QIODevice::ReadOnly));
    const QString listed = QString::fromUtf8(doc.readAll());
    const TIniFile german(SourceDataDir() + "/lng/Deutsch.lng", MaxLanguageFileBytes);
    QStringList unlisted;
    for (const TDesign& design : Designs())
        for (auto it = design.Texts.cbegin(); it != design.Texts.cend(); ++it) {
            // The document has to quote the full key in backquotes. They keep a key from being
            // taken as listed merely because it is part of a longer one.
            const QString key = design.Section + "." + it.key() + ".Caption";
            const QString value = german.ReadString(design.Section, key, "");
            // Blank or absent values are passed over here, as shippedFiles already reports them.
            if (!value.isEmpty() && value != it.value() && !listed.contains("`" + key + "`"))
                unlisted << key;
        }
    QVERIFY2(unlisted.isEmpty(), qPrintable("not in docs/german-texts.md: " + unlisted.join(", ")));
}

void TestLanguages::qtDialogsInChosenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("locale"); // the file's Locale entry as written; null: as shipped
    QTest::addColumn<QStringList>("texts");
    // The order is fixed by the test: print button, cancel button, paste entry. The ampersands
    // mark the keyboard shortcuts and belong to the compared text.
    const QStringList german = {"&Drucken", "Abbrechen", QString::fromUtf8("Einf&ügen")};
    const QStringList english = {"&Print", "Cancel", "&Paste"};
    // An empty language name means a program folder set up without any language file.
    QTest::newRow("built-in German") << "" << QByteArray() << german;
    QTest::newRow("Deutsch") << "Deutsch" << QByteArray() << german;
    QTest::newRow("English") << "English" << QByteArray() << english;
    QTest::newRow("Francais") << "Francais" << QByteArray() << QStringList{"Im&primer", "Annuler", "Co&ller"};
    QTest::newRow("Espanol") << "Espanol" << QByteArray() << QStringList{"Im&primir", "Cancelar", "&Pegar"};
    // An empty array, unlike the null one in the rows above, does trigger the rewrite: the Locale
    // line is replaced by a blank one.
    QTest::newRow("no Locale") << "Francais" << QByteArray("") << english;
    QTest::newRow("a path as Locale") << "Francais" << QByteArray("Locale=../../../usr/share/qt6/translations/qtbase_fr")
                                      << english;
}

// The print dialog, message-box buttons and the edit boxes' menu speak the chosen language: Qt's
// own catalogue for the locale the language file declares, German for the built-in texts; a file
// that declares none, or no plain locale name, leaves Qt's English.
void TestLanguages::qtDialogsInChosenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, locale);
    QFETCH(QStringList, texts);
    // Created before the program starts, so that messages during start-up are recorded as well.
    TMessageRecorder messages;
    TAppFolder folder(language.isEmpty() ? QStringList() : QStringList{language});
    if (!locale.isNull()) {
        QFile shipped(SourceDataDir() + "/lng/" + language + ".lng");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QByteArray bytes = shipped.readAll();
        // Searching with the leading newline finds the entry only at the start of a line, and
        // adding 1 steps over that newline. If nothing is found, -1 becomes 0 and the next check
        // fails.
        const qsizetype at = bytes.indexOf("\nLocale=") + 1;
        QVERIFY(at > 0);
        // Replaces everything up to the carriage return and so keeps the line ending. With
        // Locale=fr that is nine characters.
        bytes.replace(at, bytes.indexOf('\r', at) - at, locale);
        folder.Write("lng/" + language + ".lng", bytes);
    }
    auto program = StartProgram(folder.Path());
    QVERIFY(program && program->Rota->Created());
    QStringList shown;
    {
        QPrinter printer;
        // The dialog lives on the stack but has the main window as parent. The block destroys it
        // before program.reset(); in the other order the window would delete an object it does not
        // own on the heap.
        QPrintDialog dialog(&printer, program->Rota.get());
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        shown << buttons->button(QDialogButtonBox::Ok)->text() << buttons->button(QDialogButtonBox::Cancel)->text();
    }
    // Asks for the edit box's menu text in its own translation context, which avoids opening a
    // menu.
    shown << QCoreApplication::translate("QLineEdit", "&Paste");
    // The texts are already copied, so the program can end here. The last check then also covers
    // messages raised while it closes.
    program.reset();
    QCOMPARE(shown, texts);
    QVERIFY(messages.Messages.isEmpty());
}

// The program's own translations folder comes before Qt's, so that the installed folder brings
// what a system without Qt's catalogues lacks.
void TestLanguages::qtCatalogueFromProgramFolder()
{
    QTemporaryDir app;
    QVERIFY(QDir(app.path()).mkdir("translations"));
    // The French catalogue is filed under the German name. French text for de can then only come
    // from this folder, not from Qt's own German catalogue.
    QVERIFY(QFile::copy(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fr.qm",
                        app.filePath("translations/qtbase_de.qm")));
    QVERIFY(InstallQtTranslation("de", app.path()));
    const QString shipped = QCoreApplication::translate("QPrintDialog", "&Print");
    // No catalogue exists for this locale. The call must report that and also drop the French one
    // installed before, so that Qt's English shows again.
    QVERIFY(!InstallQtTranslation("xx", app.path()));
    const QString none = QCoreApplication::translate("QPrintDialog", "&Print");
    // An empty locale counts as success. The call stands before the comparisons, since a failed
    // one would leave the function early and skip it.
    QVERIFY(InstallQtTranslation("", app.path()));
    QCOMPARE(shipped, QString("Im&primer"));
    QCOMPARE(none, QString("&Print"));
}

void TestLanguages::localeNames_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<bool>("taken");
    for (const char* name : {"de", "fil", "pt_BR", "sr_Latn", "zh_Hant_TW", "es_419"})
        QTest::newRow(name) << QByteArray(name) << true;
    for (const char* name : {"d", "deut", "DE", "de_", "de_br", "de_BRA", "es_41", "zh_hant", "zh_TW_Hant", "de_DE_x",
                             "_DE", "../de", "de/../fr", "de DE", "de\\x"})
        QTest::newRow(name) << QByteArray(name) << false;
}

// The locale becomes part of a file name: only a plain locale name is taken, anything else
// leaves Qt's English.
void TestLanguages::localeNames()
{
    QFETCH(QByteArray, locale);
    QFETCH(bool, taken);
    const TIniFile ini = TIniFile::FromBytes("[Misc]\r\nLocale=" + locale + "\r\n");
    QCOMPARE(QtLocaleOf(&ini), taken ? QString::fromLatin1(locale) : QString());
}

ROTA_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
