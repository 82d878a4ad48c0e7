// The pictures of the resource root's atlas lists, registered as frames of
// their listed sizes (each on a texture of its own size), so screens built
// from the real layouts find every picture the lists name. Frames already
// registered are kept.
#pragma once

#include <initializer_list>
#include <string>

namespace rootframes {

// A frame of that size (points) in the frame store, on its own texture.
void addFrame(const std::string& name, int width, int height);

// The lists below the resource root, "UIImg/UI.plist" and so on; by default
// the UIImg lists.
void addAtlasFrames(std::initializer_list<const char*> lists = {"UIImg/UI.plist", "UIImg/UI2.plist",
                                                                "UIImg/UI3.plist", "UIImg/UI4.plist",
                                                                "UIImg/icon1.plist"});

// As addAtlasFrames, but a frame the lists name that is already registered
// (a test's stand-in size) is replaced by the list's size.
void useAtlasFrames(std::initializer_list<const char*> lists = {"UIImg/UI.plist", "UIImg/UI2.plist",
                                                                "UIImg/UI3.plist", "UIImg/UI4.plist",
                                                                "UIImg/icon1.plist"});

}  // namespace rootframes
