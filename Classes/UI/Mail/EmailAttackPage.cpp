/*
 * Binds the shared report page to the attack side; createRow supplies the matching row, or null
 * when its init fails.
 */
#include "UI/Mail/EmailAttackPage.h"

#include "UI/Mail/EmailAttackItem.h"

EmailAttackPage* EmailAttackPage::create(int priority) {
    EmailAttackPage* page = new EmailAttackPage(priority);
    page->autorelease();
    return page;
}

EmailAttackPage::EmailAttackPage(int priority) : EmailBattlePage(kLayout, "EmailAttackPage", kSide, priority) {}

EmailBattleItem* EmailAttackPage::createRow() {
    return EmailAttackItem::create();
}
