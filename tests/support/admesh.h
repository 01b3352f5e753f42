#pragma once
// The STL files the exports write are read back by admesh, an independent STL checker.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

// admesh's report on an STL file; empty when admesh is not installed.
inline QString RapportAdmesh(const QString& chemin)
{
    const QString admesh = QStandardPaths::findExecutable(QStringLiteral("admesh"));
    if (admesh.isEmpty())
        return {};
    QProcess p;
    p.start(admesh, {chemin});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The number that the first capture of a pattern finds in admesh's report.
inline double NombreAdmesh(const QString& rapport, const char* motif)
{
    const auto m = QRegularExpression(QString::fromLatin1(motif)).match(rapport);
    EXPECT_TRUE(m.hasMatch()) << motif << "\n" << rapport.toStdString();
    return m.captured(1).toDouble();
}
