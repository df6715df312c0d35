// Additional glass: the choice of kinds, the chain of quantity steps over the kinds checked,
// the number fields with their size labels, and what lands in the configuration.
#include "UControls.h"
#include "UKolmaris.h"
#include "Wizard.h"

#include <QApplication>
#include <QTimer>
#include <QTest>

#include <span>

namespace {

const char* const kKinds[] = {"VK", "PK", "VZ", "DS", "AK"};
const TStepId kQuantitySteps[] = {25, 26, 27, 28, 29};

// A press of a mouse button on a control, as a user makes it.
void Press(const TWizard& w, const QString& name, Qt::MouseButton button)
{
    QWidget* label = w.Find(name);
    if (!label) {
        QTest::qFail(qPrintable(QStringLiteral("no control %1 on step %2").arg(name).arg(w.CurrentId())), __FILE__, __LINE__);
        return;
    }
    QTest::mousePress(label, button);
    QTest::mouseRelease(label, button);
}

QString Field(const TWizard& w, const QString& name)
{
    return w.Find<QLineEdit>(name)->text();
}

// The first and last row of each quantity step, by kind.
struct TRowNames {
    QString FirstEdit, FirstLabel, LastEdit, LastLabel;
};
TRowNames Rows(int kind)
{
    static const char* const first[] = {"50", "500", "500", "6DH", "100"};
    static const char* const last[] = {"3000", "2000", "1500", "K100", "3000"};
    const QString k = kKinds[kind];
    return {"EditNum" + k + "Num" + first[kind], "LblNum" + k + "Num" + first[kind],
            "EditNum" + k + "Num" + last[kind], "LblNum" + k + "Num" + last[kind]};
}

std::span<std::int32_t> Counts(TKolmaris& c, int kind)
{
    switch (kind) {
    case 0: return c.CountVK;
    case 1: return c.CountPK;
    case 2: return c.CountVZ;
    case 3: return c.CountDS;
    default: return c.CountAK;
    }
}

// Runs action, and tells whether a modal window opened meanwhile (it is closed at once).
bool OpensModal(const std::function<void()>& action)
{
    bool opened = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    closer.start(10);
    action();
    return opened;
}

} // namespace

class TestGlassQuantity : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void chain_data();
    void chain();
    void uncheckedKindAfterBack();
    void countsOfAPathLeftAtTheBaseSummary();
    void pictureOfTheKindClicked();
    void everyRowItsOwnEntry_data();
    void everyRowItsOwnEntry();
    void sizeLabels();
    void numberFields();
    void notAWholeNumber();
    void enteringAQuantityStep();
};

// Every combination of checked kinds: the wizard visits exactly their quantity steps in kind
// order, then the chillers; the counts entered are stored, those of unchecked kinds cleared.
void TestGlassQuantity::chain_data()
{
    QTest::addColumn<int>("mask");
    for (int mask = 0; mask < 32; ++mask) {
        QStringList kinds;
        for (int kind = 0; kind < 5; ++kind)
            if (mask & (1 << kind))
                kinds << kKinds[kind];
        QTest::newRow(qPrintable(kinds.isEmpty() ? QString("none") : kinds.join('+'))) << mask;
    }
}

void TestGlassQuantity::chain()
{
    QFETCH(int, mask);
    auto w = StartAt(StepIds::GlasAuswahl);
    QVERIFY(w);
    for (int kind = 0; kind < 5; ++kind) {
        std::ranges::fill(Counts(w->Config(), kind), 7); // left over from an earlier pass
        if (mask & (1 << kind))
            w->Click(QString("CheckGlasAuswahl") + kKinds[kind]);
    }
    w->Next();

    QList<TStepId> expected, visited;
    for (int kind = 0; kind < 5; ++kind)
        if (mask & (1 << kind))
            expected << kQuantitySteps[kind];
    expected << 30;
    while (visited.size() < 7) {
        const TStepId id = w->CurrentId();
        visited << id;
        if (id == 30 || id < 25 || id > 29)
            break;
        const TRowNames rows = Rows(id - 25);
        Press(*w, rows.FirstLabel, Qt::LeftButton);
        Press(*w, rows.LastLabel, Qt::LeftButton);
        Press(*w, rows.LastLabel, Qt::LeftButton);
        w->Next();
    }
    QCOMPARE(visited, expected);

    for (int kind = 0; kind < 5; ++kind) {
        const bool checked = mask & (1 << kind);
        const std::span<std::int32_t> counts = Counts(w->Config(), kind);
        std::vector<std::int32_t> want(counts.size(), 0);
        if (checked) {
            want.front() = 1;
            want.back() = 2;
        }
        QCOMPARE(std::vector<std::int32_t>(counts.begin(), counts.end()), want);
    }
    const TKolmaris& c = w->Config();
    QCOMPARE((QList<bool>{c.ExtraVK, c.ExtraPK, c.ExtraVZ, c.ExtraDS, c.ExtraAK}),
             (QList<bool>{bool(mask & 1), bool(mask & 2), bool(mask & 4), bool(mask & 8), bool(mask & 16)}));
}

// Quantities entered on the powder-flask step are dropped when the kind is unchecked again.
void TestGlassQuantity::uncheckedKindAfterBack()
{
    auto w = StartAt(StepIds::GlasAuswahl);
    QVERIFY(w);
    w->Click("CheckGlasAuswahlPK");
    w->Click("CheckGlasAuswahlAK");
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(26));
    Press(*w, "LblNumPKNum1000", Qt::LeftButton);
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(29));
    QCOMPARE(w->Config().CountPK[1], 1);

    w->Back();
    w->Back();
    QCOMPARE(w->CurrentId(), TStepId(24));
    w->Click("CheckGlasAuswahlPK");
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(29));
    QCOMPARE(w->Config().CountPK, (std::array<std::int32_t, 3>{0, 0, 0}));
    QVERIFY(!w->Config().ExtraPK);

    // Back to step 24 and forward again: the quantity steps start from zeros.
    Press(*w, "LblNumAKNum250", Qt::LeftButton);
    w->Back();
    w->Next();
    QCOMPARE(Field(*w, "EditNumAKNum250"), QString("0"));
}

// Glass counted after the base summary, then back to it and on again: no screen and no order list
// has that glass any more, and a new visit of the glass steps starts from zeros.
void TestGlassQuantity::countsOfAPathLeftAtTheBaseSummary()
{
    auto w = StartAt(StepIds::GlasAuswahl);
    QVERIFY(w);
    w->Click("CheckGlasAuswahlVK");
    w->Next();
    Press(*w, "LblNumVKNum50", Qt::LeftButton);
    Press(*w, "LblNumVKNum50", Qt::LeftButton);
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(30));
    const auto hasFlasks = [&] {
        for (const TOrderItem& item : w->Config().BuildOrderList())
            if (item.Description.startsWith("Verdampfungskolben"))
                return true;
        return false;
    };
    QVERIFY(hasFlasks());
    while (w->CurrentId() != StepIds::Zusammenfassung)
        w->Back();
    for (const TStepId step : {StepIds::Vakuum, StepIds::ZusammenfassungVakuum, StepIds::GlasAuswahl}) {
        QVERIFY(OpensModal([&] { w->Rota().BtCartClick(); })); // the cart stores the step first
        QVERIFY2(!hasFlasks(), qPrintable(QString("on step %1").arg(w->CurrentId())));
        QVERIFY(w->NextUntil(step));
    }
    w->Click("CheckGlasAuswahlVK");
    w->Next();
    QCOMPARE(Field(*w, "EditNumVKNum50"), QString("0"));
}

// Checking and unchecking both show the kind's picture and name; a forward entry hides the panel,
// and the next click on the same kind brings it back.
void TestGlassQuantity::pictureOfTheKindClicked()
{
    auto w = StartAt(StepIds::GlasAuswahl, {.Language = "English"});
    QVERIFY(w);
    auto* panel = w->Find("PnGlasAuswahlPic");
    auto* name = w->Find<QLabel>("LblGlasAuswahlImageDetail");
    QVERIFY(panel->isHidden());

    w->PictureRequests.clear();
    w->Click("CheckGlasAuswahlDS");
    QVERIFY(!panel->isHidden());
    QCOMPARE(name->text(), QString("Distillation spiders")); // the box's translated caption
    w->Click("CheckGlasAuswahlAK");
    w->Click("CheckGlasAuswahlAK");                           // unchecking: same picture, no new request
    QCOMPARE(name->text(), QString("Receiving flasks"));
    w->Click("CheckGlasAuswahlDS");
    QCOMPARE(w->PictureRequests, (QList<std::uint8_t>{36, 37, 36}));
    QCOMPARE(w->Find<QAbstractButton>("CheckGlasAuswahlDS")->isChecked(), false);

    // Leave forward (nothing checked), come back forward: nothing checked, no picture.
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(30));
    w->Back();
    w->Click("CheckGlasAuswahlVZ");
    w->Back(); // to step 12 ...
    QVERIFY(w->NextUntil(24)); // ... and forward again
    QVERIFY(panel->isHidden());
    for (const char* kind : kKinds)
        QVERIFY(!w->Find<QAbstractButton>(QString("CheckGlasAuswahl") + kind)->isChecked());
    w->PictureRequests.clear();
    w->Click("CheckGlasAuswahlVZ");
    QVERIFY(!panel->isHidden());
    QCOMPARE(w->PictureRequests, (QList<std::uint8_t>{34}));
}

void TestGlassQuantity::everyRowItsOwnEntry_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("rows"); // top to bottom
    QTest::newRow("VK") << 0 << QStringList{"50", "100", "250", "500", "1000", "2000", "3000"};
    QTest::newRow("PK") << 1 << QStringList{"500", "1000", "2000"};
    QTest::newRow("VZ") << 2 << QStringList{"500", "1500"};
    QTest::newRow("DS") << 3 << QStringList{"6DH", "12DH", "20DH", "K50", "K100"};
    QTest::newRow("AK") << 4 << QStringList{"100", "250", "500", "1000", "2000", "3000"};
}

// Row i pressed i + 1 times lands as i + 1 in entry i, so two swapped rows show.
void TestGlassQuantity::everyRowItsOwnEntry()
{
    QFETCH(int, kind);
    QFETCH(QStringList, rows);
    auto w = StartAt(StepIds::GlasAuswahl);
    QVERIFY(w);
    w->Click(QString("CheckGlasAuswahl") + kKinds[kind]);
    w->Next();
    QCOMPARE(w->CurrentId(), kQuantitySteps[kind]);
    const QString k = kKinds[kind];
    std::vector<std::int32_t> expected;
    for (int i = 0; i < rows.size(); ++i) {
        for (int press = 0; press <= i; ++press)
            Press(*w, "LblNum" + k + "Num" + rows[i], Qt::LeftButton);
        QCOMPARE(Field(*w, "EditNum" + k + "Num" + rows[i]), QString::number(i + 1));
        expected.push_back(i + 1);
    }
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(30));
    const std::span<std::int32_t> counts = Counts(w->Config(), kind);
    QCOMPARE(std::vector<std::int32_t>(counts.begin(), counts.end()), expected);
}

void TestGlassQuantity::sizeLabels()
{
    auto w = StartAt(StepIds::GlasAuswahl);
    QVERIFY(w);
    w->Click("CheckGlasAuswahlVK");
    w->Next();
    for (int i = 0; i < 3; ++i)
        Press(*w, "LblNumVKNum50", Qt::LeftButton);
    QCOMPARE(Field(*w, "EditNumVKNum50"), QString("3"));
    Press(*w, "LblNumVKNum50", Qt::RightButton);
    QCOMPARE(Field(*w, "EditNumVKNum50"), QString("2"));
    Press(*w, "LblNumVKNum50", Qt::MiddleButton);
    QCOMPARE(Field(*w, "EditNumVKNum50"), QString("1"));
    QCOMPARE(Field(*w, "EditNumVKNum100"), QString("0")); // each label steps its own row only

    // The limits 0 and 99.
    Press(*w, "LblNumVKNum250", Qt::RightButton);
    QCOMPARE(Field(*w, "EditNumVKNum250"), QString("0"));
    w->Find<QLineEdit>("EditNumVKNum3000")->setText("98");
    Press(*w, "LblNumVKNum3000", Qt::LeftButton);
    Press(*w, "LblNumVKNum3000", Qt::LeftButton);
    QCOMPARE(Field(*w, "EditNumVKNum3000"), QString("99"));
    QVERIFY(w->Messages.Texts().isEmpty());
}

// The fields take digits only, two at most; "07" counts as 7.
void TestGlassQuantity::numberFields()
{
    auto w = StartAt(StepIds::GlasAuswahl);
    QVERIFY(w);
    w->Click("CheckGlasAuswahlVZ");
    w->Next();
    auto* field = w->Find<QLineEdit>("EditNumVZNum1500");
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "a-1 ,x2.9");
    QCOMPARE(field->text(), QString("12"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QString("1"));
    QTest::keyClicks(field, "x");
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, "07");
    QCOMPARE(field->text(), QString("07"));
    w->Next();
    QCOMPARE(w->Config().CountVZ[1], 7);

    w->Back();
    Press(*w, "LblNumVZNum1500", Qt::LeftButton);
    QCOMPARE(field->text(), QString("8"));
}

// A field holding no whole number: the conversion message, and the wizard stays where it is.
void TestGlassQuantity::notAWholeNumber()
{
    auto w = StartAt(StepIds::GlasAuswahl);
    QVERIFY(w);
    w->Click("CheckGlasAuswahlAK");
    w->Next();
    Press(*w, "LblNumAKNum100", Qt::LeftButton);
    w->Find<QLineEdit>("EditNumAKNum500")->clear();
    w->Find<QLineEdit>("EditNumAKNum1000")->setText("x");

    Press(*w, "LblNumAKNum1000", Qt::LeftButton);
    QCOMPARE(w->Messages.Texts(), QStringList{QString::fromUtf8("'x' ist kein gültiger Integerwert")});
    QCOMPARE(Field(*w, "EditNumAKNum1000"), QString("x"));

    w->Messages.Messages.clear();
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(29));
    QCOMPARE(w->Messages.Texts(), QStringList{QString::fromUtf8("'' ist kein gültiger Integerwert")});
    QCOMPARE(w->Config().CountAK[0], 1); // the rows above the faulty one are written
    QCOMPARE(Field(*w, "EditNumAKNum500"), QString());

    w->Messages.Messages.clear();
    QVERIFY(!OpensModal([&] { QTest::mouseClick(w->Find<QPushButton>("BtCart"), Qt::LeftButton); }));
    QCOMPARE(w->Messages.Texts().size(), 1);
    QVERIFY(w->Find<QPushButton>("BtNext")->isEnabled());
}

void TestGlassQuantity::enteringAQuantityStep()
{
    auto w = StartAt(StepIds::GlasAuswahl);
    QVERIFY(w);
    w->Click("CheckGlasAuswahlVK");
    w->Click("CheckGlasAuswahlDS");
    w->PictureRequests.clear();
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(25));
    QCOMPARE(w->PictureRequests, QList<std::uint8_t>{32});
    for (const char* size : {"50", "100", "250", "500", "1000", "2000", "3000"})
        QCOMPARE(Field(*w, QString("EditNumVKNum") + size), QString("0"));
    QCOMPARE(w->Find("PnMain")->toolTip(),
             QString::fromUtf8("Durch Anklicken der Beschriftung mit der linken\noder rechten Maustaste läßt sich "
                               "die Stückzahl\nvergrößern bzw. verkleinern."));
    QVERIFY(w->Find<QPushButton>("BtCart")->isVisibleTo(&w->Rota()));
    QCOMPARE(w->Find<QLabel>("LblProgress")->text(), QString("Glaskolben"));

    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(28));
    QCOMPARE(w->PictureRequests, QList<std::uint8_t>{32}); // the spiders have no picture
    QVERIFY(w->Find("PnNumDSPic")->isHidden());
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(30));
}

ROTA_TEST_MAIN(TestGlassQuantity)
#include "tst_glassquantity.moc"
