/*
 * Tests the reading and writing of the settings file. LireParametresLND returns a LectureLND with
 * a state (Absent, Lu or Refuse), the version, the parameters and a list of corrections. Fixtures
 * cover versions 1 to 4, refused files and out-of-range values, which come back as the values of a
 * default-built ParametresLND. EcrireParametresLND is checked byte for byte against fixtures, and
 * by writing back what was read. ValiderParametres and FichierLangueAcceptable are exercised on
 * their bounds.
 */
#include "editor/parametres_lnd.h"

#include "tests/support/testenv.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Path of a fixture under editor/ in the shared fixture tree.
QString FixtureLnd(const char* nom) { return fixturePath(QStringLiteral("editor/") + QLatin1String(nom)); }

TEST(ParametresLND, FichierAbsent)
{
    TempFolders d;
    // No file in a new program folder gives Absent and parameters equal to a default-built
    // ParametresLND.
    const LectureLND l = LireParametresLND(QDir(d.program()).filePath(QStringLiteral("Tavrin.LND")));
    EXPECT_EQ(l.Etat, EtatLectureLND::Absent);
    EXPECT_EQ(l.Parametres, ParametresLND());
}

TEST(ParametresLND, Version4LitChaqueChampASaPlace)
{
    // A version 4 fixture with fields set away from their defaults; an empty Corrections list
    // means every value passed validation.
    const LectureLND l = LireParametresLND(FixtureLnd("lnd_v4_choix.LND"));
    ASSERT_EQ(l.Etat, EtatLectureLND::Lu) << l.Erreur.toStdString();
    EXPECT_EQ(l.Version, 4);
    EXPECT_TRUE(l.Corrections.isEmpty());
    const ParametresLND& p = l.Parametres;
    EXPECT_EQ(p.FichierLangue, QStringLiteral("TavrinFR.LNG"));
    EXPECT_FALSE(p.Guide);
    EXPECT_EQ(p.IndexTolerance, 1);
    EXPECT_FALSE(p.ZoomPrev);
    EXPECT_EQ(p.Layers, (std::array<bool, 4> { true, false, true, false }));
    EXPECT_EQ(p.TexteAffiche, 2);
    EXPECT_EQ(p.IndexTailleTexte, 12);
    EXPECT_TRUE(p.TexteFondBlanc);
    EXPECT_EQ(p.IndexZoom, 3);
    EXPECT_EQ(p.IndexGrille, 7);
    EXPECT_FALSE(p.GrilleVisible);
    EXPECT_FLOAT_EQ(p.CoefZoom1, 0.15f);
    EXPECT_FALSE(p.DateAuto);
    EXPECT_TRUE(p.TexteNoSplit);
    EXPECT_EQ(p.FaceCompo, 2);
    EXPECT_FALSE(p.NumAuto);
    EXPECT_FLOAT_EQ(p.PasGrillePerso, 25.0f);
    EXPECT_FLOAT_EQ(p.PasGrilleAff, 50.5f);
    // The fixture holds 1000 + slot in every slot, written column by column.
    for (int i = 0; i < NbCouleursPref; ++i)
        EXPECT_EQ(p.Couleurs[size_t(i)], 1000 + i) << "slot " << i;
}

// What each older version lacks keeps the built-in defaults.
struct CasVersionLnd {
    const char* fichier;
    int16_t version;
    int dernierSlotLu; // slots 0..dernierSlotLu come from the file (base + slot), -1 none
    // Value stored in slot 0 of the fixture; slot i holds base + i.
    int32_t base;
};

class VersionAncienne : public ::testing::TestWithParam<CasVersionLnd> {};

TEST_P(VersionAncienne, LaQueueManquanteGardeSesDefauts)
{
    const CasVersionLnd& c = GetParam();
    const LectureLND l = LireParametresLND(FixtureLnd(c.fichier));
    ASSERT_EQ(l.Etat, EtatLectureLND::Lu) << l.Erreur.toStdString();
    EXPECT_EQ(l.Version, c.version);
    const auto defauts = CouleursParDefaut();
    for (int i = 0; i < NbCouleursPref; ++i) {
        // For example, version 2 must give 2000..2025 in slots 0..25 and CouleursParDefaut from
        // slot 26 on.
        const int32_t attendu = i <= c.dernierSlotLu ? c.base + i : defauts[size_t(i)];
        EXPECT_EQ(l.Parametres.Couleurs[size_t(i)], attendu) << "slot " << i;
    }
}

// Version 1 yields no colour slots from the file, version 2 slots 0..25 and version 3 slots 0..32.
INSTANTIATE_TEST_SUITE_P(Versions, VersionAncienne,
                         ::testing::Values(CasVersionLnd { "lnd_v1.LND", 1, -1, 0 },
                                           CasVersionLnd { "lnd_v2.LND", 2, 25, 2000 },
                                           CasVersionLnd { "lnd_v3.LND", 3, 32, 3000 }));

// Version 1 still gives the language file name; the other values expected here are those that file
// leaves unread.
TEST(ParametresLND, Version1DonneLesDefautsDeLaSuite)
{
    const LectureLND l = LireParametresLND(FixtureLnd("lnd_v1.LND"));
    ASSERT_EQ(l.Etat, EtatLectureLND::Lu);
    const ParametresLND& p = l.Parametres;
    EXPECT_EQ(p.FichierLangue, QStringLiteral("TavrinFR.LNG"));
    EXPECT_EQ(p.IndexTolerance, 3);
    EXPECT_EQ(p.Layers, (std::array<bool, 4> { false, true, true, true }));
    EXPECT_EQ(p.TexteAffiche, 1);
    EXPECT_EQ(p.IndexTailleTexte, 10);
    EXPECT_EQ(p.IndexZoom, 1);
    EXPECT_EQ(p.IndexGrille, 0);
    EXPECT_FLOAT_EQ(p.CoefZoom1, 0.12f);
    EXPECT_TRUE(p.DateAuto);
    EXPECT_FALSE(p.TexteNoSplit);
    EXPECT_EQ(p.FaceCompo, 0);
    EXPECT_TRUE(p.NumAuto);
    EXPECT_FLOAT_EQ(p.PasGrillePerso, 100.0f);
    EXPECT_FLOAT_EQ(p.PasGrilleAff, 100.0f);
}

// Version 2 carries zoom, both grid steps and the component face; 0.2 and 10 sit on the zoom's
// upper and the step's lower bound, so nothing is corrected.
TEST(ParametresLND, Version2LitLesPasEtLeZoom)
{
    const LectureLND l = LireParametresLND(FixtureLnd("lnd_v2.LND"));
    ASSERT_EQ(l.Etat, EtatLectureLND::Lu);
    EXPECT_FLOAT_EQ(l.Parametres.CoefZoom1, 0.2f);
    EXPECT_FLOAT_EQ(l.Parametres.PasGrillePerso, 200.0f);
    EXPECT_FLOAT_EQ(l.Parametres.PasGrilleAff, 10.0f);
    EXPECT_EQ(l.Parametres.FaceCompo, 1);
    EXPECT_TRUE(l.Corrections.isEmpty()) << l.Corrections.join(QLatin1Char(',')).toStdString();
}

class FichierRefuse : public ::testing::TestWithParam<const char*> {};

// A refused file gives parameters equal to a default-built ParametresLND, keeping nothing partly
// read.
TEST_P(FichierRefuse, RienNEstRepris)
{
    const LectureLND l = LireParametresLND(FixtureLnd(GetParam()));
    EXPECT_EQ(l.Etat, EtatLectureLND::Refuse);
    EXPECT_EQ(l.Parametres, ParametresLND());
}

// Version 5 is above the highest version the reader accepts.
INSTANTIATE_TEST_SUITE_P(Fichiers, FichierRefuse,
                         ::testing::Values("lnd_v5.LND", "lnd_autre_type.LND", "lnd_champ_abime.LND", "lnd_coupe.LND"));

TEST(ParametresLND, ValeursHorsLimitesRemplaceesParLeursDefauts)
{
    // Each out-of-range field comes back with the value of a default-built ParametresLND; the ten
    // corrections match the nine fields and the colour slot checked here.
    const LectureLND l = LireParametresLND(FixtureLnd("lnd_hors_limites.LND"));
    ASSERT_EQ(l.Etat, EtatLectureLND::Lu) << l.Erreur.toStdString();
    const ParametresLND d;
    const ParametresLND& p = l.Parametres;
    EXPECT_EQ(p.IndexTolerance, d.IndexTolerance);
    EXPECT_EQ(p.TexteAffiche, d.TexteAffiche);
    EXPECT_EQ(p.IndexTailleTexte, d.IndexTailleTexte);
    EXPECT_EQ(p.IndexZoom, d.IndexZoom);
    EXPECT_EQ(p.IndexGrille, d.IndexGrille);
    EXPECT_EQ(p.FaceCompo, d.FaceCompo);
    EXPECT_FLOAT_EQ(p.CoefZoom1, d.CoefZoom1);
    EXPECT_FLOAT_EQ(p.PasGrillePerso, d.PasGrillePerso);
    EXPECT_FLOAT_EQ(p.PasGrilleAff, d.PasGrilleAff);
    EXPECT_EQ(p.Couleurs[0], CouleursParDefaut()[0]);
    EXPECT_EQ(l.Corrections.size(), 10);
}

struct CasBorne {
    const char* nom;
    std::function<void(ParametresLND&)> fixer;
    bool corrige;
};

class BornesParametres : public ::testing::TestWithParam<CasBorne> {};

// ValiderParametres returns the corrections it made, so a non-empty list means some value was out
// of range.
TEST_P(BornesParametres, ValiderNeCorrigeQueCeQuiSortDeSaPlage)
{
    ParametresLND p;
    GetParam().fixer(p);
    EXPECT_EQ(!ValiderParametres(p).isEmpty(), GetParam().corrige);
}

// Cases sit on each side of a bound: zoom 0.06 to 0.2 is kept and 0.05 is not; a display step of
// 10 is kept and 9.9 is not; a custom step of 10000 is out; text size index 4 is kept and 3 is
// not; colour 0xFFFFFF is kept and -1 is not; infinity and NaN are corrected.
INSTANTIATE_TEST_SUITE_P(
    Cas, BornesParametres,
    ::testing::Values(CasBorne { "ZoomMin", [](ParametresLND& p) { p.CoefZoom1 = 0.06f; }, false },
                      CasBorne { "ZoomMax", [](ParametresLND& p) { p.CoefZoom1 = 0.2f; }, false },
                      CasBorne { "ZoomTropPetit", [](ParametresLND& p) { p.CoefZoom1 = 0.05f; }, true },
                      CasBorne { "ZoomNegatif", [](ParametresLND& p) { p.CoefZoom1 = -0.12f; }, true },
                      CasBorne { "ZoomInfini", [](ParametresLND& p) { p.CoefZoom1 = INFINITY; }, true },
                      CasBorne { "PasDix", [](ParametresLND& p) { p.PasGrilleAff = 10.0f; }, false },
                      CasBorne { "PasNeuf", [](ParametresLND& p) { p.PasGrilleAff = 9.9f; }, true },
                      CasBorne { "PasDixMille", [](ParametresLND& p) { p.PasGrillePerso = 10000.0f; }, true },
                      CasBorne { "PasNaN", [](ParametresLND& p) { p.PasGrillePerso = NAN; }, true },
                      CasBorne { "GrilleSept", [](ParametresLND& p) { p.IndexGrille = 7; }, false },
                      CasBorne { "TailleQuatre", [](ParametresLND& p) { p.IndexTailleTexte = 4; }, false },
                      CasBorne { "TailleTrois", [](ParametresLND& p) { p.IndexTailleTexte = 3; }, true },
                      CasBorne { "CouleurBlanche", [](ParametresLND& p) { p.Couleurs[3] = 0xFFFFFF; }, false },
                      CasBorne { "CouleurNegative", [](ParametresLND& p) { p.Couleurs[3] = -1; }, true }),
    [](const ::testing::TestParamInfo<CasBorne>& i) { return std::string(i.param.nom); });

TEST(ParametresLND, EcritLaVersion4OctetPourOctet)
{
    TempFolders d;
    ParametresLND p;
    p.FichierLangue = QStringLiteral("TavrinEN.LNG");
    const QString chemin = QDir(d.settings()).filePath(QStringLiteral("Tavrin.LND"));
    // A default ParametresLND with only the language name set must give exactly the bytes of the
    // defaults fixture.
    ASSERT_TRUE(EcrireParametresLND(chemin, p));
    EXPECT_EQ(readBytes(chemin), readBytes(FixtureLnd("lnd_v4_defauts.LND")));
}

TEST(ParametresLND, RelectureDeCeQuiAEteEcrit)
{
    TempFolders d;
    const LectureLND original = LireParametresLND(FixtureLnd("lnd_v4_choix.LND"));
    ASSERT_EQ(original.Etat, EtatLectureLND::Lu);
    const QString chemin = QDir(d.settings()).filePath(QStringLiteral("Tavrin.LND"));
    ASSERT_TRUE(EcrireParametresLND(chemin, original.Parametres));
    // Read then written back, the fixture comes out identical, so reading and writing agree on
    // every field.
    EXPECT_EQ(readBytes(chemin), readBytes(FixtureLnd("lnd_v4_choix.LND")));
}

TEST(ParametresLND, EchecDEcritureSignale)
{
    TempFolders d;
    QString erreur;
    // A folder stands where the file should go.
    const QString chemin = QDir(d.settings()).filePath(QStringLiteral("Tavrin.LND"));
    // A directory made at the file's path makes the write fail, and the call must fill in an error
    // text.
    ASSERT_TRUE(QDir().mkpath(chemin));
    EXPECT_FALSE(EcrireParametresLND(chemin, ParametresLND(), &erreur));
    EXPECT_FALSE(erreur.isEmpty());
}

struct CasLangue {
    const char* nom;
    bool acceptable;
};

class NomFichierLangue : public ::testing::TestWithParam<CasLangue> {};

// Only a bare name of an existing .LNG file in the program folder is accepted; the extra files
// make the refusals depend on the name, not on a missing file.
TEST_P(NomFichierLangue, SeulUnNomNuDUnLNGExistant)
{
    TempFolders d;
    d.writeProgramFile(QStringLiteral("TavrinFR.LNG"), "x");
    d.writeProgramFile(QStringLiteral("notes.txt"), "x");
    QDir(d.program()).mkdir(QStringLiteral("sous"));
    d.writeProgramFile(QStringLiteral("sous/Autre.LNG"), "x");
    // A name holding a colon and a backslash, accepted below, so those characters alone do not
    // cause refusal.
    d.writeProgramFile(QStringLiteral("Fr:test\\x.LNG"), "x");
    EXPECT_EQ(FichierLangueAcceptable(QString::fromUtf8(GetParam().nom), d.program()), GetParam().acceptable);
}

// Refused: a missing file, an empty name, another extension, a subfolder path, a parent reference,
// an absolute path and a drive prefix.
INSTANTIATE_TEST_SUITE_P(Noms, NomFichierLangue,
                         ::testing::Values(CasLangue { "TavrinFR.LNG", true }, CasLangue { "TavrinDE.LNG", false },
                                           CasLangue { "", false }, CasLangue { "notes.txt", false },
                                           CasLangue { "sous/Autre.LNG", false }, CasLangue { "..\\TavrinFR.LNG", false },
                                           CasLangue { "/etc/TavrinFR.LNG", false }, CasLangue { "C:TavrinFR.LNG", false },
                                           CasLangue { "Fr:test\\x.LNG", true }));

} // namespace
