// The options: the sliders, the exits that save the volumes, and Reset Game with its confirmation.
#include <gtest/gtest.h>

#include <cmath>

#include "front_fixture.h"

namespace creek::test {
namespace {

using platform::TouchPhase;

// Fixed tap positions on the options screen, so moving one of these buttons has to be followed
// here.
constexpr platform::Point resetGame{248, 344}, selectLanguage{714, 344}, mainMenu{480, 580};
// Written as offsets from (480, 320), which puts Cancel at (278, 392) and Ok at (684, 392).
constexpr platform::Point cancelButton{480 - 202, 320 + 72}, okButton{480 + 204, 320 + 72};

// Searches the scene on show at each call, so the reference belongs to that scene and has to be
// fetched again after a change of scene. If a slider is missing, at() throws and the test fails
// instead of reading past the list.
platform::DisplayObject& knob(const FrontGame& t, bool music) {
    // The knobs are the groups holding the slider art, music first.
    std::vector<platform::DisplayObject*> knobs;
    for (const auto& child : t.game->director.currentScene()->view->children())
        if (auto* group = dynamic_cast<platform::Group*>(child.get());
            group && group->numChildren() == 2 && dynamic_cast<platform::Image*>(group->child(0).get()) &&
            static_cast<platform::Image&>(*group->child(0)).file == "images/slider.png")
            knobs.push_back(group);
    return *knobs.at(music ? 0 : 1);
}

TEST(Options, KnobsStartAtTheSavedVolumeOrTheDefault) {
    // The track runs from x 416 to 880, 464 wide, and a volume v puts the knob at 416 + v * 464:
    // 0.5 gives 648, 0.1 gives 462.4 and 0.25 gives 532.
    constexpr float musicDefault = 648, effectsDefault = 416 + 0.1f * 464;  // volumes 0.5 and 0.1
    struct Case {
        const char* what;
        Value saved;
        float musicX, effectsX;
    };
    // Each value goes into both settings. One outside 0 to 1 is replaced by the channel's default,
    // not clamped: 5 puts the music knob at 648, not at 880. The two defaults differ, so swapping
    // them would show.
    for (const Case& c : {Case{"half", 0.5, 648, 648}, Case{"text that spells a number", "0.25", 532, 532},
                          Case{"full", 1, 880, 880}, Case{"too loud", 5, musicDefault, effectsDefault},
                          Case{"below zero", -0.2, musicDefault, effectsDefault},
                          Case{"not a number", "loud", musicDefault, effectsDefault},
                          Case{"a flag", true, musicDefault, effectsDefault}}) {
        SCOPED_TRACE(c.what);
        FrontGame t;
        t.game->userSettings[musicVolume] = c.saved;
        t.game->userSettings[soundVolume] = c.saved;
        t.goTo("options");
        EXPECT_FLOAT_EQ(knob(t, true).x, c.musicX);
        EXPECT_FLOAT_EQ(knob(t, false).x, c.effectsX);
    }
}

TEST(Options, DraggingAKnobSetsItsChannelAndStopsAtTheEnds) {
    FrontGame t;
    t.goTo("options");
    auto& audio = t.engine->audio;
    auto& music = knob(t, true);

    // The knob starts at 648 and keeps the grab's offset of 2 through the drag, so a touch at 702
    // puts it at 700.
    t.touch(TouchPhase::began, {650, 92});  // grabbed 2 right of its centre
    EXPECT_EQ(t.image("images/slider_over.png")->alpha, 1);
    t.touch(TouchPhase::moved, {702, 300});  // the knob keeps the touch off the track
    EXPECT_FLOAT_EQ(music.x, 700);
    EXPECT_FLOAT_EQ(music.y, 92);
    EXPECT_FLOAT_EQ(audio.volume(1), std::floor(700.f - 416) / 464);
    // Beyond either end of the track the knob stops at 880 or 416, and the volume at exactly 1 or
    // 0.
    t.touch(TouchPhase::moved, {2000, 92});
    EXPECT_FLOAT_EQ(music.x, 880);
    EXPECT_FLOAT_EQ(audio.volume(1), 1);
    t.touch(TouchPhase::moved, {-50, 92});
    EXPECT_FLOAT_EQ(music.x, 416);
    EXPECT_FLOAT_EQ(audio.volume(1), 0);
    // Less the offset this is 746.6, or 330.6 along the track; rounding down to 330 gives a volume
    // of about 0.711.
    t.touch(TouchPhase::moved, {748.6f, 92});
    t.touch(TouchPhase::ended, {748.6f, 92});
    EXPECT_EQ(t.image("images/slider_over.png")->alpha, 0);
    const double musicVolumeSet = std::floor(748.6 - 2 - 416) / 464;  // whole steps of 1/464
    EXPECT_FLOAT_EQ(audio.volume(1), static_cast<float>(musicVolumeSet));
    EXPECT_EQ(t.game->userSettings[musicVolume], 0.5);  // kept on screen until the player leaves

    const float channel4 = audio.volume(4);
    // Grabbed at its centre, so there is no offset to subtract: 232 of 464 is a volume of 0.5.
    t.touch(TouchPhase::began, {knob(t, false).x, 208});
    t.touch(TouchPhase::moved, {416 + 232, 208});
    t.touch(TouchPhase::ended, {416 + 232, 208});
    EXPECT_FLOAT_EQ(audio.volume(3), 0.5f);
    EXPECT_FLOAT_EQ(audio.volume(4), channel4);  // only the first effects channel follows the drag

    // Leaving writes both volumes to the save and gives the effects volume to the channels from 3
    // up, which the drag had not reached.
    t.tap(mainMenu);
    EXPECT_EQ(t.scene(), "mainmenu");
    EXPECT_EQ(t.savedSetting(2), formatNumber(musicVolumeSet));
    EXPECT_EQ(t.savedSetting(3), "0.5");
    for (int channel = 3; channel <= platform::Audio::channelCount; ++channel)
        EXPECT_FLOAT_EQ(audio.volume(channel), 0.5f) << channel;
}

TEST(Options, EveryExitSavesTheVolumes) {
    for (const auto& [exit, scene] :
         {std::pair{selectLanguage, "selectlanguage"}, std::pair{platform::Point{248, 472}, "credits2"},
          std::pair{mainMenu, "mainmenu"}}) {
        FrontGame t;
        t.game->userSettings[musicVolume] = 7;  // damaged: the slider took the default
        t.goTo("options");
        t.tap(exit);
        EXPECT_EQ(t.scene(), scene);
        // No slider was touched: the exit writes the volumes the sliders hold, so the 7 is
        // overwritten by 0.5.
        EXPECT_EQ(t.savedSetting(2), "0.5");
        EXPECT_EQ(t.savedSetting(3), "0.1");
    }
}

TEST(Options, ResetGameAsksFirstAndOkStartsANewGame) {
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "Ok" : "Cancel");
        FrontGame t;
        t.game->fromHQG = false;
        t.game->userSettings[continueAvailable] = true;
        t.game->userSettings[languageCode] = "en";
        // Saved beforehand so that the file already says true: Cancel has to leave that as it is,
        // and Ok has to turn it to false.
        t.game->saveUserSettings();
        t.goTo("options");
        t.tap(resetGame);
        // The game is busy while the confirmation opens, so the early tap has no effect; after
        // 1500 ms its buttons answer.
        EXPECT_EQ(t.game->busy, 1);
        t.tap(confirm ? okButton : cancelButton);  // still opening
        EXPECT_EQ(t.game->userSettings[continueAvailable], true);
        t.advance(1500);
        EXPECT_EQ(t.game->busy, 0);

        t.tap(selectLanguage);  // the dimmer lies over the screen's own buttons
        t.tap(mainMenu);
        EXPECT_EQ(t.scene(), "options");
        t.tap(confirm ? okButton : cancelButton);
        EXPECT_EQ(t.game->userSettings[continueAvailable], !confirm);
        EXPECT_EQ(t.savedSetting(1), confirm ? "false" : "true");
        t.advance(250);
        EXPECT_EQ(t.game->busy, 0);

        // The same tap that was blocked under the dimmer works again once the confirmation has
        // closed.
        t.tap(mainMenu);
        EXPECT_EQ(t.scene(), "mainmenu");
        t.advance(1500);
        // The menu shows the outcome: the start button after a reset, the continue button after a
        // cancel, and not the other one.
        EXPECT_EQ(t.image("images/start_btn_up.png") != nullptr, confirm);
        EXPECT_EQ(t.image("images/continue_btn_up.png") != nullptr, !confirm);
    }
}

}  // namespace
}  // namespace creek::test
