#pragma once
// A file picked in the shared file dialog's list as the user picks it: a click on its line.
#include "language/select_file.h"

#include <QLineEdit>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

inline void CliquerFichier(Select_File& s, const QString& nom)
{
    const QList<QListWidgetItem*> lignes = s.Fichier->findItems(nom, Qt::MatchExactly);
    ASSERT_EQ(lignes.size(), 1) << nom.toStdString();
    QTest::mouseClick(s.Fichier->viewport(), Qt::LeftButton, {}, s.Fichier->visualItemRect(lignes[0]).center());
    ASSERT_EQ(s.Nom->text(), nom);
}
