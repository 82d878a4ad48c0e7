/*
 * Uses the visibility of two labels as the only record of which one holds the body, so
 * chooseTextArea has to run before setBody and bodyOf.
 */
#include "UI/MsgBox/MsgBoxParts.h"

#include "engine/LabelTTF.h"

// The box itself must not be null, since its parent is read after the loop.
bool MsgBoxParts::takesTouch(const engine::Node* box) {
    for (const engine::Node* n = box; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return box->getParent() != nullptr;
}

void MsgBoxParts::chooseTextArea(engine::LabelTTF* area, engine::LabelTTF* label, int textAreaFlag) {
    const bool useArea = textAreaFlag != 0;
    if (area) area->setVisible(useArea);
    if (label) label->setVisible(!useArea);
}

void MsgBoxParts::setBody(engine::LabelTTF* area, engine::LabelTTF* label, const char* text) {
    const char* body = text ? text : "";
    if (area && area->isVisible())
        area->setString(body);
    else if (label)
        label->setString(body);
}

std::string MsgBoxParts::bodyOf(const engine::LabelTTF* area, const engine::LabelTTF* label) {
    if (area && area->isVisible()) return area->getString();
    return label ? label->getString() : std::string();
}
