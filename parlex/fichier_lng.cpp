/*
 * Converts between language-file bytes and Parlex's entry list. Reading goes through the shared
 * language parser and copies each record into an Entree, leaving Selected and Repere at their
 * defaults. Writing first runs ProblemeEcriture over the header and every entry of kinds 1 to 3.
 * It then builds the bytes: a quoted header line, then for each entry a line of comma-separated
 * fields ending with the text's byte count, with the text itself on the next line. Names are
 * quoted without escaping and texts are converted to Windows-1252, so the checks refuse quotes,
 * line breaks, over-long texts and characters the code page cannot hold.
 */
#include "parlex/fichier_lng.h"

#include "language/caracteres_perdus.h"
#include "language/lng_module.h"
#include "platform/codec.h"
#include "platform/files.h"

namespace {

// Compared with the size of the converted bytes, which is the count the file records.
constexpr int kTexteMax = 32767;

bool nomLisible(const QString& nom)
{
    return !nom.contains(QLatin1Char('"')) && !nom.contains(QLatin1Char('\r')) && !nom.contains(QLatin1Char('\n'));
}

// No escaping: a quote or line break inside the name would end the field early, which nomLisible
// rules out before writing.
QByteArray chaine(const QString& s) { return '"' + platform::toCp1252(s) + '"'; }

} // namespace

bool AnalyserEntrees(const QByteArray& octets, FichierEntrees& f, QString* erreur)
{
    ContenuFichierLangue contenu;
    if (!AnalyserFichierLangue(octets, contenu, erreur))
        return false;
    // Built aside and moved in only on success, so a parse error leaves f as it was.
    FichierEntrees lu;
    lu.Logiciel = contenu.Logiciel;
    lu.Langue = contenu.NomLangue;
    lu.Entrees.reserve(contenu.Enregistrements.size());
    for (const EnregistrementLangue& e : contenu.Enregistrements) {
        Entree n;
        n.Categ = e.Categ;
        n.Feuille = e.Feuille;
        n.Controle = e.Controle;
        n.Propriete = e.Propriete;
        n.Valeur = e.Texte;
        n.Index = e.Index;
        lu.Entrees.append(std::move(n));
    }
    f = std::move(lu);
    return true;
}

bool LireFichierEntrees(const QString& chemin, FichierEntrees& f, QString* erreur)
{
    QByteArray octets;
    QString raison;
    if (!platform::readBinaryFile(chemin, octets, &raison)) {
        if (erreur)
            *erreur = raison;
        return false;
    }
    return AnalyserEntrees(octets, f, erreur);
}

QString ProblemeEcriture(const FichierEntrees& f)
{
    if (!nomLisible(f.Logiciel) || !nomLisible(f.Langue))
        return LNG_GetMsg("Createur", "RefusEntete");
    // Characters the code page cannot hold are gathered over the whole file, so that the
    // message names the first few texts at once.
    CaracteresPerdus pertes;
    pertes.Verifier(f.Logiciel, LNG_GetMsg("Createur", "LieuLogiciel"));
    pertes.Verifier(f.Langue, LNG_GetMsg("Createur", "LieuLangue"));
    for (int i = 0; i < f.Entrees.size(); ++i) {
        const Entree& e = f.Entrees[i];
        if (e.Categ < 1 || e.Categ > 3)
            continue;
        const QString nom =
            e.Feuille + QLatin1Char('.') + (e.Categ == 3 ? QString() : e.Controle + QLatin1Char('.')) + e.Propriete;
        const auto refus = [&](const QString& texte) {
            // %1 is the entry's position from 1, counted over all entries including skipped kinds;
            // it is replaced before %2, so a name holding "%1" is kept as written.
            return QString(texte).replace(QLatin1String("%1"), QString::number(i + 1)).replace(QLatin1String("%2"), nom);
        };
        // Controle is not checked for messages because kind 3 never writes it.
        if (!nomLisible(e.Feuille) || !nomLisible(e.Propriete) || (e.Categ != 3 && !nomLisible(e.Controle)))
            return refus(LNG_GetMsg("Createur", "RefusNom"));
        if (e.Categ == 2 && e.Index < 0)
            return refus(LNG_GetMsg("Createur", "RefusIndex"));
        if (platform::toCp1252(e.Valeur).size() > kTexteMax)
            return refus(LNG_GetMsg("Createur", "RefusLongueur"));
        const QString lieu = refus(LNG_GetMsg("Createur", "LieuEntree"));
        pertes.Verifier(nom, lieu);
        pertes.Verifier(e.Valeur, lieu);
    }
    // Lost characters are reported only when no other refusal came first.
    if (!pertes.Vide())
        return LNG_GetMsg("Createur", "RefusCaracteres").arg(pertes.Raison());
    return {};
}

QString MajusculesTexte(const QString& texte)
{
    QString out = texte;
    for (QChar& c : out) {
        const QChar m = c.toUpper();
        if (platform::hasCp1252Form(m))
            c = m;
    }
    return out;
}

QByteArray OctetsFichierEntrees(const FichierEntrees& f, bool Majuscules)
{
    QByteArray out;
    // In the upper-case copy the language name also gets a trailing blank.
    out += chaine(f.Logiciel) + ',' + chaine(Majuscules ? MajusculesTexte(f.Langue) + QLatin1Char(' ') : f.Langue) +
           "\r\n";
    for (const Entree& e : f.Entrees) {
        if (e.Categ < 1 || e.Categ > 3)
            continue;
        const QByteArray texte = platform::toCp1252(Majuscules ? MajusculesTexte(e.Valeur) : e.Valeur);
        out += QByteArray::number(e.Categ) + ',' + chaine(e.Feuille) + ',';
        if (e.Categ == 1)
            out += chaine(e.Controle) + ',' + chaine(e.Propriete) + ',';
        else if (e.Categ == 2)
            out += chaine(e.Controle) + ',' + QByteArray::number(e.Index) + ',' + chaine(e.Propriete) + ',';
        else
            out += chaine(e.Propriete) + ',';
        // The count is taken from the converted, possibly upper-cased bytes, so it matches what
        // follows: a kind 1 entry Main, Cmd, Caption with text Oui gives
        // 1,"Main","Cmd","Caption",3 and then Oui on its own line.
        out += QByteArray::number(texte.size()) + "\r\n" + texte + "\r\n";
    }
    return out;
}

bool EcrireFichierEntrees(const QString& chemin, const FichierEntrees& f, bool Majuscules, QString* erreur)
{
    // Checked before anything is written, so a refusal leaves the target untouched.
    const QString probleme = ProblemeEcriture(f);
    if (!probleme.isEmpty()) {
        if (erreur)
            *erreur = probleme;
        return false;
    }
    return platform::writeBinaryFile(chemin, OctetsFichierEntrees(f, Majuscules), erreur);
}
