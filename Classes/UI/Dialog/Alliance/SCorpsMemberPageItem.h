// One member of the alliance member page (layout "SCorpsMemberPageItem.xml",
// 260 x 61, then its layout's size): icon "7", level "1", name "2", job "3",
// contribution "4", online state "5" and a figure "6/1". A row tagged -2 is
// the measuring template and shows nothing. Main thread only.
#pragma once

#include "DataCtrl/ConsortiaRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class SCorpsMemberPage;
class SIconItem;

class SCorpsMemberPageItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SCorpsMemberPageItem.xml";
    static constexpr float kWidth = 260.f;
    static constexpr float kHeight = 61.f;
    static constexpr int kTemplateTag = -2;

    static SCorpsMemberPageItem* create();
    SCorpsMemberPageItem();
    ~SCorpsMemberPageItem() override;

    void setInfo(const MSG_RESP_CONSORTIAMEMBER_TEMP& entry);
    const MSG_RESP_CONSORTIAMEMBER_TEMP& getInfo() const { return m_entry; }
    void setJob(int job);
    void setRequestPage(SCorpsMemberPage* owner) { m_owner = owner; }

    bool initLayout() override;
    void updateData() override;

private:
    MSG_RESP_CONSORTIAMEMBER_TEMP m_entry;
    SCorpsMemberPage* m_owner = nullptr;  // the page holding the list
    SIconItem* m_icon = nullptr;          // controls of the layout
    engine::LabelTTF* m_labels[5] = {};   // "1" to "5"
    engine::LabelTTF* m_figure = nullptr;
};
