#pragma once
// Where the programs find their shipped data and keep their settings.
//
// The program folder is the executable's folder (built-in types, language files, manual
// pages). Files the programs write go to the settings folder: the program folder itself
// when it is writable, otherwise the user's configuration folder for the two programs
// ("Tavrin" in the desktop's configuration folder). Tests point both at temporary folders.
#include <QString>
#include <QStringList>

namespace platform {

QString programFolder();
// Made when missing; where it cannot be made it is still this path, and whyNot gets the system's
// reason (the failure of the folder that stopped it), as cacheFolder gives it.
QString settingsFolder(QString* whyNot = nullptr);

// The user's cache folder (what is kept aside for a while, such as the old content of a file
// being written in place): "$XDG_CACHE_HOME/Tavrin", else "~/.cache/Tavrin" (the program's
// own name, as prepareProcess gives it), made private when missing. Never a folder a restart empties. Where it cannot be made
// it is still this path, and whyNot gets the system's reason (the failure of the folder that
// stopped it); with no home folder there is none: empty, and whyNot says why.
QString cacheFolder(QString* whyNot = nullptr);
// The cache folders of both programs, where a copy a save left may be: this program's first
// (the path cacheFolder() gives), then Tavrin's and Parlex's. Paths only: none is made.
QStringList cacheFoldersOfBothPrograms();

// The folder the program was started from, against which the paths a user typed on the
// command line are read. The process's own current folder is never changed.
QString currentFolder();

// Overrides for tests (an empty text restores the default).
void setProgramFolder(const QString& folder);
void setSettingsFolder(const QString& folder);
void setCurrentFolder(const QString& folder);
void setCacheFolder(const QString& folder);
// Tests: the folder a program kept its own settings in before (overridden false: the user's).
void setFormerSettingsFolder(const QString& folder, bool overridden = true);

// A path as the user typed it, made absolute against the current folder and cleaned
// ("./a.tvd", "../b/a.tvd"); an empty path stays empty.
QString absolutePath(const QString& path);

// A file of the settings folder to read: the settings folder's copy when it exists, then the
// copy of the folder the program kept its own settings in before (Parlex's), otherwise the
// program folder's (settings shipped with the program).
QString settingsFileToRead(const QString& name);
// A file of the settings folder to write; whyNot as settingsFolder's.
QString settingsFileToWrite(const QString& name, QString* whyNot = nullptr);

// True when two paths name the same folder (links followed where the folders exist).
bool sameFolder(const QString& a, const QString& b);

// Joins a folder and a name with "/", without doubling the separator.
QString joinPath(const QString& folder, const QString& name);

} // namespace platform
