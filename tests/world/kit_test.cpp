// The toolkit's rules, through two small scenes of the suite's own: a room with an idle loop, a looping
// sound, a frame clip and an exit, and a close-up with a take spot and a use spot whose step plays a one-shot
// animation.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "platform/input/hotspots.h"
#include "shell/script.h"
#include "world/kit/scene_kit.h"
#include "world_fixture.h"

namespace creek {

namespace {

constexpr int takenSlot = spareSlot37;  // never read by the game: free for the suite
constexpr int usedSlot = spareSlot66;
constexpr Box exitBox{200, 200, {100, 100}};
constexpr Box useBox{300, 300, {800, 300}};
constexpr Pos takeAt{300, 400};

struct RoomProbe {
    int builds = 0;
    bool loopRunning = false;
    platform::Ref<Clip> clip;
};
RoomProbe roomProbe;

class TestKitroom : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        ++roomProbe.builds;
        auto bg = kit.background("images/test_kitroom_bg.jpg");
        auto& loop = kit.idleLoop([bg](IdleLoop& loop) {
            // A loop's own timer acts only while its loop runs.
            loop.after(500, [&loop] { roomProbe.loopRunning = loop.running(); });
            loop.to(bg, {{Prop::alpha, 1}},
                    {.time = 100, .delay = 900, .onComplete = [&loop] { loop.next(); }});
        });
        loop_ = &loop;
        kit.after(700, [this] { game.playSFX(loop_->running() ? "test_tick" : "test_late"); });
        kit.loopSound("test_ambience", 0.5);
        auto clip = kit.clip(numberedFiles("images/test_water", 1, 4, ".jpg"), {100, 100}, {480, 320});
        clip->play({.time = 400, .loop = 0});
        roomProbe.clip = clip;
        kit.exit(exitBox, "test_kit_closeup");
    }
    IdleLoop* loop_ = nullptr;
};
CREEK_SCENE("test_kitroom", TestKitroom);

class TestKitCloseup : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/test_kit_closeup_bg.jpg");
        kit.emptiedTakeSpot("images/test_kit_closeup_taken.jpg", takeAt,
                            {.slot = takenSlot, .item = canOpener, .line = 157});
        auto lever = kit.overlay("images/test_kit_closeup_lever.jpg", useBox.centre, kit.is(usedSlot));
        kit.useSpot(
            kit.shape("the lever", useBox),
            {.done = [&kit] { return kit.is(usedSlot); },
             .emptyHand = [this] { game.popText(125); },
             .accepts =
                 {{.item = catFood,
                   .slot = usedSlot,
                   .then =
                       [this, lever] {
                           this->kit.oneShot([this, lever](Done done) {
                               this->kit.to(lever, {{Prop::alpha, 1}}, {.time = 2000, .onComplete = done});
                           });
                       }}},
             .refusals = {{.item = gateKey, .answer = [this] { game.popText(129); }}}});
        kit.backStrip("test_kitroom");
    }
};
CREEK_SCENE("test_kit_closeup", TestKitCloseup);

}  // namespace

namespace test {

class KitTest : public WorldTest {};

TEST_F(KitTest, TakeSpotTappedTwiceAddsOneItem) {
    w().enter("test_kit_closeup");
    ASSERT_EQ(w().alphaOf("images/test_kit_closeup_taken.jpg"), 0);
    w().tap(takeAt.x, takeAt.y);
    EXPECT_TRUE(w().is(takenSlot));
    EXPECT_TRUE(w().holds(canOpener));
    EXPECT_EQ(w().alphaOf("images/test_kit_closeup_taken.jpg"), 1);
    EXPECT_TRUE(w().shows(157));
    w().wait(6000);
    w().tap(takeAt.x, takeAt.y);
    EXPECT_EQ(w().game->inv.size(), 1);
    EXPECT_EQ(w().text(), std::nullopt);

    relaunch();  // the take was saved at once
    w().enter("test_kit_closeup");
    EXPECT_EQ(w().alphaOf("images/test_kit_closeup_taken.jpg"), 1);
    EXPECT_EQ(w().game->inv.size(), 1);
}

TEST_F(KitTest, UseSpotAnswersBySelection) {
    w().enter("test_kit_closeup");
    w().tap(useBox.centre.x, useBox.centre.y);
    EXPECT_TRUE(w().shows(125));  // empty hand: the spot's own line

    w().select(gateKey);
    w().tap(useBox.centre.x, useBox.centre.y);
    EXPECT_TRUE(w().shows(129));  // the one other item it answers itself

    // Wrong items: the rotating wrong-item line, a different one each time, the item kept.
    w().select(tabbyCat);
    std::vector<std::string> lines;
    for (int i = 0; i < 3; ++i) {
        w().tap(useBox.centre.x, useBox.centre.y);
        ASSERT_TRUE(w().text());
        lines.push_back(*w().text());
        w().select(tabbyCat);
    }
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    EXPECT_NE(lines[0], w().message(125));
    EXPECT_TRUE(w().holds(tabbyCat));
}

TEST_F(KitTest, RightItemOnAFinishedStepDoesNothing) {
    w().enter("test_kit_closeup");
    w().select(catFood);
    w().tap(useBox.centre.x, useBox.centre.y);
    EXPECT_TRUE(w().is(usedSlot));
    EXPECT_FALSE(w().holds(catFood));  // used up
    EXPECT_EQ(w().busy(), 1);          // the animation holds input
    w().wait(2100);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(w().alphaOf("images/test_kit_closeup_lever.jpg"), 1);

    w().wait(6000);  // the text band empties
    w().select(catFood);
    w().tap(useBox.centre.x, useBox.centre.y);
    EXPECT_TRUE(w().holds(catFood));
    EXPECT_EQ(w().text(), std::nullopt);  // no wrong-item line either
    EXPECT_EQ(w().busy(), 0);
}

TEST_F(KitTest, QuitDuringAOneShotAnimationShowsItsEndOnTheNextVisit) {
    w().enter("test_kit_closeup");
    w().select(catFood);
    w().tap(useBox.centre.x, useBox.centre.y);
    w().wait(500);
    ASSERT_GT(w().busy(), 0);
    relaunch();
    w().enter("test_kit_closeup");
    EXPECT_EQ(w().alphaOf("images/test_kit_closeup_lever.jpg"), 1);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_FALSE(w().holds(catFood));
}

TEST_F(KitTest, TwoQuickTapsOnAnExitChangeSceneOnce) {
    w().enter("test_kitroom");
    const int builds = roomProbe.builds;
    w().tap(exitBox.centre.x, exitBox.centre.y);
    w().tap(exitBox.centre.x, exitBox.centre.y);
    EXPECT_EQ(w().scene(), "test_kit_closeup");
    w().wait(1100);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(w().scene(), "test_kit_closeup");
    w().tap(480, 610);  // the back strip
    w().tap(480, 610);
    w().wait(1100);
    EXPECT_EQ(w().scene(), "test_kitroom");
    EXPECT_EQ(roomProbe.builds, builds + 1);
}

TEST_F(KitTest, LeavingASceneStopsItsLoopsSoundsAndClips) {
    w().enter("test_kitroom");
    EXPECT_TRUE(w().playing("test_ambience"));
    auto clip = roomProbe.clip.lock();
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->isPlaying());
    w().wait(550);
    EXPECT_TRUE(roomProbe.loopRunning);

    roomProbe.loopRunning = false;
    w().tap(exitBox.centre.x, exitBox.centre.y);  // before the scene's 700 ms timer
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_TRUE(w().game->sound.current_loops_playing().empty());
    // One-shot timers are not cancelled: the scene's timer still comes due, and finds its loop stopped.
    w().wait(300);
    EXPECT_TRUE(w().playing("test_late"));
    EXPECT_FALSE(w().playing("test_tick"));
    w().wait(1500);
    EXPECT_FALSE(w().playing("test_ambience"));  // faded out over a second, then stopped
    EXPECT_FALSE(roomProbe.loopRunning);         // no later cycle of the loop ran
}

// Without its art, the lost-cat sign's take spot is drawn as a placeholder naming the can until it is taken;
// the game sees the same transparent emptied-spot art either way. Once taken, the can is no longer offered,
// on this visit or the next.
TEST_F(KitTest, ATakeSpotSaysWhatWaitsThere) {
    w().enter("kv_closeup_lostcatsign");
    platform::Image* emptied = nullptr;
    for (const auto& spot : platform::listHotspots(*w().game->engine.stage))
        if (spot.name == "take can of cat food") emptied = dynamic_cast<platform::Image*>(spot.object.get());
    ASSERT_NE(emptied, nullptr);
    EXPECT_EQ(emptied->waitingLabel, "can of cat food");
    EXPECT_EQ(emptied->alpha, 0);
    EXPECT_TRUE(emptied->placeholderLabel.empty());  // once shown, it is the emptied sign's own placeholder
    w().tap(625, 431);
    EXPECT_TRUE(w().is(catFoodTaken));
    EXPECT_EQ(emptied->alpha, 1);
    const auto offered = [this] {
        std::multiset<std::string> names;
        for (const auto& spot : platform::listHotspots(*w().game->engine.stage)) names.insert(spot.name);
        return names.count("take can of cat food");
    };
    EXPECT_EQ(offered(), 0u);
    w().enter("kv_bedroom");
    w().enter("kv_closeup_lostcatsign");
    EXPECT_EQ(offered(), 0u);
    EXPECT_TRUE(w().find("images/kv_closeup_lostcatsign_can.jpg"));
}

// The hotspot view's list of a real scene, as scripted play's `hotspots` writes it: every way out says in
// words where it leads, the grate its close-up, the creek its water.
TEST_F(KitTest, HotspotsOfAScene) {
    w().enter("kv_woods1");
    w().wait(2000);  // the first-entry hold is over
    const auto spots = nlohmann::json::parse(hotspotsJson(*w().game));
    std::multiset<std::string> names;
    for (const auto& spot : spots) {
        names.insert(spot.at("name").template get<std::string>());
        EXPECT_EQ(spot["outline"].size() >= 3, true) << spot["name"];
        if (spot["name"] == "close") {
            EXPECT_FALSE(spot["onScreen"]);  // parked above the screen
        }
        if (spot["name"] == "to creek 1") {
            EXPECT_TRUE(spot["onScreen"]);
        }
    }
    for (const char* name : {"to creek 1", "back to the stairs", "look at the tunnel hatch", "water"})
        EXPECT_EQ(names.count(name), 1u) << name;
    EXPECT_EQ(names.count("to the gazebo"), 2u);  // the path and the slanted way past the trees

    // The exit to the creek: its outline is its box on screen (a 600 x 450 box at 750, 160).
    const auto creek =
        std::find_if(spots.begin(), spots.end(), [](const auto& s) { return s["name"] == "to creek 1"; });
    const auto to = [&](float x, float y) {
        return w().script->designPoint(std::to_string(x), std::to_string(y));
    };
    EXPECT_NEAR((*creek)["bounds"]["xMin"].template get<float>(), to(450, -65).x, 0.5f);
    EXPECT_NEAR((*creek)["bounds"]["yMax"].template get<float>(), to(450, 385).y, 0.5f);

    w().enter("kv_closeup_lostcatsign");
    names.clear();
    for (const auto& spot : platform::listHotspots(*w().game->engine.stage)) names.insert(spot.name);
    EXPECT_EQ(names.count("take can of cat food"), 1u);
}

}  // namespace test

}  // namespace creek
