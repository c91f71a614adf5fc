// The plaster caster: a slab rolled out, items pressed into it by the cast-code table, the cast taken, put
// back and thrown away through the trapdoors.
#include "world/station/cast_codes.h"
#include "world_fixture.h"

namespace creek::test {

namespace {
constexpr platform::Point machine{650, 420};
constexpr platform::Point startButton{125, 130};
constexpr platform::Point xButton{113, 278};
const std::string startArt = "images/kv_closeup_plastercaster_startbtn.jpg";
const std::string xArt = "images/kv_closeup_plastercaster_xbtn.jpg";
}  // namespace

class PlasterCasterTest : public WorldTest {
  protected:
    void SetUp() override { w().enter("kv_closeup_plastercaster", "fade"); }
    void tapAt(platform::Point p) { w().tap(p.x, p.y); }
    // The start button rolls out a slab: input is held until it lies in the tray.
    void rollSlab() {
        tapAt(startButton);
        w().wait(7700);
        EXPECT_GT(w().busy(), 0);
        EXPECT_FALSE(w().is(plasterSlabReady));
        w().wait(200);
        ASSERT_EQ(w().busy(), 0);
        ASSERT_TRUE(w().is(plasterSlabReady));
    }
    // An item pressed into the slab; the press holds input to its end.
    void press(int item) {
        w().select(item);
        tapAt(machine);
        EXPECT_EQ(w().game->currentInv, "");  // deselected, still in the satchel
        EXPECT_TRUE(w().holds(item));
        w().wait(2700);
        ASSERT_EQ(w().busy(), 0);
    }
    int slot(int n) const { return w().game->gameData[n].integer(); }
    WorldGame& w() const { return *world; }
};

TEST_F(PlasterCasterTest, TheTableGivesTheCodesTheIconAndTheHermitRead) {
    struct Row {
        int item, code;
        const char* art;
    };
    for (const auto& [item, code, art] :
         {Row{paraffinWax, 1, "wax"}, Row{bearPaw, 12, "bearpaw"}, Row{highSpeedFilm, 25, "film"},
          Row{undevelopedFilm, 25, "film"}, Row{artifact, 32, "artifact"}, Row{cookie, 38, "cookie"}}) {
        EXPECT_EQ(castCodeOf(item), code) << item;
        EXPECT_EQ(castArtOf(code), art) << item;
    }
    for (int refused : {officeKey, vaseShard3, repairedVase, mapleTap, plasterCast, canOpener, loveLetters})
        EXPECT_EQ(castCodeOf(refused), 0) << refused;
}

TEST_F(PlasterCasterTest, TwoItemsArePressedAndAThirdIsRefused) {
    EXPECT_EQ(w().alphaOf(startArt), 1);
    EXPECT_EQ(w().alphaOf(xArt), 0);
    tapAt(machine);
    EXPECT_TRUE(w().shows(109));  // no slab yet
    rollSlab();
    EXPECT_EQ(w().alphaOf(xArt), 1);
    EXPECT_EQ(w().alphaOf(startArt), 0);

    tapAt(machine);  // the blank slab gives under the finger
    EXPECT_GT(w().busy(), 0);
    w().wait(1700);
    EXPECT_TRUE(w().shows(108));

    press(bearPaw);
    EXPECT_EQ(slot(castImprint1), 12);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_plastercaster_bearpaw_cast.png"), 1);
    press(artifact);
    EXPECT_EQ(slot(castImprint2), 32);
    EXPECT_EQ(slot(castImprint2Angle), 0);  // a different item lies unturned
    w().select(cookie);
    tapAt(machine);
    EXPECT_TRUE(w().shows(110));
    EXPECT_EQ(slot(castImprint1), 12);
    EXPECT_EQ(slot(castImprint2), 32);
    w().select(officeKey);
    tapAt(machine);
    EXPECT_TRUE(w().text());
    EXPECT_FALSE(w().shows(110));
}

TEST_F(PlasterCasterTest, AMatchingSecondImprintLiesTurnedAndAnUncastableItemIsRefused) {
    rollSlab();
    w().select(officeKey);
    tapAt(machine);
    EXPECT_EQ(slot(castImprint1), 0);
    EXPECT_TRUE(w().holds(officeKey));
    press(highSpeedFilm);
    press(undevelopedFilm);  // the same code as the first film
    EXPECT_EQ(slot(castImprint1), 25);
    EXPECT_EQ(slot(castImprint2), 25);
    const int angle = slot(castImprint2Angle);
    EXPECT_GE(angle, -20);
    EXPECT_LE(angle, 20);
    // Saved as it is drawn: the cast's icon and the slab after a new visit show the same turn.
    w().game->director.currentScene()->cleanUp();
    w().enter("kv_woods6", "fade");
    w().enter("kv_closeup_plastercaster", "fade");
    ASSERT_EQ(w().scene(), "kv_closeup_plastercaster");
    int turned = 0;
    for (const auto& child : w().view().children())
        if (auto* group = dynamic_cast<platform::Group*>(child.get()))
            for (const auto& obj : group->children())
                if (auto* img = dynamic_cast<platform::Image*>(obj.get());
                    img && img->file == "images/kv_closeup_plastercaster_film_cast.png" &&
                    img->rotation == angle)
                    ++turned;
    EXPECT_GE(turned, angle == 0 ? 2 : 1);
}

TEST_F(PlasterCasterTest, TheCastIsTakenPutBackAndThrownAway) {
    rollSlab();
    press(bearPaw);
    tapAt(machine);  // one imprint is enough to take it
    EXPECT_TRUE(w().holds(plasterCast));
    EXPECT_TRUE(w().is(plasterCastTaken));
    EXPECT_FALSE(w().is(plasterSlabReady));
    EXPECT_TRUE(w().shows(111));
    EXPECT_EQ(w().alphaOf(xArt), 0);
    EXPECT_EQ(w().alphaOf(startArt), 0);
    tapAt(startButton);  // no fresh slab while the cast is out
    EXPECT_EQ(w().busy(), 0);

    w().select(plasterCast);
    tapAt(machine);
    EXPECT_FALSE(w().holds(plasterCast));
    EXPECT_TRUE(w().is(plasterSlabReady));
    EXPECT_FALSE(w().is(plasterCastTaken));
    EXPECT_EQ(slot(castImprint1), 12);
    w().wait(900);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(w().alphaOf(xArt), 1);
    EXPECT_EQ(w().alphaOf(startArt), 0);
    press(artifact);  // its second imprint
    EXPECT_EQ(slot(castImprint2), 32);

    tapAt(xButton);
    EXPECT_FALSE(w().is(plasterSlabReady));
    for (int n : {castImprint1, castImprint2, castImprint2Angle}) EXPECT_EQ(slot(n), 0);
    w().wait(2400);
    EXPECT_GT(w().busy(), 0);
    w().wait(200);
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(w().alphaOf(startArt), 1);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_plastercaster_plaster.png"), 0);
}

TEST_F(PlasterCasterTest, TheButtonsTakeTheirTapsAndThePressHoldsInput) {
    w().select(bearPaw);
    tapAt(xButton);  // no slab: nothing, and the machine beneath does not see it
    EXPECT_EQ(w().text(), std::nullopt);
    EXPECT_EQ(w().game->currentInv, std::string(w().game->invnames[bearPaw]));
    tapAt(machine);
    EXPECT_TRUE(w().text());  // any item without a slab is wrong
    EXPECT_EQ(slot(castImprint1), 0);
    w().wait(5000);
    rollSlab();
    w().select(bearPaw);
    tapAt(startButton);  // a slab lies in the tray
    EXPECT_EQ(w().busy(), 0);
    EXPECT_EQ(slot(castImprint1), 0);

    tapAt(machine);
    EXPECT_EQ(slot(castImprint1), 12);
    w().wait(1000);
    tapAt(xButton);  // mid-press: held
    tapAt(machine);
    EXPECT_TRUE(w().is(plasterSlabReady));
    EXPECT_FALSE(w().holds(plasterCast));
    w().wait(1700);
    tapAt(machine);
    EXPECT_TRUE(w().holds(plasterCast));
}

}  // namespace creek::test
