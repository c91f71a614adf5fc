// Scripted play: the game driven by a script of commands, one a line, on the engine's clock. Used by the
// headless mode of `creekside --headless --script FILE`, by the project's tests and by bug reports, so the
// commands and their output stay as they are once they land.
//
//   wait MS              advance the clock by MS milliseconds (at most an hour), in whole frames
//   tap X Y              a touch began, then ended one frame later, at a design-space point
//   tap-px X Y           the same at a device pixel
//   touch PHASE X Y      one touch event (began, moved, ended, cancelled) at a design-space point
//   mouse X Y            the pointer moves to a design-space point
//   tap-image NAME       a tap at the centre of the topmost visible object drawing the image NAME
//   state FILE           the game state as JSON
//   tree FILE            the display tree as JSON
//   hotspots FILE        every object that takes touches, topmost first, as JSON: its name in words (what
//                        it is, or where it leads: "to creek 2"), kind, outline and bounds on screen in
//                        device pixels, and whether any of it lies on the picture (controls parked off it
//                        are listed too)
//   screenshot FILE      the current frame as PNG (state, tree, hotspots and screenshot make a missing folder)
//   goto SCENE [EFFECT]  director:changeScene(SCENE, EFFECT)
//   set N VALUE          gameData[N] = VALUE (true, false or a number), then saveGameData()
//   give N               updateInventory(N), unless the satchel holds item N already; its icon comes in on a
//                        later frame, so a select needs a wait after it
//   language CODE        changeLanguage(CODE), one of the twelve codes
//   select N, tutorial   the heads-up display's commands (shell/hud_script.h)
//   quit                 stop here
//
// Blank lines and lines starting with # are skipped; a line is at most 64 KiB. Each input command runs one
// frame to deliver its event (tap: two). Exit statuses: 0 done; 2 an unknown command or a bad argument (the
// message names the line); 3 tap-image found no such image; 1 an output file could not be written.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/display.h"

namespace creek {

class Game;

// Stops a script with an exit status.
struct ScriptError : std::runtime_error {
    ScriptError(int exitStatus, const std::string& message)
        : std::runtime_error(message), status(exitStatus) {}
    int status;
};

class Script {
  public:
    using Args = std::vector<std::string>;  // the words after the command
    using Command = std::function<void(Script&, const Args&)>;

    explicit Script(Game& game);

    // Adds or replaces a command (later subsystems add their own, such as `select N`).
    void addCommand(const std::string& name, Command command);
    bool hasCommand(const std::string& name) const { return commands_.contains(name); }

    // Runs every command of `in`; messages go to `errors` as "SOURCE:LINE: message". Returns the exit status.
    int run(std::istream& in, const std::string& source, std::ostream& errors);
    // One line, as run() reads it; throws ScriptError.
    void runLine(const std::string& line);

    // Helpers for commands: each throws ScriptError(2) naming the problem.
    static void expectCount(const Args& args, std::size_t least, std::size_t most, const char* usage);
    static double number(const std::string& word);
    static int wholeNumber(const std::string& word, int least, int most);
    // A coordinate: a number within the float range.
    static float coordinate(const std::string& word);

    // Input at a device pixel, delivered on the next frame, which runs.
    void touchAt(platform::TouchPhase phase, platform::Point device);
    void tapAt(platform::Point device);
    platform::Point designPoint(const std::string& x, const std::string& y) const;

    static constexpr double maxWaitMs = 3600000;
    static constexpr std::size_t maxLineBytes = 64 * 1024;

    Game& game;
    bool quitRequested = false;
    // The frame of the last give: the satchel bar takes the new icon in only on a later frame.
    std::optional<std::uint64_t> giveFrame;

  private:
    std::map<std::string, Command> commands_;
};

// The game state and the display tree as the `state` and `tree` commands write them (JSON text).
std::string stateJson(const Game& game);
std::string treeJson(const Game& game);
std::string hotspotsJson(const Game& game);
// The centre on screen of the topmost visible object that draws `image`, if there is one.
std::optional<platform::Point> findImage(const Game& game, const std::string& image);

}  // namespace creek
