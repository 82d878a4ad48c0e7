// One row of the attacked resource stars (870 x 103, layout
// "SCorpsResourcesUIAttackPageItem.xml"); its tag is the star index. "1"
// the level, "2" the output bonus (a format with one floating-point
// number), "3" the progress bar, "5" the countdown, "7" the go button, "8"
// the star icon, "9" the star name. The countdown runs from the seconds of
// the last setInfo and the local time then, every second while on stage;
// past zero the row marks itself expired and has its page remove it on the
// next frame. A row tagged kTemplateTag shows nothing. Main thread only.
#pragma once

#include <cstdint>

#include "DataCtrl/ConsortiaRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class CMScale9Button;
class SCorpsResourcesUIAttackPage;
class SIconItem;
class SProgressBar;
namespace engine {
class LabelTTF;
}

class SCorpsResourcesUIAttackPageItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SCorpsResourcesUIAttackPageItem.xml";
    static constexpr float kWidth = 870.f;
    static constexpr float kHeight = 103.f;
    static constexpr int kTemplateTag = -2;

    ~SCorpsResourcesUIAttackPageItem() override;
    // Autoreleased; null when the button does not build.
    static SCorpsResourcesUIAttackPageItem* create();

    void setInfo(const CONSORTIA_ATTACKING_RESSTAR_INFO& info);
    const CONSORTIA_ATTACKING_RESSTAR_INFO& getInfo() const { return m_info; }
    // Not retained: the page holds the row.
    void setParentPage(SCorpsResourcesUIAttackPage* page) { m_page = page; }
    bool isExpired() const { return m_expired; }

    bool initLayout() override;
    void updateData() override;
    void updateTime(float dt);
    void onGoClick(engine::Node* sender, void* data);
    void onEnter() override;
    void onExit() override;

private:
    SCorpsResourcesUIAttackPageItem();

    CONSORTIA_ATTACKING_RESSTAR_INFO m_info;
    int64_t m_baseMs = 0;  // monotonic time of the last setInfo
    bool m_expired = false;
    SCorpsResourcesUIAttackPage* m_page = nullptr;
    engine::LabelTTF* m_level = nullptr;  // controls of the layout
    engine::LabelTTF* m_bonus = nullptr;
    SProgressBar* m_bar = nullptr;
    engine::LabelTTF* m_time = nullptr;
    CMScale9Button* m_go = nullptr;
    SIconItem* m_icon = nullptr;
    engine::LabelTTF* m_name = nullptr;
};
