// No soft-lock: every step of the game written down as data (what it needs, what it gives), taken from the
// scenes, and a search over every order a player can take them in. From every state the player can reach,
// the finale must still be reachable: an item still needed can always still be had.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "shell/items.h"
#include "shell/slots.h"

namespace creek {
namespace {

// ---- The places, by what lets the player in

enum class Area {
    home,      // bedroom, front of the house, the gate, Geneva's porch
    porch2,    // Geneva's porch once she has her letters
    valley,    // beyond the forest gate: stairs, woods 1 and 2, the creek, the paths, the gazebo, the station
    culvert,   // inside the culvert, behind its grate
    swanSide,  // woods 3 and 4 and the mechanics' garage, past the swan
    upperPath,  // high paths 3 and 4, the cliff, the tunnel hub and the secret island, past the hornets' nest
    cliffFace,  // down the rigged rope
    farWoods,   // woods 5 to 7, the fire pit, the waterline, the waterfall, the hermit, the maple, the caves
    shack,      // inside the hermit's shack
    office,     // the ranger office
    behindFalls,  // behind the waterfall, over the raised walkway
    acrossGorge,  // over the fallen beaver tree
    cave,         // inside the cave, with the lantern lit
    hiddenCave,   // behind the heart lock
    safeSide,     // the blown safe, woods 8, the bike tree and the lookout
};

// The gates: an area is open when every slot of one of its alternatives is set.
struct Gate {
    Area area;
    std::vector<std::vector<int>> anyOf;
};
const std::vector<Gate> gates = {
    {Area::home, {{}}},
    {Area::porch2, {{loveLettersGiven}}},
    {Area::valley, {{forestGateUnlocked}}},
    {Area::culvert, {{forestGateUnlocked, culvertGrateOpened}}},
    {Area::swanSide, {{forestGateUnlocked, swanChasedOff}}},
    // The tunnel hub is first entered from high path 4: its other grates open only from below.
    {Area::upperPath, {{forestGateUnlocked, hornetsNestDestroyed}}},
    {Area::cliffFace, {{forestGateUnlocked, hornetsNestDestroyed, ropeRigged}}},
    // Woods 5 lies past the rock pile, or up the hub's second pipe.
    {Area::farWoods, {{forestGateUnlocked, rockPileCleared}, {forestGateUnlocked, hornetsNestDestroyed}}},
    {Area::shack, {{forestGateUnlocked, shackDoorOpened}}},
    {Area::office, {{forestGateUnlocked, officeDoorUnlocked}}},
    {Area::behindFalls, {{forestGateUnlocked, bridgeRaised}}},
    {Area::acrossGorge, {{forestGateUnlocked, beaverTreeChopped}}},
    {Area::cave, {{forestGateUnlocked, lanternLit}}},
    {Area::hiddenCave, {{forestGateUnlocked, lanternLit, heartLockOpened}}},
    {Area::safeSide, {{forestGateUnlocked, safeBlownOpen}}},
};

// ---- The steps

// One step: where it is taken, what it needs (slots set, slots clear, items in the satchel), and what it
// does (items used up, dropped when held, turned into others, added; slots set and cleared).
struct Step {
    const char* name;
    Area area = Area::valley;
    std::vector<int> needs{}, unless{}, holding{};
    std::vector<int> uses{}, drops{};
    std::vector<std::pair<int, int>> turns{};
    std::vector<int> gives{}, sets{}, clears{};
    bool finale = false;

    Step unlessAlso(int slot) && {
        unless.push_back(slot);
        return std::move(*this);
    }
};

// A take: the item is added and its slot set, once.
Step take(const char* name, Area area, int slot, int item, std::vector<int> needs = {}) {
    return {.name = name,
            .area = area,
            .needs = std::move(needs),
            .unless = {slot},
            .gives = {item},
            .sets = {slot}};
}
// A slot-only step done once, such as a lid or a door opened with no item.
Step once(const char* name, Area area, int slot, std::vector<int> needs = {}, std::vector<int> holding = {}) {
    return {.name = name,
            .area = area,
            .needs = std::move(needs),
            .unless = {slot},
            .holding = std::move(holding),
            .sets = {slot}};
}
// An item used up on a spot, setting its slot once.
Step useUp(const char* name, Area area, int item, int slot, std::vector<int> needs = {}) {
    return {.name = name,
            .area = area,
            .needs = std::move(needs),
            .unless = {slot},
            .holding = {item},
            .uses = {item},
            .sets = {slot}};
}

std::vector<Step> gameSteps() {
    using A = Area;
    std::vector<Step> s = {
        // Home: the cat, Geneva and the gate.
        take("cat food from the lost-cat sign", A::home, catFoodTaken, catFood),
        take("can opener from Geneva's porch", A::home, canOpenerTaken, canOpener),
        {.name = "can opened (pop-up 16)",
         .area = A::home,
         .unless = {catFoodOpened},
         .holding = {catFood, canOpener},
         .uses = {canOpener},
         .turns = {{catFood, openedCatFood}},
         .sets = {catFoodOpened}},
        {.name = "cat lured down with the opened can",
         .area = A::home,
         .unless = {catLuredDown},
         .holding = {openedCatFood},
         .turns = {{openedCatFood, tabbyCat}},
         .sets = {catLuredDown}},
        useUp("cat given to Geneva", A::home, tabbyCat, catGivenToGeneva),
        take("gate key from Geneva's hands", A::home, gateKeyTaken, gateKey, {catGivenToGeneva}),
        useUp("forest gate unlocked", A::home, gateKey, forestGateUnlocked),
        useUp("lunchbox given to Geneva", A::home, lunchbox, lunchboxGiven, {gateKeyTaken}),
        take("cookie from Geneva's hands", A::home, cookieTaken, cookie, {lunchboxGiven}),
        useUp("love letters given to Geneva", A::home, loveLetters, loveLettersGiven, {cookieTaken}),
        take("necklace half from Geneva's table", A::porch2, tableNecklaceTaken, tableNecklaceHalf),

        // The creek and the paths.
        take("vase shard 1 on the low path", A::valley, vaseShard1Taken, vaseShard1),
        take("bottle cap 1 from the soda crate", A::valley, bottleCap1Taken, bottleCap1),
        take("bottle cap 2 at the creek", A::valley, bottleCap2Taken, bottleCap2),
        take("broken vase in the gazebo", A::valley, brokenVaseTaken, brokenVase),
        take("newspaper boat in the gazebo", A::valley, newspaperBoatTaken, newspaperBoat),
        take("porcupine in the gazebo", A::valley, porcupineTaken, castIronPorcupine),
        take("metal bar by the culvert", A::valley, metalBarTaken, metalBar),
        useUp("swan chased off with the bugle", A::valley, bugle, swanChasedOff),
        take("skipping stone in woods 3", A::swanSide, skippingStoneTaken, skippingStone),
        useUp("flood beacon hit with the stone", A::valley, skippingStone, floodBeaconHit),
        once("beacon panel opened at the stairs", A::valley, beaconPanelOpened, {floodBeaconHit}),
        take("wagon wheel from the beacon panel", A::valley, wagonWheelTaken, wagonWheel,
             {beaconPanelOpened}),
        useUp("wheel fitted to the wagon", A::valley, wagonWheel, wagonWheelFitted),
        once("wagon rolled down", A::valley, wagonRolledDown, {wagonWheelFitted}),
        once("wagon's rock by the dam", A::valley, wagonRockByDam, {wagonWheelFitted}),
        // The bar stays for the other of its two jobs, and goes with the second.
        {.name = "dam blocked with the bar, rock pile still there",
         .needs = {wagonRockByDam},
         .unless = {damBlocked, rockPileCleared},
         .holding = {metalBar},
         .sets = {damBlocked}},
        {.name = "dam blocked with the bar, its last job",
         .needs = {wagonRockByDam, rockPileCleared},
         .unless = {damBlocked},
         .holding = {metalBar},
         .uses = {metalBar},
         .sets = {damBlocked}},
        {.name = "rock pile cleared with the bar, dam still open",
         .unless = {rockPileCleared, damBlocked},
         .holding = {metalBar},
         .sets = {rockPileCleared}},
        {.name = "rock pile cleared with the bar, its last job",
         .needs = {damBlocked},
         .unless = {rockPileCleared},
         .holding = {metalBar},
         .uses = {metalBar},
         .sets = {rockPileCleared}},
        // The sealed boat, set on the creek or launched at the key, comes to rest under it.
        {.name = "sealed boat set under the key",
         .unless = {boatUnderKey, boatLaunchedAtKey},
         .holding = {sealedBoat},
         .uses = {sealedBoat},
         .sets = {boatLaunchedAtKey, boatUnderKey}},
        useUp("fishing line cut with the knife", A::valley, pocketKnife, fishingLineCut, {boatUnderKey}),
        once("key dropped into the boat", A::valley, keyDroppedInBoat, {fishingLineCut}),
        once("boat carried to the culvert", A::valley, boatAtCulvert, {fishingLineCut, damBlocked}),
        take("old key from the boat at the grate", A::valley, oldKeyTaken, oldKey, {boatAtCulvert}),
        useUp("culvert grate opened with the old key", A::valley, oldKey, culvertGrateOpened),
        take("dynamite in the culvert", A::culvert, dynamiteTaken, dynamite),
        take("bottle rocket in the culvert", A::culvert, bottleRocketTaken, bottleRocket),
        take("vase shard 4 in the culvert", A::culvert, vaseShard4Taken, vaseShard4),
        useUp("rocket stood in the bottle", A::valley, bottleRocket, rocketInBottle),
        once("rocket lit with the glass", A::valley, rocketLaunched, {rocketInBottle}, {magnifyingGlass}),
        once("hornets' nest blown away", A::valley, hornetsNestDestroyed, {rocketLaunched}),
        useUp("rocks by the bottle broken with the hammer", A::valley, rockHammer, bottleRocksBroken,
              {rocketLaunched}),
        take("empty soda bottle freed", A::valley, sodaBottleTaken, emptySodaBottle, {bottleRocksBroken}),
        once("boards off the goose box", A::swanSide, gooseBoxBoardsRemoved),
        take("bird box dug up", A::swanSide, birdBoxTaken, birdBox, {gooseBoxBoardsRemoved}),
        once("bird box opened (pop-up 9)", A::home, birdBoxOpened, {}, {birdBox}),
        {.name = "magnifying glass from the bird box",
         .area = A::home,
         .needs = {birdBoxOpened},
         .unless = {magnifierTaken},
         .holding = {birdBox},
         .turns = {{birdBox, magnifyingGlass}},
         .sets = {magnifierTaken}},

        // Water: every water source fills alike (the creek, the pools, the falls).
        {.name = "vase filled with water",
         .holding = {repairedVase},
         .turns = {{repairedVase, vaseOfWater}},
         .sets = {vaseHoldsWater}},
        {.name = "maple sugar vase filled with water",
         .holding = {vaseOfMapleSugar},
         .turns = {{vaseOfMapleSugar, vaseOfSugarWater}},
         .sets = {vaseHoldsMapleSugar}},
        {.name = "soda bottle filled with water",
         .holding = {emptySodaBottle},
         .turns = {{emptySodaBottle, sodaBottleOfWater}},
         .sets = {sodaBottleHoldsWater}},

        // The station, its office and the garage.
        once("station door opened", A::valley, stationDoorOpened),
        take("tracker at the station", A::valley, trackerTaken, geocacheTracker, {stationDoorOpened}),
        once("geocache located with the tracker", A::valley, geocacheLocated, {}, {geocacheTracker}),
        once("leaves swept off the geocache", A::valley, geocacheLeavesCleared, {geocacheLocated}),
        // The tracker leaves the satchel with the dig, if it is still in it.
        {.name = "geocache dug up",
         .needs = {geocacheLocated, geocacheLeavesCleared},
         .unless = {geocacheDugUp},
         .drops = {geocacheTracker},
         .gives = {geocacheCanister},
         .sets = {geocacheDugUp}},
        once("canister lid opened (pop-up 3)", A::home, canisterLidOpened, {}, {geocacheCanister}),
        {.name = "brass pinecone from the canister",
         .area = A::home,
         .needs = {canisterLidOpened},
         .unless = {pineconeTaken},
         .holding = {geocacheCanister},
         .uses = {geocacheCanister},
         .gives = {brassPinecone},
         .sets = {pineconeTaken}},
        useUp("knife box opened with the pinecone", A::valley, brassPinecone, knifeBoxOpened,
              {stationDoorOpened}),
        take("pocket knife from its box", A::valley, pocketKnifeTaken, pocketKnife, {knifeBoxOpened}),
        useUp("office door unlocked", A::valley, officeKey, officeDoorUnlocked, {stationDoorOpened}),
        take("field guide in the office", A::office, fieldGuideTaken, fieldGuide),
        take("broken bow in the office", A::office, bowTaken, brokenBowAndArrow),
        take("camping lantern in the office", A::office, lanternTaken, campingLantern),
        once("field guide opened (pop-up 1)", A::home, fieldGuideOpened, {}, {fieldGuide}),
        take("folded paper in the journal", A::home, journalPaperTaken, foldedPaper, {fieldGuideOpened}),
        {.name = "porcupine opened with the quill (pop-up 5)",
         .area = A::home,
         .unless = {porcupineOpened},
         .holding = {castIronPorcupine, porcupineQuill},
         .uses = {porcupineQuill},
         .sets = {porcupineOpened}},
        {.name = "taxidermist key from the porcupine",
         .area = A::home,
         .needs = {porcupineOpened},
         .unless = {taxidermistKeyTaken},
         .holding = {castIronPorcupine},
         .turns = {{castIronPorcupine, taxidermistKey}},
         .sets = {taxidermistKeyTaken}},
        useUp("grizzly paw unlocked", A::valley, taxidermistKey, bearPawUnlocked, {stationDoorOpened}),
        take("bear paw", A::valley, bearPawTaken, bearPaw, {bearPawUnlocked}),
        // Pressed with the paw and the relic, which stay in the satchel; the cast can go back into the tray.
        {.name = "cast of the paw and the relic",
         .needs = {stationDoorOpened},
         .unless = {plasterCastTaken},
         .holding = {bearPaw, artifact},
         .gives = {plasterCast},
         .sets = {plasterCastTaken}},
        {.name = "cast put back into the tray",
         .needs = {stationDoorOpened},
         .holding = {plasterCast},
         .uses = {plasterCast},
         .clears = {plasterCastTaken}},
        useUp("poisonous mushroom on the display", A::valley, poisonousMushroom, poisonMushroomPlaced,
              {stationDoorOpened}),
        {.name = "mushroom display ordered",
         .needs = {poisonMushroomPlaced},
         .unless = {mushroomBoardSolved},
         .drops = {fieldGuide},
         .sets = {mushroomBoardSolved}},
        once("hatchet panel slid away", A::valley, hatchetPanelOpened, {mushroomBoardSolved}),
        take("hatchet", A::valley, hatchetTaken, hatchet, {hatchetPanelOpened}),
        {.name = "relic cut out of the dream catcher",
         .unless = {artifactCutOut},
         .holding = {jewelryPliers},
         .turns = {{jewelryPliers, artifact}},
         .sets = {artifactCutOut}},
        useUp("bird feeder filled with sugar water", A::valley, vaseOfSugarWater, feederFilled),
        {.name = "hummingbird photographed",
         .needs = {feederFilled},
         .unless = {hummingbirdPhotographed},
         .holding = {loadedCamera},
         .turns = {{loadedCamera, camera}},
         .sets = {hummingbirdPhotographed}},
        useUp("film into the photo machine", A::office, undevelopedFilm, filmInPhotoMachine),
        once("photographs into the tray", A::office, photosInTray, {filmInPhotoMachine}),
        take("photographs from the tray", A::office, photographsTaken, photographs, {photosInTray}),
        useUp("hand crank on the generator", A::swanSide, handCrank, crankOnGenerator),
        once("generator started", A::swanSide, generatorRunning, {crankOnGenerator}),
        once("truck door opened", A::swanSide, truckDoorOpened),
        take("paraffin wax in the truck", A::swanSide, paraffinWaxTaken, paraffinWax, {truckDoorOpened}),
        take("toolchest on the workbench", A::swanSide, toolchestTaken, toolchest),
        take("epoxy on the workbench", A::swanSide, epoxyTaken, epoxyGlue),
        once("soda machine opened", A::swanSide, sodaMachineOpened, {generatorRunning}),
        useUp("empty bottle into the soda machine", A::swanSide, emptySodaBottle, bottleInSodaMachine,
              {sodaMachineOpened}),
        useUp("filled bottle into the soda machine", A::swanSide, sodaBottleOfWater, bottleInSodaMachine,
              {sodaMachineOpened}),
        once("freezer panel opened", A::swanSide, freezerPanelOpened, {bottleInSodaMachine}),
        take("brass key in the freezer", A::swanSide, brassKeyTaken, brassKey, {freezerPanelOpened}),
        take("film in the freezer", A::swanSide, freezerFilmTaken, highSpeedFilm, {bottleInSodaMachine}),

        // Super items of the satchel.
        {.name = "shard 1 fitted (pop-up 4)",
         .area = A::home,
         .unless = {vaseShardPlaced(1)},
         .holding = {brokenVase, vaseShard1},
         .uses = {vaseShard1},
         .sets = {vaseShardPlaced(1)}},
        {.name = "shard 2 fitted (pop-up 4)",
         .area = A::home,
         .unless = {vaseShardPlaced(2)},
         .holding = {brokenVase, vaseShard2},
         .uses = {vaseShard2},
         .sets = {vaseShardPlaced(2)}},
        {.name = "shard 3 fitted (pop-up 4)",
         .area = A::home,
         .unless = {vaseShardPlaced(3)},
         .holding = {brokenVase, vaseShard3},
         .uses = {vaseShard3},
         .sets = {vaseShardPlaced(3)}},
        {.name = "shard 4 fitted (pop-up 4)",
         .area = A::home,
         .unless = {vaseShardPlaced(4)},
         .holding = {brokenVase, vaseShard4},
         .uses = {vaseShard4},
         .sets = {vaseShardPlaced(4)}},
        {.name = "vase glued (pop-up 4)",
         .area = A::home,
         .needs = {vaseShardPlaced(1), vaseShardPlaced(2), vaseShardPlaced(3), vaseShardPlaced(4)},
         .unless = {vaseGlued},
         .holding = {brokenVase, epoxyGlue},
         .uses = {epoxyGlue},
         .turns = {{brokenVase, repairedVase}},
         .sets = {vaseGlued}},
        {.name = "boat sealed with the wax brush (pop-up 6)",
         .area = A::home,
         .unless = {boatSealed},
         .holding = {newspaperBoat, waxBrush},
         .uses = {waxBrush},
         .turns = {{newspaperBoat, sealedBoat}},
         .sets = {boatSealed}},
        once("camera back opened (pop-up 7)", A::home, cameraBackOpen, {}, {camera}),
        {.name = "film loaded (pop-up 7)",
         .area = A::home,
         .needs = {cameraBackOpen},
         .unless = {filmLoaded},
         .holding = {camera, highSpeedFilm},
         .uses = {highSpeedFilm},
         .turns = {{camera, loadedCamera}},
         .sets = {filmLoaded},
         .clears = {cameraBackOpen}},
        {.name = "exposed film taken out (pop-up 7)",
         .area = A::home,
         .needs = {hummingbirdPhotographed},
         .unless = {exposedFilmTaken},
         .holding = {camera},
         .turns = {{camera, undevelopedFilm}},
         .sets = {cameraBackOpen, exposedFilmTaken}},
        once("lantern compartment opened (pop-up 8)", A::home, lanternCompartmentOpen, {}, {campingLantern}),
        {.name = "battery into the lantern (pop-up 8)",
         .area = A::home,
         .needs = {lanternCompartmentOpen},
         .unless = {lanternLit},
         .holding = {campingLantern, lanternBattery},
         .uses = {lanternBattery},
         .turns = {{campingLantern, litLantern}},
         .sets = {lanternLit}},
        {.name = "necklace halves joined (pop-up 10)",
         .area = A::home,
         .unless = {necklaceJoined},
         .holding = {caveNecklaceHalf, tableNecklaceHalf},
         .uses = {tableNecklaceHalf},
         .turns = {{caveNecklaceHalf, heartNecklace}},
         .sets = {necklaceJoined}},
        {.name = "wing's lock opened with the photographs (pop-up 11)",
         .area = A::home,
         .unless = {wingLockSolved},
         .holding = {goldenWing, photographs},
         .uses = {photographs},
         .sets = {wingLockSolved}},
        {.name = "arrowhead from the wing (pop-up 11)",
         .area = A::home,
         .needs = {wingLockSolved},
         .unless = {arrowheadTaken},
         .holding = {goldenWing},
         .turns = {{goldenWing, arrowhead}},
         .sets = {arrowheadTaken}},
        {.name = "arrowhead fitted to the bow (pop-up 2)",
         .area = A::home,
         .unless = {arrowheadFitted},
         .holding = {brokenBowAndArrow, arrowhead},
         .uses = {arrowhead},
         .turns = {{brokenBowAndArrow, bowAndArrow}},
         .sets = {arrowheadFitted}},
        {.name = "toolchest opened by its tune (pop-up 13)",
         .area = A::home,
         .needs = {paperOnCodeStone},
         .unless = {toolchestOpened},
         .holding = {toolchest},
         .drops = {pieceOfWood},
         .sets = {toolchestOpened}},
        take("vase shard 3 in the toolchest", A::home, vaseShard3Taken, vaseShard3, {toolchestOpened}),
        {.name = "rock hammer from the toolchest",
         .area = A::home,
         .needs = {toolchestOpened, vaseShard3Taken},
         .unless = {rockHammerTaken},
         .holding = {toolchest},
         .turns = {{toolchest, rockHammer}},
         .sets = {rockHammerTaken}},
        {.name = "old photograph under the glass (pop-up 18)",
         .area = A::home,
         .unless = {photoMagnified},
         .holding = {oldPhotograph, magnifyingGlass},
         .uses = {magnifyingGlass},
         .sets = {photoMagnified}},

        // The far woods: the fire pit, the hermit, the maple, the waterfall and the caves.
        {.name = "wax pot set on the grill",
         .area = A::farWoods,
         .unless = {waxPotOnFire},
         .holding = {paraffinWax},
         .uses = {paraffinWax},
         .sets = {waxPotOnFire}},
        once("fire lit with the glass", A::farWoods, fireLit, {}, {magnifyingGlass}),
        take("wax brush out of the melted wax", A::farWoods, waxBrushTaken, waxBrush,
             {fireLit, waxPotOnFire}),
        {.name = "fire put out with the vase of water",
         .area = A::farWoods,
         .needs = {fireLit},
         .holding = {vaseOfWater},
         .turns = {{vaseOfWater, repairedVase}},
         .clears = {fireLit, vaseHoldsWater}},
        {.name = "fire put out with the sugar water",
         .area = A::farWoods,
         .needs = {fireLit},
         .holding = {vaseOfSugarWater},
         .turns = {{vaseOfSugarWater, repairedVase}},
         .clears = {fireLit, vaseHoldsWater, vaseHoldsMapleSugar, sugarWaterMadeAtTree}},
        {.name = "fire put out with the bottle of water",
         .area = A::farWoods,
         .needs = {fireLit},
         .holding = {sodaBottleOfWater},
         .turns = {{sodaBottleOfWater, emptySodaBottle}},
         .clears = {fireLit, sodaBottleHoldsWater}},
        take("bottle cap 3 by the cave", A::farWoods, bottleCap3Taken, bottleCap3),
        take("vase shard 2 by the cave", A::farWoods, vaseShard2Taken, vaseShard2),
        // He is there to give to until he is scared off.
        useUp("cap 1 given to the hermit", A::farWoods, bottleCap1, capGivenToHermit(1))
            .unlessAlso(hermitScaredOff),
        useUp("cap 2 given to the hermit", A::farWoods, bottleCap2, capGivenToHermit(2))
            .unlessAlso(hermitScaredOff),
        useUp("cap 3 given to the hermit", A::farWoods, bottleCap3, capGivenToHermit(3))
            .unlessAlso(hermitScaredOff),
        take("toy soldiers from the hermit", A::farWoods, toySoldiersReceived, toySoldiers,
             {capGivenToHermit(1), capGivenToHermit(2), capGivenToHermit(3)})
            .unlessAlso(hermitScaredOff),
        useUp("toy soldiers on the stump", A::farWoods, toySoldiers, toySoldiersOnStump),
        once("bugle box opened", A::farWoods, bugleBoxOpened, {toySoldiersOnStump}),
        take("bugle", A::farWoods, bugleTaken, bugle, {bugleBoxOpened}),
        // The cast with both prints scares him off; everything of the chase leaves the satchel.
        {.name = "hermit scared off with the cast",
         .area = A::farWoods,
         .unless = {hermitScaredOff},
         .holding = {plasterCast},
         .drops = {plasterCast, bearPaw, artifact, oldPhotograph},
         .sets = {hermitScaredOff}},
        once("shack door opened", A::farWoods, shackDoorOpened, {hermitScaredOff}),
        take("office key in the shack", A::shack, officeKeyTaken, officeKey),
        useUp("hermit's box unlocked with the brass key", A::shack, brassKey, hermitBoxUnlocked),
        take("maple tap from the hermit's box", A::shack, mapleTapTaken, mapleTap, {hermitBoxUnlocked}),
        useUp("tap driven into the maple", A::farWoods, mapleTap, mapleTapInserted),
        // The bucket answers while the feeder is empty and its sugar is still in it.
        {.name = "empty vase filled with maple sugar",
         .area = A::farWoods,
         .needs = {mapleTapInserted},
         .unless = {feederFilled, vaseHoldsMapleSugar},
         .holding = {repairedVase},
         .turns = {{repairedVase, vaseOfMapleSugar}},
         .sets = {vaseHoldsMapleSugar},
         .clears = {sugarWaterMadeAtTree}},
        {.name = "vase of water sweetened at the maple",
         .area = A::farWoods,
         .needs = {mapleTapInserted},
         .unless = {feederFilled, vaseHoldsMapleSugar},
         .holding = {vaseOfWater},
         .turns = {{vaseOfWater, vaseOfSugarWater}},
         .sets = {vaseHoldsMapleSugar, sugarWaterMadeAtTree}},
        useUp("beaver tree chopped with the hatchet", A::farWoods, hatchet, beaverTreeChopped),
        take("gear handle in the gorge nook", A::acrossGorge, gearHandleTaken, gearHandle),
        useUp("gear handle on the bridge controls", A::farWoods, gearHandle, gearHandleFitted),
        once("bridge raised", A::farWoods, bridgeRaised, {gearHandleFitted}),
        once("toolbox behind the falls opened", A::behindFalls, waterfallToolboxOpened),
        take("lantern battery", A::behindFalls, lanternBatteryTaken, lanternBattery,
             {waterfallToolboxOpened}),
        take("love letters on the cave desk", A::cave, loveLettersTaken, loveLetters),
        take("necklace half on the cave desk", A::cave, caveNecklaceTaken, caveNecklaceHalf),
        useUp("heart lock opened with the necklace", A::cave, heartNecklace, heartLockOpened),
        {.name = "the gang's note read: finale", .area = A::hiddenCave, .finale = true},

        // The upper path, the cliff and the tunnels.
        once("stone panel opened on high path 3", A::upperPath, stonePanelOpened),
        take("golden wing behind the panel", A::upperPath, goldenWingTaken, goldenWing, {stonePanelOpened}),
        take("lunchbox at the cliff", A::upperPath, lunchboxTaken, lunchbox),
        useUp("rope rigged with the buckle", A::upperPath, harnessBuckle, ropeRigged),
        take("poisonous mushroom on the cliff face", A::cliffFace, cliffMushroomTaken, poisonousMushroom),
        take("piece of wood in the tunnel hub", A::upperPath, pieceOfWoodTaken, pieceOfWood),
        take("quill on the secret island", A::upperPath, quillTaken, porcupineQuill),

        // The clearing, the safe and beyond it.
        useUp("box trap baited with the cookie", A::valley, cookie, trapBaited),
        {.name = "string pulled while the squirrel eats",
         .needs = {trapBaited},
         .unless = {boxTrapDown, squirrelCaught},
         .sets = {boxTrapDown, squirrelCaught}},
        {.name = "string pulled too soon",
         .needs = {trapBaited},
         .unless = {boxTrapDown, squirrelCaught},
         .sets = {boxTrapDown}},
        {.name = "box trap set up again",
         .needs = {boxTrapDown},
         .unless = {squirrelCaught},
         .clears = {boxTrapDown}},
        useUp("dynamite on the safe", A::valley, dynamite, dynamiteOnSafe, {squirrelCaught}),
        once("plunger pressed: safe blown open", A::valley, safeBlownOpen, {squirrelCaught, dynamiteOnSafe}),
        take("camera in the safe", A::safeSide, cameraTaken, camera),
        take("old photograph in the safe", A::safeSide, oldPhotoTaken, oldPhotograph),
        {.name = "target shot with the bow",
         .area = A::safeSide,
         .unless = {harnessBuckleTaken},
         .holding = {bowAndArrow},
         .uses = {bowAndArrow},
         .gives = {harnessBuckle},
         .sets = {harnessBuckleTaken}},
        once("saddlebag opened", A::safeSide, saddlebagOpened),
        take("hand crank from the saddlebag", A::safeSide, handCrankTaken, handCrank, {saddlebagOpened}),
        take("jewelry pliers at the lookout", A::safeSide, pliersTaken, jewelryPliers),
        useUp("folded paper on the code stone", A::safeSide, foldedPaper, paperOnCodeStone),
    };
    return s;
}

// ---- The search

struct State {
    std::bitset<gameDataSlotCount + 1> slots;  // gameData, by slot number
    std::bitset<itemCount + 1> items;          // the satchel, by item index

    bool is(int slot) const { return slots[static_cast<std::size_t>(slot)]; }
    bool has(int item) const { return items[static_cast<std::size_t>(item)]; }
    void set(int slot, bool on) { slots[static_cast<std::size_t>(slot)] = on; }
    void hold(int item, bool on) { items[static_cast<std::size_t>(item)] = on; }
    bool operator==(const State&) const = default;
};

struct StateHash {
    std::size_t operator()(const State& s) const {
        const std::size_t a = std::hash<decltype(s.slots)>{}(s.slots);
        return a ^ (std::hash<decltype(s.items)>{}(s.items) + 0x9e3779b97f4a7c15u + (a << 6) + (a >> 2));
    }
};

bool open(const State& s, Area area) {
    for (const auto& gate : gates) {
        if (gate.area != area) continue;
        return std::ranges::any_of(gate.anyOf, [&](const auto& all) {
            return std::ranges::all_of(all, [&](int slot) { return s.is(slot); });
        });
    }
    return false;
}

bool canTake(const State& s, const Step& step) {
    return open(s, step.area) && std::ranges::all_of(step.needs, [&](int n) { return s.is(n); }) &&
           std::ranges::none_of(step.unless, [&](int n) { return s.is(n); }) &&
           std::ranges::all_of(step.holding, [&](int i) { return s.has(i); }) &&
           std::ranges::all_of(step.uses, [&](int i) { return s.has(i); }) &&
           std::ranges::all_of(step.turns, [&](const auto& t) { return s.has(t.first); });
}

State after(State s, const Step& step) {
    for (int i : step.uses) s.hold(i, false);
    for (int i : step.drops) s.hold(i, false);
    for (const auto& [from, to] : step.turns) {
        s.hold(from, false);
        s.hold(to, true);
    }
    for (int i : step.gives) s.hold(i, true);
    for (int n : step.clears) s.set(n, false);
    for (int n : step.sets) s.set(n, true);
    return s;
}

// Steps that can be taken as soon as they can be, without losing a single way through the game: whatever
// the player does first, they stay possible and end in the same state. Taking them at once keeps the search
// to the orders that matter (a lock is never hidden: the state with them taken is reached from the one
// without). Such a step changes nothing that another step reads, clears or also makes:
//  - what it needs stays: no step clears its slots (nor its area's), sets its "unless" slots, or removes
//    an item it holds;
//  - what it makes is its own: no other step reads its new slots as "unless", clears them, makes its new
//    items or drops them;
//  - what it uses up is its own: no other step makes, reads or removes that item.
std::vector<bool> eagerSteps(const std::vector<Step>& steps) {
    auto anyOther = [&](std::size_t self, auto&& pred) {
        for (std::size_t k = 0; k < steps.size(); ++k)
            if (k != self && pred(steps[k])) return true;
        return false;
    };
    auto in = [](const std::vector<int>& list, int n) { return std::ranges::find(list, n) != list.end(); };
    auto removes = [&](const Step& s, int item) {
        return in(s.uses, item) || in(s.drops, item) ||
               std::ranges::any_of(s.turns, [&](const auto& t) { return t.first == item; });
    };
    auto makes = [&](const Step& s, int item) {
        return in(s.gives, item) ||
               std::ranges::any_of(s.turns, [&](const auto& t) { return t.second == item; });
    };
    auto reads = [&](const Step& s, int item) { return in(s.holding, item) || removes(s, item); };
    std::vector<bool> eager(steps.size(), false);
    for (std::size_t f = 0; f < steps.size(); ++f) {
        const Step& step = steps[f];
        if (step.finale || !step.drops.empty() || !step.clears.empty()) continue;
        std::vector<int> needed = step.needs;
        for (const auto& gate : gates)
            if (gate.area == step.area)
                for (const auto& all : gate.anyOf) needed.insert(needed.end(), all.begin(), all.end());
        bool ok = true;
        for (int n : needed)
            ok = ok && !anyOther(steps.size(), [&](const Step& s) { return in(s.clears, n); });
        for (int n : step.unless) ok = ok && !anyOther(f, [&](const Step& s) { return in(s.sets, n); });
        for (int i : step.holding) ok = ok && !anyOther(f, [&](const Step& s) { return removes(s, i); });
        for (int n : step.sets)
            ok = ok && !anyOther(f, [&](const Step& s) { return in(s.unless, n) || in(s.clears, n); });
        std::vector<int> made = step.gives, gone = step.uses;
        for (const auto& [from, to] : step.turns) {
            made.push_back(to);
            gone.push_back(from);
        }
        for (int i : made)
            ok = ok && !anyOther(f, [&](const Step& s) { return makes(s, i) || in(s.drops, i); });
        for (int i : gone) {
            ok = ok && !anyOther(f, [&](const Step& s) { return reads(s, i); });
            int sources = 0;
            for (const auto& s : steps) sources += makes(s, i) ? 1 : 0;
            ok = ok && sources == 1;
        }
        eager[f] = ok;
    }
    return eager;
}

// Every state a player can reach from a new game, its moves, and which of them can still reach the finale.
struct Search {
    std::vector<Step> steps;
    std::vector<State> states;
    std::vector<std::vector<std::pair<int, int>>> moves;  // (step, next state) of each state
    std::vector<bool> finaleReachable;
    std::vector<int> cameFrom, cameBy;         // the first way into each state...
    std::vector<std::vector<int>> thenAtOnce;  // ...and the steps taken at once after it
    std::vector<bool> stepTaken;

    std::vector<bool> eager;

    explicit Search(std::vector<Step> table) : steps(std::move(table)), eager(eagerSteps(steps)) {
        stepTaken.assign(steps.size(), false);
        std::unordered_map<State, int, StateHash> index;
        auto add = [&](State s, int from, int by) {
            std::vector<int> atOnce;
            for (bool more = true; more;) {
                more = false;
                for (std::size_t k = 0; k < steps.size(); ++k)
                    if (eager[k] && canTake(s, steps[k])) {
                        stepTaken[k] = true;
                        s = after(s, steps[k]);
                        atOnce.push_back(static_cast<int>(k));
                        more = true;
                    }
            }
            auto [it, fresh] = index.try_emplace(s, static_cast<int>(states.size()));
            if (fresh) {
                states.push_back(s);
                moves.emplace_back();
                cameFrom.push_back(from);
                cameBy.push_back(by);
                thenAtOnce.push_back(std::move(atOnce));
            }
            return it->second;
        };
        add(State{}, -1, -1);
        std::vector<bool> isFinale;
        for (std::size_t at = 0; at < states.size(); ++at) {
            bool finale = false;
            for (std::size_t k = 0; k < steps.size(); ++k) {
                const State here = states[at];
                if (!canTake(here, steps[k])) continue;
                stepTaken[k] = true;
                if (steps[k].finale) {
                    finale = true;
                    continue;
                }
                const State next = after(here, steps[k]);
                if (next == here) continue;
                const int to = add(next, static_cast<int>(at), static_cast<int>(k));
                moves[at].emplace_back(static_cast<int>(k), to);
            }
            isFinale.push_back(finale);
        }
        // Backwards from the states where the note can be read.
        std::vector<std::vector<int>> into(states.size());
        for (std::size_t at = 0; at < states.size(); ++at)
            for (const auto& [k, to] : moves[at])
                into[static_cast<std::size_t>(to)].push_back(static_cast<int>(at));
        finaleReachable.assign(states.size(), false);
        std::deque<int> queue;
        for (std::size_t at = 0; at < states.size(); ++at)
            if (isFinale[at]) {
                finaleReachable[at] = true;
                queue.push_back(static_cast<int>(at));
            }
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            for (int from : into[static_cast<std::size_t>(at)])
                if (!finaleReachable[static_cast<std::size_t>(from)]) {
                    finaleReachable[static_cast<std::size_t>(from)] = true;
                    queue.push_back(from);
                }
        }
    }

    // The steps that lead from a new game to the state.
    std::vector<std::string> path(int at) const {
        std::vector<int> ways;
        for (; at >= 0; at = cameFrom[static_cast<std::size_t>(at)]) {
            const auto& atOnce = thenAtOnce[static_cast<std::size_t>(at)];
            ways.insert(ways.end(), atOnce.rbegin(), atOnce.rend());
            if (cameBy[static_cast<std::size_t>(at)] >= 0)
                ways.push_back(cameBy[static_cast<std::size_t>(at)]);
        }
        std::vector<std::string> names;
        for (auto k = ways.rbegin(); k != ways.rend(); ++k)
            names.emplace_back(steps[static_cast<std::size_t>(*k)].name);
        return names;
    }

    int firstSoftLock() const {
        for (std::size_t at = 0; at < states.size(); ++at)
            if (!finaleReachable[at]) return static_cast<int>(at);
        return -1;
    }
};

std::string describe(const Search& search, int at) {
    std::string text;
    for (const auto& name : search.path(at)) text += "  " + name + "\n";
    return text;
}

const Search& wholeGame() {
    static const Search search(gameSteps());
    return search;
}

TEST(SoftLockTest, FromEveryReachableStateTheFinaleCanStillBeReached) {
    const auto& search = wholeGame();
    ASSERT_TRUE(search.finaleReachable[0]) << "a new game cannot be finished";
    const int locked = search.firstSoftLock();
    EXPECT_EQ(locked, -1) << "soft-locked after:\n" << (locked >= 0 ? describe(search, locked) : "");
}

// A row that no game reaches is a slip in the table, but for one order the scenes allow and the world
// forbids: the dam cannot be blocked before the rock pile is cleared, since the wagon's wheel needs the
// stone, which lies past the swan, whose bugle lies past the rock pile (or the nest, which needs the dam
// first).
TEST(SoftLockTest, EveryStepOfTheTableCanBeTakenInSomeGameButTheDamBeforeTheRockPile) {
    const auto& search = wholeGame();
    std::vector<std::string> never;
    for (std::size_t k = 0; k < search.steps.size(); ++k)
        if (!search.stepTaken[k]) never.emplace_back(search.steps[k].name);
    EXPECT_EQ(never, (std::vector<std::string>{"dam blocked with the bar, rock pile still there",
                                               "rock pile cleared with the bar, its last job"}));

    // And every item of the game enters the satchel in some row.
    for (int item = 1; item <= itemCount; ++item)
        EXPECT_TRUE(std::ranges::any_of(search.steps,
                                        [item](const Step& s) {
                                            return std::ranges::find(s.gives, item) != s.gives.end() ||
                                                   std::ranges::any_of(s.turns, [item](const auto& t) {
                                                       return t.second == item;
                                                   });
                                        }))
            << "item " << item;
}

// The photograph lies in the safe, which needs the squirrel, the cookie, the lunchbox and so the path past
// the nest; the rocket and the fire are behind the player by then, so the glass can go.
TEST(SoftLockTest, WhenThePhotographCanBeMagnifiedTheGlassIsNoLongerNeeded) {
    const auto& search = wholeGame();
    const auto magnify = std::ranges::find_if(search.steps, [](const Step& s) {
        return std::string(s.name).find("pop-up 18") != std::string::npos;
    });
    ASSERT_NE(magnify, search.steps.end());
    EXPECT_EQ(magnify->uses, std::vector<int>{magnifyingGlass});
    int seen = 0;
    for (std::size_t at = 0; at < search.states.size(); ++at) {
        const State& s = search.states[at];
        if (!canTake(s, *magnify)) continue;
        ++seen;
        ASSERT_TRUE(s.is(rocketLaunched) && s.is(waxBrushTaken)) << describe(search, static_cast<int>(at));
    }
    EXPECT_GT(seen, 0);
}

// The search itself, on small tables: it finds a lock where one is, and a step that gives back what was lost
// mends it.
TEST(SoftLockTest, TheSearchFindsAnItemUsedUpBeforeItsLastUse) {
    const Step lastGate{
        .name = "finale", .area = Area::home, .needs = {forestGateUnlocked, fireLit}, .finale = true};
    const std::vector<Step> lock = {
        take("glass", Area::home, magnifierTaken, magnifyingGlass),
        {.name = "photo",
         .area = Area::home,
         .unless = {photoMagnified},
         .holding = {magnifyingGlass},
         .uses = {magnifyingGlass},
         .sets = {photoMagnified}},
        once("gate", Area::home, forestGateUnlocked, {}, {magnifyingGlass}),
        once("fire", Area::home, fireLit, {}, {magnifyingGlass}),
        lastGate,
    };
    const Search locked(lock);
    const int at = locked.firstSoftLock();
    ASSERT_NE(at, -1);
    EXPECT_FALSE(locked.states[static_cast<std::size_t>(at)].has(magnifyingGlass));

    auto mended = lock;
    mended[1].uses.clear();
    EXPECT_EQ(Search(mended).firstSoftLock(), -1);
}

}  // namespace
}  // namespace creek
