#pragma once

#include "UErrors.h"

#include <QString>

#include <functional>

// The one way a message reaches the user: a modal box with one OK button. An empty caption means
// the application's title. Tests install a recorder so that nothing ever blocks on a dialog.
using TMessageHandler = std::function<void(const QString& text, const QString& caption)>;
void ShowMessage(const QString& text, const QString& caption = QString());
// A fault of the program itself, or a program that cannot start: shown under the framework's
// own caption.
void ShowFrameworkMessage(const QString& text);
// Installs a handler and returns the one it replaces; an empty handler restores the message box.
TMessageHandler SetMessageHandler(TMessageHandler handler);
// The application's title, the caption of messages that name none; the main window sets it in
// its language.
void SetApplicationTitle(const QString& title);

// Runs an entry point from Qt (a click, a key, a timer tick) so that an error becomes its message
// instead of crossing into Qt's event loop; a failed allocation says that memory ran short.
void Guarded(const std::function<void()>& handler);
