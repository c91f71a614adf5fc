// Text on the desktop: faces found through fontconfig per font name and language, a fallback face for
// every character the first one lacks (a player never sees a missing-glyph box), Unicode line breaking.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/services.h"
#include "platform/sdl/sdl_images.h"

typedef struct _TTF_Font TTF_Font;
typedef struct _FcCharSet FcCharSet;

namespace platform {

// A block of lines drawn in white on transparent (premultiplied), to be tinted when drawn.
struct RenderedText {
    SurfacePtr surface;
    float lineHeight = 0;  // pixels between baselines
};

class SdlTextMetrics : public TextMetrics {
  public:
    SdlTextMetrics();
    ~SdlTextMetrics() override;
    SdlTextMetrics(const SdlTextMetrics&) = delete;
    SdlTextMetrics& operator=(const SdlTextMetrics&) = delete;

    TextLayout layout(const std::string& text, const std::string& font, float size, float wrapWidth) override;

    // The game's language code ("en", "ru", "ja", "zh_Hans", ...): picks the regional form of CJK faces.
    void setLanguage(std::string code) override { language_ = std::move(code); }

    // Draws lines at a pixel size, each aligned in the width of the longest; null when nothing to draw.
    RenderedText render(const std::vector<std::string>& lines, const std::string& font, int pixelSize,
                        TextAlign align);

    // The characters of text that no installed face can draw (they are left out when drawing).
    std::vector<char32_t> missingGlyphs(const std::string& text, const std::string& font);
    // The file of the face that draws a character; empty when none can.
    std::string faceFileFor(char32_t c, const std::string& text, const std::string& font);

  private:
    struct Face {
        std::string file;
        int index = 0;
        FcCharSet* charset = nullptr;
        std::map<int, TTF_Font*> sizes;
    };
    struct Chain {
        std::vector<Face*> faces;  // the asked-for face (or its stand-in) first, then fallbacks by fontconfig
    };
    struct Run {
        Face* face;
        std::string utf8;
    };

    Chain& chain(const std::string& font, const std::string& language);
    Face* face(const std::string& file, int index);
    TTF_Font* open(Face& face, int pixelSize);
    Face* faceFor(Chain& chain, char32_t c, int pixelSize);
    // The language that picks faces for this text: CJK text in a Latin game still gets its own faces.
    std::string languageFor(const std::string& text) const;
    std::vector<Run> runs(Chain& chain, const std::string& line, int pixelSize);
    float lineWidth(Chain& chain, const std::string& line, int pixelSize);
    float lineSkip(Chain& chain, const std::vector<std::string>& lines, int pixelSize);
    TextLayout measure(const std::string& text, const std::string& font, float size, float wrapWidth);

    std::string language_ = "en";
    std::map<std::string, std::unique_ptr<Face>> faces_;
    std::map<std::string, Chain> chains_;
    // Layouts by language, font, size, wrap width and text; dropped all at once when this many are kept.
    static constexpr std::size_t maxKeptLayouts = 4096;
    std::unordered_map<std::string, TextLayout> layouts_;
};

}  // namespace platform
