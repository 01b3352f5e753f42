#pragma once
// Test helpers shared by every test program.
#include "platform/shell.h"

#include <QString>
#include <QTemporaryDir>
#include <string>

// A temporary program folder and settings folder for the life of the object; the
// platform's folders point at them and are restored afterwards.
class TempFolders {
public:
    TempFolders();
    ~TempFolders();
    QString program() const { return prog_.path(); }
    QString settings() const { return settings_.path(); }
    // Copies a file of the built program folder (a shipped language file, the built-in
    // types) into the temporary program folder.
    void copyShipped(const QString& name) const;
    // Writes raw bytes as a file of the temporary program folder; returns its path.
    QString writeProgramFile(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir prog_;
    QTemporaryDir settings_;
};

// While it lives, the desktop refuses every page and folder handed to it, as a machine with
// no browser or file manager would.
class DesktopRefuses {
public:
    DesktopRefuses() { platform::setShellRefuses(true); }
    ~DesktopRefuses() { platform::setShellRefuses(false); }
    DesktopRefuses(const DesktopRefuses&) = delete;
    DesktopRefuses& operator=(const DesktopRefuses&) = delete;
};

// Reads a whole file as bytes (empty when missing).
QByteArray readBytes(const QString& path);
// Path of a file of tests/fixtures.
QString fixturePath(const QString& name);
// Path of a file of the built program folder.
QString shippedPath(const QString& name);
// Folder of the build's test-output/ for one kind of output ("gif", "stl", "pdf"...),
// created if needed: tests leave there the files they write, for checks by hand.
QString testOutputDir(const QString& kind);

class QImage;
// Compares a picture with a PNG of tests/fixtures, pixel for pixel (both taken as RGB32), and
// leaves the picture in test-output/<kind>/ under the fixture's file name. Empty when they are
// equal; otherwise says how many pixels differ and where the first one is.
std::string differenceWithFixturePicture(const QImage& picture, const QString& fixture, const QString& kind);
