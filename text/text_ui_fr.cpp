// French interface labels, by label number. The desktop builds show the "click" twins 41 to 48,
// 53, 54 and 55 in place of the touch labels; label 19 keeps "0000" where the hint wait goes.
// French spacing: a no-break space (\u00a0) stands before ; : ! ? » and after «, so that a
// wrapped line never starts with one of them.
#include "text/text_tables.h"

namespace text {

extern const UiTable text_ui_fr;
const UiTable text_ui_fr = {{{
    "Jouer",                    // 1 (not shown by any screen)
    "Commencer",                // 2
    "Continuer",                // 3
    "Autres jeux",              // 4
    "Options",                  // 5
    "Réinitialiser la partie",  // 6
    "Choisir la langue",        // 7
    "Crédits",                  // 8
    "Indice",                   // 9
    "Voir la solution",         // 10
    "Masquer la solution",      // 11 (not shown by any screen)
    "Volume de la musique",     // 12
    "Son",                      // 13 (not shown by any screen)
    "Volume des effets",        // 14
    "Menu principal",           // 15
    "OK",                       // 16
    "Annuler",                  // 17
    "Touchez un titre ci-dessous pour jouer à une autre aventure de Hollowquill Games\u00a0!",  // 18
    "Prochain indice disponible dans 0000",                                                     // 19
    "Retour",                     // 20 (not shown by any screen)
    "Suivant",                    // 21 (not shown by any screen)
    "Précédent",                  // 22 (not shown by any screen)
    "Merci d’avoir joué\u00a0!",  // 23
    "Chargement...",              // 24 (not shown by any screen)
    "Plus de jeux",               // 25 (not shown by any screen)
    "Visitez notre site",         // 26 (not shown by any screen)
    "Notez ce jeu",               // 27 (not shown by any screen)
    "Fermer",                     // 28 (not shown by any screen)
    "Instructions",               // 29
    "Page",                       // 30 (not shown by any screen)
    "Langue",                     // 31 (not shown by any screen)
    "Touchez le bouton Accueil pour accéder aux réglages audio et choisir une autre langue "  // 32
    "dans Options.",
    "Touchez les zones intéressantes pour récolter des indices et des objets utiles.",  // 33
    "Touchez pour ouvrir ou fermer la besace. Ouvrez la besace pour accéder à votre "   // 34
    "inventaire, au carnet, aux indices et à la carte.",
    "Touchez la loupe pour obtenir des indices et voir les solutions des énigmes.",          // 35
    "Touchez la carte pour voir tous les lieux que vous avez visités, ainsi que l’endroit "  // 36
    "où vous êtes.",
    "Touchez le carnet pour lire votre guide et revoir les indices que vous avez trouvés.",  // 37 (not shown
                                                                                             // by any screen)
    "Touchez les objets de votre besace pour les sélectionner et les utiliser dans le jeu.",   // 38
    "Touchez dans la direction où vous voulez aller. Touchez le bas de l’écran pour revenir "  // 39
    "en arrière.",
    "Paramètres",  // 40 (not shown by any screen)
    "Cliquez sur le bouton Accueil pour accéder aux réglages audio et choisir une autre "  // 41
    "langue dans Options.",
    "Cliquez sur les zones intéressantes pour récolter des indices et des objets utiles.",  // 42
    "Cliquez pour ouvrir ou fermer la besace. Ouvrez la besace pour accéder à votre "       // 43
    "inventaire, au carnet, aux indices et à la carte.",
    "Cliquez sur la loupe pour obtenir des indices et voir les solutions des énigmes.",  // 44
    "Cliquez sur la carte pour voir tous les lieux que vous avez visités, ainsi que "    // 45
    "l’endroit où vous êtes.",
    "Cliquez sur le carnet pour lire votre guide et revoir les indices que vous avez "  // 46 (not shown by
                                                                                        // any screen)
    "trouvés.",
    "Cliquez sur les objets de votre besace pour les sélectionner et les utiliser dans le jeu.",  // 47
    "Cliquez dans la direction où vous voulez aller. Cliquez en bas de l’écran pour revenir "     // 48
    "en arrière.",
    "Vous avez trouvé un Super Objet\u00a0!",                                                // 49
    "Les objets de l’inventaire marqués de cette icône peuvent être manipulés et combinés "  // 50
    "avec d’autres objets.",
    "Touchez ici pour continuer.",                                                           // 51
    "Certains Super Objets peuvent être vus sous plusieurs angles. Touchez ce bouton pour "  // 52
    "changer de vue.",
    "Essayez ces autres super applis de Hollowquill Games\u00a0!",                          // 53
    "Cliquez ici pour continuer.",                                                          // 54
    "Certains Super Objets peuvent être vus sous plusieurs angles. Cliquez sur ce bouton "  // 55
    "pour changer de vue.",
}}};

}  // namespace text
