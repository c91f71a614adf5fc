// German item names, by item index. A name is also the item's identity in the satchel and its
// save file, so a shipped name never changes: a code (" *N*", " *N$*", " *N$") or copy digit
// (" 1" to " 4") ends it after exactly one blank, as in every language.
#include "text/text_tables.h"

namespace text {

// Supplies the German names as a single constant table with no logic of its own. An item number
// selects an entry by position, while code that compares names depends on every character of the
// string, so two kinds of lookup rest on the same data. The names follow German spelling and start
// with a capital, or with a digit in "35-mm-Kamera", where the other tables start nearly all
// theirs in lower case. The extern declaration gives the table external linkage before the const
// definition, which would otherwise be private to this source file.
extern const ItemNameTable text_invnames_de;
// The ending of a name has no fixed length, so it has to be found from its blank and not by
// cutting a set number of characters. "Pfeil und Bogen *2*" ends in four characters counting the
// blank, "Geocache-Dose *3$*" in five, "Goldener Flügel *11$*" in six, and "Vasenscherbe 1" in
// two. Item 68 is the one entry whose code closes on the dollar sign with no second star, so a
// search that insists on a closing star would miss it. Letter case counts too: "Hochempfindlicher
// Film" at 35 reappears inside item 54 with a small h.
const ItemNameTable text_invnames_de = {{{
    "Gehärtetes Paraffinwachs",               // 1
    "Pinsel mit geschmolzenem Wachs",         // 2
    "Lupe",                                   // 3
    "Büroschlüssel der Rangerstation",        // 4
    "Beil",                                   // 5
    "Perfekter flacher Stein",                // 6
    "Handkurbel",                             // 7
    "Kronkorken 1",                           // 8
    "Messing-Tannenzapfen",                   // 9
    "Taschenmesser",                          // 10
    "Giftpilz",                               // 11
    "Rotes Bollerwagenrad",                   // 12
    "Bestimmungsbuch für Giftpilze *1*",      // 13
    "Pfeil und Bogen *2*",                    // 14
    "Grizzlytatze",                           // 15
    "Schlüssel des Präparators",              // 16
    "Signalhorn",                             // 17
    "Spielzeugsoldaten",                      // 18
    "Laternenbatterie",                       // 19
    "Geocache-Dose *3$*",                     // 20
    "Zerbrochene Vase *4$*",                  // 21
    "Vasenscherbe 1",                         // 22
    "Vasenscherbe 2",                         // 23
    "Vasenscherbe 3",                         // 24
    "Vasenscherbe 4",                         // 25
    "Epoxidkleber",                           // 26
    "Reparierte Vase",                        // 27
    "Gusseisernes Stachelschwein *5*",        // 28
    "Stachelschweinstachel",                  // 29
    "Zeitungsboot *6*",                       // 30
    "Gewachstes Zeitungsboot",                // 31
    "Dynamit",                                // 32
    "Feuerwerksrakete",                       // 33
    "35-mm-Kamera *7*",                       // 34
    "Hochempfindlicher Film",                 // 35
    "35-mm-Kamera",                           // 36
    "Campinglaterne *8*",                     // 37
    "Campinglaterne",                         // 38
    "Kronkorken 2",                           // 39
    "Vase mit Wasser",                        // 40
    "Vase mit Ahornzucker",                   // 41
    "Vase mit Zuckerwasser",                  // 42
    "Genevas Brotdose",                       // 43
    "Abseilgurt-Schnalle",                    // 44
    "Nistkasten *9*",                         // 45
    "Zerbrochene Herzkette *10*",             // 46
    "Zerbrochene Herzkette",                  // 47
    "Vollständige Herzkette",                 // 48
    "Lange Metallstange",                     // 49
    "Zahnradgriff",                           // 50
    "Schmuckzange",                           // 51
    "Artefakt",                               // 52
    "Goldener Flügel *11$*",                  // 53
    "Unentwickelter hochempfindlicher Film",  // 54
    "Hochgeschwindigkeitsfotos *12$*",        // 55
    "Pfeilspitze",                            // 56
    "Geologenhammer",                         // 57
    "Leere Limoflasche",                      // 58
    "Limoflasche mit Wasser",                 // 59
    "Ahorn-Zapfhahn",                         // 60
    "Kleiner Messingschlüssel",               // 61
    "Pfeil und Bogen",                        // 62
    "Alter Schlüssel",                        // 63
    "Kleiner Werkzeugkasten *13*",            // 64
    "Gefaltetes Papier voller Symbole",       // 65
    "Kronkorken 3",                           // 66
    "Keks",                                   // 67
    "Gipsabdruck *14$",                       // 68
    "Geocache-Peilgerät *15*",                // 69
    "Dose Katzenfutter *16*",                 // 70
    "Dosenöffner",                            // 71
    "Geöffnete Dose Katzenfutter",            // 72
    "Torschlüssel",                           // 73
    "Tigerkatze",                             // 74
    "Liebesbriefe an Geneva",                 // 75
    "Holzstück *17*",                         // 76
    "Altes Foto *18$*",                       // 77
}}};

}  // namespace text
