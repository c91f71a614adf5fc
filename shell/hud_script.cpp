#include "shell/hud_script.h"

#include "shell/game.h"
#include "shell/items.h"
#include "shell/script.h"

namespace creek {

namespace {

platform::Point centreOf(const platform::DisplayObject& object) {
    const auto bounds = object.contentBounds();
    return {(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2};
}

ItemIcon* iconOf(const Satchel& satchel, const std::string& entry) {
    for (const auto& icon : satchel.icons()) {
        if (icon->entry() == entry) return icon.get();
    }
    return nullptr;
}

void select(Script& script, const Script::Args& args) {
    Script::expectCount(args, 1, 1, "select N");
    const int item = Script::wholeNumber(args[0], 1, itemCount);
    auto& game = script.game;
    if (script.giveFrame == game.engine.frameCount())
        throw ScriptError(2, "select right after give, in the same frame: the satchel takes the item in on a "
                             "later frame (put a wait between them)");
    const std::string entry(game.invnames[item]);
    if (!game.inv.contains(entry)) throw ScriptError(3, "item " + args[0] + " is not in the satchel");

    auto& satchel = game.hud.satchel();
    const auto& layout = game.hud.layout();
    if (!satchel.isOpen()) {
        // A script that went straight into a scene with goto finds the controls still tucked away off the
        // picture, where no touch reaches: the bar is raised as the button would raise it.
        const auto button = centreOf(*satchel.button);
        if (button.x >= 0 && button.y >= 0 && button.x < game.deviceWidth && button.y < game.deviceHeight)
            script.tapAt(button);
        else
            game.hud.raiseInventory();
        if (!satchel.isOpen()) throw ScriptError(3, "the satchel did not open");
        game.engine.advance(layout.barMoveMs);  // the bar rises
    }
    ItemIcon* icon = iconOf(satchel, entry);
    // Each arrow tap turns one page; more taps than there are items means the bar does not answer.
    for (int taps = 0; icon && !layout.inWindow(icon->group->x); ++taps) {
        if (taps > itemCount) throw ScriptError(3, "the bar could not be paged to item " + args[0]);
        const bool towardsNext = icon->group->x > layout.windowMax;
        script.tapAt(centreOf(towardsNext ? *satchel.nextArrow : *satchel.prevArrow));
        icon = iconOf(satchel, entry);
    }
    if (!icon) throw ScriptError(3, "item " + args[0] + " has no icon in the satchel bar");
    // A bar still rising (an item just taken raises it) has the icon below the picture's edge, where no touch
    // reaches: tap it once it is up, as a player would.
    const auto onScreen = [&game](platform::Point p) {
        return p.x >= 0 && p.y >= 0 && p.x < game.deviceWidth && p.y < game.deviceHeight;
    };
    for (int frames = 0; !onScreen(centreOf(icon->hitArea())) && frames < 120; ++frames)
        game.engine.advance(platform::frameMs);
    script.tapAt(centreOf(icon->hitArea()));
}

void tutorial(Script& script, const Script::Args& args) {
    Script::expectCount(args, 0, 0, "tutorial");
    auto& game = script.game;
    game.superItemTutorialIsActive = true;
    game.engine.timers.after(200, game.guarded([&game] { game.hud.doSuperItemTutuorial1(); }));
}

}  // namespace

void addHudScriptCommands(Script& script) {
    script.addCommand("select", select);
    script.addCommand("tutorial", tutorial);
}

}  // namespace creek
