// An instance item of the battle hub's paged instance map. This form holds
// what the page scroller's scan-line reveal needs: the fade-in of its
// frame, stars and labels (its descendants). Main thread only.
#pragma once

#include "engine/Node.h"

class SBattleUIInstanceItem : public engine::Node {
public:
    static constexpr float kFadeInDuration = 1.f;
    static constexpr int kFadeInTag = 0x5FAD;

    // Autoreleased.
    static SBattleUIInstanceItem* create();

    // Every descendant with an opacity goes from transparent to its display
    // opacity in one second; a fade already running restarts toward the same
    // opacity. The item's visibility is left as it is.
    virtual void setItemFadeIn();

    // The fade of setItemFadeIn over the descendants of any node. Below a
    // node that cascades its opacity only that node fades.
    static void fadeInDescendants(engine::Node* root, float duration);
};
