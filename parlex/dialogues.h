#pragma once
// Parlex's dialogs for the entry commands: the entry's identity, the windows to remove or
// import, the search settings and the confirmation of one replacement.
#include "parlex/entree.h"
#include "parlex/recherche.h"
#include "platform/form.h"

#include <QLineEdit>
#include <QSet>
#include <QString>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;


class DefEntree : public platform::Form {
    Q_OBJECT
public:
    static DefEntree& Instance();

    // Fills the dialog from an entry (kinds 1 to 3); does not show it.
    void Init(const Entree& E);
    // Reads the dialog into an entry: kind, window, control, index and property, every box
    // read whatever the kind; Valeur and Selected are left alone.
    void Lire(Entree& E) const;
    // The number at the start of the index text (the decimal mark boxes show read as a
    // point), rounded (halves to even).
    static double ValeurIndex(const QString& texte);

    void Categ_Click(int Index);
    void CmdOK_Click();
    void CmdAnnuler_Click();
    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;

    QGroupBox* Frame1;
    std::array<QRadioButton*, 4> Categ{}; // elements 1 to 3
    QLabel* LabFeuille;
    QLineEdit* TexteFeuille;
    QLabel* LabControle;
    QLineEdit* TexteControle;
    QLabel* LabIndex;
    QLineEdit* TexteIndex;
    QLabel* LabPropriete;
    QLineEdit* TextePropriete;
    QPushButton* CmdAnnuler;
    QPushButton* CmdOK;

private:
    DefEntree();
    int16_t genre() const;
};

class Retirer : public platform::Form {
    Q_OBJECT
public:
    static Retirer& Instance();
    void CmdOK_Click();
    void CmdAnnuler_Click();
    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;

    // Fills the list with names, none marked; the marked names.
    void Remplir(const QStringList& noms);
    QSet<QString> Marquees() const;

    QLabel* Label1;
    QListWidget* ListeFeuille;
    QPushButton* CmdOK;
    QPushButton* CmdAnnuler;

private:
    Retirer();
};

class Importer : public platform::Form {
    Q_OBJECT
public:
    static Importer& Instance();
    void CD_Lng_Click();
    void Lng_KeyPress(int KeyAscii);
    // Lists the window names of the file named in Lng; tells the user when it is missing or
    // cannot be read.
    void ListerFeuilles();
    void CmdOK_Click();
    void CmdAnnuler_Click();
    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;
    QSet<QString> Marquees() const;

    QPushButton* CD_Lng;
    QLabel* Label2;
    QLabel* Label1;
    QListWidget* ListeFeuille;
    QPushButton* CmdOK;
    QPushButton* CmdAnnuler;
    QLineEdit* Lng;
    QCheckBox* CheckSupp;

private:
    Importer();
};

class Rech : public platform::Form {
    Q_OBJECT
public:
    static Rech& Instance();
    // Lays the dialog out for searching (false) or replacing (true).
    void Style(bool Remplacer);
    OptionsRecherche Options() const;

    void OK_Click();
    void Annuler_Click();
    void RechEnt_Click();
    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;

    // What OK leaves in the Tag, whatever the interface language.
    static inline const QString kRecherche = QStringLiteral("RECH");
    static inline const QString kRemplacement = QStringLiteral("REP");

    QLabel* Label1;
    QPlainTextEdit* TexteRech;
    QCheckBox* RechCasse;
    QCheckBox* RechEnt;
    QCheckBox* RechMot;
    QCheckBox* RechCtrl;
    QCheckBox* RechMsg;
    QLabel* Label2;
    QPlainTextEdit* TexteRep;
    QCheckBox* RepCasse;
    QCheckBox* RepConf;
    QPushButton* Annuler;
    QPushButton* OK;

private:
    Rech();
};

class RechConf : public platform::Form {
    Q_OBJECT
public:
    static RechConf& Instance();
    void OK_Click();
    void Annuler_Click();
    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;

    QLabel* Label1;
    QPlainTextEdit* TexteDep;
    QLabel* Label2;
    QPlainTextEdit* TexteRes;
    QPushButton* Annuler;
    QPushButton* OK;

private:
    RechConf();
};
