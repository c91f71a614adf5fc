// The broken vase, mended shard by shard and glued, and the geocache canister, opened and emptied.
#include "popup_fixture.h"

namespace creek::test {
namespace {

class VaseCanisterTest : public PopUpTest {
  protected:
    // The vase icon's base layers 0 to 5 that show (its children 1 and 4 to 8).
    std::vector<int> vaseIconBases() const {
        for (const auto& icon : game->hud.satchel().icons()) {
            if (icon->entry() != entry(brokenVase)) continue;
            std::vector<int> shown;
            const auto& group = *icon->group;
            if (group.child(0)->alpha > 0) shown.push_back(0);
            for (int base = 1; base <= 5; ++base)
                if (group.child(static_cast<std::size_t>(base + 2))->alpha > 0) shown.push_back(base);
            return shown;
        }
        return {};
    }
    void useOnPopUp(int item) {
        select(item);
        tap({0, 0});
    }
};

TEST_F(VaseCanisterTest, ShardsFitInAnyOrderAndTheGlueWaitsForTheFourth) {
    give({brokenVase, vaseShard3, vaseShard1, vaseShard4, epoxyGlue, vaseShard2});
    open(brokenVase);
    tap({0, 0});
    EXPECT_TRUE(shows(33));

    const int order[] = {3, 1, 4};
    std::vector<int> bases{1};
    for (int shard : order) {
        useOnPopUp(vaseShard1 + shard - 1);  // no hold: the next shard can follow at once
        EXPECT_EQ(busy(), 0);
        EXPECT_TRUE(is(vaseShardPlaced(shard)));
        EXPECT_EQ(savedLine("gamedata.txt", vaseShardPlaced(shard)), "true");
        EXPECT_FALSE(holds(vaseShard1 + shard - 1));
        wait(50);  // the bar's redraw already shows the shard on the vase
        bases.push_back(shard + 1);
        std::sort(bases.begin(), bases.end());
        EXPECT_EQ(vaseIconBases(), bases);
    }

    clearText();
    useOnPopUp(epoxyGlue);  // shard 2 still missing
    EXPECT_TRUE(shows(34));
    EXPECT_TRUE(holds(epoxyGlue));
    EXPECT_EQ(game->currentInv, entry(epoxyGlue));
    EXPECT_FALSE(is(vaseGlued));

    useOnPopUp(vaseShard2);
    EXPECT_EQ(satchel(), entries({brokenVase, epoxyGlue}));
    useOnPopUp(epoxyGlue);
    EXPECT_EQ(satchel(), entries({repairedVase}));  // the vase turned in its own place at once
    EXPECT_EQ(savedSatchel(), satchelText());
    EXPECT_TRUE(is(vaseGlued));
    EXPECT_EQ(savedLine("gamedata.txt", vaseGlued), "true");
    EXPECT_TRUE(solved(hintRepairVase));
    EXPECT_TRUE(playing("kv_sfx_repairvase"));
    wait(5900);
    EXPECT_GT(busy(), 0);
    wait(150);
    EXPECT_EQ(busy(), 0);
    clearText();
    tap({0, 0});  // glued: taps do nothing
    EXPECT_FALSE(text());
}

TEST_F(VaseCanisterTest, AClosedVaseReopensWithItsShards) {
    give({brokenVase, vaseShard2});
    open(brokenVase);
    useOnPopUp(vaseShard2);
    closePopUp();  // the bounce still runs
    open(brokenVase);
    EXPECT_TRUE(is(vaseShardPlaced(2)));
    EXPECT_EQ(busy(), 0);
    tap({0, 0});
    EXPECT_TRUE(shows(33));
}

TEST_F(VaseCanisterTest, TheCanisterOpensOnOneTapAndGivesThePineconeOnTheNext) {
    give({hatchet, geocacheCanister, tabbyCat});
    open(geocacheCanister);
    select(hatchet);  // no item test
    tap({0, 0});
    EXPECT_TRUE(is(canisterLidOpened));
    EXPECT_EQ(savedLine("gamedata.txt", canisterLidOpened), "true");
    EXPECT_TRUE(playing("kv_sfx_open_geocache"));
    tap({0, 0});  // during the lid's 2800 ms: nothing
    EXPECT_FALSE(is(pineconeTaken));
    wait(2700);
    EXPECT_GT(busy(), 0);
    wait(150);
    EXPECT_EQ(busy(), 0);
    EXPECT_FALSE(is(pineconeTaken));
    EXPECT_FALSE(text());

    tap({0, 0});
    EXPECT_TRUE(is(pineconeTaken));
    EXPECT_EQ(satchel(), entries({hatchet, tabbyCat, brassPinecone}));
    EXPECT_EQ(savedSatchel(), satchelText());
    EXPECT_TRUE(shows(31));
    wait(100);
    EXPECT_TRUE(game->hud.satchel().isOpen());  // closed by the removal, raised again by the pinecone

    clearText();
    tap({0, 0});
    EXPECT_FALSE(text());
    EXPECT_EQ(satchel(), entries({hatchet, tabbyCat, brassPinecone}));
    EXPECT_EQ(game->currentInventoryPop, "inventorypop_3");
}

}  // namespace
}  // namespace creek::test
