// Spanish hints, by hint number: kind (0 text, 1 picture) and "problem ### solution".
// A kind 1 hint shows the picture images/hint_<n>.jpg as its solution, so its solution text is
// only the placeholder word "IMAGEN". Kinds are those of the English table.
#include "text/text_tables.h"

namespace text {

// Supplies the Spanish wording of 44 adventure-puzzle hints as one constant table; there are no
// functions here and nothing changes at run time. Each entry pairs a kind with a single string
// that holds both the problem and its solution, so a reader of the table has to cut the string at
// "###" and look at the kind before showing the second half. A const object at namespace scope has
// internal linkage by default, so this extern declaration, placed before the definition, is what
// lets other source files link to the table. Without it the definition would be private to this
// source file.
extern const HintTable text_hints_es;
// Entries carry no number of their own: position alone decides it, and the trailing // 1 to // 44
// are only reading aids. Inserting or dropping an entry therefore shifts every later hint. The
// ninth entry has kind 1, so it is hint 9 and its picture is images/hint_9.jpg; the other kind 1
// entries are 27, 29, 36 and 39. The compiler joins adjacent literals without adding anything, so
// each piece except an entry's last ends in a space: "comida " and "para gatos" give "comida para
// gatos". The comma after the closing quote ends the text; an extra one between pieces would split
// it.
const HintTable text_hints_es = {{{
    {0,
     "La gata está atrapada en el árbol de delante de la casa. ### Recoge la lata de comida "  // 1
     "para gatos del cartel de la gata perdida, junto a la casa de Geneva, y el abrelatas de "
     "su porche. Selecciona la lata en el morral, luego selecciona el abrelatas y toca la "
     "lata para abrirla. Dale la lata abierta de comida para gatos a la gata del árbol."},
    {0,
     "Geneva está desconsolada: su gata ha desaparecido. ### Cuando tengas a la gata "  // 2
     "atigrada, ve al porche de Geneva y dásela."},
    {0,
     "Las verjas del bosque están cerradas con llave. ### Recoge la llave de la verja que "  // 3
     "Geneva te tiende en su porche y úsala en las verjas del bosque."},
    {0,
     "Un montón de rocas bloquea el camino del bosque, pasada la glorieta. ### Recoge la "  // 4
     "barra de metal larga que hay junto a la alcantarilla y úsala en el montón de rocas "
     "para apartarlas haciendo palanca."},
    {0,
     "El ermitaño no quiere darte nada. ### El ermitaño colecciona chapas. Encuentra las "  // 5
     "tres: una en la caja de refrescos del primer tramo del camino alto, otra que brilla en "
     "el agua poco profunda del arroyo donde estaba el cisne y otra en el hueco junto a la "
     "entrada de la cueva. Dáselas al ermitaño de una en una y luego recoge los soldaditos "
     "de juguete que te tiende."},
    {0,
     "Los soldaditos del viejo tocón no tienen con quién luchar. ### Usa los soldaditos de "  // 6
     "juguete del ermitaño en el viejo tocón del bosque."},
    {0,
     "Un cisne bloquea el camino junto al arroyo. ### Cuando los soldaditos estén sobre el "  // 7
     "tocón, la caja de al lado se abrirá. Saca la corneta de la caja y úsala con el cisne."},
    {0,
     "Hay algo escondido en el bosque, pasado el cisne. ### En el cruce que hay más allá del "  // 8
     "cisne, toca la caja de la oca para arrancarle las tablas, tócala de nuevo y recoge la "
     "caja nido."},
    {1, "La caja nido está cerrada con un código. ### IMAGEN"},  // 9
    {0,
     "La hoguera está apagada. ### Usa la lupa de la caja nido en la parrilla de la hoguera. "  // 10
     "Concentra la luz del sol y enciende el fuego."},
    {0,
     "El barquito de periódico se hundiría. ### Abre la camioneta del taller y saca la cera "  // 11
     "de parafina endurecida de la cabina. Ponla en la parrilla de la hoguera y enciende el "
     "fuego con la lupa. Saca de la olla la brocha cubierta de cera derretida, selecciona el "
     "barquito de periódico en el morral y usa la brocha en él."},
    {0,
     "Hay un geocaché enterrado en algún lugar del valle. ### Recoge el localizador de "  // 12
     "geocachés de la estación forestal. En la orilla que hay sobre el arroyo, selecciona el "
     "localizador en el morral y pulsa su botón de zoom. Luego toca el punto donde excavar, "
     "aparta las hojas y recoge el bote del geocaché."},
    {0,
     "Una llave cuelga de un sedal sobre el arroyo. ### Abre el bote del geocaché en el "  // 13
     "morral y saca la piña de latón. Úsala en la cadena de la caja de la navaja, en la "
     "estación forestal, y recoge la navaja. Pon el barquito de periódico sellado con cera "
     "en el agua, debajo de la llave, y usa la navaja en el sedal, donde está atado al "
     "árbol. La llave caerá en el barquito."},
    {0,
     "Hay que hacer saltar la alarma de inundación. ### Recoge la piedra plana perfecta del "  // 14
     "callejón sin salida del bosque, pasado el cisne. Lánzala a la baliza de inundación que "
     "hay en el arroyo."},
    {0,
     "El arroyo lleva muy poca agua para que el barquito navegue. ### Después de la alarma "  // 15
     "de inundación, abre el panel de la baliza de las escaleras y recoge la rueda del "
     "carrito rojo. Pónsela al carrito de la orilla que hay sobre el arroyo: el carrito "
     "rodará cuesta abajo y dejará caer su roca junto a la presa. Luego usa la barra de "
     "metal larga en la roca para empujarla hasta la presa haciendo palanca."},
    {0,
     "La reja de la alcantarilla está cerrada. ### Cuando el barquito haya llevado la llave "  // 16
     "hasta la reja de la alcantarilla, saca la llave vieja del barquito y úsala en la reja."},
    {0,
     "Unos avispones bloquean el camino alto. ### Recoge el cohete pirotécnico del armario "  // 17
     "de piedra de dentro de la alcantarilla y ponlo en la botella de refresco encajada "
     "entre las rocas del segundo tramo del camino bajo. Luego usa la lupa en el cohete para "
     "encender la mecha."},
    {0,
     "Geneva perdió su fiambrera hace mucho tiempo. ### Pasados los avispones, sigue el "  // 18
     "camino alto hasta la cima del acantilado y recoge la fiambrera de Geneva. Dásela a "
     "Geneva en su porche."},
    {0,
     "Una ardilla no para de saltar sobre el émbolo del detonador. ### En el claro, toca la "  // 19
     "caja trampa para levantarla y ponle de cebo la galleta de Geneva. Cuando la ardilla "
     "venga a comerse la galleta, tira de la cuerda."},
    {0,
     "La caja fuerte está cerrada. ### Cuando hayas atrapado a la ardilla, usa la dinamita "  // 20
     "del armario de piedra en los cables sueltos de la caja fuerte. Luego ve a la ladera "
     "que hay sobre el arroyo y aprieta el émbolo del detonador."},
    {0,
     "La fotografía antigua tiene una letra diminuta. ### Selecciona en el morral la "  // 21
     "fotografía antigua de la caja fuerte y usa la lupa en ella."},
    {0,
     "Hay algo enredado en el atrapasueños. ### Recoge los alicates de joyero de la roca del "  // 22
     "mirador y úsalos en el atrapasueños que cuelga del carillón de viento de la estación "
     "forestal."},
    {0,
     "El puercoespín de hierro fundido no se abre. ### Baja por la escalera del final del "  // 23
     "camino alto hasta los túneles y sube por la tercera trampilla empezando por la "
     "izquierda hasta la isla secreta. Recoge la púa de puercoespín, selecciona el "
     "puercoespín en el morral y usa la púa en el agujerito de su costado."},
    {0,
     "La zarpa del oso grizzly está sujeta al oso. ### Saca la llave del taxidermista del "  // 24
     "puercoespín de hierro fundido abierto y úsala en la zarpa del oso grizzly de la "
     "estación forestal. Luego toca la zarpa para recogerla."},
    {0,
     "El ermitaño no se mueve de su cabaña. ### En la máquina de moldes de yeso de la "  // 25
     "estación forestal, pulsa el botón de inicio para obtener una placa nueva. Presiona en "
     "ella la zarpa de oso grizzly y el amuleto, toca la placa sin nada seleccionado para "
     "recoger el molde de yeso y enséñale el molde al ermitaño."},
    {0,
     "La oficina de la estación forestal está cerrada con llave. ### Cuando el ermitaño haya "  // 26
     "huido, abre la puerta de su cabaña, descuelga de la pared la llave de la oficina de la "
     "estación forestal y úsala en la puerta de la oficina."},
    {1,
     "Las clavijas de la parte trasera de la caja de herramientas pequeña están mal "  // 27
     "colocadas. ### IMAGEN"},
    {0,
     "La caja de herramientas pequeña necesita un código musical. ### Saca el papel doblado "  // 28
     "lleno de símbolos de la última página de la guía de campo y colócalo sobre "
     "la piedra del código, en el mirador."},
    {1, "Toca el código musical en las teclas de la caja de herramientas. ### IMAGEN"},  // 29
    {0,
     "El taller mecánico no tiene corriente. ### Abre la alforja de la bicicleta que hay "  // 30
     "junto al árbol y recoge la manivela. Úsala en el generador del patio del taller y "
     "luego toca el generador para girar la manivela."},
    {0,
     "La máquina de refrescos del taller quiere que le devuelvan una botella vacía. ### Usa "  // 31
     "el martillo de geólogo de la caja de herramientas pequeña en las rocas que rodean la "
     "botella de refresco del segundo tramo del camino bajo y recoge la botella de refresco "
     "vacía. Con la corriente ya restablecida, mete la botella en la ranura de la máquina de "
     "refrescos."},
    {0,
     "El jarrón está roto. ### Encuentra los cuatro trozos del jarrón: en el primer tramo "  // 32
     "del camino bajo, en el hueco junto a la entrada de la cueva, dentro de la caja de "
     "herramientas pequeña y en el armario de piedra de la alcantarilla. Selecciona el "
     "jarrón roto en el morral, coloca en él los cuatro trozos y luego usa en él el "
     "pegamento epoxi del banco de trabajo del taller."},
    {0,
     "El arce azucarero no suelta su savia. ### Abre la caja del ermitaño, en su cabaña, con "  // 33
     "la llave pequeña de latón del congelador de la máquina de refrescos y recoge la espita "
     "para arce. Usa la espita en el arce azucarero."},
    {0,
     "El comedero de colibríes está vacío. ### Usa el jarrón reparado en el cubo que hay "  // 34
     "bajo la espita del arce para recoger azúcar de arce y luego llena el jarrón en el "
     "arroyo para hacer agua azucarada (también puedes llenarlo primero de agua). Usa el "
     "jarrón con agua azucarada en el comedero de la estación forestal."},
    {0,
     "El colibrí es demasiado rápido para verlo. ### Selecciona la cámara de 35 mm de la "  // 35
     "caja fuerte, dale la vuelta, abre la parte trasera y mete el carrete de alta sensibilidad "
     "del congelador de la máquina de refrescos. Usa la cámara con el colibrí del comedero. "
     "Luego vuelve a abrir la parte trasera de la cámara, saca el carrete y mételo en la "
     "máquina de revelar fotos de la oficina de la estación forestal."},
    {1, "Las plumas del ala dorada tienen los colores equivocados. ### IMAGEN"},  // 36
    {0,
     "Algo cuelga de la diana de tiro con arco. ### Saca la punta de flecha del ala dorada "  // 37
     "abierta, selecciona el arco y la flecha en el morral y usa en ellos la punta de "
     "flecha. Usa el arco reparado en la diana del bosque y luego recoge la hebilla de arnés "
     "de rápel."},
    {0,
     "Una seta venenosa crece en la pared del acantilado. ### Usa la hebilla de arnés de "  // 38
     "rápel en la cuerda de lo alto del acantilado, baja y recoge la seta venenosa del "
     "hueco."},
    {1, "La vitrina de setas de la estación forestal está incompleta. ### IMAGEN"},  // 39
    {0,
     "El desfiladero es demasiado ancho para cruzarlo. ### Recoge la hachuela escondida "  // 40
     "detrás de la vitrina de setas y úsala en el árbol roído junto al desfiladero. Vuelve "
     "al desfiladero y el árbol caerá sobre él, como un puente."},
    {0,
     "La pasarela de detrás de la cascada necesita un puente. ### Recoge la palanca de "  // 41
     "engranajes del hueco del otro lado del desfiladero. Úsala en los controles del puente, "
     "junto a la cascada, y luego toca los controles para levantar el puente."},
    {0,
     "La cueva está demasiado oscura para entrar. ### Recoge la pila del farol de la caja de "  // 42
     "herramientas escondida detrás de la cascada. Selecciona el farol de camping en el "
     "morral, dale la vuelta, abre el compartimento y usa la pila en él."},
    {0,
     "La cerradura en forma de corazón de la cueva no se abre. ### Dale a Geneva las cartas "  // 43
     "de amor del escritorio de la cueva y luego recoge de su mesa la otra mitad del collar. "
     "Selecciona en el morral el collar de corazón roto de la cueva y usa en él la otra "
     "mitad. Coloca el collar de corazón completo en la cerradura en forma de corazón."},
    {0, "La sala oculta guarda un último secreto. ### Toca la nota de la sala oculta de la cueva."},  // 44
}}};

}  // namespace text
