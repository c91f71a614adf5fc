// The desktop's answers to the game's system questions: folders, language, platform, links, cursor.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/system.h"

namespace platform {

struct SdlSystemOptions {
    std::string appName = "creekside";            // the folder name under the user's data directory
    std::filesystem::path documentsDir;           // given: used as it is, else SDL_GetPrefPath
    std::vector<std::string> supportedLanguages;  // the game's language codes, to match the locale against
};

class SdlSystem : public System {
  public:
    explicit SdlSystem(const SdlSystemOptions& options = {});
    void hideCursor() override;

  protected:
    bool launchURL(const std::string& url) override;
};

// Whether an executable of that name lies in a folder of PATH.
bool commandOnPath(const std::string& name);

// The user's preferred locales in order ("fr-CA", "en"), as SDL reports them.
std::vector<std::string> systemLocales();

}  // namespace platform
