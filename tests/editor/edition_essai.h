#pragma once
// The main window driven headless on its canvas, for the tests of canvas editing: a
// 800 x 600 canvas at 0.24 pixel per mil, a 50-mil grid, a copper-text dialog that answers
// without a window, and presses and moves given in board mil.
#include "editor/edition_canevas.h"
#include "editor/texte_cuivre_dialogue.h"
#include "tests/editor/fenetre_essai.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>
#include <optional>

// The copper-text dialog as the commands see it, answering without a window.
class FauxDialogue : public DialogueTexteCuivre {
public:
    void Preparer(const TexteCuivre& T) override { prepare = T; }
    bool Montrer() override
    {
        ++montre;
        return confirmer;
    }
    void Lire(TexteCuivre& T) const override
    {
        T.Face = modele.Face;
        T.FName = modele.FName;
        T.FSize = modele.FSize;
        T.FBold = modele.FBold;
        T.FItalic = modele.FItalic;
        T.FUnderline = modele.FUnderline;
        T.FStrikethru = modele.FStrikethru;
        T.Split = modele.Split;
        T.Valeur = modele.Valeur;
        T.Lien = modele.Lien;
    }

    bool confirmer = true;
    int montre = 0;
    TexteCuivre modele;
    std::optional<TexteCuivre> prepare;
};

class EditionEssai : public ::testing::Test, public FenetreEssai {
protected:
    EditionEssai() : E(*t->Edition)
    {
        Canevas(800, 600);
        t->Menu_ZoomPas_Click(1);   // 0.24 pixel per mil
        t->Menu_GrillePas_Click(1); // 50 mil
        t->M_EditionNumAuto->setChecked(true);
        t->Menu_LayersTexteNoSplit->setChecked(true);
        t->Dess();
        dialogue.modele.Valeur = QStringLiteral("TAVRIN");
        dialogue.modele.FSize = 20;
        t->DefinirDialogueTexte(&dialogue);
    }
    ~EditionEssai() override { t->DefinirDialogueTexte(nullptr); }

    // The pointer over a board point (mil), in canvas pixels.
    static float Px(int mil) { return float(mil * 0.24); }
    void Bouger(int x, int y, int16_t shift = 0) { E.ImagePCB_MouseMove(0, shift, Px(x), Px(y)); }
    void Presser(int x, int y, int16_t bouton = 1, int16_t shift = 0)
    {
        // A real press comes where the pointer already is.
        Bouger(x, y, shift);
        E.ImagePCB_MouseDown(bouton, shift, Px(x), Px(y));
    }

    void Mode(int16_t m) { t->ImModeSouris_MouseDown(m, 1, 0, 0, 0); }

    // Chooses a built-in type in the placing panel, as the user would in its two lists.
    std::shared_ptr<TypeCompo> ChoisirType(const QString& id)
    {
        std::shared_ptr<TypeCompo> type;
        for (const auto& ty : t->Catalogue.ListeTypesCompo)
            if (ty->ID == id)
                type = ty;
        if (!type)
            return nullptr;
        const QString categ = t->Vue.LangueAnglaise ? type->Categ_Alias : type->Categ;
        const QString nom = t->Vue.LangueAnglaise ? type->ID_Alias : type->ID;
        const auto c = t->MC_ListeCateg->findItems(categ, Qt::MatchExactly);
        if (c.isEmpty())
            return nullptr;
        t->MC_ListeCateg->setCurrentItem(c.first());
        const auto n = t->MC_ListeID->findItems(nom, Qt::MatchExactly);
        if (n.isEmpty())
            return nullptr;
        t->MC_ListeID->setCurrentItem(n.first());
        t->MC_ListeID_Click();
        return t->TypeCompoCourant;
    }

    QImage Image() const { return t->ImagePCB->surface().image().copy(); }
    QImage ImageApresDess()
    {
        t->Dess();
        return Image();
    }
    // True when the picture the editing left equals a full repaint. The two pictures are
    // taken one after the other: as two arguments of one call their order would be
    // unspecified, and a compiler that repaints first compares the repaint with itself.
    bool CommeUnDessComplet()
    {
        const QImage laissee = Image();
        return laissee == ImageApresDess();
    }

    EditionCanevas& E;
    FauxDialogue dialogue;
};

