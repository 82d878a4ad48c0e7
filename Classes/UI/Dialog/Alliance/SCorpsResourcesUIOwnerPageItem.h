// One row of the resource stars the alliance holds (870 x 103, layout
// "SCorpsResourcesUIOwnerPageItem.xml"). "1" the level, "2" the output
// bonus (a format with one floating-point number), "3" the send-fleets
// link and "10" shown in the holding phase, "4" and "11" in the open phase,
// "5" the countdown, "6" the fleets ("%d/%d" stationed and limit), "7" the
// go button, "8" the star icon, "9" the star name. The countdown runs every
// second while on stage; at its end the phase flips (holding to open with
// 86400 s, open to holding with 259200 s). A row tagged kTemplateTag shows
// nothing. Main thread only.
#pragma once

#include <cstdint>

#include "DataCtrl/ConsortiaRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class CMScale9Button;
class LinkLabel;
class SIconItem;
namespace engine {
class LabelTTF;
}

class SCorpsResourcesUIOwnerPageItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SCorpsResourcesUIOwnerPageItem.xml";
    static constexpr float kWidth = 870.f;
    static constexpr float kHeight = 103.f;
    static constexpr int kTemplateTag = -2;
    static constexpr int kOpenSeconds = 86400;
    static constexpr int kHoldingSeconds = 259200;

    ~SCorpsResourcesUIOwnerPageItem() override;
    // Autoreleased; null when the button does not build.
    static SCorpsResourcesUIOwnerPageItem* create();

    void setInfo(const MSG_RESP_CONSORTIAFIELD_TEMP& entry);
    const MSG_RESP_CONSORTIAFIELD_TEMP& getInfo() const { return m_entry; }

    bool initLayout() override;
    void updateData() override;
    void updateTime(float dt);
    virtual void onSendClick(engine::Node* sender, void* data);
    virtual void onGoClick(engine::Node* sender, void* data);
    void onEnter() override;
    void onExit() override;

protected:
    explicit SCorpsResourcesUIOwnerPageItem(const char* layout = kLayout);
    // Fills "2" from its format with the output bonus in percent.
    virtual void showBonus(engine::LabelTTF* label, double percent);

private:
    void showPhase();

    MSG_RESP_CONSORTIAFIELD_TEMP m_entry;
    int64_t m_baseMs = 0;                 // monotonic time of the last setInfo or phase change
    engine::LabelTTF* m_level = nullptr;  // controls of the layout
    engine::LabelTTF* m_bonus = nullptr;
    LinkLabel* m_send = nullptr;
    engine::Node* m_openLabel = nullptr;
    engine::LabelTTF* m_time = nullptr;
    engine::LabelTTF* m_fleets = nullptr;
    CMScale9Button* m_go = nullptr;
    SIconItem* m_icon = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::Node* m_holdingMark = nullptr;
    engine::Node* m_openMark = nullptr;
};
