#pragma once
// The copy of a file's old content that a save cut short leaves, beside the file or in the
// cache folder, for the tests of the refusals that must name it.
#include "language/lng_module.h"
#include "platform/files.h"

#include <QString>
#include <gtest/gtest.h>

enum class OuEstLaCopie { Aucune, ACote, DansLeCache };

// Writes octets where a cut-short save of chemin leaves its copy ("NAME (before saving).EXT"
// beside it, or the tagged copy of the cache folder, which the test points somewhere first);
// returns the copy's path, empty for none.
inline QString LaisserCopieAvant(OuEstLaCopie ou, const QString& chemin, const QByteArray& octets)
{
    QString copie;
    if (ou == OuEstLaCopie::ACote) {
        const qsizetype point = chemin.lastIndexOf(QLatin1Char('.'));
        copie = chemin.left(point) + QStringLiteral(" (before saving)") + chemin.mid(point);
    } else if (ou == OuEstLaCopie::DansLeCache) {
        copie = platform::oldContentCopyInCache(chemin);
    }
    if (!copie.isEmpty()) {
        EXPECT_TRUE(platform::writeBinaryFile(copie, octets)) << copie.toStdString();
    }
    return copie;
}

// Checks that a message ends naming that copy, in the loaded language, or names none.
inline void AttendreCopieAvant(const QString& texte, const QString& copie)
{
    const QString mention = LNG_GetMsg(QStringLiteral("ModuleTavrin"), QStringLiteral("VF_CopieAvant"));
    if (copie.isEmpty()) {
        EXPECT_FALSE(texte.contains(mention.left(mention.indexOf(QStringLiteral("%1"))))) << texte.toStdString();
    } else {
        EXPECT_TRUE(texte.endsWith(QStringLiteral("\n\n") + mention.arg(copie))) << texte.toStdString();
    }
}
