#pragma once


#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

namespace Ui {
class FormLanguage;
}

// One language found in the language folder.
class TKolmarisLanguage
{
public:
    QString DisplayName;
    QString Path;
};

// The languages found at start-up, sorted by file name; they live until exit.
extern QList<TKolmarisLanguage> Languages;

// A larger language file is not offered.
constexpr qint64 MaxLanguageFileBytes = 4 << 20;

// Finds "*.lng" files in folder whose section "Language" names them, sorted by file name without
// regard to case; others are not offered, nor are files a full read would find unusable. Only the
// name is kept of each; the chosen file is read when it is opened.
QList<TKolmarisLanguage> DiscoverLanguages(const QString& folder);
// A language's name as the list shows it and a screen reader says it: without control characters
// (a NUL showed as a box and cut what a screen reader heard), blanks trimmed.
QString LanguageDisplayName(const QString& name);

// The modal language choice. It is never translated: no language is known yet.
class TFormLanguage : public QDialog
{
    Q_OBJECT
public:
    explicit TFormLanguage(QWidget* parent = nullptr);
    ~TFormLanguage() override;

    void FillLanguages(const QList<TKolmarisLanguage>& languages);
    // The language that will be used, as an index into the list given to FillLanguages; -1 before
    // FillLanguages found any.
    int SelectedLanguage() const { return Selected; }

private:
    const std::unique_ptr<Ui::FormLanguage> View;
    int Selected = -1;
    int InitialLanguage = -1;
    int Count = 0;
};
