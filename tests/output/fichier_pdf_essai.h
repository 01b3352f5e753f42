#pragma once
// The file dialog that a run on the PDF printer opens is answered with RepondreFichier.
#include "tests/support/reponses_fichier.h"

// A printer list standing in for the system's while it lives: each printer writes
// "<name>.pdf" in dossier. The program's printer is the PDF printer again afterwards.
#include "output/liste_imprimantes.h"
#include "platform/printer.h"

struct ImprimantesEssai {
    ImprimantesEssai(const QStringList& noms, const QString& defaut, const QString& dossier)
    {
        platform::Printer::setTestPrinters(noms, defaut, dossier);
    }
    ~ImprimantesEssai()
    {
        ImprimanteProgramme().setCurrentPrinter(platform::Printer::pdfPrinterName());
        platform::Printer::setTestPrinters({}, {}, {});
    }
    ImprimantesEssai(const ImprimantesEssai&) = delete;
    ImprimantesEssai& operator=(const ImprimantesEssai&) = delete;
};
