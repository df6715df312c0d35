#pragma once

#include "TestSupport.h"
#include "UControls.h"
#include "UFormRota.h"
#include "UStartup.h"
#include "UStep.h"
#include "UStepManager.h"

#include <QAbstractButton>
#include <QMap>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class TKolmaris;

// A program folder for one test: links to the built program's parts (library, pictures, data
// files) and a language folder holding exactly the chosen files, so that no dialog appears
// unless a test asks for two languages.
class TAppFolder
{
public:
    // languages: base names of shipped language files ("Deutsch", "English"); none means no lng/.
    // source: the program folder linked to, the build's by default.
    explicit TAppFolder(const QStringList& languages = {}, const QString& source = QString());
    QString Path() const { return Dir.path(); }
    // Replaces one linked part by a file of its own with the given bytes.
    void Write(const QString& relativePath, const QByteArray& bytes);
    void Remove(const QString& relativePath);

private:
    QTemporaryDir Dir;
};

// The real program, started in-process as the user starts it, with messages recorded. A start
// that fails fails the calling test; check Started() before using the wizard.
class TWizard
{
public:
    // language: "" for no language file (German defaults), else a shipped file's base name.
    // source: the program folder to start from, the build's by default (an installed one, say).
    explicit TWizard(const QString& language = QString(), const QString& source = QString());
    ~TWizard();
    // False when the program did not start; the calling test has then failed already.
    [[nodiscard]] bool Started() const { return Program != nullptr; }

    TFormRota& Rota() const { return *Program->Rota; }
    TStepManager& Manager() const { return *Program->Rota->StepManager(); }
    TKolmaris& Config() const { return *Program->Rota->Config(); }
    TStep* Current() const { return Manager().Current(); }
    TStepId CurrentId() const { return Current()->StepId; }
    template <class TStepType>
    TStepType* Step(TStepId id) const { return dynamic_cast<TStepType*>(Manager().FindStep(id)); }

    // A control of the current step's frame (or of the main window) by its name.
    template <class T = QWidget>
    T* Find(const QString& name) const { return qobject_cast<T*>(FindWidget(name)); }

    // Presses the main window's buttons with the mouse.
    void Next() const;
    void Back() const;
    // Clicks a radio or check box on its indicator, as a user does.
    void Click(QAbstractButton* box) const;
    void Click(const QString& name) const;
    // One move forward as NextUntil makes it; false when the wizard stays where it is.
    bool MoveOn() const;
    // Walks forward from the current step until step id is current: presses Next, and answers the
    // question steps of the step table where Next waits for an answer ("Ja", "Nein" for the base
    // unit, giving Lumbra; "Nein" until the glass set is decided, giving Q2). Fails when the
    // wizard gets stuck.
    bool NextUntil(TStepId id) const;
    // Walks to the step before the base summary, sets the base model there (with motor lift but
    // for Kasto) and moves on to the summary; false when the wizard got stuck.
    bool ReachSummary(int model) const;
    // "N" presses Next, "B" Back, any other word clicks the box of that name; returns the step
    // current after each N and B.
    QList<int> Moves(const QString& moves) const;

    // Every picture request reaching the main window, in order.
    QList<std::uint8_t> PictureRequests;
    TMessageRecorder Messages;
    std::unique_ptr<TAppFolder> Folder;
    std::unique_ptr<TProgram> Program;

private:
    QWidget* FindWidget(const QString& name) const;
};

// A preparation for the last glass step, where no screen asks for the base any more: the base
// model with its motor lift (none for Kasto) put into the configuration.
std::function<void(const TWizard&)> SetBase(int model);
// The answers on the base questions that recommend a model: 0 Kasto, 1 Lumbra, 2 Orvex.
QStringList BaseAnswers(int model);

// How StartAt walks to its step.
struct TStartOptions {
    // "" for no language file (German defaults), else a shipped file's base name.
    QString Language{};
    // The base model recommended on the base questions and taken (0 Kasto, 1 Lumbra, 2 Orvex);
    // -1 leaves the walk's own answers, which give Lumbra.
    int Model = -1;
    // Boxes clicked when the walk comes to a step, in place of the walk's own answers there.
    QMap<TStepId, QStringList> Answers{};
    // Runs when the walk comes to a step, before it moves on: a configuration no screen on the way
    // offers, a file of the program's folder changed on the welcome step.
    QMap<TStepId, std::function<void(TWizard&)>> Prepare{};
};

// The real program started and walked forward to step, each step answered as options say and
// the rest as NextUntil answers them; null, with the calling test failed, when it did not start
// or the walk got stuck.
std::unique_ptr<TWizard> StartAt(TStepId step, const TStartOptions& options = {});
// The walk of StartAt on a program already started (options.Language aside); false, with the
// calling test failed, when it got stuck.
bool WalkTo(TWizard& w, TStepId step, const TStartOptions& options = {});
