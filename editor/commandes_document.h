#pragma once
// The File menu's document commands: New, Open, Save, Save As and the saves in the two
// older formats. They work on the open document through the few services of the main
// window below, and ask the user through the message box and the file dialog.
//
// The document counts as modified while the Save command is enabled: every change
// enables it, reading or saving a document disables it, New enables it.
#include "model/document.h"

#include <QDate>
#include <QString>
#include <cstdint>

// What the commands need of the main window.
class FenetreDocument {
public:
    virtual ~FenetreDocument() = default;
    virtual Document& DocumentOuvert() = 0;
    // The Save command's state.
    virtual bool Modifie() const = 0;
    virtual void DefinirModifie(bool modifie) = 0;
    virtual void DefinirCaption(const QString& caption) = 0;
    virtual void ResetUndo() = 0;
    virtual void Dess() = 0;
    // The Edit menu's automatic date is checked.
    virtual bool DateAuto() const = 0;
    virtual QString ConstStr(int16_t n) const = 0;
    // Replaces the open document with the one read from Fichier (with its own report, the
    // new path, the Save command disabled, an empty undo record, the view laid out again
    // and redrawn); false when the file was refused and the open document stays.
    virtual bool LireDocument(const QString& Fichier) = 0;
    // Shows the project-information dialog for the open document.
    virtual void MontrerInfoProjet() = 0;
    // Today, for the automatic date.
    virtual QDate Aujourdhui() const { return QDate::currentDate(); }
};

// The caption of a window showing a document: "Tavrin - " and its path.
QString CaptionDocument(const QString& Fichier);
// The caption of a window with a new document: "Tavrin - " and the two texts of ConstStr.
QString CaptionNouveau(const FenetreDocument& f);
// The automatic date's form: "dd/mm/yyyy".
QString DateAutomatique(const QDate& jour);

// Saves the open document in the current format under Fichier and makes that its path;
// when the document was modified the Save command is disabled and, with the automatic date
// on, the project date becomes today (it reaches the file with the next save). The caption
// shows the path. A save that fails is reported by the writer and changes nothing: the
// document keeps its path and stays modified. Returns whether the file was written.
bool SauveDocument(FenetreDocument& f, const QString& Fichier);

// Save: Save As for a document never saved; the same file again when it exists (modified or
// not); otherwise a message that the file has gone, then Save As. True when saved.
bool CommandeEnregistrer(FenetreDocument& f);
// Save As: asks for a name in the file dialog (which asks before replacing a file); a
// cancelled dialog changes nothing.
bool CommandeEnregistrerSous(FenetreDocument& f);
// Saves a copy in format 2 or 1 under a name asked for; nothing else changes (path,
// caption, modified state, date).
bool CommandeEnregistrerAncien(FenetreDocument& f, int16_t NumFormat);

// New: when the document holds something and is modified, asks first (Non keeps it); then
// an empty document with the default project information and dossier settings, no path,
// counted as modified, and the project-information dialog. The board size, the margins
// and the grid origin stay those of the previous document. True when a new document was
// started.
bool CommandeNouveau(FenetreDocument& f);

// Open: when the document holds something (copper texts count too) and is modified, asks
// first; then a document chosen in the file dialog replaces it. True when a document was
// read.
bool CommandeOuvrir(FenetreDocument& f);
