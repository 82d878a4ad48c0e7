// The callback a row list reports a tapped row to: its target held weakly,
// called with the list and the target kept alive for the call.
#pragma once

#include "engine/Object.h"

namespace engine {
class Node;
}

class ListCallback {
public:
    void set(engine::Object* target, engine::CallNDFn selector);
    // Nothing without both a live target and a selector.
    void call(engine::Object* list, engine::Node* node, void* data) const;

private:
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_selector = nullptr;
};
