#pragma once
// The twelve project-information texts of a document, in the order of every file that
// holds them. Copper texts can show one of the first eight (except the address).
#include <QString>
#include <cstdint>

struct InfosProjet {
    QString Auteur;
    QString Mail;
    QString Organisation;
    QString Siteweb;
    QString Adresse;
    QString Projet;
    QString Carte;
    QString Datee;
    QString Version;
    QString C_Nom;
    QString C_Imp;
    QString C_Typ;

    // The field a copper text links to: 0 author, 1 e-mail, 2 organisation, 3 web site,
    // 4 project, 5 board, 6 date, 7 version. Null for any other value (own text).
    const QString* ChampLie(int16_t Lien) const;

    // The twelve texts by position 0..11 in file order (for readers and writers); a
    // position outside 0..11 gives the nearest end rather than reading out of range.
    QString& Texte(int i);
    const QString& Texte(int i) const;

    bool operator==(const InfosProjet&) const = default;
};
