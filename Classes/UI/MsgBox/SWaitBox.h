// The modal wait indicator: shown until the notification named by a message
// id is posted, or until a time-out passes. One at a time, a child of the
// root view. Main thread only.
#pragma once

#include "engine/Node.h"

class SWaitBox : public engine::Node {
public:
    // Shows the indicator until message `messageId` arrives or `seconds`
    // pass; 0 or less means no time-out. A second show replaces the wait.
    static void show(int messageId, float seconds);
    // Hides it and stops its observing; nothing when there is none.
    static void hide();
    static bool isShown();
    static int waitingFor();  // the message id, -1 when none

private:
    SWaitBox() = default;
    void onMessage(engine::Object* object);
    void onTimeout(float dt);

    int m_messageId = -1;
};
