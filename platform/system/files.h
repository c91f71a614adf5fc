// Whole-file text reads and crash-safe whole-file writes, for small files such as saved games.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Replaces the file with `contents` through a fresh temporary file next to it and a rename, flushing both to
// the disk: a crash or a full disk leaves either the old file or the new one, never a half-written file.
// False when the file could not be written; the old file is then untouched.
bool writeTextFileAtomically(const std::filesystem::path& path, std::string_view contents);

// Files of one folder, by name, with their new contents.
using FileSet = std::map<std::string, std::string>;

// Replaces every file of the set at once: a crash at any moment leaves the folder with all of them old or,
// once finishInterruptedWrite has run at the next start, all of them new. Each is written to a temporary file
// of a fresh name, created exclusively (whatever stands in the folder is never followed or reused); with more
// than one file, a commit record naming the temporaries goes to the disk before any of them is renamed into
// place. `durable` false skips the flushes to the disk: a kill of the program still leaves old or new, a
// power cut may not. Returns the cause of a failure ("" on success); the old files are then all in place.
std::string writeFilesTogether(const std::filesystem::path& folder, const FileSet& files,
                               bool durable = true);

// What finishInterruptedWrite found and did.
struct WriteRecovery {
    std::vector<std::string> finished;            // files a complete commit record put in place
    bool droppedIncomplete = false;               // a commit record cut short, dropped with its temporaries
    std::vector<std::string> removedTemporaries;  // temporaries of writes cut short, removed
};
// At start-up, before the files are read: completes the commit record a crash left (its renames redone), or
// drops it when it is incomplete, then removes every temporary of one of the `names` that a write cut short
// left (plain files only, under the names the writes give them).
WriteRecovery finishInterruptedWrite(const std::filesystem::path& folder, const std::set<std::string>& names);

// The commit record of writeFilesTogether.
inline constexpr const char* commitRecordName = "commit.txt";

// Creates a file that was not there and writes it; fails, touching nothing, when anything at all stands at
// `path` (a file, a folder, a link or a pipe). Returns the cause of a failure ("" on success).
std::string writeNewFile(const std::filesystem::path& path, std::string_view contents, bool durable = true);

// For tests of what a crash or a failing disk does: called at each step of a write. `stop` ends the write
// dead at that step, cleaning nothing up, as a kill would; `fail` makes the step fail as a full disk would.
enum class WriteStep {
    writingTemporary,    // a file's temporary is about to be written (path: the file)
    temporariesWritten,  // every temporary is written (path: the folder)
    recordWritten,       // the commit record is written under its own temporary name
    committed,           // the commit record is in place; nothing is renamed yet
    renamedOne,          // the first file is in place (a set of several)
    renamed,             // every file is in place; the record is still there
};
enum class StepOutcome { proceed, stop, fail };
using WriteInterruption = std::function<StepOutcome(const std::filesystem::path& path, WriteStep step)>;
void setWriteInterruption(WriteInterruption interruption);

// An exclusive hold on a folder for the life of the object, so that two programs never write one folder at
// once. The system releases it when the program ends, however it ends.
class FolderLock {
  public:
    enum class Result { held, inUse, unsupported };
    // Takes the folder's lock; `inUse` when another program holds it, `unsupported` when the folder or its
    // file system cannot be locked (the folder is then used without one).
    static std::pair<FolderLock, Result> take(const std::filesystem::path& folder);
    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

  private:
    int fd_ = -1;
};

}  // namespace platform
