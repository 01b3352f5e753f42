#pragma once
// Files of the data layer: text in Windows-1252, binary files, facts about files, and
// directory listings that behave as users of files made on Windows expect (patterns
// without regard to letter case, name order).
//
// A failed save leaves the old file as it was: a new file is written beside the target and
// renamed over it once whole, or, where that would lose what the old file had (its owner,
// group, mode, access list, attributes, other names), the file is written in place with its
// old content copied aside first (file_chunks.h, writer.cpp). Failures are reported with a
// bool, when asked for the system's reason in `error`, and what became of the file in a
// WriteReport.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// ---- Text and binary files ----

// What a failed write left at the path.
enum class WriteOutcome {
    Written,    // no failure
    Unchanged,  // the existing file is as it was
    NotCreated, // there was no file, and there is none
    Damaged,    // the file holds neither content; the old one is in oldContentKeptIn
};
struct WriteReport {
    WriteOutcome outcome = WriteOutcome::Written;
    QString reason;           // the system's reason alone
    QString oldContentKeptIn; // the copy of the old content left for the user when Damaged
};

enum class LineEnds {
    Keep, // the text is written as it stands
    CrLf, // every line end of the text (CR LF, LF or a lone CR) is written as CR LF
    Lf,   // every line end is written as LF
};

// Reads a whole file decoded from Windows-1252.
bool readTextFile(const QString& path, QString& text, QString* error = nullptr);
// Writes the text encoded in Windows-1252 (a character with no form becomes "?").
bool writeTextFile(const QString& path, const QString& text, LineEnds ends = LineEnds::Keep,
                   QString* error = nullptr, WriteReport* report = nullptr);
// Writes each line followed by the line end (CR LF unless told otherwise).
bool writeTextLines(const QString& path, const QStringList& lines, LineEnds ends = LineEnds::CrLf,
                    QString* error = nullptr, WriteReport* report = nullptr);
// Converts every line end of a text (CR LF, LF, lone CR) to the given kind.
QString convertLineEnds(const QString& text, LineEnds ends);

bool readBinaryFile(const QString& path, QByteArray& bytes, QString* error = nullptr);
bool writeBinaryFile(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                     WriteReport* report = nullptr);
// The copy of a file's old content that a save cut short (a crash, a kill, a power cut) left,
// beside the file ("board (before saving).tvd") or in the cache folder of either program under
// a name that tells which file it came from: the newest when there are several; empty when
// there is none. Never the copy of another file, of the same name or of a long name that
// differs only past the cut of the copy's name. Makes no folder. For the message that
// refuses the damaged file.
QString oldContentCopyOf(const QString& path);
// Where the first copy of a file's old content goes in the cache folder (its own folder
// taking no new file): "board (before saving, 1a2b3c4d5e6f7a8b).tvd", the file's links
// followed. Empty when there is no cache folder; the folder is not made.
QString oldContentCopyInCache(const QString& path);

// ---- Facts about files and folders ----

bool fileExists(const QString& path);   // a file (or a link to one), not a folder
// A hidden file or folder is one whose name begins with a dot.
bool isHiddenName(const QString& path);
// A file that is not hidden: what a search for ordinary files finds.
bool ordinaryFileExists(const QString& path);
bool folderExists(const QString& path);
// Length in bytes, or -1 when there is no such file.
qint64 fileLength(const QString& path);
// Last modification, or an invalid date when there is no such file.
QDateTime fileModified(const QString& path);

// Copies a file, replacing the target when it exists (atomically, as a save).
bool copyFile(const QString& from, const QString& to, QString* error = nullptr, WriteReport* report = nullptr);
// Renames or moves a file; fails when the target exists.
bool renameFile(const QString& from, const QString& to, QString* error = nullptr);
bool deleteFile(const QString& path, QString* error = nullptr);
// Makes a folder and any missing parents; an existing folder is a success.
bool makeFolder(const QString& path, QString* error = nullptr);
// Removes an empty folder.
bool deleteFolder(const QString& path, QString* error = nullptr);

// ---- Directory listings ----

enum ListEntry : unsigned {
    ListFiles = 1,   // regular files (and links to them)
    ListFolders = 2, // sub-folders, never "." or ".."
    ListHidden = 4,  // also names that begin with a dot
};

// True when a name matches a pattern, without regard to letter case. A pattern may hold
// several patterns separated by ";"; "*" matches any run of characters and "?" one
// character. As on Windows, "*.*" matches every name, and a pattern ending in ".*" also
// matches the name without any extension ("readme.*" matches "readme").
bool matchesPattern(const QString& name, const QString& pattern);

// Names (not paths) of the entries of a folder that match the pattern, in name order
// (letter case ignored, then as written). An unreadable or missing folder lists nothing.
QStringList listEntries(const QString& folder, const QString& pattern, unsigned what);
// How many entries listEntries leaves out because their names are not in the system's
// character set (a Windows-1252 "é" from an older system): such a name comes back changed and
// names no file, so it cannot be listed, opened or even looked at.
int countUnlistableEntries(const QString& folder, const QString& pattern, unsigned what);
// True when a file name's bytes, as the system gives them, survive their decoding into a
// text and back (a Windows-1252 "é", the single byte 0xE9, does not in UTF-8).
bool nameInSystemCharset(const QByteArray& raw);
inline QStringList listFiles(const QString& folder, const QString& pattern = QStringLiteral("*"),
                             bool includeHidden = false)
{
    return listEntries(folder, pattern, ListFiles | (includeHidden ? ListHidden : 0u));
}
inline QStringList listFolders(const QString& folder, bool includeHidden = false)
{
    return listEntries(folder, QStringLiteral("*"), ListFolders | (includeHidden ? ListHidden : 0u));
}
// True when the folder exists and its entries can be read.
bool folderListable(const QString& folder);

// Drives are the mounted volumes. A drive that cannot be listed is "not ready".
struct Drive {
    QString rootPath;    // "/", "/media/usb", ...
    QString displayName; // the volume's label, or its root path
};
// The mounted volumes, "/" first, then in root path order.
QList<Drive> listDrives();
bool driveReady(const QString& rootPath);
// The root path of the volume a path lies on ("/" when unknown).
QString driveOfPath(const QString& path);

// ---- Paths ----
// Paths use "/", the only separator: "\" and ":" are characters of a name ("a\b.tvt" is one
// file name), so a path read from a file made on Windows is cut where it is read.

// "a/b/c.tvt" -> "c.tvt".
QString fileNamePart(const QString& path);
// "a/b/c.tvt" -> "a/b"; "/c.tvt" -> "/"; "c.tvt" -> "".
QString folderPart(const QString& path);
// "a/b/c.tvt" -> ".tvt" (of the name only: "a.b/c" -> ""); "" when the name has no dot.
QString extensionPart(const QString& path);
// "a/b/c.tvt" -> "c".
QString baseNamePart(const QString& path);
// A folder path ending with exactly one "/" ("/a/b" -> "/a/b/", "/" -> "/").
QString withTrailingSlash(const QString& folder);
// A relative path taken from the given folder; an absolute one as it stands.
QString resolvePath(const QString& folder, const QString& path);

} // namespace platform
