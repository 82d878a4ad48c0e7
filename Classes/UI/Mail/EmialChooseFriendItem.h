// One friend of the mail compose page's chooser ("EmailChooseFirendItem.xml",
// 318 x 109, then the size of its layout): "2" the head portrait, "3" the
// name, grey (166, 166, 166) for an offline friend, else "#9ECBED". The row
// keeps its own copy of the friend's name and ids. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

class EmialChooseFriendItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "EmailChooseFirendItem.xml";
    static constexpr float kWidth = 318.f;
    static constexpr float kHeight = 109.f;

    // Autoreleased; null when the base init fails.
    static EmialChooseFriendItem* createWithData(const char* name, uint8_t byte81, int64_t playerId,
                                                 uint8_t headId, int online);
    static EmialChooseFriendItem* create();
    void SetItemInfo(const char* name, uint8_t byte81, int64_t playerId, uint8_t headId, int online);

    bool initLayout() override;
    void updateData() override;

    std::string GetFriendName() const { return m_name; }
    int64_t getPlayerId() const { return m_playerId; }
    int getOnline() const { return m_online; }

private:
    EmialChooseFriendItem();
    ~EmialChooseFriendItem() override = default;

    std::string m_name;
    int m_online = 0;
    uint8_t m_byte81 = 1;
    uint8_t m_headId = 0;
    int64_t m_playerId = 0;
};
