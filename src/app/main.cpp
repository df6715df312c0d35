#include "UReservations.h"
#include "UScale.h"
#include "UStartup.h"

#include <QApplication>
#include <QList>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt ends the process with an abort and advice to reinstall. The user gets one
// line saying what is missing instead, and exit code 1.
void NoDisplay(const QByteArray& reason)
{
    std::fprintf(stderr, "rotationsverdampfer: no display to show the window on (%s)\n", reason.constData());
    std::exit(1);
}

struct THeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};
QtMessageHandler QtHandler = nullptr;
QList<THeldMessage> Held;

// While Qt connects to the display: its warnings wait, and are dropped when it fails for good.
void WhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        NoDisplay(display.isEmpty() ? QByteArray("cannot connect to one")
                                    : "cannot connect to display \"" + display + '"');
    }
    Held.append({type, context.category, text});
}

} // namespace

int main(int argc, char* argv[])
{
    BoundReservations();
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A platform named explicitly (offscreen, say) needs no display of the desktop's.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
#endif
    QtHandler = qInstallMessageHandler(WhileConnecting);
    QApplication app(argc, argv);
    qInstallMessageHandler(QtHandler);
    for (const THeldMessage& m : std::as_const(Held))
        QtHandler(m.Type, QMessageLogContext(nullptr, 0, nullptr, m.Category.isNull() ? nullptr : m.Category.constData()), m.Text);
    Held.clear();

    QApplication::setApplicationName(QStringLiteral("rotationsverdampfer"));
    // Known to the desktop by these; no display name, which Qt would append to every window title.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.varnholt.Rotationsverdampfer"));
    UseDesignFont();

    const std::unique_ptr<TProgram> program = StartProgram(QApplication::applicationDirPath());
    if (!program)
        return 1;
    return QApplication::exec();
}
