// The File menu's commands that move a language file between the disk and the entry list.
#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/select_file.h"
#include "parlex/createur.h"
#include "parlex/fichier_lng.h"
#include "platform/files.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// One filter for every file dialog of this menu.
const QString kFiltre = QStringLiteral("*.LNG");

} // namespace

void Createur::M_Ouvrir_Click()
{
    // Unsaved changes are lost only when the user says so.
    if (Modifie() && Mess::Montrer(LNG_GetMsg("Createur", "OuvrirModifie"), 4,
                                   LNG_GetMsg("Createur", "OuvrirModifieTitre")) != 6)
        return;
    const QString chemin = Select_File::SFichier(1, kFiltre);
    if (chemin.isEmpty())
        return;
    FichierEntrees lu;
    QString erreur;
    if (!LireFichierEntrees(chemin, lu, &erreur)) {
        // The open file stays as it was.
        SignalerEchec(LNG_GetMsg("Createur", "OuvrirErr"), chemin, erreur + CopieAvantEnregistrement(chemin),
                      LNG_GetMsg("Createur", "OuvrirErrTitre"));
        return;
    }
    MajListe = true;
    DebutAttente();
    // Only a successful read replaces the list, its label and both header texts.
    ListeEntrees = std::move(lu.Entrees);
    LabFichier->setText(chemin);
    LogicielFichier = lu.Logiciel;
    TexteLogiciel->setText(LogicielFichier);
    LangueFichier = lu.Langue;
    TexteLangue->setText(LangueFichier);
    // Reconstruire keeps MajListe true here, since it restores the value it found; the flag is
    // lowered two lines later.
    Reconstruire(true);
    DefinirModifie(false);
    MajListe = false;
    FinAttente();
}

void Createur::SignalerEchec(const QString& texte, const QString& chemin, const QString& erreur, const QString& titre)
{
    // The message is the text, a blank line, the path in quotes, a blank line, then the error.
    Mess::Montrer(texte + CrLf + CrLf + QLatin1Char('"') + chemin + QLatin1Char('"') + CrLf + CrLf + erreur, 0,
                  titre);
}

bool Createur::VerifierAvantEcriture()
{
    // The check runs on a copy holding the current header texts and entries; an empty answer means
    // the list can be written, anything else is shown as it is.
    FichierEntrees f{LogicielFichier, LangueFichier, {}};
    f.Entrees = ListeEntrees;
    const QString probleme = ProblemeEcriture(f);
    if (probleme.isEmpty())
        return true;
    Mess::Montrer(probleme, 0, LNG_GetMsg("Createur", "RefusTitre"));
    return false;
}

bool Createur::Ecrire(const QString& chemin, bool majuscules)
{
    FichierEntrees f{LogicielFichier, LangueFichier, ListeEntrees};
    QString erreur;
    // majuscules is handed on to EcrireFichierEntrees: the two saves pass false, the copy true.
    if (EcrireFichierEntrees(chemin, f, majuscules, &erreur))
        return true;
    // A failed write changes nothing: the message tells the state the list is in.
    const QString texte =
        Modifie() ? LNG_GetMsg("Createur", "EcrireErr") : LNG_GetMsg("Createur", "EcrireErrNonModifie");
    SignalerEchec(texte, chemin, erreur, LNG_GetMsg("Createur", "EcrireErrTitre"));
    return false;
}

void Createur::M_Sauver_Click()
{
    const QString chemin = LabFichier->text();
    // With no file named yet the save becomes a save-as.
    if (chemin.isEmpty()) {
        M_SauverSous_Click();
        return;
    }
    // A named file that is gone is reported, then a new name is asked for.
    if (!platform::fileExists(chemin)) {
        Mess::Montrer(LNG_GetMsg("Createur", "SauverErr1") + QLatin1Char('"') + chemin + QLatin1Char('"') +
                          LNG_GetMsg("Createur", "SauverErr2"),
                      0, LNG_GetMsg("Createur", "SauverErrTitre"));
        M_SauverSous_Click();
        return;
    }
    if (!VerifierAvantEcriture())
        return;
    DebutAttente();
    if (Ecrire(chemin, false))
        DefinirModifie(false);
    FinAttente();
}

void Createur::M_SauverSous_Click()
{
    // The check comes before the file dialog, so a list that cannot be written never asks for a
    // name.
    if (!VerifierAvantEcriture())
        return;
    // Beside the open file, or where the user's own language files go when its folder is
    // the program's.
    const QString chemin = Select_File::SFichier(2, kFiltre, platform::folderPart(LabFichier->text()));
    if (chemin.isEmpty())
        return;
    DebutAttente();
    // Only a successful write moves the file name and clears the flag.
    if (Ecrire(chemin, false)) {
        LabFichier->setText(chemin);
        DefinirModifie(false);
    }
    FinAttente();
}

void Createur::M_SauverCopieMaj_Click()
{
    // The copy is explained on every use, before the check; it never changes the file name nor the
    // modified flag.
    Mess::Montrer(LNG_GetMsg("Createur", "SauverMaj"), 0, LNG_GetMsg("Createur", "SauverMajTitre"));
    if (!VerifierAvantEcriture())
        return;
    const QString chemin = Select_File::SFichier(2, kFiltre);
    if (chemin.isEmpty())
        return;
    DebutAttente();
    Ecrire(chemin, true);
    FinAttente();
}

void Createur::M_Explications_Click()
{
    Mess::Montrer(LNG_GetMsg("Createur", "Explications"), 0, LNG_GetMsg("Createur", "ExplicationsTitre"));
}
