// The article catalogue and the settings, as read at start-up.
#include "FuzzSupport.h"
#include "UArticles.h"
#include "UIniFile.h"
#include "UMessages.h"
#include "USettings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TIniFile ini = TIniFile::FromBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    try {
        const TArticleCatalog catalog = TArticleCatalog::FromIni(ini, "catalog.ini");
        (void)catalog.Number("Hood");
    } catch (const EError& e) {
        (void)e.message();
    }
    const TSettings settings = TSettings::FromIni(ini, "settings.ini");
    if (settings.SalesAddress.isEmpty() == settings.Problem().isEmpty())
        __builtin_trap(); // exactly one of the two
    return 0;
}
