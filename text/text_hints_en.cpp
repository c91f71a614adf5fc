// English hints, by hint number: kind (0 text, 1 picture) and "problem ### solution".
// A kind 1 hint shows the picture images/hint_<n>.jpg as its solution, so its solution text is
// only the placeholder word "IMAGE". Kinds are the same in every language.
#include "text/text_tables.h"

namespace text {

// Provides the English hints as a read-only table that needs no set-up call, each entry carrying
// its kind and a single string with the problem before " ### " and the solution after it. Hints
// build on one another, so a reworded step may affect several rows: power from hint 30 lets the
// soda machine take the bottle in hint 31, and its freezer then holds the brass key for hint 33
// and the film for hint 35. The separate extern line makes the name visible to the linker, as a
// namespace-scope const would otherwise have internal linkage and stay local to this source file.
extern const HintTable text_hints_en;
// The three opening braces are nested aggregate levels around the rows, and the same three close
// the table, so a new row belongs inside the innermost pair. Rows carry no number of their own:
// hint 44 is found by being last, at index 43. A kind 1 row changed to 0 would leave the word
// "IMAGE" as its whole solution text, so kind and text must change together, in every language.
// Apostrophes are the typographic ’, which takes three bytes in UTF-8, so byte length exceeds
// character count; keep the file's encoding when editing. A straight double quote inside a text
// would end the literal unless escaped.
const HintTable text_hints_en = {{{
    {0,
     "The cat is stuck up the tree in front of the house. ### Take the can of cat food from the "  // 1
     "lost-cat sign outside Geneva’s house and the can opener from her porch. Select the can in the "
     "satchel, then select the can opener and tap the can to open it. Give the opened can of cat food "
     "to the cat in the tree."},
    {0,
     "Geneva is heartbroken: her cat is missing. ### Once you are holding the tabby cat, go to "  // 2
     "Geneva’s porch and give the cat to her."},
    {0,
     "The forest gates are locked. ### Take the gate key that Geneva holds out to you on her "  // 3
     "porch, then use it on the forest gates."},
    {0,
     "A pile of rocks blocks the path in the woods past the gazebo. ### Take the long metal bar "  // 4
     "that lies outside the culvert and use it on the rock pile to pry the rocks out of the way."},
    {0,
     "The hermit won’t give you anything. ### The hermit collects bottle caps. Find all three: "  // 5
     "one in the soda crate on the first stretch of the high path, one glinting in the shallow water "
     "of the creek where the swan sat, and one in the nook beside the cave entrance. Give them to the "
     "hermit one at a time, then take the toy soldiers he holds out."},
    {0,
     "The toy soldiers on the old stump have nobody to fight. ### Use the hermit’s toy soldiers "  // 6
     "on the old stump in the woods."},
    {0,
     "A swan blocks the path by the creek. ### Once the toy soldiers stand on the stump, the box "  // 7
     "beside it falls open. Take the bugle from the box and use it on the swan."},
    {0,
     "Something is hidden in the woods past the swan. ### At the crossing beyond the swan, tap "  // 8
     "the goose box to pull off its boards, tap it again and take the bird box."},
    {1, "The bird box is locked by a code. ### IMAGE"},  // 9
    {0,
     "The fire pit is cold. ### Use the magnifying glass from the bird box on the grill at the "  // 10
     "fire pit. It focuses the sunlight and lights the fire."},
    {0,
     "The newspaper boat would sink. ### Open the truck in the garage and take the hardened "  // 11
     "paraffin wax from its cab. Put it on the grill at the fire pit and light the fire with the "
     "magnifying glass. Take the brush covered in melted wax out of the pot, select the newspaper boat "
     "in the satchel and use the brush on it."},
    {0,
     "A geocache is buried somewhere in the valley. ### Take the geocache tracker from the "  // 12
     "ranger station. On the bank above the creek, select the tracker in the satchel and press its "
     "zoom button. Then tap the dig spot, sweep the leaves aside and take the geocache canister."},
    {0,
     "A key hangs from a fishing line over the creek. ### Open the geocache canister in the "  // 13
     "satchel and take the brass pinecone. Use it on the chain of the knife box in the ranger station "
     "and take the pocket knife. Put the newspaper boat sealed in wax on the water under the key, then "
     "use the pocket knife on the fishing line where it is tied to the tree. The key drops into the "
     "boat."},
    {0,
     "The flood alarm has to be set off. ### Take the perfect skipping stone from the dead end "  // 14
     "in the woods past the swan. Throw it at the flood beacon that stands in the creek."},
    {0,
     "The creek is too low to carry the boat. ### After the flood alarm, open the panel of the "  // 15
     "flood beacon at the stairs and take the red wagon wheel. Fit it to the wagon on the bank above "
     "the creek: the wagon rolls down and drops its rock by the dam. Then use the long metal bar on "
     "the rock to pry it into the dam."},
    {0,
     "The culvert grate is locked. ### Once the boat has carried the key down to the culvert "  // 16
     "grate, take the old key out of the boat and use it on the grate."},
    {0,
     "Hornets block the high path. ### Take the bottle rocket from the stone closet inside the "  // 17
     "culvert and put it in the soda bottle stuck in the rocks on the second stretch of the low path. "
     "Then use the magnifying glass on the rocket to light its fuse."},
    {0,
     "Geneva lost her lunchbox long ago. ### Past the hornets, follow the high path to the top "  // 18
     "of the cliff and take Geneva’s lunchbox. Give it to Geneva on her porch."},
    {0,
     "A squirrel keeps jumping on the detonator’s plunger. ### In the clearing, tap the box trap "  // 19
     "to prop it up, then bait it with the cookie from Geneva. When the squirrel comes to eat the "
     "cookie, pull the string."},
    {0,
     "The safe is locked. ### Once the squirrel is caught, use the dynamite from the stone "  // 20
     "closet on the safe’s loose wires. Then go to the slope above the creek and press the detonator’s "
     "plunger."},
    {0,
     "The old photograph has tiny writing on it. ### Select the old photograph from the safe in "  // 21
     "the satchel and use the magnifying glass on it."},
    {0,
     "Something is tangled in the dreamcatcher. ### Take the jewelry pliers from the rock at the "  // 22
     "lookout and use them on the dreamcatcher that hangs from the wind chime at the ranger station."},
    {0,
     "The cast iron porcupine won’t open. ### Climb down the ladder at the far end of the high "  // 23
     "path into the tunnels and climb up through the third hatch from the left to the secret island. "
     "Take the porcupine quill, select the porcupine in the satchel and use the quill on the small "
     "hole in its side."},
    {0,
     "The grizzly bear’s paw is locked to the bear. ### Take the taxidermist’s key out of the "  // 24
     "opened cast iron porcupine and use it on the grizzly bear’s paw in the ranger station. Then tap "
     "the paw to take it."},
    {0,
     "The hermit won’t budge from his shack. ### At the plaster caster in the ranger station, "  // 25
     "press the start button for a fresh slab. Press the grizzly bear paw and the artifact into it, "
     "tap the slab with nothing selected to take the plaster cast and show the cast to the hermit."},
    {0,
     "The office in the ranger station is locked. ### Once the hermit has run off, open the door "  // 26
     "of his shack, take the ranger station office key from the wall inside and use it on the office "
     "door."},
    {1, "The pegs on the back of the small toolchest are out of place. ### IMAGE"},  // 27
    {0,
     "The small toolchest needs a music code. ### Take the folded paper covered with symbols "  // 28
     "from the last page of the field guide journal and lay it on the code stone at the lookout."},
    {1, "Play the music code on the toolchest’s keys. ### IMAGE"},  // 29
    {0,
     "The mechanics’ garage has no power. ### Open the saddlebag on the bike by the tree and "  // 30
     "take the hand crank. Use it on the generator in the garage yard, then tap the generator to turn "
     "the crank."},
    {0,
     "The soda machine in the garage wants an empty bottle back. ### Use the rock hammer from "  // 31
     "the small toolchest on the rocks around the soda bottle on the second stretch of the low path "
     "and take the empty soda bottle. With the power on, put the bottle in the soda machine’s slot."},
    {0,
     "The vase is broken. ### Find the four vase shards: on the first stretch of the low path, "  // 32
     "in the nook beside the cave entrance, inside the small toolchest and in the stone closet in the "
     "culvert. Select the broken vase in the satchel, fit the four shards to it and then use the epoxy "
     "glue from the garage workbench on it."},
    {0,
     "The sugar maple keeps its sap to itself. ### Open the hermit’s box in his shack with the "  // 33
     "small brass key from the soda machine’s freezer and take the maple tree tap. Use the tap on the "
     "sugar maple."},
    {0,
     "The hummingbird feeder is empty. ### Use the repaired vase on the bucket under the maple "  // 34
     "tap to collect maple sugar, then fill the vase at the creek to make sugar water (filling it with "
     "water first works too). Use the vase containing sugar water on the feeder at the ranger station."},
    {0,
     "The hummingbird is too quick to see. ### Select the 35mm camera from the safe, turn it "  // 35
     "over, open its back and load the high speed film from the soda machine’s freezer. Use the camera "
     "on the hummingbird at the feeder. Then open the camera’s back again, take out the film and put "
     "it in the photo machine in the ranger office."},
    {1, "The golden wing’s feathers show the wrong colours. ### IMAGE"},  // 36
    {0,
     "Something hangs from the archery target. ### Take the arrowhead out of the opened golden "  // 37
     "wing, select the bow and arrow in the satchel and use the arrowhead on it. Use the mended bow on "
     "the target in the woods, then take the rappelling harness buckle."},
    {0,
     "A poisonous mushroom grows on the face of the cliff. ### Use the rappelling harness buckle "  // 38
     "on the rope at the top of the cliff, climb down and take the poisonous mushroom from the nook."},
    {1, "The mushroom display in the ranger station is incomplete. ### IMAGE"},  // 39
    {0,
     "The gorge is too wide to cross. ### Take the hatchet hidden behind the mushroom display "  // 40
     "and use it on the gnawed tree beside the gorge. Go back to the gorge, and the tree falls across "
     "it as a bridge."},
    {0,
     "The walkway behind the waterfall needs a bridge. ### Take the gear handle from the nook "  // 41
     "across the gorge. Use it on the bridge controls beside the waterfall, then tap the controls to "
     "raise the bridge."},
    {0,
     "The cave is too dark to enter. ### Take the lantern battery from the hidden toolbox behind "  // 42
     "the waterfall. Select the camping lantern in the satchel, turn it over, open its compartment and "
     "use the battery on it."},
    {0,
     "The heart-shaped lock in the cave won’t open. ### Give the love letters from the cave desk "  // 43
     "to Geneva, then take the other necklace half from her table. Select the broken heart necklace "
     "from the cave in the satchel and use the other half on it. Place the complete heart necklace in "
     "the heart lock."},
    {0, "The hidden room holds one last secret. ### Tap the note in the hidden room of the cave."},  // 44
}}};

}  // namespace text
