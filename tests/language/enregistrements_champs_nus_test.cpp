// The reader's bare fields (numbers, Booleans) against a reference that follows the rules
// the plain way: a copy of the field's characters, trimmed, then checked and converted. The
// reader takes its fields without copying them; on every input below both must agree on
// success, value (bit for bit), error, line, what the message quotes and where reading
// goes on.
#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "platform/codec.h"
#include "tests/support/testenv.h"

#include <QRandomGenerator>
#include <charconv>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

using Code = LecteurEnregistrements::CodeErreur;

namespace {

bool Chiffre(QChar c) { return c >= u'0' && c <= u'9'; }

// The reference: what a field reads as, or the error it gives.
struct Attendu {
    Code code = Code::Aucune;
    int64_t entier = 0;
    double reel = 0;
    float simple = 0;
    bool booleen = false;
};

Attendu EntierReference(const QString& mot, int64_t min, int64_t max)
{
    Attendu a;
    int i = 0;
    if (i < mot.size() && (mot[i] == u'-' || mot[i] == u'+'))
        ++i;
    if (i >= mot.size()) {
        a.code = Code::NombreAttendu;
        return a;
    }
    for (int j = i; j < mot.size(); ++j)
        if (!Chiffre(mot[j])) {
            a.code = Code::NombreAttendu;
            return a;
        }
    // The magnitude is refused beyond 2^40 whatever the type, so no digit count overflows.
    int64_t v = 0;
    for (int j = i; j < mot.size(); ++j) {
        v = v * 10 + (mot[j].unicode() - u'0');
        if (v > int64_t(1) << 40) {
            a.code = Code::HorsLimites;
            return a;
        }
    }
    if (mot[0] == u'-')
        v = -v;
    if (v < min || v > max)
        a.code = Code::HorsLimites;
    a.entier = v;
    return a;
}

template <class T>
Code ReelReference(const QString& mot, T& out)
{
    // Form: sign, digits with at most one point (one digit at least), exponent with digits.
    int i = 0;
    const int n = mot.size();
    if (i < n && (mot[i] == u'-' || mot[i] == u'+'))
        ++i;
    int chiffres = 0;
    for (; i < n && Chiffre(mot[i]); ++i)
        ++chiffres;
    if (i < n && mot[i] == u'.')
        for (++i; i < n && Chiffre(mot[i]); ++i)
            ++chiffres;
    if (chiffres == 0)
        return Code::NombreAttendu;
    bool expoNeg = false;
    if (i < n && (mot[i] == u'E' || mot[i] == u'e')) {
        ++i;
        if (i < n && (mot[i] == u'-' || mot[i] == u'+'))
            expoNeg = mot[i++] == u'-';
        int expo = 0;
        for (; i < n && Chiffre(mot[i]); ++i)
            ++expo;
        if (expo == 0)
            return Code::NombreAttendu;
    }
    if (i != n)
        return Code::NombreAttendu;
    QByteArray a = mot.toLatin1();
    if (a.startsWith('+'))
        a.remove(0, 1);
    T v{};
    const auto r = std::from_chars(a.constData(), a.constData() + a.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        if (!expoNeg)
            return Code::HorsLimites;
        v = 0;
    } else if (r.ec != std::errc() || r.ptr != a.constData() + a.size()) {
        return Code::HorsLimites;
    }
    if (!std::isfinite(v))
        return Code::HorsLimites;
    out = v;
    return Code::Aucune;
}

enum class Sorte { Entier, Long, Reel, Simple, Booleen };

Attendu Reference(const QString& champ, Sorte sorte)
{
    const QString mot = champ.trimmed();
    Attendu a;
    switch (sorte) {
    case Sorte::Entier:
        return EntierReference(mot, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    case Sorte::Long:
        return EntierReference(mot, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    case Sorte::Reel:
        a.code = ReelReference(mot, a.reel);
        return a;
    case Sorte::Simple:
        a.code = ReelReference(mot, a.simple);
        return a;
    case Sorte::Booleen:
        if (mot.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
            a.booleen = true;
        else if (mot.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) != 0)
            a.code = Code::BooleenAttendu;
        return a;
    }
    return a;
}

// Reads the field (written in Windows-1252) followed by a text field on the same record and
// compares everything with the reference. champ holds no comma and no line end.
void Comparer(const QString& champ, Sorte sorte)
{
    SCOPED_TRACE(("field [" + champ + "] kind " + QString::number(int(sorte))).toStdString());
    const Attendu a = Reference(champ, sorte);
    LecteurEnregistrements f(platform::toCp1252(champ) + ",\"suite\"\r\n", QStringLiteral("champs.tvd"));
    bool lu = false;
    int64_t entier = 0;
    double reel = 0;
    float simple = 0;
    bool booleen = false;
    switch (sorte) {
    case Sorte::Entier: {
        int16_t v = 0;
        lu = f.LireEntier(v);
        entier = v;
        break;
    }
    case Sorte::Long: {
        int32_t v = 0;
        lu = f.LireLong(v);
        entier = v;
        break;
    }
    case Sorte::Reel: lu = f.LireReel(reel); break;
    case Sorte::Simple: lu = f.LireSimple(simple); break;
    case Sorte::Booleen: lu = f.LireBooleen(booleen); break;
    }
    ASSERT_EQ(lu, a.code == Code::Aucune);
    EXPECT_EQ(f.Code(), a.code);
    if (lu) {
        EXPECT_EQ(entier, a.entier);
        EXPECT_EQ(std::memcmp(&reel, &a.reel, sizeof reel), 0) << reel << " " << a.reel;
        EXPECT_EQ(std::memcmp(&simple, &a.simple, sizeof simple), 0) << simple << " " << a.simple;
        EXPECT_EQ(booleen, a.booleen);
        QString suite;
        EXPECT_TRUE(f.LireTexte(suite));
        EXPECT_EQ(suite, QStringLiteral("suite"));
        EXPECT_TRUE(f.Fin());
        return;
    }
    // A failed read changes nothing and names line 1 and what it found.
    EXPECT_EQ(entier, 0);
    EXPECT_EQ(reel, 0);
    EXPECT_EQ(simple, 0);
    EXPECT_FALSE(booleen);
    EXPECT_EQ(f.Ligne(), 1);
    const QString mot = champ.trimmed();
    bool citable = !mot.isEmpty() && mot.size() <= 40;
    for (const QChar c : mot)
        citable = citable && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    if (citable) {
        EXPECT_TRUE(f.Erreur().contains(mot)) << f.Erreur().toStdString();
    }
}

class ChampsNus : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG"))); }
};

const Sorte Sortes[] = { Sorte::Entier, Sorte::Long, Sorte::Reel, Sorte::Simple, Sorte::Booleen };

// The limits of each form: blanks of every kind around the field (no-break space, tab,
// vertical tab, form feed), signs, the 16-bit, 32-bit and 2^40 limits, points without
// digits on one side, exponents cut short, values beyond and below each real type, and
// forms a C library would take that the files do not.
TEST_F(ChampsNus, EdgeFieldsReadAsTheReferenceReadsThem)
{
    const char* const table[] = {
        "", " ", "\t", "-", "+", "0", "-0", "+0", "+5", "  12  ", "\t-7\t", "\xA0" "42\xA0",
        "\v9\f", "1 2", "007", "32767", "32768", "-32768", "-32769", "65535", "2147483647",
        "2147483648", "-2147483648", "-2147483649", "1099511627776", "1099511627777",
        "-1099511627776", "-1099511627777", "99999999999999999999999", "1.", ".5", "-.5", "+.5",
        ".", "-.", "1.5.5", "..5", "1E", "1E+", "1e-", "E5", ".E5", "1E5", "1e+05", "-1.5E-05",
        "1.5E+300", "1e308", "1.8e308", "1e400", "-1e400", "1e-320", "1e-400", "-1e-400",
        "3.4028234e38", "3.41e38", "1e39", "1e-45", "1e-46", "-1e-50", "0x10", "inf", "-inf",
        "nan", "1f", "#TRUE#", "#true#", "#False#", " #TRUE# ", "#TRUE", "TRUE", "#",
        "##", "1.0000000000000000000000000000000000000000000000000000000000000000000000001",
        "0.000000000000000000000000000000000000000000000000000000000000000000000000000001e300",
        "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
        "\xE9", "1\x80", "\x81" "5",
    };
    for (const char* champ : table)
        for (const Sorte s : Sortes)
            Comparer(platform::fromCp1252(QByteArray(champ)), s);
}

// Many fields made of the characters numbers are written with, plus blanks and letters,
// and many fields shaped like numbers with random parts left out.
TEST_F(ChampsNus, RandomFieldsReadAsTheReferenceReadsThem)
{
    QRandomGenerator alea(34);
    const QString lettres = QStringLiteral("0123456789+-.eE \t#xT") + QChar(0xA0);
    const auto chiffres = [&](int max) {
        QString s;
        for (int n = int(alea.bounded(max + 1)); n > 0; --n)
            s += QChar(u'0' + alea.bounded(10));
        return s;
    };
    const auto parmi = [&](const char* choix) {
        const int n = int(std::strlen(choix));
        return QString(QChar(choix[alea.bounded(n)]));
    };
    for (int i = 0; i < 4000; ++i) {
        QString champ;
        if (i % 2) {
            for (int n = int(alea.bounded(12)); n > 0; --n)
                champ += lettres[alea.bounded(int(lettres.size()))];
        } else {
            champ = parmi("  \t") + parmi("+-  ") + chiffres(25) + parmi(". ") + chiffres(25);
            if (alea.bounded(2))
                champ += parmi("eE") + parmi("+- ") + chiffres(4);
            champ += parmi("  \t");
            champ.remove(QChar(u' '));
            if (alea.bounded(4) == 0)
                champ = QStringLiteral(" ") + champ + QStringLiteral(" ");
        }
        for (const Sorte s : Sortes)
            Comparer(champ, s);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
