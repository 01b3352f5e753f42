#pragma once
// BMP files of pictures: 24 bits per pixel, uncompressed, rows from the bottom up, each
// padded to a multiple of 4 bytes.
#include "output/lignes_image.h"

#include <QByteArray>
#include <QImage>
#include <QString>

QByteArray OctetsBMP(const QImage& image);

// Writes the same bytes to a file, a few rows at a time, with the guarantee of
// platform::writeBinaryFile: on failure nothing is left at the path and Erreur says why.
bool EcrireBMP(const QString& Chemin, const QImage& image, QString* Erreur = nullptr);
// The same for a picture given row by row, read from the bottom up once.
bool EcrireBMP(const QString& Chemin, LignesImage& image, QString* Erreur = nullptr);
