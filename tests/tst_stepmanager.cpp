// The step base and the step manager, driven with spy steps that log every operation.
#include "TestSupport.h"
#include "UControls.h"
#include "UKolmaris.h"
#include "UStepManager.h"
#include "UStepTable.h"
#include "UTranslate.h"
#include "Wizard.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QTest>

#include <typeinfo>

namespace {

QStringList Log;

// A designed frame in miniature: a panel with one label.
class TSpyFrame : public TFrameBase
{
public:
    explicit TSpyFrame(QWidget* owner)
        : TFrameBase(owner)
    {
        setObjectName("FrameSpy");
        Panel = new TCoolPanel(this);
        Panel->setObjectName("PnMain");
        Panel->setFrameShape(QFrame::Box);
        Panel->resize(705, 393);
        FinishSetup();
    }
    QWidget* MainPanel() const override { return Panel; }
    TCoolPanel* Panel;
};

// Logs its operations as "<id>:<operation>" and answers as told.
class TSpyStep : public TStep
{
public:
    TSpyStep(QWidget* owner, TStepId id, TStepId next)
        : TStep(owner, id)
    {
        Frame = std::make_unique<TSpyFrame>(owner);
        NextStepId = next;
        // A caption without a key: its text in every language.
        Progress = {CaptionText.constData(), ""};
        ProgressCaption = TextOf(Progress);
        Note("Build");
    }
    bool AllowNext = true;
    bool AllowBack = true;
    bool Cart = false;
    TStepId Target = 0; // when set, GetNextStepId answers this instead of NextStepId

    TKolmaris* Seen = nullptr;

    bool HasNextStep() override { Note("HasNextStep"); return TStep::HasNextStep(); }
    TStepId GetNextStepId() override { Note("GetNextStepId"); return Target ? Target : TStep::GetNextStepId(); }
    bool CanGoNext() override { Note("CanGoNext"); return AllowNext; }
    bool CanGoBack() override { Note("CanGoBack"); return AllowBack; }
    bool CartButtonVisible() override { return Cart; }
    bool SampleNoteVisible() override { return StepId == 6; }
    void Enter(TKolmaris& c) override { TStep::Enter(c); Seen = Config; Note("Enter"); }
    void Translate() override { Note("Translate"); }
    void ShowFrame() override { TStep::ShowFrame(); Note("ShowFrame"); }
    void HideFrame() override { TStep::HideFrame(); Note("HideFrame"); }
    void Store(TKolmaris&) override { Note("Store"); }

private:
    void Note(const char* what) { Log << QString("%1:%2").arg(StepId).arg(what); }
    const QByteArray CaptionText = QString("Caption %1").arg(StepId).toUtf8();
};

TStepManager::TStepRow Row(TStepId id, TStepId next, unsigned events = TStepManager::None)
{
    return {id, [next](QWidget* owner, TStepId stepId) { return std::make_unique<TSpyStep>(owner, stepId, next); },
            events};
}

// The state events of the manager, as the main window would see them.
struct TState {
    bool Next = false, Back = false, Cart = false, Sample = false;
    TObject* NextSender = nullptr;
    QString Caption;
    QStringList Order;
};

// What every move reports, in this order, whether or not it changed the step: the move's end last.
const QStringList kMoveReports{"next", "back", "cart", "caption", "sample", "moved"};

} // namespace

class TestStepManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void init();
    void stepBase();
    void frameOwnsItsPanel();
    void build();
    void nextCallingOrder();
    void nextRefused();
    void nextWithoutSuccessor();
    void backShowsTheStepAsLeft();
    void backRefusedAndEmptyHistory();
    void historyAfterChangingPath();
    void translateAllAndWiring();
    void builtWhenFirstNeeded();
    void builtAheadWhenIdle();
    void productStepTable_data();
    void productStepTable();
    void productStepsAfterStartUp();
    void lateFramesTranslatedAsAtStartUp();

private:
    void Make(const std::vector<TStepManager::TStepRow>& rows);
    TSpyStep* Spy(TStepId id) { return static_cast<TSpyStep*>(Manager->FindStep(id)); }

    std::unique_ptr<QWidget> Owner;
    std::unique_ptr<TStepManager> Manager;
    TKolmaris Config;
    TState State;
};

void TestStepManager::init()
{
    Manager.reset();
    Owner = std::make_unique<QWidget>();
    Owner->resize(775, 540);
    Log.clear();
    State = {};
}

void TestStepManager::cleanup()
{
    Manager.reset();
    Owner.reset();
    VerifyNoWindowsLeft();
}

void TestStepManager::Make(const std::vector<TStepManager::TStepRow>& rows)
{
    Manager = std::make_unique<TStepManager>(Owner.get());
    Manager->OnNextEnabled = [this](TObject* s, bool v) {
        State.Next = v;
        State.NextSender = s;
        State.Order << "next";
    };
    Manager->OnBackEnabled = [this](TObject*, bool v) { State.Back = v; State.Order << "back"; };
    Manager->OnCartVisible = [this](TObject*, bool v) { State.Cart = v; State.Order << "cart"; };
    Manager->OnProgressCaption = [this](TObject*, const QString& c) { State.Caption = c; State.Order << "caption"; };
    Manager->OnSampleNoteVisible = [this](TObject*, bool v) { State.Sample = v; State.Order << "sample"; };
    Manager->OnMoveFinished = [this](TObject* s) {
        QCOMPARE(s, Manager.get());
        State.Order << "moved";
    };
    Manager->Build(Config, rows);
}

void TestStepManager::stepBase()
{
    TSpyStep step(Owner.get(), 9, 0);
    QCOMPARE(step.ProgressCaption, QString("Caption 9"));
    QVERIFY(!step.HasNextStep());
    step.SetNextStepId(31);
    QVERIFY(step.HasNextStep());
    step.SetNextStepId(0);
    QVERIFY(!step.HasNextStep());

    // -1 is the immediate switch, 1 blend step; PictureId follows without a handler too.
    step.ShowPicture(52, nullptr, 7);
    QCOMPARE(step.PictureId, 52);
    QList<int> delivered;
    step.OnShowPicture = [&](TObject* sender, TImage*, std::uint8_t n, int steps) {
        QCOMPARE(sender, &step);
        delivered << n << steps;
    };
    step.ShowPicture(51, nullptr, -1);
    step.ShowPicture(60, nullptr, 7);
    QCOMPARE(delivered, (QList<int>{51, 1, 60, 7}));

    // The panel goes to (8, 80) on the owner, without border, when entered and shown.
    step.Enter(Config);
    step.ShowFrame();
    QWidget* panel = step.Frame->MainPanel();
    QCOMPARE(panel->parentWidget(), Owner.get());
    QCOMPARE(panel->pos(), QPoint(8, 80));
    QCOMPARE(static_cast<QFrame*>(panel)->frameShape(), QFrame::NoFrame);
    QVERIFY(!panel->isHidden());
    step.HideFrame();
    QVERIFY(panel->isHidden());
    QCOMPARE(panel->parentWidget(), Owner.get());

    struct TFrameless : TStep {
        TFrameless() : TStep(nullptr, 2) {}
        void Translate() override {}
    } frameless;
    frameless.ShowFrame();
    frameless.HideFrame();
    frameless.Enter(Config);
    QCOMPARE(frameless.Config, &Config);
}

void TestStepManager::frameOwnsItsPanel()
{
    QPointer<QWidget> panel;
    {
        TSpyStep step(Owner.get(), 5, 0);
        panel = step.Frame->MainPanel();
        step.ShowFrame();
        QCOMPARE(panel->parentWidget(), Owner.get());
    }
    QVERIFY(panel.isNull());
    QVERIFY(Owner->findChildren<QWidget*>().isEmpty());
}

void TestStepManager::build()
{
    Make({Row(2, 3), Row(3, 4, TStepManager::NextEnabled)});
    QCOMPARE(Manager->Current()->StepId, 2);
    // Only the first step is built.
    QCOMPARE(Log, QStringList({"2:Build", "2:Enter", "2:ShowFrame", "2:HasNextStep"}));
    QCOMPARE(Spy(2)->Seen, &Config);
    QVERIFY(State.Next);
    QVERIFY(!State.Back && !State.Cart && !State.Sample);
    QCOMPARE(State.Caption, QString("Caption 2"));
    QCOMPARE(State.Order, kMoveReports);
    QVERIFY(!Spy(2)->Frame->MainPanel()->isHidden());
    QVERIFY(Spy(3)->Frame->MainPanel()->parentWidget() != Owner.get());
}

void TestStepManager::nextCallingOrder()
{
    Make({Row(2, 3), Row(3, 4), Row(6, 7)});
    Spy(3)->Cart = true;
    Spy(3)->Target = 6;
    Log.clear();
    State.Order.clear();
    Manager->Next();
    QCOMPARE(Log, QStringList({"2:CanGoNext", "2:HasNextStep", "2:Store", "2:GetNextStepId", "3:Enter",
                               "3:ShowFrame", "2:HideFrame", "3:HasNextStep"}));
    QCOMPARE(Manager->History(), QList<TStepId>({2}));
    QVERIFY(State.Next && State.Back && State.Cart && !State.Sample);
    QCOMPARE(State.Caption, QString("Caption 3"));
    QCOMPARE(State.Order, kMoveReports);

    Manager->Next();
    QCOMPARE(Manager->Current()->StepId, 6);
    QVERIFY(State.Sample && !State.Cart);
    QCOMPARE(Manager->History(), QList<TStepId>({2, 3}));
}

void TestStepManager::nextRefused()
{
    TMessageRecorder messages;
    Make({Row(2, 3), Row(3, 4)});
    Spy(2)->AllowNext = false;
    Log.clear();
    State.Order.clear();
    Manager->Next();
    QCOMPARE(Log, QStringList({"2:CanGoNext", "2:HasNextStep"})); // the second is the refresh
    QCOMPARE(Manager->Current()->StepId, 2);
    QVERIFY(Manager->History().isEmpty());
    QVERIFY(messages.Messages.isEmpty());
    QCOMPARE(State.Order, kMoveReports);
}

void TestStepManager::nextWithoutSuccessor()
{
    TMessageRecorder messages;
    Make({Row(2, 0), Row(3, 99)});
    QVERIFY(!State.Next);
    Log.clear();
    Manager->Next();
    QCOMPARE(messages.Messages.size(), 1);
    QCOMPARE(messages.Messages[0].Text, QString("Nachfolger nicht gefunden!"));
    QCOMPARE(messages.Messages[0].Caption, QString("Um Gottes Willen:"));
    QVERIFY(!Log.contains("2:Store"));

    // A successor no step carries: the store stays done, the wizard stays.
    Spy(2)->SetNextStepId(3);
    Manager->Next();
    Log.clear();
    Manager->Next();
    QCOMPARE(Manager->Current()->StepId, 3);
    QVERIFY(Log.contains("3:Store"));
    QCOMPARE(messages.Texts(), QStringList({"Nachfolger nicht gefunden!", "Nachfolger nicht gefunden!"}));
    QCOMPARE(Manager->History(), QList<TStepId>({2}));
}

void TestStepManager::backShowsTheStepAsLeft()
{
    Make({Row(2, 3), Row(3, 4)});
    Manager->Next();
    Log.clear();
    State.Order.clear();
    Manager->Back();
    QCOMPARE(Log, QStringList({"3:CanGoBack", "2:ShowFrame", "3:HideFrame", "2:HasNextStep"}));
    QCOMPARE(State.Order, kMoveReports);
    QCOMPARE(Manager->Current()->StepId, 2);
    QVERIFY(!State.Back);
    QVERIFY(Spy(3)->Frame->MainPanel()->isHidden());
}

void TestStepManager::backRefusedAndEmptyHistory()
{
    TMessageRecorder messages;
    Make({Row(2, 3), Row(3, 4)});
    Manager->Back();
    QCOMPARE(messages.Messages.size(), 1);
    QCOMPARE(messages.Messages[0].Text, QString("Vorgänger nicht gefunden!"));
    QCOMPARE(messages.Messages[0].Caption, QString("Um Gottes Willen:"));

    Manager->Next();
    Spy(3)->AllowBack = false;
    State.Order.clear();
    Manager->Back();
    QCOMPARE(Manager->Current()->StepId, 3);
    QCOMPARE(Manager->History(), QList<TStepId>({2}));
    QCOMPARE(State.Order, kMoveReports);
    QCOMPARE(messages.Messages.size(), 1);
}

void TestStepManager::historyAfterChangingPath()
{
    // 5 -> 6 -> 7, back twice, then a choice on 5 that skips 6.
    Make({Row(2, 3), Row(3, 4), Row(4, 5), Row(5, 6), Row(6, 7), Row(7, 8)});
    for (int i = 0; i < 5; ++i)
        Manager->Next();
    QCOMPARE(Manager->Current()->StepId, 7);
    Manager->Back();
    Manager->Back();
    QCOMPARE(Manager->Current()->StepId, 5);
    Spy(5)->Target = 7;
    Log.clear();
    Manager->Next();
    QCOMPARE(Manager->History(), QList<TStepId>({2, 3, 4, 5}));
    QCOMPARE(Manager->Current()->StepId, 7);
    QVERIFY(Log.contains("7:Enter"));
    QVERIFY(!Log.contains("6:Enter"));
}

void TestStepManager::translateAllAndWiring()
{
    Make({Row(2, 3), Row(3, 4, TStepManager::NextEnabled | TStepManager::RequestNext),
          Row(4, 5, TStepManager::Picture | TStepManager::Details), Row(5, 6)});
    Spy(4);
    Log.clear();
    State.Order.clear();
    Manager->TranslateAll();
    // The steps built so far, in table order; the others as they are built.
    QCOMPARE(Log, QStringList({"2:Translate", "4:Translate"}));
    QCOMPARE(State.Order, QStringList({"caption"}));

    // N reaches the main window with the step as sender; R moves the wizard on.
    Manager->Next();
    QCOMPARE(State.NextSender, Manager.get());
    TSpyStep* three = Spy(3);
    QVERIFY(three->OnNextEnabled);
    QVERIFY(!Spy(2)->OnNextEnabled && !Spy(2)->OnRequestNext && !Spy(2)->OnShowPicture);
    three->SetNextEnabled(false);
    QCOMPARE(State.NextSender, three);
    QVERIFY(!State.Next);
    three->RequestNext();
    QCOMPARE(Manager->Current()->StepId, 4);

    // P and D are copies of the handlers as they were when the steps were built.
    QVERIFY(!Spy(4)->OnShowPicture && !Spy(4)->OnShowDetails);
    int pictures = 0, details = 0;
    Manager.reset();
    Manager = std::make_unique<TStepManager>(Owner.get());
    Manager->PictureHandler = [&](TObject*, TImage*, std::uint8_t, int) { ++pictures; };
    Manager->DetailsHandler = [&](TObject*, const QString&, const QString&) { ++details; };
    Manager->Build(Config, {Row(2, 3), Row(4, 5, TStepManager::Picture | TStepManager::Details)});
    Spy(4)->ShowPicture(1, nullptr, -1);
    Spy(4)->ShowDetails();
    Spy(2)->ShowPicture(1, nullptr, -1);
    QCOMPARE(pictures, 1);
    QCOMPARE(details, 1);
}

void TestStepManager::builtWhenFirstNeeded()
{
    Make({Row(2, 3), Row(3, 4), Row(4, 5), Row(5, 6)});
    QVERIFY(Manager->IsBuilt(2));
    QVERIFY(!Manager->IsBuilt(3) && !Manager->IsBuilt(4) && !Manager->IsBuilt(5));
    QCOMPARE(Owner->findChildren<TSpyFrame*>().size(), 1);
    QVERIFY(!Manager->IsBuilt(99));

    // Before the translation a step is built untranslated; TranslateAll reaches it.
    Spy(5);
    Manager->TranslateAll();
    Log.clear();
    // Entered for the first time: built and translated before it is entered.
    Manager->Next();
    QCOMPARE(Log, QStringList({"2:CanGoNext", "2:HasNextStep", "2:Store", "2:GetNextStepId", "3:Build", "3:Translate",
                               "3:Enter", "3:ShowFrame", "2:HideFrame", "3:HasNextStep"}));
    // Found: built once, whoever asks.
    Log.clear();
    TSpyStep* four = Spy(4);
    QVERIFY(four && Spy(4) == four && Manager->IsBuilt(4));
    QCOMPARE(Log, QStringList({"4:Build", "4:Translate"}));
    QCOMPARE(Manager->FindStep(99), nullptr);
    // Back reaches the steps of the history, all built; no step is built twice.
    Manager->Back();
    QCOMPARE(Manager->Current()->StepId, 2);
    QCOMPARE(Owner->findChildren<TSpyFrame*>().size(), 4);
}

void TestStepManager::builtAheadWhenIdle()
{
    const auto settle = [] {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    };
    Make({Row(2, 3), Row(3, 4), Row(4, 5), Row(5, 6), Row(6, 7), Row(7, 8)});
    Manager->TranslateAll();
    Log.clear();
    Manager->BuildAheadWhenIdle(3);
    QVERIFY(!Manager->IsBuilt(3));
    // One step per pass of the event loop: what is posted meanwhile does not wait for them all.
    QMetaObject::invokeMethod(Owner.get(), [] { Log << "posted"; }, Qt::QueuedConnection);
    QTRY_VERIFY(Manager->IsBuilt(5));
    QCOMPARE(Log.filter(":"), QStringList({"3:Build", "3:Translate", "4:Build", "4:Translate", "5:Build", "5:Translate"}));
    QVERIFY(Log.indexOf("posted") >= 0 && Log.indexOf("posted") < Log.indexOf("5:Build"));
    // No further than asked.
    settle();
    QVERIFY(!Manager->IsBuilt(6));

    // Each move looks ahead of the new current step.
    Manager->Next();
    QTRY_VERIFY(Manager->IsBuilt(6));
    settle();
    QVERIFY(!Manager->IsBuilt(7));
    QCOMPARE(Owner->findChildren<TSpyFrame*>().size(), 5);

    // A manager that goes while it builds leaves nothing pending.
    Make({Row(2, 3), Row(3, 4), Row(4, 5)});
    Manager->BuildAheadWhenIdle(2);
    Manager.reset();
    Log.clear();
    settle();
    QVERIFY(Log.isEmpty());
}

void TestStepManager::productStepTable_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("next");     // NextStepId right after creation
    QTest::addColumn<QString>("events");
    QTest::addColumn<bool>("cart");
    QTest::addColumn<QString>("progress"); // the key the progress caption is looked up with
    const struct {
        int Id;
        const char* Type;
        int Next;
        const char* Events;
        bool Cart;
        const char* Progress;
    } rows[] = {
        {2, "TStepWelcome", 3, "", false, "Progress.Willkommen"},
        {3, "TStepBasisAll", 4, "NR", false, "Progress.Vorteile"},
        {4, "TStepBasisFragen", 0, "NR", false, "Progress.Basis"},
        {5, "TStepBasis", 5, "PD", false, "Progress.Basis"},
        {6, "TStepLift", 0, "P", false, "Progress.Basis"},
        {7, "TStepGlasFragen", 0, "NR", false, "Progress.Glas"},
        {8, "TStepGlas", 9, "P", false, "Progress.Glas"},
        {9, "TStepGlasBesch", 31, "", false, "Progress.Glas"},
        {31, "TStepZubehoer1", 10, "P", false, "Progress.Zubehoer"},
        {10, "TStepGlasSchliff", 11, "", false, "Progress.Glasschliff"},
        {11, "TStepZusammenfassung", 13, "P", true, ""},
        {13, "TStepVakuum", 1, "", true, "Progress.Vakuumzubehoer"},
        {14, "TStepVakuumQuelle", 1, "", true, "Progress.Vakuumzubehoer"},
        {12, "TStepZusammenfassungVakuum", 24, "P", true, "Progress.Vakuumzubehoer"},
        {23, "TStepVakuumKontrolleZub2", 12, "P", true, "Progress.Vakuumzubehoer"},
        {21, "TStepVakuumKontrolle", 1, "", true, "Progress.Vakuumzubehoer"},
        {17, "TStepPumpeCType", 18, "", false, "Progress.Vakuumzubehoer"},
        {15, "TStepPumpeED", 1, "PD", true, "Progress.Vakuumzubehoer"},
        {16, "TStepPumpeEDValveZub", 19, "PD", true, "Progress.Vakuumzubehoer"},
        {18, "TStepPumpeC", 1, "PD", true, "Progress.Vakuumzubehoer"},
        {19, "TStepPumpeCVarioZub", 12, "P", true, "Progress.Vakuumzubehoer"},
        {20, "TStepPumpeCValveZub", 12, "P", true, "Progress.Vakuumzubehoer"},
        {22, "TStepVakuumKontrolleZub1", 12, "P", true, "Progress.Vakuumzubehoer"},
        {24, "TStepGlasAuswahl", 1, "P", true, "Progress.Glaskolben"},
        {25, "TStepNumVK", 1, "P", true, "Progress.Glaskolben"},
        {26, "TStepNumPK", 1, "P", true, "Progress.Glaskolben"},
        {27, "TStepNumVZ", 1, "P", true, "Progress.Glaskolben"},
        {28, "TStepNumDS", 1, "", true, "Progress.Glaskolben"},
        {29, "TStepNumAK", 30, "P", true, "Progress.Glaskolben"},
        {30, "TStepUmlaufkuehler", 32, "P", true, "Progress.Kuehler"},
        {32, "TStepZubehoer2", 33, "P", true, "Progress.Zubehoer"},
        {33, "TStepAngebot", 0, "", true, "Progress.Kontakt"},
    };
    int position = 0;
    for (const auto& r : rows)
        QTest::addRow("%d %s", r.Id, r.Type) << position++ << r.Id << QByteArray(r.Type) << r.Next << QString(r.Events)
                                             << r.Cart << QString(r.Progress);
}

// The product's steps against the designed table: order, class, successor at creation, the
// events wired into each, the cart button and the progress caption's key.
void TestStepManager::productStepTable()
{
    QFETCH(int, position);
    QFETCH(int, id);
    QFETCH(QByteArray, type);
    QFETCH(int, next);
    QFETCH(QString, events);
    QFETCH(bool, cart);
    QFETCH(QString, progress);

    TWizard w;
    QVERIFY(w.Started());
    // Steps are built in the table's order.
    QCOMPARE(int(ProductStepTable().size()), 32);
    QCOMPARE(int(ProductStepTable()[std::size_t(position)].Id), id);
    TStep* step = w.Manager().FindStep(TStepId(id));
    QVERIFY(step);
    QCOMPARE(int(step->StepId), id);
    const QByteArray actual = typeid(*step).name(); // "12TStepWelcome" (Itanium) or "class TStepWelcome"
    QVERIFY2(actual == QByteArray::number(type.size()) + type || actual == "class " + type, actual.constData());
    QCOMPARE(int(step->NextStepId), next);
    QString wired;
    if (step->OnNextEnabled)
        wired += 'N';
    if (step->OnRequestNext)
        wired += 'R';
    if (step->OnShowPicture)
        wired += 'P';
    if (step->OnShowDetails)
        wired += 'D';
    QCOMPARE(wired, events);
    QCOMPARE(step->CartButtonVisible(), cart);
    QCOMPARE(step->SampleNoteVisible(), id == 6);

    const QStringList keys = {"Progress.Willkommen", "Progress.Vorteile", "Progress.Basis", "Progress.Glas",
                              "Progress.Zubehoer", "Progress.Glasschliff", "Progress.Vakuumzubehoer",
                              "Progress.Glaskolben", "Progress.Kuehler", "Progress.Kontakt"};
    QString language = "[Misc]\n";
    for (const QString& key : keys)
        language += key + "=" + key + "\n";
    const TLanguageScope scope(language);
    step->Translate();
    QCOMPARE(step->ProgressCaption, progress);
}

// The real program: start-up builds the welcome step alone, the next ones follow once the event
// loop runs, and any other step is built when it is first needed.
void TestStepManager::productStepsAfterStartUp()
{
    TAppFolder folder({"Deutsch"});
    TMessageRecorder messages;
    std::unique_ptr<TProgram> program = StartProgram(folder.Path());
    QVERIFY(program && program->Rota->Created());
    TStepManager& manager = *program->Rota->StepManager();
    for (const TStepManager::TStepRow& row : ProductStepTable())
        QCOMPARE(manager.IsBuilt(row.Id), row.Id == 2);
    const QList<QObject*> components = program->Rota->Components();
    QCOMPARE(std::count_if(components.begin(), components.end(),
                           [](QObject* c) { return qobject_cast<TFrameBase*>(c) != nullptr; }),
             1);
    // Then, in idle time, the two that may follow.
    QTRY_VERIFY(manager.IsBuilt(3) && manager.IsBuilt(4));
    QVERIFY(!manager.IsBuilt(5));
    QCOMPARE(manager.Current()->StepId, 2);
    QVERIFY(manager.History().isEmpty());
    // Built hidden: nothing but the welcome panel shows, whatever is built.
    for (const TStepManager::TStepRow& row : ProductStepTable())
        QCOMPARE(manager.FindStep(row.Id)->Frame->MainPanel()->isVisible(), row.Id == 2);
    QVERIFY(messages.Messages.isEmpty());
    program.reset();
}

namespace {

// A main window in miniature: the owner whose language section carries the frames' own entries.
class TOwnerWindow : public QWidget, public TComponentOwner
{
public:
    TOwnerWindow() { setObjectName("FormRota"); }
};

// What a step shows in words: its progress caption and every text, hint and accessible name of
// its frame's components.
QStringList Texts(TStep* step)
{
    QStringList texts = {step->ProgressCaption, step->Frame->toolTip()};
    for (QObject* component : step->Frame->Components()) {
        auto* w = qobject_cast<QWidget*>(component);
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            text = box->title();
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
            text = memo->toPlainText();
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                text += combo->itemText(i) + "/";
        texts << component->objectName() + "|" + text + "|" + w->toolTip() + "|" + w->accessibleName();
    }
    return texts;
}

} // namespace

// Each frame built after start-up shows exactly what it showed when every step was built and then
// translated at start-up: the owner's entries for the frame first, then the step's own, with a
// shipped language and entries of the main window's section that name frames.
void TestStepManager::lateFramesTranslatedAsAtStartUp()
{
    QFile shipped(BuiltAppDir() + "/lng/English.lng");
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    // The first entry of a key wins, so these come before the shipped ones.
    const TLanguageScope language("[FormRota]\nFormRota.FrameBasis.Hint=Which base unit\n"
                                  "FormRota.FrameAngebot.Hint=Your inquiry\n"
                                  + QStringDecoder("windows-1252").decode(shipped.readAll()));
    TCatalogScope catalog;
    TKolmaris lazyConfig, eagerConfig;
    TOwnerWindow lazyOwner, eagerOwner;

    TStepManager lazy(&lazyOwner);
    lazy.Build(lazyConfig, ProductStepTable());
    TranslateForms({&lazyOwner}, LanguageFile);
    lazy.TranslateAll();
    lazy.BuildAheadWhenIdle(int(ProductStepTable().size()));

    // The order of start-up when every step was built at once.
    TStepManager eager(&eagerOwner);
    eager.Build(eagerConfig, ProductStepTable());
    for (const TStepManager::TStepRow& row : ProductStepTable())
        eager.FindStep(row.Id);
    TranslateForms({&eagerOwner}, LanguageFile);
    eager.TranslateAll();

    QTRY_VERIFY_WITH_TIMEOUT(lazy.IsBuilt(ProductStepTable().back().Id), 20000);
    for (const TStepManager::TStepRow& row : ProductStepTable()) {
        QVERIFY(lazy.IsBuilt(row.Id));
        QCOMPARE(Texts(lazy.FindStep(row.Id)), Texts(eager.FindStep(row.Id)));
    }
    QCOMPARE(lazy.FindStep(5)->Frame->toolTip(), QString("Which base unit"));
    QCOMPARE(lazy.FindStep(33)->Frame->toolTip(), QString("Your inquiry"));
    QCOMPARE(lazy.FindStep(3)->ProgressCaption, QString("Advantages"));
}

ROTA_TEST_MAIN(TestStepManager)
#include "tst_stepmanager.moc"
