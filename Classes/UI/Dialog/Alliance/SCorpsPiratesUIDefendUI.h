// The pirate-defence dialog (DialogType 55, "SCorpsPiratesUIDefendUI.xml",
// priority -75); its tag holds the chosen difficulty. "42/4" the member
// list (a radio list, ascending guid, the first chosen on entry); "41/1/1"
// the chosen member's portrait, "41/1/2" the name, "41/1/3" the level (a
// format with one integer); "10" the space-port map view of the chosen
// member (1159 asks for it); "42/7" go, "42/8" back. A member's profile
// (1623 -> 1624) is asked for when it is chosen without one; the go button
// is enabled when that profile's protection has ended (0). Go sends the
// pirates (1652 with the difficulty) and closes. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class CMScale9Button;
class SCorpsPiratesUIMemberItem;
class SScale9RadioButtonList;
class SSpaceportMapView;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SCorpsPiratesUIDefendUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "SCorpsPiratesUIDefendUI.xml";
    static constexpr int kDialogType = 55;
    static constexpr int kPriority = -75;
    static constexpr float kToastSeconds = 3.5f;

    SCorpsPiratesUIDefendUI();
    ~SCorpsPiratesUIDefendUI() override;

    void onEnter() override;
    void onExit() override;
    void preInit() override;
    void afterInit() override;

    void UpdateData();
    void onMemberClick(engine::Node* sender, void* data);
    void onRequestUserInfo(engine::Object* object);
    void onGoClick(engine::Node* sender, void* data);
    void onBackClick(engine::Node* sender, void* data);

    SScale9RadioButtonList* getMemberList() const { return m_members; }
    SCorpsPiratesUIMemberItem* getCurrentRow() const { return m_current; }
    CMScale9Button* getGoButton() const { return m_go; }
    SSpaceportMapView* getMapView() const { return m_map; }

private:
    SCorpsPiratesUIMemberItem* rowOf(int64_t guid) const;

    SCorpsPiratesUIMemberItem* m_current = nullptr;  // a row of the list
    engine::Sprite* m_portrait = nullptr;            // controls of the layout
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_level = nullptr;
    SScale9RadioButtonList* m_members = nullptr;
    SSpaceportMapView* m_map = nullptr;
    CMScale9Button* m_go = nullptr;
    CMScale9Button* m_back = nullptr;
};
