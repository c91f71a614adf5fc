// The two screens that list four of our other titles: `othergames`, reached from the main menu, and
// `othergames2`, shown after the finale with a thank-you line, which the heads-up display's close button
// leaves for the credits. A tile opens that title's page in the store the build is made for.
#include <array>

#include "frontend/front_screen.h"
#include "frontend/links.h"

namespace creek::frontend {

namespace {

// Upper left, upper right, lower right, lower left.
constexpr std::array<Point, 4> tileCentres = {{{240, 235}, {720, 235}, {720, 425}, {240, 425}}};
constexpr Size tileSize{480, 190};

class OtherGamesScreen : public FrontScreen {
  public:
    using FrontScreen::FrontScreen;

  protected:
    // The background art shows the four titles; invisible tiles lie over them.
    void background() { artShown_ = !sizedArt(root(), "images/og_bg.jpg", sceneCentre, sceneArtSize)->missing; }

    void tiles() {
        for (std::size_t i = 0; i < tileCentres.size(); ++i) {
            auto tile = display().newRect(root(), tileCentres[i].x, tileCentres[i].y, tileSize.width,
                                          tileSize.height);
            tile->alpha = 0;
            tile->isHitTestable = true;
            // Without the art the tiles are numbered where its titles would be.
            if (!artShown_) label(root(), "Game " + std::to_string(i + 1), tileCentres[i], 40, cyan);
            onTap("game " + std::to_string(i + 1), tile, [this, tile = static_cast<int>(i) + 1] {
                // Builds for no store we know of show the tiles but open nothing.
                const auto link = storeLink(tile, game.myAppStore);
                if (!link) return;
                game.playSFX("sfx_button");
                game.engine.system.openURL(std::string(*link));
            });
        }
    }

    // The invitation, cyan, centred; desktop builds ask to "try" rather than to "tap".
    void heading(const std::string& prefix, const LabelRoom& room, float top) {
        const std::string text = prefix + std::string(game.uitext[game.isDesktop() ? 53 : 18]);
        fittedLabel(root(), text, {480, top - yShift()}, room, cyan, {0.5f, 0});
    }

  private:
    bool artShown_ = true;
};

class OtherGames : public OtherGamesScreen {
  public:
    using OtherGamesScreen::OtherGamesScreen;

    void build() override {
        background();
        auto mainMenu = button(root(), "images/mainmenu_btn.png", "images/mainmenu_btn_over.png",
                               {480, 590 + yShift()}, {428, 60});
        translatedCaption(root(), mainMenu, 15, {699, 570 + yShift()}, 30);
        onTap("main menu", mainMenu.up, [this, over = mainMenu.over] {
            game.playSFX("sfx_button");
            over->alpha = 1;
            leave("mainmenu", "slideLeft");
        });
        trackHover([this, up = mainMenu.up, over = mainMenu.over](Point device) {
            if (game.busy == 0) over->alpha = pointerInside(*up, device) ? 1.f : 0.f;
        });
        tiles();
        heading("", rooms::otherGamesHeading, 50);
    }
};

class OtherGames2 : public OtherGamesScreen {
  public:
    using OtherGamesScreen::OtherGamesScreen;

    void build() override {
        background();
        tiles();
        heading(std::string(game.uitext[23]) + "\n", rooms::otherGames2Heading, 25);
    }
};

}  // namespace

CREEK_SCENE("othergames", OtherGames);
CREEK_SCENE("othergames2", OtherGames2);

}  // namespace creek::frontend
