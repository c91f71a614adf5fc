#include "platform/sdl/sdl_images.h"

#include <SDL_image.h>

#include <system_error>

namespace platform {

namespace {

SurfacePtr loadRgba(const std::filesystem::path& path, bool* opaque = nullptr) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    SurfacePtr raw(IMG_Load(path.string().c_str()));
    if (!raw) {
        SDL_Log("cannot decode %s: %s", path.string().c_str(), IMG_GetError());
        return nullptr;
    }
    if (opaque) *opaque = raw->format->Amask == 0 && !raw->format->palette && !SDL_HasColorKey(raw.get());
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace

SurfacePtr loadPremultiplied(const std::filesystem::path& path, bool* opaque) {
    SurfacePtr s = loadRgba(path, opaque);
    if (!s) return nullptr;
    SDL_PremultiplyAlpha(s->w, s->h, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32,
                         s->pixels, s->pitch);
    return s;
}

std::optional<LightMap> decodeLightMap(const std::filesystem::path& path) {
    SurfacePtr s = loadRgba(path);
    if (!s) return std::nullopt;
    LightMap map;
    map.width = s->w;
    map.height = s->h;
    map.light.resize(static_cast<std::size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const std::uint8_t* p = row + 4 * x;
            int luminance = (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000;
            map.light[static_cast<std::size_t>(y) * s->w + x] =
                static_cast<std::uint8_t>(luminance * p[3] / 255);
        }
    }
    return map;
}

const LightMap* SdlImageLibrary::lightMap(const std::string& file) {
    auto it = lightMaps_.find(file);
    if (it == lightMaps_.end()) it = lightMaps_.emplace(file, decodeLightMap(resolve(file))).first;
    return it->second ? &*it->second : nullptr;
}

}  // namespace platform
