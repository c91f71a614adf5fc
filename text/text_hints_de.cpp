// German hints, by hint number: kind (0 text, 1 picture) and "problem ### solution".
// A kind 1 hint shows the picture images/hint_<n>.jpg as its solution, so its solution text is
// only the placeholder word "BILD". Kinds are those of the English table.
#include "text/text_tables.h"

namespace text {

// Holds the German hint texts as one constant table, row for row parallel to the English and
// Danish ones, so the same position means the same puzzle in all three. Nothing is computed here;
// a row is a kind and a joined string whose " ### " marker separates problem from solution.
// Solutions lean on each other: the alarm of hint 14 gives access to the wagon wheel in hint 15,
// and the boat must carry the key before the grate in hint 16 can be opened. Declaring the table
// extern before defining it gives the const external linkage, which the definition alone would
// not.
extern const HintTable text_hints_de;
// Line breaks inside a row are free and differ from the other languages, because the compiler
// joins neighbouring literals into one string; only the row order and kinds must agree. Keep the
// space at the end of each piece that another follows, and the comma after the kind and after each
// row. Example: row 9 is kind 1 with "Der Nistkasten ist mit einem Code verschlossen." before the
// marker and "BILD" after it, so its real solution is the picture hint_9.jpg. Item names recur and
// should stay the same across rows: "Abseilgurt-Schnalle" is won in hint 37 and used in 38,
// "Ahorn-Zapfhahn" in 33 and 34.
const HintTable text_hints_de = {{{
    {0,
     "Die Katze sitzt im Baum vor dem Haus fest. ### Nimm die Dose Katzenfutter vom "  // 1
     "Vermisst-Plakat vor Genevas Haus und den Dosenöffner von ihrer Veranda. Wähle die Dose "
     "in der Tasche aus, wähle dann den Dosenöffner und tippe auf die Dose, um sie zu "
     "öffnen. Gib die geöffnete Dose Katzenfutter der Katze im Baum."},
    {0,
     "Geneva ist todunglücklich, denn ihre Katze ist verschwunden. ### Sobald du die Tigerkatze "  // 2
     "hast, geh zu Genevas Veranda und gib ihr die Katze."},
    {0,
     "Die Waldtore sind verschlossen. ### Nimm den Torschlüssel, den Geneva dir auf ihrer "  // 3
     "Veranda hinhält, und benutze ihn an den Waldtoren."},
    {0,
     "Ein Felshaufen versperrt den Weg im Wald hinter dem Pavillon. ### Nimm die lange "  // 4
     "Metallstange, die vor dem Durchlass liegt, und benutze sie am Felshaufen, um die "
     "Steine aus dem Weg zu hebeln."},
    {0,
     "Der Einsiedler will dir nichts geben. ### Der Einsiedler sammelt Kronkorken. Finde "  // 5
     "alle drei: einen in der Limokiste am ersten Abschnitt des oberen Pfads, einen, der im "
     "seichten Wasser des Bachs glitzert, wo der Schwan saß, und einen in der Nische neben "
     "dem Höhleneingang. Gib sie dem Einsiedler nacheinander und nimm dann die "
     "Spielzeugsoldaten, die er dir hinhält."},
    {0,
     "Die Spielzeugsoldaten auf dem alten Baumstumpf haben keinen Gegner. ### Benutze die "  // 6
     "Spielzeugsoldaten des Einsiedlers am alten Baumstumpf im Wald."},
    {0,
     "Ein Schwan versperrt den Weg am Bach. ### Sobald die Spielzeugsoldaten auf dem "  // 7
     "Baumstumpf stehen, springt die Kiste daneben auf. Nimm das Signalhorn aus der Kiste "
     "und benutze es beim Schwan."},
    {0,
     "Im Wald hinter dem Schwan ist etwas versteckt. ### Tippe an der Kreuzung hinter dem "  // 8
     "Schwan auf den Gänsekasten, um die Bretter abzureißen, tippe noch einmal darauf und "
     "nimm den Nistkasten."},
    {1, "Der Nistkasten ist mit einem Code verschlossen. ### BILD"},  // 9
    {0,
     "Die Feuerstelle ist kalt. ### Benutze die Lupe aus dem Nistkasten am Grillrost der "  // 10
     "Feuerstelle. Sie bündelt das Sonnenlicht und entzündet das Feuer."},
    {0,
     "Das Zeitungsboot würde sinken. ### Öffne den Pick-up in der Werkstatt und nimm das "  // 11
     "gehärtete Paraffinwachs aus dem Führerhaus. Leg es auf den Grillrost der Feuerstelle "
     "und zünde das Feuer mit der Lupe an. Nimm den Pinsel mit geschmolzenem Wachs aus dem "
     "Topf, wähle das Zeitungsboot in der Tasche aus und benutze den Pinsel daran."},
    {0,
     "Irgendwo im Tal ist ein Geocache vergraben. ### Nimm das Geocache-Peilgerät aus der "  // 12
     "Rangerstation. Wähle es am Ufer oberhalb des Bachs in der Tasche aus und drücke seine "
     "Zoomtaste. Tippe dann auf die Grabstelle, wische die Blätter beiseite und nimm die "
     "Geocache-Dose."},
    {0,
     "Über dem Bach hängt ein Schlüssel an einer Angelschnur. ### Öffne die Geocache-Dose in "  // 13
     "der Tasche und nimm den Messing-Tannenzapfen. Benutze ihn an der Kette der Messerkiste "
     "in der Rangerstation und nimm das Taschenmesser. Setz das gewachste Zeitungsboot unter "
     "dem Schlüssel aufs Wasser und benutze dann das Taschenmesser an der Angelschnur, dort, "
     "wo sie am Baum festgebunden ist. Der Schlüssel fällt ins Boot."},
    {0,
     "Der Hochwasseralarm muss ausgelöst werden. ### Nimm den perfekten flachen Stein aus "  // 14
     "der Sackgasse im Wald hinter dem Schwan. Wirf ihn auf den Hochwassermelder, der im "
     "Bach steht."},
    {0,
     "Der Bach führt zu wenig Wasser, um das Boot zu tragen. ### Öffne nach dem "  // 15
     "Hochwasseralarm die Klappe des Hochwassermelders an der Treppe und nimm das rote "
     "Bollerwagenrad. Steck es an den Bollerwagen am Ufer oberhalb des Bachs: Der Wagen rollt "
     "hinunter und lässt seinen Felsbrocken am Damm fallen. Benutze dann die lange Metallstange am "
     "Felsbrocken, um ihn in den Damm zu hebeln."},
    {0,
     "Das Gitter am Durchlass ist verschlossen. ### Sobald das Boot den Schlüssel zum Gitter "  // 16
     "getragen hat, nimm den alten Schlüssel aus dem Boot und benutze ihn am Gitter."},
    {0,
     "Hornissen versperren den oberen Pfad. ### Nimm die Feuerwerksrakete aus dem "  // 17
     "Steinschrank im Durchlass und stell sie in die Limoflasche, die am zweiten Abschnitt "
     "des unteren Pfads zwischen den Felsen steckt. Benutze dann die Lupe an der Rakete, um "
     "die Zündschnur anzuzünden."},
    {0,
     "Geneva hat vor langer Zeit ihre Brotdose verloren. ### Folge hinter den Hornissen dem "  // 18
     "oberen Pfad bis hinauf auf die Klippe und nimm Genevas Brotdose. Gib sie Geneva auf "
     "ihrer Veranda."},
    {0,
     "Ein Eichhörnchen hüpft ständig auf dem Druckhebel des Zünders herum. ### Tippe auf der "  // 19
     "Lichtung auf die Kastenfalle, um sie aufzustellen, und lege den Keks von Geneva als "
     "Köder hinein. Wenn das Eichhörnchen kommt, um den Keks zu fressen, zieh an der Schnur."},
    {0,
     "Der Tresor ist verschlossen. ### Sobald das Eichhörnchen gefangen ist, benutze das "  // 20
     "Dynamit aus dem Steinschrank an den losen Drähten des Tresors. Geh dann zum Hang oberhalb des "
     "Bachs und betätige den Druckhebel des Zünders."},
    {0,
     "Auf dem alten Foto steht winzige Schrift. ### Wähle in der Tasche das alte Foto aus "  // 21
     "dem Tresor aus und benutze die Lupe daran."},
    {0,
     "Im Traumfänger hat sich etwas verfangen. ### Nimm die Schmuckzange vom Felsen am "  // 22
     "Aussichtspunkt und benutze sie am Traumfänger, der am Windspiel der Rangerstation "
     "hängt."},
    {0,
     "Das gusseiserne Stachelschwein lässt sich nicht öffnen. ### Steig am Ende des oberen "  // 23
     "Pfads die Leiter hinunter in die Tunnel und klettere durch die dritte Luke von links "
     "hinauf zur geheimen Insel. Nimm den Stachelschweinstachel, wähle das Stachelschwein in "
     "der Tasche aus und benutze den Stachel an dem kleinen Loch in seiner Seite."},
    {0,
     "Die Tatze des Grizzlys ist mit einem Schloss am Bären befestigt. ### Nimm den "  // 24
     "Schlüssel des Präparators aus dem geöffneten gusseisernen Stachelschwein und benutze ihn an "
     "der Tatze des Grizzlys in der Rangerstation. Tippe dann auf die Tatze, um sie zu nehmen."},
    {0,
     "Der Einsiedler rührt sich nicht von seiner Hütte weg. ### Drück an der Gipsmaschine in "  // 25
     "der Rangerstation den Startknopf für eine frische Gipsplatte. Drück die Grizzlytatze "
     "und das Artefakt hinein, tippe ohne ausgewählten Gegenstand auf die Platte, um den "
     "Gipsabdruck zu nehmen, und zeig ihn dem Einsiedler."},
    {0,
     "Das Büro in der Rangerstation ist abgeschlossen. ### Sobald der Einsiedler geflohen "  // 26
     "ist, öffne die Tür seiner Hütte, nimm den Büroschlüssel der Rangerstation von der Wand "
     "und benutze ihn an der Bürotür."},
    {1, "Die Stifte auf der Rückseite des kleinen Werkzeugkastens sitzen falsch. ### BILD"},  // 27
    {0,
     "Der kleine Werkzeugkasten braucht einen Musikcode. ### Nimm das gefaltete Papier "  // 28
     "voller Symbole von der letzten Seite des Tagebuchs und leg es auf den Codestein am "
     "Aussichtspunkt."},
    {1, "Spiel den Musikcode auf den Tasten des Werkzeugkastens. ### BILD"},  // 29
    {0,
     "Die Autowerkstatt hat keinen Strom. ### Öffne die Satteltasche am Fahrrad beim Baum "  // 30
     "und nimm die Handkurbel. Benutze sie am Generator im Werkstatthof und tippe dann auf den "
     "Generator, um die Kurbel zu drehen."},
    {0,
     "Der Limoautomat in der Werkstatt will eine leere Flasche zurück. ### Benutze den "  // 31
     "Geologenhammer aus dem kleinen Werkzeugkasten an den Felsen um die Limoflasche am "
     "zweiten Abschnitt des unteren Pfads und nimm die leere Limoflasche. Steck die Flasche "
     "bei eingeschaltetem Strom in den Schlitz des Limoautomaten."},
    {0,
     "Die Vase ist zerbrochen. ### Finde die vier Vasenscherben: am ersten Abschnitt des "  // 32
     "unteren Pfads, in der Nische neben dem Höhleneingang, im kleinen Werkzeugkasten und im "
     "Steinschrank im Durchlass. Wähle die zerbrochene Vase in der Tasche aus, setz die vier "
     "Scherben ein und benutze dann den Epoxidkleber von der Werkbank in der Werkstatt "
     "daran."},
    {0,
     "Der Zuckerahorn behält seinen Saft für sich. ### Öffne die Kiste des Einsiedlers in "  // 33
     "seiner Hütte mit dem kleinen Messingschlüssel aus dem Gefrierfach des Limoautomaten "
     "und nimm den Ahorn-Zapfhahn. Benutze den Zapfhahn am Zuckerahorn."},
    {0,
     "Der Kolibri-Futterspender ist leer. ### Benutze die reparierte Vase am Eimer unter dem "  // 34
     "Ahorn-Zapfhahn, um Ahornzucker aufzufangen, und füll die Vase dann am Bach, damit "
     "Zuckerwasser entsteht (erst Wasser einzufüllen geht auch). Benutze die Vase mit "
     "Zuckerwasser am Futterspender der Rangerstation."},
    {0,
     "Der Kolibri ist zu schnell, um ihn zu sehen. ### Wähle die 35-mm-Kamera aus dem Tresor "  // 35
     "aus, dreh sie um, öffne die Rückseite und leg den hochempfindlichen Film aus dem "
     "Gefrierfach des Limoautomaten ein. Benutze die Kamera beim Kolibri am Futterspender. "
     "Öffne dann die Rückseite der Kamera erneut, nimm den Film heraus und steck ihn in den "
     "Fotoautomaten im Rangerbüro."},
    {1, "Die Federn des goldenen Flügels haben die falschen Farben. ### BILD"},  // 36
    {0,
     "An der Zielscheibe hängt etwas. ### Nimm die Pfeilspitze aus dem geöffneten goldenen "  // 37
     "Flügel, wähle Pfeil und Bogen in der Tasche aus und benutze die Pfeilspitze daran. "
     "Benutze den reparierten Bogen an der Zielscheibe im Wald und nimm dann die "
     "Abseilgurt-Schnalle."},
    {0,
     "An der Klippenwand wächst ein Giftpilz. ### Benutze die Abseilgurt-Schnalle am Seil "  // 38
     "oben auf der Klippe, seil dich ab und nimm den Giftpilz aus der Nische."},
    {1, "Die Pilzvitrine in der Rangerstation ist unvollständig. ### BILD"},  // 39
    {0,
     "Die Schlucht ist zu breit, um sie zu überqueren. ### Nimm das Beil, das hinter der "  // 40
     "Pilzvitrine versteckt ist, und benutze es am angenagten Baum neben der Schlucht. Geh "
     "zurück zur Schlucht, und der Baum fällt als Brücke darüber."},
    {0,
     "Der Steg hinter dem Wasserfall braucht eine Brücke. ### Nimm den Zahnradgriff aus der "  // 41
     "Nische jenseits der Schlucht. Benutze ihn an der Brückensteuerung neben dem Wasserfall "
     "und tippe dann auf die Steuerung, um die Brücke hochzufahren."},
    {0,
     "Die Höhle ist zu dunkel, um hineinzugehen. ### Nimm die Laternenbatterie aus der "  // 42
     "versteckten Werkzeugkiste hinter dem Wasserfall. Wähle die Campinglaterne in der "
     "Tasche aus, dreh sie um, öffne ihr Fach und benutze die Batterie daran."},
    {0,
     "Das herzförmige Schloss in der Höhle geht nicht auf. ### Gib Geneva die Liebesbriefe "  // 43
     "vom Schreibtisch in der Höhle und nimm dann die andere Kettenhälfte von ihrem Tisch. Wähle in "
     "der Tasche die zerbrochene Herzkette aus der Höhle aus und benutze die andere Hälfte daran. "
     "Setz die vollständige Herzkette in das Herzschloss ein."},
    {0,
     "Der verborgene Raum birgt ein letztes Geheimnis. ### Tippe auf die Notiz im "  // 44
     "verborgenen Raum der Höhle."},
}}};

}  // namespace text
