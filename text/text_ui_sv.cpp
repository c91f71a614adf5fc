// Swedish interface labels, by label number. The desktop builds show the "Click" twins 41 to 48,
// 53, 54 and 55 in place of the touch labels; label 19 keeps "0000" where the hint wait goes.
#include "text/text_tables.h"

namespace text {

extern const UiTable text_ui_sv;
const UiTable text_ui_sv = {{{
    "Spela",             // 1 (not shown by any screen)
    "Starta",            // 2
    "Fortsätt",          // 3
    "Andra spel",        // 4
    "Alternativ",        // 5
    "Börja om",          // 6
    "Välj språk",        // 7
    "Medverkande",       // 8
    "Tips",              // 9
    "Visa lösning",      // 10
    "Dölj lösning",      // 11 (not shown by any screen)
    "Musikvolym",        // 12
    "Ljud",              // 13 (not shown by any screen)
    "Ljudeffektsvolym",  // 14
    "Huvudmeny",         // 15
    "OK",                // 16
    "Avbryt",            // 17
    "Tryck på en titel nedan för att spela ett annat äventyr från Hollowquill Games!",  // 18
    "Nästa tips tillgängligt om 0000",                                                  // 19
    "Tillbaka",                  // 20 (not shown by any screen)
    "Nästa",                     // 21 (not shown by any screen)
    "Föregående",                // 22 (not shown by any screen)
    "Tack för att du spelade!",  // 23
    "Laddar …",                  // 24 (not shown by any screen)
    "Fler spel",                 // 25 (not shown by any screen)
    "Besök vår webbplats",       // 26 (not shown by any screen)
    "Betygsätt spelet",          // 27 (not shown by any screen)
    "Stäng",                     // 28 (not shown by any screen)
    "Instruktioner",             // 29
    "Sida",                      // 30 (not shown by any screen)
    "Språk",                     // 31 (not shown by any screen)
    "Tryck på Hem-knappen för att ställa in ljudet och välja ett annat språk under Alternativ.",  // 32
    "Tryck på intressanta ställen för att samla användbara ledtrådar och föremål.",               // 33
    "Tryck för att öppna eller stänga väskan. Öppna väskan för att komma åt dina föremål, "       // 34
    "dagboken, tipsen och kartan.",
    "Tryck på förstoringsglaset för att få tips och se lösningar på gåtorna.",                 // 35
    "Tryck på kartan för att se alla platser du har besökt och var du befinner dig just nu.",  // 36
    "Tryck på dagboken för att läsa din fälthandbok och gå igenom "  // 37 (not shown by any screen)
    "ledtrådarna du har hittat.",
    "Tryck på föremål i väskan för att välja dem och använda dem i spelet.",           // 38
    "Tryck åt det håll du vill gå. Tryck längst ned på skärmen för att gå tillbaka.",  // 39
    "Inställningar",  // 40 (not shown by any screen)
    "Klicka på Hem-knappen för att ställa in ljudet och välja ett annat språk under Alternativ.",  // 41
    "Klicka på intressanta ställen för att samla användbara ledtrådar och föremål.",               // 42
    "Klicka för att öppna eller stänga väskan. Öppna väskan för att komma åt dina föremål, "       // 43
    "dagboken, tipsen och kartan.",
    "Klicka på förstoringsglaset för att få tips och se lösningar på gåtorna.",                 // 44
    "Klicka på kartan för att se alla platser du har besökt och var du befinner dig just nu.",  // 45
    "Klicka på dagboken för att läsa din fälthandbok och gå igenom "  // 46 (not shown by any screen)
    "ledtrådarna du har hittat.",
    "Klicka på föremål i väskan för att välja dem och använda dem i spelet.",                       // 47
    "Klicka åt det håll du vill gå. Klicka längst ned på skärmen för att gå tillbaka.",             // 48
    "Du har hittat ett superföremål!",                                                              // 49
    "Föremål som är märkta med den här symbolen kan undersökas och kombineras med andra föremål.",  // 50
    "Tryck här för att fortsätta.",                                                                 // 51
    "Vissa superföremål kan ses från flera vinklar. Tryck på den här knappen för att byta vy.",     // 52
    "Prova de här andra fina apparna från Hollowquill Games!",                                      // 53
    "Klicka här för att fortsätta.",                                                                // 54
    "Vissa superföremål kan ses från flera vinklar. Klicka på den här knappen för att byta vy.",    // 55
}}};

}  // namespace text
