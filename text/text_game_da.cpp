// Danish game messages, by message index: colour flag (1 cyan, 0 gold) and text.
// The flags are those of every other language. Lines 1 to 3 are the wrong-item lines shown in
// turn; 8 and 104 are kept only so that every later index stands.
#include "text/text_tables.h"

namespace text {

// Supplies the Danish wording of the game's messages as one constant table, with no logic of its
// own: a row is found by its position, and it carries the text together with the colour flag. The
// declaration ahead of the definition matters, because a const object at namespace scope has
// internal linkage in C++ unless it was first declared extern. With it, the table has one
// definition that other source files can link to. Nothing here changes at run time, so editing a
// message means editing its row in place.
extern const GameTable text_game_da;
// Position alone numbers the rows; the trailing numbers are comments that count from 1 and the
// compiler does not check them, so a row added or dropped in the middle shifts every later
// message. Long texts are split into adjacent literals, which C++ joins with nothing between them:
// message 26 needs the space after "ved" to read "ved håndleddet.", and a comma there would start
// another initialiser. Some rows depend on each other's wording: 119 gives the bowl room for three
// capsules, 120 says two are missing (3 - 1) and 121 one more (3 - 2), so change those together.
const GameTable text_game_da = {{{
    {0, "Det ser ikke ud til at virke."},                                                              // 1
    {0, "Det dur ikke her."},                                                                          // 2
    {0, "Der sker ingenting. Måske kan noget andet gøre tricket."},                                    // 3
    {1, "Penslen sidder helt fast i den størknede voks."},                                             // 4
    {0, "Du tager penslen, der er dækket af smeltet voks."},                                           // 5
    {0, "Bålet brænder allerede godt."},                                                               // 6
    {1, "Grillristen står over et koldt bålsted, klar til brug."},                                     // 7
    {0, "Der er tændt bål under grillristen."},                                                        // 8
    {0, "Du tager kontornøglen til skovfogedstationen."},                                              // 9
    {1, "Det ser ud til, at en bæver har gnavet i dette træ."},                                        // 10
    {1, "En lille klippeafsats kan ses på den anden side af kløften, men den er alt for langt væk."},  // 11
    {1, "Jeg går ikke derind uden lys!"},                                                              // 12
    {0, "Du tager den giftige svamp."},                                                                // 13
    {0, "Du tager den perfekte smuttesten."},                                                          // 14
    {0, "Du tager håndsvinget."},                                                                      // 15
    {1, "Håndsvinget til generatoren mangler."},                                                       // 16
    {0, "Du tager kapslen."},                                                                          // 17
    {0, "Du tager lommekniven."},                                                                      // 18
    {1, "En af svampene i montren mangler."},                                                          // 19
    {0, "Du tager håndøksen."},                                                                        // 20
    {1, "Kontordøren er låst."},                                                                       // 21
    {0, "Et blåt lys er sat fast øverst på soklen."},                                                  // 22
    {0, "Du tager det røde trækvognshjul."},                                                           // 23
    {0, "Du tager felthåndbogen om giftige svampe."},                                                  // 24
    {0, "Du tager bue og pil."},                                                                       // 25
    {1,
     "Poten rasler, men den er låst fast til bjørnen. Der er et bitte lille nøglehul ved "  // 26
     "håndleddet."},
    {0, "Du tager grizzlypoten."},  // 27
    {0, "Du tager signalhornet."},  // 28
    {1,
     "En hær af legetøjssoldater står klar til kamp på stubben. Den anden side har ingen at kæmpe "  // 29
     "imod."},
    {0, "Du tager lygtebatteriet."},                                                                     // 30
    {0, "Du tager messingkoglen."},                                                                      // 31
    {0, "Du graver geocache-dåsen op."},                                                                 // 32
    {1, "Vasen er knust."},                                                                              // 33
    {1, "Nogle af vasens stykker mangler."},                                                             // 34
    {0, "Du tager udstopperens nøgle."},                                                                 // 35
    {1, "Hulepindsvinet sidder godt sammen. Der er et lille hul i siden af det."},                       // 36
    {0, "Du tager den knuste vase."},                                                                    // 37
    {0, "Du tager avisbåden."},                                                                          // 38
    {0, "Du tager hulepindsvinet af støbejern."},                                                        // 39
    {1, "En båd foldet af avispapir. Den ville synke på ingen tid, hvis den ikke blev gjort vandtæt."},  // 40
    {0, "Du tager dynamitten."},                                                                         // 41
    {0, "Du tager flaskeraketten."},                                                                     // 42
    {1, "Ikke mens ledningerne gnister! Dynamitten ville springe i hænderne på mig."},                   // 43
    {1, "De løse ledninger bliver ved med at slå gnister. Noget må hele tiden udløse detonatoren."},     // 44
    {0, "Du tager den størknede paraffinvoks."},                                                         // 45
    {0, "Førerhuset er fyldt med gamle vejkort og slikpapir."},                                          // 46
    {0, "Et solidt 35mm-kamera. Filmen skal ind bagpå."},                                                // 47
    {1, "Kameraet er åbent bagpå, men der er ingen film i."},                                            // 48
    {0, "En campinglygte. Batteriet skal ind bagpå."},                                                   // 49
    {1, "Batterirummet er tomt."},                                                                       // 50
    {0, "Du tager campinglygten."},                                                                      // 51
    {1, "Ahornsaft drypper langsomt ned i spanden. Jeg har brug for noget at samle den op i."},          // 52
    {0, "Vasen indeholder nu sødt ahornsukker."},                                                        // 53
    {0, "Vasen indeholder nu sukkervand. Kolibrier er vilde med den slags!"},                            // 54
    {0, "Svanen letter fornærmet og slår sig ned midt i bækken. Vejen er fri!"},                         // 55
    {0, "Du tager Genevas madkasse."},                                                                   // 56
    {1,
     "Rebet er bundet godt fast, men jeg skal bruge et spænde til klatreselen for at fire mig "  // 57
     "sikkert ned."},
    {1, "En gammel sodavandsflaske sidder kilet fast mellem stenene."},                             // 58
    {1, "Raketten står i flasken, rettet direkte mod gedehamseboet. Nu skal lunten bare tændes."},  // 59
    {1, "En sværm af vrede gedehamse vogter stien. Jeg går ikke forbi det bo!"},                    // 60
    {0, "Du tager vaseskåret."},                                                                    // 61
    {0, "Du tager fuglekassen."},                                                                   // 62
    {1,
     "En oversvømmelsesvarsler står på stenene på den anden side af vandet. Udløseren er langt "  // 63
     "uden for rækkevidde."},
    {0, "Du tager forstørrelsesglasset."},                                                              // 64
    {1, "Den ene halvdel af en delt hjertehalskæde. Den anden halvdel må være derude et sted."},        // 65
    {0, "Du tager den lange metalstang."},                                                              // 66
    {0, "Du tager tandhjulshåndtaget."},                                                                // 67
    {1, "En bunke sten spærrer stien. De er alt for tunge til at flytte med hånden."},                  // 68
    {1, "Noget er vævet ind midt i drømmefangeren. Trådene er for seje til at rive over med hånden."},  // 69
    {0, "Du klipper trådene over og tager artefakten."},                                                // 70
    {1, "Kolibrifoderautomaten er tom."},                                                               // 71
    {1, "Det er kolibrierne ikke interesserede i. De vil have noget sødt."},                            // 72
    {1, "En kolibri suser rundt om foderautomaten, alt for hurtigt til, at øjet kan følge med."},       // 73
    {0, "Du tager den eksponerede film ud af kameraet."},                                               // 74
    {0, "Du tager pilespidsen."},                                                                       // 75
    {0, "Du tager den gyldne vinge."},                                                                  // 76
    {1, "Tandhjulene rokker sig ikke. Håndtaget, der drejer dem, mangler."},                            // 77
    {1, "Gangstien bag vandfaldet ender i den blå luft. Broen er nede."},                               // 78
    {1, "Håndtaget rasler, men der sker ingenting. Værkstedet har ingen strøm."},                       // 79
    {0, "Du tager den højfølsomme film."},                                                              // 80
    {0, "Du tager tappetuden."},                                                                        // 81
    {1, "Kassen er låst med en lille hængelås af messing."},                                            // 82
    {0, "Du tager den lille messingnøgle."},                                                            // 83
    {0, "Du tager højhastighedsbillederne."},                                                           // 84
    {0, "En fremkaldermaskine til fotos. Der er en sprække til filmen."},                               // 85
    {1, "Denne film er ikke brugt endnu. Der er intet på den at fremkalde."},                           // 86
    {1, "Pilen har ingen spids. Den ville aldrig flyve lige."},                                         // 87
    {0, "Du tager den gamle nøgle op af båden."},                                                       // 88
    {1, "Gitteret er låst helt fast."},                                                                 // 89
    {0, "Du tager den tomme sodavandsflaske."},                                                         // 90
    {1, "Trækvognen mangler et hjul."},                                                                 // 91
    {0, "Du tager den lille værktøjskasse."},                                                           // 92
    {0, "Du tager stenhammeren."},                                                                      // 93
    {0, "Du tager det foldede papir med symboler."},                                                    // 94
    {1, "Mærkelige symboler er hugget ind i stenen. De må betyde noget."},                              // 95
    {0, "Du tager epoxylimen."},                                                                        // 96
    {0, "Spændet glider ned ad rebet. Du tager spændet til klatreselen."},                              // 97
    {1, "En skydeskive hænger højt oppe i træerne. Der dingler noget fra den."},                        // 98
    {1, "Fiskesnøren er bundet stramt om grenen."},                                                     // 99
    {1, "Bækken løber lige igennem et hul i dæmningen."},                                               // 100
    {1, "En stor sten er landet ved hullet i dæmningen. Den er for tung til at skubbe med hånden."},    // 101
    {1, "Hvis jeg skærer snøren over nu, falder nøglen lige ned i bækken."},                            // 102
    {1, "En nøgle dingler i en fiskesnøre, langt ude over vandet."},                                    // 103
    {0, "Der sker ingenting."},                                                                         // 104
    {0, "Håndtaget springer op igen. Der sker ingenting."},                                             // 105
    {0, "Du tager hulepindsvinepiggen."},                                                               // 106
    {0, "Du tager geocache-søgeren."},                                                                  // 107
    {0, "Den bløde gips dirrer. Den er klar til et aftryk."},                                           // 108
    {1, "Bakken er tom. Maskinen skal først rulle en ny plade ud."},                                    // 109
    {1, "Pladen har allerede to aftryk. Der er ikke plads til flere."},                                 // 110
    {0, "Du tager gipsafstøbningen."},                                                                  // 111
    {1, "Fælden er sat. Nu mangler den bare noget madding."},                                           // 112
    {0, "Egernet er fanget, uskadt, men ikke særlig begejstret for det."},                              // 113
    {0, "Ledningerne er holdt op med at slå gnister. Nu er det sikkert at arbejde med dem."},           // 114
    {0, "Du tager 35mm-kameraet."},                                                                     // 115
    {0, "Et egern bliver ved med at hoppe på detonatorens håndtag."},                                   // 116
    {1, "Egernet er alt for hurtigt til at blive fodret med hånden."},                                  // 117
    {0, "Braget væltede fælden, og egernet slap væk. Forhåbentlig er det ikke surt på mig."},           // 118
    {1, "Eneboerens skål har plads til tre kapsler."},                                                  // 119
    {1, "Der mangler stadig to kapsler i eneboerens skål."},                                            // 120
    {1, "Bare én kapsel mere, så er eneboerens skål fuld."},                                            // 121
    {0, "Eneboeren brummer og stirrer på sin skål med kapsler."},                                       // 122
    {0, "Du tager legetøjssoldaterne."},                                                                // 123
    {0, "Du tager dåsen med kattemad."},                                                                // 124
    {0, "BORTLØBET KAT: sky og stribet, elsker tun. Bring hende venligst hjem til Geneva."},            // 125
    {0, "Eneboeren rækker en håndfuld legetøjssoldater frem."},                                         // 126
    {1, "Klinken rasler. Eneboeren lader ingen komme i nærheden af sin hytte."},                        // 127
    {0, "Eneboeren farer sammen ved synet, men falder så til ro igen og brokker sig."},                 // 128
    {1, "Skovlågerne er låst."},                                                                        // 129
    {1, "En dåse kattemad. Ingen kat kan modstå den, når låget er af."},                                // 130
    {1,
     "Katten sidder fast oppe i træet og vil ikke komme ned. Måske kunne noget lækkert lokke "  // 131
     "den."},
    {0, "Du tager smykketangen."},                                                    // 132
    {0, "Du tager kærlighedsbrevene til Geneva."},                                    // 133
    {1, "Nøglen landede i båden, men båden sidder fast på det lave vand."},           // 134
    {0, "Vasen er nu fuld af bækvand."},                                              // 135
    {0, "Sodavandsflasken er nu fuld af bækvand."},                                   // 136
    {0, "Båden ville bare drive væk her. Den har brug for et bedre sted at flyde."},  // 137
    {0, "Koldt bækvand fosser gennem kulverten."},                                    // 138
    {0, "Bækvandet er køligt og klart."},                                             // 139
    {0, "Jeg kunne fylde noget med det her vand."},                                   // 140
    {0, "Vandet er alt for koldt til en dukkert i dag."},                             // 141
    {0, "Du tager træstykket."},                                                      // 142
    {0, "Streger og pinde er skåret ind i træet som et mønster til noget."},          // 143
    {0, "Et håndmalet skilt: »INGEN BESØGENDE. KAPSLER MODTAGES GERNE.«"},            // 144
    {0, "Søgeren har fundet en geocache lige her!"},                                  // 145
    {0, "Den blinkende prik viser, hvor jeg er lige nu."},                            // 146
    {0, "Geocachen er gemt et sted omkring dette punkt."},                            // 147
    {0, "Du tager det gamle fotografi."},                                             // 148
    {1,
     "Et gammelt fotografi. Langs den nederste kant står der bitte lille skrift, alt for småt "  // 149
     "til at læse."},
    {0,
     "Under glasset står der: »Den nat de kæmpemæssige poteaftryk dukkede op, løb eneboeren helt "  // 150
     "over på den anden side af dalen.«"},
    {0, "Nogle initialer er ridset ind i klippen: G, M og et par andre."},  // 151
    {0, "En gammel olielampe, der brændte ud for længe siden."},            // 152
    {0, "Kridttegninger af bækken, vandfaldet og den gamle skovlåge."},     // 153
    {0, "Du tager den delte hjertehalskæde."},                              // 154
    {0, "Jeg kan høre en kat miave et sted udenfor."},                      // 155
    {0, "Geneva ser knust ud. Hendes stribede kat er forsvundet."},         // 156
    {0, "Du tager dåseåbneren."},                                           // 157
    {0,
     "En falmet efterlysningsplakat: »EFTERLYST for skælmsstreger langs bækken: Bækkebanden. "  // 158
     "Dusør: én sodavand.«"},
    {0,
     "En gammel avis: »Oversvømmelsesvarslere sat op langs bækken. Et slag på udløseren sætter "  // 159
     "alarmen i gang.«"},
    {1, "En hjerteformet fordybning er hugget ind i klippen. Der må passe noget ind i den."},  // 160
    {1, "»Du har fundet min kat! Tak, min ven. Jeg var syg af bekymring.«"},                   // 161
    {1,
     "»Da jeg var på din alder, tilbragte jeg hver sommer i den skov sammen med mine bedste "  // 162
     "venner.«"},
    {1,
     "»Vi kaldte os Bækkebanden. Vi byggede huler og efterlod gåder til hinanden over hele "  // 163
     "dalen.«"},
    {1,
     "»Så var der Moses, den modigste af os alle. Han kunne klatre i ethvert træ og reparere alt "  // 164
     "med hjul på.«"},
    {1, "»Han og jeg var uadskillelige. Alle sagde, at vi skulle giftes en dag.«"},  // 165
    {1, "»Men et efterår flyttede hans familie væk, og banden gik hver til sit.«"},  // 166
    {1,
     "»Jeg har ikke været forbi den gamle skovlåge i årevis. Mine knæ er ikke, hvad de har "  // 167
     "været.«"},
    {1, "»Men du har skarpe øjne. Måske kan du finde det, vi efterlod derude.«"},  // 168
    {1, "»Her, du får brug for den her for at komme gennem lågen.«"},              // 169
    {1, "Geneva rækker en gammel jernnøgle frem."},                                // 170
    {1, "»Af sted med dig! Og pas nu godt på ved bækken.«"},                       // 171
    {0,
     "Geneva smiler. »Da jeg var på din alder, mistede jeg min madkasse oppe på klipperne. Mon "  // 172
     "den stadig ligger der?«"},
    {1, "Gitteret er låst. Det kan ikke åbnes heroppefra."},  // 173
    {1,
     "Knappen kan ikke drejes. På en lille etiket står der: »Åbnes, når "  // 174
     "oversvømmelsesalarmen lyder.«"},
    {1, "En stor sukkerahorn. Med en tappetud kunne jeg samle saften op."},  // 175
    {1, "Hængelåsen på pengeskabet rokker sig ikke."},                       // 176
    {1, "Maskinen har en åbning til returflasker."},                         // 177
    {1, "Skolen er slut, og sommeren er endelig kommet til dalen."},         // 178
    {1,
     "Vores nabo Geneva har boet ved siden af, så længe nogen kan huske. Hun kender hver eneste "  // 179
     "sti i skoven."},
    {1, "Men her til morgen er der noget galt. En kat jamrer et sted udenfor ..."},  // 180
    {0,
     "Katten er oppe i træet igen. Denne gang ser den ud til at være godt tilfreds med at blive "  // 181
     "der."},
    {1,
     "»Min gamle madkasse! Jeg glemte den oppe på klipperne den sidste sommer, banden var "  // 182
     "samlet.«"},
    {1, "»Du milde, der rasler stadig noget derinde. Lad os tage et kig ...«"},  // 183
    {1,
     "»Min halvdel af hjertehalskæden! Den fik jeg af Moses. Han beholdt den anden halvdel, så "  // 184
     "vi altid ville høre sammen.«"},
    {1,
     "»Han lovede at skrive, når han var flyttet. Jeg ventede og ventede, men der kom aldrig et "  // 185
     "eneste brev.«"},
    {1, "»Du må være sulten efter al den klatring. Tag en småkage, lige ud af ovnen.«"},  // 186
    {1, "»Men hold den godt pakket ind. Egern kan lugte dem på lang afstand!«"},          // 187
    {1, "Kassen rasler, men går ikke op. En af koglevægtene på kæden mangler."},          // 188
    {0, "Lyset på oversvømmelsesalarmen er tændt."},                                      // 189
    {0, "Geneva sukker. »Moses lovede altid, at han ville skrive til mig ...«"},          // 190
    {0, "Det skjulte rum er støvet og stille. Her har ingen været i mange år."},          // 191
    {1, "Det er bælgmørkt længere inde. Jeg går ikke længere ind."},                      // 192
    {0, "En stribe dagslys skinner ned fra højt deroppe."},                               // 193
    {1, "»De her breve er fra Moses! Hvor i alverden har du fundet dem?«"},               // 194
    {1,
     "»Han gemte dem i vores gamle hule, bandens hemmelige skjulested. Han må have troet, at jeg "  // 195
     "ville kigge der.«"},
    {1,
     "»Han skriver, at han vil vente på mig, uanset hvor længe det tager ... Og jeg tog aldrig "  // 196
     "tilbage.«"},
    {1, "Der er højfølsom film i kameraet. Nu mangler jeg bare noget hurtigt at fotografere."},  // 197
    {1, "Den tone lyder falsk. Noget på bagsiden af værktøjskassen må sidde forkert."},          // 198
    {1, "»Moses? Er det virkelig dig? Efter alle disse år?«"},                                   // 199
    {1,
     "Moses flyttede tilbage til dalen sidste forår. Siden da har han håbet at løbe ind i "  // 200
     "Geneva."},
    {1,
     "»Jeg tror, jeg tager en køretur med en gammel ven. Jeg har lagt noget til dig på mit bord. "  // 201
     "Det hører sammen med den anden halvdel.«"},
    {1,
     "Gemt af vejen i det skjulte rum ligger en seddel, underskrevet af alle medlemmerne af "  // 202
     "Bækkebanden."},
    {1,
     "»Til den, der finder dette: Du har løst alle de gåder, vi efterlod i dalen. Det gør dig "  // 203
     "til en af os.«"},
    {1, "»Pas godt på skoven, bækken og alle deres hemmeligheder. Nu er de dine.«"},  // 204
    {1,
     "Langt dernede rumler en gammel pickup hen ad vejen gennem dalen med Geneva og Moses side "  // 205
     "om side."},
    {1, "Efter halvtreds år er hjertets to halvdele samlet igen."},                             // 206
    {1, "Og jeg har stadig en hel sommer tilbage at gå på opdagelse i."},                       // 207
    {1, "Velkommen i Bækkebanden!"},                                                            // 208
    {0, "Et fad med friskbagte småkager. Det ville være uhøfligt at tage en uden at spørge."},  // 209
    {0, "Klik! Nøglen låser poten op."},                                                        // 210
    {0,
     "Det egern ville gøre hvad som helst for en småkage. Hvis bare jeg kunne fange det, mens "  // 211
     "det spiser."},
    {0, "Egernet hopper på håndtaget igen. Godt, at der ikke er mere at sprænge i luften."},  // 212
    {0, "Sadeltasken er tom."},                                                               // 213
    {0, "Det ser ud til, at nogen har brugt denne flaske til at sende fyrværkeri op."},       // 214
}}};

}  // namespace text
