#pragma once
// The printer list of the print dialogs: the installed printers in the platform's order, the
// last one chosen, and the chosen entry made the program's current printer.
class QComboBox;

// Fills the list with the printers' names and chooses the last one, without change signals.
void RemplirListeImprimantes(QComboBox& liste);
// Makes the printer of the chosen entry the program's current printer (no change when none is
// chosen or it is current already), then lets pending window events run.
void ChoisirImprimanteDeLaListe(const QComboBox& liste);
