/*
 * Fills a dialog's title frame from its attributes and connects its return and close buttons to
 * the dialog manager. initLayout does the setup, and the return button is checked again on
 * entering the stage. The attributes for the picture and the mask change nothing when empty, so
 * the layout's own look stays.
 */
#include "UI/Dialog/SDialogBaseTitle.h"

#include <cstdlib>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Helpers/ZurEvadi.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/ColorOpacity.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

SDialogBaseTitle::SDialogBaseTitle(int priority) : SFileNode("Common/SDialogBaseTitle.xml", priority) {}

SDialogBaseTitle::~SDialogBaseTitle() = default;

bool SDialogBaseTitle::initLayout() {
    SFileNode::initLayout();
    if (FindControl(&m_returnButton, "1"))
        m_returnButton->setTapFunc(this, ENGINE_CALLND(SDialogBaseTitle::onDialogReturn));
    SButton* close = nullptr;
    if (FindControl(&close, "2")) close->setTapFunc(this, ENGINE_CALLND(SDialogBaseTitle::onDialogClose));
    checkButtonState();
    // A title shows only when its attribute names a text.
    const struct {
        const char* path;
        const char* attribute;
    } titles[] = {{"3", "Title"}, {"5", "MiddleTitle"}};
    for (const auto& t : titles) {
        engine::LabelTTF* label = nullptr;
        if (!FindControl(&label, t.path)) continue;
        const std::string key = Attribute(t.attribute);
        label->setString(CCLocalizedString(key.c_str(), key.c_str()));
        label->setVisible(!key.empty());
        // Kept for setMiddleText; the first character of the path tells the middle title from the
        // main one.
        if (t.path[0] == '5') m_middleTitle = label;
    }
    if (GetContent()) GetContent()->setVisible(true);
    const std::string frame = Attribute("FrameName");
    engine::Sprite* picture = nullptr;
    if (!frame.empty() && FindControl(&picture, "4")) picture->setDisplayFrame(ZurEvadi::createIconSprite(frame.c_str()));
    const std::string alpha = Attribute("MaskAlpha");
    // dynamic_cast of null gives null, so a missing control "6" is skipped like one of the wrong
    // class.
    engine::ColorOpacity* mask = alpha.empty() ? nullptr : dynamic_cast<engine::ColorOpacity*>(FindControl("6"));
    // The cast cuts the fraction: "0.5" gives 127.5 and so 127, and "1" gives 255.
    if (mask)
        mask->setOpacity(static_cast<uint8_t>(static_cast<int>(std::strtod(alpha.c_str(), nullptr) * 255) & 0xFF));
    return true;
}

void SDialogBaseTitle::onEnter() {
    SFileNode::onEnter();
    checkButtonState();
}

void SDialogBaseTitle::checkButtonState() {
    if (m_returnButton)
        m_returnButton->setVisible(MainUICtrl::hasInstance() && MainUICtrl::shareMainUICtrl()->hasBackDialog());
}

// Changes the text only; a label hidden by an empty MiddleTitle stays hidden.
void SDialogBaseTitle::setMiddleText(const char* text) {
    if (m_middleTitle) m_middleTitle->setString(text ? text : "");
}

void SDialogBaseTitle::onDialogClose(engine::Node*, void*) {
    MainUICtrl::shareMainUICtrl()->closeDialog();
}

void SDialogBaseTitle::onDialogReturn(engine::Node*, void*) {
    MainUICtrl::shareMainUICtrl()->changeBackDialog();
}
