#include "platform/system/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Paths may hold any characters (a user name in the documents folder), so Windows gets the wide-character
// open.
FileHandle openFile(const std::filesystem::path& path, bool forWriting) {
#if defined(_WIN32)
    return FileHandle(_wfopen(path.c_str(), forWriting ? L"wb" : L"rb"));
#else
    return FileHandle(std::fopen(path.c_str(), forWriting ? "wb" : "rb"));
#endif
}

bool flushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
#if defined(_WIN32)
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

// The folder's entry for a renamed file reaches the disk only with the folder itself. Windows has no way to
// flush a folder from here; its renames are written through by the file system.
bool flushFolder(const std::filesystem::path& folder) {
#if defined(_WIN32)
    (void)folder;
    return true;
#else
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool flushed = fsync(fd) == 0;
    close(fd);
    return flushed;
#endif
}

WriteInterruption& interruption() {
    static WriteInterruption hook;
    return hook;
}

bool interrupted(const std::filesystem::path& path, WriteStep step) {
    return interruption() && interruption()(path, step);
}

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
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return fail(ReadFailure::missing);
    // A directory, a device or a path we may not even look at: it exists, but it is not ours to read.
    if (error || status.type() != std::filesystem::file_type::regular) return fail(ReadFailure::unreadable);

    FileHandle file = openFile(path, false);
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

std::filesystem::path temporaryPathFor(const std::filesystem::path& path) {
    auto temporary = path;
    temporary += ".tmp";
    return temporary;
}

bool writeTextFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    const auto temporary = temporaryPathFor(path);
    std::error_code error;
    {
        FileHandle file = openFile(temporary, true);
        if (!file) return false;
        const bool written =
            std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
            flushToDisk(file.get());
        if (std::fclose(file.release()) != 0 || !written) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    if (interrupted(path, WriteStep::temporaryWritten)) return false;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    if (interrupted(path, WriteStep::renamed)) return false;
    // The new file is in place either way; a folder that cannot be flushed only loses the durability.
    flushFolder(path.parent_path());
    return true;
}

}  // namespace platform
