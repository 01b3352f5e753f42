#pragma once
// Terminer: the generation of the dossier apart from its window. It checks the destination
// and the root name, gathers the fonts and the libraries the circuit uses, settles the
// folder, asks before replacing files, then writes the pictures and copies section by
// section and the page last, in one piece: a run that fails leaves no page of its own (an
// earlier page of that name stays as it was) and reports the file it could not write.
#include "dossier/taches_dossier.h"
#include "model/html_data.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

struct Document;
class HoteDossier;

// What the run sees of the wizard: its progress display, the controls it locks while it
// writes, its messages, and the pauses in which pending window events run.
class SuiviGeneration {
public:
    virtual ~SuiviGeneration() = default;
    // The caption of the current task.
    virtual void Legende(const QString& Texte) = 0;
    virtual void AvancementGeneral(int16_t Pourcent) = 0;
    virtual void AvancementTache(int16_t Pourcent) = 0;
    // Disables (true) or enables again (false) the controls that could change or restart
    // the run.
    virtual void Verrouiller(bool Verrou) = 0;
    // The message box: buttons 0 OK, 4 Oui and Non; returns 1, 6 or 7.
    virtual int16_t Message(const QString& Texte, int16_t Boutons, const QString& Titre) = 0;
    // Lets pending window events run and repaints the progress.
    virtual void Patienter() = 0;
};

// What the run is asked to do: the wizard's settings as its controls show them, the
// picture format, where the program's own libraries lie, and the footer's words.
struct DemandeDossier {
    Html_Data Reglages;
    bool Bmp = false;
    QString DossierProgramme;
    QString Programme = QStringLiteral("Tavrin");
    QString Version;
    QDate Jour;
};

enum class IssueDossier {
    Refusee,    // a check failed: nothing written
    Abandonnee, // the user would not replace the files: nothing written
    Echouee,    // a file could not be written: reported, no page written
    Terminee,
};

IssueDossier GenererDossier(const DemandeDossier& Demande, HoteDossier& Hote, SuiviGeneration& Suivi);

// The distinct font names of the copper texts, in the order of their first appearance
// (letter case counts).
QStringList PolicesDuDocument(const Document& Doc);

// The files of the dossier folder the run would replace, as the question lists them: the
// page first, then the pictures, the document, the further files and the libraries of the
// boxes ticked (a library by its entry: its name, or its full path when loaded elsewhere).
// The drawn pictures are looked for under the names they will be written with: ".bmp" in
// place of ".gif" when Bmp.
QStringList FichiersARemplacer(const Html_Data& v, const NomsDossier& Noms, const QStringList& Bibliotheques,
                               const QString& Dossier, bool Bmp);

// The page's bytes: Windows-1252, a character it cannot hold written as a numeric
// character reference.
QByteArray OctetsPage(const QString& Page);
