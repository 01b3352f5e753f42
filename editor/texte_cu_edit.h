#pragma once
// The copper-text dialog: the content of a copper text (its own typed text, or one of the
// document's project fields), its font, size and styles, its copper face or faces, and
// whether it reads mirrored, with a preview of the text as it will look. The dialog never
// touches a copper text itself: its callers preset its controls, show it and read them
// back, the font attributes from the preview's font (which every change sets from the
// controls), except a size shown and left untouched, which comes back as it was. OK with
// the own-text option and an empty text counts as a cancel.
//
// The main window uses it through AdaptateurTexteCuEdit, which implements the interface
// its copper-text commands call (editor/texte_cuivre_dialogue.h). The dialog is created on
// first use and hidden, not destroyed, by its buttons, so a new text starts from the
// choices of the previous one; closed by its frame, it is created anew at the next use.
#include "editor/texte_cuivre_dialogue.h"
#include "model/infos_projet.h"
#include "platform/form.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
namespace platform { class PictureBox; }

// The size a typed text gives the preview's font: the number rounded (halves to even) and
// kept within 2 to 100 points.
int16_t TaillePoliceApercu(const QString& Texte);

class TexteCuEdit : public platform::Form {
    Q_OBJECT
public:
    TexteCuEdit();

    // The project fields the linked options show in the preview.
    void DefinirInfos(const InfosProjet& Infos);
    // Redraws the preview from the controls, setting its font from them first.
    void DessinerApercu();
    // The index (0 to 8) of the selected FLien option.
    int16_t LienChoisi() const;
    // Shows a text's size in FSize as it is, decimals included.
    void MontrerTaille(float Taille);
    // The size chosen: the one MontrerTaille showed, unrounded, while FSize still shows it;
    // otherwise the size the preview's font received (typed sizes are rounded, 2 to 100).
    float TailleChoisie() const;

    // Handlers.
    void FBold_Click() { DessinerApercu(); }
    void FItalic_Click() { DessinerApercu(); }
    void FUnderline_Click() { DessinerApercu(); }
    void FStrikethru_Click() { DessinerApercu(); }
    void Split_Click() { DessinerApercu(); }
    void FName_Click() { DessinerApercu(); }
    void FSize_Change() { DessinerApercu(); }
    void FValeur_Change() { DessinerApercu(); }
    void FLien_Click(int16_t Index);
    void FSMoins_Click();
    void FSPlus_Click();
    void BtOK_Click();
    void BtAnnuler_Click();
    void Form_Load() override;

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 9> FLien {};
    QLineEdit* FValeur = nullptr;
    QListWidget* FName = nullptr;
    QLineEdit* FSize = nullptr;
    QPushButton* FSPlus = nullptr;
    QPushButton* FSMoins = nullptr;
    QCheckBox* FBold = nullptr;
    QCheckBox* FItalic = nullptr;
    QCheckBox* FUnderline = nullptr;
    QCheckBox* FStrikethru = nullptr;
    QComboBox* FFace = nullptr;
    QCheckBox* Split = nullptr;
    platform::PictureBox* ImgPrev = nullptr;
    QPushButton* BtOK = nullptr;
    QPushButton* BtAnnuler = nullptr;

private:
    InfosProjet Infos;
    float TailleMontree = 0;
    QString TexteTailleMontree;
};

// The dialog behind the copper-text commands of the main window. It owns the dialog and
// reads the project fields of the document it is given at each show.
class AdaptateurTexteCuEdit : public QObject, public DialogueTexteCuivre {
    Q_OBJECT
public:
    // Infos: the open document's project information (it must outlive the adapter's use).
    explicit AdaptateurTexteCuEdit(const InfosProjet& Infos, QObject* parent = nullptr);
    ~AdaptateurTexteCuEdit() override;

    void Preparer(const TexteCuivre& T) override;
    bool Montrer() override;
    void Lire(TexteCuivre& T) const override;

    // The dialog, loaded (created anew when it was closed by its frame).
    TexteCuEdit& Fenetre();

private:
    const InfosProjet& Infos_;
    QPointer<TexteCuEdit> fenetre_;
};
