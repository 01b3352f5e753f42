#pragma once
// The dossier wizard: seven steps, one frame each, holding the controls of the document's 80
// dossier settings; Suivant checks the file fields of the step it leaves, Précédent goes back,
// Annuler keeps nothing. The settings are copied into the controls when the wizard opens and
// back into the document at the end of a generation.
#include "model/html_data.h"
#include "platform/form.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class HoteDossier;
class OptionsTypon;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform { class PictureBox; }

class DossierHTML : public platform::Form {
    Q_OBJECT
public:
    explicit DossierHTML(HoteDossier& Hote);
    ~DossierHTML() override;

    // Copies the open document's settings into the controls, clears the progress bars, shows
    // step 1 and the window, modally; returns when the window is hidden.
    void show1();

    // ---- Handlers ----
    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;
    void BtSuiv_Click();
    void BtPrec_Click();
    void BtAnnuler_Click();
    void BtTerm_Click();
    // Option rules, one recompute per step with rules.
    void Chk2_Schema_Click();
    void Chk5_Nomenclature_Click();
    void Chk4_Typon_Click();
    void Chk3_Implantation_Click();
    void Chk5_Telechargement_Click();
    void Op3_Normal_Click();
    void Op3_Reel_Click();
    // Browse buttons.
    void Bt2_PApercu_Click();
    void Bt2_PSchema_Click();
    void Bt2_PComm_Click();
    void Bt3_Apercu1_Click();
    void Bt3_Im1_Click();
    void Bt3_Apercu2_Click();
    void Bt3_Im2_Click();
    void Bt5_PPlus_Click();
    void Bt5_PPlus2_Click();
    void Bt6_P_Click();
    // Progress of the GIF encoder.
    void cGif_Progress(int16_t Pourcent);
    void cGif_Finish();

    // ---- State ----
    int16_t EtapeCourante = 1;
    // True while a generation runs: the window cannot be closed nor its buttons used.
    bool EnCours = false;
    void AfficherEtape();
    // The two progress bars: a blue bar over the percent of the width, and "p %".
    void MajAvancementTache(int16_t Pourcent);
    void MajAvancementGeneral(int16_t Pourcent);

    // The 80 settings as the controls show them now.
    Html_Data LireControles() const;
    // Puts the settings into the controls (values the controls cannot show give their
    // defaults), then runs every option rule once, since a value that did not change raised
    // no event.
    void EcrireControles(const Html_Data& Reglages);
    // The end of a completed generation: the controls' values become the document's
    // settings; the document is marked modified when one of them changed. True when so.
    bool CopierVersDocument();

    // Controls the tests and the generation reach directly.
    std::array<QFrame*, 8> Cadre {}; // elements 1 to 7
    QPushButton* BtPrec = nullptr;
    QPushButton* BtSuiv = nullptr;
    QPushButton* BtTerm = nullptr;
    QPushButton* BtAnnuler = nullptr;
    QCheckBox* Chk_Bmp = nullptr;
    QLabel* Lbl6_ATache = nullptr;
    platform::PictureBox* Pb6_Tache = nullptr;
    QLabel* Pb6_TacheTxt = nullptr;
    platform::PictureBox* Pb6_General = nullptr;
    QLabel* Pb6_GeneralTxt = nullptr;
    OptionsTypon* Typons = nullptr; // the copper-layer options with their examples

private:
    void CreerEtape1();
    void CreerEtape2();
    void CreerEtape3();
    void CreerEtape4();
    void CreerEtape5();
    void CreerEtape6();
    void CreerEtape7();
    void CreerBoutons();
    void Connecter();
    void Appliquer(const std::vector<struct EtatActif>& Etats);
    void Parcourir(const QString& Boite, int16_t Sorte, const QString& Filtre);
    void MajAvancement(platform::PictureBox* Barre, QLabel* Texte, int16_t Pourcent);

    HoteDossier& Hote;
};
