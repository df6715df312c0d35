#pragma once

#include <functional>

// Whether a text the program puts on the clipboard can still be pasted after the program ends.
// Windows and macOS keep it. On X11 a selection lives only as long as its owner, unless a
// clipboard manager runs, to which Qt hands the clipboard when the program ends; on Wayland it
// cannot be known, so the answer there is no.
bool ClipboardOutlivesProgram();
// Replaces the answer, for tests, and returns the one it replaces; an empty one restores the
// platform's.
std::function<bool()> SetClipboardOutlivesProgram(std::function<bool()> answer);
