// Runs the creekside executable in scripted headless play, `creekside --headless --data-dir D --script S`, as
// players and bug reports run it, and reads what it left behind: the save files and the JSON that the
// script's `state` and `tree` lines wrote.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace creek::test {

// 1920 x 1080: "@4x" art with the multiplier 4.
inline constexpr const char* fullHd = "--size 1920x1080";

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// Runs the script in `folder`, in which OUT/ stands for that folder: the saves go to folder/documents, what
// the game says of a failure to folder/errors.txt. Returns the exit status. The saves skip the flushes to the
// disk (--no-fsync) unless `durable`: a test needs no power-cut safety, and the flushes cost most of a run.
inline int runCreekside(const std::filesystem::path& folder, std::string script, const std::string& options,
                        bool durable = false) {
    const std::string out = folder.string() + "/";
    for (std::size_t at = 0; (at = script.find("OUT/", at)) != std::string::npos; at += out.size())
        script.replace(at, 4, out);
    std::ofstream(folder / "script.txt") << script;
    const std::string command =
        std::string("\"") + CREEKSIDE + "\" --headless " + (durable ? "" : "--no-fsync ") + options +
        " --data-dir \"" + (folder / "documents").string() + "\" --script \"" +
        (folder / "script.txt").string() + "\" 2> \"" + (folder / "errors.txt").string() + "\"";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs `segments` one after another on the same folder, each a launch of its own on the saves the ones before
// it left, as a player quitting and coming back does. Returns the number of the first that failed (from 0)
// with its exit status, or the count of segments and 0.
inline std::pair<std::size_t, int> runCreeksideSegments(const std::filesystem::path& folder,
                                                        const std::vector<std::string>& segments,
                                                        const std::string& options) {
    for (std::size_t n = 0; n < segments.size(); ++n)
        if (const int status = runCreekside(folder, segments[n], options); status != 0) return {n, status};
    return {segments.size(), 0};
}

// A play of the creekside executable: the folder it played in, its exit status and, when it stopped early, at
// which segment.
struct Play {
    std::filesystem::path dir;
    int status = -1;
    std::string failure;
};

// Where the plays of a test program sit. Under ctest, CREEK_PLAYS_DIR: one folder for the whole run, cleared
// before it and removed after it (tests/integration/CMakeLists.txt), so that the tests' processes share their
// plays. Run directly, a program keeps its plays in a folder of its own, removed when it ends.
class PlaysFolder {
  public:
    PlaysFolder() {
        if (const char* shared = std::getenv("CREEK_PLAYS_DIR"); shared && *shared) {
            path_ = shared;
        } else {
            path_ = std::filesystem::temp_directory_path() / ("creekside_plays_" + std::to_string(getpid()));
            owned_ = true;
        }
        std::filesystem::create_directories(path_);
    }
    ~PlaysFolder() {
        std::error_code ignored;
        if (owned_) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    bool owned_ = false;
};
inline const std::filesystem::path& playsFolder() {
    static const PlaysFolder folder;
    return folder.path();
}

// Plays `segments` one after another on one folder (runCreeksideSegments) once for every test that asks for
// the same segments with the same options: the first to ask plays, under a lock, while the others wait for it;
// they all read what it left. A script played whole is a play of one segment.
inline Play sharedPlay(const std::vector<std::string>& segments, const std::string& options) {
    std::string key = options;
    for (const auto& segment : segments) key += '\x1f' + segment;
    const std::string name = "play_" + std::to_string(std::hash<std::string>{}(key));
    Play play;
    play.dir = playsFolder() / name;

    const int lock = ::open((playsFolder() / (name + ".lock")).c_str(), O_CREAT | O_RDWR, 0644);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) throw std::runtime_error("cannot lock the play " + name);
    const auto outcome = play.dir / "played.txt";
    if (std::ifstream in(outcome); in >> play.status) {
        in.ignore();
        std::getline(in, play.failure);
    } else {
        std::filesystem::remove_all(play.dir);
        std::filesystem::create_directories(play.dir);
        const auto [failed, status] = runCreeksideSegments(play.dir, segments, options);
        play.status = status;
        if (status != 0 && segments.size() > 1)
            play.failure = "segment " + std::to_string(failed) + " of " + std::to_string(segments.size());
        std::ofstream(outcome) << play.status << '\n' << play.failure << '\n';
    }
    ::close(lock);
    return play;
}

// The first node of a `tree` dump, depth first, that `matches`.
inline const nlohmann::json* findNode(const nlohmann::json& node,
                                      const std::function<bool(const nlohmann::json&)>& matches) {
    if (matches(node)) return &node;
    if (node.contains("children"))
        for (const auto& child : node["children"])
            if (const nlohmann::json* found = findNode(child, matches)) return found;
    return nullptr;
}
inline const nlohmann::json& named(const nlohmann::json& tree, const std::string& name) {
    const nlohmann::json* found =
        findNode(tree, [&](const nlohmann::json& n) { return n.value("name", "") == name; });
    if (!found) throw std::runtime_error("no node named " + name);
    return *found;
}
inline bool hasText(const nlohmann::json& tree, const std::string& text) {
    return findNode(tree, [&](const nlohmann::json& n) { return n.value("text", "") == text; }) != nullptr;
}

// Of a `state` dump. The save format counts from 1; the JSON arrays from 0.
inline bool slot(const nlohmann::json& s, int n) { return s["gameData"][n - 1] == true; }
inline bool solved(const nlohmann::json& s, int hint) { return s["removedHints"][hint - 1] == 0; }
// The satchel's entries, whole: item names without their codes would be too loose.
inline std::vector<std::string> satchel(const nlohmann::json& s) {
    return s["inv"].get<std::vector<std::string>>();
}

// Each test plays in a fresh folder of its own, named by `prefix` and the test, removed afterwards.
class CreeksidePlay : public ::testing::Test {
  protected:
    // `options` go on every run of the fixture's tests.
    CreeksidePlay(std::string prefix, std::string options)
        : prefix_(std::move(prefix)), options_(std::move(options)) {}

    void SetUp() override {
        // The process id too: the same test may run in another build tree at the same time.
        dir = std::filesystem::temp_directory_path() /
              (prefix_ + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
               std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs the script, in which OUT/ stands for the test's folder, with the fixture's options and `more`;
    // returns the exit status.
    int play(const std::string& script, const std::string& more = "", bool durable = false) {
        return runCreekside(dir, script, options_ + " " + more, durable);
    }
    // A file of the test's folder, or any file by its full path.
    std::string read(const std::filesystem::path& file) const { return readFile(dir / file); }
    nlohmann::json load(const std::string& name) const { return nlohmann::json::parse(read(name)); }

    std::filesystem::path dir;

  private:
    std::string prefix_;
    std::string options_;
};

}  // namespace creek::test
