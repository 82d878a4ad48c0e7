// Screens of which only one exists at a time: a new one replaces the old
// (removed from its parent with clean-up), is centred on the window,
// initialised and autoreleased. `slot` is the screen's own static pointer,
// which its destructor clears. Main thread only.
#pragma once

#include "engine/Stage.h"

template <class Screen>
Screen* replaceSingleDialog(Screen*& slot, Screen* created) {
    if (slot != nullptr) {
        Screen* old = slot;
        slot = nullptr;
        if (old->getParent() != nullptr) old->removeFromParentAndCleanup(true);
    }
    slot = created;
    const engine::Size2 win = engine::Stage::get().winSize();
    created->setPosition(win.width / 2.f, win.height / 2.f);
    created->init();
    created->autorelease();
    return created;
}
