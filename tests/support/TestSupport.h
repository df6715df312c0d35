#pragma once

#include "UArticles.h"
#include "UKolmaris.h"
#include "UIniFile.h"
#include "UIniLang.h"
#include "UMessages.h"

#include <QApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// Records every message instead of showing a box, for as long as it lives.
class TMessageRecorder
{
public:
    TMessageRecorder();
    ~TMessageRecorder();
    TMessageRecorder(const TMessageRecorder&) = delete;
    TMessageRecorder& operator=(const TMessageRecorder&) = delete;

    struct TMessage {
        QString Text;
        QString Caption;
    };
    QList<TMessage> Messages;
    QStringList Texts() const;
    // Runs when a message arrives, e.g. to look at the screen at that moment.
    std::function<void(const TMessage&)> OnMessage;

private:
    TMessageHandler Previous;
};

// Makes a language file of the given lines (written as UTF-8 here, stored as Windows-1252)
// the process-wide LanguageFile for as long as it lives; no lines at all means no file.
class TLanguageScope
{
public:
    explicit TLanguageScope(const QString& iniText);
    TLanguageScope();
    ~TLanguageScope();
    TLanguageScope(const TLanguageScope&) = delete;
    TLanguageScope& operator=(const TLanguageScope&) = delete;

private:
    std::unique_ptr<TIniFile> File;
    const TIniFile* Previous;
};

// The shipped article catalogue as ArticleCatalog for as long as it lives.
class TCatalogScope
{
public:
    TCatalogScope();
    ~TCatalogScope();
    TCatalogScope(const TCatalogScope&) = delete;
    TCatalogScope& operator=(const TCatalogScope&) = delete;
    const TArticleCatalog& Catalog() const { return *Loaded; }

private:
    std::optional<TArticleCatalog> Loaded;
    const TArticleCatalog* Previous;
};

// The folder the build assembles the program in: executable, library, lng/, gfx/, data files.
QString BuiltAppDir();
// Shipped product data in the source tree.
QString SourceDataDir();

// Runs open, which shows a modal window, and hands that window to answer once it is up. A window
// that answer leaves open is closed, so that a failing answer cannot hang the test. False, with the
// calling test failed, when no modal window came up.
bool AnswerModal(const std::function<void()>& open, const std::function<void(QWidget* modal)>& answer);

// A window's control by its design name, as the window's own code knows it; null, with the calling
// test failed, when the window has none.
template <class T = QWidget>
T* Named(const QWidget& window, const char* name)
{
    T* control = window.findChild<T*>(QLatin1String(name));
    if (!control)
        QTest::qFail(qPrintable(QStringLiteral("%1 has no %2").arg(window.objectName(), QLatin1String(name))), __FILE__,
                     __LINE__);
    return control;
}

// For every suite's cleanup(), after the suite released its own windows: fails the test that left
// a window behind (once, not every test after it too) and closes what is left.
void VerifyNoWindowsLeft();

// Runs a suite as QTest::qExec does, and fails the test during which Qt or the program warns:
// an invalid pattern, a bad connection or a missing resource fails where it happens instead of
// scrolling past in output nobody reads. QTest::ignoreMessage still takes the warnings a test
// expects; the platform's own warnings listed in TestSupport.cpp pass.
int RunSuite(QObject* suite, int argc, char** argv);
// Whether a warning is one of the platform's own that RunSuite lets pass.
bool IsPlatformWarning(const QString& message);

// Every suite ends with one of these in place of QTEST_MAIN and QTEST_GUILESS_MAIN.
#define ROTA_SUITE_MAIN(TestObject, Application)                                                               \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        Application app(argc, argv);                                                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        TestObject suite;                                                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return RunSuite(&suite, argc, argv);                                                                 \
    }
#define ROTA_TEST_MAIN(TestObject) ROTA_SUITE_MAIN(TestObject, QApplication)
#define ROTA_TEST_GUILESS_MAIN(TestObject) ROTA_SUITE_MAIN(TestObject, QCoreApplication)

// Readable failure output for order lines.
char* toString(const TOrderItem& item);
