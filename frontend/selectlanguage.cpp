// The language choice: twelve languages in a grid; a tap switches the whole game at once, redraws this
// screen's own words and marks the language in use.
#include <array>
#include <string_view>

#include "frontend/front_screen.h"

namespace creek::frontend {

namespace {

struct LanguageButton {
    std::string_view code;
    Point centre;
    std::string_view name;  // as the art writes it, each in its own language
};

// Down the columns: the names are drawn in this order by the art laid over the highlights.
constexpr std::array<LanguageButton, 12> grid = {{
    {"en", {241, 109}, "English"},
    {"es", {241, 207}, "Español"},
    {"fr", {241, 307}, "Français"},
    {"de", {241, 407}, "Deutsch"},
    {"it", {241, 507}, "Italiano"},
    {"nb", {481, 109}, "Norsk"},
    {"sv", {481, 207}, "Svenska"},
    {"zh_Hans", {481, 307}, "简体中文"},
    {"ja", {481, 407}, "日本語"},
    {"ru", {481, 507}, "Русский"},
    {"nl", {721, 109}, "Nederlands"},
    {"da", {721, 207}, "Dansk"},
}};

constexpr float marked = 0.6f, pointedAt = 0.3f;

class SelectLanguage : public FrontScreen {
  public:
    using FrontScreen::FrontScreen;

    void build() override {
        auto* group = root();
        sizedArt(group, "images/selectlanguage_bg.jpg", sceneCentre, sceneArtSize);
        heading_ = drawHeading();
        back_ = button(group, "images/options_btn_up.png", "images/options_btn_over.png",
                       {480, 590 + yShift()}, {260, 80});
        for (std::size_t i = 0; i < grid.size(); ++i) {
            auto& light = highlights_[i];
            light = art(group, "images/btn3_over.png", grid[i].centre, {220, 90});
            light->alpha = 0;
            light->blendMode = platform::BlendMode::additive;
            light->isHitTestable = true;
            onTap(std::string(grid[i].name), light, [this, code = grid[i].code] { choose(code); });
        }
        // Without the art that writes the names over the grid, the names are set in text.
        if (sizedArt(group, "images/selectlanguage_text.png", sceneCentre, {1136, 726})->missing)
            for (const auto& button : grid) label(group, std::string(button.name), button.centre, 34, black);
        caption_ = drawCaption();
        mark();

        onTap("back", back_.up, [this] {
            game.playSFX("sfx_button");
            back_.over->alpha = 1;
            leave("options", "slideLeft");
        });
        trackHover([this](Point device) { hover(device); });
    }

  private:
    platform::Ptr<platform::Text> drawHeading() {
        return fittedLabel(root(), std::string(game.uitext[7]), {480, 5}, rooms::languageTitle, black,
                           {0.5f, 0});
    }
    platform::Ptr<platform::Text> drawCaption() {
        return captionBeside(root(), back_, 5, 570 + yShift());
    }

    // Replaces a text by a fresh one in the new language and font, in the old one's layer.
    void redraw(platform::Ptr<platform::Text>& text,
                platform::Ptr<platform::Text> (SelectLanguage::*draw)()) {
        const auto layer = root()->indexOf(text.get());
        text->removeSelf();
        text = (this->*draw)();
        root()->insertAt(layer, text);
    }

    void choose(std::string_view code) {
        game.playSFX("sfx_button");
        game.changeLanguage(std::string(code));
        mark();
        redraw(heading_, &SelectLanguage::drawHeading);
        redraw(caption_, &SelectLanguage::drawCaption);
    }

    bool inUse(std::size_t i) const { return game.userSettings[languageCode] == grid[i].code; }

    void mark() {
        for (std::size_t i = 0; i < grid.size(); ++i) highlights_[i]->alpha = inUse(i) ? marked : 0.f;
    }

    void hover(Point device) {
        if (game.busy != 0 || !back_.up->isShown()) return;
        back_.over->alpha = pointerInside(*back_.up, device) ? 1.f : 0.f;
        for (std::size_t i = 0; i < grid.size(); ++i) {
            if (!inUse(i)) highlights_[i]->alpha = pointerInside(*highlights_[i], device) ? pointedAt : 0.f;
        }
    }

    platform::Ptr<platform::Text> heading_, caption_;
    Button back_;
    std::array<platform::Ptr<platform::Image>, grid.size()> highlights_;
};

}  // namespace

CREEK_SCENE("selectlanguage", SelectLanguage);

}  // namespace creek::frontend
