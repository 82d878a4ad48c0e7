/*
 * Supplies the shared battle-report page with its layout, its report side and rows that can take
 * revenge on the attacker.
 */
#include "UI/Mail/EmailDefendPage.h"

#include "UI/Mail/EmailDefendItem.h"

EmailDefendPage* EmailDefendPage::create(int priority) {
    EmailDefendPage* page = new EmailDefendPage(priority);
    page->autorelease();
    return page;
}

EmailDefendPage::EmailDefendPage(int priority) : EmailBattlePage(kLayout, "EmailDefendPage", kSide, priority) {}

EmailBattleItem* EmailDefendPage::createRow() {
    return EmailDefendItem::create();
}
