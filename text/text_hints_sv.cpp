// Swedish hints, by hint number: kind (0 text, 1 picture) and "problem ### solution".
// A kind 1 hint shows its picture as the solution, so its solution text is only the placeholder
// word "BILD". Kinds are the same in every language.
#include "text/text_tables.h"

namespace text {

// Supplies the Swedish text for the same 44 numbered hints as the other language tables, as
// constant data that nothing here modifies. A hint number selects the same puzzle in each of these
// tables, so switching language changes the words but not which hint is shown or whether it is a
// picture. Both halves of a hint travel in a single string and are told apart only by the marker
// inside it. The separate extern declaration lets the const table be named from other source
// files; dropping it would leave the table with internal linkage unless an included header already
// declares it.
extern const HintTable text_hints_sv;
// The three opening braces enclose the nested layers of the table type and each row then adds a
// pair of its own, so the closing braces must balance them. When editing, keep kind and text
// together: turning a row into a picture means setting 1 and reducing the solution to the
// placeholder, in the other languages as well. Later rows rely on earlier results, as when the
// boat waxed in hint 11 catches the key in 13, floats after the water rises in 15 and delivers it
// in 16. The letters å, ä and ö lie outside ASCII, so saving the file in another encoding can
// change the stored text.
const HintTable text_hints_sv = {{{
    {0,
     "Katten sitter fast i trädet framför huset. ### Ta burken med kattmat från skylten om den "  // 1
     "bortsprungna katten utanför Genevas hus och konservöppnaren från hennes veranda. Välj burken "
     "i väskan, välj sedan konservöppnaren och tryck på burken för att öppna den. Ge den öppnade "
     "burken med kattmat till katten i trädet."},
    {0,
     "Geneva är förkrossad: hennes katt har försvunnit. ### När du har den randiga katten går du "  // 2
     "till Genevas veranda och ger katten till henne."},
    {0,
     "Skogsgrindarna är låsta. ### Ta grindnyckeln som Geneva räcker fram på sin veranda och "  // 3
     "använd den på skogsgrindarna."},
    {0,
     "En stenhög blockerar stigen i skogen bortom lusthuset. ### Ta den långa metallstången som "  // 4
     "ligger utanför kulverten och använd den på stenhögen för att bända undan stenarna."},
    {0,
     "Eremiten vill inte ge dig något. ### Eremiten samlar på kapsyler. Hitta alla tre: en i "  // 5
     "läskbacken på första delen av den övre stigen, en som glittrar i det grunda vattnet i bäcken "
     "där svanen satt och en i nischen bredvid grottans ingång. Ge dem till eremiten en i taget "
     "och ta sedan leksakssoldaterna som han räcker fram."},
    {0,
     "Leksakssoldaterna på den gamla stubben har ingen att slåss mot. ### Använd eremitens "  // 6
     "leksakssoldater på den gamla stubben i skogen."},
    {0,
     "En svan blockerar stigen vid bäcken. ### När leksakssoldaterna står på stubben öppnar sig "  // 7
     "lådan bredvid. Ta signalhornet ur lådan och använd det på svanen."},
    {0,
     "Något är gömt i skogen bortom svanen. ### Vid korsningen bortom svanen trycker du på "  // 8
     "gåslådan för att bända loss brädorna. Tryck på den igen och ta fågelholken."},
    {1, "Fågelholken är låst med en kod. ### BILD"},  // 9
    {0,
     "Eldstaden är kall. ### Använd förstoringsglaset från fågelholken på grillgallret vid "  // 10
     "eldstaden. Det samlar solljuset och tänder elden."},
    {0,
     "Tidningsbåten skulle sjunka. ### Öppna pickupen i verkstaden och ta det stelnade "  // 11
     "paraffinvaxet ur förarhytten. Lägg det på grillgallret vid eldstaden och tänd elden med "
     "förstoringsglaset. Ta upp penseln som är täckt av smält vax ur grytan, välj tidningsbåten i "
     "väskan och använd penseln på den."},
    {0,
     "En geocache ligger nergrävd någonstans i dalen. ### Ta geocache-sökaren från "  // 12
     "skogvaktarstationen. På slänten ovanför bäcken väljer du sökaren i väskan och trycker på "
     "zoomknappen. Tryck sedan på grävplatsen, sopa undan löven och ta geocache-burken."},
    {0,
     "En nyckel hänger i en fiskelina över bäcken. ### Öppna geocache-burken i väskan och ta "  // 13
     "mässingskotten. Använd den på kedjan till knivlådan på skogvaktarstationen och ta "
     "fickkniven. Sätt den vaxförseglade tidningsbåten på vattnet under nyckeln och använd sedan "
     "fickkniven på fiskelinan där den är knuten vid trädet. Nyckeln faller ner i båten."},
    {0,
     "Översvämningslarmet måste utlösas. ### Ta den perfekta smörgåsstenen från återvändsgränden "  // 14
     "i skogen bortom svanen. Kasta den på översvämningsfyren som står i bäcken."},
    {0,
     "Bäcken är för grund för att bära båten. ### Efter översvämningslarmet öppnar du luckan på "  // 15
     "översvämningsfyren vid trappan och tar det röda kärrhjulet. Sätt det på kärran på slänten "
     "ovanför bäcken: kärran rullar ner och tappar sin sten vid dammen. Använd sedan den långa "
     "metallstången på stenen för att bända in den i dammen."},
    {0,
     "Gallret i kulverten är låst. ### När båten har fört nyckeln ner till gallret i kulverten "  // 16
     "tar du den gamla nyckeln ur båten och använder den på gallret."},
    {0,
     "Bålgetingar blockerar den övre stigen. ### Ta flaskraketen från stenskåpet inne i kulverten "  // 17
     "och sätt den i läskflaskan som sitter fast mellan stenarna på andra delen av den nedre "
     "stigen. Använd sedan förstoringsglaset på raketen för att tända stubinen."},
    {0,
     "Geneva tappade bort sin matlåda för länge sedan. ### När du har tagit dig förbi bålgetingarna "  // 18
     "följer du den övre stigen upp till klippans topp och tar Genevas matlåda. Ge den till Geneva på hennes "
     "veranda."},
    {0,
     "En ekorre hoppar hela tiden på detonatorns handtag. ### I gläntan trycker du på lådfällan "  // 19
     "för att ställa upp den och lägger sedan kakan från Geneva i den som bete. När ekorren "
     "kommer för att äta kakan drar du i snöret."},
    {0,
     "Kassaskåpet är låst. ### När ekorren är fångad använder du dynamiten från stenskåpet på "  // 20
     "kassaskåpets lösa ledningar. Gå sedan till slänten ovanför bäcken och tryck ner detonatorns "
     "handtag."},
    {0,
     "Det gamla fotografiet har pytteliten text. ### Välj det gamla fotografiet från kassaskåpet "  // 21
     "i väskan och använd förstoringsglaset på det."},
    {0,
     "Något har trasslat in sig i drömfångaren. ### Ta smyckestången från klippan vid "  // 22
     "utsiktsplatsen och använd den på drömfångaren som hänger i vindspelet vid "
     "skogvaktarstationen."},
    {0,
     "Piggsvinet av gjutjärn går inte att öppna. ### Klättra ner för stegen längst bort på den "  // 23
     "övre stigen till tunnlarna och klättra upp genom den tredje luckan från vänster till den "
     "hemliga ön. Ta piggsvinstaggen, välj piggsvinet i väskan och använd taggen på det lilla "
     "hålet i sidan."},
    {0,
     "Grizzlybjörnens tass sitter fastlåst vid björnen. ### Ta uppstopparens nyckel ur det "  // 24
     "öppnade piggsvinet av gjutjärn och använd den på grizzlybjörnens tass på "
     "skogvaktarstationen. Tryck sedan på tassen för att ta den."},
    {0,
     "Eremiten vägrar lämna sin stuga. ### Vid gjutmaskinen på skogvaktarstationen trycker du på "  // 25
     "startknappen för att få en ny platta. Tryck in grizzlytassen och artefakten i den, tryck på "
     "plattan utan att ha valt något föremål för att ta gipsavgjutningen och visa avgjutningen för "
     "eremiten."},
    {0,
     "Kontoret på skogvaktarstationen är låst. ### När eremiten har flytt öppnar du dörren till "  // 26
     "hans stuga, tar kontorsnyckeln till skogvaktarstationen från väggen där inne och använder "
     "den på kontorsdörren."},
    {1, "Pinnarna på baksidan av den lilla verktygslådan sitter fel. ### BILD"},  // 27
    {0,
     "Den lilla verktygslådan behöver en musikkod. ### Ta det hopvikta pappret med symboler från "  // 28
     "sista sidan i dagboken och lägg det på kodstenen vid utsiktsplatsen."},
    {1, "Spela musikkoden på verktygslådans tangenter. ### BILD"},  // 29
    {0,
     "Bilverkstaden har ingen ström. ### Öppna sadelväskan på cykeln vid trädet och ta veven. "  // 30
     "Använd den på generatorn på verkstadsgården och tryck sedan på generatorn för att veva."},
    {0,
     "Läskautomaten i verkstaden vill ha tillbaka en tom flaska. ### Använd stenhammaren från den "  // 31
     "lilla verktygslådan på stenarna runt läskflaskan på andra delen av den nedre stigen och ta "
     "den tomma läskflaskan. När strömmen är på stoppar du in flaskan i läskautomatens öppning."},
    {0,
     "Vasen är trasig. ### Hitta de fyra vasskärvorna: på första delen av den nedre stigen, i "  // 32
     "nischen bredvid grottans ingång, inne i den lilla verktygslådan och i stenskåpet i "
     "kulverten. Välj den trasiga vasen i väskan, sätt dit de fyra skärvorna och använd sedan "
     "epoxilimmet från arbetsbänken i verkstaden på den."},
    {0,
     "Sockerlönnen håller saven för sig själv. ### Öppna eremitens låda i hans stuga med den "  // 33
     "lilla mässingsnyckeln från läskautomatens frys och ta tappröret. Använd tappröret på "
     "sockerlönnen."},
    {0,
     "Kolibrimataren är tom. ### Använd den lagade vasen på hinken under tappröret för att samla "  // 34
     "lönnsocker och fyll sedan vasen i bäcken för att göra sockervatten (det går också bra att "
     "fylla den med vatten först). Använd vasen med sockervatten på mataren vid "
     "skogvaktarstationen."},
    {0,
     "Kolibrin är för snabb för att synas. ### Välj 35mm-kameran från kassaskåpet, vänd på den, "  // 35
     "öppna baksidan och ladda den högkänsliga filmen från läskautomatens frys. Använd kameran på "
     "kolibrin vid mataren. Öppna sedan kamerans baksida igen, ta ut filmen och lägg den i "
     "framkallningsmaskinen på skogvaktarkontoret."},
    {1, "Fjädrarna på den gyllene vingen har fel färger. ### BILD"},  // 36
    {0,
     "Något hänger i måltavlan. ### Ta pilspetsen ur den öppnade gyllene vingen, välj pil och "  // 37
     "båge i väskan och använd pilspetsen på den. Använd den lagade bågen på måltavlan i skogen "
     "och ta sedan spännet till klätterselen."},
    {0,
     "En giftig svamp växer i klippväggen. ### Använd spännet till klätterselen på repet uppe på "  // 38
     "klippan, fira dig ner och ta den giftiga svampen från nischen."},
    {1, "Svampmontern på skogvaktarstationen är ofullständig. ### BILD"},  // 39
    {0,
     "Ravinen är för bred att ta sig över. ### Ta handyxan som är gömd bakom svampmontern och "  // 40
     "använd den på det gnagda trädet vid ravinen. Gå tillbaka till ravinen, så faller trädet "
     "över den som en bro."},
    {0,
     "Gångvägen bakom vattenfallet behöver en bro. ### Ta kugghjulshandtaget från nischen på "  // 41
     "andra sidan ravinen. Använd det på brons reglage vid vattenfallet och tryck sedan på "
     "reglaget för att höja bron."},
    {0,
     "Grottan är för mörk att gå in i. ### Ta lyktbatteriet från den gömda verktygslådan bakom "  // 42
     "vattenfallet. Välj campinglyktan i väskan, vänd på den, öppna facket och använd batteriet "
     "på den."},
    {0,
     "Det hjärtformade låset i grottan går inte att öppna. ### Ge kärleksbreven från skrivbordet "  // 43
     "i grottan till Geneva och ta sedan den andra halvan av halsbandet från hennes bord. Välj "
     "det delade hjärthalsbandet från grottan i väskan och använd den andra halvan på det. Sätt "
     "det hela hjärthalsbandet i hjärtlåset."},
    {0, "Det dolda rummet gömmer en sista hemlighet. ### Tryck på lappen i grottans dolda rum."},  // 44
}}};

}  // namespace text
