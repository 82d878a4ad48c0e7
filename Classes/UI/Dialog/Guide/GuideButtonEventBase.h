// The tutorial target adapter of the four button classes (SButton,
// CMButton, SScale9Button, CMScale9Button): touches forwarded to the
// button, its own touch test, a highlight under tag 10 that leaves the
// button white when stopped. Each adapter gives its rectangle. Without a
// live control: no touch, every touch inside, no highlight.
#pragma once

#include "UI/Dialog/Guide/GuideControlEvent.h"

class CMButton;
class CMScale9Button;
class SButton;
class SScale9Button;

template <class Button>
class GuideButtonEventBase : public GuideControlEvent {
public:
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    bool touchInFrameRect(engine::Touch* touch) override;
    void runAction(engine::Action* action) override;
    void stopAllActions() override;
    bool isTouchEnabled() override;

protected:
    GuideButtonEventBase(Button* control, int parentLevel);
    Button* control();
};

extern template class GuideButtonEventBase<SButton>;
extern template class GuideButtonEventBase<CMButton>;
extern template class GuideButtonEventBase<SScale9Button>;
extern template class GuideButtonEventBase<CMScale9Button>;
