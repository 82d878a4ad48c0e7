/*
 * Checks where an opened box stands and what it draws, adding a non-fatal gtest failure for each
 * violation, so one call can report several before it returns false. expectPlaced works on the
 * live node tree, while expectDrawnOnFrame and expectTitleOnStrip walk the records held by
 * DrawRecorder and need a frame drawn beforehand. All three search the box depth-first for its
 * popup frame and compare rectangles in world points with half a point of tolerance.
 */
#include "support/BoxPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9Button.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "engine/ControlButton.h"
#include "engine/DrawRecorder.h"
#include "engine/Node.h"
#include "engine/Stage.h"
#include "support/LayoutTouch.h"

namespace boxplacement {

namespace {

// The header's lies and overlap carry the same 0.5 as a literal, so both places have to change
// together.
constexpr float kSlack = 0.5f;  // rounding of half-point positions

std::string text(const engine::Rect2& r) {
    std::ostringstream out;
    out << "(" << r.getMinX() << ", " << r.getMinY() << ")-(" << r.getMaxX() << ", " << r.getMaxY() << ")";
    return out.str();
}

// Each edge may overshoot by kSlack: against an outer left edge of 0, an inner one at -0.5 still
// passes and one at -0.6 does not.
bool inside(const engine::Rect2& inner, const engine::Rect2& outer) {
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
           inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

// Matches by dynamic_cast, so subclasses count too. A control outside these five classes is
// invisible to buttons(), and a box with only such controls is reported as showing no button.
bool isButton(const engine::Node* node) {
    return dynamic_cast<const SButton*>(node) || dynamic_cast<const CMButton*>(node) ||
           dynamic_cast<const CMScale9Button*>(node) || dynamic_cast<const SScale9Button*>(node) ||
           dynamic_cast<const engine::ControlButton*>(node);
}

// A hidden node cuts off its whole subtree, whatever its children's own flags say. The search goes
// on below a button, so nested buttons are listed after their parent. Parents above the starting
// node are not looked at.
void collect(engine::Node* node, std::vector<engine::Node*>& out) {
    if (!node->isVisible()) return;
    if (isButton(node)) out.push_back(node);
    for (engine::Node* child : node->getChildren()) collect(child, out);
}

// Tests the node itself first, then its children depth-first, and returns the first match.
// Visibility plays no part, so a hidden popup is found as well.
template <typename T>
T* findBelow(engine::Node* node) {
    if (T* hit = dynamic_cast<T*>(node)) return hit;
    for (engine::Node* child : node->getChildren())
        if (T* hit = findBelow<T>(child)) return hit;
    return nullptr;
}

// The frame's window rectangle and its layout root; false without a frame.
bool frameOf(engine::Node* box, engine::Node*& frame, engine::Node*& root, engine::Rect2& window) {
    // This type is sought in the whole subtree first; an SPopupDialog2 is used only when there is
    // none. Here the window is a separate node of the popup, in the other case the popup itself.
    if (SPopupDialog* popup = findBelow<SPopupDialog>(box)) {
        frame = popup;
        root = popup->GetContent();
        // frame and root are already set when this returns false, so callers may use the outputs
        // only after a true result.
        if (!popup->getWindow()) return false;
        window = worldRect(popup->getWindow());
        return root != nullptr;
    }
    if (SPopupDialog2* popup = findBelow<SPopupDialog2>(box)) {
        frame = popup;
        root = popup->GetContent();
        window = worldRect(popup);
        return root != nullptr;
    }
    return false;
}

// A node counts as below itself. With a null top the loop ends without a match and the answer is
// false.
bool below(const engine::Node* node, const engine::Node* top) {
    for (const engine::Node* n = node; n != nullptr; n = n->getParent())
        if (n == top) return true;
    return false;
}

// The smallest rectangle around both: (0, 0)-(100, 50) and (20, 45)-(80, 70) give (0, 0)-(100,
// 70). Rect2 takes an origin and a size, hence the subtractions.
engine::Rect2 joined(const engine::Rect2& a, const engine::Rect2& b) {
    const float x0 = std::min(a.getMinX(), b.getMinX()), y0 = std::min(a.getMinY(), b.getMinY());
    const float x1 = std::max(a.getMaxX(), b.getMaxX()), y1 = std::max(a.getMaxY(), b.getMaxY());
    return engine::Rect2(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

engine::Rect2 worldRect(const engine::Node* node) {
    return layouttouch::worldRect(node);
}

bool shown(const engine::Node* node) {
    for (const engine::Node* n = node; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

std::vector<engine::Node*> buttons(engine::Node* root) {
    std::vector<engine::Node*> out;
    if (root) collect(root, out);
    return out;
}

bool expectPlaced(engine::Node* box, const std::string& what, bool buttonless) {
    if (!box) {
        ADD_FAILURE() << what << ": no box";
        return false;
    }
    bool ok = true;
    const engine::Size2 win = engine::Stage::get().winSize();
    const engine::Rect2 screen(0, 0, win.width, win.height);
    const std::vector<engine::Node*> shownButtons = buttons(box);
    // Does not return early: the frame checks below still run for a box without buttons.
    if (shownButtons.empty() && !buttonless) {
        ADD_FAILURE() << what << ": shows no button";
        ok = false;
    }
    for (engine::Node* button : shownButtons) {
        const engine::Rect2 r = layouttouch::touchRect(button);
        if (!inside(r, screen)) {
            ADD_FAILURE() << what << ": button " << layouttouch::idPath(button) << " at " << text(r)
                          << " outside the " << win.width << " x " << win.height << " window";
            ok = false;
        }
    }
    engine::Node* frame = nullptr;
    engine::Node* root = nullptr;
    engine::Rect2 window;
    // A box without a usable popup frame is judged by its buttons alone.
    if (!frameOf(box, frame, root, window)) return ok;
    if (!inside(window, screen)) {
        ADD_FAILURE() << what << ": frame window at " << text(window) << " outside the window";
        ok = false;
    }
    // An earlier place in sortedChildren is taken as drawn beneath. With the order A, root, B,
    // child A is reported and B passes. Should root not be a direct child of the frame, rootAt is
    // the end and every visible child in the order is reported.
    const std::vector<engine::Node*> order = frame->sortedChildren();
    const auto rootAt = std::find(order.begin(), order.end(), root);
    for (engine::Node* child : frame->getChildren()) {
        // Buttons under root belong to the frame itself; they get the screen test above but not
        // the test against the frame's window.
        if (child == root || !child->isVisible()) continue;
        if (std::find(order.begin(), order.end(), child) < rootAt) {
            ADD_FAILURE() << what << ": content " << layouttouch::idPath(child) << " drawn beneath its frame";
            ok = false;
        }
        for (engine::Node* button : buttons(child)) {
            // Its centre, where a finger taps it, on the frame's window.
            const engine::Rect2 r = layouttouch::touchRect(button);
            const engine::Vec2 at(r.getMidX(), r.getMidY());
            // Only the centre has to lie on the window, so a button may overhang the frame's edge.
            // No slack is added here.
            if (!window.containsPoint(at)) {
                ADD_FAILURE() << what << ": button " << layouttouch::idPath(button) << " centred at (" << at.x
                              << ", " << at.y << ") off its frame's window " << text(window);
                ok = false;
            }
        }
    }
    return ok;
}

bool expectDrawnOnFrame(engine::Node* box, const std::string& what) {
    engine::Node* frame = nullptr;
    engine::Node* root = nullptr;
    engine::Rect2 window;
    if (!box || !frameOf(box, frame, root, window)) {
        ADD_FAILURE() << what << ": no popup frame";
        return false;
    }
    SButton* close = nullptr;
    engine::Node* titleBar = nullptr;
    if (SPopupDialog* popup = dynamic_cast<SPopupDialog*>(frame)) {
        close = popup->getCloseButton();
        titleBar = popup->getTitleBar();
    } else if (SPopupDialog2* popup = dynamic_cast<SPopupDialog2*>(frame)) {
        close = popup->getCloseButton();
        titleBar = popup->getTitleBar();
    }
    // The title bar widens the allowed area only while it and all its parents are visible;
    // otherwise the window alone counts.
    const engine::Rect2 area = titleBar && shown(titleBar) ? joined(window, worldRect(titleBar)) : window;
    // Dropping a hidden button here switches off both the cover test and the final test that it
    // was drawn.
    if (close && !shown(close)) close = nullptr;
    engine::Vec2 closeAt;
    if (close) {
        const engine::Rect2 r = layouttouch::touchRect(close);
        closeAt = engine::Vec2(r.getMidX(), r.getMidY());
    }
    bool ok = true;
    bool closeDrawn = false;
    for (const engine::DrawRecord& r : engine::DrawRecorder::get().records()) {
        const engine::Node* node = r.node.get();
        // Skips records without a node, those drawn into a target of their own and those with an
        // empty box, none of which can be placed on the screen.
        if (!node || r.target != nullptr || r.worldBox.size.width <= 0.f || r.worldBox.size.height <= 0.f) continue;
        if (r.kind != "sprite" && r.kind != "label" && r.kind != "progressBar" && r.kind != "progressRadial") continue;
        // Has to come before the frame filter below: a close button under root would be skipped
        // there, and closeDrawn would stay false.
        if (close && below(node, close)) {
            closeDrawn = true;
            continue;
        }
        if (!below(node, frame) || below(node, root)) continue;  // the frame's own pictures
        if (!inside(r.worldBox, area)) {
            ADD_FAILURE() << what << ": " << r.kind.str() << " \"" << r.name.str() << "\" of "
                          << layouttouch::idPath(node) << " drawn at " << text(r.worldBox) << " outside its frame "
                          << text(area);
            ok = false;
        }
        // Relies on the records being in draw order: only what follows the button's first record
        // can cover it. If pictures A and B both lie over the centre and the order is A, button,
        // B, only B is reported.
        if (closeDrawn && r.worldBox.containsPoint(closeAt)) {
            ADD_FAILURE() << what << ": " << r.kind.str() << " \"" << r.name.str() << "\" of "
                          << layouttouch::idPath(node) << " drawn over the close button at (" << closeAt.x << ", "
                          << closeAt.y << ")";
            ok = false;
        }
    }
    if (close && !closeDrawn) {
        ADD_FAILURE() << what << ": the close button is shown but not drawn";
        ok = false;
    }
    return ok;
}

// Walks the recorded labels of the whole box, those under the frame's root included. Each text is
// tested against the title bar first and then against the strip, and the texts touching the strip
// are counted at the end.
bool expectTitleOnStrip(engine::Node* box, const std::string& what) {
    SPopupDialog* popup = box ? findBelow<SPopupDialog>(box) : nullptr;
    engine::Node* strip = popup ? popup->getHeader() : nullptr;
    if (!strip || !shown(strip)) {
        ADD_FAILURE() << what << ": no shown header strip on a sliding frame";
        return false;
    }
    const engine::Rect2 stripRect = worldRect(strip);
    engine::Node* bar = popup->getTitleBar();
    const bool barShown = bar && shown(bar);
    // The empty rectangle for a hidden bar is never compared, since barShown guards its use.
    const engine::Rect2 barRect = barShown ? worldRect(bar) : engine::Rect2();
    std::vector<std::string> onStrip;
    std::vector<const engine::Node*> seen;  // a label may draw in several passes (outline, shadow)
    bool ok = true;
    for (const engine::DrawRecord& r : engine::DrawRecorder::get().records()) {
        const engine::Node* node = r.node.get();
        if (!node || r.target != nullptr || r.kind != "label" || !below(node, box)) continue;
        std::string said;
        // The lines are joined without a separator; a label recorded without lines is judged by
        // its record name instead.
        for (const auto& line : r.lines) said += line.text;
        if (r.lines.empty()) said = r.name.str();
        // Blank texts are dropped before the node is marked as seen, so a blank pass does not hide
        // a later one with text. After that only the node's first record is measured, and a title
        // drawn in three passes counts once.
        if (said.find_first_not_of(" \t\r\n") == std::string::npos) continue;
        if (std::find(seen.begin(), seen.end(), node) != seen.end()) continue;
        seen.push_back(node);
        if (barShown && overlap(r.worldBox, barRect)) {
            ADD_FAILURE() << what << ": \"" << said << "\" of " << layouttouch::idPath(node) << " drawn at "
                          << text(r.worldBox) << " on the title bar " << text(barRect);
            ok = false;
        }
        // Text clear of the strip is ignored. For a strip from y 100 to 130, a text from 129.6 to
        // 140 does not count as touching it, while one from 125 to 140 is counted and then fails
        // the test below for crossing the edge.
        if (!overlap(r.worldBox, stripRect)) continue;
        onStrip.push_back(said);
        if (!inside(r.worldBox, stripRect)) {
            ADD_FAILURE() << what << ": \"" << said << "\" of " << layouttouch::idPath(node) << " drawn at "
                          << text(r.worldBox) << " across the edge of the header strip " << text(stripRect);
            ok = false;
        }
    }
    // An empty strip fails as well as a crowded one; the message lists the texts found.
    if (onStrip.size() != 1) {
        std::string all;
        for (const std::string& t : onStrip) all += " \"" + t + "\"";
        ADD_FAILURE() << what << ": " << onStrip.size() << " texts on the header strip " << text(stripRect)
                      << ", one (the title) expected:" << all;
        ok = false;
    }
    return ok;
}

}  // namespace boxplacement
