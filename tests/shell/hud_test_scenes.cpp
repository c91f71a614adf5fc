// Scenes and pop-ups for the heads-up display's tests: each logs its builds, cleanUps and page turns.
#include "hud_fixture.h"
#include "shell/scene.h"

namespace creek::test {

namespace {

class Logged : public Scene {
  public:
    using Scene::Scene;
    void build() override {
        game.engine.display.newImage(view.get(), "images/" + moduleName() + ".png");
        hudLog(game).push_back("build " + moduleName());
    }
    void cleanUp() override { hudLog(game).push_back("cleanUp " + moduleName()); }
    void goToNextJournalPage(const std::string& page) override { hudLog(game).push_back("next " + page); }
    void goToPrevJournalPage(const std::string& page) override { hudLog(game).push_back("prev " + page); }
};

// The two-sided pop-ups hold the satchel while their flip tutorial shows.
class TwoSided : public Logged {
  public:
    using Logged::Logged;
    void build() override {
        Logged::build();
        if (!game.gameData[flipTutorialDone].boolean()) game.superItemTutorialIsActive = true;
    }
};

}  // namespace

CREEK_SCENE("kv_room", Logged);
CREEK_SCENE("kv_room2", Logged);
CREEK_SCENE("kv_closeup_thing", Logged);
CREEK_SCENE("map", Logged);
CREEK_SCENE("hints", Logged);
CREEK_SCENE("mainmenu", Logged);
CREEK_SCENE("credits2", Logged);
CREEK_SCENE("instructions_page2", Logged);
CREEK_SCENE("kv_geocachetracker", Logged);
CREEK_SCENE("journal_page1", Logged);
CREEK_SCENE("journal_page2", Logged);
CREEK_SCENE("inventorypop_1", Logged);
CREEK_SCENE("inventorypop_3", Logged);
CREEK_SCENE("inventorypop_4", Logged);
CREEK_SCENE("inventorypop_16", Logged);
CREEK_SCENE("inventorypop_7", TwoSided);

}  // namespace creek::test
