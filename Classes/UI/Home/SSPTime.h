// The SP timer panel ("SSPTime.xml", touch priority -75) the HUD's SP
// button opens below itself (tag 119 on the button): "6" the local time,
// "7" a figure of the resource record, "8" the time to the next SP point
// and "9" the time until SP is full. Its SP counter is local: read from the
// resource record when the layout loads, it gains one point every 288 s up
// to the ceiling. The pop-up layer "11" (a touch outside) and the button
// "12" close it, which removes it from its parent; the home map's touch
// removes it too. Main thread only.
#pragma once

#include <cstdint>

#include "Common/Layout/SFileNode.h"

class PopupLayer;
class SScale9Button;

class SSPTime : public SFileNode {
public:
    static constexpr const char* kLayout = "SSPTime.xml";
    static constexpr int kPriority = -75;
    static constexpr float kWidth = 220.f;
    static constexpr float kHeight = 150.f;
    static constexpr int kPointSeconds = 288;

    // Autoreleased; the layout loads on the first visible draw.
    static SSPTime* createSP();

    void onEnter() override;
    bool initLayout() override;
    void updateSpTime(float dt);
    void updateLable(float dt);
    virtual void onDialogClose(engine::Node* node, void* data);

    int getSP() const { return m_sp; }
    float getNextIn() const { return m_nextIn; }

private:
    SSPTime();
    ~SSPTime() override = default;

    engine::Node* m_clockLabel = nullptr;  // controls of the layout
    engine::Node* m_spLabel = nullptr;
    engine::Node* m_nextLabel = nullptr;
    engine::Node* m_fullLabel = nullptr;
    int32_t m_sp = 0;
    float m_nextIn = 0.f;
    PopupLayer* m_closeLayer = nullptr;
    SScale9Button* m_closeButton = nullptr;
};
