// One attachment of a mail ("EmailPropsItem.xml", 82 x 82 until the layout
// gives its size): "1" the item icon (SIconItem). Ship goods (mail kind 3)
// show the ship body of the slot's value, resources (kind 4) the resource
// picture of the id, every other kind the props item of the id. A tap does
// nothing. Main thread only.
#pragma once

#include <cstdint>

#include "UI/Dialog/SScale9ButtonItemBase.h"

class SIconItem;

class EmailPropsItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "EmailPropsItem.xml";
    static constexpr float kSize = 82.f;
    static constexpr int kNoKind = -2;

    // Autoreleased; null when the base init fails.
    static EmailPropsItem* create();

    bool initLayout() override;
    void updateData() override;
    virtual void onItemClick(engine::Node* sender, void* data);

    void setData(int64_t id, int value, int count, int mailKind, bool flag);
    void setPropsID(int64_t id) { m_id = id; }
    void setPropsNum(int count) { m_count = count; }

    int64_t getPropsID() const { return m_id; }
    int getValue() const { return m_value; }
    int getPropsNum() const { return m_count; }
    int getMailKind() const { return m_kind; }
    SIconItem* getIcon() const { return m_icon; }

private:
    EmailPropsItem();
    ~EmailPropsItem() override = default;

    int64_t m_id = -1;
    int m_value = -1;
    int m_count = -1;
    int m_kind = kNoKind;
    bool m_flag = false;
    SIconItem* m_icon = nullptr;  // of the layout
};
