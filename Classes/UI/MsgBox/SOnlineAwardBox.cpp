/*
 * Shows one reward at a time on a panel that is built on first use and then reused. Each show()
 * overload gets the box through createInstance(), picks the item group or the text group, writes
 * that group's controls and ends in doShowAnimate(), whose last step calls hide(). The state they
 * share is s_box, which points at the live box and is cleared on a language change, so that the
 * next show() builds a fresh one. Controls are looked up by path at each use, and a missing one is
 * skipped.
 */
#include "UI/MsgBox/SOnlineAwardBox.h"

#include <cassert>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionSequence.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {
// Not an owning pointer: the HUD's reference keeps the box alive, and the destructor clears this
// so that it cannot dangle.
SOnlineAwardBox* s_box = nullptr;
}  // namespace

SOnlineAwardBox::SOnlineAwardBox() : SFileNode("SOnlineAwardBox.xml", kPriority) {
    assert(s_box == nullptr && "this is an singleton");
    if (s_box != nullptr) engine::Log::print("Classes/UI/MsgBox/SOnlineAwardBox: this is an singleton");
}

SOnlineAwardBox::~SOnlineAwardBox() {
    engine::Notifier::get().removeAllObservers(this);
    // The comparison matters after a language change: a new box may already stand in s_box while
    // the old one is being destroyed.
    if (s_box == this) s_box = nullptr;
}

SOnlineAwardBox* SOnlineAwardBox::getInstance() {
    return s_box;
}

SOnlineAwardBox* SOnlineAwardBox::createInstance() {
    if (s_box == nullptr) {
        SOnlineAwardBox* box = new SOnlineAwardBox();
        s_box = box;
        box->init();
        box->initLayout();
        // The HUD takes its own reference here, so release() has to follow it; the other way round
        // the box would be gone before it had a parent.
        MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
        box->release();  // the HUD holds it
        engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SOnlineAwardBox::onLanguageChanged), "2647");
    }
    AudioPlayer::getInstance()->play(kOpenSound);
    return s_box;
}

bool SOnlineAwardBox::initLayout() {
    if (isInited()) return true;
    if (!SFileNode::initLayout()) {
        engine::Log::print("SOnlineAwardBox::initLayout() layout %s not loaded", getXmlFilePath().c_str());
        return false;
    }
    engine::LabelTTF* label = nullptr;
    // Keeps the layout's own text as the format that the text notice fills later. It has to be
    // taken before anything else is written to the label.
    if (FindControl(&label, "1/2/1")) CacheLabelFormat(label);
    return true;
}

void SOnlineAwardBox::show(int propsId, int count) {
    SOnlineAwardBox* box = createInstance();
    box->showItemGroup(true);
    if (propsId >= 0) {
        SourceCtrl* source = SourceCtrl::shareSourceCtrl();
        box->setIcon(
            std::string(source->FindAttributeBySecond(StaticTableSlot::Props, propsId, "ImageFileName")) +
            ".png");
        const char* name = source->FindAttributeBySecond(StaticTableSlot::Props, propsId, "Name");
        // An item named "Ore" with a count of 3 reads "Ore x3"; an item without a name reads "
        // x3".
        box->setText("1/1/2", ZurEvadi::stringWithFormat("%s x%d", name ? name : "", count));
    }
    box->doShowAnimate();
}

void SOnlineAwardBox::show(const char* imageFile, int count) {
    SOnlineAwardBox* box = createInstance();
    box->showItemGroup(true);
    if (imageFile) {
        box->setIcon(imageFile);
        box->setText("1/1/2", ZurEvadi::stringWithFormat("x%d", count));
    }
    box->doShowAnimate();
}

void SOnlineAwardBox::show(const char* imageFile, const char* name, int count, int mode) {
    SOnlineAwardBox* box = createInstance();
    box->showItemGroup(true);
    if (imageFile && name) {
        box->setIcon(imageFile);
        box->setText("1/1/2", ZurEvadi::stringWithFormat("%s x%d", name, count));
        engine::Node* group = box->FindControl("1/1");
        if (mode == 1) {
            const int value = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->counter58;
            const char* format = CCLocalizedString("SOnlineAwardBox_TEXT2", "SOnlineAwardBox_TEXT2");
            box->setText("1/1/3", ZurEvadi::stringWithFormat(format, value));
            if (group) group->setPosition(engine::Vec2(80, 0));
        } else {
            box->setText("1/1/3", CCLocalizedString("SOnlineAwardBox_TEXT1", "SOnlineAwardBox_TEXT1"));
            // The box is reused, so the shift to 80 made for mode 1 has to be undone here, or it
            // would carry over into this notice.
            if (group) group->setPosition(engine::Vec2(0, 0));
        }
    }
    box->doShowAnimate();
}

void SOnlineAwardBox::show(const char* text, int number, int amount1, int amount2, int) {
    SOnlineAwardBox* box = createInstance();
    box->showItemGroup(false);
    engine::LabelTTF* label = nullptr;
    // The values must come in the order of the placeholders in the layout's text. If they do not
    // fit, that is logged and the panel still slides in.
    if (box->FindControl(&label, "1/2/1") &&
        !box->UpdateLabelFormat(label, text ? text : "", number, ZurEvadi::GetCountString(amount1),
                                ZurEvadi::GetCountString(amount2)))
        engine::Log::print("SOnlineAwardBox::show() the text format does not fit");
    box->doShowAnimate();
}

void SOnlineAwardBox::hide() {
    if (s_box == nullptr) return;
    if (engine::Node* panel = s_box->FindControl("1")) panel->stopAllActions();
    s_box->setVisible(false);
}

void SOnlineAwardBox::showItemGroup(bool item) {
    // Both groups are switched together, so a reused box cannot show the last notice's group
    // beside the new one.
    if (engine::Node* group = FindControl("1/1")) group->setVisible(item);
    if (engine::Node* group = FindControl("1/2")) group->setVisible(!item);
}

void SOnlineAwardBox::setIcon(const std::string& image) {
    engine::Sprite* icon = nullptr;
    if (!FindControl(&icon, "1/1/1")) return;
    // If no frame can be made for the image, the icon keeps the one it had.
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(image)) icon->setDisplayFrame(frame);
}

void SOnlineAwardBox::setText(const char* path, const std::string& text) {
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, path)) label->setString(text);
}

void SOnlineAwardBox::doShowAnimate() {
    engine::Node* panel = FindControl("1");
    if (panel == nullptr) return;
    const float h = panel->getContentSize().height;
    const float x = panel->getPositionX();
    // A notice that arrives while another is up starts again from below the edge; the old sequence
    // is stopped so that two of them do not pull the panel at once.
    panel->setPositionY(-h);
    panel->stopAllActions();
    setVisible(true);
    // The whole run takes 0.15 + 2.5 + 0.1 = 2.75 seconds. For a panel 120 high, y goes from -120
    // to 0 and back to -120.
    panel->runAction(engine::ActionSequence::create({engine::ActionMoveTo::create(0.15f, engine::Vec2(x, 0)),
                                                     engine::ActionDelay::create(kStaySeconds),
                                                     engine::ActionMoveTo::create(0.1f, engine::Vec2(x, -h)),
                                                     engine::ActionCall::create([]() { hide(); })}));
}

void SOnlineAwardBox::onLanguageChanged(engine::Object*) {
    // Cleared before the removal, which may destroy this object: no member may be touched after
    // it.
    if (s_box == this) s_box = nullptr;
    if (getParent()) removeFromParentAndCleanup(true);
}
