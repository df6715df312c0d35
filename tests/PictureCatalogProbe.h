#pragma once

#include "UPictures.h"

// What the picture catalogue keeps to itself: the pictures it holds decoded, the picture a fade
// starts from, the files behind the numbers.
class TPictureCatalogProbe
{
public:
    explicit TPictureCatalogProbe(TPictureCatalog& catalog)
        : Catalog(catalog)
    {
    }
    std::uint8_t& LastPictureId() const { return Catalog.LastPictureId; }
    qint64 KeptBytes() const { return Catalog.KeptBytes(); }
    QImage Load(const QString& fileName, qreal ratio = 1) const { return Catalog.Load(fileName, ratio); }
    QString FileName(std::uint8_t number) const { return Catalog.FileName(number); }

private:
    TPictureCatalog& Catalog;
};
