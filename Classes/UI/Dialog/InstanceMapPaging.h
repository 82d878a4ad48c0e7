// The steps the paged normal and restricted instance maps share: the page
// arrows, the scan line that reveals a new page's nodes, and the pages shown
// once a turn ended. Main thread only.
#pragma once

class SPageScroller;
namespace engine {
class Node;
}

class InstanceMapPaging {
public:
    // Whether a child of a page is an instance node without a star.
    using LacksStar = bool (*)(engine::Node* child);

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
