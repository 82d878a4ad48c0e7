/*
 * Holds the template bodies of the shared button adapter, compiled here once for each of the four
 * button classes. The full button headers are needed because control() casts down from a node.
 * Moves are not forwarded, as the empty base ccTouchMoved() stays in force.
 */
#include "UI/Dialog/Guide/GuideButtonEventBase.h"

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9Button.h"

template <class Button>
GuideButtonEventBase<Button>::GuideButtonEventBase(Button* control, int parentLevel)
    : GuideControlEvent(control, parentLevel) {}

template <class Button>
Button* GuideButtonEventBase<Button>::control() {
    return static_cast<Button*>(runningControl());
}

template <class Button>
bool GuideButtonEventBase<Button>::ccTouchBegan(engine::Touch* touch) {
    Button* c = control();
    return c ? c->ccTouchBegan(touch) : false;
}

template <class Button>
void GuideButtonEventBase<Button>::ccTouchEnded(engine::Touch* touch) {
    if (Button* c = control()) c->ccTouchEnded(touch);
}

template <class Button>
bool GuideButtonEventBase<Button>::touchInFrameRect(engine::Touch* touch) {
    Button* c = control();
    return c ? c->touchInFrameRect(touch) : true;
}

template <class Button>
void GuideButtonEventBase<Button>::runAction(engine::Action* action) {
    runHighlight(control(), action);
}

// Only the tagged highlight is stopped; other actions run on. The colour is reset because a
// highlight cut off midway could leave its tint.
template <class Button>
void GuideButtonEventBase<Button>::stopAllActions() {
    Button* c = control();
    if (!c) return;
    c->stopActionByTag(kHighlightTag);
    c->setColor(engine::Color3B{255, 255, 255});
}

template <class Button>
bool GuideButtonEventBase<Button>::isTouchEnabled() {
    Button* c = control();
    return c ? c->isTouchEnabled() : true;
}

// The bodies are visible only in this file, so a further button class needs its own instantiation
// here, or its adapter fails to link.
template class GuideButtonEventBase<SButton>;
template class GuideButtonEventBase<CMButton>;
template class GuideButtonEventBase<SScale9Button>;
template class GuideButtonEventBase<CMScale9Button>;
