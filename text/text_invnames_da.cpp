// Danish item names, by item index. A name is also the item's identity in the satchel and
// its save file: a code (" *N*", " *N$*", " *N$") or copy digit (" 1" to " 4") ends it after exactly
// one blank, and a shipped name never changes.
#include "text/text_tables.h"

namespace text {

// Defines one constant table of 77 Danish strings and nothing that runs, so its whole effect lies
// in the order and exact spelling of the entries. Code that holds an item number reaches the name
// by position, and the other language tables put the same item at the same position. The codes run
// from 1 to 18 down the table, each used once. This declaration comes first because a const at
// namespace scope has internal linkage by default; once declared extern, the definition can be
// linked from other source files.
extern const ItemNameTable text_invnames_da;
// Entries are matched to items purely by their place in the list, and the trailing numbers are
// comments the compiler ignores: the line marked 13 is the thirteenth initializer, element 12
// counting from zero. Inserting or removing a line moves every later name to another item, and so
// does a lost comma, since adjacent string literals join into one. Some names differ only in their
// ending. "bue og pil *2*" at 14 and "bue og pil" at 62 are two items, as are 34 and 36, 37 and
// 38, 46 and 47, so dropping the code would leave two identical names.
const ItemNameTable text_invnames_da = {{{
    "størknet paraffinvoks",               // 1
    "pensel dækket af smeltet voks",       // 2
    "forstørrelsesglas",                   // 3
    "kontornøgle til skovfogedstationen",  // 4
    "håndøkse",                            // 5
    "perfekt smuttesten",                  // 6
    "håndsving",                           // 7
    "kapsel 1",                            // 8
    "messingkogle",                        // 9
    "lommekniv",                           // 10
    "giftig svamp",                        // 11
    "rødt trækvognshjul",                  // 12
    "felthåndbog om giftige svampe *1*",   // 13
    "bue og pil *2*",                      // 14
    "grizzlypote",                         // 15
    "udstopperens nøgle",                  // 16
    "signalhorn",                          // 17
    "legetøjssoldater",                    // 18
    "lygtebatteri",                        // 19
    "geocache-dåse *3$*",                  // 20
    "knust vase *4$*",                     // 21
    "vaseskår 1",                          // 22
    "vaseskår 2",                          // 23
    "vaseskår 3",                          // 24
    "vaseskår 4",                          // 25
    "epoxylim",                            // 26
    "repareret vase",                      // 27
    "hulepindsvin af støbejern *5*",       // 28
    "hulepindsvinepig",                    // 29
    "avisbåd *6*",                         // 30
    "voksforseglet avisbåd",               // 31
    "dynamit",                             // 32
    "flaskeraket",                         // 33
    "35mm-kamera *7*",                     // 34
    "højfølsom film",                      // 35
    "35mm-kamera",                         // 36
    "campinglygte *8*",                    // 37
    "campinglygte",                        // 38
    "kapsel 2",                            // 39
    "vase med vand",                       // 40
    "vase med ahornsukker",                // 41
    "vase med sukkervand",                 // 42
    "Genevas madkasse",                    // 43
    "spænde til klatresele",               // 44
    "fuglekasse *9*",                      // 45
    "delt hjertehalskæde *10*",            // 46
    "delt hjertehalskæde",                 // 47
    "hel hjertehalskæde",                  // 48
    "lang metalstang",                     // 49
    "tandhjulshåndtag",                    // 50
    "smykketang",                          // 51
    "artefakt",                            // 52
    "gylden vinge *11$*",                  // 53
    "ufremkaldt højfølsom film",           // 54
    "højhastighedsbilleder *12$*",         // 55
    "pilespids",                           // 56
    "stenhammer",                          // 57
    "tom sodavandsflaske",                 // 58
    "sodavandsflaske med vand",            // 59
    "tappetud til ahorn",                  // 60
    "lille messingnøgle",                  // 61
    "bue og pil",                          // 62
    "gammel nøgle",                        // 63
    "lille værktøjskasse *13*",            // 64
    "foldet papir med symboler",           // 65
    "kapsel 3",                            // 66
    "småkage",                             // 67
    "gipsafstøbning *14$",                 // 68
    "geocache-søger *15*",                 // 69
    "dåse kattemad *16*",                  // 70
    "dåseåbner",                           // 71
    "åbnet dåse kattemad",                 // 72
    "lågenøgle",                           // 73
    "stribet kat",                         // 74
    "kærlighedsbreve til Geneva",          // 75
    "træstykke *17*",                      // 76
    "gammelt fotografi *18$*",             // 77
}}};

}  // namespace text
