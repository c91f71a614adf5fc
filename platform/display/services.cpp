/*
 * Answers two questions for the display tree without decoding pixels or loading fonts: how large
 * an image file is, and how a text breaks into lines. An image name goes through a per-folder name
 * list, then a header parser picked by the file's first byte, and the outcome is cached in the
 * library. Text is split at newlines, decoded from UTF-8 into characters of two fixed widths,
 * gathered into unbreakable words and packed greedily into lines. The caches are filled on first
 * use and not refreshed, and the language must be set before a layout that depends on it.
 */
#include "platform/display/services.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace platform {

// ---- Images ----

std::optional<Size> ImageLibrary::imageSize(const std::string& file) {
    // Failures are cached like sizes, so a file that appears after the first request still counts
    // as absent for this library. The key is the name as passed in, not the resolved path.
    auto it = sizes_.find(file);
    if (it == sizes_.end()) {
        const auto path = resolve(file);
        it = sizes_.emplace(file, Entry{listed(path) ? readImageSize(path) : std::nullopt}).first;
    }
    return it->second.size;
}

// A scene asks after hundreds of pictures, most of them in one folder: the folder is read once, and a name
// it does not hold is missing without a try to open it.
bool ImageLibrary::listed(const std::filesystem::path& path) {
    // Names are compared exactly, so a different letter case counts as absent even where the file
    // system would open the file.
    auto folder = folders_.find(path.parent_path().string());
    if (folder == folders_.end()) {
        std::unordered_set<std::string> names;
        std::error_code error;
        // The error_code forms don't throw: a folder that is absent or can't be read yields an
        // empty set, and that set is cached too.
        for (std::filesystem::directory_iterator entry(path.parent_path(), error), end;
             !error && entry != end; entry.increment(error))
            names.insert(entry->path().filename().string());
        folder = folders_.emplace(path.parent_path().string(), std::move(names)).first;
    }
    return folder->second.contains(path.filename().string());
}

const LightMap* ImageLibrary::lightMap(const std::string&) { return nullptr; }

namespace {

std::uint32_t bigEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

std::optional<Size> pngSize(std::istream& in) {
    // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4).
    std::array<unsigned char, 24> h{};
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return std::nullopt;
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature.begin(), signature.end(), h.begin())) return std::nullopt;
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return std::nullopt;
    std::uint32_t w = bigEndian(&h[16], 4), hgt = bigEndian(&h[20], 4);
    // Up to 1 << 24 a float holds every whole number exactly, so the conversion to Size loses
    // nothing.
    if (w == 0 || hgt == 0 || w > 1u << 24 || hgt > 1u << 24) return std::nullopt;
    return Size{static_cast<float>(w), static_cast<float>(hgt)};
}

std::optional<Size> jpegSize(std::istream& in) {
    // The cast through unsigned char keeps a 0xFF byte at 255, distinct from the -1 that means the
    // end of the file.
    auto get = [&in]() -> int {
        char c;
        return in.get(c) ? static_cast<unsigned char>(c) : -1;
    };
    if (get() != 0xFF || get() != 0xD8) return std::nullopt;
    // Walks from segment to segment until a frame header gives the size; running out of bytes ends
    // the loop through the -1 from get.
    for (;;) {
        int b = get();
        if (b < 0) return std::nullopt;
        if (b != 0xFF) continue;  // tolerate stray bytes between segments
        int marker = get();
        while (marker == 0xFF) marker = get();                                    // fill bytes
        if (marker < 0 || marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame header first
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;       // markers without length
        std::array<unsigned char, 2> lenBytes{};
        if (!in.read(reinterpret_cast<char*>(lenBytes.data()), 2)) return std::nullopt;
        std::uint32_t length = bigEndian(lenBytes.data(), 2);
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie inside the frame header range but are not frame headers, so they are
        // skipped by length like other segments.
        bool frameHeader =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            std::array<unsigned char, 5> f{};  // precision, height, width
            // The length counts its own two bytes, so 7 is the least that covers the five read
            // here. Height is stored before width.
            if (length < 7 || !in.read(reinterpret_cast<char*>(f.data()), f.size())) return std::nullopt;
            std::uint32_t hgt = bigEndian(&f[1], 2), w = bigEndian(&f[3], 2);
            if (w == 0 || hgt == 0) return std::nullopt;
            return Size{static_cast<float>(w), static_cast<float>(hgt)};
        }
        // Two bytes of the length are already consumed, so a segment of length 16 has 14 left to
        // skip.
        if (!in.seekg(length - 2, std::ios::cur)) return std::nullopt;
    }
}

}  // namespace

std::optional<Size> readImageSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The type comes from the content, not the extension. Peeking leaves the byte in the stream,
    // as both parsers check the signature from its start.
    int first = in.peek();
    if (first == 0x89) return pngSize(in);
    if (first == 0xFF) return jpegSize(in);
    return std::nullopt;
}

// ---- Text ----

namespace {

// Decodes one UTF-8 sequence at text[i]; invalid bytes count as one character each.
char32_t decode(const std::string& text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    std::size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // Covers ASCII, a stray continuation byte and a sequence cut off by the end of the text; the
    // check also keeps the reads below in range.
    if (extra == 0 || i + extra >= text.size()) {
        ++i;
        return c;
    }
    char32_t cp = c & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
        unsigned char cc = byte(i + k);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return c;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

struct Piece {
    std::string text;
    float width = 0;
};

}  // namespace

bool mayStartLine(char32_t c, std::string_view language) {
    constexpr std::u32string_view closing = U"、。，．・：；？！）」』】〕〉》］｝〙〗〟";
    if (closing.find(c) != std::u32string_view::npos) return false;
    // Only the exact code "ja" turns on the kana rule; the closing marks above apply in every
    // language.
    if (language != "ja") return true;
    constexpr std::u32string_view hangingKana = U"ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々";
    return hangingKana.find(c) == std::u32string_view::npos && !(c >= 0x31F0 && c <= 0x31FF);  // ㇰ to ㇿ
}

TextLayout FixedTextMetrics::layout(const std::string& text, const std::string&, float size,
                                    float wrapWidth) {
    const float narrow = 0.5f * size, wide = size;
    TextLayout out;
    std::size_t pos = 0;
    for (;;) {
        std::size_t end = text.find('\n', pos);
        std::string paragraph = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);

        // Words with the blanks before them; a break may fall before any word.
        std::vector<std::pair<Piece, Piece>> words;  // (blanks, word)
        Piece blanks, word;
        bool lastWide = false;
        // Ends the current word and stores it with the blanks before it. With no word pending the
        // blanks are kept, so a run of them adds up, and those left after the last flush are the
        // paragraph's trailing ones.
        auto flush = [&] {
            if (!word.text.empty()) words.push_back({blanks, word});
            if (!word.text.empty()) blanks = {};
            word = {};
        };
        for (std::size_t i = 0; i < paragraph.size();) {
            std::size_t from = i;
            char32_t c = decode(paragraph, i);
            std::string bytes = paragraph.substr(from, i - from);
            if (c == ' ' || c == '\t') {
                flush();
                blanks.text += bytes;
                blanks.width += narrow;
                lastWide = false;
                continue;
            }
            bool w = isWide(c);
            // A wide character next to a narrow one stays in the same word, since only a wide pair
            // may be split. When mayStartLine refuses, c joins the word before it and the two wrap
            // together.
            if (w && lastWide && mayStartLine(c, language_)) flush();  // a break between two wide characters
            word.text += bytes;
            word.width += w ? wide : narrow;
            lastWide = w;
        }
        flush();

        std::string line;
        float lineWidth = 0;
        bool lineEmpty = true;
        for (const auto& [gap, w] : words) {
            // At size 20, "ab cd" needs 20 + 10 + 20 = 50: it fits a wrap width of 50, while 40
            // gives "ab" and "cd". The small slack absorbs float rounding in the sums. A wrap
            // width of 0 or less never wraps, and the first word is placed however wide it is.
            if (!lineEmpty && wrapWidth > 0 && lineWidth + gap.width + w.width > wrapWidth + 1e-3f) {
                out.lines.push_back(line);
                out.width = std::max(out.width, lineWidth);
                line = w.text;
                lineWidth = w.width;
                continue;
            }
            line += gap.text + w.text;
            lineWidth += gap.width + w.width;
            lineEmpty = false;
        }
        // These are added without a wrap check, so they can carry a line past the wrap width.
        line += blanks.text;  // trailing blanks of the paragraph
        lineWidth += blanks.width;
        out.lines.push_back(line);
        out.width = std::max(out.width, lineWidth);

        if (end == std::string::npos) break;
        // After a final newline pos equals the text's size, which substr accepts, so "a\n" gives
        // two lines, the second empty.
        pos = end + 1;
    }
    out.height = 1.25f * size * static_cast<float>(out.lines.size());
    return out;
}

}  // namespace platform
