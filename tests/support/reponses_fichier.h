#pragma once
// Scripted answers of the shared file dialog: open a folder, type a name, confirm; or cancel.
#include "language/select_file.h"
#include "platform/form.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>

inline platform::ScriptedAnswers::Answer RepondreFichier(const QString& dossier, const QString& nom)
{
    return [=](platform::Form& f) {
        ASSERT_EQ(f.Name(), QStringLiteral("Select_File"));
        auto& s = static_cast<Select_File&>(f);
        ASSERT_TRUE(s.Dossier->SetPath(dossier));
        s.Nom->setText(nom);
        f.Click(QStringLiteral("OK"));
    };
}

// The same with a whole path: its folder and its file name.
inline platform::ScriptedAnswers::Answer RepondreFichier(const QString& chemin)
{
    const QFileInfo i(chemin);
    return RepondreFichier(i.absolutePath(), i.fileName());
}

inline platform::ScriptedAnswers::Answer AnnulerFichier()
{
    return [](platform::Form& f) {
        ASSERT_EQ(f.Name(), QStringLiteral("Select_File"));
        f.Click(QStringLiteral("Annuler"));
    };
}
