// The text band, the hint timer and the first super-item tutorial.
#include "shell/text_band.h"

#include "hud_fixture.h"

namespace creek::test {
namespace {

// Starts play in the constructor, so each test begins with a running game and an empty log of its
// own making.
class TextBandTest : public HudTest {
  protected:
    TextBandTest() { play(); }
    // Relies on the label being the last child of the band's group. The cast is to a reference, so
    // it throws std::bad_cast if another kind of object is ever added after it.
    const platform::Text& label() {
        return dynamic_cast<const platform::Text&>(*hud().textBand().group->children().back());
    }
    std::string message(int n) { return std::string(game().gametext[n].text); }
    // The first message whose colour flag is `flag`.
    int messageWithFlag(int flag) {
        // 139 is left out because popText(139) rotates and may show 140 or 141 instead. Without a
        // match the result is 0, which popText takes as a request for a wrong-item reply, not as a
        // message.
        for (int n = 3; n <= 214; ++n)
            if (game().gametext[n].number == flag && n != 139) return n;
        return 0;
    }
};

TEST(TextBandRules, DisplayTimeByHeight) {
    // Heights are in unscaled units: the test passes height * 2 with a multiplier of 2, so 50 goes
    // in as 100 and must come out as 5000 ms. The two limits have a time of their own: 49.9 gives
    // 4000, exactly 50 gives 5000 and 50.1 gives 4500.
    const struct {
        float height;
        double ms;
    } cases[] = {{20, 4000},    {49.9f, 4000}, {50, 5000}, {50.1f, 4500},
                 {79.9f, 4500}, {80, 5000},    {200, 5000}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(textDisplayMs(c.height * 2, 2), c.ms) << c.height;
    }
}

TEST_F(TextBandTest, WrongItemRepliesRotateAndNameTheSelectedItemInEnglish) {
    game().currentInv = entry(bottleCap2);
    std::vector<std::string> shown;
    // Three replies take turns, so four calls are needed to see the first come round again. The
    // third has no item name in it and equals the stored message.
    for (int i = 0; i < 4; ++i) {
        game().popText(0);
        shown.push_back(*hud().shownText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"The bottle cap seems to have no effect.",
                                               "The bottle cap won\u2019t work here.", message(3),
                                               "The bottle cap seems to have no effect."}));
    game().currentInv = entry(geocacheCanister);
    game().popText(1);
    EXPECT_EQ(*hud().shownText(), "The geocache canister seems to have no effect.");

    // 139 starts a separate rotation over 139, 140 and 141, and the fourth call is back at 139.
    std::vector<std::string> water;
    for (int i = 0; i < 4; ++i) {
        game().popText(139);
        water.push_back(*hud().shownText());
    }
    EXPECT_EQ(water, (std::vector<std::string>{message(139), message(140), message(141), message(139)}));

    // Outside English the item's name is not put in: the stored message is shown as it stands.
    // message(1) is read after the language change, so both sides use the same table.
    game().changeLanguage("es");
    game().currentInv = entry(bottleCap2);
    game().popText(1);
    EXPECT_EQ(*hud().shownText(), message(1));
}

TEST_F(TextBandTest, LayoutColourAndWidth) {
    const float rm = game().retinaMultiplier;
    game().popText(messageWithFlag(1));
    EXPECT_FLOAT_EQ(label().tint.g, 1);  // cyan
    EXPECT_FLOAT_EQ(label().tint.r, 0);
    EXPECT_FLOAT_EQ(label().wrapWidth(), 450 * rm);
    EXPECT_FLOAT_EQ(label().contentBounds().yMin, 9);  // not scaled, not moved by the inset
    const auto& backing = *hud().textBand().group->child(0);
    EXPECT_FLOAT_EQ(backing.contentBounds().yMin, 0);
    EXPECT_FLOAT_EQ(backing.height, label().height + 20);
    EXPECT_FLOAT_EQ(backing.width, game().deviceWidth);

    // The wrap width follows the HUD's mode when the text is popped: 450 rm in a room, 350 rm over
    // an inventory pop-up.
    hud().changeHUDfromGameToInventoryPopUp();
    advance(800);
    game().popText(messageWithFlag(0));
    EXPECT_FLOAT_EQ(label().tint.r, 1);  // gold
    EXPECT_FLOAT_EQ(label().tint.g, 0.8f);
    EXPECT_FLOAT_EQ(label().wrapWidth(), 350 * rm);

    t.goTo("kv_room2");  // a scene change clears the band at once
    EXPECT_FALSE(hud().shownText());
}

TEST_F(TextBandTest, StaysByItsHeightThenFadesAndANewOneReplacesItAtFullOpacity) {
    game().popText(messageWithFlag(0));
    const double shownFor = textDisplayMs(label().height, game().retinaMultiplier);
    const auto& band = *hud().textBand().group;
    // Stops 50 ms short of the end, where the band must still be opaque. The next 550 ms reach 500
    // ms into the fade, and an alpha near 0.5 there means that the whole fade takes about 1000 ms.
    advance(shownFor - 50);
    EXPECT_FLOAT_EQ(band.alpha, 1);
    advance(550);
    EXPECT_LT(band.alpha, 0.6f);
    EXPECT_GT(band.alpha, 0.4f);
    game().popText(3);  // during the fade
    EXPECT_FLOAT_EQ(band.alpha, 1);
    EXPECT_EQ(*hud().shownText(), message(3));
    // Long enough for the interrupted fade to have finished, so an old fade or timer left running
    // would show here. The two waits add up to 6100 ms, more than the longest display time of 5000
    // ms plus the fade.
    advance(3000);
    EXPECT_FLOAT_EQ(band.alpha, 1);
    advance(3100);
    EXPECT_FALSE(hud().shownText());
}

// ---- Hint timer ----

class HintTimerTest : public HudTest {
  protected:
    // Where the mask should stand for a remaining time in ms: a straight line from -22 rm at 0 to
    // 20 rm at 600000. Half the time, 300000, gives -22 + 21 = -1 rm.
    float offsetFor(int remaining) {
        return -22 * game().retinaMultiplier + 42 * game().retinaMultiplier * remaining / 600000.f;
    }
};

TEST_F(HintTimerTest, TheLastSecondAndTheEnd) {
    // A 0 in removedHints marks the hint as solved, so hint 2 is the next to be released.
    game().removedHints[1] = 0;
    game().hintTimeRemaining = 1000;
    // The first tick runs inside this call. It places the mask from the time before the
    // subtraction, then takes off a second and saves, which is why the mask stands at
    // offsetFor(1000) while the time is already 0.
    hud().decrementHint();
    EXPECT_TRUE(game().hintIsDecrementing);
    EXPECT_EQ(game().hintTimeRemaining, 0);
    EXPECT_EQ(savedFile("hinttimeremaining.txt"), "0");
    EXPECT_FLOAT_EQ(hud().hintTimer().maskOffset(), offsetFor(1000));
    EXPECT_EQ(game().currentHint, 1);  // released only at the end

    // The tick that finds 0 is the one that ends the countdown and releases the hint, a full
    // second after the time reached 0.
    advance(1000);
    EXPECT_FALSE(game().hintIsDecrementing);
    EXPECT_FLOAT_EQ(hud().hintTimer().maskOffset(), -22 * game().retinaMultiplier);
    EXPECT_EQ(game().currentHint, 2);
    EXPECT_EQ(savedFile("currenthint.txt"), "2");
    advance(100);
    EXPECT_GT(hud().hintTimer().glow->alpha, 0.3f);  // the flash
    advance(1200);
    EXPECT_FLOAT_EQ(hud().hintTimer().glow->alpha, 0);
}

TEST_F(HintTimerTest, CountsDownEverySecondAndSavesEachStep) {
    // One rm beyond the -22 rm where a finished countdown leaves the mask, so this place shows
    // that no tick has run yet.
    EXPECT_FLOAT_EQ(hud().hintTimer().maskOffset(), -23 * game().retinaMultiplier);  // as built
    game().hintTimeRemaining = game().hintDelay;
    hud().decrementHint();
    EXPECT_FLOAT_EQ(hud().hintTimer().maskOffset(), 20 * game().retinaMultiplier);
    // Ticks fall at 0, 1000 and 2000 ms, so three seconds are gone: 600000 - 3000 = 597000. The
    // mask was last placed from the value before the third tick, 598000.
    advance(2500);
    EXPECT_EQ(game().hintTimeRemaining, 597000);
    EXPECT_EQ(savedFile("hinttimeremaining.txt"), "597000");
    EXPECT_FLOAT_EQ(hud().hintTimer().maskOffset(), offsetFor(598000));
}

TEST_F(HintTimerTest, ATimeOfPartSecondsStopsAtZero) {
    // The ticks go 1500, 500, 0: the second would give -500 and is held at 0. The third finds 0
    // and ends the countdown.
    game().hintTimeRemaining = 1500;
    hud().decrementHint();
    advance(1000);
    EXPECT_EQ(game().hintTimeRemaining, 0);
    EXPECT_TRUE(game().hintIsDecrementing);
    advance(1000);
    EXPECT_FALSE(game().hintIsDecrementing);
    EXPECT_EQ(savedFile("hinttimeremaining.txt"), "0");

    // A negative time ends within the first call, and 0 is stored and saved in its place.
    game().hintTimeRemaining = -3000;  // no cool-down at all
    hud().decrementHint();
    EXPECT_FALSE(game().hintIsDecrementing);
    EXPECT_EQ(game().hintTimeRemaining, 0);
    EXPECT_EQ(savedFile("hinttimeremaining.txt"), "0");
}

TEST_F(HintTimerTest, EverythingSolvedLeavesTheCurrentHint) {
    for (int hint = 1; hint <= hintCount; ++hint) game().removedHints[hint] = 0;
    game().currentHint = 7;
    // Removing the file first makes its absence afterwards proof that nothing was saved.
    std::filesystem::remove(t.dir / "currenthint.txt");
    hud().decrementHint();
    EXPECT_EQ(game().currentHint, 7);
    EXPECT_FALSE(t.dir.exists("currenthint.txt"));
}

TEST_F(HintTimerTest, AHintSolvedDuringACoolDownWaitsForItsEnd) {
    // The ticks leave 1000 at once and 0 after one second, and the end comes at 2000 ms, just
    // inside the 2100 ms waited below.
    game().hintTimeRemaining = 2000;
    hud().decrementHint();
    game().removedHints[1] = 0;
    game().saveRemovedHints();
    EXPECT_EQ(game().currentHint, 1);
    advance(2100);
    EXPECT_EQ(game().currentHint, 2);
}

TEST(HintTimerLaunch, ACoolDownResumesFromItsFile) {
    TestGame t;
    // The file has to be there before start(), which reads it and resumes the countdown.
    t.dir.write("hinttimeremaining.txt", "5000");
    t.game->start();
    EXPECT_TRUE(t.game->hintIsDecrementing);
    EXPECT_EQ(t.game->hintTimeRemaining, 4000);  // the first tick runs at once
    t.advance(4100);
    EXPECT_EQ(t.game->hintTimeRemaining, 0);
    EXPECT_TRUE(t.game->hintIsDecrementing);
    t.advance(1000);  // the tick that finds 0 ends it
    EXPECT_FALSE(t.game->hintIsDecrementing);
}

// ---- First super-item tutorial ----

class TutorialTest : public HudTest {
  protected:
    explicit TutorialTest(const GameOptions& options = {}) : HudTest(options) {}
    // As the lost-cat sign does it: the take, the flag at once, the tutorial 200 ms later.
    void takeTheCan() {
        play("kv_closeup_thing");
        give({hatchet});
        game().updateInventory(catFood);
        game().superItemTutorialIsActive = true;
        advance(200);
        hud().doSuperItemTutuorial1();
    }
    const SuperItemTutorial& tutorial() { return hud().tutorial(); }
    ItemIcon& can() { return icon(2); }
};

// In some languages the middle line wraps longer than its room: the line below moves down, never over it.
TEST_F(TutorialTest, TheBubblesLinesNeverOverlapInAnyLanguage) {
    for (std::string_view code : text::supportedLanguages) {
        SCOPED_TRACE(code);
        game().changeLanguage(std::string(code));
        takeTheCan();
        const auto& bubble = *tutorial().bubble;
        // Children 2 to 4 of the bubble are its text lines, after the body at 0 and the arrow at
        // 1. Each is compared with the one below, and touching is allowed.
        for (std::size_t line = 2; line < 4; ++line) {
            const auto& above = dynamic_cast<const platform::Text&>(*bubble.child(line));
            const auto& below = dynamic_cast<const platform::Text&>(*bubble.child(line + 1));
            EXPECT_GE(below.y, above.y + above.height);
        }
        // A tap ends the tutorial, and the wait lets its layer empty before the next language
        // starts.
        tapAt(centreOf(*tutorial().catcher));
        advance(1000);
    }
}

TEST_F(TutorialTest, ShowsItsBubbleOverTheOpenBar) {
    takeTheCan();
    ASSERT_TRUE(tutorial().isShowing());
    const auto& layer = *tutorial().layer;
    EXPECT_EQ(hud().localGroup->child(0).get(), &layer);  // under every control
    EXPECT_FLOAT_EQ(layer.alpha, 0);
    EXPECT_FLOAT_EQ(tutorial().bubble->xScale, 0.6f);
    // The catcher carries the can's name and place, and a tap on it opens that item's pop-up.
    EXPECT_EQ(tutorial().catcher->name, entry(catFood));
    EXPECT_EQ(tutorial().catcher->index, 2);
    const auto& bubble = *tutorial().bubble;
    for (int line = 0; line < 3; ++line)
        EXPECT_EQ(
            dynamic_cast<const platform::Text&>(*bubble.child(2 + static_cast<std::size_t>(line))).text(),
            game().uitext[49 + line]);
    // The layer is still clear after 400 ms and fully shown by 1900 ms, so the fade starts only
    // after a delay.
    advance(400);
    EXPECT_FLOAT_EQ(layer.alpha, 0);
    advance(1500);
    EXPECT_FLOAT_EQ(layer.alpha, 1);
    EXPECT_FLOAT_EQ(tutorial().dimmer->alpha, 0.5f);
    EXPECT_FLOAT_EQ(bubble.xScale, 1);
    // The arrow points down at the can's icon; the bubble's bottom edge at H - 35 rm - B.
    const float rm = game().retinaMultiplier;
    EXPECT_FLOAT_EQ(centreOf(*bubble.child(1)).x, centreOf(can().hitArea()).x);
    EXPECT_FLOAT_EQ(bubble.child(0)->contentBounds().yMax, game().deviceHeight - 35 * rm);
    EXPECT_FLOAT_EQ(bubble.child(1)->contentBounds().yMax, game().deviceHeight - 56 * rm);
    // Tutorial mode: the menu and close buttons out, the back button gone; the satchel and bar stay.
    EXPECT_FLOAT_EQ(hud().menuButton->y, layout().menuY.out);
    EXPECT_FLOAT_EQ(hud().backButton->alpha, 0);
    EXPECT_TRUE(satchel().isOpen());

    tap(can().hitArea());  // icon taps are ignored and do not reach the tutorial
    EXPECT_TRUE(tutorial().isShowing());
    EXPECT_EQ(game().currentInv, "");
}

TEST_F(TutorialTest, ATapBeforeTheBubbleShowsEndsItAndOpensTheCan) {
    takeTheCan();
    // Still within the delay, when the layer's alpha is 0: the tutorial takes taps before anything
    // can be seen.
    advance(100);
    tapAt({game().deviceWidth / 2, game().deviceHeight / 3});
    EXPECT_FALSE(game().superItemTutorialIsActive);
    EXPECT_TRUE(game().gameData[superItemTutorialDone].boolean());
    EXPECT_EQ(savedLine("gamedata.txt", superItemTutorialDone), "true");
    EXPECT_EQ(game().currentInv, entry(catFood));
    EXPECT_EQ(game().currentInventoryPop, "inventorypop_16");
    // Exactly one build: the tap that ends the tutorial must not open the pop-up twice.
    EXPECT_EQ(count(log(), "build inventorypop_16"), 1);
    EXPECT_FLOAT_EQ(can().highlight().alpha, 1);
    advance(900);
    EXPECT_EQ(tutorial().layer->numChildren(), 0u);
    EXPECT_FLOAT_EQ(hud().closeButton->y, layout().closeYPopUp);
    EXPECT_FLOAT_EQ(hud().menuButton->y, layout().menuY.out);
    EXPECT_FLOAT_EQ(hud().backButton->alpha, 0);  // in a close-up the pop-up keeps it hidden
}

TEST_F(TutorialTest, ATapOnTheSatchelEndsItWithoutClosingTheBar) {
    takeTheCan();
    advance(1000);
    // Below the hidden hint button, which lies behind the satchel and takes what reaches it.
    const float rm = game().retinaMultiplier;
    // The tap counts as a tutorial tap, so it opens the can like a tap anywhere else instead of
    // working the satchel button.
    tapAt({satchel().button->x + 32 * rm, satchel().button->y - 8 * rm});
    EXPECT_FALSE(tutorial().isShowing());
    EXPECT_TRUE(satchel().isOpen());
    EXPECT_EQ(game().currentInventoryPop, "inventorypop_16");
}

class DesktopTutorialTest : public TutorialTest {
  protected:
    // Names only the platform; the other options keep their defaults.
    DesktopTutorialTest() : TutorialTest({.platformName = "Mac OS X"}) {}
};

TEST_F(DesktopTutorialTest, SaysClickOnADesktop) {
    takeTheCan();
    // Child 4 is the bubble's third line. A desktop shows uitext 54 there, where the default
    // platform shows 51.
    EXPECT_EQ(dynamic_cast<const platform::Text&>(*tutorial().bubble->child(4)).text(), game().uitext[54]);
}

}  // namespace
}  // namespace creek::test
