// A self-registering test control in its own file, as game controls do: its
// registrar runs during static initialisation, before the tests and in no
// known order against the loader's own file.
#include "Common/Layout/LayoutManager.h"
#include "engine/Node.h"

int g_registrarFactoryCalls = 0;
bool g_registrarRan = false;

namespace {

class RegistrarNodeFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int, AttributeMap&) override {
        ++g_registrarFactoryCalls;
        return engine::Node::create();
    }
};

}  // namespace

CUSTOM_CONTROL_REGISTRAR(RegistrarNode, RegistrarNodeFactory)

namespace {
struct Mark {
    Mark() {
        g_registrarRan = LayoutManager::shareLayoutManager()->GetControlFactory("RegistrarNode") != nullptr;
    }
} s_mark;
}  // namespace

void registerRegistrarNodeAgain() {
    LayoutManager::shareLayoutManager()->RegisterControlFactory("RegistrarNode", new RegistrarNodeFactory());
}
