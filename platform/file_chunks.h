#pragma once
// A binary file written piece by piece, with the guarantee of writeBinaryFile (the old file
// stays as it was unless every piece was written): a large file never stands whole in memory.
#include <QString>
#include <functional>

namespace platform {

// Writes one piece; false once a write failed.
using PieceWriter = std::function<bool(const char* data, qint64 size)>;

// produce hands each piece to put and returns false to give up (or when put failed).
// Nothing is left at the path unless produce succeeded; error says why it failed.
// An existing file keeps its owner, group, mode and every other name it has: where a file
// renamed over it could not (a file with several names, another user's file, a group this
// user cannot give, a folder that takes no new file), it is written in place, its old
// content kept aside meanwhile and put back if the write fails.
bool writeBinaryFileInPieces(const QString& path, const std::function<bool(const PieceWriter& put)>& produce,
                             QString* error = nullptr);

// Up to this size the old content of a file written in place is kept in memory, beyond it
// in a file of the cache folder (a negative value restores the default; for tests).
void setKeptInMemoryLimit(qint64 bytes);

} // namespace platform
