/*
 * Supplies small scenes that leave a trace in the game's run state when they are built. Rooms,
 * close-ups and pages use Recorder, which appends a BuildRecord to builds(), while the two
 * inventory names use PopUp, which raises one counter shared by both. Tests read these back
 * through the accessors in test_scenes.h.
 */
#include "test_scenes.h"

#include "shell/scene.h"

namespace creek::test {

namespace {

class Recorder : public Scene {
  public:
    using Scene::Scene;
    void build() override {
        auto& display = game.engine.display;
        display.newImage(view.get(), "images/" + moduleName() + "_bg.jpg");
        // The braces fill BuildRecord in its declared order, so the two must change together. The
        // strings are copies: later changes to the game leave the record alone.
        builds(game).push_back(
            {moduleName(), game.returnScene, game.userSettings[lastRoomScene].text(), game.isCloseUp});
    }
};

class PopUp : public Scene {
  public:
    using Scene::Scene;
    void build() override {
        ++popUpOpenings(game);
        game.engine.display.newImage(view.get(), "images/" + moduleName() + ".png");
    }
};

}  // namespace

CREEK_SCENE("hqg", Recorder);
CREEK_SCENE("kv_room", Recorder);
CREEK_SCENE("kv_room2", Recorder);
CREEK_SCENE("kv_intro", Recorder);
CREEK_SCENE("kv_closeup_thing", Recorder);
CREEK_SCENE("kv_closeup_geocachetracker", Recorder);
CREEK_SCENE("kv_closeup_geneva1", Recorder);
CREEK_SCENE("kv_closeup_bottlecaps", Recorder);
CREEK_SCENE("kv_geocachetracker", Recorder);
CREEK_SCENE("kv_storycreek", Recorder);
CREEK_SCENE("kv_ending", Recorder);
CREEK_SCENE("hints", Recorder);
CREEK_SCENE("map", Recorder);
CREEK_SCENE("journal_page1", Recorder);
CREEK_SCENE("mainmenu", Recorder);
CREEK_SCENE("inventorypop_2", PopUp);
CREEK_SCENE("inventorypop_3", PopUp);

}  // namespace creek::test
