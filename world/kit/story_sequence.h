// Story sequences: full-screen pictures with one caption at a time in a black band across the top and a
// continue button at the bottom. The intro, the three conversations with Geneva and the finale share this
// one component; each gives its pictures, its step table and its end.
//
//     auto& seq = story({.captionBase = 160, .lastStep = 9,
//                        .onStep = [this](StorySequence& s, int step) { ...picture change...;
//                        s.standardStep(); }, .onEnd = [](StorySequence& s) {
//                        s.end("kv_closeup_genevashands1"); }});
//
// The pictures are added to the scene first; the sequence then adds its band, caption, button, over image
// and label above them and starts the entry fades. The template never raises busy itself: the button's alpha
// alone paces the taps.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "world/kit/scene_kit.h"

namespace creek {

// The black band with its cyan caption, as the sequences and Geneva's hand close-ups show it.
class CaptionBand {
  public:
    static constexpr float bandWidth = 1450;
    static constexpr float bandAlpha = 0.85f;

    CaptionBand(SceneKit& kit, int caption);

    // The caption becomes gametext[caption]; the band follows its height; the caption goes on top.
    void update(int caption);
    // Band to 0.85 and caption to 1, over `time` after `delay`.
    void fadeIn(double delay, double time);
    // Band and caption to 0 over 500 ms; `then` runs when the caption's fade ends.
    void fadeOut(std::function<void()> then = {});

    platform::Ptr<platform::Rect> band;
    platform::Ptr<platform::Text> caption;

  private:
    void place();
    SceneKit& kit_;
};

class StorySequence {
  public:
    struct Options {
        int captionBase = 0;  // the step k shows gametext[captionBase + k]
        int lastStep = 1;     // the tap at this step ends the sequence
        // The tap at `step` (not the last): its picture change and caption change. None: standardStep().
        std::function<void(StorySequence&, int step)> onStep{};
        std::function<void(StorySequence&)> onEnd{};
    };

    static constexpr double standardFade = 500;
    static constexpr double pictureFade = 400;

    StorySequence(SceneKit& kit, Options options);

    int step() const { return step_; }
    // Whether the label "(Continue)" goes with the button: the art shows the English word outside English.
    bool labelShown() const;

    // The steps' building blocks, all started at the tap.
    // The standard step: caption and button out, the next caption (base + step) when the caption is gone,
    // band and caption back after 2000 ms, the button after 3500 ms.
    void standardStep();
    // Band and caption out over 500 ms; with a caption, it is put in when the old one is gone.
    void captionOut(std::optional<int> next = {});
    void captionBack(double delay);
    void updateCaption(int caption) { band_.update(caption); }
    // Button and over image (and the label, in other languages) out over 500 ms.
    void buttonOut();
    // Button (and label) back to 1 over 500 ms after `delay`.
    void buttonBack(double delay);
    // Pictures of a step.
    void fadeIn(const platform::Ptr<platform::DisplayObject>& picture, double time = pictureFade);
    void fadeOut(const platform::Ptr<platform::DisplayObject>& picture, double time = pictureFade);
    static void hideNow(const platform::Ptr<platform::DisplayObject>& picture) { picture->alpha = 0; }

    // The usual end: the heads-up display back in play mode, the scene's cleanUp(), `afterCleanUp` (a sound),
    // then the change to `next` with "fade".
    void end(const std::string& next, const std::function<void()>& afterCleanUp = {});

    CaptionBand& captionBand() { return band_; }
    platform::Ptr<platform::Image> button, over;
    platform::Ptr<platform::Text> label;

  private:
    void tap();
    void hover(Pos pointer);

    SceneKit& kit_;
    Options options_;
    CaptionBand band_;
    int step_ = 1;
};

}  // namespace creek
