#include "platform/system/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <system_error>

namespace platform {

namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

WriteInterruption& interruption() {
    static WriteInterruption hook;
    return hook;
}

StepOutcome at(const fs::path& path, WriteStep step) {
    return interruption() ? interruption()(path, step) : StepOutcome::proceed;
}

std::string causeOf(int error) { return std::strerror(error); }

// The folder's entries for created and renamed files reach the disk only with the folder itself.
bool flushFolder(const fs::path& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool flushed = fsync(fd) == 0;
    close(fd);
    return flushed;
}

// Writes a file that must not exist yet: O_EXCL with O_NOFOLLOW never opens what stands there, be it a link
// to elsewhere, a pipe that would block or a file of someone else's. The error number of a failure, else 0.
int createAndWrite(const fs::path& path, std::string_view contents, bool durable) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    std::size_t done = 0;
    int error = 0;
    while (done < contents.size() && !error) {
        const ssize_t wrote = write(fd, contents.data() + done, contents.size() - done);
        if (wrote < 0 && errno != EINTR) error = errno;
        if (wrote > 0) done += static_cast<std::size_t>(wrote);
    }
    if (!error && durable && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && !error) error = errno;
    if (error) unlink(path.c_str());
    return error;
}

// "<file>.<eight hex digits>.tmp": a name of its own for every write, so no two writes, nor anything a
// folder holds, ever share it.
constexpr std::size_t uniquePartLength = 8;

std::string uniqueSuffix() {
    static std::mutex mutex;
    static std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), static_cast<unsigned>(getpid())};
        return std::mt19937_64(seed);
    }();
    std::lock_guard lock(mutex);
    static constexpr char digits[] = "0123456789abcdef";
    std::string part = ".";
    for (std::uint64_t bits = generator(); part.size() <= uniquePartLength; bits >>= 4)
        part += digits[bits & 15];
    return part + ".tmp";
}

bool isUniqueTemporaryOf(const std::string& entry, const std::string& file) {
    const std::size_t length = file.size() + 1 + uniquePartLength + 4;
    if (entry.size() != length || !entry.starts_with(file + ".") || !entry.ends_with(".tmp")) return false;
    const auto part = std::string_view(entry).substr(file.size() + 1, uniquePartLength);
    return std::all_of(part.begin(), part.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// A fresh temporary next to `path`, written; its path, or the cause of a failure.
std::pair<fs::path, std::string> writeTemporary(const fs::path& path, std::string_view contents,
                                                bool durable) {
    int error = EEXIST;
    for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {  // a name taken: the next one is not
        auto temporary = path;
        temporary += uniqueSuffix();
        error = createAndWrite(temporary, contents, durable);
        if (!error) return {temporary, ""};
    }
    return {{}, causeOf(error)};
}

bool isPlainFile(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

void removeAll(const std::vector<fs::path>& paths) {
    std::error_code error;
    for (const auto& path : paths) fs::remove(path, error);
}

std::string renameError(const fs::path& from, const fs::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? "" : causeOf(errno);
}

// The record: a header, "TEMPORARY FILE" per file, and "end" last, so that a record cut short (a power cut
// with the flushes skipped) is known for one.
constexpr const char* recordHeader = "commit";
constexpr const char* recordEnd = "end";

}  // namespace

void setWriteInterruption(WriteInterruption hook) { interruption() = std::move(hook); }

std::optional<std::string> readTextFile(const std::filesystem::path& path, ReadFailure* failure,
                                        std::size_t maxBytes, bool* cut) {
    if (cut) *cut = false;
    auto fail = [failure](ReadFailure why) -> std::optional<std::string> {
        if (failure) *failure = why;
        return std::nullopt;
    };
    std::error_code error;
    const auto status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return fail(ReadFailure::missing);
    // A directory, a device or a path we may not even look at: it exists, but it is not ours to read.
    if (error || status.type() != fs::file_type::regular) return fail(ReadFailure::unreadable);

    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) return fail(errno == ENOENT ? ReadFailure::missing : ReadFailure::unreadable);
    std::string contents;
    char buffer[4096];
    std::size_t count;
    while (contents.size() < maxBytes &&
           (count = std::fread(buffer, 1, std::min(sizeof buffer, maxBytes - contents.size()), file.get())) > 0)
        contents.append(buffer, count);
    if (std::ferror(file.get())) return fail(ReadFailure::unreadable);
    // Full up: one byte more says whether the file goes on.
    if (cut && contents.size() >= maxBytes) *cut = std::fgetc(file.get()) != EOF;
    if (failure) *failure = ReadFailure::none;
    return contents;
}

std::string writeNewFile(const std::filesystem::path& path, std::string_view contents, bool durable) {
    const int error = createAndWrite(path, contents, durable);
    return error ? causeOf(error) : "";
}

bool writeTextFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    return writeFilesTogether(path.parent_path(), {{path.filename().string(), std::string(contents)}})
        .empty();
}

std::string writeFilesTogether(const std::filesystem::path& folder, const FileSet& files, bool durable) {
    if (files.empty()) return "";
    std::vector<fs::path> temporaries;
    std::string record = std::string(recordHeader) + "\n";
    for (const auto& [name, contents] : files) {
        const auto target = folder / name;
        if (at(target, WriteStep::writingTemporary) == StepOutcome::fail) {
            removeAll(temporaries);
            return name + ": " + causeOf(ENOSPC);
        }
        auto [temporary, cause] = writeTemporary(target, contents, durable);
        if (!cause.empty()) {
            removeAll(temporaries);
            return name + ": " + cause;
        }
        record += temporary.filename().string() + " " + name + "\n";
        temporaries.push_back(std::move(temporary));
    }
    record += std::string(recordEnd) + "\n";
    if (at(folder, WriteStep::temporariesWritten) == StepOutcome::stop) return "stopped";

    // One file needs no record: its rename alone is all or nothing.
    const auto recordPath = folder / commitRecordName;
    const bool withRecord = files.size() > 1;
    if (withRecord) {
        auto [recordTemporary, cause] = writeTemporary(recordPath, record, durable);
        if (!cause.empty()) {
            removeAll(temporaries);
            return std::string(commitRecordName) + ": " + cause;
        }
        if (at(folder, WriteStep::recordWritten) == StepOutcome::stop) return "stopped";
        // From this rename on, the set is written: a crash leaves a record that the next start finishes.
        if (auto failed = renameError(recordTemporary, recordPath); !failed.empty()) {
            temporaries.push_back(recordTemporary);
            removeAll(temporaries);
            return std::string(commitRecordName) + ": " + failed;
        }
        if (durable) flushFolder(folder);
        if (at(folder, WriteStep::committed) == StepOutcome::stop) return "stopped";
    }
    auto name = files.begin();
    for (std::size_t i = 0; i < temporaries.size(); ++i, ++name) {
        if (auto failed = renameError(temporaries[i], folder / name->first); !failed.empty()) {
            // Without a record nothing changed; with one, the temporaries stay for the next start to finish.
            if (!withRecord) removeAll(temporaries);
            return name->first + ": " + failed;
        }
        if (i == 0 && withRecord && at(folder, WriteStep::renamedOne) == StepOutcome::stop) return "stopped";
    }
    if (at(folder, WriteStep::renamed) == StepOutcome::stop) return "stopped";
    // The new files are in place either way; a folder that cannot be flushed only loses the durability.
    if (durable) flushFolder(folder);
    if (withRecord) unlink(recordPath.c_str());
    return "";
}

WriteRecovery finishInterruptedWrite(const std::filesystem::path& folder,
                                     const std::set<std::string>& names) {
    WriteRecovery recovery;
    const auto recordPath = folder / commitRecordName;
    if (isPlainFile(recordPath)) {
        const auto record = readTextFile(recordPath, nullptr, 64 * 1024).value_or("");
        // Only temporaries of the named files, under the names the writes give them: a record is no way to
        // move anything else.
        std::vector<std::pair<std::string, std::string>> renames;
        bool complete = false, valid = true;
        std::size_t start = 0, lineNumber = 0;
        while (valid && !complete && start < record.size()) {
            auto end = record.find('\n', start);
            if (end == std::string::npos) break;  // cut mid-line
            const std::string line = record.substr(start, end - start);
            start = end + 1;
            if (lineNumber++ == 0) {
                valid = line == recordHeader;
                continue;
            }
            if (line == recordEnd) {
                complete = true;
                continue;
            }
            const auto space = line.find(' ');
            const std::string temporary = line.substr(0, space),
                              file = space == std::string::npos ? "" : line.substr(space + 1);
            valid = names.contains(file) && isUniqueTemporaryOf(temporary, file);
            renames.emplace_back(temporary, file);
        }
        if (complete && valid && start == record.size()) {
            for (const auto& [temporary, file] : renames)
                if (isPlainFile(folder / temporary) && renameError(folder / temporary, folder / file).empty())
                    recovery.finished.push_back(file);
            flushFolder(folder);
        } else {
            recovery.droppedIncomplete = true;
        }
        unlink(recordPath.c_str());
    }
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string entryName = entry.path().filename().string();
        const bool ours = isUniqueTemporaryOf(entryName, commitRecordName) ||
                          std::any_of(names.begin(), names.end(), [&entryName](const std::string& file) {
                              // Before every write had a name of its own, each file had one temporary.
                              return entryName == file + ".tmp" || isUniqueTemporaryOf(entryName, file);
                          });
        if (ours && isPlainFile(entry.path()) && unlink(entry.path().c_str()) == 0)
            recovery.removedTemporaries.push_back(entryName);
    }
    std::sort(recovery.removedTemporaries.begin(), recovery.removedTemporaries.end());
    return recovery;
}

std::pair<FolderLock, FolderLock::Result> FolderLock::take(const std::filesystem::path& folder) {
    FolderLock lock;
    lock.fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock.fd_ < 0) return {FolderLock(), Result::unsupported};
    if (flock(lock.fd_, LOCK_EX | LOCK_NB) == 0) return {std::move(lock), Result::held};
    return {FolderLock(), errno == EWOULDBLOCK ? Result::inUse : Result::unsupported};
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace platform
