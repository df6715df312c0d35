#pragma once

#include <QImage>

// The pictures of the Windows setup, in the product's look: the tall picture beside the finish
// page (164 x 314) and the one at the right of the header of the other pages (150 x 57), the
// sizes NSIS shows at 96 dpi.
namespace art {

QImage InstallerSide();
QImage InstallerHeader();

} // namespace art
