// Norwegian Bokmål item names, by item index. A name is also the item's identity in the satchel and
// its save file: a code (" *N*", " *N$*", " *N$") or copy digit (" 1" to " 4") ends it after exactly
// one blank, and a shipped name never changes.
#include "text/text_tables.h"

namespace text {

// Supplies the Norwegian text for the 77 items as one constant table, with no logic of its own.
// text_tables.cpp binds the table by reference into the row for "nb", findLanguage hands that row
// out, and invnames[13] then reads the thirteenth string, because Table subtracts one from the
// index. Position alone therefore decides which item a string belongs to, and the same position
// means the same item in the Dutch and Swedish tables. The views point at string literals, which
// live as long as the program, so nothing here is allocated or freed.
extern const ItemNameTable text_invnames_nb;
// A const at namespace scope stays private to its file unless it is first declared extern, so
// without the line above text_tables.cpp would not link. The three braces open Table, its
// std::array and the array inside that. One entry too many fails to compile, but one too few
// leaves an empty name at the end. A dropped comma joins two neighbours and moves the later names
// down one index: without the comma after "sveiv", item 7 becomes "sveivkapsel 1" and item 8
// "messingkongle". The numbers at the line ends are comments that the compiler does not check.
const ItemNameTable text_invnames_nb = {{{
    "størknet parafinvoks",                  // 1
    "pensel dekket av smeltet voks",         // 2
    "forstørrelsesglass",                    // 3
    "kontornøkkel til skogvokterstasjonen",  // 4
    "håndøks",                               // 5
    "perfekt smuttstein",                    // 6
    "sveiv",                                 // 7
    "kapsel 1",                              // 8
    "messingkongle",                         // 9
    "lommekniv",                             // 10
    "giftig sopp",                           // 11
    "rødt kjerrehjul",                       // 12
    "felthåndbok om giftsopp *1*",           // 13
    "pil og bue *2*",                        // 14
    "grizzlylabb",                           // 15
    "utstopperens nøkkel",                   // 16
    "signalhorn",                            // 17
    "lekesoldater",                          // 18
    "lyktebatteri",                          // 19
    "geocache-boks *3$*",                    // 20
    "knust vase *4$*",                       // 21
    "vaseskår 1",                            // 22
    "vaseskår 2",                            // 23
    "vaseskår 3",                            // 24
    "vaseskår 4",                            // 25
    "epoksylim",                             // 26
    "reparert vase",                         // 27
    "piggsvin i støpejern *5*",              // 28
    "piggsvinpigg",                          // 29
    "avisbåt *6*",                           // 30
    "voksforseglet avisbåt",                 // 31
    "dynamitt",                              // 32
    "flaskerakett",                          // 33
    "35mm-kamera *7*",                       // 34
    "høyfølsom film",                        // 35
    "35mm-kamera",                           // 36
    "campinglykt *8*",                       // 37
    "campinglykt",                           // 38
    "kapsel 2",                              // 39
    "vase med vann",                         // 40
    "vase med lønnesukker",                  // 41
    "vase med sukkervann",                   // 42
    "Genevas matboks",                       // 43
    "spenne til klatresele",                 // 44
    "fuglekasse *9*",                        // 45
    "delt hjertekjede *10*",                 // 46
    "delt hjertekjede",                      // 47
    "helt hjertekjede",                      // 48
    "lang metallstang",                      // 49
    "tannhjulshåndtak",                      // 50
    "smykketang",                            // 51
    "artefakt",                              // 52
    "gullvinge *11$*",                       // 53
    "ufremkalt høyfølsom film",              // 54
    "høyhastighetsbilder *12$*",             // 55
    "pilspiss",                              // 56
    "steinhammer",                           // 57
    "tom brusflaske",                        // 58
    "brusflaske med vann",                   // 59
    "tappetut til lønnetre",                 // 60
    "liten messingnøkkel",                   // 61
    "pil og bue",                            // 62
    "gammel nøkkel",                         // 63
    "lite verktøyskrin *13*",                // 64
    "sammenbrettet papir med symboler",      // 65
    "kapsel 3",                              // 66
    "småkake",                               // 67
    "gipsavstøpning *14$",                   // 68
    "geocache-sporer *15*",                  // 69
    "boks med kattemat *16*",                // 70
    "boksåpner",                             // 71
    "åpnet boks med kattemat",               // 72
    "portnøkkel",                            // 73
    "tigerstripet katt",                     // 74
    "kjærlighetsbrev til Geneva",            // 75
    "trestykke *17*",                        // 76
    "gammelt fotografi *18$*",               // 77
}}};

}  // namespace text
