#pragma once
// The printers of the print dialogs: the program's current printer, the list of installed
// printers with the system's default chosen, the chosen entry made current, and the file the
// PDF entry writes, asked for before each run.
class QComboBox;
namespace platform { class Printer; }

// The program's current printer: the one last chosen in a print dialog.
platform::Printer& ImprimanteProgramme();

// Fills the list with the printers' names and chooses the system's default printer (the PDF
// entry when there is none), without change signals.
void RemplirListeImprimantes(QComboBox& liste);
// Makes the printer at this index of the installed printers the program's current printer
// (nothing happens when it already is, or for an index out of the list).
void ChoisirImprimanteIndex(int index);
// The same for the list's chosen entry, then lets pending window events run.
void ChoisirImprimanteDeLaListe(const QComboBox& liste);
// Before a run: on the PDF entry, asks for the file to write through the file dialog
// (".pdf" added to a bare name, replacing a file asked first). False when the user gives
// none: nothing is to be printed. Always true on a real printer.
bool PreparerFichierPdf(platform::Printer& p);
