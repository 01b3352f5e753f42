#pragma once
// What the two file managers share: a criteria page and a results page in the same place,
// the location and date criteria, the search buttons, the fixed-width result list with its
// open and locate commands, and the resizing that keeps the criteria page at its fixed
// size while the results page may grow and is remembered between visits.
//
// Both are modeless: closing them only hides them, so criteria, page and results stay
// until the program ends.
#include "managers/hote_gestionnaires.h"
#include "managers/recherche_gestionnaires.h"
#include "platform/form.h"

#include <QString>
#include <cstdint>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class ListeLecteurs;

class FenetreGestionnaire : public platform::Form {
    Q_OBJECT
public:
    // The designed places that differ between the two managers (twips).
    struct Conception {
        int32_t LargeurCadreRech = 7755;
        int32_t LargeurCadreRes = 7755;
        int32_t LargeurListe = 7695;
        int32_t HautBoutonsRech = 5520;
        int32_t LargeurCdRech = 2475;
        int32_t GaucheCdFermer = 5220;
        int32_t GaucheDrive = 6180;
        int32_t LargeurDrive = 1455;
        // Inner size of the criteria page, also the smallest inner size of the results page.
        int32_t W0 = 7755;
        int32_t H0 = 6060;
        // Width of the list beyond dw on the results page (60 twips inside its frame).
        int32_t LargeurListeRes = 7695;
    };

    // Refills the date choices (back to "after") and rebuilds the result list in the
    // current language. The main window calls it after a language change.
    void Traduire();

    // ---- Handlers ----
    void CdRech_Click();
    void CdRechRap_Click();
    void CdPrecedent_Click();
    void CdFermer_Click();
    void CdFermer2_Click();
    void ChkDate_Click();
    void RechEMP_Click();
    void RechHDD_Click();
    void RechParcourir_Click();
    virtual void M_FichierOuvrir_Click() = 0;
    void M_FichierLocaliser_Click();
    // KeyCode: 13 Enter, 32 space, 79 O, 76 L (taken on release).
    void ListeNom_KeyUp(int16_t KeyCode, int16_t Shift);
    // Button: 1 left, 2 right, 4 middle; X, Y in pixels of the list.
    void ListeNom_MouseUp(int16_t Button, int16_t Shift, float X, float Y);

    // Column widths from the headings and the results, then the list in the given order
    // (positions in Resultats, 0-based).
    void LargeursColonnes();
    void AfficherResultats(const std::vector<int>& Ordre);

    const ListeResultats& Resultats() const { return resultats_; }
    const std::vector<int>& LargeursCol() const { return largeursCol_; }
    // The result of the selected line; null for none or the header line.
    const TypeLigne* LigneChoisie() const;

    // The results page's remembered inner size (twips) and state (0 normal, 2 maximised).
    int32_t LargeurPageRes = 0;
    int32_t HauteurPageRes = 0;
    int16_t EtatPageRes = 0;

    // ---- Controls ----
    QFrame* CadreRech = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* RechHDD = nullptr;
    QRadioButton* RechEMP = nullptr;
    QPushButton* RechParcourir = nullptr;
    QLineEdit* RechPath = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* ChkDate = nullptr;
    QLineEdit* TxtJJ = nullptr;
    QLineEdit* TxtMM = nullptr;
    QLineEdit* TxtAAAA = nullptr;
    QComboBox* ComboDate = nullptr;
    QPushButton* CdRechRap = nullptr;
    QPushButton* CdRech = nullptr;
    QPushButton* CdFermer = nullptr;
    ListeLecteurs* Drive = nullptr;
    QFrame* CadreRes = nullptr;
    QListWidget* ListeNom = nullptr;
    QPushButton* CdPrecedent = nullptr;
    QPushButton* CdFermer2 = nullptr;
    QMenu* M_Fichier = nullptr;
    QAction* M_FichierOuvrir = nullptr;
    QAction* M_FichierLocaliser = nullptr;

protected:
    FenetreGestionnaire(const QString& nom, HoteGestionnaires& hote, const Conception& c,
                        const std::vector<Colonne>& colonnes);

    void Form_Load() override;
    void Form_Resize() override;
    // The close box hides the window, as its close buttons do.
    void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // What each manager adds: its file pattern, the examination of one file with the
    // criteria as they stand, and the showing of the results after a search.
    virtual QString Motif() const = 0;
    virtual Examinateur CreerExaminateur() const = 0;
    virtual void MontrerResultats() = 0;

    // Places the date row and the search buttons after the criteria each manager adds (the
    // last given), so that Tab goes down the page as it reads.
    void OrdreTabulation(QWidget* DernierCritere);
    // Enables a criterion's text box and "Mot entier" box exactly when it is ticked.
    static void ActiverCritere(QCheckBox* coche, QLineEdit* texte, QCheckBox* motEntier);
    CritereDate CritereDateCourant() const;

    HoteGestionnaires& Hote;
    ListeResultats resultats_;

private:
    void MontrerPageResultats();
    void MettreALaTaille(int32_t largeurInterieure, int32_t hauteurInterieure);
    void TailleFixe(bool fixe);

    Conception conception_;
    std::vector<Colonne> colonnes_;
    std::vector<int> largeursCol_;
    bool RedimEnCours = false;
};
