#include "output/liste_imprimantes.h"

#include "output/apercu_papier.h"
#include "platform/app.h"
#include "platform/printer.h"

#include <QComboBox>
#include <QSignalBlocker>

void RemplirListeImprimantes(QComboBox& liste)
{
    const QSignalBlocker b(&liste);
    liste.clear();
    liste.addItems(platform::Printer::printerNames());
    liste.setCurrentIndex(liste.count() - 1);
}

void ChoisirImprimanteDeLaListe(const QComboBox& liste)
{
    platform::Printer& p = ImprimanteProgramme();
    const QStringList noms = platform::Printer::printerNames();
    const int i = liste.currentIndex();
    if (i >= 0 && i < noms.size() && p.currentPrinter() != noms[i])
        p.setCurrentPrinter(noms[i]);
    platform::doEvents();
}
