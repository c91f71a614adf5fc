// Spanish game messages, by message index: colour flag (1 cyan, 0 gold) and text.
// The flags are those of the English table; only the words change. Captions of the story
// sequences take only the text, and 8 and 104 are kept only so that every later index stands.
#include "text/text_tables.h"

namespace text {

// Supplies the Spanish wording as one constant table with no logic of its own, so a message is
// identified purely by its position in the list. Entries must therefore stay in order: inserting,
// dropping or swapping one gives every message between the change and the end, or between the two
// swapped places, the wrong words. The trailing numbers are plain comments that the compiler does
// not check, so they have to be kept in step by hand. The separate extern declaration matters
// because a const object at namespace scope otherwise has internal linkage, and other source files
// could not link to it.
extern const GameTable text_game_es;
// The numbering starts at 1 but the first initialiser fills element 0, so message 104, "No pasa
// nada.", sits at offset 103. Too few entries would still compile, leaving the last elements zero
// or empty, while too many are rejected. Long messages are split into adjacent literals that the
// compiler joins with nothing between them, so the space before the closing quote is needed: in
// message 11 "para " and "alcanzarla." would otherwise run together. Such an entry is still one
// message and carries one number. Accents, «» and ¡¿ are typed directly, so the file's encoding
// must be preserved when saving.
const GameTable text_game_es = {{{
    {0, "Eso no parece tener ningún efecto."},                               // 1
    {0, "Eso no funcionará aquí."},                                          // 2
    {0, "No pasa nada. Quizá otra cosa sirva."},                             // 3
    {1, "La brocha se ha quedado pegada en la cera endurecida."},            // 4
    {0, "Recoges la brocha cubierta de cera derretida."},                    // 5
    {0, "El fuego ya arde con ganas."},                                      // 6
    {1, "La parrilla descansa sobre la hoguera apagada, lista para usar."},  // 7
    {0, "Se ha encendido un fuego bajo la parrilla."},                       // 8
    {0, "Recoges la llave de la oficina de la estación forestal."},          // 9
    {1, "Parece que un castor ha estado royendo este árbol."},               // 10
    {1,
     "Se ve una pequeña cornisa al otro lado del desfiladero, pero está demasiado lejos para "  // 11
     "alcanzarla."},
    {1, "¡No pienso entrar ahí sin luz!"},                           // 12
    {0, "Recoges la seta venenosa."},                                // 13
    {0, "Recoges la piedra plana perfecta."},                        // 14
    {0, "Recoges la manivela."},                                     // 15
    {1, "Falta la manivela del generador."},                         // 16
    {0, "Recoges la chapa."},                                        // 17
    {0, "Recoges la navaja."},                                       // 18
    {1, "Falta una de las setas de la vitrina."},                    // 19
    {0, "Recoges la hachuela."},                                     // 20
    {1, "La puerta de la oficina está cerrada con llave."},          // 21
    {0, "Alguien ha fijado una luz azul en lo alto del pedestal."},  // 22
    {0, "Recoges la rueda del carrito rojo."},                       // 23
    {0, "Recoges la guía de campo de setas venenosas."},             // 24
    {0, "Recoges el arco y la flecha."},                             // 25
    {1,
     "La zarpa se mueve, pero está sujeta al oso con un cierre. Hay una cerradura diminuta "  // 26
     "en la muñeca."},
    {0, "Recoges la zarpa de oso grizzly."},  // 27
    {0, "Recoges la corneta."},               // 28
    {1,
     "Un ejército de soldaditos está listo para la batalla sobre el tocón. En el otro bando "  // 29
     "no hay nadie contra quien luchar."},
    {0, "Recoges la pila del farol."},                                                                // 30
    {0, "Recoges la piña de latón."},                                                                 // 31
    {0, "Desentierras el bote del geocaché."},                                                        // 32
    {1, "El jarrón está roto."},                                                                      // 33
    {1, "Faltan algunos trozos del jarrón."},                                                         // 34
    {0, "Recoges la llave del taxidermista."},                                                        // 35
    {1, "El puercoespín está bien cerrado. Tiene un agujerito en un costado."},                       // 36
    {0, "Recoges el jarrón roto."},                                                                   // 37
    {0, "Recoges el barquito de periódico."},                                                         // 38
    {0, "Recoges el puercoespín de hierro fundido."},                                                 // 39
    {1, "Un barquito de papel de periódico. Se hundiría enseguida si no lo impermeabilizara."},       // 40
    {0, "Recoges la dinamita."},                                                                      // 41
    {0, "Recoges el cohete pirotécnico."},                                                            // 42
    {1, "¡Con esos cables echando chispas, ni hablar! La dinamita me estallaría en las manos."},      // 43
    {1, "Los cables sueltos no paran de echar chispas. Algo debe de estar activando el detonador."},  // 44
    {0, "Recoges la cera de parafina endurecida."},                                                   // 45
    {0, "La cabina está llena de viejos mapas de carreteras y envoltorios de caramelos."},            // 46
    {0, "Una robusta cámara de 35 mm. El carrete va en la parte de atrás."},                          // 47
    {1, "La parte trasera de la cámara está abierta, pero no hay ningún carrete dentro."},            // 48
    {0, "Un farol de camping. La pila va en la parte de atrás."},                                     // 49
    {1, "El compartimento de la pila está vacío."},                                                   // 50
    {0, "Recoges el farol de camping."},                                                              // 51
    {1, "La savia de arce gotea lentamente en el cubo. Necesito algo donde recogerla."},              // 52
    {0, "Ahora el jarrón contiene dulce azúcar de arce."},                                            // 53
    {0, "Ahora el jarrón contiene agua azucarada. ¡A los colibríes les encanta!"},                    // 54
    {0, "El cisne se marcha ofendido y se posa en medio del arroyo. ¡El camino está libre!"},         // 55
    {0, "Recoges la fiambrera de Geneva."},                                                           // 56
    {1, "La cuerda está bien atada, pero necesitaría una hebilla de arnés para bajar sin peligro."},  // 57
    {1, "Una vieja botella de refresco está encajada entre las rocas."},                              // 58
    {1,
     "El cohete está dentro de la botella, apuntando al nido de avispones. Ahora hay que "  // 59
     "encender la mecha."},
    {1, "Un enjambre de avispones furiosos vigila el camino. ¡No pienso pasar junto a ese nido!"},  // 60
    {0, "Recoges el trozo de jarrón."},                                                             // 61
    {0, "Recoges la caja nido."},                                                                   // 62
    {1,
     "Una baliza de inundación se alza sobre las rocas, al otro lado del agua. Su pulsador "  // 63
     "está fuera de mi alcance."},
    {0, "Recoges la lupa."},                                                                     // 64
    {1, "La mitad de un collar de corazón roto. La otra mitad debe de estar en alguna parte."},  // 65
    {0, "Recoges la barra de metal larga."},                                                     // 66
    {0, "Recoges la palanca de engranajes."},                                                    // 67
    {1, "Un montón de rocas bloquea el camino. Pesan demasiado para moverlas a mano."},          // 68
    {1,
     "Hay algo entretejido en el centro del atrapasueños. Los hilos son demasiado "  // 69
     "resistentes para romperlos a mano."},
    {0, "Cortas los hilos y recoges el amuleto."},                                                     // 70
    {1, "El comedero de colibríes está vacío."},                                                       // 71
    {1, "Eso no atraerá a los colibríes. Les gusta algo dulce."},                                      // 72
    {1, "Un colibrí revolotea alrededor del comedero, demasiado rápido para seguirlo con la vista."},  // 73
    {0, "Sacas de la cámara el carrete expuesto."},                                                    // 74
    {0, "Recoges la punta de flecha."},                                                                // 75
    {0, "Recoges el ala dorada."},                                                                     // 76
    {1, "Los engranajes no se mueven. Falta la palanca que los hace girar."},                          // 77
    {1, "La pasarela de detrás de la cascada termina en el vacío. El puente está bajado."},            // 78
    {1, "La manija traquetea, pero no pasa nada. El taller no tiene corriente."},                      // 79
    {0, "Recoges el carrete de alta sensibilidad."},                                                   // 80
    {0, "Recoges la espita para arce."},                                                               // 81
    {1, "La caja está cerrada con un pequeño candado de latón."},                                      // 82
    {0, "Recoges la llave pequeña de latón."},                                                         // 83
    {0, "Recoges las fotos de alta velocidad."},                                                       // 84
    {0, "Una máquina de revelar fotos. Tiene una ranura para el carrete."},                            // 85
    {1, "Este carrete aún no se ha usado. No hay nada que revelar."},                                  // 86
    {1, "La flecha no tiene punta. Nunca volaría recta."},                                             // 87
    {0, "Sacas la llave vieja del barquito."},                                                         // 88
    {1, "La reja está cerrada a cal y canto."},                                                        // 89
    {0, "Recoges la botella de refresco vacía."},                                                      // 90
    {1, "Al carrito le falta una rueda."},                                                             // 91
    {0, "Recoges la caja de herramientas pequeña."},                                                   // 92
    {0, "Recoges el martillo de geólogo."},                                                            // 93
    {0, "Recoges el papel doblado lleno de símbolos."},                                                // 94
    {1, "Hay símbolos extraños tallados en la piedra. Deben de significar algo."},                     // 95
    {0, "Recoges el pegamento epoxi."},                                                                // 96
    {0, "La hebilla se desliza por la cuerda. Recoges la hebilla de arnés de rápel."},                 // 97
    {1, "Una diana de tiro con arco cuelga en lo alto de los árboles. Algo pende de ella."},           // 98
    {1, "El sedal está bien anudado a la rama."},                                                      // 99
    {1, "El arroyo se escapa por un hueco de la presa."},                                              // 100
    {1, "Una gran roca ha caído junto al hueco de la presa. Pesa demasiado para empujarla a mano."},   // 101
    {1, "Si corto el sedal ahora, la llave caerá directamente al arroyo."},                            // 102
    {1, "Una llave cuelga de un sedal, sobre el agua y lejos de la orilla."},                          // 103
    {0, "No pasa nada."},                                                                              // 104
    {0, "El émbolo vuelve a subir. No pasa nada."},                                                    // 105
    {0, "Recoges la púa de puercoespín."},                                                             // 106
    {0, "Recoges el localizador de geocachés."},                                                       // 107
    {0, "El yeso blando tiembla. Está listo para recibir una huella."},                                // 108
    {1, "La bandeja está vacía. Primero la máquina tiene que sacar una placa nueva."},                 // 109
    {1, "La placa ya tiene dos huellas. No cabe ninguna más."},                                        // 110
    {0, "Recoges el molde de yeso."},                                                                  // 111
    {1, "La trampa está preparada. Ahora le hace falta un cebo."},                                     // 112
    {0, "La ardilla ha caído en la trampa, sana y salva, y nada contenta."},                           // 113
    {0, "Los cables han dejado de echar chispas. Ya se pueden manipular sin peligro."},                // 114
    {0, "Recoges la cámara de 35 mm."},                                                                // 115
    {0, "Una ardilla no para de saltar sobre el émbolo del detonador."},                               // 116
    {1, "La ardilla es demasiado rápida para darle de comer con la mano."},                            // 117
    {0,
     "La explosión ha volcado la trampa y la ardilla se ha escapado. Espero que no me guarde "  // 118
     "rencor."},
    {1, "En el plato del ermitaño caben tres chapas."},                                             // 119
    {1, "Todavía faltan dos chapas en el plato del ermitaño."},                                     // 120
    {1, "Solo una chapa más y el plato del ermitaño estará lleno."},                                // 121
    {0, "El ermitaño gruñe y contempla su plato de chapas."},                                       // 122
    {0, "Recoges los soldaditos de juguete."},                                                      // 123
    {0, "Recoges la lata de comida para gatos."},                                                   // 124
    {0, "GATA PERDIDA: atigrada y tímida, le encanta el atún. Por favor, devuélvesela a Geneva."},  // 125
    {0, "El ermitaño te tiende un puñado de soldaditos de juguete."},                               // 126
    {1, "El pestillo traquetea. El ermitaño no deja que nadie se acerque a su cabaña."},            // 127
    {0, "El ermitaño da un respingo al verlo, pero luego se calma, refunfuñando."},                 // 128
    {1, "Las verjas del bosque están cerradas con llave."},                                         // 129
    {1, "Una lata de comida para gatos. Ningún gato puede resistirse a ella una vez abierta."},     // 130
    {1,
     "La gata se ha quedado atrapada en el árbol y no quiere bajar. Quizá algo sabroso la "  // 131
     "convenza."},
    {0, "Recoges los alicates de joyero."},                                                             // 132
    {0, "Recoges las cartas de amor dirigidas a Geneva."},                                              // 133
    {1, "La llave ha caído en el barquito, pero el barquito está encallado en aguas poco profundas."},  // 134
    {0, "Ahora el jarrón está lleno de agua del arroyo."},                                              // 135
    {0, "Ahora la botella de refresco está llena de agua del arroyo."},                                 // 136
    {0, "Aquí el barquito solo se iría a la deriva. Necesita un sitio mejor para flotar."},             // 137
    {0, "El agua fría del arroyo corre con fuerza por la alcantarilla."},                               // 138
    {0, "El agua del arroyo está fresca y cristalina."},                                                // 139
    {0, "Podría llenar algo con esta agua."},                                                           // 140
    {0, "Hoy el agua está demasiado fría para bañarse."},                                               // 141
    {0, "Recoges el trozo de madera."},                                                                 // 142
    {0, "La madera tiene líneas y clavijas talladas, como si fuera el patrón de algo."},                // 143
    {0, "Un cartel pintado a mano: «NO SE ADMITEN VISITAS. SE ACEPTAN CHAPAS»."},                       // 144
    {0, "¡El localizador ha encontrado un geocaché justo aquí!"},                                       // 145
    {0, "El punto que parpadea indica dónde estoy ahora mismo."},                                       // 146
    {0, "El geocaché está escondido por aquí cerca."},                                                  // 147
    {0, "Recoges la fotografía antigua."},                                                              // 148
    {1,
     "Una fotografía antigua. Tiene una letra diminuta en la parte de abajo, demasiado "  // 149
     "pequeña para leerla."},
    {0,
     "Bajo la lupa, el pie de foto dice: «La noche en que aparecieron las huellas gigantes, "  // 150
     "el ermitaño huyó hasta la otra punta del valle»."},
    {0, "Hay iniciales grabadas en la roca: G, M y algunas más."},              // 151
    {0, "Una vieja lámpara de aceite, apagada hace mucho tiempo."},             // 152
    {0, "Dibujos a tiza del arroyo, la cascada y la vieja verja del bosque."},  // 153
    {0, "Recoges el collar de corazón roto."},                                  // 154
    {0, "Oigo maullar a un gato en algún sitio, ahí fuera."},                   // 155
    {0, "Geneva parece desconsolada. Su gata atigrada ha desaparecido."},       // 156
    {0, "Recoges el abrelatas."},                                               // 157
    {0,
     "Un cartel descolorido: «SE BUSCA por gamberradas en el arroyo: la Pandilla del Arroyo. "  // 158
     "Recompensa: una zarzaparrilla»."},
    {0,
     "Un periódico viejo: «Instalan balizas de inundación a lo largo del arroyo. Un golpe en "  // 159
     "el pulsador hace sonar la alarma»."},
    {1, "Hay un hueco en forma de corazón en la roca. Algo debe de encajar dentro."},                 // 160
    {1, "«¡Has encontrado a mi gata! Gracias, cielo. Estaba muerta de preocupación»."},               // 161
    {1, "«Cuando tenía tu edad, pasaba todos los veranos en esos bosques con mis mejores amigos»."},  // 162
    {1,
     "«Nos llamábamos la Pandilla del Arroyo. Construíamos escondites y nos dejábamos "  // 163
     "acertijos por todo el valle»."},
    {1,
     "«Estaba Moses, el más valiente de todos. Podía trepar a cualquier árbol y arreglar "  // 164
     "cualquier cosa con ruedas»."},
    {1, "«Él y yo éramos inseparables. Todos decían que algún día nos casaríamos»."},                  // 165
    {1, "«Pero un otoño su familia se mudó y la pandilla se deshizo»."},                               // 166
    {1, "«Hace años que no paso de la vieja verja del bosque. Mis rodillas ya no son lo que eran»."},  // 167
    {1, "«Pero tú tienes buena vista. Quizá encuentres lo que dejamos allí»."},                        // 168
    {1, "«Toma, necesitarás esto para cruzar la verja»."},                                             // 169
    {1, "Geneva te tiende una vieja llave de hierro."},                                                // 170
    {1, "«¡Venga, en marcha! Y ten mucho cuidado cerca del arroyo»."},                                 // 171
    {0,
     "Geneva sonríe. «Cuando tenía tu edad, perdí mi fiambrera allá arriba, en los "  // 172
     "acantilados. Me pregunto si seguirá allí»."},
    {1, "La reja está cerrada. Desde aquí arriba no se puede abrir."},  // 173
    {1,
     "El pomo no gira. Una pequeña etiqueta dice: «Se abre cuando suena la alarma de "  // 174
     "inundación»."},
    {1, "Un gran arce azucarero. Con una espita, podría recoger su savia."},    // 175
    {1, "El candado de la caja fuerte no se mueve."},                           // 176
    {1, "La máquina tiene una ranura para devolver botellas vacías."},          // 177
    {1, "Se han acabado las clases y por fin ha llegado el verano al valle."},  // 178
    {1,
     "Nuestra vecina Geneva vive en la casa de al lado desde hace más tiempo del que nadie "  // 179
     "recuerda. Conoce todos los senderos del bosque."},
    {1, "Pero esta mañana algo va mal. Ahí fuera, en algún sitio, llora un gato..."},           // 180
    {0, "La gata ha vuelto a subir al árbol. Esta vez parece muy contenta de quedarse allí."},  // 181
    {1,
     "«¡Mi vieja fiambrera! La dejé en los acantilados el último verano que la pandilla estuvo "  // 182
     "junta»."},
    {1, "«¡Vaya, todavía suena algo dentro! Vamos a ver...»"},  // 183
    {1,
     "«¡Mi mitad del collar de corazón! Me la regaló Moses. Él se quedó con la otra mitad, "  // 184
     "para que siempre estuviéramos unidos»."},
    {1,
     "«Prometió escribirme después de mudarse. Esperé y esperé, pero nunca llegó ni una sola "  // 185
     "carta»."},
    {1,
     "«Debes de tener hambre después de tanto escalar. Toma una galleta, recién salida del "  // 186
     "horno»."},
    {1, "«Pero tenla bien envuelta. ¡Las ardillas las huelen a kilómetros!»"},  // 187
    {1,
     "La caja traquetea, pero sigue cerrada. Falta uno de los contrapesos en forma de piña "  // 188
     "de su cadena."},
    {0, "La luz de la alarma de inundación está encendida."},                                  // 189
    {0, "Geneva suspira. «Moses siempre me prometía que me escribiría...»"},                   // 190
    {0, "La sala oculta está polvorienta y en silencio. Hace años que nadie pasa por aquí."},  // 191
    {1, "Más adentro está oscuro como boca de lobo. No pienso seguir."},                       // 192
    {0, "Un hilo de luz del día se cuela desde muy arriba."},                                  // 193
    {1, "«¡Estas cartas son de Moses! ¿Dónde las has encontrado?»"},                           // 194
    {1,
     "«Las escondió en nuestra vieja cueva, el escondite secreto de la pandilla. Debió de "  // 195
     "pensar que yo buscaría allí»."},
    {1, "«Escribe que me esperará, el tiempo que haga falta... Y yo nunca volví»."},                   // 196
    {1, "La cámara tiene un carrete de alta sensibilidad. Ahora falta algo rápido que fotografiar."},  // 197
    {1,
     "Esa nota suena desafinada. Algo en la parte trasera de la caja de herramientas debe de "  // 198
     "estar fuera de sitio."},
    {1, "«¿Moses? ¿De verdad eres tú? ¿Después de tantos años?»"},                                    // 199
    {1, "Moses volvió al valle la primavera pasada. Desde entonces espera encontrarse con Geneva."},  // 200
    {1,
     "«Creo que me iré a dar una vuelta en coche con un viejo amigo. Te he dejado algo en mi "  // 201
     "mesa. Va con la otra mitad»."},
    {1,
     "Escondida en la sala oculta hay una nota, firmada por todos los miembros de la "  // 202
     "Pandilla del Arroyo."},
    {1,
     "«Para quien encuentre esto: has resuelto todos los acertijos que dejamos en el valle. "  // 203
     "Eso te convierte en parte de la pandilla»."},
    {1, "«Cuida bien del bosque, del arroyo y de todos sus secretos. Ahora son tuyos»."},  // 204
    {1,
     "Allá abajo, una vieja camioneta avanza traqueteando por la carretera del valle, con "  // 205
     "Geneva y Moses uno al lado del otro."},
    {1, "Después de cincuenta años, las dos mitades del corazón vuelven a estar juntas."},            // 206
    {1, "Y a mí aún me queda todo un verano por explorar."},                                          // 207
    {1, "¡Ya eres parte de la Pandilla del Arroyo!"},                                                 // 208
    {0, "Un plato de galletas recién hechas. Sería de mala educación tomar una sin pedir permiso."},  // 209
    {0, "¡Clic! La llave abre el cierre de la zarpa."},                                               // 210
    {0, "Esa ardilla haría cualquier cosa por una galleta. Si pudiera atraparla mientras come..."},   // 211
    {0, "La ardilla vuelve a saltar sobre el émbolo. Menos mal que ya no queda nada que volar."},     // 212
    {0, "La alforja está vacía."},                                                                    // 213
    {0, "Parece que alguien ha usado esta botella para lanzar fuegos artificiales."},                 // 214
}}};

}  // namespace text
