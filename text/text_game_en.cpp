// English game messages, by message index: colour flag (1 cyan, 0 gold) and text.
// The flags are the same in every language; only the words change. Captions of the story
// sequences take only the text. Lines 1 and 2 are rebuilt around the item's name in English,
// and 8 and 104 are kept only so that every later index stands.
#include "text/text_tables.h"

namespace text {

// Supplies the English wording of the game's messages as a constant table that is only read, never
// built up at run time. Each row joins a colour flag to a text, and the row's position is the sole
// link between a message index and its words. The order therefore has to match the German table
// row for row, or the same index would give unrelated messages in the two languages. Declaring the
// object extern before defining it gives it external linkage, which a namespace-scope const lacks
// by default, so that other source files can refer to it by name.
extern const GameTable text_game_en;
// Rows must keep their places even when a text changes, because some form sets that differ only in
// state: 119, 120 and 121 describe the hermit's dish with room for three caps, two missing and one
// missing, so swapping two of them would show a wrong count. Where a text is split depends on its
// length in this language: row 11 is one literal here but two in German, and the split puts no
// line break into the message. In row 29 the space after "nobody" belongs to the first piece, or
// the joined text would read "nobodyto".
const GameTable text_game_en = {{{
    {0, "That seems to have no effect."},                                                         // 1
    {0, "That won’t work here."},                                                                 // 2
    {0, "Nothing happens. Maybe something else would do the trick."},                             // 3
    {1, "The brush is stuck fast in the hardened wax."},                                          // 4
    {0, "You take the brush covered in melted wax."},                                             // 5
    {0, "The fire is already burning nicely."},                                                   // 6
    {1, "The barbecue grill sits over a cold fire pit, ready for use."},                          // 7
    {0, "A fire has been lit under the grill."},                                                  // 8
    {0, "You take the ranger station office key."},                                               // 9
    {1, "It seems that a beaver has been gnawing on this tree."},                                 // 10
    {1, "A small ledge is visible on the far side of the gorge, but it is too far to reach."},    // 11
    {1, "I’m not going in there without a light!"},                                               // 12
    {0, "You take the poisonous mushroom."},                                                      // 13
    {0, "You take the perfect skipping stone."},                                                  // 14
    {0, "You take the hand crank."},                                                              // 15
    {1, "The hand crank for the generator is missing."},                                          // 16
    {0, "You take the bottle cap."},                                                              // 17
    {0, "You take the pocket knife."},                                                            // 18
    {1, "One of the mushrooms in the display is missing."},                                       // 19
    {0, "You take the hatchet."},                                                                 // 20
    {1, "The office door is locked."},                                                            // 21
    {0, "A blue light has been affixed to the top of the pedestal."},                             // 22
    {0, "You take the red wagon wheel."},                                                         // 23
    {0, "You take the field guide to poisonous mushrooms."},                                      // 24
    {0, "You take the bow and arrow."},                                                           // 25
    {1, "The paw rattles, but it’s locked onto the bear. There’s a tiny keyhole at the wrist."},  // 26
    {0, "You take the grizzly bear paw."},                                                        // 27
    {0, "You take the bugle."},                                                                   // 28
    {1,
     "One army of toy soldiers stands ready for battle on the stump. The other side has nobody "  // 29
     "to fight."},
    {0, "You take the lantern battery."},                // 30
    {0, "You take the brass pinecone."},                 // 31
    {0, "You dig up the geocache canister."},            // 32
    {1, "The vase is broken."},                          // 33
    {1, "Some of the pieces of the vase are missing."},  // 34
    {0, "You take the taxidermist’s key."},              // 35
    {1,
     "The porcupine is held together securely. There is a small hole on the side of the "  // 36
     "porcupine."},
    {0, "You take the broken vase."},                                                                  // 37
    {0, "You take the newspaper boat."},                                                               // 38
    {0, "You take the cast iron porcupine."},                                                          // 39
    {1, "A boat folded from newspaper. It would sink in no time unless it was made watertight."},      // 40
    {0, "You take the dynamite."},                                                                     // 41
    {0, "You take the bottle rocket."},                                                                // 42
    {1, "Not while those wires are sparking! The dynamite would go off in my hands."},                 // 43
    {1, "The loose wires keep throwing sparks. Something must be setting off the detonator."},         // 44
    {0, "You take the hardened paraffin wax."},                                                        // 45
    {0, "The cab is full of old road maps and candy wrappers."},                                       // 46
    {0, "A sturdy 35mm camera. The film goes in the back."},                                           // 47
    {1, "The back of the camera is open, but there’s no film inside."},                                // 48
    {0, "A camping lantern. The battery goes in the back."},                                           // 49
    {1, "The battery compartment is empty."},                                                          // 50
    {0, "You take the camping lantern."},                                                              // 51
    {1, "Maple sap drips slowly into the bucket. I need something to collect it in."},                 // 52
    {0, "The vase now holds sweet maple sugar."},                                                      // 53
    {0, "The vase now holds sugar water. Hummingbirds love this stuff!"},                              // 54
    {0, "The swan takes off in a huff and settles in the middle of the creek. The path is clear!"},    // 55
    {0, "You take Geneva’s lunchbox."},                                                                // 56
    {1, "The rope is tied off tight, but I’d need a harness buckle to climb down safely."},            // 57
    {1, "An old soda bottle is wedged tight between the rocks."},                                      // 58
    {1, "The rocket stands in the bottle, aimed right at the hornets’ nest. Now to light the fuse."},  // 59
    {1, "A swarm of angry hornets guards the path. I’m not going past that nest!"},                    // 60
    {0, "You take the vase shard."},                                                                   // 61
    {0, "You take the bird box."},                                                                     // 62
    {1, "A flood beacon stands on the rocks across the water. Its plunger is far out of reach."},      // 63
    {0, "You take the magnifying glass."},                                                             // 64
    {1, "Half of a broken heart necklace. The other half must be out there somewhere."},               // 65
    {0, "You take the long metal bar."},                                                               // 66
    {0, "You take the gear handle."},                                                                  // 67
    {1, "A heap of rocks blocks the path. They’re far too heavy to move by hand."},                    // 68
    {1,
     "Something is woven into the middle of the dreamcatcher. The strands are too tough to break "  // 69
     "by hand."},
    {0, "You snip the strands and take the artifact."},                                                 // 70
    {1, "The hummingbird feeder is empty."},                                                            // 71
    {1, "Hummingbirds won’t go for that. They like something sweet."},                                  // 72
    {1, "A hummingbird darts around the feeder, far too fast for the eye to follow."},                  // 73
    {0, "You take the exposed film out of the camera."},                                                // 74
    {0, "You take the arrowhead."},                                                                     // 75
    {0, "You take the golden wing."},                                                                   // 76
    {1, "The gears won’t budge. The handle that turns them is missing."},                               // 77
    {1, "The walkway behind the waterfall ends in thin air. The bridge is down."},                      // 78
    {1, "The handle rattles, but nothing happens. The garage has no power."},                           // 79
    {0, "You take the high speed film."},                                                               // 80
    {0, "You take the maple tree tap."},                                                                // 81
    {1, "The box is locked with a small brass padlock."},                                               // 82
    {0, "You take the small brass key."},                                                               // 83
    {0, "You take the high speed photographs."},                                                        // 84
    {0, "A photo developing machine. There’s a slot for the film."},                                    // 85
    {1, "This film hasn’t been used yet. There’s nothing on it to develop."},                           // 86
    {1, "The arrow has no head. It would never fly straight."},                                         // 87
    {0, "You take the old key out of the boat."},                                                       // 88
    {1, "The grate is locked tight."},                                                                  // 89
    {0, "You take the empty soda bottle."},                                                             // 90
    {1, "The wagon is missing a wheel."},                                                               // 91
    {0, "You take the small toolchest."},                                                               // 92
    {0, "You take the rock hammer."},                                                                   // 93
    {0, "You take the folded paper covered with symbols."},                                             // 94
    {1, "Strange symbols are carved into the stone. They must mean something."},                        // 95
    {0, "You take the epoxy glue."},                                                                    // 96
    {0, "The buckle slides down the rope. You take the rappelling harness buckle."},                    // 97
    {1, "An archery target hangs high in the trees. Something is dangling from it."},                   // 98
    {1, "The fishing line is knotted tight around the branch."},                                        // 99
    {1, "The creek slips straight through a gap in the dam."},                                          // 100
    {1, "A big rock has landed by the gap in the dam. It’s too heavy to push by hand."},                // 101
    {1, "If I cut the line now, the key will fall straight into the creek."},                           // 102
    {1, "A key dangles from a fishing line, far out over the water."},                                  // 103
    {0, "Nothing happens."},                                                                            // 104
    {0, "The plunger springs back up. Nothing happens."},                                               // 105
    {0, "You take the porcupine quill."},                                                               // 106
    {0, "You take the geocache tracker."},                                                              // 107
    {0, "The soft plaster wobbles. It’s ready for an imprint."},                                        // 108
    {1, "The tray is empty. The machine needs to roll out a fresh slab first."},                        // 109
    {1, "The slab already holds two imprints. There’s no room for another."},                           // 110
    {0, "You take the plaster cast."},                                                                  // 111
    {1, "The trap is set. Now it needs some bait."},                                                    // 112
    {0, "The squirrel is caught, safe and sound, and none too happy about it."},                        // 113
    {0, "The wires have stopped sparking. They’re safe to work with now."},                             // 114
    {0, "You take the 35mm camera."},                                                                   // 115
    {0, "A squirrel keeps bouncing on the detonator’s plunger."},                                       // 116
    {1, "The squirrel is far too quick to feed by hand."},                                              // 117
    {0, "The blast knocked the trap over, and the squirrel got away. No hard feelings, I hope."},       // 118
    {1, "The hermit’s dish has room for three bottle caps."},                                           // 119
    {1, "Two bottle caps are still missing from the hermit’s dish."},                                   // 120
    {1, "Just one more bottle cap and the hermit’s dish will be full."},                                // 121
    {0, "The hermit grunts and stares at his dish of bottle caps."},                                    // 122
    {0, "You take the toy soldiers."},                                                                  // 123
    {0, "You take the can of cat food."},                                                               // 124
    {0, "LOST CAT: shy tabby, loves tuna. Please bring her home to Geneva."},                           // 125
    {0, "The hermit holds out a handful of toy soldiers."},                                             // 126
    {1, "The latch rattles. The hermit won’t let anyone near his shack."},                              // 127
    {0, "The hermit jumps at the sight of it, then settles back down, grumbling."},                     // 128
    {1, "The forest gates are locked."},                                                                // 129
    {1, "A can of cat food. No cat can resist it once the lid is off."},                                // 130
    {1, "The cat is stuck up in the tree and won’t come down. Maybe something tasty would tempt it."},  // 131
    {0, "You take the jewelry pliers."},                                                                // 132
    {0, "You take the love letters addressed to Geneva."},                                              // 133
    {1, "The key landed in the boat, but the boat is stuck in the shallows."},                          // 134
    {0, "The vase is now full of creek water."},                                                        // 135
    {0, "The soda bottle is now full of creek water."},                                                 // 136
    {0, "The boat would only drift off here. It needs a better place to float."},                       // 137
    {0, "Cold creek water rushes through the culvert."},                                                // 138
    {0, "The creek water is cool and clear."},                                                          // 139
    {0, "I could fill something with this water."},                                                     // 140
    {0, "The water is much too cold for a swim today."},                                                // 141
    {0, "You take the piece of wood."},                                                                 // 142
    {0, "Lines and pegs are carved into the wood, like a pattern for something."},                      // 143
    {0, "A hand-painted sign: “NO VISITORS. BOTTLE CAPS WELCOME.”"},                                    // 144
    {0, "The tracker has found a geocache right here!"},                                                // 145
    {0, "The blinking dot shows where I am right now."},                                                // 146
    {0, "The geocache is hidden somewhere around this spot."},                                          // 147
    {0, "You take the old photograph."},                                                                // 148
    {1, "An old photograph. There’s tiny writing along the bottom, far too small to read."},            // 149
    {0,
     "Under the glass the caption reads: “The night the giant paw prints appeared, the hermit "  // 150
     "ran clear across the valley.”"},
    {0, "Initials are scratched into the rock: G, M and a few others."},         // 151
    {0, "An old oil lamp, burned out long ago."},                                // 152
    {0, "Chalk drawings of the creek, the waterfall and the old forest gate."},  // 153
    {0, "You take the broken heart necklace."},                                  // 154
    {0, "I can hear a cat meowing somewhere outside."},                          // 155
    {0, "Geneva looks heartbroken. Her tabby cat has gone missing."},            // 156
    {0, "You take the can opener."},                                             // 157
    {0,
     "A faded wanted poster: “WANTED for pranks along the creek: the Creekside Gang. Reward: "  // 158
     "one root beer.”"},
    {0,
     "An old newspaper: “Flood beacons installed along the creek. A hit on the plunger sounds "  // 159
     "the alarm.”"},
    {1, "A heart-shaped hollow is set into the rock. Something must fit inside."},            // 160
    {1, "“You found my cat! Thank you, dear. I was worried sick.”"},                          // 161
    {1, "“When I was your age, I spent every summer in those woods with my best friends.”"},  // 162
    {1,
     "“We called ourselves the Creekside Gang. We built hideouts and left puzzles for each "  // 163
     "other all over the valley.”"},
    {1,
     "“There was Moses, the bravest of us all. He could climb any tree and fix anything with "  // 164
     "wheels.”"},
    {1, "“He and I were inseparable. Everyone said we’d be married one day.”"},                        // 165
    {1, "“Then one autumn his family moved away, and the gang went their separate ways.”"},            // 166
    {1, "“I haven’t been past the old forest gate in years. My knees aren’t what they used to be.”"},  // 167
    {1, "“But you have sharp eyes. Perhaps you can find what we left behind out there.”"},             // 168
    {1, "“Here, you’ll need this to get through the gate.”"},                                          // 169
    {1, "Geneva holds out an old iron key."},                                                          // 170
    {1, "“Off you go! And do be careful near the creek.”"},                                            // 171
    {0,
     "Geneva smiles. “When I was your age, I lost my lunchbox up on the cliffs. I wonder if "  // 172
     "it’s still there.”"},
    {1, "The grate is locked. It won’t open from up here."},                                // 173
    {1, "The knob won’t turn. A small label reads: “Opens when the flood alarm sounds.”"},  // 174
    {1, "A big sugar maple. With a tap, I could collect its sap."},                         // 175
    {1, "The padlock on the safe won’t budge."},                                            // 176
    {1, "The machine has a slot for returning empty bottles."},                             // 177
    {1, "School is out, and summer has finally come to the valley."},                       // 178
    {1,
     "Our neighbor Geneva has lived next door for as long as anyone can remember. She knows "  // 179
     "every trail in the woods."},
    {1, "But this morning something is wrong. A cat is crying somewhere outside..."},             // 180
    {0, "The cat is back up the tree. This time it looks quite happy to stay there."},            // 181
    {1, "“My old lunchbox! I left it up on the cliffs the last summer the gang was together.”"},  // 182
    {1, "“Goodness, something still rattles inside. Let’s have a look...”"},                      // 183
    {1,
     "“My half of the heart necklace! Moses gave it to me. He kept the other half, so we’d "  // 184
     "always belong together.”"},
    {1,
     "“He promised to write after he moved away. I waited and waited, but not a single letter "  // 185
     "ever came.”"},
    {1, "“You must be hungry after all that climbing. Have a cookie, fresh from the oven.”"},     // 186
    {1, "“Keep it wrapped up, though. Squirrels can smell those from a mile away!”"},             // 187
    {1, "The box rattles but stays shut. One of the pinecone weights on its chain is missing."},  // 188
    {0, "The flood alarm’s light is on."},                                                        // 189
    {0, "Geneva sighs. “Moses always promised he’d write to me...”"},                             // 190
    {0, "The hidden room is dusty and quiet. Nobody has been here for years."},                   // 191
    {1, "It’s pitch black further in. I’m not going any deeper."},                                // 192
    {0, "A sliver of daylight shines down from far above."},                                      // 193
    {1, "“These letters are from Moses! Wherever did you find them?”"},                           // 194
    {1,
     "“He hid them in our old cave, the gang’s secret hideout. He must have thought I’d look "  // 195
     "there.”"},
    {1, "“He writes that he’ll wait for me, however long it takes... And I never went back.”"},     // 196
    {1, "The camera is loaded with high speed film. Now for something quick to photograph."},       // 197
    {1, "That note sounds off-key. Something on the back of the toolchest must be out of place."},  // 198
    {1, "“Moses? Is that really you? After all these years?”"},                                     // 199
    {1,
     "Moses moved back to the valley last spring. He has been hoping to run into Geneva ever "  // 200
     "since."},
    {1,
     "“I think I’ll go for a drive with an old friend. I left something for you on my table. It "  // 201
     "belongs with the other half.”"},
    {1, "Tucked away in the hidden room is a note, signed by every member of the Creekside Gang."},  // 202
    {1,
     "“To whoever finds this: you have solved every puzzle we left in the valley. That makes "  // 203
     "you one of us.”"},
    {1, "“Take good care of the woods, the creek and all their secrets. They’re yours now.”"},          // 204
    {1, "Far below, an old truck rumbles along the valley road, with Geneva and Moses side by side."},  // 205
    {1, "After fifty years, the two halves of the heart are together again."},                          // 206
    {1, "As for me, there’s still a whole summer left to explore."},                                    // 207
    {1, "Welcome to the Creekside Gang!"},                                                              // 208
    {0, "A plate of fresh cookies. It would be rude to take one without asking."},                      // 209
    {0, "Click! The key unlocks the paw."},                                                             // 210
    {0, "That squirrel would do anything for a cookie. If only I could catch it while it eats."},       // 211
    {0,
     "The squirrel is back to bouncing on the plunger. Good thing there’s nothing left to blow "  // 212
     "up."},
    {0, "The saddlebag is empty."},                                        // 213
    {0, "It looks like somebody used this bottle to set off fireworks."},  // 214
}}};

}  // namespace text
