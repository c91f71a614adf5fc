// Italian game messages, by message index: colour flag (1 cyan, 0 gold) and text.
// The flags are those of the English table; only the words change. Captions of the story
// sequences take only the text, and 8 and 104 are kept only so that every later index stands.
#include "text/text_tables.h"

namespace text {

// Supplies the Italian wording as one constant, statically stored table, with no functions and no
// state that changes. A row carries no key of its own: its place in the list is its identity, so
// the index used to fetch a message must mean the same thing in every language. The declaration
// comes before the definition because a const object at namespace scope otherwise has internal
// linkage in C++. Declared extern first, the object below gets external linkage and can be named
// from other translation units, whether or not the header also declares it.
extern const GameTable text_game_it;
// Row n stands n - 1 places after the first, and the trailing numbers are only comments, so
// nothing checks them. Dropping row 104 would make the plunger line, 105, answer to 104 and shift
// everything up to 214. Repeated wording is no reason to merge rows: "Non succede niente" occurs
// in 3, 104 and 105. Rows 119 to 121 spell out three, two and one missing caps, so their order
// matters. Long texts are adjacent literals joined without a separator: row 11 needs the space
// after "lontana da" before "raggiungere". A comma there would split the text into two
// initialisers.
const GameTable text_game_it = {{{
    {0, "Non sembra avere alcun effetto."},                                      // 1
    {0, "Qui non funziona."},                                                    // 2
    {0, "Non succede niente. Forse serve qualcos’altro."},                       // 3
    {1, "Il pennello è bloccato nella cera indurita."},                          // 4
    {0, "Prendi il pennello ricoperto di cera fusa."},                           // 5
    {0, "Il fuoco arde già vivace."},                                            // 6
    {1, "La griglia del barbecue è sopra il focolare spento, pronta all’uso."},  // 7
    {0, "Sotto la griglia è stato acceso un fuoco."},                            // 8
    {0, "Prendi la chiave dell’ufficio della stazione forestale."},              // 9
    {1, "Sembra che un castoro abbia rosicchiato quest’albero."},                // 10
    {1,
     "Dall’altra parte della gola si vede una piccola sporgenza, ma è troppo lontana da "  // 11
     "raggiungere."},
    {1, "Non entro lì dentro senza una luce!"},                                               // 12
    {0, "Prendi il fungo velenoso."},                                                         // 13
    {0, "Prendi il sasso perfetto per il rimbalzello."},                                      // 14
    {0, "Prendi la manovella."},                                                              // 15
    {1, "Manca la manovella del generatore."},                                                // 16
    {0, "Prendi il tappo a corona."},                                                         // 17
    {0, "Prendi il coltellino tascabile."},                                                   // 18
    {1, "Manca uno dei funghi della vetrina."},                                               // 19
    {0, "Prendi l’accetta."},                                                                 // 20
    {1, "La porta dell’ufficio è chiusa a chiave."},                                          // 21
    {0, "In cima al piedistallo è stata fissata una luce blu."},                              // 22
    {0, "Prendi la ruota del carretto rosso."},                                               // 23
    {0, "Prendi la guida ai funghi velenosi."},                                               // 24
    {0, "Prendi l’arco e la freccia."},                                                       // 25
    {1, "La zampa traballa, ma è fissata all’orso. Sul polso c’è una minuscola serratura."},  // 26
    {0, "Prendi la zampa di grizzly."},                                                       // 27
    {0, "Prendi la tromba."},                                                                 // 28
    {1,
     "Un esercito di soldatini è pronto alla battaglia sul ceppo. Dall’altra parte non c’è "  // 29
     "nessuno da combattere."},
    {0, "Prendi la batteria della lanterna."},                         // 30
    {0, "Prendi la pigna d’ottone."},                                  // 31
    {0, "Dissotterri il contenitore del geocache."},                   // 32
    {1, "Il vaso è rotto."},                                           // 33
    {1, "Mancano alcuni pezzi del vaso."},                             // 34
    {0, "Prendi la chiave del tassidermista."},                        // 35
    {1, "L’istrice è ben chiuso. Su un fianco c’è un piccolo foro."},  // 36
    {0, "Prendi il vaso rotto."},                                      // 37
    {0, "Prendi la barchetta di giornale."},                           // 38
    {0, "Prendi l’istrice di ghisa."},                                 // 39
    {1,
     "Una barchetta di carta di giornale. Così com’è affonderebbe in un attimo: va resa "  // 40
     "impermeabile."},
    {0, "Prendi la dinamite."},                                                                 // 41
    {0, "Prendi il razzo pirotecnico."},                                                        // 42
    {1, "Non finché quei fili fanno scintille! La dinamite mi esploderebbe in mano."},          // 43
    {1, "I fili scoperti continuano a fare scintille. Qualcosa deve azionare il detonatore."},  // 44
    {0, "Prendi la cera di paraffina indurita."},                                               // 45
    {0, "La cabina è piena di vecchie cartine stradali e carte di caramelle."},                 // 46
    {0, "Una robusta fotocamera 35 mm. La pellicola si inserisce dal retro."},                  // 47
    {1, "Il retro della fotocamera è aperto, ma dentro non c’è nessuna pellicola."},            // 48
    {0, "Una lanterna da campeggio. La batteria si inserisce dal retro."},                      // 49
    {1, "Il vano della batteria è vuoto."},                                                     // 50
    {0, "Prendi la lanterna da campeggio."},                                                    // 51
    {1, "La linfa d’acero gocciola lenta nel secchio. Mi serve qualcosa per raccoglierla."},    // 52
    {0, "Ora nel vaso c’è del dolce zucchero d’acero."},                                        // 53
    {0, "Ora il vaso contiene acqua zuccherata. I colibrì ne vanno matti!"},                    // 54
    {0, "Il cigno se ne va offeso e si posa in mezzo al ruscello. La strada è libera!"},        // 55
    {0, "Prendi il portapranzo di Geneva."},                                                    // 56
    {1,
     "La corda è ben legata, ma mi servirebbe la fibbia di un’imbragatura per calarmi in "  // 57
     "sicurezza."},
    {1, "Una vecchia bottiglia di bibita è incastrata tra le rocce."},  // 58
    {1,
     "Il razzo è nella bottiglia, puntato dritto sul nido di calabroni. Ora bisogna "  // 59
     "accendere la miccia."},
    {1, "Uno sciame di calabroni infuriati sorveglia il sentiero. Non passo vicino a quel nido!"},  // 60
    {0, "Prendi il coccio di vaso."},                                                               // 61
    {0, "Prendi la cassetta nido."},                                                                // 62
    {1,
     "Sulle rocce al di là dell’acqua c’è un segnalatore di piena. Il suo pulsante è del "  // 63
     "tutto fuori portata."},
    {0, "Prendi la lente d’ingrandimento."},                                                          // 64
    {1, "Metà di una collana a cuore spezzato. L’altra metà dev’essere da qualche parte là fuori."},  // 65
    {0, "Prendi la lunga sbarra di metallo."},                                                        // 66
    {0, "Prendi la manovella a ingranaggio."},                                                        // 67
    {1, "Un cumulo di rocce blocca il sentiero. Sono troppo pesanti da spostare a mano."},            // 68
    {1,
     "Qualcosa è intrecciato al centro dell’acchiappasogni. I fili sono troppo resistenti "  // 69
     "per strapparli a mano."},
    {0, "Tagli i fili e prendi il manufatto."},                        // 70
    {1, "La mangiatoia per colibrì è vuota."},                         // 71
    {1, "Ai colibrì non interessa. A loro piacciono le cose dolci."},  // 72
    {1,
     "Un colibrì sfreccia intorno alla mangiatoia, troppo veloce perché l’occhio riesca a "  // 73
     "seguirlo."},
    {0, "Estrai dalla fotocamera la pellicola impressionata."},                                    // 74
    {0, "Prendi la punta di freccia."},                                                            // 75
    {0, "Prendi l’ala dorata."},                                                                   // 76
    {1, "Gli ingranaggi non si muovono. Manca la manovella che li fa girare."},                    // 77
    {1, "La passerella dietro la cascata finisce nel vuoto. Il ponte è abbassato."},               // 78
    {1, "La leva sbatacchia, ma non succede niente. L’officina è senza corrente."},                // 79
    {0, "Prendi la pellicola ad alta sensibilità."},                                               // 80
    {0, "Prendi la cannella per acero."},                                                          // 81
    {1, "La cassetta è chiusa con un piccolo lucchetto d’ottone."},                                // 82
    {0, "Prendi la piccola chiave d’ottone."},                                                     // 83
    {0, "Prendi le foto ad alta velocità."},                                                       // 84
    {0, "Una macchina per sviluppare le foto. C’è una fessura per la pellicola."},                 // 85
    {1, "Questa pellicola non è ancora stata usata. Non c’è niente da sviluppare."},               // 86
    {1, "La freccia non ha la punta. Non volerebbe mai dritta."},                                  // 87
    {0, "Prendi la vecchia chiave dalla barchetta."},                                              // 88
    {1, "La grata è chiusa a doppia mandata."},                                                    // 89
    {0, "Prendi la bottiglia di bibita vuota."},                                                   // 90
    {1, "Al carretto manca una ruota."},                                                           // 91
    {0, "Prendi la piccola cassetta degli attrezzi."},                                             // 92
    {0, "Prendi il martello da geologo."},                                                         // 93
    {0, "Prendi il foglio piegato pieno di simboli."},                                             // 94
    {1, "Sulla pietra sono incisi strani simboli. Devono significare qualcosa."},                  // 95
    {0, "Prendi la colla epossidica."},                                                            // 96
    {0, "La fibbia scivola giù lungo la corda. Prendi la fibbia dell’imbragatura."},               // 97
    {1, "Un bersaglio da tiro con l’arco è appeso in alto tra gli alberi. Ne penzola qualcosa."},  // 98
    {1, "La lenza è annodata stretta intorno al ramo."},                                           // 99
    {1, "Il ruscello scorre via attraverso una breccia nella diga."},                              // 100
    {1,
     "Un grosso masso è finito accanto alla breccia nella diga. È troppo pesante da spingere "  // 101
     "a mano."},
    {1, "Se taglio la lenza adesso, la chiave cadrà dritta nel ruscello."},                // 102
    {1, "Una chiave penzola da una lenza, sopra l’acqua, lontano dalla riva."},            // 103
    {0, "Non succede niente."},                                                            // 104
    {0, "Lo stantuffo torna su di scatto. Non succede niente."},                           // 105
    {0, "Prendi l’aculeo d’istrice."},                                                     // 106
    {0, "Prendi il localizzatore di geocache."},                                           // 107
    {0, "Il gesso morbido tremola. È pronto per un’impronta."},                            // 108
    {1, "Il vassoio è vuoto. Prima la macchina deve far uscire una lastra nuova."},        // 109
    {1, "La lastra ha già due impronte. Non c’è spazio per un’altra."},                    // 110
    {0, "Prendi il calco in gesso."},                                                      // 111
    {1, "La trappola è pronta. Ora serve un’esca."},                                       // 112
    {0, "Lo scoiattolo è in trappola, sano e salvo, e non troppo contento."},              // 113
    {0, "I fili hanno smesso di fare scintille. Ora si possono toccare senza pericolo."},  // 114
    {0, "Prendi la fotocamera 35 mm."},                                                    // 115
    {0, "Uno scoiattolo continua a saltare sullo stantuffo del detonatore."},              // 116
    {1, "Lo scoiattolo è troppo veloce per dargli da mangiare a mano."},                   // 117
    {0,
     "L’esplosione ha rovesciato la trappola e lo scoiattolo è scappato. Spero che non me ne "  // 118
     "voglia."},
    {1, "Nel piatto dell’eremita c’è posto per tre tappi a corona."},                                  // 119
    {1, "Nel piatto dell’eremita mancano ancora due tappi a corona."},                                 // 120
    {1, "Ancora un tappo a corona e il piatto dell’eremita sarà pieno."},                              // 121
    {0, "L’eremita borbotta e fissa il suo piatto di tappi a corona."},                                // 122
    {0, "Prendi i soldatini."},                                                                        // 123
    {0, "Prendi la scatoletta di cibo per gatti."},                                                    // 124
    {0, "GATTA SMARRITA: soriana timida, adora il tonno. Per favore, riportatela a casa da Geneva."},  // 125
    {0, "L’eremita ti porge una manciata di soldatini."},                                              // 126
    {1, "Il chiavistello sbatacchia. L’eremita non lascia avvicinare nessuno alla sua baracca."},      // 127
    {0, "L’eremita sobbalza a quella vista, poi si calma di nuovo, brontolando."},                     // 128
    {1, "I cancelli del bosco sono chiusi a chiave."},                                                 // 129
    {1,
     "Una scatoletta di cibo per gatti. Nessun gatto sa resisterle, una volta tolto il "  // 130
     "coperchio."},
    {1,
     "La gatta è bloccata sull’albero e non vuole scendere. Forse qualcosa di gustoso la "  // 131
     "convincerebbe."},
    {0, "Prendi le pinze da gioielliere."},                                                           // 132
    {0, "Prendi le lettere d’amore per Geneva."},                                                     // 133
    {1, "La chiave è caduta nella barchetta, ma la barchetta si è arenata nell’acqua bassa."},        // 134
    {0, "Ora il vaso è pieno d’acqua del ruscello."},                                                 // 135
    {0, "Ora la bottiglia di bibita è piena d’acqua del ruscello."},                                  // 136
    {0, "Qui la barchetta andrebbe solo alla deriva. Le serve un posto migliore per galleggiare."},   // 137
    {0, "L’acqua fredda del ruscello scorre impetuosa nel condotto."},                                // 138
    {0, "L’acqua del ruscello è fresca e limpida."},                                                  // 139
    {0, "Potrei riempire qualcosa con quest’acqua."},                                                 // 140
    {0, "Oggi l’acqua è troppo fredda per fare il bagno."},                                           // 141
    {0, "Prendi il pezzo di legno."},                                                                 // 142
    {0, "Sul legno sono intagliati linee e pioli, come lo schema di qualcosa."},                      // 143
    {0, "Un cartello dipinto a mano: «NIENTE VISITE. TAPPI A CORONA BEN ACCETTI.»"},                  // 144
    {0, "Il localizzatore ha trovato un geocache proprio qui!"},                                      // 145
    {0, "Il puntino lampeggiante mostra dove mi trovo adesso."},                                      // 146
    {0, "Il geocache è nascosto da qualche parte qui intorno."},                                      // 147
    {0, "Prendi la vecchia fotografia."},                                                             // 148
    {1, "Una vecchia fotografia. In basso c’è una scritta minuscola, troppo piccola per leggerla."},  // 149
    {0,
     "Sotto la lente, la didascalia dice: «La notte in cui comparvero le impronte giganti, "  // 150
     "l’eremita fuggì dall’altra parte della valle.»"},
    {0, "Sulla roccia sono graffiate delle iniziali: G, M e qualche altra."},              // 151
    {0, "Una vecchia lampada a olio, spenta da tempo."},                                   // 152
    {0, "Disegni a gesso del ruscello, della cascata e del vecchio cancello del bosco."},  // 153
    {0, "Prendi la collana a cuore spezzato."},                                            // 154
    {0, "Sento un gatto miagolare da qualche parte là fuori."},                            // 155
    {0, "Geneva ha il cuore spezzato. La sua gatta soriana è scomparsa."},                 // 156
    {0, "Prendi l’apriscatole."},                                                          // 157
    {0,
     "Un vecchio avviso sbiadito: «RICERCATA per scherzi lungo il ruscello: la Banda del "  // 158
     "Ruscello. Ricompensa: una gassosa.»"},
    {0,
     "Un vecchio giornale: «Installati segnalatori di piena lungo il ruscello. Un colpo sul "  // 159
     "pulsante fa scattare l’allarme.»"},
    {1, "Nella roccia c’è un incavo a forma di cuore. Qualcosa deve incastrarsi lì dentro."},         // 160
    {1, "«Hai trovato la mia gatta! Grazie, tesoro. Ero in pensiero da morire.»"},                    // 161
    {1, "«Quando avevo la tua età, passavo ogni estate in quei boschi con i miei migliori amici.»"},  // 162
    {1,
     "«Ci chiamavamo la Banda del Ruscello. Costruivamo rifugi e ci lasciavamo enigmi in "  // 163
     "tutta la valle.»"},
    {1,
     "«C’era Moses, il più coraggioso di tutti. Sapeva arrampicarsi su qualsiasi albero e "  // 164
     "aggiustare qualunque cosa avesse le ruote.»"},
    {1, "«Io e lui eravamo inseparabili. Tutti dicevano che un giorno ci saremmo sposati.»"},  // 165
    {1, "«Poi un autunno la sua famiglia si è trasferita, e la banda si è sciolta.»"},         // 166
    {1,
     "«Sono anni che non vado oltre il vecchio cancello del bosco. Le mie ginocchia non sono "  // 167
     "più quelle di una volta.»"},
    {1,
     "«Ma tu hai la vista acuta. Forse riuscirai a trovare quello che abbiamo lasciato là "  // 168
     "fuori.»"},
    {1, "«Tieni, ti servirà per passare il cancello.»"},                    // 169
    {1, "Geneva ti porge una vecchia chiave di ferro."},                    // 170
    {1, "«Su, vai! E mi raccomando, fai attenzione vicino al ruscello.»"},  // 171
    {0,
     "Geneva sorride. «Quando avevo la tua età, ho perso il mio portapranzo lassù sulle "  // 172
     "rupi. Chissà se è ancora lì.»"},
    {1, "La grata è chiusa. Da quassù non si apre."},  // 173
    {1,
     "La manopola non gira. Una piccola etichetta dice: «Si apre quando suona l’allarme di "  // 174
     "piena.»"},
    {1, "Un grande acero da zucchero. Con una cannella potrei raccoglierne la linfa."},  // 175
    {1, "Il lucchetto della cassaforte non si muove."},                                  // 176
    {1, "La macchina ha una fessura per restituire le bottiglie vuote."},                // 177
    {1, "La scuola è finita, e finalmente l’estate è arrivata nella valle."},            // 178
    {1,
     "La nostra vicina Geneva abita nella casa accanto da sempre. Conosce ogni sentiero del "  // 179
     "bosco."},
    {1, "Ma stamattina qualcosa non va. Da qualche parte là fuori un gatto piange..."},     // 180
    {0, "La gatta è di nuovo sull’albero. Stavolta sembra proprio contenta di restarci."},  // 181
    {1,
     "«Il mio vecchio portapranzo! L’avevo lasciato sulle rupi l’ultima estate in cui la "  // 182
     "banda era ancora unita.»"},
    {1, "«Santo cielo, dentro c’è ancora qualcosa che tintinna. Diamo un’occhiata...»"},  // 183
    {1,
     "«La mia metà della collana a cuore! Me l’aveva regalata Moses. Lui si era tenuto l’altra "  // 184
     "metà, perché restassimo sempre uniti.»"},
    {1,
     "«Aveva promesso di scrivermi dopo essersi trasferito. Ho aspettato e aspettato, ma non "  // 185
     "è mai arrivata una sola lettera.»"},
    {1, "«Avrai fame dopo tutta questa arrampicata. Prendi un biscotto, appena sfornato.»"},  // 186
    {1, "«Ma tienilo ben incartato. Gli scoiattoli li fiutano a chilometri di distanza!»"},   // 187
    {1,
     "La cassetta sbatacchia ma resta chiusa. Manca uno dei contrappesi a forma di pigna della "  // 188
     "sua catena."},
    {0, "La luce dell’allarme di piena è accesa."},                                     // 189
    {0, "Geneva sospira. «Moses mi aveva sempre promesso che mi avrebbe scritto...»"},  // 190
    {0, "La stanza nascosta è polverosa e silenziosa. Nessuno ci entra da anni."},      // 191
    {1, "Più avanti è buio pesto. Non mi spingo oltre."},                               // 192
    {0, "Uno spiraglio di luce del giorno filtra da molto in alto."},                   // 193
    {1, "«Queste lettere sono di Moses! Dove mai le hai trovate?»"},                    // 194
    {1,
     "«Le aveva nascoste nella nostra vecchia grotta, il rifugio segreto della banda. Avrà "  // 195
     "pensato che avrei cercato lì.»"},
    {1, "«Scrive che mi aspetterà, per tutto il tempo che servirà... E io non ci sono mai tornata.»"},  // 196
    {1,
     "Nella fotocamera c’è una pellicola ad alta sensibilità. Ora serve qualcosa di veloce da "  // 197
     "fotografare."},
    {1,
     "Quella nota è stonata. Qualcosa sul retro della cassetta degli attrezzi dev’essere "  // 198
     "fuori posto."},
    {1, "«Moses? Sei proprio tu? Dopo tutti questi anni?»"},  // 199
    {1,
     "Moses è tornato a vivere nella valle la primavera scorsa. Da allora spera di "  // 200
     "incontrare Geneva."},
    {1,
     "«Credo che andrò a fare un giro in macchina con un vecchio amico. Ti ho lasciato una "  // 201
     "cosa sul mio tavolo. Va con l’altra metà.»"},
    {1,
     "Nella stanza nascosta c’è un biglietto, firmato da tutti i membri della Banda del "  // 202
     "Ruscello."},
    {1,
     "«A chiunque trovi questo biglietto: hai risolto tutti gli enigmi che abbiamo lasciato "  // 203
     "nella valle. Da oggi sei dei nostri.»"},
    {1, "«Abbi cura dei boschi, del ruscello e di tutti i loro segreti. Ora sono tuoi.»"},  // 204
    {1,
     "Laggiù, un vecchio pick-up percorre sobbalzando la strada della valle, con Geneva e "  // 205
     "Moses fianco a fianco."},
    {1, "Dopo cinquant’anni, le due metà del cuore sono di nuovo unite."},                      // 206
    {1, "Quanto a me, ho ancora un’intera estate da esplorare."},                               // 207
    {1, "Ora fai parte della Banda del Ruscello!"},                                             // 208
    {0, "Un piatto di biscotti appena fatti. Sarebbe scortese prenderne uno senza chiedere."},  // 209
    {0, "Clic! La chiave sblocca la zampa."},                                                   // 210
    {0,
     "Quello scoiattolo farebbe di tutto per un biscotto. Se solo riuscissi a prenderlo "  // 211
     "mentre mangia..."},
    {0,
     "Lo scoiattolo è tornato a saltare sullo stantuffo. Meno male che non c’è più niente da "  // 212
     "far saltare."},
    {0, "La bisaccia è vuota."},                                                               // 213
    {0, "Sembra che qualcuno abbia usato questa bottiglia per lanciare fuochi d’artificio."},  // 214
}}};

}  // namespace text
