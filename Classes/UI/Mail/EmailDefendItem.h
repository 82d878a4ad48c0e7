// The row of a report of an attack on the player ("EmailDefendItem.xml"):
// the opponent is the attacker, loot is shown without its sign, and revenge
// looks the attacker up (1623 -> 1624), checks that the attacker's
// protection has ended, searches for the attacker as a PVP opponent
// (1946 -> 1947) and opens the PVP dispatch against that player. A shield
// of the player's own asks first.
//
// Only the 1624 of the attacker's guid is taken, and only the 1947 of the
// row's own running search; each wait ends after 10 s (the wait box's time)
// and a new revenge ends the one before, so no late answer starts anything.
// See EmailBattleItem. Main thread only.
#pragma once

#include <cstdint>

#include "UI/Mail/EmailBattleItem.h"

namespace engine {
class Object;
}

class EmailDefendItem : public EmailBattleItem {
public:
    static constexpr const char* kLayout = "EmailDefendItem.xml";
    static constexpr float kWaitSeconds = 10.f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kProfileAnswer = 1624;
    static constexpr int kOpponentAnswer = 1947;
    static constexpr int kSearchKind = 1;

    enum class Revenge { kIdle, kProfile, kOpponent };

    // Autoreleased; null when the base init fails.
    static EmailDefendItem* create();

    void OnClickRevenge(engine::Node* sender, void* data) override;
    void goToRevenge();
    void onMsgBoxAccept(engine::Node* sender, void* result);
    void onRevUserInfo(engine::Object* message);
    void onRevFindOpponent(engine::Object* message);
    void onRevengeTimeout(float dt);

    Revenge getRevengeState() const { return m_revenge; }

private:
    EmailDefendItem();
    ~EmailDefendItem() override;
    void stopRevenge();

    Revenge m_revenge = Revenge::kIdle;
    int64_t m_attacker = -1;  // guid the profile answer must carry
};
