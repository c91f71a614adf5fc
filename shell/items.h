// Item indices: an item's place in `invnames` (1 to 77) in every language, and the frame of its icon in the
// satchel icon sheet. Scene code says `invnames[catFood]`, never `invnames[70]`.
#pragma once

namespace creek {

inline constexpr int itemCount = 77;

inline constexpr int paraffinWax = 1;
inline constexpr int waxBrush = 2;  // brush covered in melted wax
inline constexpr int magnifyingGlass = 3;
inline constexpr int officeKey = 4;  // ranger station office key
inline constexpr int hatchet = 5;
inline constexpr int skippingStone = 6;
inline constexpr int handCrank = 7;
inline constexpr int bottleCap1 = 8;
inline constexpr int brassPinecone = 9;
inline constexpr int pocketKnife = 10;
inline constexpr int poisonousMushroom = 11;
inline constexpr int wagonWheel = 12;
inline constexpr int fieldGuide = 13;         // super item 1; opens the journal once its pop-up was opened
inline constexpr int brokenBowAndArrow = 14;  // super item 2, still without its arrowhead
inline constexpr int bearPaw = 15;
inline constexpr int taxidermistKey = 16;
inline constexpr int bugle = 17;
inline constexpr int toySoldiers = 18;
inline constexpr int lanternBattery = 19;
inline constexpr int geocacheCanister = 20;  // super item 3, stateful icon
inline constexpr int brokenVase = 21;        // super item 4, stateful icon
inline constexpr int vaseShard1 = 22;
inline constexpr int vaseShard2 = 23;
inline constexpr int vaseShard3 = 24;
inline constexpr int vaseShard4 = 25;
inline constexpr int epoxyGlue = 26;
inline constexpr int repairedVase = 27;
inline constexpr int castIronPorcupine = 28;  // super item 5
inline constexpr int porcupineQuill = 29;
inline constexpr int newspaperBoat = 30;  // super item 6
inline constexpr int sealedBoat = 31;     // newspaper boat sealed in wax
inline constexpr int dynamite = 32;
inline constexpr int bottleRocket = 33;
inline constexpr int camera = 34;  // super item 7: the 35mm camera that opens
inline constexpr int highSpeedFilm = 35;
inline constexpr int loadedCamera = 36;    // the 35mm camera with film in it, shut
inline constexpr int campingLantern = 37;  // super item 8, without its battery
inline constexpr int litLantern = 38;      // the camping lantern with its battery
inline constexpr int bottleCap2 = 39;
inline constexpr int vaseOfWater = 40;
inline constexpr int vaseOfMapleSugar = 41;
inline constexpr int vaseOfSugarWater = 42;
inline constexpr int lunchbox = 43;  // Geneva's lunchbox
inline constexpr int harnessBuckle = 44;
inline constexpr int birdBox = 45;            // super item 9
inline constexpr int caveNecklaceHalf = 46;   // super item 10: the broken heart necklace from the cave desk
inline constexpr int tableNecklaceHalf = 47;  // the broken heart necklace from Geneva's table
inline constexpr int heartNecklace = 48;      // complete heart necklace
inline constexpr int metalBar = 49;
inline constexpr int gearHandle = 50;
inline constexpr int jewelryPliers = 51;
inline constexpr int artifact = 52;
inline constexpr int goldenWing = 53;  // super item 11, stateful icon
inline constexpr int undevelopedFilm = 54;
inline constexpr int photographs = 55;  // super item 12, stateful icon: high speed photographs
inline constexpr int arrowhead = 56;
inline constexpr int rockHammer = 57;
inline constexpr int emptySodaBottle = 58;
inline constexpr int sodaBottleOfWater = 59;
inline constexpr int mapleTap = 60;
inline constexpr int brassKey = 61;
inline constexpr int bowAndArrow = 62;  // mended with the arrowhead
inline constexpr int oldKey = 63;
inline constexpr int toolchest = 64;  // super item 13
inline constexpr int foldedPaper = 65;
inline constexpr int bottleCap3 = 66;
inline constexpr int cookie = 67;
inline constexpr int plasterCast = 68;      // stateful icon only (code 14)
inline constexpr int geocacheTracker = 69;  // badge, but opens the tracker screen (code 15)
inline constexpr int catFood = 70;          // super item 16
inline constexpr int canOpener = 71;
inline constexpr int openedCatFood = 72;
inline constexpr int gateKey = 73;
inline constexpr int tabbyCat = 74;
inline constexpr int loveLetters = 75;
inline constexpr int pieceOfWood = 76;    // super item 17
inline constexpr int oldPhotograph = 77;  // super item 18, stateful icon

}  // namespace creek
