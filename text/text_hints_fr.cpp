// French hints, by hint number: kind (0 text, 1 picture) and "problem ### solution".
// A kind 1 hint shows the picture images/hint_<n>.jpg as its solution, so its solution text is
// only the placeholder word "IMAGE". Kinds are those of the English table.
// French spacing: a no-break space (\u00a0) stands before ; : ! ? » and after «, so that a
// wrapped line never starts with one of them.
#include "text/text_tables.h"

namespace text {

extern const HintTable text_hints_fr;
const HintTable text_hints_fr = {{{
    {0,
     "La chatte est coincée dans l’arbre devant la maison. ### Prenez la boîte de pâtée pour "  // 1
     "chat sur l’affiche de la chatte perdue devant chez Geneva, et l’ouvre-boîte sur son "
     "porche. Sélectionnez la boîte dans la besace, puis sélectionnez l’ouvre-boîte et "
     "touchez la boîte pour l’ouvrir. Donnez la boîte de pâtée ouverte à la chatte dans "
     "l’arbre."},
    {0,
     "Geneva a le cœur brisé\u00a0: sa chatte a disparu. ### Une fois la chatte tigrée en "  // 2
     "votre possession, allez sur le porche de Geneva et donnez-la-lui."},
    {0,
     "Les portails de la forêt sont fermés à clé. ### Prenez la clé du portail que Geneva "  // 3
     "vous tend sur son porche, puis utilisez-la sur les portails de la forêt."},
    {0,
     "Un tas de rochers bloque le chemin dans les bois, après le kiosque. ### Prenez la "  // 4
     "longue barre de métal posée devant le ponceau et utilisez-la sur le tas de rochers "
     "pour les dégager en faisant levier."},
    {0,
     "L’ermite ne veut rien vous donner. ### L’ermite collectionne les capsules. Trouvez-les "  // 5
     "toutes les trois\u00a0: une dans la caisse de sodas sur le premier tronçon du chemin "
     "du haut, une qui brille dans l’eau peu profonde du ruisseau, là où se tenait le cygne, "
     "et une dans le recoin près de l’entrée de la grotte. Donnez-les à l’ermite une par "
     "une, puis prenez les petits soldats qu’il vous tend."},
    {0,
     "Les petits soldats sur la vieille souche n’ont personne à combattre. ### Utilisez les "  // 6
     "petits soldats de l’ermite sur la vieille souche dans les bois."},
    {0,
     "Un cygne bloque le chemin près du ruisseau. ### Une fois les petits soldats en place "  // 7
     "sur la souche, la boîte à côté s’ouvre. Prenez le clairon dans la boîte et utilisez-le "
     "sur le cygne."},
    {0,
     "Quelque chose est caché dans les bois, après le cygne. ### Au carrefour après le "  // 8
     "cygne, touchez la boîte à oie pour en arracher les planches, touchez-la encore et "
     "prenez le nichoir."},
    {1, "Le nichoir est verrouillé par un code. ### IMAGE"},  // 9
    {0,
     "Le foyer est froid. ### Utilisez la loupe du nichoir sur la grille du foyer. Elle "  // 10
     "concentre la lumière du soleil et allume le feu."},
    {0,
     "Le bateau en papier journal coulerait. ### Ouvrez le pick-up du garage et prenez la "  // 11
     "cire de paraffine durcie dans la cabine. Posez-la sur la grille du foyer et allumez le "
     "feu avec la loupe. Sortez du pot le pinceau enduit de cire fondue, sélectionnez le "
     "bateau en papier journal dans la besace et utilisez le pinceau dessus."},
    {0,
     "Une géocache est enterrée quelque part dans la vallée. ### Prenez le détecteur de "  // 12
     "géocache au poste forestier. Sur la berge au-dessus du ruisseau, sélectionnez le "
     "détecteur dans la besace et appuyez sur son bouton de zoom. Touchez ensuite l’endroit "
     "où creuser, écartez les feuilles et prenez la boîte de la géocache."},
    {0,
     "Une clé pend à un fil de pêche au-dessus du ruisseau. ### Ouvrez la boîte de la "  // 13
     "géocache dans la besace et prenez la pomme de pin en laiton. Utilisez-la sur la chaîne "
     "de la boîte à canif du poste forestier et prenez le canif. Posez le bateau en papier "
     "journal enduit de cire sur l’eau sous la clé, puis utilisez le canif sur le fil de "
     "pêche, là où il est attaché à l’arbre. La clé tombe dans le bateau."},
    {0,
     "Il faut déclencher l’alarme de crue. ### Prenez le galet parfait pour les ricochets au "  // 14
     "fond de l’impasse dans les bois, après le cygne. Lancez-le sur la balise de crue qui "
     "se dresse dans le ruisseau."},
    {0,
     "Le ruisseau est trop bas pour porter le bateau. ### Après l’alarme de crue, ouvrez le "  // 15
     "panneau de la balise près de l’escalier et prenez la roue du chariot rouge. Fixez-la "
     "au chariot sur la berge au-dessus du ruisseau\u00a0: le chariot dévale la pente et "
     "lâche son rocher près du barrage. Utilisez ensuite la longue barre de métal sur le "
     "rocher pour le pousser dans le barrage en faisant levier."},
    {0,
     "La grille du ponceau est fermée à clé. ### Une fois que le bateau a apporté la clé "  // 16
     "jusqu’à la grille du ponceau, sortez la vieille clé du bateau et utilisez-la sur la "
     "grille."},
    {0,
     "Des frelons bloquent le chemin du haut. ### Prenez la fusée d’artifice dans le placard "  // 17
     "de pierre à l’intérieur du ponceau et placez-la dans la bouteille de soda coincée "
     "entre les rochers, sur le second tronçon du chemin du bas. Utilisez ensuite la loupe "
     "sur la fusée pour allumer sa mèche."},
    {0,
     "Geneva a perdu sa boîte à goûter il y a longtemps. ### Après les frelons, suivez le "  // 18
     "chemin du haut jusqu’au sommet de la falaise et prenez la boîte à goûter de Geneva. "
     "Donnez-la à Geneva sur son porche."},
    {0,
     "Un écureuil n’arrête pas de sauter sur le piston du détonateur. ### Dans la clairière, "  // 19
     "touchez la boîte-piège pour la relever, puis appâtez-la avec le biscuit de Geneva. "
     "Quand l’écureuil vient manger le biscuit, tirez sur la ficelle."},
    {0,
     "Le coffre-fort est fermé à clé. ### Une fois l’écureuil attrapé, utilisez la dynamite "  // 20
     "du placard de pierre sur les fils dénudés du coffre-fort. Allez ensuite sur la pente "
     "au-dessus du ruisseau et appuyez sur le piston du détonateur."},
    {0,
     "La vieille photographie porte une écriture minuscule. ### Sélectionnez dans la besace "  // 21
     "la vieille photographie du coffre-fort et utilisez la loupe dessus."},
    {0,
     "Quelque chose est emmêlé dans l’attrape-rêves. ### Prenez la pince de bijoutier sur le "  // 22
     "rocher du belvédère et utilisez-la sur l’attrape-rêves suspendu au carillon du poste "
     "forestier."},
    {0,
     "Le porc-épic en fonte ne s’ouvre pas. ### Descendez l’échelle au bout du chemin du "  // 23
     "haut jusque dans les tunnels et remontez par la troisième trappe en partant de la "
     "gauche jusqu’à l’île secrète. Prenez le piquant de porc-épic, sélectionnez le "
     "porc-épic dans la besace et utilisez le piquant sur le petit trou de son flanc."},
    {0,
     "La patte du grizzly est solidement fixée à l’ours. ### Sortez la clé du taxidermiste du "  // 24
     "porc-épic en fonte ouvert et utilisez-la sur la patte du grizzly au poste forestier. "
     "Touchez ensuite la patte pour la prendre."},
    {0,
     "L’ermite ne quitte pas sa cabane. ### À la machine à mouler du poste forestier, "  // 25
     "appuyez sur le bouton de démarrage pour obtenir une nouvelle plaque. Pressez-y la "
     "patte de grizzly et l’artefact, touchez la plaque sans rien sélectionner pour prendre "
     "le moulage en plâtre et montrez le moulage à l’ermite."},
    {0,
     "Le bureau du poste forestier est fermé à clé. ### Une fois l’ermite enfui, ouvrez la "  // 26
     "porte de sa cabane, prenez la clé du bureau du poste forestier accrochée au mur et "
     "utilisez-la sur la porte du bureau."},
    {1, "Les chevilles à l’arrière du petit coffre à outils sont mal placées. ### IMAGE"},  // 27
    {0,
     "Le petit coffre à outils demande un code musical. ### Prenez le papier plié couvert de "  // 28
     "symboles à la dernière page du guide et posez-le sur la pierre à code du "
     "belvédère."},
    {1, "Jouez le code musical sur les touches du coffre à outils. ### IMAGE"},  // 29
    {0,
     "Le garage des mécaniciens n’a pas de courant. ### Ouvrez la sacoche du vélo près de "  // 30
     "l’arbre et prenez la manivelle. Utilisez-la sur le générateur dans la cour du garage, "
     "puis touchez le générateur pour tourner la manivelle."},
    {0,
     "Le distributeur de sodas du garage réclame une bouteille vide. ### Utilisez le marteau "  // 31
     "de géologue du petit coffre à outils sur les rochers autour de la bouteille de soda, "
     "sur le second tronçon du chemin du bas, et prenez la bouteille de soda vide. Une fois "
     "le courant rétabli, glissez la bouteille dans la fente du distributeur."},
    {0,
     "Le vase est cassé. ### Trouvez les quatre morceaux du vase\u00a0: sur le premier "  // 32
     "tronçon du chemin du bas, dans le recoin près de l’entrée de la grotte, dans le petit "
     "coffre à outils et dans le placard de pierre du ponceau. Sélectionnez le vase cassé "
     "dans la besace, placez-y les quatre morceaux, puis utilisez dessus la colle époxy de "
     "l’établi du garage."},
    {0,
     "L’érable à sucre garde sa sève pour lui. ### Ouvrez la boîte de l’ermite dans sa "  // 33
     "cabane avec la petite clé en laiton du congélateur du distributeur de sodas et prenez "
     "le chalumeau d’érable. Utilisez le chalumeau sur l’érable à sucre."},
    {0,
     "La mangeoire à colibris est vide. ### Utilisez le vase réparé sur le seau sous le "  // 34
     "chalumeau pour recueillir du sucre d’érable, puis remplissez le vase au ruisseau pour "
     "obtenir de l’eau sucrée (on peut aussi le remplir d’eau d’abord). Utilisez le vase "
     "rempli d’eau sucrée sur la mangeoire du poste forestier."},
    {0,
     "Le colibri est trop rapide pour l’œil. ### Sélectionnez l’appareil photo 35 mm du "  // 35
     "coffre-fort, retournez-le, ouvrez l’arrière et chargez la pellicule haute sensibilité du "
     "congélateur du distributeur. Utilisez l’appareil sur le colibri près de la mangeoire. "
     "Rouvrez ensuite l’arrière de l’appareil, sortez la pellicule et mettez-la dans la "
     "machine à développer du bureau du poste forestier."},
    {1, "Les plumes de l’aile dorée n’ont pas les bonnes couleurs. ### IMAGE"},  // 36
    {0,
     "Quelque chose pend à la cible de tir à l’arc. ### Sortez la pointe de flèche de l’aile "  // 37
     "dorée ouverte, sélectionnez l’arc et la flèche dans la besace et utilisez la pointe "
     "dessus. Utilisez l’arc réparé sur la cible dans les bois, puis prenez la boucle de "
     "baudrier de rappel."},
    {0,
     "Un champignon vénéneux pousse sur la paroi de la falaise. ### Utilisez la boucle de "  // 38
     "baudrier de rappel sur la corde au sommet de la falaise, descendez et prenez le "
     "champignon vénéneux dans le recoin."},
    {1, "La vitrine de champignons du poste forestier est incomplète. ### IMAGE"},  // 39
    {0,
     "La gorge est trop large pour être traversée. ### Prenez la hachette cachée derrière la "  // 40
     "vitrine de champignons et utilisez-la sur l’arbre rongé au bord de la gorge. Retournez "
     "à la gorge\u00a0: l’arbre tombe en travers et fait office de pont."},
    {0,
     "La passerelle derrière la cascade a besoin d’un pont. ### Prenez la poignée "  // 41
     "d’engrenage dans le recoin de l’autre côté de la gorge. Utilisez-la sur les commandes "
     "du pont près de la cascade, puis touchez les commandes pour lever le pont."},
    {0,
     "La grotte est trop sombre pour y entrer. ### Prenez la pile de lanterne dans la boîte "  // 42
     "à outils cachée derrière la cascade. Sélectionnez la lanterne de camping dans la "
     "besace, retournez-la, ouvrez son compartiment et utilisez la pile dessus."},
    {0,
     "La serrure en forme de cœur de la grotte ne s’ouvre pas. ### Donnez à Geneva les "  // 43
     "lettres d’amour du bureau de la grotte, puis prenez l’autre moitié du collier sur sa "
     "table. Sélectionnez dans la besace le collier au cœur brisé de la grotte et utilisez "
     "l’autre moitié dessus. Placez le collier au cœur complet dans la serrure en cœur."},
    {0,
     "La pièce secrète garde un dernier mystère. ### Touchez la note dans la pièce secrète "  // 44
     "de la grotte."},
}}};

}  // namespace text
