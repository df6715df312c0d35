// The route the step table declares is the route the steps take: every successor a step computes
// in the configurations tst_textfit walks is among those its row names, and the route reaches
// every step.
#include "Route.h"
#include "Screens.h"
#include "UStepTable.h"
#include "Wizard.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

// The steps reached from the welcome step along the given moves.
QSet<TStepId> Reached(const QMap<TStepId, QSet<TStepId>>& moves)
{
    QSet<TStepId> reached = {StepIds::Welcome};
    QList<TStepId> open = {StepIds::Welcome};
    while (!open.isEmpty())
        for (const TStepId next : moves.value(open.takeLast()))
            if (!reached.contains(next)) {
                reached.insert(next);
                open << next;
            }
    return reached;
}

QString Numbers(QList<TStepId> ids)
{
    std::sort(ids.begin(), ids.end());
    QStringList names;
    for (const TStepId id : ids)
        names << QString::number(id);
    return names.join(", ");
}

} // namespace

class TestRoute : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { VerifyNoWindowsLeft(); }
    void successorsDeclared_data();
    void successorsDeclared();
    void everyStepReached();
    void readmeShowsTheRoute();

private:
    // Every successor each step computed, with the first variant that gave it.
    QMap<TStepId, QMap<TStepId, QString>> Computed;
    // The steps by their frames' design names, which are their StepIds names.
    QMap<TStepId, QString> Names;
};

// Each step entered in every variant, after the entry and after each box the user may click: the
// successor it computes once stored, as Next asks for it.
void TestRoute::initTestCase()
{
    TWizard wizard;
    QVERIFY(wizard.Started());
    for (const TVariant& variant : Variants())
        VisitScreens(wizard, variant, [&](TStep* step) {
            Names[step->StepId] = step->Frame->objectName().mid(int(qstrlen("Frame")));
            QMap<TStepId, QString>& computed = Computed[step->StepId];
            if (!step->HasNextStep())
                return;
            step->Store(wizard.Config());
            const TStepId next = step->GetNextStepId();
            if (!computed.contains(next))
                computed.insert(next, QStringLiteral("model %1, glass set %2, pump %3")
                                          .arg(variant.Model)
                                          .arg(variant.GlassSet)
                                          .arg(variant.Pump));
        });
}

void TestRoute::successorsDeclared_data()
{
    QTest::addColumn<int>("id");
    for (const TStepManager::TStepRow& row : ProductStepTable())
        QTest::addRow("%d", row.Id) << int(row.Id);
}

// Every successor a step computed is one its row declares, and a step that declares none never
// has one.
void TestRoute::successorsDeclared()
{
    QFETCH(int, id);
    const TStepManager::TStepRow& row = RowOf(TStepId(id));
    const QSet<TStepId> declared(row.Next.begin(), row.Next.end());
    QVERIFY2(!declared.contains(row.Id), "a step cannot follow itself");
    QVERIFY2(Computed.contains(row.Id), "the step was never entered");
    const QMap<TStepId, QString>& computed = Computed.value(row.Id);
    QStringList faults;
    for (auto it = computed.cbegin(); it != computed.cend(); ++it)
        if (!declared.contains(it.key()))
            faults << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("goes to steps its row does not name: ") + faults.join("; ")));
    if (declared.isEmpty())
        QVERIFY2(computed.isEmpty(), "the last step has a successor");
    else
        QVERIFY2(!computed.isEmpty(), "the step never had a successor");
}

// From the welcome step, the declared route reaches every step, and so do the moves the steps
// computed; only the inquiry ends the route.
void TestRoute::everyStepReached()
{
    QMap<TStepId, QSet<TStepId>> declared, computed;
    QList<TStepId> ends;
    for (const TStepManager::TStepRow& row : ProductStepTable()) {
        declared[row.Id] = QSet<TStepId>(row.Next.begin(), row.Next.end());
        const QList<TStepId> taken = Computed.value(row.Id).keys();
        computed[row.Id] = QSet<TStepId>(taken.begin(), taken.end());
        if (row.Next.empty())
            ends << row.Id;
    }
    QCOMPARE(ends, QList<TStepId>{StepIds::Angebot});
    for (const auto& moves : {declared, computed}) {
        const QSet<TStepId> reached = Reached(moves);
        QList<TStepId> missed;
        for (const TStepManager::TStepRow& row : ProductStepTable())
            if (!reached.contains(row.Id))
                missed << row.Id;
        QVERIFY2(missed.isEmpty(), qPrintable("not reached: " + Numbers(missed)));
    }
}

// The README's route is the table's: the table between its route marks, which this test prints
// as it should read when it is not.
void TestRoute::readmeShowsTheRoute()
{
    const auto named = [this](TStepId id) { return QStringLiteral("%1 %2").arg(id).arg(Names.value(id)); };
    QString route = "| row | step | goes on to |\n|---|---|---|\n";
    int position = 0;
    for (const TStepManager::TStepRow& row : ProductStepTable()) {
        QStringList next;
        for (const TStepId id : row.Next)
            next << named(id);
        route += QStringLiteral("| %1 | %2 | %3 |\n")
                     .arg(++position)
                     .arg(named(row.Id), next.isEmpty() ? QStringLiteral("(the end)") : next.join(", "));
    }
    QFile readme(ROTA_SOURCE_DIR "/README.md");
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const QString begin = "<!-- route: the step table's, checked by tst_route -->\n", end = "<!-- /route -->";
    const qsizetype from = text.indexOf(begin), to = text.indexOf(end);
    QVERIFY2(from >= 0 && to > from, "README.md has no route marks");
    if (text.mid(from + begin.size(), to - from - begin.size()) != route) {
        for (const QString& line : route.split('\n', Qt::SkipEmptyParts))
            qInfo("%s", qPrintable(line));
        QFAIL("README.md's route is stale; the lines above are the step table's");
    }
}

ROTA_TEST_MAIN(TestRoute)
#include "tst_route.moc"
