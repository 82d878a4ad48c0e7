/*
 * Builds a list row from the caller's width and a fixed height.
 */
#include "UI/ForceUI/CommanderSpacerItem.h"

CommanderSpacerItem* CommanderSpacerItem::create(int width) {
    return sized(new CommanderSpacerItem(), static_cast<float>(width), kHeight);
}
