#pragma once
// A file picked in a file list (the shared file dialog's, an export's) as the user picks it: a
// click on its line, which puts its name into the name box.
#include "language/select_file.h"

#include <QLineEdit>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

inline void CliquerFichier(ListeFichiers& liste, const QLineEdit& nomBox, const QString& nom)
{
    const QList<QListWidgetItem*> lignes = liste.findItems(nom, Qt::MatchExactly);
    ASSERT_EQ(lignes.size(), 1) << nom.toStdString();
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, liste.visualItemRect(lignes[0]).center());
    ASSERT_EQ(nomBox.text(), nom);
}

inline void CliquerFichier(Select_File& s, const QString& nom) { CliquerFichier(*s.Fichier, *s.Nom, nom); }
