#pragma once
// A binary file written piece by piece, with the guarantee of writeBinaryFile (a temporary
// file renamed over the target once every piece was written): a large file never stands
// whole in memory.
#include <QString>
#include <functional>

namespace platform {

// Writes one piece; false once a write failed.
using PieceWriter = std::function<bool(const char* data, qint64 size)>;

// produce hands each piece to put and returns false to give up (or when put failed).
// Nothing is left at the path unless produce succeeded; error says why it failed.
bool writeBinaryFileInPieces(const QString& path, const std::function<bool(const PieceWriter& put)>& produce,
                             QString* error = nullptr);

} // namespace platform
