#pragma once

#include "ui_UFormLanguage.h"

#include <QDialog>
#include <QList>
#include <QString>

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
// regard to case; others are not offered.
QList<TKolmarisLanguage> DiscoverLanguages(const QString& folder);

// The modal language choice. It is never translated: no language is known yet.
class TFormLanguage : public QDialog, public Ui::FormLanguage
{
    Q_OBJECT
public:
    explicit TFormLanguage(QWidget* parent = nullptr);

    void FillLanguages(const QList<TKolmarisLanguage>& languages);
    // The language that will be used; null before FillLanguages found any.
    const TKolmarisLanguage* SelectedLanguage() const { return Selected; }

private:
    const TKolmarisLanguage* Selected = nullptr;
    const TKolmarisLanguage* InitialLanguage = nullptr;
    QList<const TKolmarisLanguage*> Bound;
};
