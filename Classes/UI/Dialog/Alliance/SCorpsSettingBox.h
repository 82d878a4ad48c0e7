// The alliance settings box: the layout element "SCorpsSettingBox", its look
// "SCorpsSettingBox.xml" loaded on its first visible draw at the element's
// priority - 1: the name "1/1", the flag preview "1/2", the proclamation
// "1/3/1", the join type "2/5" with its step buttons "2/1" and "2/2", the
// join threshold "2/6" with "2/3" and "2/4", the flag list "3" (rows tagged
// by flag), close "4" and save "5".
//
// Each showing takes name, proclamation, flag, join type (0-2) and threshold
// (0-2000) from the stored alliance record; the step buttons change nothing.
// Save checks the proclamation's words (an empty one is refused too), sends
// the edit (1560) and asks for the alliance record again. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class CMScale9Button;
class CursorTextField;
class SRadioButtonList;
namespace engine {
class Sprite;
}

class SCorpsSettingBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsSettingBox.xml";
    static constexpr int kJoinTypeMax = 2;
    static constexpr int kJoinLimitMax = 2000;
    static constexpr size_t kProclaimMaxBytes = 255;
    static constexpr float kToastSeconds = 3.5f;

    explicit SCorpsSettingBox(int priority);
    ~SCorpsSettingBox() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;

    void onButtonClick(engine::Node* sender, void* data);
    void onIconChange(engine::Node* sender, void* data);

    int getJoinType() const { return m_joinType; }
    int getJoinLimit() const { return m_joinLimit; }
    CursorTextField* getProclaimField() const { return m_proclaim; }
    SRadioButtonList* getFlagList() const { return m_flags; }
    engine::Sprite* getFlagPreview() const { return m_preview; }
    CMScale9Button* getStepButton(int i) const { return i >= 0 && i < 4 ? m_steps[i] : nullptr; }
    CMScale9Button* getCloseButton() const { return m_close; }
    CMScale9Button* getSaveButton() const { return m_save; }

private:
    void loadFromRecord();
    void save();

    int m_joinType = 0;
    int m_joinLimit = 0;
    engine::LabelTTF* m_name = nullptr;  // controls of the layout
    engine::Sprite* m_preview = nullptr;
    CursorTextField* m_proclaim = nullptr;
    engine::LabelTTF* m_joinTypeLabel = nullptr;
    engine::LabelTTF* m_joinLimitLabel = nullptr;
    CMScale9Button* m_steps[4] = {};  // type down, type up, threshold down, threshold up
    SRadioButtonList* m_flags = nullptr;
    CMScale9Button* m_close = nullptr;
    CMScale9Button* m_save = nullptr;
};

class SCorpsSettingBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
