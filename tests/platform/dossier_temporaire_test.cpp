// The tests' temporary folder goes whole, even with names a QTemporaryDir cannot list: names
// copied from an older system (a Windows-1252 "é") would stay in the shared TMPDIR otherwise.
#include "tests/support/testenv.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(DossierTemporaire, PartEntierAvecDesNomsHorsUtf8)
{
    QString chemin;
    {
        const DossierTemporaire d;
        ASSERT_TRUE(d.isValid());
        chemin = d.path();
        const QByteArray racine = QFile::encodeName(chemin);
        ASSERT_EQ(::mkdir((racine + "/dossier\xe9").constData(), 0755), 0);
        for (const QByteArray& nom : {racine + "/caf\xe9.tvd", racine + "/dossier\xe9/r\xe9gles.tvt", racine + "/ordinaire.tvd"}) {
            const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            ASSERT_GE(fd, 0) << nom.constData();
            ::close(fd);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(chemin)) << chemin.toStdString();
}
