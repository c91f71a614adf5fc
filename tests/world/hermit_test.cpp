// The hermit's place, the hermit with his bottle caps and the plaster cast, the bottle-caps scene, and his
// shack with its key, box and tap.
#include <fstream>

#include "world_fixture.h"

namespace creek::test {

namespace {
constexpr platform::Point dish{480, 490};
constexpr platform::Point hermitSpot{755, 400};
constexpr platform::Point door{230, 290};
constexpr platform::Point anywhere{480, 320};
constexpr int caps[] = {bottleCap1, bottleCap2, bottleCap3};
}  // namespace

class HermitTest : public WorldTest {
  protected:
    void tapAt(platform::Point p) { w().tap(p.x, p.y); }
    // Into the hermit's close-up and past its first 1500 ms, when his clips are made.
    void enterHermit() {
        w().enter("kv_closeup_hermit", "fade");
        w().wait(600);
        ASSERT_EQ(w().busy(), 0);
    }
    // A cap given in the close-up, the bottle-caps scene played, back at his place.
    void giveCap(int cap) {
        enterHermit();
        w().select(caps[cap - 1]);
        tapAt(anywhere);
        EXPECT_FALSE(w().holds(caps[cap - 1]));
        EXPECT_TRUE(w().is(capGivenToHermit(cap)));
        w().wait(1950);
        ASSERT_EQ(w().scene(), "kv_closeup_bottlecaps");
        w().wait(1000);
        w().wait(5100);
        ASSERT_EQ(w().scene(), "kv_outsidehermit");
        w().wait(1200);
    }
    // The running hermit, drawn from his sheet.
    static platform::Sprite* runner(const platform::Group& group) {
        for (const auto& child : group.children()) {
            if (auto* sprite = dynamic_cast<platform::Sprite*>(child.get())) return sprite;
            if (auto* inner = dynamic_cast<platform::Group*>(child.get()))
                if (auto* found = runner(*inner)) return found;
        }
        return nullptr;
    }
    std::string fileLine(const std::string& file, int line) {
        std::ifstream in(dir.path() / file);
        std::string text;
        for (int n = 1; n <= line && std::getline(in, text); ++n) {
        }
        return text;
    }
};

TEST_F(HermitTest, TheDishCountsTheCapsStillMissing) {
    struct Case {
        int given;
        std::optional<int> line;
    };
    for (const auto& [given, line] : {Case{0, 119}, Case{1, 120}, Case{2, 121}, Case{3, std::nullopt}}) {
        for (int cap = 1; cap <= 3; ++cap) w().set(capGivenToHermit(cap), cap <= given);
        w().set(toySoldiersReceived, true);  // no offer to wait for
        w().enter("kv_outsidehermit", "fade");
        w().wait(6000);  // any earlier line has gone
        tapAt(dish);
        EXPECT_EQ(w().text(), line ? std::optional(w().message(*line)) : std::nullopt) << given;
        EXPECT_EQ(w().scene(), "kv_outsidehermit");  // the dish keeps the tap from the back strip
        w().game->director.currentScene()->cleanUp();
        w().enter("kv_woods6", "fade");
    }
}

TEST_F(HermitTest, CapsAreGivenInAnyOrderAndEachIsSetOnTheDishInTurn) {
    for (int cap : {3, 1, 2}) {
        giveCap(cap);
        EXPECT_TRUE(w().is(capPlacedPlayed(cap))) << cap;
    }
    // All three his: every entry holds out the toy soldiers, and his spot leads to them.
    EXPECT_TRUE(w().shows(126));
    EXPECT_EQ(w().alphaOf("images/kv_outsidehermit_handout.jpg"), 1);
    tapAt(hermitSpot);
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_closeup_hermittoysoldiers");
    tapAt(anywhere);
    EXPECT_TRUE(w().holds(toySoldiers));
    EXPECT_TRUE(w().is(toySoldiersReceived));
    EXPECT_EQ(w().game->removedHints[hintHelpHermit], 0);
    EXPECT_TRUE(w().shows(123));
    w().wait(5000);
    tapAt(anywhere);  // taken: nothing more
    EXPECT_EQ(w().text(), std::nullopt);
    EXPECT_EQ(w().game->inv.size(), 1u);
}

// The scaring cast needs the bear paw, which the game gives only after the bugle has chased the swan off, and
// the bugle lies under the toy soldiers: by then all three caps are his. With the caps given and the cast at
// hand, his spot still leads to the soldiers first, so they are always taken before he can be scared off.
TEST_F(HermitTest, WithAllCapsGivenTheSoldiersComeBeforeTheCast) {
    for (int cap = 1; cap <= 3; ++cap) w().set(capGivenToHermit(cap));
    w().set(castImprint1, 12);
    w().set(castImprint2, 32);
    w().game->updateInventory(plasterCast);
    w().enter("kv_outsidehermit", "fade");
    w().wait(100);
    w().select(plasterCast);
    tapAt(hermitSpot);
    w().wait(1100);
    ASSERT_EQ(w().scene(), "kv_closeup_hermittoysoldiers");
    tapAt(anywhere);
    EXPECT_TRUE(w().holds(toySoldiers));
    EXPECT_FALSE(w().is(hermitScaredOff));
    w().enter("kv_outsidehermit", "fade");
    tapAt(hermitSpot);
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_closeup_hermit");
}

TEST_F(HermitTest, ACapLeftPendingIsPlacedBeforeTheOneJustGiven) {
    w().set(capGivenToHermit(1), true);  // the game was left between that gift and its scene
    giveCap(2);
    EXPECT_TRUE(w().is(capPlacedPlayed(1)));
    EXPECT_FALSE(w().is(capPlacedPlayed(2)));
    EXPECT_EQ(w().alphaOf("images/kv_outsidehermit_bottlecap2.jpg"), 1);
}

TEST_F(HermitTest, TheCastsPrintsDecideWhetherHeFleesStartlesOrIgnoresIt) {
    enum Outcome { flees, startled, ignores };
    struct Case {
        int first, second;
        Outcome outcome;
    };
    for (const auto& [first, second, outcome] :
         {Case{12, 32, flees}, Case{32, 12, flees}, Case{12, 0, startled}, Case{12, 12, startled},
          Case{5, 12, startled}, Case{32, 0, ignores}, Case{32, 5, ignores}, Case{0, 0, ignores}}) {
        w().wait(7000);  // whatever the last case started has ended
        w().game->resetGame();
        w().set(castImprint1, first);
        w().set(castImprint2, second);
        for (int item : {bearPaw, artifact, oldPhotograph}) w().game->updateInventory(item);
        enterHermit();
        w().select(plasterCast);
        tapAt(anywhere);
        const auto label = std::to_string(first) + ", " + std::to_string(second);
        switch (outcome) {
            case flees:
                // Saved before he reacts: the satchel, both hints in one write, his flight.
                EXPECT_TRUE(w().is(hermitScaredOff)) << label;
                EXPECT_TRUE(w().game->inv.empty()) << label;
                EXPECT_EQ(fileLine("removedhints.txt", hintScareOffHermit), "0") << label;
                EXPECT_EQ(fileLine("removedhints.txt", hintExamineSafePhoto), "0") << label;
                w().wait(3450);
                EXPECT_EQ(w().scene(), "kv_closeup_hermit") << label;
                w().wait(100);
                EXPECT_EQ(w().scene(), "kv_outsidehermit") << label;
                break;
            case startled:
                EXPECT_EQ(w().game->currentInv, "") << label;
                w().wait(3850);
                EXPECT_GT(w().busy(), 0) << label;
                w().wait(100);
                EXPECT_EQ(w().busy(), 0) << label;
                EXPECT_TRUE(w().shows(128)) << label;
                EXPECT_FALSE(w().is(hermitScaredOff)) << label;
                EXPECT_TRUE(w().holds(plasterCast)) << label;
                break;
            case ignores:
                EXPECT_EQ(w().busy(), 0) << label;
                EXPECT_TRUE(w().text()) << label;  // the wrong-item line
                EXPECT_FALSE(w().shows(128)) << label;
                EXPECT_TRUE(w().holds(plasterCast)) << label;
                break;
        }
    }
}

TEST_F(HermitTest, TheBearPawStartlesHimAgainAndAgain) {
    enterHermit();
    for (int time = 0; time < 2; ++time) {
        w().select(bearPaw);
        tapAt(anywhere);
        w().wait(4000);
        EXPECT_TRUE(w().shows(128));
        EXPECT_TRUE(w().holds(bearPaw));
    }
    tapAt(anywhere);
    EXPECT_TRUE(w().shows(122));
}

TEST_F(HermitTest, HisFlightPlaysOnceAndTheDoorThenOpens) {
    enterHermit();
    tapAt(door);  // the door is not in this close-up: his spot takes it
    EXPECT_TRUE(w().shows(122));
    w().set(hermitScaredOff, true);
    w().game->director.currentScene()->cleanUp();
    w().enter("kv_outsidehermit", "fade");
    EXPECT_TRUE(w().is(hermitRunAwayPlayed));  // saved before it plays
    EXPECT_EQ(w().alphaOf("images/kv_outsidehermit_scaredhermit1.png"), 1);
    auto* running = runner(w().view());
    ASSERT_NE(running, nullptr);
    EXPECT_FALSE(running->isPlaying());  // on his first frame until he runs
    w().wait(1300);                      // the flight starts 1000 ms in; he runs from 1200 ms into it
    EXPECT_TRUE(running->isPlaying());
    w().wait(3600);
    EXPECT_GT(w().busy(), 0);
    w().wait(200);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_FALSE(running->isPlaying());  // gone down the path, out of sight
    EXPECT_EQ(running->x, -280);

    // Later visits: the place stands empty, the hermit's spot passes its taps to the back strip.
    w().enter("kv_woods6", "fade");
    w().enter("kv_outsidehermit", "fade");
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(w().alphaOf("images/kv_outsidehermit_scaredhermit1.png"), 0);
    EXPECT_EQ(w().alphaOf("images/kv_outsidehermit_bg2.jpg"), 1);
    tapAt(door);
    EXPECT_TRUE(w().is(shackDoorOpened));
    w().wait(2350);
    EXPECT_GT(w().busy(), 0);
    w().wait(100);
    EXPECT_EQ(w().busy(), 0);
    tapAt(door);
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_insidehermitshack");
    tapAt({440, 300});
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_outsidehermit");
    EXPECT_EQ(w().alphaOf("images/kv_outsidehermit_door.png"), 0);
    w().tap(755, 600);
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_woods7");
}

TEST_F(HermitTest, TheDoorRattlesWhileHeIsThere) {
    w().set(toySoldiersReceived, true);
    w().enter("kv_outsidehermit", "fade");
    for (int time = 0; time < 2; ++time) {
        tapAt(door);
        w().wait(1650);
        EXPECT_GT(w().busy(), 0);
        w().wait(100);
        EXPECT_TRUE(w().shows(127));
    }
    EXPECT_FALSE(w().is(shackDoorOpened));
    w().touch("began", 455, 100);  // the spot in the middle answers every phase of a touch
    EXPECT_TRUE(w().shows(144));
    w().wait(5100);
    w().touch("moved", 455, 120);
    EXPECT_TRUE(w().shows(144));
    w().touch("ended", 455, 120);
}

TEST_F(HermitTest, TheShacksKeyBoxAndTap) {
    w().set(shackDoorOpened, true);
    w().enter("kv_insidehermitshack", "fade");
    EXPECT_EQ(w().game->userSettings[mapTile], 73);
    tapAt({870, 210});
    w().wait(1100);
    ASSERT_EQ(w().scene(), "kv_closeup_rangerkey");
    tapAt({476, 428});
    EXPECT_TRUE(w().holds(officeKey));
    EXPECT_TRUE(w().shows(9));
    w().enter("kv_insidehermitshack", "fade");
    tapAt({870, 210});  // the key spot is gone
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_insidehermitshack");

    tapAt({140, 320});
    w().wait(1100);
    ASSERT_EQ(w().scene(), "kv_closeup_hermitbox1");
    tapAt(anywhere);  // the padlock rattles
    w().wait(550);
    EXPECT_GT(w().busy(), 0);
    w().wait(100);
    EXPECT_TRUE(w().shows(82));
    w().select(officeKey);
    tapAt(anywhere);
    EXPECT_FALSE(w().shows(82));
    EXPECT_FALSE(w().is(hermitBoxUnlocked));
    w().select(brassKey);
    tapAt(anywhere);
    EXPECT_FALSE(w().holds(brassKey));
    EXPECT_TRUE(w().is(hermitBoxUnlocked));
    w().wait(3050);
    EXPECT_EQ(w().scene(), "kv_closeup_hermitbox1");
    w().wait(1100);
    ASSERT_EQ(w().scene(), "kv_insidehermitshack");
    EXPECT_EQ(w().alphaOf("images/kv_insidehermitshack_boxopen.jpg"), 1);

    tapAt({140, 320});
    w().wait(1100);
    ASSERT_EQ(w().scene(), "kv_closeup_hermitbox2");
    tapAt({548, 373});
    EXPECT_TRUE(w().holds(mapleTap));
    EXPECT_TRUE(w().is(mapleTapTaken));
    EXPECT_TRUE(w().shows(81));
    w().enter("kv_insidehermitshack", "fade");
    tapAt({140, 320});  // nothing left in the box
    w().wait(1100);
    EXPECT_EQ(w().scene(), "kv_insidehermitshack");
}

}  // namespace creek::test
