#include "shell/text_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/display/services.h"

namespace creek {

bool fitsRoom(const platform::Text& text, platform::Size room) {
    if (room.height > 0 && text.height > room.height) return false;
    if (room.width <= 0) return true;
    // A wrapped text is as wide as its box, but a word longer than the box stands out of it on its own line.
    if (text.wrapWidth() <= 0 || !text.metrics) return text.width <= room.width;
    for (const auto& line : text.lines())
        if (text.metrics->layout(line, text.font(), text.fontSize(), 0).width > room.width) return false;
    return true;
}

bool fitText(platform::Text& text, platform::Size room, float smallest) {
    for (float size = text.fontSize();; size = std::max(smallest, size - 1)) {
        if (size != text.fontSize()) text.setFont(text.font(), size);
        if (fitsRoom(text, room)) return true;
        if (size <= smallest) return false;
    }
}

}  // namespace creek
