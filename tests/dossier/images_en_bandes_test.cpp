// The dossier's pictures drawn in bands of rows: on a generated board, the copper and
// placement pictures written band by band (bands of one row, of seven, and of the production's
// height) are, byte for byte, the files written from each picture drawn whole; GIF and BMP,
// both faces, mirrored and not, turned, with a ground plane and with insulation channels.
#include "dossier/fichiers_dossier.h"
#include "dossier/image_dossier.h"
#include "dossier/sections_images.h"
#include "dossier/taches_dossier.h"
#include "language/lng_module.h"
#include "model/etat_vue.h"
#include "tests/support/hote_dossier_essai.h"
#include "tests/support/planches_generees.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// 4000 x 2500 mil: full-size pictures of 1920 x 1200 pixels at the default zoom.
void Planche(Document& doc) { essai::PlancheSemee(doc, essai::SemisImages(4000, 2500, 120, 200)); }

struct CasDossier {
    const char* nom;
    std::function<void(Html_Data&)> reglages;
    bool placement; // the placement section, else the copper one
};

Html_Data Base()
{
    Html_Data v;
    v.Reset();
    v.Chk4_Typon = v.Chk3_Implantation = 0;
    v.Chk4_Comm = v.Chk3_Comm = 0;
    v.Chk3_Apercu1 = v.Chk3_Im1 = v.Chk3_Apercu2 = v.Chk3_Im2 = 0;
    return v;
}

void Cuivre(Html_Data& v, bool miroir, int angle, bool plan, bool canaux)
{
    v.Chk4_Typon = v.Chk4_Face1 = v.Chk4_Face2 = v.Chk4_ImTypon = v.Chk4_ImApercu = 1;
    v.Ld4_ZTypon = 3; // 4, the default
    v.Ld4_ZApercu = 4; // 1
    v.Opt4_Ii = miroir;
    v.Opt4_In = !miroir;
    v.Opt4_Gn = !plan && !canaux;
    v.Opt4_Gpm = plan;
    v.Opt4_Gan = canaux;
    v.Opt4_TxtCUNegatif = plan;
    v.Opt4_TxtCUNormal = !plan;
    v.Ld4_Angle = int16_t(angle / 90);
}

const CasDossier CasBandes[] = {
    { "copper_face1_plain_face2_mirrored", [](Html_Data& v) { Cuivre(v, false, 0, false, false); }, false },
    { "copper_face1_mirrored_plane_turned90", [](Html_Data& v) { Cuivre(v, true, 90, true, false); }, false },
    { "copper_channels_turned270", [](Html_Data& v) { Cuivre(v, false, 270, false, true); }, false },
    { "placement_layers", [](Html_Data& v) {
          v.Chk3_Implantation = v.Chk3_ImImplantation = 1;
          v.Op3_Normal = true;
          v.Op3_Reel = false;
          v.Ld3_ZImplantation = 3;
      }, true },
    { "placement_real_faces_turned90", [](Html_Data& v) {
          v.Chk3_Implantation = v.Chk3_ImImplantation = 1;
          v.Op3_Normal = false;
          v.Op3_Reel = true;
          v.Ld3_ZImplantation = 3;
          v.Ld3_Angle = 1;
      }, true },
};

class ImagesDossierEnBandes : public ::testing::TestWithParam<std::tuple<CasDossier, bool>> {
protected:
    void SetUp() override
    {
        dossiers.copyShipped(QStringLiteral("TavrinEN.LNG"));
        ASSERT_TRUE(ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinEN.LNG"))));
        Planche(hote.Doc);
    }
    void TearDown() override { HauteurBandeDossier() = 0; }

    // The section's files written with pictures drawn in bands of the given height (-1:
    // whole), by name, with the page text.
    std::map<QString, QByteArray> Ecrire(const CasDossier& c, bool bmp, int32_t bande, QString& page)
    {
        Html_Data v = Base();
        c.reglages(v);
        QString nom = QString::fromLatin1(c.nom) + (bmp ? "_bmp" : "_gif")
            + (bande < 0 ? QStringLiteral("_whole") : QStringLiteral("_bands%1").arg(bande));
        const QString dossier = testOutputDir(QStringLiteral("dossier_bandes")) + "/" + nom;
        QDir(dossier).removeRecursively();
        EXPECT_TRUE(QDir().mkpath(dossier));
        ContexteDossier ctx;
        ctx.Doc = &hote.Doc;
        ctx.Vue = &hote.Vue;
        ctx.Reglages = v;
        ctx.Bmp = bmp;
        ctx.Dossier = dossier + "/";
        ctx.Racine = QStringLiteral("carte");
        ctx.Noms = NomsFichiersDossier(ctx.Racine, v);
        ctx.Ecrire = [&page](const QString& t) { page += t; };
        HauteurBandeDossier() = bande;
        EXPECT_TRUE(c.placement ? SectionImplantation(ctx) : SectionTypon(ctx)) << ctx.Echec.toStdString();
        std::map<QString, QByteArray> fichiers;
        for (const QFileInfo& f : QDir(dossier).entryInfoList(QDir::Files)) {
            QFile l(f.filePath());
            EXPECT_TRUE(l.open(QIODevice::ReadOnly));
            fichiers[f.fileName()] = l.readAll();
        }
        return fichiers;
    }

    TempFolders dossiers;
    HoteEssai hote;
};

TEST_P(ImagesDossierEnBandes, WriteTheFilesOfThePicturesDrawnWhole)
{
    const auto& [c, bmp] = GetParam();
    QString pageEntiere;
    const std::map<QString, QByteArray> entieres = Ecrire(c, bmp, -1, pageEntiere);
    ASSERT_GE(entieres.size(), c.placement ? 2u : 4u);
    for (const int32_t bande : { 1, 7, 0 }) {
        QString page;
        const std::map<QString, QByteArray> fichiers = Ecrire(c, bmp, bande, page);
        ASSERT_EQ(fichiers.size(), entieres.size()) << bande;
        for (const auto& [nom, octets] : entieres)
            EXPECT_TRUE(fichiers.at(nom) == octets) << nom.toStdString() << " in bands of " << bande;
        EXPECT_EQ(page, pageEntiere);
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, ImagesDossierEnBandes, ::testing::Combine(::testing::ValuesIn(CasBandes), ::testing::Bool()),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).nom) + (std::get<1>(i.param) ? "_bmp" : "_gif");
                         });

} // namespace
