// What the benchmarks that open windows share: the display check, and a data folder of their own.
#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

// False, with the benchmark skipped, when there is no display to open a window on.
inline bool displayAvailable(benchmark::State& state) {
    if (getenv("DISPLAY") || getenv("WAYLAND_DISPLAY")) return true;
    state.SkipWithError("no display: run under xvfb-run");
    return false;
}

// A fresh folder under the system's temporary one, removed with all it holds when this goes.
class TemporaryFolder {
  public:
    // Nothing, with the benchmark skipped, when no folder can be made.
    static std::optional<TemporaryFolder> make(benchmark::State& state, const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
        if (mkdtemp(pattern.data())) return TemporaryFolder(pattern);
        state.SkipWithError("no temporary folder");
        return std::nullopt;
    }
    TemporaryFolder(TemporaryFolder&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    explicit TemporaryFolder(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};
