// Runs the creekside executable in scripted headless play, `creekside --headless --data-dir D --script S`, as
// players and bug reports run it, and reads what it left behind: the save files and the JSON that the
// script's `state` and `tree` lines wrote.
#pragma once

#include <gtest/gtest.h>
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
