#pragma once
// The file dialog that a run on the PDF printer opens is answered with RepondreFichier.
#include "tests/support/reponses_fichier.h"

#include <QPlainTextEdit>

// Answers the message box of a failed print: its title checked, its text kept.
inline platform::ScriptedAnswers::Answer RepondreEchec(QString* texte, const QString& titre)
{
    return [=](platform::Form& m) {
        ASSERT_EQ(m.Name(), QStringLiteral("Mess"));
        EXPECT_EQ(m.Caption(), titre);
        *texte = m.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
        m.Click(QStringLiteral("OK"));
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
        platform::Printer::setTestPrinters(QStringList(), {}, {});
    }
    ImprimantesEssai(const ImprimantesEssai&) = delete;
    ImprimantesEssai& operator=(const ImprimantesEssai&) = delete;
};

// The same with the print system's answers for each printer.
struct FilesEssai : ImprimantesEssai {
    FilesEssai(const QList<platform::TestPrinter>& files, const QString& defaut, const QString& dossier)
        : ImprimantesEssai(QStringList(), defaut, dossier)
    {
        platform::Printer::setTestQueues(files, defaut, dossier);
    }
};
