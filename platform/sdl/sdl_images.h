// Image decoding for the desktop: premultiplied pixels for textures, light maps for masks.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/display/services.h"

namespace platform {

// SDL_image, loaded at its first use or ahead of it from a thread at start, not with the game: with its
// decoders it is nine libraries more. Null where it is missing: no picture is then decoded (each shows its
// placeholder) and no screenshot is written.
struct ImageCodecs {
    decltype(&::IMG_Init) IMG_Init = nullptr;
    decltype(&::IMG_Load) IMG_Load = nullptr;
    decltype(&::IMG_SavePNG) IMG_SavePNG = nullptr;
};
const ImageCodecs* imageCodecs();

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Decodes a PNG or JPEG into RGBA32 with premultiplied alpha (how every texture is kept); null when absent.
// opaque, when given, tells whether the file has no transparency at all (a JPEG, a PNG without alpha).
SurfacePtr loadPremultiplied(const std::filesystem::path& path, bool* opaque = nullptr);

// The luminance of a mask image (times its alpha, so transparent parts hide); nothing when absent.
std::optional<LightMap> decodeLightMap(const std::filesystem::path& path);

// The image library with real mask pixels, decoded once per file and kept for hit-testing and drawing.
class SdlImageLibrary : public ImageLibrary {
  public:
    using ImageLibrary::ImageLibrary;
    const LightMap* lightMap(const std::string& file) override;
    bool isMissing(const std::string& file) override { return lightMap(file) == nullptr; }

  private:
    std::unordered_map<std::string, std::optional<LightMap>> lightMaps_;
};

}  // namespace platform
