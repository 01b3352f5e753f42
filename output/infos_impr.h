#pragma once
// The information-sheet print dialog: the printer, the font with its live sample and size,
// and the items the sheet holds. OK prints the sheet (output/feuille_infos.h) and hides the
// dialog; a printer failure is reported and the dialog stays.
#include "output/feuille_infos.h"
#include "platform/form.h"

#include <QStringList>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class HoteSorties;

// The size the buttons give from the text of the size box, always 2 to 100.
int TailleMoins(const QString& texte);
int TaillePlus(const QString& texte);

class InfosImpr : public platform::Form {
    Q_OBJECT
public:
    explicit InfosImpr(HoteSorties& hote, QWidget* parent = nullptr);

    // Fills the printer and font lists, updates the sample and shows the dialog modally.
    void show1();

    void Form_Load() override;
    void ActualiserExemple();
    void FSMoins_Click();
    void FSPlus_Click();
    void FSize_Change() { ActualiserExemple(); }
    // Leaving the box puts a size outside 2 to 100 back in it.
    void FSize_LostFocus();
    void FName_Click() { ActualiserExemple(); }
    void FName_KeyPress() { ActualiserExemple(); }
    void ButOK_Click();
    void ButAnnuler_Click();

    // The choices of the check boxes.
    ChoixFeuille Choix() const;

    // Where the run prints; the program's current printer when null (tests record here).
    ImprimanteFeuille* ImprimanteEssai = nullptr;
    // False when the last run failed (the printer refused the document).
    bool DernierEnvoiReussi = true;

    QComboBox* ChoixImpr = nullptr;
    QListWidget* FName = nullptr;
    QLineEdit* FSize = nullptr;
    QPushButton* FSMoins = nullptr;
    QPushButton* FSPlus = nullptr;
    QLabel* AffTxt = nullptr;
    QCheckBox *chk_tvd = nullptr, *chk_proj = nullptr, *chk_car = nullptr, *chk_dat = nullptr, *chk_ver = nullptr,
              *chk_aut = nullptr, *chk_org = nullptr, *chk_coo = nullptr, *chk_mai = nullptr, *chk_www = nullptr;
    QCheckBox* chk_tvt = nullptr;
    QCheckBox* Chk_Nom = nullptr;
    QCheckBox *Chk_cnom = nullptr, *Chk_ctyp = nullptr, *Chk_cimp = nullptr;
    QPushButton* ButOK = nullptr;
    QPushButton* ButAnnuler = nullptr;

private:
    void ActiverCommandes(bool oui);
    QCheckBox* Case(const QString& nom, const QString& texte, int32_t x, int32_t y, int32_t largeur);
    HoteSorties& hote_;
};
