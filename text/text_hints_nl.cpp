// Dutch hints, by hint number: kind (0 text, 1 picture) and "problem ### solution".
// A kind 1 hint shows its picture as the solution, so its solution text is only the placeholder
// word "AFBEELDING". Kinds are the same in every language.
#include "text/text_tables.h"

namespace text {

// Holds the Dutch wording of the hints as one read-only table, with no logic of its own. Control
// never passes through here: code elsewhere picks a row by position, looks at its kind and takes
// the text on either side of the marker. Row order and kinds therefore form a contract shared with
// the other language tables, while the wording is free to differ. Declaring the table extern
// before defining it gives the const object external linkage, which the definition on its own
// would not have. The declared type and name must stay identical to those of the definition that
// follows.
extern const HintTable text_hints_nl;
// Each row needs exactly one ### with a space on both sides, since it alone separates problem from
// solution; in hint 16 the part before it is "Het rooster van de duiker zit op slot." and the rest
// is the solution. Picture rows keep the marker too, so they have the same shape as text rows. The
// curly quotes around “Kat vermist” in hint 1 are ordinary characters inside the literal; plain
// double quotes there would end the string unless escaped. Object names must agree across rows:
// "vergrootglas" comes from the birdhouse in hint 10 and returns in 11, 17 and 21, so rename it in
// all four.
const HintTable text_hints_nl = {{{
    {0,
     "De kat zit vast in de boom voor het huis. ### Pak het blik kattenvoer bij het bordje "  // 1
     "“Kat vermist” voor het huis van Geneva, en de blikopener van haar veranda. Selecteer het blik "
     "in de tas, selecteer dan de blikopener en tik op het blik om het te openen. Geef het geopende "
     "blik kattenvoer aan de kat in de boom."},
    {0,
     "Geneva is diepbedroefd: haar kat is vermist. ### Zodra je de cyperse kat hebt, ga je "  // 2
     "naar de veranda van Geneva en geef je haar de kat."},
    {0,
     "De bospoorten zitten op slot. ### Pak de poortsleutel die Geneva je op haar veranda "  // 3
     "aanreikt, en gebruik hem op de bospoorten."},
    {0,
     "Een stapel rotsblokken verspert het pad in het bos voorbij het prieel. ### Pak de lange "  // 4
     "metalen staaf die buiten de duiker ligt en gebruik hem op de stapel rotsblokken om de stenen "
     "opzij te wrikken."},
    {0,
     "De kluizenaar wil je niets geven. ### De kluizenaar verzamelt kroonkurken. Zoek ze alle "  // 5
     "drie: één in het frisdrankkrat op het eerste stuk van het hoge pad, één die glinstert in het "
     "ondiepe water van de beek waar de zwaan zat, en één in de nis naast de ingang van de grot. "
     "Geef ze één voor één aan de kluizenaar en pak dan de speelgoedsoldaatjes die hij je aanreikt."},
    {0,
     "De speelgoedsoldaatjes op de oude boomstronk hebben geen tegenstander. ### Gebruik de "  // 6
     "speelgoedsoldaatjes van de kluizenaar op de oude boomstronk in het bos."},
    {0,
     "Een zwaan verspert het pad bij de beek. ### Zodra de speelgoedsoldaatjes op de boomstronk "  // 7
     "staan, springt de kist ernaast open. Pak de signaalhoorn uit de kist en gebruik hem op de "
     "zwaan."},
    {0,
     "In het bos voorbij de zwaan is iets verstopt. ### Tik bij de kruising voorbij de zwaan op de "  // 8
     "ganzenkist om de planken eraf te trekken, tik er nog eens op en pak het vogelhuisje."},
    {1, "Het vogelhuisje zit op slot met een code. ### AFBEELDING"},  // 9
    {0,
     "De vuurkuil is koud. ### Gebruik het vergrootglas uit het vogelhuisje op het grillrooster "  // 10
     "bij de vuurkuil. Het bundelt het zonlicht en steekt het vuur aan."},
    {0,
     "Het krantenbootje zou zinken. ### Open de pick-up in de garage en pak de uitgeharde "  // 11
     "paraffinewas uit de cabine. Leg die op het grillrooster bij de vuurkuil en steek het vuur "
     "aan met het vergrootglas. Haal de kwast vol gesmolten was uit de pot, selecteer het "
     "krantenbootje in de tas en gebruik de kwast erop."},
    {0,
     "Ergens in het dal ligt een geocache begraven. ### Pak de geocachezoeker in de "  // 12
     "boswachterspost. Ga naar de oever boven de beek, selecteer daar de zoeker in de tas en druk "
     "op de zoomknop. Tik dan op de graafplek, veeg de bladeren opzij en pak het geocachebusje."},
    {0,
     "Boven de beek hangt een sleutel aan een vislijn. ### Open het geocachebusje in de tas en "  // 13
     "pak de koperen dennenappel. Gebruik die op de ketting van de messenkist in de "
     "boswachterspost en pak het zakmes. Zet het krantenbootje met waslaag op het water onder de "
     "sleutel en gebruik dan het zakmes op de vislijn waar die aan de boom vastzit. De sleutel "
     "valt in het bootje."},
    {0,
     "Het overstromingsalarm moet afgaan. ### Pak de perfecte keilsteen bij het doodlopende pad "  // 14
     "in het bos voorbij de zwaan. Gooi hem naar het overstromingsbaken dat in de beek staat."},
    {0,
     "De beek staat te laag om het bootje te dragen. ### Open na het overstromingsalarm het "  // 15
     "luikje van het overstromingsbaken bij de trap en pak het rode bolderkarwiel. Zet het onder de "
     "bolderkar op de oever boven de beek: de kar rolt naar beneden en laat zijn rotsblok bij de "
     "dam vallen. Gebruik dan de lange metalen staaf op het rotsblok om het in de dam te wrikken."},
    {0,
     "Het rooster van de duiker zit op slot. ### Zodra het bootje de sleutel naar het rooster van "  // 16
     "de duiker heeft gebracht, haal je de oude sleutel uit het bootje en gebruik je hem op het "
     "rooster."},
    {0,
     "Hoornaars versperren het hoge pad. ### Pak de vuurpijl uit de stenen kast in de duiker en "  // 17
     "zet hem in de frisdrankfles die tussen de rotsen klem zit op het tweede stuk van het lage "
     "pad. Gebruik dan het vergrootglas op de vuurpijl om het lontje aan te steken."},
    {0,
     "Geneva is lang geleden haar lunchtrommel kwijtgeraakt. ### Volg voorbij de hoornaars het "  // 18
     "hoge pad naar de top van de klif en pak Geneva’s lunchtrommel. Geef hem aan Geneva op haar "
     "veranda."},
    {0,
     "Een eekhoorn blijft op de hendel van de ontsteker springen. ### Ga naar de open plek "  // 19
     "en tik op de kistval om hem op te zetten. Leg het koekje van Geneva erin als lokaas. Trek aan "
     "het touwtje als de eekhoorn het koekje komt opeten."},
    {0,
     "De kluis zit op slot. ### Zodra de eekhoorn gevangen is, gebruik je het dynamiet uit de "  // 20
     "stenen kast op de losse draden van de kluis. Ga dan naar de helling boven de beek en druk "
     "de hendel van de ontsteker in."},
    {0,
     "Op de oude foto staat piepklein schrift. ### Selecteer in de tas de oude foto uit de "  // 21
     "kluis en gebruik het vergrootglas erop."},
    {0,
     "Er zit iets vast in de dromenvanger. ### Pak de sieradentang van de rots bij het "  // 22
     "uitkijkpunt en gebruik hem op de dromenvanger die aan de windgong bij de boswachterspost "
     "hangt."},
    {0,
     "Het gietijzeren stekelvarken gaat niet open. ### Klim via de ladder aan het eind van het "  // 23
     "hoge pad naar beneden de tunnels in, en klim door het derde luik van links omhoog naar het "
     "geheime eiland. Pak de stekelvarkenpen, selecteer het stekelvarken in de tas en gebruik de "
     "pen op het gaatje in de zijkant."},
    {0,
     "De poot van de grizzlybeer zit met een slot aan de beer vast. ### Haal de sleutel van de "  // 24
     "opzetter uit het geopende gietijzeren stekelvarken en gebruik hem op de poot van de "
     "grizzlybeer in de boswachterspost. Tik dan op de poot om hem te pakken."},
    {0,
     "De kluizenaar wijkt niet van zijn hut. ### Druk bij de gipsgietmachine in de "  // 25
     "boswachterspost op de startknop voor een nieuwe plaat. Druk de grizzlyberenpoot en het "
     "artefact erin, tik zonder geselecteerd voorwerp op de plaat om de gipsafdruk te pakken en "
     "laat de afdruk aan de kluizenaar zien."},
    {0,
     "Het kantoor in de boswachterspost zit op slot. ### Zodra de kluizenaar is gevlucht, open je "  // 26
     "de deur van zijn hut, pak je de kantoorsleutel van de boswachterspost van de muur en "
     "gebruik je die op de kantoordeur."},
    {1, "De pinnetjes op de achterkant van de kleine gereedschapskist staan verkeerd. ### AFBEELDING"},  // 27
    {0,
     "De kleine gereedschapskist heeft een muziekcode nodig. ### Pak het opgevouwen papier vol "  // 28
     "symbolen van de laatste pagina van het dagboek en leg het op de codesteen bij het "
     "uitkijkpunt."},
    {1, "Speel de muziekcode op de toetsen van de gereedschapskist. ### AFBEELDING"},  // 29
    {0,
     "De autogarage heeft geen stroom. ### Open de fietstas op de fiets bij de boom en pak de "  // 30
     "zwengel. Gebruik hem op de generator op het terrein van de garage en tik dan op de "
     "generator om aan de zwengel te draaien."},
    {0,
     "De frisdrankautomaat in de garage wil een lege fles terug. ### Gebruik de steenhamer uit de "  // 31
     "kleine gereedschapskist op de rotsen rond de frisdrankfles op het tweede stuk van het lage "
     "pad en pak de lege frisdrankfles. Stop de fles in de gleuf van de frisdrankautomaat zodra "
     "de stroom aan is."},
    {0,
     "De vaas is gebroken. ### Zoek de vier vaasscherven: op het eerste stuk van het lage pad, in "  // 32
     "de nis naast de ingang van de grot, in de kleine gereedschapskist en in de stenen kast in "
     "de duiker. Selecteer de gebroken vaas in de tas, zet de vier scherven op hun plek en "
     "gebruik dan de epoxylijm van de werkbank in de garage erop."},
    {0,
     "De suikeresdoorn houdt zijn sap voor zichzelf. ### Open de kist van de kluizenaar in zijn "  // 33
     "hut met het kleine koperen sleuteltje uit het vriesvak van de frisdrankautomaat en pak het "
     "tapkraantje. Gebruik het tapkraantje op de suikeresdoorn."},
    {0,
     "Het voederbakje voor de kolibries is leeg. ### Gebruik de gerepareerde vaas op de emmer "  // 34
     "onder het tapkraantje om ahornsuiker op te vangen, en vul de vaas dan bij de beek om "
     "suikerwater te maken (eerst water erin doen kan ook). Gebruik de vaas met suikerwater op "
     "het voederbakje bij de boswachterspost."},
    {0,
     "De kolibrie is te snel om te zien. ### Selecteer de 35mm-camera uit de kluis, draai hem om, "  // 35
     "open de achterkant en laad de hooggevoelige film uit het vriesvak van de frisdrankautomaat. "
     "Gebruik de camera op de kolibrie bij het voederbakje. Open daarna de achterkant van de "
     "camera opnieuw, haal de film eruit en stop hem in de fotomachine in het kantoor van de "
     "boswachterspost."},
    {1, "De veren van de gouden vleugel hebben de verkeerde kleuren. ### AFBEELDING"},  // 36
    {0,
     "Er hangt iets aan de schietschijf. ### Haal de pijlpunt uit de geopende gouden vleugel, "  // 37
     "selecteer de pijl en boog in de tas en gebruik de pijlpunt erop. Gebruik de gerepareerde "
     "boog op de schietschijf in het bos en pak dan de gesp van het abseiltuig."},
    {0,
     "Op de rotswand groeit een giftige paddenstoel. ### Gebruik de gesp van het abseiltuig op "  // 38
     "het touw boven op de klif, daal af en pak de giftige paddenstoel uit de nis."},
    {1, "De paddenstoelenvitrine in de boswachterspost is niet compleet. ### AFBEELDING"},  // 39
    {0,
     "De kloof is te breed om over te steken. ### Pak de handbijl die achter de "  // 40
     "paddenstoelenvitrine verstopt ligt en gebruik hem op de aangeknaagde boom naast de kloof. Ga "
     "terug naar de kloof: de boom valt er als een brug overheen."},
    {0,
     "Het looppad achter de waterval heeft een brug nodig. ### Pak de tandwielhendel uit de nis "  // 41
     "aan de overkant van de kloof. Gebruik hem op de bediening van de brug naast de waterval en "
     "tik dan op de bediening om de brug op te halen."},
    {0,
     "De grot is te donker om naar binnen te gaan. ### Pak de lantaarnbatterij uit de "  // 42
     "verborgen gereedschapsdoos achter de waterval. Selecteer de kampeerlantaarn in de tas, draai "
     "hem om, open het vakje en gebruik de batterij erop."},
    {0,
     "Het hartvormige slot in de grot gaat niet open. ### Geef de liefdesbrieven van het "  // 43
     "bureau in de grot aan Geneva en pak dan de andere helft van de ketting van haar tafel. "
     "Selecteer in de tas de gebroken hartketting uit de grot en gebruik de andere helft erop. "
     "Plaats de hele hartketting in het hartslot."},
    {0,
     "De verborgen kamer heeft nog één laatste geheim. ### Tik op het briefje in de verborgen "  // 44
     "kamer van de grot."},
}}};

}  // namespace text
