// The two-sided pop-ups (camera, lantern, toolchest): each side's art is a plain group drawn through an
// off-screen snapshot whose four corners move to fold the item over; while a side animates, its group is
// taken out of the snapshot and drawn live, and put back (the snapshot refreshed) when the animation ends.
// Also the flip tutorial, which explains the flip button the first time one of the three opens.
//
// Building order of a two-sided pop-up:
//     flip = std::make_unique<FlipView>(*this, layout);   // tutorial start, dimmer, art group, sides
//     ...images into flip->side(Side::front) and flip->side(Side::back)...
//     ...tap areas (in flip->art() or the root group)...
//     flip->finish();                                     // tutorial layer, glow, flip button
// in a TwoSidedPopUp, whose cleanUp() is the flip view's.
#pragma once

#include <array>
#include <memory>

#include "superitems/popup_frame.h"

namespace creek::superitems {

struct FlipLayout {
    Point button{260, 80};   // the flip button, in the pop-up's root group
    Point bubble{22, -120};  // the tutorial's bubble
};

class FlipView {
  public:
    enum class Side { back = 0, front = 1 };
    static constexpr float sideWidth = 1136, sideHeight = 726;

    // The tutorial's start (while it has never been finished), the frame's dimmer, and the art group
    // (scaled 0.9, raised by 40) holding both sides' live groups and, above them, their snapshots.
    FlipView(PopUp& popUp, FlipLayout layout = {});
    FlipView(const FlipView&) = delete;
    FlipView& operator=(const FlipView&) = delete;

    Group& art() { return *art_; }
    // The group a side's images go into (drawn through its snapshot until drawLive()).
    Group& side(Side side) { return *content_[index(side)]; }

    // The tutorial's layer, the glow and the flip button, then the button's entrance (when it is to take
    // touches) and the tutorial's pulse.
    void finish(bool buttonActive = true);

    Side live() const { return live_; }
    bool isLive(Side side) const { return live_ == side; }

    // Takes a side's images out of its snapshot so that they animate on screen.
    void drawLive(Side side);
    // Puts them back and redraws the snapshot from them.
    void refresh(Side side);
    void refreshBoth();
    // The flip button takes no more touches and fades out.
    void retireButton(double fadeMs);
    // Stops the pulse; a tutorial still showing is released (it shows again at the next opening).
    void cleanUp();

    // The parts, for the tests and the scripted play.
    const Ptr<platform::Snapshot>& snapshot(Side side) const { return snapshots_[index(side)]; }
    const Ptr<Image>& button() const { return button_; }
    const Ptr<Image>& glow() const { return glow_; }
    const Ptr<Group>& bubble() const { return bubble_; }
    const Ptr<platform::Rect>& tutorialDimmer() const { return tutorialDimmer_; }

  private:
    static int index(Side side) { return side == Side::front ? 1 : 0; }
    static Side other(Side side) { return side == Side::front ? Side::back : Side::front; }
    void showSnapshots();
    void press();
    void endTutorial();
    void pulse();
    void fold(Side side, const platform::CornerOffsets& to, Ease ease, std::function<void()> then);

    PopUp& popUp_;
    Game& game_;
    const FlipLayout layout_;
    Ptr<Group> art_;
    std::array<Ptr<Group>, 2> liveGroups_, content_;
    std::array<Ptr<platform::Snapshot>, 2> snapshots_;
    std::array<bool, 2> drawnLive_{false, false};
    Side live_ = Side::front;
    bool tutorial_ = false;  // this opening shows the tutorial
    bool pulsing_ = false;
    platform::TransitionId pulseTween_ = 0;
    Ptr<platform::Rect> tutorialDimmer_;
    Ptr<Group> bubble_;
    Ptr<Image> glow_, button_;
};

// A pop-up with two sides: its build() makes `flip` first, and its cleanUp() is the flip view's.
class TwoSidedPopUp : public PopUp {
  public:
    using PopUp::PopUp;
    void cleanUp() override {
        if (flip) flip->cleanUp();
    }
    FlipView& flipView() { return *flip; }

  protected:
    using Side = FlipView::Side;
    std::unique_ptr<FlipView> flip;
};

}  // namespace creek::superitems
