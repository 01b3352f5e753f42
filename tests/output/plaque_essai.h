#pragma once
// A small board for the output tests: a two-pad through-hole component, a track on each
// copper face, a ground-plane track and a copper text on face 1, on a 2000 x 1500 mil board
// with 200-mil margins.
#include "model/document.h"

#include <memory>

inline std::shared_ptr<TypeCompo> TypeDeuxPastilles()
{
    auto t = std::make_shared<TypeCompo>();
    t->ID = QStringLiteral("R1/4W");
    t->Categ = QStringLiteral("Résistances");
    t->ID_Alias = QStringLiteral("R1/4W");
    t->Categ_Alias = QStringLiteral("Resistors");
    t->AddPastille(0, 0, 1, 80, 30);    // round, drilled
    t->AddPastille(400, 0, 1, 80, 30);
    t->AddSolide(200, 0, 0, 240, 80, 80, 0, 0, 0x808080);
    return t;
}

// A type of one round drilled pad, its names the same in both languages (for library files).
inline std::shared_ptr<TypeCompo> TypeUnePastille(const char* id, const char* categ)
{
    auto t = std::make_shared<TypeCompo>();
    t->ID = t->ID_Alias = QString::fromUtf8(id);
    t->Categ = t->Categ_Alias = QString::fromUtf8(categ);
    t->AddPastille(0, 0, 1, 60, 30);
    return t;
}

inline std::shared_ptr<Composant> Composant1(int16_t x, int16_t y, int16_t face, const QString& ref,
                                             const QString& valeur, std::shared_ptr<TypeCompo> type)
{
    auto c = std::make_shared<Composant>();
    c->typec = std::move(type);
    c->X = x;
    c->Y = y;
    c->X2 = x;
    c->Y2 = y;
    c->Face = face;
    c->Ref = ref;
    c->Valeur = valeur;
    c->SetAngle(0);
    c->CalcCentreAngle();
    return c;
}

inline std::shared_ptr<Piste> Piste1(std::initializer_list<std::pair<int16_t, int16_t>> noeuds, int16_t largeur,
                                     int16_t face, bool planMasse = false)
{
    auto p = std::make_shared<Piste>();
    for (auto [x, y] : noeuds)
        p->AddNoeud(x, y);
    p->Largeur = largeur;
    p->Face = face;
    p->EstPlanMasse = planMasse;
    return p;
}

inline Document PlaqueEssai(bool avecTexte = true)
{
    Document d;
    d.TailleX = 2000;
    d.TailleY = 1500;
    d.MargeX1 = d.MargeY1 = d.MargeX2 = d.MargeY2 = 200;
    auto type = TypeDeuxPastilles();
    d.ListeComposants.push_back(Composant1(600, 400, 1, QStringLiteral("R1"), QStringLiteral("10k"), type));
    d.ListePistes.push_back(Piste1({{600, 400}, {600, 1100}, {1500, 1100}}, 50, 1));
    d.ListePistes.push_back(Piste1({{1000, 400}, {1600, 400}}, 30, 2));
    d.ListePistes.push_back(Piste1({{300, 1250}, {800, 1250}}, 40, 1, true));
    if (avecTexte) {
        auto t = std::make_shared<TexteCuivre>();
        t->Valeur = QStringLiteral("CU1");
        t->FSize = 10;
        t->X = 1200;
        t->Y = 800;
        t->Face = 1;
        d.ListeTextesCuivre.push_back(t);
    }
    return d;
}
