// One join request of the join-request dialog (layout
// "SCorpsRectuiyUIItem.xml", 850 x 103, then its layout's size): icon "7",
// labels "1" (level + 1), "2" (name), "3" (message) and "6/1" (a figure),
// accept "6/2" and refuse "6/3", greyed for jobs 0 and 4. A row whose guid
// is -1 is a placeholder: at the first index of a page it asks the dialog
// for that page when drawn. A row tagged -2 is the measuring template.
// Main thread only.
#pragma once

#include "DataCtrl/ConsortiaRecords.h"
#include "UI/Dialog/Alliance/CorpsPagedList.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class CMScale9Button;
class SCorpsRectuiyUI;
class SIconItem;

class SCorpsRectuiyUIItem : public SScale9ButtonItemBase, public CorpsPagedRow {
public:
    static constexpr const char* kLayout = "SCorpsRectuiyUIItem.xml";
    static constexpr float kWidth = 850.f;
    static constexpr float kHeight = 103.f;
    static constexpr int kTemplateTag = -2;
    static constexpr size_t kNameBytes = 32;

    static SCorpsRectuiyUIItem* create();
    SCorpsRectuiyUIItem();
    ~SCorpsRectuiyUIItem() override;

    // Null makes the row a placeholder.
    void setInfo(const MSG_RESP_CONSORTIAAUTHUSER_TEMP* entry);
    const MSG_RESP_CONSORTIAAUTHUSER_TEMP& getInfo() const { return m_entry; }
    bool isPlaceholder() const { return m_entry.applicantGuid == -1; }
    void setRequestPage(SCorpsRectuiyUI* owner) { m_owner = owner; }
    void makePlaceholder() override;

    bool initLayout() override;
    void updateData() override;

    void onAcceptClick(engine::Node* sender, void* data);
    void onCancelClick(engine::Node* sender, void* data);
    CMScale9Button* getAcceptButton() const { return m_accept; }
    CMScale9Button* getRefuseButton() const { return m_refuse; }

private:
    MSG_RESP_CONSORTIAAUTHUSER_TEMP m_entry;
    SCorpsRectuiyUI* m_owner = nullptr;  // the dialog holding the list
    SIconItem* m_icon = nullptr;         // controls of the layout
    engine::LabelTTF* m_level = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_text = nullptr;
    engine::LabelTTF* m_figure = nullptr;
    CMScale9Button* m_accept = nullptr;
    CMScale9Button* m_refuse = nullptr;
};
