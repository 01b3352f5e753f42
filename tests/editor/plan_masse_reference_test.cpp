// The ground-plane walk on generated boards, compared with results kept as fixtures: which
// tracks and pads join, in which order the walk reaches them, and its marks. A change of
// the walk's cost must leave every line of these results as it is.
#include "editor/plan_masse.h"

#include "model/etat_vue.h"
#include "tests/support/planches_generees.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <random>

namespace {

struct CasPlanche {
    const char* nom;
    unsigned graine;
    int composants;
    int pistes;
    int16_t cote;     // the board is a square of this side, in mil
    int16_t face;     // copper face walked
    bool retrait;     // after joining, take the selected objects out again
};

// A dense board: components of several kinds (drilled rows, close-set pads that touch
// each other, straps, stretchable parts, surface-mounted pads, mirrored faces, odd angles)
// and tracks of a few nodes, some of them selected.
void Generer(const CasPlanche& cas, Document& doc)
{
    std::mt19937 alea(cas.graine);
    const auto u = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
    const std::vector<std::shared_ptr<TypeCompo>> types = {
        essai::TypeRangees(QStringLiteral("DIL8"), 8, 1, 60),
        essai::TypeRangees(QStringLiteral("SERRE"), 6, 2, 110), // neighbouring pads overlap
        essai::TypeRangees(QStringLiteral("CMS"), 4, 5, 80),
        essai::TypeDeux(QStringLiteral("R"), QStringLiteral("Resistances"), 400, 0),
        essai::TypeDeux(QStringLiteral("STRAP"), QStringLiteral("Straps"), 600, 1),
        essai::TypeDeux(QStringLiteral("ETI"), QStringLiteral("Condensateurs"), 300, 3, true),
    };
    const int16_t bord = cas.cote;
    for (int i = 0; i < cas.composants; ++i) {
        auto c = std::make_shared<Composant>();
        c->typec = types[size_t(u(0, int(types.size()) - 1))];
        c->X = int16_t(u(300, bord - 300));
        c->Y = int16_t(u(300, bord - 300));
        if (c->typec->Etirable) {
            c->X2 = int16_t(std::clamp(c->X + u(-500, 500), 0, int(bord)));
            c->Y2 = int16_t(std::clamp(c->Y + u(-500, 500), 0, int(bord)));
        }
        const int a = u(0, 9);
        c->SetAngle(int16_t(a < 8 ? 90 * (a % 4) : 45 + 30 * (a - 8)));
        c->Face = int16_t(u(1, 4));
        c->CoefPast = int16_t(u(0, 3) == 0 ? 1300 : 1000);
        c->Selected = u(0, 7) == 0;
        c->CalcCentreAngle();
        doc.ListeComposants.push_back(c);
    }
    for (int i = 0; i < cas.pistes; ++i) {
        auto p = std::make_shared<Piste>();
        int x = u(0, bord), y = u(0, bord);
        p->AddNoeud(int16_t(x), int16_t(y));
        const int n = u(1, 4);
        for (int k = 0; k < n; ++k) {
            // Mostly straight runs, some diagonals, now and then a node repeated.
            const int pas = u(0, 5);
            if (pas == 0) {
                p->AddNoeud(int16_t(x), int16_t(y));
                continue;
            }
            const int dx = pas % 2 ? u(-500, 500) : 0, dy = pas % 2 ? 0 : u(-500, 500);
            x = std::clamp(x + dx + (pas == 5 ? dy : 0), 0, int(bord));
            y = std::clamp(y + dy, 0, int(bord));
            p->AddNoeud(int16_t(x), int16_t(y));
        }
        p->Largeur = int16_t(std::array<int, 4> { 12, 25, 40, 80 }[size_t(u(0, 3))]);
        p->Face = int16_t(u(1, 2));
        p->Selected = u(0, 30) == 0;
        p->EstPlanMasse = u(0, 20) == 0;
        doc.ListePistes.push_back(p);
    }
}

template <class L>
QString Nombres(const L& liste)
{
    QStringList r;
    for (const auto n : liste)
        r << QString::number(n);
    return r.join(QLatin1Char(' '));
}

template <class T>
QString Indices(const std::vector<std::shared_ptr<T>>& document, const std::vector<std::shared_ptr<T>>& liste)
{
    std::vector<long> r;
    for (const auto& o : liste) {
        const auto it = std::find(document.begin(), document.end(), o);
        r.push_back(it == document.end() ? -1 : long(it - document.begin()));
    }
    return Nombres(r);
}

// The result of one operation as lines of text: the undo record in walk order, then the
// ground-plane marks and walk marks of every object.
QString Resultat(const Document& doc, const Annulation& undo)
{
    QString s;
    QTextStream o(&s);
    o << "pistes jointes: " << Indices(doc.ListePistes, undo.Liste_PisteNouveau) << '\n';
    o << "composants notes: " << Indices(doc.ListeComposants, undo.Liste_CompoNouveau) << '\n';
    o << "copies: " << undo.Liste_PisteAncien.size() << ' ' << undo.Liste_CompoAncien.size() << '\n';
    for (size_t i = 0; i < doc.ListeComposants.size(); ++i) {
        const Composant& c = *doc.ListeComposants[i];
        if (c.ListeNumPastEstPlanMasseCU1.empty() && c.ListeNumPastEstPlanMasseCU2.empty()
            && c.ListeNumPastDejaEvalue.empty())
            continue;
        o << "c" << i << " cu1: " << Nombres(c.ListeNumPastEstPlanMasseCU1) << " | cu2: "
          << Nombres(c.ListeNumPastEstPlanMasseCU2) << " | vus: " << Nombres(c.ListeNumPastDejaEvalue) << '\n';
    }
    QString pm, vues;
    for (const auto& p : doc.ListePistes) {
        pm += p->EstPlanMasse ? QLatin1Char('1') : QLatin1Char('0');
        vues += p->PM_DejaEvalue ? QLatin1Char('1') : QLatin1Char('0');
    }
    o << "plan de masse: " << pm << '\n' << "parcourues: " << vues << '\n';
    return s;
}

class PlanMasseReference : public ::testing::TestWithParam<CasPlanche> {};

TEST_P(PlanMasseReference, MemeResultatQueLeParcoursDeReference)
{
    const CasPlanche& cas = GetParam();
    Document doc;
    Annulation undo;
    EtatVue Vue;
    Generer(cas, doc);
    AppliquerPlanMasse(doc, undo, Vue, cas.face, true);
    QString obtenu = Resultat(doc, undo);
    if (cas.retrait) {
        AppliquerPlanMasse(doc, undo, Vue, cas.face, false);
        obtenu += QStringLiteral("-- retrait\n") + Resultat(doc, undo);
    }
    // Left in the build folder, for a look by hand when the comparison fails.
    const QString nom = QStringLiteral("plan_masse_%1.txt").arg(QLatin1String(cas.nom));
    QFile sortie(QDir(testOutputDir(QStringLiteral("plan_masse"))).filePath(nom));
    ASSERT_TRUE(sortie.open(QIODevice::WriteOnly));
    sortie.write(obtenu.toUtf8());
    sortie.close();

    const QByteArray attendu = readBytes(fixturePath(QStringLiteral("editor/") + nom));
    ASSERT_FALSE(attendu.isEmpty()) << nom.toStdString();
    // Compared line by line, so that a failure points at the first object that differs.
    const QStringList a = QString::fromUtf8(attendu).split(QLatin1Char('\n'));
    const QStringList b = obtenu.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        ASSERT_EQ(b[i].toStdString(), a[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(b.size(), a.size());
}

INSTANTIATE_TEST_SUITE_P(
    Planches, PlanMasseReference,
    ::testing::Values(CasPlanche { "vide", 1, 0, 0, 4000, 1, false },
                      CasPlanche { "clairsemee_cu1", 2, 30, 60, 9000, 1, false },
                      CasPlanche { "dense_cu1", 3, 120, 300, 5000, 1, false },
                      CasPlanche { "dense_cu2", 4, 120, 300, 5000, 2, false },
                      CasPlanche { "dense_retrait", 5, 120, 300, 5000, 1, true },
                      CasPlanche { "tres_dense_cu2", 6, 250, 600, 6000, 2, true },
                      CasPlanche { "grande_cu1", 7, 500, 1250, 14000, 1, false },
                      CasPlanche { "face_presque_toute_reliee", 8, 400, 1000, 6600, 1, true }),
    [](const ::testing::TestParamInfo<CasPlanche>& i) { return std::string(i.param.nom); });

} // namespace
