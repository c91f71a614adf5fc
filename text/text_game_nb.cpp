// Norwegian Bokmål game messages, by message index: colour flag (1 cyan, 0 gold) and text.
// The flags are those of every other language. Lines 1 to 3 are the wrong-item lines shown in
// turn; 8 and 104 are kept only so that every later index stands.
#include "text/text_tables.h"

namespace text {

// Holds the Bokmål wording as constant data laid out row for row like the Italian table, so that
// one message index selects the same event in either language. Nothing here runs or changes after
// initialisation; choosing a row and drawing it are left to the code that reads the table. A new
// message therefore needs a row at the same place in each language, with the same flag. The extern
// declaration has to precede the definition, since a namespace-scope const without it would be
// private to this translation unit and a reference from elsewhere would fail to link.
extern const GameTable text_game_nb;
// Count rows, not source lines: row 26 spans several lines yet is one entry, its two literals
// joining as "ved " plus "håndleddet." with the space kept inside the first. Wrapping follows text
// length, so row 11 is split in Italian but whole here. Spoken rows such as 161 to 169 each open
// and close their own « », so a row still reads correctly when shown alone; these marks also need
// no escaping inside a C++ literal. Letters such as å and ø take two bytes in UTF-8, so byte
// length exceeds the character count. Keep "Bekkebanden" identical in 158, 163, 202 and 208.
const GameTable text_game_nb = {{{
    {0, "Det ser ikke ut til å ha noen virkning."},                                                 // 1
    {0, "Det fungerer ikke her."},                                                                  // 2
    {0, "Ingenting skjer. Kanskje noe annet kan gjøre susen."},                                     // 3
    {1, "Penselen sitter bom fast i den størknede voksen."},                                        // 4
    {0, "Du tar penselen som er dekket av smeltet voks."},                                          // 5
    {0, "Bålet brenner allerede godt."},                                                            // 6
    {1, "Grillristen står over et kaldt bålsted, klar til bruk."},                                  // 7
    {0, "Det er tent et bål under grillristen."},                                                   // 8
    {0, "Du tar kontornøkkelen til skogvokterstasjonen."},                                          // 9
    {1, "Det ser ut som en bever har gnagd på dette treet."},                                       // 10
    {1, "En liten fjellhylle skimtes på den andre siden av juvet, men den er altfor langt unna."},  // 11
    {1, "Jeg går ikke inn der uten lys!"},                                                          // 12
    {0, "Du tar den giftige soppen."},                                                              // 13
    {0, "Du tar den perfekte smuttsteinen."},                                                       // 14
    {0, "Du tar sveiven."},                                                                         // 15
    {1, "Sveiven til generatoren mangler."},                                                        // 16
    {0, "Du tar kapselen."},                                                                        // 17
    {0, "Du tar lommekniven."},                                                                     // 18
    {1, "En av soppene i monteret mangler."},                                                       // 19
    {0, "Du tar håndøksa."},                                                                        // 20
    {1, "Kontordøra er låst."},                                                                     // 21
    {0, "Et blått lys er festet på toppen av sokkelen."},                                           // 22
    {0, "Du tar det røde kjerrehjulet."},                                                           // 23
    {0, "Du tar felthåndboka om giftsopp."},                                                        // 24
    {0, "Du tar pil og bue."},                                                                      // 25
    {1,
     "Labben rasler, men den er låst fast til bjørnen. Det er et bitte lite nøkkelhull ved "  // 26
     "håndleddet."},
    {0, "Du tar grizzlylabben."},  // 27
    {0, "Du tar signalhornet."},   // 28
    {1,
     "En hær av lekesoldater står klar til kamp på stubben. Den andre siden har ingen å slåss "  // 29
     "mot."},
    {0, "Du tar lyktebatteriet."},                                                                     // 30
    {0, "Du tar messingkongla."},                                                                      // 31
    {0, "Du graver opp geocache-boksen."},                                                             // 32
    {1, "Vasen er knust."},                                                                            // 33
    {1, "Noen av vasebitene mangler."},                                                                // 34
    {0, "Du tar utstopperens nøkkel."},                                                                // 35
    {1, "Piggsvinet sitter godt sammen. Det har et lite hull i siden."},                               // 36
    {0, "Du tar den knuste vasen."},                                                                   // 37
    {0, "Du tar avisbåten."},                                                                          // 38
    {0, "Du tar piggsvinet i støpejern."},                                                             // 39
    {1, "En båt brettet av avispapir. Den ville sunket på et blunk om den ikke ble gjort vanntett."},  // 40
    {0, "Du tar dynamitten."},                                                                         // 41
    {0, "Du tar flaskeraketten."},                                                                     // 42
    {1, "Ikke mens ledningene gnistrer! Dynamitten ville gått av i hendene mine."},                    // 43
    {1, "De løse ledningene spruter gnister hele tiden. Noe må utløse detonatoren."},                  // 44
    {0, "Du tar den størknede parafinvoksen."},                                                        // 45
    {0, "Førerhuset er fullt av gamle veikart og godteripapir."},                                      // 46
    {0, "Et solid 35mm-kamera. Filmen legges inn bak."},                                               // 47
    {1, "Kameraet er åpent bak, men det er ingen film inni."},                                         // 48
    {0, "En campinglykt. Batteriet settes inn bak."},                                                  // 49
    {1, "Batterirommet er tomt."},                                                                     // 50
    {0, "Du tar campinglykta."},                                                                       // 51
    {1, "Lønnesaft drypper sakte ned i bøtta. Jeg trenger noe å samle den opp i."},                    // 52
    {0, "Vasen inneholder nå søtt lønnesukker."},                                                      // 53
    {0, "Vasen inneholder nå sukkervann. Kolibrier elsker sånt!"},                                     // 54
    {0, "Svanen letter fornærmet og slår seg ned midt i bekken. Veien er fri!"},                       // 55
    {0, "Du tar Genevas matboks."},                                                                    // 56
    {1, "Tauet er godt festet, men jeg trenger en spenne til klatreselen for å fire meg trygt ned."},  // 57
    {1, "En gammel brusflaske sitter fastkilt mellom steinene."},                                      // 58
    {1, "Raketten står i flaska, rettet mot vepsebolet. Nå gjelder det bare å tenne lunta."},          // 59
    {1, "En sverm av sinte vepser vokter stien. Jeg går ikke forbi det bolet!"},                       // 60
    {0, "Du tar vaseskåret."},                                                                         // 61
    {0, "Du tar fuglekassa."},                                                                         // 62
    {1,
     "En flomvarsler står på steinene på den andre siden av vannet. Utløseren er langt utenfor "  // 63
     "rekkevidde."},
    {0, "Du tar forstørrelsesglasset."},                                                              // 64
    {1, "Halvparten av et delt hjertekjede. Den andre halvdelen må være der ute et sted."},           // 65
    {0, "Du tar den lange metallstanga."},                                                            // 66
    {0, "Du tar tannhjulshåndtaket."},                                                                // 67
    {1, "En steinrøys sperrer stien. Steinene er altfor tunge å flytte for hånd."},                   // 68
    {1, "Noe er vevd inn midt i drømmefangeren. Trådene er for seige til å rive over for hånd."},     // 69
    {0, "Du klipper over trådene og tar artefakten."},                                                // 70
    {1, "Kolibrimateren er tom."},                                                                    // 71
    {1, "Det bryr ikke kolibriene seg om. De vil ha noe søtt."},                                      // 72
    {1, "En kolibri suser rundt materen, altfor fort til at øyet klarer å følge den."},               // 73
    {0, "Du tar den eksponerte filmen ut av kameraet."},                                              // 74
    {0, "Du tar pilspissen."},                                                                        // 75
    {0, "Du tar gullvingen."},                                                                        // 76
    {1, "Tannhjulene rikker seg ikke. Håndtaket som dreier dem, mangler."},                           // 77
    {1, "Gangveien bak fossen ender i løse lufta. Broen er nede."},                                   // 78
    {1, "Håndtaket rasler, men ingenting skjer. Verkstedet har ikke strøm."},                         // 79
    {0, "Du tar den høyfølsomme filmen."},                                                            // 80
    {0, "Du tar tappetuten."},                                                                        // 81
    {1, "Kassen er låst med en liten hengelås av messing."},                                          // 82
    {0, "Du tar den lille messingnøkkelen."},                                                         // 83
    {0, "Du tar høyhastighetsbildene."},                                                              // 84
    {0, "En fremkallingsmaskin for bilder. Den har en åpning til filmen."},                           // 85
    {1, "Denne filmen er ikke brukt ennå. Det er ingenting på den å fremkalle."},                     // 86
    {1, "Pilen har ingen spiss. Den ville aldri fløyet rett."},                                       // 87
    {0, "Du tar den gamle nøkkelen ut av båten."},                                                    // 88
    {1, "Gitteret er godt låst."},                                                                    // 89
    {0, "Du tar den tomme brusflaska."},                                                              // 90
    {1, "Kjerra mangler et hjul."},                                                                   // 91
    {0, "Du tar det lille verktøyskrinet."},                                                          // 92
    {0, "Du tar steinhammeren."},                                                                     // 93
    {0, "Du tar det sammenbrettede papiret med symboler."},                                           // 94
    {1, "Merkelige symboler er risset inn i steinen. De må bety noe."},                               // 95
    {0, "Du tar epoksylimet."},                                                                       // 96
    {0, "Spennen glir nedover tauet. Du tar spennen til klatreselen."},                               // 97
    {1, "En blink henger høyt oppe i trærne. Noe dingler fra den."},                                  // 98
    {1, "Fiskesnøret er knyttet stramt rundt greina."},                                               // 99
    {1, "Bekken renner rett gjennom en åpning i demningen."},                                         // 100
    {1, "En stor stein har landet ved åpningen i demningen. Den er for tung til å skyve for hånd."},  // 101
    {1, "Hvis jeg kutter snøret nå, faller nøkkelen rett i bekken."},                                 // 102
    {1, "En nøkkel dingler i et fiskesnøre, langt ute over vannet."},                                 // 103
    {0, "Ingenting skjer."},                                                                          // 104
    {0, "Stempelet spretter opp igjen. Ingenting skjer."},                                            // 105
    {0, "Du tar piggsvinpiggen."},                                                                    // 106
    {0, "Du tar geocache-sporeren."},                                                                 // 107
    {0, "Den myke gipsen dirrer. Den er klar for et avtrykk."},                                       // 108
    {1, "Brettet er tomt. Maskinen må rulle ut en ny gipsplate først."},                              // 109
    {1, "Platen har allerede to avtrykk. Det er ikke plass til flere."},                              // 110
    {0, "Du tar gipsavstøpningen."},                                                                  // 111
    {1, "Fella er satt. Nå trenger den åte."},                                                        // 112
    {0, "Ekornet er fanget, helt uskadd, men ikke særlig fornøyd med det."},                          // 113
    {0, "Ledningene har sluttet å gnistre. Nå er det trygt å jobbe med dem."},                        // 114
    {0, "Du tar 35mm-kameraet."},                                                                     // 115
    {0, "Et ekorn hopper og spretter på stempelet til detonatoren."},                                 // 116
    {1, "Ekornet er altfor kvikt til å mates for hånd."},                                             // 117
    {0, "Smellet veltet fella, og ekornet slapp unna. Håper det ikke er sint på meg."},               // 118
    {1, "Eneboerens skål har plass til tre kapsler."},                                                // 119
    {1, "Det mangler fortsatt to kapsler i eneboerens skål."},                                        // 120
    {1, "Bare én kapsel til, så er eneboerens skål full."},                                           // 121
    {0, "Eneboeren grynter og stirrer på skåla si med kapsler."},                                     // 122
    {0, "Du tar lekesoldatene."},                                                                     // 123
    {0, "Du tar boksen med kattemat."},                                                               // 124
    {0,
     "SAVNET KATT: sky, tigerstripet pus, elsker tunfisk. Vær så snill og ta henne med hjem til "  // 125
     "Geneva."},
    {0, "Eneboeren rekker fram en håndfull lekesoldater."},                                         // 126
    {1, "Klinken rasler. Eneboeren slipper ingen i nærheten av hytta si."},                         // 127
    {0, "Eneboeren skvetter når han ser den, men roer seg igjen og brummer misfornøyd."},           // 128
    {1, "Skogsportene er låst."},                                                                   // 129
    {1, "En boks med kattemat. Ingen katt kan motstå den når lokket er av."},                       // 130
    {1, "Katten sitter fast oppe i treet og vil ikke komme ned. Kanskje noe godt kan lokke den."},  // 131
    {0, "Du tar smykketanga."},                                                                     // 132
    {0, "Du tar kjærlighetsbrevene til Geneva."},                                                   // 133
    {1, "Nøkkelen landet i båten, men båten sitter fast på grunna."},                               // 134
    {0, "Vasen er nå full av bekkevann."},                                                          // 135
    {0, "Brusflaska er nå full av bekkevann."},                                                     // 136
    {0, "Båten ville bare drevet av gårde her. Den trenger et bedre sted å flyte."},                // 137
    {0, "Kaldt bekkevann fosser gjennom kulverten."},                                               // 138
    {0, "Bekkevannet er kjølig og klart."},                                                         // 139
    {0, "Jeg kunne fylt noe med dette vannet."},                                                    // 140
    {0, "Vannet er altfor kaldt til å bade i dag."},                                                // 141
    {0, "Du tar trestykket."},                                                                      // 142
    {0, "Streker og plugger er skåret inn i treet, som et mønster for noe."},                       // 143
    {0, "Et håndmalt skilt: «BESØK FRABEDES. KAPSLER MOTTAS MED TAKK.»"},                           // 144
    {0, "Sporeren har funnet en geocache akkurat her!"},                                            // 145
    {0, "Den blinkende prikken viser hvor jeg er akkurat nå."},                                     // 146
    {0, "Geocachen er gjemt et sted rundt dette punktet."},                                         // 147
    {0, "Du tar det gamle fotografiet."},                                                           // 148
    {1,
     "Et gammelt fotografi. Det står bitte liten skrift langs nederkanten, altfor smått til å "  // 149
     "lese."},
    {0,
     "Under glasset står det: «Den natten de kjempestore labbavtrykkene dukket opp, løp "  // 150
     "eneboeren helt over til andre siden av dalen.»"},
    {0, "Noen initialer er risset inn i fjellet: G, M og noen til."},            // 151
    {0, "En gammel oljelampe som brant ut for lenge siden."},                    // 152
    {0, "Krittegninger av bekken, fossen og den gamle skogsporten."},            // 153
    {0, "Du tar det delte hjertekjedet."},                                       // 154
    {0, "Jeg hører en katt mjaue et sted der ute."},                             // 155
    {0, "Geneva ser helt knust ut. Den tigerstripete katten hennes er borte."},  // 156
    {0, "Du tar boksåpneren."},                                                  // 157
    {0,
     "En falmet etterlysningsplakat: «ETTERLYST for skøyerstreker langs bekken: Bekkebanden. "  // 158
     "Dusør: én brus.»"},
    {0,
     "En gammel avis: «Flomvarslere satt opp langs bekken. Et treff på utløseren setter i gang "  // 159
     "alarmen.»"},
    {1, "Det er en hjerteformet fordypning i fjellet. Noe må passe i den."},                          // 160
    {1, "«Du fant katten min! Tusen takk, vennen. Jeg var helt syk av bekymring.»"},                  // 161
    {1, "«Da jeg var på din alder, tilbrakte jeg hver sommer i den skogen med bestevennene mine.»"},  // 162
    {1,
     "«Vi kalte oss Bekkebanden. Vi bygde gjemmesteder og la igjen gåter til hverandre over hele "  // 163
     "dalen.»"},
    {1,
     "«Så var det Moses, den modigste av oss alle. Han kunne klatre i alle trær og reparere alt "  // 164
     "som hadde hjul.»"},
    {1, "«Han og jeg var uatskillelige. Alle sa at vi kom til å gifte oss en dag.»"},  // 165
    {1, "«Men en høst flyttet familien hans bort, og banden gikk hver til sitt.»"},    // 166
    {1,
     "«Jeg har ikke vært forbi den gamle skogsporten på mange år. Knærne mine er ikke hva de en "  // 167
     "gang var.»"},
    {1, "«Men du har skarpe øyne. Kanskje du kan finne det vi etterlot oss der ute.»"},  // 168
    {1, "«Her, du trenger denne for å komme gjennom porten.»"},                          // 169
    {1, "Geneva rekker fram en gammel jernnøkkel."},                                     // 170
    {1, "«Av sted med deg! Og vær forsiktig ved bekken.»"},                              // 171
    {0,
     "Geneva smiler. «Da jeg var på din alder, mistet jeg matboksen min oppe på klippene. Tro om "  // 172
     "den ligger der fortsatt?»"},
    {1, "Gitteret er låst. Det går ikke opp herfra."},                                         // 173
    {1, "Knotten lar seg ikke vri. På en liten lapp står det: «Åpnes når flomalarmen går.»"},  // 174
    {1, "En stor sukkerlønn. Med en tappetut kunne jeg samlet opp saften."},                   // 175
    {1, "Hengelåsen på safen rikker seg ikke."},                                               // 176
    {1, "Maskinen har en åpning for pantflasker."},                                            // 177
    {1, "Skolen er slutt, og sommeren har endelig kommet til dalen."},                         // 178
    {1,
     "Naboen vår, Geneva, har bodd ved siden av så lenge noen kan huske. Hun kjenner hver eneste "  // 179
     "sti i skogen."},
    {1, "Men i dag tidlig er det noe som ikke stemmer. En katt jamrer seg et sted der ute ..."},  // 180
    {0, "Katten er oppe i treet igjen. Denne gangen ser den ut til å trives godt der."},          // 181
    {1,
     "«Den gamle matboksen min! Jeg glemte den oppe på klippene den siste sommeren banden var "  // 182
     "samlet.»"},
    {1, "«Du store, det rasler fortsatt noe inni den. La oss ta en titt ...»"},  // 183
    {1,
     "«Min halvdel av hjertekjedet! Det fikk jeg av Moses. Han beholdt den andre halvdelen, så "  // 184
     "vi alltid skulle høre sammen.»"},
    {1,
     "«Han lovte å skrive etter at han flyttet. Jeg ventet og ventet, men det kom aldri et "  // 185
     "eneste brev.»"},
    {1, "«Du må være sulten etter all den klatringen. Ta en småkake, rett fra ovnen.»"},      // 186
    {1, "«Men hold den godt innpakket. Ekorn kan lukte dem på lang avstand!»"},               // 187
    {1, "Kassen rasler, men holder seg lukket. En av konglevektene på kjettingen mangler."},  // 188
    {0, "Lampen på flomalarmen lyser."},                                                      // 189
    {0, "Geneva sukker. «Moses lovte alltid at han skulle skrive til meg ...»"},              // 190
    {0, "Det skjulte rommet er støvete og stille. Ingen har vært her på mange år."},          // 191
    {1, "Det er bekmørkt lenger inne. Jeg går ikke dypere inn."},                             // 192
    {0, "En stripe dagslys skinner ned fra langt der oppe."},                                 // 193
    {1, "«Disse brevene er fra Moses! Hvor i all verden fant du dem?»"},                      // 194
    {1,
     "«Han gjemte dem i den gamle hulen vår, bandens hemmelige gjemmested. Han må ha trodd at "  // 195
     "jeg ville lete der.»"},
    {1,
     "«Han skriver at han skal vente på meg, uansett hvor lang tid det tar ... Og jeg dro aldri "  // 196
     "tilbake.»"},
    {1, "Det er høyfølsom film i kameraet. Nå trenger jeg bare noe raskt å ta bilde av."},         // 197
    {1, "Den tonen låter falsk. Noe på baksiden av verktøyskrinet må stå feil."},                  // 198
    {1, "«Moses? Er det virkelig deg? Etter alle disse årene?»"},                                  // 199
    {1, "Moses flyttet tilbake til dalen i fjor vår. Siden da har han håpet å støte på Geneva."},  // 200
    {1,
     "«Jeg tror jeg tar meg en kjøretur med en gammel venn. Jeg har lagt igjen noe til deg på "  // 201
     "bordet mitt. Det hører sammen med den andre halvdelen.»"},
    {1, "Gjemt i det skjulte rommet ligger en lapp, signert av alle medlemmene i Bekkebanden."},  // 202
    {1,
     "«Til den som finner dette: Du har løst alle gåtene vi la igjen i dalen. Det gjør deg til "  // 203
     "en av oss.»"},
    {1, "«Ta godt vare på skogen, bekken og alle hemmelighetene deres. Nå er de dine.»"},  // 204
    {1,
     "Langt der nede skrangler en gammel pickup langs dalveien, med Geneva og Moses side om "  // 205
     "side."},
    {1, "Etter femti år er de to hjertehalvdelene sammen igjen."},                      // 206
    {1, "Og selv har jeg fortsatt en hel sommer igjen til å utforske."},                // 207
    {1, "Velkommen til Bekkebanden!"},                                                  // 208
    {0, "Et fat med nybakte småkaker. Det ville vært uhøflig å ta en uten å spørre."},  // 209
    {0, "Klikk! Nøkkelen låser opp labben."},                                           // 210
    {0,
     "Det ekornet ville gjort hva som helst for en småkake. Om jeg bare kunne fange det mens det "  // 211
     "spiser."},
    {0, "Ekornet hopper på stempelet igjen. Godt det ikke er noe mer igjen å sprenge."},  // 212
    {0, "Sykkelvesken er tom."},                                                          // 213
    {0, "Det ser ut som noen har brukt denne flaska til å skyte opp fyrverkeri."},        // 214
}}};

}  // namespace text
