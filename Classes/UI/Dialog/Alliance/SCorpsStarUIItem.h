// One star of the resource-star map: the layout element "SCorpsStarUIItem"
// (a scale-9 button of 300 x 235 carrying "SCorpsStarUIItem.xml"). It draws
// its RESSTAR_INFO: "1" the star sprite; group "2" for an owned star ("2/1"
// flag, "2/2" owner number, "2/3" owner name, "2/4" star name, "2/5" phase
// text, "2/6" countdown, "2/7" highlight, "2/8" own-alliance marker); group
// "3" for a star without owner ("3/2" star name, "3/3" highlight); "4" the
// enter button, which visits the star. The countdown runs on a 1-second
// schedule from the time of the last setInfo and flips the phase at 0. A
// tap (begin and end at most 20 points apart on each axis) opens the map's
// information box; a drag only releases the button. Main thread only.
#pragma once

#include "DataCtrl/ConsortiaRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "engine/Geometry.h"

class CMScale9Button;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SCorpsStarUIItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SCorpsStarUIItem.xml";
    static constexpr float kWidth = 300.f;
    static constexpr float kHeight = 235.f;
    static constexpr float kTapDrift = 20.f;
    static constexpr int kHoldingSeconds = 259200;
    static constexpr int kOpenSeconds = 86400;

    // Autoreleased; null when the button does not build.
    static SCorpsStarUIItem* create();

    // Copies the record and restarts the countdown base and schedule.
    void setInfo(const RESSTAR_INFO& info);
    const RESSTAR_INFO& getInfo() const { return m_info; }
    // The owner name as far as its NUL, at most 32 characters.
    std::string getOwnerName() const;

    bool initLayout() override;
    void updateData() override;
    void updateTime(float dt);
    void onEnterClick(engine::Node* sender, void* data);
    void buttonClick() override;

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;

private:
    SCorpsStarUIItem();
    void showPhase();
    void scheduleCountdown();

    RESSTAR_INFO m_info;
    int64_t m_base = 0;  // monotonic ms of the last setInfo or phase change
    engine::Vec2 m_touchStart;
    engine::Sprite* m_star = nullptr;  // controls of the layout
    CMScale9Button* m_enter = nullptr;
    engine::Node* m_owned = nullptr;
    engine::Node* m_free = nullptr;
    engine::LabelTTF* m_phase = nullptr;
    engine::LabelTTF* m_time = nullptr;
};

class SCorpsStarUIItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
