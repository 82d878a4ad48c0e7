/*
 * Starts the sprite on a placeholder frame: create() allocates, init() fetches the frame, and a
 * failure there turns into a null result.
 */
#include "Common/Effects/BaseAnimate.h"

#include "Common/Helpers/ZurEvadi.h"
#include "engine/Log.h"

BaseAnimate* BaseAnimate::create() {
    BaseAnimate* sprite = new BaseAnimate();
    if (!sprite->init()) {
        // The new object holds one reference, which release() gives back here; on success
        // autorelease() leaves it to the pool.
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool BaseAnimate::init() {
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite("NullFrame.png");
    if (!frame) {
        engine::Log::print("BaseAnimate::init() no frame for NullFrame.png");
        return false;
    }
    return initWithSpriteFrame(frame);
}

void BaseAnimate::removeFromParent() {
    removeFromParentAndCleanup(true);
}
