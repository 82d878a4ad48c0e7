// Base of the factories that build a control for a layout element name the
// layout loader does not know itself.
//
// A factory is reference counted and stateless: one instance, registered
// under its element name with LayoutManager::RegisterControlFactory, serves
// every element of that name. createControl gets the touch priority the
// loader computed for the element and the element's attributes as written;
// it returns a new autoreleased node or null (no control for the element).
// The loader applies the common attributes (anchor, position, size, scale,
// tag...) to what it returns.
//
// The client's own factories are rows of ClientControlTable (registered by the
// loader each time it is made) and CustomControlTable (at application start).
// A control outside the game archive (a test's) may use a static registrar in
// its own source file instead (the file must include LayoutManager.h):
//
//     class TestNodeFactory : public CustomControlFactory { ... };
//     CUSTOM_CONTROL_REGISTRAR(TestNode, TestNodeFactory)
//
// which defines the class `classTestNode` and one static instance of it;
// its constructor registers a new factory under "TestNode" during static
// initialisation: once per process, and only if the program links that file.
#pragma once

#include "Common/Helpers/AttributeMap.h"
#include "engine/Object.h"

namespace engine {
class Node;
}

class CustomControlFactory : public engine::Object {
public:
    CustomControlFactory() = default;
    ~CustomControlFactory() override = default;

    virtual engine::Node* createControl(int priority, AttributeMap& attributes) = 0;
};

#define CUSTOM_CONTROL_REGISTRAR(ElementName, FactoryClass)                                                \
    namespace {                                                                                            \
    class class##ElementName {                                                                             \
    public:                                                                                                \
        class##ElementName() {                                                                             \
            LayoutManager::shareLayoutManager()->RegisterControlFactory(#ElementName, new FactoryClass()); \
        }                                                                                                  \
    };                                                                                                     \
    class##ElementName s_register##ElementName;                                                            \
    }
