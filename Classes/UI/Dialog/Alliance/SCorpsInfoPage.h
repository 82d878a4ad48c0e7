// The alliance information tab page of the member dialog: the layout element
// "SCorpsInfoPage", its look "SCorpsInfoPage.xml" loaded on its first visible
// draw at the element's priority - 1. The card "2/1" (name, wealth, a figure,
// flag, proclamation), the figures "2/2" (a number, level, members, stars,
// join type and threshold; join requests "7" with its marker "7/1", event log
// "8", leave "9"), the bonus lines of "3" with more information "3/7", and
// the officers' buttons of "4/1" (upgrade, settings, mail, donate, and the
// upgrade countdown "5"); the boxes "5" donate, "6" mail, "8" upgrade and
// "9" more information sit at the root.
//
// Each showing asks for the alliance record (1556, waiting for 1557) and the
// first page of join requests (1574); 1557 and 1584 redraw from the stored
// record, 1575 shows the marker while requests wait. Buttons follow the job
// of the role record; the rights are display only, the server decides.
// The upgrade countdown steps once a second. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class CMButton;
class CMScale9Button;
class SCorpsDonateBox;
class SCorpsMoreInfoBox;
class SCorpsSendMailBox;
class SCorpsUpgradeBox;
namespace engine {
class Sprite;
}

class SCorpsInfoPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsInfoPage.xml";
    static constexpr int kBonusLines = 5;
    static constexpr int kTopLevel = 10;
    static constexpr float kWaitSeconds = 10.f;
    static constexpr float kToastSeconds = 3.5f;

    enum Button { kRequests, kEvents, kLeave, kMore, kUpgrade, kSettings, kMail, kDonate, kButtonCount };

    explicit SCorpsInfoPage(int priority);
    ~SCorpsInfoPage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;

    void onNetMsg(engine::Object* object);
    void UpdateData();
    void updateTime(float dt);
    void onButtonClick(engine::Node* sender, void* data);
    void onMakeSureLeaveCorps(engine::Node* sender, void* code);

    // The scale-9 buttons; kMore is the CMButton of getMoreButton.
    CMScale9Button* getButton(Button which) const { return which < kButtonCount ? m_buttons[which] : nullptr; }
    CMButton* getMoreButton() const { return m_more; }
    engine::Node* getRequestMarker() const { return m_marker; }
    engine::Node* getCountdownPanel() const { return m_countdown; }
    SCorpsMoreInfoBox* getMoreInfoBox() const { return m_moreBox; }

private:
    void applyJobRights();
    int job() const;

    engine::LabelTTF* m_name = nullptr;  // controls of the layout
    engine::LabelTTF* m_wealth = nullptr;
    engine::LabelTTF* m_figure620 = nullptr;
    engine::Sprite* m_flag = nullptr;
    engine::LabelTTF* m_proclaim = nullptr;
    engine::LabelTTF* m_figure20 = nullptr;
    engine::LabelTTF* m_level = nullptr;
    engine::LabelTTF* m_members = nullptr;
    engine::LabelTTF* m_stars = nullptr;
    engine::LabelTTF* m_joinType = nullptr;
    engine::LabelTTF* m_joinLimit = nullptr;
    engine::LabelTTF* m_bonus[kBonusLines] = {};
    engine::LabelTTF* m_timeLeft = nullptr;
    engine::Node* m_marker = nullptr;
    engine::Node* m_countdown = nullptr;
    CMScale9Button* m_buttons[kButtonCount] = {};
    CMButton* m_more = nullptr;
    SCorpsDonateBox* m_donateBox = nullptr;
    SCorpsSendMailBox* m_mailBox = nullptr;
    SCorpsUpgradeBox* m_upgradeBox = nullptr;
    SCorpsMoreInfoBox* m_moreBox = nullptr;
};

class SCorpsInfoPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
