#pragma once
// Boxes whose number the user switches between mil and millimetres. Converting the shown
// text at each switch would pile up the rounding of two factors (9 mil, shown in mm as
// 0.2286, came back as 9.00000000000001): each box keeps the text last typed or put in it
// and the unit of that text, and a switch always starts from that text, so a number switched
// to the other unit and back shows as it was typed. A box edited since the last switch
// starts afresh from what it holds.
#include <QHash>
#include <QString>

#include <functional>

class QLineEdit;

class SaisiesConverties {
public:
    // Reads a box's text into a number; false when the text holds none (the box is then
    // left as it is).
    using Lecteur = std::function<bool(const QString&, double&)>;
    // The text a box shows for a number.
    using Formateur = std::function<QString(double)>;

    SaisiesConverties(Lecteur Lire, Formateur Ecrire);

    // Switches Boite from millimetres (DeMM) or mil to the other unit; Facteur is the number
    // of new units in one old unit.
    void Convertir(QLineEdit* Boite, bool DeMM, double Facteur);

private:
    struct Saisie {
        QString Tape;      // the number as typed (or put in by the program)
        bool TapeEnMM = false;
        QString Montre;    // what the last switch wrote into the box
        bool MontreEnMM = false;
    };
    Lecteur lire_;
    Formateur ecrire_;
    QHash<const QLineEdit*, Saisie> saisies_;
};
