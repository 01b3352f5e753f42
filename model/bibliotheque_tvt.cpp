/*
 * Reads and writes component-type libraries and checks the built-in types file. LireFichierTVT
 * checks the header, reads a count of types and then each type's texts, solids, pads and pins
 * through LireType. It can refuse a type that repeats one already in the list from a given
 * position on, fills an EtatLectureTVT and returns a report text, empty when there is nothing to
 * tell. VerifierFichierDAT checks the built-in file's length and XOR fingerprint.
 * ChargerBibliotheques puts the built-in types at the front of the catalogue, records their count
 * in NbTypesDAT, then reads every library of the program and settings folders. EcrireTypes writes
 * the same field order back, to a file or to bytes in memory.
 */
#include "model/bibliotheque_tvt.h"

#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Exit code of the program when its built-in types are missing or damaged.
constexpr int CodeSortieDAT = 1;

QString Endommage(const LecteurEnregistrements& f, int ligne, const QString& quoi)
{
    // The message carries the file name, the line number and what is wrong.
    return LNG_GetMsg("ModuleTavrin", "LE_Endommage").arg(f.NomFichier(), QString::number(ligne), quoi);
}

// A count of the layout: a 16-bit integer, never negative. Like every field of a library
// it is read as the next field, wherever the line breaks fall.
bool LireCompte(LecteurEnregistrements& f, int16_t& n, QString& erreur)
{
    // The line is taken before reading, so the message points where the count starts.
    const int ligne = f.Ligne();
    if (!f.LireEntier(n)) {
        erreur = f.Erreur();
        return false;
    }
    // A negative count would make the loop below read nothing, and the following fields would be
    // taken for the wrong ones.
    if (n < 0) {
        erreur = Endommage(f, ligne, LNG_GetMsg("ModuleTavrin", "TVT_CompteNegatif"));
        return false;
    }
    return true;
}

bool LireEntiers(LecteurEnregistrements& f, std::initializer_list<int16_t*> champs)
{
    // Stops at the first failure; the fields already read keep their values.
    for (int16_t* c : champs)
        if (!f.LireEntier(*c))
            return false;
    return true;
}

// Reads one type record and its solids, pads and pins into t.
bool LireType(LecteurEnregistrements& f, TypeCompo& t, bool Marquer, QString& erreur)
{
    // Kept so that the message for a stretchable type without pads points at the type's first
    // line.
    const int ligneType = f.Ligne();
    if (!f.LireTexte(t.ID) || !f.LireTexte(t.Categ) || !f.LireTexte(t.ID_Alias) || !f.LireTexte(t.Categ_Alias) ||
        !f.LireBooleen(t.Etirable)) {
        erreur = f.Erreur();
        return false;
    }
    // Only the two names get the "_" prefix, not the categories, and the duplicate check later
    // compares the prefixed names.
    if (Marquer) {
        t.ID.prepend(QLatin1Char('_'));
        t.ID_Alias.prepend(QLatin1Char('_'));
    }

    int16_t n = 0;
    if (!LireCompte(f, n, erreur))
        return false;
    for (int i = 0; i < n; ++i) {
        Solide s;
        int16_t angle = 0;
        int32_t couleur = 0;
        // The order is 8 integers and then a 32-bit colour, the order EcrireTypes writes.
        if (!LireEntiers(f, {&s.Typ, &s.X, &s.Y, &s.Z, &s.TX, &s.TY, &s.TZ, &angle}) || !f.LireLong(couleur)) {
            erreur = f.Erreur();
            return false;
        }
        s.SetAngle(angle);
        s.Couleur3D = couleur;
        t.Liste_Solide.push_back(s);
    }

    if (!LireCompte(f, n, erreur))
        return false;
    for (int i = 0; i < n; ++i) {
        Pastille p;
        if (!LireEntiers(f, {&p.Typ, &p.Calibre, &p.CalibreT, &p.X, &p.Y})) {
            erreur = f.Erreur();
            return false;
        }
        t.Liste_Pastille.push_back(p);
    }
    // The drawing of a stretchable component rewrites its first two pads.
    if (t.Etirable && t.Liste_Pastille.size() < 2) {
        // ligneType points the message at the start of the type, not at the pad list.
        erreur = Endommage(f, ligneType, LNG_GetMsg("ModuleTavrin", "TVT_EtirableSansPastilles"));
        return false;
    }

    if (!LireCompte(f, n, erreur))
        return false;
    for (int i = 0; i < n; ++i) {
        Patte p;
        const int ligne = f.Ligne();
        if (!LireEntiers(f, {&p.NumPastille, &p.X, &p.Y, &p.Z})) {
            erreur = f.Erreur();
            return false;
        }
        // Pins find their pad by number when they are drawn.
        if (p.NumPastille < 1 || p.NumPastille > int(t.Liste_Pastille.size())) {
            erreur = Endommage(f, ligne,
                               LNG_GetMsg("ModuleTavrin", "TVT_PatteSansPastille").arg(p.NumPastille));
            return false;
        }
        t.Liste_Patte.push_back(p);
    }
    return true;
}

// The report line of a refused duplicate: the pair that matched between "<" and ">".
QString LigneDoublon(const TypeCompo& n, bool francais, bool anglais)
{
    QString fr = n.Categ + QStringLiteral("  |  ") + n.ID;
    QString en = n.Categ_Alias + QStringLiteral("  |  ") + n.ID_Alias;
    if (francais)
        fr = QLatin1Char('<') + fr + QLatin1Char('>');
    if (anglais)
        en = QLatin1Char('<') + en + QLatin1Char('>');
    // Each report line begins with CrLf, so the joined lines appear one per line under the
    // heading.
    return CrLf + fr + QStringLiteral("    |    ") + en;
}

// Looks for a type equal to n from position debut on; adds its report line when found.
bool EstDoublon(const TypeCompo& n, const ListeTypesT& liste, int debut, QStringList& lignes)
{
    // A negative start checks the whole list; a start past the end checks nothing. Either language
    // pair matching is enough, and only the first match is reported.
    for (int i = std::max(debut, 0); i < int(liste.size()); ++i) {
        const TypeCompo& t = *liste[i];
        const bool anglais = n.ID_Alias == t.ID_Alias && n.Categ_Alias == t.Categ_Alias;
        const bool francais = n.ID == t.ID && n.Categ == t.Categ;
        if (anglais || francais) {
            lignes << LigneDoublon(n, francais, anglais);
            return true;
        }
    }
    return false;
}

void Message(const QString& texte, const QString& titre) { Mess::Montrer(texte, 0, titre); }

// The built-in file is damaged or refused: the program cannot run without it.
void FinDAT(const QString& chemin)
{
    Message(LNG_GetMsg("ModuleTavrin", "VF_Corrompu1") + QStringLiteral("DAT") +
                LNG_GetMsg("ModuleTavrin", "VF_Corrompu2") + FichierRefuse(chemin),
            LNG_GetMsg("ModuleTavrin", "VF_T"));
    // Ends the program with the exit code reserved for the built-in file.
    platform::endProgram(CodeSortieDAT);
}

void FinDATManquant()
{
    Message(LNG_GetMsg("ModuleTavrin", "RempliTypeCompoMsg1"), LNG_GetMsg("ModuleTavrin", "RempliTypeCompoTitre1"));
    platform::endProgram(CodeSortieDAT);
}

void MontrerRapportBibliotheques(const QString& rapport)
{
    // An empty report shows no message.
    if (!rapport.isEmpty())
        Message(LNG_GetMsg("Tavrin", "OuvrirTvtPb1") + CrLf + CrLf + rapport, QStringLiteral("Tavrin"));
}

} // namespace

// ---- The built-in types file ----

EmpreinteDAT CalculerEmpreinteDAT(const QByteArray& octets)
{
    EmpreinteDAT e;
    // The length is part of the fingerprint, so trailing bytes outside a full 8-byte group still
    // count.
    e.Longueur = octets.size();
    // Builds a little-endian 32-bit word from four bytes, whatever the machine's byte order.
    auto mot = [&](qsizetype i) {
        return uint32_t(uint8_t(octets[i])) | uint32_t(uint8_t(octets[i + 1])) << 8 |
               uint32_t(uint8_t(octets[i + 2])) << 16 | uint32_t(uint8_t(octets[i + 3])) << 24;
    };
    // For 20 bytes the groups start at 0 and 8, and bytes 16–19 enter only the length.
    for (qsizetype i = 0; i + 8 <= octets.size(); i += 8) {
        e.Somme1 ^= mot(i);
        e.Somme2 ^= mot(i + 4);
    }
    return e;
}

bool FichierDATIntact(const QByteArray& octets)
{
    return CalculerEmpreinteDAT(octets) == EmpreinteDAT{LongueurDAT, SommeDAT1, SommeDAT2};
}

bool EstNomFichierDAT(const QString& chemin)
{
    // Case-insensitive, and only the last ten characters count, so any path ending in that name
    // matches.
    return chemin.size() >= 10 && chemin.right(10).toUpper() == QStringLiteral("TAVRIN.DAT");
}

// ---- Reading ----

QString LireFichierTVT(const QString& NomFichier, ListeTypesT& ListeTypes, bool Marquer, bool VerifierDoublons,
                       int PremierVerifie, EtatLectureTVT* Etat)
{
    EtatLectureTVT etatLocal;
    // With no caller state, a local one takes the writes, so the code below has a single target.
    EtatLectureTVT& etat = Etat ? *Etat : etatLocal;
    // Reset, so that a state reused from an earlier call carries nothing over.
    etat = EtatLectureTVT{};

    const QString entete = LNG_GetMsg("ModuleTavrin", "LireTvtPb");
    QStringList lignes;

    LecteurEnregistrements f(NomFichier);
    const QString genre = EstNomFichierDAT(NomFichier) ? QStringLiteral("DAT") : QStringLiteral("TVT");
    // A refused header returns an empty report; the caller learns of it only through
    // EnteteRefusee.
    if (VersionFichier(f, genre, true, true, true) == -1) {
        etat.EnteteRefusee = true;
        return {};
    }

    int16_t n = 0;
    QString erreur;
    if (LireCompte(f, n, erreur)) {
        // The count the file announces, which can exceed the types added when the file breaks or
        // duplicates are refused.
        etat.NbTypesFichier = n;
        for (int i = 0; i < n; ++i) {
            auto t = std::make_shared<TypeCompo>();
            // Types read before the failure stay in the list.
            if (!LireType(f, *t, Marquer, erreur))
                break;
            // Duplicates are checked only for a marked read; a refused type is dropped and is not
            // counted in NbTypesAjoutes.
            if (Marquer && VerifierDoublons && EstDoublon(*t, ListeTypes, PremierVerifie, lignes))
                continue;
            ListeTypes.push_back(std::move(t));
            ++etat.NbTypesAjoutes;
        }
    }
    if (!erreur.isEmpty()) {
        etat.Endommage = true;
        etat.Erreur = erreur;
        lignes << CrLf + erreur + CopieAvantEnregistrement(NomFichier);
    }

    if (lignes.isEmpty())
        return {};
    // A heading that places the quoted path itself ("%1") sets the punctuation around it as
    // its language writes it; an older heading is followed by the path and " :".
    const QString chemin = QLatin1Char('"') + NomFichier + QLatin1Char('"');
    // A heading "… %1 …" receives the quoted path in its own place; a heading without it gives
    // heading, blank, quoted path and " :".
    const QString tete = entete.contains(QStringLiteral("%1")) ? entete.arg(chemin)
                                                               : entete + QLatin1Char(' ') + chemin + QStringLiteral(" :");
    // The two CrLf at the end keep reports apart when ChargerBibliotheques joins them.
    return tete + lignes.join(QString()) + CrLf + CrLf;
}

QString LireFichierTVT(const QString& NomFichier, CatalogueTypes& Catalogue, bool Marquer, bool VerifierDoublons,
                       EtatLectureTVT* Etat)
{
    // Duplicate checks start at NbTypesDAT, so the built-in types are never compared.
    return LireFichierTVT(NomFichier, Catalogue.ListeTypesCompo, Marquer, VerifierDoublons, Catalogue.NbTypesDAT,
                          Etat);
}

// ---- Writing ----

namespace {

void EcrireTypes(EcrivainEnregistrements& f, const QString& chemin, const ListeTypesT& Types)
{
    // Any name that ends in the built-in file's name is written as a built-in file.
    const bool dat = chemin.right(10).compare(QLatin1String(NomFichierDAT), Qt::CaseInsensitive) == 0;
    const QString genre = dat ? QStringLiteral("DAT") : QStringLiteral("TVT");
    EnteteFichier(f, genre, GetVersionFichier(genre));
    // The count of types comes first. Each type then writes its texts and flag, and each of its
    // lists is preceded by its own count, one record per line, the order LireType reads.
    f.EcrireCompte(Types.size());
    f.FinLigne();
    for (const auto& pt : Types) {
        const TypeCompo& t = *pt;
        f.EcrireTexte(NettoyerTexte(t.ID));
        f.EcrireTexte(NettoyerTexte(t.Categ));
        f.EcrireTexte(NettoyerTexte(t.ID_Alias));
        f.EcrireTexte(NettoyerTexte(t.Categ_Alias));
        f.EcrireBooleen(t.Etirable);
        f.FinLigne();
        f.EcrireCompte(t.Liste_Solide.size());
        f.FinLigne();
        for (const Solide& s : t.Liste_Solide) {
            // The stored angle field is written; reading passes it through SetAngle.
            for (int16_t v : {s.Typ, s.X, s.Y, s.Z, s.TX, s.TY, s.TZ, s.angle})
                f.EcrireEntier(v);
            f.EcrireLong(s.Couleur3D);
            f.FinLigne();
        }
        f.EcrireCompte(t.Liste_Pastille.size());
        f.FinLigne();
        for (const Pastille& p : t.Liste_Pastille) {
            for (int16_t v : {p.Typ, p.Calibre, p.CalibreT, p.X, p.Y})
                f.EcrireEntier(v);
            f.FinLigne();
        }
        f.EcrireCompte(t.Liste_Patte.size());
        f.FinLigne();
        for (const Patte& p : t.Liste_Patte) {
            for (int16_t v : {p.NumPastille, p.X, p.Y, p.Z})
                f.EcrireEntier(v);
            f.FinLigne();
        }
    }
}

} // namespace

bool EcrireFichierTVT(const QString& chemin, const ListeTypesT& Types, QString* erreur)
{
    EcrivainEnregistrements f(chemin);
    EcrireTypes(f, chemin, Types);
    // A failed finish hands back the writer's error text when the caller asked for it.
    if (!f.Terminer()) {
        if (erreur)
            *erreur = f.Erreur();
        return false;
    }
    return true;
}

QByteArray OctetsFichierTVT(const QString& chemin, const ListeTypesT& Types)
{
    // No path: the writer works in memory, and chemin only picks the DAT or TVT header.
    EcrivainEnregistrements f;
    EcrireTypes(f, chemin, Types);
    f.Terminer();
    return f.Octets();
}

// ---- The start-up and the File menu ----

QString CheminFichierDAT() { return platform::joinPath(platform::programFolder(), QLatin1String(NomFichierDAT)); }

bool VerifierFichierDAT()
{
    const QString chemin = CheminFichierDAT();
    // Returns false after ending the program, for a caller that still runs.
    if (!platform::fileExists(chemin)) {
        FinDATManquant();
        return false;
    }
    QByteArray octets;
    // An unreadable file and a wrong fingerprint are treated the same way.
    if (!platform::readBinaryFile(chemin, octets) || !FichierDATIntact(octets)) {
        FinDAT(chemin);
        return false;
    }
    return true;
}

bool ChargerBibliotheques(CatalogueTypes& Catalogue, bool SansBibliotheques)
{
    const QString chemin = CheminFichierDAT();
    if (!platform::fileExists(chemin)) {
        FinDATManquant();
        return false;
    }
    EtatLectureTVT etat;
    ListeTypesT integres;
    // Without Marquer, no type is prefixed or dropped as a duplicate. The report is ignored: only
    // the state decides.
    LireFichierTVT(chemin, integres, false, true, 0, &etat);
    if (etat.EnteteRefusee) {
        // The header check has shown its message.
        platform::endProgram(CodeSortieDAT);
        return false;
    }
    // Any read error in the built-in file ends the program.
    if (etat.Endommage) {
        FinDAT(chemin);
        return false;
    }
    // The built-in types come first, whatever was loaded before.
    Catalogue.ListeTypesCompo.insert(Catalogue.ListeTypesCompo.begin(), integres.begin(), integres.end());
    Catalogue.NbTypesDAT = etat.NbTypesFichier;

    if (SansBibliotheques)
        return true;
    QString rapport;
    // The folders come in DossiersBibliotheques order, and the reports of all files are joined
    // into one message.
    for (const QString& dossier : DossiersBibliotheques())
        for (const QString& nom : platform::listFiles(dossier, QStringLiteral("*.tvt")))
            rapport += LireFichierTVT(platform::joinPath(dossier, nom), Catalogue, true, true);
    MontrerRapportBibliotheques(rapport);
    return true;
}

namespace {
QString MemeDossier(const QString& dossier)
{
    const QString c = QFileInfo(dossier).canonicalFilePath();
    // The canonical path needs an existing folder; otherwise a cleaned path is compared.
    return c.isEmpty() ? QDir::cleanPath(dossier) : c;
}
} // namespace

QStringList DossiersBibliotheques() { return DossiersBibliotheques(platform::programFolder()); }

QStringList DossiersBibliotheques(const QString& DossierProgramme)
{
    // The program folder's libraries, then those of the settings folder when it is another
    // folder (a user's own libraries beside the settings).
    QStringList dossiers{DossierProgramme};
    const QString reglages = platform::settingsFolder();
    // An empty settings folder, or the same folder as the program's, adds nothing.
    if (!reglages.isEmpty() && MemeDossier(reglages) != MemeDossier(dossiers[0]))
        dossiers << reglages;
    return dossiers;
}

bool EstDossierBibliotheques(const QString& Dossier)
{
    const QString d = MemeDossier(Dossier);
    for (const QString& b : DossiersBibliotheques())
        if (MemeDossier(b) == d || QString(b).toUpper() == QString(Dossier).toUpper())
            return true;
    return false;
}

int OuvrirFichierTVT(CatalogueTypes& Catalogue, const QString& chemin)
{
    if (chemin.isEmpty())
        return 0;
    // The list tells the program folder's libraries (a bare name) from the user's (a path).
    const QString path = platform::absolutePath(chemin);
    // The absolute path is recorded in Liste_TVT before the file is read.
    Catalogue.Liste_TVT.push_back(NomFichierTVT{path});
    EtatLectureTVT etat;
    MontrerRapportBibliotheques(LireFichierTVT(path, Catalogue, true, true, &etat));
    // The number of types added: 0 for an empty path, a refused header or a file whose types were
    // all duplicates.
    return etat.NbTypesAjoutes;
}
