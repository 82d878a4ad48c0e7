/*
 * Picks a class by number and passes its create() result on unchanged, so number 0 can give null
 * too.
 */
#include "Common/Effects/ActionFact.h"

#include "Common/Effects/ActionDialogLight.h"
#include "Common/Effects/ActionIconScan.h"

SActionNode* ActionFact::createAction(int type) {
    switch (type) {
        case 0:
            return ActionIconScan::create();
        case 1:
            return ActionDialogLight::create();
        default:
            return nullptr;
    }
}
