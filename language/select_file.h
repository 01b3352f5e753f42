#pragma once
// The programs' own file dialog: choose a file to open, a name to save under, or a folder.
//
// Built from a drive list (the mounted volumes), a folder list, a file list, a pattern box
// and a name box. The dialog keeps its folder as its own state: it never changes the
// process's current folder. It stays loaded between uses, so the next call opens where the
// previous one ended.
#include "platform/files.h"
#include "platform/form.h"

#include <QComboBox>
#include <QList>
#include <QListWidget>
#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

// The drive list: the mounted volumes.
class ListeLecteurs : public QComboBox {
    Q_OBJECT
public:
    explicit ListeLecteurs(QWidget* parent = nullptr);
    // Fills the list with the system's drives, or with the given ones, keeping the current
    // drive when it is still there. Fires no change.
    void Rafraichir();
    void DefinirLecteurs(const QList<platform::Drive>& lecteurs);
    // The root path of the current drive ("" when none).
    QString Drive() const;
    // Makes the drive of a path the current one without firing a change.
    void SuivreChemin(const QString& chemin);
    int ListCount() const { return count(); }
};

// The folder list: the folders from the root down to the current folder, then the
// current folder's sub-folders. A double click or Enter on a line opens that folder (Enter
// goes no further: it does not also confirm the dialog).
class ListeDossiers : public QListWidget {
    Q_OBJECT
public:
    explicit ListeDossiers(QWidget* parent = nullptr);
    QString Path() const { return path_; }
    // Opens a folder; false (and nothing changes) when it cannot be listed. Emits
    // Change when the folder is another one.
    bool SetPath(const QString& dossier);
    // Lists the current folder again; a folder that has gone gives way to the nearest
    // parent that can still be listed. That move is the program's, not the user's: it emits
    // no Change (see RafraichirPanneau).
    void Refresh();
    // The folder a line stands for.
    QString CheminLigne(int ligne) const;

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void remplir();
    QString path_;
};

// The file list: the files of a folder whose names match the pattern, in name order.
class ListeFichiers : public QListWidget {
    Q_OBJECT
public:
    explicit ListeFichiers(QWidget* parent = nullptr);
    QString Path() const { return path_; }
    void SetPath(const QString& dossier);
    QString Pattern() const { return pattern_; }
    // An empty pattern shows every file.
    void SetPattern(const QString& motif);
    void Refresh();
    // A fresh start in a folder with a pattern: nothing picked, whatever was picked before.
    void Recommencer(const QString& dossier, const QString& motif);
    // The current line's file name ("" when none).
    QString FileName() const;
    // True when a line is selected.
    bool FichierChoisi() const;
    // The files listed (the line about names that cannot be shown is not one).
    int ListCount() const;
    // Files of the folder matching the pattern whose names are not in the system's
    // character set: not listed, counted on a last line that cannot be chosen.
    int NomsHorsJeu() const { return horsJeu_; }

signals:
    // A key typed in the list, after the list has acted on it.
    void KeyPress(int KeyAscii);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    int horsJeu_ = 0;
};

// The file panel's three lists, as the file dialog and the exports use them.
// A fresh load: the current folder with its drive and the pattern, nothing picked.
void RepartirPanneau(ListeLecteurs& Lecteur, ListeDossiers& Dossier, ListeFichiers& Fichier, const QString& Motif);
// What the disk holds now. A remembered folder that has gone gives way to its nearest parent
// and the file list and the drive follow it, without a change of folder: the user chose
// nothing, so the name a window proposed stays.
void RafraichirPanneau(ListeLecteurs& Lecteur, ListeDossiers& Dossier, ListeFichiers& Fichier);

// What differs between the programs' builds of the dialog: where the captions and the
// overwrite question come from, how the question breaks its lines, and whether every
// showing refreshes the drive and folder lists.
struct VarianteSelectFile {
    QString SectionTitres;                // section of the three captions
    std::array<QString, 3> ClesTitres;    // keys of the captions of modes 1, 2 and 3
    QString SectionEcraser;               // section of the overwrite question
    QString CleEcraser1, CleEcraser2, CleEcraserTitre;
    QString FinLigne;                     // line break of the overwrite question
    bool RafraichirToutesLesListes = true; // drives, folders and files at each showing
    // A save shown in a folder the user cannot write (the program folder, installed for
    // everyone) begins in the settings folder instead, where the programs look for the user's
    // own files.
    bool EnregistrerOuLonPeutEcrire = false;

    static VarianteSelectFile Tavrin();
    static VarianteSelectFile Parlex();
};

class Select_File : public platform::Form {
    Q_OBJECT
public:
    // Sorte 1: an existing file to open; 2: a name to save under (the default extension,
    // taken from Filtre, is added to a name without a dot, and replacing a file is asked
    // first); 3: a folder, answered with a trailing "/". Returns the full path, or an empty
    // text when the user cancelled (or named a file to open that does not exist). A save
    // given the folder of the file it saves begins there rather than in the last folder used.
    static QString SFichier(int16_t Sorte, const QString& Filtre, const QString& DossierDuFichier = QString());

    // The one dialog of the program, created on first use.
    static Select_File& Instance();
    // The program's build of the dialog (Tavrin's unless told otherwise).
    static void DefinirVariante(const VarianteSelectFile& v);
    static const VarianteSelectFile& Variante();

    // Handlers.
    void OK_Click();
    void Annuler_Click();
    void Lecteur_Change();
    void Dossier_Change();
    void Fichier_Click();
    void Fichier_KeyPress(int KeyAscii);
    void Fichier_DblClick();
    void Filtre_Change();
    void Filtre_Click();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& Cancel) override;
    // Moves the drive list to the next drive that can be listed, wrapping to the first.
    // Mode 0 starts after the drive list's current drive, mode 1 after the drive tried last.
    void TrouverDriveValide(int16_t mode = 0);

    ListeLecteurs* Lecteur;
    ListeDossiers* Dossier;
    ListeFichiers* Fichier;
    QComboBox* Filtre;
    QLabel* Label1;
    QLineEdit* Nom;
    QPushButton* OK;
    QPushButton* Annuler;

private:
    Select_File();
    void rafraichirListes();
    // The full path of a name typed or picked in the current folder.
    QString chemin(const QString& nom) const;

    int16_t Sorte = 0;
    int16_t IndexLecteur = 0;
    int essaisLecteur_ = 0;
};

// The extension that SFichier's save mode adds to a name without a dot: the pattern's
// extension (".tvd" for "*.tvd"), or nothing when the pattern names none.
QString ExtensionParDefaut(const QString& Filtre);

// Whether a file may be written at chemin: true when none exists there, otherwise the
// user's answer to the dialog's overwrite question (Oui).
bool AccepterEcrasement(const QString& chemin);

// The path a save writes to: Extension (".tvd", ".stl") appended unless the name already
// ends with it, letter case aside ("carte.txt" gives "carte.txt.tvd").
QString CheminAvecExtension(const QString& Chemin, const QString& Extension);

// The file a save whose files always end with Extension writes: asked with the dialog's save
// mode (Filtre), the extension appended, and a file of that final name asked about before it
// is replaced when the dialog asked about another name. Empty when the user cancelled or
// answered No.
QString ChoisirFichierAEcrire(const QString& Filtre, const QString& Extension);

// The path of a name typed in a name box beside a folder list: a full path stands for
// itself, any other name lies in Dossier ("\" and ":" are characters of the name).
QString CheminNomTape(const QString& Dossier, const QString& Nom);
