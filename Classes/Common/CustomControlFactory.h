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
// Self-registering controls put one registrar in their own source file (the
// file must include LayoutManager.h):
//
//     class BrightNodeFactory : public CustomControlFactory { ... };
//     CUSTOM_CONTROL_REGISTRAR(BrightNode, BrightNodeFactory)
//
// which defines the class `classBrightNode` and one static instance of it;
// its constructor runs during static initialisation and registers a new
// factory under "BrightNode". The loader's registry is made on first use, so
// this works whatever order the files are initialised in; the game archive is
// linked whole into every program, so the registrar is never dropped.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Object.h"

namespace engine {
class Node;
}

// Attribute name -> text, as written; looked up by plain C texts without copies.
typedef std::map<std::string, std::string, std::less<>> AttributeMap;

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
