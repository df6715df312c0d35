/*
 * Runs the program against a temporary folder of links and drives its main window through the
 * wizard with simulated mouse clicks. Starting a TWizard builds the folder, starts the program
 * from it and shows the window; the walking methods then read the current step, press a button or
 * a box, and read the step again to see whether the click moved the wizard. StartAt and WalkTo add
 * per-step preparations and answers on top of MoveOn, which makes one step forward. Apart from
 * Started(), the wizard's methods need a program that did start, as they reach through Program
 * without checking it.
 */
#include "Wizard.h"

#include "Route.h"
#include "UFrameBase.h"
#include "UKolmaris.h"
#include "UPictures.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

TAppFolder::TAppFolder(const QStringList& languages, const QString& source)
{
    const QDir app(source.isEmpty() ? BuiltAppDir() : source);
    const QString root = Dir.path() + QLatin1Char('/');
    for (const QString& part : {TFormRota::PictureLibraryName(), QStringLiteral("gfx"),
                                QStringLiteral("catalog.ini"), QStringLiteral("settings.ini")})
        QFile::link(app.filePath(part), root + part);
    if (!languages.isEmpty()) {
        QDir(root).mkdir(QStringLiteral("lng"));
        for (const QString& language : languages)
            QFile::link(app.filePath(QStringLiteral("lng/%1.lng").arg(language)),
                        root + QStringLiteral("lng/%1.lng").arg(language));
    }
}

void TAppFolder::Write(const QString& relativePath, const QByteArray& bytes)
{
    // The link has to go first: opening it for writing would follow it and overwrite the file in
    // the folder linked to, which other tests share.
    Remove(relativePath);
    QFile file(Dir.filePath(relativePath));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        QTest::qFail(qPrintable("cannot write " + file.fileName()), __FILE__, __LINE__);
}

void TAppFolder::Remove(const QString& relativePath)
{
    const QString path = Dir.filePath(relativePath);
    // isDir() follows links, so a linked folder such as gfx also counts as a directory. The
    // isSymLink() test sends it to QFile::remove, which drops only the link and leaves the linked
    // folder's contents alone.
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

TWizard::TWizard(const QString& language, const QString& source)
    : Folder(std::make_unique<TAppFolder>(language.isEmpty() ? QStringList() : QStringList{language}, source))
{
    // Messages is declared before Program and so already records here; its texts explain a failed
    // start below.
    Program = StartProgram(Folder->Path());
    if (!Program || !Program->Rota->Created()) {
        // A program without its main window is dropped too, so that Started() needs to look at
        // nothing but the pointer.
        Program.reset();
        QTest::qFail(qPrintable("the program did not start: " + Messages.Texts().join(" / ")), __FILE__, __LINE__);
        return;
    }
    Program->Rota->Pictures()->OnShow = [this](std::uint8_t number, TImage*, int) { PictureRequests << number; };
    Program->Rota->show();
    if (!QTest::qWaitForWindowExposed(Program->Rota.get()))
        QTest::qFail("main window not exposed", __FILE__, __LINE__);
}

TWizard::~TWizard()
{
    // The program goes while its folder, the message recorder and the list its picture callback
    // writes to still exist.
    Program.reset();
}

QWidget* TWizard::FindWidget(const QString& name) const
{
    // The step's frame is searched before the main window, so a name used in both means the
    // frame's control. The first component of that name ends the search, even when it is no widget
    // and the result is null.
    if (Current() && Current()->Frame)
        for (QObject* component : Current()->Frame->Components())
            if (component->objectName() == name)
                return qobject_cast<QWidget*>(component);
    for (QObject* component : Rota().Components())
        if (component->objectName() == name)
            return qobject_cast<QWidget*>(component);
    return nullptr;
}

void TWizard::Next() const
{
    QTest::mouseClick(Find<QPushButton>("BtNext"), Qt::LeftButton);
}

void TWizard::Back() const
{
    QTest::mouseClick(Find<QPushButton>("BtBack"), Qt::LeftButton);
}

void TWizard::Click(QAbstractButton* box) const
{
    if (!box) {
        QTest::qFail("no such box", __FILE__, __LINE__);
        return;
    }
    // Without a position QTest clicks the centre, which in a box wider than its text can lie
    // outside the part that reacts. A box 17 pixels high is clicked at (8, 8).
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

void TWizard::Click(const QString& name) const
{
    auto* box = Find<QAbstractButton>(name);
    if (!box) {
        QTest::qFail(qPrintable(QStringLiteral("no box %1 on step %2").arg(name).arg(CurrentId())), __FILE__, __LINE__);
        return;
    }
    Click(box);
}

namespace {

// The walk's own answers on the question steps of the table, clicked in turn while the step is
// current and the box is shown.
QStringList WalkAnswers(TStepId id)
{
    if (id == StepIds::BasisFragen)
        return BaseAnswers(BaseModels::Lumbra);
    if (id == StepIds::GlasFragen) // "Nein" until the glass set is decided: Q2
        return {"RadioGlasFragen1Nein", "RadioGlasFragen2Nein", "RadioGlasFragen3Nein"};
    return {};
}

} // namespace

bool TWizard::MoveOn() const
{
    const TStepId before = CurrentId();
    // An enabled Next takes precedence, so a question step that is already answered keeps its
    // answers.
    if (Find<QPushButton>("BtNext")->isEnabled()) {
        Next();
    } else if (IsQuestionStep(before)) {
        const QStringList answers = WalkAnswers(before);
        if (answers.isEmpty())
            QTest::qFail(qPrintable(QStringLiteral("the walk has no answers for the questions of step %1").arg(before)),
                         __FILE__, __LINE__);
        // Each box is looked up just before its click, because an answer can show or hide the next
        // one or leave the step, and then the remaining names are skipped.
        for (const QString& name : answers)
            if (auto* box = Find<QAbstractButton>(name); box && !box->isHidden() && CurrentId() == before)
                Click(box);
    }
    return CurrentId() != before;
}

bool TWizard::NextUntil(TStepId id) const
{
    // The limit ends a walk that keeps changing steps without coming to id.
    for (int moves = 0; moves < 60 && CurrentId() != id; ++moves)
        if (!MoveOn())
            return false;
    return CurrentId() == id;
}

bool TWizard::ReachSummary(int model) const
{
    const QList<TStepId> last = PredecessorsOf(StepIds::Zusammenfassung);
    if (last.size() != 1) {
        QTest::qFail("the base summary has more than one way in", __FILE__, __LINE__);
        return false;
    }
    if (!NextUntil(last.front()))
        return false;
    // Set only after the walk, whose own base answers lead to Lumbra.
    SetBase(model)(*this);
    Next();
    return CurrentId() == StepIds::Zusammenfassung;
}

QList<int> TWizard::Moves(const QString& moves) const
{
    QList<int> steps;
    for (const QString& move : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (move == QLatin1String("N") || move == QLatin1String("B")) {
            move == QLatin1String("N") ? Next() : Back();
            // Only N and B add an entry: "N RadioBasisFragen1Nein B" gives two steps, even if the
            // click on the box changes the step itself.
            steps << CurrentId();
        } else {
            auto* box = Find<QAbstractButton>(move);
            if (!box || box->isHidden()) {
                QTest::qFail(qPrintable(QStringLiteral("no box %1 on screen on step %2").arg(move).arg(CurrentId())),
                             __FILE__, __LINE__);
                break;
            }
            Click(box);
        }
    }
    return steps;
}

std::function<void(const TWizard&)> SetBase(int model)
{
    return [model](const TWizard& w) {
        w.Config().BaseModel = static_cast<std::uint8_t>(model);
        w.Config().Lift = model == BaseModels::Kasto ? Lifts::Hand : Lifts::Motor;
    };
}

QStringList BaseAnswers(int model)
{
    switch (model) {
    case BaseModels::Kasto: return {"RadioBasisFragen1Nein"};
    case BaseModels::Orvex: return {"RadioBasisFragen1Ja", "RadioBasisFragen2Ja"};
    // Lumbra, and also any number that is no known model; WalkTo's final model check catches such
    // a number.
    default: return {"RadioBasisFragen1Ja", "RadioBasisFragen2Nein"};
    }
}

std::unique_ptr<TWizard> StartAt(TStepId step, const TStartOptions& options)
{
    auto w = std::make_unique<TWizard>(options.Language);
    if (!w->Started() || !WalkTo(*w, step, options))
        return nullptr;
    return w;
}

bool WalkTo(TWizard& w, TStepId step, const TStartOptions& options)
{
    QMap<TStepId, QStringList> answers = options.Answers;
    // Replaces whatever options.Answers holds for the base questions.
    if (options.Model >= 0)
        answers.insert(StepIds::BasisFragen, BaseAnswers(options.Model));
    // Each step's own preparation and answers once: a question step moves on by itself when answered.
    QSet<TStepId> visited;
    for (int moves = 0; moves < 80 && w.CurrentId() != step; ++moves) {
        const TStepId at = w.CurrentId();
        if (!visited.contains(at)) {
            visited.insert(at);
            // A step without a preparation yields an empty function, which tests as false.
            if (const auto prepare = options.Prepare.value(at))
                prepare(w);
            for (const QString& box : answers.value(at))
                if (w.CurrentId() == at)
                    w.Click(box);
            // The answers already moved the wizard. Calling MoveOn now would leave the new step
            // before its own preparation and answers had their turn.
            if (w.CurrentId() != at)
                continue;
        }
        if (!w.MoveOn())
            break;
    }
    if (w.CurrentId() != step) {
        QTest::qFail(qPrintable(QStringLiteral("step %1 not reached, stuck on %2").arg(step).arg(w.CurrentId())),
                     __FILE__, __LINE__);
        return false;
    }
    // A preparation or answer for a step the walk did not come to is a mistake of the calling test.
    for (const TStepId at : answers.keys() + options.Prepare.keys())
        if (!visited.contains(at)) {
            // The loop stops on arrival without handling the destination, so options given for
            // step itself end here as well.
            QTest::qFail(qPrintable(QStringLiteral("the walk to step %1 does not come to step %2").arg(step).arg(at)),
                         __FILE__, __LINE__);
            return false;
        }
    // From the model step on, the model recommended is the one taken.
    if (options.Model >= 0 && !Precedes(step, StepIds::Basis) && w.Config().BaseModel != options.Model) {
        QTest::qFail(qPrintable(QStringLiteral("base model %1 taken, not %2").arg(w.Config().BaseModel).arg(options.Model)),
                     __FILE__, __LINE__);
        return false;
    }
    return true;
}
