#pragma once

// Qt's own texts (the print dialog, message-box buttons, the edit boxes' context menu) in the
// language the user chose, from Qt's translation catalogues.

#include <QString>

class TIniFile;

// The locale a language file declares in [Misc] Locale ("fr", "pt_BR"); "de" for the built-in
// German texts (no file). Empty when the file declares none or one that is no locale name.
QString QtLocaleOf(const TIniFile* languageFile);

// Installs Qt's catalogue for locale in place of the one installed before, for the rest of the
// run: from the program's "translations" folder when it ships one, else from Qt's own folder.
// An empty locale, or one without a catalogue, leaves Qt's English texts; false then (unless empty).
bool InstallQtTranslation(const QString& locale, const QString& appDir);
