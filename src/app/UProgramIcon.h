#pragma once

#include <QIcon>

// The window icon as the picture generator rendered it, at each size X11 desktops show: raw
// pixels from the executable, so that setting it decodes nothing. Null when the resource is
// missing or damaged.
QIcon ProgramIcon();
