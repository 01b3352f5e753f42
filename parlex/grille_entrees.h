#pragma once
// The entry list's line format: one line per entry in columns of character widths under a
// header line, the value column cut to the room the list has.
#include "parlex/entree.h"

#include <QString>
#include <cstdint>

class GrilleEntrees {
public:
    // Widths in characters of the window, control and property columns: they only grow.
    int16_t LargeurFenetre = 0;
    int16_t LargeurControle = 0;
    int16_t LargeurPropriete = 0;
    // Characters of the list's font that fit across the list.
    int16_t LargeurListe = 0;
    // Room of the value column, at least 10.
    int16_t LargeurValeur = 10;
    // Shown in the control column of messages.
    QString LibelleMessage;
    // Header texts of the four columns.
    QString EnteteFenetre, EnteteControle, EntetePropriete, EnteteValeur;

    // The text as the value column shows it: a one-line text longer than the column is cut
    // and ends with " [...]"; a text of several lines shows its first line (cut to the
    // column) and " [... ...]".
    QString AbregerTexte(const QString& Texte) const;
    // What the control column shows for an entry: the control, the control with its index
    // "Opt(3)", or the message label.
    QString TexteControle(const Entree& E) const;
    // The line of an entry; widens the columns it exceeds and then sets Elargi.
    QString LigneEntree(const Entree& E, bool& Elargi);
    // The header line.
    QString LigneEntete() const;
    // Brings the three column widths up to the header texts and every entry; recomputes the
    // value column when one grew, and tells whether one did.
    bool CalculerLargeurs(const CollectionEntrees& entrees);
    // Widens the three columns to the header texts only; true when one grew.
    bool ElargirAuxEntetes();
    // The value column from LargeurListe and the three widths.
    void CalculerLargeurValeur();
    // LargeurListe from the width of the list and the width of 30 digits in its font (any
    // same unit).
    void MesurerLargeurListe(double largeurListe, double largeurTrenteChiffres);

private:
    void AjouterAbrege(QString& ligne, const QString& Texte) const;
    QString Ligne(const QString& marque, const QString& f, const QString& c, const QString& p,
                  const QString& v) const;
};
