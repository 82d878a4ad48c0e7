// Taps on controls of a built layout: find the control by its id path
// ("2/1/3", through LayoutManager::GetChildByID), turn the centre of the
// rectangle a finger takes it by into a world point and tap it through
// engine::TouchInjector.
// Only points a finger could touch are tapped: a point outside the window
// fails the test (naming the point and the id path) and nothing is injected.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Node;
class TouchDelegate;
}  // namespace engine

namespace layouttouch {

// The control at the id path below `root`; null when a step is missing.
engine::Node* find(engine::Node* root, const std::string& path);
// The world point of the centre of the node's content.
engine::Vec2 worldCentre(const engine::Node* node);
// The node's content rectangle in world space.
engine::Rect2 worldRect(const engine::Node* node);
// Where a finger takes the node, in world space: a button's touch rectangle
// (a scale-9 button's is centred on its origin), a list's view (below its
// origin), else its content.
engine::Rect2 touchRect(const engine::Node* node);
// The node's tags from its topmost parent down, "2/1/3".
std::string idPath(const engine::Node* node);
// Whether the world point lies in the window.
bool inWindow(const engine::Vec2& at);
// Whether the node's touch rectangle lies wholly inside the window; a failure
// naming `what` and the rectangle when it does not (or the node is null).
bool expectInWindow(const engine::Node* node, const std::string& what);
// Taps the world point. Outside the window: a test failure naming the point
// and `what`, nothing injected, false.
bool tapAt(const engine::Vec2& at, const std::string& what,
           std::vector<engine::TouchDelegate*>* claimed = nullptr);
// Taps the centre of the node's touch rectangle; false for a null node, false with
// a failure for a centre outside the window.
bool tapNode(const engine::Node* node, std::vector<engine::TouchDelegate*>* claimed = nullptr);
// Taps the centre of the node's touch rectangle and tells whether the node or
// a node below it claimed the touch; a failure naming the id path and who
// took it instead when neither did.
bool tapReaches(const engine::Node* node);
// Taps the centre of the control at the path. False (nothing injected) when
// the path names no control or its centre lies outside the window; `claimed`,
// when given, receives the delegates that claimed the touch.
bool tap(engine::Node* root, const std::string& path, std::vector<engine::TouchDelegate*>* claimed = nullptr);

}  // namespace layouttouch
