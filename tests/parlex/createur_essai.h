#pragma once
// Parlex's main window started headless on temporary folders, with the answers the tests
// give to its dialogs.
#include "language/choix_langue.h"
#include "language/mess.h"
#include "language/select_file.h"
#include "parlex/createur.h"
#include "parlex/dialogues.h"
#include "parlex/sel_police.h"
#include "platform/form.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <memory>
#include <vector>

class CreateurEssai {
public:
    CreateurEssai()
    {
        for (const char* f : {"Parlex_EN.LNT", "Parlex_FR.LNT"})
            dossiers.copyShipped(QString::fromLatin1(f));
    }
    ~CreateurEssai()
    {
        // The shared dialogs go back to their designed state for the next test.
        for (platform::Form* f : QList<platform::Form*>(platform::LoadedForms()))
            if (f != c.get())
                f->Unload();
    }

    Createur& Demarrer()
    {
        c = std::make_unique<Createur>();
        c->Load();
        return *c;
    }

    // Every window of Parlex, loaded with its design texts, the main window first (started).
    std::vector<platform::Form*> ChargerToutesLesFormes()
    {
        std::vector<platform::Form*> formes{c.get(),
                                            &DefEntree::Instance(),
                                            &Retirer::Instance(),
                                            &Importer::Instance(),
                                            &Rech::Instance(),
                                            &RechConf::Instance(),
                                            &SelPolice::Instance(),
                                            &LNG_Choix::Instance(),
                                            &Select_File::Instance(),
                                            &Mess::Instance()};
        for (platform::Form* f : formes)
            f->Load();
        return formes;
    }

    // A file of the temporary program folder; returns its path.
    QString Fichier(const QString& nom, const QByteArray& octets) const { return dossiers.writeProgramFile(nom, octets); }

    // Answers the file dialog with a name in the program folder.
    static platform::ScriptedAnswers::Answer Choisir(const QString& dossier, const QString& nom)
    {
        return [=](platform::Form& f) {
            auto& d = static_cast<Select_File&>(f);
            d.Dossier->SetPath(dossier);
            d.Nom->setText(nom);
            d.OK_Click();
        };
    }
    // Answers the message box with its first (OK, Oui) or second button, keeping its text.
    platform::ScriptedAnswers::Answer Repondre(bool premier, QString* texte = nullptr)
    {
        return [=](platform::Form& f) {
            if (texte)
                *texte = f.findChild<QPlainTextEdit*>(QStringLiteral("Message"))->toPlainText();
            f.Click(premier ? QStringLiteral("OK") : QStringLiteral("Annuler"));
        };
    }

    void Ouvrir(const QString& nom)
    {
        platform::ScriptedAnswers r;
        r.push(Choisir(dossiers.program(), nom));
        c->M_Ouvrir_Click();
    }

    QStringList Lignes() const
    {
        QStringList l;
        for (int i = 0; i < c->ListeNom->count(); ++i)
            l << c->ListeNom->item(i)->text();
        return l;
    }

    TempFolders dossiers;
    std::unique_ptr<Createur> c;
};
