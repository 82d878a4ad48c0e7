// What the ship recycle and repair screens and their ship rows share: the
// rows kept apart from the list and shown by hull kind, a new row sized to
// the list, the hull kind of a design, and the ship picture loaded while
// the row is held. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Object.h"

class SScale9ButtonList;
class SShipRecycleUIItem;
namespace engine {
class ObjectArray;
class Sprite;
}  // namespace engine

class ShipRowParts {
public:
    // A row of the kind (recycle or repair) as wide as the list; null when it cannot be built.
    static SShipRecycleUIItem* newRow(SScale9ButtonList* list, int rowKind);
    // The row placed by the list's grid (first row margin, size, direction).
    static void fitRow(SScale9ButtonList* list, SShipRecycleUIItem* row);
    // Lists the kept rows of the tab's hull kind (tag - 1), all without a tab.
    static void showKind(SScale9ButtonList* list, engine::ObjectArray* rows, engine::Node* tab);
    // The kind tab shown as chosen (toggled on), or null: rows that arrive
    // anew are listed by it, as the tabs show.
    static engine::Node* chosenTab(SScale9ButtonList* tabs);

    // The "KindID" of the design's hull; -1 without a design or, logged
    // with `who`, without a hull row.
    static int hullKind(int64_t designId, const char* who);

    // The row is held and `done` runs on it once the picture is there (now
    // when it is loaded); each run of `done` ends with showPicture.
    static void loadPicture(engine::Object* row, const std::string& name, int& pending,
                            engine::NotifyFn done);
    static void showPicture(engine::Object* row, engine::Sprite* picture, const std::string& name,
                            int& pending);
};
