// French item names, by item index. A name is also the item's identity in the satchel and its
// save file, so a shipped name never changes: a code (" *N*", " *N$*", " *N$") or copy digit
// (" 1" to " 4") ends it after exactly one blank, as in every language.
#include "text/text_tables.h"

namespace text {

// Gives each item its French name through one constant table, in the same item order as the other
// languages, so switching tables under a fixed item number yields the same object in another
// language. Stored text does not carry over in that way: "hachette" here is "hatchet" in English,
// so a name kept as text has to be looked up in the table it came from. A spelling can still
// coincide, as "dynamite" does at 32 in both, which makes that item no test for a mix-up. The
// extern declaration makes the const table linkable from other source files.
extern const ItemNameTable text_invnames_fr;
// Several names begin with another item's whole wording, so a comparison must cover the full
// string. "pellicule haute sensibilité" at 35 opens item 54, and "bateau en papier journal" at 30
// opens 31 once its code is left off. The last blank alone does not mark an ending either: in "arc
// et flèche" a word follows it, in "arc et flèche *2*" a star and in "capsule 2" a lone digit. The
// œ in items 46 to 48 and the curly apostrophes are single characters that "oe" and the ASCII
// apostrophe would not match.
const ItemNameTable text_invnames_fr = {{{
    "cire de paraffine durcie",                    // 1
    "pinceau enduit de cire fondue",               // 2
    "loupe",                                       // 3
    "clé du bureau du poste forestier",            // 4
    "hachette",                                    // 5
    "galet parfait pour les ricochets",            // 6
    "manivelle",                                   // 7
    "capsule 1",                                   // 8
    "pomme de pin en laiton",                      // 9
    "canif",                                       // 10
    "champignon vénéneux",                         // 11
    "roue du chariot rouge",                       // 12
    "guide des champignons vénéneux *1*",          // 13
    "arc et flèche *2*",                           // 14
    "patte de grizzly",                            // 15
    "clé du taxidermiste",                         // 16
    "clairon",                                     // 17
    "petits soldats",                              // 18
    "pile de lanterne",                            // 19
    "boîte de la géocache *3$*",                   // 20
    "vase cassé *4$*",                             // 21
    "morceau de vase 1",                           // 22
    "morceau de vase 2",                           // 23
    "morceau de vase 3",                           // 24
    "morceau de vase 4",                           // 25
    "colle époxy",                                 // 26
    "vase réparé",                                 // 27
    "porc-épic en fonte *5*",                      // 28
    "piquant de porc-épic",                        // 29
    "bateau en papier journal *6*",                // 30
    "bateau en papier journal enduit de cire",     // 31
    "dynamite",                                    // 32
    "fusée d’artifice",                            // 33
    "appareil photo 35 mm *7*",                    // 34
    "pellicule haute sensibilité",                 // 35
    "appareil photo 35 mm",                        // 36
    "lanterne de camping *8*",                     // 37
    "lanterne de camping",                         // 38
    "capsule 2",                                   // 39
    "vase rempli d’eau",                           // 40
    "vase rempli de sucre d’érable",               // 41
    "vase rempli d’eau sucrée",                    // 42
    "boîte à goûter de Geneva",                    // 43
    "boucle de baudrier de rappel",                // 44
    "nichoir *9*",                                 // 45
    "collier au cœur brisé *10*",                  // 46
    "collier au cœur brisé",                       // 47
    "collier au cœur complet",                     // 48
    "longue barre de métal",                       // 49
    "poignée d’engrenage",                         // 50
    "pince de bijoutier",                          // 51
    "artefact",                                    // 52
    "aile dorée *11$*",                            // 53
    "pellicule haute sensibilité non développée",  // 54
    "photos haute vitesse *12$*",                  // 55
    "pointe de flèche",                            // 56
    "marteau de géologue",                         // 57
    "bouteille de soda vide",                      // 58
    "bouteille de soda remplie d’eau",             // 59
    "chalumeau d’érable",                          // 60
    "petite clé en laiton",                        // 61
    "arc et flèche",                               // 62
    "vieille clé",                                 // 63
    "petit coffre à outils *13*",                  // 64
    "papier plié couvert de symboles",             // 65
    "capsule 3",                                   // 66
    "biscuit",                                     // 67
    "moulage en plâtre *14$",                      // 68
    "détecteur de géocache *15*",                  // 69
    "boîte de pâtée pour chat *16*",               // 70
    "ouvre-boîte",                                 // 71
    "boîte de pâtée pour chat ouverte",            // 72
    "clé du portail",                              // 73
    "chatte tigrée",                               // 74
    "lettres d’amour adressées à Geneva",          // 75
    "morceau de bois *17*",                        // 76
    "vieille photographie *18$*",                  // 77
}}};

}  // namespace text
