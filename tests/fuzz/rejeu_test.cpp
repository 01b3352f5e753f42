// Every input that ever made a fuzz target fail is kept in tests/fixtures/fuzz/<target>/
// and replayed here through the same target, so the ordinary build guards it for good.
// The hand-made fixtures go through every target as well: they are the fuzzers' seeds,
// and a target must take a sound file without a fault.
#include "fuzz/cibles.h"

#include "tests/support/testenv.h"

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>

namespace {

QStringList FichiersDe(const QString& dossier)
{
    QStringList fichiers;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        fichiers.append(it.next());
    fichiers.sort();
    return fichiers;
}

class Rejeu : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fuzz::Preparer(); }
};

} // namespace

TEST_F(Rejeu, EveryKeptInputPassesItsTarget)
{
    const QDir racine(fixturePath(QStringLiteral("fuzz")));
    for (const QString& dossier : racine.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const fuzz::Cible* cible = fuzz::CibleNommee(dossier);
        ASSERT_NE(cible, nullptr) << "tests/fixtures/fuzz/" << dossier.toStdString() << " names no fuzz target";
        for (const QString& fichier : FichiersDe(racine.filePath(dossier)))
            EXPECT_EQ(cible->Executer(readBytes(fichier)), QString()) << fichier.toStdString();
    }
}

TEST_F(Rejeu, EveryTargetTakesTheHandMadeFixturesAndAnEmptyInput)
{
    const std::vector<fuzz::Cible> cibles = fuzz::Cibles();
    ASSERT_FALSE(cibles.empty());
    QStringList fichiers;
    for (const QString& f : FichiersDe(fixturePath(QString())))
        if (!f.contains(QLatin1String("/fixtures/fuzz/")))
            fichiers.append(f);
    ASSERT_FALSE(fichiers.isEmpty());
    for (const fuzz::Cible& cible : cibles) {
        EXPECT_EQ(cible.Executer(QByteArray()), QString()) << cible.Nom.toStdString();
        for (const QString& f : fichiers)
            EXPECT_EQ(cible.Executer(readBytes(f)), QString()) << cible.Nom.toStdString() << " " << f.toStdString();
    }
}
