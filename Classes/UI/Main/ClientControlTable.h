// The layout elements of the client's own controls that the layout loader
// registers itself, every time it is made: icons, the highlight node, the
// pop-up frames, the daily chest and the other controls that are not rows of
// CustomControlTable. One table rather than static registrar objects, so the
// elements are there whatever the program links of the game archive, and
// again after LayoutManager::releaseLayoutManager.
#pragma once

#include <cstddef>

class CustomControlFactory;
class LayoutManager;

struct ClientControlRow {
    const char* name;
    CustomControlFactory* (*make)();
};

class ClientControlTable {
public:
    static const ClientControlRow* rows();
    static size_t rowCount();
    // Registers a new factory of every row on `loader`, in table order (a
    // name already taken keeps its factory).
    static void registerAll(LayoutManager& loader);
};
