#pragma once
// The choice of the interface language among the language files of the program folder and
// of the user's settings folder: the list window LNG_Choix and ChoisirLangue, which offers,
// loads and retranslates.
#include "platform/form.h"

#include <QList>
#include <QString>
#include <cstdint>

class QListWidget;
class QPushButton;

// The language-list window. Its Tag tells the answer: "OK" when the user confirmed a line,
// an empty text otherwise.
class LNG_Choix : public platform::Form {
    Q_OBJECT
public:
    // The one list window of the program, created on first use.
    static LNG_Choix& Instance();

    // Handlers.
    void Cmd_OK_Click();
    void Cmd_Annuler_Click();
    void Liste_LNG_DblClick();
    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;

    QListWidget* Liste_LNG;
    QPushButton* Cmd_OK;
    QPushButton* Cmd_Annuler;

private:
    LNG_Choix();
};

// One language offered: its name (second field of the file's first line), the file's
// name without its folder, the line the list shows (the name, followed by the file's name
// when another offered file names the same language) and the file's folder.
struct LangueOfferte {
    QString NomLangue;
    QString Fichier;
    QString Libelle;
    QString Dossier;
    bool operator==(const LangueOfferte&) const = default;
};

// Reads the two fields of a language file's first line: the software word and the
// language name. False when the file cannot be read or its first line is not two quoted
// fields.
bool LireEnteteLangue(const QString& chemin, QString& logiciel, QString& nomLangue);

// The language files of a folder that match the pattern, whose software word is
// motLogiciel exactly (letter case counts) and that the loader accepts, in name order.
// Every such file is offered; language names compare without regard to letter case to
// find the files whose lines must carry their file names.
QList<LangueOfferte> ListerLangues(const QString& dossier, const QString& motif, const QString& motLogiciel);
// The same over several folders, folder after folder. The settings keep a language by its
// file's name alone, so a name offered from an earlier folder is not offered again.
QList<LangueOfferte> ListerLangues(const QStringList& dossiers, const QString& motif, const QString& motLogiciel);

// The folders language files come from: the program folder, then the settings folder when it
// is another folder (installed for everyone, the program folder is read-only and a user's
// own translations are kept beside their settings).
QStringList DossiersLangues();
// The language file the settings name (a bare file name, as NomLu gives it back): the first
// of DossiersLangues that holds it. Empty when the name is not a bare file name or no folder
// holds it.
QString CheminFichierLangue(const QString& nom);

// Offers the language files of the program (DossiersLangues) in LNG_Choix and, when the user
// confirms a line, loads that file and retranslates every loaded window. Otherwise, and
// when the file turns out damaged (the user is told), the loaded language stays.
// Tavrin: ChoisirLangue("TAVRIN"), its "*.LNG" files, the list centred on the screen.
// Parlex: ChoisirLangue("Parlex", "*.LNT", false), the list where its placement puts it.
void ChoisirLangue(const QString& motLogiciel, const QString& motif = QStringLiteral("*.LNG"),
                   bool centrerSurEcran = true);

// Tells that the language file at chemin did not load: the headline entete, the file, the
// loader's reason (DerniereErreurLangue() as it was then) and the copy of its content from
// before a save that did not end, where one is kept; the title "TxtFichierRefuseTitre".
void MontrerLangueRefusee(const QString& entete, const QString& chemin, const QString& raison);

// The language a start falls back on: the program folder's English file (fichierAnglais) or,
// where it does not load, the first language file ChoisirLangue would offer. False when none
// loads.
bool ChargerLangueDeSecours(const QString& fichierAnglais, const QString& motif, const QString& motLogiciel);
