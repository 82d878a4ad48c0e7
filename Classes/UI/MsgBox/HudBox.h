// Steps the one-per-run boxes on the HUD share: dropped from the HUD (its
// frame out of the open pop-ups first), the frame's opening replayed, the
// HUD's count of open message boxes raised and lowered once per showing,
// the count a use sends, the caller called back while held, and the toast
// of a used item. Main thread only.
#pragma once

#include <string>

#include "engine/Object.h"

class ArcSlider;
class CursorTextField;
class SPopupDialog;
class SPopupDialog2;

class HudBox {
public:
    static void drop(engine::Node* box, engine::Node* frame);
    // Hidden and shown again: the frame plays its opening.
    static void replayFrame(SPopupDialog* frame);
    // An open frame plays its opening again; a closed one opens.
    static void reopenFrame(SPopupDialog2* frame);
    // The HUD counts the box as open once until it is lowered.
    static void raiseMsgBoxCount(bool& raised);
    static void lowerMsgBoxCount(bool& raised);
    // What the field shows (1 without a field), held to the dial's range, at least 1.
    static int fieldCount(CursorTextField* field, ArcSlider* slider);
    // (target->*fn)(box, data) with the box and the target held over the call.
    static void callBack(engine::Node* box, engine::Object* target, engine::CallNDFn fn, void* data);
    // (target->*fn)(sender, data) with the target held over the call.
    static void call(engine::Object* target, engine::CallNDFn fn, engine::Node* sender, void* data);
    // "ItemText7" (a pack) or "ItemText10" with the item's name.
    static void toastUsed(bool pack, const std::string& name, float seconds);
};
