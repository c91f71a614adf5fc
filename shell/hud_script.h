// The heads-up display's commands of scripted play:
//   select N             opens the satchel if it is closed, pages the bar to the icon of item N and taps it,
//                        all by ordinary taps at device pixels; exit status 3 when item N is not in the
//                        satchel
//   tutorial             starts the first super-item tutorial as the lost-cat sign does once the can is
//   taken:
//                        superItemTutorialIsActive at once, the tutorial 200 ms later
#pragma once

namespace creek {

class Script;

void addHudScriptCommands(Script& script);

}  // namespace creek
