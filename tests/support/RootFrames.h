// The pictures of the resource root's atlas lists, registered as frames of
// their listed sizes (each on a texture of its own size), so screens built
// from the real layouts find every picture the lists name. Frames already
// registered are kept.
#pragma once

#include <initializer_list>

namespace rootframes {

// The lists below the resource root, "UIImg/UI.plist" and so on; by default
// the UIImg lists.
void addAtlasFrames(std::initializer_list<const char*> lists = {"UIImg/UI.plist", "UIImg/UI2.plist",
                                                                "UIImg/UI3.plist", "UIImg/UI4.plist",
                                                                "UIImg/icon1.plist"});

}  // namespace rootframes
