// Hint numbers: a hint's index in `hintstext` and in `removedHints` (1 to 44), the same in every language.
// A solved step says `removedHints[hintGetPastSwan] = 0`.
#pragma once

namespace creek {

// Equals the highest number below; the numbers run from 1 without gaps or repeats.
inline constexpr int hintCount = 44;

// The order matters: when the cool-down ends, HintTimer looks for the first entry of removedHints
// that is 1 and makes its index currentHint. With hints 1 and 2 solved and 3 and 5 still open, the
// next hint is 3, so a lower number is given out before a higher one.
inline constexpr int hintLureCatFromTree = 1;
inline constexpr int hintGiveCatToGeneva = 2;
inline constexpr int hintOpenForestGate = 3;
inline constexpr int hintClearRockPile = 4;
inline constexpr int hintHelpHermit = 5;
inline constexpr int hintPlaceToySoldiers = 6;
inline constexpr int hintGetPastSwan = 7;
inline constexpr int hintFindHiddenBox = 8;
inline constexpr int hintOpenBirdBox = 9;
inline constexpr int hintLightFirePit = 10;
inline constexpr int hintSealPaperBoat = 11;
inline constexpr int hintFindGeocache = 12;
inline constexpr int hintDropKeyInBoat = 13;
inline constexpr int hintTriggerFloodAlarm = 14;
inline constexpr int hintRaiseWaterLevel = 15;
inline constexpr int hintOpenCulvertGrate = 16;
inline constexpr int hintRemoveHornetsNest = 17;
inline constexpr int hintGiveLunchboxToGeneva = 18;
inline constexpr int hintCatchSquirrel = 19;
inline constexpr int hintBlowOpenSafe = 20;
inline constexpr int hintExamineSafePhoto = 21;
inline constexpr int hintCutOutArtifact = 22;
inline constexpr int hintOpenPorcupine = 23;
inline constexpr int hintTakeBearPaw = 24;
inline constexpr int hintScareOffHermit = 25;
inline constexpr int hintOpenRangerOffice = 26;
inline constexpr int hintSetToolchestWires = 27;
inline constexpr int hintFindMusicCode = 28;
inline constexpr int hintPlayToolchestTune = 29;
inline constexpr int hintRestoreGaragePower = 30;
inline constexpr int hintPutBottleInSodaMachine = 31;
inline constexpr int hintRepairVase = 32;
inline constexpr int hintTapMapleTree = 33;
inline constexpr int hintFillBirdFeeder = 34;
inline constexpr int hintPhotographHummingbird = 35;
inline constexpr int hintSetWingColours = 36;
inline constexpr int hintGetBuckleFromTarget = 37;
inline constexpr int hintPickCliffMushroom = 38;
inline constexpr int hintOrderMushroomDisplay = 39;
inline constexpr int hintCrossGorge = 40;
inline constexpr int hintEnterWaterfallCave = 41;
inline constexpr int hintEnterCave = 42;
inline constexpr int hintOpenHiddenRoom = 43;
// A hint added after this one needs the next number, a raised hintCount and its own text in the
// hint table. One put in between shifts the later numbers: their texts have to move along, and a
// saved currentHint would then point at a different hint.
inline constexpr int hintReadGangNote = 44;

}  // namespace creek
