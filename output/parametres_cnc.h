#pragma once
// The machining files of one copper face: its three-colour bitmap and the four parameter
// files that tell the outside converter how to read it (colour table, fixed settings,
// scale and depths, drilling settings).
#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>

// The five names for a root (folder and typed name) and a face (1 or 2).
struct NomsFichiersCNC {
    QString Image, BT1, BT2, BT4, BT5;
};
NomsFichiersCNC NommerFichiersCNC(const QString& Racine, int16_t Face);

// What the parameter files say besides their fixed values.
struct ParametresFichiersCNC {
    bool Percage = false;       // the bitmap holds the drilled colour (holes or cut edges)
    double Echelle = 0;         // pixels per mil
    double DMax = 0;            // largest drill diameter, mm
    double ProfGravure = 0;     // engraving depth, mm
    double ProfPercage = 0;     // drilling depth, mm
    int32_t CouleurIntacte = 0; // colour slot 28
    int32_t CouleurGravee = 0;  // colour slot 27
    int32_t CouleurPercee = 0;  // colour slot 29
    int64_t LongueurImage = 0;  // bytes of the bitmap file
    QDateTime DateImage;        // its last change
};

QByteArray OctetsBT1(const ParametresFichiersCNC& P);
QByteArray OctetsBT2(const ParametresFichiersCNC& P);
QByteArray OctetsBT4(const ParametresFichiersCNC& P);
QByteArray OctetsBT5(const ParametresFichiersCNC& P);

// Writes the bitmap, measures it, then writes the four parameter files, each replacing a
// file of its name. False at the first file that could not be written, with its path and
// the system's reason in Erreur; the files written before it stay. Each file written whole
// is appended to Ecrits, when given: the one refused is the next of the five names in order.
bool EcrireFichiersCNC(const QString& Racine, int16_t Face, const QImage& Image, ParametresFichiersCNC P,
                       QString& Erreur, QStringList* Ecrits = nullptr);
