// The player aids in a fresh game on the headless backend, with the world's fixture: real taps at
// design-space points, and taps on the heads-up display's controls where they are on screen.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "../world/world_fixture.h"

namespace creek::test {

class AidsTest : public WorldTest {
  protected:
    Game& game() { return *w().game; }

    // The scene on screen as its own class.
    template <class T>
    T& shown() {
        auto* scene = dynamic_cast<T*>(game().director.currentScene());
        if (!scene) throw std::logic_error("the scene on screen is not of the class asked for");
        return *scene;
    }

    // A tap on a control of the heads-up display, at its centre on screen.
    void tapHud(const platform::DisplayObject& control) {
        const auto bounds = control.contentBounds();
        w().script->tapAt({(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2});
    }

    void frame() { w().wait(platform::frameMs); }

    // The files an image-holding group draws, bottom to top, without their "images/" folder.
    static std::vector<std::string> imagesIn(const platform::Group& group) {
        std::vector<std::string> files;
        for (const auto& child : group.children())
            if (auto* image = dynamic_cast<const platform::Image*>(child.get()))
                files.push_back(image->file.substr(std::string("images/").size()));
        return files;
    }
};

}  // namespace creek::test
