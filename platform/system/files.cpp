#include "platform/system/files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#else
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

}  // namespace

std::optional<std::string> readTextFile(const std::filesystem::path& path, ReadFailure* failure) {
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
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) contents.append(buffer, count);
    if (std::ferror(file.get())) return fail(ReadFailure::unreadable);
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
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace platform
