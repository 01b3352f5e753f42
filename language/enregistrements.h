#pragma once
// The record layer of every data file: text files of records, one record per line, fields
// separated by commas, CR LF line ends, Windows-1252 characters. Field forms:
//   text        "characters"          (nothing escaped: no double quote, no line break; a NUL
//                                      is written and read as a blank)
//   integers    -123                  (16-bit or 32-bit; read back with a range check)
//   reals       .5  -1.5E-05  12.25   (point as separator in every locale; 0 before the point
//                                      left out; E+nn / E-nn for large and small values)
//   Booleans    #TRUE#  #FALSE#
//   date        #yyyy-mm-dd hh:mm:ss#
//   long text   a record holding the length, then the raw text on its own line
// plus the header record that opens each data file and its check against the current
// versions of each kind of file.
#include "language/caracteres_perdus.h"
#include "platform/files.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <functional>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------------------
// Reading

// Reads a record file field by field, in the order of its layout. The first field that does
// not fit the type asked for stops the reader: that read and every later one return false,
// and Erreur() says which file, which line and what was wrong, so callers can refuse the
// file as a whole. A failed read leaves its output variable unchanged.
class LecteurEnregistrements {
public:
    enum class CodeErreur {
        Aucune,
        Lecture,           // the file could not be read
        FinDeFichier,      // the file ends where a field was expected
        TexteAttendu,      // not a text between double quotes
        TexteNonFerme,     // the closing double quote is missing on the line
        NombreAttendu,     // not a number of the form the field needs
        HorsLimites,       // a number too large for its type
        BooleenAttendu,    // neither #TRUE# nor #FALSE#
        DateAttendue,      // not a #yyyy-mm-dd hh:mm:ss# date
        SeparateurAttendu, // something follows the field other than a comma or the line end
        FinLigneAttendue,  // the record goes on where the layout ends it
        TexteLongCoupe,    // a long text is shorter than its length, or misses its line end
    };

    // Reads the whole file (decoded from Windows-1252); a file that cannot be read gives a
    // reader in error (CodeErreur::Lecture).
    explicit LecteurEnregistrements(const QString& chemin);
    // Reads bytes already in memory; nomFichier names them in the error message.
    LecteurEnregistrements(const QByteArray& octets, const QString& nomFichier);

    bool LireTexte(QString& valeur);
    // A file's name or path: a text as EcrireNom keeps it (NomEcrit), or as an older file or
    // the Windows program wrote it; nomme tells which of the two finds something (NomRetrouve).
    bool LireNom(QString& valeur, const std::function<bool(const QString&)>& nomme);
    bool LireEntier(int16_t& valeur);  // 16-bit integer
    bool LireLong(int32_t& valeur);    // 32-bit integer
    bool LireReel(double& valeur);     // double precision
    bool LireSimple(float& valeur);    // single precision
    bool LireBooleen(bool& valeur);
    // #yyyy-mm-dd hh:mm:ss#; the date alone (#yyyy-mm-dd#, midnight) and the time alone
    // (#hh:mm:ss#, on 1899-12-30) are also accepted.
    bool LireDate(QDateTime& valeur);
    // A long text: its length (16-bit, so at most 32767 characters) ending a record, then
    // exactly that many raw characters, then the line end.
    bool LireTexteLong(QString& valeur);

    // Checks that the last field read ended its record (the layout says the line ends here).
    bool LireFinLigne();
    // True when nothing but blanks and line ends remains to be read.
    bool Fin() const;

    bool EnErreur() const { return code_ != CodeErreur::Aucune; }
    CodeErreur Code() const { return code_; }
    // The error in the user's language, naming the file and the line; empty when none.
    QString Erreur() const;
    // The line (from 1) of the field that failed; without error, the line of the next read.
    int Ligne() const { return EnErreur() ? ligneErreur_ : ligne_; }
    QString NomFichier() const { return nom_; }

private:
    bool Pret();
    bool Echec(CodeErreur code, int ligne, const QString& trouve = {});
    void SauterBlancs();
    bool Separateur(int ligneChamp);
    bool LireMotNombre(QStringView& mot, int& ligneChamp);
    bool LireEntierBorne(int64_t min, int64_t max, int64_t& valeur);
    // The frame of every bare field (number, Boolean, date): convertir(mot, v) turns the
    // field's characters into v and gives CodeErreur::Aucune, or the error to report.
    template <class T, class Conversion>
    bool LireChampNu(T& valeur, Conversion convertir);
    QString ExtraitTrouve(int debut) const;

    QString texte_;
    QString nom_;
    int pos_ = 0;
    int ligne_ = 1;
    bool finEnregistrement_ = true;
    CodeErreur code_ = CodeErreur::Aucune;
    int ligneErreur_ = 0;
    QString trouve_;
    QString detail_;
};

// ---------------------------------------------------------------------------------------
// Writing

// Writes a record file: fields are added to the current record, FinLigne() ends it with
// CR LF. Nothing touches the disk until Terminer(), which writes a temporary file and
// renames it over the target only when everything was written, so a failed save leaves the
// old file whole. A value that could not be read back (a text holding a double quote or a
// line break, a long text over 32767 characters, a text holding a character Windows-1252
// has no form for) puts the writer in error and Terminer() then refuses to write.
class EcrivainEnregistrements {
public:
    // A writer for the file at chemin.
    explicit EcrivainEnregistrements(const QString& chemin);
    // A writer in memory only (Octets() holds the result; Terminer() writes nothing).
    EcrivainEnregistrements();

    void EcrireTexte(const QString& valeur);
    // A file's name or path, whole, in the form NomEcrit gives it.
    void EcrireNom(const QString& valeur);
    void EcrireEntier(int16_t valeur);
    void EcrireLong(int32_t valeur);
    // A count of items, written as a 32-bit integer; a count above 32767 cannot be read
    // back (readers take counts as 16-bit integers), so it puts the writer in error.
    void EcrireCompte(size_t n);
    void EcrireReel(double valeur);
    void EcrireSimple(float valeur);
    void EcrireBooleen(bool valeur);
    void EcrireDate(const QDateTime& valeur);
    // Ends the current record with CR LF. Without a field since the last line end it does
    // nothing: no layout has empty records, and the reader would refuse one.
    void FinLigne();
    // A long text on two lines of its own: its length, then the raw text. A record under
    // way is ended first.
    void EcrireTexteLong(const QString& valeur);

    // Ends a record under way and writes the file. False when the writer is in error or the
    // file could not be written (the old file then stays as it was).
    bool Terminer();

    const QByteArray& Octets() const { return octets_; }
    bool EnErreur() const { return !erreur_.isEmpty() || !pertes_.Vide(); }
    // The error in the user's language, naming the file.
    QString Erreur() const;
    // The same without the file's name, for a writer in memory whose bytes go elsewhere.
    QString Raison() const;
    QString Chemin() const { return chemin_; }
    // What the write left at the path (its outcome stays Written when nothing was written).
    const platform::WriteReport& Ecriture() const { return ecriture_; }

private:
    void Champ(const QByteArray& forme);
    void Refuser(const QString& detail);

    QString chemin_;
    QByteArray octets_;
    bool champsSurLaLigne_ = false;
    QString erreur_;
    QString raison_;
    CaracteresPerdus pertes_;
    platform::WriteReport ecriture_;
};

// The forms numbers take in the files: the shortest digits that read back to the same
// value; fixed notation between 1E-04 and 1E+15 (1E+07 for single precision), otherwise a
// power of ten; no 0 before the point. NaN is written 0 and infinities as the largest
// finite value, so that the file stays readable.
QByteArray FormeReel(double valeur);
QByteArray FormeSimple(float valeur);

// ---------------------------------------------------------------------------------------
// Headers and versions

// A family of data files: the product word of its header records and the current version
// of each of its kinds. Tavrin's files and Parlex's settings file use different families
// over the same code.
struct FamilleFichiers {
    QString MotProduit;
    std::vector<std::pair<QString, int16_t>> Versions; // kind in upper case, current version
    // The current version of a kind, compared without regard to letter case; 0 for a kind
    // the family does not know.
    int16_t VersionCourante(const QString& typeFichier) const;
};

// Tavrin's data files: "TAVRIN", with TVD 3, LND 4, TVT 1, DAT 1, DIP 1, WSP 1.
const FamilleFichiers& FamilleTavrin();

// Writes the header record, line end included: the family's product word, the kind in upper
// case, the version.
void EcrireEnteteFichier(EcrivainEnregistrements& f, const FamilleFichiers& famille,
                         const QString& typeFichier, int16_t version);
// Reads a header record of the family: true with its version when the product word matches
// exactly and the kind matches without regard to letter case and the version is a 16-bit
// integer of at least 1 (a lower one is a damaged header). A product word, kind or version
// that does not match is refused without putting the reader in error (the next field can
// still be read); a field that does not read leaves the reader in error.
bool LireEnteteFichier(LecteurEnregistrements& f, const FamilleFichiers& famille,
                       const QString& typeFichier, int16_t& version);

// The current version of a kind of Tavrin file (0 for an unknown kind).
int16_t GetVersionFichier(const QString& TypeFichier);

// Writes Tavrin's header record "TAVRIN", kind, version as the whole first line (CR LF
// included); a negative version (the default) writes the current version of the kind.
void EnteteFichier(EcrivainEnregistrements& f, const QString& TypeFichier, int16_t Version = -1);

// Reads and checks the header of a Tavrin data file; returns its version, or -1 when it is
// refused. Each flag makes the matching problem refuse the file with a message (in the
// program's message box, OK alone, title "VF_T" of ModuleTavrin): a version
// above the current one, a version below it, a header that is not one of that kind (a
// version below 1 included). A version that differs from the current one without its flag
// is returned unchanged; -1 is never a version. On success the reader stands at the start
// of line 2. The message ends with FichierRefuse of the reader's file.
int16_t VersionFichier(LecteurEnregistrements& f, const QString& TypeFichier, bool ErreurPlusRecent,
                       bool ErreurPlusAncien, bool ErreurCorrompu);
// What a refusal adds to name its file: a blank line and "VF_Fichier" of ModuleTavrin with
// the path ("File: %1"), then CopieAvantEnregistrement; nothing for an empty path.
QString FichierRefuse(const QString& Chemin);
// What a refusal adds when a save cut short left a copy of the file's old content beside it or
// in the cache folder: a blank line and "VF_CopieAvant" of ModuleTavrin with the copy's path;
// nothing when there is none. FichierRefuse ends with it.
QString CopieAvantEnregistrement(const QString& Chemin);
// Why a file of the settings folder (chemin) was not written: where that folder could not be
// made, "EE_Dossier" of ModuleTavrin with the folder and dossierRefuse, the system's reason that
// stopped it (platform::settingsFolder's whyNot), the writer's own text (erreur) saying only
// that the file had no folder; otherwise erreur.
QString ErreurEcritureReglages(const QString& chemin, const QString& erreur, const QString& dossierRefuse);
// A file of the settings folder to write (platform::settingsFileToWrite), with the reason that
// folder could not be made, where it could not. Every write into the settings folder goes
// through one, so that a failure there names the folder and its reason rather than a file
// that was only missing its folder.
struct FichierReglages {
    explicit FichierReglages(const QString& nom);
    QString Chemin;
    QString DossierRefuse;
    // Why the file was not written, from the writer's own text (ErreurEcritureReglages).
    QString Refus(const QString& erreur) const { return ErreurEcritureReglages(Chemin, erreur, DossierRefuse); }
};

// ---------------------------------------------------------------------------------------
// Text helpers of the writers

// NUL, LF and CR become blanks, double quotes become apostrophes; the length is unchanged.
QString NettoyerTexte(const QString& texte);
// The name after the last "/" ("\" and ":" are characters of a name); without extension,
// the part of the name before its last "." (a name without "." whole).
QString ExtraireNomFichier(const QString& chemin, bool AvecExtension);

// The form in which a record file (Windows-1252 text, names in double quotes) keeps a file's
// name or path: the name itself when it can hold it and holds no "%", otherwise the name with
// each character it cannot hold, and each "%", written as "%" and two hexadecimal digits per
// byte of its UTF-8 form ("Tavrin_%D0%A0.LNG", "100%25.LNG"). No two names share a form.
QString NomEcrit(const QString& nom);
// The name a form of NomEcrit stands for; empty when the form holds no such writing (a name
// kept as it stands, or a "%" that NomEcrit would not have written).
QString NomLu(const QString& forme);
// The name a name field of a record file stands for. Files written before names took the form
// of NomEcrit, and the Windows program's, hold names as they stand, where "%25" or "%D0%A0"
// may be part of the name itself: where the name NomLu gives back finds nothing and the field
// as it stands does (nomme tells), the field as it stands is the name; otherwise NomLu's name
// (or the field, when it holds no such writing).
QString NomRetrouve(const QString& forme, const std::function<bool(const QString&)>& nomme);
