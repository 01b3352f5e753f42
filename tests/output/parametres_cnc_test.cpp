// The machining parameter files, byte for byte, and the five files of a face on disk.
#include "output/image_typon.h"
#include "output/parametres_cnc.h"
#include "tests/output/planche_test.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every field is fixed and only Percage varies, so each generated file can be compared byte for
// byte with its stored fixture; changing any of these values changes the bytes those fixtures must
// hold.
ParametresFichiersCNC Exemple(bool percage)
{
    ParametresFichiersCNC p;
    p.Percage = percage;
    p.Echelle = 0.72;
    p.DMax = 6.5;
    p.ProfGravure = 0.1;
    p.ProfPercage = 2;
    p.CouleurIntacte = 0xFFFFFF;
    p.CouleurGravee = 0x000000;
    p.CouleurPercee = 0x0000FF; // red
    p.LongueurImage = 1234;
    p.DateImage = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    return p;
}

// One case: the fixture's name under "cnc/", the drilling flag given to Exemple, and the function
// that produces that file's bytes.
struct CasFichier {
    const char* fixture;
    bool percage;
    QByteArray (*octets)(const ParametresFichiersCNC&);
};

class FichiersCNC : public ::testing::TestWithParam<CasFichier> {};

TEST_P(FichiersCNC, MatchTheHandMadeFile)
{
    const CasFichier& c = GetParam();
    const QByteArray attendu = readBytes(fixturePath(QStringLiteral("cnc/") + QString::fromLatin1(c.fixture)));
    // A missing or empty fixture stops the case here, rather than comparing the output with
    // nothing.
    ASSERT_FALSE(attendu.isEmpty());
    // Both sides are turned into std::string through Latin-1, so a failure prints the two texts in
    // full and the differing line can be read.
    EXPECT_EQ(QString::fromLatin1(c.octets(Exemple(c.percage))).toStdString(), QString::fromLatin1(attendu).toStdString());
}

// The BT2 fixture is used both without and with drilling, so OctetsBT2 must give the same bytes
// whatever Percage is; the other layers each have one fixture per drilling case.
INSTANTIATE_TEST_SUITE_P(
    Couches, FichiersCNC,
    ::testing::Values(CasFichier { "sans_percage.BMP.BT1", false, OctetsBT1 },
                      CasFichier { "sans_percage.BMP.BT2", false, OctetsBT2 },
                      CasFichier { "sans_percage.BMP.BT2", true, OctetsBT2 }, // the same with drilling
                      CasFichier { "sans_percage.BMP.BT4", false, OctetsBT4 },
                      CasFichier { "sans_percage.BMP.BT5", false, OctetsBT5 },
                      CasFichier { "avec_percage.BMP.BT1", true, OctetsBT1 },
                      CasFichier { "avec_percage.BMP.BT4", true, OctetsBT4 },
                      CasFichier { "avec_percage.BMP.BT5", true, OctetsBT5 }),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so dots become underscores;
        // "_p" keeps the two BT2 cases apart, giving for example sans_percage_BMP_BT2 and
        // sans_percage_BMP_BT2_p.
        QString n = QString::fromLatin1(info.param.fixture);
        return n.replace('.', '_').toStdString() + (info.param.percage ? "_p" : "");
    });

// Face 1 of the small board is drawn at 0.1 pixel per mil, written with its four parameter files,
// and the bitmap is read back and compared with the drawn surface.
TEST(EcrireFichiersCNC, FiveFilesSideBySideMeasuredFromTheBitmap)
{
    QTemporaryDir dir;
    const Document d = PlancheTest();
    ParametresImageCNC p;
    p.Cu = 1;
    p.Echelle = 0.1;
    platform::Surface s;
    auto couleurs = CouleursParDefaut();
    ParametresFichiersCNC f = Exemple(false);
    // Percage comes from what ImageTyponCNC reports for the drawn picture, not from Exemple, so
    // the colour count in BT1 agrees with the bitmap.
    f.Percage = ImageTyponCNC(s, p, d, couleurs);
    const QString racine = QDir(dir.path()).filePath(QStringLiteral("carte"));
    QString erreur;
    ASSERT_TRUE(EcrireFichiersCNC(racine, 1, s.image(), f, erreur)) << erreur.toStdString();
    const NomsFichiersCNC n = NommerFichiersCNC(racine, 1);
    EXPECT_TRUE(n.BT5.endsWith(QStringLiteral("carte_1.BMP.BT5")));
    const QByteArray bmp = readBytes(n.Image);
    QImage lue;
    ASSERT_TRUE(lue.load(n.Image, "BMP"));
    EXPECT_EQ(lue.convertToFormat(QImage::Format_RGB32), s.image());
    const QByteArray bt1 = readBytes(n.BT1);
    // value(1) is the second line, or an empty array when there is none, so a short file fails the
    // check instead of crashing; the line must begin with the bitmap's size in bytes.
    EXPECT_TRUE(bt1.split('\n').value(1).startsWith(QByteArray::number(bmp.size()) + ",#"));
    EXPECT_TRUE(bt1.contains("\r\n3\r\n")); // holes drawn: three colours
    for (const QString& x : { n.BT2, n.BT4, n.BT5 })
        EXPECT_TRUE(QFile::exists(x));
    // The copies are kept for looking at by hand; their results are not checked.
    for (const QString& x : { n.Image, n.BT1, n.BT2, n.BT4, n.BT5 })
        QFile::copy(x, testOutputDir("cnc") + "/" + QFileInfo(x).fileName());

    // a folder that does not exist: the failure names the bitmap, nothing else is written
    const QString ailleurs = QDir(dir.path()).filePath(QStringLiteral("absent/carte"));
    EXPECT_FALSE(EcrireFichiersCNC(ailleurs, 2, s.image(), f, erreur));
    // The message names the bitmap of face 2, the number given to EcrireFichiersCNC.
    EXPECT_TRUE(erreur.contains(QStringLiteral("carte_2.BMP")));
}

} // namespace
