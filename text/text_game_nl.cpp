// Dutch game messages, by message index: colour flag (1 cyan, 0 gold) and text.
// The flags are those of every other language. Lines 1 to 3 are the wrong-item lines shown in
// turn; 8 and 104 are kept only so that every later index stands.
#include "text/text_tables.h"

namespace text {

// A constant table of Dutch text that holds no logic: each row pairs a colour flag with one
// message, and a row's place in the list is its only identity. The extern declaration comes before
// the definition because a const object at namespace scope otherwise has internal linkage in C++,
// so code in another source file could not link to the table by name. The initialiser then fills
// the rows in order, and nothing in this code changes them afterwards.
extern const GameTable text_game_nl;
// Order is the key here: the trailing numbers are comments the compiler doesn't check, so a row
// added or removed in the middle moves each later message by one. They count from 1, so the row
// marked 104 is the 104th, at zero-based offset 103. Long messages are split into adjacent
// literals that the compiler joins, with the number after the first piece; row 26 needs the space
// after "piepklein" to keep it apart from "sleutelgat." Typographic quotes need no escaping,
// unlike straight ones. Rows 119 to 121 fix a count in words: three caps fit, two missing, one
// missing.
const GameTable text_game_nl = {{{
    {0, "Dat lijkt geen effect te hebben."},                                                         // 1
    {0, "Dat werkt hier niet."},                                                                     // 2
    {0, "Er gebeurt niets. Misschien helpt iets anders wel."},                                       // 3
    {1, "De kwast zit muurvast in de uitgeharde was."},                                              // 4
    {0, "Je pakt de kwast vol gesmolten was."},                                                      // 5
    {0, "Het vuur brandt al lekker."},                                                               // 6
    {1, "Het grillrooster ligt boven een koude vuurkuil, klaar voor gebruik."},                      // 7
    {0, "Onder het grillrooster is een vuur aangestoken."},                                          // 8
    {0, "Je pakt de kantoorsleutel van de boswachterspost."},                                        // 9
    {1, "Het lijkt erop dat een bever aan deze boom heeft geknaagd."},                               // 10
    {1, "Aan de overkant van de kloof is een kleine richel te zien, maar die is veel te ver weg."},  // 11
    {1, "Zonder licht ga ik daar echt niet naar binnen!"},                                           // 12
    {0, "Je pakt de giftige paddenstoel."},                                                          // 13
    {0, "Je pakt de perfecte keilsteen."},                                                           // 14
    {0, "Je pakt de zwengel."},                                                                      // 15
    {1, "De zwengel van de generator ontbreekt."},                                                   // 16
    {0, "Je pakt de kroonkurk."},                                                                    // 17
    {0, "Je pakt het zakmes."},                                                                      // 18
    {1, "Er ontbreekt een van de paddenstoelen in de vitrine."},                                     // 19
    {0, "Je pakt de handbijl."},                                                                     // 20
    {1, "De kantoordeur zit op slot."},                                                              // 21
    {0, "Boven op de sokkel is een blauwe lamp bevestigd."},                                         // 22
    {0, "Je pakt het rode bolderkarwiel."},                                                          // 23
    {0, "Je pakt de veldgids over giftige paddenstoelen."},                                          // 24
    {0, "Je pakt de pijl en boog."},                                                                 // 25
    {1,
     "De poot rammelt, maar hij zit met een slot aan de beer vast. Bij de pols zit een piepklein "  // 26
     "sleutelgat."},
    {0, "Je pakt de grizzlyberenpoot."},  // 27
    {0, "Je pakt de signaalhoorn."},      // 28
    {1,
     "Op de boomstronk staat een leger speelgoedsoldaatjes klaar voor de strijd. Alleen "  // 29
     "ontbreekt de tegenpartij."},
    {0, "Je pakt de lantaarnbatterij."},                                             // 30
    {0, "Je pakt de koperen dennenappel."},                                          // 31
    {0, "Je graaft het geocachebusje op."},                                          // 32
    {1, "De vaas is gebroken."},                                                     // 33
    {1, "Er ontbreken nog een paar stukken van de vaas."},                           // 34
    {0, "Je pakt de sleutel van de opzetter."},                                      // 35
    {1, "Het stekelvarken zit stevig dicht. Aan de zijkant zit een klein gaatje."},  // 36
    {0, "Je pakt de gebroken vaas."},                                                // 37
    {0, "Je pakt het krantenbootje."},                                               // 38
    {0, "Je pakt het gietijzeren stekelvarken."},                                    // 39
    {1,
     "Een van krantenpapier gevouwen bootje. Als het niet waterdicht wordt gemaakt, zinkt "  // 40
     "het in een mum van tijd."},
    {0, "Je pakt het dynamiet."},                                                                      // 41
    {0, "Je pakt de vuurpijl."},                                                                       // 42
    {1, "Niet zolang die draden vonken! Het dynamiet zou in mijn handen ontploffen."},                 // 43
    {1, "De losse draden blijven vonken. Er moet iets zijn wat de ontsteker steeds in werking zet."},  // 44
    {0, "Je pakt de uitgeharde paraffinewas."},                                                        // 45
    {0, "De cabine ligt vol oude wegenkaarten en snoeppapiertjes."},                                   // 46
    {0, "Een stevige 35mm-camera. De film gaat er aan de achterkant in."},                             // 47
    {1, "De achterkant van de camera is open, maar er zit geen film in."},                             // 48
    {0, "Een kampeerlantaarn. De batterij gaat er aan de achterkant in."},                             // 49
    {1, "Het batterijvakje is leeg."},                                                                 // 50
    {0, "Je pakt de kampeerlantaarn."},                                                                // 51
    {1, "Ahornsap druppelt langzaam in de emmer. Ik heb iets nodig waarin ik het kan opvangen."},      // 52
    {0, "In de vaas zit nu zoete ahornsuiker."},                                                       // 53
    {0, "In de vaas zit nu suikerwater. Daar zijn kolibries dol op!"},                                 // 54
    {0, "De zwaan vliegt beledigd op en strijkt midden in de beek neer. De weg is vrij!"},             // 55
    {0, "Je pakt Geneva’s lunchtrommel."},                                                             // 56
    {1,
     "Het touw zit stevig vast, maar ik heb een gesp van een abseiltuig nodig om veilig af te "  // 57
     "dalen."},
    {1, "Tussen de rotsen zit een oude frisdrankfles klem."},  // 58
    {1,
     "De vuurpijl staat in de fles, recht op het hoornaarsnest gericht. Nu nog het lontje "  // 59
     "aansteken."},
    {1, "Een zwerm boze hoornaars bewaakt het pad. Ik ga echt niet langs dat nest!"},  // 60
    {0, "Je pakt de vaasscherf."},                                                     // 61
    {0, "Je pakt het vogelhuisje."},                                                   // 62
    {1,
     "Aan de overkant van het water staat een overstromingsbaken op de rotsen. De drukknop is ver "  // 63
     "buiten bereik."},
    {0, "Je pakt het vergrootglas."},                                                      // 64
    {1, "De helft van een gebroken hartketting. De andere helft moet hier ergens zijn."},  // 65
    {0, "Je pakt de lange metalen staaf."},                                                // 66
    {0, "Je pakt de tandwielhendel."},                                                     // 67
    {1,
     "Een stapel rotsblokken verspert het pad. Ze zijn veel te zwaar om met de hand te "  // 68
     "verplaatsen."},
    {1,
     "Midden in de dromenvanger is iets ingeweven. De draden zijn te sterk om met de hand "  // 69
     "stuk te trekken."},
    {0, "Je knipt de draden door en pakt het artefact."},                                     // 70
    {1, "Het voederbakje voor de kolibries is leeg."},                                        // 71
    {1, "Daar moeten kolibries niets van hebben. Ze houden van iets zoets."},                 // 72
    {1, "Een kolibrie schiet rond het voederbakje, veel te snel om met het oog te volgen."},  // 73
    {0, "Je haalt de belichte film uit de camera."},                                          // 74
    {0, "Je pakt de pijlpunt."},                                                              // 75
    {0, "Je pakt de gouden vleugel."},                                                        // 76
    {1, "De tandwielen komen niet in beweging. De hendel om ze te draaien ontbreekt."},       // 77
    {1, "Het looppad achter de waterval houdt op in het niets. De brug hangt omlaag."},       // 78
    {1, "De hendel rammelt, maar er gebeurt niets. De garage heeft geen stroom."},            // 79
    {0, "Je pakt de hooggevoelige film."},                                                    // 80
    {0, "Je pakt het tapkraantje."},                                                          // 81
    {1, "Er zit een klein koperen hangslot op de kist."},                                     // 82
    {0, "Je pakt het kleine koperen sleuteltje."},                                            // 83
    {0, "Je pakt de hogesnelheidsfoto’s."},                                                   // 84
    {0, "Een machine om foto’s te ontwikkelen. Er zit een gleuf voor de film in."},           // 85
    {1, "Deze film is nog niet gebruikt. Er staat niets op om te ontwikkelen."},              // 86
    {1, "De pijl heeft geen punt. Hij zou nooit recht vliegen."},                             // 87
    {0, "Je haalt de oude sleutel uit het bootje."},                                          // 88
    {1, "Het rooster zit stevig op slot."},                                                   // 89
    {0, "Je pakt de lege frisdrankfles."},                                                    // 90
    {1, "Er ontbreekt een wiel aan de bolderkar."},                                           // 91
    {0, "Je pakt de kleine gereedschapskist."},                                               // 92
    {0, "Je pakt de steenhamer."},                                                            // 93
    {0, "Je pakt het opgevouwen papier vol symbolen."},                                       // 94
    {1, "In de steen zijn vreemde symbolen gekerfd. Ze moeten iets betekenen."},              // 95
    {0, "Je pakt de epoxylijm."},                                                             // 96
    {0, "De gesp glijdt langs het touw omlaag. Je pakt de gesp van het abseiltuig."},         // 97
    {1, "Hoog in de bomen hangt een schietschijf. Er bungelt iets aan."},                     // 98
    {1, "De vislijn zit strak om de tak geknoopt."},                                          // 99
    {1, "De beek stroomt dwars door een gat in de dam."},                                     // 100
    {1,
     "Bij het gat in de dam is een grote rots terechtgekomen. Die is te zwaar om met de hand te "  // 101
     "verschuiven."},
    {1, "Als ik de lijn nu doorsnijd, valt de sleutel zo in de beek."},                  // 102
    {1, "Een sleutel bungelt aan een vislijn, ver boven het water."},                    // 103
    {0, "Er gebeurt niets."},                                                            // 104
    {0, "De hendel veert weer omhoog. Er gebeurt niets."},                               // 105
    {0, "Je pakt de stekelvarkenpen."},                                                  // 106
    {0, "Je pakt de geocachezoeker."},                                                   // 107
    {0, "Het zachte gips wiebelt. Het is klaar voor een afdruk."},                       // 108
    {1, "Het bakje is leeg. De machine moet eerst een nieuwe plaat uitrollen."},         // 109
    {1, "Er staan al twee afdrukken in de plaat. Voor een derde is geen ruimte meer."},  // 110
    {0, "Je pakt de gipsafdruk."},                                                       // 111
    {1, "De val is gezet. Nu nog wat lokaas."},                                          // 112
    {0, "De eekhoorn is gevangen, veilig en wel, maar er niet al te blij mee."},         // 113
    {0, "De draden vonken niet meer. Nu kan ik er veilig mee werken."},                  // 114
    {0, "Je pakt de 35mm-camera."},                                                      // 115
    {0, "Een eekhoorn blijft maar op de hendel van de ontsteker springen."},             // 116
    {1, "De eekhoorn is veel te snel om uit de hand te voeren."},                        // 117
    {0,
     "De knal heeft de val omvergegooid en de eekhoorn is ontsnapt. Hopelijk is hij niet "  // 118
     "boos op me."},
    {1, "In het schaaltje van de kluizenaar passen drie kroonkurken."},                                 // 119
    {1, "Er ontbreken nog twee kroonkurken in het schaaltje van de kluizenaar."},                       // 120
    {1, "Nog één kroonkurk en het schaaltje van de kluizenaar is vol."},                                // 121
    {0, "De kluizenaar bromt en staart naar zijn schaaltje met kroonkurken."},                          // 122
    {0, "Je pakt de speelgoedsoldaatjes."},                                                             // 123
    {0, "Je pakt het blik kattenvoer."},                                                                // 124
    {0, "KAT VERMIST: schuwe cyperse poes, dol op tonijn. Breng haar alsjeblieft terug naar Geneva."},  // 125
    {0, "De kluizenaar steekt je een handvol speelgoedsoldaatjes toe."},                                // 126
    {1, "De klink rammelt. De kluizenaar laat niemand in de buurt van zijn hut komen."},                // 127
    {0, "De kluizenaar schrikt even, maar komt dan mopperend weer tot rust."},                          // 128
    {1, "De bospoorten zitten op slot."},                                                               // 129
    {1, "Een blik kattenvoer. Geen kat kan het weerstaan zodra het deksel eraf is."},                   // 130
    {1,
     "De kat zit vast in de boom en wil niet naar beneden komen. Misschien kan iets lekkers haar "  // 131
     "lokken."},
    {0, "Je pakt de sieradentang."},                                                               // 132
    {0, "Je pakt de liefdesbrieven aan Geneva."},                                                  // 133
    {1, "De sleutel is in het bootje beland, maar het bootje zit vast in het ondiepe water."},     // 134
    {0, "De vaas is nu gevuld met beekwater."},                                                    // 135
    {0, "De frisdrankfles is nu gevuld met beekwater."},                                           // 136
    {0, "Hier zou het bootje alleen maar wegdrijven. Ik moet een betere plek zoeken."},            // 137
    {0, "Koud beekwater stroomt door de duiker."},                                                 // 138
    {0, "Het beekwater is koel en helder."},                                                       // 139
    {0, "Ik zou iets met dit water kunnen vullen."},                                               // 140
    {0, "Het water is vandaag veel te koud om te zwemmen."},                                       // 141
    {0, "Je pakt het stuk hout."},                                                                 // 142
    {0, "In het hout zijn lijnen en pinnetjes gekerfd, een soort patroon voor iets."},             // 143
    {0, "Een met de hand beschilderd bord: “GEEN BEZOEK. KROONKURKEN WELKOM.”"},                   // 144
    {0, "De zoeker heeft precies hier een geocache gevonden!"},                                    // 145
    {0, "De knipperende stip laat zien waar ik nu ben."},                                          // 146
    {0, "De geocache ligt hier ergens in de buurt verstopt."},                                     // 147
    {0, "Je pakt de oude foto."},                                                                  // 148
    {1, "Een oude foto. Langs de onderkant staat piepklein schrift, veel te klein om te lezen."},  // 149
    {0,
     "Door het vergrootglas is het onderschrift te lezen: “In de nacht dat de reusachtige "  // 150
     "pootafdrukken verschenen, vluchtte de kluizenaar naar de andere kant van het dal.”"},
    {0, "In de rots zijn initialen gekrast: G, M en nog een paar andere."},  // 151
    {0, "Een oude olielamp, al lang geleden opgebrand."},                    // 152
    {0, "Krijttekeningen van de beek, de waterval en de oude bospoort."},    // 153
    {0, "Je pakt de gebroken hartketting."},                                 // 154
    {0, "Ik hoor ergens buiten een kat miauwen."},                           // 155
    {0, "Geneva ziet er diepbedroefd uit. Haar cyperse kat is vermist."},    // 156
    {0, "Je pakt de blikopener."},                                           // 157
    {0,
     "Een verbleekt opsporingsaffiche: “GEZOCHT wegens kattenkwaad langs de beek: de "  // 158
     "Beekbende. Beloning: één flesje frisdrank.”"},
    {0,
     "Een oude krant: “Overstromingsbakens geplaatst langs de beek. Een klap op de drukknop laat "  // 159
     "het alarm afgaan.”"},
    {1, "In de rots zit een hartvormige uitholling. Er moet iets in passen."},       // 160
    {1, "“Je hebt mijn kat gevonden! Dank je wel, lieverd. Ik was doodongerust.”"},  // 161
    {1,
     "“Toen ik zo oud was als jij, bracht ik elke zomer met mijn beste vrienden door in die "  // 162
     "bossen.”"},
    {1,
     "“We noemden onszelf de Beekbende. We bouwden schuilplaatsen en lieten door het hele dal "  // 163
     "puzzels voor elkaar achter.”"},
    {1,
     "“Zo was er Moses, de dapperste van ons allemaal. Hij kon in elke boom klimmen en alles met "  // 164
     "wielen repareren.”"},
    {1, "“Hij en ik waren onafscheidelijk. Iedereen zei dat we ooit zouden trouwen.”"},   // 165
    {1, "“Maar op een herfstdag verhuisde zijn familie, en de bende viel uit elkaar.”"},  // 166
    {1,
     "“Ik ben al jaren niet meer voorbij de oude bospoort geweest. Mijn knieën zijn niet meer "  // 167
     "wat ze geweest zijn.”"},
    {1, "“Maar jij hebt scherpe ogen. Misschien kun jij vinden wat wij daar hebben achtergelaten.”"},  // 168
    {1, "“Hier, deze heb je nodig om door de poort te komen.”"},                                       // 169
    {1, "Geneva houdt je een oude ijzeren sleutel voor."},                                             // 170
    {1, "“Ga maar gauw! En wees voorzichtig bij de beek.”"},                                           // 171
    {0,
     "Geneva glimlacht. “Toen ik zo oud was als jij, ben ik boven op de kliffen mijn "  // 172
     "lunchtrommel kwijtgeraakt. Ik vraag me af of hij er nog ligt.”"},
    {1, "Het rooster zit op slot. Van hierboven gaat het niet open."},  // 173
    {1,
     "De knop wil niet draaien. Op een klein etiket staat: “Gaat open als het overstromingsalarm "  // 174
     "afgaat.”"},
    {1, "Een grote suikeresdoorn. Met een tapkraantje kan ik het sap opvangen."},                       // 175
    {1, "Het hangslot van de kluis geeft niet mee."},                                                   // 176
    {1, "De machine heeft een opening voor lege statiegeldflessen."},                                   // 177
    {1, "De zomervakantie is begonnen, en eindelijk is het zomer in het dal."},                         // 178
    {1, "Onze buurvrouw Geneva woont al sinds mensenheugenis naast ons. Ze kent elk pad in het bos."},  // 179
    {1, "Maar vanochtend is er iets mis. Ergens buiten miauwt een kat klaaglijk..."},                   // 180
    {0, "De kat zit weer in de boom. Deze keer lijkt ze het daar prima naar haar zin te hebben."},      // 181
    {1,
     "“Mijn oude lunchtrommel! Die heb ik op de kliffen laten liggen, de laatste zomer dat de "  // 182
     "bende nog samen was.”"},
    {1, "“Goh, er rammelt nog iets in. Even kijken...”"},  // 183
    {1,
     "“Mijn helft van de hartketting! Die heb ik van Moses gekregen. Hij hield de andere helft, "  // 184
     "zodat we altijd bij elkaar zouden horen.”"},
    {1,
     "“Hij beloofde te schrijven als hij eenmaal verhuisd was. Ik heb gewacht en gewacht, "  // 185
     "maar er is nooit ook maar één brief gekomen.”"},
    {1, "“Je zult wel honger hebben na al dat klimmen. Neem een koekje, vers uit de oven.”"},  // 186
    {1, "“Hou het wel goed ingepakt. Eekhoorns ruiken zoiets op kilometers afstand!”"},        // 187
    {1,
     "De kist rammelt maar blijft dicht. Een van de dennenappelgewichten aan de ketting "  // 188
     "ontbreekt."},
    {0, "Het lampje van het overstromingsalarm brandt."},                                  // 189
    {0, "Geneva zucht. “Moses beloofde altijd dat hij me zou schrijven...”"},              // 190
    {0, "De verborgen kamer is stoffig en stil. Hier is al jaren niemand meer geweest."},  // 191
    {1, "Verder naar binnen is het pikkedonker. Dieper ga ik niet."},                      // 192
    {0, "Van hoog boven valt een streepje daglicht naar binnen."},                         // 193
    {1, "“Deze brieven zijn van Moses! Waar heb je die in vredesnaam gevonden?”"},         // 194
    {1,
     "“Hij heeft ze verstopt in onze oude grot, de geheime schuilplaats van de bende. Hij dacht "  // 195
     "vast dat ik daar zou kijken.”"},
    {1,
     "“Hij schrijft dat hij op me zal wachten, hoe lang het ook duurt... En ik ben nooit "  // 196
     "teruggegaan.”"},
    {1, "De camera is geladen met hooggevoelige film. Nu nog iets snels om te fotograferen."},  // 197
    {1,
     "Die toon klinkt vals. Er moet iets aan de achterkant van de gereedschapskist niet goed "  // 198
     "staan."},
    {1, "“Moses? Ben jij het echt? Na al die jaren?”"},  // 199
    {1,
     "Moses is afgelopen voorjaar naar het dal teruggekeerd. Sindsdien hoopt hij Geneva "  // 200
     "tegen het lijf te lopen."},
    {1,
     "“Ik denk dat ik een ritje ga maken met een oude vriend. Ik heb iets voor je op mijn tafel "  // 201
     "gelegd. Het hoort bij de andere helft.”"},
    {1,
     "Weggestopt in de verborgen kamer ligt een briefje, ondertekend door alle leden van de "  // 202
     "Beekbende."},
    {1,
     "“Aan wie dit vindt: je hebt alle puzzels opgelost die we in het dal hebben achtergelaten. "  // 203
     "Daarmee ben je een van ons.”"},
    {1, "“Zorg goed voor het bos, de beek en al hun geheimen. Ze zijn nu van jou.”"},  // 204
    {1,
     "Ver beneden rijdt een oude pick-up ronkend over de weg door het dal, met Geneva en "  // 205
     "Moses naast elkaar."},
    {1, "Na vijftig jaar zijn de twee helften van het hart weer samen."},  // 206
    {1, "En ik? Ik heb nog een hele zomer om op ontdekking te gaan."},     // 207
    {1, "Welkom bij de Beekbende!"},                                       // 208
    {0,
     "Een bord met vers gebakken koekjes. Het zou onbeleefd zijn om er zonder te vragen een "  // 209
     "te pakken."},
    {0, "Klik! De sleutel maakt de poot los."},                                                   // 210
    {0, "Die eekhoorn zou alles doen voor een koekje. Kon ik hem maar vangen terwijl hij eet."},  // 211
    {0, "De eekhoorn springt weer op de hendel. Gelukkig valt er niets meer op te blazen."},      // 212
    {0, "De fietstas is leeg."},                                                                  // 213
    {0, "Het lijkt erop dat iemand deze fles heeft gebruikt om vuurwerk af te steken."},          // 214
}}};

}  // namespace text
