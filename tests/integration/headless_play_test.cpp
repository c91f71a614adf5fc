// Runs `creekside --headless --data-dir D --script S` as a separate process and reads what it left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "creekside_run.h"

namespace {

using namespace creek::test;

class HeadlessPlay : public CreeksidePlay {
  protected:
    HeadlessPlay()
        : CreeksidePlay(
              "creekside_play_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_",
              "") {}

    static int lines(const std::string& text) {
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }
};

TEST_F(HeadlessPlay, FirstLaunchWritesTheSaveFilesAndShowsTheSplash) {
    const auto out = (dir / "out.json").string();
    ASSERT_EQ(play("wait 100\nstate " + out + "\n", "--language fr-CA"), 0) << read(dir / "errors.txt");

    const auto documents = dir / "documents";
    const auto userdata = read(documents / "userdata.txt");
    EXPECT_EQ(lines(userdata), 9);
    EXPECT_TRUE(userdata.starts_with("false\n0.5\n0.1\nkv_frontofhouse\n"));
    EXPECT_TRUE(userdata.ends_with("\nnil\n"));
    EXPECT_EQ(lines(read(documents / "gamedata.txt")), 254);
    EXPECT_EQ(read(documents / "inventory.txt"), "");
    EXPECT_EQ(lines(read(documents / "journalpages.txt")), 11);
    EXPECT_EQ(read(documents / "maplocations.txt"), "3\n");
    EXPECT_EQ(lines(read(documents / "removedhints.txt")), 44);
    EXPECT_EQ(read(documents / "hinttimeremaining.txt"), "0");
    EXPECT_EQ(read(documents / "currenthint.txt"), "1");

    const auto state = nlohmann::json::parse(read(out));
    EXPECT_EQ(state["scene"], "hqg");
    EXPECT_EQ(state["busy"], 0);
    EXPECT_EQ(state["gameData"].size(), 254u);
    EXPECT_EQ(state["gameData"][197], true);
    EXPECT_EQ(state["userSettings"][7], 5);
    EXPECT_NEAR(state["time"].get<double>(), 100, 17);
}

TEST_F(HeadlessPlay, ABadLineStopsTheRunNamingIt) {
    EXPECT_EQ(play("wait 10\n\nfly away\n"), 2);
    EXPECT_NE(read(dir / "errors.txt").find("script.txt:3:"), std::string::npos);
    EXPECT_EQ(play("tap-image images/no_such_button.png\n"), 3);
    EXPECT_EQ(play("wait 10\n", "--size 1920"), 2);
    EXPECT_EQ(play("wait 10\n", "--store moon"), 2);
}

// The command line explains itself: --help lists every option on standard output; a wrong one is named, with
// what it takes or where the list is.
TEST_F(HeadlessPlay, TheCommandLineSaysWhatItTakes) {
    const std::string game = std::string("\"") + CREEKSIDE + "\"";
    const auto out = (dir / "out.txt").string(), err = (dir / "err.txt").string();
    ASSERT_EQ(std::system((game + " --help > \"" + out + "\" 2> \"" + err + "\"").c_str()), 0);
    for (const char* option :
         {"--headless", "--script", "--data-dir", "--assets", "--size", "--insets", "--platform",
          "--environment", "--language", "--store", "--seed", "--debug", "--no-fsync"})
        EXPECT_NE(read(out).find(std::string("\n  ") + option + " "), std::string::npos) << option;
    EXPECT_EQ(read(err), "");

    const struct {
        const char* arguments;
        const char* says;
    } wrong[] = {{"--frob", "unknown option --frob (creekside --help"},
                 {"--language xx", "--language: \"xx\" is not one of da, de, en,"},
                 {"--size 0x3", "--size: \"0\" is not a number of at least 1"},
                 {"--store", "--store needs a value"}};
    for (const auto& each : wrong) {
        const int status = std::system((game + " " + each.arguments + " > \"" + out + "\" 2> \"" + err + "\"").c_str());
        EXPECT_EQ(WEXITSTATUS(status), 2) << each.arguments;
        EXPECT_NE(read(err).find(each.says), std::string::npos) << read(err);
        EXPECT_EQ(read(out), "");
    }
}

// Standard error keeps what a player must read; the timing lines of each frame animation that starts (the
// creek's water here) are the debug lines, written only with --debug.
TEST_F(HeadlessPlay, FrameAnimationTimingIsWrittenOnlyWithDebug) {
    const std::string script = "wait 100\ngoto kv_creek1\nwait 3000\n";
    for (const bool debug : {false, true}) {
        ASSERT_EQ(play(script, debug ? "--debug" : ""), 0) << read("errors.txt");
        const auto errors = read("errors.txt");
        EXPECT_EQ(errors.find("Type of time: number") != std::string::npos, debug) << errors;
        EXPECT_EQ(errors.find("Starting animation with frame duration: ") != std::string::npos, debug)
            << errors;
    }
}

// --language on a later launch switches the saved game's language, satchel and all, as the language screen
// does. Played with the saves flushed to the disk, as players have them.
TEST_F(HeadlessPlay, ALanguageGivenAtLaunchIsTakenOnASavedGameToo) {
    ASSERT_EQ(play("give 70\nwait 100\n", "", true), 0) << read(dir / "errors.txt");
    const auto out = (dir / "out.json").string();
    ASSERT_EQ(play("wait 100\nstate " + out + "\n", "--language de", true), 0) << read(dir / "errors.txt");
    const auto state = nlohmann::json::parse(read(out));
    EXPECT_EQ(state["userSettings"][4], "de");
    EXPECT_EQ(satchel(state), std::vector<std::string>{"Dose Katzenfutter *16*"});
}

// A folder given for a file, or a file for a folder: a message and status 2, not a run that saves nothing.
TEST_F(HeadlessPlay, AFolderForAFileOrAFileForAFolderStopsTheRun) {
    std::filesystem::create_directories(dir / "scripts");
    std::ofstream(dir / "saves") << "not a folder";
    std::ofstream(dir / "play.txt") << "wait 10\n";
    const auto run = [this](const std::filesystem::path& data, const std::filesystem::path& script) {
        const std::string command = std::string("\"") + CREEKSIDE + "\" --headless --data-dir \"" +
                                    data.string() + "\" --script \"" + script.string() + "\" 2> \"" +
                                    (dir / "errors.txt").string() + "\"";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run(dir / "documents", dir / "scripts"), 2);
    EXPECT_NE(read(dir / "errors.txt").find("is a folder, not a file"), std::string::npos);
    EXPECT_EQ(run(dir / "saves", dir / "play.txt"), 2);
    EXPECT_NE(read(dir / "errors.txt").find("is not a folder"), std::string::npos);
    EXPECT_EQ(run(dir / "documents", dir / "play.txt"), 0) << read(dir / "errors.txt");

    // A data folder that cannot be made says why, with the same status.
    EXPECT_EQ(run(dir / std::string(300, 'n') / "saves", dir / "play.txt"), 2);
    EXPECT_NE(read(dir / "errors.txt").find("cannot make the data folder"), std::string::npos);
    EXPECT_NE(read(dir / "errors.txt").find("too long"), std::string::npos) << read(dir / "errors.txt");
    if (geteuid() != 0) {  // the superuser enters every folder
        std::filesystem::create_directories(dir / "locked");
        std::filesystem::permissions(dir / "locked", std::filesystem::perms::none);
        EXPECT_EQ(run(dir / "locked" / "saves", dir / "play.txt"), 2);
        EXPECT_NE(read(dir / "errors.txt").find("Permission denied"), std::string::npos);
        std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_all);
    }
}

// Whatever stands where a save's temporary file once had its one name is neither followed nor waited on: a
// link to a file outside the folder, a pipe, a folder. The saves go on.
TEST_F(HeadlessPlay, NothingAtAnOldTemporaryNameIsWrittenThroughOrWaitedOn) {
    const auto documents = dir / "documents";
    std::filesystem::create_directories(documents);
    std::ofstream(dir / "outside.txt") << "not the game's\n";
    std::filesystem::create_symlink(dir / "outside.txt", documents / "gamedata.txt.tmp");
    ASSERT_EQ(mkfifo((documents / "inventory.txt.tmp").c_str(), 0600), 0);
    std::filesystem::create_directory(documents / "userdata.txt.tmp");
    ASSERT_EQ(play("give 70\nset 1 true\nlanguage de\nquit\n"), 0) << read(dir / "errors.txt");
    EXPECT_EQ(read(dir / "outside.txt"), "not the game's\n");
    EXPECT_EQ(read(documents / "inventory.txt"), "Dose Katzenfutter *16*\n");
    EXPECT_TRUE(read(documents / "gamedata.txt").starts_with("true\n"));
    EXPECT_NE(read(documents / "userdata.txt").find("\nde\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_symlink(documents / "gamedata.txt.tmp"));
}

// A data folder that another game holds: this one says so and stops before it reads or writes anything there.
TEST_F(HeadlessPlay, ASecondGameOnAFolderInUseRefusesToStart) {
    const auto documents = dir / "documents";
    std::filesystem::create_directories(documents);
    const int held = open(documents.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);  // as the first game holds it
    EXPECT_EQ(play("give 70\n"), 2);
    EXPECT_NE(read(dir / "errors.txt").find("is in use by another game of Creekside"), std::string::npos)
        << read(dir / "errors.txt");
    EXPECT_TRUE(std::filesystem::is_empty(documents));
    close(held);  // the first game ends, however it ends
    EXPECT_EQ(play("give 70\n", "--language en"), 0) << read(dir / "errors.txt");
    EXPECT_EQ(read(documents / "inventory.txt"), "can of cat food *16*\n");
}

TEST_F(HeadlessPlay, TheTreeShowsTheLayers) {
    const auto tree = (dir / "tree.json").string();
    ASSERT_EQ(play("wait 50\ntree " + tree + "\n", "--size 1024x768 --platform Win"), 0);
    const auto root = nlohmann::json::parse(read(tree));
    const auto& director = root["children"][0];
    EXPECT_EQ(director["name"], "directorView");
    EXPECT_NEAR(director["y"].get<double>(), 42.6667, 1e-3);
    EXPECT_EQ(root["children"][1]["name"], "localGroup");
    EXPECT_EQ(root["children"][2]["file"], "images/cursorosx.png");  // a desktop build
}

}  // namespace
