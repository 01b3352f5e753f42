/*
 * Keeps one printer object for the whole program and ties the dialogs' printer lists and PDF file
 * choice to it.
 */
#include "output/liste_imprimantes.h"

#include "language/select_file.h"
#include "platform/app.h"
#include "platform/printer.h"

#include <QComboBox>
#include <QSignalBlocker>

platform::Printer& ImprimanteProgramme()
{
    // A function-local static, created at first use and shared by every caller.
    static platform::Printer imprimante;
    return imprimante;
}

void RemplirListeImprimantes(QComboBox& liste)
{
    const QSignalBlocker b(&liste);
    liste.clear();
    liste.addItems(platform::Printer::printerNames());
    // findText gives -1 when the default is not listed; the last entry is then chosen.
    liste.setCurrentIndex(liste.findText(platform::Printer::defaultPrinterName()));
    if (liste.currentIndex() < 0)
        liste.setCurrentIndex(liste.count() - 1);
}

void ChoisirImprimanteIndex(int index)
{
    platform::Printer& p = ImprimanteProgramme();
    const QStringList noms = platform::Printer::printerNames();
    // The names are read again, so the index is checked against the current list.
    if (index >= 0 && index < noms.size() && p.currentPrinter() != noms[index])
        p.setCurrentPrinter(noms[index]);
}

void ChoisirImprimanteDeLaListe(const QComboBox& liste)
{
    ChoisirImprimanteIndex(liste.currentIndex());
    platform::doEvents();
}

bool PreparerFichierPdf(platform::Printer& p)
{
    if (!p.isPdf())
        return true;
    const QString chemin = Select_File::SFichier(2, QStringLiteral("*.pdf"));
    // An empty path means the file dialog was cancelled.
    if (chemin.isEmpty())
        return false;
    p.setOutputFileName(chemin);
    return true;
}
