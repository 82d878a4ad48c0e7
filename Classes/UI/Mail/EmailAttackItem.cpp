/*
 * Creates battle-report rows fixed to the attack side, leaving how they are filled to the shared
 * base class.
 */
#include "UI/Mail/EmailAttackItem.h"

EmailAttackItem::EmailAttackItem() : EmailBattleItem(kLayout, "EmailAttackItem", kAttack) {}

EmailAttackItem* EmailAttackItem::create() {
    EmailAttackItem* row = new EmailAttackItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}
