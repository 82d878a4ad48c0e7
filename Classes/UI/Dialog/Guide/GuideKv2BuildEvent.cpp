/*
 * Forwards tutorial touches to a map building and turns them into a select event for whichever map
 * is showing. The methods fetch the building anew through control(), so one that has gone between
 * two calls is handled as null.
 */
#include "UI/Dialog/Guide/GuideKv2BuildEvent.h"

#include "UI/Home/HomeCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/Sprite.h"

GuideKv2BuildEvent::GuideKv2BuildEvent(Kv2Build* control, int parentLevel)
    : GuideControlEvent(control, parentLevel) {}

Kv2Build* GuideKv2BuildEvent::control() {
    // The downcast holds because the constructor accepts nothing but a Kv2Build.
    return static_cast<Kv2Build*>(runningControl());
}

bool GuideKv2BuildEvent::ccTouchBegan(engine::Touch* touch) {
    Kv2Build* c = control();
    return c ? c->touchInFrameRect(touch) : false;
}

void GuideKv2BuildEvent::ccTouchEnded(engine::Touch* touch) {
    Kv2Build* c = control();
    // The hit test is repeated here, so a touch that began on the building but was dragged off
    // selects nothing.
    if (!c || !c->touchInFrameRect(touch)) return;
    // Any main view other than kViewHome goes to the space port.
    if (STaskGuideUI::getMainView() == STaskGuideUI::kViewHome)
        HomeCtrl::sharedHomeCtrl()->processEvent(BuildingScene::kEventSelect, c);
    else
        SpacePortCtrl::sharedSpacePortCtrl()->processEvent(BuildingScene::kEventSelect, c);
}

bool GuideKv2BuildEvent::touchInFrameRect(engine::Touch* touch) {
    Kv2Build* c = control();
    // With no building the answer is true, while ccTouchBegan still refuses the touch.
    return c ? c->touchInFrameRect(touch) : true;
}

engine::Rect2 GuideKv2BuildEvent::getRect() {
    Kv2Build* c = control();
    engine::Sprite* sprite = c ? c->getBuildingSprite() : nullptr;
    if (!sprite) return engine::Rect2();
    // The rectangle comes from the building's sprite, in the sprite's own coordinates with its
    // corner at 0,0, before worldRect converts it.
    const engine::Size2& s = sprite->getContentSize();
    return worldRect(sprite, engine::Rect2(0, 0, s.width, s.height));
}
