// A board holds no more components than its file can count (32767): placing one more, or
// pasting a set that would pass the limit, is refused with a message and changes nothing.
#include "editor/edition_canevas.h"

#include "language/lng_module.h"
#include "tests/editor/edition_essai.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

using platform::Form;
using platform::ScriptedAnswers;

class LimiteComposants : public EditionEssai {
protected:
    void Remplir(size_t n)
    {
        t->Doc.ListeComposants.clear();
        for (size_t i = 0; i < n; ++i)
            t->Doc.ListeComposants.push_back(std::make_shared<Composant>());
        t->ResetUndo();
        t->DefinirModifie(false);
    }
    // Expects the refusal's message, and answers it.
    static ScriptedAnswers::Answer Refus(int& vus)
    {
        return [&vus](Form& f) {
            ASSERT_EQ(f.Name(), QStringLiteral("Mess"));
            const QString texte = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
            EXPECT_EQ(texte, LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("TropDeComposantsMsg")).arg(32767));
            ++vus;
            f.Click(QStringLiteral("OK"));
        };
    }
    // The gesture is refused with the message, and the document stays as it was: same
    // objects, nothing recorded, not modified.
    void Refuse(const std::function<void()>& geste)
    {
        const ListeComposantsT avant = t->Doc.ListeComposants;
        int vus = 0;
        {
            ScriptedAnswers r;
            r.push(Refus(vus));
            geste();
        }
        EXPECT_EQ(vus, 1);
        EXPECT_EQ(t->Doc.ListeComposants, avant);
        EXPECT_TRUE(t->Undo.EstVide());
        EXPECT_FALSE(t->Modifie());
    }
};

TEST_F(LimiteComposants, PoserUnComposantDePlus)
{
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("DIL 8")));
    Remplir(32767);
    Refuse([&] { Presser(1000, 1000); });
    EXPECT_EQ(t->EtatSouris, 7) << "the ghost waits for the next press";

    // One place free: the press places it.
    t->Doc.ListeComposants.pop_back();
    Presser(1000, 1000);
    EXPECT_EQ(t->Doc.ListeComposants.size(), 32767u);
}

TEST_F(LimiteComposants, PoserUnComposantEtirableDePlus)
{
    Mode(2);
    ASSERT_TRUE(ChoisirType(QStringLiteral("Strap")));
    Remplir(32767);
    Presser(1000, 1000); // the first end
    ASSERT_EQ(t->EtatSouris, 6);
    Refuse([&] { Presser(1500, 1000); });
    EXPECT_EQ(t->EtatSouris, 6);
}

// A set of two components: refused at the command while the board has no room for both,
// and at the drop when the board filled up in between.
TEST_F(LimiteComposants, CollerUnEnsembleQuiDepasse)
{
    t->PressePapierComposants = { std::make_shared<Composant>(), std::make_shared<Composant>() };
    Mode(0);
    for (const size_t deja : { size_t(32766), size_t(32767) }) {
        Remplir(deja);
        const int32_t etat = t->EtatSouris;
        Refuse([&] { t->MM_Coller_Click(); });
        EXPECT_EQ(t->EtatSouris, etat) << "no paste follows the pointer";
    }

    Remplir(32765);
    t->MM_Coller_Click();
    ASSERT_EQ(t->EtatSouris, 11);
    t->Doc.ListeComposants.push_back(std::make_shared<Composant>());
    Refuse([&] { Presser(2000, 2000); });

    t->Doc.ListeComposants.pop_back();
    Presser(2000, 2000);
    EXPECT_EQ(t->Doc.ListeComposants.size(), 32767u);
}

} // namespace
