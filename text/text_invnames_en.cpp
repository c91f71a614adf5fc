// English item names, by item index. A name is also the item's identity in the satchel and its
// save file: a code (" *N*", " *N$*", " *N$") or copy digit (" 1" to " 4") ends it after exactly one
// blank. Names start in lower case and carry no article, as the wrong-item lines put "The " before them.
#include "text/text_tables.h"

namespace text {

// Lists the English item names as constant data, with the position in the table as the link
// between an item number and its text. Nothing here is computed or checked: a wrong order or a
// changed character still compiles and shows up as the wrong name or a failed match. The same 18
// codes sit on the same items in the other language tables, so a code points to the same item
// whichever table supplies the name. Declaring the table extern first gives the const definition
// external linkage, without which other source files could not link to it.
extern const ItemNameTable text_invnames_en;
// Copy digits count copies of one thing and are not positions. The shards sit together, so "vase
// shard 3" is at 24, but the bottle caps lie apart at 8, 39 and 66, so a cap's place cannot be
// worked out from its digit. A leading digit, as in "35mm camera", is plain wording. The
// apostrophes in items 16 and 43 are the curly character, and a plain ASCII one typed in a
// comparison would not match. With "newspaper boat *6*" and "newspaper boat sealed in wax", a
// match on the opening words would confuse two items.
const ItemNameTable text_invnames_en = {{{
    "hardened paraffin wax",                   // 1
    "brush covered in melted wax",             // 2
    "magnifying glass",                        // 3
    "ranger station office key",               // 4
    "hatchet",                                 // 5
    "perfect skipping stone",                  // 6
    "hand crank",                              // 7
    "bottle cap 1",                            // 8
    "brass pinecone",                          // 9
    "pocket knife",                            // 10
    "poisonous mushroom",                      // 11
    "red wagon wheel",                         // 12
    "field guide to poisonous mushrooms *1*",  // 13
    "bow and arrow *2*",                       // 14
    "grizzly bear paw",                        // 15
    "taxidermist’s key",                       // 16
    "bugle",                                   // 17
    "toy soldiers",                            // 18
    "lantern battery",                         // 19
    "geocache canister *3$*",                  // 20
    "broken vase *4$*",                        // 21
    "vase shard 1",                            // 22
    "vase shard 2",                            // 23
    "vase shard 3",                            // 24
    "vase shard 4",                            // 25
    "epoxy glue",                              // 26
    "repaired vase",                           // 27
    "cast iron porcupine *5*",                 // 28
    "porcupine quill",                         // 29
    "newspaper boat *6*",                      // 30
    "newspaper boat sealed in wax",            // 31
    "dynamite",                                // 32
    "bottle rocket",                           // 33
    "35mm camera *7*",                         // 34
    "high speed film",                         // 35
    "35mm camera",                             // 36
    "camping lantern *8*",                     // 37
    "camping lantern",                         // 38
    "bottle cap 2",                            // 39
    "vase containing water",                   // 40
    "vase containing maple sugar",             // 41
    "vase containing sugar water",             // 42
    "Geneva’s lunchbox",                       // 43
    "rappelling harness buckle",               // 44
    "bird box *9*",                            // 45
    "broken heart necklace *10*",              // 46
    "broken heart necklace",                   // 47
    "complete heart necklace",                 // 48
    "long metal bar",                          // 49
    "gear handle",                             // 50
    "jewelry pliers",                          // 51
    "artifact",                                // 52
    "golden wing *11$*",                       // 53
    "undeveloped high speed film",             // 54
    "high speed photographs *12$*",            // 55
    "arrowhead",                               // 56
    "rock hammer",                             // 57
    "empty soda bottle",                       // 58
    "soda bottle filled with water",           // 59
    "maple tree tap",                          // 60
    "small brass key",                         // 61
    "bow and arrow",                           // 62
    "old key",                                 // 63
    "small toolchest *13*",                    // 64
    "folded paper covered with symbols",       // 65
    "bottle cap 3",                            // 66
    "cookie",                                  // 67
    "plaster cast *14$",                       // 68
    "geocache tracker *15*",                   // 69
    "can of cat food *16*",                    // 70
    "can opener",                              // 71
    "opened can of cat food",                  // 72
    "gate key",                                // 73
    "tabby cat",                               // 74
    "love letters addressed to Geneva",        // 75
    "piece of wood *17*",                      // 76
    "old photograph *18$*",                    // 77
}}};

}  // namespace text
