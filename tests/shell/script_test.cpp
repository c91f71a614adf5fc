/*
 * Drives a started headless game with short text scripts and checks the status, the error text and
 * the game state that come out. Text goes through run() into Script::run(), whose commands act on
 * the fixture's game, and state() reads the result back as parsed JSON. The statuses seen here are
 * 0 for a script that ran, 1 for an output that could not be written, 2 for a refused line and 3
 * for an image not found on screen. Tests of taps and of the layer tree change to kv_room first,
 * to have a known scene under them.
 */
#include "shell/script.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell_fixture.h"
#include "test_scenes.h"

namespace creek::test {
namespace {

class ScriptTest : public ::testing::Test {
  protected:
    ScriptTest() {
        // start() leaves the cut to the first scene pending until the next frame, so one frame is
        // run here; scripts then begin with a scene in place and the game not busy.
        t.game->start();
        t.advance(platform::frameMs);
    }
    int run(const std::string& text) {
        std::istringstream in(text);
        // The stream outlives a single run, so its text is emptied first; otherwise a test that
        // runs several scripts could match the message of an earlier one.
        errors.str("");
        return script.run(in, "play.txt", errors);
    }
    nlohmann::json state() { return nlohmann::json::parse(stateJson(*t.game)); }

    TestGame t;
    // Declared after t because it is built from *t.game; members are destroyed in reverse order,
    // so it also goes before that game.
    Script script{*t.game};
    std::ostringstream errors;
};

TEST_F(ScriptTest, RunsCommandsOnTheClock) {
    EXPECT_EQ(run("# a comment\n\nwait 100\nset 1 true\nset 20 4\ngive 13\ngoto kv_room fade\nwait 1000\n"),
              0);
    const auto s = state();
    EXPECT_EQ(s["scene"], "kv_room");
    EXPECT_EQ(s["busy"], 0);
    EXPECT_EQ(s["gameData"].size(), 254u);
    // Scripts number the entries from 1 and the JSON array counts from 0: "set 1 true" shows at
    // index 0 and "set 20 4" at index 19.
    EXPECT_EQ(s["gameData"][0], true);
    EXPECT_EQ(s["gameData"][19], 4);
    EXPECT_EQ(s["gameData"][197], true);  // boxTrapDown
    EXPECT_EQ(s["userSettings"].size(), 9u);
    EXPECT_EQ(s["userSettings"][1], 0.5);
    EXPECT_EQ(s["userSettings"][3], "kv_room");
    EXPECT_EQ(s["inv"].size(), 1u);
    EXPECT_EQ(s["removedHints"].size(), 44u);
    EXPECT_EQ(s["unlockedMapLocations"], nlohmann::json::array({3}));
    EXPECT_EQ(s["unlockedJournalPages"].size(), 11u);
    EXPECT_EQ(s["music"]["track"], nullptr);
    EXPECT_EQ(s["channels"].size(), static_cast<std::size_t>(platform::Audio::channelCount));
    EXPECT_TRUE(s["text"].is_null());
    // The two waits add up to 100 + 1000 = 1100 ms; the clock may stand past that, since the
    // fixture already ran a frame.
    EXPECT_GE(s["time"].get<double>(), 1100);
    EXPECT_NE(t.dir.read("gamedata.txt").find("true\nfalse\n"), std::string::npos);
}

TEST_F(ScriptTest, StopsAtABadLineWithItsStatus) {
    struct Case {
        const char* text;
        int status;
        const char* where;
    };
    // Some rows sit just past a limit: "set 255" is one more than the 254 entries, and 3600001 ms
    // is one more than an hour. "set 1 4" and "set 20 true" offer an entry the wrong kind of
    // value.
    for (const Case& c :
         {Case{"wait 10\njump 3\n", 2, "play.txt:2:"}, Case{"wait -5\n", 2, "play.txt:1:"},
          Case{"wait soon\n", 2, "play.txt:1:"}, Case{"tap 10\n", 2, "play.txt:1:"},
          Case{"touch pressed 1 2\n", 2, "play.txt:1:"}, Case{"set 255 true\n", 2, "play.txt:1:"},
          Case{"set 1 4\n", 2, "play.txt:1:"}, Case{"set 20 true\n", 2, "play.txt:1:"},
          Case{"give 78\n", 2, "play.txt:1:"}, Case{"quit now\n", 2, "play.txt:1:"},
          Case{"wait 3600001\n", 2, "play.txt:1:"}, Case{"wait 1e300\n", 2, "play.txt:1:"},
          Case{"wait inf\n", 2, "play.txt:1:"}, Case{"wait nan\n", 2, "play.txt:1:"},
          Case{"give 13\nselect 13\n", 2, "play.txt:2:"},
          // Points beyond what a float holds.
          Case{"tap 1e39 5\n", 2, "play.txt:1:"}, Case{"tap-px 5 -1e39\n", 2, "play.txt:1:"},
          Case{"touch began 1 1e300\n", 2, "play.txt:1:"}, Case{"mouse -3.5e38 0\n", 2, "play.txt:1:"},
          Case{"\n\ntap-image images/nothing.png\n", 3, "play.txt:3:"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(run(c.text), c.status);
        EXPECT_EQ(errors.str().rfind(c.where, 0), 0u) << errors.str();
    }
    // quit ends the run with status 0 before the unknown command below it is reached.
    EXPECT_EQ(run("quit\njump\n"), 0);
}

// A line is at most 64 KiB: a script of one endless line stops at the bound, naming the line, rather than
// fill the memory.
TEST_F(ScriptTest, StopsAtALineLongerThanTheBound) {
    const std::string blanks(Script::maxLineBytes, ' ');
    // Exactly maxLineBytes blanks still pass, so the newline is not counted; the next run adds one
    // blank and is refused.
    EXPECT_EQ(run("wait 10\n" + blanks + "\nwait 10\n"), 0) << errors.str();
    EXPECT_EQ(run("wait 10\n" + blanks + " \nwait 10\n"), 2);
    EXPECT_EQ(errors.str(), "play.txt:2: the line is longer than 65536 bytes\n");

    std::ifstream zeros("/dev/zero");
    ASSERT_TRUE(zeros);
    // The next call goes straight to script.run(), past the helper that empties the stream.
    errors.str("");
    EXPECT_EQ(script.run(zeros, "/dev/zero", errors), 2);
    EXPECT_EQ(errors.str(), "/dev/zero:1: the line is longer than 65536 bytes\n");
}

// The satchel holds each item once: a give of an item already there adds nothing; copies of an item are
// items of their own.
TEST_F(ScriptTest, GivesEachItemOnce) {
    EXPECT_EQ(run("give 13\ngive 22\ngive 13\ngive 23\nwait 100\n"), 0) << errors.str();
    const auto name = [](int item) { return std::string(text::findLanguage("en")->invnames[item]); };
    EXPECT_EQ(state()["inv"], nlohmann::json::array({name(13), name(22), name(23)}));
}

TEST_F(ScriptTest, TapsReachTheSceneThroughTheFit) {
    t.goTo("kv_room");
    // The rectangle covers the point 100, 200 in scene units, where the three commands below all
    // land.
    auto spot = t.engine->display.newRect(t.director().currentScene()->view.get(), 100, 200, 40, 40);
    std::vector<std::pair<platform::TouchPhase, platform::Point>> touches;
    spot->setTouchListener([&](const platform::TouchEvent& event) {
        touches.push_back({event.phase, {event.x, event.y}});
        return true;
    });
    // Two taps of began and ended plus a lone moved make five events. The scene is scaled by 1080
    // / 640 = 1.6875 and starts 150 pixels in, so 100, 200 becomes 318.75, 337.5, the very point
    // tap-px names directly.
    EXPECT_EQ(run("tap 100 200\ntap-px 318.75 337.5\ntouch moved 100 200\n"), 0);
    ASSERT_EQ(touches.size(), 5u);
    EXPECT_EQ(touches[0].first, platform::TouchPhase::began);
    EXPECT_EQ(touches[1].first, platform::TouchPhase::ended);
    EXPECT_FLOAT_EQ(touches[0].second.x, 150 + 100 * 1.6875f);  // device pixels
    EXPECT_FLOAT_EQ(touches[0].second.y, 200 * 1.6875f);
    EXPECT_EQ(touches[4].first, platform::TouchPhase::moved);

    // tap-image aims at the topmost visible object drawing that image.
    touches.clear();
    spot->removeSelf();
    auto image = t.engine->display.newImageRect(t.director().currentScene()->view.get(),
                                                "images/start_btn_up.png", 100, 50);
    image->x = 480;
    image->y = 320;
    image->setTouchListener([&](const platform::TouchEvent& event) {
        touches.push_back({event.phase, {event.x, event.y}});
        return true;
    });
    EXPECT_EQ(run("tap-image images/start_btn_up.png\n"), 0);
    ASSERT_EQ(touches.size(), 2u);
    // The image's position goes through the same fit: 150 + 480 * 1.6875 = 960 and 320 * 1.6875 =
    // 540.
    EXPECT_NEAR(touches[0].second.x, 960, 0.01);
    EXPECT_NEAR(touches[0].second.y, 540, 0.01);
    image->isVisible = false;
    EXPECT_EQ(run("tap-image images/start_btn_up.png\n"), 3);
}

TEST_F(ScriptTest, OutputsMakeTheirMissingFolderAlike) {
    for (const char* command : {"state", "tree"}) {
        // Two levels are missing, new and the command's own folder, so both have to be made before
        // the file can be written.
        const auto file = t.dir / (std::string("new/") + command + "/out.json");
        EXPECT_EQ(run(std::string(command) + " " + file.string() + "\n"), 0) << errors.str();
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << command;
    }
    // A folder that cannot be made: a file stands in its place.
    t.dir.write("taken", "");
    for (const char* command : {"state", "tree", "screenshot"}) {
        EXPECT_EQ(run(std::string(command) + " " + (t.dir / "taken/out").string() + "\n"), 1) << command;
        EXPECT_NE(errors.str().find("no folder"), std::string::npos) << errors.str();
    }
}

// The one free text of the save files, and any text on screen, may hold bytes that are not UTF-8.
TEST_F(ScriptTest, DumpsNeverFailOnText) {
    // A lone E9 byte opens a longer UTF-8 sequence that does not follow, and FF occurs nowhere in
    // UTF-8. The JSON library throws on such bytes by default when dumping; the dump is expected
    // to put U+FFFD (EF BF BD) in their place.
    auto label = t.engine->display.newText(t.engine->stage.get(), "caf\xE9", 0, 0, "", 10);
    t.game->userSettings[spareSetting9] = "ni\xffl";
    EXPECT_NO_THROW(nlohmann::json::parse(treeJson(*t.game)));
    EXPECT_EQ(state()["userSettings"][8], "ni\xEF\xBF\xBDl");
    label->removeSelf();
}

TEST_F(ScriptTest, TreeNamesTheLayers) {
    t.goTo("kv_room");
    const auto tree = nlohmann::json::parse(treeJson(*t.game));
    EXPECT_EQ(tree["kind"], "group");
    const auto& director = tree["children"][0];
    EXPECT_EQ(director["name"], "directorView");
    EXPECT_EQ(director["xScale"], 1.6875);
    EXPECT_EQ(director["children"][0]["name"], "currentView");
    EXPECT_EQ(director["children"][3]["name"], "invPopUpView");
    // Children are reached by index, so this also pins the order of the layers: from directorView
    // to currentView, then down two first children to the background.
    const auto& background = director["children"][0]["children"][0]["children"][0];
    EXPECT_EQ(background["kind"], "image");
    EXPECT_EQ(background["file"], "images/kv_room_bg.jpg");
    EXPECT_TRUE(background.contains("bounds"));
    EXPECT_EQ(tree["children"][1]["name"], "localGroup");
}

TEST_F(ScriptTest, LaterSubsystemsAddCommands) {
    int selected = 0;
    script.addCommand("select", [&](Script&, const Script::Args& args) {
        Script::expectCount(args, 1, 1, "select N");
        selected = Script::wholeNumber(args[0], 1, 6);
    });
    EXPECT_EQ(run("select 4\n"), 0);
    EXPECT_EQ(selected, 4);
    // A number outside the handler's range of 1 to 6 ends the run with the same status as a bad
    // line of a built-in command.
    EXPECT_EQ(run("select 9\n"), 2);
}

}  // namespace
}  // namespace creek::test
