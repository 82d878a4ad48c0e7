// Taps on controls of a built layout: find the control by its id path
// ("2/1/3", through LayoutManager::GetChildByID), turn the centre of its
// content into a world point and tap it through engine::TouchInjector.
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
// Taps the centre of the control at the path. False (nothing injected) when
// the path names no control; `claimed`, when given, receives the delegates
// that claimed the touch.
bool tap(engine::Node* root, const std::string& path, std::vector<engine::TouchDelegate*>* claimed = nullptr);

}  // namespace layouttouch
