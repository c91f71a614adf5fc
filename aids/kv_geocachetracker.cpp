/*
 * Runs the tracker's screen: a map with the player's tile and the geocache's dot, and a close-up
 * of that tile composed from a picture and overlays picked by game state. build() reads the tile
 * once and lays out both views, then starts the idle loops. One tap area switches between zoomIn()
 * and zoomOut(), which cross-fade the views and hold the kit until their wobble has died down. The
 * buttons' alpha records which way the next tap goes, while the map view's alpha gates texts and
 * sounds.
 */
#include "aids/kv_geocachetracker.h"

namespace creek {

namespace {

using platform::BlendMode;
using platform::FilterKind;

bool on(const Game& game, int slot) { return game.gameData[slot].boolean(); }

// Hands back the image it was given, so that it can wrap the call that creates one.
platform::Ptr<platform::Image> additive(platform::Ptr<platform::Image> image) {
    image->blendMode = BlendMode::additive;
    return image;
}

void setScale(platform::DisplayObject& obj, float scale) { obj.xScale = obj.yScale = scale; }

// An undrawn circle that takes touches.
platform::Ptr<platform::Circle> tapCircle(Game& game, platform::Group* parent, Pos centre, float radius) {
    auto circle = game.engine.display.newCircle(parent, centre.x, centre.y, radius);
    circle->alpha = 0;
    return circle;
}

}  // namespace

// Built on the first call and shared afterwards; the conditions take the game as a parameter, so
// the table itself holds no state of a particular game. Row order is drawing order within a tile.
// Rows that replace each other need conditions that exclude each other: on tile 14 both panels
// require beaconPanelOpened, and wagonWheelTaken decides between them.
const std::vector<KvGeocacheTracker::Overlay>& KvGeocacheTracker::overlays() {
    static const std::vector<Overlay> table = {
        {14,
         "kv_geocachetracker_panel1.jpg",
         {-186, -1},
         {},
         [](const Game& g) { return on(g, beaconPanelOpened) && !on(g, wagonWheelTaken); }},
        {14,
         "kv_geocachetracker_panel2.jpg",
         {-186, -1},
         {},
         [](const Game& g) { return on(g, beaconPanelOpened) && on(g, wagonWheelTaken); }},
        {30,
         "kv_geocachetracker_vasebottom.jpg",
         {-228, 44},
         {},
         [](const Game& g) { return !on(g, brokenVaseTaken); }},
        {30,
         "kv_geocachetracker_boat.jpg",
         {-2, 44},
         {},
         [](const Game& g) { return !on(g, newspaperBoatTaken); }},
        {30,
         "kv_geocachetracker_porcupine.jpg",
         {230, 44},
         {},
         [](const Game& g) { return !on(g, porcupineTaken); }},
        {31,
         "kv_geocachetracker_smvasebottom.jpg",
         {-277, 72},
         {},
         [](const Game& g) { return !on(g, brokenVaseTaken); }},
        {31,
         "kv_geocachetracker_smboat.png",
         {-192, 72},
         {},
         [](const Game& g) { return !on(g, newspaperBoatTaken); }},
        {31,
         "kv_geocachetracker_smporcupine.png",
         {-192, 72},
         {},
         [](const Game& g) { return !on(g, porcupineTaken); }},
        {33,
         "kv_geocachetracker_swan.jpg",
         {-128, -8},
         {},
         [](const Game& g) { return on(g, swanChasedOff); }},
        {34,
         "kv_geocachetracker_shard.jpg",
         {125, 18},
         {},
         [](const Game& g) { return !on(g, vaseShard1Taken); }},
        {40,
         "kv_geocachetracker_rockpile.jpg",
         {0, 0},
         sceneArtSize,
         [](const Game& g) { return !on(g, rockPileCleared); }},
        {41,
         "kv_geocachetracker_stone.jpg",
         {-132, -76},
         {},
         [](const Game& g) { return !on(g, skippingStoneTaken); }},
        {42,
         "kv_geocachetracker_boards.jpg",
         {325, 7},
         {},
         [](const Game& g) { return on(g, gooseBoxBoardsRemoved) && !on(g, birdBoxTaken); }},
        {42,
         "kv_geocachetracker_buriedbox.jpg",
         {325, 7},
         {},
         [](const Game& g) { return on(g, gooseBoxBoardsRemoved) && on(g, birdBoxTaken); }},
        {44,
         "kv_geocachetracker_metalbar.jpg",
         {295, -138},
         {},
         [](const Game& g) { return !on(g, metalBarTaken); }},
        {51,
         "kv_geocachetracker_toolchest.jpg",
         {-75, 26},
         {},
         [](const Game& g) { return !on(g, toolchestTaken); }},
        {51,
         "kv_geocachetracker_epoxy.jpg",
         {-192, 38},
         {},
         [](const Game& g) { return !on(g, epoxyTaken); }},
        {51,
         "kv_geocachetracker_truckdoor.jpg",
         {261, 41},
         {},
         [](const Game& g) { return on(g, truckDoorOpened); }},
        {58, "kv_geocachetracker_fire.jpg", {-69, 0}, {}, [](const Game& g) { return on(g, fireLit); }},
        {58,
         "kv_geocachetracker_waxpot.jpg",
         {10, -23},
         {},
         [](const Game& g) { return on(g, waxPotOnFire); }},
        {58,
         "kv_geocachetracker_brush.jpg",
         {170, -23},
         {},
         [](const Game& g) { return on(g, waxPotOnFire) && !on(g, waxBrushTaken); }},
        {59,
         "kv_geocachetracker_waterline2.jpg",
         {0, 0},
         sceneArtSize,
         [](const Game& g) { return on(g, waterlineLeverDown); }},
        {62,
         "kv_geocachetracker_wagongone.jpg",
         {51, 0},
         {},
         [](const Game& g) { return on(g, wagonWheelFitted); }},
        {64,
         "kv_geocachetracker_bottlecap1.jpg",
         {-10, 178},
         {},
         [](const Game& g) { return on(g, capGivenToHermit(1)); }},
        {64,
         "kv_geocachetracker_bottlecap2.jpg",
         {52, 158},
         {},
         [](const Game& g) { return on(g, capGivenToHermit(2)); }},
        {64,
         "kv_geocachetracker_bottlecap3.jpg",
         {18, 135},
         {},
         [](const Game& g) { return on(g, capGivenToHermit(3)); }},
        {64,
         "kv_geocachetracker_handout.jpg",
         {292, 42},
         {},
         [](const Game& g) {
             // The hand waits for all three caps: with 1 and 3 given and 2 missing this row stays
             // hidden, and it goes again once the soldiers are received.
             return on(g, capGivenToHermit(1)) && on(g, capGivenToHermit(2)) && on(g, capGivenToHermit(3)) &&
                    !on(g, toySoldiersReceived);
         }},
        {70,
         "kv_geocachetracker_boxtrap.jpg",
         {141, -7},
         Size{580, 328},
         [](const Game& g) { return on(g, boxTrapDown); }},
    };
    return table;
}

// Creation order is stacking order, so the zoom view starts out above the map view. startLoops()
// has to come last, because its loops animate objects created here.
void KvGeocacheTracker::build(SceneKit& kit) {
    auto& display = game.engine.display;
    // Kept for the whole visit: the position dot, the close-up and the geocache check in both
    // zooms use this one value and so always agree.
    tile_ = currentMapTile(game);
    kit.background("images/kv_geocachetracker_bg.jpg");

    // Both views live in this masked group, which keeps them inside the mask's shape even at twice
    // their size during a zoom.
    screen = kit.maskedGroup("images/kv_geocachetracker_bggroupmask.jpg");
    mapView = kit.group(screen.get());
    mapPicture = kit.image("images/kv_geocachetracker_bg1.jpg", sceneCentre, sceneArtSize, mapView.get());
    cacheDot = kit.image("images/kv_geocachetracker_cachedot.png", {736, 235}, {}, mapView.get());
    kit.spot("the geocache's dot", tapCircle(game, mapView.get(), {736, 235}, 60), [this] {
        // Only a fully shown map answers; during a fade or under the close-up the alpha is below 1
        // and the tap says nothing. Returning false lets the tap go further.
        if (mapView->alpha == 1) game.popText(147);
        return false;
    });
    miniMap = kit.group(mapView.get());
    miniMap->x = miniMapOrigin.x;
    miniMap->y = miniMapOrigin.y;
    ring = kit.image("images/mapring.png", {}, {}, miniMap.get());
    positionDot = kit.image("images/mapdot.png", {}, {}, miniMap.get());
    // These coordinates are relative to the mini-map, which is why zoomIn() adds miniMapOrigin to
    // them. The placing must precede the tap circle below, which takes its centre from the dot.
    placeOnTile(*positionDot, *ring, cellCentre(tile_, miniMapCell));
    // The position dot's text is the one tap of the screen that goes no further.
    kit.spot("where you are", tapCircle(game, miniMap.get(), {positionDot->x, positionDot->y}, 60), [this] {
        if (mapView->alpha == 1) game.popText(146);
    });

    // The tile's picture and its overlays share one snapshot, so the filter that zoomIn() puts on
    // it wobbles them as a single image.
    zoomView = display.newSnapshot(screen.get(), sceneArtSize.width, sceneArtSize.height);
    zoomView->x = sceneCentre.x;
    zoomView->y = sceneCentre.y;
    zoomView->alpha = 0;
    composeZoomView(tile_);

    zoomInButton = additive(kit.image("images/kv_geocachetracker_zoominbtn.png", {812, 519}));
    zoomOutButton = additive(kit.image("images/kv_geocachetracker_zoomoutbtn.png", {812, 519}));
    setScale(*zoomInButton, 0.8f);
    setScale(*zoomOutButton, 0.8f);
    // From here on exactly one of the two buttons has alpha 1, and the tap area below depends on
    // that.
    zoomOutButton->alpha = 0;
    cacheDots = kit.overlay("images/kv_geocachetracker_cachedots.png", {70, 320}, false);

    auto lines = kit.maskedGroup("images/kv_geocachetracker_linegroupmask.jpg");
    additive(kit.image("images/kv_geocachetracker_lines.png", sceneCentre, sceneArtSize, lines.get()));
    scanLine =
        additive(kit.image("images/kv_geocachetracker_line.png", {480, -320}, Size{1440, 184}, lines.get()));

    kit.spot("zoom in or out", Box{200, 200, {812, 519}}, [this] {
        // Both buttons sit on the same spot, so one box serves them. Their alpha is switched in
        // one step at the start of a zoom, not faded, and so is a reliable sign of the current
        // view.
        zoomInButton->alpha == 1 ? zoomIn() : zoomOut();
        return false;
    });
    kit.spot("the caches nearby", tapCircle(game, view.get(), {70, 320}, 140), [this] {
        // The dots reach alpha 1 only after a zoom in on the geocache's tile; elsewhere this area
        // stays silent.
        if (cacheDots->alpha == 1) game.popText(145);
        return false;
    });
    startLoops();
}

// Called once, from build(), so the close-up shows the game state as it was on entering the
// screen.
void KvGeocacheTracker::composeZoomView(int tile) {
    auto& display = game.engine.display;
    auto* picture = zoomView->group.get();
    display.newImageRect(picture, "images/kv_geocachetracker_" + std::to_string(tile) + ".jpg",
                         sceneArtSize.width, sceneArtSize.height);
    for (const auto& overlay : overlays()) {
        // On tile 30 with only the boat taken, the vase and the porcupine pass this test and the
        // boat's row is skipped.
        if (overlay.tile != tile || !overlay.shown(game)) continue;
        kit.image(std::string("images/") + overlay.image, overlay.offset, overlay.size, picture);
    }
    // Comes after the last picture, so that the redrawn snapshot contains the tile and all its
    // overlays.
    zoomView->invalidate();
}

void KvGeocacheTracker::startLoops() {
    pulseRing(kit, ring);
    kit.idleLoop([this](IdleLoop& loop) {
        // Checked once per blink: the dot goes on blinking during the close-up, but without its
        // sound.
        if (mapView->alpha == 1) game.playSFX("kv_sfx_geocachetracker_cachedot");
        // One blink takes 600 ms: out by 200, dark until 400, back by 600, where the second tween
        // starts the next cycle.
        loop.to(cacheDot, {{Prop::alpha, 0}}, {.time = 200});
        loop.to(cacheDot, {{Prop::alpha, 1}},
                {.time = 200, .delay = 400, .onComplete = [&loop] { loop.next(); }});
    });
    kit.idleLoop([this](IdleLoop& loop) {
        game.playSFX("kv_sfx_geocachetracker");
        // Without this reset the second sweep would run from 800 to 800 and the line would stand
        // still.
        scanLine->y = -320;
        loop.to(scanLine, {{Prop::y, 800}},
                {.time = 4000, .ease = Ease::inOutQuad, .onComplete = [&loop] { loop.next(); }});
    });
    // Plays once on entry and is no loop: the button settles from 0.8 to 0.75, while after a zoom
    // out it rests at 0.8.
    kit.to(zoomInButton, {{Prop::xScale, 0.75f}, {Prop::yScale, 0.75f}},
           {.time = 2000, .delay = 200, .ease = Ease::outElastic});
}

// Magnifies the map while the close-up fades in over the same 800 ms. At scale 2 a map point p
// lands at 2p plus the view's shift, so a shift of -p keeps it in place: for p = 300, 600 - 300 =
// 300.
void KvGeocacheTracker::zoomIn() {
    // Released by the wobble's tween at 2000 ms, the last to end; the button's bounce is over at
    // 1600.
    auto done = kit.hold();
    game.playSFX("kv_sfx_geocachetracker_zoomin");
    setScale(*mapView, 1);
    mapView->x = mapView->y = 0;
    // An earlier zoomOut() leaves this view at scale 2, so without the reset it would fade in
    // magnified on the second zoom.
    setScale(*zoomView, 1);
    zoomView->x = sceneCentre.x;
    zoomView->y = sceneCentre.y;
    zoomView->alpha = 0;

    zoomInButton->alpha = 0;
    zoomOutButton->alpha = 1;
    kit.to(zoomOutButton, {{Prop::xScale, 0.6f}, {Prop::yScale, 0.6f}}, {.time = 100});
    kit.to(zoomOutButton, {{Prop::xScale, 0.8f}, {Prop::yScale, 0.8f}},
           {.time = 1500, .delay = 100, .ease = Ease::outElastic});

    // Has to be set before the filterAmplitude tween below, which takes it from 500 down to 0.
    zoomView->filter = {.kind = FilterKind::wobble, .amplitude = 500};
    // Twice the size about the position dot, which stays where it is on the screen.
    kit.to(mapView,
           {{Prop::xScale, 2},
            {Prop::yScale, 2},
            {Prop::x, -(miniMapOrigin.x + positionDot->x)},
            {Prop::y, -(miniMapOrigin.y + positionDot->y)}},
           {.time = 800});
    // The map stays opaque for the first 400 ms, so the close-up is already partly in before the
    // map starts to go.
    kit.to(mapView, {{Prop::alpha, 0}}, {.time = 400, .delay = 400});
    kit.to(zoomView, {{Prop::alpha, 1}}, {.time = 800});
    kit.to(zoomView, {{Prop::filterAmplitude, 0}},
           {.time = 2000, .ease = Ease::outElastic, .onComplete = done});

    if (tile_ == geocacheTile) {
        // The flag is set on the first zoom only, whereas the dots light up on every zoom at this
        // tile.
        if (!kit.is(geocacheLocated)) kit.set(geocacheLocated);
        lightCacheDots();
    }
}

void KvGeocacheTracker::lightCacheDots() {
    kit.to(cacheDots, {{Prop::alpha, 1}}, {.time = 200});
    // A non-null pointer means that both loops exist, since they are created together. Later zooms
    // restart them; creating them again would leave several loops driving the same dots.
    if (cacheDotsTurn_) {
        cacheDotsTurn_->start();
        cacheDotsSound_->start();
        return;
    }
    cacheDotsTurn_ = &kit.idleLoop([this](IdleLoop& loop) {
        // 360 and 0 degrees look the same, so the reset is invisible and the dots seem to turn on
        // without end, 180 degrees in each 2000 ms half.
        cacheDots->rotation = 0;
        loop.to(cacheDots, {{Prop::xScale, 0.8f}, {Prop::yScale, 0.8f}, {Prop::rotation, 180}},
                {.time = 2000});
        loop.to(cacheDots, {{Prop::xScale, 1}, {Prop::yScale, 1}, {Prop::rotation, 360}},
                {.time = 2000, .delay = 2000, .onComplete = [&loop] { loop.next(); }});
    });
    // Heard only while the map view is not fully shown; the first start falls at the zoom's start, so the
    // first sound comes 600 ms later.
    cacheDotsSound_ = &kit.idleLoop([this](IdleLoop& loop) {
        if (mapView->alpha < 1) game.playSFX("kv_sfx_geocachetracker_cachedots");
        // With no property to change, the tween serves purely as a 600 ms timer between two
        // sounds.
        loop.to(cacheDots, {}, {.time = 600, .onComplete = [&loop] { loop.next(); }});
    });
}

void KvGeocacheTracker::zoomOut() {
    auto done = kit.hold();
    game.playSFX("kv_sfx_geocachetracker_zoomout");
    mapView->toFront();  // above the zoom view for the rest of the visit
    // zoomIn() left the map doubled and shifted towards the position dot; both are undone while it
    // is invisible, before it fades in.
    setScale(*mapView, 1);
    mapView->x = mapView->y = 0;
    mapView->alpha = 0;
    setScale(*zoomView, 1);
    zoomView->x = sceneCentre.x;
    zoomView->y = sceneCentre.y;

    zoomOutButton->alpha = 0;
    zoomInButton->alpha = 1;
    kit.to(zoomInButton, {{Prop::xScale, 0.6f}, {Prop::yScale, 0.6f}}, {.time = 100});
    kit.to(zoomInButton, {{Prop::xScale, 0.8f}, {Prop::yScale, 0.8f}},
           {.time = 1500, .delay = 100, .ease = Ease::outElastic});

    // The map picture alone wobbles; the dots stay still.
    mapPicture->filter = {.kind = FilterKind::wobble, .amplitude = 500};
    // The close-up grows about the scene's centre, so unlike the map in zoomIn() it needs no
    // shift.
    kit.to(zoomView, {{Prop::xScale, 2}, {Prop::yScale, 2}}, {.time = 800});
    kit.to(zoomView, {{Prop::alpha, 0}}, {.time = 400, .delay = 400});
    // Once this reaches 1, the map's texts and the blink's sound come back.
    kit.to(mapView, {{Prop::alpha, 1}}, {.time = 800});
    kit.to(mapPicture, {{Prop::filterAmplitude, 0}},
           {.time = 2000, .ease = Ease::outElastic, .onComplete = done});

    // The loops exist only after lightCacheDots() has run, and testing one pointer covers both.
    if (tile_ == geocacheTile && cacheDotsTurn_) {
        cacheDotsTurn_->stop();
        cacheDotsSound_->stop();
        kit.to(cacheDots, {{Prop::alpha, 0}}, {.time = 200});
    }
}

CREEK_SCENE("kv_geocachetracker", KvGeocacheTracker);

}  // namespace creek
