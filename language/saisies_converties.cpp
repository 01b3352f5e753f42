#include "language/saisies_converties.h"

#include <QLineEdit>

#include <utility>

SaisiesConverties::SaisiesConverties(Lecteur Lire, Formateur Ecrire) : lire_(std::move(Lire)), ecrire_(std::move(Ecrire))
{
}

void SaisiesConverties::Convertir(QLineEdit* Boite, bool DeMM, double Facteur)
{
    const auto connue = saisies_.constFind(Boite);
    // Untouched since the last switch: the box shows a conversion, the typed text stays the
    // source. With two units, that text is then in the unit the box switches to.
    const bool converti =
        connue != saisies_.constEnd() && connue->MontreEnMM == DeMM && connue->Montre == Boite->text();
    Saisie s = converti ? *connue : Saisie{Boite->text(), DeMM, {}, false};
    QString texte;
    if (s.TapeEnMM != DeMM) {
        texte = s.Tape;
    } else {
        double x = 0;
        if (!lire_(s.Tape, x)) {
            saisies_.remove(Boite);
            return;
        }
        texte = ecrire_(x * Facteur);
    }
    s.Montre = texte;
    s.MontreEnMM = !DeMM;
    saisies_.insert(Boite, s);
    Boite->setText(texte);
}
