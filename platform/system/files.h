// Whole-file text reads and crash-safe whole-file writes, for small files such as saved games.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Why a read gave nothing: the file is not there at all, or it is there but cannot be read
// (no permission, a directory in its place, an I/O error). Callers treat the two very differently:
// a missing file may be created, an unreadable one must be left alone.
enum class ReadFailure { none, missing, unreadable };

// The contents of a file, byte for byte, up to `maxBytes` of them; nullopt when it is missing or cannot be
// read. `failure`, when given, says which (none on success); `cut`, when given, whether the file went on
// past `maxBytes` (the rest is not read at all, so a huge file costs no more than a small one).
std::optional<std::string> readTextFile(const std::filesystem::path& path, ReadFailure* failure = nullptr,
                                        std::size_t maxBytes = std::numeric_limits<std::size_t>::max(),
                                        bool* cut = nullptr);

// The temporary file a write goes through, in the same folder as the target (so the rename stays on one
// file system).
std::filesystem::path temporaryPathFor(const std::filesystem::path& path);

// Replaces the file with `contents`: writes a temporary file next to it, flushes it to the disk, renames it
// over the old one, then flushes the folder so that the rename itself is on the disk. A crash or a full disk
// leaves either the old file or the new one, never a half-written file. False when the file could not be
// written; the old file is then untouched.
bool writeTextFileAtomically(const std::filesystem::path& path, std::string_view contents);

// For tests of what a crash leaves behind: called at each step of writeTextFileAtomically; returning true
// stops the write dead at that step, cleaning nothing up, as a kill would. Empty (the default) stops nothing.
enum class WriteStep { temporaryWritten, renamed };
using WriteInterruption = std::function<bool(const std::filesystem::path& path, WriteStep step)>;
void setWriteInterruption(WriteInterruption interruption);

}  // namespace platform
