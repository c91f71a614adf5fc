// German game messages, by message index: colour flag (1 cyan, 0 gold) and text.
// The flags are those of the English table; only the words change. Captions of the story
// sequences take only the text, and 8 and 104 are kept only so that every later index stands.
#include "text/text_tables.h"

namespace text {

// Holds the German wording of the game's messages as one constant table, with no code that runs
// here. A message is found by its position alone: the row's place in the list is its identity, and
// each row pairs a colour flag with its text. The English table follows the same order, so one
// index picks the same message in either language. This separate extern declaration is needed
// because a const object at namespace scope otherwise has internal linkage, and other source files
// could not link to the table.
extern const GameTable text_game_de;
// The trailing numbers count from 1 and are only comments, so the compiler never checks them: the
// row marked 150 is message 150 only because 149 rows precede it. Inserting, dropping or swapping
// a row shifts messages without any complaint from this file. A long text is split into adjacent
// literals, which the compiler joins without adding anything, so the first piece keeps its
// trailing space; without it, row 11 would read "istviel". Its number stands after the first
// piece, yet both pieces form one message. Speech uses „ and “, since a plain double quote would
// end the literal unless escaped.
const GameTable text_game_de = {{{
    {0, "Das scheint nichts zu bewirken."},                                         // 1
    {0, "Das funktioniert hier nicht."},                                            // 2
    {0, "Nichts passiert. Vielleicht klappt es mit etwas anderem."},                // 3
    {1, "Der Pinsel steckt im gehärteten Wachs fest."},                             // 4
    {0, "Du nimmst den Pinsel mit geschmolzenem Wachs."},                           // 5
    {0, "Das Feuer brennt schon prächtig."},                                        // 6
    {1, "Der Grillrost liegt über einer kalten Feuerstelle, bereit zum Einsatz."},  // 7
    {0, "Unter dem Grillrost wurde ein Feuer entfacht."},                           // 8
    {0, "Du nimmst den Büroschlüssel der Rangerstation."},                          // 9
    {1, "Sieht aus, als hätte ein Biber an diesem Baum genagt."},                   // 10
    {1,
     "Auf der anderen Seite der Schlucht ist ein kleiner Felsvorsprung zu sehen, aber er ist "  // 11
     "viel zu weit weg."},
    {1, "Ohne Licht gehe ich da nicht rein!"},                      // 12
    {0, "Du nimmst den Giftpilz."},                                 // 13
    {0, "Du nimmst den perfekten flachen Stein."},                  // 14
    {0, "Du nimmst die Handkurbel."},                               // 15
    {1, "Die Handkurbel für den Generator fehlt."},                 // 16
    {0, "Du nimmst den Kronkorken."},                               // 17
    {0, "Du nimmst das Taschenmesser."},                            // 18
    {1, "Einer der Pilze in der Vitrine fehlt."},                   // 19
    {0, "Du nimmst das Beil."},                                     // 20
    {1, "Die Bürotür ist abgeschlossen."},                          // 21
    {0, "Oben auf dem Sockel wurde ein blaues Licht angebracht."},  // 22
    {0, "Du nimmst das rote Bollerwagenrad."},                      // 23
    {0, "Du nimmst das Bestimmungsbuch für Giftpilze."},            // 24
    {0, "Du nimmst Pfeil und Bogen."},                              // 25
    {1,
     "Die Tatze klappert, aber sie ist mit einem Schloss am Bären befestigt. Am Gelenk ist "  // 26
     "ein winziges Schlüsselloch."},
    {0, "Du nimmst die Grizzlytatze."},  // 27
    {0, "Du nimmst das Signalhorn."},    // 28
    {1,
     "Eine Armee aus Spielzeugsoldaten steht auf dem Baumstumpf zur Schlacht bereit. Auf der "  // 29
     "anderen Seite steht niemand, gegen den sie kämpfen könnten."},
    {0, "Du nimmst die Laternenbatterie."},                                                            // 30
    {0, "Du nimmst den Messing-Tannenzapfen."},                                                        // 31
    {0, "Du gräbst die Geocache-Dose aus."},                                                           // 32
    {1, "Die Vase ist zerbrochen."},                                                                   // 33
    {1, "Einige Scherben der Vase fehlen."},                                                           // 34
    {0, "Du nimmst den Schlüssel des Präparators."},                                                   // 35
    {1, "Das Stachelschwein ist fest verschlossen. An seiner Seite ist ein kleines Loch."},            // 36
    {0, "Du nimmst die zerbrochene Vase."},                                                            // 37
    {0, "Du nimmst das Zeitungsboot."},                                                                // 38
    {0, "Du nimmst das gusseiserne Stachelschwein."},                                                  // 39
    {1, "Ein aus Zeitungspapier gefaltetes Boot. Ohne Abdichtung würde es im Nu untergehen."},         // 40
    {0, "Du nimmst das Dynamit."},                                                                     // 41
    {0, "Du nimmst die Feuerwerksrakete."},                                                            // 42
    {1, "Nicht, solange die Drähte Funken sprühen! Das Dynamit würde mir in den Händen hochgehen."},   // 43
    {1, "Die losen Drähte sprühen ständig Funken. Irgendetwas muss den Zünder auslösen."},             // 44
    {0, "Du nimmst das gehärtete Paraffinwachs."},                                                     // 45
    {0, "Das Führerhaus ist voller alter Straßenkarten und Bonbonpapiere."},                           // 46
    {0, "Eine robuste 35-mm-Kamera. Der Film kommt hinten hinein."},                                   // 47
    {1, "Die Rückseite der Kamera ist offen, aber es ist kein Film eingelegt."},                       // 48
    {0, "Eine Campinglaterne. Die Batterie kommt hinten hinein."},                                     // 49
    {1, "Das Batteriefach ist leer."},                                                                 // 50
    {0, "Du nimmst die Campinglaterne."},                                                              // 51
    {1, "Ahornsaft tropft langsam in den Eimer. Ich brauche etwas, um ihn aufzufangen."},              // 52
    {0, "In der Vase ist jetzt süßer Ahornzucker."},                                                   // 53
    {0, "In der Vase ist jetzt Zuckerwasser. Kolibris lieben das Zeug!"},                              // 54
    {0, "Der Schwan fliegt beleidigt davon und lässt sich mitten im Bach nieder. Der Weg ist frei!"},  // 55
    {0, "Du nimmst Genevas Brotdose."},                                                                // 56
    {1,
     "Das Seil ist fest verknotet, aber ich bräuchte eine Gurtschnalle, um mich sicher "  // 57
     "abzuseilen."},
    {1, "Eine alte Limoflasche steckt zwischen den Felsen fest."},  // 58
    {1,
     "Die Rakete steht in der Flasche und zielt genau auf das Hornissennest. Jetzt noch die "  // 59
     "Zündschnur anzünden."},
    {1, "Ein Schwarm wütender Hornissen bewacht den Weg. An diesem Nest gehe ich nicht vorbei!"},  // 60
    {0, "Du nimmst die Vasenscherbe."},                                                            // 61
    {0, "Du nimmst den Nistkasten."},                                                              // 62
    {1,
     "Auf den Felsen jenseits des Wassers steht ein Hochwassermelder. Sein Auslöser ist weit "  // 63
     "außer Reichweite."},
    {0, "Du nimmst die Lupe."},                                                                        // 64
    {1, "Die Hälfte einer zerbrochenen Herzkette. Die andere Hälfte muss irgendwo da draußen sein."},  // 65
    {0, "Du nimmst die lange Metallstange."},                                                          // 66
    {0, "Du nimmst den Zahnradgriff."},                                                                // 67
    {1,
     "Ein Felshaufen versperrt den Weg. Die Steine sind viel zu schwer, um sie mit bloßen "  // 68
     "Händen wegzuräumen."},
    {1,
     "In die Mitte des Traumfängers ist etwas eingeflochten. Die Fäden sind zu zäh, um sie "  // 69
     "mit bloßen Händen zu zerreißen."},
    {0, "Du knipst die Fäden durch und nimmst das Artefakt."},     // 70
    {1, "Der Kolibri-Futterspender ist leer."},                    // 71
    {1, "Darauf fliegen Kolibris nicht. Sie mögen etwas Süßes."},  // 72
    {1,
     "Ein Kolibri schwirrt um den Futterspender, viel zu schnell, als dass das Auge ihm "  // 73
     "folgen könnte."},
    {0, "Du nimmst den belichteten Film aus der Kamera."},                             // 74
    {0, "Du nimmst die Pfeilspitze."},                                                 // 75
    {0, "Du nimmst den goldenen Flügel."},                                             // 76
    {1, "Die Zahnräder rühren sich nicht. Der Griff zum Drehen fehlt."},               // 77
    {1, "Der Steg hinter dem Wasserfall endet im Nichts. Die Brücke ist unten."},      // 78
    {1, "Der Hebel klappert, aber nichts passiert. Die Werkstatt hat keinen Strom."},  // 79
    {0, "Du nimmst den hochempfindlichen Film."},                                      // 80
    {0, "Du nimmst den Ahorn-Zapfhahn."},                                              // 81
    {1, "Die Kiste ist mit einem kleinen Vorhängeschloss aus Messing verschlossen."},  // 82
    {0, "Du nimmst den kleinen Messingschlüssel."},                                    // 83
    {0, "Du nimmst die Hochgeschwindigkeitsfotos."},                                   // 84
    {0, "Ein Fotoentwicklungsautomat. Er hat einen Schlitz für den Film."},            // 85
    {1, "Dieser Film ist noch unbenutzt. Da gibt es nichts zu entwickeln."},           // 86
    {1, "Der Pfeil hat keine Spitze. Er würde nie geradeaus fliegen."},                // 87
    {0, "Du nimmst den alten Schlüssel aus dem Boot."},                                // 88
    {1, "Das Gitter ist fest verschlossen."},                                          // 89
    {0, "Du nimmst die leere Limoflasche."},                                           // 90
    {1, "Am Bollerwagen fehlt ein Rad."},                                              // 91
    {0, "Du nimmst den kleinen Werkzeugkasten."},                                      // 92
    {0, "Du nimmst den Geologenhammer."},                                              // 93
    {0, "Du nimmst das gefaltete Papier voller Symbole."},                             // 94
    {1, "In den Stein sind seltsame Symbole gemeißelt. Sie müssen etwas bedeuten."},   // 95
    {0, "Du nimmst den Epoxidkleber."},                                                // 96
    {0, "Die Schnalle rutscht am Seil hinunter. Du nimmst die Abseilgurt-Schnalle."},  // 97
    {1,
     "Hoch oben in den Bäumen hängt eine Zielscheibe zum Bogenschießen. Irgendetwas baumelt "  // 98
     "daran."},
    {1, "Die Angelschnur ist fest um den Ast geknotet."},      // 99
    {1, "Der Bach fließt einfach durch eine Lücke im Damm."},  // 100
    {1,
     "Neben der Lücke im Damm ist ein großer Felsbrocken gelandet. Er ist zu schwer, um ihn "  // 101
     "mit bloßen Händen zu verschieben."},
    {1, "Wenn ich die Schnur jetzt durchschneide, fällt der Schlüssel direkt in den Bach."},  // 102
    {1, "Ein Schlüssel baumelt an einer Angelschnur, weit draußen über dem Wasser."},         // 103
    {0, "Nichts passiert."},                                                                  // 104
    {0, "Der Druckhebel schnellt wieder hoch. Nichts passiert."},                             // 105
    {0, "Du nimmst den Stachelschweinstachel."},                                              // 106
    {0, "Du nimmst das Geocache-Peilgerät."},                                                 // 107
    {0, "Der weiche Gips wabbelt. Er ist bereit für einen Abdruck."},                         // 108
    {1, "Die Schale ist leer. Die Maschine muss erst eine frische Gipsplatte ausgeben."},     // 109
    {1, "In der Platte sind schon zwei Abdrücke. Für einen weiteren ist kein Platz."},        // 110
    {0, "Du nimmst den Gipsabdruck."},                                                        // 111
    {1, "Die Falle ist aufgestellt. Jetzt fehlt noch ein Köder."},                            // 112
    {0, "Das Eichhörnchen ist gefangen – wohlbehalten, aber nicht gerade begeistert."},       // 113
    {0, "Die Drähte sprühen keine Funken mehr. Jetzt kann man gefahrlos damit arbeiten."},    // 114
    {0, "Du nimmst die 35-mm-Kamera."},                                                       // 115
    {0, "Ein Eichhörnchen hüpft ständig auf dem Druckhebel des Zünders herum."},              // 116
    {1, "Das Eichhörnchen ist viel zu flink, um es aus der Hand zu füttern."},                // 117
    {0,
     "Die Explosion hat die Falle umgeworfen, und das Eichhörnchen ist entwischt. "  // 118
     "Hoffentlich ist es mir nicht böse."},
    {1, "In die Schale des Einsiedlers passen drei Kronkorken."},                                     // 119
    {1, "In der Schale des Einsiedlers fehlen noch zwei Kronkorken."},                                // 120
    {1, "Nur noch ein Kronkorken, dann ist die Schale des Einsiedlers voll."},                        // 121
    {0, "Der Einsiedler brummt und starrt auf seine Schale mit Kronkorken."},                         // 122
    {0, "Du nimmst die Spielzeugsoldaten."},                                                          // 123
    {0, "Du nimmst die Dose Katzenfutter."},                                                          // 124
    {0, "KATZE VERMISST: scheue Tigerkatze, liebt Thunfisch. Bitte zu Geneva nach Hause bringen."},   // 125
    {0, "Der Einsiedler streckt dir eine Handvoll Spielzeugsoldaten entgegen."},                      // 126
    {1, "Der Riegel klappert. Der Einsiedler lässt niemanden an seine Hütte heran."},                 // 127
    {0, "Der Einsiedler zuckt bei dem Anblick zusammen, beruhigt sich dann aber brummelnd wieder."},  // 128
    {1, "Die Waldtore sind verschlossen."},                                                           // 129
    {1, "Eine Dose Katzenfutter. Sobald der Deckel ab ist, kann keine Katze widerstehen."},           // 130
    {1,
     "Die Katze sitzt im Baum fest und will nicht herunterkommen. Vielleicht lässt sie sich "  // 131
     "mit etwas Leckerem locken."},
    {0, "Du nimmst die Schmuckzange."},                                                                // 132
    {0, "Du nimmst die Liebesbriefe an Geneva."},                                                      // 133
    {1, "Der Schlüssel ist im Boot gelandet, aber das Boot steckt im seichten Wasser fest."},          // 134
    {0, "Die Vase ist jetzt voller Bachwasser."},                                                      // 135
    {0, "Die Limoflasche ist jetzt voller Bachwasser."},                                               // 136
    {0, "Hier würde das Boot nur abtreiben. Dafür brauche ich eine bessere Stelle."},                  // 137
    {0, "Kaltes Bachwasser rauscht durch den Durchlass."},                                             // 138
    {0, "Das Bachwasser ist kühl und klar."},                                                          // 139
    {0, "Mit diesem Wasser könnte ich etwas füllen."},                                                 // 140
    {0, "Zum Schwimmen ist das Wasser heute viel zu kalt."},                                           // 141
    {0, "Du nimmst das Holzstück."},                                                                   // 142
    {0, "Ins Holz sind Linien und Stifte geschnitzt, wie eine Art Vorlage für irgendetwas."},          // 143
    {0, "Ein handbemaltes Schild: „BESUCH UNERWÜNSCHT. KRONKORKEN WILLKOMMEN.“"},                      // 144
    {0, "Das Peilgerät hat genau hier einen Geocache gefunden!"},                                      // 145
    {0, "Der blinkende Punkt zeigt, wo ich gerade bin."},                                              // 146
    {0, "Der Geocache ist irgendwo hier in der Nähe versteckt."},                                      // 147
    {0, "Du nimmst das alte Foto."},                                                                   // 148
    {1, "Ein altes Foto. Am unteren Rand steht etwas in winziger Schrift, viel zu klein zum Lesen."},  // 149
    {0,
     "Unter der Lupe liest man: „In der Nacht, als die riesigen Tatzenabdrücke auftauchten, "  // 150
     "rannte der Einsiedler quer durchs ganze Tal davon.“"},
    {0, "In den Fels sind Initialen geritzt: G, M und ein paar andere."},      // 151
    {0, "Eine alte Öllampe, die schon lange erloschen ist."},                  // 152
    {0, "Kreidezeichnungen vom Bach, vom Wasserfall und vom alten Waldtor."},  // 153
    {0, "Du nimmst die zerbrochene Herzkette."},                               // 154
    {0, "Irgendwo draußen höre ich eine Katze miauen."},                       // 155
    {0, "Geneva ist todunglücklich. Ihre Tigerkatze ist verschwunden."},       // 156
    {0, "Du nimmst den Dosenöffner."},                                         // 157
    {0,
     "Ein verblichener Steckbrief: „GESUCHT wegen Streichen am Bach: die Bachbande. "  // 158
     "Belohnung: eine Limo.“"},
    {0,
     "Eine alte Zeitung: „Hochwassermelder am Bach aufgestellt. Ein Schlag auf den Auslöser "  // 159
     "lässt den Alarm ertönen.“"},
    {1, "In den Fels ist eine herzförmige Mulde eingelassen. Da muss etwas hineinpassen."},          // 160
    {1, "„Du hast meine Katze gefunden! Danke, mein Schatz. Ich habe mir solche Sorgen gemacht.“"},  // 161
    {1,
     "„Als ich in deinem Alter war, habe ich jeden Sommer mit meinen besten Freunden in "  // 162
     "diesen Wäldern verbracht.“"},
    {1,
     "„Wir nannten uns die Bachbande. Wir bauten Verstecke und hinterließen einander Rätsel "  // 163
     "im ganzen Tal.“"},
    {1,
     "„Da war Moses, der Mutigste von uns allen. Er kam auf jeden Baum und konnte alles "  // 164
     "reparieren, was Räder hatte.“"},
    {1, "„Er und ich waren unzertrennlich. Alle sagten, wir würden eines Tages heiraten.“"},  // 165
    {1, "„Dann zog seine Familie eines Herbstes weg, und die Bande ging getrennte Wege.“"},   // 166
    {1,
     "„Ich war seit Jahren nicht mehr hinter dem alten Waldtor. Meine Knie sind nicht mehr, "  // 167
     "was sie mal waren.“"},
    {1,
     "„Aber du hast scharfe Augen. Vielleicht findest du, was wir dort draußen "  // 168
     "zurückgelassen haben.“"},
    {1, "„Hier, das brauchst du, um durchs Tor zu kommen.“"},    // 169
    {1, "Geneva hält dir einen alten eisernen Schlüssel hin."},  // 170
    {1, "„Na los, ab mit dir! Und sei vorsichtig am Bach.“"},    // 171
    {0,
     "Geneva lächelt. „Als ich in deinem Alter war, habe ich meine Brotdose oben auf den "  // 172
     "Klippen verloren. Ob sie wohl noch dort liegt?“"},
    {1, "Das Gitter ist verschlossen. Von hier oben lässt es sich nicht öffnen."},  // 173
    {1,
     "Der Knauf lässt sich nicht drehen. Auf einem kleinen Schild steht: „Öffnet sich, wenn "  // 174
     "der Hochwasseralarm ertönt.“"},
    {1, "Ein großer Zuckerahorn. Mit einem Zapfhahn könnte ich seinen Saft sammeln."},     // 175
    {1, "Das Vorhängeschloss am Tresor rührt sich nicht."},                                // 176
    {1, "Der Automat hat einen Schlitz für die Rückgabe leerer Flaschen."},                // 177
    {1, "Die Sommerferien haben begonnen, und endlich ist der Sommer ins Tal gekommen."},  // 178
    {1,
     "Unsere Nachbarin Geneva wohnt schon seit Menschengedenken nebenan. Sie kennt jeden "  // 179
     "Pfad im Wald."},
    {1, "Doch heute Morgen stimmt etwas nicht. Irgendwo draußen miaut kläglich eine Katze..."},    // 180
    {0, "Die Katze sitzt wieder oben im Baum. Diesmal scheint sie dort ganz zufrieden zu sein."},  // 181
    {1,
     "„Meine alte Brotdose! Ich habe sie auf den Klippen liegen lassen, im letzten Sommer, "  // 182
     "als die Bande noch zusammen war.“"},
    {1, "„Meine Güte, da drin klappert noch etwas. Schauen wir mal...“"},  // 183
    {1,
     "„Meine Hälfte der Herzkette! Moses hat sie mir geschenkt. Er hat die andere Hälfte "  // 184
     "behalten, damit wir immer zusammengehören.“"},
    {1,
     "„Er hat versprochen, mir nach seinem Umzug zu schreiben. Ich habe gewartet und "  // 185
     "gewartet, aber nicht ein einziger Brief kam je an.“"},
    {1, "„Du hast bestimmt Hunger nach all der Kletterei. Nimm einen Keks, frisch aus dem Ofen.“"},    // 186
    {1, "„Aber lass ihn gut eingepackt. Eichhörnchen riechen die meilenweit!“"},                       // 187
    {1, "Die Kiste klappert, bleibt aber zu. Eines der Tannenzapfen-Gewichte an ihrer Kette fehlt."},  // 188
    {0, "Das Licht des Hochwasseralarms leuchtet."},                                                   // 189
    {0, "Geneva seufzt. „Moses hat immer versprochen, mir zu schreiben...“"},                          // 190
    {0, "Der verborgene Raum ist staubig und still. Seit Jahren war niemand mehr hier."},              // 191
    {1, "Weiter hinten ist es stockfinster. Tiefer gehe ich nicht hinein."},                           // 192
    {0, "Ein schmaler Streifen Tageslicht fällt von weit oben herein."},                               // 193
    {1, "„Diese Briefe sind von Moses! Wo um alles in der Welt hast du die gefunden?“"},               // 194
    {1,
     "„Er hat sie in unserer alten Höhle versteckt, dem geheimen Unterschlupf der Bande. Er "  // 195
     "dachte wohl, ich würde dort nachsehen.“"},
    {1,
     "„Er schreibt, dass er auf mich warten wird, egal wie lange es dauert... Und ich bin "  // 196
     "nie zurückgegangen.“"},
    {1,
     "In der Kamera steckt ein hochempfindlicher Film. Jetzt fehlt nur noch etwas Schnelles "  // 197
     "zum Fotografieren."},
    {1,
     "Dieser Ton klingt schief. Irgendetwas an der Rückseite des Werkzeugkastens muss "  // 198
     "verstellt sein."},
    {1, "„Moses? Bist du es wirklich? Nach all den Jahren?“"},                                       // 199
    {1, "Moses ist letzten Frühling ins Tal zurückgekehrt. Seitdem hofft er, Geneva zu begegnen."},  // 200
    {1,
     "„Ich glaube, ich mache eine kleine Spazierfahrt mit einem alten Freund. Ich habe dir "  // 201
     "etwas auf meinen Tisch gelegt. Es gehört zur anderen Hälfte.“"},
    {1, "Im verborgenen Raum liegt eine Notiz, unterschrieben von jedem Mitglied der Bachbande."},  // 202
    {1,
     "„Wer immer das hier findet: Du hast jedes Rätsel gelöst, das wir im Tal hinterlassen "  // 203
     "haben. Damit gehörst du zu uns.“"},
    {1, "„Pass gut auf den Wald, den Bach und all ihre Geheimnisse auf. Jetzt gehören sie dir.“"},  // 204
    {1,
     "Tief unten rumpelt ein alter Pick-up die Talstraße entlang, mit Geneva und Moses Seite "  // 205
     "an Seite."},
    {1, "Nach fünfzig Jahren sind die beiden Hälften des Herzens wieder vereint."},             // 206
    {1, "Und ich habe noch einen ganzen Sommer zum Erkunden vor mir."},                         // 207
    {1, "Willkommen in der Bachbande!"},                                                        // 208
    {0, "Ein Teller mit frischen Keksen. Es wäre unhöflich, sich ungefragt einen zu nehmen."},  // 209
    {0, "Klick! Der Schlüssel schließt die Tatze auf."},                                        // 210
    {0,
     "Dieses Eichhörnchen würde alles für einen Keks tun. Wenn ich es nur fangen könnte, "  // 211
     "während es frisst..."},
    {0,
     "Das Eichhörnchen hüpft wieder auf dem Druckhebel herum. Gut, dass es nichts mehr zu "  // 212
     "sprengen gibt."},
    {0, "Die Satteltasche ist leer."},                                                      // 213
    {0, "Sieht so aus, als hätte jemand mit dieser Flasche Feuerwerksraketen gestartet."},  // 214
}}};

}  // namespace text
