// The camera's film, from loading it to taking it out exposed, and the lantern's battery.
#include "popup_fixture.h"

namespace creek::test {
namespace {

using Side = superitems::FlipView::Side;

class CompartmentTest : public PopUpTest {
  protected:
    CompartmentTest() { set(flipTutorialDone); }
    void flipOver(platform::Point button) {
        tap(button);
        wait(1100);
    }
    void tapItem() { tap({0, -40}); }
};

TEST_F(CompartmentTest, TheCameraLoadsItsFilmAndGivesItUpOnceThePhotographsAreShot) {
    constexpr platform::Point button{250, 70};
    give({hatchet, camera, highSpeedFilm});
    open(camera);
    select(highSpeedFilm);
    tapItem();  // the front: the same line whatever is selected
    EXPECT_TRUE(shows(47));
    flipOver(button);
    select(highSpeedFilm);
    tapItem();  // shut: the first back tap opens it, whatever is selected
    EXPECT_TRUE(is(cameraBackOpen));
    EXPECT_TRUE(holds(highSpeedFilm));
    select(hatchet);
    tapItem();
    ASSERT_TRUE(text());
    EXPECT_NE(text()->find("hatchet"), std::string::npos);
    select(hatchet);
    tapItem();
    EXPECT_TRUE(shows(48));

    select(highSpeedFilm);
    tapItem();
    EXPECT_FALSE(holds(highSpeedFilm));
    EXPECT_EQ(place(loadedCamera), 2);
    EXPECT_FALSE(holds(camera));
    EXPECT_FALSE(is(cameraBackOpen));
    EXPECT_TRUE(is(filmLoaded));
    wait(1750);
    EXPECT_GT(busy(), 0);
    wait(100);
    EXPECT_EQ(busy(), 0);
    tapItem();  // loaded, the pop-up still open: nothing to shoot here
    EXPECT_TRUE(shows(197));
    closePopUp();

    // The bird feeder shoots the photographs and gives the camera back with its pop-up.
    set(hummingbirdPhotographed);
    game->updateInventory(entry(loadedCamera), entry(camera));
    wait(1800);
    open(camera);
    EXPECT_TRUE(flip().isLive(Side::front));
    flipOver(button);
    tapItem();
    EXPECT_TRUE(is(cameraBackOpen));
    EXPECT_FALSE(holds(undevelopedFilm));
    tapItem();
    EXPECT_TRUE(is(exposedFilmTaken));
    EXPECT_TRUE(shows(74));
    wait(50);
    EXPECT_FALSE(holds(camera));  // the film takes the camera's place
    EXPECT_EQ(place(undevelopedFilm), 2);
    EXPECT_EQ(savedSatchel(), satchelText());
    clearText();
    tapItem();
    EXPECT_FALSE(text());
}

TEST_F(CompartmentTest, TheBatteryInTheOpenCompartmentLightsTheLantern) {
    constexpr platform::Point button{260, 80};
    give({hatchet, campingLantern, lanternBattery});
    open(campingLantern);
    select(lanternBattery);
    tapItem();  // on the front the battery does nothing
    EXPECT_TRUE(shows(49));
    EXPECT_TRUE(holds(lanternBattery));
    flipOver(button);
    tapItem();  // shut: the first back tap opens it, whatever is selected
    EXPECT_TRUE(is(lanternCompartmentOpen));
    EXPECT_TRUE(holds(lanternBattery));
    select(lanternBattery);  // deselected
    tapItem();
    EXPECT_TRUE(shows(50));

    select(lanternBattery);
    tapItem();
    EXPECT_FALSE(holds(lanternBattery));
    EXPECT_TRUE(is(lanternLit));
    EXPECT_EQ(savedLine("gamedata.txt", lanternLit), "true");
    // Lit in the satchel and saved so at once, so a quit while it flickers on keeps it lit; its icon turns at
    // the end.
    EXPECT_FALSE(holds(campingLantern));
    EXPECT_EQ(place(litLantern), 2);
    EXPECT_EQ(savedSatchel(), satchelText());
    EXPECT_FALSE(flip().button()->touchListener());
    wait(3250);
    EXPECT_GT(busy(), 0);
    wait(100);
    EXPECT_EQ(busy(), 0);
    EXPECT_EQ(place(litLantern), 2);
    EXPECT_FALSE(holds(campingLantern));
    EXPECT_EQ(savedSatchel(), satchelText());
    clearText();
    tapItem();
    tap(button);
    EXPECT_FALSE(text());
    EXPECT_EQ(busy(), 0);
}

}  // namespace
}  // namespace creek::test
