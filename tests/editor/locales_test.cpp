// Every writer of numbers gives, under each user's locale of the table, the file it gives
// under C: the 3D meshes, documents, libraries, settings, machining parameter files and the
// bill of materials.
#include "editor/parametres_lnd.h"
#include "language/lng_module.h"
#include "model/bibliotheque_tvt.h"
#include "model/document.h"
#include "model/document_tvd.h"
#include "output/nomenclature_lignes.h"
#include "output/parametres_cnc.h"
#include "platform/files.h"
#include "tests/support/testenv.h"
#include "view3d/export3d.h"
#include "view3d/scene_circuit.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// The hand-made circuit with its types, and a component on the solder side whose bodies
// lie below the plate (negative numbers in the meshes), turned by an odd angle.
struct Circuit {
    // Loads the example library and the version 3 document, then adds a one-pad type with two
    // solids and a component on face 2 at angle 37. Each run builds its own Circuit, so neither
    // run sees the other's state.
    Circuit()
    {
        LireFichierTVT(fixturePath(QStringLiteral("bibliotheque/exemple.tvt")), cat, true, true);
        EXPECT_TRUE(Lecture_TVD(doc, cat, fixturePath(QStringLiteral("document/circuit_v3.tvd"))));
        auto t = std::make_shared<TypeCompo>();
        t->ID = t->ID_Alias = QStringLiteral("CYL");
        t->Categ = t->Categ_Alias = QStringLiteral("Essai");
        t->AddPastille(-100, 0, 1, 80, 26);
        t->AddSolide(0, 0, 60, 300, 120, 0, 17, 1, 0x3050A0);
        t->AddSolide(0, 0, 40, 200, 80, 90, 33, 0, 0x202020);
        auto c = std::make_shared<Composant>();
        c->typec = t;
        c->X = 1234;
        c->Y = 987;
        c->Face = 2;
        c->Ref = QStringLiteral("C9");
        c->Valeur = QStringLiteral("4.7u");
        c->SetAngle(37);
        c->CalcCentreAngle();
        doc.ListeComposants.push_back(c);
        types.push_back(t);
    }
    CatalogueTypes cat;
    Document doc;
    ListeTypesT types;
};

using Ecrivain = std::function<QByteArray(Circuit&, const QString& dossier)>;

const std::map<std::string, Ecrivain>& Ecrivains()
{
    // Built once and keyed by the names the suite combines with locales. Each writer returns the
    // bytes it would write, and only lnd goes through a real file in the given folder.
    static const std::map<std::string, Ecrivain> e{
        { "3dg",
          [](Circuit& c, const QString&) {
              ListeObjets3D s;
              ConstruireScene3DG(s, c.doc);
              return Texte3DG(s);
          } },
        { "stl",
          [](Circuit& c, const QString&) {
              ListeObjets3D s;
              ConstruireSceneSTL(s, c.doc);
              return STLBinaire(s);
          } },
        { "tvd", [](Circuit& c, const QString&) { return OctetsDocumentTVD(c.doc, 3); } },
        { "tvt", [](Circuit& c, const QString&) { return OctetsFichierTVT(QStringLiteral("essai.tvt"), c.types); } },
        { "lnd",
          [](Circuit&, const QString& dossier) {
              ParametresLND p;
              p.FichierLangue = QStringLiteral("TavrinFR.LNG");
              p.CoefZoom1 = 0.13f;
              p.PasGrillePerso = 12.7f;
              p.PasGrilleAff = 2.54f;
              const QString chemin = QDir(dossier).filePath(QStringLiteral("Tavrin.LND"));
              EXPECT_TRUE(EcrireParametresLND(chemin, p));
              return readBytes(chemin);
          } },
        { "cnc",
          [](Circuit&, const QString&) {
              ParametresFichiersCNC p;
              p.Percage = true;
              p.Echelle = 0.7213;
              p.DMax = 6.5;
              p.ProfGravure = -0.125;
              p.ProfPercage = 2.75;
              p.CouleurPercee = 0x0000FF;
              p.LongueurImage = 1234567;
              // A fixed image time keeps the bytes of both runs equal.
              p.DateImage = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
              return OctetsBT1(p) + OctetsBT2(p) + OctetsBT4(p) + OctetsBT5(p);
          } },
        { "nomenclature",
          [](Circuit& c, const QString&) {
              // The bill of materials is text, so it is compared after UTF-8 encoding.
              return NomenclatureTXT(c.doc.ListeComposants, false, LibellesFaces(QStringLiteral("CMS"))).toUtf8();
          } },
    };
    return e;
}

class FichiersSousLaLocale : public ::testing::TestWithParam<std::tuple<std::string, std::string>> {
protected:
    // Each case loads the shipped English language file and stops at once if that fails.
    void SetUp() override { ASSERT_TRUE(ChargerLangue(shippedPath(QStringLiteral("TavrinEN.LNG")))); }
};

TEST_P(FichiersSousLaLocale, IdentiquesAuFichierSousC)
{
    const auto& [ecrivain, locale] = GetParam();
    const Ecrivain& ecrire = Ecrivains().at(ecrivain);
    // Both runs share this folder, and the lnd writer overwrites the same file in it; the folder
    // is removed when the test ends.
    QTemporaryDir dossier;
    QByteArray sousC;
    {
        // First run, with no user locale set, gives the reference bytes.
        Circuit c;
        sousC = ecrire(c, dossier.path());
    }
    // An empty reference would let the comparison pass without checking anything.
    ASSERT_FALSE(sousC.isEmpty());
    QByteArray ici;
    {
        // The user locale holds only for this block, while the second Circuit is built and
        // written.
        const LocaleUtilisateur l(locale);
        Circuit c;
        ici = ecrire(c, dossier.path());
    }
    // On a difference, the bytes written under the locale are kept in the test output folder,
    // named writer_locale, for inspection.
    if (ici != sousC) {
        const QString nom = QString::fromStdString(ecrivain + "_" + NomLocaleEssai(locale));
        platform::writeBinaryFile(QDir(testOutputDir(QStringLiteral("locales"))).filePath(nom), ici);
    }
    EXPECT_EQ(ici.size(), sousC.size());
    // std::mismatch gives the offset of the first differing byte, reported next to the size check.
    EXPECT_TRUE(ici == sousC) << "first difference at byte "
                              << std::mismatch(ici.begin(), ici.end(), sousC.begin(), sousC.end()).first - ici.begin();
}

// Runs every writer under every locale of LocalesEssai, and names each pair writer_locale.
INSTANTIATE_TEST_SUITE_P(Table, FichiersSousLaLocale,
                         ::testing::Combine(::testing::Values("3dg", "stl", "tvd", "tvt", "lnd", "cnc", "nomenclature"),
                                            ::testing::ValuesIn(LocalesEssai())),
                         [](const auto& i) {
                             return std::get<0>(i.param) + "_" + NomLocaleEssai(std::get<1>(i.param));
                         });

// The meshes hold negative numbers, so that the sign is checked too.
TEST(FichiersSousLaLocale, LeMaillageTientDesNombresNegatifs)
{
    Circuit c;
    QTemporaryDir d;
    const QByteArray t = Ecrivains().at("3dg")(c, d.path());
    // Looks for a comma followed by a minus, the form a negative coordinate takes in this text.
    EXPECT_TRUE(t.contains(",-")) << "no negative coordinate";
    // Every byte must be printable ASCII or a line ending, so no character from the locale can
    // slip into the mesh.
    for (char o : t)
        ASSERT_TRUE(o == '\r' || o == '\n' || (o >= 0x20 && o < 0x7F));
}

} // namespace
