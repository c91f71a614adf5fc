/*
 * Fills in what the game asks of its host at start and carries out its requests to hide the cursor
 * and open links. The constructor settles the documents folder first, then makes it, then matches
 * the user's locales against the game's languages. Opening a link ends in SDL; where xdg-open does
 * that work, PATH is searched first. A link that cannot be opened is logged and reported as false.
 */
#include "platform/sdl/sdl_system.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#if !defined(_WIN32) && !defined(__APPLE__)
#include <unistd.h>
#endif

#include "platform/sdl/language_match.h"

namespace platform {

std::vector<std::string> systemLocales() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    // SDL ends the array with an entry whose language is null. A country is optional: "fr" with
    // "CA" becomes "fr-CA", "en" alone stays "en".
    for (SDL_Locale* l = locales; l->language; ++l) {
        std::string s = l->language;
        if (l->country) s += std::string("-") + l->country;
        out.push_back(s);
    }
    SDL_free(locales);
    return out;
}

SdlSystem::SdlSystem(const SdlSystemOptions& options) {
    environment = "device";
    platformName = platformNameFor(SDL_GetPlatform());
    if (!options.documentsDir.empty()) {
        documentsDir = options.documentsDir;
    } else if (char* pref = SDL_GetPrefPath("", options.appName.c_str())) {
        documentsDir = pref;
        SDL_free(pref);
    } else {
        documentsDir = std::filesystem::current_path() / "documents";
    }
    // With an error code passed in, a folder that cannot be made does not throw out of the
    // constructor.
    std::error_code ec;
    std::filesystem::create_directories(documentsDir, ec);
    auto locales = systemLocales();
    if (!locales.empty()) preferredLanguage = matchPreferredLanguage(locales, options.supportedLanguages);
}

void SdlSystem::hideCursor() {
    System::hideCursor();
    SDL_ShowCursor(SDL_DISABLE);
}

bool commandOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string dirs = path;
    // An empty entry means the current folder: "/usr/bin::/bin" gives "/usr/bin", "." and "/bin".
    // The <= lets an empty entry after a final colon be tried too.
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string dir = end > start ? dirs.substr(start, end - start) : ".";
#if !defined(_WIN32) && !defined(__APPLE__)
        if (access((dir + "/" + name).c_str(), X_OK) == 0) return true;
#endif
        start = end + 1;
    }
    return false;
}

bool SdlSystem::launchURL(const std::string& url) {
#if !defined(_WIN32) && !defined(__APPLE__) && !defined(__ANDROID__)
    // SDL hands the link to xdg-open and reports success whether or not it could be started: without it
    // the tap would do nothing at all, so the player is told where the link leads.
    if (!commandOnPath("xdg-open")) {
        log("cannot open " + url + ": no web browser can be started here (xdg-open is not installed)");
        return false;
    }
#endif
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    log("cannot open " + url + ": " + SDL_GetError());
    return false;
}

}  // namespace platform
