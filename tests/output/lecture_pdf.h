#pragma once
// Reads a PDF back with poppler's tools: the page size (pdfinfo) and the first page as a grey
// picture (pdftoppm). Tests skip when the tools are missing.
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

inline bool OutilsPdfPresents()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

// A field of pdfinfo's listing ("Title", "Pages"...); empty when missing or unreadable.
inline QString ChampPdf(const QString& chemin, const QString& champ)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {chemin});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QRegularExpression ligne(QStringLiteral("^") + QRegularExpression::escape(champ) + QStringLiteral(R"(:[ \t]*(.*)$)"),
                                   QRegularExpression::MultilineOption);
    const auto m = ligne.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// "Pages" and the page size in points from pdfinfo; false when it cannot read the file.
inline bool InfoPdf(const QString& chemin, int& pages, double& largeurPts, double& hauteurPts)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {chemin});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return false;
    const QString sortie = QString::fromUtf8(p.readAllStandardOutput());
    const auto mp = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(sortie);
    const auto mt = QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")).match(sortie);
    if (!mp.hasMatch() || !mt.hasMatch())
        return false;
    pages = mp.captured(1).toInt();
    largeurPts = mt.captured(1).toDouble();
    hauteurPts = mt.captured(2).toDouble();
    return true;
}

// The first page at dpi dots per inch, in grey levels; with a crop rectangle (in pixels at that
// resolution), only that part.
inline QImage PagePdf(const QString& chemin, int dpi, QRect partie = {})
{
    QTemporaryDir dossier;
    const QString racine = dossier.filePath(QStringLiteral("page"));
    QStringList args {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                      QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1")};
    if (!partie.isNull())
        args << QStringLiteral("-x") << QString::number(partie.x()) << QStringLiteral("-y")
             << QString::number(partie.y()) << QStringLiteral("-W") << QString::number(partie.width())
             << QStringLiteral("-H") << QString::number(partie.height());
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), args + QStringList {chemin, racine});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QImage(racine + QStringLiteral(".pgm"));
}

// How the pictures of a PDF are encoded ("image" for lossless, "jpeg"...), one entry per picture,
// from pdfimages; empty when it cannot read the file.
inline QStringList EncodagesImagesPdf(const QString& chemin)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), chemin});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QStringList enc;
    const QStringList lignes = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& l : lignes.mid(2)) {
        const QStringList champs = l.simplified().split(QLatin1Char(' '));
        if (champs.size() > 9)
            enc << champs[9];
    }
    return enc;
}

// The black run along row y that covers column x: its first and last columns.
inline bool RunNoir(const QImage& i, int x, int y, int& debut, int& fin)
{
    auto noir = [&](int c) { return c >= 0 && c < i.width() && qGray(i.pixel(c, y)) < 128; };
    if (!noir(x))
        return false;
    debut = fin = x;
    while (noir(debut - 1))
        --debut;
    while (noir(fin + 1))
        ++fin;
    return true;
}
