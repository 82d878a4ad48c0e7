#include "UI/Portrait/Portrait.h"

#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"

std::string Portrait_GetPortrait(int headId, bool dropPrefix) {
    if (headId == -1) return "SmallCommand53.png";
    const char* image =
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::HeadPortrait, headId, "ImageFileName");
    std::string name = std::string(image ? image : "") + ".png";
    if (dropPrefix && name.size() >= 5) name.erase(0, 5);
    return name;
}
