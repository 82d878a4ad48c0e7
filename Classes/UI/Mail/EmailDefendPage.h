// The mail dialog's tab of reports of attacks on the player (report side 2;
// the opponent is the attacker), layout element "EmailDefendPage",
// "EmailDefendPage.xml". See EmailBattlePage.
#pragma once

#include "UI/Mail/EmailBattlePage.h"

class EmailDefendPage : public EmailBattlePage {
public:
    static constexpr const char* kLayout = "EmailDefendPage.xml";
    static constexpr int kSide = 2;

    static EmailDefendPage* create(int priority);
    explicit EmailDefendPage(int priority);

    void GetDefendEmail(std::vector<MSG_RESP_EMAILINFO_TEMP>& list) { collectReports(list); }

protected:
    EmailBattleItem* createRow() override;
};
