// Danish hints, by hint number: kind (0 text, 1 picture) and "problem ### solution".
// A kind 1 hint shows its picture as the solution, so its solution text is only the placeholder
// word "BILLEDE". Kinds are the same in every language.
#include "text/text_tables.h"

namespace text {

// Supplies the Danish wording of the game's 44 hints as constant data, with no function or
// changing state in the file. Each row pairs a kind with one string that holds both the problem
// and its solution, parted by the single " ### " marker. The rows follow the course of the game,
// so many solutions use an item won in an earlier one: hint 10 uses the magnifying glass from the
// bird box of hint 9, and hint 17 uses it again on the rocket. The extern declaration comes first
// because a const at namespace scope is otherwise private to its source file, and other files
// could not link to the table.
extern const HintTable text_hints_da;
// A row's place is its hint number, since the number stands only in the trailing comment: hint 9
// is the ninth row, at index 8 counting from zero. Leaving out or swapping a row would shift texts
// onto the wrong hints, so edit rows in place. Adjacent literals join with nothing between them,
// so each piece but a row's last ends in a space; without it "om den " and "bortløbne" in hint 1
// would run together. Counts in the text must match the places listed, as with three bottle caps
// in hint 5 and four shards in hint 32. Kind 1 rows are 9, 27, 29, 36 and 39.
const HintTable text_hints_da = {{{
    {0,
     "Katten sidder fast i træet foran huset. ### Tag dåsen med kattemad fra skiltet om den "  // 1
     "bortløbne kat uden for Genevas hus og dåseåbneren fra hendes veranda. Vælg dåsen i tasken, "
     "vælg så dåseåbneren, og tryk på dåsen for at åbne den. Giv den åbnede dåse kattemad til "
     "katten i træet."},
    {0,
     "Geneva er knust: Hendes kat er forsvundet. ### Når du har den stribede kat, går du hen til "  // 2
     "Genevas veranda og giver katten til hende."},
    {0,
     "Skovlågerne er låst. ### Tag lågenøglen, som Geneva rækker frem mod dig på sin veranda, og "  // 3
     "brug den på skovlågerne."},
    {0,
     "En bunke sten spærrer stien i skoven forbi lysthuset. ### Tag den lange metalstang, der "  // 4
     "ligger uden for kulverten, og brug den på stenbunken for at vriste stenene til side."},
    {0,
     "Eneboeren vil ikke give dig noget. ### Eneboeren samler på kapsler. Find alle tre: én i "  // 5
     "sodavandskassen på første stykke af den øvre sti, én, der glimter i det lave vand i bækken, "
     "hvor svanen sad, og én i nichen ved siden af huleindgangen. Giv dem til eneboeren én ad "
     "gangen, og tag så de legetøjssoldater, han rækker frem."},
    {0,
     "Legetøjssoldaterne på den gamle stub har ingen at kæmpe imod. ### Brug eneboerens "  // 6
     "legetøjssoldater på den gamle stub i skoven."},
    {0,
     "En svane spærrer stien ved bækken. ### Når legetøjssoldaterne står på stubben, springer "  // 7
     "kassen ved siden af op. Tag signalhornet fra kassen, og brug det på svanen."},
    {0,
     "Der er gemt noget i skoven forbi svanen. ### Ved vejkrydset forbi svanen trykker du på "  // 8
     "gåsekassen for at rive brædderne af. Tryk på den igen, og tag fuglekassen."},
    {1, "Fuglekassen er låst med en kode. ### BILLEDE"},  // 9
    {0,
     "Bålstedet er koldt. ### Brug forstørrelsesglasset fra fuglekassen på grillristen ved "  // 10
     "bålstedet. Det samler sollyset og tænder bålet."},
    {0,
     "Avisbåden ville synke. ### Åbn pickuppen på værkstedet, og tag den størknede paraffinvoks "  // 11
     "fra førerhuset. Læg den på grillristen ved bålstedet, og tænd bålet med "
     "forstørrelsesglasset. Tag penslen, der er dækket af smeltet voks, op af gryden, vælg "
     "avisbåden i tasken, og brug penslen på den."},
    {0,
     "En geocache er gravet ned et sted i dalen. ### Tag geocache-søgeren fra skovfogedstationen. "  // 12
     "På skrænten over bækken vælger du søgeren i tasken og trykker på zoomknappen. Tryk så på "
     "gravestedet, fej bladene til side, og tag geocache-dåsen."},
    {0,
     "En nøgle hænger i en fiskesnøre over bækken. ### Åbn geocache-dåsen i tasken, og tag "  // 13
     "messingkoglen. Brug den på kæden til knivkassen på skovfogedstationen, og tag lommekniven. "
     "Sæt den voksforseglede avisbåd på vandet under nøglen, og brug så lommekniven på "
     "fiskesnøren, hvor den er bundet til træet. Nøglen falder ned i båden."},
    {0,
     "Oversvømmelsesalarmen skal udløses. ### Tag den perfekte smuttesten fra blindstien i skoven "  // 14
     "forbi svanen. Kast den mod oversvømmelsesvarsleren, der står i bækken."},
    {0,
     "Bækken er for lav til at bære båden. ### Efter oversvømmelsesalarmen åbner du lemmen på "  // 15
     "oversvømmelsesvarsleren ved trappen og tager det røde trækvognshjul. Sæt det på trækvognen "
     "på skrænten over bækken: Vognen triller ned og taber sin sten ved dæmningen. Brug så den "
     "lange metalstang på stenen for at vriste den ind i dæmningen."},
    {0,
     "Gitteret i kulverten er låst. ### Når båden har fragtet nøglen ned til gitteret i "  // 16
     "kulverten, tager du den gamle nøgle op af båden og bruger den på gitteret."},
    {0,
     "Gedehamse spærrer den øvre sti. ### Tag flaskeraketten fra stenskabet inde i kulverten, og "  // 17
     "sæt den i sodavandsflasken, der sidder fast mellem stenene på andet stykke af den nedre "
     "sti. Brug så forstørrelsesglasset på raketten for at tænde lunten."},
    {0,
     "Geneva mistede sin madkasse for længe siden. ### Når du er kommet forbi gedehamsene, følger "  // 18
     "du den øvre sti op til toppen af klippen og tager Genevas madkasse. Giv den til Geneva på "
     "hendes veranda."},
    {0,
     "Et egern bliver ved med at hoppe på detonatorens håndtag. ### I lysningen trykker du på "  // 19
     "kassefælden for at stille den op og lægger så småkagen fra Geneva i den som madding. Når "
     "egernet kommer for at spise småkagen, trækker du i snoren."},
    {0,
     "Pengeskabet er låst. ### Når egernet er fanget, bruger du dynamitten fra stenskabet på "  // 20
     "pengeskabets løse ledninger. Gå så hen til skrænten over bækken, og tryk detonatorens "
     "håndtag ned."},
    {0,
     "Det gamle fotografi har bitte lille skrift på. ### Vælg det gamle fotografi fra pengeskabet "  // 21
     "i tasken, og brug forstørrelsesglasset på det."},
    {0,
     "Der sidder noget fast i drømmefangeren. ### Tag smykketangen fra klippen ved "  // 22
     "udsigtspunktet, og brug den på drømmefangeren, der hænger i vindklokken ved "
     "skovfogedstationen."},
    {0,
     "Hulepindsvinet af støbejern vil ikke åbne sig. ### Klatr ned ad stigen for enden af den "  // 23
     "øvre sti til tunnelerne, og klatr op gennem den tredje lem fra venstre til den hemmelige ø. "
     "Tag hulepindsvinepiggen, vælg hulepindsvinet i tasken, og brug piggen på det lille hul i "
     "siden."},
    {0,
     "Grizzlybjørnens pote er låst fast til bjørnen. ### Tag udstopperens nøgle ud af det åbnede "  // 24
     "hulepindsvin af støbejern, og brug den på grizzlybjørnens pote på skovfogedstationen. Tryk "
     "så på poten for at tage den."},
    {0,
     "Eneboeren vil ikke flytte sig fra sin hytte. ### Ved gipsmaskinen på skovfogedstationen "  // 25
     "trykker du på startknappen for at få en ny plade. Tryk grizzlypoten og artefakten ned i "
     "den, tryk på pladen uden at have valgt noget for at tage gipsafstøbningen, og vis afstøbningen til "
     "eneboeren."},
    {0,
     "Kontoret på skovfogedstationen er låst. ### Når eneboeren er stukket af, åbner du døren til "  // 26
     "hans hytte, tager kontornøglen til skovfogedstationen fra væggen derinde og bruger den på "
     "kontordøren."},
    {1, "Pindene på bagsiden af den lille værktøjskasse sidder forkert. ### BILLEDE"},  // 27
    {0,
     "Den lille værktøjskasse kræver en musikkode. ### Tag det foldede papir med symboler fra den "  // 28
     "sidste side i dagbogen, og læg det på kodestenen ved udsigtspunktet."},
    {1, "Spil musikkoden på værktøjskassens tangenter. ### BILLEDE"},  // 29
    {0,
     "Autoværkstedet har ingen strøm. ### Åbn sadeltasken på cyklen ved træet, og tag "  // 30
     "håndsvinget. Brug det på generatoren i værkstedsgården, og tryk så på generatoren for at "
     "dreje håndsvinget."},
    {0,
     "Sodavandsautomaten på værkstedet vil have en tom flaske tilbage. ### Brug stenhammeren fra "  // 31
     "den lille værktøjskasse på stenene omkring sodavandsflasken på andet stykke af den nedre "
     "sti, og tag den tomme sodavandsflaske. Når strømmen er tilsluttet, putter du flasken i "
     "sodavandsautomatens åbning."},
    {0,
     "Vasen er knust. ### Find de fire vaseskår: på første stykke af den nedre sti, i nichen ved "  // 32
     "siden af huleindgangen, inde i den lille værktøjskasse og i stenskabet i kulverten. Vælg "
     "den knuste vase i tasken, sæt de fire skår på plads, og brug så epoxylimen fra "
     "arbejdsbænken på værkstedet på den."},
    {0,
     "Sukkerahornen holder sin saft for sig selv. ### Åbn eneboerens kasse i hans hytte med den "  // 33
     "lille messingnøgle fra sodavandsautomatens fryser, og tag tappetuden. Brug tappetuden på "
     "sukkerahornen."},
    {0,
     "Kolibrifoderautomaten er tom. ### Brug den reparerede vase på spanden under tappetuden for "  // 34
     "at samle ahornsukker, og fyld så vasen i bækken for at lave sukkervand (det virker også at "
     "fylde vand i først). Brug vasen med sukkervand på foderautomaten ved skovfogedstationen."},
    {0,
     "Kolibrien er for hurtig til at se. ### Vælg 35mm-kameraet fra pengeskabet, vend det om, åbn "  // 35
     "bagsiden, og sæt den højfølsomme film fra sodavandsautomatens fryser i. Brug kameraet på "
     "kolibrien ved foderautomaten. Åbn så kameraets bagside igen, tag filmen ud, og læg den i "
     "fremkaldermaskinen på kontoret på skovfogedstationen."},
    {1, "Fjerene på den gyldne vinge har de forkerte farver. ### BILLEDE"},  // 36
    {0,
     "Der hænger noget i skydeskiven. ### Tag pilespidsen ud af den åbnede gyldne vinge, vælg "  // 37
     "bue og pil i tasken, og brug pilespidsen på den. Brug den reparerede bue på skydeskiven i "
     "skoven, og tag så spændet til klatreselen."},
    {0,
     "En giftig svamp vokser på klippevæggen. ### Brug spændet til klatreselen på rebet på toppen "  // 38
     "af klippen, fir dig ned, og tag den giftige svamp fra nichen."},
    {1, "Svampemontren på skovfogedstationen er ufuldstændig. ### BILLEDE"},  // 39
    {0,
     "Kløften er for bred til at komme over. ### Tag håndøksen, der er gemt bag svampemontren, og "  // 40
     "brug den på det gnavede træ ved kløften. Gå tilbage til kløften, så falder træet ned over "
     "den som en bro."},
    {0,
     "Gangstien bag vandfaldet mangler en bro. ### Tag tandhjulshåndtaget fra nichen på den anden "  // 41
     "side af kløften. Brug det på brostyringen ved vandfaldet, og tryk så på styringen for at "
     "hæve broen."},
    {0,
     "Hulen er for mørk til at gå ind i. ### Tag lygtebatteriet fra den skjulte værktøjskasse bag "  // 42
     "vandfaldet. Vælg campinglygten i tasken, vend den om, åbn batterirummet, og brug batteriet "
     "på den."},
    {0,
     "Den hjerteformede lås i hulen vil ikke åbne sig. ### Giv kærlighedsbrevene fra skrivebordet "  // 43
     "i hulen til Geneva, og tag så den anden halvdel af halskæden fra hendes bord. Vælg den "
     "delte hjertehalskæde fra hulen i tasken, og brug den anden halvdel på den. Sæt den hele "
     "hjertehalskæde i hjertelåsen."},
    {0, "Det skjulte rum gemmer på en sidste hemmelighed. ### Tryk på sedlen i hulens skjulte rum."},  // 44
}}};

}  // namespace text
