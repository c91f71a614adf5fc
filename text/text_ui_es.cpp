// Spanish interface labels, by label number. The desktop builds show the "click" twins 41 to 48,
// 53, 54 and 55 in place of the touch labels; label 19 keeps "0000" where the hint wait goes.
#include "text/text_tables.h"

namespace text {

extern const UiTable text_ui_es;
const UiTable text_ui_es = {{{
    "Jugar",                                                           // 1 (not shown by any screen)
    "Empezar",                                                         // 2
    "Continuar",                                                       // 3
    "Otros juegos",                                                    // 4
    "Opciones",                                                        // 5
    "Reiniciar juego",                                                 // 6
    "Elegir idioma",                                                   // 7
    "Créditos",                                                        // 8
    "Pista",                                                           // 9
    "Ver solución",                                                    // 10
    "Ocultar solución",                                                // 11 (not shown by any screen)
    "Volumen de música",                                               // 12
    "Sonido",                                                          // 13 (not shown by any screen)
    "Volumen de efectos",                                              // 14
    "Menú principal",                                                  // 15
    "Aceptar",                                                         // 16
    "Cancelar",                                                        // 17
    "¡Toca un título para jugar otra aventura de Hollowquill Games!",  // 18
    "Siguiente pista disponible en 0000",                              // 19
    "Atrás",                                                           // 20 (not shown by any screen)
    "Siguiente",                                                       // 21 (not shown by any screen)
    "Anterior",                                                        // 22 (not shown by any screen)
    "¡Gracias por jugar!",                                             // 23
    "Cargando...",                                                     // 24 (not shown by any screen)
    "Más juegos",                                                      // 25 (not shown by any screen)
    "Visita nuestra web",                                              // 26 (not shown by any screen)
    "Valora este juego",                                               // 27 (not shown by any screen)
    "Cerrar",                                                          // 28 (not shown by any screen)
    "Instrucciones",                                                   // 29
    "Página",                                                          // 30 (not shown by any screen)
    "Idioma",                                                          // 31 (not shown by any screen)
    "Toca el botón de inicio para acceder a los controles de sonido y elegir otro idioma en Opciones.",  // 32
    "Toca las zonas de interés para reunir pistas y objetos útiles.",                                    // 33
    "Toca para abrir o cerrar el morral. Abre el morral para acceder a tu inventario, el "               // 34
    "diario, las pistas y el mapa.",
    "Toca la lupa para obtener pistas y ver las soluciones de los acertijos.",             // 35
    "Toca el mapa para ver todas las zonas que has visitado y tu ubicación actual.",       // 36
    "Toca el diario para leer tu guía de campo y repasar las pistas que has encontrado.",  // 37 (not shown by
                                                                                           // any screen)
    "Toca los objetos del morral para seleccionarlos y usarlos en el juego.",              // 38
    "Toca en la dirección en la que quieras moverte. Toca la parte inferior de la pantalla "  // 39
    "para retroceder.",
    "Ajustes",  // 40 (not shown by any screen)
    "Haz clic en el botón de inicio para acceder a los controles de sonido y elegir otro "  // 41
    "idioma en Opciones.",
    "Haz clic en las zonas de interés para reunir pistas y objetos útiles.",                 // 42
    "Haz clic para abrir o cerrar el morral. Abre el morral para acceder a tu inventario, "  // 43
    "el diario, las pistas y el mapa.",
    "Haz clic en la lupa para obtener pistas y ver las soluciones de los acertijos.",        // 44
    "Haz clic en el mapa para ver todas las zonas que has visitado y tu ubicación actual.",  // 45
    "Haz clic en el diario para leer tu guía de campo y repasar las pistas que has "  // 46 (not shown by any
                                                                                      // screen)
    "encontrado.",
    "Haz clic en los objetos del morral para seleccionarlos y usarlos en el juego.",         // 47
    "Haz clic en la dirección en la que quieras moverte. Haz clic en la parte inferior de "  // 48
    "la pantalla para retroceder.",
    "¡Has encontrado un superobjeto!",                                                       // 49
    "Los objetos del inventario marcados con este icono se pueden examinar y combinar con "  // 50
    "otros objetos.",
    "Toca aquí para continuar.",                                                                       // 51
    "Algunos superobjetos pueden verse desde varios ángulos. Toca este botón para cambiar de vista.",  // 52
    "¡Prueba estas otras apps geniales de Hollowquill Games!",                                         // 53
    "Haz clic aquí para continuar.",                                                                   // 54
    "Algunos superobjetos pueden verse desde varios ángulos. Haz clic en este botón para "             // 55
    "cambiar de vista.",
}}};

}  // namespace text
