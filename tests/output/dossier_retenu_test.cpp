// The file panel of the image exports and of the machining export between two showings: the
// folder they keep, a kept folder that has gone, and what the close box forgets.
#include "language/select_file.h"
#include "output/export_image.h"
#include "output/sauver_gif.h"
#include "output/sauver_typon_cnc.h"
#include "output/sauver_typon_gif.h"
#include "platform/folders.h"
#include "tests/output/hote_images_essai.h"
#include "tests/output/planche_test.h"
#include "tests/support/clic_fichier.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>

namespace {

enum class FenetreExport { Usinage, ImageCarte, ImageTypon };

const char* NomFenetreExport(FenetreExport f)
{
    switch (f) {
    case FenetreExport::Usinage:
        return "Machining";
    case FenetreExport::ImageCarte:
        return "BoardPicture";
    case FenetreExport::ImageTypon:
        return "CopperPicture";
    }
    return "";
}

auto FenetresExport()
{
    return ::testing::Values(FenetreExport::Usinage, FenetreExport::ImageCarte, FenetreExport::ImageTypon);
}

// One export window over a small board saved as ampli.tvd, with its current folder in a
// temporary tree: "a/b" holds b.BMP and b.GIF, "a" holds a.BMP and a.GIF, the root
// racine.BMP and racine.GIF (the picture exports list "*.BMP", the machining one "*.GIF").
class PanneauExport {
public:
    explicit PanneauExport(FenetreExport sorte) : sorte_(sorte)
    {
        hote.Doc = PlancheTest();
        hote.Doc.NomFichierTVD = QStringLiteral("/cartes/ampli.tvd");
        hote.Vue.CoefZoom1 = 0.1f;
        EXPECT_TRUE(QDir(base.path()).mkpath(QStringLiteral("a/b")));
        for (const char* f : { "a/b/b.BMP", "a/b/b.GIF", "a/a.BMP", "a/a.GIF", "racine.BMP", "racine.GIF" })
            QFile(Chemin(f)).open(QIODevice::WriteOnly);
        platform::setCurrentFolder(base.path());
        switch (sorte) {
        case FenetreExport::Usinage:
            f = std::make_unique<Sauver_TyponCNC>(hote);
            break;
        case FenetreExport::ImageCarte:
            f = std::make_unique<Sauver_Gif>(hote);
            break;
        case FenetreExport::ImageTypon:
            f = std::make_unique<Sauver_TyponGif>(hote);
            break;
        }
    }
    ~PanneauExport() { platform::setCurrentFolder(QString()); }

    // Shows the window through its own entry, lets the script act on it, returns once it is
    // hidden or closed.
    void Ouvrir(std::function<void(ExportImage&)> action)
    {
        reponses.push([action](platform::Form& w) { action(static_cast<ExportImage&>(w)); });
        switch (sorte_) {
        case FenetreExport::Usinage:
            static_cast<Sauver_TyponCNC&>(*f).SFichier();
            break;
        case FenetreExport::ImageCarte:
            static_cast<Sauver_Gif&>(*f).SFichier();
            break;
        case FenetreExport::ImageTypon:
            static_cast<Sauver_TyponGif&>(*f).SFichier();
            break;
        }
    }

    bool Usinage() const { return sorte_ == FenetreExport::Usinage; }
    // The file of a folder that the window's list shows.
    QString Liste(const QString& racineNom) const { return racineNom + (Usinage() ? ".GIF" : ".BMP"); }
    // The name the window proposes once the user picked the file of "a/b": the board's root
    // for the machining export, the pick for the pictures.
    QString NomPropose() const { return Usinage() ? QStringLiteral("ampli") : Liste(QStringLiteral("b")); }
    QString Chemin(const char* relatif) const { return QDir(base.path()).filePath(QString::fromLatin1(relatif)); }

    platform::ScriptedAnswers reponses;
    HoteImagesEssai hote;
    QTemporaryDir base;
    std::unique_ptr<ExportImage> f;

private:
    FenetreExport sorte_;
};

enum class SortDuDossierRetenu { Present, Supprime, Renomme };

class DossierRetenu : public ::testing::TestWithParam<std::tuple<FenetreExport, SortDuDossierRetenu>> {};

} // namespace

// The folder kept from the last showing has gone (a stick taken out, a folder renamed): the
// lists move to the nearest parent left, and the name the window proposed stays, since the
// user changed no folder; the machining export then writes its files into the folder shown.
TEST_P(DossierRetenu, AFolderGoneGivesWayToItsParentAndTheProposedNameStays)
{
    const FenetreExport fenetre = std::get<0>(GetParam());
    const SortDuDossierRetenu sort = std::get<1>(GetParam());
    PanneauExport p(fenetre);
    p.Ouvrir([&](ExportImage& w) {
        ASSERT_TRUE(w.Dossier->SetPath(p.Chemin("a/b")));
        CliquerFichier(*w.Fichier, *w.Nom, p.Liste(QStringLiteral("b")));
        w.Annuler_Click();
    });

    QString attendu = p.Chemin("a/b");
    QString liste = p.Liste(QStringLiteral("b"));
    if (sort == SortDuDossierRetenu::Supprime) {
        ASSERT_TRUE(QDir(p.Chemin("a")).removeRecursively());
        attendu = QDir(p.base.path()).absolutePath();
        liste = p.Liste(QStringLiteral("racine"));
    } else if (sort == SortDuDossierRetenu::Renomme) {
        ASSERT_TRUE(QDir(p.Chemin("a")).rename(QStringLiteral("b"), QStringLiteral("c")));
        attendu = p.Chemin("a");
        liste = p.Liste(QStringLiteral("a"));
    }

    p.Ouvrir([&](ExportImage& w) {
        EXPECT_EQ(w.Nom->text(), p.NomPropose());
        EXPECT_EQ(w.Dossier->Path(), attendu);
        EXPECT_EQ(w.Fichier->Path(), attendu);
        ASSERT_EQ(w.Fichier->ListCount(), 1);
        EXPECT_EQ(w.Fichier->item(0)->text(), liste);
        if (p.Usinage())
            w.OK_Click();
        if (w.isVisible())
            w.Annuler_Click();
    });
    if (p.Usinage()) {
        for (const char* n : { "ampli_1.BMP", "ampli_1.BMP.BT1", "ampli_2.BMP", "ampli_2.BMP.BT5" })
            EXPECT_TRUE(QFile::exists(QDir(attendu).filePath(QString::fromLatin1(n)))) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exports, DossierRetenu,
    ::testing::Combine(FenetresExport(),
                       ::testing::Values(SortDuDossierRetenu::Present, SortDuDossierRetenu::Supprime,
                                         SortDuDossierRetenu::Renomme)),
    [](const ::testing::TestParamInfo<DossierRetenu::ParamType>& i) {
        const SortDuDossierRetenu sort = std::get<1>(i.param);
        return std::string(NomFenetreExport(std::get<0>(i.param))) +
               (sort == SortDuDossierRetenu::Present   ? "FolderPresent"
                : sort == SortDuDossierRetenu::Supprime ? "FolderRemoved"
                                                       : "FolderRenamed");
    });

namespace {

class FermetureExport : public ::testing::TestWithParam<std::tuple<FenetreExport, bool>> {};

} // namespace

// A file picked in the current folder: Annuler hides the window, which proposes it again; the
// close box unloads it, and the next showing starts afresh with nothing picked.
TEST_P(FermetureExport, OnlyTheCloseBoxForgetsThePick)
{
    const FenetreExport fenetre = std::get<0>(GetParam());
    const bool caseDeFermeture = std::get<1>(GetParam());
    PanneauExport p(fenetre);
    p.Ouvrir([&](ExportImage& w) {
        ASSERT_EQ(w.Dossier->Path(), QDir(p.base.path()).absolutePath());
        CliquerFichier(*w.Fichier, *w.Nom, p.Liste(QStringLiteral("racine")));
        if (caseDeFermeture)
            w.PressClose();
        else
            w.Annuler_Click();
    });
    EXPECT_EQ(p.f->IsLoaded(), !caseDeFermeture);
    p.Ouvrir([&](ExportImage& w) {
        EXPECT_EQ(w.Fichier->FichierChoisi(), !caseDeFermeture);
        const QString nom = p.Usinage() ? QStringLiteral("ampli")
                            : caseDeFermeture ? QString()
                                              : p.Liste(QStringLiteral("racine"));
        EXPECT_EQ(w.Nom->text(), nom);
        w.Annuler_Click();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Exports, FermetureExport,
    ::testing::Combine(FenetresExport(),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<FermetureExport::ParamType>& i) {
        return std::string(NomFenetreExport(std::get<0>(i.param))) + (std::get<1>(i.param) ? "CloseBox" : "Cancel");
    });
