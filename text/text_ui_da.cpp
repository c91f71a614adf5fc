// Danish interface labels, by label number. The desktop builds show the "Click" twins 41 to 48,
// 53, 54 and 55 in place of the touch labels; label 19 keeps "0000" where the hint wait goes.
#include "text/text_tables.h"

namespace text {

extern const UiTable text_ui_da;
const UiTable text_ui_da = {{{
    "Spil",             // 1 (not shown by any screen)
    "Start",            // 2
    "Fortsæt",          // 3
    "Andre spil",       // 4
    "Indstillinger",    // 5
    "Nulstil spil",     // 6
    "Vælg sprog",       // 7
    "Medvirkende",      // 8
    "Tip",              // 9
    "Vis løsning",      // 10
    "Skjul løsning",    // 11 (not shown by any screen)
    "Musiklydstyrke",   // 12
    "Lyd",              // 13 (not shown by any screen)
    "Effektlydstyrke",  // 14
    "Hovedmenu",        // 15
    "OK",               // 16
    "Annuller",         // 17
    "Tryk på en titel nedenfor for at spille et andet eventyr fra Hollowquill Games!",  // 18
    "Næste tip tilgængeligt om 0000",                                                   // 19
    "Tilbage",                 // 20 (not shown by any screen)
    "Næste",                   // 21 (not shown by any screen)
    "Forrige",                 // 22 (not shown by any screen)
    "Tak fordi du spillede!",  // 23
    "Indlæser ...",            // 24 (not shown by any screen)
    "Flere spil",              // 25 (not shown by any screen)
    "Besøg vores hjemmeside",  // 26 (not shown by any screen)
    "Bedøm spillet",           // 27 (not shown by any screen)
    "Luk",                     // 28 (not shown by any screen)
    "Vejledning",              // 29
    "Side",                    // 30 (not shown by any screen)
    "Sprog",                   // 31 (not shown by any screen)
    "Tryk på Hjem-knappen for at indstille lyden og vælge et andet sprog under Indstillinger.",  // 32
    "Tryk på interessante steder for at samle nyttige spor og genstande.",                       // 33
    "Tryk for at åbne eller lukke tasken. Åbn tasken for at se dine genstande, din dagbog, "     // 34
    "tipsene og kortet.",
    "Tryk på forstørrelsesglasset for at få tips og se løsningerne på gåderne.",       // 35
    "Tryk på kortet for at se alle de steder, du har besøgt, og hvor du er lige nu.",  // 36
    "Tryk på dagbogen for at læse din felthåndbog og gennemgå de spor, "  // 37 (not shown by any screen)
    "du har fundet.",
    "Tryk på genstande i tasken for at vælge dem og bruge dem i spillet.",        // 38
    "Tryk i den retning, du vil gå. Tryk nederst på skærmen for at gå tilbage.",  // 39
    "Indstillinger",  // 40 (not shown by any screen)
    "Klik på Hjem-knappen for at indstille lyden og vælge et andet sprog under Indstillinger.",  // 41
    "Klik på interessante steder for at samle nyttige spor og genstande.",                       // 42
    "Klik for at åbne eller lukke tasken. Åbn tasken for at se dine genstande, din dagbog, "     // 43
    "tipsene og kortet.",
    "Klik på forstørrelsesglasset for at få tips og se løsningerne på gåderne.",       // 44
    "Klik på kortet for at se alle de steder, du har besøgt, og hvor du er lige nu.",  // 45
    "Klik på dagbogen for at læse din felthåndbog og gennemgå de spor, "  // 46 (not shown by any screen)
    "du har fundet.",
    "Klik på genstande i tasken for at vælge dem og bruge dem i spillet.",                        // 47
    "Klik i den retning, du vil gå. Klik nederst på skærmen for at gå tilbage.",                  // 48
    "Du har fundet en supergenstand!",                                                            // 49
    "Genstande med dette symbol kan undersøges og kombineres med andre genstande.",               // 50
    "Tryk her for at fortsætte.",                                                                 // 51
    "Nogle supergenstande kan ses fra flere vinkler. Tryk på denne knap for at skifte visning.",  // 52
    "Prøv disse andre fantastiske apps fra Hollowquill Games!",                                   // 53
    "Klik her for at fortsætte.",                                                                 // 54
    "Nogle supergenstande kan ses fra flere vinkler. Klik på denne knap for at skifte visning.",  // 55
}}};

}  // namespace text
