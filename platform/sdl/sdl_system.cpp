#include "platform/sdl/sdl_system.h"

#include <SDL.h>

#include <system_error>

#include "platform/sdl/language_match.h"

namespace platform {

std::vector<std::string> systemLocales() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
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
    std::error_code ec;
    std::filesystem::create_directories(documentsDir, ec);
    auto locales = systemLocales();
    if (!locales.empty()) preferredLanguage = matchPreferredLanguage(locales, options.supportedLanguages);
}

void SdlSystem::hideCursor() {
    System::hideCursor();
    SDL_ShowCursor(SDL_DISABLE);
}

bool SdlSystem::launchURL(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace platform
