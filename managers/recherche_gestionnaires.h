#pragma once
// The search behind the two file managers: the document manager finds circuit documents
// ("*.tvd") by four of their project texts and their file date, the library manager finds
// libraries ("*.tvt") by the names and categories of their types and their file date.
// Plain functions over the file system, so that the windows only gather the criteria and
// show the result lines.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// One result line: nine texts. The library manager fills only the last three.
struct TypeLigne {
    QString Organisation;
    QString Auteur;
    QString Projet;
    QString Carte;
    QString Version;     // the project's version, then " (TVD v<format>)"
    QString DateInterne; // the date written in the document
    QString Fichier;     // full path
    QString DateFichier; // last modification, "dd/mm/yyyy"
    QString TailleFichier;
    bool operator==(const TypeLigne&) const = default;
};
using ListeResultats = std::vector<TypeLigne>;

// ---- Matching rules ----

// The size of a file for a person: "1023 o", "1,50 Ko", "3,00 Mo" (two decimals with the
// user's decimal separator from 1024 bytes on).
QString TexteTailleFichier(qint64 Longueur);

// Whole-field match (MotEntier) or occurrence of Texte in Champ, both without regard to
// letter case. An empty Texte occurs in every non-empty field and in no empty one; with
// MotEntier it matches only an empty field.
bool Correspond(const QString& Champ, const QString& Texte, bool MotEntier);

// 1 when the second date (J2, M2, A2) is later than the first, -1 when it is earlier, 0
// when both are equal; years decide first, then months, then days. The values are compared
// as numbers: no calendar check (a day 40 is later than any real day of the month).
int16_t ComparerDates(int64_t J1, int64_t M1, int64_t A1, int64_t J2, int64_t M2, int64_t A2);

// A typed day, month or year: the number the text begins with (0 when none; the decimal mark
// boxes show read as a point), rounded with halves to even. Kept wide so that a typed 99999
// stays larger than every real year instead of wrapping.
int64_t ValeurDateTapee(const QString& Texte);

// A text criterion: its check box, its text and its "Mot entier" box.
struct CritereTexte {
    bool Coche = false;
    QString Texte;
    bool MotEntier = false;
    // True when the criterion is not ticked or the field matches.
    bool Passe(const QString& Champ) const { return !Coche || Correspond(Champ, Texte, MotEntier); }
};

// The date criterion on the file's last modification: Choix 0 the file is later than the
// typed date, 1 the same day, 2 earlier.
struct CritereDate {
    bool Coche = false;
    QString JJ, MM, AAAA;
    int16_t Choix = 0;
    bool Passe(const QDate& DateFichier) const;
};

struct CriteresDocuments {
    CritereTexte Organisation, Auteur, Projet, Carte;
    CritereDate Date;
};

struct CriteresBibliotheques {
    CritereTexte ID, Categorie;
    CritereDate Date;
};

// ---- Examining one file ----
// Neither shows a message. A file whose header is not of its kind, a file that cannot be
// read and a file that ends or breaks before what the criteria need are left out. Each
// reads only as far as the criteria need.

// A circuit document: its header (any format version), then its twelve project texts.
std::optional<TypeLigne> ExaminerDocument(const QString& Chemin, const CriteresDocuments& Criteres);
// A library: its header and, only when a type criterion is ticked, its types up to the
// first one that passes (name and category must then hold for the same type).
std::optional<TypeLigne> ExaminerBibliotheque(const QString& Chemin, const CriteresBibliotheques& Criteres);

// ---- The walk ----

using Examinateur = std::function<std::optional<TypeLigne>(const QString& Chemin)>;

// Walks a folder and its sub-folders depth first: the files matching Motif in name order,
// then each sub-folder in name order. Hidden files and folders are left alone, so are
// links to folders (a link back to a parent would never end). A sub-folder that lies on
// another volume is entered only when its path is one of VolumesPermis, which keeps a walk
// out of the system's pseudo file systems. Folders that cannot be listed are skipped.
// Chemin may end with "/" or not.
void RechercherDossier(const QString& Chemin, const QString& Motif, const Examinateur& Examiner,
                       ListeResultats& Resultats, const QStringList& VolumesPermis = {});

// Walks each drive root in order. A root that cannot be listed (no medium) or lists nothing
// is skipped without a message; each walk stays on its own volume, the others having their
// own turn.
void RechercherDisques(const QStringList& Racines, const QString& Motif, const Examinateur& Examiner,
                       ListeResultats& Resultats);

// ---- The result list ----

// A column of the list: its heading (a message of the section "Gestionnaire") and the
// field of the line it shows.
struct Colonne {
    QString (*Entete)();
    QString TypeLigne::*Champ;
};
// Organisation, author, project, board, version, date, file, file date, size.
const std::vector<Colonne>& ColonnesDocuments();
// File, file date, size.
const std::vector<Colonne>& ColonnesBibliotheques();

QStringList EntetesColonnes(const std::vector<Colonne>& Colonnes);
// The width of each column but the last: its heading or its longest text, in characters.
std::vector<int> LargeursColonnes(const std::vector<Colonne>& Colonnes, const QStringList& Entetes,
                                  const ListeResultats& Resultats);
// One line of the list: each text but the last followed by blanks up to its column's width
// plus two; the last as it stands. Texts are never cut.
QString LigneColonnes(const QStringList& Textes, const std::vector<int>& Largeurs);
QStringList TextesLigne(const std::vector<Colonne>& Colonnes, const TypeLigne& Ligne);

// The order of the document manager's list: positions (0-based) in Resultats sorted by
// project immediately followed by board, on character codes (upper case before lower
// case). Equal keys keep the order they were found in.
std::vector<int> OrdreResultats(const ListeResultats& Resultats);

// The folder of a result's file for the file manager: its path up to the last separator
// ("/" for a file at the root).
QString DossierFichier(const QString& Fichier);
