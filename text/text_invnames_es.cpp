// Spanish item names, by item index. A name is also the item's identity in the satchel and its
// save file, so a shipped name never changes: a code (" *N*", " *N$*", " *N$") or copy digit
// (" 1" to " 4") ends it after exactly one blank, as in every language.
#include "text/text_tables.h"

namespace text {

// Provides the Spanish text for each of the 77 items as a constant table. The route from item to
// text is the entry's position, and the route back from text to item needs the complete string,
// ending included. An object in several conditions is several entries: the vase is broken at 21,
// repaired at 27, and holds water, sugar or sugar water at 40 to 42, so a new condition means
// another item and not an edited string. The extern declaration lets the const table be linked
// from outside this source file.
extern const ItemNameTable text_invnames_es;
// Blanks and digits also occur inside names, so an ending is to be sought at the very end. In
// "cámara de 35 mm *7*" the last blank starts the code; cutting there leaves "cámara de 35 mm",
// the full name of item 36. The same cut makes 14 equal 62, 37 equal 38 and 46 equal 47, so a
// stripped name can no longer tell those items apart. For "trozo de jarrón 2" it leaves "trozo de
// jarrón", shared by items 22 to 25. Accented letters are part of the match: "jarron" without its
// accent is a different string.
const ItemNameTable text_invnames_es = {{{
    "cera de parafina endurecida",                  // 1
    "brocha cubierta de cera derretida",            // 2
    "lupa",                                         // 3
    "llave de la oficina de la estación forestal",  // 4
    "hachuela",                                     // 5
    "piedra plana perfecta",                        // 6
    "manivela",                                     // 7
    "chapa 1",                                      // 8
    "piña de latón",                                // 9
    "navaja",                                       // 10
    "seta venenosa",                                // 11
    "rueda del carrito rojo",                       // 12
    "guía de campo de setas venenosas *1*",         // 13
    "arco y flecha *2*",                            // 14
    "zarpa de oso grizzly",                         // 15
    "llave del taxidermista",                       // 16
    "corneta",                                      // 17
    "soldaditos de juguete",                        // 18
    "pila del farol",                               // 19
    "bote del geocaché *3$*",                       // 20
    "jarrón roto *4$*",                             // 21
    "trozo de jarrón 1",                            // 22
    "trozo de jarrón 2",                            // 23
    "trozo de jarrón 3",                            // 24
    "trozo de jarrón 4",                            // 25
    "pegamento epoxi",                              // 26
    "jarrón reparado",                              // 27
    "puercoespín de hierro fundido *5*",            // 28
    "púa de puercoespín",                           // 29
    "barquito de periódico *6*",                    // 30
    "barquito de periódico sellado con cera",       // 31
    "dinamita",                                     // 32
    "cohete pirotécnico",                           // 33
    "cámara de 35 mm *7*",                          // 34
    "carrete de alta sensibilidad",                 // 35
    "cámara de 35 mm",                              // 36
    "farol de camping *8*",                         // 37
    "farol de camping",                             // 38
    "chapa 2",                                      // 39
    "jarrón con agua",                              // 40
    "jarrón con azúcar de arce",                    // 41
    "jarrón con agua azucarada",                    // 42
    "fiambrera de Geneva",                          // 43
    "hebilla de arnés de rápel",                    // 44
    "caja nido *9*",                                // 45
    "collar de corazón roto *10*",                  // 46
    "collar de corazón roto",                       // 47
    "collar de corazón completo",                   // 48
    "barra de metal larga",                         // 49
    "palanca de engranajes",                        // 50
    "alicates de joyero",                           // 51
    "amuleto",                                      // 52
    "ala dorada *11$*",                             // 53
    "carrete de alta sensibilidad sin revelar",     // 54
    "fotos de alta velocidad *12$*",                // 55
    "punta de flecha",                              // 56
    "martillo de geólogo",                          // 57
    "botella de refresco vacía",                    // 58
    "botella de refresco llena de agua",            // 59
    "espita para arce",                             // 60
    "llave pequeña de latón",                       // 61
    "arco y flecha",                                // 62
    "llave vieja",                                  // 63
    "caja de herramientas pequeña *13*",            // 64
    "papel doblado lleno de símbolos",              // 65
    "chapa 3",                                      // 66
    "galleta",                                      // 67
    "molde de yeso *14$",                           // 68
    "localizador de geocachés *15*",                // 69
    "lata de comida para gatos *16*",               // 70
    "abrelatas",                                    // 71
    "lata abierta de comida para gatos",            // 72
    "llave de la verja",                            // 73
    "gata atigrada",                                // 74
    "cartas de amor dirigidas a Geneva",            // 75
    "trozo de madera *17*",                         // 76
    "fotografía antigua *18$*",                     // 77
}}};

}  // namespace text
