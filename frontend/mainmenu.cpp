// The main menu: a new game or the saved one, the instructions, the other games and the options. The first
// visit of a run brings the buttons up from below the screen; every later visit shows them at rest.
#include <array>
#include <vector>

#include "frontend/front_screen.h"
#include "frontend/links.h"

namespace creek::frontend {

namespace {

constexpr float buttonLeft = 20;
constexpr float belowScreen = 760;  // where the buttons start their rise
constexpr Size buttonStandIn{260, 80};
constexpr Size socialStandIn{80, 80};

// Saved rooms that are story sequences: they run with the heads-up display in its menu mode and bring it into
// play themselves at their end (the finale hands over to the screen after it).
bool playsStorySequence(const std::string& scene) { return scene == "kv_intro" || scene == "kv_finale"; }

struct MenuButton {
    Button art;
    platform::Ptr<platform::Text> caption;
    float restY = 0;
    bool atRest() const { return art.up->y == restY; }
};

class MainMenu : public FrontScreen {
  public:
    using FrontScreen::FrontScreen;

    void build() override {
        const bool entry = game.fromHQG;
        buildBackground(entry);

        const bool started = game.userSettings[continueAvailable].boolean();
        first_ = menuButton(started ? "continue" : "start", started ? 3 : 2, 130);
        instructions_ = menuButton("instructions", 29, 240);
        otherGames_ = menuButton("og", 4, 330);
        options_ = menuButton("options", 5, 425);
        social_[0] = art(root(), "images/facebook_btn.png", {60, 557}, socialStandIn);
        social_[1] = art(root(), "images/twitter_btn.png", {160, 557}, socialStandIn);
        cover_ = blackRect(root(), sceneCentre, {1456, 736}, 0);

        onPress(started ? "continue" : "start", first_, true,
                [this, started] { started ? resume() : startSequence(); });
        onPress("instructions", instructions_, false, [this] {
            cleanUp();
            game.currentInstructionsPage = 1;
            game.isInstructions = true;
            game.director.changeScene("instructions_page1", "fadetocolor");
            game.hud.changeHUDfromGameToJournal();
        });
        onPress("other games", otherGames_, false, [this] { leave("othergames", "slideRight"); });
        onPress("options", options_, true, [this] { leave("options", "slideDown"); });
        for (std::size_t i = 0; i < social_.size(); ++i) {
            onTap(
                i == 0 ? "Facebook" : "Twitter", social_[i],
                [this, i] {
                    game.playSFX("sfx_button");
                    game.engine.system.openURL(std::string(socialLinks[i]));
                },
                [this] { return options_.atRest(); });
        }

        if (entry) playEntry();
        trackHover([this](Point device) { hover(device); });

        game.playMusic({2});
        game.hud.changeHUDfromGameToMenu();
    }

  private:
    void buildBackground(bool entry) {
        background_ = display().newGroup(root());
        background_->x = sceneCentre.x;
        background_->y = sceneCentre.y;
        sizedArt(background_.get(), "images/mm_bg.jpg", {0, 0}, sceneArtSize);

        auto water = display().newGroup(background_.get());
        display().setMask(*water, "images/kv_mm_mask.jpg");
        auto sheet = display().newImageSheet("images/kv_imagesheet_mmwater.jpg", 718, 361, 8);
        auto clip = display().newSprite(
            water.get(), sheet, {{.name = "normal", .start = 1, .count = 8, .time = 800, .loopCount = 0}});
        clip->xScale = clip->yScale = 2;
        clip->setSequence("normal");
        clip->play();
        clip->alpha = entry ? 0.f : 0.6f;
        if (entry) game.engine.motion.to(clip, {{Prop::alpha, 0.6f}}, tween(1000));
    }

    // A menu button at rest, its top-left corner at (20, restY), with its caption to its right.
    MenuButton menuButton(const std::string& name, int ui, float restY) {
        MenuButton b;
        b.art = button(root(), "images/" + name + "_btn_up.png", "images/" + name + "_btn_over.png", {},
                       buttonStandIn);
        for (auto* picture : {b.art.up.get(), b.art.over.get()}) {
            picture->anchorX = picture->anchorY = 0;
            picture->x = buttonLeft;
            picture->y = restY;
        }
        b.restY = restY;
        const auto& up = *b.art.up;
        b.caption =
            translatedCaption(root(), b.art, ui, {buttonLeft + up.width + 5, restY + up.height / 2}, 30, 0.5f);
        return b;
    }

    // A menu button answers only at rest; a tap shows its over art (Start, Continue and Options also hide the
    // up art), then does its work.
    void onPress(const std::string& name, MenuButton& b, bool hideUp, std::function<void()> then) {
        onTap(
            name, b.art.up,
            [this, &b, hideUp, then = std::move(then)] {
                game.playSFX("sfx_button");
                b.art.over->alpha = 1;
                if (hideUp) b.art.up->alpha = 0;
                then();
            },
            [&b] { return b.atRest(); });
    }

    std::array<MenuButton*, 4> buttons() { return {&first_, &instructions_, &otherGames_, &options_}; }

    void playEntry() {
        auto& motion = game.engine.motion;
        double delay = 200;
        for (auto* b : buttons()) {
            const float half = b->art.up->height / 2;
            b->art.up->y = b->art.over->y = belowScreen;
            b->caption->y = belowScreen + half;
            motion.to(b->art.over, {{Prop::y, b->restY}}, tween(1000, delay, Ease::outQuad));
            std::function<void()> arrived;
            if (b == &first_) arrived = [this] { game.fromHQG = false; };
            motion.to(b->art.up, {{Prop::y, b->restY}}, tween(1000, delay, Ease::outQuad, arrived));
            motion.to(b->caption, {{Prop::y, b->restY + half}}, tween(1000, delay, Ease::outQuad));
            delay += 200;
        }
        delay = 1600;
        for (auto& social : social_) {
            social->xScale = social->yScale = 0.6f;
            social->alpha = 0;
            socialEntry_.push_back(motion.to(social, {{Prop::xScale, 1}, {Prop::yScale, 1}},
                                             tween(1800, delay, Ease::outElastic)));
            socialEntry_.push_back(motion.to(social, {{Prop::alpha, 1}}, tween(400, delay)));
            delay += 200;
        }
    }

    // Start: the view plunges into the menu art, the screen goes black, and the intro begins.
    void startSequence() {
        ++game.busy;
        game.playMusic({3});
        auto& motion = game.engine.motion;
        for (auto id : socialEntry_) motion.cancel(id);
        std::vector<platform::Ptr<platform::DisplayObject>> faded(social_.begin(), social_.end());
        for (auto* b : buttons()) faded.insert(faded.end(), {b->art.up, b->art.over, b->caption});
        for (auto& object : faded) motion.to(object, {{Prop::alpha, 0}}, tween(500));
        motion.to(
            background_,
            {{Prop::rotation, 30}, {Prop::xScale, 8}, {Prop::yScale, 8}, {Prop::x, -340}, {Prop::y, 540}},
            tween(2800, 500));
        motion.to(cover_, {{Prop::alpha, 1}}, tween(800, 2000, Ease::linear, [this] {
                      --game.busy;
                      cleanUp();
                      game.director.changeScene("kv_intro", "fadetocolor", "black");
                      game.userSettings[continueAvailable] = true;
                      game.saveUserSettings();
                      game.hud.changeHUDfromGameToMenu();
                  }));
    }

    // Continue: back to the saved room, or to the front of the house when the saved name is no scene of ours.
    void resume() {
        std::string room = game.userSettings[lastRoomScene].text();
        if (!game.director.isKnownScene(room)) room = firstRoomScene;
        if (!playsStorySequence(room)) game.hud.changeHUDtoGame();
        game.playMusic({1, 2, 3});
        leave(room, "fadetocolor");
    }

    void hover(Point device) {
        if (game.busy != 0 || !options_.atRest()) return;
        for (auto* b : buttons()) b->art.over->alpha = pointerInside(*b->art.up, device) ? 1.f : 0.f;
        for (auto& social : social_)
            social->xScale = social->yScale = pointerInside(*social, device) ? 1.1f : 1.f;
    }

    platform::Ptr<platform::Group> background_;
    MenuButton first_, instructions_, otherGames_, options_;
    std::array<platform::Ptr<platform::Image>, 2> social_;
    std::vector<platform::TransitionId> socialEntry_;
    platform::Ptr<platform::Rect> cover_;
};

}  // namespace

CREEK_SCENE("mainmenu", MainMenu);

}  // namespace creek::frontend
