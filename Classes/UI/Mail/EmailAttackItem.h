// The row of a report of the player's attack ("EmailAttackItem.xml"): the
// opponent is the defender; revenge does nothing. See EmailBattleItem.
#pragma once

#include "UI/Mail/EmailBattleItem.h"

class EmailAttackItem : public EmailBattleItem {
public:
    static constexpr const char* kLayout = "EmailAttackItem.xml";

    // Autoreleased; null when the base init fails.
    static EmailAttackItem* create();

private:
    EmailAttackItem();
};
