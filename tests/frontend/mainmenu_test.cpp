// The main menu: its entry animation, Start, Continue, its captions and its social buttons.
#include <gtest/gtest.h>

#include <array>

#include "front_fixture.h"
#include "frontend/links.h"
#include "tests/platform/engine_fixture.h"

namespace creek::test {
namespace {

constexpr double frame = platform::frameMs;

// The four menu buttons' up art, top to bottom, on a menu that offers `first` ("start" or "continue").
std::vector<platform::Image*> menuButtons(const FrontGame& t, const std::string& first) {
    std::vector<platform::Image*> buttons;
    for (const auto& name : {first, std::string("instructions"), std::string("og"), std::string("options")})
        buttons.push_back(t.image("images/" + name + "_btn_up.png"));
    return buttons;
}

bool hudInMenuMode(const FrontGame& t) { return t.game->hud.menuButton->y == t.game->hud.layout().menuY.out; }
bool hudInGameMode(const FrontGame& t) { return t.game->hud.menuButton->y == t.game->hud.layout().menuY.in; }

TEST(MainMenu, ButtonsRiseOnTheFirstVisitOnly) {
    FrontGame t;
    const double built = t.goTo("mainmenu");
    auto buttons = menuButtons(t, "start");
    for (auto* button : buttons) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->y, 760);
    }
    t.advance(600);
    t.tap({60, 150});  // Start is still rising
    EXPECT_EQ(t.game->busy, 0);

    t.advance(1200 + frame - (t.now() - built));
    EXPECT_EQ(buttons[0]->y, 130);
    EXPECT_FALSE(t.game->fromHQG);
    EXPECT_NE(buttons[3]->y, 425);  // Options still on its way
    t.advance(2000);
    const std::vector<float> rest = {130, 240, 330, 425};
    for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->y, rest[i]);
    EXPECT_NEAR(t.sprite()->alpha, 0.6f, 0.001f);

    // A later visit: everything at rest at once.
    t.goTo("kv_room");
    t.goTo("mainmenu");
    buttons = menuButtons(t, "start");
    for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->y, rest[i]);
    EXPECT_FLOAT_EQ(t.sprite()->alpha, 0.6f);
    EXPECT_EQ(t.game->sound.currentSongList(), std::vector<int>{2});
    EXPECT_TRUE(hudInMenuMode(t));
}

TEST(MainMenu, StartPlungesIntoTheIntroAndRemembersTheGameIsOn) {
    FrontGame t;
    t.goTo("mainmenu");
    t.advance(1200 + frame);
    t.tap({60, 150});  // Start answers while the others still rise
    EXPECT_EQ(t.game->busy, 1);
    EXPECT_EQ(t.game->sound.currentSongList(), std::vector<int>{3});
    EXPECT_NEAR(t.timeUntilScene("kv_intro"), 2800, 3 * frame);
    EXPECT_EQ(t.savedSetting(1), "true");
    EXPECT_EQ(t.savedSetting(4), "kv_intro");
    t.advance(1500);
    EXPECT_EQ(t.game->busy, 0);
    EXPECT_TRUE(hudInMenuMode(t));
    EXPECT_EQ(roomsBuilt(*t.game), std::vector<std::string>{"kv_intro"});
}

TEST(MainMenu, ContinueOpensTheSavedRoom) {
    struct Case {
        const char* saved;
        const char* opened;
        bool gameMode;  // a story sequence keeps the heads-up display in its menu mode
    };
    for (const Case& c :
         {Case{"kv_room", "kv_room", true}, Case{"kv_intro", "kv_intro", false},
          Case{"kv_finale", "kv_finale", false}, Case{"kv_nowhere", "kv_frontofhouse", true}}) {
        SCOPED_TRACE(c.saved);
        FrontGame t;
        t.game->fromHQG = false;
        t.game->userSettings[continueAvailable] = true;
        t.game->userSettings[lastRoomScene] = c.saved;
        t.goTo("mainmenu");
        ASSERT_NE(t.image("images/continue_btn_up.png"), nullptr);
        EXPECT_EQ(t.image("images/start_btn_up.png"), nullptr);
        t.tap({60, 150});
        EXPECT_EQ(t.scene(), c.opened);
        EXPECT_EQ(t.game->sound.currentSongList(), (std::vector<int>{1, 2, 3}));
        t.advance(1500);
        EXPECT_EQ(hudInGameMode(t), c.gameMode);
        EXPECT_EQ(hudInMenuMode(t), !c.gameMode);
    }
}

// The buttons' art carries their words in English. Drawn from its files, other languages read the words in
// captions beside it; without the files, the placeholders say them in the player's language and no caption
// says them twice. Chinese and Japanese write their captions between full-width parentheses.
TEST(MainMenu, ButtonWordsShowOnceInThePlayersLanguage) {
    TempDir art;
    for (const char* name : {"start", "instructions", "og", "options"})
        platform::testing::writePng(art / ("images/" + std::string(name) + "_btn_up.png"), 260, 80);
    struct Case {
        const char* language;
        bool withArt, captionsShown;
    };
    for (const Case c : {Case{"en", true, false}, Case{"de", true, true}, Case{"ja", true, true},
                         Case{"zh_Hans", true, true}, Case{"en", false, false}, Case{"de", false, false}}) {
        SCOPED_TRACE(std::string(c.language) + (c.withArt ? " with the art" : " without the art"));
        FrontGame t({.assets = c.withArt ? art.path() : "no-assets"});
        t.game->fromHQG = false;
        t.game->changeLanguage(c.language);
        t.goTo("mainmenu");
        const bool fullWidth = std::string_view(c.language) == "ja" || std::string_view(c.language) == "zh_Hans";
        const std::string open = fullWidth ? "（" : "(", close = fullWidth ? "）" : ")";
        int captions = 0;
        for (auto* text : t.texts()) {
            EXPECT_EQ(text->alpha, c.captionsShown ? 1.f : 0.f) << text->text();
            captions += text->text().starts_with(open) && text->text().ends_with(close);
        }
        EXPECT_EQ(captions, 4);
        EXPECT_NE(t.text(open + std::string(t.game->uitext[2]) + close), nullptr);
        const auto buttons = menuButtons(t, "start");
        const std::array<int, 4> words{2, 29, 4, 5};
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->placeholderLabel, t.game->uitext[words[i]]);
            EXPECT_EQ(buttons[i]->missing, !c.withArt);
        }
    }
}

TEST(MainMenu, SocialButtonsOpenOurPagesOnceOptionsIsInPlace) {
    FrontGame t;
    const double built = t.goTo("mainmenu");
    t.advance(1700 - (t.now() - built));
    t.tap({60, 557});  // Options has not arrived
    EXPECT_TRUE(t.system.openedURLs.empty());
    t.advance(200);
    t.tap({60, 557});
    t.tap({160, 557});
    EXPECT_EQ(t.system.openedURLs, (std::vector<std::string>{std::string(frontend::socialLinks[0]),
                                                             std::string(frontend::socialLinks[1])}));
}

TEST(MainMenu, HoverLightsTheButtonUnderThePointerOnDesktop) {
    FrontGame t({.platformName = "Mac OS X"});
    t.goTo("mainmenu");
    t.mouse({60, 250});  // over Instructions, before Options has arrived: no hover yet
    auto* over = t.image("images/instructions_btn_over.png");
    EXPECT_EQ(over->alpha, 0);
    t.advance(4000);  // the social buttons have grown in too
    t.mouse({60, 250});
    EXPECT_EQ(over->alpha, 1);
    EXPECT_EQ(t.image("images/start_btn_over.png")->alpha, 0);
    t.mouse({60, 557});
    EXPECT_EQ(over->alpha, 0);
    EXPECT_FLOAT_EQ(t.image("images/facebook_btn.png")->xScale, 1.1f);
}

}  // namespace
}  // namespace creek::test
