// What the common and the second message box share: the touch they take
// while shown, the text in the text area or the label, and the Confirm and
// Cancel captions of their two buttons. Main thread only.
#pragma once

#include <string>

#include "Common/Helpers/LocalizedString.h"

namespace engine {
class LabelTTF;
class Node;
}  // namespace engine

class MsgBoxParts {
public:
    // Every touch while the box and all its parents are visible and it has a parent.
    static bool takesTouch(const engine::Node* box);
    // The text area shows with the flag, the label without.
    static void chooseTextArea(engine::LabelTTF* area, engine::LabelTTF* label, int textAreaFlag);
    // Into the shown text area, else into the label; null is empty.
    static void setBody(engine::LabelTTF* area, engine::LabelTTF* label, const char* text);
    static std::string bodyOf(const engine::LabelTTF* area, const engine::LabelTTF* label);

    // Confirm left, Cancel right.
    template <class Button>
    static void confirmLeft(Button* left, Button* right) {
        if (left) left->setLabel(CCLocalizedString("CommonMsgBox_Confirm", "CommonMsgBox_Confirm"));
        if (right) right->setLabel(CCLocalizedString("CommonMsgBox_Cancel", "CommonMsgBox_Cancel"));
    }
};
