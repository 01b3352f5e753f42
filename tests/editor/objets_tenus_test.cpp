// Objects the canvas holds out of the document (a component picked in the pointer mode, a
// set being moved) and the commands that would lose or replace the document: quitting asks
// about them, and a command that may still be refused (the document manager's question, a
// new board size) puts them back only when it goes ahead.
#include "editor/choix_taille.h"
#include "language/lng_module.h"
#include "model/document_tvd.h"
#include "platform/app.h"
#include "tests/editor/edition_essai.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using platform::Form;
using platform::ScriptedAnswers;

class ObjetsTenus : public EditionEssai {
protected:
    ObjetsTenus()
    {
        platform::setEndProgramHook([this](int code) { fin = code; });
        t->DefinirModifie(false);
    }
    ~ObjetsTenus() override
    {
        platform::setEndProgramHook([](int c) { ADD_FAILURE() << "the program asked to end with code " << c; });
    }

    std::shared_ptr<Composant> Compo(int16_t x, int16_t y)
    {
        auto c = std::make_shared<Composant>();
        for (const auto& ty : t->Catalogue.ListeTypesCompo)
            if (ty->ID == QStringLiteral("DIL 8"))
                c->typec = ty;
        c->X = c->X2 = x;
        c->Y = c->Y2 = y;
        c->Ref = QStringLiteral("U1");
        c->CalcCentreAngle();
        t->Doc.ListeComposants.push_back(c);
        return c;
    }

    // The component picked in the pointer mode and moved: out of the document.
    std::shared_ptr<Composant> Prendre()
    {
        const auto c = Compo(1000, 1000);
        Mode(1);
        Presser(1000, 1000);
        Bouger(1500, 1000);
        EXPECT_EQ(t->EtatSouris, 16);
        EXPECT_TRUE(t->Doc.ListeComposants.empty());
        return c;
    }
    // The component selected and moved as a set: out of the document.
    std::shared_ptr<Composant> Deplacer()
    {
        const auto c = Compo(1000, 1000);
        Mode(0);
        c->Selected = true;
        t->MM_Deplacer_Click();
        Bouger(1500, 1000);
        EXPECT_EQ(t->EtatSouris, 12);
        EXPECT_TRUE(t->Doc.ListeComposants.empty());
        return c;
    }
    std::shared_ptr<Composant> Tenir(int cas) { return cas == 0 ? Prendre() : Deplacer(); }
    int32_t EtatTenu(int cas) const { return cas == 0 ? 16 : 12; }

    static ScriptedAnswers::Answer Repondre(QString& texte, const char* bouton)
    {
        return [&texte, bouton](Form& f) {
            texte = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
            f.Click(QString::fromLatin1(bouton));
        };
    }

    // Opens the board-size dialog and answers it with a new left margin; the message that
    // follows a refusal, if any, is answered and returned.
    QString NouvelleMargeGauche(const char* marge, bool refusee)
    {
        QString texte;
        ScriptedAnswers r;
        r.push([marge](Form& f) {
            auto& d = static_cast<ChoixTaille&>(f);
            d.TextMX1->setText(QString::fromLatin1(marge));
            d.Click(QStringLiteral("BoutonOK"));
        });
        if (refusee)
            r.push(Repondre(texte, "OK"));
        t->Menu_EditionTaille_Click();
        return texte;
    }

    int fin = -1;
};

class ObjetTenu : public ObjetsTenus, public ::testing::WithParamInterface<int> {};

// The held object is work the document would lose: quitting puts it back and asks.
TEST_P(ObjetTenu, QuitterPoseLaQuestion)
{
    const auto c = Tenir(GetParam());
    ASSERT_FALSE(t->Modifie());
    QString texte;
    ScriptedAnswers r;
    r.push(Repondre(texte, "Annuler"));
    t->Quitter();
    EXPECT_EQ(texte, LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("QuitterMsg")));
    EXPECT_EQ(fin, -1); // No keeps the program running
    EXPECT_EQ(t->Doc.ListeComposants, ListeComposantsT { c });
    EXPECT_EQ(c->X, 1500);
    EXPECT_TRUE(t->Modifie());
}

// The document manager asks before replacing the document; No changes nothing, the object
// stays held where it is.
TEST_P(ObjetTenu, LeGestionnaireLeCompteSansLeReposer)
{
    const auto c = Tenir(GetParam());
    EXPECT_TRUE(t->CircuitAPerdre());
    EXPECT_EQ(t->EtatSouris, EtatTenu(GetParam()));
    EXPECT_TRUE(t->Doc.ListeComposants.empty());
    EXPECT_FALSE(t->Modifie());

    // Yes: the opening goes ahead, the object goes back first and the file replaces it all.
    Document vide;
    vide.TailleX = 5000;
    const QString chemin = dossiers.writeProgramFile(QStringLiteral("autre.tvd"), OctetsDocumentTVD(vide, 3));
    EXPECT_TRUE(t->OuvrirDocumentGestionnaire(chemin));
    EXPECT_EQ(t->Doc.TailleX, 5000);
    EXPECT_NE(t->EtatSouris, EtatTenu(GetParam()));
    EXPECT_TRUE(t->DeplacementComposants.empty());
    EXPECT_TRUE(t->Doc.ListeComposants.empty());
}

// A refused board size leaves the held object held; an accepted one moves it with the rest.
TEST_P(ObjetTenu, LaTailleRefuseeLeLaisseTenu)
{
    const auto c = Tenir(GetParam());
    const auto loin = Compo(32000, 1000); // a shift of the left margin would take it past 16 bits
    EXPECT_EQ(NouvelleMargeGauche("1400", true), LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("ErreurTailleHorsMsg")));
    EXPECT_EQ(t->EtatSouris, EtatTenu(GetParam()));
    EXPECT_EQ(t->Doc.ListeComposants, ListeComposantsT { loin });
    EXPECT_EQ(c->X, 1500);

    t->Doc.ListeComposants.clear();
    NouvelleMargeGauche("600", false);
    EXPECT_EQ(t->Doc.ListeComposants, ListeComposantsT { c });
    EXPECT_EQ(c->X, 1700);
}

INSTANTIATE_TEST_SUITE_P(Cas, ObjetTenu, ::testing::Values(0, 1),
                         [](const auto& i) { return std::string(i.param == 0 ? "Pris" : "Deplace"); });

// The held object's own place counts in the board-size check.
TEST_F(ObjetsTenus, UnObjetTenuHorsLimitesRefuseLaTaille)
{
    const auto c = Prendre();
    c->X = c->X2 = 32000;
    c->CalcCentreAngle();
    EXPECT_EQ(NouvelleMargeGauche("1400", true), LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("ErreurTailleHorsMsg")));
    EXPECT_EQ(c->X, 32000);
    EXPECT_EQ(t->EtatSouris, 16);
    EXPECT_EQ(t->Doc.MargeX1, 400);
}

} // namespace
