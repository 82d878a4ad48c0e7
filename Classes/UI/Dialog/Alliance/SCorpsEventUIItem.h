// One event of the alliance event log (layout "SCorpsEventUIItem.xml",
// 716 x 45, then its layout's size): the sentence in the rich-text label
// "1", built from localised fragments by the event's kind with the names
// escaped, and the date and time in label "2". A row whose kind is -1 is a
// placeholder: at the first index of a page it asks the dialog for that
// page when drawn. A row tagged -2 is the measuring template.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "UI/Dialog/Alliance/CorpsPagedList.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class RichTextLabel;
class SCorpsEventUI;

#pragma pack(push, 1)
// One event of reply 1599.
struct MSG_RESP_CONSORTIAEVENT_TEMP {
    char name1[32];
    char name2[32];
    uint8_t carried64[8];
    int64_t otherId;  // -1 when the other party is a resource star
    uint8_t carried80[8];
    int32_t value;  // an amount, a job or a resource-star id, by kind
    uint8_t carried92[4];
    int32_t age;  // seconds
    int8_t kind;
    int8_t subKind;
    int8_t flag;
    uint8_t carried103;
};
#pragma pack(pop)
static_assert(sizeof(MSG_RESP_CONSORTIAEVENT_TEMP) == 104, "MSG_RESP_CONSORTIAEVENT_TEMP");

class SCorpsEventUIItem : public SScale9ButtonItemBase, public CorpsPagedRow {
public:
    static constexpr const char* kLayout = "SCorpsEventUIItem.xml";
    static constexpr float kWidth = 716.f;
    static constexpr float kHeight = 45.f;
    static constexpr int kTemplateTag = -2;

    static SCorpsEventUIItem* create();
    SCorpsEventUIItem();
    ~SCorpsEventUIItem() override;

    // Null makes the row a placeholder.
    void setInfo(const MSG_RESP_CONSORTIAEVENT_TEMP* entry);
    const MSG_RESP_CONSORTIAEVENT_TEMP& getInfo() const { return m_entry; }
    bool isPlaceholder() const { return m_entry.kind == -1; }
    void setRequestPage(SCorpsEventUI* owner) { m_owner = owner; }
    void makePlaceholder() override;

    bool initLayout() override;
    void updateData() override;

    // The sentence of an event and its date "yy/mm/dd hh:mm:ss" (local time)
    // at server time `now`.
    static std::string sentence(const MSG_RESP_CONSORTIAEVENT_TEMP& entry);
    static std::string dateText(int64_t now, int age);

private:
    MSG_RESP_CONSORTIAEVENT_TEMP m_entry;
    SCorpsEventUI* m_owner = nullptr;  // the dialog holding the list
    RichTextLabel* m_text = nullptr;   // controls of the layout
    engine::LabelTTF* m_date = nullptr;
};
