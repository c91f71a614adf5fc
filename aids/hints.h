// The hint screen `hints`: one hint at a time, always the lowest-numbered one whose step is still open, once
// the hint timer has released it; until then the time left to its release. Show Solution reveals the
// solution: a text in place of the problem, or a picture over problem and button.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/kit/scene_kit.h"

namespace creek {

class Hints : public KitScene {
  public:
    using KitScene::KitScene;

    // The pieces of `text` cut at every occurrence of `separator`, in order; a text without it is one piece.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
    // The time left as the countdown shows it, M:SS: 599000 ms give "9:59".
    static std::string remainingTime(int ms);
    // The hint timer's start, on every visit while it is idle: a full cool-down, its first second taken.
    static void startHintTimer(Game& game);

    // The problem, the countdown or the solution.
    platform::Ptr<platform::Text> mainText;
    // The main text, the Show Solution button and the hint picture.
    platform::Ptr<platform::Group> content;
    // The button's parts and the picture of an image hint, once a hint is shown.
    platform::Ptr<platform::Text> buttonLabel;
    platform::Ptr<platform::DisplayObject> buttonArea;
    platform::Ptr<platform::Image> picture;
    // The hint on screen (0 while none is).
    int shownHint() const { return shownHint_; }

  private:
    void build(SceneKit& kit) override;
    void cleanUpScene() override;
    void showHintRemainingText();
    void showHint();
    void showSolution();

    bool alive_ = false;
    int shownHint_ = 0;
    platform::ListenerId countdown_ = 0;
    std::vector<platform::Ptr<platform::DisplayObject>> buttonParts_;
};

}  // namespace creek
