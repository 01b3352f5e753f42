/*
 * Maps link numbers and file positions to the twelve project texts.
 */
#include "model/infos_projet.h"

const QString* InfosProjet::ChampLie(int16_t Lien) const
{
    switch (Lien) {
    case 0: return &Auteur;
    case 1: return &Mail;
    case 2: return &Organisation;
    case 3: return &Siteweb;
    case 4: return &Projet;
    case 5: return &Carte;
    case 6: return &Datee;
    case 7: return &Version;
    default: return nullptr;
    }
}

QString& InfosProjet::Texte(int i)
{
    QString* champs[12] = { &Auteur, &Mail, &Organisation, &Siteweb, &Adresse, &Projet,
                            &Carte, &Datee, &Version, &C_Nom, &C_Imp, &C_Typ };
    // The index is clamped, so -3 gives Auteur and 15 gives C_Typ.
    return *champs[i < 0 ? 0 : (i > 11 ? 11 : i)];
}

const QString& InfosProjet::Texte(int i) const
{
    return const_cast<InfosProjet*>(this)->Texte(i);
}
