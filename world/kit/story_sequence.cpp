/*
 * Runs a captioned picture story paced by taps on a continue button. A tap that is taken hides the
 * button, advances step_ and hands over to onStep or standardStep(), which fade the old caption
 * out, swap the text while it is invisible and bring caption and button back after delays. The tap
 * at lastStep goes to onEnd instead, usually leading to end(). CaptionBand owns the band and text;
 * StorySequence drives it and keeps the step count.
 */
#include "world/kit/story_sequence.h"

#include "shell/text_fit.h"
#include "shell/worded_art.h"

namespace creek {

using platform::Ptr;

namespace {
constexpr platform::Color black{0, 0, 0, 1};
constexpr platform::Color cyan{0, 1, 1, 1};
constexpr platform::Color white{1, 1, 1, 1};
}  // namespace

// ---- CaptionBand

CaptionBand::CaptionBand(SceneKit& kit, int first) : kit_(kit) {
    auto& game = kit.game;
    band = kit.rect(Box{bandWidth, 20, {480, 0}}, black, 0);
    // Anchored at the top, the band grows downwards when place() changes its height.
    band->anchorY = 0;
    caption = game.engine.display.newText(&kit.view(), "", 480, 5, game.myFont, 32, 900,
                                          platform::TextAlign::center);
    caption->anchorY = 0;
    caption->tint = cyan;
    caption->alpha = 0;
    update(first);
}

void CaptionBand::place() {
    auto& game = kit_.game;
    // Phones and tablets hang the band into the strip above the design space; desktop windows keep it at 0.
    const float shift = game.isDesktop() ? 0 : game.yShift;
    caption->x = 480;
    caption->y = 5 - shift;
    // The caption starts 5 below the band's top, so the extra 20 leaves 15 under it: a caption 40
    // high gives a band of 60.
    band->height = caption->height + 20;
    band->x = 480;
    band->y = -shift;
}

void CaptionBand::update(int index) {
    caption->setText(std::string(kit_.game.gametext[index].text));
    // The new text may have another height, so the band is measured again after setText().
    place();
    caption->toFront();
}

void CaptionBand::fadeIn(double delay, double time) {
    kit_.to(band, {{Prop::alpha, bandAlpha}}, {.time = time, .delay = delay});
    kit_.to(caption, {{Prop::alpha, 1}}, {.time = time, .delay = delay});
}

void CaptionBand::fadeOut(std::function<void()> then) {
    kit_.to(band, {{Prop::alpha, 0}}, {.time = StorySequence::standardFade});
    // The callback hangs on the caption's fade alone, so it runs once for the pair.
    kit_.to(caption, {{Prop::alpha, 0}},
            {.time = StorySequence::standardFade, .onComplete = std::move(then)});
}

// ---- StorySequence

StorySequence::StorySequence(SceneKit& kit, Options options)
    : kit_(kit), options_(std::move(options)), band_(kit, options_.captionBase + 1) {
    // options_ is declared before band_, so it is already filled when band_ reads captionBase from
    // it. The first caption is captionBase + 1 because step_ starts at 1.
    auto& game = kit.game;
    button = kit.image("images/continue_btn_up.png", {480, 570 + game.yShift});
    button->alpha = 0;
    over = kit.image("images/continue_btn_over.png", {480, 570 + game.yShift});
    over->alpha = 0;
    for (auto* picture : {button.get(), over.get()}) carryWords(*picture, game.uitext[3]);
    const std::string caption = text::parenthesized(game.uitext[3], game.userSettings[languageCode].text());
    label = game.engine.display.newText(&kit.view(), caption, button->x + button->width / 2 + 5,
                                        550 + game.yShift, game.myFont, rooms::storyCaptionSize);
    label->anchorX = 0;
    label->anchorY = 0;
    fitText(*label, {rooms::captionRightEdge - label->x, rooms::caption.room.height},
            rooms::caption.smallest);
    label->tint = white;
    label->alpha = 0;

    kit.spot("continue", button, [this] {
        // Taps count once the button is more than 0.8 visible, slightly before its fade-in ends.
        // After the last step, step_ exceeds lastStep and this refuses further taps.
        if (button->alpha <= 0.8f || step_ > options_.lastStep) return false;
        tap();
        return true;
    });

    band_.fadeIn(2000, standardFade);
    buttonBack(3500);
    if (game.isDesktop()) kit.onMouseMove([this](Pos pointer) { hover(pointer); });
}

bool StorySequence::labelShown() const { return captionNeeded(kit_.game, *button); }

void StorySequence::tap() {
    kit_.game.playSFX("sfx_button");
    // One tap is one step: the button's fade-in still under way would write its alpha back above the
    // threshold for a few frames and let a second tap through, so it ends here with the button hidden.
    auto& motion = kit_.game.engine.motion;
    motion.cancel(button.get());
    motion.cancel(label.get());
    button->alpha = 0;
    // The over image takes the hidden button's place as its pressed look until buttonOut() fades
    // it.
    over->alpha = 1;
    if (step_ == options_.lastStep) {
        ++step_;  // no step remains: later taps are not taken
        if (options_.onEnd) options_.onEnd(*this);
        return;
    }
    // step_ advances before the callback runs, while the callback gets the old number. With
    // captionBase 160, the first tap passes 1, and standardStep() then shows gametext[162].
    const int tapped = step_++;
    if (options_.onStep)
        options_.onStep(*this, tapped);
    else
        standardStep();
}

void StorySequence::hover(Pos pointer) {
    // The exact test for 1 keeps hovering from touching the over image while the button is hidden
    // or fading, when a tap's own fade controls it.
    if (kit_.game.busy > 0 || button->alpha != 1) return;
    const float halfW = button->width / 2, halfH = button->height / 2;
    const bool inside = pointer.x > button->x - halfW && pointer.x < button->x + halfW &&
                        pointer.y > button->y - halfH && pointer.y < button->y + halfH;
    over->alpha = inside ? 1.f : 0.f;
}

void StorySequence::standardStep() {
    captionOut(options_.captionBase + step_);
    buttonOut();
    // The old caption is gone at 500 ms, well before this fade starts at 2000 and ends at 2500.
    // The button starts back at 3500, which leaves a second to read before it appears.
    captionBack(2000);
    buttonBack(3500);
}

void StorySequence::captionOut(std::optional<int> next) {
    // next is captured by value, since the swap happens after this call has returned. Without a
    // next caption, the old text stays in the faded band.
    band_.fadeOut([this, next] {
        if (next) band_.update(*next);
    });
}

void StorySequence::captionBack(double delay) { band_.fadeIn(delay, standardFade); }

void StorySequence::buttonOut() {
    kit_.to(button, {{Prop::alpha, 0}}, {.time = standardFade});
    kit_.to(over, {{Prop::alpha, 0}}, {.time = standardFade});
    if (labelShown()) kit_.to(label, {{Prop::alpha, 0}}, {.time = standardFade});
}

void StorySequence::buttonBack(double delay) {
    kit_.to(button, {{Prop::alpha, 1}}, {.time = standardFade, .delay = delay});
    if (labelShown()) kit_.to(label, {{Prop::alpha, 1}}, {.time = standardFade, .delay = delay});
}

void StorySequence::fadeIn(const Ptr<platform::DisplayObject>& picture, double time) {
    kit_.to(picture, {{Prop::alpha, 1}}, {.time = time});
}

void StorySequence::fadeOut(const Ptr<platform::DisplayObject>& picture, double time) {
    kit_.to(picture, {{Prop::alpha, 0}}, {.time = time});
}

void StorySequence::end(const std::string& next, const std::function<void()>& afterCleanUp) {
    auto& game = kit_.game;
    game.hud.changeHUDtoGame();
    // cleanUp() comes before afterCleanUp, so whatever the callback starts is not caught by that
    // cleanup; the scene change follows last.
    kit_.scene.cleanUp();
    if (afterCleanUp) afterCleanUp();
    game.director.changeScene(next, "fade");
}

}  // namespace creek
