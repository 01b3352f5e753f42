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
    ChoisirImprimanteIndex(liste.currentIndex());
    platform::doEvents();
}
