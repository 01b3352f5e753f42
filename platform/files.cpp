/*
 * Reads and writes files as Windows-1252 text or raw bytes, answers questions about files and
 * folders, lists folder entries through case-insensitive wildcard patterns, lists mounted volumes
 * and splits paths on "/". Text reads go through readBinaryFile and fromCp1252. Text writes
 * convert line ends, encode with toCp1252 and hand the bytes to writeBinaryFile, while copyFile
 * streams through writeBinaryFileInPieces. listEntries filters with matchesPattern and sorts with
 * nameLess, and countUnlistableEntries applies the same filters to the raw names readdir gives. No
 * state is kept between calls.
 */
#include "platform/files.h"

#include "platform/codec.h"
#include "platform/file_chunks.h"
#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <system_error>
#include <dirent.h>
#include <sys/stat.h>

namespace platform {
namespace {
// Stores the reason only when the caller asked for one, so each failing branch is a single return.
bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// Only "/" separates folders: "\\" and ":" are characters of a name on this system.
qsizetype lastSeparator(const QString& path) { return path.lastIndexOf(QLatin1Char('/')); }

// Name order: letter case ignored, then as written so that the order is total.
bool nameLess(const QString& a, const QString& b)
{
    // "A" and "a" compare equal here; the tie-break by code point then puts "A" first, giving
    // std::sort the strict order it needs.
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

// Wildcard match of case-folded texts: "*" any run, "?" one character.
bool wildMatch(QStringView name, QStringView pat)
{
    // starP is the last star met in the pattern and starN the name position it was tried from; on
    // a mismatch the star takes one more character. Example: "abxc" against "a*c" matches "a",
    // records the star, fails "c" on "b" and then on "x", matches "c", and ends with p at the
    // pattern's end.
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        // A star first: it stays a wildcard even before a name holding a star itself.
        if (p < pat.size() && pat[p] == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (p < pat.size() && (pat[p] == QLatin1Char('?') || pat[p] == name[n])) {
            ++n;
            ++p;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "abc" matches "abc*"; any other leftover pattern
    // character means the name ended too soon.
    while (p < pat.size() && pat[p] == QLatin1Char('*'))
        ++p;
    return p == pat.size();
}

bool matchOne(const QString& foldedName, QString pat)
{
    // The pattern is case-folded here and the name by matchesPattern, which makes wildMatch
    // case-insensitive; a blank part matches nothing.
    pat = pat.trimmed().toCaseFolded();
    if (pat.isEmpty())
        return false;
    // "*.*" is taken as every name, including names without a dot that wildMatch alone would
    // reject.
    if (pat == QLatin1String("*.*") || wildMatch(foldedName, pat))
        return true;
    // "name.*" also matches "name", as on Windows.
    if (pat.endsWith(QLatin1String(".*")))
        return wildMatch(foldedName, QStringView(pat).chopped(2));
    return false;
}

} // namespace

// ---- Text and binary files ----

QString convertLineEnds(const QString& text, LineEnds ends)
{
    if (ends == LineEnds::Keep)
        return text;
    const QString end = ends == LineEnds::CrLf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString out;
    // The extra sixteenth is only room for LF growing into CR LF.
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            // CR LF is one line end, so its LF is skipped; "a\r\nb\rc\n" with CrLf becomes
            // "a\r\nb\r\nc\r\n".
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            out += end;
        } else if (c == QLatin1Char('\n')) {
            out += end;
        } else {
            out += c;
        }
    }
    return out;
}

bool readTextFile(const QString& path, QString& text, QString* error)
{
    QByteArray bytes;
    // An error from the read passes through unchanged.
    if (!readBinaryFile(path, bytes, error))
        return false;
    text = fromCp1252(bytes);
    return true;
}

bool writeTextFile(const QString& path, const QString& text, LineEnds ends, QString* error, WriteReport* report)
{
    // Line ends are converted before encoding, so the bytes carry the chosen ends.
    return writeBinaryFile(path, toCp1252(convertLineEnds(text, ends)), error, report);
}

bool writeTextLines(const QString& path, const QStringList& lines, LineEnds ends, QString* error,
                    WriteReport* report)
{
    // With Keep the separator is CR LF and the lines are left as they are; each line, the last
    // included, gets an end, and an empty list gives no bytes.
    const QString end = ends == LineEnds::Lf ? QStringLiteral("\n") : QStringLiteral("\r\n");
    QString text;
    for (const QString& line : lines) {
        text += ends == LineEnds::Keep ? line : convertLineEnds(line, ends);
        text += end;
    }
    return writeBinaryFile(path, toCp1252(text), error, report);
}

bool readBinaryFile(const QString& path, QByteArray& bytes, QString* error)
{
    // A folder is refused with its own message before any open is tried.
    if (QFileInfo(path).isDir())
        return fail(error, QStringLiteral("Is a folder"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(error, f.errorString());
    bytes = f.readAll();
    // A read error after a successful open fails the call, so partial content is not reported as
    // read.
    if (f.error() != QFileDevice::NoError)
        return fail(error, f.errorString());
    return true;
}

// ---- Facts about files and folders ----

bool fileExists(const QString& path)
{
    const QFileInfo info(path);
    // A folder at the path counts as no file.
    return info.exists() && !info.isDir();
}

// Works on a whole path or a bare name: "/a/.b" is hidden, "a/b\\.c" is not.
bool isHiddenName(const QString& path)
{
    // The name the system holds: a "\\" in it is a character of the name, not a separator.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).startsWith(QLatin1Char('.'));
}

bool ordinaryFileExists(const QString& path) { return fileExists(path) && !isHiddenName(path); }

bool folderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

qint64 fileLength(const QString& path) { return fileExists(path) ? QFileInfo(path).size() : -1; }

QDateTime fileModified(const QString& path)
{
    return fileExists(path) ? QFileInfo(path).lastModified() : QDateTime();
}

bool copyFile(const QString& from, const QString& to, QString* error, WriteReport* report)
{
    // The same file under another name (a link of either kind) too: written in place, it
    // would be emptied before it is read.
    struct stat source{}, existing{};
    // Equal absolute paths catch the case where the target is missing; equal device and inode,
    // when both exist, catch hard and symbolic links.
    if (QFileInfo(from).absoluteFilePath() == QFileInfo(to).absoluteFilePath()
        || (::stat(QFile::encodeName(from).constData(), &source) == 0
            && ::stat(QFile::encodeName(to).constData(), &existing) == 0 && source.st_dev == existing.st_dev
            && source.st_ino == existing.st_ino))
        return fail(error, QStringLiteral("A file cannot be copied onto itself"));
    // A target that is a folder is refused before the source is opened.
    if (QFileInfo(to).isDir())
        return fail(error, QStringLiteral("A folder of that name exists"));
    if (QFileInfo(from).isDir())
        return fail(error, QStringLiteral("Is a folder"));
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, in.errorString());
    QString readWhy;
    const bool copied = writeBinaryFileInPieces(
        to,
        [&](const PieceWriter& put) {
            // A 64 KiB buffer; a read of 0 is the end of the file, and a false from put stops the
            // copy.
            char buffer[1 << 16];
            for (;;) {
                const qint64 n = in.read(buffer, sizeof buffer);
                if (n < 0) {
                    readWhy = in.errorString();
                    return false;
                }
                if (n == 0)
                    return true;
                if (!put(buffer, n))
                    return false;
            }
        },
        error, report);
    // When the read failed, its reason replaces the writer's in error and report; the outcome set
    // by the writer is kept.
    if (!copied && !readWhy.isEmpty()) {
        if (report)
            report->reason = readWhy;
        return fail(error, readWhy);
    }
    return copied;
}

bool renameFile(const QString& from, const QString& to, QString* error)
{
    // Any existing entry at the target, a folder or link included, stops the rename.
    if (QFileInfo::exists(to))
        return fail(error, QStringLiteral("The target exists"));
    QFile f(from);
    if (!f.rename(to))
        return fail(error, f.errorString());
    return true;
}

bool deleteFile(const QString& path, QString* error)
{
    if (QFileInfo(path).isDir())
        return fail(error, QStringLiteral("Is a folder"));
    QFile f(path);
    if (!f.remove())
        return fail(error, f.errorString());
    return true;
}

bool makeFolder(const QString& path, QString* error)
{
    // An existing folder is a success without touching anything.
    if (folderExists(path))
        return true;
    if (path.isEmpty())
        return fail(error, QStringLiteral("Cannot make the folder"));
    // Each missing folder from the top down, so that a refusal is the system's reason for the
    // folder that stopped it (a parent that is a file, or closed), not a bare failure.
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // full is absolute and clean, so the search starts past the root "/". For "/a/b" the passes
    // make "/a" and then, with end at -1, "/a/b".
    for (qsizetype end = full.indexOf(QLatin1Char('/'), 1);; end = full.indexOf(QLatin1Char('/'), end + 1)) {
        const QByteArray name = QFile::encodeName(end < 0 ? full : full.left(end));
        // The mode is further reduced by the process umask.
        int err = ::mkdir(name.constData(), 0777) == 0 ? 0 : errno;
        if (err == EEXIST) {
            struct stat st{};
            // Something already there must be a folder; stat follows links, so a link to a folder
            // passes and a file gives ENOTDIR.
            err = ::stat(name.constData(), &st) != 0 ? errno : S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
        }
        if (err != 0)
            return fail(error, QString::fromLocal8Bit(std::generic_category().message(err)));
        if (end < 0)
            return true;
    }
}

bool deleteFolder(const QString& path, QString* error)
{
    if (!folderExists(path))
        return fail(error, QStringLiteral("No such folder"));
    // rmdir removes only an empty folder; a non-empty one fails here.
    if (!QDir().rmdir(path))
        return fail(error, QStringLiteral("Cannot remove the folder (is it empty?)"));
    return true;
}

// ---- Directory listings ----

bool matchesPattern(const QString& name, const QString& pattern)
{
    const QString folded = name.toCaseFolded();
    // Empty parts are dropped, so an empty pattern has no parts and matches nothing.
    const QStringList parts = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return std::any_of(parts.begin(), parts.end(), [&](const QString& p) { return matchOne(folded, p); });
}

QStringList listEntries(const QString& folder, const QString& pattern, unsigned what)
{
    // Hidden and System let dot names, broken links and sockets reach the loop, where the flags
    // and the file test decide.
    QDir::Filters filters = QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    if (what & ListFiles)
        filters |= QDir::Files;
    if (what & ListFolders)
        filters |= QDir::Dirs;
    QStringList names;
    // An empty string would make QDir list the current folder.
    if (folder.isEmpty())
        return names;
    // Unsorted, since the order is applied after filtering.
    const QFileInfoList entries = QDir(folder).entryInfoList(filters, QDir::Unsorted);
    for (const QFileInfo& e : entries) {
        const QString name = e.fileName();
        if (!(what & ListHidden) && isHiddenName(name))
            continue;
        // Broken links and sockets are neither files nor folders a user can open.
        if (e.isDir() ? !(what & ListFolders) : !((what & ListFiles) && e.isFile()))
            continue;
        if (matchesPattern(name, pattern))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), nameLess);
    return names;
}

bool nameInSystemCharset(const QByteArray& raw)
{
    // Decoded as the listing decodes a name: a leading byte-order mark is a character of it.
    QStringDecoder decode(QStringConverter::System, QStringConverter::Flag::ConvertInitialBom);
    // With a UTF-8 system, the single byte 0xE9 decodes to U+FFFD, which encodes as three other
    // bytes, so the comparison fails.
    return QFile::encodeName(decode(raw)) == raw;
}

int countUnlistableEntries(const QString& folder, const QString& pattern, unsigned what)
{
    if (folder.isEmpty())
        return 0;
    // The names as the system holds them: the toolkit's listing gives them back decoded only.
    DIR* d = ::opendir(QFile::encodeName(folder).constData());
    if (!d)
        return 0;
    int count = 0;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray raw(e->d_name);
        // Only names that do not survive decoding are counted; the dot entries never are.
        if (raw == "." || raw == ".." || nameInSystemCharset(raw))
            continue;
        const QString name = QFile::decodeName(raw);
        if (!(what & ListHidden) && isHiddenName(name))
            continue;
        struct stat st;
        // Looked up by raw bytes in the open folder and following links, as listEntries does; an
        // entry that cannot be looked up is skipped.
        if (::fstatat(::dirfd(d), e->d_name, &st, 0) != 0)
            continue;
        // Only folders and regular files count, as in listEntries.
        if (S_ISDIR(st.st_mode) ? !(what & ListFolders) : !((what & ListFiles) && S_ISREG(st.st_mode)))
            continue;
        if (matchesPattern(name, pattern))
            ++count;
    }
    ::closedir(d);
    return count;
}

bool folderListable(const QString& folder)
{
    if (!folderExists(folder))
        return false;
    const QFileInfo info(folder);
    // Listing needs read permission for the names and search permission to look at the entries.
    return info.isReadable() && info.isExecutable();
}

QList<Drive> listDrives()
{
    QList<Drive> drives;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        // Invalid volumes and a repeated root path are skipped; the first one seen is kept.
        if (!s.isValid())
            continue;
        const QString root = s.rootPath();
        if (std::any_of(drives.begin(), drives.end(), [&](const Drive& d) { return d.rootPath == root; }))
            continue;
        QString label = s.displayName();
        if (label.isEmpty())
            label = root;
        drives.append({root, label});
    }
    // "/" sorts before everything, then plain string order of root paths.
    std::sort(drives.begin(), drives.end(), [](const Drive& a, const Drive& b) {
        if ((a.rootPath == QLatin1String("/")) != (b.rootPath == QLatin1String("/")))
            return a.rootPath == QLatin1String("/");
        return a.rootPath < b.rootPath;
    });
    // The list is never empty.
    if (drives.isEmpty())
        drives.append({QStringLiteral("/"), QStringLiteral("/")});
    return drives;
}

bool driveReady(const QString& rootPath) { return folderListable(rootPath); }

QString driveOfPath(const QString& path)
{
    const QStorageInfo s(path);
    // A path that cannot be placed on a volume gives "/".
    return s.isValid() && !s.rootPath().isEmpty() ? s.rootPath() : QStringLiteral("/");
}

// ---- Paths ----

QString fileNamePart(const QString& path) { return path.mid(lastSeparator(path) + 1); }

QString folderPart(const QString& path)
{
    const qsizetype i = lastSeparator(path);
    if (i < 0)
        return QString();
    // A file in the root keeps "/" as its folder.
    if (i == 0)
        return path.left(1);
    return path.left(i);
}

QString extensionPart(const QString& path)
{
    const QString name = fileNamePart(path);
    // The dot is looked for in the name only; ".profile" has the extension ".profile" and an empty
    // base name.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

QString baseNamePart(const QString& path)
{
    const QString name = fileNamePart(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString withTrailingSlash(const QString& folder)
{
    if (folder.isEmpty())
        return folder;
    QString f = folder;
    // A trailing run of slashes becomes one: "/a///" gives "/a/" and "//" gives "/".
    while (f.size() > 1 && f.endsWith(QLatin1String("//")))
        f.chop(1);
    if (f.endsWith(QLatin1Char('/')))
        return f;
    return f + QLatin1Char('/');
}

QString resolvePath(const QString& folder, const QString& path)
{
    // An empty path stays empty rather than becoming the folder itself.
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return joinPath(folder, path);
}

} // namespace platform
