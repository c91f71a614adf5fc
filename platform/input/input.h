// Touch routing and mouse moves.
//
// A touch goes to the objects under its point that have a listener, topmost first in drawing order;
// a listener that reports the touch handled stops dispatch, else the next one below gets the same event.
// A group's listener also receives touches on its hit-testable descendants. Invisible objects take
// touches only when marked hit-testable, and every ancestor's mask clips. An object whose own mask is
// missing yields to the other objects of its group under the point, save one that covers it whole.
// Touch focus: an object that takes focus on "began" gets every later phase of that touch, and only it;
// focus is released on ended or cancelled. Without focus, later phases go to whatever is under the point.
// Objects removed during a dispatch are skipped; the rest of the dispatch goes on.
#pragma once

#include <functional>
#include <vector>

#include "platform/display/display.h"

namespace platform {

using MouseListenerId = std::uint64_t;

class Input {
public:
    explicit Input(Group& root) : root_(root) {}

    // Delivers one touch event at a content point; returns whether any listener handled it.
    bool dispatchTouch(TouchPhase phase, float x, float y, int touchId = 0, double timeMs = 0);
    void setFocus(DisplayObject* obj, int touchId = 0);
    void clearFocus(int touchId = 0);
    DisplayObject* focus(int touchId = 0) const;

    MouseListenerId addMouseListener(std::function<void(float x, float y)> fn);
    void removeMouseListener(MouseListenerId id);
    void dispatchMouseMove(float x, float y);

    // The objects with listeners under a content point, topmost first (what a touch there would try).
    std::vector<Ptr<DisplayObject>> candidatesAt(float x, float y) const;

private:
    struct Focus {
        int touchId;
        Ref<DisplayObject> obj;
        float xStart, yStart;
    };
    struct MouseListener {
        MouseListenerId id;
        std::function<void(float, float)> fn;
        bool dead = false;
    };
    Group& root_;
    std::vector<Focus> focus_;
    std::vector<std::pair<int, Point>> starts_;
    std::vector<MouseListener> mouse_;
    MouseListenerId nextMouseId_ = 1;
};

}  // namespace platform
