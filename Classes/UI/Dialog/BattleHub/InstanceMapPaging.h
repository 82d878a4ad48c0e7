// The steps the paged normal and restricted instance maps share: the page
// arrows, the star background, the page a shown instance is on, the turn
// (the old page flies out), the scan line that reveals a new page's nodes,
// and the pages shown once a turn ended. Main thread only.
#pragma once

#include "engine/Object.h"

class SPageScroller;
class SpaceDynamicBg;
namespace engine {
class Node;
}

class InstanceMapPaging {
public:
    // Whether a child of a page is an instance node without a star.
    using LacksStar = bool (*)(engine::Node* child);

    // A map page built by its layout; null when its init fails.
    template <class Page>
    static engine::Node* createPage(int priority) {
        Page* node = new Page(priority);
        if (!node->init()) {
            node->release();
            return nullptr;
        }
        node->autorelease();
        return node;
    }

    // The star background under the map node (z 20, anchored at (0, 0.5)),
    // `pages` windows wide and a window high; null without a map.
    static SpaceDynamicBg* addBackground(engine::Node* map, float pages);
    // An instance of another type (1 normal, 2 restricted) stands for the one
    // after the highest passed of the type, within the type's configured end.
    static int shownEctypeId(int ectypeId, int type);

    // The fly-out group back on its anchor, its running turn stopped.
    static void resetFlyOut(engine::Node* flyOut, engine::Node* anchor);
    // Every page hidden but the last one, shown at x 0.
    static void showLastPage(SPageScroller* scroller);
    // The turn: the map slides a window (0.4 s, eased), the fly-out group a
    // window and a half, then `onEnd` runs on `target` (action 789).
    static void flyOut(SPageScroller* scroller, engine::Node* map, engine::Node* flyOut,
                       engine::Object* target, engine::CallFn onEnd);

    // The previous arrow shows off the first page, the next one before the last.
    static void updateArrows(SPageScroller* scroller, engine::Node* prev, engine::Node* next);
    // Only the current page is shown.
    static void showCurrentPageOnly(SPageScroller* scroller);
    // The scan line rises over the map (1.2 s, eased, shrinking to half its
    // height), fades and hides.
    static void startScanLine(engine::Node* scanLine);
    // One step of the reveal: the nodes the line passed are revealed; false
    // once the line is hidden (the reveal is over).
    static bool scanStep(SPageScroller* scroller, engine::Node* scanLine, int scanKind);
    // Whether a node of the current page has no star yet.
    static bool currentPageLacksAStar(SPageScroller* scroller, LacksStar lacksStar);
};
