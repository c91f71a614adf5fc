/*
 * Drives a live Game from text commands and writes what it holds as JSON. Script::run() reads the
 * input line by line, runLine() splits a line into words, and the first word picks a handler out
 * of the table that the constructor fills. Handlers check their words with the static helpers,
 * then act through the game, its director or its engine; touches are queued and a frame is run to
 * deliver them. A failure travels as a ScriptError whose status becomes the result of run(), so
 * the first bad line ends the script.
 */
#include "shell/script.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "platform/input/hotspots.h"

#include "shell/game.h"
#include "shell/hud_script.h"
#include "shell/items.h"
#include "text/text_tables.h"

namespace creek {

namespace {

using nlohmann::json;

// A number leaves the switch by its break and is handled below it; the other two kinds return at
// once.
json valueJson(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::boolean:
            return value.boolean();
        case Value::Kind::text:
            return value.text();
        case Value::Kind::number:
            break;
    }
    const double number = value.number();
    // Whole numbers go out as integers, so a slot holding 3 is written 3 and not 3.0. The bound
    // lies just under 2^53, where each whole double still converts exactly. Infinity fails the
    // bound and NaN the equality, so neither reaches the cast; the JSON library writes both as
    // null.
    if (std::trunc(number) == number && std::fabs(number) < 9e15) return static_cast<long long>(number);
    return number;
}

// Starts from json::array() so that an empty list is written as [] and not as null. Entries keep
// the order in which the container iterates.
template <typename List>
json listJson(const List& list) {
    json array = json::array();
    for (const auto& entry : list) array.push_back(entry);
    return array;
}

// The switch has no default label, which lets a compiler warn when an enumerator has no case; a
// value that no case names falls through to "object".
const char* kindName(platform::ObjectKind kind) {
    using platform::ObjectKind;
    switch (kind) {
        case ObjectKind::group:
            return "group";
        case ObjectKind::image:
            return "image";
        case ObjectKind::sprite:
            return "sprite";
        case ObjectKind::text:
            return "text";
        case ObjectKind::rect:
            return "rect";
        case ObjectKind::roundedRect:
            return "roundedRect";
        case ObjectKind::circle:
            return "circle";
        case ObjectKind::polygon:
            return "polygon";
        case ObjectKind::snapshot:
            return "snapshot";
        case ObjectKind::emitter:
            return "emitter";
    }
    return "object";
}

// What a snapshot or a group draws inside itself.
const platform::Group* contentOf(const platform::DisplayObject& object) {
    // A snapshot's content hangs off its group member, so it is unwrapped before the plain group
    // cast. Anything that is neither gives nullptr, and objectJson() then writes no "children"
    // key.
    if (const auto* snapshot = dynamic_cast<const platform::Snapshot*>(&object)) return snapshot->group.get();
    return dynamic_cast<const platform::Group*>(&object);
}

// Calls itself for each child, so one call on the stage yields the whole tree. Keys that do not
// apply are left out: no "name" when it is empty, no "file" for a sprite without a sheet. A group
// with nothing in it still gets an empty "children" array, which tells it from a leaf.
json objectJson(const platform::DisplayObject& object) {
    json node;
    node["kind"] = kindName(object.kind());
    if (!object.name.empty()) node["name"] = object.name;
    if (const auto* image = dynamic_cast<const platform::Image*>(&object)) {
        node["file"] = image->file;
    } else if (const auto* sprite = dynamic_cast<const platform::Sprite*>(&object)) {
        if (sprite->sheet) node["file"] = sprite->sheet->file;
        node["frame"] = sprite->sheetFrame();
    } else if (const auto* text = dynamic_cast<const platform::Text*>(&object)) {
        node["text"] = text->text();
        // How it was laid out: a bug report then shows where the lines broke.
        node["font"] = text->font();
        node["fontSize"] = text->fontSize();
        node["wrapWidth"] = text->wrapWidth();
        node["lines"] = text->lines();
    }
    node["x"] = object.x;
    node["y"] = object.y;
    node["xScale"] = object.xScale;
    node["yScale"] = object.yScale;
    node["rotation"] = object.rotation;
    node["alpha"] = object.alpha;
    node["isVisible"] = object.isVisible;
    // findImage() takes its tap point from the same contentBounds(), so these are device pixels
    // and a point read from a tree file suits tap-px, not tap.
    const auto bounds = object.contentBounds();
    node["bounds"] = {
        {"xMin", bounds.xMin}, {"yMin", bounds.yMin}, {"xMax", bounds.xMax}, {"yMax", bounds.yMax}};
    if (const auto* group = contentOf(object)) {
        json children = json::array();
        for (const auto& child : group->children()) children.push_back(objectJson(*child));
        node["children"] = std::move(children);
    }
    return node;
}

// Depth first in drawing order, so the last match is the topmost.
void findDrawn(const platform::Group& group, const std::string& image,
               const platform::DisplayObject*& found) {
    for (const auto& child : group.children()) {
        const auto* picture = dynamic_cast<const platform::Image*>(child.get());
        const auto* sprite = dynamic_cast<const platform::Sprite*>(child.get());
        const bool draws =
            (picture && picture->file == image) || (sprite && sprite->sheet && sprite->sheet->file == image);
        // A later match overwrites an earlier one, and `found` is shared by the whole recursion.
        // Stopping at the first match would return the bottommost object instead.
        if (draws && child->isShown()) found = child.get();
        if (const auto* inner = dynamic_cast<const platform::Group*>(child.get()))
            findDrawn(*inner, image, found);
    }
}

// Texts the game holds are UTF-8, but a dump must never fail on one that is not: its bad bytes come out as
// U+FFFD.
std::string dumped(const json& value) {
    return value.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// The folder of an output file is made when it is missing, for state and tree as for screenshot.
void makeFolderFor(const std::string& file, const char* what) {
    const auto folder = std::filesystem::path(file).parent_path();
    std::error_code error;
    // A bare file name such as "state.json" has an empty parent path and needs no folder. The
    // error_code overloads matter: the throwing ones would raise a filesystem exception, which
    // run() does not catch.
    if (folder.empty() || std::filesystem::is_directory(folder, error)) return;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw ScriptError(1, std::string("could not write the ") + what + " " + file + ": no folder " +
                                 folder.string() + " (" + error.message() + ")");
}

// An existing file is replaced. Binary mode keeps the line breaks as they were dumped on every
// platform.
void writeOutput(const std::string& file, const std::string& contents, const char* what) {
    makeFolderFor(file, what);
    std::ofstream out(file, std::ios::binary);
    out << contents;
    // Closing comes before the test because buffered bytes may reach the disk only now; a full
    // disk would otherwise go unnoticed. A file that never opened fails the same test.
    out.close();
    if (!out) throw ScriptError(1, std::string("could not write the ") + what + " " + file);
}

// Splits at any run of whitespace, which also swallows the carriage return of a CRLF script. There
// is no quoting, so a file name with a space in it becomes two arguments and fails the handler's
// count check.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

}  // namespace

std::string stateJson(const Game& game) {
    // This JSON type keeps object keys sorted, so the order of the assignments below has no effect
    // on the output.
    json state;
    state["scene"] = game.director.sceneName();
    state["busy"] = game.busy;
    state["isCloseUp"] = game.isCloseUp;
    state["returnScene"] = game.returnScene;
    state["currentInv"] = game.currentInv;
    state["currentInventoryPop"] = game.currentInventoryPop;
    json gameData = json::array();
    for (const auto& slot : game.gameData) gameData.push_back(valueJson(slot));
    state["gameData"] = std::move(gameData);
    json settings = json::array();
    for (const auto& setting : game.userSettings) settings.push_back(valueJson(setting));
    state["userSettings"] = std::move(settings);
    state["inv"] = listJson(game.inv);
    state["removedHints"] = listJson(game.removedHints);
    state["currentHint"] = game.currentHint;
    state["hintTimeRemaining"] = game.hintTimeRemaining;
    state["hintIsDecrementing"] = game.hintIsDecrementing;
    state["unlockedMapLocations"] = listJson(game.unlockedMapLocations);
    state["unlockedJournalPages"] = listJson(game.unlockedJournalPages);
    const auto track = game.sound.trackPlaying();
    // Both arms of the conditional are wrapped in json to give them one type; a missing track,
    // like a missing text further down, is written as null.
    state["music"] = {{"playlist", listJson(game.sound.currentSongList())},
                      {"track", track ? json(*track) : json(nullptr)}};
    // Built key by key: a brace-listed object copies each of its values, once a line of a long script.
    json& channels = state["channels"] = json::array();
    for (const auto& channel : game.engine.audio.channels()) {
        // The reference is good only until the next emplace_back, which may move the array's
        // elements, so an entry is filled completely before the loop goes on.
        json& entry = channels.emplace_back(json::object());
        entry["number"] = channel.number;
        entry["playing"] = channel.playing;
        entry["volume"] = channel.volume;
        entry["sound"] = channel.sound;
    }
    state["time"] = game.engine.now();
    const auto text = game.hud.shownText();
    state["text"] = text ? json(*text) : json(nullptr);
    return dumped(state);
}

std::string treeJson(const Game& game) { return dumped(objectJson(*game.engine.stage)); }

// The result is in device pixels, ready for tapAt() without passing through designPoint(). Bounds
// of 100 to 180 across and 40 to 100 down give (140, 70).
std::optional<platform::Point> findImage(const Game& game, const std::string& image) {
    const platform::DisplayObject* found = nullptr;
    findDrawn(*game.engine.stage, image, found);
    if (!found) return std::nullopt;
    const auto bounds = found->contentBounds();
    return platform::Point{(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2};
}

std::string hotspotsJson(const Game& game) {
    json spots = json::array();
    const platform::Size screen = game.engine.deviceSize;
    for (const auto& spot : platform::listHotspots(*game.engine.stage)) {
        // Controls parked off the picture while out of play are listed too, marked as such.
        const auto& b = spot.bounds;
        // The comparisons are strict, so a spot that only touches an edge is off the picture. On a
        // screen 960 wide, a spot from 950 to 1000 can count as on screen, while one starting at
        // 960 cannot.
        const bool onScreen = b.xMax > 0 && b.yMax > 0 && b.xMin < screen.width && b.yMin < screen.height;
        json outline = json::array();
        // The two numbers are added as one nested [x, y] pair, not as two entries.
        for (const auto& p : spot.outline) outline.push_back({p.x, p.y});
        spots.push_back({{"name", spot.name},
                         {"kind", kindName(spot.object->kind())},
                         {"onScreen", onScreen},
                         {"outline", std::move(outline)},
                         {"bounds",
                          {{"xMin", spot.bounds.xMin},
                           {"yMin", spot.bounds.yMin},
                           {"xMax", spot.bounds.xMax},
                           {"yMax", spot.bounds.yMax}}}});
    }
    return spots.dump(2) + "\n";
}

// Handlers receive the Script as a parameter and capture nothing. Each one checks its argument
// count first, since the indexing of args after it relies on that.
Script::Script(Game& game) : game(game) {
    using platform::TouchPhase;
    addCommand("wait", [](Script& script, const Args& args) {
        expectCount(args, 1, 1, "wait MS");
        const double ms = number(args[0]);
        // Beyond an hour of game time a script has surely mistyped: it would run for ages.
        if (ms < 0 || ms > maxWaitMs)
            throw ScriptError(2, "wait needs a time from 0 to " + formatNumber(maxWaitMs) + " milliseconds");
        script.game.engine.advance(ms);
    });
    addCommand("tap", [](Script& script, const Args& args) {
        expectCount(args, 2, 2, "tap X Y");
        script.tapAt(script.designPoint(args[0], args[1]));
    });
    addCommand("tap-px", [](Script& script, const Args& args) {
        expectCount(args, 2, 2, "tap-px X Y");
        // The words are device pixels already, so the director's conversion is skipped and only
        // the float range is checked.
        script.tapAt({coordinate(args[0]), coordinate(args[1])});
    });
    addCommand("touch", [](Script& script, const Args& args) {
        expectCount(args, 3, 3, "touch PHASE X Y");
        // Built on the first touch command and kept for the later ones.
        static const std::map<std::string, TouchPhase> phases = {{"began", TouchPhase::began},
                                                                 {"moved", TouchPhase::moved},
                                                                 {"ended", TouchPhase::ended},
                                                                 {"cancelled", TouchPhase::cancelled}};
        const auto phase = phases.find(args[0]);
        if (phase == phases.end())
            throw ScriptError(2,
                              "unknown touch phase \"" + args[0] + "\" (began, moved, ended or cancelled)");
        // Sends a single event: a drag is written as a began line, some moved lines and an ended
        // line, each taking a frame.
        script.touchAt(phase->second, script.designPoint(args[1], args[2]));
    });
    addCommand("mouse", [](Script& script, const Args& args) {
        expectCount(args, 2, 2, "mouse X Y");
        const auto point = script.designPoint(args[0], args[1]);
        script.game.engine.queueMouseMove(point.x, point.y);
        script.game.engine.advance(platform::frameMs);
    });
    addCommand("tap-image", [](Script& script, const Args& args) {
        expectCount(args, 1, 1, "tap-image NAME");
        const auto centre = findImage(script.game, args[0]);
        if (!centre) throw ScriptError(3, "no visible object draws " + args[0]);
        script.tapAt(*centre);
    });
    addCommand("state", [](Script& script, const Args& args) {
        expectCount(args, 1, 1, "state FILE");
        // The state is the game's, in memory: its saves go to the writer and are on the disk by the next
        // quit or the end of the script, with no wait for the disk here.
        script.game.saveFiles.commit();
        writeOutput(args[0], stateJson(script.game), "state");
    });
    addCommand("tree", [](Script& script, const Args& args) {
        expectCount(args, 1, 1, "tree FILE");
        writeOutput(args[0], treeJson(script.game), "tree");
    });
    addCommand("hotspots", [](Script& script, const Args& args) {
        expectCount(args, 1, 1, "hotspots FILE");
        writeOutput(args[0], hotspotsJson(script.game), "hotspots");
    });
    addCommand("screenshot", [](Script& script, const Args& args) {
        expectCount(args, 1, 1, "screenshot FILE");
        auto& engine = script.game.engine;
        // Has to come before the backend call, which is handed only the path and reports failure
        // as a plain false.
        makeFolderFor(args[0], "screenshot");
        if (!engine.backend.screenshot(*engine.stage, args[0]))
            throw ScriptError(1, "could not write the screenshot " + args[0]);
    });
    addCommand("goto", [](Script& script, const Args& args) {
        expectCount(args, 1, 2, "goto SCENE [EFFECT]");
        script.game.director.changeScene(args[0], args.size() > 1 ? args[1] : "");
    });
    addCommand("set", [](Script& script, const Args& args) {
        expectCount(args, 2, 2, "set N VALUE");
        // The range check has to precede the two lookups by slot below.
        const int slot = wholeNumber(args[0], 1, gameDataSlotCount);
        // A slot keeps the kind of its default: a flag stays a flag, a number a whole number.
        const auto kind = GameState::defaultGameData()[slot].kind();
        // Slot 153, for example, defaults to the number 2, so "set 153 2.5" ends the script with
        // status 2 and leaves the slot as it was.
        const auto value = Value::parse(args[1], kind);
        if (!value || (value->isNumber() && std::trunc(value->number()) != value->number()))
            throw ScriptError(2, "slot " + args[0] + " holds " +
                                     (kind == Value::Kind::boolean ? "true or false" : "a whole number") +
                                     ", not \"" + args[1] + "\"");
        script.game.gameData[slot] = *value;
        script.game.saveGameData();
    });
    addCommand("give", [](Script& script, const Args& args) {
        expectCount(args, 1, 1, "give N");
        // Checked against itemCount before the number is used as an index into invnames.
        const int item = wholeNumber(args[0], 1, itemCount);
        // The satchel holds each item once: an item already there stays as it is.
        if (script.game.inv.contains(script.game.invnames[item])) return;
        script.game.updateInventory(item);
        // Nothing in this handler advances the engine, so the frame count still equals this value
        // on the next line unless something like wait or tap comes between. A repeated give
        // returns above and leaves the earlier value in place.
        script.giveFrame = script.game.engine.frameCount();
    });
    addCommand("language", [](Script& script, const Args& args) {
        expectCount(args, 1, 1, "language CODE");
        if (!text::findLanguage(args[0])) throw ScriptError(2, "no language \"" + args[0] + "\"");
        script.game.changeLanguage(args[0]);
    });
    addCommand("quit", [](Script& script, const Args& args) {
        expectCount(args, 0, 0, "quit");
        // Flushed before the flag is set, so the saves are handed over before run() stops reading.
        script.game.saveFiles.flush();
        script.quitRequested = true;
    });
    // Runs last and goes through the same table, so a name registered there replaces one from
    // above.
    addHudScriptCommands(*this);
}

void Script::addCommand(const std::string& name, Command command) { commands_[name] = std::move(command); }

void Script::expectCount(const Args& args, std::size_t least, std::size_t most, const char* usage) {
    if (args.size() < least || args.size() > most) throw ScriptError(2, std::string("usage: ") + usage);
}

double Script::number(const std::string& word) {
    const auto value = parseNumber(word);
    if (!value) throw ScriptError(2, "\"" + word + "\" is not a number");
    return *value;
}

// Range and wholeness are tested before the cast, because converting a double outside the range of
// int is undefined behaviour. With limits 1 and 254, both "255" and "2.5" are refused.
int Script::wholeNumber(const std::string& word, int least, int most) {
    const double value = number(word);
    if (std::trunc(value) != value || value < least || value > most)
        throw ScriptError(2, "\"" + word + "\" is not a whole number from " + std::to_string(least) + " to " +
                                 std::to_string(most));
    return static_cast<int>(value);
}

float Script::coordinate(const std::string& word) {
    const double value = number(word);
    // A double beyond the float range has no float to become.
    if (std::abs(value) > std::numeric_limits<float>::max())
        throw ScriptError(2, "\"" + word + "\" is beyond the range of a coordinate");
    return static_cast<float>(value);
}

platform::Point Script::designPoint(const std::string& x, const std::string& y) const {
    const auto device = game.director.designToDevice({coordinate(x), coordinate(y)});
    // Two finite coordinates can still overflow when scaled: 3e38 fits a float, but doubled for a
    // larger screen it becomes infinity.
    if (!std::isfinite(device.x) || !std::isfinite(device.y))
        throw ScriptError(2, "(" + x + ", " + y + ") is beyond the range of a screen's coordinates");
    return device;
}

// Queueing alone delivers nothing; the frame run here does, so the next command already sees the
// effect of the touch.
void Script::touchAt(platform::TouchPhase phase, platform::Point device) {
    game.engine.queueTouch(phase, device.x, device.y);
    game.engine.advance(platform::frameMs);
}

// Two calls put the press and the release in separate frames, both at the same point even if the
// object under it has moved.
void Script::tapAt(platform::Point device) {
    touchAt(platform::TouchPhase::began, device);
    touchAt(platform::TouchPhase::ended, device);
}

void Script::runLine(const std::string& line) {
    const auto parts = words(line);
    // The # counts only at the start of the first word. "# note" is skipped, but in "tap 10 20 #
    // note" the extra words are arguments and the count check fails.
    if (parts.empty() || parts.front().starts_with('#')) return;
    const auto command = commands_.find(parts.front());
    if (command == commands_.end()) throw ScriptError(2, "unknown command \"" + parts.front() + "\"");
    command->second(*this, Args(parts.begin() + 1, parts.end()));
    game.saveFiles.commit();  // a line is one moment of play, whatever it saved outside a frame
}

namespace {

// Lets readLine() tell a blank line, which is a line, from the end of the input.
enum class LineRead { line, tooLong, end };

// One line without its line break, of at most Script::maxLineBytes: a script of one endless line (such as
// /dev/zero) would otherwise grow until the memory runs out. A longer line is read no further.
LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    // Reads from the buffer directly, one character at a time, so the length limit applies while
    // the line grows. The character stays an integer until it has been compared with eof; as a
    // char, byte 0xFF could pass for the end.
    auto* buffer = in.rdbuf();
    if (!buffer) return LineRead::end;
    for (auto c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        if (c == '\n') return LineRead::line;
        // The line break is tested first, so a line of exactly 65536 bytes is accepted and the
        // next byte makes it too long.
        if (line.size() == Script::maxLineBytes) return LineRead::tooLong;
        line += static_cast<char>(c);
    }
    // A last line without a line break still counts as a line.
    return line.empty() ? LineRead::end : LineRead::line;
}

}  // namespace

int Script::run(std::istream& in, const std::string& source, std::ostream& errors) {
    int lineNumber = 0;
    std::string line;
    // The flag is tested before reading, so nothing after quit is consumed. It is not reset here:
    // another run() on the same Script returns 0 at once.
    for (LineRead read; !quitRequested && (read = readLine(in, line)) != LineRead::end;) {
        // Blank and comment lines are counted too, so the number in a message matches the one an
        // editor shows.
        ++lineNumber;
        try {
            // Thrown inside the try so that an overlong line is reported with its source and
            // number like a failed command.
            if (read == LineRead::tooLong)
                throw ScriptError(2, "the line is longer than " + std::to_string(maxLineBytes) + " bytes");
            runLine(line);
        } catch (const ScriptError& error) {
            errors << source << ":" << lineNumber << ": " << error.what() << "\n";
            return error.status;
        }
    }
    return 0;
}

}  // namespace creek
