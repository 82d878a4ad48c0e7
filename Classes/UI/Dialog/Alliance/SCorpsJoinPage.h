// The join-alliance tab page of the no-alliance dialog (layout element
// "SCorpsJoinPage", look "SCorpsJoinPage.xml" at the element's priority - 1):
// the alliance list "1" (rows SCorpsJoinPageItem, all of the size of one
// template row measured when the layout loads), the details panel "2" and
// the join panel "3" with its button "3/1/1", both hidden until an alliance
// is selected, and the application box "4" (SCorpsJoinBox).
//
// Each showing asks for the recommended alliances (1660) and observes 1661,
// 1553 and 1567 until hidden. 1661 fills the list, as many entries as the
// record holds at most, and selects row 0; a selection asks for the
// alliance's proclamation (1552, answered by 1553) and fills the details.
// Join: type 2 sends 1566 at once and waits for 1567, type 1 opens the
// application box, type 0 does nothing. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"
#include "DataCtrl/ConsortiaRecords.h"

class CMScale9Button;
class SCorpsJoinBox;
class SScale9RadioButtonList;

class SCorpsJoinPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsJoinPage.xml";
    static constexpr int kBonusLines = 5;
    static constexpr int kListCountOffset = 4;
    static constexpr int kListEntriesOffset = 8;
    static constexpr int kProclaimOffset = 68;
    static constexpr int kProclaimSize = 256;
    static constexpr float kWaitSeconds = 10.f;
    static constexpr float kToastSeconds = 3.5f;

    explicit SCorpsJoinPage(int priority);
    ~SCorpsJoinPage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;

    void onTypeChange(engine::Node* row, void* data);
    void onButtonClick(engine::Node* sender, void* data);
    void onNetMsg(engine::Object* object);

    const MSG_RESP_CONSORTIARANK_TEMP& getSelected() const { return m_selected; }
    const engine::Size2& getRowSize() const { return m_rowSize; }
    SScale9RadioButtonList* getList() const { return m_list; }
    CMScale9Button* getJoinButton() const { return m_join; }
    SCorpsJoinBox* getJoinBox() const { return m_joinBox; }

private:
    void fillList(const char* data, int length);
    void fillDetails();
    void onJoinResult(int result);

    MSG_RESP_CONSORTIARANK_TEMP m_selected;
    engine::Size2 m_rowSize;
    SScale9RadioButtonList* m_list = nullptr;  // controls of the layout
    engine::Node* m_details = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_bonus[kBonusLines] = {};
    engine::LabelTTF* m_proclaim = nullptr;
    engine::LabelTTF* m_value = nullptr;
    engine::LabelTTF* m_level = nullptr;
    engine::LabelTTF* m_members = nullptr;
    engine::LabelTTF* m_joinType = nullptr;
    engine::LabelTTF* m_joinLimit = nullptr;
    engine::LabelTTF* m_stars = nullptr;
    engine::Node* m_joinPanel = nullptr;
    CMScale9Button* m_join = nullptr;
    SCorpsJoinBox* m_joinBox = nullptr;
};

class SCorpsJoinPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
