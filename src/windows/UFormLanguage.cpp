#include "UFormLanguage.h"

#include "UControls.h"
#include "UIniFile.h"
#include "UMessages.h"
#include "UScale.h"

#include <QDir>

#include <algorithm>

QList<TKolmarisLanguage> Languages;

QList<TKolmarisLanguage> DiscoverLanguages(const QString& folder, std::vector<TIniFile>* read)
{
    QList<TKolmarisLanguage> found;
    const QDir dir(folder);
    QFileInfoList files = dir.entryInfoList({QStringLiteral("*.lng")}, QDir::Files | QDir::Hidden | QDir::System,
                                            QDir::Unsorted);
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
        TIniFile ini(path, MaxLanguageFileBytes);
        const QString name = ini.ReadString(QStringLiteral("Language"), QStringLiteral("Name"), QString());
        if (!path.isEmpty() && !name.isEmpty()) {
            found.append({name, path});
            if (read)
                read->push_back(std::move(ini));
        }
    }
    return found;
}

TFormLanguage::TFormLanguage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setupUi(this);
    ApplyDesignFonts(this);
    setFixedSize(size());
    CentreOverParentWhenShown(this);
    // No language is known yet, so the window speaks English.
    setWindowTitle(QStringLiteral("Configuration Tool"));
    LabelLanguage->setText(QStringLiteral("Please select your language:"));
    BtOK->setText(QStringLiteral("OK"));
    BtCancel->setText(QStringLiteral("Cancel"));

    connect(ComboBoxLanguage, &QComboBox::activated, this, [this](int index) {
        Guarded([&] { Selected = index >= 0 && index < Bound.size() ? Bound[index] : nullptr; });
    });
    connect(ComboBoxLanguage, &QComboBox::currentIndexChanged, this, [this](int index) {
        Guarded([&] { Selected = index >= 0 && index < Bound.size() ? Bound[index] : nullptr; });
    });
    connect(BtOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(BtCancel, &QPushButton::clicked, this, [this] {
        Selected = InitialLanguage;
        reject();
    });
}

void TFormLanguage::FillLanguages(const QList<TKolmarisLanguage>& languages)
{
    const QSignalBlocker block(ComboBoxLanguage);
    ComboBoxLanguage->clear();
    Bound.clear();
    for (const TKolmarisLanguage& language : languages) {
        Bound.append(&language);
        ComboBoxLanguage->addItem(language.DisplayName);
    }
    if (Bound.isEmpty())
        return;
    ComboBoxLanguage->setCurrentIndex(0);
    Selected = InitialLanguage = Bound.front();
}
