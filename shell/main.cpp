// creekside: the game in a window, or headless scripted play (--headless --script FILE) on a virtual clock.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/system/files.h"
#include "platform/system/locale.h"
#include "shell/game.h"
#include "shell/script.h"
#include "text/text_tables.h"

#ifdef CREEK_HAVE_SDL
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_text.h"
#endif

namespace {

namespace fs = std::filesystem;

// Printed ahead of helpText for --help, and after the message when parse() rejects the command
// line. Errors raised later, while a run is being set up, print their message without it.
constexpr const char* usageText =
    "usage: creekside [--headless --script FILE] [--data-dir DIR] [--assets DIR] [--size WxH]\n"
    "                 [--insets L,T,R,B] [--platform NAME] [--environment device|simulator]\n"
    "                 [--language CODE] [--store apple|amazon|google|none] [--seed N] [--show-hotspots]\n"
    "                 [--debug] [--no-fsync]\n";

constexpr const char* helpText =
    "Creekside, a point-and-click adventure. Without options it opens its window and plays.\n"
    "\n"
    "  --help                 this list\n"
    "  --headless             no window: scripted play on a virtual clock (needs --script)\n"
    "  --script FILE          the commands of scripted play, or - for standard input\n"
    "  --no-fsync             scripted play saves without waiting for the disk (each save still whole,\n"
    "                         but a power cut may lose the last ones); for tests\n"
    "  --data-dir DIR         the folder of the eight save files (default ~/.local/share/creekside)\n"
    "  --assets DIR           the folder of the art and sounds (default: installed, else ./assets)\n"
    "  --size WxH             the window's size in pixels, such as 1920x1080\n"
    "  --insets L,T,R,B       screen edges kept clear of controls, in pixels\n"
    "  --platform NAME        play as: Mac OS X, Win, Linux, iPhone OS or Android\n"
    "  --environment KIND     device or simulator\n"
    "  --language CODE        play in this language from now on, as the language screen does\n"
    "                         (en es fr de it nb sv zh_Hans ja ru nl da)\n"
    "  --store NAME           the store the other-games links lead to: apple, amazon, google or none\n"
    "  --seed N               the seed of the game's random numbers, to replay a session\n"
    "  --show-hotspots        outline everything that takes touches, with its name and where it leads\n"
    "                         (in the window and in screenshots; F2 in the window turns it on and off)\n"
    "  --debug                also write the debug lines (such as each frame animation's timing) to\n"
    "                         standard error\n";

// A message for the user, ending the program with status 2. It does not derive from
// std::exception, so the std::runtime_error handler in runWindow() would let it through; whoever
// calls parse() or configure() has to catch it by name.
struct BadArgument {
    std::string message;
};
// Leaves parse() at once with status 0. Arguments after --help are not looked at, but a bad one
// before it is still reported instead.
struct HelpAsked {};

// The optional members stay empty when their option is absent, since the default depends on the
// kind of run: without --seed a headless run takes 1 and a window takes a random number.
struct Options {
    bool headless = false;
    std::optional<std::string> script;
    std::optional<fs::path> dataDir, assets;
    std::optional<platform::Size> size;
    platform::Insets insets;
    std::optional<std::string> platformName, language;
    std::string environment = "device";
    std::string store = "none";
    std::optional<std::uint64_t> seed;
    bool showHotspots = false;
    bool debug = false;
    bool noFsync = false;
};

// Keeps empty parts, so callers can rely on the count: "1,,2" gives three. std::getline yields
// nothing after a final separator, so that part is added by hand and "1920x" gives "1920" and "".
// Empty text gives no parts.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// The bound is inclusive: --size passes 1, so a width of 0 is refused, while --insets and --seed
// pass 0 and accept it.
double numberArgument(const std::string& option, const std::string& text, double least) {
    const auto value = creek::parseNumber(text);
    if (!value || *value < least) {
        std::ostringstream wants;
        wants << option << ": \"" << text << "\" is not a number of at least " << least;
        throw BadArgument{wants.str()};
    }
    return *value;
}

// Hands the value back unchanged so that a caller can check and assign in one expression. The
// error lists the choices in the set's sorted order, whatever order the caller wrote them in.
std::string oneOf(const std::string& option, const std::string& value, const std::set<std::string>& allowed) {
    if (!allowed.contains(value)) {
        std::string choices;
        for (const auto& each : allowed) choices += (choices.empty() ? "" : ", ") + each;
        throw BadArgument{option + ": \"" + value + "\" is not one of " + choices};
    }
    return value;
}

// The options that take a value. Each name here needs its own branch in parse(): without one, its
// value would be consumed and silently dropped. A branch whose name is not here is never reached.
const std::set<std::string> knownOptions = {"--script",   "--data-dir", "--assets", "--size",  "--insets",
                                            "--platform", "--environment", "--language", "--store", "--seed"};

// The options that take no value, each turning its setting on.
const std::map<std::string, bool Options::*> switches = {{"--headless", &Options::headless},
                                                         {"--show-hotspots", &Options::showHotspots},
                                                         {"--debug", &Options::debug},
                                                         {"--no-fsync", &Options::noFsync}};

// Reads from left to right, so a repeated option keeps its last value. Rules that join two options
// wait until the loop has ended, which lets them be given in any order.
Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") throw HelpAsked{};
        if (const auto on = switches.find(option); on != switches.end()) {
            options.*(on->second) = true;
            continue;
        }
        // Tested before the value is looked for, so a misspelt option at the end of the line is
        // called unknown rather than short of a value.
        if (!option.starts_with("--") || !knownOptions.contains(option))
            throw BadArgument{"unknown option " + option + " (creekside --help lists the options)"};
        if (i + 1 >= argc) throw BadArgument{option + " needs a value"};
        // The next argument is taken whatever it looks like: in "--script --help" the script is a
        // file named --help, and no help is shown.
        const std::string value = argv[++i];
        if (option == "--script") {
            options.script = value;
        } else if (option == "--data-dir") {
            options.dataDir = value;
        } else if (option == "--assets") {
            options.assets = value;
        } else if (option == "--size") {
            const auto parts = split(value, 'x');
            if (parts.size() != 2) throw BadArgument{"--size wants WxH, such as 1920x1080"};
            const double width = numberArgument(option, parts[0], 1),
                         height = numberArgument(option, parts[1], 1);
            // The numbers are parsed as doubles, so a fraction shows as a difference after
            // truncation: 1920.5 becomes 1920 and is refused.
            if (width != static_cast<int>(width) || height != static_cast<int>(height))
                throw BadArgument{"--size wants whole pixels"};
            options.size = platform::Size{static_cast<float>(width), static_cast<float>(height)};
        } else if (option == "--insets") {
            const auto parts = split(value, ',');
            if (parts.size() != 4) throw BadArgument{"--insets wants L,T,R,B"};
            // A braced list is evaluated from left to right, so with several bad insets the
            // leftmost is the one reported. Fractions are accepted here, unlike in --size.
            options.insets = {static_cast<float>(numberArgument(option, parts[0], 0)),
                              static_cast<float>(numberArgument(option, parts[1], 0)),
                              static_cast<float>(numberArgument(option, parts[2], 0)),
                              static_cast<float>(numberArgument(option, parts[3], 0))};
        } else if (option == "--platform") {
            options.platformName = oneOf(option, value, {"Mac OS X", "Win", "Linux", "iPhone OS", "Android"});
        } else if (option == "--environment") {
            options.environment = oneOf(option, value, {"device", "simulator"});
        } else if (option == "--language") {
            // A locale such as fr-CA gives its language, as the system's preference would.
            const std::vector<std::string> codes(text::supportedLanguages.begin(), text::supportedLanguages.end());
            const auto code = platform::supportedLanguage(value, codes);
            // Called for the exception alone, whose message lists the supported codes; the result
            // is not used.
            if (!code) oneOf(option, value, std::set<std::string>(codes.begin(), codes.end()));
            options.language = *code;
        } else if (option == "--store") {
            options.store = oneOf(option, value, {"apple", "amazon", "google", "none"});
        } else if (option == "--seed") {
            const double seed = numberArgument(option, value, 0);
            // The round trip through an integer exposes a fraction: 2.5 comes back as 2 and is
            // refused.
            if (seed != static_cast<double>(static_cast<std::uint64_t>(seed)))
                throw BadArgument{"--seed wants a whole number"};
            options.seed = static_cast<std::uint64_t>(seed);
        }
    }
    // Unequal means that just one of the two was given. runHeadless() relies on this when it
    // dereferences options.script without a test.
    if (options.headless != options.script.has_value())
        throw BadArgument{"--headless and --script FILE go together"};
    // Only runHeadless() reads this setting, so with a window it would be ignored without a word.
    if (options.noFsync && !options.headless)
        throw BadArgument{"--no-fsync is for scripted play (--headless)"};
    return options;
}

// The per-user data folder, as the desktop backend's own choice would be on this system.
fs::path defaultDataDir() {
    // A variable that is set but empty counts as unset, here and for HOME; otherwise the saves
    // would land in a path relative to the current folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "creekside";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/creekside";
    return fs::current_path() / "documents";
}

// A folder given with --assets is taken as it is, without a check. The error_code overload makes a
// failed lookup count as "not installed" instead of throwing, and the last resort is relative to
// the current folder.
fs::path assetsDir(const Options& options) {
    if (options.assets) return *options.assets;
    std::error_code error;
    if (fs::is_directory(CREEK_INSTALLED_ASSETS, error)) return CREEK_INSTALLED_ASSETS;
    return "assets";
}

// The language the system prefers, as its locale names it ("fr_CA.UTF-8").
std::string systemLanguage() {
    // The order is the POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. The
    // first one that is not empty wins, and its text is returned uncut, encoding included.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "en";
}

// Throws BadArgument when the documents folder is not a folder and cannot be made one: the game would
// otherwise play on without ever saving, and say nothing; or when another game plays on it, whose saves and
// ours would overwrite each other. The lock returned holds the folder for this game until it ends.
platform::FolderLock configure(platform::System& system, const Options& options,
                               const std::string& defaultPlatform) {
    // --data-dir comes first, then a folder the system object already holds, then our own default.
    system.documentsDir = options.dataDir               ? *options.dataDir
                          : system.documentsDir.empty() ? defaultDataDir()
                                                        : system.documentsDir;
    std::error_code error, checking;
    // The error_code overload does not throw. Success is judged by whether a folder is there
    // afterwards, and the error is kept only for the message.
    fs::create_directories(system.documentsDir, error);
    if (!fs::is_directory(system.documentsDir, checking)) {
        if (fs::exists(system.documentsDir, checking))
            throw BadArgument{"the data folder " + system.documentsDir.string() + " is not a folder"};
        // A name longer than the system allows, a folder the user may not enter: the system's own words.
        throw BadArgument{"cannot make the data folder " + system.documentsDir.string() + " (" +
                          (error ? error : checking).message() + ")"};
    }
    // Taken after the folder is known to exist, and before the caller builds the game that will
    // use it. Only inUse stops the start; any other result goes on.
    auto [lock, locked] = platform::FolderLock::take(system.documentsDir);
    if (locked == platform::FolderLock::Result::inUse)
        throw BadArgument{
            "the data folder " + system.documentsDir.string() +
            " is in use by another game of Creekside; quit that one first, or give another --data-dir"};
    // runWindow() passes system.platformName itself as defaultPlatform, so the reference may name
    // the very string assigned here. value_or() makes its copy first; do not change platformName
    // earlier in this function.
    system.platformName = options.platformName.value_or(defaultPlatform);
    system.environment = options.environment;
    system.insets = options.insets;
    system.debugLines = options.debug;
    // The move must be written out: lock is a structured binding, which a return statement does
    // not move from by itself.
    return std::move(lock);
}

// Returns 2 when the folder or the script cannot be used, otherwise the script's own status. The
// objects are declared in order of dependence, so each is destroyed before those it was built on;
// text, for one, outlives the backend that is given it.
int runHeadless(const Options& options) {
    platform::Size size = options.size.value_or(platform::Size{1920, 1080});
#ifdef CREEK_HAVE_SDL
    // Text is laid out with the real fonts wherever they are installed, so that its lines, and the times
    // that follow from them, are the window's; only a machine without fonts keeps the stand-in metrics.
    auto text = std::make_unique<platform::SdlTextMetrics>();
    // Looks up a font file for a plain "A" as the test for installed fonts. With none, text
    // becomes null, the backend keeps its own metrics and the screenshotter is passed a null
    // pointer.
    if (text->faceFileFor(U'A', "A", "default").empty()) text.reset();
#endif
    platform::HeadlessBackend backend(assetsDir(options));
#ifdef CREEK_HAVE_SDL
    if (text) backend.useTextMetrics(*text);
    backend.screenshotter =
        platform::makeOffscreenScreenshotter(backend.images(), size, options.showHotspots, text.get());
#endif
    platform::System system;
    system.preferredLanguage = systemLanguage();
    // Declared outside the try block and ahead of the engine and the game, so the folder stays
    // locked until both have been destroyed.
    platform::FolderLock folderLock;
    try {
        folderLock = configure(system, options, "Mac OS X");
    } catch (const BadArgument& bad) {
        std::cerr << "creekside: " << bad.message << "\n";
        return 2;
    }

    std::ifstream file;
    std::istream* in = &std::cin;
    // For "-" the stream stays std::cin and no file is opened.
    if (*options.script != "-") {
        std::error_code error;
        // On some systems opening a folder as a file succeeds and only the reading fails, so this
        // is tested first to give a clear message.
        if (fs::is_directory(*options.script, error)) {
            std::cerr << "creekside: the script " << *options.script << " is a folder, not a file\n";
            return 2;
        }
        file.open(*options.script);
        if (!file) {
            std::cerr << "creekside: cannot read the script " << *options.script << "\n";
            return 2;
        }
        in = &file;
    }

    // The fixed default seed makes two runs of one script draw the same random numbers unless
    // --seed says otherwise.
    platform::Engine engine(backend, system, size, options.seed.value_or(1));
    creek::Game game(engine, options.store);
    // Set before start(), so that anything start() saves already follows the choice.
    game.saveFiles.writeInBackground(!options.noFsync);
    game.start(options.language.value_or(""));
    creek::Script script(game);
    const int status = script.run(*in, *options.script, std::cerr);
    // bad() marks a read error, unlike a normal end of file, so a script cut short by one does not
    // pass as a success. A failure the script itself reported keeps its own status.
    if (status == 0 && in->bad()) {
        std::cerr << "creekside: the script " << *options.script << " could not be read to its end\n";
        return 2;
    }
    return status;
}

// Returns 2 for what the user can correct, such as the data folder or too large a picture, and 1
// for other runtime errors or a build without a window. Everything is built inside the outer try,
// so errors from the backend's construction are reported too.
int runWindow(const Options& options) {
#ifdef CREEK_HAVE_SDL
    try {
        platform::SdlBackend backend({.assetsDir = assetsDir(options),
                                      .deviceSize = options.size,
                                      .showHotspots = options.showHotspots});
        const std::vector<std::string> languages(text::supportedLanguages.begin(),
                                                 text::supportedLanguages.end());
        // Without --data-dir the path passed is empty; configure() then uses the folder this
        // system object holds, or the default if it holds none.
        platform::SdlSystem system(
            {.documentsDir = options.dataDir.value_or(fs::path()), .supportedLanguages = languages});
        platform::FolderLock folderLock;
        try {
            folderLock = configure(system, options, system.platformName);
        } catch (const BadArgument& bad) {
            std::cerr << "creekside: " << bad.message << "\n";
            return 2;
        }
        // The size comes from the backend, not from options.size, which may be empty.
        platform::Engine engine(backend, system, backend.deviceSize(),
                                options.seed.value_or(std::random_device{}()));
        creek::Game game(engine, options.store);
        game.saveFiles.writeInBackground();  // a save never holds up a frame
        game.start(options.language.value_or(""));
        backend.run(engine);
        return 0;
    } catch (const platform::PictureTooLarge& tooLarge) {
        // Found as the renderer is made for the first frame, before anything is drawn.
        std::cerr << "creekside: " << (options.size ? "--size is too large: " : "") << tooLarge.what()
                  << "\n";
        return 2;
    } catch (const std::runtime_error& error) {
        std::cerr << "creekside: " << error.what() << "\n";
        return 1;
    }
#else
    (void)options;
    std::cerr << "creekside: this build has no window backend; use --headless --script FILE\n";
    return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = parse(argc, argv);
    } catch (const HelpAsked&) {
        // Help that was asked for goes to standard output with status 0; the usage after a mistake
        // goes to standard error with status 2.
        std::cout << usageText << "\n" << helpText;
        return 0;
    } catch (const BadArgument& bad) {
        std::cerr << "creekside: " << bad.message << "\n" << usageText;
        return 2;
    }
    return options.headless ? runHeadless(options) : runWindow(options);
}
