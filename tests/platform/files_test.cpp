/*
 * Tests the platform file layer on real files in a temporary folder. It covers Windows-1252 text
 * reading and writing with line-end conversion, and saves that either replace a file whole or
 * leave it as it was. It also covers binary files, facts about files and folders, copying,
 * renaming and deleting, wildcard matching and sorted listings, and mounted drives. Path splitting
 * only at "/" and the choice of the settings folder are checked too. FilesTest gives each test a
 * fresh folder and builds files in it, and several tests count the folder's entries afterwards to
 * show that no temporary file was left behind.
 */
#include "platform/files.h"

#include "platform/file_chunks.h"
#include "platform/folders.h"

#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <system_error>
#include <gtest/gtest.h>

namespace {

using platform::LineEnds;

// A temporary folder with helpers to make files in it.
class FilesTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // Creates or truncates the named file, writes the bytes and returns its full path; a failed
    // open is recorded as a non-fatal failure, so the test goes on.
    QString make(const QString& name, const QByteArray& bytes = "x") const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write(bytes);
        return path(name);
    }
    // Hidden names are included and "." and ".." are not, so a leftover temporary file of any name
    // changes the list.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
    // A new folder per test, removed with its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

// ---- Text files ----

const QStringList kFixtureLines = {QStringLiteral("Résistance 4,7 kΩ"), QStringLiteral("€ 12 – “ok”"), QString(),
                                   QStringLiteral("fin")};

TEST_F(FilesTest, TextLinesAreWrittenInWindows1252WithCrLf)
{
    const QString out = path(QStringLiteral("lines.txt"));
    QString error;
    // The output must equal the fixture byte for byte; the reading test shows the fixture ends
    // "fin" with CR LF, so the last line is followed by a line end too.
    ASSERT_TRUE(platform::writeTextLines(out, kFixtureLines, LineEnds::CrLf, &error)) << error.toStdString();
    // "Ω" has no form in the code page and is written as "?".
    EXPECT_EQ(readBytes(out), readBytes(fixturePath(QStringLiteral("platform/cp1252-lines.txt"))));
}

TEST_F(FilesTest, TextFileIsReadFromWindows1252)
{
    QString text;
    ASSERT_TRUE(platform::readTextFile(fixturePath(QStringLiteral("platform/cp1252-lines.txt")), text));
    // Reading keeps the CR LF pairs as they are and gives the plain "?" that stands in the file
    // where Ω was written.
    EXPECT_EQ(text, QStringLiteral("Résistance 4,7 k?\r\n€ 12 – “ok”\r\n\r\nfin\r\n"));
}

TEST_F(FilesTest, TextWithMixedLineEndsIsWrittenWithCrLf)
{
    const QString out = path(QStringLiteral("t.txt"));
    // LF, CR LF and a lone CR each become CR LF; with no line-end argument the text is written
    // unchanged, as the LF and CR LF kept side by side show.
    ASSERT_TRUE(platform::writeTextFile(out, QStringLiteral("a\nb\r\nc\rd\n"), LineEnds::CrLf));
    EXPECT_EQ(readBytes(out), QByteArray("a\r\nb\r\nc\r\nd\r\n"));
    ASSERT_TRUE(platform::writeTextFile(out, QStringLiteral("a\nb\r\n")));
    EXPECT_EQ(readBytes(out), QByteArray("a\nb\r\n")) << "kept as written by default";
}

struct LineEndCase {
    const char* text;
    LineEnds ends;
    const char* expected;
};

class LineEndConversion : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(LineEndConversion, ConvertsEveryKindOfLineEnd)
{
    EXPECT_EQ(platform::convertLineEnds(QString::fromLatin1(GetParam().text), GetParam().ends),
              QString::fromLatin1(GetParam().expected));
}

// In "\r\n\n\r" the first pair is one line end and the LF and the lone CR are one each, giving
// three CR LF; Keep leaves a mixture untouched; an empty text stays empty.
INSTANTIATE_TEST_SUITE_P(Table, LineEndConversion,
                         ::testing::Values(LineEndCase{"a\nb", LineEnds::CrLf, "a\r\nb"},
                                           LineEndCase{"a\r\nb", LineEnds::CrLf, "a\r\nb"},
                                           LineEndCase{"a\rb", LineEnds::CrLf, "a\r\nb"},
                                           LineEndCase{"\r\n\n\r", LineEnds::CrLf, "\r\n\r\n\r\n"},
                                           LineEndCase{"a\r\nb\r", LineEnds::Lf, "a\nb\n"},
                                           LineEndCase{"a\r\n\nb", LineEnds::Keep, "a\r\n\nb"},
                                           LineEndCase{"", LineEnds::CrLf, ""}));

TEST_F(FilesTest, ReadingAMissingFileFailsWithAReason)
{
    QString text = QStringLiteral("before"), error;
    // A failed read fills the reason and leaves the caller's text as it was, so the old value
    // survives the failure.
    EXPECT_FALSE(platform::readTextFile(path(QStringLiteral("none.txt")), text, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(text, QStringLiteral("before"));
    EXPECT_FALSE(platform::readTextFile(dir.path(), text, &error)) << "a folder is not a file";
}

// ---- Atomic saving ----

TEST_F(FilesTest, SavingReplacesTheOldFileAndLeavesNoTemporaryFile)
{
    // The old content is longer than the new, so leftover bytes from the old file would show in
    // the read-back; the single entry shows no temporary file remains.
    const QString out = make(QStringLiteral("doc.tvd"), "old content, longer than the new");
    ASSERT_TRUE(platform::writeTextFile(out, QStringLiteral("new")));
    EXPECT_EQ(readBytes(out), QByteArray("new"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("doc.tvd")});
}

TEST_F(FilesTest, SavingOverAFolderFailsAndLeavesTheFolder)
{
    const QString target = path(QStringLiteral("doc.tvd"));
    // A folder stands where the file should go: both text and binary saves must fail, and the
    // folder must stay with nothing added beside it.
    ASSERT_TRUE(QDir().mkdir(target));
    QString error;
    EXPECT_FALSE(platform::writeTextFile(target, QStringLiteral("x"), LineEnds::CrLf, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(entries(), QStringList{QStringLiteral("doc.tvd")}) << "no temporary file left behind";
    EXPECT_FALSE(platform::writeBinaryFile(target, "x"));
}

TEST_F(FilesTest, SavingIntoAMissingFolderFails)
{
    QString error;
    EXPECT_FALSE(platform::writeTextFile(path(QStringLiteral("no/such/doc.tvd")), QStringLiteral("x"), LineEnds::CrLf, &error));
    EXPECT_FALSE(error.isEmpty());
}

// A write the system refuses half-way (a full disk; here a file-size limit, which fails the
// same way) is reported with the system's reason, whatever the size of the file, and leaves
// the old file as it was.
class SavingPastTheLimit : public FilesTest, public ::testing::WithParamInterface<int> {};

TEST_P(SavingPastTheLimit, FailsWithTheSystemsReasonAndKeepsTheOldFile)
{
    // The copy's source is written before the limit is set, so only the copy itself reaches the
    // limit.
    const QString out = make(QStringLiteral("doc.tvd"), "old");
    const QString source = make(QStringLiteral("source.bin"), QByteArray(GetParam(), 'b'));
    const QString copy = make(QStringLiteral("copy.bin"), "old copy");
    QString error, textError, copyError, piecesError;
    bool saved = true, textSaved = true, copied = true, piecesSaved = true;
    {
        // The limit is held by an object scoped to this block, and every parameter is above its
        // 4096 bytes.
        const LimiteTailleFichiers limit(4096);
        saved = platform::writeBinaryFile(out, QByteArray(GetParam(), 'x'), &error);
        textSaved = platform::writeTextFile(out, QString(GetParam(), QLatin1Char('t')), LineEnds::Keep, &textError);
        copied = platform::copyFile(source, copy, &copyError);
        // Writes under the limit each, so that only their sum goes past it.
        piecesSaved = platform::writeBinaryFileInPieces(
            out,
            [&](const platform::PieceWriter& put) {
                // Pieces of 1000 bytes, the last cut to what remains: for 4097 that is four full
                // pieces and one of 97, each under the limit; a refused piece ends the writer with
                // false.
                const QByteArray piece(1000, 'p');
                for (int done = 0; done < GetParam(); done += piece.size())
                    if (!put(piece.constData(), std::min<qint64>(piece.size(), GetParam() - done)))
                        return false;
                return true;
            },
            &piecesError);
    }
    EXPECT_FALSE(saved) << "a file cut short must not be reported as saved";
    // Each of the four ways of writing must report exactly the limit's reason text, not a generic
    // failure.
    EXPECT_EQ(error, LimiteTailleFichiers::Raison());
    EXPECT_FALSE(textSaved);
    EXPECT_EQ(textError, LimiteTailleFichiers::Raison());
    EXPECT_FALSE(copied);
    EXPECT_EQ(copyError, LimiteTailleFichiers::Raison());
    EXPECT_FALSE(piecesSaved);
    EXPECT_EQ(piecesError, LimiteTailleFichiers::Raison());
    // The target and the copy keep their old bytes, and only doc.tvd, source.bin and copy.bin
    // remain in the folder.
    EXPECT_EQ(readBytes(out), QByteArray("old"));
    EXPECT_EQ(readBytes(copy), QByteArray("old copy"));
    EXPECT_EQ(entries().size(), 3) << "no temporary file left behind";
}

// Past the limit by one byte, a few kilobytes (once kept in a buffer until the end), and
// more than a buffer.
INSTANTIATE_TEST_SUITE_P(Sizes, SavingPastTheLimit, ::testing::Values(4097, 10000, 300000));

// ---- Binary files and facts ----

TEST_F(FilesTest, BinaryFilesKeepEveryByte)
{
    QByteArray all;
    // 512 bytes run through every value twice, zero and the high bytes included, so any text
    // conversion or cut at a zero byte would show.
    for (int i = 0; i < 512; ++i)
        all.append(char(i & 0xFF));
    const QString out = path(QStringLiteral("b.bin"));
    ASSERT_TRUE(platform::writeBinaryFile(out, all));
    QByteArray back;
    ASSERT_TRUE(platform::readBinaryFile(out, back));
    EXPECT_EQ(back, all);
    EXPECT_EQ(platform::fileLength(out), 512);
}

TEST_F(FilesTest, FactsAboutFilesAndFolders)
{
    const QString f = make(QStringLiteral("a.tvt"), "12345");
    EXPECT_TRUE(platform::fileExists(f));
    EXPECT_FALSE(platform::folderExists(f));
    EXPECT_EQ(platform::fileLength(f), 5);
    // The modification time is only required to be within 60 seconds of now.
    EXPECT_TRUE(platform::fileModified(f).isValid());
    EXPECT_LE(qAbs(platform::fileModified(f).secsTo(QDateTime::currentDateTime())), 60);

    EXPECT_FALSE(platform::fileExists(dir.path())) << "a folder is not a file";
    EXPECT_TRUE(platform::folderExists(dir.path()));
    // fileLength gives -1 for a folder as for a missing path, so -1 alone does not tell which.
    EXPECT_EQ(platform::fileLength(dir.path()), -1);

    const QString none = path(QStringLiteral("none"));
    EXPECT_FALSE(platform::fileExists(none));
    EXPECT_EQ(platform::fileLength(none), -1);
    EXPECT_FALSE(platform::fileModified(none).isValid());
    // An empty path is not a folder.
    EXPECT_FALSE(platform::folderExists(QString()));
}

// Only the file's own name makes it hidden; the folders it lies in do not count.
TEST_F(FilesTest, AnOrdinaryFileIsAFileThatIsNotHidden)
{
    // A name starting with a dot is hidden while a hidden parent folder does not count; "\\" is an
    // ordinary character, so "..\\c.LNG" starts with a dot and "d\\.e.LNG" does not; a folder and
    // a missing path are not ordinary files.
    ASSERT_TRUE(platform::makeFolder(path(QStringLiteral(".config"))));
    const struct {
        QString chemin;
        bool ordinaire;
    } cas[] = {
        {make(QStringLiteral("a.LNG"), "x"), true},
        {make(QStringLiteral(".cache.LNG"), "x"), false},
        {make(QStringLiteral(".config/b.LNG"), "x"), true},
        // "\\" is a character of a name here: only the name's own first character counts.
        {make(QStringLiteral("..\\c.LNG"), "x"), false},
        {make(QStringLiteral("d\\.e.LNG"), "x"), true},
        {path(QStringLiteral(".config")), false},
        {path(QStringLiteral("none.LNG")), false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(platform::ordinaryFileExists(c.chemin), c.ordinaire) << c.chemin.toStdString();
}

TEST_F(FilesTest, CopyReplacesTheTarget)
{
    const QString from = make(QStringLiteral("from.tvt"), "new bytes");
    const QString to = make(QStringLiteral("to.tvt"), "old");
    ASSERT_TRUE(platform::copyFile(from, to));
    EXPECT_EQ(readBytes(to), QByteArray("new bytes"));
    // The source keeps its bytes after the copy.
    EXPECT_EQ(readBytes(from), QByteArray("new bytes"));
}

TEST_F(FilesTest, FailedCopiesLeaveTheTarget)
{
    const QString to = make(QStringLiteral("to.tvt"), "old");
    QString error;
    // Copying from a missing file, onto the same file and from a folder each fail, and none of
    // them touches the target's bytes.
    EXPECT_FALSE(platform::copyFile(path(QStringLiteral("none")), to, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(platform::copyFile(to, to, &error)) << "onto itself";
    EXPECT_FALSE(platform::copyFile(dir.path(), to, &error)) << "a folder";
    EXPECT_EQ(readBytes(to), QByteArray("old"));
}

TEST_F(FilesTest, RenameDeleteAndFolders)
{
    const QString a = make(QStringLiteral("a"), "A");
    const QString b = make(QStringLiteral("b"), "B");
    // renameFile does not replace an existing target, and b keeps its content.
    EXPECT_FALSE(platform::renameFile(a, b)) << "the target exists";
    EXPECT_EQ(readBytes(b), QByteArray("B"));
    ASSERT_TRUE(platform::renameFile(a, path(QStringLiteral("c"))));
    EXPECT_FALSE(platform::fileExists(a));

    ASSERT_TRUE(platform::deleteFile(b));
    EXPECT_FALSE(platform::fileExists(b));
    EXPECT_FALSE(platform::deleteFile(b)) << "already gone";

    const QString deep = path(QStringLiteral("x/y/z"));
    // makeFolder makes the missing parents x and y too, and succeeds again when the folder already
    // exists.
    ASSERT_TRUE(platform::makeFolder(deep));
    EXPECT_TRUE(platform::folderExists(deep));
    EXPECT_TRUE(platform::makeFolder(deep)) << "an existing folder is fine";
    // "c" is the file renamed from a above, so no folder can be made beneath it.
    EXPECT_FALSE(platform::makeFolder(path(QStringLiteral("c/sub")))) << "under a file";
    EXPECT_FALSE(platform::deleteFile(deep)) << "not a file";
    // deleteFile refuses a folder, and deleteFolder refuses one that still holds entries.
    EXPECT_FALSE(platform::deleteFolder(path(QStringLiteral("x/y")))) << "not empty";
    EXPECT_TRUE(platform::deleteFolder(deep));
    EXPECT_FALSE(platform::folderExists(deep));
}

// ---- Listings ----

struct PatternCase {
    const char* name;
    const char* pattern;
    bool matches;
};

class PatternMatch : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternMatch, FollowsWindowsWildcards)
{
    EXPECT_EQ(platform::matchesPattern(QString::fromUtf8(GetParam().name), QString::fromUtf8(GetParam().pattern)),
              GetParam().matches);
}

// Matching ignores case, Ç included; "*.*" matches a name without a dot, as does "README.*"
// against "readme"; "?" is exactly one character; ";" separates patterns; an empty pattern matches
// nothing; "*ab?" has to pass the first "ab" in "abcabd" to match.
INSTANTIATE_TEST_SUITE_P(
    Table, PatternMatch,
    ::testing::Values(PatternCase{"Board.TVT", "*.tvt", true}, PatternCase{"board.tvt", "*.TVT", true},
                      PatternCase{"board.tvtx", "*.tvt", false}, PatternCase{"board.tvt.bak", "*.tvt", false},
                      PatternCase{"FRANÇAIS.lng", "*.LNG", true}, PatternCase{"français.LNG", "FRANÇAIS.*", true},
                      PatternCase{"README", "*.*", true}, PatternCase{"README", "*", true},
                      PatternCase{"readme", "README.*", true}, PatternCase{"readme.txt", "README.*", true},
                      PatternCase{"a1.tvd", "a?.tvd", true}, PatternCase{"a12.tvd", "a?.tvd", false},
                      PatternCase{"x.gif", "*.bmp;*.gif", true}, PatternCase{"x.png", "*.bmp; *.gif", false},
                      PatternCase{"abcabd", "*ab?", true}, PatternCase{"x", "", false},
                      // A name may hold a star itself: the pattern's stars stay wildcards.
                      PatternCase{"*TAVR", "*", true}, PatternCase{"*a.tvt", "*.tvt", true},
                      PatternCase{"a*b.tvt", "a*", true}, PatternCase{"*", "*x", false}));

TEST_F(FilesTest, ListingMatchesWithoutCaseInNameOrder)
{
    for (const char* n : {"b.TVT", "A.tvt", "Z.Tvt", "c.tvd", ".hidden.tvt", "a.tvt"})
        make(QString::fromLatin1(n));
    QDir().mkdir(path(QStringLiteral("folder.tvt")));
    QDir().mkdir(path(QStringLiteral(".config")));
    QDir().mkdir(path(QStringLiteral("Beta")));

    // The order ignores case, with "A.tvt" before "a.tvt"; hidden names appear only when the third
    // argument is true, and matching folders are left out of listFiles.
    EXPECT_EQ(platform::listFiles(dir.path(), QStringLiteral("*.tvt")),
              (QStringList{"A.tvt", "a.tvt", "b.TVT", "Z.Tvt"}));
    EXPECT_EQ(platform::listFiles(dir.path(), QStringLiteral("*.TVT"), true),
              (QStringList{".hidden.tvt", "A.tvt", "a.tvt", "b.TVT", "Z.Tvt"}));
    EXPECT_EQ(platform::listFiles(dir.path(), QStringLiteral("*.*")),
              (QStringList{"A.tvt", "a.tvt", "b.TVT", "c.tvd", "Z.Tvt"}));
    // "Beta" matches no pattern here and is still listed, so listFolders takes every visible
    // folder.
    EXPECT_EQ(platform::listFolders(dir.path()), (QStringList{"Beta", "folder.tvt"}));
    EXPECT_EQ(platform::listFolders(dir.path(), true), (QStringList{".config", "Beta", "folder.tvt"}));
    // With both flags, the matching folder is merged into the files' order.
    EXPECT_EQ(platform::listEntries(dir.path(), QStringLiteral("*.tvt"), platform::ListFiles | platform::ListFolders),
              (QStringList{"A.tvt", "a.tvt", "b.TVT", "folder.tvt", "Z.Tvt"}));
}

TEST_F(FilesTest, AMissingFolderListsNothing)
{
    // A missing folder and an empty path both give an empty list; folderListable is what tells a
    // missing folder from an empty one.
    EXPECT_TRUE(platform::listFiles(path(QStringLiteral("none"))).isEmpty());
    EXPECT_TRUE(platform::listFiles(QString()).isEmpty());
    EXPECT_FALSE(platform::folderListable(path(QStringLiteral("none"))));
    EXPECT_TRUE(platform::folderListable(dir.path()));
}

TEST(Drives, AreTheMountedVolumesWithTheRootFirst)
{
    const QList<platform::Drive> drives = platform::listDrives();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.first().rootPath, QStringLiteral("/"));
    EXPECT_TRUE(platform::driveReady(QStringLiteral("/")));
    EXPECT_FALSE(platform::driveReady(QStringLiteral("/no/such/volume")));
    QTemporaryDir tmp;
    // The drive of a temporary folder must be the rootPath of one of the listed drives.
    const QString drive = platform::driveOfPath(tmp.path());
    EXPECT_TRUE(std::any_of(drives.begin(), drives.end(), [&](const platform::Drive& d) { return d.rootPath == drive; }))
        << drive.toStdString();
    for (const platform::Drive& d : drives)
        EXPECT_FALSE(d.displayName.isEmpty());
}

// ---- Paths ----

struct PathCase {
    const char* path;
    const char* fileName;
    const char* folder;
    const char* extension;
    const char* baseName;
};

class PathSplit : public ::testing::TestWithParam<PathCase> {};

// Only "/" separates: "\\" and ":" are characters of a name, as the system holds it.
TEST_P(PathSplit, SplitsAtSlashesOnly)
{
    const QString p = QString::fromLatin1(GetParam().path);
    EXPECT_EQ(platform::fileNamePart(p), QString::fromLatin1(GetParam().fileName));
    EXPECT_EQ(platform::folderPart(p), QString::fromLatin1(GetParam().folder));
    EXPECT_EQ(platform::extensionPart(p), QString::fromLatin1(GetParam().extension));
    EXPECT_EQ(platform::baseNamePart(p), QString::fromLatin1(GetParam().baseName));
}

// fileNamePart takes what follows the last "/" and folderPart what precedes it, keeping "/" for a
// name at the root; the extension starts at the file name's last dot, so "v1.2\\board" gives
// ".2\\board", while a dot in a folder ("/v1.2/board") gives none; a closing "/" leaves an empty
// name.
INSTANTIATE_TEST_SUITE_P(Table, PathSplit,
                         ::testing::Values(PathCase{"/home/u/board.tvd", "board.tvd", "/home/u", ".tvd", "board"},
                                           PathCase{"C:\\Circuits\\Amp.TVD", "C:\\Circuits\\Amp.TVD", "", ".TVD",
                                                    "C:\\Circuits\\Amp"},
                                           PathCase{"/data\\lib\\x.tvt", "data\\lib\\x.tvt", "/", ".tvt", "data\\lib\\x"},
                                           PathCase{"/u/a:b.tvt", "a:b.tvt", "/u", ".tvt", "a:b"},
                                           PathCase{"/u/x:y\\z.tvd", "x:y\\z.tvd", "/u", ".tvd", "x:y\\z"},
                                           PathCase{"/u/v1.2\\board", "v1.2\\board", "/u", ".2\\board", "v1"},
                                           PathCase{"/u/b\\", "b\\", "/u", "", "b\\"},
                                           PathCase{"/board.tvd", "board.tvd", "/", ".tvd", "board"},
                                           PathCase{"board", "board", "", "", "board"},
                                           PathCase{"/v1.2/board", "board", "/v1.2", "", "board"},
                                           PathCase{"/a/b/", "", "/a/b", "", ""},
                                           PathCase{"a.b.c", "a.b.c", "", ".c", "a.b"}));

struct SlashCase {
    const char* folder;
    const char* withSlash;
};

class TrailingSlash : public ::testing::TestWithParam<SlashCase> {};

// A closing "\\" or ":" is the last character of the folder's name, not a separator.
TEST_P(TrailingSlash, EndsWithExactlyOneSlash)
{
    EXPECT_EQ(platform::withTrailingSlash(QString::fromLatin1(GetParam().folder)),
              QString::fromLatin1(GetParam().withSlash));
}

// Repeated closing slashes become one, "/" and the empty string stay as they are, and a closing
// "\\" or ":" gets "/" added after it.
INSTANTIATE_TEST_SUITE_P(Table, TrailingSlash,
                         ::testing::Values(SlashCase{"/a/b", "/a/b/"}, SlashCase{"/a/b/", "/a/b/"},
                                           SlashCase{"/a/b//", "/a/b/"}, SlashCase{"/", "/"}, SlashCase{"", ""},
                                           SlashCase{"/a/b\\", "/a/b\\/"}, SlashCase{"/a/b\\\\", "/a/b\\\\/"},
                                           SlashCase{"/a/b\\/", "/a/b\\/"}, SlashCase{"/a/c:", "/a/c:/"},
                                           SlashCase{"\\", "\\/"}));

struct SameFolderCase {
    const char* a;
    const char* b;
    bool same;
};

class SameFolder : public ::testing::TestWithParam<SameFolderCase> {};

// Paths relative to a folder holding "a\\b" and "a/b"; "m" is missing, so that its paths
// are compared as written.
TEST_P(SameFolder, ComparesFoldersWithTheirWholeNames)
{
    QTemporaryDir dir;
    // Here "a\\b" is one folder whose name holds a backslash, and "a/b" is b inside a; both exist,
    // so the two are different folders.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a\\b")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a/b")));
    const QString a = dir.filePath(QString::fromLatin1(GetParam().a));
    const QString b = dir.filePath(QString::fromLatin1(GetParam().b));
    EXPECT_EQ(platform::sameFolder(a, b), GetParam().same);
    EXPECT_EQ(platform::sameFolder(b, a), GetParam().same);
}

// A "." segment or a closing "/" does not change the folder; a backslash is never a separator,
// whether the folder exists or not, so "m\\n\\" and "m\\n" differ.
INSTANTIATE_TEST_SUITE_P(Table, SameFolder,
                         ::testing::Values(SameFolderCase{"a/b", "a/b/", true}, SameFolderCase{"a/./b", "a/b", true},
                                           SameFolderCase{"a\\b", "a\\b/", true}, SameFolderCase{"a\\b", "a/b", false},
                                           SameFolderCase{"m/n", "m/./n/", true}, SameFolderCase{"m\\n", "m/n", false},
                                           SameFolderCase{"m\\n\\", "m\\n", false}));

// Where the program folder cannot be written, the settings go to the user's configuration
// folder, made when missing; where it cannot be made it is still that path, and the reason is
// the system's for the folder that stopped it (a file would only be told missing there).
struct SettingsFolderCase {
    const char* name;
    bool programFolderThere; // a folder of its own: the settings stay there
    const char* xdg;         // XDG_CONFIG_HOME under the test's folder ("" unset)
    const char* home;        // HOME under the test's folder
    const char* file;        // an ordinary file made under the test's folder first, or ""
    const char* folder;      // the expected settings folder under the test's folder
    int err;                 // the expected reason's error number (0 none)
};
// Shows a case by its name in test output instead of its raw bytes.
void PrintTo(const SettingsFolderCase& c, std::ostream* os) { *os << c.name; }

class SettingsFolders : public ::testing::TestWithParam<SettingsFolderCase> {};

TEST_P(SettingsFolders, AreMadeOrTellWhyNot)
{
    const SettingsFolderCase& c = GetParam();
    QTemporaryDir dir;
    // Turns a name relative to the test's folder into the encoded path bytes that the environment
    // variables take.
    const auto under = [&](const char* v) { return QFile::encodeName(dir.filePath(QString::fromUtf8(v))); };
    // cfg and program are made for every case; home is never made, so its case shows the whole
    // .config/Tavrin chain being made.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("cfg"))));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("program"))));
    // A plain file where a folder is needed is what gives ENOTDIR.
    if (*c.file) {
        ASSERT_TRUE(QFile(dir.filePath(QString::fromUtf8(c.file))).open(QIODevice::WriteOnly));
    }
    // "gone" is never made, so every case but the first sets a missing program folder and falls
    // through to the configuration folder.
    platform::setProgramFolder(dir.filePath(QString::fromLatin1(c.programFolderThere ? "program" : "gone")));
    platform::setSettingsFolder(QString());
    // The reason starts non-empty, so an empty result proves settingsFolder cleared it.
    QString why = QStringLiteral("not cleared");
    QString folder, written;
    {
        // The environment values are held by objects scoped to this block; an empty xdg field
        // passes an empty value; settingsFileToWrite must give the same reason as settingsFolder.
        const EnvironmentValue xdg("XDG_CONFIG_HOME", *c.xdg ? under(c.xdg) : QByteArray());
        const EnvironmentValue home("HOME", under(c.home));
        folder = platform::settingsFolder(&why);
        QString whyToo;
        written = platform::settingsFileToWrite(QStringLiteral("Tavrin.LND"), &whyToo);
        EXPECT_EQ(whyToo, why);
    }
    // Clearing the program folder keeps this setting from carrying into later tests.
    platform::setProgramFolder(QString());
    const QString expected = dir.filePath(QString::fromUtf8(c.folder));
    EXPECT_EQ(folder.toStdString(), expected.toStdString());
    EXPECT_EQ(written, expected + QStringLiteral("/Tavrin.LND"));
    // The reason must be the system's message for the error number, read in the local encoding, or
    // empty when it is 0; the folder must exist exactly when there is no error.
    EXPECT_EQ(why.toStdString(),
              c.err == 0 ? std::string() : QString::fromLocal8Bit(std::generic_category().message(c.err)).toStdString());
    EXPECT_EQ(QFileInfo(expected).isDir(), c.err == 0);
}

// Where a file blocks the way, above the chosen folder or in its place, the folder is still
// returned as that path but is not made, and the reason is ENOTDIR's message.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsFolders,
    ::testing::Values(SettingsFolderCase{"TheProgramFolderItself", true, "cfg", "home", "", "program", 0},
                      SettingsFolderCase{"MadeUnderXdgConfigHome", false, "cfg", "home", "", "cfg/Tavrin", 0},
                      SettingsFolderCase{"MadeUnderTheHomeFolder", false, "", "home", "", "home/.config/Tavrin", 0},
                      SettingsFolderCase{"XdgConfigHomeUnderAFile", false, "blocker/cfg", "home", "blocker",
                                         "blocker/cfg/Tavrin", ENOTDIR},
                      SettingsFolderCase{"AFileInItsPlace", false, "cfg", "home", "cfg/Tavrin", "cfg/Tavrin", ENOTDIR},
                      SettingsFolderCase{"HomeFolderUnderAFile", false, "", "blocker/home", "blocker",
                                         "blocker/home/.config/Tavrin", ENOTDIR}),
    [](const ::testing::TestParamInfo<SettingsFolderCase>& i) { return std::string(i.param.name); });

TEST(Paths, Resolution)
{
    // A relative path is joined to the base, and an absolute one is returned as it is.
    EXPECT_EQ(platform::resolvePath(QStringLiteral("/work"), QStringLiteral("lib/x.tvt")), QStringLiteral("/work/lib/x.tvt"));
    EXPECT_EQ(platform::resolvePath(QStringLiteral("/work"), QStringLiteral("/abs/x.tvt")), QStringLiteral("/abs/x.tvt"));
}

} // namespace
