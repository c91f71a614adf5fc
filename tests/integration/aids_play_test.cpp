// The player aids in scripted headless play, run through the creekside executable as a bug report would
// run them: the tracker locating the geocache, a hint released after the ten-minute cool-down, and the
// journal's page index as its arrows turn the pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "creekside_run.h"

namespace {

using namespace creek::test;

class AidsPlay : public CreeksidePlay {
  protected:
    AidsPlay() : CreeksidePlay("creekside_aids_", fullHd) {}
    void SetUp() override {
        CreeksidePlay::SetUp();
        std::filesystem::create_directories(dir / "documents");
    }

    void save(const std::string& name, const std::string& contents) {
        std::ofstream(dir / "documents" / name) << contents;
    }
    // Line n of a save file.
    std::string savedLine(const std::string& name, int n) {
        std::istringstream file(read(dir / "documents" / name));
        std::string line;
        for (int i = 1; i <= n; ++i) std::getline(file, line);
        return line;
    }
};

TEST_F(AidsPlay, TrackerHintAndJournal) {
    // A game saved at the wagon above the creek (map tile 62), its first hint step solved while the hint
    // timer was idle, with the first hint still the released one.
    save("userdata.txt", "true\n0.5\n0.1\nkv_abovecreek1\nen\n1\n1\n62\nnil\n");
    std::string removed = "0\n";
    for (int hint = 2; hint <= 44; ++hint) removed += "1\n";
    save("removedhints.txt", removed);
    save("currenthint.txt", "1\n");

    ASSERT_EQ(play("wait 100\n"
                   "goto kv_geocachetracker\nwait 1100\ntap 812 519\nwait 2100\nstate OUT/tracker.json\n"
                   "goto hints\nwait 100\nstate OUT/countdown.json\ntree OUT/countdown_tree.json\n"
                   "wait 601200\nstate OUT/released.json\ntree OUT/released_tree.json\n"
                   "goto kv_bedroom\nwait 100\nset 38 true\ngive 13\nwait 1800\nselect 13\nwait 1100\n"
                   "state OUT/journal.json\n"
                   "tap-image images/journal_nextbutton_up@4x.png\nwait 1100\nstate OUT/page2.json\n"
                   "tap-image images/journal_nextbutton_up@4x.png\nwait 1100\nstate OUT/page3.json\n"),
              0)
        << read(dir / "errors.txt");

    const auto tracker = load("tracker.json");
    EXPECT_EQ(tracker["scene"], "kv_geocachetracker");
    EXPECT_EQ(tracker["gameData"][238], true);  // slot 239, geocacheLocated
    EXPECT_EQ(tracker["busy"], 0);
    EXPECT_EQ(savedLine("gamedata.txt", 239), "true");

    // The released hint's step is solved: the screen counts down to the next release.
    const auto countdown = load("countdown.json");
    EXPECT_EQ(countdown["currentHint"], 1);
    EXPECT_EQ(countdown["hintIsDecrementing"], true);
    EXPECT_TRUE(hasText(load("countdown_tree.json"), "\nNext hint available in 9:59"));
    const auto released = load("released.json");
    EXPECT_EQ(released["currentHint"], 2);
    EXPECT_EQ(released["hintIsDecrementing"], true);  // the next wait has begun
    EXPECT_GT(released["hintTimeRemaining"].get<int>(), 590000);
    EXPECT_TRUE(hasText(load("released_tree.json"), "Geneva is heartbroken: her cat is missing."));

    EXPECT_EQ(load("journal.json")["scene"], "journal_page1");
    const auto page2 = load("page2.json");
    EXPECT_EQ(page2["scene"], "journal_page2");
    EXPECT_EQ(page2["userSettings"][5], 2);
    EXPECT_EQ(load("page3.json")["userSettings"][5], 3);
    EXPECT_EQ(savedLine("userdata.txt", 6), "3");  // journalPageIndex
}

}  // namespace
