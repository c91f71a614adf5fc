/*
 * Decodes picture files into RGBA surfaces with premultiplied alpha for drawing, and into light
 * maps of one brightness byte per pixel. Both paths start in loadRgba(), which gets its decoder
 * from a library loaded at the first need. A missing file, library or failed decode comes back as
 * an empty result, not an exception.
 */
#include "platform/sdl/sdl_images.h"

#include <system_error>

#include "platform/sdl/loaded_library.h"

namespace platform {

const ImageCodecs* imageCodecs() {
    // Runs once, so a failed load is remembered as null and not tried again.
    static const ImageCodecs* loaded = []() -> const ImageCodecs* {
        static ImageCodecs codecs;
        const bool complete = loadLibraryFunctions(
            "libSDL2_image-2.0.so.0",
            {CREEK_LIBRARY_FUNCTION(codecs, IMG_Init), CREEK_LIBRARY_FUNCTION(codecs, IMG_Load),
             CREEK_LIBRARY_FUNCTION(codecs, IMG_SavePNG)},
            "pictures show their placeholders");
        return complete ? &codecs : nullptr;
    }();
    return loaded;
}

namespace {

SurfacePtr loadRgba(const std::filesystem::path& path, bool* opaque = nullptr) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    const ImageCodecs* codecs = imageCodecs();
    if (!codecs) return nullptr;
    SurfacePtr raw(codecs->IMG_Load(path.string().c_str()));
    if (!raw) {
        SDL_Log("cannot decode %s: %s", path.string().c_str(), IMG_GetError());
        return nullptr;
    }
    // Read from the raw surface, since the converted one has an alpha channel whatever the file
    // held. A palette counts as possibly transparent, as its entries can carry alpha.
    if (opaque) *opaque = raw->format->Amask == 0 && !raw->format->palette && !SDL_HasColorKey(raw.get());
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) SDL_Log("cannot convert %s: %s", path.string().c_str(), SDL_GetError());
    return rgba;
}

// By hand: SDL_PremultiplyAlpha refuses RGBA32 on some SDL versions (2.26 among them), and a picture left
// straight would be drawn too bright wherever it is see-through.
void premultiply(SDL_Surface& s) {
    for (int y = 0; y < s.h; ++y) {
        // Rows are stepped by pitch because they may be padded beyond 4 * w bytes.
        auto* p = static_cast<std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
        for (int x = 0; x < s.w; ++x, p += 4) {
            const unsigned a = p[3];
            if (a == 255) continue;
            // Adding 127 rounds to nearest: 150 at alpha 100 gives 15127 / 255 = 59, where plain
            // division gives 58.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((p[c] * a + 127) / 255);
        }
    }
}

}  // namespace

SurfacePtr loadPremultiplied(const std::filesystem::path& path, bool* opaque) {
    bool noTransparency = false;
    SurfacePtr s = loadRgba(path, &noTransparency);
    if (!s) return nullptr;
    if (!noTransparency) premultiply(*s);
    // Written only on success; after a null return the caller's flag is unchanged.
    if (opaque) *opaque = noTransparency;
    return s;
}

std::optional<LightMap> decodeLightMap(const std::filesystem::path& path) {
    // Straight alpha is needed here: the loop below multiplies by alpha itself, and premultiplied
    // colours would count it twice.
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
            // The weights add up to 1000, so white stays 255. A luminance of 200 at alpha 128 is
            // then stored as 100.
            int luminance = (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000;
            map.light[static_cast<std::size_t>(y) * s->w + x] =
                static_cast<std::uint8_t>(luminance * p[3] / 255);
        }
    }
    return map;
}

const LightMap* SdlImageLibrary::lightMap(const std::string& file) {
    auto it = lightMaps_.find(file);
    // A failed decode is kept as an empty entry, so later calls return null without reading the
    // file again.
    if (it == lightMaps_.end()) it = lightMaps_.emplace(file, decodeLightMap(resolve(file))).first;
    return it->second ? &*it->second : nullptr;
}

}  // namespace platform
