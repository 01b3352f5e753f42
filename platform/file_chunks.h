#pragma once
// A binary file written piece by piece, with the guarantee of writeBinaryFile (the old file
// stays as it was unless every piece was written): a large file never stands whole in memory.
// The writer itself is platform/writer.cpp.
#include "platform/files.h"

#include <QString>
#include <functional>

namespace platform {

// Writes one piece; false once a write failed.
using PieceWriter = std::function<bool(const char* data, qint64 size)>;

// produce hands each piece to put and returns false to give up (or when put failed).
// Nothing is left at the path unless produce succeeded; error says why it failed and report
// what became of the file.
// An existing file keeps its owner, group, mode, access list, extended attributes and every
// other name it has: where a file renamed over it could not (a file with several names,
// another user's file, a group this user cannot give, an attribute the file system or the
// user cannot set, a folder that takes no new file), it is written in place, locked against
// another save, after its old content was copied whole and synced into "NAME (before
// saving).EXT" beside it (in the cache folder where its folder takes no new file, its name
// then also telling which file it came from: see oldContentCopyInCache); that copy
// is put back if the write fails, removed once the new content is synced, and left for the
// user when it could not be put back.
bool writeBinaryFileInPieces(const QString& path, const std::function<bool(const PieceWriter& put)>& produce,
                             QString* error = nullptr, WriteReport* report = nullptr);

// Tests: called with each file the writer creates (a temporary, a copy of an old content)
// and its descriptor, right as it was created; an empty function stops the calls.
void setCreatedFileWatcher(const std::function<void(const QString& path, int fd)>& watcher);

} // namespace platform
