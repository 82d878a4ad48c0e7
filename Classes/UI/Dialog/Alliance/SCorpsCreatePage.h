// The create-alliance tab page of the no-alliance dialog (layout element
// "SCorpsCreatePage", look "SCorpsCreatePage.xml" at the element's priority
// - 1): the name "1/1/1/1", the flag preview "1/1/2", the proclamation
// "1/1/3/1", the join type "1/2/5" with its arrows "1/2/1" and "1/2/2", the
// join threshold "1/2/6" with "1/2/3" (100 down) and "1/2/4" (100 up), the
// flag list "2/1" (15 rows tagged by flag) and the create button "3/1/1".
//
// Each showing resets the join type to 2 and the threshold to 0 (both wrap
// around) and observes "1555" until hidden. Create checks the name (3 to 10
// characters, at most 31 bytes), the credits (120) and the proclamation's
// words, then sends 1554 with the proclamation cut to 255 bytes on a
// character boundary; the answer's result byte picks the toast, and result 0
// closes the dialog. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class CMButton;
class CMScale9Button;
class CursorTextField;
class SScale9RadioButtonList;
namespace engine {
class Sprite;
}

class SCorpsCreatePage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsCreatePage.xml";
    static constexpr int kFlagCount = 15;
    static constexpr int kNameMinChars = 3;
    static constexpr int kNameMaxChars = 10;
    static constexpr size_t kNameMaxBytes = 31;
    static constexpr size_t kProclaimMaxBytes = 255;
    static constexpr int kCreditsNeeded = 120;
    static constexpr int kJoinLimitStep = 100;
    static constexpr int kJoinLimitMax = 2000;
    static constexpr float kToastSeconds = 3.5f;

    explicit SCorpsCreatePage(int priority);
    ~SCorpsCreatePage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;

    // Wraps the join type and threshold around and shows them.
    void UpdateButtonState();
    void onButtonClick(engine::Node* sender, void* data);
    void onIconChange(engine::Node* sender, void* data);
    // Code 0 opens the mall's first page.
    void onMallMsgBoxAccept(engine::Node* sender, void* code);
    void onNetMsg(engine::Object* object);

    int getJoinType() const { return m_joinType; }
    int getJoinLimit() const { return m_joinLimit; }
    CursorTextField* getNameField() const { return m_name; }
    CursorTextField* getProclaimField() const { return m_proclaim; }
    SScale9RadioButtonList* getFlagList() const { return m_flags; }
    engine::Sprite* getFlagPreview() const { return m_preview; }
    CMScale9Button* getCreateButton() const { return m_create; }

private:
    void createAlliance();

    int m_joinType = 2;
    int m_joinLimit = 0;
    CursorTextField* m_name = nullptr;  // controls of the layout
    engine::Sprite* m_preview = nullptr;
    CursorTextField* m_proclaim = nullptr;
    engine::LabelTTF* m_joinTypeLabel = nullptr;
    CMButton* m_typeBack = nullptr;
    CMButton* m_typeOn = nullptr;
    engine::LabelTTF* m_joinLimitLabel = nullptr;
    CMButton* m_limitDown = nullptr;
    CMButton* m_limitUp = nullptr;
    SScale9RadioButtonList* m_flags = nullptr;
    CMScale9Button* m_create = nullptr;
};

class SCorpsCreatePageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
