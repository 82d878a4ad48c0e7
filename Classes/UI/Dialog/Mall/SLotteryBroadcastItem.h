// One line of the lottery record panel ("SLotteryBroadcastItem.xml", 306 x
// 30, "1" the mark-up panel): who won what, from a win entry and its Box row.
// The winner's name enters the line as plain text. Main thread only.
#pragma once

#include <string>

#include "UI/Chat/ChatInfoItemBase.h"

struct LOOTDEBRIS_BRO_TEMP;

class SLotteryBroadcastItem : public ChatInfoItemBase {
public:
    static constexpr float kWidth = 306.f;
    static constexpr float kHeight = 30.f;

    // Autoreleased; null when the entry names no prize.
    static SLotteryBroadcastItem* create(const LOOTDEBRIS_BRO_TEMP& entry);
    ~SLotteryBroadcastItem() override;

    // The button's initialisation, then the row size.
    bool initNode();
    bool initWithData(const LOOTDEBRIS_BRO_TEMP& entry);
    bool initLayout() override;
    void updateData() override;
    void layoutItemContent();

    const std::string& getLine() const { return m_textMarkup; }
    // The name field as text: at most 32 bytes, broken sequences replaced.
    static std::string nameOf(const LOOTDEBRIS_BRO_TEMP& entry);

private:
    SLotteryBroadcastItem();
};
