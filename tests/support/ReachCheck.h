// Whether a finger reaches every control a screen shows: each visible control
// that takes touches (buttons, fields, switches, sliders, lists and scroll
// views, the buttons inside rows) lies inside the window and inside its
// frame (the popup frame's window around it, else the window), and a touch
// at its centre is taken by that control (or a part of it) and by no other.
// Rows scrolled out of their list's view are passed over; a hidden control
// is not shown and not checked.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

namespace reachcheck {

struct Finding {
    enum Kind { kOffWindow, kLostTap, kOutsideFrame, kOutsideList };
    Kind kind;
    std::string path;    // the control's id path below the screen's root
    std::string detail;  // rectangles and the control that took the tap
};

// "off the window", "tap lost", "outside its frame", "outside its list".
const char* kindName(Finding::Kind kind);

// The controls below `root` that take touches and are shown, in tree order.
std::vector<engine::Node*> controls(engine::Node* root);

// Every finding on the controls shown below `root`. The touches are began and
// cancelled, so no control acts on them.
std::vector<Finding> check(engine::Node* root);

// One line per finding: "<screen>: <kind> <path> <detail>".
std::string describe(const std::string& screen, const std::vector<Finding>& findings);

}  // namespace reachcheck
