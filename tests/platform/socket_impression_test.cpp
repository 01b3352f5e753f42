// The folder of the print system's stand-in socket (the test main's guard): under TMPDIR while
// the socket's path fits a socket address there, under /tmp past that, whatever TMPDIR is.
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sys/un.h>

namespace {

// "/cups-XXXXXX/cups.sock" after the temporary folder; the address keeps a byte for its end.
constexpr int kLongueurTmpdirMax = int(sizeof sockaddr_un::sun_path) - 1 - 22;

struct CasSocketImpression {
    const char* nom;
    int longueur;       // of TMPDIR, in bytes
    bool dansTmpdir;    // the socket's folder lies in TMPDIR, otherwise in /tmp
};
void PrintTo(const CasSocketImpression& c, std::ostream* os) { *os << c.nom; }
class SocketDImpression : public ::testing::TestWithParam<CasSocketImpression> {};

// Makes in base folders named "d..." down to a path of exactly longueur bytes; returns it.
QString DossierDeLongueur(const QString& base, int longueur)
{
    QString chemin = base;
    int reste = longueur - int(QFile::encodeName(chemin).size());
    while (reste > 0) {
        // A name of at most 200 bytes, leaving room for "/" and one more byte, or nothing.
        int n = std::min(reste - 1, 200);
        if (reste - 1 - n == 1)
            --n;
        chemin += QLatin1Char('/') + QString(n, QLatin1Char('d'));
        reste -= n + 1;
    }
    EXPECT_TRUE(QDir().mkpath(chemin)) << chemin.toStdString();
    return chemin;
}

TEST_P(SocketDImpression, SonCheminTientDansUneAdresse)
{
    const CasSocketImpression& c = GetParam();
    // The test's own folder, under /tmp when TMPDIR is already too long for the row.
    std::unique_ptr<QTemporaryDir> propre = std::make_unique<QTemporaryDir>();
    if (QFile::encodeName(propre->path()).size() + 2 > c.longueur)
        propre = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/socket-essai-XXXXXX"));
    ASSERT_TRUE(propre->isValid());
    const QString tmpdir = DossierDeLongueur(propre->path(), c.longueur);
    ASSERT_EQ(QFile::encodeName(tmpdir).size(), c.longueur);

    std::unique_ptr<QTemporaryDir> dossier;
    {
        const EnvironmentValue temporaire("TMPDIR", QFile::encodeName(tmpdir));
        dossier = DossierDuSocketDImpression();
    }
    ASSERT_TRUE(dossier && dossier->isValid());
    const QString socket = CheminDuSocketDImpression(*dossier);
    EXPECT_LT(size_t(QFile::encodeName(socket).size()), sizeof sockaddr_un::sun_path) << socket.toStdString();
    EXPECT_EQ(QFileInfo(dossier->path()).path().toStdString(), (c.dansTmpdir ? tmpdir : QStringLiteral("/tmp")).toStdString());
    EXPECT_TRUE(QFileInfo(dossier->path()).isDir());
    EXPECT_EQ(QFileInfo(socket).path().toStdString(), dossier->path().toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Longueurs, SocketDImpression,
    ::testing::Values(CasSocketImpression{"TmpdirAuPlusLong", kLongueurTmpdirMax, true},
                      CasSocketImpression{"TmpdirDUnOctetDeTrop", kLongueurTmpdirMax + 1, false},
                      CasSocketImpression{"TmpdirTresLong", 400, false}),
    [](const auto& i) { return std::string(i.param.nom); });

} // namespace
