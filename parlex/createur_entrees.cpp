// The main window's commands on entries: define, modify and delete one; remove and import
// windows; search and replace; sort and mark duplicates; build a list from form sources
// and check a list against them.
#include "language/caracteres_perdus.h"
#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/select_file.h"
#include "parlex/createur.h"
#include "parlex/dialogues.h"
#include "parlex/fichier_lng.h"
#include "parlex/operations_entrees.h"
#include "parlex/sources.h"
#include "parlex/texte_entree.h"
#include "platform/busy.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/text_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

// Drops one trailing slash from a chosen folder but leaves a lone "/" whole: "/home/a/" becomes
// "/home/a", "/" stays "/", and "a//" loses only its last slash.
QString sansSeparateurFinal(const QString& dossier)
{
    return dossier.size() > 1 && dossier.endsWith(QLatin1Char('/')) ? dossier.left(dossier.size() - 1) : dossier;
}

} // namespace

// ---- One entry ----

void Createur::M_NouvelleEntree_Click()
{
    // Tag is "OK" only after the dialog's OK button accepted it; the cancel button and closing
    // through the frame both leave it empty, so any other answer adds nothing.
    DefEntree& d = DefEntree::Instance();
    d.Show(true);
    if (d.Tag != QLatin1String("OK"))
        return;
    DefinirModifie(true);
    DebutAttente();
    MajListe = true;
    Entree e;
    d.Lire(e);
    ListeEntrees.append(e);
    // Row k of ListeNom shows ListeEntrees[k-1] and row 0 no entry; with three entries and four
    // rows, the new fourth entry gets number 4, not below the count of 4, so PlacerLigne appends
    // it.
    PlacerLigne(int(ListeEntrees.size()), e);
    MajListe = false;
    FinAttente();
}

void Createur::M_ModifierEntree_Click()
{
    const int i = ListeNom->currentRow();
    // Row 0 and no selection (-1) are both refused here, as is a row past the last entry.
    if (i < 1 || i > ListeEntrees.size())
        return;
    DebutAttente();
    MajListe = true;
    DefEntree& d = DefEntree::Instance();
    d.Load();
    d.SetCaption(LNG_GetMsg("Createur", "DefEntree"));
    d.Init(ListeEntrees[i - 1]);
    d.Show(true);
    if (d.Tag == QLatin1String("OK")) {
        DefinirModifie(true);
        Entree& e = ListeEntrees[i - 1];
        d.Lire(e);
        PlacerLigne(i, e);
        ListeNom->setCurrentRow(i);
    }
    MajListe = false;
    FinAttente();
}

void Createur::M_SupprimerEntree_Click()
{
    const int i = ListeNom->currentRow();
    if (i < 1 || i > ListeEntrees.size())
        return;
    DefinirModifie(true);
    const Entree& e = ListeEntrees[i - 1];
    QString entete, chemin;
    // The question names the entry by its kind: Main.Btn.Caption for a control,
    // Main.Btn(2).Caption for an indexed one with index 2, and "Caption" de Main for a message.
    switch (e.Categ) {
    case 1:
        entete = LNG_GetMsg("Createur", "SuppEn1");
        chemin = e.Feuille + QLatin1Char('.') + e.Controle + QLatin1Char('.') + e.Propriete;
        break;
    case 2:
        entete = LNG_GetMsg("Createur", "SuppEn2");
        chemin = e.Feuille + QLatin1Char('.') + e.Controle + QLatin1Char('(') + QString::number(e.Index) +
                 QStringLiteral(").") + e.Propriete;
        break;
    default:
        entete = LNG_GetMsg("Createur", "SuppEn3");
        chemin = QLatin1Char('"') + e.Propriete + QLatin1Char('"') + QStringLiteral(" de ") + e.Feuille;
        break;
    }
    if (Mess::Montrer(entete + CrLf + CrLf + chemin + QStringLiteral(" ?"), 4,
                      LNG_GetMsg("Createur", "SuppEnTitre")) != 6)
        return;
    MajListe = true;
    // Entry and row go out at the same place, so row i and entry i-1 keep matching for every later
    // line; takeItem hands the item back, hence the delete.
    ListeEntrees.removeAt(i - 1);
    delete ListeNom->takeItem(i);
    ListeNom->setCurrentRow(-1);
    MajListe = false;
    // No line stays selected, so the box holds no entry's text any more.
    LacherEntreeEditee();
}

void Createur::PlacerLigne(int i, const Entree& e)
{
    bool elargi = false;
    const QString ligne = Grille.LigneEntree(e, elargi);
    if (i < ListeNom->count())
        ListeNom->item(i)->setText(ligne);
    else
        ListeNom->addItem(ligne);
    // When LigneEntree sets elargi, widths are computed again and every row refilled, which
    // rewrites the line just placed as well.
    if (elargi) {
        CalculerLargeurs();
        RemplirListe();
    }
}

void Createur::Reconstruire(bool largeurs)
{
    // MajListe is put back to what it was rather than cleared, so a caller that already holds it
    // true, as opening a file does, keeps it.
    const bool avant = MajListe;
    MajListe = true;
    if (largeurs)
        CalculerLargeurs();
    RemplirListe();
    MajListe = avant;
}

bool Createur::LireAutreFichier(const QString& chemin, CollectionEntrees& entrees)
{
    FichierEntrees f;
    QString erreur;
    // On failure the message carries the read error and entrees keeps what it held; on success its
    // content is replaced by the file's entries.
    if (!LireFichierEntrees(chemin, f, &erreur)) {
        SignalerEchec(LNG_GetMsg("Createur", "ImportErr"), chemin, erreur + CopieAvantEnregistrement(chemin),
                      LNG_GetMsg("Createur", "ImportErrTitre"));
        return false;
    }
    entrees = std::move(f.Entrees);
    return true;
}

// ---- Windows ----

void Createur::M_Retirer_Click()
{
    DebutAttente();
    Retirer& r = Retirer::Instance();
    // The dialog lists each window name once; the wait is over before it opens, so nothing waits
    // while the user chooses.
    r.Remplir(FeuillesDistinctes(ListeEntrees));
    FinAttente();
    r.Show(true);
    if (r.Tag != QLatin1String("OK"))
        return;
    if (Mess::Montrer(LNG_GetMsg("Createur", "Retirer"), 4, LNG_GetMsg("Createur", "RetirerTitre")) != 6)
        return;
    DebutAttente();
    // Only a removal that took at least one entry marks the list modified; widths are not measured
    // again, only the rows refilled.
    if (RetirerFeuilles(ListeEntrees, r.Marquees()) > 0)
        DefinirModifie(true);
    Reconstruire(false);
    FinAttente();
}

void Createur::M_Importer_Click()
{
    Importer& d = Importer::Instance();
    d.Show(true);
    if (d.Tag != QLatin1String("OK"))
        return;
    // The other file is read whole before anything of the list is touched.
    CollectionEntrees autre;
    if (!LireAutreFichier(d.Lng->text(), autre))
        return;
    DebutAttente();
    // Unlike removal, an import is followed by a rebuild that measures the widths again.
    if (ImporterFeuilles(ListeEntrees, autre, d.Marquees(), d.CheckSupp->isChecked()) > 0)
        DefinirModifie(true);
    Reconstruire(true);
    FinAttente();
}

void Createur::M_ImporterNouveauControles_Click()
{
    const QString chemin = Select_File::SFichier(1, QStringLiteral("*.LNG"));
    if (chemin.isEmpty())
        return;
    CollectionEntrees autre;
    if (!LireAutreFichier(chemin, autre))
        return;
    DebutAttente();
    if (ImporterManquantes(ListeEntrees, autre) > 0)
        DefinirModifie(true);
    Reconstruire(true);
    FinAttente();
}

// ---- Search and replace ----

void Createur::MontrerOccurrence(int i, int p, int longueur, bool toutLeTexte)
{
    ListeNom->setCurrentRow(i);
    ListeNom_Click();
    const QString& v = ListeEntrees[i - 1].Valeur;
    QTextCursor c = Texte->textCursor();
    if (toutLeTexte) {
        c.select(QTextCursor::Document);
    } else {
        // p is 1-based in the value, and both ends go through PositionAffichee rather than being
        // used as box offsets. Found at p=5 with length 3, the selection runs from the box
        // position of value offset 4 to that of offset 7.
        c.setPosition(PositionAffichee(v, p - 1));
        c.setPosition(PositionAffichee(v, p - 1 + longueur), QTextCursor::KeepAnchor);
    }
    Texte->setTextCursor(c);
    // The search keeps the window disabled: the box takes the focus once it is enabled.
    platform::setFocusWhenEnabled(Texte);
}

void Createur::M_RechRechercher_Click()
{
    Rech& r = Rech::Instance();
    r.Style(false);
    r.Show(true);
    if (r.Tag != Rech::kRecherche)
        return;
    // Lines from the box end in \n; they become \r\n before any comparison with the values.
    const QString S = platform::plainTextOf(r.TexteRech).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (S.isEmpty())
        return;
    const OptionsRecherche o = r.Options();
    DebutAttente();
    for (int i = 1; i <= ListeEntrees.size(); ++i) {
        const Entree& e = ListeEntrees[i - 1];
        if (!Eligible(e, o))
            continue;
        // With Entiere the whole value must equal S and the whole text is selected; otherwise
        // TrouverDansTexte gives a 1-based position, 0 when absent.
        if (o.Entiere) {
            if (ValeurEgale(e.Valeur, S, o)) {
                MontrerOccurrence(i, 1, 0, true);
                break;
            }
        } else if (const int p = TrouverDansTexte(e.Valeur, S, 1, o); p > 0) {
            MontrerOccurrence(i, p, int(S.size()), false);
            break;
        }
    }
    FinAttente();
}

void Createur::M_RechSuivant_Click()
{
    Rech& r = Rech::Instance();
    // Next only follows a search: after a replace, a cancel or a closed dialog the Tag is not
    // kRecherche and nothing happens.
    if (r.Tag != Rech::kRecherche)
        return;
    const QString S = platform::plainTextOf(r.TexteRech).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (S.isEmpty())
        return;
    const OptionsRecherche o = r.Options();
    DebutAttente();
    int c = ListeNom->currentRow();
    if (c < 1)
        c = 1;
    if (o.Entiere) {
        // A whole-value match fills its entry, so the search goes on from the following entry.
        for (int i = c + 1; i <= ListeEntrees.size(); ++i) {
            if (Eligible(ListeEntrees[i - 1], o) && ValeurEgale(ListeEntrees[i - 1].Valeur, S, o)) {
                MontrerOccurrence(i, 1, 0, true);
                break;
            }
        }
    } else if (c <= ListeEntrees.size()) {
        // Just after the selected text (or the caret) of the current entry.
        const QTextCursor cur = Texte->textCursor();
        // PositionValeur turns the box offset of the selection's end back into a value offset; if
        // it gives 7, the search restarts at position 8, just after the selection.
        const int depart = PositionValeur(ListeEntrees[c - 1].Valeur, cur.selectionEnd()) + 1;
        for (int i = c; i <= ListeEntrees.size(); ++i) {
            const Entree& e = ListeEntrees[i - 1];
            if (!Eligible(e, o))
                continue;
            if (const int p = TrouverDansTexte(e.Valeur, S, i == c ? depart : 1, o); p > 0) {
                MontrerOccurrence(i, p, int(S.size()), false);
                break;
            }
        }
    }
    FinAttente();
}

bool Createur::ConfirmerRemplacement(const QString& avant, const QString& apres)
{
    RechConf& d = RechConf::Instance();
    d.Load();
    d.TexteDep->setPlainText(TexteAffichable(avant));
    d.TexteRes->setPlainText(TexteAffichable(apres));
    // Each confirmation opens on its first control, as the first one did, wherever the last
    // answer left the focus.
    d.TexteDep->setFocus(Qt::OtherFocusReason);
    d.Show(true);
    return d.Tag == QLatin1String("OK");
}

void Createur::M_RechReplac_Click()
{
    Rech& r = Rech::Instance();
    r.Style(true);
    r.Show(true);
    if (r.Tag != Rech::kRemplacement)
        return;
    const QString S = platform::plainTextOf(r.TexteRech).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QString R = platform::plainTextOf(r.TexteRep).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // Nothing to look for: nothing to replace (the pass could never move on).
    if (S.isEmpty())
        return;
    const OptionsRecherche o = r.Options();
    const bool casse = r.RepCasse->isChecked();
    DebutAttente();
    for (int i = 1; i <= ListeEntrees.size(); ++i) {
        if (!Eligible(ListeEntrees[i - 1], o))
            continue;
        // In whole-value mode each equal value is offered once, and the pass moves to the next
        // entry whatever the answer.
        if (o.Entiere) {
            const QString V = ListeEntrees[i - 1].Valeur;
            if (!ValeurEgale(V, S, o))
                continue;
            ListeNom->setCurrentRow(i);
            ListeNom_Click();
            const QString N = RemplacementCasse(V, S, R, casse);
            if (ConfirmerRemplacement(V, N)) {
                DefinirModifie(true);
                ListeEntrees[i - 1].Valeur = N;
            }
            continue;
        }
        int debut = 1;
        for (;;) {
            const QString V = ListeEntrees[i - 1].Valeur;
            const int p = Occurrence(V, S, debut, o);
            if (p == 0)
                break;
            // A match that is not a whole word is passed over without asking.
            if (o.Mot && !MotEntier(V, p, int(S.size()))) {
                debut = p + int(S.size());
                continue;
            }
            ListeNom->setCurrentRow(i);
            ListeNom_Click();
            // T is the matched text as the value has it, which can differ in case from S, so
            // RemplacementCasse works from the actual case.
            const QString T = V.mid(p - 1, S.size());
            const QString N = V.left(p - 1) + RemplacementCasse(T, S, R, casse) + V.mid(p - 1 + S.size());
            if (ConfirmerRemplacement(V, N)) {
                DefinirModifie(true);
                ListeEntrees[i - 1].Valeur = N;
                // The search resumes just past the inserted text, so a replacement that contains S
                // is not found again. With V "a cat", S "cat" at p=3 and N "a dogs", debut = 3 +
                // (6 - 5 + 3) = 7, the position after "dogs".
                debut = p + int(N.size() - V.size() + S.size());
            } else {
                debut = p + int(S.size());
            }
        }
    }
    Reconstruire(true);
    FinAttente();
}

// ---- Sorting and duplicates ----

void Createur::Trier(bool complet)
{
    if (ListeEntrees.isEmpty())
        return;
    DebutAttente();
    QStringList cles;
    cles.reserve(ListeEntrees.size());
    // One key per entry, in list order: the window-and-type key uses Grille, the window key only
    // the entry.
    for (const Entree& e : ListeEntrees)
        cles.append(complet ? CleTriComplete(e, Grille) : CleTriFenetre(e));
    if (!TrierEntrees(ListeEntrees, cles)) {
        // The sort numbers its entries on 16 bits: a longer list stays as it is, and says why.
        FinAttente();
        Mess::Montrer(LNG_GetMsg("Createur", "TrierTrop").arg(ListeEntrees.size()).arg(kEntreesTriablesMax), 0,
                      LNG_GetMsg("Createur", "TrierTropTitre"));
        return;
    }
    // Reordering keeps the same lines, so widths are not measured again.
    Reconstruire(false);
    FinAttente();
}

void Createur::M_TrierFenetre_Click() { Trier(false); }
void Createur::M_TrierFenetreType_Click() { Trier(true); }

void Createur::M_TrierDoublons_Click()
{
    MajListe = true;
    DebutAttente();
    MarquerDoublons(ListeEntrees);
    RemplirListe();
    MajListe = false;
    FinAttente();
}

// ---- Sources ----

bool Createur::InitTraitement(const QString& DossierSources, SourceRefusee* refus)
{
    SourceRefusee r;
    // A refused source is reported through r.Fichier: any non-empty name means refused, and then
    // nothing is added.
    const CollectionEntrees lues = EntreesDesFormes(DossierSources, &r);
    if (!r.Fichier.isEmpty()) {
        if (refus)
            *refus = r;
        return false;
    }
    // The entries are appended, not substituted; M_Nouveau_Click clears the list first.
    ListeEntrees.append(lues);
    return true;
}

void Createur::SignalerSourceRefusee(const SourceRefusee& refus, const QString& titre)
{
    // One pass over the message: a "%1" in the folder's name stays as it is.
    Mess::Montrer(LNG_GetMsg("Createur", "SourceTropProfonde")
                      .arg(refus.Fichier, QString::number(refus.Ligne), QString::number(kProfondeurBlocsMax)),
                  0, titre);
}

void Createur::M_Nouveau_Click()
{
    if (Mess::Montrer(LNG_GetMsg("Createur", "Nouveau1"), 4, LNG_GetMsg("Createur", "NouveauTitre")) != 6)
        return;
    // The second answer only decides whether sources are read; refusing it still starts an empty
    // list.
    const bool depuisSources =
        Mess::Montrer(LNG_GetMsg("Createur", "Nouveau2"), 4, LNG_GetMsg("Createur", "NouveauTitre")) == 6;
    bool refuse = false;
    SourceRefusee refus;
    DebutAttente();
    MajListe = true;
    // The file name, modified flag and entries are cleared before any folder is asked for, so a
    // cancelled choice ends with an empty, unmodified list.
    LabFichier->clear();
    DefinirModifie(false);
    ListeEntrees.clear();
    if (depuisSources) {
        const QString dossier = Select_File::SFichier(3, QString());
        if (!dossier.isEmpty()) {
            // The list counts as modified once built from sources, and goes back to unmodified if
            // the folder is refused.
            DefinirModifie(true);
            // A refused folder leaves the list empty, as a cancelled choice does.
            refuse = !InitTraitement(sansSeparateurFinal(dossier), &refus);
            if (refuse)
                DefinirModifie(false);
        }
    }
    CalculerLargeurs();
    RemplirListe();
    MajListe = false;
    FinAttente();
    if (refuse)
        SignalerSourceRefusee(refus, LNG_GetMsg("Createur", "NouveauTitre"));
}

bool Createur::InitTraitementVerif(const QString& DossierSources)
{
    DebutAttente();
    SourceRefusee refus;
    // The sources are read with EntreesDesSources, apart from the list they are compared with.
    const CollectionEntrees sources = EntreesDesSources(DossierSources, &refus);
    if (!refus.Fichier.isEmpty()) {
        // No report rather than one that misses a whole form.
        FinAttente();
        SignalerSourceRefusee(refus, LNG_GetMsg("Createur", "VerifTitre"));
        return false;
    }
    // Each report line is checked before anything is written; a single lost character stops the
    // write and erreur gives the reason.
    const QStringList rapport = RapportAnalyse(ListeEntrees, sources);
    const FichierReglages fichier{QStringLiteral("Analyse.txt")};
    // A name typed with a character the code page cannot hold is named rather than written "?".
    CaracteresPerdus pertes;
    for (const QString& ligne : rapport)
        pertes.Verifier(ligne);
    QString erreur = pertes.Vide() ? QString() : pertes.Raison();
    // Written only when nothing would be lost, with \r\n line ends, to the path FichierReglages
    // gives Analyse.txt.
    const bool ecrit =
        pertes.Vide() && platform::writeTextLines(fichier.Chemin, rapport, platform::LineEnds::CrLf, &erreur);
    FinAttente();
    if (!ecrit) {
        SignalerEchec(LNG_GetMsg("Createur", "VerifErr"), fichier.Chemin, fichier.Refus(erreur),
                      LNG_GetMsg("Createur", "VerifTitre"));
        return false;
    }
    Mess::Montrer(LNG_GetMsg("Createur", "VerifMsg") + fichier.Chemin, 0, LNG_GetMsg("Createur", "VerifTitre"));
    return true;
}

void Createur::M_Verifier_Click()
{
    const QString dossier = Select_File::SFichier(3, QString());
    // A cancelled choice does nothing; otherwise the folder's trailing slash is dropped before the
    // check.
    if (!dossier.isEmpty())
        InitTraitementVerif(sansSeparateurFinal(dossier));
}
