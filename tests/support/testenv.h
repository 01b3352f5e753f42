#pragma once
// Test helpers shared by every test program.
#include "platform/shell.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

// A temporary folder removed whole at the end, files whose names are not in the system's
// character set included: QTemporaryDir cannot list those, and would leave them, and itself,
// in the shared TMPDIR.
class DossierTemporaire : public QTemporaryDir {
public:
    using QTemporaryDir::QTemporaryDir;
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;
};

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
    DossierTemporaire prog_;
    DossierTemporaire settings_;
};

// While it lives, an environment variable has the given value (or none, for a null value);
// then it is as it was.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const QByteArray& value);
    ~EnvironmentValue();
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* name_;
    QByteArray before_;
};

// What keeps the settings folder from being made, at one level or another.
enum class DossierBloque {
    BaseSousUnFichier, // the configuration base (XDG_CONFIG_HOME) lies under an ordinary file
    BaseEstUnFichier,  // the configuration base is itself an ordinary file
    FichierALaPlace,   // an ordinary file stands where the settings folder goes
    BoucleDeLiens,     // the configuration base is a link that leads to itself
};

// While it lives, the programs keep their settings in the user's configuration folder, as when
// installed for everyone (the program folder is a folder that is not there), and that folder
// cannot be made, as the blocker says. The program and settings folders a test had are given
// back afterwards.
class ReglagesSansDossier {
public:
    explicit ReglagesSansDossier(DossierBloque bloque = DossierBloque::BaseSousUnFichier);
    ~ReglagesSansDossier();
    ReglagesSansDossier(const ReglagesSansDossier&) = delete;
    ReglagesSansDossier& operator=(const ReglagesSansDossier&) = delete;
    // The settings folder that cannot be made, and the system's reason it cannot.
    QString dossier() const;
    QString raison() const;

private:
    QTemporaryDir dir_;
    DossierBloque bloque_;
    QString programme_, reglages_;
    EnvironmentValue config_;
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

// While it lives, this process bears a program's name (the name its cache folder takes, for
// example "Parlex"); then it is as it was.
class ProgramName {
public:
    explicit ProgramName(const QString& name) : before_(QCoreApplication::applicationName())
    {
        QCoreApplication::setApplicationName(name);
    }
    ~ProgramName() { QCoreApplication::setApplicationName(before_); }
    ProgramName(const ProgramName&) = delete;
    ProgramName& operator=(const ProgramName&) = delete;

private:
    QString before_;
};

// The steps of every test program's main: first (before the application object) the print
// system and the user's folders put out of reach and Qt's locale fixed; then the application on
// the platform QT_QPA_PLATFORM names, the test mode with its failure hooks, and every test run.
void PreparerProcessusDEssai();
int ExecuterLesEssais(int argc, char** argv);

// Points the print system's client of this process and its children at a socket where
// nothing listens, and forgets the user's choice of default printer: whatever the machine runs,
// Qt and the status command find no printer there. The test main calls it first.
void IsolerDuSystemeDImpression();
// The folder of this process only where that socket lies, and the socket's path in it: under
// the temporary folder (TMPDIR), or under /tmp when the path would not fit a socket address
// there. Null when no folder could be made.
std::unique_ptr<QTemporaryDir> DossierDuSocketDImpression();
QString CheminDuSocketDImpression(const QTemporaryDir& dossier);
// Keeps every test off the folders of the machine's user: the working folder (where a file
// dialog opens first and a bare name lies), the cache folder (where a save puts the old
// content aside and a refused file's copy is looked for), the configuration folder and the
// runtime folder become folders of this process, removed at its end. The test main calls it
// first.
void IsolerDesDossiersDeLUtilisateur();
// True when the print system's client is pointed at a socket where nothing listens.
bool SystemeDImpressionInjoignable();
// While it lives, the desktop's opener is a small shell script standing in for "xdg-open":
// it writes the address it was given to a file, then runs the script's body (for example
// "exit 3", as an opener that found no program for the address does).
class StandInOpener {
public:
    explicit StandInOpener(const QString& body);
    ~StandInOpener();
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;
    // The addresses the opener was started with, oldest first.
    QStringList addresses() const;
    // A file of the script's own folder, for bodies that wait on one.
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};
// Lets the window thread run until every opener started has ended and what their end
// brings (a failure's message) has run. False when one still runs after a minute.
bool WaitForOpeners();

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

// While it lives, the program runs under a user's locale as the application would get it:
// the C library's (the application's start sets it from the environment) and Qt's default
// (what QLocale() gives). Both are restored afterwards.
class LocaleUtilisateur {
public:
    explicit LocaleUtilisateur(const std::string& nom); // "sv_SE.UTF-8", "C"
    ~LocaleUtilisateur();
    LocaleUtilisateur(const LocaleUtilisateur&) = delete;
    LocaleUtilisateur& operator=(const LocaleUtilisateur&) = delete;
    // False when the system has no such C library locale: only Qt's was set.
    bool bibliothequeC() const { return bibliothequeC_; }

private:
    std::string avantC_;
    QLocale avantQt_;
    bool bibliothequeC_ = false;
};
// The locales the number tests run under: C, en_US, fr_FR, de_DE, sv_SE (a Unicode minus
// sign), ar_EG and fa_IR (digits and a decimal mark outside ASCII), in UTF-8.
const std::vector<std::string>& LocalesEssai();
// A locale's name as a test name ("sv_SE.UTF-8" -> "sv_SE").
std::string NomLocaleEssai(const std::string& nom);

// While it lives, the system refuses to let this process make a file longer than the given
// number of bytes, as a full disk would: a write past it fails with "File too large".
class LimiteTailleFichiers {
public:
    explicit LimiteTailleFichiers(long long octets);
    ~LimiteTailleFichiers();
    LimiteTailleFichiers(const LimiteTailleFichiers&) = delete;
    LimiteTailleFichiers& operator=(const LimiteTailleFichiers&) = delete;
    // The system's text for the failure, as a writer reports it.
    static QString Raison();

private:
    unsigned long long avant_ = 0;
    void (*signalAvant_)(int) = nullptr;
};
