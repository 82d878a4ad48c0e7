/*
 * Shows one commander card in a pop-up on the HUD, chosen by item, by card and level, or by owned
 * commander. Each entry point creates the viewer and adds it to the HUD, fills the controls, then
 * sets the title and opens the frame. The item and card routes both pass through the commander
 * route with id -1 and write their own star number afterwards. For an owned commander the stars
 * come from its detail record, read at once if available and again when a notification arrives.
 * One file-level pointer keeps a second viewer from opening until the first closes.
 */
#include "UI/ForceUI/CommanderAttribViewer.h"

#include <new>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/MsgBox/HudBox.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {

// The viewer now open, or null. It holds no reference, so closing and destruction both have to
// clear it.
CommanderAttribViewer* s_viewer = nullptr;
const char kDetailStored[] = "2611";

const char* text(const char* key) {
    return CCLocalizedString(key, key, false);
}

void advanceGuide() {
    if (STaskGuideUI::hasInstance()) STaskGuideUI::getInstance()->showNext(0);
}

// A new viewer on the HUD at z, placed for its layout; null when it cannot be made.
CommanderAttribViewer* open(int z) {
    // Nothing is stored when creation fails, so a later call can try again.
    CommanderAttribViewer* viewer = CommanderAttribViewer::create();
    if (viewer == nullptr) return nullptr;
    s_viewer = viewer;
    AudioPlayer::getInstance()->play(CommanderAttribViewer::kOpenSound);
    // The viewer joins the HUD before the caller fills it, because the setters write straight into
    // controls that onEnter binds. Values set earlier would be skipped, and nothing writes them
    // again.
    MainUICtrl::shareMainUICtrl()->addChild(viewer, z);
    const engine::Size2 win = engine::Stage::get().winSize();
    viewer->setPosition(win.width, win.height);
    return viewer;
}

// The title, one visit pass (its layout loads), then its frame opens: the
// backdrop, the mask and the close button.
void finishOpen(CommanderAttribViewer* viewer, const char* title) {
    // Comes after the card is filled, since an empty title is built from the name label.
    viewer->setTitle(title);
    viewer->visit();
    if (SPopupDialog2* frame = dynamic_cast<SPopupDialog2*>(viewer->getLayoutRoot())) HudBox::reopenFrame(frame);
}

void setSprite(engine::Sprite* sprite, const std::string& name) {
    // An empty name leaves the sprite's present frame in place.
    if (sprite != nullptr && !name.empty()) sprite->setDisplayFrame(ZurEvadi::createIconSprite(name));
}

}  // namespace

void CommanderAttribViewer_ShowWithPropsID(int propsId, const char* title) {
    if (s_viewer != nullptr) return;
    if (CommanderAttribViewer* viewer = open(CommanderAttribViewer::kZOrder)) {
        viewer->setPropID(propsId);
        finishOpen(viewer, title);
    }
    // Runs even when the viewer could not be made, but not when one was already open.
    advanceGuide();
}

void CommanderAttribViewer_ShowWithSkillID(int cardId, int cardLevel, const char* title) {
    if (s_viewer != nullptr) return;
    if (CommanderAttribViewer* viewer = open(CommanderAttribViewer::kZOrder)) {
        viewer->setSkillID(cardId, cardLevel);
        finishOpen(viewer, title);
    }
}

void CommanderAttribViewer_ShowWithCommanderID(long long commanderId, int cardId, const char* title) {
    if (s_viewer != nullptr) return;
    if (CommanderAttribViewer* viewer = open(CommanderAttribViewer::kCommanderZOrder)) {
        viewer->setCommandID(commanderId, cardId, nullptr);
        finishOpen(viewer, title);
    }
    advanceGuide();
}

CommanderAttribViewer* CommanderAttribViewer::create() {
    CommanderAttribViewer* viewer = new (std::nothrow) CommanderAttribViewer();
    if (viewer == nullptr) return nullptr;
    if (!viewer->init() || viewer->hasError()) {
        engine::Log::print("CommanderAttribViewer::create() %s did not load", kLayout);
        // Drops the reference that new gave; after success autorelease takes that over, so the
        // caller must add the viewer to a parent to keep it.
        viewer->release();
        return nullptr;
    }
    viewer->autorelease();
    return viewer;
}

CommanderAttribViewer* CommanderAttribViewer::getShown() {
    return s_viewer;
}

CommanderAttribViewer::CommanderAttribViewer() : SDialogBase(kLayout, kPriority, false) {}

CommanderAttribViewer::~CommanderAttribViewer() {
    if (m_observing) engine::Notifier::get().removeObserver(this, kDetailStored);
    // The test matters when this viewer was closed but destroyed later: by then the pointer may
    // belong to a newer one.
    if (s_viewer == this) s_viewer = nullptr;
}

void CommanderAttribViewer::close() {
    onDialogClose(nullptr, nullptr);
}

void CommanderAttribViewer::bindControls() {
    FindControl(&m_titleLabel, "2/2");
    FindControl(&m_nameLabel, "2/6");
    FindControl(&m_photo, "2/4");
    FindControl(&m_typeFrame, "2/3");
    FindControl(&m_starLabel, "2/7");
    FindControl(&m_typeIcon, "2/5");
    FindControl(&m_skillName, "2/10");
    FindControl(&m_skillName2, "2/20/1");
    FindControl(&m_comment, "2/21");
    FindControl(&m_description, "2/22/1");
}

void CommanderAttribViewer::onEnter() {
    SDialogBase::onEnter();
    bindControls();
    // Closing the frame by its own button runs onDialogClose, so the whole viewer leaves the HUD
    // with it.
    if (SPopupDialog2* frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot()))
        frame->setDestroyFun(this, ENGINE_CALLND(CommanderAttribViewer::onDialogClose), 0.f);
    // The flag keeps one registration per stay in the scene, and lets onExit and the destructor
    // remove it just once.
    if (!m_observing) {
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(CommanderAttribViewer::onRecvCommanderInfo),
                                            kDetailStored);
        m_observing = true;
    }
}

void CommanderAttribViewer::onExit() {
    if (m_observing) {
        engine::Notifier::get().removeObserver(this, kDetailStored);
        m_observing = false;
    }
    m_nameLabel = nullptr;
    m_description = nullptr;
    m_photo = nullptr;
    m_skillName2 = nullptr;
    m_starLabel = nullptr;
    // With id -1 setupCommanderInfo returns at once, so no detail is looked up after leaving the
    // scene.
    m_commanderId = -1;
    m_cardId = -1;
    SDialogBase::onExit();
}

void CommanderAttribViewer::onDialogClose(engine::Node*, void*) {
    // Cleared before the removal, which may destroy this object; no member may be touched after
    // it.
    if (s_viewer == this) s_viewer = nullptr;
    if (getParent() != nullptr) removeFromParentAndCleanup(true);
}

void CommanderAttribViewer::setPropID(int propsId) {
    PropertyMap& row =
        SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
    // An unknown item changes nothing, so the viewer keeps its unfilled controls.
    if (row.empty()) return;
    setCommandID(-1, BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "SkillID", "")), nullptr);
    // Must follow setCommandID, which resets the stars to 0.
    setStarLevel(SourceCtrl::getStarLevel(propsId));
}

void CommanderAttribViewer::setSkillID(int cardId, int cardLevel) {
    setCommandID(-1, cardId, nullptr);
    m_cardLevel = cardLevel;
    // Levels count from 0 and stars from 1, so level 2 shows 3. Written after setCommandID for the
    // same reason as in setPropID.
    setStarLevel(cardLevel + 1);
}

// Fills all card controls from the static table. A negative cardId shows the placeholder card of
// type 1, and a non-empty givenName takes precedence over the table's name. A commanderId of -1
// means no owned commander, so no detail is requested.
void CommanderAttribViewer::setCommandID(long long commanderId, int cardId, const char* givenName) {
    m_commanderId = commanderId;
    m_cardId = cardId;
    m_cardLevel = 0;
    setStarLevel(0);
    std::string name = givenName != nullptr ? givenName : "";
    std::string comment;
    std::string description;
    std::string image;
    std::string skillName;
    int cardType = 1;
    if (cardId < 0) {
        if (name.empty()) name = text("CommanderText100");
        description = text("NewText3");
        image = "CommandDefault.png";
        skillName = text("NewText46");
    } else {
        PropertyMap& row =
            SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::Commander, 0, cardId);
        // The ids and the 0 stars are already set here, while name, photo and texts keep their
        // former content.
        if (row.empty()) return;
        if (name.empty()) name = BaseXMLReader::GetProps(row, "Name", "");
        comment = BaseXMLReader::GetProps(row, "Comment", "");
        description =
            ZurEvadi::formatKey("CommanderAttribViewer_1", BaseXMLReader::GetProps(row, "Description", ""));
        image = std::string(BaseXMLReader::GetProps(row, "Image", "")) + ".png";
        cardType = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "Type", ""));
        skillName = BaseXMLReader::GetProps(row, "SkillName", "");
    }
    std::string frame;
    ForceUI_CardTypeIcon(cardType, -1, frame, true);
    setSprite(m_typeIcon, frame);
    ForceUI_CardTypeFrame(cardType, frame, 0);
    setSprite(m_typeFrame, frame);

    if (m_nameLabel != nullptr) m_nameLabel->setString(name);
    if (!m_title.empty()) setTitle(nullptr);
    if (m_description != nullptr) m_description->setString(description);
    const engine::Color3B colour = ZurEvadi::GetTextColor(ForceUI_GetCommanderTypeFontColor(cardType));
    for (engine::LabelTTF* label : {m_skillName, m_skillName2}) {
        if (label == nullptr) continue;
        label->setString(skillName);
        label->setColor(colour);
    }
    if (m_comment != nullptr) m_comment->setString(comment);
    setPhoto(image);
    // Last, so that a detail already available replaces the 0 stars written above.
    requestCommanderInfo();
}

// Null keeps the stored title and only redraws it. When the stored title is empty, the label shows
// the default text, followed by a colon and the commander's name if that label is bound.
void CommanderAttribViewer::setTitle(const char* title) {
    if (title != nullptr) m_title = title;
    if (m_titleLabel == nullptr) return;
    if (!m_title.empty()) {
        m_titleLabel->setString(m_title);
        return;
    }
    std::string shown = text("CommanderAttribViewer_0");
    if (m_nameLabel != nullptr) shown += ": " + m_nameLabel->getString();
    m_titleLabel->setString(shown);
}

void CommanderAttribViewer::setStarLevel(int stars) {
    if (m_starLabel != nullptr) m_starLabel->setString(ZurEvadi::stringWithFormat("%d", stars));
}

void CommanderAttribViewer::setPhoto(const std::string& name) {
    setSprite(m_photo, name);
}

void CommanderAttribViewer::requestCommanderInfo() {
    setupCommanderInfo(true);
}

// The request flag is passed on to the controller. If it has no detail to give, the stars stay as
// they are; otherwise a card level of 0 shows 1 star.
void CommanderAttribViewer::setupCommanderInfo(bool request) {
    if (m_commanderId == -1) return;
    MSG_RESP_COMMANDERINFO detail;
    if (!PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl()->getCommanderDetailInfo(
            m_commanderId, detail, request))
        return;
    setStarLevel(detail.cardLevel + 1);
}

void CommanderAttribViewer::onRecvCommanderInfo(engine::Object*) {
    // The notification's object is ignored and the page's own commander is looked up again.
    // Passing false keeps an arriving detail from asking for another.
    setupCommanderInfo(false);
}
