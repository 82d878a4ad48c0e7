#include "support/ReachCheck.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <typeinfo>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/ComboBox.h"
#include "Common/Controls/DragView.h"
#include "Common/Display/LinkLabel.h"
#include "Common/Controls/SButton.h"
#include "Common/Layout/SFileNode.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9SwitchButton.h"
#include "Common/Controls/SScrollView.h"
#include "Common/Controls/SSwitchButton.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/ForceUI/ApronPanel.h"
#include "UI/Dialog/SDialogBase.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "engine/Control.h"
#include "engine/Node.h"
#include "engine/Stage.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchInjector.h"
#include "support/LayoutTouch.h"

namespace reachcheck {

namespace {

constexpr float kSlack = 0.5f;  // rounding of half-point positions
constexpr int kProbeId = 7331;

std::string text(const engine::Rect2& r) {
    std::ostringstream out;
    out << "(" << r.getMinX() << ", " << r.getMinY() << ")-(" << r.getMaxX() << ", " << r.getMaxY() << ")";
    return out.str();
}

bool inside(const engine::Rect2& inner, const engine::Rect2& outer) {
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
           inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

engine::Rect2 toWorld(const engine::Node* node, const engine::Rect2& local) {
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(local.getMinX(), local.getMinY()));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(local.getMaxX(), local.getMaxY()));
    return engine::Rect2(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

bool isButton(const engine::Node* n) {
    return dynamic_cast<const SButton*>(n) || dynamic_cast<const CMButton*>(n) ||
           dynamic_cast<const SScale9Button*>(n) || dynamic_cast<const CMScale9Button*>(n) ||
           dynamic_cast<const SSwitchButton*>(n) || dynamic_cast<const SScale9SwitchButton*>(n) ||
           dynamic_cast<const LinkLabel*>(n);
}

bool isControl(const engine::Node* n) {
    return isButton(n) || dynamic_cast<const engine::Control*>(n) || dynamic_cast<const SScrollView*>(n) ||
           dynamic_cast<const ArcSlider*>(n) || dynamic_cast<const ComboBox*>(n);
}

// Whether the control is meant to answer a tap (a button its screen turned
// off, like a closed activity's panel, is not).
bool enabled(engine::Node* n) {
    if (auto* b = dynamic_cast<SButton*>(n)) return b->isEnabled();
    if (auto* b = dynamic_cast<CMButton*>(n)) return b->isEnabled() && b->isTouchEnabled();
    if (auto* b = dynamic_cast<SScale9Button*>(n)) return b->isEnabled();
    if (auto* b = dynamic_cast<CMScale9Button*>(n)) return b->getEnabled();
    if (auto* c = dynamic_cast<engine::Control*>(n)) return c->isEnabled();
    return true;
}

bool takesTouches(engine::Node* n) {
    auto* delegate = dynamic_cast<engine::TouchDelegate*>(n);
    return delegate != nullptr && engine::TouchDispatcher::get().isRegistered(delegate);
}

// The part of a scroll view that shows rows (and takes its touches): the
// mask window, else the view hanging below its origin.
engine::Rect2 viewRect(SScrollView* view) {
    if (view->isMaskEnabled()) {
        const engine::Size2& m = view->getMaskRect().size;
        return toWorld(view, engine::Rect2(0.f, -m.height, m.width, m.height));
    }
    const engine::Size2& d = view->getDimension();
    return toWorld(view, engine::Rect2(0.f, -d.height, d.width, d.height));
}

engine::Rect2 touchRect(engine::Node* n) {
    if (auto* view = dynamic_cast<SScrollView*>(n)) return viewRect(view);
    // An arc slider is dragged by its knob.
    if (auto* arc = dynamic_cast<ArcSlider*>(n))
        if (arc->getKnob() != nullptr) return layouttouch::worldRect(arc->getKnob());
    return layouttouch::touchRect(n);
}

// Where the control shows: a scale-9 button's rectangle without the
// enlargement a small button's touch area gets, else where it takes touches.
engine::Rect2 shownRect(engine::Node* n) {
    if (dynamic_cast<SScale9Button*>(n) != nullptr) {
        const float w = static_cast<float>(static_cast<int>(n->getContentSize().width));
        const float h = static_cast<float>(static_cast<int>(n->getContentSize().height));
        return toWorld(n, engine::Rect2(-static_cast<float>(static_cast<int>(w) / 2),
                                        -static_cast<float>(static_cast<int>(h) / 2), w, h));
    }
    if (dynamic_cast<CMScale9Button*>(n) != nullptr) return layouttouch::worldRect(n);
    // An arc slider shows its arc graphic.
    if (auto* arc = dynamic_cast<ArcSlider*>(n))
        if (engine::Node* graphic = arc->FindControl("1/0/1")) return layouttouch::worldRect(graphic);
    return touchRect(n);
}

// A control on a map the player drags (the home base, the space port).
bool onMap(const engine::Node* n) {
    for (const engine::Node* p = n->getParent(); p != nullptr; p = p->getParent())
        if (dynamic_cast<const DragView*>(p) != nullptr) return true;
    return false;
}

// The fleet grid takes the taps of its aprons itself (a tap opens the ship
// list, a press lifts the group): the apron is reached through it.
const engine::Node* enclosingGrid(const engine::Node* n) {
    for (const engine::Node* p = n; p != nullptr; p = p->getParent())
        if (dynamic_cast<const ApronPanel*>(p) != nullptr) return p;
    return nullptr;
}

SScrollView* enclosingView(const engine::Node* n) {
    for (engine::Node* p = n->getParent(); p != nullptr; p = p->getParent())
        if (auto* view = dynamic_cast<SScrollView*>(p)) return view;
    return nullptr;
}

// The frame a control must lie in: the window of the nearest popup frame
// around it, else the window. The frame's own parts (its close button on its
// corner) are not its content.
engine::Rect2 frameRect(const engine::Node* n, std::string& name) {
    const engine::Size2 win = engine::Stage::get().winSize();
    const engine::Node* below = n;
    for (engine::Node* p = n->getParent(); p != nullptr; below = p, p = p->getParent()) {
        if (auto* popup = dynamic_cast<SPopupDialog*>(p)) {
            if (popup->getWindow() == nullptr) continue;
            if (below == popup->GetContent() || n == popup->getCloseButton()) break;
            name = "frame " + layouttouch::idPath(popup);
            return layouttouch::worldRect(popup->getWindow());
        }
        if (auto* popup = dynamic_cast<SPopupDialog2*>(p)) {
            if (below == popup->GetContent() || n == popup->getCloseButton()) break;
            name = "frame " + layouttouch::idPath(popup);
            return layouttouch::worldRect(popup);
        }
    }
    name = "window";
    return engine::Rect2(0, 0, win.width, win.height);
}

bool isWithin(const engine::Node* n, const engine::Node* top) {
    for (; n != nullptr; n = n->getParent())
        if (n == top) return true;
    return false;
}

// The path below `root` (below its layout root when it has one), or the
// whole path for a node outside it.
std::string pathBelow(const engine::Node* n, const engine::Node* root) {
    if (n == nullptr) return "(not a node)";
    if (auto* file = dynamic_cast<const SFileNode*>(root))
        if (file->GetContent() != nullptr && isWithin(n, file->GetContent())) root = file->GetContent();
    if (auto* dialog = dynamic_cast<const SDialogBase*>(root))
        if (dialog->getLayoutRoot() != nullptr && isWithin(n, dialog->getLayoutRoot()))
            root = dialog->getLayoutRoot();
    if (!isWithin(n, root) || n == root) return layouttouch::idPath(n);
    std::string path;
    for (; n != root; n = n->getParent())
        path = std::to_string(n->getTag()) + (path.empty() ? "" : "/") + path;
    return path;
}

std::string className(const engine::Node* n) {
    if (n == nullptr) return "?";
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*n).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(*n).name();
    std::free(name);
    return out;
}

std::string named(const engine::Node* n, const engine::Node* root) {
    return pathBelow(n, root) + " (" + className(n) + ")";
}

// A row of a list: a button that does not take touches itself, the list
// routing them to it.
bool isRow(engine::Node* n) {
    return isButton(n) && !takesTouches(n) && enclosingView(n) != nullptr && takesTouches(enclosingView(n));
}

void collect(engine::Node* n, std::vector<engine::Node*>& out) {
    if (!n->isVisible()) return;
    if (isControl(n) && (takesTouches(n) || isRow(n))) out.push_back(n);
    for (engine::Node* child : n->getChildren()) collect(child, out);
}

}  // namespace

const char* kindName(Finding::Kind kind) {
    switch (kind) {
        case Finding::kOffWindow:
            return "off the window";
        case Finding::kLostTap:
            return "tap lost";
        case Finding::kOutsideFrame:
            return "outside its frame";
        case Finding::kOutsideList:
            return "outside its list";
    }
    return "?";
}

std::vector<engine::Node*> controls(engine::Node* root) {
    std::vector<engine::Node*> out;
    if (root) collect(root, out);
    return out;
}

std::vector<Finding> check(engine::Node* root) {
    std::vector<Finding> out;
    const engine::Size2 win = engine::Stage::get().winSize();
    const engine::Rect2 window(0, 0, win.width, win.height);
    for (engine::Node* control : controls(root)) {
        const engine::Rect2 touch = touchRect(control);
        const engine::Rect2 r = shownRect(control);
        if (r.size.width <= 0 || r.size.height <= 0 || touch.size.width <= 0 || touch.size.height <= 0)
            continue;
        const engine::Vec2 centre(touch.getMidX(), touch.getMidY());
        const std::string path = pathBelow(control, root);
        if (SScrollView* view = enclosingView(control)) {
            // A row scrolled out of the view is not shown; one beside the
            // view across its axis is misplaced.
            const engine::Rect2 v = viewRect(view);
            const bool vertical = view->getDirectory() == SScrollView::kVertical;
            const bool alongIn =
                vertical ? r.getMinY() >= v.getMinY() - kSlack && r.getMaxY() <= v.getMaxY() + kSlack
                         : r.getMinX() >= v.getMinX() - kSlack && r.getMaxX() <= v.getMaxX() + kSlack;
            if (!alongIn) continue;
            if (!inside(r, v)) {
                out.push_back({Finding::kOutsideList, path,
                               text(r) + " beside its list " + pathBelow(view, root) + " " + text(v)});
            }
        }
        if (!inside(r, window)) {
            if (onMap(control)) continue;  // the map is dragged to it
            out.push_back({Finding::kOffWindow, path, text(r) + " " + className(control)});
            continue;
        }
        std::string frameName;
        const engine::Rect2 frame = frameRect(control, frameName);
        if (!inside(r, frame))
            out.push_back({Finding::kOutsideFrame, path, text(r) + " " + frameName + " " + text(frame)});

        const std::vector<engine::TouchDelegate*> claimed =
            engine::TouchInjector::get().began(kProbeId, centre);
        engine::TouchInjector::get().cancelled(kProbeId);
        // A row is reached through its list.
        const engine::Node* line = isRow(control) ? enclosingView(control) : control;
        if (const engine::Node* grid = enclosingGrid(control)) line = grid;
        bool reached = false;
        const engine::Node* other = nullptr;  // an unrelated control that took it
        const engine::Node* first = nullptr;  // the first that took it
        for (engine::TouchDelegate* d : claimed) {
            const auto* n = dynamic_cast<const engine::Node*>(d);
            if (first == nullptr) first = n;
            if (n != nullptr && isWithin(n, line))
                reached = true;
            else if ((n == nullptr || !isWithin(line, n)) && other == nullptr)
                other = n;
        }
        if (!reached && other == nullptr) other = first;
        if (other != nullptr || (!reached && !claimed.empty())) {
            out.push_back({Finding::kLostTap, path,
                           "at (" + std::to_string(int(centre.x)) + ", " + std::to_string(int(centre.y)) +
                               ") taken by " + named(other, root)});
        } else if (!reached && isButton(control) && enabled(control)) {
            out.push_back({Finding::kLostTap, path,
                           "at (" + std::to_string(int(centre.x)) + ", " + std::to_string(int(centre.y)) +
                               ") taken by nothing"});
        }
    }
    return out;
}

std::string describe(const std::string& screen, const std::vector<Finding>& findings) {
    std::ostringstream out;
    for (const Finding& f : findings)
        out << screen << ": " << kindName(f.kind) << " " << f.path << " " << f.detail << "\n";
    return out.str();
}

}  // namespace reachcheck
