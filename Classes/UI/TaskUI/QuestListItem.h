// One row of the quest page of the task dialog, on the row layout
// "SideQuestItem.xml": "1" background (scale-9 sprite), "2" name, "3"
// description, "4" claim button, "5" progress "%d/%d", "7" unused, "8"
// go-there button, "9" reward list, "15" icon, "17" main-quest marker.
//
// The row owns a copy of its task entry (re-initialised when the list is
// refilled) and reads its quest row from "MainTask" (kind 0, by task id as
// second key) or "ExtendTask" (kind 1, the level of the entry's step, the
// last level past the end). The reward cells are rebuilt only when the task
// or its step changes. Each refresh holds one reference on the row until its
// icon has loaded; a load that ends after the row left its list changes
// nothing. The quest of task 205 registers tutorial targets 231 (go there)
// and 232 (claim). Main thread only.
#pragma once

#include <string>

#include "DataCtrl/TaskRecords.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class CMScale9Button;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
}

class QuestListItem : public SScale9ButtonItemBase {
public:
    static constexpr int kGuideGoThere = 231;
    static constexpr int kGuideClaim = 232;
    static constexpr int kGuideTaskId = 205;
    static constexpr float kRowHeight = 156.f;

    // Autoreleased; null when the base init fails.
    static QuestListItem* create(const MSG_RESP_TASKINFO_TEMP& entry);

    void initQuestItem(const MSG_RESP_TASKINFO_TEMP& entry);
    void setClaimCallback(engine::Object* target, engine::CallNDFn callback);
    bool canClaim() const;
    int getTaskId() const { return m_entry ? m_entry->taskId : -1; }
    const MSG_RESP_TASKINFO_TEMP* getTaskInfo() const { return m_entry; }
    int getTaskType() const { return m_entry ? m_entry->kind : -1; }
    // The quest row of the entry; an empty map for none.
    const PropertyMap& getPropertyMap() const;
    // False without an entry.
    bool getProgressValue(int& progress, int& target) const;

    void onClaimBtnClicked(engine::Node* sender, void* data);
    void onButtonCallback(engine::Node* sender, void* data);
    void fillAwardItem(const PropertyMap& quest);
    void loadItemIconImage();
    void loadImageCallback(engine::Object* object);
    void initAwardList(float dt);
    void onExpandBtnClicked(engine::Node*, void*) {}

    bool initLayout() override;
    void updateData() override;

    int getQuestType() const { return m_questType; }
    int getTargetId() const { return m_targetId; }
    int getBuildingId() const { return m_buildingId; }
    int getTechId() const { return m_techId; }
    int getArrow() const { return m_arrow; }
    int getMetalAward() const { return m_metalAward; }
    int getHe3Award() const { return m_he3Award; }
    int getMoneyAward() const { return m_moneyAward; }
    const std::string& getIconName() const { return m_iconName; }
    SScale9ButtonList* getAwardList() const { return m_awardList; }

private:
    QuestListItem();
    ~QuestListItem() override;

    MSG_RESP_TASKINFO_TEMP* m_entry = nullptr;  // owned
    int m_prevTaskId = -1;
    int m_prevStep = -1;
    int m_questType = 0;
    int m_targetId = -1;
    int m_buildingId = -1;
    int m_techId = -1;
    int m_arrow = 0;
    int m_metalAward = 0;
    int m_he3Award = 0;
    int m_moneyAward = 0;
    std::string m_iconName;
    engine::WeakRef<engine::Object> m_claimTarget;
    engine::CallNDFn m_claimCallback = nullptr;
    // Layout nodes, owned by the layout.
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_comment = nullptr;
    CMScale9Button* m_claim = nullptr;
    engine::LabelTTF* m_progress = nullptr;
    engine::Node* m_unused = nullptr;
    CMScale9Button* m_goThere = nullptr;
    SScale9ButtonList* m_awardList = nullptr;
};
