// The options: the music and sound-effect volumes on two sliders, a new game after a confirmation, and the
// ways on to the language choice, the credits and back to the main menu.
#include <algorithm>
#include <cmath>
#include <optional>

#include "frontend/front_screen.h"

namespace creek::frontend {

namespace {

// The range of x a knob may take, in root coordinates. Volume 0 sits at 416 and volume 1 at 880,
// so one unit of travel is 1/464 of the volume.
constexpr float trackLeft = 416, trackRight = 880;
constexpr double trackLength = trackRight - trackLeft;  // 464
constexpr Size knobStandIn{40, 60};
constexpr Size highlightStandIn{380, 100};
constexpr Size popUpHighlightStandIn{300, 90};

// A saved volume as the sliders take it: a number from 0 to 1 (a text that spells one counts), else the
// default, so that a damaged settings file cannot put a knob off its track.
double savedVolume(const Value& saved, int setting) {
    // A number is taken as it is, and anything else goes through parseNumber. A stored 0.5 or the
    // text "0.5" gives 0.5, while 1.5, -1 or text that is no number falls through to the default.
    // So does a NaN, since both comparisons below fail for it.
    const std::optional<double> volume =
        saved.isNumber() ? std::optional(saved.number()) : parseNumber(saved.text());
    if (volume && *volume >= 0 && *volume <= 1) return *volume;
    return GameState::defaultUserSettings()[setting].number();
}

// One volume control. The handlers keep references to these structs, so they must live as long as
// the screen does, as the members music_ and effects_ do.
struct Slider {
    platform::Ptr<platform::Group> knob;
    Button art;
    float grabOffset = 0;  // touch x minus knob x, kept from "began"
    // Starts as the checked saved value, and after a drag is a whole number of 464ths. It reaches
    // the user settings only through storeVolumes().
    double volume = 0;
    int channel = 0;  // the channel it sets while dragged
};

// Keeps the volumes in its two sliders while it is shown and writes them to the settings on the
// way out. Children are added back to front: art, sliders and highlights, then the dimmer, the
// button labels and last the pop-up.
class Options : public FrontScreen {
  public:
    using FrontScreen::FrontScreen;

    void build() override {
        labelSize_ = english() ? 34.f : 28.f;
        auto* group = root();
        const bool artLabels = !sizedArt(group, "images/options_bg.jpg", sceneCentre, sceneArtSize)->missing;
        // English with its art in place needs no text here, because the art already carries the
        // labels. Other languages hide those and set their own; English without the art sets the
        // text but has nothing to hide.
        if (!english() || !artLabels) {
            // Covers the English slider labels of the background art.
            if (!english()) art(group, "images/options_block.jpg", {186, 148}, {340, 240});
            // Anchored at their right edge, the labels end at x 324 whatever their length and grow
            // leftwards, away from the track that begins at 416.
            for (auto [ui, y] : {std::pair{12, 92.f}, std::pair{14, 210.f}})
                fittedLabel(group, std::string(game.uitext[ui]), {324, y}, rooms::sliderCaption, black,
                            {1, 0.5f}, platform::TextAlign::right);
        }
        slider(music_, savedVolume(game.userSettings[musicVolume], musicVolume), 92, Sound::musicChannel);
        slider(effects_, savedVolume(game.userSettings[soundVolume], soundVolume), 208,
               Sound::firstEffectChannel);

        auto mainMenu = button(group, "images/mainmenu_btn.png", "images/mainmenu_btn_over.png",
                               {480, 580 + yShift()}, {428, 60});
        translatedCaption(group, mainMenu, 15, {699, 560 + yShift()}, labelSize_);
        onTap("main menu", mainMenu.up, [this, over = mainMenu.over] {
            game.playSFX("sfx_button");
            over->alpha = 1;
            storeVolumes();
            auto& audio = game.engine.audio;
            audio.setVolume(Sound::musicChannel, static_cast<float>(music_.volume));
            // A drag sets only the first effect channel, so the other effect channels get the
            // chosen level here. Channel numbers run up to and including channelCount.
            for (int channel = Sound::firstEffectChannel; channel <= platform::Audio::channelCount; ++channel)
                audio.setVolume(channel, static_cast<float>(effects_.volume));
            leave("mainmenu", "slideUp");
        });

        auto reset = highlight(group, "images/btn_over.png", {248, 344}, highlightStandIn);
        auto language = highlight(group, "images/btn_over.png", {714, 344}, highlightStandIn);
        auto credits = highlight(group, "images/btn_over.png", {248, 472}, highlightStandIn);
        onTap(
            "reset game", reset,
            [this] {
                game.playSFX("sfx_button");
                // Accepted only while the pop-up is fully hidden, so a second tap cannot restart
                // the opening or cut into the closing.
                openPopUp();
            },
            [this] { return popUp_ == PopUp::hidden; });
        onTap("language", language,
              [this, lit = language.get()] { exitVia(*lit, "selectlanguage", "slideRight"); });
        onTap("credits", credits, [this, lit = credits.get()] { exitVia(*lit, "credits2", "fade"); });

        // While the pop-up is up, the dimmer takes every touch meant for what lies beneath it.
        dimmer_ = blackRect(group, sceneCentre, sceneArtSize, 0);
        // Added after the sliders and highlights, it lies in front of them. That matters once the
        // pop-up is open: busy has been released by then, and the sliders check nothing else.
        dimmer_->name = "outside the pop-up";
        dimmer_->setTouchListener([](const platform::TouchEvent&) { return true; });

        fittedLabel(group, std::string(game.uitext[6]), {254, 346}, rooms::optionsButton, black);
        fittedLabel(group, std::string(game.uitext[7]), {720, 346}, rooms::optionsButton, black);
        fittedLabel(group, std::string(game.uitext[8]), {248, 475}, rooms::optionsButton, black);

        buildPopUp();
    }

  private:
    // Runs hidden, opening, open, closing and back to hidden. The two animated states end in the
    // completion callbacks of openPopUp() and closePopUp(); Cancel and Reset answer only in the
    // open state.
    enum class PopUp { hidden, opening, open, closing };

    void slider(Slider& s, double volume, float y, int channel) {
        s.volume = volume;
        s.channel = channel;
        s.knob = display().newGroup(root());
        // The inverse of the sum in drag(): a volume of 0.5 puts the knob at 416 + 232 = 648.
        s.knob->x = static_cast<float>(trackLeft + volume * trackLength);
        s.knob->y = y;
        s.art = button(s.knob.get(), "images/slider.png", "images/slider_over.png", {0, 0}, knobStandIn);
        // Every phase of a touch, as long as the input is free; the knob keeps the touch once grabbed.
        s.art.up->name = channel == Sound::musicChannel ? "music volume" : "sound volume";
        // Returns true even when the input is busy, so an ignored touch is still used up.
        s.art.up->setTouchListener([this, &s](const platform::TouchEvent& e) {
            if (game.busy == 0) drag(s, e);
            return true;
        });
    }

    void drag(Slider& s, const platform::TouchEvent& e) {
        auto& input = game.engine.input;
        // The knob hangs directly under root, so the touch is converted to root's coordinates
        // before the two are compared.
        const float x = root()->contentToLocal({e.x, e.y}).x;
        switch (e.phase) {
            case platform::TouchPhase::began:
                input.setFocus(s.art.up.get(), e.id);
                // Keeping the offset stops the knob from jumping to the finger. Grabbed at 650
                // with the knob at 648, the offset is 2, and a move to 700 puts the knob at 698.
                s.grabOffset = x - s.knob->x;
                s.art.over->alpha = 1;
                break;
            case platform::TouchPhase::moved:
                input.setFocus(s.art.up.get(), e.id);
                s.art.over->alpha = 1;
                s.knob->x = std::clamp(x - s.grabOffset, trackLeft, trackRight);
                // Whole units only: a knob at 648.7 gives floor(232.7) / 464 = 0.5. The clamp
                // above keeps the result within 0 to 1, and the right end gives exactly 1.
                s.volume = std::floor(static_cast<double>(s.knob->x) - trackLeft) / trackLength;
                game.engine.audio.setVolume(s.channel, static_cast<float>(s.volume));
                break;
            case platform::TouchPhase::ended:
            case platform::TouchPhase::cancelled:
                s.art.over->alpha = 0;
                input.clearFocus(e.id);
                break;
        }
    }

    // An invisible button laid over the background. Being hit-testable it takes taps at alpha 0,
    // and raising its alpha brightens the art beneath through the additive blend.
    platform::Ptr<platform::Image> highlight(platform::Group* parent, const std::string& file, Point centre,
                                             Size standIn) {
        auto image = art(parent, file, centre, standIn);
        image->alpha = 0;
        image->blendMode = platform::BlendMode::additive;
        image->isHitTestable = true;
        return image;
    }

    void storeVolumes() {
        game.userSettings[musicVolume] = music_.volume;
        game.userSettings[soundVolume] = effects_.volume;
        game.saveUserSettings();
    }

    // The highlight lights up as the screen goes (its own handler holds it only by address).
    void exitVia(platform::Image& lit, const std::string& scene, const std::string& effect) {
        game.playSFX("sfx_button");
        // The volumes are saved before the scene change is requested.
        storeVolumes();
        lit.alpha = 0.4f;
        leave(scene, effect);
    }

    void buildPopUp() {
        popUpGroup_ = display().newGroup(root());
        popUpGroup_->x = sceneCentre.x;
        popUpGroup_->y = sceneCentre.y;
        popUpGroup_->alpha = 0;
        popUpGroup_->isVisible = false;  // nothing of it takes a touch until it opens
        auto* group = popUpGroup_.get();
        auto background = sizedArt(group, "images/resetpop_bg.png", {0, 0}, {856, 302});
        background->name = "the reset pop-up";
        background->setTouchListener([](const platform::TouchEvent&) { return true; });
        fittedLabel(group, std::string(game.uitext[6]), {0, -70}, rooms::resetTitle, black);
        cancel_ = highlight(group, "images/btn2_over.png", {-202, 72}, popUpHighlightStandIn);
        ok_ = highlight(group, "images/btn2_over.png", {204, 72}, popUpHighlightStandIn);
        fittedLabel(group, std::string(game.uitext[17]), {-200, 72}, rooms::resetButton, black);
        fittedLabel(group, std::string(game.uitext[16]), {214, 72}, rooms::resetButton, black);
        onTap(
            "cancel", cancel_, [this] { closePopUp(cancel_, false); },
            [this] { return popUp_ == PopUp::open; });
        onTap(
            "reset", ok_, [this] { closePopUp(ok_, true); }, [this] { return popUp_ == PopUp::open; });
    }

    // Raises busy for the length of the animation; the callback lowers it again, so each opening
    // leaves the count as it found it.
    void openPopUp() {
        ++game.busy;
        popUp_ = PopUp::opening;
        popUpGroup_->isVisible = true;
        // Closing ends at this scale, but the first opening would otherwise start from full size.
        popUpGroup_->xScale = popUpGroup_->yScale = 0.8f;
        // Clears the light that closePopUp() left on the button chosen last time.
        dimmer_->alpha = cancel_->alpha = ok_->alpha = 0;
        auto& motion = game.engine.motion;
        motion.to(dimmer_, {{Prop::alpha, 0.7f}}, tween(200));
        motion.to(popUpGroup_, {{Prop::xScale, 1}, {Prop::yScale, 1}, {Prop::alpha, 1}},
                  tween(1500, 0, Ease::outElastic, [this] {
                      popUp_ = PopUp::open;
                      --game.busy;
                  }));
    }

    // Serves both buttons. With newGame set, the game is reset at once, before the pop-up has
    // faded.
    void closePopUp(const platform::Ptr<platform::Image>& lit, bool newGame) {
        game.playSFX("sfx_button");
        ++game.busy;
        popUp_ = PopUp::closing;
        lit->alpha = 0.4f;
        if (newGame) game.resetGame();
        auto& motion = game.engine.motion;
        motion.to(dimmer_, {{Prop::alpha, 0}}, tween(200));
        motion.to(popUpGroup_, {{Prop::xScale, 0.8f}, {Prop::yScale, 0.8f}, {Prop::alpha, 0}},
                  tween(200, 0, Ease::linear, [this] {
                      popUp_ = PopUp::hidden;
                      // Hidden only after the fade, since hiding it earlier would cut the
                      // animation short.
                      popUpGroup_->isVisible = false;
                      --game.busy;
                  }));
    }

    float labelSize_ = 34;
    Slider music_, effects_;
    platform::Ptr<platform::Rect> dimmer_;
    platform::Ptr<platform::Group> popUpGroup_;
    platform::Ptr<platform::Image> cancel_, ok_;
    PopUp popUp_ = PopUp::hidden;
};

}  // namespace

CREEK_SCENE("options", Options);

}  // namespace creek::frontend
