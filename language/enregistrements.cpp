#include "language/enregistrements.h"

#include "language/lng_module.h"
#include "language/mess.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QFile>
#include <charconv>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

// ---------------------------------------------------------------------------------------
// Reading

LecteurEnregistrements::LecteurEnregistrements(const QString& chemin) : nom_(chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        detail_ = f.errorString();
        Echec(CodeErreur::Lecture, 0);
        return;
    }
    const QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        detail_ = f.errorString();
        Echec(CodeErreur::Lecture, 0);
        return;
    }
    texte_ = platform::fromCp1252(octets);
}

LecteurEnregistrements::LecteurEnregistrements(const QByteArray& octets, const QString& nomFichier)
    : texte_(platform::fromCp1252(octets)), nom_(nomFichier)
{
}

bool LecteurEnregistrements::Pret() { return !EnErreur(); }

namespace {

// What a damaged file holds, as the error message quotes it: at most 40 characters, a
// control character or a byte the code page leaves undefined (decoded as a C1 control)
// written as \xNN, and "…" where the quote is cut, so that no raw byte reaches the message.
QString CitationTrouve(const QString& trouve)
{
    constexpr int kMax = 40;
    QString out;
    for (int i = 0; i < trouve.size(); ++i) {
        const char16_t u = trouve[i].unicode();
        const QString morceau = (u < 0x20 || (u >= 0x7F && u <= 0x9F))
                                    ? QStringLiteral("\\x") + QString::number(u, 16).toUpper().rightJustified(2, u'0')
                                    : QString(trouve[i]);
        const bool dernier = i == trouve.size() - 1;
        if (out.size() + morceau.size() + (dernier ? 0 : 1) > kMax) {
            out += QChar(0x2026);
            break;
        }
        out += morceau;
    }
    return out;
}

} // namespace

bool LecteurEnregistrements::Echec(CodeErreur code, int ligne, const QString& trouve)
{
    if (!EnErreur()) {
        code_ = code;
        ligneErreur_ = ligne;
        trouve_ = CitationTrouve(trouve);
    }
    return false;
}

void LecteurEnregistrements::SauterBlancs()
{
    while (pos_ < texte_.size() && (texte_[pos_] == QLatin1Char(' ') || texte_[pos_] == QLatin1Char('\t')))
        ++pos_;
}

// What stands at a position, up to the end of its field, for the error message.
QString LecteurEnregistrements::ExtraitTrouve(int debut) const
{
    int fin = debut;
    while (fin < texte_.size() && fin - debut < 40) {
        const QChar c = texte_[fin];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || (c == QLatin1Char(',') && fin > debut))
            break;
        ++fin;
    }
    return texte_.mid(debut, fin - debut).trimmed();
}

// After a field: a comma (the record goes on), a line end (it is over) or the end of the
// file. CR LF is what writers produce; a lone LF or CR is taken as a line end too.
bool LecteurEnregistrements::Separateur(int ligneChamp)
{
    SauterBlancs();
    if (pos_ >= texte_.size()) {
        finEnregistrement_ = true;
        return true;
    }
    const QChar c = texte_[pos_];
    if (c == QLatin1Char(',')) {
        ++pos_;
        finEnregistrement_ = false;
        return true;
    }
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
        ++pos_;
        if (c == QLatin1Char('\r') && pos_ < texte_.size() && texte_[pos_] == QLatin1Char('\n'))
            ++pos_;
        ++ligne_;
        finEnregistrement_ = true;
        return true;
    }
    return Echec(CodeErreur::SeparateurAttendu, ligneChamp, ExtraitTrouve(pos_));
}

bool LecteurEnregistrements::LireTexte(QString& valeur)
{
    if (!Pret())
        return false;
    SauterBlancs();
    const int ligne = ligne_;
    if (pos_ >= texte_.size())
        return Echec(CodeErreur::FinDeFichier, ligne);
    if (texte_[pos_] != QLatin1Char('"'))
        return Echec(CodeErreur::TexteAttendu, ligne, ExtraitTrouve(pos_));
    int fin = pos_ + 1;
    while (fin < texte_.size() && texte_[fin] != QLatin1Char('"')) {
        if (texte_[fin] == QLatin1Char('\r') || texte_[fin] == QLatin1Char('\n'))
            return Echec(CodeErreur::TexteNonFerme, ligne, texte_.mid(pos_, fin - pos_));
        ++fin;
    }
    if (fin >= texte_.size())
        return Echec(CodeErreur::TexteNonFerme, ligne, ExtraitTrouve(pos_));
    // A NUL (only ever from a damaged file) reads as a blank, as every writer stores it, so
    // that a name holding one binds the same before and after a save.
    QString lu = texte_.mid(pos_ + 1, fin - pos_ - 1);
    lu.replace(QChar(0), QLatin1Char(' '));
    pos_ = fin + 1;
    if (!Separateur(ligne))
        return false;
    valeur = lu;
    return true;
}

bool LecteurEnregistrements::LireNom(QString& valeur, const std::function<bool(const QString&)>& nomme)
{
    QString lu;
    if (!LireTexte(lu))
        return false;
    valeur = NomRetrouve(lu, nomme);
    return true;
}

// The characters of a bare field (a number, a Boolean, a date), up to its comma or line
// end, without the blanks around it, as a view into the text: most fields are numbers, and a
// copy of each cost more than its conversion. pos_ is left on the separator.
bool LecteurEnregistrements::LireMotNombre(QStringView& mot, int& ligneChamp)
{
    SauterBlancs();
    ligneChamp = ligne_;
    if (pos_ >= texte_.size())
        return Echec(CodeErreur::FinDeFichier, ligneChamp);
    const QChar* const debut = texte_.constData() + pos_;
    const QChar* const finTexte = texte_.constData() + texte_.size();
    const QChar* fin = debut;
    while (fin != finTexte) {
        const char16_t c = fin->unicode();
        if (c == u',' || c == u'\r' || c == u'\n')
            break;
        ++fin;
    }
    mot = QStringView(debut, fin).trimmed();
    pos_ += int(fin - debut);
    return true;
}

namespace {

bool EstChiffre(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Optional sign, then digits only.
bool FormeEntiere(QStringView mot)
{
    qsizetype i = 0;
    if (i < mot.size() && (mot[i] == QLatin1Char('-') || mot[i] == QLatin1Char('+')))
        ++i;
    if (i >= mot.size())
        return false;
    for (; i < mot.size(); ++i)
        if (!EstChiffre(mot[i]))
            return false;
    return true;
}

// Optional sign, digits with at most one point (at least one digit in all), optional
// exponent E or e with optional sign and at least one digit.
bool FormeReelle(QStringView mot, bool& exposantNegatif)
{
    exposantNegatif = false;
    qsizetype i = 0;
    const qsizetype n = mot.size();
    if (i < n && (mot[i] == QLatin1Char('-') || mot[i] == QLatin1Char('+')))
        ++i;
    int chiffres = 0;
    while (i < n && EstChiffre(mot[i])) {
        ++i;
        ++chiffres;
    }
    if (i < n && mot[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && EstChiffre(mot[i])) {
            ++i;
            ++chiffres;
        }
    }
    if (chiffres == 0)
        return false;
    if (i < n && (mot[i] == QLatin1Char('E') || mot[i] == QLatin1Char('e'))) {
        ++i;
        if (i < n && (mot[i] == QLatin1Char('-') || mot[i] == QLatin1Char('+'))) {
            exposantNegatif = mot[i] == QLatin1Char('-');
            ++i;
        }
        int expo = 0;
        while (i < n && EstChiffre(mot[i])) {
            ++i;
            ++expo;
        }
        if (expo == 0)
            return false;
    }
    return i == n;
}

// Converts a checked real form (ASCII only, so each character is one byte); false when the
// value is beyond the type's range. A value too small to be represented reads as 0.
template <class T>
bool ConvertirReel(QStringView mot, bool exposantNegatif, T& out)
{
    if (!mot.isEmpty() && mot[0] == QLatin1Char('+'))
        mot = mot.mid(1);
    // Fields the writers produce fit on the stack; a longer one (hand-made, or damaged) is
    // still read whole.
    char pile[64];
    std::string tas;
    char* octets = pile;
    if (mot.size() > qsizetype(sizeof pile)) {
        tas.resize(size_t(mot.size()));
        octets = tas.data();
    }
    for (qsizetype i = 0; i < mot.size(); ++i)
        octets[i] = char(mot[i].unicode());
    const char* const fin = octets + mot.size();
    T v{};
    const auto r = std::from_chars(octets, fin, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        if (!exposantNegatif)
            return false;
        v = 0;
    } else if (r.ec != std::errc() || r.ptr != fin) {
        return false;
    }
    if (!std::isfinite(v))
        return false;
    out = v;
    return true;
}

// Reads a real field of type T: its form, then its value within the type's range.
template <class T>
LecteurEnregistrements::CodeErreur ConvertirChampReel(QStringView mot, T& v)
{
    bool expoNeg = false;
    if (!FormeReelle(mot, expoNeg))
        return LecteurEnregistrements::CodeErreur::NombreAttendu;
    if (!ConvertirReel(mot, expoNeg, v))
        return LecteurEnregistrements::CodeErreur::HorsLimites;
    return LecteurEnregistrements::CodeErreur::Aucune;
}

} // namespace

template <class T, class Conversion>
bool LecteurEnregistrements::LireChampNu(T& valeur, Conversion convertir)
{
    if (!Pret())
        return false;
    QStringView mot;
    int ligne = 0;
    const int debut = pos_;
    if (!LireMotNombre(mot, ligne))
        return false;
    T v{};
    const CodeErreur code = convertir(mot, v);
    if (code != CodeErreur::Aucune)
        return Echec(code, ligne, mot.isEmpty() ? ExtraitTrouve(debut) : mot.toString());
    if (!Separateur(ligne))
        return false;
    valeur = v;
    return true;
}

bool LecteurEnregistrements::LireEntierBorne(int64_t min, int64_t max, int64_t& valeur)
{
    return LireChampNu(valeur, [min, max](QStringView mot, int64_t& v) {
        if (!FormeEntiere(mot))
            return CodeErreur::NombreAttendu;
        bool trop = false;
        const bool negatif = mot[0] == QLatin1Char('-');
        for (const QChar c : mot) {
            if (!EstChiffre(c))
                continue;
            v = v * 10 + (c.unicode() - '0');
            if (v > int64_t(1) << 40) {
                trop = true;
                break;
            }
        }
        if (negatif)
            v = -v;
        if (trop || v < min || v > max)
            return CodeErreur::HorsLimites;
        return CodeErreur::Aucune;
    });
}

bool LecteurEnregistrements::LireEntier(int16_t& valeur)
{
    int64_t v = 0;
    if (!LireEntierBorne(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), v))
        return false;
    valeur = int16_t(v);
    return true;
}

bool LecteurEnregistrements::LireLong(int32_t& valeur)
{
    int64_t v = 0;
    if (!LireEntierBorne(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), v))
        return false;
    valeur = int32_t(v);
    return true;
}

bool LecteurEnregistrements::LireReel(double& valeur) { return LireChampNu(valeur, ConvertirChampReel<double>); }

bool LecteurEnregistrements::LireSimple(float& valeur) { return LireChampNu(valeur, ConvertirChampReel<float>); }

bool LecteurEnregistrements::LireBooleen(bool& valeur)
{
    return LireChampNu(valeur, [](QStringView mot, bool& v) {
        if (mot.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
            v = true;
        else if (mot.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) != 0)
            return CodeErreur::BooleenAttendu;
        return CodeErreur::Aucune;
    });
}

bool LecteurEnregistrements::LireDate(QDateTime& valeur)
{
    return LireChampNu(valeur, [](QStringView mot, QDateTime& v) {
        if (mot.size() >= 2 && mot.startsWith(QLatin1Char('#')) && mot.endsWith(QLatin1Char('#'))) {
            const QString dedans = mot.mid(1, mot.size() - 2).trimmed().toString();
            const QStringList parts = dedans.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            auto date = [](const QString& s) { return QDate::fromString(s, QStringLiteral("yyyy-MM-dd")); };
            auto heure = [](const QString& s) { return QTime::fromString(s, QStringLiteral("hh:mm:ss")); };
            QDate d;
            QTime h;
            if (parts.size() == 2) {
                d = date(parts[0]);
                h = heure(parts[1]);
            } else if (parts.size() == 1 && date(parts[0]).isValid()) {
                d = date(parts[0]);
                h = QTime(0, 0);
            } else if (parts.size() == 1) {
                d = QDate(1899, 12, 30);
                h = heure(parts[0]);
            }
            if (d.isValid() && h.isValid()) {
                v = QDateTime(d, h);
                // A local time that the clock skips when summer time starts is still a valid field.
                if (!v.isValid())
                    v = QDateTime(d, h, Qt::UTC);
            }
        }
        return v.isValid() ? CodeErreur::Aucune : CodeErreur::DateAttendue;
    });
}

bool LecteurEnregistrements::LireTexteLong(QString& valeur)
{
    if (!Pret())
        return false;
    SauterBlancs();
    const int ligneLongueur = ligne_;
    int16_t n = 0;
    if (!LireEntier(n))
        return false;
    if (n < 0)
        return Echec(CodeErreur::HorsLimites, ligneLongueur, QString::number(n));
    if (!finEnregistrement_)
        return Echec(CodeErreur::FinLigneAttendue, ligneLongueur, ExtraitTrouve(pos_));
    if (n > texte_.size() - pos_)
        return Echec(CodeErreur::TexteLongCoupe, ligne_);
    const int ligneTexte = ligne_;
    const QString lu = texte_.mid(pos_, n);
    int lignes = 0;
    for (int i = 0; i < lu.size(); ++i) {
        if (lu[i] == QLatin1Char('\n') || (lu[i] == QLatin1Char('\r') && (i + 1 >= lu.size() || lu[i + 1] != QLatin1Char('\n'))))
            ++lignes;
    }
    int p = pos_ + n;
    // The text's own line end follows; the file may also stop right after the text.
    if (p < texte_.size()) {
        if (texte_[p] == QLatin1Char('\r') && p + 1 < texte_.size() && texte_[p + 1] == QLatin1Char('\n'))
            p += 2;
        else if (texte_[p] == QLatin1Char('\n'))
            p += 1;
        else
            return Echec(CodeErreur::TexteLongCoupe, ligneTexte + lignes, ExtraitTrouve(p));
    }
    pos_ = p;
    ligne_ = ligneTexte + lignes + 1;
    finEnregistrement_ = true;
    valeur = lu;
    return true;
}

bool LecteurEnregistrements::LireFinLigne()
{
    if (!Pret())
        return false;
    if (finEnregistrement_)
        return true;
    return Echec(CodeErreur::FinLigneAttendue, ligne_, ExtraitTrouve(pos_));
}

bool LecteurEnregistrements::Fin() const
{
    for (int i = pos_; i < texte_.size(); ++i) {
        const QChar c = texte_[i];
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            return false;
    }
    return true;
}

QString LecteurEnregistrements::Erreur() const
{
    QString quoi;
    switch (code_) {
    case CodeErreur::Aucune:
        return {};
    case CodeErreur::Lecture:
        return LNG_GetMsg("ModuleTavrin", "LE_Lecture").arg(nom_, detail_);
    case CodeErreur::FinDeFichier: quoi = LNG_GetMsg("ModuleTavrin", "LE_FinDeFichier"); break;
    case CodeErreur::TexteAttendu: quoi = LNG_GetMsg("ModuleTavrin", "LE_TexteAttendu"); break;
    case CodeErreur::TexteNonFerme: quoi = LNG_GetMsg("ModuleTavrin", "LE_TexteNonFerme"); break;
    case CodeErreur::NombreAttendu: quoi = LNG_GetMsg("ModuleTavrin", "LE_NombreAttendu"); break;
    case CodeErreur::HorsLimites: quoi = LNG_GetMsg("ModuleTavrin", "LE_HorsLimites"); break;
    case CodeErreur::BooleenAttendu: quoi = LNG_GetMsg("ModuleTavrin", "LE_BooleenAttendu"); break;
    case CodeErreur::DateAttendue: quoi = LNG_GetMsg("ModuleTavrin", "LE_DateAttendue"); break;
    case CodeErreur::SeparateurAttendu: quoi = LNG_GetMsg("ModuleTavrin", "LE_SeparateurAttendu"); break;
    case CodeErreur::FinLigneAttendue: quoi = LNG_GetMsg("ModuleTavrin", "LE_FinLigneAttendue"); break;
    case CodeErreur::TexteLongCoupe: quoi = LNG_GetMsg("ModuleTavrin", "LE_TexteLongCoupe"); break;
    }
    QString message = LNG_GetMsg("ModuleTavrin", "LE_Endommage").arg(nom_, QString::number(ligneErreur_), quoi);
    if (!trouve_.isEmpty())
        message += LNG_GetMsg("ModuleTavrin", "LE_Trouve").arg(trouve_);
    return message;
}

// ---------------------------------------------------------------------------------------
// Number forms

namespace {

// Shortest digits of a finite non-zero value in the form the files use.
template <class T>
QByteArray FormeNombre(T valeur, int exposantMaxFixe)
{
    if (std::isnan(valeur) || valeur == 0)
        return QByteArrayLiteral("0");
    if (std::isinf(valeur))
        valeur = valeur > 0 ? std::numeric_limits<T>::max() : -std::numeric_limits<T>::max();
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, valeur, std::chars_format::scientific);
    const QByteArray sci(buf, int(r.ptr - buf)); // "-1.5e-05"
    const int e = sci.indexOf('e');
    const bool negatif = sci.startsWith('-');
    QByteArray chiffres = sci.mid(negatif ? 1 : 0, e - (negatif ? 1 : 0));
    chiffres.replace(".", "");
    const int exposant = sci.mid(e + 1).toInt();

    QByteArray out;
    if (negatif)
        out += '-';
    if (exposant >= -4 && exposant < exposantMaxFixe) {
        if (exposant < 0) {
            out += '.';
            out += QByteArray(-exposant - 1, '0');
            out += chiffres;
        } else if (chiffres.size() <= exposant + 1) {
            out += chiffres;
            out += QByteArray(exposant + 1 - chiffres.size(), '0');
        } else {
            out += chiffres.left(exposant + 1);
            out += '.';
            out += chiffres.mid(exposant + 1);
        }
    } else {
        out += chiffres.left(1);
        if (chiffres.size() > 1) {
            out += '.';
            out += chiffres.mid(1);
        }
        out += exposant < 0 ? "E-" : "E+";
        const QByteArray ex = QByteArray::number(std::abs(exposant));
        if (ex.size() < 2)
            out += '0';
        out += ex;
    }
    return out;
}

} // namespace

QByteArray FormeReel(double valeur) { return FormeNombre(valeur, 15); }
QByteArray FormeSimple(float valeur) { return FormeNombre(valeur, 7); }

// ---------------------------------------------------------------------------------------
// Writing

EcrivainEnregistrements::EcrivainEnregistrements(const QString& chemin) : chemin_(chemin) {}
EcrivainEnregistrements::EcrivainEnregistrements() = default;

void EcrivainEnregistrements::Refuser(const QString& detail)
{
    if (erreur_.isEmpty()) {
        erreur_ = LNG_GetMsg("ModuleTavrin", "EE_Refus").arg(chemin_, detail);
        raison_ = detail;
    }
}

QString EcrivainEnregistrements::Raison() const
{
    if (raison_.isEmpty() && !pertes_.Vide())
        return pertes_.Raison();
    return raison_;
}

QString EcrivainEnregistrements::Erreur() const
{
    if (erreur_.isEmpty() && !pertes_.Vide())
        return LNG_GetMsg("ModuleTavrin", "EE_Refus").arg(chemin_, pertes_.Raison());
    return erreur_;
}

void EcrivainEnregistrements::Champ(const QByteArray& forme)
{
    if (champsSurLaLigne_)
        octets_ += ',';
    octets_ += forme;
    champsSurLaLigne_ = true;
}

void EcrivainEnregistrements::EcrireTexte(const QString& valeur)
{
    if (valeur.contains(QLatin1Char('"')) || valeur.contains(QLatin1Char('\r')) || valeur.contains(QLatin1Char('\n')))
        Refuser(LNG_GetMsg("ModuleTavrin", "EE_TexteInvalide"));
    pertes_.Verifier(valeur);
    QString propre = valeur;
    propre.replace(QChar(0), QLatin1Char(' '));
    Champ('"' + platform::toCp1252(propre) + '"');
}

void EcrivainEnregistrements::EcrireNom(const QString& valeur) { EcrireTexte(NomEcrit(valeur)); }

void EcrivainEnregistrements::EcrireEntier(int16_t valeur) { Champ(QByteArray::number(valeur)); }
void EcrivainEnregistrements::EcrireLong(int32_t valeur) { Champ(QByteArray::number(valeur)); }

void EcrivainEnregistrements::EcrireCompte(size_t n)
{
    if (n > size_t(std::numeric_limits<int16_t>::max()))
        Refuser(LNG_GetMsg("ModuleTavrin", "EE_CompteTropGrand").arg(n));
    Champ(QByteArray::number(quint64(n)));
}
void EcrivainEnregistrements::EcrireReel(double valeur) { Champ(FormeReel(valeur)); }
void EcrivainEnregistrements::EcrireSimple(float valeur) { Champ(FormeSimple(valeur)); }
void EcrivainEnregistrements::EcrireBooleen(bool valeur) { Champ(valeur ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#")); }

void EcrivainEnregistrements::EcrireDate(const QDateTime& valeur)
{
    // An invalid date is written as the day the date scale starts on, so the file reads back.
    const QDateTime v = valeur.isValid() ? valeur : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    Champ('#' + v.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1() + '#');
}

void EcrivainEnregistrements::FinLigne()
{
    if (!champsSurLaLigne_)
        return;
    octets_ += "\r\n";
    champsSurLaLigne_ = false;
}

void EcrivainEnregistrements::EcrireTexteLong(const QString& valeur)
{
    if (champsSurLaLigne_)
        FinLigne();
    pertes_.Verifier(valeur);
    const QByteArray brut = platform::toCp1252(valeur);
    if (brut.size() > std::numeric_limits<int16_t>::max())
        Refuser(LNG_GetMsg("ModuleTavrin", "EE_TexteLongTropLong"));
    octets_ += QByteArray::number(brut.size());
    octets_ += "\r\n";
    octets_ += brut;
    octets_ += "\r\n";
}

bool EcrivainEnregistrements::Terminer()
{
    if (champsSurLaLigne_)
        FinLigne();
    if (!pertes_.Vide())
        Refuser(pertes_.Raison());
    if (EnErreur())
        return false;
    if (chemin_.isEmpty())
        return true;
    QString pourquoi;
    if (!platform::writeBinaryFile(chemin_, octets_, &pourquoi, &ecriture_)) {
        erreur_ = LNG_GetMsg("ModuleTavrin", "EE_Ecriture").arg(chemin_, pourquoi);
        raison_ = pourquoi;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Headers and versions

int16_t FamilleFichiers::VersionCourante(const QString& typeFichier) const
{
    const QString t = typeFichier.toUpper();
    for (const auto& [type, version] : Versions)
        if (type == t)
            return version;
    return 0;
}

const FamilleFichiers& FamilleTavrin()
{
    static const FamilleFichiers famille{
        QStringLiteral("TAVRIN"),
        {{QStringLiteral("TVD"), 3},
         {QStringLiteral("LND"), 4},
         {QStringLiteral("TVT"), 1},
         {QStringLiteral("DAT"), 1},
         {QStringLiteral("DIP"), 1},
         {QStringLiteral("WSP"), 1}},
    };
    return famille;
}

void EcrireEnteteFichier(EcrivainEnregistrements& f, const FamilleFichiers& famille, const QString& typeFichier,
                         int16_t version)
{
    f.EcrireTexte(famille.MotProduit);
    f.EcrireTexte(typeFichier.toUpper());
    f.EcrireEntier(version);
    f.FinLigne();
}

bool LireEnteteFichier(LecteurEnregistrements& f, const FamilleFichiers& famille, const QString& typeFichier,
                       int16_t& version)
{
    QString mot;
    if (!f.LireTexte(mot) || mot != famille.MotProduit)
        return false;
    QString type;
    if (!f.LireTexte(type) || type.toUpper() != typeFichier.toUpper())
        return false;
    int16_t v = 0;
    if (!f.LireEntier(v) || !f.LireFinLigne())
        return false;
    // Versions start at 1: a lower one was never written, and -1 is the refusal of every
    // header check, so it cannot also stand for a version.
    if (v < 1)
        return false;
    version = v;
    return true;
}

int16_t GetVersionFichier(const QString& TypeFichier) { return FamilleTavrin().VersionCourante(TypeFichier); }

void EnteteFichier(EcrivainEnregistrements& f, const QString& TypeFichier, int16_t Version)
{
    EcrireEnteteFichier(f, FamilleTavrin(), TypeFichier, Version < 0 ? GetVersionFichier(TypeFichier) : Version);
}

int16_t VersionFichier(LecteurEnregistrements& f, const QString& TypeFichier, bool ErreurPlusRecent,
                       bool ErreurPlusAncien, bool ErreurCorrompu)
{
    const QString titre = LNG_GetMsg("ModuleTavrin", "VF_T");
    const auto refuser = [&](const char* debut, const char* fin) {
        Mess::Montrer(LNG_GetMsg("ModuleTavrin", debut) + TypeFichier + LNG_GetMsg("ModuleTavrin", fin) +
                          FichierRefuse(f.NomFichier()),
                      0, titre);
    };
    int16_t v = 0;
    // A version below 1 is a damaged header, whatever the caller lets through.
    if (!LireEnteteFichier(f, FamilleTavrin(), TypeFichier, v)) {
        if (ErreurCorrompu)
            refuser("VF_Corrompu1", "VF_Corrompu2");
        return -1;
    }
    const int16_t courante = GetVersionFichier(TypeFichier);
    if (v < courante && ErreurPlusAncien) {
        refuser("VF_TropVielle1", "VF_TropVielle2");
        return -1;
    }
    if (v > courante && ErreurPlusRecent) {
        refuser("VF_TropRecent1", "VF_TropRecent2");
        return -1;
    }
    return v;
}

QString FichierRefuse(const QString& Chemin)
{
    // Among twenty libraries read at start-up, the user must be told which one was refused.
    if (Chemin.isEmpty())
        return {};
    const QString gabarit = LNG_GetMsg("ModuleTavrin", "VF_Fichier");
    // A language file whose text lost its place-holder still names the file.
    const QString ligne = gabarit.contains(QLatin1String("%1")) ? gabarit.arg(Chemin) : gabarit + QLatin1Char(' ') + Chemin;
    return QStringLiteral("\r\n\r\n") + ligne + CopieAvantEnregistrement(Chemin);
}

QString CopieAvantEnregistrement(const QString& Chemin)
{
    // A file a crash cut short during its save: its old content is whole in that copy, which
    // the user would otherwise have to know to look for.
    const QString copie = platform::oldContentCopyOf(Chemin);
    if (copie.isEmpty())
        return {};
    const QString gabarit = LNG_GetMsg("ModuleTavrin", "VF_CopieAvant");
    const QString ligne = gabarit.contains(QLatin1String("%1")) ? gabarit.arg(copie) : gabarit + QLatin1Char(' ') + copie;
    return QStringLiteral("\r\n\r\n") + ligne;
}

QString ErreurEcritureReglages(const QString& chemin, const QString& erreur, const QString& dossierRefuse)
{
    if (dossierRefuse.isEmpty())
        return erreur;
    return LNG_GetMsg("ModuleTavrin", "EE_Dossier").arg(platform::folderPart(chemin), dossierRefuse);
}

FichierReglages::FichierReglages(const QString& nom) { Chemin = platform::settingsFileToWrite(nom, &DossierRefuse); }

// ---------------------------------------------------------------------------------------
// Text helpers

QString NettoyerTexte(const QString& texte)
{
    QString out = texte;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u == 0 || u == 10 || u == 13)
            c = QLatin1Char(' ');
        else if (u == 34)
            c = QLatin1Char('\'');
    }
    return out;
}

namespace {

// A character a record file cannot hold as it stands in a quoted field: one with no
// Windows-1252 form, or one that would close the field or its line.
bool HorsDuFichier(QChar c)
{
    return !platform::hasCp1252Form(c) || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

int ChiffreHexadecimal(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

QString NomEcrit(const QString& nom)
{
    // A "%" is always written as a byte, so that a name holding "%" and hexadecimal digits
    // never reads as another name.
    if (std::none_of(nom.begin(), nom.end(), [](QChar c) { return HorsDuFichier(c) || c == QLatin1Char('%'); }))
        return nom;
    QString forme;
    for (qsizetype i = 0; i < nom.size(); ++i) {
        const QChar c = nom[i];
        const bool paire = c.isHighSurrogate() && i + 1 < nom.size() && nom[i + 1].isLowSurrogate();
        if (!paire && !HorsDuFichier(c) && c != QLatin1Char('%')) {
            forme += c;
            continue;
        }
        for (const char octet : QString(nom.constData() + i, paire ? 2 : 1).toUtf8())
            forme += QLatin1Char('%') + QStringLiteral("%1").arg(uint(uchar(octet)), 2, 16, QLatin1Char('0')).toUpper();
        if (paire)
            ++i;
    }
    return forme;
}

QString NomLu(const QString& forme)
{
    if (!forme.contains(QLatin1Char('%')))
        return {};
    QByteArray utf8;
    for (qsizetype i = 0; i < forme.size(); ++i) {
        if (forme[i] != QLatin1Char('%')) {
            utf8 += QString(forme[i]).toUtf8();
            continue;
        }
        const int fort = i + 2 < forme.size() ? ChiffreHexadecimal(forme[i + 1]) : -1;
        const int faible = fort >= 0 ? ChiffreHexadecimal(forme[i + 2]) : -1;
        if (faible < 0)
            return {};
        utf8 += char(fort * 16 + faible);
        i += 2;
    }
    // Only the one writing NomEcrit gives stands for a name, so that two names never share a
    // form and a name written by the Windows program reads as it stands.
    const QString nom = QString::fromUtf8(utf8);
    return NomEcrit(nom) == forme ? nom : QString();
}

QString NomRetrouve(const QString& forme, const std::function<bool(const QString&)>& nomme)
{
    const QString nom = NomLu(forme);
    if (nom.isEmpty())
        return forme;
    // What this version wrote wins where both find something: only an older file's name is
    // taken as it stands, and only when nothing bears the name it would otherwise stand for.
    return !nomme(nom) && nomme(forme) ? forme : nom;
}

QString ExtraireNomFichier(const QString& chemin, bool AvecExtension)
{
    // Only "/" separates folders here: "\\" and ":" are characters of the name, and a name
    // cut at them would be one no folder holds.
    QString nom = chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1);
    if (!AvecExtension) {
        const int point = nom.lastIndexOf(QLatin1Char('.'));
        if (point >= 0)
            nom.truncate(point);
    }
    return nom;
}
