// Norwegian Bokmål interface labels, by label number. The desktop builds show the "Click" twins 41 to 48,
// 53, 54 and 55 in place of the touch labels; label 19 keeps "0000" where the hint wait goes.
#include "text/text_tables.h"

namespace text {

extern const UiTable text_ui_nb;
const UiTable text_ui_nb = {{{
    "Spill",           // 1 (not shown by any screen)
    "Start",           // 2
    "Fortsett",        // 3
    "Andre spill",     // 4
    "Innstillinger",   // 5
    "Start på nytt",   // 6
    "Velg språk",      // 7
    "Medvirkende",     // 8
    "Tips",            // 9
    "Vis løsning",     // 10
    "Skjul løsning",   // 11 (not shown by any screen)
    "Musikkvolum",     // 12
    "Lyd",             // 13 (not shown by any screen)
    "Lydeffektvolum",  // 14
    "Hovedmeny",       // 15
    "OK",              // 16
    "Avbryt",          // 17
    "Trykk på en tittel nedenfor for å spille et annet eventyr fra Hollowquill Games!",  // 18
    "Neste tips tilgjengelig om 0000",                                                   // 19
    "Tilbake",                  // 20 (not shown by any screen)
    "Neste",                    // 21 (not shown by any screen)
    "Forrige",                  // 22 (not shown by any screen)
    "Takk for at du spilte!",   // 23
    "Laster ...",               // 24 (not shown by any screen)
    "Flere spill",              // 25 (not shown by any screen)
    "Besøk nettstedet vårt",    // 26 (not shown by any screen)
    "Gi spillet en vurdering",  // 27 (not shown by any screen)
    "Lukk",                     // 28 (not shown by any screen)
    "Instruksjoner",            // 29
    "Side",                     // 30 (not shown by any screen)
    "Språk",                    // 31 (not shown by any screen)
    "Trykk på Hjem-knappen for å justere lyden og velge et annet språk under Innstillinger.",       // 32
    "Trykk på interessante steder for å samle nyttige spor og gjenstander.",                        // 33
    "Trykk for å åpne eller lukke vesken. Åpne vesken for å se gjenstandene, dagboka, tipsene og "  // 34
    "kartet.",
    "Trykk på forstørrelsesglasset for å få tips og se løsninger på gåtene.",          // 35
    "Trykk på kartet for å se alle stedene du har besøkt, og hvor du er akkurat nå.",  // 36
    "Trykk på dagboka for å lese felthåndboka og se over sporene du har "  // 37 (not shown by any screen)
    "funnet.",
    "Trykk på gjenstander i vesken for å velge dem og bruke dem i spillet.",     // 38
    "Trykk i retningen du vil gå. Trykk nederst på skjermen for å gå tilbake.",  // 39
    "Innstillinger",  // 40 (not shown by any screen)
    "Klikk på Hjem-knappen for å justere lyden og velge et annet språk under Innstillinger.",       // 41
    "Klikk på interessante steder for å samle nyttige spor og gjenstander.",                        // 42
    "Klikk for å åpne eller lukke vesken. Åpne vesken for å se gjenstandene, dagboka, tipsene og "  // 43
    "kartet.",
    "Klikk på forstørrelsesglasset for å få tips og se løsninger på gåtene.",          // 44
    "Klikk på kartet for å se alle stedene du har besøkt, og hvor du er akkurat nå.",  // 45
    "Klikk på dagboka for å lese felthåndboka og se over sporene du har "  // 46 (not shown by any screen)
    "funnet.",
    "Klikk på gjenstander i vesken for å velge dem og bruke dem i spillet.",                         // 47
    "Klikk i retningen du vil gå. Klikk nederst på skjermen for å gå tilbake.",                      // 48
    "Du har funnet en supergjenstand!",                                                              // 49
    "Gjenstander merket med dette symbolet kan du undersøke og kombinere med andre gjenstander.",    // 50
    "Trykk her for å fortsette.",                                                                    // 51
    "Noen supergjenstander kan ses fra flere vinkler. Trykk på denne knappen for å bytte visning.",  // 52
    "Prøv disse andre flotte appene fra Hollowquill Games!",                                         // 53
    "Klikk her for å fortsette.",                                                                    // 54
    "Noen supergjenstander kan ses fra flere vinkler. Klikk på denne knappen for å bytte visning.",  // 55
}}};

}  // namespace text
