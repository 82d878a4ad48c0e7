/*
 * Picks a one-letter ending by card type and joins it to the picture name, so "frame" becomes
 * "frame_r" for type 4 and stays "frame" for type 1.
 */
#include "UI/ForceUI/CardColourFrame.h"

#include "Common/Helpers/ZurEvadi.h"

std::string CardColourFrame::nameFor(const std::string& name, int cardType) {
    const char* suffix = nullptr;
    switch (cardType) {
        case 2:
            suffix = "g";
            break;
        case 3:
            suffix = "b";
            break;
        case 4:
            suffix = "r";
            break;
        case 5:
            suffix = "y";
            break;
        default:
            return name;
    }
    return ZurEvadi::stringWithFormat("%s_%s", name.c_str(), suffix);
}
