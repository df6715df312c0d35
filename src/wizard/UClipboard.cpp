#include "UClipboard.h"

#include <QGuiApplication>

#if defined(ROTA_HAVE_XCB)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace {

std::function<bool()>& InstalledAnswer()
{
    static std::function<bool()> answer;
    return answer;
}

#if defined(ROTA_HAVE_XCB)
// A clipboard manager owns the selection CLIPBOARD_MANAGER (freedesktop.org's convention for
// clipboard managers); it is the one Qt asks to save the clipboard when the program ends.
bool X11ClipboardManagerRuns()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    static const char name[] = "CLIPBOARD_MANAGER";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t selection = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atom);
    // The atom exists only once someone named it: no manager has ever run on this display.
    if (selection == xcb_atom_t(XCB_ATOM_NONE))
        return false;
    xcb_get_selection_owner_reply_t* owner
        = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = owner && owner->owner != xcb_window_t(XCB_WINDOW_NONE);
    std::free(owner);
    return owned;
}
#endif

} // namespace

bool ClipboardOutlivesProgram()
{
    if (InstalledAnswer())
        return InstalledAnswer()();
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
#if defined(ROTA_HAVE_XCB)
        return X11ClipboardManagerRuns();
#else
        return false;
#endif
    }
    // Windows flushes the clipboard to the system when the program ends, macOS keeps it; where no
    // other program can paste (offscreen), there is nothing to warn of.
    return !platform.startsWith(QLatin1String("wayland"));
}

std::function<bool()> SetClipboardOutlivesProgram(std::function<bool()> answer)
{
    return std::exchange(InstalledAnswer(), std::move(answer));
}
