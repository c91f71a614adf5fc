// German interface labels, by label number. The desktop builds show the "click" twins 41 to 48,
// 53, 54 and 55 in place of the touch labels; label 19 keeps "0000" where the hint wait goes.
#include "text/text_tables.h"

namespace text {

extern const UiTable text_ui_de;
const UiTable text_ui_de = {{{
    "Spielen",             // 1 (not shown by any screen)
    "Start",               // 2
    "Weiter",              // 3
    "Weitere Spiele",      // 4
    "Optionen",            // 5
    "Spiel zurücksetzen",  // 6
    "Sprache wählen",      // 7
    "Credits",             // 8
    "Tipp",                // 9
    "Lösung zeigen",       // 10
    "Lösung verbergen",    // 11 (not shown by any screen)
    "Musiklautstärke",     // 12
    "Ton",                 // 13 (not shown by any screen)
    "Effektlautstärke",    // 14
    "Hauptmenü",           // 15
    "OK",                  // 16
    "Abbrechen",           // 17
    "Tippe unten auf einen Titel, um ein weiteres Abenteuer von Hollowquill Games zu spielen!",  // 18
    "Nächster Tipp verfügbar in 0000",                                                           // 19
    "Zurück",                  // 20 (not shown by any screen)
    "Nächste",                 // 21 (not shown by any screen)
    "Vorherige",               // 22 (not shown by any screen)
    "Danke fürs Spielen!",     // 23
    "Lädt...",                 // 24 (not shown by any screen)
    "Mehr Spiele",             // 25 (not shown by any screen)
    "Besuche unsere Website",  // 26 (not shown by any screen)
    "Bewerte dieses Spiel",    // 27 (not shown by any screen)
    "Schließen",               // 28 (not shown by any screen)
    "Anleitung",               // 29
    "Seite",                   // 30 (not shown by any screen)
    "Sprache",                 // 31 (not shown by any screen)
    "Tippe auf die Home-Taste, um die Audioeinstellungen zu öffnen und unter Optionen eine "  // 32
    "andere Sprache zu wählen.",
    "Tippe auf interessante Stellen, um hilfreiche Hinweise und Gegenstände zu sammeln.",    // 33
    "Tippe, um die Tasche zu öffnen oder zu schließen. In der Tasche findest du Inventar, "  // 34
    "Tagebuch, Tipps und Karte.",
    "Tippe auf die Lupe, um Tipps zu bekommen und Lösungen zu Rätseln anzusehen.",           // 35
    "Tippe auf die Karte, um alle besuchten Orte und deinen aktuellen Standort zu sehen.",   // 36
    "Tippe auf das Tagebuch, um dein Bestimmungsbuch zu lesen und die gefundenen Hinweise "  // 37 (not shown
                                                                                             // by any screen)
    "durchzusehen.",
    "Tippe auf Gegenstände in deiner Tasche, um sie auszuwählen und im Spiel zu benutzen.",  // 38
    "Tippe in die Richtung, in die du gehen möchtest. Tippe unten auf den Bildschirm, um "   // 39
    "zurückzugehen.",
    "Einstellungen",  // 40 (not shown by any screen)
    "Klicke auf die Home-Taste, um die Audioeinstellungen zu öffnen und unter Optionen eine "  // 41
    "andere Sprache zu wählen.",
    "Klicke auf interessante Stellen, um hilfreiche Hinweise und Gegenstände zu sammeln.",    // 42
    "Klicke, um die Tasche zu öffnen oder zu schließen. In der Tasche findest du Inventar, "  // 43
    "Tagebuch, Tipps und Karte.",
    "Klicke auf die Lupe, um Tipps zu bekommen und Lösungen zu Rätseln anzusehen.",           // 44
    "Klicke auf die Karte, um alle besuchten Orte und deinen aktuellen Standort zu sehen.",   // 45
    "Klicke auf das Tagebuch, um dein Bestimmungsbuch zu lesen und die gefundenen Hinweise "  // 46 (not shown
                                                                                              // by any
                                                                                              // screen)
    "durchzusehen.",
    "Klicke auf Gegenstände in deiner Tasche, um sie auszuwählen und im Spiel zu benutzen.",  // 47
    "Klicke in die Richtung, in die du gehen möchtest. Klicke unten auf den Bildschirm, um "  // 48
    "zurückzugehen.",
    "Du hast einen Super-Gegenstand gefunden!",                                           // 49
    "Mit diesem Symbol markierte Gegenstände im Inventar kannst du untersuchen und mit "  // 50
    "anderen Gegenständen kombinieren.",
    "Tippe hier, um fortzufahren.",                                                          // 51
    "Manche Super-Gegenstände kann man aus mehreren Blickwinkeln ansehen. Tippe auf diese "  // 52
    "Schaltfläche, um die Ansicht zu wechseln.",
    "Probier diese anderen tollen Apps von Hollowquill Games aus!",                           // 53
    "Klicke hier, um fortzufahren.",                                                          // 54
    "Manche Super-Gegenstände kann man aus mehreren Blickwinkeln ansehen. Klicke auf diese "  // 55
    "Schaltfläche, um die Ansicht zu wechseln.",
}}};

}  // namespace text
