#pragma once
// The language runtime shared by both programs: the loader of language files (".LNG",
// ".LNT"), message lookup and the translation of loaded windows.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform { class Form; }

// One record of kind 1 (a property of a window or control) or kind 2 (of one element of a
// control array).
struct ProprieteLangue {
    QString Controle;
    QString Propriete;
    QString Texte;
    int16_t Index = 0;
};

// The translation tables of one loaded language file. Keys (window names, section names,
// message keys) are stored case-folded: they compare without regard to letter case.
struct TablesLangue {
    QHash<QString, QList<ProprieteLangue>> LangueProprietes;
    QHash<QString, QList<ProprieteLangue>> LanguePropIndex;
    QHash<QString, QHash<QString, QString>> LangueMessages;
    QString NomLangueCourante;
    QString FichierLangue;
};

// One record of a language file as it stands in the file: kind 1, 2 or 3, the window (or
// message section), the control and element index (kinds 1 and 2), the property name or,
// for kind 3, the message key, and the text.
struct EnregistrementLangue {
    int16_t Categ = 0;
    QString Feuille;
    QString Controle;
    int16_t Index = 0;
    QString Propriete;
    QString Texte;
};

// The whole of a language file in file order: the two fields of its first line and every
// record, duplicates included.
struct ContenuFichierLangue {
    QString Logiciel;
    QString NomLangue;
    QList<EnregistrementLangue> Enregistrements;
};

// Reads the bytes of a language file record by record. Returns false with a reason (and the
// line) when the bytes do not follow the layout; contenu is then left untouched.
bool AnalyserFichierLangue(const QByteArray& octets, ContenuFichierLangue& contenu, QString* erreur = nullptr);

// Parses the bytes of a language file. Returns false with a reason (and the line) when the
// bytes do not follow the layout; the tables are then left untouched.
bool LireFichierLangue(const QByteArray& octets, TablesLangue& tables, QString* erreur = nullptr);

// Loads the language file at chemin. A file that cannot be read or does not follow the
// layout is refused as a whole: the previous tables stay, and false is returned with the
// reason in DerniereErreurLangue().
bool ChargerLangue(const QString& chemin);
QString DerniereErreurLangue();
// True once a language file has been loaded.
bool LangueChargee();

// The file name of the loaded file without its folder.
QString NomFichierLangue();
// The language name of the loaded file.
QString NomLangue();
// The path of the loaded file, as it was handed to the loader.
QString FichierLangue();

// The text of a message; a missing section or key gives the visible "[section.key]".
QString LNG_GetMsg(const QString& section, const QString& cle);

// Window translation from the loaded tables.
void TraduireForme(const QString& nom);
void TraduireFormes();
void TraduireFormeIndex(int i);
// The captions and tool tips of the named controls of a window only, from the loaded tables:
// for a window that puts some of its texts back as designed.
void TraduireControles(platform::Form& forme, const QStringList& controles);

// The loaded tables (read-only view).
const TablesLangue& TablesLangueCourantes();
