#pragma once
// The tasks of a dossier's generation, counted before it starts so that the overall bar ends
// at 100 %: the preparation, the page, and one task per section and per picture or download
// the settings ask for.
#include "model/html_data.h"

#include <QString>
#include <cstdint>

// From 2 (nothing but the page) to 18.
int16_t TotalTaches(const Html_Data& v);
// The overall bar after Faites tasks of Total: the percentage rounded to the nearest,
// halves to the even neighbour.
int16_t PourcentTaches(int16_t Faites, int16_t Total);

// The bare names of every file a generation may write, built once from the root name and the
// file fields (the name after the last separator, extension kept).
struct NomsDossier {
    QString Page, SchemaApercu, Schema;
    QString TyponApercu1, Typon1, TyponApercu2, Typon2;
    QString ImpApercu, ImpApercu2, Imp, Imp2;
    QString Apercu1, Im1, Apercu2, Im2;
    QString Document, Plus, Plus2;
};
NomsDossier NomsFichiersDossier(const QString& Racine, const Html_Data& v);
// A picture's name when pictures are saved as BMP: "bmp" in place of its last three characters.
QString NomBmp(const QString& NomGif);
