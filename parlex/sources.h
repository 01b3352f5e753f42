#pragma once
// Reading a project's form sources (the captions and tool tips their windows and controls
// declare), its code files (the messages they ask for), and the report of a language file
// checked against them.
#include "parlex/entree.h"

#include <QString>
#include <QStringList>

// Words of a source line; a blank is the space character only.
QString PremierMot(const QString& Ligne);
QString DernierMot2(const QString& Ligne);
// The quoted value of a property line.
QString DernierMot(const QString& Ligne);
// Position (from 1) of the line's comment mark outside double quotes, or 0.
int RechPosCommentaire(const QString& Ligne);

// Lines of a source file read one after the other.
class LignesSource {
public:
    explicit LignesSource(QStringList lignes) : lignes_(std::move(lignes)) {}
    bool Lire(QString& ligne)
    {
        if (pos_ >= lignes_.size())
            return false;
        ligne = lignes_[pos_++];
        return true;
    }
    bool Fin() const { return pos_ >= lignes_.size(); }
    // The number (from 1) of the line read last; 0 before the first.
    int Ligne() const { return pos_; }

private:
    QStringList lignes_;
    int pos_ = 0;
};

// Reads the lines of a source file (Windows-1252, any line end); empty when unreadable.
QStringList LireLignesSource(const QString& chemin);

// How deep blocks may nest in a form source; a deeper one is refused. Forms nest menus
// and frames a handful of levels deep.
constexpr int kProfondeurBlocsMax = 256;

// Reads one block whose "begin" line is Ligne, through its "end" line (or the end of the
// file), appending its entries and those of the blocks it holds. False, with nothing
// appended, when blocks nest deeper than kProfondeurBlocsMax (the block itself counting 1).
bool Traitement(LignesSource& f, const QString& Ligne, const QString& Controle, const QString& Feuille,
                CollectionEntrees& sortie);
// Skips to the first "begin" line and reads that block.
enum class BlocFenetre { Absent, Lu, TropProfond };
BlocFenetre LireBlocFenetre(LignesSource& f, CollectionEntrees& sortie);
// Appends one message entry (kind 3: section, key) for each message call of the lines left.
void TraitementVerifMessages(LignesSource& f, CollectionEntrees& sortie);
void MessagesDeLigne(const QString& ligne, CollectionEntrees& sortie);

// A form source refused: its path and the line where its blocks nest too deep.
struct SourceRefusee {
    QString Fichier;
    int Ligne = 0;
};

// The entries declared by the form sources ("*.frm") of a folder, in name order. A source
// whose blocks nest too deep refuses the whole folder: nothing is returned and refus (when
// given) names it.
CollectionEntrees EntreesDesFormes(const QString& dossier, SourceRefusee* refus = nullptr);
// The entries of the forms and the message calls of forms, code and class files of a
// folder (the language module's own code file left out); refused as above.
CollectionEntrees EntreesDesSources(const QString& dossier, SourceRefusee* refus = nullptr);

// The report's lines: the list's control entries that the sources lack, then the sources'
// message calls that the list lacks.
QStringList RapportAnalyse(const CollectionEntrees& liste, const CollectionEntrees& sources);
