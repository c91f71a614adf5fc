// Italian hints, by hint number: kind (0 text, 1 picture) and "problem ### solution".
// A kind 1 hint shows the picture images/hint_<n>.jpg as its solution, so its solution text is
// only the placeholder word "IMMAGINE". Kinds are those of the English table.
#include "text/text_tables.h"

namespace text {

// Provides the Italian version of the 44 hints as constant data, one entry per hint in number
// order. An entry's kind and text belong together: with kind 0 the words after "###" are the full
// solution, while with kind 1 they are a marker and the solution is the picture found through the
// hint number. Changing one of the two without the other would show a player the bare marker or
// hide a written solution. Declaring the object extern first gives the const definition external
// linkage, which code in other source files needs in order to refer to it.
extern const HintTable text_hints_it;
// Hints build on one another, so an object keeps its wording across entries and a rename has to be
// made in all of them. The "lente d’ingrandimento" taken from the nest box in hint 10 is used
// again in 11, 17 and 21, the "lunga sbarra di metallo" of hint 4 returns in 15, and "borsa" is
// the word for the inventory throughout. Apostrophes are the typographic ’ and not the ASCII one,
// so a search typed with a plain ' finds nothing. Picture entries are 9, 27, 29, 36 and 39; their
// marker word differs by language, so kind is the dependable test.
const HintTable text_hints_it = {{{
    {0,
     "La gatta è bloccata sull’albero davanti a casa. ### Prendi la scatoletta di cibo per "  // 1
     "gatti dal cartello della gatta smarrita davanti alla casa di Geneva e l’apriscatole "
     "dalla sua veranda. Seleziona la scatoletta nella borsa, poi seleziona l’apriscatole e "
     "tocca la scatoletta per aprirla. Dai la scatoletta aperta alla gatta sull’albero."},
    {0,
     "Geneva ha il cuore spezzato: la sua gatta è scomparsa. ### Quando hai la gatta "  // 2
     "soriana, vai sulla veranda di Geneva e dagliela."},
    {0,
     "I cancelli del bosco sono chiusi a chiave. ### Prendi la chiave del cancello che "  // 3
     "Geneva ti porge sulla sua veranda, poi usala sui cancelli del bosco."},
    {0,
     "Un cumulo di rocce blocca il sentiero nel bosco oltre il gazebo. ### Prendi la lunga "  // 4
     "sbarra di metallo che si trova fuori dal condotto e usala sul cumulo di rocce per "
     "spostarle facendo leva."},
    {0,
     "L’eremita non vuole darti niente. ### L’eremita colleziona tappi a corona. Trovali "  // 5
     "tutti e tre: uno nella cassa di bibite sul primo tratto del sentiero alto, uno che "
     "luccica nell’acqua bassa del ruscello dove stava il cigno e uno nella nicchia accanto "
     "all’ingresso della grotta. Daglieli uno alla volta, poi prendi i soldatini che ti "
     "porge."},
    {0,
     "I soldatini sul vecchio ceppo non hanno nessuno da combattere. ### Usa i soldatini "  // 6
     "dell’eremita sul vecchio ceppo nel bosco."},
    {0,
     "Un cigno blocca il sentiero vicino al ruscello. ### Quando i soldatini sono sul ceppo, "  // 7
     "la cassetta accanto si apre. Prendi la tromba dalla cassetta e usala con il cigno."},
    {0,
     "Qualcosa è nascosto nel bosco oltre il cigno. ### All’incrocio oltre il cigno, tocca "  // 8
     "la cassetta dell’oca per staccarne le assi, toccala di nuovo e prendi la cassetta "
     "nido."},
    {1, "La cassetta nido è chiusa da un codice. ### IMMAGINE"},  // 9
    {0,
     "Il focolare è spento. ### Usa la lente d’ingrandimento della cassetta nido sulla "  // 10
     "griglia del focolare. Concentra la luce del sole e accende il fuoco."},
    {0,
     "La barchetta di giornale affonderebbe. ### Apri il pick-up nell’officina e prendi la "  // 11
     "cera di paraffina indurita dalla cabina. Mettila sulla griglia del focolare e accendi "
     "il fuoco con la lente d’ingrandimento. Prendi dal pentolino il pennello ricoperto di "
     "cera fusa, seleziona la barchetta di giornale nella borsa e usaci sopra il pennello."},
    {0,
     "Un geocache è sepolto da qualche parte nella valle. ### Prendi il localizzatore di "  // 12
     "geocache dalla stazione forestale. Sulla riva sopra il ruscello, seleziona il "
     "localizzatore nella borsa e premi il pulsante dello zoom. Poi tocca il punto dove "
     "scavare, sposta le foglie e prendi il contenitore del geocache."},
    {0,
     "Una chiave pende da una lenza sopra il ruscello. ### Apri il contenitore del geocache "  // 13
     "nella borsa e prendi la pigna d’ottone. Usala sulla catena della cassetta del "
     "coltellino nella stazione forestale e prendi il coltellino tascabile. Metti la "
     "barchetta di giornale incerata sull’acqua sotto la chiave, poi usa il coltellino sulla "
     "lenza, nel punto in cui è legata all’albero. La chiave cade nella barchetta."},
    {0,
     "Bisogna far scattare l’allarme di piena. ### Prendi il sasso perfetto per il "  // 14
     "rimbalzello dal vicolo cieco nel bosco oltre il cigno. Lancialo contro il segnalatore "
     "di piena che si trova nel ruscello."},
    {0,
     "Il ruscello è troppo basso per portare la barchetta. ### Dopo l’allarme di piena, apri "  // 15
     "il pannello del segnalatore vicino alle scale e prendi la ruota del carretto rosso. "
     "Montala sul carretto sulla riva sopra il ruscello: il carretto rotola giù e lascia "
     "cadere il suo masso vicino alla diga. Poi usa la lunga sbarra di metallo sul masso per "
     "spingerlo nella diga facendo leva."},
    {0,
     "La grata del condotto è chiusa a chiave. ### Quando la barchetta ha portato la chiave "  // 16
     "fino alla grata del condotto, prendi la vecchia chiave dalla barchetta e usala sulla "
     "grata."},
    {0,
     "I calabroni bloccano il sentiero alto. ### Prendi il razzo pirotecnico dall’armadio di "  // 17
     "pietra dentro il condotto e mettilo nella bottiglia di bibita incastrata tra le rocce "
     "sul secondo tratto del sentiero basso. Poi usa la lente d’ingrandimento sul razzo per "
     "accendere la miccia."},
    {0,
     "Geneva ha perso il suo portapranzo tanto tempo fa. ### Superati i calabroni, segui il "  // 18
     "sentiero alto fino in cima alla rupe e prendi il portapranzo di Geneva. Portalo a "
     "Geneva sulla sua veranda."},
    {0,
     "Uno scoiattolo continua a saltare sullo stantuffo del detonatore. ### Nella radura, "  // 19
     "tocca la trappola a scatola per sollevarla, poi mettici come esca il biscotto di "
     "Geneva. Quando lo scoiattolo viene a mangiare il biscotto, tira la cordicella."},
    {0,
     "La cassaforte è chiusa. ### Una volta catturato lo scoiattolo, usa la dinamite "  // 20
     "dell’armadio di pietra sui fili scoperti della cassaforte. Poi vai sul pendio sopra il "
     "ruscello e premi lo stantuffo del detonatore."},
    {0,
     "Sulla vecchia fotografia c’è una scritta minuscola. ### Seleziona nella borsa la "  // 21
     "vecchia fotografia della cassaforte e usaci sopra la lente d’ingrandimento."},
    {0,
     "Qualcosa è impigliato nell’acchiappasogni. ### Prendi le pinze da gioielliere dalla "  // 22
     "roccia del belvedere e usale sull’acchiappasogni appeso ai campanelli a vento della "
     "stazione forestale."},
    {0,
     "L’istrice di ghisa non si apre. ### Scendi la scala in fondo al sentiero alto fino ai "  // 23
     "tunnel e risali dalla terza botola da sinistra fino all’isola segreta. Prendi l’aculeo "
     "d’istrice, seleziona l’istrice nella borsa e usa l’aculeo sul piccolo foro nel suo "
     "fianco."},
    {0,
     "La zampa del grizzly è fissata all’orso. ### Prendi la chiave del tassidermista "  // 24
     "dall’istrice di ghisa aperto e usala sulla zampa del grizzly nella stazione forestale. "
     "Poi tocca la zampa per prenderla."},
    {0,
     "L’eremita non si schioda dalla sua baracca. ### Alla macchina dei calchi nella "  // 25
     "stazione forestale, premi il pulsante di avvio per avere una lastra nuova. Premici "
     "sopra la zampa di grizzly e il manufatto, tocca la lastra senza niente selezionato per "
     "prendere il calco in gesso e mostra il calco all’eremita."},
    {0,
     "L’ufficio della stazione forestale è chiuso a chiave. ### Quando l’eremita è scappato, "  // 26
     "apri la porta della sua baracca, prendi dalla parete la chiave dell’ufficio della "
     "stazione forestale e usala sulla porta dell’ufficio."},
    {1, "I pioli sul retro della piccola cassetta degli attrezzi sono fuori posto. ### IMMAGINE"},  // 27
    {0,
     "La piccola cassetta degli attrezzi richiede un codice musicale. ### Prendi il foglio "  // 28
     "piegato pieno di simboli dall’ultima pagina della guida e posalo sulla "
     "pietra del codice al belvedere."},
    {1, "Suona il codice musicale sui tasti della cassetta degli attrezzi. ### IMMAGINE"},  // 29
    {0,
     "L’officina dei meccanici è senza corrente. ### Apri la bisaccia della bicicletta "  // 30
     "vicino all’albero e prendi la manovella. Usala sul generatore nel cortile "
     "dell’officina, poi tocca il generatore per girare la manovella."},
    {0,
     "Il distributore di bibite dell’officina vuole indietro una bottiglia vuota. ### Usa il "  // 31
     "martello da geologo della piccola cassetta degli attrezzi sulle rocce intorno alla "
     "bottiglia di bibita sul secondo tratto del sentiero basso e prendi la bottiglia di "
     "bibita vuota. Una volta tornata la corrente, inserisci la bottiglia nella fessura del "
     "distributore."},
    {0,
     "Il vaso è rotto. ### Trova i quattro cocci del vaso: sul primo tratto del sentiero "  // 32
     "basso, nella nicchia accanto all’ingresso della grotta, dentro la piccola cassetta "
     "degli attrezzi e nell’armadio di pietra del condotto. Seleziona il vaso rotto nella "
     "borsa, applicaci i quattro cocci e poi usaci sopra la colla epossidica del banco da "
     "lavoro dell’officina."},
    {0,
     "L’acero da zucchero si tiene stretta la sua linfa. ### Apri la cassetta dell’eremita "  // 33
     "nella sua baracca con la piccola chiave d’ottone del congelatore del distributore di "
     "bibite e prendi la cannella per acero. Usa la cannella sull’acero da zucchero."},
    {0,
     "La mangiatoia per colibrì è vuota. ### Usa il vaso riparato sul secchio sotto la "  // 34
     "cannella dell’acero per raccogliere lo zucchero d’acero, poi riempi il vaso al "
     "ruscello per ottenere acqua zuccherata (va bene anche riempirlo prima d’acqua). Usa "
     "il vaso con acqua zuccherata sulla mangiatoia della stazione forestale."},
    {0,
     "Il colibrì è troppo veloce per l’occhio. ### Seleziona la fotocamera 35 mm della "  // 35
     "cassaforte, girala, apri il retro e carica la pellicola ad alta sensibilità del congelatore del "
     "distributore. Usa la fotocamera sul colibrì alla mangiatoia. Poi riapri il retro della "
     "fotocamera, estrai la pellicola e mettila nella macchina per sviluppare le foto dell’ufficio "
     "della stazione forestale."},
    {1, "Le piume dell’ala dorata hanno i colori sbagliati. ### IMMAGINE"},  // 36
    {0,
     "Qualcosa pende dal bersaglio da tiro con l’arco. ### Prendi la punta di freccia "  // 37
     "dall’ala dorata aperta, seleziona l’arco e la freccia nella borsa e usaci sopra la "
     "punta. Usa l’arco riparato sul bersaglio nel bosco, poi prendi la fibbia "
     "dell’imbragatura."},
    {0,
     "Un fungo velenoso cresce sulla parete della rupe. ### Usa la fibbia dell’imbragatura "  // 38
     "sulla corda in cima alla rupe, calati giù e prendi il fungo velenoso dalla nicchia."},
    {1, "La vetrina dei funghi nella stazione forestale è incompleta. ### IMMAGINE"},  // 39
    {0,
     "La gola è troppo larga per attraversarla. ### Prendi l’accetta nascosta dietro la "  // 40
     "vetrina dei funghi e usala sull’albero rosicchiato accanto alla gola. Torna alla gola "
     "e l’albero cadrà di traverso, facendo da ponte."},
    {0,
     "La passerella dietro la cascata ha bisogno di un ponte. ### Prendi la manovella a "  // 41
     "ingranaggio dalla nicchia dall’altra parte della gola. Usala sui comandi del ponte accanto "
     "alla cascata, poi tocca i comandi per sollevare il ponte."},
    {0,
     "La grotta è troppo buia per entrarci. ### Prendi la batteria della lanterna dalla "  // 42
     "scatola degli attrezzi nascosta dietro la cascata. Seleziona la lanterna da campeggio "
     "nella borsa, girala, apri il vano e usaci la batteria."},
    {0,
     "La serratura a forma di cuore nella grotta non si apre. ### Dai a Geneva le lettere "  // 43
     "d’amore della scrivania della grotta, poi prendi l’altra metà della collana dal suo "
     "tavolo. Seleziona nella borsa la collana a cuore spezzato della grotta e usaci sopra "
     "l’altra metà. Metti la collana a cuore intera nella serratura a cuore."},
    {0,
     "La stanza nascosta custodisce un ultimo segreto. ### Tocca il biglietto nella stanza "  // 44
     "nascosta della grotta."},
}}};

}  // namespace text
