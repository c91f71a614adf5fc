// The field guide to mushrooms, shown as an open book of eleven two-page spreads, one scene per spread
// (journal_page1 to journal_page11). What every spread has in common lives here: the static spread and the
// animated page turn that the heads-up display's arrows start, at the end of which the neighbouring spread's
// scene replaces this one.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "aids/aids.h"

namespace creek {

// The book's geometry, the same on every spread (design units).
namespace book {
inline constexpr float spineX = 480;      // where the two pages meet; every turn ends here
inline constexpr float leftEdgeX = 86;    // outer edge of the left page: a backward turn starts here
inline constexpr float rightEdgeX = 874;  // outer edge of the right page: a forward turn starts here
inline constexpr float pageWidth = 394;
inline constexpr float bottomY = 627;  // bottom edge of both pages, and the height of the turn's pivot
inline constexpr Size pageSize{394, 612};
}  // namespace book

// The art of one side of a spread: "images/kv_mushroombook_<page id>_<side>.jpg".
std::string journalPageArt(const std::string& pageId, const std::string& side);

inline constexpr int highlightPointCount = 66;

// One page turn: the layers it lays over the spread and the per-frame step that bends them after the driver,
// an invisible marker whose x the turn moves from the outer edge of a page to the spine in 1050 ms.
class PageTurn {
  public:
    enum class Way { forward, backward };

    // Lays the turn layer over the top of the page's group and starts the driver; `end` runs when the driver
    // reaches the spine. `leafArt` is the back of the turning page, `revealedArt` what it uncovers.
    PageTurn(SceneKit& kit, Way way, const std::string& leafArt, const std::string& revealedArt,
             std::function<void()> end);
    ~PageTurn();
    PageTurn(const PageTurn&) = delete;
    PageTurn& operator=(const PageTurn&) = delete;

    // The per-frame steps of the two directions: every layer follows the driver's x.
    void animatePageTurnNext();
    void animatePageTurnPrev();

    Way way() const { return way_; }
    bool turning() const { return turning_; }
    // The point of the highlight table that the highlight mask takes on the next frame (1 to 66).
    int highlightIndex() const { return highlightIndex_; }
    static const std::array<platform::Point, highlightPointCount>& highlightPoints(Way way);

    // Bottom to top inside `layer`: the revealed layer, the shadow layer, the leaf layer (holding the leaf,
    // which holds the leaf's art), the highlight layer and the driver.
    platform::Ptr<platform::Group> layer, revealed, shadowLayer, leafLayer, leaf, highlightLayer;
    platform::Ptr<platform::Image> revealedArt, shadow, leafArt, highlight;
    platform::Ptr<platform::Rect> driver;

    // What sets the two directions apart (journal_page.cpp).
    struct Constants;

  private:
    void step(const Constants& constants);
    void finish();

    SceneKit& kit_;
    const Way way_;
    bool turning_ = false;
    int highlightIndex_ = 1;
    platform::ListenerId listener_ = 0;
    Done hold_;
    std::function<void()> end_;
};

// A spread's scene: the background, the two page images, the page's own overlays above them; the heads-up
// display's arrows call the two turn operations after they have moved userSettings[6].
class JournalPage : public KitScene {
  public:
    // `number` is the page's place in the book: its page id is "page<number>".
    JournalPage(Game& game, int number);

    void goToNextJournalPage(const std::string& pageId) override;
    void goToPrevJournalPage(const std::string& pageId) override;

    // The turn under way or played (a page plays at most one); nullptr before.
    PageTurn* pageTurn() const { return turn_.get(); }
    const std::string& pageId() const { return pageId_; }

  protected:
    void build(SceneKit& kit) final;
    // What this spread adds above its two page images.
    virtual void buildOverlays(SceneKit& kit) = 0;
    // The incoming spread's right art that a forward turn uncovers.
    virtual std::string revealedRightArt(const std::string& pageId) const;

  private:
    void turn(PageTurn::Way way, const std::string& leafArt, const std::string& revealedArt);

    const std::string pageId_;
    std::unique_ptr<PageTurn> turn_;
};

}  // namespace creek
