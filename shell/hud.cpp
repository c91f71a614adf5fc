/*
 * Turns taps on the controls into scene changes, pop-ups and slides of the controls themselves. A
 * listener first checks the input lock, then lets the current scene clean up before the director
 * is asked for the next one, and picks the mode that suits the new screen. The modes only start
 * motions towards fixed places from the layout, so one can follow another in mid-slide. Satchel,
 * text band, hint timer and tutorial are separate parts that this code builds, connects and
 * forwards to; they share the game's lock, selected item and open pop-up name.
 */
#include "shell/hud.h"

#include <cmath>

#include "shell/game.h"
#include "shell/inventory_entry.h"
#include "shell/items.h"
#include "shell/scene.h"

namespace creek {

namespace {

using platform::Ease;
using platform::Prop;
using platform::TouchEvent;
using platform::TouchPhase;

// A copy of the measures at this moment: the game must know its screen size, insets and scale
// before the Hud is built, and later changes to them do not reach the layout.
HudScreen screenOf(const Game& game) {
    return {.width = game.deviceWidth,
            .height = game.deviceHeight,
            .left = game.leftInset,
            .right = game.rightInset,
            .top = game.topInset,
            .bottom = game.bottomInset,
            .rm = game.retinaMultiplier,
            .scaleFactor = game.scaleFactor};
}

// Only the start of a touch counts, so that one tap acts once and not again on its move or
// release.
bool acts(const TouchEvent& event, const Game& game) {
    return event.phase == TouchPhase::began && game.busy == 0;
}

// The pop-ups whose flip tutorial holds the satchel while it shows.
bool isTwoSidedPopUp(const std::string& name) {
    return name == "inventorypop_7" || name == "inventorypop_8" || name == "inventorypop_13";
}

// Followed by the item's number this gives the pop-up's module name: number 7 makes
// "inventorypop_7", the form compared above and kept in currentInventoryPop.
constexpr const char* popUpPrefix = "inventorypop_";

}  // namespace

// The parts are handed a reference to layout_, so it has to be declared before them in the class:
// it is then built first and destroyed last.
Hud::Hud(Game& game) : game_(game), layout_(screenOf(game)) {
    localGroup = game.engine.display.newGroup();
    localGroup->name = "localGroup";
    // Bottom to top: the tutorial layer under every control, the text band over all but the close button.
    tutorial_ = std::make_unique<SuperItemTutorial>(game, layout_, *localGroup);
    buildButtons();
}

Hud::~Hud() = default;

// The order of building is more than drawing order: the satchel is handed the map and hint buttons
// and so comes after both. Listeners may name parts that are built further down, since they look
// them up at the tap.
void Hud::buildButtons() {
    auto& display = game_.engine.display;
    const auto& screen = layout_.screen;
    const float rm = screen.rm;
    auto* parent = localGroup.get();

    backButton = newAnchoredImage(display, parent, hudArt(screen, "images/backbutton", ".jpg"),
                                  scaled(hudArtSize::backButton, rm), layout_.back, 0, 1);
    display.setMask(*backButton, hudArt(screen, "images/backbutton", "_mask.jpg"));
    backButton->name = "back";
    backButton->alpha = 0;
    backButton->setTouchListener([this](const TouchEvent& event) {
        // The button fades over 800 ms and acts only at exactly full alpha, so a half-visible one
        // does nothing, whether it is coming or going.
        if (acts(event, game_) && backButton->alpha == 1) {
            game_.playSFX("sfx_button");
            cleanUpScene();
            game_.director.changeScene(game_.userSettings[lastRoomScene].text(), "fade");
        }
        return true;
    });

    menuButton =
        newAnchoredImage(display, parent, hudArt(screen, "images/menu_btn_up", ".png"),
                         scaled(hudArtSize::menuButton, rm), {layout_.menuX, layout_.menuY.out}, 1, 1);
    menuButton->name = "menu";
    menuButton->setTouchListener([this](const TouchEvent& event) {
        if (!acts(event, game_)) return false;
        game_.playSFX("sfx_button");
        changeHUDfromGameToMenu();
        game_.engine.audio.fadeOut(3, 1000);
        if (!game_.currentInventoryPop.empty()) {
            closeInventoryPop();
            // Cleared after closeInventoryPop, which still needs the name to tell whether a
            // two-sided pop-up is closing.
            game_.currentInventoryPop.clear();
            // Input stays held through the pop-up's fade until the change is asked for, so that no scene
            // exit can take the gap and leave the heads-up display without controls.
            ++game_.busy;
            // The lock is a counter: it goes from 0 to 1 here and back by one in the callback, so
            // a hold that other code has added meanwhile stays in force.
            game_.engine.timers.after(450, game_.guarded([this] {
                --game_.busy;
                cleanUpScene();
                game_.director.changeScene("mainmenu", "fadetocolor");
            }));
        } else {
            cleanUpScene();
            game_.director.changeScene("mainmenu", "fadetocolor");
        }
        return false;
    });

    hintTimer_ = std::make_unique<HintTimer>(game_, layout_, *parent);
    hintTimer_->base->name = "hints";
    hintTimer_->base->setTouchListener([this](const TouchEvent& event) {
        // The hint button acts only while the satchel bar is up. It takes its taps through the
        // base image, as the group also holds the fill and the glow.
        if (acts(event, game_) && satchel_->hintButtonRaised()) {
            lowerInventory();
            game_.playSFX("sfx_button");
            cleanUpScene();
            game_.director.changeScene("hints", "fade");
            changeHUDfromGameToMap();
            // Leaving with the field guide's cover open: it goes too, so the hint screen's close button
            // does not take the path of a pop-up that is no longer there.
            if (!game_.currentInventoryPop.empty()) closeInventoryPop();
        }
        return true;
    });

    mapButton =
        newAnchoredImage(display, parent, hudArt(screen, "images/map_button", ".png"),
                         scaled(hudArtSize::mapButton, rm), {layout_.mapXBuilt, layout_.mapYTucked}, 0, 1);
    mapButton->name = "map";
    mapButton->setTouchListener([this](const TouchEvent& event) {
        const auto& screen = layout_.screen;
        // A smaller y is higher up, so this is true once the button has risen far enough. With a
        // height of 640, no bottom inset and rm 1 the limit is 582: a y of 581.4 rounds up to 582
        // and passes, 582.3 rounds up to 583 and does not.
        const bool raised = std::ceil(mapButton->y) <= screen.height - screen.bottom - 58 * screen.rm;
        if (acts(event, game_) && raised) {
            lowerInventory();
            game_.playSFX("sfx_button");
            cleanUpScene();
            game_.director.changeScene("map", "fadetocolor", "black");
            changeHUDfromGameToMap();
            if (!game_.currentInventoryPop.empty()) closeInventoryPop();  // as the hint button does
        }
        return true;
    });

    satchel_ = std::make_unique<Satchel>(game_, layout_, *parent, mapButton, hintTimer_->button);

    prevPageButton =
        newAnchoredImage(display, parent, hudArt(screen, "images/journal_prevbutton_up", ".png"),
                         scaled(hudArtSize::pageArrow, rm), {layout_.prevArrowX.out, layout_.arrowY});
    prevPageButton->name = "previous page";
    nextPageButton =
        newAnchoredImage(display, parent, hudArt(screen, "images/journal_nextbutton_up", ".png"),
                         scaled(hudArtSize::pageArrow, rm), {layout_.nextArrowX.out, layout_.arrowY});
    nextPageButton->name = "next page";
    // The structured binding is captured by its raw pointer, so the listener does not hold a Ptr
    // to the very arrow it belongs to.
    for (const auto& [arrow, towardsNext] :
         {std::pair{prevPageButton, false}, std::pair{nextPageButton, true}}) {
        arrow->setTouchListener(
            [this, arrow = arrow.get(), towardsNext = towardsNext](const TouchEvent& event) {
                // This is the range check for page turning: refreshPageArrows sets an arrow to 0.5
                // at the first or last page, and anything but 1 is refused here. Changing the
                // dimming means keeping this test in step.
                if (acts(event, game_) && arrow->alpha == 1) turnPage(towardsNext);
                return false;
            });
    }

    // The text band asks whether a pop-up's close button is in place. closeButton is made just
    // below, so the lambda reads it at each call instead of taking a copy now.
    textBand_ = std::make_unique<TextBand>(game_, layout_, *parent,
                                           [this] { return closeButton->y == layout_.closeYPopUp; });

    closeButton = newAnchoredImage(display, parent, hudArt(screen, "images/journal_xbutton_up", ".png"),
                                   scaled(hudArtSize::closeButton, rm), {layout_.closeX, layout_.closeYOut});
    closeButton->name = "close";
    closeButton->setTouchListener([this](const TouchEvent& event) {
        if (!acts(event, game_)) return false;
        game_.playSFX("sfx_button");
        // The pop-up is tested first because it lies over a scene that stays: closing it changes
        // the controls but not the scene. The last branch serves the screens that lead back to
        // returnScene.
        if (!game_.currentInventoryPop.empty()) {
            closeInventoryPop();
            changeHUDAfterInventoryPop();
        } else if (game_.isInstructions) {
            // Cleared before leaving, because the page arrows read this flag: left true, the
            // journal's arrows would go on counting instruction pages.
            game_.isInstructions = false;
            changeHUDfromGameToMenu();
            game_.director.changeScene("mainmenu", "fadetocolor");
        } else if (game_.isOtherGames2) {
            game_.isOtherGames2 = false;
            changeHUDfromGameToMenu();
            game_.director.changeScene("credits2", "fadetocolor", "black");
        } else {
            changeHUDtoGame();
            cleanUpScene();
            game_.director.changeScene(game_.returnScene, "fade");
        }
        return false;
    });
}

void Hud::move(const platform::Ptr<platform::DisplayObject>& object, Prop prop, float to, double time,
               double delay, Ease ease) {
    game_.engine.motion.to(object, {{prop, to}}, {.time = time, .delay = delay, .ease = ease});
}

// Does nothing without a scene or when the scene has no clean-up, so callers need no check. It has
// to run before changeScene, while the scene being left is still the current one.
void Hud::cleanUpScene() {
    auto* scene = game_.director.currentScene();
    if (scene && scene->hasCleanUp()) scene->cleanUp();
}

void Hud::closeInventoryPop() {
    // Copied, so that the test below still has the name if the pop-up's cleanUp changes it.
    const std::string name = game_.currentInventoryPop;
    if (auto* popUp = game_.director.inventoryPop()) popUp->cleanUp();
    // One flag holds the satchel for both tutorials. It is released only when the first tutorial's
    // layer is not showing and the flip tutorial is still unfinished; otherwise selectItem would
    // go on ignoring satchel taps after the pop-up is gone.
    if (game_.superItemTutorialIsActive && !tutorial_->isShowing() && isTwoSidedPopUp(name) &&
        !game_.gameData[flipTutorialDone].boolean())
        game_.superItemTutorialIsActive = false;
    game_.director.hideInventoryPop();
}

// A pop-up opened over a journal page hands back to the journal's own controls, not the game's.
void Hud::changeHUDAfterInventoryPop() {
    // Journal scenes are recognised by name: selectItem opens them as "journal_" plus the page id,
    // for example "journal_page3".
    if (game_.director.sceneName().find("journal") != std::string::npos)
        changeHUDfromGameToJournal();
    else
        changeHUDtoGame();
}

// ---- Modes ----

// Controls come in after a 300 ms pause (400 ms, easing out); leaving ones go at once unless told otherwise.
void Hud::slideIn(const platform::Ptr<platform::DisplayObject>& object, Prop prop, float to) {
    move(object, prop, to, 400, 300, Ease::outQuad);
}

void Hud::slideOut(const platform::Ptr<platform::DisplayObject>& object, Prop prop, float to, double time,
                   double delay) {
    move(object, prop, to, time, delay, Ease::inQuad);
}

// The play controls leave: the menu button upwards, the satchel, map and hint buttons sideways.
void Hud::tuckPlayControls(double menuTime, double mapAndHintTime) {
    const auto& l = layout_;
    slideOut(menuButton, Prop::y, l.menuY.out, menuTime);
    slideOut(satchel_->button, Prop::x, l.satchelX.out, 200);
    slideOut(mapButton, Prop::x, l.mapX.out, mapAndHintTime);
    slideOut(hintTimer_->button, Prop::x, l.hintX.out, mapAndHintTime);
}

// The journal's controls leave: both page arrows sideways, the close button upwards.
void Hud::tuckPageControls(double time, double delay) {
    const auto& l = layout_;
    slideOut(prevPageButton, Prop::x, l.prevArrowX.out, time, delay);
    slideOut(nextPageButton, Prop::x, l.nextArrowX.out, time, delay);
    slideOut(closeButton, Prop::y, l.closeYOut, time, delay);
}

// Fits any earlier mode, since the targets are fixed places and a control already there stays put.
// The page controls leave with the same 300 ms pause and 400 ms slide as the play controls arrive,
// so both finish together at 700 ms.
void Hud::changeHUDtoGame() {
    lowerInventory();
    const auto& l = layout_;
    slideIn(menuButton, Prop::y, l.menuY.in);
    slideIn(mapButton, Prop::x, l.mapX.in);
    slideIn(hintTimer_->button, Prop::x, l.hintX.in);
    slideIn(satchel_->button, Prop::x, l.satchelX.in);
    tuckPageControls(400, 300);
}

// Sends out both sets of controls, because despite the name it is also called from the instruction
// pages, where the close button is in.
void Hud::changeHUDfromGameToMenu() {
    lowerInventory();
    tuckPlayControls(200, 320);
    tuckPageControls(200);
}

void Hud::changeHUDfromGameToJournal() {
    lowerInventory();
    // Done before the slide, so that the arrows already show the right dimming when they come into
    // view.
    refreshPageArrows();
    tuckPlayControls(300, 200);
    slideIn(prevPageButton, Prop::x, layout_.prevArrowX.in);
    slideIn(nextPageButton, Prop::x, layout_.nextArrowX.in);
    slideIn(closeButton, Prop::y, layout_.closeYScreen);
}

void Hud::changeHUDfromGameToMap() {
    lowerInventory();
    tuckPlayControls(200, 320);
    slideIn(closeButton, Prop::y, layout_.closeYScreen);
}

void Hud::changeHUDfromGameToInventoryPopUp() {
    satchel_->tuckAidButtons();
    // A height of its own, not closeYScreen: the text band's test compares the button's y with
    // exactly this value, so it holds only once the slide has ended.
    slideIn(closeButton, Prop::y, layout_.closeYPopUp);
}

// The satchel, map and hint buttons are left alone here; only the back, menu and page controls go.
void Hud::changeHUDtoSuperItemTutorial() {
    hideBackButton();
    slideOut(menuButton, Prop::y, layout_.menuY.out, 200);
    tuckPageControls(200);
}

void Hud::collapseSatchelItems() { satchel_->tuckAidButtons(); }

void Hud::showBackButton() { move(backButton, Prop::alpha, 1, 800, 0, Ease::linear); }
void Hud::hideBackButton() { move(backButton, Prop::alpha, 0, 800, 0, Ease::linear); }

// ---- Page arrows of the journal and the instruction pages ----

int Hud::journalPage() const {
    // The setting may hold a number or text: the text "4" gives 4, and text that is no number
    // gives 0. As pages start at 1, a 0 fails the range checks of the callers.
    const auto& setting = game_.userSettings[journalPageIndex];
    if (setting.isNumber()) return setting.integer();
    if (const auto number = parseNumber(setting.text())) return static_cast<int>(*number);
    return 0;
}

// Both arrows start at full alpha and are then dimmed at the ends: with 11 pages, page 1 dims the
// left arrow and page 11 the right one, and a single page dims both.
void Hud::refreshPageArrows() {
    prevPageButton->alpha = 1;
    nextPageButton->alpha = 1;
    if (game_.isInstructions) {
        if (game_.currentInstructionsPage == 1) prevPageButton->alpha = 0.5f;
        if (game_.currentInstructionsPage == game_.totalInstructionsPages) nextPageButton->alpha = 0.5f;
    } else {
        if (journalPage() == 1) prevPageButton->alpha = 0.5f;
        if (journalPage() == game_.unlockedJournalPages.size()) nextPageButton->alpha = 0.5f;
    }
}

void Hud::turnPage(bool towardsNext) {
    const int step = towardsNext ? 1 : -1;
    game_.playSFX("sfx_singlepageturn");
    if (game_.isInstructions) {
        // Each instruction page is a scene of its own, so page 2 turned forwards opens
        // "instructions_page3". This index is not written to the settings, unlike the journal's.
        game_.currentInstructionsPage += step;
        refreshPageArrows();
        game_.director.changeScene("instructions_page" + std::to_string(game_.currentInstructionsPage),
                                   "fade");
        return;
    }
    const int page = journalPage() + step;
    game_.userSettings[journalPageIndex] = page;
    game_.saveUserSettings();
    refreshPageArrows();
    auto* scene = game_.director.currentScene();
    // Journal pages turn inside the current scene, which is handed the id of the new page. The
    // list counts from 1, so the index is used as it stands.
    if (!scene || page < 1 || page > game_.unlockedJournalPages.size()) return;
    const auto pageId = game_.unlockedJournalPages[page];
    if (towardsNext)
        scene->goToNextJournalPage(pageId);
    else
        scene->goToPrevJournalPage(pageId);
}

// ---- Satchel ----

void Hud::raiseInventory() { satchel_->raiseInventory(); }
void Hud::lowerInventory() { satchel_->lowerInventory(); }
void Hud::setInventoryItems() { satchel_->setInventoryItems(); }
void Hud::setInventoryName(const std::string& entry) { satchel_->setInventoryName(entry); }

void Hud::updateInventory(const InventoryItem& item, const InventoryMode& mode, double delay) {
    satchel_->updateInventory(item, mode, delay);
}

void Hud::updateInventoryItemIcon(const std::string& entry) { satchel_->updateInventoryItemIcon(entry); }

// The name of the tapped hit area is the inventory entry. The cases run from special to plain: the
// selected item is deselected, an opened field guide and the tracker lead to scenes, a super item
// is selected and opens its pop-up, and the rest is just selected.
void Hud::selectItem(const TouchEvent& event, bool fromTutorial) {
    if (!acts(event, game_) || !event.target) return;
    // While a tutorial holds the satchel, only the tutorial's own call gets through.
    if (!fromTutorial && game_.superItemTutorialIsActive) return;
    auto& game = game_;
    auto& director = game.director;
    const std::string entry = event.target->name;
    auto select = [&] {
        game.currentInv = entry;
        game.playSFX("sfx_click");
        satchel_->highlightOnly(satchel_->iconOfHitArea(event.target));
        satchel_->setInventoryName(entry);
    };

    if (entry == game.currentInv) {
        satchel_->deselect();
        return;
    }
    // Until the field guide has been opened once, it falls through and is treated by its item code
    // like the other entries.
    if (entry == game.invnames[fieldGuide] && game.gameData[fieldGuideOpened].boolean()) {
        const int page = journalPage();
        // Checked before anything changes, so that a bad page index leaves scene and controls as
        // they were.
        if (page < 1 || page > game.unlockedJournalPages.size()) return;
        lowerInventory();
        game.playSFX("sfx_singlepageturn");
        cleanUpScene();
        director.changeScene("journal_" + game.unlockedJournalPages[page], "fade");
        changeHUDfromGameToJournal();
        if (!game.currentInventoryPop.empty()) closeInventoryPop();
        return;
    }
    if (entry == game.invnames[geocacheTracker]) {
        lowerInventory();
        cleanUpScene();
        director.changeScene("kv_geocachetracker", "fade");
        changeHUDfromGameToMap();
        if (!game.currentInventoryPop.empty()) closeInventoryPop();
        return;
    }
    const auto code = readItemCode(entry);
    if (code && code->opensPopUp()) {
        const std::string popUp = popUpPrefix + std::to_string(code->number);
        // Switching straight from one super item to another: the old pop-up cleans up, but
        // closeInventoryPop is not used, as the next one is shown at once.
        if (!game.currentInventoryPop.empty() && game.currentInventoryPop != popUp) {
            if (auto* open = director.inventoryPop()) open->cleanUp();
        }
        select();
        director.showInventoryPop(popUp);
        // Pop-up 1 leaves the play controls in place. The map and hint buttons can therefore be
        // tapped with it open, which is why their listeners close a pop-up themselves.
        if (code->number != 1) changeHUDfromGameToInventoryPopUp();
        return;
    }
    select();
}

// ---- Text band, hint timer, tutorial ----

void Hud::popText(int n) { textBand_->popText(n); }
void Hud::clearText() { textBand_->clearText(); }
std::optional<std::string> Hud::shownText() const { return textBand_->shownText(); }
// One call starts a chain that re-arms itself each second until the time is used up: 600000 ms
// takes 600 ticks. A second call during the countdown would add a second chain and take off 2000
// ms a second; hintIsDecrementing tells whether one is running.
void Hud::decrementHint() { hintTimer_->decrementHint(); }
void Hud::doSuperItemTutuorial1() { tutorial_->start(); }

}  // namespace creek
