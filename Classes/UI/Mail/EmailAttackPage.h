// The mail dialog's tab of reports of the player's attacks (report side 1;
// the opponent is the defender), layout element "EmailAttackPage",
// "EmailAttackPage.xml". See EmailBattlePage.
#pragma once

#include "UI/Mail/EmailBattlePage.h"

class EmailAttackPage : public EmailBattlePage {
public:
    static constexpr const char* kLayout = "EmailAttackPage.xml";
    static constexpr int kSide = 1;

    static EmailAttackPage* create(int priority);
    explicit EmailAttackPage(int priority);

    void GetAttackEmail(std::vector<MSG_RESP_EMAILINFO_TEMP>& list) { collectReports(list); }

protected:
    EmailBattleItem* createRow() override;
};
