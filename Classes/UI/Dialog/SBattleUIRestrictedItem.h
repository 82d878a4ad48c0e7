// A restricted-instance item of the battle hub's paged instance map. This
// form holds what the page scroller's scan-line reveal needs: the fade-in of
// its frame, stars and labels (its descendants). Main thread only.
#pragma once

#include "engine/Node.h"

class SBattleUIRestrictedItem : public engine::Node {
public:
    static constexpr float kFadeInDuration = 1.f;

    // Autoreleased.
    static SBattleUIRestrictedItem* create();

    // Every descendant with an opacity goes from transparent to its display
    // opacity in one second; the item's visibility is left as it is.
    virtual void setItemFadeIn();
};
