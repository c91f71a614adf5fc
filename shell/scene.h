// A screen of the game: a location scene, a close-up, a story sequence, a menu, a player aid or a super-item
// pop-up. One class per module, registered under the module's name:
//
//     class KvBedroom : public Scene {
//     public:
//         using Scene::Scene;
//         void build() override { ... fill view ... }
//         void cleanUp() override { ... stop loops, listeners, clips ... }
//     };
//     CREEK_SCENE("kv_bedroom", KvBedroom);
//
// The object lives for one visit (a pop-up: for one opening), so its members are the values that last one
// visit; what must last the whole run goes in game.runState. The scene manager builds it, calls build() once,
// and throws it away once its display objects have left the screen; it never calls cleanUp(): whoever
// changes the scene calls it first.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine.h"

namespace creek {

class Game;

class Scene {
  public:
    explicit Scene(Game& game);
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Builds the scene's display objects into `view`, laid out in the 960 x 640 design space (a pop-up:
    // around its own origin).
    virtual void build() = 0;
    // Stops what the scene started that would outlive its display objects.
    virtual void cleanUp() {}
    // The splash screen is the one screen without a cleanUp(); callers test this before calling it.
    virtual bool hasCleanUp() const { return true; }
    // Journal pages turn to another page (a page id such as "page3") and change the scene themselves.
    virtual void goToNextJournalPage(const std::string& pageId);
    virtual void goToPrevJournalPage(const std::string& pageId);

    // A one-shot timer that is dropped when it comes due after this visit is over (the scene object gone), so
    // a callback never reaches a scene that has been thrown away. Returns the engine's timer id.
    platform::TimerId after(double ms, std::function<void()> fn);

    // The module name it was registered under.
    const std::string& moduleName() const { return moduleName_; }

    Game& game;
    platform::Ptr<platform::Group> view;  // the scene's own group
    platform::OwnerId owner;              // this visit's transitions and per-frame listeners

  private:
    friend class SceneRegistry;
    std::string moduleName_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Every scene and pop-up module by name. Modules register themselves with CREEK_SCENE at static
// initialisation; their libraries are linked whole (see creek_scene_library in shell/CMakeLists.txt).
class SceneRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Scene>(Game&)>;

    static SceneRegistry& instance();

    // Registers a module; a second module of the same name is a programming error and throws.
    bool add(const std::string& name, Factory factory);
    bool contains(const std::string& name) const;
    // A new scene object of that module, not yet built; nullptr for a name no module has.
    std::unique_ptr<Scene> create(const std::string& name, Game& game) const;
    std::vector<std::string> names() const;

  private:
    std::unordered_map<std::string, Factory> factories_;
};

}  // namespace creek

#define CREEK_SCENE_CONCAT_INNER(a, b) a##b
#define CREEK_SCENE_CONCAT(a, b) CREEK_SCENE_CONCAT_INNER(a, b)
// Registers the scene class Type as the module `name`: CREEK_SCENE("kv_bedroom", KvBedroom); numbered by
// __COUNTER__, as several scene files may be compiled as one unit.
#define CREEK_SCENE(name, Type)                                                                             \
    namespace {                                                                                             \
    [[maybe_unused]] const bool CREEK_SCENE_CONCAT(creekSceneRegistered_, __COUNTER__) =                    \
        ::creek::SceneRegistry::instance().add(name,                                                        \
                                               [](::creek::Game& game) -> std::unique_ptr<::creek::Scene> { \
                                                   return std::make_unique<Type>(game);                     \
                                               });                                                          \
    }                                                                                                       \
    static_assert(true, "")
