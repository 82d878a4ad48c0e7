// Another player's public profile ("UserInfoViewer.xml", priority -200, a
// pop-up frame at z 201 on the main HUD): portrait "2/2/3", name "2/3/9",
// level "2/4", alliance "2/6/1", values "2/7/1", "2/10/1", "2/10/2",
// "2/11/2", peace time "2/8/1", status "2/9/1", rank title "2/11/1" and the
// alliance button "2/12". It asks for the profile (request 1623) by guid
// or, without one, by galaxy position, and fills itself from the answer
// 1624 that matches what it asked for; other answers and short records are
// dropped. The peace time counts down each second while it lies ahead.
//
// The alliance button closes the popup and opens the alliance box
// (SCorpsInfoBox) for its alliance. One open popup (UserInfoViewer_Show).
// Main thread.
#pragma once

#include <cstdint>

#include "UI/Dialog/SDialogBase.h"

class CMScale9Button;
class SPopupDialog2;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class UserInfoViewer : public SDialogBase {
public:
    static constexpr const char* kLayout = "UserInfoViewer.xml";
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 201;
    static constexpr int kOpenSound = 30;
    static constexpr int kRecordSize = 184;
    static constexpr float kToastSeconds = 3.5f;

    // Constructed and initialised, autoreleased; null when it cannot be made.
    static UserInfoViewer* create();
    static UserInfoViewer* getOpen();
    // What the alliance button opens (the alliance's public box).

    UserInfoViewer();
    ~UserInfoViewer() override;

    void onEnter() override;
    void onExit() override;
    void clearCacheData() override;
    void onDialogClose(engine::Node* sender, void* data) override;

    void setGuid(long long guid);
    void setGalaxyID(long long id);
    long long getGuid() const { return m_guid; }
    long long getGalaxyID() const { return m_galaxyId; }
    long long getAllianceID() const { return m_allianceId; }
    int getPeaceEnd() const { return m_peaceEnd; }
    bool isCountingDown() const;
    void setShowWidthChangeAction(bool on) { m_widthAction = on; }

    void onRevUserinfo(engine::Object* object);
    void onHeadPortraitChanged(engine::Object* object);
    void onViewCorpClicked(engine::Node* sender, void* data);
    void startCountDownPeaceTime(int peaceEnd);
    void stopCountDownPeaceTime();
    void updatePeaceTimeDisp(float dt);

    engine::LabelTTF* getLabel(const char* path);
    CMScale9Button* getAllianceButton() const { return m_allianceButton; }
    engine::Sprite* getPortrait() const { return m_portrait; }

private:
    void requestUserinfo();
    void bindControls();
    void observe(bool on);

    long long m_guid = -1;
    long long m_galaxyId = -1;
    long long m_allianceId = -1;
    int m_peaceEnd = 0;
    bool m_widthAction = false;
    bool m_byPosition = false;  // the pending request named a galaxy position
    bool m_observing = false;
    engine::Sprite* m_portrait = nullptr;  // controls of the layout
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_level = nullptr;
    engine::LabelTTF* m_allianceName = nullptr;
    engine::LabelTTF* m_value1 = nullptr;
    engine::LabelTTF* m_peace = nullptr;
    engine::LabelTTF* m_status = nullptr;
    engine::LabelTTF* m_value2 = nullptr;
    engine::LabelTTF* m_value3 = nullptr;
    engine::LabelTTF* m_value4 = nullptr;
    engine::LabelTTF* m_rankTitle = nullptr;
    CMScale9Button* m_allianceButton = nullptr;
};

// Opens the popup for a player by guid, or by galaxy position when the guid
// is negative; nothing while one is open.
void UserInfoViewer_Show(long long guid, long long galaxyId);
