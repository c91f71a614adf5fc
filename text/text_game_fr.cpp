// French game messages, by message index: colour flag (1 cyan, 0 gold) and text.
// The flags are those of the English table; only the words change. Captions of the story
// sequences take only the text, and 8 and 104 are kept only so that every later index stands.
// French spacing: a no-break space (\u00a0) stands before ; : ! ? » and after «, so that a
// wrapped line never starts with one of them.
#include "text/text_tables.h"

namespace text {

// At namespace scope a const object has internal linkage unless an earlier declaration says
// otherwise. Declaring the table extern first gives the definition below external linkage, so code
// in other source files can refer to it by name and the linker finds this one copy. If neither
// this line nor a header declared it extern, the table would be private to this file and such
// references would fail to link.
extern const GameTable text_game_fr;
const GameTable text_game_fr = {{{
    {0, "Cela ne semble avoir aucun effet."},                                                           // 1
    {0, "Ça ne marchera pas ici."},                                                                     // 2
    {0, "Il ne se passe rien. Autre chose ferait peut-être l’affaire."},                                // 3
    {1, "Le pinceau est pris dans la cire durcie."},                                                    // 4
    {0, "Vous prenez le pinceau enduit de cire fondue."},                                               // 5
    {0, "Le feu brûle déjà bien."},                                                                     // 6
    {1, "La grille du barbecue est posée sur un foyer éteint, prête à servir."},                        // 7
    {0, "Un feu a été allumé sous la grille."},                                                         // 8
    {0, "Vous prenez la clé du bureau du poste forestier."},                                            // 9
    {1, "On dirait qu’un castor a rongé cet arbre."},                                                   // 10
    {1, "On aperçoit une petite corniche de l’autre côté de la gorge, mais elle est bien trop loin."},  // 11
    {1, "Je n’entre pas là-dedans sans lumière\u00a0!"},                                                // 12
    {0, "Vous prenez le champignon vénéneux."},                                                         // 13
    {0, "Vous prenez le galet parfait pour les ricochets."},                                            // 14
    {0, "Vous prenez la manivelle."},                                                                   // 15
    {1, "Il manque la manivelle du générateur."},                                                       // 16
    {0, "Vous prenez la capsule."},                                                                     // 17
    {0, "Vous prenez le canif."},                                                                       // 18
    {1, "Il manque un des champignons de la vitrine."},                                                 // 19
    {0, "Vous prenez la hachette."},                                                                    // 20
    {1, "La porte du bureau est fermée à clé."},                                                        // 21
    {0, "Une lumière bleue a été fixée au sommet du piédestal."},                                       // 22
    {0, "Vous prenez la roue du chariot rouge."},                                                       // 23
    {0, "Vous prenez le guide des champignons vénéneux."},                                              // 24
    {0, "Vous prenez l’arc et la flèche."},                                                             // 25
    {1,
     "La patte remue, mais elle est solidement fixée à l’ours. Il y a une minuscule serrure au "  // 26
     "poignet."},
    {0, "Vous prenez la patte de grizzly."},  // 27
    {0, "Vous prenez le clairon."},           // 28
    {1,
     "Une armée de petits soldats est prête au combat sur la souche. En face, il n’y a personne "  // 29
     "à affronter."},
    {0, "Vous prenez la pile de lanterne."},                                        // 30
    {0, "Vous prenez la pomme de pin en laiton."},                                  // 31
    {0, "Vous déterrez la boîte de la géocache."},                                  // 32
    {1, "Le vase est cassé."},                                                      // 33
    {1, "Il manque des morceaux du vase."},                                         // 34
    {0, "Vous prenez la clé du taxidermiste."},                                     // 35
    {1, "Le porc-épic est solidement fermé. Il y a un petit trou sur son flanc."},  // 36
    {0, "Vous prenez le vase cassé."},                                              // 37
    {0, "Vous prenez le bateau en papier journal."},                                // 38
    {0, "Vous prenez le porc-épic en fonte."},                                      // 39
    {1,
     "Un bateau en papier journal. Il coulerait en un rien de temps si on ne le rendait pas "  // 40
     "étanche."},
    {0, "Vous prenez la dynamite."},                                                                    // 41
    {0, "Vous prenez la fusée d’artifice."},                                                            // 42
    {1, "Pas tant que ces fils font des étincelles\u00a0! La dynamite m’exploserait dans les mains."},  // 43
    {1,
     "Les fils dénudés n’arrêtent pas de faire des étincelles. Quelque chose doit actionner "  // 44
     "le détonateur."},
    {0, "Vous prenez la cire de paraffine durcie."},                                                     // 45
    {0, "La cabine est pleine de vieilles cartes routières et de papiers de bonbons."},                  // 46
    {0, "Un solide appareil photo 35 mm. La pellicule se met à l’arrière."},                             // 47
    {1, "L’arrière de l’appareil est ouvert, mais il n’y a pas de pellicule dedans."},                   // 48
    {0, "Une lanterne de camping. La pile se met à l’arrière."},                                         // 49
    {1, "Le compartiment à pile est vide."},                                                             // 50
    {0, "Vous prenez la lanterne de camping."},                                                          // 51
    {1, "La sève d’érable goutte lentement dans le seau. Il me faut un récipient pour la recueillir."},  // 52
    {0, "Le vase contient maintenant du bon sucre d’érable."},                                           // 53
    {0, "Le vase contient maintenant de l’eau sucrée. Les colibris adorent ça\u00a0!"},                  // 54
    {0, "Le cygne s’envole, vexé, et se pose au milieu du ruisseau. La voie est libre\u00a0!"},          // 55
    {0, "Vous prenez la boîte à goûter de Geneva."},                                                     // 56
    {1,
     "La corde est bien attachée, mais il me faudrait une boucle de baudrier pour descendre "  // 57
     "sans risque."},
    {1, "Une vieille bouteille de soda est coincée entre les rochers."},  // 58
    {1,
     "La fusée est dans la bouteille, pointée droit sur le nid de frelons. Reste à allumer "  // 59
     "la mèche."},
    {1, "Un essaim de frelons furieux garde le chemin. Pas question de passer près de ce nid\u00a0!"},  // 60
    {0, "Vous prenez le morceau de vase."},                                                             // 61
    {0, "Vous prenez le nichoir."},                                                                     // 62
    {1,
     "Une balise de crue se dresse sur les rochers, de l’autre côté de l’eau. Son poussoir "  // 63
     "est bien trop loin."},
    {0, "Vous prenez la loupe."},                                                                        // 64
    {1, "La moitié d’un collier au cœur brisé. L’autre moitié doit bien être quelque part."},            // 65
    {0, "Vous prenez la longue barre de métal."},                                                        // 66
    {0, "Vous prenez la poignée d’engrenage."},                                                          // 67
    {1, "Un tas de rochers bloque le chemin. Ils sont bien trop lourds pour être déplacés à la main."},  // 68
    {1,
     "Quelque chose est tissé au centre de l’attrape-rêves. Les fils sont trop solides pour "  // 69
     "être cassés à la main."},
    {0, "Vous coupez les fils et prenez l’artefact."},                                                 // 70
    {1, "La mangeoire à colibris est vide."},                                                          // 71
    {1, "Les colibris n’en voudront pas. Ils aiment les choses sucrées."},                             // 72
    {1, "Un colibri virevolte autour de la mangeoire, bien trop vite pour que l’œil le suive."},       // 73
    {0, "Vous sortez la pellicule impressionnée de l’appareil photo."},                                // 74
    {0, "Vous prenez la pointe de flèche."},                                                           // 75
    {0, "Vous prenez l’aile dorée."},                                                                  // 76
    {1, "Les engrenages ne bougent pas. Il manque la poignée qui les fait tourner."},                  // 77
    {1, "La passerelle derrière la cascade s’arrête dans le vide. Le pont est baissé."},               // 78
    {1, "La poignée cliquette, mais rien ne se passe. Le garage n’a pas de courant."},                 // 79
    {0, "Vous prenez la pellicule haute sensibilité."},                                                // 80
    {0, "Vous prenez le chalumeau d’érable."},                                                         // 81
    {1, "La boîte est fermée par un petit cadenas en laiton."},                                        // 82
    {0, "Vous prenez la petite clé en laiton."},                                                       // 83
    {0, "Vous prenez les photos haute vitesse."},                                                      // 84
    {0, "Une machine à développer les photos. Il y a une fente pour la pellicule."},                   // 85
    {1, "Cette pellicule n’a pas encore servi. Il n’y a rien à développer."},                          // 86
    {1, "La flèche n’a pas de pointe. Elle ne volerait jamais droit."},                                // 87
    {0, "Vous sortez la vieille clé du bateau."},                                                      // 88
    {1, "La grille est solidement fermée."},                                                           // 89
    {0, "Vous prenez la bouteille de soda vide."},                                                     // 90
    {1, "Il manque une roue au chariot."},                                                             // 91
    {0, "Vous prenez le petit coffre à outils."},                                                      // 92
    {0, "Vous prenez le marteau de géologue."},                                                        // 93
    {0, "Vous prenez le papier plié couvert de symboles."},                                            // 94
    {1, "D’étranges symboles sont gravés dans la pierre. Ils doivent bien signifier quelque chose."},  // 95
    {0, "Vous prenez la colle époxy."},                                                                // 96
    {0, "La boucle glisse le long de la corde. Vous prenez la boucle de baudrier de rappel."},         // 97
    {1, "Une cible de tir à l’arc est accrochée haut dans les arbres. Quelque chose pend dessous."},   // 98
    {1, "Le fil de pêche est solidement noué autour de la branche."},                                  // 99
    {1, "Le ruisseau s’écoule tout droit par une brèche dans le barrage."},                            // 100
    {1,
     "Un gros rocher est tombé près de la brèche du barrage. Il est trop lourd pour être "  // 101
     "poussé à la main."},
    {1, "Si je coupe le fil maintenant, la clé tombera droit dans le ruisseau."},                // 102
    {1, "Une clé pend à un fil de pêche, au-dessus de l’eau, loin de la rive."},                 // 103
    {0, "Il ne se passe rien."},                                                                 // 104
    {0, "Le piston remonte d’un coup. Il ne se passe rien."},                                    // 105
    {0, "Vous prenez le piquant de porc-épic."},                                                 // 106
    {0, "Vous prenez le détecteur de géocache."},                                                // 107
    {0, "Le plâtre mou tremblote. Il est prêt pour une empreinte."},                             // 108
    {1, "Le plateau est vide. La machine doit d’abord sortir une nouvelle plaque."},             // 109
    {1, "La plaque porte déjà deux empreintes. Il n’y a plus de place."},                        // 110
    {0, "Vous prenez le moulage en plâtre."},                                                    // 111
    {1, "Le piège est tendu. Il lui faut maintenant un appât."},                                 // 112
    {0, "L’écureuil est pris, sain et sauf, et pas franchement ravi."},                          // 113
    {0, "Les fils ne font plus d’étincelles. On peut les manipuler sans danger maintenant."},    // 114
    {0, "Vous prenez l’appareil photo 35 mm."},                                                  // 115
    {0, "Un écureuil n’arrête pas de sauter sur le piston du détonateur."},                      // 116
    {1, "L’écureuil est bien trop vif pour être nourri à la main."},                             // 117
    {0, "L’explosion a renversé le piège et l’écureuil s’est sauvé. Sans rancune, j’espère."},   // 118
    {1, "L’assiette de l’ermite a de la place pour trois capsules."},                            // 119
    {1, "Il manque encore deux capsules dans l’assiette de l’ermite."},                          // 120
    {1, "Plus qu’une capsule et l’assiette de l’ermite sera pleine."},                           // 121
    {0, "L’ermite grogne et fixe son assiette de capsules."},                                    // 122
    {0, "Vous prenez les petits soldats."},                                                      // 123
    {0, "Vous prenez la boîte de pâtée pour chat."},                                             // 124
    {0, "CHATTE PERDUE\u00a0: tigrée et timide, adore le thon. Merci de la ramener à Geneva."},  // 125
    {0, "L’ermite vous tend une poignée de petits soldats."},                                    // 126
    {1, "Le loquet cliquette. L’ermite ne laisse personne approcher de sa cabane."},             // 127
    {0, "L’ermite sursaute à cette vue, puis se calme en ronchonnant."},                         // 128
    {1, "Les portails de la forêt sont fermés à clé."},                                          // 129
    {1, "Une boîte de pâtée pour chat. Aucun chat n’y résiste une fois le couvercle ouvert."},   // 130
    {1,
     "La chatte est coincée dans l’arbre et refuse de descendre. Quelque chose d’appétissant "  // 131
     "la tenterait peut-être."},
    {0, "Vous prenez la pince de bijoutier."},                                                          // 132
    {0, "Vous prenez les lettres d’amour adressées à Geneva."},                                         // 133
    {1, "La clé est tombée dans le bateau, mais le bateau est échoué sur un haut-fond."},               // 134
    {0, "Le vase est maintenant rempli d’eau du ruisseau."},                                            // 135
    {0, "La bouteille de soda est maintenant remplie d’eau du ruisseau."},                              // 136
    {0, "Ici, le bateau partirait à la dérive. Il lui faut un meilleur endroit pour flotter."},         // 137
    {0, "L’eau froide du ruisseau dévale dans le ponceau."},                                            // 138
    {0, "L’eau du ruisseau est fraîche et limpide."},                                                   // 139
    {0, "Je pourrais remplir quelque chose avec cette eau."},                                           // 140
    {0, "L’eau est bien trop froide pour se baigner aujourd’hui."},                                     // 141
    {0, "Vous prenez le morceau de bois."},                                                             // 142
    {0, "Des lignes et des chevilles sont gravées dans le bois. On dirait le plan de quelque chose."},  // 143
    {0, "Un panneau peint à la main\u00a0: «\u00a0VISITEURS INTERDITS. CAPSULES BIENVENUES.\u00a0»"},   // 144
    {0, "Le détecteur a trouvé une géocache juste ici\u00a0!"},                                         // 145
    {0, "Le point clignotant montre où je me trouve en ce moment."},                                    // 146
    {0, "La géocache est cachée quelque part par ici."},                                                // 147
    {0, "Vous prenez la vieille photographie."},                                                        // 148
    {1,
     "Une vieille photographie. Il y a une écriture minuscule en bas, bien trop petite pour "  // 149
     "être lue."},
    {0,
     "Sous la loupe, la légende dit\u00a0: «\u00a0La nuit où les empreintes de patte géantes "  // 150
     "sont apparues, l’ermite a fui à l’autre bout de la vallée.\u00a0»"},
    {0, "Des initiales sont gravées dans la roche\u00a0: G, M et quelques autres."},            // 151
    {0, "Une vieille lampe à huile, éteinte depuis longtemps."},                                // 152
    {0, "Des dessins à la craie du ruisseau, de la cascade et du vieux portail de la forêt."},  // 153
    {0, "Vous prenez le collier au cœur brisé."},                                               // 154
    {0, "J’entends un chat miauler quelque part dehors."},                                      // 155
    {0, "Geneva a le cœur brisé. Sa chatte tigrée a disparu."},                                 // 156
    {0, "Vous prenez l’ouvre-boîte."},                                                          // 157
    {0,
     "Un avis de recherche délavé\u00a0: «\u00a0RECHERCHÉE pour farces le long du "  // 158
     "ruisseau\u00a0: la Bande du Ruisseau. Récompense\u00a0: une limonade.\u00a0»"},
    {0,
     "Un vieux journal\u00a0: «\u00a0Des balises de crue installées le long du ruisseau. Un "  // 159
     "coup sur le poussoir déclenche l’alarme.\u00a0»"},
    {1, "Un creux en forme de cœur est taillé dans la roche. Quelque chose doit s’y loger."},  // 160
    {1,
     "«\u00a0Tu as retrouvé ma chatte\u00a0! Merci, mon petit. J’étais morte "  // 161
     "d’inquiétude.\u00a0»"},
    {1,
     "«\u00a0Quand j’avais ton âge, je passais tous mes étés dans ces bois avec mes "  // 162
     "meilleurs amis.\u00a0»"},
    {1,
     "«\u00a0On s’appelait la Bande du Ruisseau. On construisait des cabanes et on se "  // 163
     "laissait des énigmes partout dans la vallée.\u00a0»"},
    {1,
     "«\u00a0Il y avait Moses, le plus courageux de nous tous. Il grimpait à n’importe quel "  // 164
     "arbre et réparait tout ce qui avait des roues.\u00a0»"},
    {1,
     "«\u00a0Lui et moi, nous étions inséparables. Tout le monde disait qu’on se marierait "  // 165
     "un jour.\u00a0»"},
    {1, "«\u00a0Puis un automne, sa famille a déménagé, et la bande s’est dispersée.\u00a0»"},  // 166
    {1,
     "«\u00a0Je n’ai pas franchi le vieux portail de la forêt depuis des années. Mes genoux "  // 167
     "ne sont plus ce qu’ils étaient.\u00a0»"},
    {1,
     "«\u00a0Mais toi, tu as de bons yeux. Tu pourras peut-être retrouver ce que nous avons "  // 168
     "laissé là-bas.\u00a0»"},
    {1, "«\u00a0Tiens, tu en auras besoin pour passer le portail.\u00a0»"},            // 169
    {1, "Geneva vous tend une vieille clé en fer."},                                   // 170
    {1, "«\u00a0Allez, file\u00a0! Et fais bien attention près du ruisseau.\u00a0»"},  // 171
    {0,
     "Geneva sourit. «\u00a0Quand j’avais ton âge, j’ai perdu ma boîte à goûter là-haut sur "  // 172
     "les falaises. Je me demande si elle y est encore.\u00a0»"},
    {1, "La grille est fermée. Elle ne s’ouvre pas d’ici."},  // 173
    {1,
     "Le bouton ne tourne pas. Une petite étiquette indique\u00a0: «\u00a0S’ouvre quand "  // 174
     "l’alarme de crue retentit.\u00a0»"},
    {1, "Un grand érable à sucre. Avec un chalumeau, je pourrais recueillir sa sève."},  // 175
    {1, "Le cadenas du coffre-fort ne bouge pas."},                                      // 176
    {1, "La machine a une fente pour le retour des bouteilles vides."},                  // 177
    {1, "L’école est finie, et l’été est enfin arrivé dans la vallée."},                 // 178
    {1,
     "Notre voisine Geneva habite la maison d’à côté depuis toujours. Elle connaît chaque "  // 179
     "sentier des bois."},
    {1, "Mais ce matin, quelque chose ne va pas. Un chat pleure quelque part dehors..."},    // 180
    {0, "La chatte est remontée dans l’arbre. Cette fois, elle a l’air ravie d’y rester."},  // 181
    {1,
     "«\u00a0Ma vieille boîte à goûter\u00a0! Je l’avais laissée sur les falaises le dernier "  // 182
     "été où la bande était réunie.\u00a0»"},
    {1, "«\u00a0Ça alors, quelque chose cliquette encore dedans. Voyons voir...\u00a0»"},  // 183
    {1,
     "«\u00a0Ma moitié du collier au cœur\u00a0! C’est Moses qui me l’avait offerte. Il a "  // 184
     "gardé l’autre moitié, pour qu’on soit toujours liés.\u00a0»"},
    {1,
     "«\u00a0Il avait promis de m’écrire après son départ. J’ai attendu, attendu, mais pas "  // 185
     "une seule lettre n’est jamais arrivée.\u00a0»"},
    {1,
     "«\u00a0Tu dois avoir faim après toute cette escalade. Prends un biscuit, tout juste "  // 186
     "sorti du four.\u00a0»"},
    {1,
     "«\u00a0Mais garde-le bien emballé. Les écureuils les sentent à des "  // 187
     "kilomètres\u00a0!\u00a0»"},
    {1,
     "La boîte cliquette mais reste fermée. Il manque l’un des poids en pomme de pin de sa "  // 188
     "chaîne."},
    {0, "Le voyant de l’alarme de crue est allumé."},                                   // 189
    {0, "Geneva soupire. «\u00a0Moses m’avait toujours promis de m’écrire...\u00a0»"},  // 190
    {0,
     "La pièce secrète est poussiéreuse et silencieuse. Personne n’est venu ici depuis des "  // 191
     "années."},
    {1, "Plus loin, il fait noir comme dans un four. Je ne m’aventure pas plus avant."},      // 192
    {0, "Un rai de lumière du jour tombe de tout là-haut."},                                  // 193
    {1, "«\u00a0Ces lettres sont de Moses\u00a0! Où donc les as-tu trouvées\u00a0?\u00a0»"},  // 194
    {1,
     "«\u00a0Il les avait cachées dans notre vieille grotte, le repaire secret de la bande. "  // 195
     "Il a dû penser que j’irais voir là-bas.\u00a0»"},
    {1,
     "«\u00a0Il écrit qu’il m’attendra, le temps qu’il faudra... Et je n’y suis jamais "  // 196
     "retournée.\u00a0»"},
    {1,
     "L’appareil contient une pellicule haute sensibilité. Reste à trouver quelque chose de "  // 197
     "rapide à photographier."},
    {1, "Cette note sonne faux. Quelque chose à l’arrière du coffre à outils doit être mal placé."},  // 198
    {1, "«\u00a0Moses\u00a0? C’est vraiment toi\u00a0? Après toutes ces années\u00a0?\u00a0»"},       // 199
    {1,
     "Moses est revenu vivre dans la vallée au printemps dernier. Depuis, il espère "  // 200
     "croiser Geneva."},
    {1,
     "«\u00a0Je crois que je vais faire un tour en voiture avec un vieil ami. Je t’ai laissé "  // 201
     "quelque chose sur ma table. Ça va avec l’autre moitié.\u00a0»"},
    {1,
     "Dans la pièce secrète se cache une note, signée par tous les membres de la Bande du Ruisseau."},  // 202
    {1,
     "«\u00a0À qui trouvera ceci\u00a0: tu as résolu toutes les énigmes que nous avons "  // 203
     "laissées dans la vallée. Tu fais donc partie des nôtres.\u00a0»"},
    {1,
     "«\u00a0Prends bien soin des bois, du ruisseau et de tous leurs secrets. Ils sont à toi "  // 204
     "maintenant.\u00a0»"},
    {1,
     "Tout en bas, un vieux pick-up cahote sur la route de la vallée, avec Geneva et Moses "  // 205
     "côte à côte."},
    {1, "Après cinquante ans, les deux moitiés du cœur sont enfin réunies."},                     // 206
    {1, "Quant à moi, il me reste encore tout un été à explorer."},                               // 207
    {1, "Bienvenue dans la Bande du Ruisseau\u00a0!"},                                            // 208
    {0, "Une assiette de biscuits tout frais. Ce serait impoli d’en prendre un sans demander."},  // 209
    {0, "Clic\u00a0! La clé déverrouille la patte."},                                             // 210
    {0,
     "Cet écureuil ferait n’importe quoi pour un biscuit. Si seulement je pouvais l’attraper "  // 211
     "pendant qu’il mange..."},
    {0,
     "L’écureuil a recommencé à sauter sur le piston. Heureusement qu’il ne reste plus rien "  // 212
     "à faire sauter."},
    {0, "La sacoche est vide."},                                                                     // 213
    {0, "On dirait que quelqu’un s’est servi de cette bouteille pour lancer des feux d’artifice."},  // 214
}}};

}  // namespace text
