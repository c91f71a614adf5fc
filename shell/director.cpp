#include "shell/director.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "shell/game.h"
#include "shell/scene.h"

namespace creek {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool contains(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}

// Scenes that the close button of the journal, map, hint and tracker screens must not return to: themselves.
bool setsReturnScene(std::string_view name) {
    return !contains(name, "journal") && name != "map" && name != "hints" && name != "kv_geocachetracker";
}

// Continue and the back button lead to location scenes and full-screen sequences only: never to a menu, a
// player aid, a close-up, a story or an ending.
bool isResumeScene(std::string_view name) {
    if (name == "hqg" || name == "map") return false;
    static constexpr std::array<std::string_view, 13> excluded = {
        "title",   "mainmenu",           "options", "othergames",     "instructions", "story", "journal",
        "closeup", "kv_geocachetracker", "hints",   "selectlanguage", "credits2",     "ending"};
    return std::none_of(excluded.begin(), excluded.end(), [name](auto word) { return contains(name, word); });
}

// The close-ups that play story sequences leave the back button as the porch left it.
bool keepsBackButton(std::string_view name) {
    return name == "kv_closeup_geneva1" || name == "kv_closeup_geneva2" || name == "kv_closeup_geneva3";
}

void resetTransform(platform::DisplayObject& layer) {
    layer.x = 0;
    layer.y = 0;
    layer.rotation = 0;
    layer.xScale = 1;
    layer.yScale = 1;
}

platform::TweenOptions tween(double time, platform::Ease ease, platform::OwnerId owner,
                             std::function<void()> done = {}) {
    platform::TweenOptions options;
    options.time = time;
    options.ease = ease;
    options.onComplete = std::move(done);
    options.owner = owner;
    return options;
}

platform::Ptr<platform::Group> namedGroup(platform::Display& display, platform::Group* parent,
                                          const char* name) {
    auto group = display.newGroup(parent);
    group->name = name;
    return group;
}

}  // namespace

DesignFit fitDesignSpace(float deviceWidth, float deviceHeight) {
    DesignFit fit;
    if (deviceWidth / deviceHeight > 1.5f) {  // wider than 3:2: full height, centred across
        fit.scale = deviceHeight / 640;
        fit.x = (deviceWidth - 960 * fit.scale) / 2;
    } else {  // 3:2 or narrower: full width, centred down
        fit.scale = deviceWidth / 960;
        fit.y = (deviceHeight - 640 * fit.scale) / 2;
    }
    fit.yShift = std::min(fit.y, 42.f);
    return fit;
}

Director::Director(Game& game)
    : game_(game), fit_(fitDesignSpace(game.deviceWidth, game.deviceHeight)), owner_(game.engine.newOwner()) {
    auto& display = game.engine.display;
    directorView = namedGroup(display, nullptr, "directorView");
    currentView = namedGroup(display, directorView.get(), "currentView");
    nextView = namedGroup(display, directorView.get(), "nextView");
    effectView = namedGroup(display, directorView.get(), "effectView");
    invPopUpView = namedGroup(display, directorView.get(), "invPopUpView");

    // The guard gives the root some content until the first scene replaces it.
    auto guard = display.newImage(currentView.get(), "images/sizer.png");
    guard->x = 480;
    guard->y = 320;

    directorView->xScale = directorView->yScale = fit_.scale;
    directorView->x = fit_.x;
    directorView->y = fit_.y;
    game.yShift = fit_.yShift;
}

Director::~Director() {
    if (retireTimer_) game_.engine.timers.cancel(retireTimer_);
}

bool Director::isKnownScene(const std::string& name) const {
    return SceneRegistry::instance().contains(name);
}

platform::Point Director::designToDevice(platform::Point design) const {
    return {fit_.x + fit_.scale * design.x, fit_.y + fit_.scale * design.y};
}

platform::Point Director::deviceToDesign(platform::Point device) const {
    return {(device.x - fit_.x) / fit_.scale, (device.y - fit_.y) / fit_.scale};
}

bool Director::changeScene(const std::string& name, const std::string& effect, const Value& a, const Value& b,
                           const Value& c) {
    if (equalsIgnoringCase(name, sceneName_)) return true;
    // The game runs before every area exists: a scene without a module is skipped rather than shown blank.
    if (!isKnownScene(name)) {
        game_.engine.system.log("director: no scene module named \"" + name + "\"; the change is ignored");
        return true;
    }
    if (game_.busy > 0) return true;
    ++game_.busy;

    if (setsReturnScene(name)) game_.returnScene = name;
    if (isResumeScene(name)) {
        game_.userSettings[lastRoomScene] = name;
        game_.saveUserSettings();
    }

    auto& hud = game_.hud;
    if (contains(name, "closeup")) {
        game_.isCloseUp = true;
        if (!keepsBackButton(name) && name != "kv_closeup_bottlecaps") hud.showBackButton();
    } else {
        game_.isCloseUp = false;
        hud.hideBackButton();
    }
    if (name == "kv_closeup_bottlecaps") {
        game_.isCloseUp = false;
        hud.hideBackButton();
    }
    hud.clearText();
    if (contains(name, "closeup") && !game_.currentInv.empty())
        hud.collapseSatchelItems();
    else
        hud.lowerInventory();

    runTransition(game_, *this, effect, a, b, c, [this, &name] { buildInto(name, *nextView); });
    // The scene being left is thrown away at the swap, once its display objects have gone with it; until then
    // its handlers may still be reached while they are on screen.
    sceneName_ = name;
    return true;
}

void Director::buildInto(const std::string& name, platform::Group& layer) {
    auto scene = SceneRegistry::instance().create(name, game_);
    scene->build();
    layer.insert(scene->view);
    if (nextScene_) retire(std::move(nextScene_));
    nextScene_ = std::move(scene);
}

void Director::swap() {
    resetTransform(*currentView);
    currentView->clear();
    invPopUpView->clear();
    if (shownScene_) retire(std::move(shownScene_));
    dropPopUp();
    if (nextScene_) {
        currentView->insert(nextScene_->view);
        shownScene_ = std::move(nextScene_);
    }
    resetTransform(*nextView);
    nextView->alpha = 1;
    --game_.busy;
}

bool Director::showInventoryPop(const std::string& name) {
    if (!isKnownScene(name)) {
        game_.engine.system.log("director: no pop-up module named \"" + name + "\"; it is not opened");
        return true;
    }
    auto& hud = game_.hud;
    bool replaced = false;
    if (!game_.currentInventoryPop.empty()) {
        if (equalsIgnoringCase(game_.currentInventoryPop, name)) return true;
        ++game_.busy;
        if (game_.isCloseUp) hud.showBackButton();
        invPopUpView->clear();
        dropPopUp();
        --game_.busy;
        replaced = true;
    }
    ++game_.busy;
    game_.currentInventoryPop = name;
    if (game_.isCloseUp) hud.hideBackButton();

    invPopUpView->x = 480;
    invPopUpView->y = 320;
    invPopUpView->xScale = invPopUpView->yScale = 0.8f;
    invPopUpView->alpha = replaced ? 1.f : 0.f;

    popUp_ = SceneRegistry::instance().create(name, game_);
    popUp_->build();
    invPopUpView->insert(popUp_->view);

    using platform::Prop;
    auto& motion = game_.engine.motion;
    motion.to(invPopUpView, {{Prop::alpha, 1}}, tween(400, platform::Ease::linear, owner_));
    motion.to(invPopUpView, {{Prop::xScale, 1}, {Prop::yScale, 1}},
              tween(1500, platform::Ease::outElastic, owner_, [this] {
                  resetTransform(*invPopUpView);
                  invPopUpView->x = 480;
                  invPopUpView->y = 320;
                  invPopUpView->alpha = 1;
                  --game_.busy;
              }));
    return true;
}

bool Director::hideInventoryPop() {
    ++game_.busy;
    game_.currentInventoryPop.clear();
    game_.engine.motion.to(invPopUpView, {{platform::Prop::alpha, 0}},
                           tween(400, platform::Ease::linear, owner_, [this] {
                               if (game_.isCloseUp) game_.hud.showBackButton();
                               invPopUpView->clear();
                               dropPopUp();
                               --game_.busy;
                           }));
    return true;
}

void Director::dropPopUp() {
    if (popUp_) retire(std::move(popUp_));
}

// A scene object may be left from inside one of its own callbacks, so it is destroyed on a later frame; its
// own motions and per-frame listeners stop now, since nothing of it is on screen any more.
void Director::retire(std::unique_ptr<Scene> scene) {
    game_.engine.stopOwner(scene->owner);
    if (!scene->view->isRemoved() && scene->view->parent()) scene->view->removeSelf();
    retired_.push_back(std::move(scene));
    if (retireTimer_) return;
    retireTimer_ = game_.engine.timers.after(0, game_.guarded([this] {
        retireTimer_ = 0;
        auto gone = std::move(retired_);
        retired_.clear();
    }));
}

}  // namespace creek
