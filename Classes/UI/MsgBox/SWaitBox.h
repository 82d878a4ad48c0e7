// The modal wait indicator: one box for the run on the root view (z 203,
// touch priority -2050: above the tutorial overlay, below the common message
// box; while shown it takes every touch), from "xml/UI/Dialog/SWaitBox.xml"
// with the spinner "20". A show waits for the notification named by a
// message id in decimal, with a time-out (0 or less: none); the notification,
// the time-out or hide() ends the wait. The spinner shows only after 0.5 s
// (a sequence of action tag 20). Without a layout in the pack the box still
// waits and hides.
//
// Main thread only; hide() called on another thread hands itself over to
// the main queue (it then ends only the wait that was on when it was called).
#pragma once

#include "UI/Dialog/SDialogBase.h"

class SWaitBox : public SDialogBase {
public:
    static constexpr int kPriority = -2050;
    static constexpr int kZOrder = 203;
    static constexpr int kSpinnerTag = 20;
    static constexpr float kSpinnerDelay = 0.5f;

    static void show(int messageId, float seconds);
    // Stops waiting and hides; nothing when the box was never made.
    static void hide();
    static bool isShown();
    static int waitingFor();         // the awaited id, -1 while hidden
    static SWaitBox* getInstance();  // null before the first show
    // Drops the box (tests).
    static void releaseInstance();

    engine::Node* getSpinner() const { return m_spinner; }
    float getTimeOut() const { return m_timeOut; }
    bool hasPendingTimeOut() const;

    void afterInit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch*) override {}

private:
    SWaitBox();
    ~SWaitBox() override;
    void hideNow();
    void onMessage(engine::Object* object);
    void onTimeout(float dt);
    void showSpinner();

    engine::Node* m_spinner = nullptr;  // of the layout
    int m_messageId = 0;
    float m_timeOut = 10.f;
    bool m_observing = false;
    unsigned m_serial = 0;  // one per show
};
