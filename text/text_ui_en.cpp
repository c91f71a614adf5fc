// English interface labels, by label number. The desktop builds show the "Click" twins 41 to 48,
// 53, 54 and 55 in place of the touch labels; label 19 keeps "0000" where the hint wait goes.
#include "text/text_tables.h"

namespace text {

extern const UiTable text_ui_en;
const UiTable text_ui_en = {{{
    "Play",                                                                    // 1 (not shown by any screen)
    "Start",                                                                   // 2
    "Continue",                                                                // 3
    "Other Games",                                                             // 4
    "Options",                                                                 // 5
    "Reset Game",                                                              // 6
    "Select Language",                                                         // 7
    "Credits",                                                                 // 8
    "Hint",                                                                    // 9
    "Show Solution",                                                           // 10
    "Hide Solution",                                                           // 11 (not shown by any screen)
    "Music Volume",                                                            // 12
    "Sound",                                                                   // 13 (not shown by any screen)
    "Sound Effects Volume",                                                    // 14
    "Main Menu",                                                               // 15
    "Ok",                                                                      // 16
    "Cancel",                                                                  // 17
    "Tap on a title below to play another adventure from Hollowquill Games!",  // 18
    "Next hint available in 0000",                                             // 19
    "Back",                                                                    // 20 (not shown by any screen)
    "Next",                                                                    // 21 (not shown by any screen)
    "Previous",                                                                // 22 (not shown by any screen)
    "Thank you for playing!",                                                  // 23
    "Loading...",                                                              // 24 (not shown by any screen)
    "More Games",                                                              // 25 (not shown by any screen)
    "Visit Our Website",                                                       // 26 (not shown by any screen)
    "Rate This Game",                                                          // 27 (not shown by any screen)
    "Close",                                                                   // 28 (not shown by any screen)
    "Instructions",                                                            // 29
    "Page",                                                                    // 30 (not shown by any screen)
    "Language",                                                                // 31 (not shown by any screen)
    "Tap the Home button to access audio controls and select different languages under Options.",   // 32
    "Tap on areas of interest to collect helpful clues and items.",                                 // 33
    "Tap to open or close the satchel. Open the satchel to access your inventory, journal, hints "  // 34
    "and map.",
    "Tap the magnifying glass to get hints and view puzzle solutions.",                       // 35
    "Tap the map to view all the areas you have visited, as well as your current location.",  // 36
    "Tap the journal to read your field guide and look over the clues you "  // 37 (not shown by any screen)
    "have found.",
    "Tap on items in your satchel to select them and use them in the game.",                   // 38
    "Tap in the direction you wish to move. Tap the bottom of the screen to move backwards.",  // 39
    "Settings",  // 40 (not shown by any screen)
    "Click the Home button to access audio controls and select different languages under Options.",   // 41
    "Click on areas of interest to collect helpful clues and items.",                                 // 42
    "Click to open or close the satchel. Open the satchel to access your inventory, journal, hints "  // 43
    "and map.",
    "Click the magnifying glass to get hints and view puzzle solutions.",                       // 44
    "Click the map to view all the areas you have visited, as well as your current location.",  // 45
    "Click the journal to read your field guide and look over the clues "  // 46 (not shown by any screen)
    "you have found.",
    "Click on items in your satchel to select them and use them in the game.",                      // 47
    "Click in the direction you wish to move. Click the bottom of the screen to move backwards.",   // 48
    "You’ve found a Super Item!",                                                                   // 49
    "Inventory items marked with this icon can be interacted with and combined with other items.",  // 50
    "Tap here to continue.",                                                                        // 51
    "Some Super Items can be viewed from multiple angles. Tap this button to change views.",        // 52
    "Try these other great apps from Hollowquill Games!",                                           // 53
    "Click here to continue.",                                                                      // 54
    "Some Super Items can be viewed from multiple angles. Click this button to change views.",      // 55
}}};

}  // namespace text
