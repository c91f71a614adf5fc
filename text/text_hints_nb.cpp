// Norwegian Bokmål hints, by hint number: kind (0 text, 1 picture) and "problem ### solution".
// A kind 1 hint shows its picture as the solution, so its solution text is only the placeholder
// word "BILDE". Kinds are the same in every language.
#include "text/text_tables.h"

namespace text {

// Constant data with no functions: one Norwegian table of 44 rows that other source files can
// reach by its name. Each row pairs a kind with one string holding both halves of a hint, so a
// reader of the table has to divide the string at the ### marker. The extern line is what makes
// sharing possible, because a const object at namespace scope is otherwise private to its own
// source file and a reference from elsewhere would fail to link. The hints follow a chain of
// puzzles, so objects obtained in one row are named again in later ones.
extern const HintTable text_hints_nb;
// A row's position is its hint number, and the trailing numbers are only comments the compiler
// ignores. Counting starts at 1 there, so the birdhouse code, hint 9, is the element at index 8.
// Inserting, removing or swapping a row renumbers what follows and breaks the match with the other
// languages, where kind 1 also falls on 9, 27, 29, 36 and 39. Adjacent literals join with nothing
// between them, so a piece must carry its own space: in hint 10 "grillristen ved " plus
// "bålstedet." reads correctly only because of the space after "ved". A comma belongs after the
// kind and after the row, not between pieces.
const HintTable text_hints_nb = {{{
    {0,
     "Katten sitter fast i treet foran huset. ### Ta boksen med kattemat fra plakaten om den "  // 1
     "savnede katten utenfor Genevas hus, og boksåpneren fra verandaen hennes. Velg boksen i "
     "vesken, velg så boksåpneren og trykk på boksen for å åpne den. Gi den åpnede boksen med "
     "kattemat til katten i treet."},
    {0,
     "Geneva er helt knust: katten hennes er borte. ### Når du har den tigerstripete katten, går "  // 2
     "du til Genevas veranda og gir katten til henne."},
    {0,
     "Skogsportene er låst. ### Ta portnøkkelen som Geneva rekker fram til deg på verandaen, og "  // 3
     "bruk den på skogsportene."},
    {0,
     "En steinrøys sperrer stien i skogen bortenfor lysthuset. ### Ta den lange metallstanga som "  // 4
     "ligger utenfor kulverten, og bruk den på steinrøysa for å bende steinene til side."},
    {0,
     "Eneboeren vil ikke gi deg noe. ### Eneboeren samler på kapsler. Finn alle tre: én i "  // 5
     "bruskassen på første strekning av den øvre stien, én som glitrer i det grunne vannet i "
     "bekken der svanen satt, og én i nisjen ved siden av huleinngangen. Gi dem til eneboeren én "
     "om gangen, og ta så lekesoldatene han rekker fram."},
    {0,
     "Lekesoldatene på den gamle stubben har ingen å slåss mot. ### Bruk eneboerens lekesoldater "  // 6
     "på den gamle stubben i skogen."},
    {0,
     "En svane sperrer stien ved bekken. ### Når lekesoldatene står på stubben, spretter kassen "  // 7
     "ved siden av opp. Ta signalhornet fra kassen og bruk det på svanen."},
    {0,
     "Noe er gjemt i skogen bortenfor svanen. ### I veikrysset forbi svanen trykker du på "  // 8
     "gåsekassen for å rive av bordene. Trykk på den igjen og ta fuglekassa."},
    {1, "Fuglekassa er låst med en kode. ### BILDE"},  // 9
    {0,
     "Bålstedet er kaldt. ### Bruk forstørrelsesglasset fra fuglekassa på grillristen ved "  // 10
     "bålstedet. Det samler sollyset og tenner bålet."},
    {0,
     "Avisbåten ville sunket. ### Åpne pickupen i verkstedet og ta den størknede parafinvoksen "  // 11
     "fra førerhuset. Legg den på grillristen ved bålstedet og tenn bålet med "
     "forstørrelsesglasset. Ta penselen som er dekket av smeltet voks, opp av gryta, velg "
     "avisbåten i vesken og bruk penselen på den."},
    {0,
     "En geocache er gravd ned et sted i dalen. ### Ta geocache-sporeren fra skogvokterstasjonen. "  // 12
     "På skråningen over bekken velger du sporeren i vesken og trykker på zoomknappen. Trykk så "
     "på stedet der du skal grave, fei løvet til side og ta geocache-boksen."},
    {0,
     "En nøkkel henger i et fiskesnøre over bekken. ### Åpne geocache-boksen i vesken og ta "  // 13
     "messingkongla. Bruk den på kjettingen til knivkassen på skogvokterstasjonen, og ta "
     "lommekniven. Sett den voksforseglede avisbåten på vannet under nøkkelen, og bruk så "
     "lommekniven på fiskesnøret der det er knyttet til treet. Nøkkelen faller ned i båten."},
    {0,
     "Flomalarmen må utløses. ### Ta den perfekte smuttsteinen fra blindveien i skogen bortenfor "  // 14
     "svanen. Kast den på flomvarsleren som står i bekken."},
    {0,
     "Bekken er for grunn til å bære båten. ### Etter flomalarmen åpner du luken på flomvarsleren "  // 15
     "ved trappen og tar det røde kjerrehjulet. Sett det på kjerra på skråningen over bekken: "
     "Kjerra triller ned og slipper steinen sin ved demningen. Bruk så den lange metallstanga på "
     "steinen for å bende den inn i demningen."},
    {0,
     "Gitteret i kulverten er låst. ### Når båten har fraktet nøkkelen ned til gitteret i "  // 16
     "kulverten, tar du den gamle nøkkelen ut av båten og bruker den på gitteret."},
    {0,
     "Vepser sperrer den øvre stien. ### Ta flaskeraketten fra steinskapet inne i kulverten, og "  // 17
     "sett den i brusflaska som sitter fast mellom steinene på andre strekning av den nedre "
     "stien. Bruk så forstørrelsesglasset på raketten for å tenne lunta."},
    {0,
     "Geneva mistet matboksen sin for lenge siden. ### Når du er forbi vepsene, følger du den "  // 18
     "øvre stien til toppen av klippen og tar Genevas matboks. Gi den til Geneva på verandaen "
     "hennes."},
    {0,
     "Et ekorn hopper stadig på stempelet til detonatoren. ### I lysningen trykker du på "  // 19
     "kassefella for å stille den opp, og legger så småkaken fra Geneva i den som åte. Når "
     "ekornet kommer for å spise småkaken, drar du i snora."},
    {0,
     "Safen er låst. ### Når ekornet er fanget, bruker du dynamitten fra steinskapet på de løse "  // 20
     "ledningene til safen. Gå så til skråningen over bekken og trykk ned stempelet på "
     "detonatoren."},
    {0,
     "Det gamle fotografiet har bitte liten skrift på seg. ### Velg det gamle fotografiet fra "  // 21
     "safen i vesken og bruk forstørrelsesglasset på det."},
    {0,
     "Noe har satt seg fast i drømmefangeren. ### Ta smykketanga fra steinen ved utsiktspunktet, "  // 22
     "og bruk den på drømmefangeren som henger i vindspillet ved skogvokterstasjonen."},
    {0,
     "Piggsvinet i støpejern vil ikke åpne seg. ### Klatre ned stigen i enden av den øvre stien "  // 23
     "til tunnelene, og klatre opp gjennom den tredje luken fra venstre til den hemmelige øya. Ta "
     "piggsvinpiggen, velg piggsvinet i vesken og bruk piggen på det lille hullet i siden."},
    {0,
     "Grizzlybjørnens labb er låst fast til bjørnen. ### Ta utstopperens nøkkel ut av det åpnede "  // 24
     "piggsvinet i støpejern, og bruk den på grizzlybjørnens labb på skogvokterstasjonen. Trykk "
     "så på labben for å ta den."},
    {0,
     "Eneboeren vil ikke rikke seg fra hytta si. ### Ved gipsmaskinen på skogvokterstasjonen "  // 25
     "trykker du på startknappen for å få en ny plate. Trykk grizzlylabben og artefakten inn i "
     "den, trykk på platen uten å ha valgt noe for å ta gipsavstøpningen, og vis avstøpningen til "
     "eneboeren."},
    {0,
     "Kontoret på skogvokterstasjonen er låst. ### Når eneboeren har stukket av, åpner du døra "  // 26
     "til hytta hans, tar kontornøkkelen til skogvokterstasjonen fra veggen der inne og bruker "
     "den på kontordøra."},
    {1, "Pluggene på baksiden av det lille verktøyskrinet står feil. ### BILDE"},  // 27
    {0,
     "Det lille verktøyskrinet trenger en musikkode. ### Ta det sammenbrettede papiret med "  // 28
     "symboler fra siste side i dagboka, og legg det på kodesteinen ved utsiktspunktet."},
    {1, "Spill musikkoden på tangentene til verktøyskrinet. ### BILDE"},  // 29
    {0,
     "Bilverkstedet har ikke strøm. ### Åpne sykkelvesken på sykkelen ved treet og ta sveiven. "  // 30
     "Bruk den på generatoren i verkstedgården, og trykk så på generatoren for å dreie sveiven."},
    {0,
     "Brusautomaten i verkstedet vil ha en tom flaske tilbake. ### Bruk steinhammeren fra det "  // 31
     "lille verktøyskrinet på steinene rundt brusflaska på andre strekning av den nedre stien, og "
     "ta den tomme brusflaska. Når strømmen er på, putter du flaska i åpningen på brusautomaten."},
    {0,
     "Vasen er knust. ### Finn de fire vaseskårene: på første strekning av den nedre stien, i "  // 32
     "nisjen ved siden av huleinngangen, inne i det lille verktøyskrinet og i steinskapet i "
     "kulverten. Velg den knuste vasen i vesken, sett de fire skårene på plass og bruk så "
     "epoksylimet fra arbeidsbenken i verkstedet på den."},
    {0,
     "Sukkerlønnen holder saften for seg selv. ### Åpne eneboerens kasse i hytta hans med den "  // 33
     "lille messingnøkkelen fra fryseren i brusautomaten, og ta tappetuten. Bruk tappetuten på "
     "sukkerlønnen."},
    {0,
     "Kolibrimateren er tom. ### Bruk den reparerte vasen på bøtta under tappetuten for å samle "  // 34
     "lønnesukker, og fyll så vasen i bekken for å lage sukkervann (det går også an å fylle vann "
     "i den først). Bruk vasen med sukkervann på materen ved skogvokterstasjonen."},
    {0,
     "Kolibrien er for rask til å se. ### Velg 35mm-kameraet fra safen, snu det, åpne det bak og "  // 35
     "legg inn den høyfølsomme filmen fra fryseren i brusautomaten. Bruk kameraet på kolibrien ved "
     "materen. Åpne så kameraet bak igjen, ta ut filmen og legg den i fremkallingsmaskinen på "
     "kontoret på skogvokterstasjonen."},
    {1, "Fjærene på gullvingen har feil farger. ### BILDE"},  // 36
    {0,
     "Noe henger i blinken. ### Ta pilspissen ut av den åpnede gullvingen, velg pil og bue i "  // 37
     "vesken og bruk pilspissen på den. Bruk den reparerte buen på blinken i skogen, og ta så "
     "spennen til klatreselen."},
    {0,
     "En giftig sopp vokser i klippeveggen. ### Bruk spennen til klatreselen på tauet på toppen "  // 38
     "av klippen, fir deg ned og ta den giftige soppen fra nisjen."},
    {1, "Soppmonteret på skogvokterstasjonen er ufullstendig. ### BILDE"},  // 39
    {0,
     "Juvet er for bredt til å komme over. ### Ta håndøksa som er gjemt bak soppmonteret, og bruk "  // 40
     "den på det gnagde treet ved juvet. Gå tilbake til juvet, så faller treet over det som en "
     "bro."},
    {0,
     "Gangveien bak fossen mangler en bro. ### Ta tannhjulshåndtaket fra nisjen på den andre "  // 41
     "siden av juvet. Bruk det på brokontrollene ved fossen, og trykk så på kontrollene for å "
     "heve broen."},
    {0,
     "Hulen er for mørk til å gå inn i. ### Ta lyktebatteriet fra den skjulte verktøykassen bak "  // 42
     "fossen. Velg campinglykta i vesken, snu den, åpne batterirommet og bruk batteriet på den."},
    {0,
     "Den hjerteformede låsen i hulen vil ikke åpne seg. ### Gi kjærlighetsbrevene fra pulten i "  // 43
     "hulen til Geneva, og ta så den andre halvdelen av kjedet fra bordet hennes. Velg det delte "
     "hjertekjedet fra hulen i vesken og bruk den andre halvdelen på det. Sett det hele "
     "hjertekjedet i hjertelåsen."},
    {0,
     "Det skjulte rommet har en siste hemmelighet. ### Trykk på lappen i det skjulte rommet i "  // 44
     "hulen."},
}}};

}  // namespace text
