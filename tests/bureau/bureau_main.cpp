// Entry point of the tests under a window manager: the windows of both programs on a virtual
// display of their own with a window manager running, where the offscreen platform has no
// frames, title bars, minimising or activation to show.
//
// "--ecran=WIDTHxHEIGHT" sets the screen's size (1280x1024 without it), "--gestionnaire=NAME"
// the window manager (openbox without it; xfwm4, metacity, mutter or kwin). Without the programs
// it needs, it ends with code 77, which ctest reports as skipped, and says what it lacks;
// under continuous integration (CI set) it fails instead, since the tests must run there.
#include "tests/bureau/bureau_x.h"
#include "tests/support/testenv.h"

#include <QByteArray>
#include <QDir>
#include <QRegularExpression>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSautee = 77;

struct Choix {
    int largeur = 1280;
    int hauteur = 1024;
    GestionnaireX gestionnaire = GestionnaireX::Openbox;
};

// Takes "--ecran=WxH" and "--gestionnaire=NAME" out of the arguments, which then go on to Qt
// and GoogleTest.
bool LireChoix(int& argc, char** argv, Choix& choix)
{
    std::vector<char*> restent;
    bool bonne = true;
    for (int i = 0; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QLatin1String("--ecran="))) {
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^--ecran=(\\d+)x(\\d+)$")).match(a);
            bonne = bonne && m.hasMatch();
            if (m.hasMatch()) {
                choix.largeur = m.captured(1).toInt();
                choix.hauteur = m.captured(2).toInt();
            }
        } else if (a.startsWith(QLatin1String("--gestionnaire="))) {
            bonne = GestionnaireNomme(a.mid(int(qstrlen("--gestionnaire="))), choix.gestionnaire) && bonne;
        } else {
            restent.push_back(argv[i]);
        }
    }
    argc = int(restent.size());
    for (int i = 0; i < argc; ++i)
        argv[i] = restent[size_t(i)];
    argv[argc] = nullptr;
    return bonne;
}

} // namespace

int main(int argc, char** argv)
{
    Choix choix;
    if (!LireChoix(argc, argv, choix)) {
        std::fprintf(stderr, "test_bureau: the screen's size is given as --ecran=WIDTHxHEIGHT, the window manager "
                             "as --gestionnaire=openbox|xfwm4|metacity|mutter|kwin\n");
        return 2;
    }
    PreparerProcessusDEssai();
    const QStringList manquants = BureauVirtuel::OutilsManquants(choix.gestionnaire);
    if (!manquants.isEmpty()) {
        const QByteArray liste = manquants.join(QStringLiteral(", ")).toLocal8Bit();
        if (!qEnvironmentVariableIsEmpty("CI")) {
            std::fprintf(stderr, "test_bureau: FAILED: %s not installed; the tests under a window manager must run "
                                 "in CI (scripts/install-deps installs them)\n", liste.constData());
            return 1;
        }
        std::fprintf(stdout, "test_bureau: SKIPPED, the tests under a window manager: %s not installed "
                             "(scripts/install-deps installs them)\n", liste.constData());
        std::fflush(stdout);
        return kSautee;
    }
    DossierTemporaire dossier(QDir::tempPath() + QStringLiteral("/bureau-XXXXXX"));
    BureauVirtuel bureau(choix.gestionnaire);
    std::string raison;
    if (!dossier.isValid() || !bureau.Demarrer(choix.largeur, choix.hauteur, dossier.path(), raison)) {
        std::fprintf(stderr, "test_bureau: FAILED to start the desktop: %s\n", raison.c_str());
        return 1;
    }
    std::fprintf(stdout, "test_bureau: on display %s, %dx%d, under %s\n", qgetenv("DISPLAY").constData(),
                 choix.largeur, choix.hauteur, NomGestionnaire(choix.gestionnaire));
    std::fflush(stdout);
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The application is gone before the desktop ends.
    return ExecuterLesEssais(argc, argv);
}
