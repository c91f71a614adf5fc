// Dutch item names, by item index. A name is also the item's identity in the satchel and
// its save file: a code (" *N*", " *N$*", " *N$") or copy digit (" 1" to " 4") ends it after exactly
// one blank, and a shipped name never changes.
#include "text/text_tables.h"

namespace text {

// Gives the Dutch wording of the items, one string per item index, reached through the invnames
// member of the row for "nl". The strings must differ from one another: entry 14, "pijl en boog
// *2*", and entry 62, "pijl en boog", share their words and are told apart only by the code. The
// codes run from 1 to 18 in item order and sit at the same indices as in the Norwegian and Swedish
// tables, so adding, dropping or moving one concerns each language. Declaring the table extern
// here gives it the external linkage that text_tables.cpp relies on.
extern const ItemNameTable text_invnames_nl;
// Since the exact string is the identity, punctuation counts as much as words. Entries 43 and 55
// use the curly apostrophe, and retyping "Geneva’s lunchtrommel" with the straight ASCII one gives
// a string that no longer equals the entry in an existing satchel file. Length in bytes is not
// length in letters either: compiled as UTF-8, that name has 21 characters but a size() of 23,
// because the apostrophe takes three bytes. Digits matter only at the end after a blank, so the
// "35" that opens entries 34 and 36 is plain wording and not a copy digit.
const ItemNameTable text_invnames_nl = {{{
    "uitgeharde paraffinewas",                  // 1
    "kwast vol gesmolten was",                  // 2
    "vergrootglas",                             // 3
    "kantoorsleutel van de boswachterspost",    // 4
    "handbijl",                                 // 5
    "perfecte keilsteen",                       // 6
    "zwengel",                                  // 7
    "kroonkurk 1",                              // 8
    "koperen dennenappel",                      // 9
    "zakmes",                                   // 10
    "giftige paddenstoel",                      // 11
    "rood bolderkarwiel",                       // 12
    "veldgids over giftige paddenstoelen *1*",  // 13
    "pijl en boog *2*",                         // 14
    "grizzlyberenpoot",                         // 15
    "sleutel van de opzetter",                  // 16
    "signaalhoorn",                             // 17
    "speelgoedsoldaatjes",                      // 18
    "lantaarnbatterij",                         // 19
    "geocachebusje *3$*",                       // 20
    "gebroken vaas *4$*",                       // 21
    "vaasscherf 1",                             // 22
    "vaasscherf 2",                             // 23
    "vaasscherf 3",                             // 24
    "vaasscherf 4",                             // 25
    "epoxylijm",                                // 26
    "gerepareerde vaas",                        // 27
    "gietijzeren stekelvarken *5*",             // 28
    "stekelvarkenpen",                          // 29
    "krantenbootje *6*",                        // 30
    "krantenbootje met waslaag",                // 31
    "dynamiet",                                 // 32
    "vuurpijl",                                 // 33
    "35mm-camera *7*",                          // 34
    "hooggevoelige film",                       // 35
    "35mm-camera",                              // 36
    "kampeerlantaarn *8*",                      // 37
    "kampeerlantaarn",                          // 38
    "kroonkurk 2",                              // 39
    "vaas met water",                           // 40
    "vaas met ahornsuiker",                     // 41
    "vaas met suikerwater",                     // 42
    "Geneva’s lunchtrommel",                    // 43
    "gesp van een abseiltuig",                  // 44
    "vogelhuisje *9*",                          // 45
    "gebroken hartketting *10*",                // 46
    "gebroken hartketting",                     // 47
    "hele hartketting",                         // 48
    "lange metalen staaf",                      // 49
    "tandwielhendel",                           // 50
    "sieradentang",                             // 51
    "artefact",                                 // 52
    "gouden vleugel *11$*",                     // 53
    "onontwikkelde hooggevoelige film",         // 54
    "hogesnelheidsfoto’s *12$*",                // 55
    "pijlpunt",                                 // 56
    "steenhamer",                               // 57
    "lege frisdrankfles",                       // 58
    "frisdrankfles met water",                  // 59
    "tapkraantje voor de esdoorn",              // 60
    "klein koperen sleuteltje",                 // 61
    "pijl en boog",                             // 62
    "oude sleutel",                             // 63
    "kleine gereedschapskist *13*",             // 64
    "opgevouwen papier vol symbolen",           // 65
    "kroonkurk 3",                              // 66
    "koekje",                                   // 67
    "gipsafdruk *14$",                          // 68
    "geocachezoeker *15*",                      // 69
    "blik kattenvoer *16*",                     // 70
    "blikopener",                               // 71
    "geopend blik kattenvoer",                  // 72
    "poortsleutel",                             // 73
    "cyperse kat",                              // 74
    "liefdesbrieven aan Geneva",                // 75
    "stuk hout *17*",                           // 76
    "oude foto *18$*",                          // 77
}}};

}  // namespace text
