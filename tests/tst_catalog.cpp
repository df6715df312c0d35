// The article catalogue and the deployment settings, as read at start-up.
#include "TestSupport.h"
#include "UArticles.h"
#include "USettings.h"

#include <QTemporaryDir>
#include <QTest>

class TestCatalog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void shippedCatalogueIsComplete();
    void brokenCatalogue_data();
    void brokenCatalogue();
    void settings_data();
    void settings();

private:
    // Declared outside the slots so that Qt Test does not run it as a test.
    static QByteArray ShippedCatalogue();
};

// Returns the raw bytes, so that brokenCatalogue can change one entry and leave the rest as
// shipped.
QByteArray TestCatalog::ShippedCatalogue()
{
    QFile f(SourceDataDir() + "/catalog.ini");
    // QFAIL contains a plain return, which does not compile in a function that returns a value,
    // hence the direct call.
    if (!f.open(QIODevice::ReadOnly))
        QTest::qFail("shipped catalog.ini missing", __FILE__, __LINE__);
    return f.readAll();
}

void TestCatalog::shippedCatalogueIsComplete()
{
    const TArticleCatalog catalog = TArticleCatalog::Load(SourceDataDir() + "/catalog.ini");
    QSet<QString> numbers;
    for (const auto& entry : TArticleCatalog::Entries()) {
        const QString n = catalog.Number(entry.Key);
        QVERIFY2(TArticleCatalog::HasForm(n, entry.Form), qPrintable(entry.Key));
        // Only forms longer than four characters take part in the uniqueness check. DDD-DD of
        // BasePrefix.OrvexML has six and counts, while shorter pieces may repeat.
        if (entry.Form.size() > 4)
            numbers.insert(n);
    }
    // Every complete article number names one article only.
    QCOMPARE(numbers.size(), std::count_if(TArticleCatalog::Entries().begin(), TArticleCatalog::Entries().end(),
                                           [](const auto& e) { return e.Form.size() > 4; }));
    // Pins the size of the table, so adding or removing an entry means changing this number too.
    QCOMPARE(TArticleCatalog::Entries().size(), size_t(82));
}

// Each row replaces one piece of the shipped file and names a part of the message that Load must
// then give.
void TestCatalog::brokenCatalogue_data()
{
    QTest::addColumn<bool>("writeFile");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("expected");

    QTest::newRow("missing file") << false << QByteArray() << QByteArray() << "wurde nicht gefunden";
    // The equals sign ends the match at the full key, so a longer key with the same beginning
    // stays untouched.
    QTest::newRow("missing entry") << true << QByteArray("Pump.VarioTec=") << QByteArray("Pump.VarioTecX=")
                                   << "fehlt der Eintrag \"[Articles] Pump.VarioTec\"";
    // A key that is present without a value is reported as a wrong value, not as a missing entry.
    QTest::newRow("empty value") << true << QByteArray("Hood=486-10200-00") << QByteArray("Hood=")
                                 << "\"[Articles] Hood\" den Wert \"\"";
    // One digit too many: the second group has three digits where the form allows two.
    QTest::newRow("wrong form") << true << QByteArray("BasePrefix.OrvexML=481-31") << QByteArray("BasePrefix.OrvexML=481-311")
                                << "\"[Articles] BasePrefix.OrvexML\" den Wert \"481-311\"; erwartet wird die Form DDD-DD";
    QTest::newRow("letter for digit") << true << QByteArray("GlassSet.Q7=7") << QByteArray("GlassSet.Q7=x")
                                      << "\"[Articles] GlassSet.Q7\"";
    // The new number still has a valid form, so only the comparison with the Standard variant can
    // find the mistake.
    QTest::newRow("joint variants differ elsewhere")
        << true << QByteArray("EvaporatingFlask.50ml.NS2429=485-11001-24") << QByteArray("EvaporatingFlask.50ml.NS2429=485-11009-24")
        << "\"[Articles] EvaporatingFlask.50ml.NS2429\" von \"[Articles] EvaporatingFlask.50ml.Standard\" nur in der letzten";
    QTest::newRow("spider leaves the family")
        << true << QByteArray("Spider.5Flasks100ml.NS2429=48-514-000-10") << QByteArray("Spider.5Flasks100ml.NS2429=48-515-000-10")
        << "\"[Articles] Spider.5Flasks100ml.NS2429\"";
    // Turns 20311 into 20310, changing just the digit that the expected message names.
    QTest::newRow("foam brake variants equal")
        << true << QByteArray("FoamBrake.NS2429=486-20311-00") << QByteArray("FoamBrake.NS2429=486-20310-00")
        << "letzten Ziffer der zweiten Zifferngruppe";
}

// Writes the altered catalogue to a temporary directory and expects Load to throw an EError that
// names both the file and the problem.
void TestCatalog::brokenCatalogue()
{
    QFETCH(bool, writeFile);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath("catalog.ini");
    if (writeFile) {
        QByteArray bytes = ShippedCatalogue();
        // If the shipped file no longer held this text, replace would change nothing and the row
        // would load an intact catalogue.
        QVERIFY(bytes.contains(from));
        bytes.replace(from, to);
        // Local to this block, so the file is flushed and closed before Load reads it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    try {
        TArticleCatalog::Load(path);
        QFAIL("a broken catalogue loaded");
    } catch (const EError& e) {
        // The message shows the path with the platform's own separators, so the expected path is
        // converted in the same way.
        QVERIFY2(e.message().contains(QDir::toNativeSeparators(path)), qPrintable(e.message()));
        QVERIFY2(e.message().contains(expected), qPrintable(e.message()));
    }
}

// In every row with a problem the expected address is empty, so a refused value must not remain in
// SalesAddress.
void TestCatalog::settings_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("problem");

    QTest::newRow("shipped") << QByteArray("[Inquiry]\r\nSalesAddress=anfrage@varnholt.de\r\n") << "anfrage@varnholt.de" << "";
    // Section and key are found whatever their case, and blanks around key and value are dropped.
    QTest::newRow("blanks and case") << QByteArray("[inquiry]\n  salesaddress =  sales@lab.example.com \n")
                                     << "sales@lab.example.com" << "";
    QTest::newRow("no file") << QByteArray() << "" << "fehlt oder kann nicht gelesen werden";
    QTest::newRow("no entry") << QByteArray("[Inquiry]\nOther=1\n") << "" << "fehlt der Eintrag \"[Inquiry] SalesAddress\"";
    QTest::newRow("no address") << QByteArray("[Inquiry]\nSalesAddress=vertrieb\n") << "" << "keine gültige E-Mail-Adresse";
    QTest::newRow("two addresses") << QByteArray("[Inquiry]\nSalesAddress=a@b.de, c@d.de\n") << "" << "keine gültige";
    // Has leading hyphens as well as a ?subject= part, so this row does not tell which of the two
    // gets it refused.
    QTest::newRow("option-like") << QByteArray("[Inquiry]\nSalesAddress=--help@x.de?subject=a\n") << "" << "keine gültige";
    // Counterpart to the refused rows: an apostrophe, a plus sign and a hyphen within a label are
    // all accepted.
    QTest::newRow("inner hyphens") << QByteArray("[Inquiry]\nSalesAddress=o'brien+1@lab-2.example.de\n")
                                   << "o'brien+1@lab-2.example.de" << "";
    QTest::newRow("hyphen ends a label") << QByteArray("[Inquiry]\nSalesAddress=a@lab-.de\n") << "" << "keine gültige";
    QTest::newRow("no dot") << QByteArray("[Inquiry]\nSalesAddress=a@localhost\n") << "" << "keine gültige";
    QTest::newRow("empty label") << QByteArray("[Inquiry]\nSalesAddress=a@lab..de\n") << "" << "keine gültige";
    QTest::newRow("no local part") << QByteArray("[Inquiry]\nSalesAddress=@lab.de\n") << "" << "keine gültige";
    // A single Latin-1 byte for the umlaut, which is not valid UTF-8. The hex escape ends before
    // the l because that is not a hex digit.
    QTest::newRow("umlaut") << QByteArray("[Inquiry]\nSalesAddress=m\xfcller@lab.de\n") << "" << "keine gültige";
}

void TestCatalog::settings()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    if (!content.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Unlike the catalogue, broken settings do not throw here. Load returns an object that carries
    // the problem as text.
    const TSettings s = TSettings::Load(path);
    QTEST(s.SalesAddress, "address");
    QFETCH(QString, problem);
    // Needs its own branch because every string contains the empty string, so contains() would
    // accept any problem.
    if (problem.isEmpty())
        QVERIFY(s.Problem().isEmpty());
    else
        QVERIFY2(s.Problem().contains(problem), qPrintable(s.Problem()));

    // Independent of the row: the settings file in the source tree must itself yield an address.
    const TSettings shipped = TSettings::Load(SourceDataDir() + "/settings.ini");
    QVERIFY(!shipped.SalesAddress.isEmpty());
}

ROTA_TEST_GUILESS_MAIN(TestCatalog)
#include "tst_catalog.moc"
