// One member row of the pirate-defence dialog (210 x 104, layout
// "SCorpsPiratesUIMemberItem.xml"), a toggle row of two states (0 normal,
// 1 selected); its 64-bit id is the member's guid. "1" the portrait icon,
// "2" the level, "3" the name, "4" the selection mark. It keeps the
// member's entry and the member's profile (1624) once it arrived: until
// then the profile's guid is kNoProfile and its space port -1.
// Main thread only.
#pragma once

#include "DataCtrl/ConsortiaRecords.h"
#include "DataCtrl/FriendRecords.h"
#include "UI/Dialog/SScale9ToggleButtonItemBase.h"

class SIconItem;
namespace engine {
class LabelTTF;
}

class SCorpsPiratesUIMemberItem : public SScale9ToggleButtonItemBase {
public:
    static constexpr const char* kLayout = "SCorpsPiratesUIMemberItem.xml";
    static constexpr float kWidth = 210.f;
    static constexpr float kHeight = 104.f;
    static constexpr int64_t kNoProfile = -2;

    ~SCorpsPiratesUIMemberItem() override;
    // Autoreleased; null when the button does not build.
    static SCorpsPiratesUIMemberItem* create();

    void setInfo(const MSG_RESP_CONSORTIAMEMBER_TEMP& member);
    void setUserInfo(const MSG_RESP_USERINFO& profile);
    const MSG_RESP_CONSORTIAMEMBER_TEMP& getMember() const { return m_member; }
    const MSG_RESP_USERINFO& getUserInfo() const { return m_user; }
    bool hasUserInfo() const { return m_user.guid != kNoProfile; }
    bool isSelected() const { return m_selected; }
    // The member's name, read within its field.
    std::string memberName() const;

    void setToggleIndex(int index) override;
    bool initLayout() override;
    void updateData() override;

private:
    SCorpsPiratesUIMemberItem();

    bool m_selected = false;
    MSG_RESP_USERINFO m_user;
    MSG_RESP_CONSORTIAMEMBER_TEMP m_member;
    SIconItem* m_portrait = nullptr;  // controls of the layout
    engine::LabelTTF* m_level = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::Node* m_mark = nullptr;
};
