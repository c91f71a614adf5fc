// Named slots of the puzzle state `gameData` and of the nine `userSettings`.
// A slot's number is its line in "gamedata.txt" / "userdata.txt": part of the save format, never renumbered.
// Scene code says `gameData[catFoodTaken]`, never `gameData[223]`.
#pragma once

namespace creek {

inline constexpr int gameDataSlotCount = 254;
inline constexpr int userSettingCount = 9;

// The puzzle state. Slots default to false unless noted (defaults live in game_state.cpp).

// fire burning in the fire pit: lit with the magnifying glass, put out when water or sugar water is poured on
// it
inline constexpr int fireLit = 1;
// pot of hardened paraffin wax set on the fire-pit grill
inline constexpr int waxPotOnFire = 2;
// wax-covered brush taken out of the melted wax
inline constexpr int waxBrushTaken = 3;
// ranger station office key taken in the hermit's shack
inline constexpr int officeKeyTaken = 4;
// beaver-gnawed tree chopped with the hatchet: it falls across the gorge
inline constexpr int beaverTreeChopped = 5;
// tree-fall animation played (first entry after chopping)
inline constexpr int beaverTreeFallPlayed = 6;
// maple tree tap driven into the maple tree (sap drips into the bucket)
inline constexpr int mapleTapInserted = 7;
// poisonous mushroom taken from the nook in the cliff face
inline constexpr int cliffMushroomTaken = 8;
// perfect skipping stone taken
inline constexpr int skippingStoneTaken = 9;
// bike saddlebag opened (first tap on it)
inline constexpr int saddlebagOpened = 10;
// hand crank taken from the bike saddlebag
inline constexpr int handCrankTaken = 11;
// hand crank fitted to the generator
inline constexpr int crankOnGenerator = 12;
// generator started with the crank: power on in the garage
inline constexpr int generatorRunning = 13;
// garage lights came on (light sequence played on the first entry after power on)
inline constexpr int garageLightsOn = 14;
// bottle cap 1 taken from the soda crate
inline constexpr int bottleCap1Taken = 15;
// hornets' nest blown away by the bottle rocket; the path past it opens
inline constexpr int hornetsNestDestroyed = 16;
// brass pinecone hung on the knife box, box opened
inline constexpr int knifeBoxOpened = 17;
// pocket knife taken from the knife box
inline constexpr int pocketKnifeTaken = 18;
// mushroom display solved (all ten in order): the view slides to the hatchet; field guide used up
inline constexpr int mushroomBoardSolved = 19;
// Slots 20-29: display position (1 to 10) of mushroom i on the ranger station's mushroom display; solved when
// every element i holds i [default 3, 7, 5, 8, 1, 9, 10, 4, 2, 6]
inline constexpr int mushroomPositionCount = 10;
constexpr int mushroomPosition(int element) { return 19 + element; }  // element 1 to 10
// poisonous mushroom put on the display as its tenth mushroom (swapping enabled)
inline constexpr int poisonMushroomPlaced = 30;
// panel over the hatchet slid away (first entry after the display is solved)
inline constexpr int hatchetPanelOpened = 31;
// hatchet taken
inline constexpr int hatchetTaken = 32;
// ranger station office door unlocked with the office key
inline constexpr int officeDoorUnlocked = 33;
// creek flood beacon hit with the skipping stone: alarm light on, creek water changes, beacon panel can open
inline constexpr int floodBeaconHit = 34;
// flood-beacon panel at the stairs opened
inline constexpr int beaconPanelOpened = 35;
// red wagon wheel taken from the flood-beacon panel
inline constexpr int wagonWheelTaken = 36;
// spare: saved, loaded and reset like the others, never read
inline constexpr int spareSlot37 = 37;
// field guide opened once from its pop-up; afterwards selecting it opens the journal directly
inline constexpr int fieldGuideOpened = 38;
// folded paper with symbols taken from journal page 11 (pages 1-10 stop showing its edge)
inline constexpr int journalPaperTaken = 39;
// field guide to poisonous mushrooms taken in the ranger office
inline constexpr int fieldGuideTaken = 40;
// bow and arrow taken in the ranger office
inline constexpr int bowTaken = 41;
// mounted grizzly paw unlocked with the taxidermist's key
inline constexpr int bearPawUnlocked = 42;
// grizzly bear paw taken
inline constexpr int bearPawTaken = 43;
// toy soldiers set up on the stump
inline constexpr int toySoldiersOnStump = 44;
// bugle box lid opened (played once, after the soldiers are set up)
inline constexpr int bugleBoxOpened = 45;
// bugle taken
inline constexpr int bugleTaken = 46;
// lantern battery taken from the toolbox behind the waterfall
inline constexpr int lanternBatteryTaken = 47;
// hidden toolbox behind the waterfall opened
inline constexpr int waterfallToolboxOpened = 48;
// geocache canister lid opened (pop-up 3)
inline constexpr int canisterLidOpened = 49;
// brass pinecone taken out of the canister; the canister leaves the satchel
inline constexpr int pineconeTaken = 50;
// leaves cleared off the buried geocache
inline constexpr int geocacheLeavesCleared = 51;
// geocache canister dug up and taken
inline constexpr int geocacheDugUp = 52;
// Slots 53-56: vase shard i fitted to the broken vase (pop-up 4; also drawn on its icon)
inline constexpr int vaseShardPlacedCount = 4;
constexpr int vaseShardPlaced(int element) { return 52 + element; }  // element 1 to 4
// broken vase glued with epoxy: repaired vase made
inline constexpr int vaseGlued = 57;
// cast iron porcupine opened with the quill
inline constexpr int porcupineOpened = 58;
// taxidermist's key taken out of the porcupine
inline constexpr int taxidermistKeyTaken = 59;
// broken vase taken in the gazebo
inline constexpr int brokenVaseTaken = 60;
// newspaper boat taken in the gazebo
inline constexpr int newspaperBoatTaken = 61;
// cast iron porcupine taken in the gazebo
inline constexpr int porcupineTaken = 62;
// newspaper boat sealed with the wax brush
inline constexpr int boatSealed = 63;
// dynamite taken from the stone closet in the culvert
inline constexpr int dynamiteTaken = 64;
// bottle rocket taken from the stone closet in the culvert
inline constexpr int bottleRocketTaken = 65;
// spare: saved, loaded and reset like the others, never read
inline constexpr int spareSlot66 = 66;
// dynamite fixed to the safe's wires
inline constexpr int dynamiteOnSafe = 67;
// hardened paraffin wax taken from the truck
inline constexpr int paraffinWaxTaken = 68;
// truck door opened in the garage
inline constexpr int truckDoorOpened = 69;
// back of the 35mm camera open (true) or shut (false); shut again when film is loaded
inline constexpr int cameraBackOpen = 70;
// high speed film loaded into the camera
inline constexpr int filmLoaded = 71;
// camping lantern's battery compartment opened
inline constexpr int lanternCompartmentOpen = 72;
// battery put in the lantern, lantern lit: the cave may be entered
inline constexpr int lanternLit = 73;
// camping lantern taken in the ranger office
inline constexpr int lanternTaken = 74;
// bottle cap 2 taken from the creek
inline constexpr int bottleCap2Taken = 75;
// repaired vase holds creek water (vase of water or sugar water); cleared when poured on the fire
inline constexpr int vaseHoldsWater = 76;
// vase holds maple sugar (maple sugar or sugar water); picks the text after a fill; cleared at the fire
inline constexpr int vaseHoldsMapleSugar = 77;
// sugar water made at the maple bucket from a vase of water (picks the text shown there)
inline constexpr int sugarWaterMadeAtTree = 78;
// swan chased off with the bugle; the cat is back in the tree and Geneva's porch changes
inline constexpr int swanChasedOff = 79;
// Geneva's lunchbox taken at the cliff
inline constexpr int lunchboxTaken = 80;
// rappelling harness buckle fitted to the rope: the cliff can be climbed down
inline constexpr int ropeRigged = 81;
// bottle rocket stood in the bottle
inline constexpr int rocketInBottle = 82;
// rocket lit with the magnifying glass and launched
inline constexpr int rocketLaunched = 83;
// vase shard 1 taken
inline constexpr int vaseShard1Taken = 84;
// bird box code solved, box open
inline constexpr int birdBoxOpened = 85;
// spare: saved, loaded and reset like the others, never read
inline constexpr int spareSlot86 = 86;
// Slots 87-98: bird-box button n lit; the code is solved with exactly buttons 3, 5, 8 and 10 lit
inline constexpr int birdBoxButtonLitCount = 12;
constexpr int birdBoxButtonLit(int element) { return 86 + element; }  // element 1 to 12
// spare: saved, loaded and reset like the others, never read
inline constexpr int spareSlot99 = 99;
inline constexpr int spareSlot100 = 100;
inline constexpr int spareSlot101 = 101;
inline constexpr int spareSlot102 = 102;
inline constexpr int spareSlot103 = 103;
inline constexpr int spareSlot104 = 104;
inline constexpr int spareSlot105 = 105;
inline constexpr int spareSlot106 = 106;
inline constexpr int spareSlot107 = 107;
inline constexpr int spareSlot108 = 108;
inline constexpr int spareSlot109 = 109;
inline constexpr int spareSlot110 = 110;
inline constexpr int spareSlot111 = 111;
inline constexpr int spareSlot112 = 112;
inline constexpr int spareSlot113 = 113;
inline constexpr int spareSlot114 = 114;
inline constexpr int spareSlot115 = 115;
inline constexpr int spareSlot116 = 116;
inline constexpr int spareSlot117 = 117;
inline constexpr int spareSlot118 = 118;
inline constexpr int spareSlot119 = 119;
inline constexpr int spareSlot120 = 120;
inline constexpr int spareSlot121 = 121;
inline constexpr int spareSlot122 = 122;
inline constexpr int spareSlot123 = 123;
inline constexpr int spareSlot124 = 124;
inline constexpr int spareSlot125 = 125;
inline constexpr int spareSlot126 = 126;
inline constexpr int spareSlot127 = 127;
inline constexpr int spareSlot128 = 128;
inline constexpr int spareSlot129 = 129;
inline constexpr int spareSlot130 = 130;
inline constexpr int spareSlot131 = 131;
inline constexpr int spareSlot132 = 132;
inline constexpr int spareSlot133 = 133;
inline constexpr int spareSlot134 = 134;
// boards pulled off the buried goose box
inline constexpr int gooseBoxBoardsRemoved = 135;
// bird box taken out of the goose box
inline constexpr int birdBoxTaken = 136;
// target shot with the bow and arrow and the harness buckle picked up (bow used up)
inline constexpr int harnessBuckleTaken = 137;
// waterline lever down: goose figures raised (each pull toggles)
inline constexpr int waterlineLeverDown = 138;
// magnifying glass taken out of the opened bird box
inline constexpr int magnifierTaken = 139;
// heart necklace halves joined: complete heart necklace made
inline constexpr int necklaceJoined = 140;
// long metal bar taken at the culvert
inline constexpr int metalBarTaken = 141;
// gear handle taken from the nook across the gorge
inline constexpr int gearHandleTaken = 142;
// gear handle fitted to the bridge controls
inline constexpr int gearHandleFitted = 143;
// bridge crank turned: bridge raised
inline constexpr int bridgeRaised = 144;
// bridge-raising animation at the waterfall played
inline constexpr int bridgeRaisePlayed = 145;
// rock pile pried away with the long metal bar; the path opens
inline constexpr int rockPileCleared = 146;
// ranger station front door opened
inline constexpr int stationDoorOpened = 147;
// artifact cut out of the dreamcatcher with the jewelry pliers
inline constexpr int artifactCutOut = 148;
// bird feeder filled with sugar water; the hummingbird comes
inline constexpr int feederFilled = 149;
// hummingbird photographed with the loaded camera
inline constexpr int hummingbirdPhotographed = 150;
// number (1..6) of the high speed photograph on top of the stack [default 1]
inline constexpr int topPhotoNumber = 151;
// golden wing colour lock solved (only once photographsTaken; the photographs are used up), wing open
inline constexpr int wingLockSolved = 152;
// Slots 153-156: colour (1 to 4, cycling on each tap) of golden-wing feather group i; solved with 1, 2, 3, 4
// [default 2]
inline constexpr int wingFeatherColourCount = 4;
constexpr int wingFeatherColour(int element) { return 152 + element; }  // element 1 to 4
// film taken out of the camera after the photo (undeveloped film made)
inline constexpr int exposedFilmTaken = 157;
// arrowhead taken out of the opened golden wing
inline constexpr int arrowheadTaken = 158;
// golden wing taken from the niche behind the stone panel
inline constexpr int goldenWingTaken = 159;
// stone panel on the high path opened
inline constexpr int stonePanelOpened = 160;
// soda bottle put into the soda machine
inline constexpr int bottleInSodaMachine = 161;
// high speed film taken from the freezer
inline constexpr int freezerFilmTaken = 162;
// soda machine front opened (needs power)
inline constexpr int sodaMachineOpened = 163;
// maple tree tap taken from the hermit's box
inline constexpr int mapleTapTaken = 164;
// hermit's box unlocked with the small brass key
inline constexpr int hermitBoxUnlocked = 165;
// small brass key taken from the freezer
inline constexpr int brassKeyTaken = 166;
// freezer panel opened
inline constexpr int freezerPanelOpened = 167;
// developed photos dropped into the photo machine tray (first entry after the film went in)
inline constexpr int photosInTray = 168;
// high speed photographs taken from the photo machine
inline constexpr int photographsTaken = 169;
// undeveloped film put into the photo machine
inline constexpr int filmInPhotoMachine = 170;
// arrowhead fitted to the bow: bow and arrow repaired
inline constexpr int arrowheadFitted = 171;
// spare: saved, loaded and reset like the others, never read
inline constexpr int spareSlot172 = 172;
// old key taken out of the boat at the culvert grate
inline constexpr int oldKeyTaken = 173;
// culvert grate unlocked with the old key and swung open
inline constexpr int culvertGrateOpened = 174;
// rocks around the bottle broken with the rock hammer
inline constexpr int bottleRocksBroken = 175;
// empty soda bottle taken
inline constexpr int sodaBottleTaken = 176;
// red wheel fitted to the wagon
inline constexpr int wagonWheelFitted = 177;
// wagon roll-down towards the creek played
inline constexpr int wagonRolledDown = 178;
// Slots 179-182: position (1 to 3) of brass wire i on the toolchest's back; the keys are in tune with 1, 3,
// 2, 3 [default 1]
inline constexpr int toolchestWireCount = 4;
constexpr int toolchestWire(int element) { return 178 + element; }  // element 1 to 4
// small toolchest taken from the workbench
inline constexpr int toolchestTaken = 183;
// toolchest opened by playing the tune
inline constexpr int toolchestOpened = 184;
// rock hammer taken out of the toolchest
inline constexpr int rockHammerTaken = 185;
// spare: saved, loaded and reset like the others, never read
inline constexpr int spareSlot186 = 186;
// folded paper laid on the code stone at the lookout (the toolchest tune then counts)
inline constexpr int paperOnCodeStone = 187;
// bottle cap 3 taken from the nook outside the cave
inline constexpr int bottleCap3Taken = 188;
// vase shard 2 taken from the nook outside the cave
inline constexpr int vaseShard2Taken = 189;
// vase shard 3 taken out of the toolchest
inline constexpr int vaseShard3Taken = 190;
// vase shard 4 taken from the stone closet
inline constexpr int vaseShard4Taken = 191;
// epoxy glue taken from the workbench
inline constexpr int epoxyTaken = 192;
// fishing line cut with the pocket knife: the key drops
inline constexpr int fishingLineCut = 193;
// rock from the wagon landed in the creek by the dam (creek scene played)
inline constexpr int wagonRockByDam = 194;
// rock pried into the dam with the long metal bar: the creek water rises
inline constexpr int damBlocked = 195;
// sealed newspaper boat floating in the creek under the key
inline constexpr int boatUnderKey = 196;
// key-drop scene played: the key falls into the boat
inline constexpr int keyDroppedInBoat = 197;
// box trap lying down (default true); false while propped up on its string [default true]
inline constexpr int boxTrapDown = 198;
// cookie put under the box trap as bait
inline constexpr int trapBaited = 199;
// safe blown open with the detonator (Geneva's porch then shows the lunchbox on the table)
inline constexpr int safeBlownOpen = 200;
// squirrel caught under the box trap
inline constexpr int squirrelCaught = 201;
// 35mm camera taken from the blown safe
inline constexpr int cameraTaken = 202;
// fresh plaster slab lies in the caster tray
inline constexpr int plasterSlabReady = 203;
// plaster cast taken out of the caster
inline constexpr int plasterCastTaken = 204;
// first imprint in the plaster: index into the caster's 38-name object list, 0 = none [default 0]
inline constexpr int castImprint1 = 205;
// second imprint in the plaster: same coding as castImprint1, 0 = none [default 0]
inline constexpr int castImprint2 = 206;
// rotation in degrees of the second imprint: random -20..20 when both imprints are the same object; else 0
// [default 0]
inline constexpr int castImprint2Angle = 207;
// geocache tracker taken in the ranger station
inline constexpr int trackerTaken = 208;
// spare: saved, loaded and reset like the others, never read
inline constexpr int spareSlot209 = 209;
// porcupine quill taken on the secret island
inline constexpr int quillTaken = 210;
// pipe just used to enter the tunnels: 0 none, 1 kv_woods1, 2 kv_woods5, 3 kv_secretisland, 4 kv_highpath4
// [default 0]
inline constexpr int tunnelEntryPipe = 211;
// player is climbing out of the tunnels through a pipe; the arrival scene plays it and clears the flag
inline constexpr int arrivingFromTunnel = 212;
// grate of pipe 1 (kv_woods1) opened from below
inline constexpr int tunnelGrate1Opened = 213;
// grate of pipe 2 (kv_woods5) opened from below
inline constexpr int tunnelGrate2Opened = 214;
// grate of pipe 3 (kv_secretisland) opened from below
inline constexpr int tunnelGrate3Opened = 215;
// Slots 216-218: bottle cap i given to the hermit
inline constexpr int capGivenToHermitCount = 3;
constexpr int capGivenToHermit(int element) { return 215 + element; }  // element 1 to 3
// Slots 219-221: placing animation of bottle cap i played in the bottle-caps close-up
inline constexpr int capPlacedPlayedCount = 3;
constexpr int capPlacedPlayed(int element) { return 218 + element; }  // element 1 to 3
// toy soldiers received from the hermit
inline constexpr int toySoldiersReceived = 222;
// can of cat food taken from the lost-cat sign (starts the first super-item tutorial unless done)
inline constexpr int catFoodTaken = 223;
// hermit scared off with the cast holding both imprints (bear paw and artifact)
inline constexpr int hermitScaredOff = 224;
// hermit's run-away animation played
inline constexpr int hermitRunAwayPlayed = 225;
// hermit's shack door opened
inline constexpr int shackDoorOpened = 226;
// forest gate unlocked with the gate key
inline constexpr int forestGateUnlocked = 227;
// gate-opening animation played
inline constexpr int gateOpenPlayed = 228;
// can of cat food opened with the can opener
inline constexpr int catFoodOpened = 229;
// cat lured down from the tree with the opened can
inline constexpr int catLuredDown = 230;
// jewelry pliers taken at the lookout
inline constexpr int pliersTaken = 231;
// love letters taken from the cave desk
inline constexpr int loveLettersTaken = 232;
// broken heart necklace half taken from the cave desk
inline constexpr int caveNecklaceTaken = 233;
// soda bottle holds water: set at every water source, cleared at the fire pit; nothing reads it
inline constexpr int sodaBottleHoldsWater = 234;
// sealed boat put on the water from the key close-up (the creek scene then floats it under the key)
inline constexpr int boatLaunchedAtKey = 235;
// boat with the key floated down to the culvert grate
inline constexpr int boatAtCulvert = 236;
// tunnels entered at least once; read only to set itself
inline constexpr int tunnelSystemVisited = 237;
// piece of wood taken in the tunnels
inline constexpr int pieceOfWoodTaken = 238;
// geocache located: tracker zoomed in on its tile (the dig spot opens)
inline constexpr int geocacheLocated = 239;
// old photograph taken from the blown safe
inline constexpr int oldPhotoTaken = 240;
// magnifying glass laid over the old photograph
inline constexpr int photoMagnified = 241;
// tabby cat given back to Geneva
inline constexpr int catGivenToGeneva = 242;
// can opener taken on Geneva's porch
inline constexpr int canOpenerTaken = 243;
// complete heart necklace placed in the cave's heart lock
inline constexpr int heartLockOpened = 244;
// cave panel slide-down animation played
inline constexpr int cavePanelPlayed = 245;
// gate key taken from Geneva's hands
inline constexpr int gateKeyTaken = 246;
// boat-arrives-at-the-grate scene played
inline constexpr int boatArrivalPlayed = 247;
// lunchbox given to Geneva
inline constexpr int lunchboxGiven = 248;
// cookie taken from Geneva's hands
inline constexpr int cookieTaken = 249;
// broken heart necklace half taken from Geneva's table
inline constexpr int tableNecklaceTaken = 250;
// love letters given to Geneva; she leaves the porch
inline constexpr int loveLettersGiven = 251;
// first super-item tutorial finished; resetGame leaves it
inline constexpr int superItemTutorialDone = 252;
// flip-button tutorial of the two-sided pop-ups finished; resetGame leaves it
inline constexpr int flipTutorialDone = 253;
// reserved: false at start; resetGame leaves it; nothing in the game reads or sets it
inline constexpr int reservedSlot254 = 254;

// The settings ("userdata.txt").
inline constexpr int continueAvailable = 1;  // a game was started: the main menu offers Continue (boolean)
inline constexpr int musicVolume = 2;        // volume of the music channel, 0 to 1
inline constexpr int soundVolume = 3;        // base volume of every sound effect, 0 to 1
inline constexpr int lastRoomScene = 4;  // last playable scene entered: where Continue and Back lead (text)
inline constexpr int languageCode = 5;   // one of the supported language codes (text)
inline constexpr int journalPageIndex = 6;  // position in unlockedJournalPages of the journal page shown
inline constexpr int continueHudGuard = 7;  // always 1
inline constexpr int mapTile = 8;           // map tile of the room entered last
inline constexpr int spareSetting9 = 9;     // the text "nil", kept in the file and never read

}  // namespace creek
