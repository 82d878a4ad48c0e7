/*
 * Passes the touch priority on to EmailCommonPage::create, which returns the page autoreleased.
 */
#include "UI/Mail/EmailCommonPageFactory.h"

#include "UI/Mail/EmailCommonPage.h"

engine::Node* EmailCommonPageFactory::createControl(int priority, AttributeMap&) {
    return EmailCommonPage::create(priority);
}
