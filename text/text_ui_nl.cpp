// Dutch interface labels, by label number. The desktop builds show the "Click" twins 41 to 48,
// 53, 54 and 55 in place of the touch labels; label 19 keeps "0000" where the hint wait goes.
#include "text/text_tables.h"

namespace text {

extern const UiTable text_ui_nl;
const UiTable text_ui_nl = {{{
    "Spelen",                  // 1 (not shown by any screen)
    "Start",                   // 2
    "Doorgaan",                // 3
    "Andere spellen",          // 4
    "Opties",                  // 5
    "Spel resetten",           // 6
    "Kies taal",               // 7
    "Credits",                 // 8
    "Hint",                    // 9
    "Toon oplossing",          // 10
    "Verberg oplossing",       // 11 (not shown by any screen)
    "Muziekvolume",            // 12
    "Geluid",                  // 13 (not shown by any screen)
    "Volume geluidseffecten",  // 14
    "Hoofdmenu",               // 15
    "OK",                      // 16
    "Annuleren",               // 17
    "Tik hieronder op een titel om nog een avontuur van Hollowquill Games te spelen!",  // 18
    "Volgende hint beschikbaar over 0000",                                              // 19
    "Terug",                     // 20 (not shown by any screen)
    "Volgende",                  // 21 (not shown by any screen)
    "Vorige",                    // 22 (not shown by any screen)
    "Bedankt voor het spelen!",  // 23
    "Laden...",                  // 24 (not shown by any screen)
    "Meer spellen",              // 25 (not shown by any screen)
    "Bezoek onze website",       // 26 (not shown by any screen)
    "Beoordeel dit spel",        // 27 (not shown by any screen)
    "Sluiten",                   // 28 (not shown by any screen)
    "Instructies",               // 29
    "Pagina",                    // 30 (not shown by any screen)
    "Taal",                      // 31 (not shown by any screen)
    "Tik op de Home-knop om het geluid in te stellen en onder Opties een andere taal te kiezen.",    // 32
    "Tik op interessante plekken om nuttige aanwijzingen en voorwerpen te verzamelen.",              // 33
    "Tik om de tas te openen of te sluiten. Open de tas om je voorwerpen, dagboek, hints en kaart "  // 34
    "te bekijken.",
    "Tik op het vergrootglas voor hints en de oplossingen van puzzels.",                 // 35
    "Tik op de kaart om alle plekken te zien die je hebt bezocht, en waar je nu bent.",  // 36
    "Tik op het dagboek om je veldgids te lezen en de aanwijzingen te "  // 37 (not shown by any screen)
    "bekijken die je hebt gevonden.",
    "Tik op voorwerpen in je tas om ze te selecteren en in het spel te gebruiken.",        // 38
    "Tik in de richting waarin je wilt lopen. Tik onderaan het scherm om terug te gaan.",  // 39
    "Instellingen",  // 40 (not shown by any screen)
    "Klik op de Home-knop om het geluid in te stellen en onder Opties een andere taal te kiezen.",  // 41
    "Klik op interessante plekken om nuttige aanwijzingen en voorwerpen te verzamelen.",            // 42
    "Klik om de tas te openen of te sluiten. Open de tas om je voorwerpen, dagboek, hints en "      // 43
    "kaart te bekijken.",
    "Klik op het vergrootglas voor hints en de oplossingen van puzzels.",                 // 44
    "Klik op de kaart om alle plekken te zien die je hebt bezocht, en waar je nu bent.",  // 45
    "Klik op het dagboek om je veldgids te lezen en de aanwijzingen te "  // 46 (not shown by any screen)
    "bekijken die je hebt gevonden.",
    "Klik op voorwerpen in je tas om ze te selecteren en in het spel te gebruiken.",                 // 47
    "Klik in de richting waarin je wilt lopen. Klik onderaan het scherm om terug te gaan.",          // 48
    "Je hebt een Supervoorwerp gevonden!",                                                           // 49
    "Voorwerpen met dit pictogram kun je bekijken, gebruiken en combineren met andere voorwerpen.",  // 50
    "Tik hier om verder te gaan.",                                                                   // 51
    "Sommige Supervoorwerpen kun je van meerdere kanten bekijken. Tik op deze knop om van "          // 52
    "aanzicht te wisselen.",
    "Probeer ook deze andere geweldige apps van Hollowquill Games!",                          // 53
    "Klik hier om verder te gaan.",                                                           // 54
    "Sommige Supervoorwerpen kun je van meerdere kanten bekijken. Klik op deze knop om van "  // 55
    "aanzicht te wisselen.",
}}};

}  // namespace text
