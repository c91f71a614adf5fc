// Geneva's later conversations and her hands holding out the gate key and the cookie.
#include "tests/platform/engine_fixture.h"
#include "world_fixture.h"

namespace creek::test {

class ConversationsTest : public WorldTest {
  protected:
    // The caption: the one text of the scene that is not the continue label.
    const platform::Text* caption() {
        const std::string label = "(" + std::string(w().game->uitext[3]) + ")";
        for (const auto& child : w().view().children())
            if (auto* text = dynamic_cast<platform::Text*>(child.get()); text && text->text() != label)
                return text;
        return nullptr;
    }
    std::string captionText() { return caption() ? caption()->text() : ""; }
    float bandAlpha() {
        for (const auto& child : w().view().children())
            if (auto* rect = dynamic_cast<platform::Rect*>(child.get())) return rect->alpha;
        return -1;
    }
    void tapButton() { w().tap(480, 570); }
    // Taps the continue button as soon as it takes taps again after a standard step.
    void nextStep() {
        w().wait(3950);
        tapButton();
    }
};

TEST_F(ConversationsTest, TheHandsGiveTheirItemAtOnceAndTheCaptionIsTheMessage) {
    struct Hands {
        const char* scene;
        int item, slot, first, second;
        const char* emptied;
    };
    const Hands hands[] = {
        {"kv_closeup_genevashands1", gateKey, gateKeyTaken, 170, 171,
         "images/kv_closeup_genevashands1_key.jpg"},
        {"kv_closeup_genevashands2", cookie, cookieTaken, 186, 187,
         "images/kv_closeup_genevashands2_cookie.jpg"},
    };
    for (const auto& h : hands) {
        SCOPED_TRACE(h.scene);
        w().enter(h.scene, "fade");
        EXPECT_EQ(captionText(), w().message(h.first));
        EXPECT_EQ(w().alphaOf(h.emptied), 0);
        w().tap(200, 150);  // anywhere, before the caption is in
        EXPECT_TRUE(w().holds(h.item));
        EXPECT_TRUE(w().is(h.slot));
        EXPECT_EQ(w().alphaOf(h.emptied), 1);
        EXPECT_TRUE(w().playing("sfx_takeitem"));
        EXPECT_EQ(captionText(), w().message(h.second));
        EXPECT_EQ(bandAlpha(), 0);
        w().wait(1300);  // 2000 + 200 ms after entry
        EXPECT_NEAR(bandAlpha(), 0.85f, 1e-4);
        EXPECT_NEAR(caption()->alpha, 1, 1e-6);
        EXPECT_EQ(w().text(), std::nullopt);
        const auto entries = w().game->inv.size();
        w().tap(480, 320);
        EXPECT_EQ(w().game->inv.size(), entries);  // taken once
        EXPECT_EQ(w().text(), std::nullopt);
    }
}

TEST_F(ConversationsTest, TheSecondConversationPicksUpTheNecklaceAndEndsAtTheCookie) {
    w().enter("kv_closeup_geneva2", "fade");
    EXPECT_EQ(captionText(), w().message(182));
    nextStep();
    nextStep();  // step 2
    EXPECT_TRUE(w().playing("kv_sfx_pickupnecklace"));
    w().wait(550);
    EXPECT_NEAR(w().alphaOf("images/kv_closeup_geneva2_bg2.jpg"), 1, 1e-6);
    EXPECT_EQ(captionText(), w().message(184));
    nextStep();
    w().wait(550);
    EXPECT_NEAR(w().alphaOf("images/kv_closeup_geneva2_bg3.jpg"), 1, 1e-6);
    EXPECT_EQ(captionText(), w().message(185));
    nextStep();
    EXPECT_EQ(w().scene(), "kv_closeup_genevashands2");
}

TEST_F(ConversationsTest, TheTruckHoldsInputUntilMosesIsThereAndWaitsWhereItStoppedForTheEnd) {
    w().enter("kv_closeup_geneva3", "fade");
    EXPECT_EQ(captionText(), w().message(194));
    nextStep();
    w().wait(550);
    EXPECT_EQ(captionText(), w().message(195));
    nextStep();
    w().wait(550);
    EXPECT_EQ(captionText(), w().message(196));
    auto truck = w().find("images/kv_closeup_geneva3_truck.jpg");
    nextStep();  // step 3: the truck
    EXPECT_GT(w().busy(), 0);
    w().wait(950);
    EXPECT_EQ(truck->alpha, 0);
    w().wait(100);
    EXPECT_EQ(truck->alpha, 1);
    EXPECT_TRUE(w().playing("kv_sfx_mosestruck1"));
    w().wait(5000);  // 6050 ms after the tap: it has stopped
    EXPECT_NEAR(truck->x, 256, 1e-3);
    EXPECT_NEAR(truck->y, 511, 1e-3);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_geneva3_moses1.jpg"), 0);
    w().wait(1200);
    EXPECT_NEAR(w().alphaOf("images/kv_closeup_geneva3_moses1.jpg"), 1, 1e-6);
    EXPECT_GT(w().busy(), 0);
    tapButton();  // 7250 ms: still held
    w().wait(300);
    EXPECT_EQ(w().busy(), 0);
    tapButton();  // the button is only fading in
    w().wait(450);
    EXPECT_EQ(w().alphaOf("images/kv_closeup_geneva3_bg3.jpg"), 0);
    tapButton();  // step 4: a picture without a caption
    w().wait(450);
    EXPECT_NEAR(w().alphaOf("images/kv_closeup_geneva3_bg3.jpg"), 1, 1e-6);
    EXPECT_EQ(bandAlpha(), 0);

    nextStep();  // step 5: back to her, and the captions go on
    EXPECT_EQ(truck->alpha, 0);
    EXPECT_EQ(w().alphaOf("images/kv_outsidegenevas_genevagone.jpg"), 0);
    w().wait(2600);
    EXPECT_EQ(captionText(), w().message(199));
    EXPECT_NEAR(bandAlpha(), 0.85f, 1e-4);
    w().wait(1350);
    tapButton();
    nextStep();
    EXPECT_EQ(captionText(), w().message(200));
    w().wait(600);
    EXPECT_EQ(captionText(), w().message(201));
    w().wait(3350);
    tapButton();  // step 8: outside with Moses by his truck, without the porch overlay
    w().wait(550);
    EXPECT_NEAR(truck->alpha, 1, 1e-6);
    EXPECT_NEAR(truck->x, 256, 1e-3);
    EXPECT_NEAR(w().alphaOf("images/kv_closeup_geneva3_moses2.jpg"), 1, 1e-6);
    EXPECT_NEAR(w().alphaOf("images/kv_outsidegenevas_bg.jpg"), 1, 1e-6);
    EXPECT_EQ(w().alphaOf("images/kv_outsidegenevas_genevagone.jpg"), 0);
    EXPECT_EQ(bandAlpha(), 0);
    w().wait(3500);
    tapButton();  // step 9: the end
    EXPECT_TRUE(w().playing("kv_sfx_mosestruck2"));
    EXPECT_EQ(w().scene(), "kv_genevasporch2");
}

TEST_F(ConversationsTest, InOtherLanguagesTheLabelIsHiddenThroughTheTrucksArrival) {
    TempDir art;  // the label stands beside the button's art, which says "Continue" in English
    platform::testing::writePng(art / "images/continue_btn_up.png", 240, 60);
    launchWith({.assets = art.path()});
    w().game->changeLanguage("de");
    w().enter("kv_closeup_geneva3", "fade");
    const std::string text = "(" + std::string(w().game->uitext[3]) + ")";
    const platform::Text* label = nullptr;
    for (const auto& child : w().view().children())
        if (auto* t = dynamic_cast<platform::Text*>(child.get()); t && t->text() == text) label = t;
    ASSERT_NE(label, nullptr);
    nextStep();
    nextStep();
    w().wait(4050);
    EXPECT_NEAR(label->alpha, 1, 1e-6);
    tapButton();  // step 3
    w().wait(600);
    EXPECT_EQ(label->alpha, 0);
    w().wait(6800);  // just before the button returns
    EXPECT_EQ(label->alpha, 0);
    w().wait(700);
    EXPECT_NEAR(label->alpha, 1, 1e-6);
}

}  // namespace creek::test
