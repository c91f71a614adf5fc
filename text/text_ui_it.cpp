// Italian interface labels, by label number. The desktop builds show the "click" twins 41 to 48,
// 53, 54 and 55 in place of the touch labels; label 19 keeps "0000" where the hint wait goes.
#include "text/text_tables.h"

namespace text {

extern const UiTable text_ui_it;
const UiTable text_ui_it = {{{
    "Gioca",               // 1 (not shown by any screen)
    "Inizia",              // 2
    "Continua",            // 3
    "Altri giochi",        // 4
    "Opzioni",             // 5
    "Azzera partita",      // 6
    "Scegli lingua",       // 7
    "Crediti",             // 8
    "Indizio",             // 9
    "Mostra soluzione",    // 10
    "Nascondi soluzione",  // 11 (not shown by any screen)
    "Volume musica",       // 12
    "Audio",               // 13 (not shown by any screen)
    "Volume effetti",      // 14
    "Menu principale",     // 15
    "OK",                  // 16
    "Annulla",             // 17
    "Tocca un titolo qui sotto per giocare a un’altra avventura di Hollowquill Games!",  // 18
    "Prossimo indizio disponibile tra 0000",                                             // 19
    "Indietro",                  // 20 (not shown by any screen)
    "Avanti",                    // 21 (not shown by any screen)
    "Precedente",                // 22 (not shown by any screen)
    "Grazie per aver giocato!",  // 23
    "Caricamento...",            // 24 (not shown by any screen)
    "Altri giochi",              // 25 (not shown by any screen)
    "Visita il nostro sito",     // 26 (not shown by any screen)
    "Valuta questo gioco",       // 27 (not shown by any screen)
    "Chiudi",                    // 28 (not shown by any screen)
    "Istruzioni",                // 29
    "Pagina",                    // 30 (not shown by any screen)
    "Lingua",                    // 31 (not shown by any screen)
    "Tocca il pulsante Home per accedere ai controlli audio e scegliere un’altra lingua in Opzioni.",  // 32
    "Tocca i punti interessanti per raccogliere indizi e oggetti utili.",                              // 33
    "Tocca per aprire o chiudere la borsa. Apri la borsa per accedere a inventario, diario, "          // 34
    "indizi e mappa.",
    "Tocca la lente d’ingrandimento per avere indizi e vedere le soluzioni degli enigmi.",   // 35
    "Tocca la mappa per vedere tutte le zone che hai visitato e la tua posizione attuale.",  // 36
    "Tocca il diario per leggere la tua guida e rivedere gli indizi che hai trovato.",   // 37 (not shown by
                                                                                         // any screen)
    "Tocca gli oggetti nella borsa per selezionarli e usarli nel gioco.",                // 38
    "Tocca nella direzione in cui vuoi andare. Tocca la parte bassa dello schermo per "  // 39
    "tornare indietro.",
    "Impostazioni",  // 40 (not shown by any screen)
    "Fai clic sul pulsante Home per accedere ai controlli audio e scegliere un’altra lingua "  // 41
    "in Opzioni.",
    "Fai clic sui punti interessanti per raccogliere indizi e oggetti utili.",            // 42
    "Fai clic per aprire o chiudere la borsa. Apri la borsa per accedere a inventario, "  // 43
    "diario, indizi e mappa.",
    "Fai clic sulla lente d’ingrandimento per avere indizi e vedere le soluzioni degli enigmi.",   // 44
    "Fai clic sulla mappa per vedere tutte le zone che hai visitato e la tua posizione attuale.",  // 45
    "Fai clic sul diario per leggere la tua guida e rivedere gli indizi che hai trovato.",  // 46 (not shown
                                                                                            // by any screen)
    "Fai clic sugli oggetti nella borsa per selezionarli e usarli nel gioco.",              // 47
    "Fai clic nella direzione in cui vuoi andare. Fai clic sulla parte bassa dello schermo "  // 48
    "per tornare indietro.",
    "Hai trovato un Super Oggetto!",                                                          // 49
    "Gli oggetti dell’inventario segnati con questa icona si possono esaminare e combinare "  // 50
    "con altri oggetti.",
    "Tocca qui per continuare.",                                                            // 51
    "Alcuni Super Oggetti si possono osservare da più angolazioni. Tocca questo pulsante "  // 52
    "per cambiare visuale.",
    "Prova queste altre fantastiche app di Hollowquill Games!",                          // 53
    "Fai clic qui per continuare.",                                                      // 54
    "Alcuni Super Oggetti si possono osservare da più angolazioni. Fai clic su questo "  // 55
    "pulsante per cambiare visuale.",
}}};

}  // namespace text
