#include "UFormLanguage.h"
#include "ui_UFormLanguage.h"

#include "UAccessibility.h"
#include "UControls.h"
#include "UIniFile.h"
#include "UMessages.h"
#include "UScale.h"

#include <QDir>

#include <algorithm>

QList<TKolmarisLanguage> Languages;

QString LanguageDisplayName(const QString& name)
{
    QString shown;
    shown.reserve(name.size());
    for (const QChar c : name)
        if (c.category() != QChar::Other_Control)
            shown += c;
    return shown.trimmed();
}

QList<TKolmarisLanguage> DiscoverLanguages(const QString& folder)
{
    QList<TKolmarisLanguage> found;
    const QDir dir(folder);
    // "*.lng" without regard to case, matched by hand: a name filter would load the regular
    // expression engine into every start of the program.
    QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    files.removeIf([](const QFileInfo& file) { return !file.fileName().endsWith(QLatin1String(".lng"), Qt::CaseInsensitive); });
    // By file name without regard to case, compared in upper case as Windows lists them, so that
    // "Deutsch" comes first whatever order the file system keeps.
    std::ranges::sort(files, [](const QFileInfo& a, const QFileInfo& b) {
        const QString x = a.fileName().toUpper(), y = b.fileName().toUpper();
        return x != y ? x < y : a.fileName() < b.fileName();
    });
    for (const QFileInfo& file : files) {
        // Only regular files (or links to them) within the bound are language files; the reader
        // checks again on what it opens.
        if (!file.isFile() || file.size() > MaxLanguageFileBytes)
            continue;
        const QString path = file.absoluteFilePath();
        QString name;
        // Nothing of a file but its name stays, so that many files, or huge ones, cost no memory
        // beyond the one being looked at.
        if (TIniFile::ReadOne(path, MaxLanguageFileBytes, QStringLiteral("Language"), QStringLiteral("Name"), name)
            != TReadResult::Ok)
            continue;
        name = LanguageDisplayName(name);
        if (!path.isEmpty() && !name.isEmpty())
            found.append({name, path});
    }
    return found;
}

TFormLanguage::TFormLanguage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , View(std::make_unique<Ui::FormLanguage>())
{
    View->setupUi(this);
    ApplyDesignFonts(this);
    setFixedSize(size());
    CentreOverParentWhenShown(this);
    // No language is known yet, so the window speaks English.
    setWindowTitle(QStringLiteral("Configuration Tool"));
    View->LabelLanguage->setText(QStringLiteral("Please select your language:"));
    View->BtOK->setText(QStringLiteral("OK"));
    View->BtCancel->setText(QStringLiteral("Cancel"));
    // The question is not the list's label: a screen reader reads it as the window's text when the
    // window opens and names the list by the language it shows. As the label it would stand in
    // place of the language, and no one would hear which language is chosen.

    connect(View->ComboBoxLanguage, &QComboBox::activated, this, [this](int index) {
        Guarded([&] { Selected = index >= 0 && index < Count ? index : -1; });
    });
    connect(View->ComboBoxLanguage, &QComboBox::currentIndexChanged, this, [this](int index) {
        Guarded([&] { Selected = index >= 0 && index < Count ? index : -1; });
        PresentValueChange(View->ComboBoxLanguage);
    });
    connect(View->BtOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(View->BtCancel, &QPushButton::clicked, this, [this] {
        Selected = InitialLanguage;
        reject();
    });
}

TFormLanguage::~TFormLanguage() = default;

void TFormLanguage::FillLanguages(const QList<TKolmarisLanguage>& languages)
{
    const QSignalBlocker block(View->ComboBoxLanguage);
    View->ComboBoxLanguage->clear();
    Count = int(languages.size());
    for (const TKolmarisLanguage& language : languages)
        View->ComboBoxLanguage->addItem(language.DisplayName);
    if (Count == 0)
        return;
    View->ComboBoxLanguage->setCurrentIndex(0);
    Selected = InitialLanguage = 0;
}
