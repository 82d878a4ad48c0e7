// One Facebook friend who does not play yet ("FriendFaceBookItem.xml"): "13"
// the name, "14" invite (optional). The row keeps its own copy of the
// friend's Facebook id and name. A row tagged -2 (the sample) or without a
// friend does nothing on refresh. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

struct FaceBookFriendInfo;
class CMScale9Button;
namespace engine {
class LabelTTF;
}

class FriendFaceBookItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "FriendFaceBookItem.xml";
    static constexpr int kSampleTag = -2;

    // Autoreleased; null when the base init fails.
    static FriendFaceBookItem* create();

    bool init() override;
    bool initLayout() override;
    void updateData() override;

    void setFBFriendInfo(const FaceBookFriendInfo* info);
    bool hasFriend() const { return m_hasFriend; }
    const std::string& getFacebookId() const { return m_facebookId; }
    const std::string& getName() const { return m_name; }

    void onInviteBtnClicked(engine::Node* sender, void* data);

private:
    FriendFaceBookItem();
    ~FriendFaceBookItem() override;

    std::string m_facebookId;
    std::string m_name;
    bool m_hasFriend = false;
    engine::LabelTTF* m_nameLabel = nullptr;  // controls of the layout
    CMScale9Button* m_invite = nullptr;
};
