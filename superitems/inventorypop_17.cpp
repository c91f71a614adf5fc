// The piece of wood from the tunnels: there is nothing to do with it here but look.
#include "superitems/popup_frame.h"

namespace creek::superitems {

class Inventorypop17 : public PopUp {
  public:
    using PopUp::PopUp;

    void build() override {
        addDimmer();
        image(*view, "images/kv_superitem_wood.jpg", {0, -90}, Size{700, 412},
              "images/kv_superitem_woodmask.jpg");
        tapArea(*view, wideArea, {}, line(143));  // whatever is selected
    }
};

CREEK_SCENE("inventorypop_17", Inventorypop17);

}  // namespace creek::superitems
