/*
 * Gives a scene its display group, its owner and timers that do nothing once it is gone, and keeps
 * the one registry of factories that builds scenes by name.
 */
#include "shell/scene.h"

#include <stdexcept>

#include "shell/game.h"

namespace creek {

Scene::Scene(Game& game) : game(game), view(game.engine.display.newGroup()), owner(game.engine.newOwner()) {}

Scene::~Scene() = default;

void Scene::goToNextJournalPage(const std::string&) {}
void Scene::goToPrevJournalPage(const std::string&) {}

platform::TimerId Scene::after(double ms, std::function<void()> fn) {
    // The timer holds only a weak pointer: once alive_ is released it may still fire, but fn,
    // which may use the scene, is skipped.
    return game.engine.timers.after(ms, [alive = std::weak_ptr<bool>(alive_), fn = std::move(fn)] {
        if (alive.lock()) fn();
    });
}

SceneRegistry& SceneRegistry::instance() {
    static SceneRegistry registry;
    return registry;
}

bool SceneRegistry::add(const std::string& name, Factory factory) {
    if (!factories_.emplace(name, std::move(factory)).second)
        throw std::logic_error("two scene modules named " + name);
    return true;
}

bool SceneRegistry::contains(const std::string& name) const { return factories_.contains(name); }

std::unique_ptr<Scene> SceneRegistry::create(const std::string& name, Game& game) const {
    const auto found = factories_.find(name);
    if (found == factories_.end()) return nullptr;
    auto scene = found->second(game);
    // Set after the factory returns, so a scene's constructor cannot rely on its module name yet.
    scene->moduleName_ = name;
    return scene;
}

std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories_) names.push_back(name);
    return names;
}

}  // namespace creek
