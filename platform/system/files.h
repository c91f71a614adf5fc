// Whole-file text reads and crash-safe whole-file writes, for small files such as saved games.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Why a read gave nothing: the file is not there at all, or it is there but cannot be read
// (no permission, a directory in its place, an I/O error). Callers treat the two very differently:
// a missing file may be created, an unreadable one must be left alone.
enum class ReadFailure { none, missing, unreadable };

// The whole contents of a file, byte for byte; nullopt when it is missing or cannot be read.
// `failure`, when given, says which (none on success).
std::optional<std::string> readTextFile(const std::filesystem::path& path, ReadFailure* failure = nullptr);

// The temporary file a write goes through, in the same folder as the target (so the rename stays on one
// file system).
std::filesystem::path temporaryPathFor(const std::filesystem::path& path);

// Replaces the file with `contents`: writes a temporary file next to it, flushes it to the disk, then renames
// it over the old one. A crash or a full disk leaves either the old file or the new one, never a half-written
// file. False when the file could not be written; the old file is then untouched.
bool writeTextFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace platform
