// Where a box stands once it is open: every button it shows (the rectangle a
// finger takes it by) lies inside the window, and on a popup frame the frame
// lies behind the content (under it on screen and drawn before it).
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

namespace boxplacement {

// The node's content rectangle in world points.
engine::Rect2 worldRect(const engine::Node* node);
// `in` lies inside `out`, and `a` and `b` overlap, each by more than half a
// point (a shared edge is not an overlap).
inline bool lies(const engine::Rect2& in, const engine::Rect2& out) {
    return in.getMinX() >= out.getMinX() - 0.5f && in.getMaxX() <= out.getMaxX() + 0.5f &&
           in.getMinY() >= out.getMinY() - 0.5f && in.getMaxY() <= out.getMaxY() + 0.5f;
}
inline bool overlap(const engine::Rect2& a, const engine::Rect2& b) {
    return a.getMinX() < b.getMaxX() - 0.5f && b.getMinX() < a.getMaxX() - 0.5f &&
           a.getMinY() < b.getMaxY() - 0.5f && b.getMinY() < a.getMaxY() - 0.5f;
}
// The node and all its parents are visible.
bool shown(const engine::Node* node);
// Every shown button below `root`, in tree order.
std::vector<engine::Node*> buttons(engine::Node* root);
// Test failures naming `what`, the id path and the rectangles: a shown
// button outside the window; on a popup frame, the frame's window outside
// the window, a button of the content centred off the frame's window, or the
// frame drawn over its content; a box showing no button, unless `buttonless`
// (a toast that closes itself). False when any was found.
bool expectPlaced(engine::Node* box, const std::string& what, bool buttonless = false);
// On a popup frame, from the draws of the last frame (the caller clears the
// draw recorder and draws one): test failures naming `what` for a picture or
// text of the content drawn outside the frame (its window and title bar), and
// for a picture drawn over the centre of the frame's shown close button.
// False when any was found.
bool expectDrawnOnFrame(engine::Node* box, const std::string& what);
// On the sliding frame (`SPopupDialog`), from the draws of the last frame:
// test failures naming `what` unless exactly one text is drawn on the shown
// header strip and lies within it (the box's title, once), and no text is
// drawn on the title bar. False when any was found or the box has no such frame.
bool expectTitleOnStrip(engine::Node* box, const std::string& what);

}  // namespace boxplacement
