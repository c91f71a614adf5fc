/*
 * Measures, wraps and draws text with SDL_ttf, using fontconfig to find the faces and libunibreak
 * to find where lines may break. A font name and a language lead to a chain of faces; each line is
 * split into runs, a run going to the first face of the chain that has its characters. Measuring
 * and drawing share those chains and runs, so the lines laid out and the picture made from them
 * agree. Faces, their opened sizes, chains and finished layouts are kept in the metrics object.
 * Fontconfig starts on its own thread, and building a chain waits for it.
 */
#include "platform/sdl/sdl_text.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <linebreak.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <thread>

namespace platform {

namespace {

// Decodes the code point at s[i], moving i past it; malformed bytes give U+FFFD.
char32_t nextCodePoint(const std::string& s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    // The lead byte's high bits tell how many bytes follow: 0xE3 starts with 1110, so two. A stray
    // continuation byte, or 0xF8 and above, gives -1.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // Also catches a sequence cut off by the end of the string. Malformed input moves i by a
    // single byte, so callers' loops always advance and decoding picks up again at the next good
    // lead byte.
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes. E3 81 82 starts as 3, becomes 0xC1, then 0x3042.
    char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return c;
}

// Characters that draw nothing: controls, zero-width marks, variation selectors. Left out, never "missing".
bool drawsNothing(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF;
}

// Blanks and ASCII punctuation stay in the face of the text around them, so a run is not split for them.
bool isNeutral(char32_t c) { return c < 0x80 && !std::isalnum(static_cast<int>(c)); }

bool isKana(char32_t c) { return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF); }
bool isHan(char32_t c) {
    return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || c >= 0x20000;
}

// Our language codes as fontconfig and libunibreak name them.
std::string standardLanguage(const std::string& code) {
    if (code == "zh_Hans") return "zh-cn";
    return code.empty() ? "en" : code;
}

// A face can carry several family names, for instance in different languages, so each is compared,
// ignoring ASCII case.
bool sameFamily(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
    return false;
}

// The caller owns the pattern and must destroy it. The two substitutions apply the user's
// configuration and then the defaults; fontconfig expects both before a match or a sort.
FcPattern* makePattern(const std::string& family, const std::string& language) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

// Strips only the end, so blanks at the start of a line are kept. No step goes below from: a piece
// of nothing but blanks gives an empty line.
std::string trimmedLine(const std::string& text, std::size_t from, std::size_t to) {
    while (to > from &&
           (text[to - 1] == ' ' || text[to - 1] == '\t' || text[to - 1] == '\n' || text[to - 1] == '\r'))
        --to;
    // U+2028 LINE SEPARATOR and U+0085 NEXT LINE end a paragraph too.
    if (to - from >= 3 && text.compare(to - 3, 3, "\xE2\x80\xA8") == 0) to -= 3;
    if (to - from >= 2 && text.compare(to - 2, 2, "\xC2\x85") == 0) to -= 2;
    return text.substr(from, to - from);
}

// No break before a character that may not start a line: libunibreak breaks Japanese loosely, before ー and
// the small kana too, where Japanese typesetting keeps them on the line of the character before.
void holdLineStarts(const std::string& text, const std::string& language, std::vector<char>& breaks) {
    // A break is recorded on the last byte of the character before it, so start - 1 holds the one
    // ahead of c. Only allowed breaks are withdrawn; mandatory ones stay.
    for (std::size_t i = 0; i < text.size();) {
        std::size_t start = i;
        char32_t c = nextCodePoint(text, i);
        if (start > 0 && breaks[start - 1] == LINEBREAK_ALLOWBREAK && !mayStartLine(c, language))
            breaks[start - 1] = LINEBREAK_NOBREAK;
    }
}

// Fontconfig is started by the first metrics and shut down with the last, so that its configuration is
// freed (it is otherwise held, and partly lost, until the process ends). It reads its configuration and
// font caches on a thread of its own, beside the window's start; the first use of fonts waits for it.
struct Fontconfig {
    // Guards both the count and the thread. The starting thread never takes it, so joining while
    // holding it cannot deadlock.
    std::mutex mutex;
    int liveMetrics = 0;
    std::jthread starting;
};

Fontconfig& fontconfig() {
    static Fontconfig state;
    return state;
}

void waitForFontconfig() {
    Fontconfig& fc = fontconfig();
    std::lock_guard lock(fc.mutex);
    // Once joined, the thread is no longer joinable, so later calls pass straight through.
    if (fc.starting.joinable()) fc.starting.join();
}

}  // namespace

SdlTextMetrics::SdlTextMetrics() {
    static std::once_flag once;
    std::call_once(once, [] { init_linebreak(); });
    // SDL_ttf counts its starts, so each metrics object pairs this with the TTF_Quit in its
    // destructor.
    if (TTF_Init() != 0) SDL_Log("SDL_ttf: %s", TTF_GetError());
    Fontconfig& fc = fontconfig();
    std::lock_guard lock(fc.mutex);
    if (fc.liveMetrics++ == 0) fc.starting = std::jthread([] { FcInit(); });
}

SdlTextMetrics::~SdlTextMetrics() {
    // Fonts must be closed before TTF_Quit, and the character sets freed before FcFini ends
    // fontconfig.
    for (auto& [key, face] : faces_) {
        for (auto& [size, font] : face->sizes) TTF_CloseFont(font);
        if (face->charset) FcCharSetDestroy(face->charset);
    }
    TTF_Quit();
    Fontconfig& fc = fontconfig();
    std::lock_guard lock(fc.mutex);
    if (--fc.liveMetrics > 0) return;
    // The metrics may go before any font was used; FcInit must have finished before FcFini runs.
    if (fc.starting.joinable()) fc.starting.join();
    FcFini();
}

// One Face stands for one file and index, as "a.ttc#1", and is shared by every chain that lists
// it, so its sizes are opened once. It is held by pointer, so its address stays good while the map
// grows.
SdlTextMetrics::Face* SdlTextMetrics::face(const std::string& file, int index) {
    std::string key = file + "#" + std::to_string(index);
    auto& slot = faces_[key];
    if (!slot) {
        slot = std::make_unique<Face>();
        slot->file = file;
        slot->index = index;
    }
    return slot.get();
}

// Builds the ordered list of faces for a font and language on first request and keeps it, even
// when it came out empty. Order matters: the face asked for comes first, and later ones serve only
// characters it lacks.
SdlTextMetrics::Chain& SdlTextMetrics::chain(const std::string& font, const std::string& language) {
    std::string key = font + "|" + language;
    auto found = chains_.find(key);
    if (found != chains_.end()) return found->second;
    waitForFontconfig();
    Chain& chain = chains_[key];
    std::string lang = standardLanguage(language);

    // Skips a pattern without a file, a face already listed and one without a character set. Every
    // face in a chain therefore has a charset, which the lookups use unchecked.
    auto add = [&](FcPattern* p) {
        FcChar8* file = nullptr;
        int index = 0;
        FcCharSet* charset = nullptr;
        if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch) return;
        FcPatternGetInteger(p, FC_INDEX, 0, &index);
        Face* f = face(reinterpret_cast<const char*>(file), index);
        if (std::find(chain.faces.begin(), chain.faces.end(), f) != chain.faces.end()) return;
        // The pattern owns the set it returns and is destroyed soon after, so the face takes a
        // reference of its own.
        if (!f->charset && FcPatternGetCharSet(p, FC_CHARSET, 0, &charset) == FcResultMatch)
            f->charset = FcCharSetCopy(charset);
        if (f->charset) chain.faces.push_back(f);
    };

    // The face asked for when installed; else a stand-in of its kind ("Cochin" is a serif face).
    FcResult result;
    FcPattern* asked = makePattern(font, lang);
    FcPattern* match = FcFontMatch(nullptr, asked, &result);
    FcPatternDestroy(asked);
    // Fontconfig answers with its nearest face even when the family is not installed, so the name
    // has to be compared to learn whether this is the one asked for.
    if (!match || !sameFamily(match, font)) {
        if (match) FcPatternDestroy(match);
        bool serif = strcasecmp(font.c_str(), "Cochin") == 0 || strcasecmp(font.c_str(), "serif") == 0;
        FcPattern* standIn = makePattern(serif ? "serif" : "sans-serif", lang);
        match = FcFontMatch(nullptr, standIn, &result);
        FcPatternDestroy(standIn);
    }
    if (match) {
        FcPattern* full = FcFontRenderPrepare(nullptr, match, match);
        add(full ? full : match);
        if (full) FcPatternDestroy(full);
        FcPatternDestroy(match);
    }

    // Then every face fontconfig ranks for the language, to draw what the first face lacks.
    FcPattern* fallback = makePattern("sans-serif", lang);
    // FcTrue leaves out fonts that add no characters to those ranked before them. The limit of 48
    // counts the first face too.
    if (FcFontSet* set = FcFontSort(nullptr, fallback, FcTrue, nullptr, &result)) {
        for (int i = 0; i < set->nfont && chain.faces.size() < 48; ++i) add(set->fonts[i]);
        FcFontSetDestroy(set);
    }
    FcPatternDestroy(fallback);
    if (chain.faces.empty()) SDL_Log("no font found for \"%s\" (%s)", font.c_str(), lang.c_str());
    return chain;
}

// Opens a face once per pixel size; the Face keeps the font until the metrics are destroyed. A
// failure is kept as null, so it is logged once and not tried again, and callers must check for
// null.
TTF_Font* SdlTextMetrics::open(Face& face, int pixelSize) {
    auto it = face.sizes.find(pixelSize);
    if (it != face.sizes.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (font)
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    else
        SDL_Log("cannot open font %s: %s", face.file.c_str(), TTF_GetError());
    face.sizes[pixelSize] = font;
    return font;
}

// The charset test is cheap and needs no font opened, so only likely faces are loaded. The font
// itself then has the last word on whether the glyph is there. Null means no face of the chain can
// draw c.
SdlTextMetrics::Face* SdlTextMetrics::faceFor(Chain& chain, char32_t c, int pixelSize) {
    for (Face* f : chain.faces) {
        if (!FcCharSetHasChar(f->charset, c)) continue;
        TTF_Font* font = open(*f, pixelSize);
        if (font && TTF_GlyphIsProvided32(font, c)) return f;
    }
    return nullptr;
}

// Han characters are shared by Chinese and Japanese, so a text's kana decides: "日本の" is "ja", "日本"
// alone "zh_Hans". Han only sets a flag, because kana may still follow. When the game's own
// language is one of the two, it wins without a look at the text.
std::string SdlTextMetrics::languageFor(const std::string& text) const {
    if (language_ == "ja" || language_ == "zh_Hans") return language_;
    bool han = false;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = nextCodePoint(text, i);
        if (isKana(c)) return "ja";
        han = han || isHan(c);
    }
    return han ? "zh_Hans" : language_;
}

// Splits a line into stretches drawn with one face each. If the first face lacks Han, "Hi, 日本"
// becomes "Hi, " and "日本". Characters that draw nothing are dropped without ending the run, so
// "a", U+200B, "b" stays one run "ab".
std::vector<SdlTextMetrics::Run> SdlTextMetrics::runs(Chain& chain, const std::string& line, int pixelSize) {
    std::vector<Run> out;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t start = i;
        char32_t c = nextCodePoint(line, i);
        if (drawsNothing(c)) continue;
        Face* f = nullptr;
        // Asks the charset only, since the run's face has already been opened at this size by
        // faceFor.
        if (!out.empty() && isNeutral(c) && FcCharSetHasChar(out.back().face->charset, c))
            f = out.back().face;
        if (!f) f = faceFor(chain, c, pixelSize);
        if (!f) continue;  // no face has it: leave it out rather than draw a box
        if (out.empty() || out.back().face != f) out.push_back({f, {}});
        out.back().utf8.append(line, start, i - start);
    }
    return out;
}

// Adds up the runs' widths in whole pixels at pixelSize; a run that cannot be measured counts as
// zero. Drawing advances by the same widths.
float SdlTextMetrics::lineWidth(Chain& chain, const std::string& line, int pixelSize) {
    int total = 0;
    for (const Run& run : runs(chain, line, pixelSize)) {
        int w = 0, h = 0;
        if (TTF_Font* font = open(*run.face, pixelSize);
            font && TTF_SizeUTF8(font, run.utf8.c_str(), &w, &h) == 0)
            total += w;
    }
    return static_cast<float>(total);
}

// One spacing serves all lines: the largest among the first face and every face used, so a taller
// fallback face in one line spaces them all. With no usable font it is 1.25 times the size, 25 for
// 20 pixels.
float SdlTextMetrics::lineSkip(Chain& chain, const std::vector<std::string>& lines, int pixelSize) {
    int skip = 0;
    if (!chain.faces.empty())
        if (TTF_Font* font = open(*chain.faces.front(), pixelSize)) skip = TTF_FontLineSkip(font);
    for (const auto& line : lines)
        for (const Run& run : runs(chain, line, pixelSize))
            if (TTF_Font* font = open(*run.face, pixelSize)) skip = std::max(skip, TTF_FontLineSkip(font));
    return skip > 0 ? static_cast<float>(skip) : static_cast<float>(pixelSize) * 1.25f;
}

TextLayout SdlTextMetrics::layout(const std::string& text, const std::string& font, float size,
                                  float wrapWidth) {
    // A scene lays out the same captions and labels each time it is built: each is measured once.
    std::string key = language_ + '\0' + font + '\0';
    // The floats go in as raw bytes, so sizes that differ at all get entries of their own. Their
    // length is fixed, so the text can follow without a separator.
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    key.append(reinterpret_cast<const char*>(&wrapWidth), sizeof wrapWidth);
    key += text;
    if (const auto known = layouts_.find(key); known != layouts_.end()) return known->second;
    // A full cache is emptied whole, which bounds its growth. Layouts are returned by value, so
    // those handed out earlier are unaffected.
    if (layouts_.size() >= maxKeptLayouts) layouts_.clear();
    return layouts_.emplace(std::move(key), measure(text, font, size, wrapWidth)).first->second;
}

TextLayout SdlTextMetrics::measure(const std::string& text, const std::string& font, float size,
                                   float wrapWidth) {
    TextLayout out;
    // Fonts open at whole pixel sizes, so text is measured at the nearest one and scaled back:
    // size 13.4 is measured at 13 and multiplied by about 1.03. The minimum of 1 also keeps the
    // division below from dividing by zero.
    int pixelSize = std::max(1, static_cast<int>(std::lround(size)));
    float toSize = size / static_cast<float>(pixelSize);
    std::string language = languageFor(text);
    Chain& ch = chain(font, language);
    // The lines that fit are measured again for the layout's width: each once.
    std::unordered_map<std::string, float> measured;
    auto widthOf = [&](const std::string& line) {
        auto known = measured.find(line);
        if (known == measured.end()) known = measured.emplace(line, lineWidth(ch, line, pixelSize)).first;
        return known->second;
    };

    if (!text.empty()) {
        // One entry per byte, not per character; indexes into breaks and text are the same.
        std::vector<char> breaks(text.size());
        // Only the two-letter language is passed on: "zh-cn" becomes "zh".
        std::string breakLanguage = standardLanguage(language).substr(0, 2);
        set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), breakLanguage.c_str(),
                            breaks.data());
        // Must come before the cuts are gathered, as they are read from breaks.
        holdLineStarts(text, language, breaks);
        auto fits = [&](std::size_t from, std::size_t to) {
            return widthOf(trimmedLine(text, from, to)) * toSize <= wrapWidth;
        };
        std::size_t paragraph = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Lines are emitted only at a mandatory break. This relies on libunibreak marking the
            // end of the text as one; otherwise the last paragraph would be lost.
            if (breaks[i] != LINEBREAK_MUSTBREAK) continue;
            std::size_t end = i + 1;
            // A width of zero or less means no wrapping: each paragraph is one line.
            if (wrapWidth <= 0) {
                out.lines.push_back(trimmedLine(text, paragraph, end));
                paragraph = end;
                continue;
            }
            // Greedy filling: each line takes as many break-separated pieces as fit; a piece longer than
            // the width stands on a line of its own.
            std::vector<std::size_t> cuts;
            // A cut is the offset just past a break. The paragraph's last byte is left to the push
            // of end below, so end appears once and always comes last.
            for (std::size_t k = paragraph; k + 1 < end; ++k)
                if (breaks[k] == LINEBREAK_ALLOWBREAK) cuts.push_back(k + 1);
            cuts.push_back(end);
            std::size_t start = paragraph, best = paragraph;  // best == start: nothing fits yet
            // With room for six equal letters, "aaa bb cccccc" has cuts 4, 7 and 13. The first two
            // fit, so best is 7; 13 does not, so "aaa bb" is emitted and start becomes 7. The same
            // cut is then tried again from there and fits. After such an emission best equals
            // start, so the next pass must move k on and the loop ends.
            for (std::size_t k = 0; k < cuts.size();) {
                if (fits(start, cuts[k])) {
                    best = cuts[k++];
                } else if (best > start) {
                    out.lines.push_back(trimmedLine(text, start, best));
                    start = best;
                } else {
                    out.lines.push_back(trimmedLine(text, start, cuts[k]));
                    start = best = cuts[k++];
                }
            }
            // After a piece too long for the width, best equals start and nothing is left over, so
            // no empty line is added.
            if (best > start) out.lines.push_back(trimmedLine(text, start, best));
            paragraph = end;
        }
    }
    // Empty text still counts as one line, so it gets the height of a line and a width of zero.
    if (out.lines.empty()) out.lines.emplace_back();
    // The width is that of the widest line, which can exceed wrapWidth when a single piece did not
    // fit.
    for (const auto& line : out.lines) out.width = std::max(out.width, widthOf(line) * toSize);
    out.height = lineSkip(ch, out.lines, pixelSize) * toSize * static_cast<float>(out.lines.size());
    return out;
}

// Draws lines already broken, in white, into one surface at a whole pixel size; nothing is wrapped
// or scaled here. The surface stays null when there is nothing to draw or it cannot be created, so
// callers must check it.
RenderedText SdlTextMetrics::render(const std::vector<std::string>& lines, const std::string& font,
                                    int pixelSize, TextAlign align) {
    RenderedText out;
    std::string all;
    // The language is judged from all lines together, so a line of Han alone shares its faces with
    // a line that has kana.
    for (const auto& line : lines) all += line;
    Chain& ch = chain(font, languageFor(all));
    pixelSize = std::clamp(pixelSize, 1, 1024);

    std::vector<std::vector<Run>> lineRuns;
    std::vector<float> widths;
    float maxWidth = 0;
    int ascent = 0, descent = 0;
    for (const auto& line : lines) {
        lineRuns.push_back(runs(ch, line, pixelSize));
        widths.push_back(lineWidth(ch, line, pixelSize));
        maxWidth = std::max(maxWidth, widths.back());
        for (const Run& run : lineRuns.back())
            if (TTF_Font* f = open(*run.face, pixelSize)) {
                ascent = std::max(ascent, TTF_FontAscent(f));
                // SDL_ttf gives the descent as a negative number; it is kept here as a positive
                // depth below the baseline.
                descent = std::max(descent, -TTF_FontDescent(f));
            }
    }
    out.lineHeight = lineSkip(ch, lines, pixelSize);
    // The line height is already set, so blank text still reports its spacing. Past this point
    // there is at least one line, so lines.size() - 1 below cannot wrap around.
    if (maxWidth <= 0) return out;
    int skip = static_cast<int>(out.lineHeight);
    // The last line may reach below its spacing. With two lines, skip 20, ascent 18 and descent 6,
    // the surface is 44 high rather than 40, so no tails are cut off.
    int height = std::max(skip * static_cast<int>(lines.size()),
                          skip * static_cast<int>(lines.size() - 1) + ascent + descent);
    out.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(std::ceil(maxWidth)), height, 32,
                                                     SDL_PIXELFORMAT_RGBA32));
    if (!out.surface) return out;
    SDL_FillRect(out.surface.get(), nullptr, 0);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines are placed within the widest one: at 60 wide against 100, a line starts at 0, 20
        // or 40.
        float x = align == TextAlign::left     ? 0
                  : align == TextAlign::center ? (maxWidth - widths[i]) / 2
                                               : maxWidth - widths[i];
        // The largest ascent of all faces sets the first baseline, so the tallest still starts
        // inside the surface.
        int baseline = static_cast<int>(i) * skip + ascent;
        for (const Run& run : lineRuns[i]) {
            TTF_Font* f = open(*run.face, pixelSize);
            if (!f) continue;
            SurfacePtr glyphs(TTF_RenderUTF8_Blended(f, run.utf8.c_str(), white));
            int w = 0, h = 0;
            // The pen moves by the measured width, as in lineWidth, even if the run failed to
            // draw; the runs after it keep their places.
            TTF_SizeUTF8(f, run.utf8.c_str(), &w, &h);
            if (glyphs) {
                // Blending white onto transparent black leaves premultiplied pixels, as textures are kept.
                SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
                // Faces of different ascents share the baseline: with it at 18, a face of ascent
                // 15 has its top at 3.
                SDL_Rect at{static_cast<int>(std::lround(x)), baseline - TTF_FontAscent(f), 0, 0};
                SDL_BlitSurface(glyphs.get(), nullptr, out.surface.get(), &at);
            }
            x += static_cast<float>(w);
        }
    }
    return out;
}

// Lists the characters no face of the chain can draw, in text order and once for each occurrence.
// These are the ones runs leaves out. Faces are tried at 20 pixels, which opens and keeps that
// size.
std::vector<char32_t> SdlTextMetrics::missingGlyphs(const std::string& text, const std::string& font) {
    std::vector<char32_t> missing;
    Chain& ch = chain(font, languageFor(text));
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = nextCodePoint(text, i);
        if (!drawsNothing(c) && !faceFor(ch, c, 20)) missing.push_back(c);
    }
    return missing;
}

// The text serves only to choose the language, and so the chain; c need not occur in it. An empty
// string means no face has c.
std::string SdlTextMetrics::faceFileFor(char32_t c, const std::string& text, const std::string& font) {
    Face* f = faceFor(chain(font, languageFor(text)), c, 20);
    return f ? f->file : std::string();
}

}  // namespace platform
