#pragma once
// The file dialog that a run on the PDF printer opens, answered with a folder and a name.
#include "language/select_file.h"
#include "platform/form.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>

inline platform::ScriptedAnswers::Answer RepondreFichierPdf(const QString& dossier, const QString& nom)
{
    return [=](platform::Form& f) {
        ASSERT_EQ(f.Name(), QStringLiteral("Select_File"));
        auto& s = static_cast<Select_File&>(f);
        ASSERT_TRUE(s.Dossier->SetPath(dossier));
        s.Nom->setText(nom);
        f.Click(QStringLiteral("OK"));
    };
}

inline platform::ScriptedAnswers::Answer RepondreFichierPdf(const QString& chemin)
{
    const QFileInfo i(chemin);
    return RepondreFichierPdf(i.absolutePath(), i.fileName());
}

inline platform::ScriptedAnswers::Answer AnnulerFichierPdf()
{
    return [](platform::Form& f) {
        ASSERT_EQ(f.Name(), QStringLiteral("Select_File"));
        f.Click(QStringLiteral("Annuler"));
    };
}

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
