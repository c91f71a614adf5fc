// A plain location scene to open the pop-ups over, and the journal page the field guide opens.
#include "shell/scene.h"

namespace creek::test {

class TestPopUpRoom : public Scene {
  public:
    using Scene::Scene;
    void build() override {}
};

CREEK_SCENE("test_popuproom", TestPopUpRoom);
CREEK_SCENE("journal_page1", TestPopUpRoom);

}  // namespace creek::test
