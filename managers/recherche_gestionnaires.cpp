/*
 * Searches folder trees for circuit documents and libraries whose contents and file date meet the
 * user's criteria, and lays the matches out as padded text columns. A walk hands each file that
 * matches the name pattern to an Examinateur. ExaminerDocument and ExaminerBibliotheque read the
 * file through LireDebut, which tries a block of whole lines from the start before the rest, and
 * return a TypeLigne only when every ticked criterion passes. The walk marks each folder by device
 * and inode so that none is entered twice, and it does not follow links or cross onto other
 * volumes. The column helpers turn the collected lines into headings, widths and text lines, and
 * OrdreResultats gives their display order.
 */
#include "managers/recherche_gestionnaires.h"

#include "language/arrondi.h"
#include "language/conversions.h"
#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/nombres.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <sys/stat.h>

namespace {

// A search may meet large files: the criteria need only their first lines, so a block of
// whole lines is tried before the whole file.
constexpr qint64 kBloc = 64 * 1024;

// Runs lire on the start of the file, then on the whole file when the start did not hold
// what lire needs. False when the file cannot be opened or lire fails on the whole file.
bool LireDebut(const QString& chemin, const std::function<bool(LecteurEnregistrements&)>& lire)
{
    // Holds the block and, when needed, the rest appended after it, so the whole-file reader sees
    // the bytes in file order.
    QByteArray octets;
    {
        // The inner scope closes the file before the whole-file parse.
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        // No larger buffer than the file: a folder holds many small files.
        const qint64 taille = f.size();
        // For a 10 KiB file all 10 KiB are read; for a 1 MiB file, 64 KiB. An empty file asks for
        // kBloc and gets nothing.
        octets = f.read(taille > 0 ? std::min(kBloc, taille) : kBloc);
        // Fewer bytes than the file means the file is longer than the block. An empty file gives 0
        // < 0, which is false, and goes straight to the whole-file parse.
        if (octets.size() < f.size()) {
            // Whole lines only, so that no field is read cut in two.
            const qsizetype fin = octets.lastIndexOf('\n');
            // A block that holds no newline at all (a single 64 KiB line) skips the try on the
            // start.
            if (fin >= 0) {
                LecteurEnregistrements debut(octets.left(fin + 1), chemin);
                // A failure here may only mean that the block ended before the needed fields, so
                // the whole file is tried next. lire then starts again on a fresh reader, and
                // anything it captured (such as a version) is written again.
                if (lire(debut))
                    return true;
            }
            // readAll continues after the block, so octets becomes the whole file.
            octets += f.readAll();
        }
    }
    LecteurEnregistrements tout(octets, chemin);
    return lire(tout);
}

// The line of a file that passed: its path, date and size.
TypeLigne LigneFichier(const QString& chemin)
{
    TypeLigne l;
    l.Fichier = chemin;
    // The date is written as a two-digit day and month and a four-digit year, separated by
    // slashes.
    l.DateFichier = platform::fileModified(chemin).date().toString(QStringLiteral("dd/MM/yyyy"));
    // The length is clamped at zero, so a negative length is never shown.
    l.TailleFichier = TexteTailleFichier(std::max<qint64>(0, platform::fileLength(chemin)));
    return l;
}

// An unticked date criterion passes without asking the file system for the date.
bool DatePasse(const CritereDate& c, const QString& chemin)
{
    return !c.Coche || c.Passe(platform::fileModified(chemin).date());
}

// Device and inode of a folder, without following a final link.
struct IdDossier {
    dev_t Volume = 0;
    ino_t Noeud = 0;
    bool operator==(const IdDossier&) const = default;
};
// The hash lies in the same namespace as IdDossier, so QSet finds it; it mixes both fields.
size_t qHash(const IdDossier& id, size_t graine = 0) { return qHashMulti(graine, quint64(id.Volume), quint64(id.Noeud)); }

std::optional<IdDossier> Identifier(const QString& dossier)
{
    struct stat s {};
    // lstat reports a symbolic link as a link, so S_ISDIR fails and a link to a folder gives
    // nullopt.
    if (::lstat(QFile::encodeName(dossier).constData(), &s) != 0 || !S_ISDIR(s.st_mode))
        return std::nullopt;
    return IdDossier { s.st_dev, s.st_ino };
}

// The state of one walk: the pattern, the examiner, the shared result list, the permitted mount
// paths and the folders already walked.
struct Parcours {
    QString Motif;
    // Both references point at the caller's objects, so a Parcours must not outlive the call that
    // built it.
    const Examinateur& Examiner;
    ListeResultats& Resultats;
    QStringList VolumesPermis;
    // A folder reached a second time by another path (a bind mount, say) is not walked again.
    QSet<IdDossier> Vus;

    void Dossier(const QString& chemin, const IdDossier& id)
    {
        if (Vus.contains(id))
            return;
        Vus.insert(id);
        const QString base = platform::withTrailingSlash(chemin);
        // The results of a folder's files are appended before anything from its sub-folders.
        for (const QString& nom : platform::listFiles(base, Motif))
            if (auto l = Examiner(base + nom))
                Resultats.push_back(*l);
        // The names are all collected before any sub-folder is entered.
        const QStringList sousDossiers = platform::listFolders(base);
        for (const QString& nom : sousDossiers) {
            const QString sous = base + nom;
            const std::optional<IdDossier> sid = Identifier(sous); // a link is no folder here
            if (!sid)
                continue;
            // A different device id marks a mount point. Because base ends with "/" and nom does
            // not, sous has no final "/" and can equal an entry of the list cleaned by Nettoye,
            // such as "/mnt/usb".
            if (sid->Volume != id.Volume && !VolumesPermis.contains(sous))
                continue;
            // The recursion depth follows the folder depth.
            Dossier(sous, *sid);
        }
    }
};

QString Nettoye(const QString& chemin)
{
    // A root keeps its "/"; any other folder loses a final one for the volume comparison.
    QString c = chemin;
    // "/" stays "/", and "/home/x//" becomes "/home/x".
    while (c.size() > 1 && c.endsWith(QLatin1Char('/')))
        c.chop(1);
    return c;
}

} // namespace

// ---- Matching rules ----

QString TexteTailleFichier(qint64 Longueur)
{
    constexpr qint64 Ko = 1024;
    // 1048575 bytes gives 1023.999… KiB, which two decimals round to 1024.00 before the decimal
    // mark is applied.
    if (Longueur < Ko)
        return QString::number(Longueur) + QStringLiteral(" o");
    if (Longueur < Ko * Ko)
        return AvecMarqueDecimale(QString::number(double(Longueur) / Ko, 'f', 2)) + QStringLiteral(" Ko");
    return AvecMarqueDecimale(QString::number(double(Longueur) / (Ko * Ko), 'f', 2)) + QStringLiteral(" Mo");
}

bool Correspond(const QString& Champ, const QString& Texte, bool MotEntier)
{
    if (MotEntier)
        return Champ.compare(Texte, Qt::CaseInsensitive) == 0;
    // QString::contains finds an empty text in an empty string, so this test is what keeps an
    // empty field from matching.
    if (Champ.isEmpty())
        return false;
    return Champ.contains(Texte, Qt::CaseInsensitive);
}

int16_t ComparerDates(int64_t J1, int64_t M1, int64_t A1, int64_t J2, int64_t M2, int64_t A2)
{
    // For day 40, month 1, year 10 against day 1, month 2, year 10, the years are equal and month
    // 2 > 1, so the result is 1 and day 40 never counts.
    if (A1 != A2)
        return A2 > A1 ? 1 : -1;
    if (M1 != M2)
        return M2 > M1 ? 1 : -1;
    if (J1 != J2)
        return J2 > J1 ? 1 : -1;
    return 0;
}

int64_t ValeurDateTapee(const QString& Texte)
{
    // ArrondiPair rounds halves to even: "2.5" gives 2 and "3.5" gives 4.
    const double v = ArrondiPair(ValNombreAffiche(Texte));
    // A parse that yields infinity or NaN counts as 0.
    if (!std::isfinite(v))
        return 0;
    // Far beyond any date, and within the 64-bit range.
    return int64_t(std::clamp(v, -1e15, 1e15));
}

bool CritereDate::Passe(const QDate& DateFichier) const
{
    // The typed date is the first date and the file's date the second, so r == 1 means that the
    // file is later.
    const int16_t r = ComparerDates(ValeurDateTapee(JJ), ValeurDateTapee(MM), ValeurDateTapee(AAAA),
                                    DateFichier.day(), DateFichier.month(), DateFichier.year());
    switch (Choix) {
    case 0: return r == 1;
    case 1: return r == 0;
    // Any Choix other than 0 or 1 acts as "earlier".
    default: return r == -1;
    }
}

// ---- Examining one file ----

std::optional<TypeLigne> ExaminerDocument(const QString& Chemin, const CriteresDocuments& c)
{
    // Stays -1 when the header is refused; it is written again on each try of LireDebut.
    int16_t version = -1;
    // All twelve texts are read, because the version (index 8) and the internal date (index 7)
    // come after the four texts the criteria use.
    std::array<QString, 12> textes;
    const bool lu = LireDebut(Chemin, [&](LecteurEnregistrements& f) {
        version = VersionFichier(f, QStringLiteral("TVD"), false, false, false);
        if (version == -1)
            return false;
        for (QString& t : textes)
            if (!f.LireTexteLong(t))
                return false;
        return true;
    });
    if (!lu)
        return std::nullopt;
    // Project texts: 1 author, 3 organisation, 6 project, 7 board, 8 date, 9 version.
    const QString &auteur = textes[0], &organisation = textes[2], &projet = textes[5], &carte = textes[6];
    // The date test comes last because it asks the file system for the modification date.
    if (!c.Organisation.Passe(organisation) || !c.Auteur.Passe(auteur) || !c.Projet.Passe(projet) ||
        !c.Carte.Passe(carte) || !DatePasse(c.Date, Chemin))
        return std::nullopt;
    TypeLigne l = LigneFichier(Chemin);
    l.Organisation = organisation;
    l.Auteur = auteur;
    l.Projet = projet;
    l.Carte = carte;
    // A version text "2.1" with format 3 gives "2.1 (TVD v3)".
    l.Version = textes[8] + QStringLiteral(" (TVD v") + QString::number(version) + QLatin1Char(')');
    l.DateInterne = textes[7];
    return l;
}

std::optional<TypeLigne> ExaminerBibliotheque(const QString& Chemin, const CriteresBibliotheques& c)
{
    const bool parNom = c.ID.Coche, parCategorie = c.Categorie.Coche;
    const bool passe = LireDebut(Chemin, [&](LecteurEnregistrements& f) {
        if (VersionFichier(f, QStringLiteral("TVT"), false, false, false) == -1)
            return false;
        // With no type criterion the header alone decides, so the first block is enough.
        if (!parNom && !parCategorie)
            return true;
        int16_t nbTypes = 0;
        if (!f.LireEntier(nbTypes))
            return false;
        // Skips n records of k 16-bit integers (and a 32-bit colour after solids).
        auto passer = [&f](int k, bool couleur) {
            int16_t n = 0;
            // A negative count fails the file instead of skipping nothing.
            if (!f.LireEntier(n) || n < 0)
                return false;
            for (int i = 0; i < n; ++i) {
                int16_t v = 0;
                for (int j = 0; j < k; ++j)
                    if (!f.LireEntier(v))
                        return false;
                int32_t couleurLue = 0;
                if (couleur && !f.LireLong(couleurLue))
                    return false;
            }
            return true;
        };
        // A negative nbTypes runs no iteration and the file fails.
        for (int i = 0; i < nbTypes; ++i) {
            QString id, categ, idAlias, categAlias;
            bool etirable = false;
            if (!f.LireTexte(id) || !f.LireTexte(categ) || !f.LireTexte(idAlias) || !f.LireTexte(categAlias) ||
                !f.LireBooleen(etirable))
                return false;
            if (!passer(8, true) || !passer(5, false) || !passer(4, false))
                return false;
            // An unticked criterion passes every type, so with only the category ticked, nom is
            // true for each type.
            const bool nom = c.ID.Passe(id) || c.ID.Passe(idAlias);
            const bool categorie = c.Categorie.Passe(categ) || c.Categorie.Passe(categAlias);
            // Reading stops at the first type that passes both tests; the later types are not
            // read.
            if (nom && categorie)
                return true;
        }
        // When no type in a partial block passes, LireDebut tries the whole file, so a match in a
        // later type is still found.
        return false;
    });
    if (!passe || !DatePasse(c.Date, Chemin))
        return std::nullopt;
    return LigneFichier(Chemin);
}

// ---- The walk ----

void RechercherDossier(const QString& Chemin, const QString& Motif, const Examinateur& Examiner,
                       ListeResultats& Resultats, const QStringList& VolumesPermis)
{
    // "/home/x/" and "/home/x" give the same start.
    const QString depart = Nettoye(Chemin);
    // canonicalFilePath resolves links, so a start folder given through a link is still walked.
    // For a missing folder it returns an empty path, lstat fails and nothing is walked.
    const std::optional<IdDossier> id = Identifier(QFileInfo(depart).canonicalFilePath());
    if (!id)
        return;
    QStringList permis;
    for (const QString& v : VolumesPermis)
        permis << Nettoye(v);
    // The walk uses depart, not the canonical path, so result paths keep the form the caller gave.
    Parcours p { Motif, Examiner, Resultats, permis, {} };
    p.Dossier(depart, *id);
}

void RechercherDisques(const QStringList& Racines, const QString& Motif, const Examinateur& Examiner,
                       ListeResultats& Resultats)
{
    for (const QString& racine : Racines) {
        if (!platform::folderListable(racine))
            continue;
        // A root whose listing returns neither files nor folders is skipped.
        if (platform::listEntries(racine, QStringLiteral("*.*"), platform::ListFiles).isEmpty() &&
            platform::listEntries(racine, QStringLiteral("*.*"), platform::ListFolders).isEmpty())
            continue;
        // No permitted volumes are passed, so each walk stays on its root's device.
        RechercherDossier(racine, Motif, Examiner, Resultats);
    }
}

// ---- The result list ----

const std::vector<Colonne>& ColonnesDocuments()
{
    // The vector is built once, on the first call. Headings are functions, so each call to
    // EntetesColonnes fetches them in the current language.
    static const std::vector<Colonne> c {
        { [] { return LNG_GetMsg("Gestionnaire", "MotO"); }, &TypeLigne::Organisation },
        { [] { return LNG_GetMsg("Gestionnaire", "MotA"); }, &TypeLigne::Auteur },
        { [] { return LNG_GetMsg("Gestionnaire", "MotP"); }, &TypeLigne::Projet },
        { [] { return LNG_GetMsg("Gestionnaire", "MotC"); }, &TypeLigne::Carte },
        { [] { return LNG_GetMsg("Gestionnaire", "MotV"); }, &TypeLigne::Version },
        { [] { return LNG_GetMsg("Gestionnaire", "MotD"); }, &TypeLigne::DateInterne },
        { [] { return LNG_GetMsg("Gestionnaire", "MotN"); }, &TypeLigne::Fichier },
        { [] { return LNG_GetMsg("Gestionnaire", "MotDF"); }, &TypeLigne::DateFichier },
        { [] { return LNG_GetMsg("Gestionnaire", "MotT"); }, &TypeLigne::TailleFichier },
    };
    return c;
}

const std::vector<Colonne>& ColonnesBibliotheques()
{
    static const std::vector<Colonne> c {
        { [] { return LNG_GetMsg("Gestionnaire", "MotN"); }, &TypeLigne::Fichier },
        { [] { return LNG_GetMsg("Gestionnaire", "MotDF"); }, &TypeLigne::DateFichier },
        { [] { return LNG_GetMsg("Gestionnaire", "MotT"); }, &TypeLigne::TailleFichier },
    };
    return c;
}

QStringList EntetesColonnes(const std::vector<Colonne>& Colonnes)
{
    QStringList e;
    for (const Colonne& c : Colonnes)
        e << c.Entete();
    return e;
}

std::vector<int> LargeursColonnes(const std::vector<Colonne>& Colonnes, const QStringList& Entetes,
                                  const ListeResultats& Resultats)
{
    std::vector<int> l;
    // Written as i + 1 < size so that an empty column list yields an empty vector; the last column
    // gets no width.
    for (size_t i = 0; i + 1 < Colonnes.size(); ++i) {
        // Widths count UTF-16 code units, as QString::size does.
        int largeur = i < size_t(Entetes.size()) ? int(Entetes[qsizetype(i)].size()) : 0;
        for (const TypeLigne& r : Resultats)
            largeur = std::max(largeur, int((r.*(Colonnes[i].Champ)).size()));
        l.push_back(largeur);
    }
    return l;
}

QString LigneColonnes(const QStringList& Textes, const std::vector<int>& Largeurs)
{
    QString ligne;
    for (qsizetype i = 0; i < Textes.size(); ++i) {
        ligne += Textes[i];
        if (i + 1 < Textes.size()) {
            const int largeur = size_t(i) < Largeurs.size() ? Largeurs[size_t(i)] : 0;
            // For texts "Ab" and "Xyz" with widths {5}, "Ab" gets 3 + 2 blanks, giving "Ab
            // Xyz". A text longer than its width still gets two blanks.
            ligne += QString(std::max<qsizetype>(0, largeur - Textes[i].size()) + 2, QLatin1Char(' '));
        }
    }
    return ligne;
}

QStringList TextesLigne(const std::vector<Colonne>& Colonnes, const TypeLigne& Ligne)
{
    QStringList t;
    for (const Colonne& c : Colonnes)
        t << Ligne.*(c.Champ);
    return t;
}

std::vector<int> OrdreResultats(const ListeResultats& Resultats)
{
    // Positions may pass the 16-bit range of the shared quicksort on a whole-disk search,
    // so the order is computed here, on the same character-code comparison.
    std::vector<int> ordre(Resultats.size());
    std::vector<QString> cles(Resultats.size());
    for (size_t i = 0; i < Resultats.size(); ++i) {
        ordre[i] = int(i);
        // Project and board are joined with no separator, so "AB" + "C" and "A" + "BC" give equal
        // keys and keep the order they were found in.
        cles[i] = Resultats[i].Projet + Resultats[i].Carte;
    }
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](int a, int b) { return QString::compare(cles[size_t(a)], cles[size_t(b)], Qt::CaseSensitive) < 0; });
    return ordre;
}

QString DossierFichier(const QString& Fichier) { return platform::folderPart(Fichier); }
