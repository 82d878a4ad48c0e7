// Head portraits: the image name of a portrait id, and the chooser's openers.
// Main thread only.
#pragma once

#include <string>

namespace engine {
class Node;
}

// The frame name of a portrait: "SmallCommand53.png" for -1, else the
// HeadPortrait row's "ImageFileName" with ".png" (".png" alone for a missing
// row). `dropPrefix` drops the first five characters; a name of
// under five is kept whole.
std::string Portrait_GetPortrait(int headId, bool dropPrefix);

// Opens the chooser as a pop-up child of `parent` (nothing when one is open
// or `parent` is null).
void Portrait_PopUp(engine::Node* parent);
// Opens the chooser as dialog type 77.
void Portrait_Show();
