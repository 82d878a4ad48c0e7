// Head portraits: the image name of a portrait id.
// Main thread only.
#pragma once

#include <string>

// The frame name of a portrait: "SmallCommand53.png" for -1, else the
// HeadPortrait row's "ImageFileName" with ".png" (".png" alone for a missing
// row). `dropPrefix` drops the first five characters; a name of
// under five is kept whole.
std::string Portrait_GetPortrait(int headId, bool dropPrefix);
