// What the display tree asks of a backend: image sizes and mask pixels, and text layout.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/display/geometry.h"

namespace platform {

// Pixels kept on the CPU for hit-testing through masks: one light value (0..255) per pixel.
struct LightMap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> light;
    std::uint8_t at(int x, int y) const { return light[static_cast<std::size_t>(y) * width + x]; }
};

// Finds image files under the assets folder. Sizes come from the PNG/JPEG header, so they are
// known without decoding (and headless).
class ImageLibrary {
public:
    explicit ImageLibrary(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}
    virtual ~ImageLibrary() = default;

    // The file's pixel size, or nothing when the file is absent or unreadable.
    std::optional<Size> imageSize(const std::string& file);
    // The light map of a mask image (luminance), or nothing when absent: a missing mask shows everything.
    // A pixel is light above 127. This library decodes no pixels (headless: every mask shows all);
    // a backend that decodes images overrides it.
    virtual const LightMap* lightMap(const std::string& file);
    // Whether a mask image is missing (absent, or unreadable), so that it can decide no touch: its object
    // then takes them over its whole shape. A library that decodes pixels counts a file it cannot decode.
    virtual bool isMissing(const std::string& file) { return !imageSize(file); }
    std::filesystem::path resolve(const std::string& file) const { return assetsDir_ / file; }
    const std::filesystem::path& assetsDir() const { return assetsDir_; }

protected:
    std::filesystem::path assetsDir_;

private:
    struct Entry {
        std::optional<Size> size;
    };
    // Whether the file's folder holds its name (each folder read once).
    bool listed(const std::filesystem::path& path);
    std::unordered_map<std::string, Entry> sizes_;
    std::unordered_map<std::string, std::unordered_set<std::string>> folders_;  // the names in each folder
};

// Reads the pixel size from a PNG or JPEG file's header.
std::optional<Size> readImageSize(const std::filesystem::path& path);

struct TextLayout {
    std::vector<std::string> lines;
    float width = 0, height = 0;
};

// Lays text out: breaking into lines at the wrap width and measuring. Headless metrics are
// deterministic; the desktop backend measures with the real font.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual TextLayout layout(const std::string& text, const std::string& font, float size, float wrapWidth) = 0;
    // The game's language code, told on every change: a backend may pick faces and line breaks by it (a
    // Japanese name written in kanji alone still wants the Japanese forms). Ignored by default.
    virtual void setLanguage(std::string code) { (void)code; }
};

// Whether a line of text in the language (a game language code) may begin with c. Closing brackets and
// stops never begin a line; in Japanese neither do the long-vowel mark ー, the small kana and the repeat
// mark 々, which stay with the character before them (strict Japanese line breaking). Every text layout
// keeps to this.
bool mayStartLine(char32_t c, std::string_view language);

// Deterministic metrics for tests and headless play: every character (blanks too) is 0.5 em wide (CJK
// and other wide characters 1 em), a line is 1.25 em high; lines break at "\n", at blanks and between two
// wide characters, greedily: a word goes to the next line when it would pass the wrap width (a word wider
// than the wrap width stands alone on its line); the blanks at a wrap are dropped. No break falls before
// a character that may not start a line (mayStartLine, in the language told). The layout's width is its
// widest line; an empty text is one empty line.
class FixedTextMetrics : public TextMetrics {
public:
    TextLayout layout(const std::string& text, const std::string& font, float size, float wrapWidth) override;
    void setLanguage(std::string code) override { language_ = std::move(code); }

private:
    std::string language_;
};

}  // namespace platform
