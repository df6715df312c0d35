#include "UQtTranslation.h"

#include "UIniFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <algorithm>

namespace {

bool IsLower(QChar c) { return c >= u'a' && c <= u'z'; }
bool IsUpper(QChar c) { return c >= u'A' && c <= u'Z'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool All(QStringView text, bool (*test)(QChar))
{
    return std::all_of(text.begin(), text.end(), test);
}

// A language (two or three small letters), then optionally a script (a capital and three small
// letters) and a territory (two capitals or three digits), joined by "_": "de", "pt_BR",
// "zh_Hant_TW", "es_419". Checked by hand, since start-up loads no regular expression engine.
bool IsLocaleName(QStringView name)
{
    const QList<QStringView> parts = name.split(u'_');
    const QStringView language = parts.front();
    if (parts.size() > 3 || language.size() < 2 || language.size() > 3 || !All(language, IsLower))
        return false;
    qsizetype next = 1;
    if (next < parts.size() && parts[next].size() == 4 && IsUpper(parts[next].front())
        && All(parts[next].sliced(1), IsLower))
        ++next;
    if (next < parts.size()
        && ((parts[next].size() == 2 && All(parts[next], IsUpper)) || (parts[next].size() == 3 && All(parts[next], IsDigit))))
        ++next;
    return next == parts.size();
}

// Owned by the application object, so that it lives exactly as long as Qt asks it for texts.
QPointer<QTranslator>& Installed()
{
    static QPointer<QTranslator> translator;
    return translator;
}

} // namespace

QString QtLocaleOf(const TIniFile* languageFile)
{
    if (!languageFile)
        return QStringLiteral("de");
    const QString locale = languageFile->ReadString(QStringLiteral("Misc"), QStringLiteral("Locale"), QString());
    // It becomes part of a file name: a language file must not name a path with it.
    return IsLocaleName(locale) ? locale : QString();
}

bool InstallQtTranslation(const QString& locale, const QString& appDir)
{
    // Where the catalogue is, the program's own folder first.
    QStringList paths;
    if (!locale.isEmpty()) {
        const QString file = QStringLiteral("/qtbase_%1.qm").arg(locale);
        for (const QString& folder : {appDir + QStringLiteral("/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)})
            if (QFileInfo(folder + file).isFile())
                paths << folder + file;
    }
    QTranslator* previous = Installed();
    // The built-in German and a German language file name the same catalogue: it is read once.
    if (previous && !paths.isEmpty() && previous->filePath() == paths.front())
        return true;
    if (previous) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    for (const QString& path : std::as_const(paths)) {
        auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (translator->load(path) && QCoreApplication::installTranslator(translator.get())) {
            Installed() = translator.release();
            return true;
        }
    }
    return locale.isEmpty();
}
