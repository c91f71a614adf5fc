// What the menu screens share: art with a stand-in size while the file is missing, buttons with up and over
// art, the translated "(caption)" beside a button, taps that keep the input lock, pointer hover on desktop
// builds, and leaving the screen.
#pragma once

#include <functional>
#include <string>

#include "platform/engine.h"
#include "shell/game.h"
#include "shell/scene.h"
#include "shell/text_fit.h"

namespace creek::frontend {

using platform::Ease;
using platform::Point;
using platform::Prop;
using platform::Size;

inline constexpr Size sceneArtSize{1440, 726};
inline constexpr Point sceneCentre{480, 320};
inline constexpr platform::Color white{1, 1, 1, 1};
inline constexpr platform::Color black{0, 0, 0, 1};
inline constexpr platform::Color cyan{0, 1, 1, 1};

// A button's two pictures: the over art lies on the up art, hidden until pressed or pointed at.
struct Button {
    platform::Ptr<platform::Image> up, over;
};

// Whether a device point lies strictly inside the object's own art rectangle, unscaled (hover tests).
bool pointerInside(const platform::DisplayObject& art, Point device);

class FrontScreen : public Scene {
  public:
    using Scene::Scene;
    ~FrontScreen() override;

    // Ends the hover tracking. Screens that stop more call this too.
    void cleanUp() override;

  protected:
    bool english() const { return game.userSettings[languageCode] == "en"; }
    float yShift() const { return game.yShift; }
    platform::Display& display() { return game.engine.display; }
    platform::Group* root() { return view.get(); }

    // Art at its own size; while the file is missing, a placeholder of `standIn` (the art's expected size).
    platform::Ptr<platform::Image> art(platform::Group* parent, const std::string& file, Point centre,
                                       Size standIn);
    // Art drawn at a fixed size in design units.
    platform::Ptr<platform::Image> sizedArt(platform::Group* parent, const std::string& file, Point centre,
                                            Size size);
    platform::Ptr<platform::Rect> blackRect(platform::Group* parent, Point centre, Size size, float alpha);
    // Up and over art centred on the same point; the over art starts hidden.
    Button button(platform::Group* parent, const std::string& up, const std::string& over, Point centre,
                  Size standIn);
    // A line of text in the game's font; `anchor` is the point of the text placed at `at`.
    platform::Ptr<platform::Text> label(platform::Group* parent, const std::string& text, Point at,
                                        float size, platform::Color colour, Point anchor = {0.5f, 0.5f},
                                        float wrapWidth = 0,
                                        platform::TextAlign align = platform::TextAlign::center);
    // A label set in its room: at the room's size (English's where it has one), smaller where it would not
    // fit.
    platform::Ptr<platform::Text> fittedLabel(platform::Group* parent, const std::string& text, Point at,
                                              const LabelRoom& room, platform::Color colour,
                                              Point anchor = {0.5f, 0.5f},
                                              platform::TextAlign align = platform::TextAlign::center);
    // uitext[ui] in parentheses (full-width in Chinese and Japanese) in white, its left edge at `at` (anchorY:
    // 0 top, 0.5 middle): the words of the button's art. Shown only outside English and while the art is drawn
    // from its file (it carries the English word); without the file the button's placeholders say uitext[ui]
    // themselves.
    platform::Ptr<platform::Text> translatedCaption(platform::Group* parent, const Button& button, int ui,
                                                    Point at, float size, float anchorY = 0);
    // The same caption with its top-left corner 5 units right of the button's right edge, at height `top`.
    platform::Ptr<platform::Text> captionBeside(platform::Group* parent, const Button& button, int ui,
                                                float top, float size = 30);

    // A handler for the touch phase "began" while busy is 0 (and `when`, if given); the touch is handled. The
    // target takes the name, the button's words in the hotspot view.
    void onTap(const std::string& name, const platform::Ptr<platform::DisplayObject>& target,
               std::function<void()> tap, std::function<bool()> when = {});
    // A mouse listener on desktop builds, removed by cleanUp(); the point is in device pixels.
    void trackHover(std::function<void(Point device)> hover);

    platform::TweenOptions tween(double time, double delay = 0, Ease ease = Ease::linear,
                                 std::function<void()> done = {}) const;

    // The screen's cleanUp(), then the change.
    void leave(const std::string& scene, const std::string& effect = "", const Value& a = {});

  private:
    platform::MouseListenerId hover_ = 0;
};

}  // namespace creek::frontend
