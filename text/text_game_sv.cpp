// Swedish game messages, by message index: colour flag (1 cyan, 0 gold) and text.
// The flags are those of every other language. Lines 1 to 3 are the wrong-item lines shown in
// turn; 8 and 104 are kept only so that every later index stands.
#include "text/text_tables.h"

namespace text {

// Holds constant data with no logic: one ordered run of flag and string pairs that other code
// reaches through a single table object. A message is identified purely by its place in the run,
// since the numbers beside the entries are comments and the compiler never sees them. The table
// therefore has to stay in step, entry for entry, with whatever uses these indexes. Declaring the
// object extern ahead of its definition matters because a const at namespace scope otherwise has
// internal linkage, and other source files that refer to it by name would then fail to link.
extern const GameTable text_game_sv;
// Order is the key here: the pair marked 27 is found only because 26 pairs precede it, so removing
// or inserting one shifts every later message by one. Reword in place instead. Long messages are
// split into adjacent literals with no comma between them, which the compiler joins into one
// string; the space before the closing quote must stay, or 26 would read "nyckelhålvid handleden".
// A comma there would turn the second half into a separate initialiser. Quoted speech uses the
// curly ” at both ends, as Swedish does, and needs no escaping, whereas a straight quote would end
// the literal.
const GameTable text_game_sv = {{{
    {0, "Det verkar inte ha någon effekt."},                                                      // 1
    {0, "Det fungerar inte här."},                                                                // 2
    {0, "Ingenting händer. Kanske skulle något annat göra susen."},                               // 3
    {1, "Penseln sitter fast i det stelnade vaxet."},                                             // 4
    {0, "Du tar penseln som är täckt av smält vax."},                                             // 5
    {0, "Elden brinner redan fint."},                                                             // 6
    {1, "Grillgallret står över en kall eldstad, redo att användas."},                            // 7
    {0, "Någon har tänt en eld under grillgallret."},                                             // 8
    {0, "Du tar kontorsnyckeln till skogvaktarstationen."},                                       // 9
    {1, "Det verkar som om en bäver har gnagt på det här trädet."},                               // 10
    {1, "En liten klipphylla syns på andra sidan ravinen, men den är alldeles för långt bort."},  // 11
    {1, "Jag går inte in där utan ljus!"},                                                        // 12
    {0, "Du tar den giftiga svampen."},                                                           // 13
    {0, "Du tar den perfekta smörgåsstenen."},                                                    // 14
    {0, "Du tar veven."},                                                                         // 15
    {1, "Veven till generatorn saknas."},                                                         // 16
    {0, "Du tar kapsylen."},                                                                      // 17
    {0, "Du tar fickkniven."},                                                                    // 18
    {1, "En av svamparna i montern saknas."},                                                     // 19
    {0, "Du tar handyxan."},                                                                      // 20
    {1, "Kontorsdörren är låst."},                                                                // 21
    {0, "En blå lampa har monterats ovanpå piedestalen."},                                        // 22
    {0, "Du tar det röda kärrhjulet."},                                                           // 23
    {0, "Du tar fälthandboken om giftsvampar."},                                                  // 24
    {0, "Du tar pil och båge."},                                                                  // 25
    {1,
     "Tassen skramlar, men den sitter fastlåst vid björnen. Det finns ett pyttelitet nyckelhål "  // 26
     "vid handleden."},
    {0, "Du tar grizzlytassen."},  // 27
    {0, "Du tar signalhornet."},   // 28
    {1,
     "En armé av leksakssoldater står stridsberedd på stubben. Den andra sidan har ingen att "  // 29
     "slåss mot."},
    {0, "Du tar lyktbatteriet."},                                                                       // 30
    {0, "Du tar mässingskotten."},                                                                      // 31
    {0, "Du gräver upp geocache-burken."},                                                              // 32
    {1, "Vasen är trasig."},                                                                            // 33
    {1, "Några av vasens bitar saknas."},                                                               // 34
    {0, "Du tar uppstopparens nyckel."},                                                                // 35
    {1, "Piggsvinet sitter ordentligt ihop. Det har ett litet hål i sidan."},                           // 36
    {0, "Du tar den trasiga vasen."},                                                                   // 37
    {0, "Du tar tidningsbåten."},                                                                       // 38
    {0, "Du tar piggsvinet av gjutjärn."},                                                              // 39
    {1, "En båt vikt av tidningspapper. Den skulle sjunka på nolltid om den inte gjordes vattentät."},  // 40
    {0, "Du tar dynamiten."},                                                                           // 41
    {0, "Du tar flaskraketen."},                                                                        // 42
    {1, "Inte medan ledningarna gnistrar! Dynamiten skulle smälla i händerna på mig."},                 // 43
    {1, "De lösa ledningarna sprutar gnistor hela tiden. Något måste utlösa detonatorn."},              // 44
    {0, "Du tar det stelnade paraffinvaxet."},                                                          // 45
    {0, "Förarhytten är full av gamla vägkartor och godispapper."},                                     // 46
    {0, "En stadig 35mm-kamera. Filmen sätts in baktill."},                                             // 47
    {1, "Kamerans baksida är öppen, men det finns ingen film i den."},                                  // 48
    {0, "En campinglykta. Batteriet sätts in baktill."},                                                // 49
    {1, "Batterifacket är tomt."},                                                                      // 50
    {0, "Du tar campinglyktan."},                                                                       // 51
    {1, "Lönnsav droppar sakta ner i hinken. Jag behöver något att samla upp den i."},                  // 52
    {0, "Vasen innehåller nu sött lönnsocker."},                                                        // 53
    {0, "Vasen innehåller nu sockervatten. Kolibrier älskar sånt här!"},                                // 54
    {0, "Svanen flyger förnärmat iväg och slår sig ned mitt i bäcken. Vägen är fri!"},                  // 55
    {0, "Du tar Genevas matlåda."},                                                                     // 56
    {1,
     "Repet är ordentligt fastknutet, men jag behöver ett spänne till klätterselen för att fira "  // 57
     "mig ner säkert."},
    {1, "En gammal läskflaska sitter fastkilad mellan stenarna."},  // 58
    {1,
     "Raketen står i flaskan, riktad rakt mot bålgetingboet. Nu gäller det bara att tända "  // 59
     "stubinen."},
    {1, "En svärm ilskna bålgetingar vaktar stigen. Jag går inte förbi det där boet!"},  // 60
    {0, "Du tar vasskärvan."},                                                           // 61
    {0, "Du tar fågelholken."},                                                          // 62
    {1,
     "En översvämningsfyr står på stenarna på andra sidan vattnet. Utlösaren är långt utom "  // 63
     "räckhåll."},
    {0, "Du tar förstoringsglaset."},                                                                 // 64
    {1, "Ena halvan av ett delat hjärthalsband. Den andra halvan måste finnas där ute någonstans."},  // 65
    {0, "Du tar den långa metallstången."},                                                           // 66
    {0, "Du tar kugghjulshandtaget."},                                                                // 67
    {1, "En hög med stenar blockerar stigen. De är alldeles för tunga att flytta för hand."},         // 68
    {1, "Något är invävt mitt i drömfångaren. Trådarna är för sega för att slita av för hand."},      // 69
    {0, "Du klipper av trådarna och tar artefakten."},                                                // 70
    {1, "Kolibrimataren är tom."},                                                                    // 71
    {1, "Det bryr sig inte kolibrierna om. De vill ha något sött."},                                  // 72
    {1, "En kolibri susar runt mataren, alldeles för snabbt för att ögat ska hinna med."},            // 73
    {0, "Du tar ut den exponerade filmen ur kameran."},                                               // 74
    {0, "Du tar pilspetsen."},                                                                        // 75
    {0, "Du tar den gyllene vingen."},                                                                // 76
    {1, "Kugghjulen går inte att rubba. Handtaget som vrider dem saknas."},                           // 77
    {1, "Gångvägen bakom vattenfallet slutar i tomma luften. Bron är nere."},                         // 78
    {1, "Handtaget skramlar, men ingenting händer. Verkstaden har ingen ström."},                     // 79
    {0, "Du tar den högkänsliga filmen."},                                                            // 80
    {0, "Du tar tappröret."},                                                                         // 81
    {1, "Lådan är låst med ett litet hänglås av mässing."},                                           // 82
    {0, "Du tar den lilla mässingsnyckeln."},                                                         // 83
    {0, "Du tar höghastighetsbilderna."},                                                             // 84
    {0, "En framkallningsmaskin för foton. Det finns en springa för filmen."},                        // 85
    {1, "Den här filmen har inte använts än. Det finns inget på den att framkalla."},                 // 86
    {1, "Pilen har ingen spets. Den skulle aldrig flyga rakt."},                                      // 87
    {0, "Du tar den gamla nyckeln ur båten."},                                                        // 88
    {1, "Gallret är ordentligt låst."},                                                               // 89
    {0, "Du tar den tomma läskflaskan."},                                                             // 90
    {1, "Det fattas ett hjul på kärran."},                                                            // 91
    {0, "Du tar den lilla verktygslådan."},                                                           // 92
    {0, "Du tar stenhammaren."},                                                                      // 93
    {0, "Du tar det hopvikta pappret med symboler."},                                                 // 94
    {1, "Märkliga symboler är inristade i stenen. De måste betyda något."},                           // 95
    {0, "Du tar epoxilimmet."},                                                                       // 96
    {0, "Spännet glider nerför repet. Du tar spännet till klätterselen."},                            // 97
    {1, "En måltavla hänger högt uppe i träden. Något dinglar från den."},                            // 98
    {1, "Fiskelinan är hårt knuten runt grenen."},                                                    // 99
    {1, "Bäcken rinner rakt igenom en öppning i dammen."},                                            // 100
    {1, "En stor sten har landat vid öppningen i dammen. Den är för tung att skjuta på för hand."},   // 101
    {1, "Om jag skär av linan nu faller nyckeln rakt ner i bäcken."},                                 // 102
    {1, "En nyckel dinglar i en fiskelina, långt ut över vattnet."},                                  // 103
    {0, "Ingenting händer."},                                                                         // 104
    {0, "Handtaget fjädrar upp igen. Ingenting händer."},                                             // 105
    {0, "Du tar piggsvinstaggen."},                                                                   // 106
    {0, "Du tar geocache-sökaren."},                                                                  // 107
    {0, "Den mjuka gipsen dallrar. Den är redo för ett avtryck."},                                    // 108
    {1, "Brickan är tom. Maskinen måste först rulla ut en ny platta."},                               // 109
    {1, "Plattan har redan två avtryck. Det finns inte plats för fler."},                             // 110
    {0, "Du tar gipsavgjutningen."},                                                                  // 111
    {1, "Fällan är gillrad. Nu behöver den bara bete."},                                              // 112
    {0, "Ekorren är fångad, helt oskadd, men inte särskilt glad över det."},                          // 113
    {0, "Ledningarna har slutat gnistra. Nu är det säkert att hantera dem."},                         // 114
    {0, "Du tar 35mm-kameran."},                                                                      // 115
    {0, "En ekorre studsar oavbrutet på detonatorns handtag."},                                       // 116
    {1, "Ekorren är alldeles för snabb för att matas för hand."},                                     // 117
    {0, "Smällen välte fällan, och ekorren kom undan. Hoppas den inte är sur på mig."},               // 118
    {1, "Eremitens skål har plats för tre kapsyler."},                                                // 119
    {1, "Det fattas fortfarande två kapsyler i eremitens skål."},                                     // 120
    {1, "Bara en kapsyl till, så är eremitens skål full."},                                           // 121
    {0, "Eremiten grymtar och stirrar på sin skål med kapsyler."},                                    // 122
    {0, "Du tar leksakssoldaterna."},                                                                 // 123
    {0, "Du tar burken med kattmat."},                                                                // 124
    {0,
     "BORTSPRUNGEN KATT: blyg och randig, älskar tonfisk. Snälla, ta med henne hem till "  // 125
     "Geneva."},
    {0, "Eremiten sträcker fram en handfull leksakssoldater."},                                    // 126
    {1, "Haken skramlar. Eremiten låter ingen komma nära sin stuga."},                             // 127
    {0, "Eremiten hoppar till när han ser den, men lugnar sig sedan och muttrar för sig själv."},  // 128
    {1, "Skogsgrindarna är låsta."},                                                               // 129
    {1, "En burk kattmat. Ingen katt kan stå emot den när locket är av."},                         // 130
    {1,
     "Katten sitter fast uppe i trädet och vill inte komma ner. Kanske skulle något gott kunna "  // 131
     "locka ner den."},
    {0, "Du tar smyckestången."},                                                          // 132
    {0, "Du tar kärleksbreven till Geneva."},                                              // 133
    {1, "Nyckeln landade i båten, men båten har fastnat på grundet."},                     // 134
    {0, "Vasen är nu full av bäckvatten."},                                                // 135
    {0, "Läskflaskan är nu full av bäckvatten."},                                          // 136
    {0, "Båten skulle bara driva iväg här. Den behöver ett bättre ställe att flyta på."},  // 137
    {0, "Kallt bäckvatten forsar genom kulverten."},                                       // 138
    {0, "Bäckvattnet är svalt och klart."},                                                // 139
    {0, "Jag skulle kunna fylla något med det här vattnet."},                              // 140
    {0, "Vattnet är alldeles för kallt för ett dopp i dag."},                              // 141
    {0, "Du tar träbiten."},                                                               // 142
    {0, "Linjer och pinnar är inristade i träet, som ett mönster för något."},             // 143
    {0, "En handmålad skylt: ”INGA BESÖKARE. KAPSYLER MOTTAGES TACKSAMT.”"},               // 144
    {0, "Sökaren har hittat en geocache precis här!"},                                     // 145
    {0, "Den blinkande pricken visar var jag är just nu."},                                // 146
    {0, "Geocachen är gömd någonstans runt den här platsen."},                             // 147
    {0, "Du tar det gamla fotografiet."},                                                  // 148
    {1,
     "Ett gammalt fotografi. Längs nederkanten finns pytteliten text, alldeles för liten för att "  // 149
     "läsa."},
    {0,
     "Under glaset står det: ”Natten då de jättelika tassavtrycken dök upp sprang eremiten ända "  // 150
     "till andra sidan dalen.”"},
    {0, "Initialer är inristade i berget: G, M och några till."},               // 151
    {0, "En gammal fotogenlampa som slocknade för länge sedan."},               // 152
    {0, "Kritteckningar av bäcken, vattenfallet och den gamla skogsgrinden."},  // 153
    {0, "Du tar det delade hjärthalsbandet."},                                  // 154
    {0, "Jag hör en katt jama någonstans utanför."},                            // 155
    {0, "Geneva ser förkrossad ut. Hennes randiga katt har försvunnit."},       // 156
    {0, "Du tar konservöppnaren."},                                             // 157
    {0,
     "En blekt efterlysningsaffisch: ”EFTERLYSTA för hyss längs bäcken: Bäckgänget. Belöning: en "  // 158
     "läsk.”"},
    {0,
     "En gammal tidning: ”Översvämningsfyrar utplacerade längs bäcken. En träff på utlösaren "  // 159
     "sätter igång larmet.”"},
    {1, "En hjärtformad fördjupning är inhuggen i berget. Något måste passa i den."},  // 160
    {1, "”Du hittade min katt! Tack, lilla vän. Jag var sjuk av oro.”"},               // 161
    {1,
     "”När jag var i din ålder tillbringade jag varje sommar i de där skogarna med mina bästa "  // 162
     "vänner.”"},
    {1,
     "”Vi kallade oss Bäckgänget. Vi byggde kojor och lämnade gåtor åt varandra över hela "  // 163
     "dalen.”"},
    {1,
     "”Så hade vi Moses, den modigaste av oss alla. Han kunde klättra i vilket träd som helst och "  // 164
     "laga allt som hade hjul.”"},
    {1, "”Han och jag var oskiljaktiga. Alla sa att vi skulle gifta oss en dag.”"},     // 165
    {1, "”Men en höst flyttade hans familj härifrån, och gänget gick skilda vägar.”"},  // 166
    {1,
     "”Jag har inte varit bortom den gamla skogsgrinden på många år. Mina knän är inte vad de en "  // 167
     "gång var.”"},
    {1, "”Men du har skarpa ögon. Kanske kan du hitta det vi lämnade efter oss där ute.”"},  // 168
    {1, "”Här, den här behöver du för att komma igenom grinden.”"},                          // 169
    {1, "Geneva räcker fram en gammal järnnyckel."},                                         // 170
    {1, "”Iväg med dig nu! Och var försiktig vid bäcken.”"},                                 // 171
    {0,
     "Geneva ler. ”När jag var i din ålder tappade jag bort min matlåda uppe på klipporna. "  // 172
     "Undrar om den ligger kvar där.”"},
    {1, "Gallret är låst. Det går inte att öppna härifrån."},                                        // 173
    {1, "Vredet sitter fast. På en liten etikett står det: ”Öppnas när översvämningslarmet går.”"},  // 174
    {1, "En stor sockerlönn. Med ett tapprör skulle jag kunna samla upp saven."},                    // 175
    {1, "Hänglåset på kassaskåpet går inte att rubba."},                                             // 176
    {1, "Maskinen har en öppning för returflaskor."},                                                // 177
    {1, "Skolan har slutat, och sommaren har äntligen kommit till dalen."},                          // 178
    {1,
     "Vår granne Geneva har bott bredvid så länge någon kan minnas. Hon känner till varenda stig "  // 179
     "i skogen."},
    {1, "Men den här morgonen är något fel. En katt jamar ynkligt någonstans utanför ..."},   // 180
    {0, "Katten har klättrat upp i trädet igen. Den här gången ser den ut att trivas där."},  // 181
    {1,
     "”Min gamla matlåda! Jag lämnade den uppe på klipporna den sista sommaren gänget var "  // 182
     "tillsammans.”"},
    {1, "”Du milde, något skramlar fortfarande där inne. Låt oss ta en titt ...”"},  // 183
    {1,
     "”Min halva av hjärthalsbandet! Moses gav mig det. Han behöll den andra halvan, så att vi "  // 184
     "alltid skulle höra ihop.”"},
    {1,
     "”Han lovade att skriva när han hade flyttat. Jag väntade och väntade, men inte ett enda "  // 185
     "brev kom någonsin.”"},
    {1,
     "”Du måste vara hungrig efter all den där klättringen. Ta en kaka, nybakad och varm från "  // 186
     "ugnen.”"},
    {1, "”Men håll den väl inslagen. Ekorrar kan känna lukten av dem på flera kilometers håll!”"},  // 187
    {1, "Lådan skramlar men går inte upp. En av kottevikterna på kedjan saknas."},                  // 188
    {0, "Lampan på översvämningslarmet lyser."},                                                    // 189
    {0, "Geneva suckar. ”Moses lovade alltid att han skulle skriva till mig ...”"},                 // 190
    {0, "Det dolda rummet är dammigt och tyst. Ingen har varit här på många år."},                  // 191
    {1, "Det är kolsvart längre in. Jag går inte längre."},                                         // 192
    {0, "En strimma dagsljus lyser ner från högt där uppe."},                                       // 193
    {1, "”De här breven är från Moses! Var i all världen hittade du dem?”"},                        // 194
    {1,
     "”Han gömde dem i vår gamla grotta, gängets hemliga gömställe. Han måste ha trott att jag "  // 195
     "skulle leta där.”"},
    {1,
     "”Han skriver att han ska vänta på mig, hur lång tid det än tar ... Och jag gick aldrig "  // 196
     "tillbaka.”"},
    {1, "Kameran är laddad med högkänslig film. Nu behövs något snabbt att fotografera."},  // 197
    {1, "Den tonen låter falsk. Något på baksidan av verktygslådan måste sitta fel."},      // 198
    {1, "”Moses? Är det verkligen du? Efter alla dessa år?”"},                              // 199
    {1,
     "Moses flyttade tillbaka till dalen i våras. Sedan dess har han hoppats på att stöta ihop "  // 200
     "med Geneva."},
    {1,
     "”Jag tror att jag tar en åktur med en gammal vän. Jag har lämnat något åt dig på mitt "  // 201
     "bord. Det hör ihop med den andra halvan.”"},
    {1,
     "Undanstoppad i det dolda rummet ligger en lapp, undertecknad av alla medlemmar i "  // 202
     "Bäckgänget."},
    {1,
     "”Till den som hittar det här: du har löst alla gåtor vi lämnade i dalen. Det gör dig till "  // 203
     "en av oss.”"},
    {1, "”Ta väl hand om skogen, bäcken och alla deras hemligheter. Nu är de dina.”"},  // 204
    {1,
     "Långt där nere skramlar en gammal pickup fram längs dalvägen, med Geneva och Moses sida "  // 205
     "vid sida."},
    {1, "Efter femtio år är hjärtats två halvor tillsammans igen."},                // 206
    {1, "Och själv har jag fortfarande en hel sommar kvar att utforska."},          // 207
    {1, "Välkommen till Bäckgänget!"},                                              // 208
    {0, "Ett fat med nybakade kakor. Det vore oartigt att ta en utan att fråga."},  // 209
    {0, "Klick! Nyckeln låser upp tassen."},                                        // 210
    {0,
     "Den där ekorren skulle göra vad som helst för en kaka. Om jag bara kunde fånga den medan "  // 211
     "den äter."},
    {0, "Ekorren studsar på handtaget igen. Tur att det inte finns något mer att spränga."},      // 212
    {0, "Sadelväskan är tom."},                                                                   // 213
    {0, "Det ser ut som om någon har använt den här flaskan till att skjuta upp fyrverkerier."},  // 214
}}};

}  // namespace text
