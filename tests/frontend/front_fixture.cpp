/*
 * Drives a started game for the menu tests and lets them look at what it shows. The constructor
 * writes the save files, builds and starts the game, then attaches the script that carries the
 * taps. Points given in design units are turned into device units before they reach the script or
 * the engine. Lookups walk the object tree of one scene, the incoming one while a change is under
 * way, so a pointer they return belongs to that scene.
 */
#include "front_fixture.h"

#include <sstream>

namespace creek::test {

namespace {

// Stands in for a room or a story sequence that the menus lead to.
class StandInRoom : public Scene {
  public:
    using Scene::Scene;
    void build() override {
        game.engine.display.newImage(view.get(), "images/" + moduleName() + "_bg.jpg");
        roomsBuilt(game).push_back(moduleName());
    }
};

// Searches depth first in child order, testing a child before its own children. Visibility plays
// no part, so a picture at alpha 0 is found too.
template <class T, class Match>
T* findIn(const platform::Group& group, Match match) {
    for (const auto& child : group.children()) {
        if (auto* found = dynamic_cast<T*>(child.get()); found && match(*found)) return found;
        if (const auto* inner = dynamic_cast<const platform::Group*>(child.get()))
            if (auto* found = findIn<T>(*inner, match)) return found;
    }
    return nullptr;
}

void collectTexts(const platform::Group& group, std::vector<platform::Text*>& out) {
    for (const auto& child : group.children()) {
        if (auto* text = dynamic_cast<platform::Text*>(child.get())) out.push_back(text);
        if (const auto* inner = dynamic_cast<const platform::Group*>(child.get())) collectTexts(*inner, out);
    }
}

}  // namespace

CREEK_SCENE("kv_intro", StandInRoom);
CREEK_SCENE("kv_finale", StandInRoom);
CREEK_SCENE("kv_frontofhouse", StandInRoom);
CREEK_SCENE("kv_room", StandInRoom);

std::vector<std::string>& roomsBuilt(Game& game) {
    return game.runState<std::vector<std::string>>("test.rooms");
}

FrontGame::FrontGame(const FrontOptions& options) : HeadlessGame(options.assets) {
    for (const auto& [name, contents] : options.files) dir.write(name, contents);
    build(dir.path(), {.size = options.size, .platformName = options.platformName, .store = options.store});
    game->start();
    script = std::make_unique<Script>(*game);
}

FrontGame::~FrontGame() { script.reset(); }

double FrontGame::goTo(const std::string& name) {
    advance(platform::frameMs);  // lets a cut still under way finish, so the change is not dropped
    // Taken before the two settling frames, so animations are timed from the returned value and
    // not from now(), which is already later.
    const double built = now();
    game->director.changeScene(name);
    advance(2 * platform::frameMs);
    return built;
}

// The scene is checked once a frame, so the result can run up to a frame long. A result of `limit`
// or more can mean that the scene did not come.
double FrontGame::timeUntilScene(const std::string& name, double limit) {
    const double start = now();
    while (scene() != name && now() - start < limit) advance(platform::frameMs);
    return now() - start;
}

void FrontGame::tap(platform::Point design) { tapDevice(game->director.designToDevice(design)); }

void FrontGame::touch(platform::TouchPhase phase, platform::Point design) {
    script->touchAt(phase, game->director.designToDevice(design));
}

void FrontGame::tapDevice(platform::Point device) { script->tapAt(device); }

// The bounds are already in device units, so their centre goes to tapDevice() unconverted: 100 to
// 360 across gives 230.
void FrontGame::tapObject(const platform::DisplayObject& object) {
    const auto bounds = object.contentBounds();
    tapDevice({(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2});
}

void FrontGame::mouse(platform::Point design) {
    const auto device = game->director.designToDevice(design);
    // The move is only queued; the frame that follows lets the game handle it.
    engine->queueMouseMove(device.x, device.y);
    advance(platform::frameMs);
}

platform::Group& FrontGame::sceneRoot() const {
    auto* scene =
        game->director.incomingScene() ? game->director.incomingScene() : game->director.currentScene();
    return scene ? *scene->view : *game->director.currentView;
}

platform::Image* FrontGame::image(const std::string& file) const {
    return findIn<platform::Image>(sceneRoot(), [&](const platform::Image& i) { return i.file == file; });
}

platform::Text* FrontGame::text(const std::string& part) const {
    return findIn<platform::Text>(
        sceneRoot(), [&](const platform::Text& t) { return t.text().find(part) != std::string::npos; });
}

std::vector<platform::Text*> FrontGame::texts() const {
    std::vector<platform::Text*> out;
    collectTexts(sceneRoot(), out);
    return out;
}

platform::Sprite* FrontGame::sprite() const {
    return findIn<platform::Sprite>(sceneRoot(), [](const platform::Sprite&) { return true; });
}

bool FrontGame::soundPlaying(const std::string& name) const {
    for (const auto& channel : engine->audio.channels())
        if (channel.number >= 3 && channel.playing && channel.sound.find(name) != std::string::npos)
            return true;
    return false;
}

std::string FrontGame::savedSetting(int line) const {
    std::istringstream in(dir.read("userdata.txt"));
    std::string value;
    for (int i = 0; i < line && std::getline(in, value);) ++i;
    return value;
}

}  // namespace creek::test
