// One line of the gene page's broadcast lists ("LootDebrisBroadcastItem.xml",
// 306 x 30, "1" the mark-up panel): who exchanged debris for what, from a
// broadcast entry and its Box row (a crystal kind or a commander card). The
// player's name enters the line as plain text. Main thread only.
#pragma once

#include <string>

#include "UI/Chat/ChatInfoItemBase.h"

struct LOOTDEBRIS_BRO_TEMP;

class LootDebrisBroadcastItem : public ChatInfoItemBase {
public:
    static constexpr const char* kLayout = "LootDebrisBroadcastItem.xml";
    static constexpr float kWidth = 306.f;
    static constexpr float kHeight = 30.f;

    // Autoreleased; null when the entry names no valid box row.
    static LootDebrisBroadcastItem* create(const LOOTDEBRIS_BRO_TEMP& entry);
    ~LootDebrisBroadcastItem() override;

    // The button's initialisation, then the row size.
    bool initNode();
    bool initWithData(const LOOTDEBRIS_BRO_TEMP& entry);
    bool initLayout() override;
    void updateData() override;
    void layoutItemContent();

    const std::string& getLine() const { return m_textMarkup; }

private:
    LootDebrisBroadcastItem();
};
