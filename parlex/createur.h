#pragma once
// Parlex's main window: the entries of one language file in a list, the text of the selected
// entry in a text box, and the commands that open, edit and save the file.
#include "language/enregistrements.h"
#include "parlex/entree.h"
#include "parlex/grille_entrees.h"
#include "parlex/sources.h"
#include "platform/form.h"

#include <QString>
#include <cstdint>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;

class Createur : public platform::Form {
    Q_OBJECT
public:
    Createur();

    // Busy state: hourglass pointer and the window takes no input. A second DebutAttente
    // changes nothing; one FinAttente ends it.
    void DebutAttente();
    void FinAttente();
    bool EnAttente() const { return attente_; }

    // Parlex's data-file versions: 1 for "LND" (any letter case), otherwise 0.
    static int16_t GetVersionFichier(const QString& TypeFichier);
    // Reads the header record of a Parlex file: its version, or -1 when it is refused. The
    // flags have no effect.
    static int16_t VersionFichier(LecteurEnregistrements& f, const QString& TypeFichier, bool ErreurPlusRecent,
                                  bool ErreurPlusAncien, bool ErreurCorrompu);

    // Menu handlers.
    void M_Ouvrir_Click();
    void M_Sauver_Click();
    void M_SauverSous_Click();
    void M_SauverCopieMaj_Click();
    void M_Explications_Click();
    void M_Quitter_Click();
    void M_AjusterAuto_Click();
    void M_Ajuster_Click();
    void M_AffichagePolice_Click();
    void M_AffichagePolice2_Click();
    void M_LangueChanger_Click();
    void M_NouvelleEntree_Click();
    void M_ModifierEntree_Click();
    void M_SupprimerEntree_Click();
    void M_Retirer_Click();
    void M_Importer_Click();
    void M_ImporterNouveauControles_Click();
    void M_RechRechercher_Click();
    void M_RechSuivant_Click();
    void M_RechReplac_Click();
    void M_TrierFenetre_Click();
    void M_TrierFenetreType_Click();
    void M_TrierDoublons_Click();
    void M_Nouveau_Click();
    void M_Verifier_Click();

    // Appends the entries declared by the form sources of a folder. False, with nothing
    // appended, when a source nests its blocks too deep.
    bool InitTraitement(const QString& DossierSources, SourceRefusee* refus = nullptr);
    // Checks the entries against the sources of a folder and writes the report; false when
    // a source is refused or the report could not be written.
    bool InitTraitementVerif(const QString& DossierSources);
    // Shows one replacement; true when the user accepts it.
    bool ConfirmerRemplacement(const QString& avant, const QString& apres);

    // List and text box handlers.
    void ListeNom_Click();
    void ListeNom_KeyPress(int KeyAscii);
    void ListeNom_DblClick();
    void ListeNom_MouseDown(int Button, int Shift, int X, int Y);
    void Texte_Change();
    void TexteLangue_Change();
    void TexteLogiciel_Change();

    // The entry list (kept public for the commands' tests).
    void MesurerLargeurListe();
    void CalculerLargeurValeur();
    bool CalculerLargeurs();
    void RemplirListe();
    QString LigneEntree(const Entree& E, bool& Elargi);

    // True while the open file has changes not saved: the Save entry is enabled.
    bool Modifie() const;
    void DefinirModifie(bool modifie);

    CollectionEntrees ListeEntrees;
    QString LangueFichier;
    QString LogicielFichier;
    GrilleEntrees Grille;
    bool MajListe = false;
    bool MajTexte = false;

    QLabel* Label3;
    QLabel* LabFichier;
    QLabel* Label2;
    QLineEdit* TexteLogiciel;
    QLabel* Label1;
    QLineEdit* TexteLangue;
    QListWidget* ListeNom;
    QPlainTextEdit* Texte;

    QMenu* M_FIchier;
    QAction* M_Nouveau;
    QAction* M_Ouvrir;
    QAction* M_Sauver;
    QAction* M_SauverSous;
    QAction* M_SauverCopieMaj;
    QAction* M_Sep0;
    QAction* M_Verifier;
    QAction* M_Explications;
    QAction* M_Sep1;
    QAction* M_Quitter;
    QMenu* M_Edition;
    QAction* M_NouvelleEntree;
    QAction* M_ModifierEntree;
    QAction* M_SupprimerEntree;
    QMenu* M_Recherche;
    QAction* M_RechRechercher;
    QAction* M_RechSuivant;
    QAction* M_Sep3;
    QAction* M_RechReplac;
    QMenu* M_Fenetre;
    QAction* M_Importer;
    QAction* M_Retirer;
    QAction* M_ImporterNouveauControles;
    QMenu* M_Affichage;
    QAction* M_AjusterAuto;
    QAction* M_Ajuster;
    QAction* M_AffichagePolice;
    QAction* M_AffichagePolice2;
    QAction* M_Sep2;
    QAction* M_TrierDoublons;
    QMenu* M_Trier;
    QAction* M_TrierFenetre;
    QAction* M_TrierFenetreType;
    QMenu* M_Langue;
    QAction* M_LangueChanger;

signals:
    // The window has closed: the program ends.
    void Fermee();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    // Places the controls for the window's present size.
    void MettreEnPage();
    void Form_Unload(int16_t& Cancel) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CreerMenus();
    // The entry's text into the text box, without marking the file modified.
    void AfficherTexte(const QString& valeur);
    // The caption built from the interface language.
    void MettreTitre();
    // Writes the entries; reports a failure and then answers false.
    bool Ecrire(const QString& chemin, bool majuscules);
    bool VerifierAvantEcriture();
    // Selects entry i's line (its text goes into the text box) and the found text in it.
    void MontrerOccurrence(int i, int p, int longueur, bool toutLeTexte);
    void Trier(bool complet);
    // Puts an entry's line at row i, or appends it when i is past the end; refills the
    // whole list when a column had to widen.
    void PlacerLigne(int i, const Entree& e);
    // Refills the list with the click handling held off; recomputes the widths first when
    // entries may have been added or changed.
    void Reconstruire(bool largeurs);
    // Tells the user that a file could not be read or written.
    void SignalerEchec(const QString& texte, const QString& chemin, const QString& erreur, const QString& titre);
    // Reads another language file, telling the user when it cannot be read.
    bool LireAutreFichier(const QString& chemin, CollectionEntrees& entrees);
    // Tells the user which form source was refused, and where.
    void SignalerSourceRefusee(const SourceRefusee& refus, const QString& titre);

    // After a refill of the list, selects again the entry whose text the box shows, so that
    // typing still goes to it; when it is gone, empties and disables the box.
    void GarderEntreeEditee();
    // Empties and disables the box: no entry takes what would be typed there.
    void LacherEntreeEditee();

    bool attente_ = false;
    bool enMiseEnPage_ = false;
    bool miseEnPageAttendue_ = false;
    // The entry whose text the box shows (its Repere, 0 for none) and its line when last
    // seen; the last Repere given.
    uint32_t repereEdite_ = 0;
    int ligneEditee_ = 0;
    uint32_t dernierRepere_ = 0;
    // The stored text that the box shows, to tell when a command changed it behind the box.
    QString valeurEditee_;
    // What the text box showed after the last change, to merge the next keystroke into.
    QString texteAffiche_;
};
