#pragma once
// A table of the windows a user can close by their close box, shared by both programs' tests:
// each row opens its window by the program's own path, changes it as a user does, leaves it
// normal, minimised or maximised, closes it by its box and opens it again by the same path.
// The window comes back as at its first opening (normal state, its own place, design colours,
// nothing typed or picked, the focus where it first fell) except for what it keeps by design,
// named in the row; a window its close box only hides comes back as it was left.
#include "platform/form.h"
#include "tests/support/instantane_fenetre.h"

#include <QApplication>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

using GesteFenetre = std::function<void(platform::Form&)>;

// Made before the program's main window, in the fixture of a row: deletes the windows earlier
// tests left, those that outlive a main window (a static pointer of their class holds each and
// makes it again once it is gone). The row's path then makes its window anew, and the
// reference is a window never opened before. Every window left standing at that moment is
// one of them: those of a main window go with it.
struct FenetresNeuves {
    FenetresNeuves()
    {
        QList<QPointer<platform::Form>> restantes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<platform::Form*>(w); f && !f->parentWidget())
                restantes << f;
        for (const QPointer<platform::Form>& f : restantes)
            delete f.data();
    }
};

// Essai is the test fixture the rows work on (the program's main window, the scripted answers).
// Rows are written Ligne{ .nom = ..., ... } (GCC 12 fails on a braced list of rows whose type
// is left to deduce), naming only the members they need.
template <class Essai>
struct FenetreRouverte {
    const char* nom;
    // Opens the window by the program's path and runs the gesture on it once it stands on the
    // screen (in the scripted answer of a modal window).
    std::function<void(Essai&, const GesteFenetre&)> ouvrir;
    // Entries the window keeps through its close box: they come back as they were left.
    QStringList gardes = {};
    // Entries the path sets otherwise at a later opening than at the first, by design (a view
    // window shown again by its menu entry stands at its design place, not beside the editor):
    // left out of the comparison with the first opening.
    QStringList autrement = {};
    // The close box only hides the window: everything comes back as it was left.
    bool cachee = false;
    // Changes made before the ones every row makes, and controls those leave alone.
    std::function<void(Essai&, platform::Form&)> changer = nullptr;
    QStringList sauf = {};
    // The close by the box, when the window asks something first.
    std::function<void(Essai&, platform::Form&)> fermer = nullptr;
    // Windows that follow this one: their visibility and state go into its picture.
    std::vector<std::pair<QString, std::function<QWidget*(Essai&)>>> compagnes = {};
    // The window has nothing of its own a user changes (pictures, a read-only text): only its
    // state and place change.
    bool sansControles = false;
};

inline const char* NomEtatFenetre(int etat)
{
    static const char* const noms[] = { "Normale", "Reduite", "Agrandie" };
    return noms[etat];
}

template <class Essai>
Instantane InstantaneAvecCompagnes(Essai& e, const FenetreRouverte<Essai>& l, const platform::Form& f)
{
    Instantane s = PrendreInstantane(f);
    for (const auto& [nom, compagne] : l.compagnes)
        AjouterCompagne(s, nom, compagne(e));
    return s;
}

template <class Essai>
void FermerParLaCase(Essai& e, const FenetreRouverte<Essai>& l, platform::Form& f)
{
    if (l.fermer)
        l.fermer(e, f);
    else
        f.PressClose();
}

// The row's check, the window left in state etat (0 normal, 1 minimised, 2 maximised) before
// its close box. The fixture of the test (a class derived from Essai) runs it.
template <class Essai>
void VerifierReouverture(std::type_identity_t<Essai>& e, const FenetreRouverte<Essai>& l, int16_t etat)
{
    // The reference is the window at its first opening (the fixture made it anew): what
    // every later opening shares, and only those, shows.
    bool ouverte = false;
    Instantane frais, avant, rouverte;
    l.ouvrir(e, [&](platform::Form& f) {
        ouverte = true;
        frais = InstantaneAvecCompagnes(e, l, f);
        if (l.changer)
            l.changer(e, f);
        ChangerCommeUnUtilisateur(f, l.sauf);
        f.move(f.pos() + QPoint(40, 30));
        if (etat != 0)
            f.SetWindowState(etat);
        avant = InstantaneAvecCompagnes(e, l, f);
        FermerParLaCase(e, l, f);
        EXPECT_FALSE(f.isVisible()) << "its close box closes it";
    });
    ASSERT_TRUE(ouverte) << "the path opens the window";
    if (!l.sansControles) {
        EXPECT_NE(DifferencesInstantanes(frais, avant, { "<place>", "<etat>", "<focus>" }), "")
            << "the changes reach the window's controls";
    }

    ouverte = false;
    l.ouvrir(e, [&](platform::Form& f) {
        ouverte = true;
        rouverte = InstantaneAvecCompagnes(e, l, f);
        FermerParLaCase(e, l, f);
    });
    ASSERT_TRUE(ouverte) << "the same path opens it again";
    if (l.cachee) {
        EXPECT_EQ(DifferencesInstantanes(avant, rouverte, {}), "") << "only hidden, it comes back as it was left";
    } else {
        EXPECT_EQ(DifferencesInstantanes(frais, rouverte, l.gardes + l.autrement), "")
            << "it comes back as at its first opening";
        EXPECT_EQ(DifferencesGardees(avant, rouverte, l.gardes), "") << "what it keeps comes back as it was left";
    }
}

// The name of a case (row index, window state): the row's name and the state's.
template <class Ligne>
std::string NomDuCas(const std::vector<Ligne>& lignes, const std::tuple<size_t, int>& cas)
{
    return std::string(lignes[std::get<0>(cas)].nom) + "_" + NomEtatFenetre(std::get<1>(cas));
}

// The indexes of a table's rows, for the parameters of a test.
template <class Ligne>
std::vector<size_t> IndexDesLignes(const std::vector<Ligne>& lignes)
{
    std::vector<size_t> i(lignes.size());
    for (size_t n = 0; n < i.size(); ++n)
        i[n] = n;
    return i;
}
