/*
 * Maps a number to an action: 0 icon scan, 1 dialog light, otherwise null, which callers must
 * handle.
 */
#include "Common/ActionFact.h"

#include "Common/ActionDialogLight.h"
#include "Common/ActionIconScan.h"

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
