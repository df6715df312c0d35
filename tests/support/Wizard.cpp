#include "Wizard.h"

#include "UFrameBase.h"
#include "UKolmaris.h"
#include "UPictures.h"

#include <QDir>
#include <QFile>
#include <QTest>

TAppFolder::TAppFolder(const QStringList& languages, const QString& source)
{
    const QDir app(source.isEmpty() ? BuiltAppDir() : source);
    const QString root = Dir.path() + QLatin1Char('/');
    for (const QString& part : {TFormRota::PictureLibraryName(), QStringLiteral("gfx"),
                                QStringLiteral("catalog.ini"), QStringLiteral("settings.ini")})
        QFile::link(app.filePath(part), root + part);
    if (!languages.isEmpty()) {
        QDir(root).mkdir(QStringLiteral("lng"));
        for (const QString& language : languages)
            QFile::link(app.filePath(QStringLiteral("lng/%1.lng").arg(language)),
                        root + QStringLiteral("lng/%1.lng").arg(language));
    }
}

void TAppFolder::Write(const QString& relativePath, const QByteArray& bytes)
{
    Remove(relativePath);
    QFile file(Dir.filePath(relativePath));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        QTest::qFail(qPrintable("cannot write " + file.fileName()), __FILE__, __LINE__);
}

void TAppFolder::Remove(const QString& relativePath)
{
    const QString path = Dir.filePath(relativePath);
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

TWizard::TWizard(const QString& language, const QString& source)
    : Folder(std::make_unique<TAppFolder>(language.isEmpty() ? QStringList() : QStringList{language}, source))
{
    Program = StartProgram(Folder->Path());
    if (!Program || !Program->Rota->Created()) {
        Program.reset();
        QTest::qFail(qPrintable("the program did not start: " + Messages.Texts().join(" / ")), __FILE__, __LINE__);
        return;
    }
    Program->Rota->Pictures()->OnShow = [this](std::uint8_t number, TImage*, int) { PictureRequests << number; };
    Program->Rota->show();
    if (!QTest::qWaitForWindowExposed(Program->Rota.get()))
        QTest::qFail("main window not exposed", __FILE__, __LINE__);
}

TWizard::~TWizard()
{
    Program.reset();
}

QWidget* TWizard::FindWidget(const QString& name) const
{
    if (Current() && Current()->Frame)
        for (QObject* component : Current()->Frame->Components())
            if (component->objectName() == name)
                return qobject_cast<QWidget*>(component);
    for (QObject* component : Rota().Components())
        if (component->objectName() == name)
            return qobject_cast<QWidget*>(component);
    return nullptr;
}

void TWizard::Next() const
{
    QTest::mouseClick(Find<QPushButton>("BtNext"), Qt::LeftButton);
}

void TWizard::Back() const
{
    QTest::mouseClick(Find<QPushButton>("BtBack"), Qt::LeftButton);
}

void TWizard::Click(QAbstractButton* box) const
{
    if (!box) {
        QTest::qFail("no such box", __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

void TWizard::Click(const QString& name) const
{
    auto* box = Find<QAbstractButton>(name);
    if (!box) {
        QTest::qFail(qPrintable(QStringLiteral("no box %1 on step %2").arg(name).arg(CurrentId())), __FILE__, __LINE__);
        return;
    }
    Click(box);
}

bool TWizard::NextUntil(TStepId id) const
{
    const auto answer = [this](const char* name) {
        if (auto* box = Find<QAbstractButton>(QLatin1String(name)); box && !box->isHidden())
            Click(box);
    };
    for (int moves = 0; moves < 60 && CurrentId() != id; ++moves) {
        const TStepId before = CurrentId();
        if (Find<QPushButton>("BtNext")->isEnabled()) {
            Next();
        } else if (before == 4) {
            answer("RadioBasisFragen1Ja");
            answer("RadioBasisFragen2Nein");
        } else if (before == 7) {
            for (const char* name : {"RadioGlasFragen1Nein", "RadioGlasFragen2Nein", "RadioGlasFragen3Nein"})
                if (CurrentId() == 7)
                    answer(name);
        }
        if (CurrentId() == before)
            return false;
    }
    return CurrentId() == id;
}

bool TWizard::ReachSummary(int model) const
{
    if (!NextUntil(10))
        return false;
    Config().BaseModel = static_cast<std::uint8_t>(model);
    Config().Lift = model == 0 ? 0 : 1;
    Next();
    return CurrentId() == 11;
}

QList<int> TWizard::Moves(const QString& moves) const
{
    QList<int> steps;
    for (const QString& move : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (move == QLatin1String("N") || move == QLatin1String("B")) {
            move == QLatin1String("N") ? Next() : Back();
            steps << CurrentId();
        } else {
            auto* box = Find<QAbstractButton>(move);
            if (!box || box->isHidden()) {
                QTest::qFail(qPrintable(QStringLiteral("no box %1 on screen on step %2").arg(move).arg(CurrentId())),
                             __FILE__, __LINE__);
                break;
            }
            Click(box);
        }
    }
    return steps;
}
