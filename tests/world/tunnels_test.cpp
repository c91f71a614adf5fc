// The tunnel system: the hub with its four covers, the piece of wood, pipe 1's locked grate, and the two
// upper ends in this area, the woods by the house (pipe 1) and the secret island (pipe 3).
#include <fstream>

#include "world/kit/tunnel_pipe.h"
#include "world_fixture.h"

namespace creek::test {

namespace {
// A repeat arrival on the island holds input for this long and no longer, since no grate moves
// then.
constexpr double slideMs = 5000;  // the tunnel effects
constexpr platform::Point woodsGrate{90, 260};
constexpr platform::Point islandGrate{595, 260};
}  // namespace

// Checkpoints are offsets from the start of the last scene change, not from the last wait, so
// rounding to frames does not add up over a test. change() sets the zero point, so it has to come
// first; until() waits on to an offset, so offsets within one change must rise; untilFree() then
// measures how long input stays held from there.
class TunnelsTest : public WorldTest {
  protected:
    // A change as a pipe makes it; returns one frame into it, the scene built.
    void change(const std::string& scene, const std::string& effect) {
        // The clock is read before the change, so the frame waited below already counts. That is
        // why tests calling untilFree() straight after change() add platform::frameMs to its
        // result.
        start_ = w().engine->now();
        w().game->director.changeScene(scene, effect);
        w().wait(platform::frameMs);
    }
    // On to `ms` after the start of the last change.
    void until(double ms) { w().wait(start_ + ms - w().engine->now()); }
    // Two frames of slack. A check at t - margin and another at t + margin bracket an event at t
    // without asking for the exact frame.
    static constexpr double margin = 2 * platform::frameMs;
    void tapBack() { w().run("tap-image images/backbutton@4x.jpg"); }
    // The time from now until input is free, in whole frames, up to `limit` ms; -1 if it never is.
    double untilFree(double limit) {
        // The test comes before the wait, so input that is already free gives 0. The clock moves
        // on by the time returned, and a later until() has to allow for that.
        for (double t = 0; t <= limit; t += platform::frameMs) {
            if (w().busy() == 0) return t;
            w().wait(platform::frameMs);
        }
        // Callers add this to an offset and compare with EXPECT_NEAR, so -1 lands far from the
        // expected time and fails the check.
        return -1;
    }
    // Reads the file on disk, not the running game's slots, so a match proves that the value was
    // saved and not merely set.
    bool savedSlot(int slot, const std::string& value) {
        std::ifstream in(dir.path() / "gamedata.txt");
        std::string line;
        // The condition does all the reading: slot 1 is the first line of the file, and after n
        // reads the string holds slot n. With no file it stays empty and matches no real value.
        for (int n = 1; n <= slot && std::getline(in, line); ++n) {
        }
        return line == value;
    }

  private:
    double start_ = 0;
};

// ---- The hub

TEST_F(TunnelsTest, DownAPipeTheCoverFallsShutBehindThePlayerAndInputReturnsWhenItHasLanded) {
    // Pipe number, and how long its cover takes to fall. The fall starts 4800 ms into the change,
    // so cover 2 lands at 4800 + 1750 = 6550 ms.
    const std::pair<int, double> covers[] = {{1, 2500}, {2, 1750}, {3, 2600}, {4, 2500}};
    for (const auto& [pipe, swingMs] : covers) {
        SCOPED_TRACE(pipe);
        // Starting from another scene makes the hub enter afresh on each pass, with the covers at
        // rest.
        w().enter("kv_stairs");
        // Tells the hub which pipe the player came down. The hub uses it up during entry, in
        // memory and on disk, so that a later visit does not drop the cover again.
        w().set(tunnelEntryPipe, pipe);
        change("kv_tunnelsystem", toPipeEffect(pipe));
        EXPECT_EQ(w().game->gameData[tunnelEntryPipe], 0);
        EXPECT_TRUE(savedSlot(tunnelEntryPipe, "0"));
        EXPECT_TRUE(w().is(tunnelSystemVisited));
        auto cover = w().findBuilt("images/kv_tunnelsystem_cover" + std::to_string(pipe) + ".png");
        until(4800 - margin);
        EXPECT_EQ(cover->rotation, 0);
        EXPECT_EQ(cover->yScale, 1);
        until(5100);
        // Either property will do, so the check does not depend on whether this cover turns or is
        // squashed as it falls.
        EXPECT_TRUE(cover->rotation != 0 || cover->yScale != 1);
        // untilFree() starts counting at 5100 ms. For pipe 2 about 1450 ms should remain, giving
        // 6550; the longest remainder, for cover 3, is 2300 ms, well inside the limit of 4000.
        EXPECT_NEAR(5100 + untilFree(4000), 4800 + swingMs, margin);
        EXPECT_NEAR(cover->rotation, 0, 1e-3);
        EXPECT_NEAR(cover->yScale, 1, 1e-3);
        EXPECT_EQ(w().game->userSettings[mapTile], 17);
    }
}

TEST_F(TunnelsTest, TheCoversAreDrawnInTheOrderTwoOneThreeFourWithCoverThreeAloneInItsMask) {
    w().enter("kv_tunnelsystem", "fade");
    const auto& children = w().view().children();
    // The place of the top-level child that draws (or holds) each cover.
    auto placeOf = [&](int pipe) {
        // Finds a cover by its file, either directly among the view's children or one group down.
        // The result is the index of the top-level child, so a cover inside a group can be
        // compared with those outside.
        const std::string file = "images/kv_tunnelsystem_cover" + std::to_string(pipe) + ".png";
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (auto* image = dynamic_cast<platform::Image*>(children[i].get()); image && image->file == file)
                return int(i);
            if (auto* group = dynamic_cast<platform::Group*>(children[i].get())) {
                // A grouped cover counts when its group has a mask and holds nothing else.
                // Otherwise the answer is -2, which breaks the chain of comparisons below.
                for (const auto& inner : group->children())
                    if (auto* image = dynamic_cast<platform::Image*>(inner.get());
                        image && image->file == file)
                        return group->mask && group->children().size() == 1 ? int(i) : -2;
            }
        }
        return -1;
    };
    EXPECT_LT(placeOf(2), placeOf(1));
    EXPECT_LT(placeOf(1), placeOf(3));
    EXPECT_LT(placeOf(3), placeOf(4));
    // A missing cover 2 would give -1 and still pass the first comparison. With this check the
    // chain puts all four covers at 0 or above.
    EXPECT_GE(placeOf(2), 0);
}

TEST_F(TunnelsTest, TheHubEnteredAnyOtherWayMovesNoCover) {
    w().set(tunnelSystemVisited);
    w().enter("kv_tunnelsystem", "fade");
    EXPECT_EQ(w().busy(), 0);
    // Goes past the 4800 ms at which a cover starts to fall after a slide, so a fall begun by
    // mistake would be under way by now.
    w().wait(6000);
    for (int pipe = 1; pipe <= 4; ++pipe)
        EXPECT_EQ(w().find("images/kv_tunnelsystem_cover" + std::to_string(pipe) + ".png")->rotation, 0);
}

TEST_F(TunnelsTest, ACoverClimbsUpWhateverIsSelectedAndNeverUsesTheItem) {
    w().enter("kv_tunnelsystem", "fade");
    w().select(canOpener);
    w().tap(640, 180);  // cover 3
    EXPECT_GT(w().busy(), 0);
    EXPECT_TRUE(w().playing("kv_sfx_opentunnelgrate2"));
    // The scene changes when the 2600 ms climb ends: the hub is still current two frames before
    // that, and the island is there once they have passed.
    w().wait(2600 - 2 * platform::frameMs);
    EXPECT_EQ(w().scene(), "kv_tunnelsystem");
    w().wait(2 * platform::frameMs);
    EXPECT_EQ(w().scene(), "kv_secretisland");
    EXPECT_TRUE(w().holds(canOpener));
    EXPECT_TRUE(w().is(tunnelGrate3Opened));   // the island took the arrival...
    EXPECT_FALSE(w().is(arrivingFromTunnel));  // ...and cleared it
}

TEST_F(TunnelsTest, ThePieceOfWoodIsTakenOnceAndTheSpotAtTheTopSpeaks) {
    w().enter("kv_tunnelsystem", "fade");
    w().tap(510, 60);
    EXPECT_TRUE(w().shows(193));
    w().tap(314, 479);
    ASSERT_EQ(w().scene(), "kv_closeup_pieceofwood");
    w().wait(1100);
    w().tap(465, 301);
    EXPECT_TRUE(w().holds(pieceOfWood));
    EXPECT_TRUE(w().shows(142));
    w().tap(465, 301);
    // The second tap changes nothing: the wood keeps the first place.
    EXPECT_EQ(w().place(pieceOfWood), 1);
    tapBack();
    w().wait(1100);
    ASSERT_EQ(w().scene(), "kv_tunnelsystem");
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(w().alphaOf("images/kv_tunnelsystem_wood.jpg"), 0);
    // With the wood taken, the same spot no longer leads to the close-up.
    w().tap(314, 479);
    EXPECT_EQ(w().scene(), "kv_tunnelsystem");
}

TEST_F(TunnelsTest, PipeOnesLockedGrateOnlyRattlesAndTheCreekIsLouderThere) {
    w().enter("kv_woods1", "fade");
    w().wait(600);
    // The gate key is selected to show that this lock does not take it: the key is still held
    // afterwards and the slot stays unset.
    w().select(gateKey);
    w().tap(woodsGrate.x, woodsGrate.y);
    ASSERT_EQ(w().scene(), "kv_closeup_tunnelaccess1");
    w().wait(1100);
    // Four times the creek's volume in the woods themselves, which is 0.1 * 0.1.
    EXPECT_NEAR(w().volumeOf("kv_sfx_creek"), 0.1f * 0.4f, 1e-4);
    w().tap(480, 320);
    EXPECT_TRUE(w().playing("kv_sfx_locked_tunnelgrate"));
    EXPECT_GT(w().busy(), 0);
    // Brackets the end of the rattle: nothing is said at 550 ms, and by 650 ms the line is up and
    // input is free.
    w().wait(550);
    EXPECT_EQ(w().text(), std::nullopt);
    w().wait(100);
    EXPECT_TRUE(w().shows(173));
    EXPECT_EQ(w().busy(), 0);
    // The rattle bends this corner of the picture, and it must come back to rest or the grate
    // would stay distorted.
    EXPECT_NEAR(w().find("images/kv_closeup_tunnelaccess1_grate.png")->path.y3, 0, 1e-3);
    EXPECT_TRUE(w().holds(gateKey));
    EXPECT_FALSE(w().is(tunnelGrate1Opened));
    tapBack();
    EXPECT_EQ(w().scene(), "kv_woods1");
}

// ---- The woods by the house

TEST_F(TunnelsTest, AnOrdinaryEntryToTheWoodsHoldsInputUntilTheWaterRuns) {
    change("kv_woods1", "fade");
    // The clip's picture does not exist until the entry hold ends, so its absence now and presence
    // later mark the moment the water starts.
    EXPECT_EQ(w().findBuilt("images/kv_woods1_water16.jpg"), nullptr);
    until(1500 - margin);
    EXPECT_GT(w().busy(), 0);
    until(1500 + margin);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_NE(w().find("images/kv_woods1_water16.jpg"), nullptr);
    EXPECT_EQ(w().game->userSettings[mapTile], 23);
    EXPECT_NEAR(w().volumeOf("kv_sfx_creek"), 0.1f * 0.1f, 1e-4);
    auto grate = w().find("images/kv_woods1_grate.png");
    // The closed state: invisible and nearly flat. The open state, as the next tests check it, is
    // alpha 1 with yScale at -1.
    EXPECT_EQ(grate->alpha, 0);
    EXPECT_NEAR(grate->yScale, 0.01f, 1e-6);
}

TEST_F(TunnelsTest, TheFirstClimbOutOfPipeOneOpensTheGrateAndAQuitDuringItKeepsItOpen) {
    // Stands in for the climb from the hub. Together with an unset grate slot it selects the
    // first-opening sequence.
    w().set(arrivingFromTunnel);
    change("kv_woods1", fromPipeEffect(1));
    // Both slots saved before anything moves.
    EXPECT_TRUE(savedSlot(arrivingFromTunnel, "false"));
    EXPECT_TRUE(savedSlot(tunnelGrate1Opened, "true"));
    auto grate = w().findBuilt("images/kv_woods1_grate.png");
    until(5800 - margin);
    EXPECT_EQ(w().findBuilt("images/kv_woods1_water16.jpg"), nullptr);
    until(5800 + margin);
    EXPECT_NE(w().findBuilt("images/kv_woods1_water16.jpg"), nullptr);
    // The water alone does not free input on a first climb, because the grate has yet to open: it
    // appears at 6200 ms and takes 2500 more, so input returns at 8700.
    EXPECT_GT(w().busy(), 0);
    until(6200 - margin);
    EXPECT_EQ(grate->alpha, 0);
    until(6200 + margin);
    EXPECT_EQ(grate->alpha, 1);
    EXPECT_NEAR(w().volumeOf("kv_sfx_opentunnelgrate"), 0.1f * 0.2f, 1e-4);
    EXPECT_NEAR(6200 + margin + untilFree(3000), 6200 + 2500, margin);
    EXPECT_NEAR(grate->yScale, -1, 1e-3);

    // Stopped halfway through the opening: the grate is open on the next visit, and nothing moves.
    launch();
    w().set(arrivingFromTunnel);
    change("kv_woods1", fromPipeEffect(1));
    // About 7000 ms lies between 6200, when the grate appears, and 8700, when it is fully open, so
    // the quit falls inside the movement.
    w().wait(7000);
    relaunch();
    change("kv_woods1", "fade");
    // Looked up again because the relaunch built a new scene; the earlier pointer belongs to the
    // old one.
    grate = w().findBuilt("images/kv_woods1_grate.png");
    EXPECT_EQ(grate->alpha, 1);
    EXPECT_EQ(grate->yScale, -1);
    // Just the ordinary entry hold is left. The opening is not played again, as its slot was saved
    // before it began.
    EXPECT_NEAR(platform::frameMs + untilFree(2000), 1500, margin);
}

TEST_F(TunnelsTest, ALaterClimbOutOfPipeOneFreesInputWhenTheWaterRuns) {
    w().set(tunnelGrate1Opened);
    w().set(arrivingFromTunnel);
    change("kv_woods1", fromPipeEffect(1));
    EXPECT_FALSE(w().is(arrivingFromTunnel));
    EXPECT_EQ(w().findBuilt("images/kv_woods1_grate.png")->yScale, -1);
    // Input returns with the water at 5800 ms. Had the grate slot been unset, the opening would
    // have held it until 8700.
    EXPECT_NEAR(platform::frameMs + untilFree(7000), 5800, margin);
}

TEST_F(TunnelsTest, TheOpenGrateLeadsStraightDownPipeOne) {
    w().set(tunnelGrate1Opened);
    w().enter("kv_woods1", "fade");
    w().wait(600);
    // An unrelated item is selected to show that the way down neither needs nor uses up what is in
    // hand.
    w().select(catFood);
    w().tap(woodsGrate.x, woodsGrate.y);
    EXPECT_NEAR(w().volumeOf("kv_sfx_metalrungs"), 0.1f * 0.2f, 1e-4);
    EXPECT_EQ(w().scene(), "kv_tunnelsystem");
    EXPECT_EQ(w().game->gameData[tunnelEntryPipe], 0);  // taken by the hub as it was built
    EXPECT_GT(w().busy(), 0);
    EXPECT_TRUE(w().holds(catFood));
}

TEST_F(TunnelsTest, WhereTheMiddlePathToTheGazeboOverlapsTheCreekPathTheGazeboWins) {
    w().enter("kv_woods1", "fade");
    w().wait(600);
    w().tap(600, 300);  // in both
    EXPECT_EQ(w().scene(), "kv_outsidegazebo");
    // Lets the change to the gazebo finish before the woods are entered again for the second tap.
    w().wait(1100);
    w().enter("kv_woods1", "fade");
    w().wait(600);
    w().tap(690, 190);  // under the pulled-in corner of the gazebo path: the creek
    EXPECT_EQ(w().scene(), "kv_creek1");
}

// ---- The secret island

TEST_F(TunnelsTest, TheFirstArrivalOnTheIslandSwingsTheGrateOpen) {
    w().set(arrivingFromTunnel);
    change("kv_secretisland", fromPipeEffect(3));
    EXPECT_TRUE(savedSlot(tunnelGrate3Opened, "true"));
    EXPECT_TRUE(savedSlot(arrivingFromTunnel, "false"));
    EXPECT_EQ(w().game->userSettings[mapTile], 91);
    auto grate = w().findBuilt("images/kv_secretisland_grate.png");
    EXPECT_EQ(grate->y, 261);
    // Here the closed grate is drawn at 0.3 of its height and swings through flat to -1. The one
    // in the woods starts invisible instead.
    EXPECT_NEAR(grate->yScale, 0.3f, 1e-6);
    until(4800 - margin);
    EXPECT_NEAR(grate->yScale, 0.3f, 1e-6);
    until(4800 + margin);
    EXPECT_EQ(grate->y, 263);
    EXPECT_TRUE(w().playing("kv_sfx_opentunnelgrate"));
    // The swing starts at 4800 ms and lasts 1500, so a first arrival holds input until 6300,
    // beyond the 5000 of the slide.
    EXPECT_NEAR(4800 + margin + untilFree(2000), 4800 + 1500, margin);
    EXPECT_NEAR(grate->yScale, -1, 1e-3);

    // A later arrival holds no input beyond the slide.
    w().set(arrivingFromTunnel);
    // The island has to be left before it can be arrived at again. Its grate slot stays set from
    // the first arrival, so the next one finds the grate at -1 from the start.
    change("kv_tunnelsystem", "fade");
    w().wait(1100);
    change("kv_secretisland", fromPipeEffect(3));
    EXPECT_EQ(w().findBuilt("images/kv_secretisland_grate.png")->yScale, -1);
    EXPECT_NEAR(platform::frameMs + untilFree(6000), slideMs, margin);
}

TEST_F(TunnelsTest, TheQuillIsTakenOnceAndTheOnlyWayOffIsDownThePipe) {
    // Set by hand because a fade entry opens nothing, and the tap on the grate at the end needs it
    // open.
    w().set(tunnelGrate3Opened);
    w().enter("kv_secretisland", "fade");
    w().tap(290, 388);
    ASSERT_EQ(w().scene(), "kv_closeup_quill");
    w().wait(1100);
    // This picture works the opposite way to the island's: it is hidden while the quill lies there
    // and shown once it is taken, whereas the island's quill picture is hidden after the taking.
    EXPECT_EQ(w().alphaOf("images/kv_closeup_quill_quill.jpg"), 0);
    w().tap(557, 274);
    EXPECT_TRUE(w().holds(porcupineQuill));
    EXPECT_TRUE(w().shows(106));
    EXPECT_EQ(w().alphaOf("images/kv_closeup_quill_quill.jpg"), 1);
    tapBack();  // back to the island, the resume scene
    w().wait(1100);
    ASSERT_EQ(w().scene(), "kv_secretisland");
    EXPECT_EQ(w().alphaOf("images/kv_secretisland_quill.jpg"), 0);
    w().tap(290, 388);
    EXPECT_EQ(w().scene(), "kv_secretisland");

    w().tap(480, 610);  // no back strip
    EXPECT_EQ(w().scene(), "kv_secretisland");
    w().tap(islandGrate.x, islandGrate.y);
    EXPECT_TRUE(w().playing("kv_sfx_metalrungs"));
    EXPECT_EQ(w().scene(), "kv_tunnelsystem");
}

TEST_F(TunnelsTest, CloudsDriftAndGrassSwaysUntilCleanUp) {
    w().enter("kv_secretisland", "fade");
    auto& view = w().view();
    std::vector<platform::Image*> clouds;
    // A std::function, so that the lambda can call itself for nested groups. Both clouds use the
    // same file, so a search by name for one picture would not tell them apart.
    std::function<void(const platform::Group&)> collect = [&](const platform::Group& group) {
        for (const auto& child : group.children()) {
            if (auto* image = dynamic_cast<platform::Image*>(child.get());
                image && image->file == "images/kv_cloud1.png")
                clouds.push_back(image);
            if (auto* inner = dynamic_cast<platform::Group*>(child.get())) collect(*inner);
        }
    };
    collect(view);
    ASSERT_EQ(clouds.size(), 2u);
    const float a = clouds[0]->x, b = clouds[1]->x;
    // The tolerance takes in one frame of drift, about 2.6.
    EXPECT_NEAR(a - b, 1024, 3);  // one image width apart
    w().wait(platform::frameMs);
    EXPECT_NEAR(clouds[0]->x - a, 2.6f, 1e-3);

    auto grass = w().find("images/kv_secretisland_grass1.png");
    float most = 0;
    bool mirrored = false;
    // At 2.6 a frame, 420 frames carry a cloud 1092 units, more than the 1024 of one image width,
    // so the first cloud must wrap round within the loop.
    for (int frame = 0; frame < 420; ++frame) {  // 7 s: cloud A passes out of sight once
        w().wait(platform::frameMs);
        most = std::max(most, grass->path.x1);
        EXPECT_LE(grass->path.x1, 30);
        // One value drives three corner offsets, so the picture leans without tearing out of
        // shape. It stays at or below 30, and the largest value seen proves that it moved at all.
        EXPECT_EQ(grass->path.x1, grass->path.x4);
        EXPECT_EQ(grass->path.y4, grass->path.x4);
        mirrored = mirrored || clouds[0]->yScale < 0;
    }
    EXPECT_GT(most, 0);
    EXPECT_TRUE(mirrored);
    // After wrapping, the cloud is back on the left, turned upside down by its negative yScale.
    EXPECT_LT(clouds[0]->x, 0);

    const auto listeners = w().engine->frames.count();
    w().game->director.currentScene()->cleanUp();
    // cleanUp() has to take off the scene's one frame listener; left on, it would keep moving
    // pictures of a scene that is being left.
    EXPECT_EQ(w().engine->frames.count(), listeners - 1);
    const float stopped = clouds[0]->x;
    const float bent = grass->path.x1;
    // The pictures outlive cleanUp(), so they can still be read here; two seconds without change
    // show that nothing drives them.
    w().wait(2000);
    EXPECT_EQ(clouds[0]->x, stopped);
    EXPECT_EQ(grass->path.x1, bent);
}

}  // namespace creek::test
