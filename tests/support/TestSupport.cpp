#include "TestSupport.h"

#include <QTest>

TMessageRecorder::TMessageRecorder()
{
    Previous = SetMessageHandler([this](const QString& text, const QString& caption) {
        Messages.append({text, caption});
        if (OnMessage)
            OnMessage(Messages.back());
    });
}

TMessageRecorder::~TMessageRecorder()
{
    SetMessageHandler(Previous);
}

QStringList TMessageRecorder::Texts() const
{
    QStringList texts;
    for (const TMessage& m : Messages)
        texts.append(m.Text);
    return texts;
}

TLanguageScope::TLanguageScope(const QString& iniText)
    : File(std::make_unique<TIniFile>(TIniFile::FromBytes(TIniFile::EncodeWindows1252(iniText))))
    , Previous(LanguageFile)
{
    LanguageFile = File.get();
}

TLanguageScope::TLanguageScope()
    : Previous(LanguageFile)
{
    LanguageFile = nullptr;
}

TLanguageScope::~TLanguageScope()
{
    LanguageFile = Previous;
}

TCatalogScope::TCatalogScope()
    : Loaded(TArticleCatalog::Load(SourceDataDir() + QLatin1String("/catalog.ini")))
    , Previous(ArticleCatalog)
{
    ArticleCatalog = &*Loaded;
}

TCatalogScope::~TCatalogScope()
{
    ArticleCatalog = Previous;
}

QString BuiltAppDir()
{
    return QStringLiteral(ROTA_APP_DIR);
}

QString SourceDataDir()
{
    return QStringLiteral(ROTA_SOURCE_DIR "/data");
}

QString TestDataDir()
{
    return QStringLiteral(ROTA_TEST_DATA_DIR);
}

char* toString(const TOrderItem& item)
{
    return QTest::toString(QStringLiteral("%1 | %2 | %3").arg(item.Quantity).arg(item.Description, item.ArticleNumber));
}
