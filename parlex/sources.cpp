/*
 * Collects entries from the source files of a folder. Form files give caption and tool-tip entries
 * from their nested begin/end blocks, and any file may give message entries from LNG_GetMsg calls.
 * LireLignesSource decodes a file as CP-1252 into lines. Traitement reads the blocks from the
 * first begin line that LireBlocFenetre finds. TraitementVerifMessages then continues on the same
 * LignesSource, so in a form only the lines after the window block are scanned for messages.
 * RapportAnalyse compares a loaded list with what the sources give.
 */
#include "parlex/sources.h"

#include "language/arrondi.h"
#include "language/conversions.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// These are the word breaks that PremierMot and DernierMot2 use.
bool estCoupure(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('=') || c == QLatin1Char(',') || c == QLatin1Char(';');
}

QString sansBlancsFinaux(const QString& s)
{
    int n = int(s.size());
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString cleIdentite(const Entree& e)
{
    return QString::number(e.Categ) + QChar(0) + e.Feuille + QChar(0) + e.Controle + QChar(0) +
           QString::number(e.Index) + QChar(0) + e.Propriete;
}

QString champ(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

} // namespace

// Example: "   Caption = x" gives "Caption". A line of spaces only gives an empty text.
QString PremierMot(const QString& Ligne)
{
    int i = 0;
    while (i < Ligne.size() && Ligne[i] == QLatin1Char(' '))
        ++i;
    int j = i;
    while (j < Ligne.size() && !estCoupure(Ligne[j]))
        ++j;
    return Ligne.mid(i, j - i);
}

// Example: "Begin VB.Form Form1  " gives "Form1", and "Index = 3" gives "3".
QString DernierMot2(const QString& Ligne)
{
    const QString l = sansBlancsFinaux(Ligne);
    int i = int(l.size());
    while (i > 0 && !estCoupure(l[i - 1]))
        --i;
    return l.mid(i);
}

// One closing quote is dropped, then everything after the last remaining quote is kept. Example:
// Caption = "Ouvrir" gives Ouvrir. A line without quotes comes back whole, less its trailing
// spaces.
QString DernierMot(const QString& Ligne)
{
    QString l = sansBlancsFinaux(Ligne);
    if (l.endsWith(QLatin1Char('"')))
        l.chop(1);
    const int guillemet = int(l.lastIndexOf(QLatin1Char('"')));
    return l.mid(guillemet + 1);
}

// Returns the 1-based position of the first apostrophe outside double quotes. Each quote flips the
// state, so a doubled quote inside a string leaves it unchanged.
int RechPosCommentaire(const QString& Ligne)
{
    bool entreGuillemets = false;
    for (int i = 0; i < Ligne.size(); ++i) {
        if (Ligne[i] == QLatin1Char('"'))
            entreGuillemets = !entreGuillemets;
        else if (Ligne[i] == QLatin1Char('\'') && !entreGuillemets)
            return i + 1;
    }
    return 0;
}

// An unreadable file gives no lines. CRLF becomes LF before any lone CR is replaced, so each line
// ending counts as one break. The empty piece after a final newline is dropped.
QStringList LireLignesSource(const QString& chemin)
{
    QByteArray octets;
    if (!platform::readBinaryFile(chemin, octets))
        return {};
    QString texte = platform::fromCp1252(octets);
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lignes = texte.split(QLatin1Char('\n'));
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

// Ligne is the begin line of the outer block. When no window is known yet, a block's last word
// names the window; otherwise it names the control, so a nested block's name replaces its parent's
// control. The function returns false, with sortie unchanged, when kProfondeurBlocsMax blocks are
// already open.
bool Traitement(LignesSource& f, const QString& Ligne, const QString& Controle, const QString& Feuille,
                CollectionEntrees& sortie)
{
    // One block being read: its names, its index and its caption and tool-tip lines.
    struct Bloc {
        QString feuille, controle;
        bool indexe = false;
        int16_t index = 0;
        QList<QPair<QString, QString>> paires;
    };
    const auto ouvrir = [](const QString& ligne, const QString& feuille, const QString& controle) {
        Bloc b;
        b.feuille = feuille;
        b.controle = controle;
        if (b.feuille.isEmpty()) {
            b.feuille = DernierMot2(ligne);
            b.controle.clear();
        } else {
            b.controle = DernierMot2(ligne);
        }
        return b;
    };
    // A block's entries are appended when it ends, so those of the blocks it holds come first.
    CollectionEntrees lues;
    const auto fermer = [&lues](const Bloc& b) {
        for (const auto& [propriete, valeur] : b.paires) {
            Entree e;
            e.Categ = b.indexe ? 2 : 1;
            e.Feuille = b.feuille;
            e.Controle = b.controle;
            e.Propriete = propriete;
            e.Valeur = valeur;
            e.Index = b.indexe ? b.index : 0;
            lues.append(e);
        }
    };

    // Nested blocks are kept on a list rather than the call stack: a source of any depth
    // is read or refused, never a crash.
    QList<Bloc> pile;
    pile.append(ouvrir(Ligne, Feuille, Controle));
    QString l;
    // The loop stops as soon as the outer block closes, leaving f just after that block's end
    // line.
    while (!pile.isEmpty() && f.Lire(l)) {
        const QString w = PremierMot(l);
        const QString lw = w.toLower();
        if (lw == QLatin1String("begin")) {
            if (pile.size() >= kProfondeurBlocsMax)
                return false;
            pile.append(ouvrir(l, pile.last().feuille, pile.last().controle));
            continue;
        }
        Bloc& b = pile.last();
        // Entries are built only at end, so an index line that comes after a caption line still
        // applies to that caption.
        if (lw == QLatin1String("index")) {
            b.indexe = true;
            b.index = ArrondiI16(ValNombre(DernierMot2(l)));
        }
        if (lw == QLatin1String("caption") || lw == QLatin1String("tooltiptext"))
            b.paires.append({w, DernierMot(l)});
        if (lw == QLatin1String("end")) {
            fermer(b);
            pile.removeLast();
        }
    }
    // Blocks cut short by the end of the file still give what they declared, the innermost
    // first.
    while (!pile.isEmpty()) {
        fermer(pile.last());
        pile.removeLast();
    }
    sortie.append(lues);
    return true;
}

// Lines before the first begin line are skipped. Absent means the file has no begin line at all.
BlocFenetre LireBlocFenetre(LignesSource& f, CollectionEntrees& sortie)
{
    QString l;
    while (f.Lire(l)) {
        if (PremierMot(l).toLower() == QLatin1String("begin"))
            return Traitement(f, l, QString(), QString(), sortie) ? BlocFenetre::Lu : BlocFenetre::TropProfond;
    }
    return BlocFenetre::Absent;
}

// Example: x = LNG_GetMsg("Main", "Titre") ' fin gives a kind-3 entry with section Main and key
// Titre, with the quote signs dropped from both. Any text from the comment on is cut first. A line
// that starts with a comment gives nothing.
void MessagesDeLigne(const QString& ligneLue, CollectionEntrees& sortie)
{
    static const QString kNom = QStringLiteral("LNG_GetMsg");
    QString ligne = sansBlancsFinaux(ligneLue);
    const int commentaire = RechPosCommentaire(ligne);
    if (commentaire == 1)
        return;
    if (commentaire > 0)
        ligne = ligne.left(commentaire - 1);
    int pos = int(ligne.indexOf(kNom));
    while (pos >= 0) {
        int i = pos + int(kNom.size());
        // The section: from the opening parenthesis to the comma outside double quotes.
        // Every opening parenthesis outside quotes is dropped, a nested one included
        // ("Trim(s)" gives "Trims)"), as in the reports the check has always written; such
        // a section is an expression, which no entry names anyway.
        QString section;
        bool entre = false, liste = false, virgule = false;
        for (; i < ligne.size(); ++i) {
            const QChar c = ligne[i];
            if (c == QLatin1Char('"')) {
                entre = !entre;
            } else if (c == QLatin1Char('(') && !entre) {
                liste = true;
            } else if (c == QLatin1Char(',') && !entre) {
                virgule = true;
                break;
            } else if (liste) {
                section += c;
            }
        }
        // The key: the character after the comma is passed over, then up to the closing
        // parenthesis outside double quotes.
        QString cle;
        // Without a comma, the entry is still appended, with an empty key.
        if (virgule) {
            i += 2;
            entre = false;
            for (; i < ligne.size(); ++i) {
                const QChar c = ligne[i];
                if (c == QLatin1Char('"'))
                    entre = !entre;
                else if (c == QLatin1Char(')') && !entre)
                    break;
                else
                    cle += c;
            }
        }
        Entree e;
        e.Categ = 3;
        e.Feuille = section;
        e.Propriete = cle;
        sortie.append(e);
        // The next search starts where the key stopped. A call whose scan reached the end of the
        // line is the last one on that line.
        pos = i < ligne.size() ? int(ligne.indexOf(kNom, i)) : -1;
    }
}

void TraitementVerifMessages(LignesSource& f, CollectionEntrees& sortie)
{
    QString l;
    while (f.Lire(l))
        MessagesDeLigne(l, sortie);
}

namespace {

// Reads the window block of a form source into sortie; false, with the file and line in
// refus, when its blocks nest too deep.
bool LireForme(LignesSource& f, const QString& chemin, CollectionEntrees& sortie, SourceRefusee* refus)
{
    // Lu and Absent both count as success, so a form without a begin line adds nothing and is not
    // refused.
    if (LireBlocFenetre(f, sortie) != BlocFenetre::TropProfond)
        return true;
    if (refus)
        *refus = SourceRefusee { chemin, f.Ligne() };
    return false;
}

} // namespace

// A single refused form empties the whole result, and refus then names that form.
CollectionEntrees EntreesDesFormes(const QString& dossier, SourceRefusee* refus)
{
    CollectionEntrees sortie;
    for (const QString& nom : platform::listFiles(dossier, QStringLiteral("*.frm"))) {
        const QString chemin = platform::joinPath(dossier, nom);
        LignesSource f(LireLignesSource(chemin));
        if (!LireForme(f, chemin, sortie, refus))
            return {};
    }
    return sortie;
}

// Form files are read for their window block and then for the messages in their remaining lines.
// The .bas and .cls files are read only for messages, except lng_module.bas in any letter case,
// which is skipped.
CollectionEntrees EntreesDesSources(const QString& dossier, SourceRefusee* refus)
{
    CollectionEntrees sortie;
    for (const QString& nom : platform::listFiles(dossier, QStringLiteral("*.frm"))) {
        const QString chemin = platform::joinPath(dossier, nom);
        LignesSource f(LireLignesSource(chemin));
        if (!LireForme(f, chemin, sortie, refus))
            return {};
        TraitementVerifMessages(f, sortie);
    }
    for (const QString& motif : {QStringLiteral("*.bas"), QStringLiteral("*.cls")}) {
        for (const QString& nom : platform::listFiles(dossier, motif)) {
            if (nom.toLower() == QLatin1String("lng_module.bas"))
                continue;
            LignesSource f(LireLignesSource(platform::joinPath(dossier, nom)));
            TraitementVerifMessages(f, sortie);
        }
    }
    return sortie;
}

// Builds two sections of report lines. The first lists the list's kind 1 and 2 entries that no
// source gives, matched on kind, window, control, index and property. A kind-1 entry is matched
// with index 0, as Traitement writes it. The second lists the sources' messages missing from the
// list, matched on section and key; a message called several times is reported once per call.
QStringList RapportAnalyse(const CollectionEntrees& liste, const CollectionEntrees& sources)
{
    QSet<QString> controles;
    for (const Entree& s : sources)
        if (s.Categ == 1 || s.Categ == 2)
            controles.insert(cleIdentite(s));
    QSet<QString> messages;
    for (const Entree& e : liste)
        if (e.Categ == 3)
            messages.insert(e.Feuille + QChar(0) + e.Propriete);

    QStringList r;
    r << QStringLiteral("Liste des contrôles présents dans le fichier LNG en mémoire et absents du code source :");
    for (const Entree& e : liste) {
        if (e.Categ != 1 && e.Categ != 2)
            continue;
        Entree cle = e;
        if (e.Categ == 1)
            cle.Index = 0;
        if (controles.contains(cleIdentite(cle)))
            continue;
        if (e.Categ == 1)
            r << QStringLiteral("1,%1,%2,%3").arg(champ(e.Feuille), champ(e.Controle), champ(e.Propriete));
        else
            r << QStringLiteral("2,%1,%2,%3,%4")
                     .arg(champ(e.Feuille), champ(e.Controle), QString::number(e.Index), champ(e.Propriete));
    }
    r << QStringLiteral("Liste des messages présents dans le code source et absents du fichier LNG en mémoire :");
    for (const Entree& s : sources)
        if (s.Categ == 3 && !messages.contains(s.Feuille + QChar(0) + s.Propriete))
            r << QStringLiteral("3,%1,%2").arg(champ(s.Feuille), champ(s.Propriete));
    return r;
}
