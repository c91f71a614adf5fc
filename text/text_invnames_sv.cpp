// Swedish item names, by item index. A name is also the item's identity in the satchel and
// its save file: a code (" *N*", " *N$*", " *N$") or copy digit (" 1" to " 4") ends it after exactly
// one blank, and a shipped name never changes.
#include "text/text_tables.h"

namespace text {

// Supplies the Swedish item names as data that is ready before any code runs: a std::string_view
// can be built from a literal at compile time, so other static objects may read the table during
// start-up. The row for "sv" refers to it, and indices 1 to 77 select an entry while 0 or 78
// throws std::out_of_range. Some spellings also occur in Norwegian, such as "signalhorn" at 17 and
// "artefakt" at 52. They sit at the same index in both tables, so such a string means one item in
// either language, and a new wording has to keep that true.
extern const ItemNameTable text_invnames_sv;
// The endings vary in length, so parting one from its name means finding the " *" and not cutting
// a fixed count: entry 45 ends in four characters (" *9*"), entry 46 in five (" *10*") and entry
// 77 in six (" *18$*"). Entry 68 has no closing asterisk, as in Norwegian and Dutch, and a reader
// that insists on one would miss its code. A copy digit says nothing about the index: "vasskärva
// 1" to "vasskärva 4" are neighbours at 22 to 25, but "kapsyl 1" to "kapsyl 3" stand at 8, 39 and
// 66.
const ItemNameTable text_invnames_sv = {{{
    "stelnat paraffinvax",                     // 1
    "pensel täckt av smält vax",               // 2
    "förstoringsglas",                         // 3
    "kontorsnyckel till skogvaktarstationen",  // 4
    "handyxa",                                 // 5
    "perfekt smörgåssten",                     // 6
    "vev",                                     // 7
    "kapsyl 1",                                // 8
    "mässingskotte",                           // 9
    "fickkniv",                                // 10
    "giftig svamp",                            // 11
    "rött kärrhjul",                           // 12
    "fälthandbok om giftsvampar *1*",          // 13
    "pil och båge *2*",                        // 14
    "grizzlytass",                             // 15
    "uppstopparens nyckel",                    // 16
    "signalhorn",                              // 17
    "leksakssoldater",                         // 18
    "lyktbatteri",                             // 19
    "geocache-burk *3$*",                      // 20
    "trasig vas *4$*",                         // 21
    "vasskärva 1",                             // 22
    "vasskärva 2",                             // 23
    "vasskärva 3",                             // 24
    "vasskärva 4",                             // 25
    "epoxilim",                                // 26
    "lagad vas",                               // 27
    "piggsvin av gjutjärn *5*",                // 28
    "piggsvinstagg",                           // 29
    "tidningsbåt *6*",                         // 30
    "vaxförseglad tidningsbåt",                // 31
    "dynamit",                                 // 32
    "flaskraket",                              // 33
    "35mm-kamera *7*",                         // 34
    "högkänslig film",                         // 35
    "35mm-kamera",                             // 36
    "campinglykta *8*",                        // 37
    "campinglykta",                            // 38
    "kapsyl 2",                                // 39
    "vas med vatten",                          // 40
    "vas med lönnsocker",                      // 41
    "vas med sockervatten",                    // 42
    "Genevas matlåda",                         // 43
    "spänne till klättersele",                 // 44
    "fågelholk *9*",                           // 45
    "delat hjärthalsband *10*",                // 46
    "delat hjärthalsband",                     // 47
    "helt hjärthalsband",                      // 48
    "lång metallstång",                        // 49
    "kugghjulshandtag",                        // 50
    "smyckestång",                             // 51
    "artefakt",                                // 52
    "gyllene vinge *11$*",                     // 53
    "oframkallad högkänslig film",             // 54
    "höghastighetsbilder *12$*",               // 55
    "pilspets",                                // 56
    "stenhammare",                             // 57
    "tom läskflaska",                          // 58
    "läskflaska med vatten",                   // 59
    "tapprör för lönnsav",                     // 60
    "liten mässingsnyckel",                    // 61
    "pil och båge",                            // 62
    "gammal nyckel",                           // 63
    "liten verktygslåda *13*",                 // 64
    "hopvikt papper med symboler",             // 65
    "kapsyl 3",                                // 66
    "kaka",                                    // 67
    "gipsavgjutning *14$",                     // 68
    "geocache-sökare *15*",                    // 69
    "burk med kattmat *16*",                   // 70
    "konservöppnare",                          // 71
    "öppnad burk med kattmat",                 // 72
    "grindnyckel",                             // 73
    "randig katt",                             // 74
    "kärleksbrev till Geneva",                 // 75
    "träbit *17*",                             // 76
    "gammalt fotografi *18$*",                 // 77
}}};

}  // namespace text
