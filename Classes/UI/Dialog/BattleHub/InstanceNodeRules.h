// What the normal and restricted instance nodes do alike: picture names
// checked, the guide arrow placed by the node's slot, the stars shown, the
// battle state checked before an attack, the instance map (41) opened on
// the instance, the page of a table row, and the factory reading
// "FrameName" and "StarScale". Main thread only.
#pragma once

#include <string>

#include "Common/Layout/CustomControlFactory.h"
#include "Common/Layout/LayoutManager.h"

class RepeatProgressBar;
namespace engine {
class Node;
}  // namespace engine

class InstanceNodeRules {
public:
    // False, logged as "<who>::setFrameName() refused <name>", for an unsafe name.
    static bool acceptFrameName(const std::string& name, const char* who);

    // Slots 2 and 3 of a page of five point up from below (y 80, turned
    // 180), the others down from above (y 160); x is the info group's.
    static void placeArrow(engine::Node* arrow, engine::Node* info, int tag);

    // A challenged instance shows its star level, another hides the stars.
    static void showStars(RepeatProgressBar* stars, bool challenged, int level);

    // True, with a toast, while a fight or an instance is under way.
    static bool refusedByBattleState(float toastSeconds);

    // Opens the instance map on instance `id` of `kind` (0 normal, 1
    // restricted); the node is held while the dialogs change.
    static void openMap(engine::Node* node, int kind, int id, int fleets);

    // (ID - 1) / 5 of row `id` of the table in `slot`; 0 for others.
    static int pageOf(unsigned slot, int id);

    // A node of the item class with the layout's "FrameName" and
    // "StarScale" (both optional).
    template <class Item>
    static engine::Node* createNode(int priority, AttributeMap& attributes) {
        Item* item = Item::create();
        if (!item) return nullptr;
        auto frame = attributes.find("FrameName");
        if (frame != attributes.end() && !frame->second.empty()) item->setFrameName(frame->second);
        auto scale = attributes.find("StarScale");
        if (scale != attributes.end() && !scale->second.empty())
            item->setStarScale(LayoutManager::GetFloat(scale->second));
        item->setPriority(priority);
        return item;
    }
};
