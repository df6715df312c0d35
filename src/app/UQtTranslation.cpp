#include "UQtTranslation.h"

#include "UIniFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace {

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
    static const QRegularExpression name(QStringLiteral("^[a-z]{2,3}(_[A-Z][a-z]{3})?(_[A-Z]{2}|_[0-9]{3})?$"));
    return name.match(locale).hasMatch() ? locale : QString();
}

bool InstallQtTranslation(const QString& locale, const QString& appDir)
{
    if (QTranslator* previous = Installed()) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    if (locale.isEmpty())
        return true;
    const QString file = QStringLiteral("qtbase_%1.qm").arg(locale);
    for (const QString& folder : {appDir + QStringLiteral("/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        const QString path = folder + QLatin1Char('/') + file;
        if (!QFileInfo(path).isFile())
            continue;
        auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (translator->load(path) && QCoreApplication::installTranslator(translator.get())) {
            Installed() = translator.release();
            return true;
        }
    }
    return false;
}
