// The web addresses the front end opens: the two social buttons of the main menu and the store pages of the
// four titles on the other-games screens. They are settings of the build and live here only.
//
// Until the studio sets the real pages these are placeholders of our own. The system opens nothing but
// http and https addresses (platform::System::openURL), so a slip here cannot start anything else.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace creek::frontend {

// Main menu: the first social button goes to a page of our site that leads on to the network, the second to
// our page on that network.
inline constexpr std::array<std::string_view, 2> socialLinks = {
    "https://example.com/creekside/social/facebook",
    "https://example.com/creekside/social/twitter",
};

// One address per store the game is sold in.
struct StoreLinks {
    std::string_view apple, amazon, google;
};

// The four tiles of the other-games screens: upper left, upper right, lower right, lower left.
inline constexpr std::array<StoreLinks, 4> otherGameLinks = {{
    {"https://example.com/creekside/othergames/1/apple", "https://example.com/creekside/othergames/1/amazon",
     "https://example.com/creekside/othergames/1/google"},
    {"https://example.com/creekside/othergames/2/apple", "https://example.com/creekside/othergames/2/amazon",
     "https://example.com/creekside/othergames/2/google"},
    {"https://example.com/creekside/othergames/3/apple", "https://example.com/creekside/othergames/3/amazon",
     "https://example.com/creekside/othergames/3/google"},
    {"https://example.com/creekside/othergames/4/apple", "https://example.com/creekside/othergames/4/amazon",
     "https://example.com/creekside/othergames/4/google"},
}};

// The page of tile 1 to 4 in the build's store; nothing for a store we are not in (or a tile out of range).
constexpr std::optional<std::string_view> storeLink(int tile, std::string_view store) {
    if (tile < 1 || tile > static_cast<int>(otherGameLinks.size())) return std::nullopt;
    const auto& links = otherGameLinks[static_cast<std::size_t>(tile - 1)];
    if (store == "apple") return links.apple;
    if (store == "amazon") return links.amazon;
    if (store == "google") return links.google;
    return std::nullopt;
}

}  // namespace creek::frontend
