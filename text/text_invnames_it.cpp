// Italian item names, by item index. A name is also the item's identity in the satchel and its
// save file, so a shipped name never changes: a code (" *N*", " *N$*", " *N$") or copy digit
// (" 1" to " 4") ends it after exactly one blank, as in every language.
#include "text/text_tables.h"

namespace text {

// Stores the Italian item names in one constant table, where the order of entries ties each string
// to its item and the string itself serves as a key. Both ties have to hold at once: reordering
// keeps every string intact yet gives items the wrong names, and rewording keeps the order yet
// breaks matches with text saved earlier. A further item therefore fits after the last entry, at
// the same place in every language, and not among the existing ones. The extern line is needed
// because a const object at namespace level is otherwise local to its source file.
extern const ItemNameTable text_invnames_it;
// The three opening braces step through the nested aggregates down to the list itself, and three
// closing ones must end it. Codes rise in table order, from *1* at 13 to *18$* at 77, yet a code
// is not an item number: "vaso rotto *4$*" carries 4 and stands at 21, while item 4 has no code.
// Two-digit codes start at item 46, so a reader must take all digits up to the star or dollar
// sign; stopping after one would turn *10* into 1, the code of item 13.
const ItemNameTable text_invnames_it = {{{
    "cera di paraffina indurita",                    // 1
    "pennello ricoperto di cera fusa",               // 2
    "lente d’ingrandimento",                         // 3
    "chiave dell’ufficio della stazione forestale",  // 4
    "accetta",                                       // 5
    "sasso perfetto per il rimbalzello",             // 6
    "manovella",                                     // 7
    "tappo a corona 1",                              // 8
    "pigna d’ottone",                                // 9
    "coltellino tascabile",                          // 10
    "fungo velenoso",                                // 11
    "ruota del carretto rosso",                      // 12
    "guida ai funghi velenosi *1*",                  // 13
    "arco e freccia *2*",                            // 14
    "zampa di grizzly",                              // 15
    "chiave del tassidermista",                      // 16
    "tromba",                                        // 17
    "soldatini",                                     // 18
    "batteria della lanterna",                       // 19
    "contenitore del geocache *3$*",                 // 20
    "vaso rotto *4$*",                               // 21
    "coccio di vaso 1",                              // 22
    "coccio di vaso 2",                              // 23
    "coccio di vaso 3",                              // 24
    "coccio di vaso 4",                              // 25
    "colla epossidica",                              // 26
    "vaso riparato",                                 // 27
    "istrice di ghisa *5*",                          // 28
    "aculeo d’istrice",                              // 29
    "barchetta di giornale *6*",                     // 30
    "barchetta di giornale incerata",                // 31
    "dinamite",                                      // 32
    "razzo pirotecnico",                             // 33
    "fotocamera 35 mm *7*",                          // 34
    "pellicola ad alta sensibilità",                 // 35
    "fotocamera 35 mm",                              // 36
    "lanterna da campeggio *8*",                     // 37
    "lanterna da campeggio",                         // 38
    "tappo a corona 2",                              // 39
    "vaso pieno d’acqua",                            // 40
    "vaso con zucchero d’acero",                     // 41
    "vaso con acqua zuccherata",                     // 42
    "portapranzo di Geneva",                         // 43
    "fibbia dell’imbragatura",                       // 44
    "cassetta nido *9*",                             // 45
    "collana a cuore spezzato *10*",                 // 46
    "collana a cuore spezzato",                      // 47
    "collana a cuore intera",                        // 48
    "lunga sbarra di metallo",                       // 49
    "manovella a ingranaggio",                       // 50
    "pinze da gioielliere",                          // 51
    "manufatto",                                     // 52
    "ala dorata *11$*",                              // 53
    "pellicola ad alta sensibilità da sviluppare",   // 54
    "foto ad alta velocità *12$*",                   // 55
    "punta di freccia",                              // 56
    "martello da geologo",                           // 57
    "bottiglia di bibita vuota",                     // 58
    "bottiglia di bibita piena d’acqua",             // 59
    "cannella per acero",                            // 60
    "piccola chiave d’ottone",                       // 61
    "arco e freccia",                                // 62
    "vecchia chiave",                                // 63
    "piccola cassetta degli attrezzi *13*",          // 64
    "foglio piegato pieno di simboli",               // 65
    "tappo a corona 3",                              // 66
    "biscotto",                                      // 67
    "calco in gesso *14$",                           // 68
    "localizzatore di geocache *15*",                // 69
    "scatoletta di cibo per gatti *16*",             // 70
    "apriscatole",                                   // 71
    "scatoletta di cibo per gatti aperta",           // 72
    "chiave del cancello",                           // 73
    "gatta soriana",                                 // 74
    "lettere d’amore per Geneva",                    // 75
    "pezzo di legno *17*",                           // 76
    "vecchia fotografia *18$*",                      // 77
}}};

}  // namespace text
