#pragma once
// The component-type editor started headless on temporary folders, with a host that lends
// it a view state, and the scripted answers of its dialogs.
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/select_file.h"
#include "language/conversions.h"
#include "language/zone_travail.h"
#include "platform/app.h"
#include "platform/surface.h"
#include "platform/form.h"
#include "tests/support/reponses_fichier.h"
#include "tests/support/testenv.h"
#include "typeeditor/hote_type_compo_edit.h"
#include "typeeditor/type_compo_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

class HoteEssai : public HoteTypeCompoEdit {
public:
    const EtatVue& VueHote() const override { return vue; }
    const ListeTypesT& TypesCharges() const override { return types; }
    QStringList CategoriesChargees(bool Alias) const override { return Alias ? categoriesEN : categoriesFR; }
    QStringList CategoriesPlacement() const override { return placement; }
    QString AdresseManuel() const override { return manuel; }
    EtatVue vue;
    // The main window's loaded types, its category lists and its placing panel's list.
    ListeTypesT types;
    QStringList categoriesFR, categoriesEN, placement;
    QString manuel;
};

// The message box: checks its text holds Attendu (when given) and presses a button.
inline platform::ScriptedAnswers::Answer RepondreMess(const char* bouton, QString* texte = nullptr)
{
    return [=](platform::Form& f) {
        ASSERT_EQ(f.Name(), QStringLiteral("Mess"));
        if (texte)
            *texte = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
        f.Click(QString::fromLatin1(bouton));
    };
}

// A type that has only its names and categories, in both languages.
inline std::shared_ptr<TypeCompo> Type(const char* id, const char* categ, const char* idEN, const char* categEN)
{
    auto t = std::make_shared<TypeCompo>();
    t->ID = QString::fromUtf8(id);
    t->Categ = QString::fromUtf8(categ);
    t->ID_Alias = QString::fromUtf8(idEN);
    t->Categ_Alias = QString::fromUtf8(categEN);
    return t;
}

class EditeurEssai : public ::testing::Test {
protected:
    EditeurEssai()
    {
        dossiers.copyShipped(QStringLiteral("TavrinEN.LNG"));
        ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinEN.LNG")));
        Select_File::DefinirVariante(VarianteSelectFile::Tavrin());
        EspaceEcran().ZoneTravail = ZoneEcran { 0, 0, 24000, 15000 };
        e = std::make_unique<TypeCompoEdit>(hote);
        e->Show(false);
    }
    ~EditeurEssai() override
    {
        EspaceEcran().ZoneTravail = ZoneEcran {};
    }

    QString Dossier() const { return dossiers.program(); }
    QString Chemin(const QString& nom) const { return QDir(dossiers.program()).filePath(nom); }
    // Copies a fixture of tests/fixtures/typeeditor into the program folder.
    QString CopierFixture(const QString& nom, const QString& sous = QString())
    {
        const QString cible = Chemin(sous.isEmpty() ? nom : sous);
        QFile::remove(cible);
        QFile::copy(fixturePath(QStringLiteral("typeeditor/") + nom), cible);
        QFile::setPermissions(cible, QFile::ReadOwner | QFile::WriteOwner);
        return cible;
    }
    // Opens a library of the program folder through the File menu.
    void Ouvrir(const QString& nom)
    {
        reponses.push(RepondreFichier(Dossier(), nom));
        e->M_FichierOuvrir_Click();
    }

    TempFolders dossiers;
    HoteEssai hote;
    platform::ScriptedAnswers reponses;
    std::unique_ptr<TypeCompoEdit> e;
};
