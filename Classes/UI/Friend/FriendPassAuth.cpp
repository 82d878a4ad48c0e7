/*
 * Shows one friend request and sends the player's reply to it. create stores the request, runs the
 * base init, during which afterInit wires the buttons, and then fill writes the portrait and text;
 * show puts the result on the main HUD. Both buttons end in answer, which runs its steps once and
 * takes the popup down.
 */
#include "UI/Friend/FriendPassAuth.h"

#include <new>
#include <string>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Portrait/Portrait.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {
constexpr size_t kNameOffset = 24;
constexpr size_t kNameWidth = 40;  // bytes 24 to 63
}  // namespace

FriendPassAuth::FriendPassAuth() : SDialogBase(kLayout, kPriority) {}

FriendPassAuth* FriendPassAuth::create(const MSG_RESP_ADDFRIENDAUTH& request) {
    FriendPassAuth* popup = new (std::nothrow) FriendPassAuth();
    if (!popup) return nullptr;
    popup->m_request = request;
    // Until autorelease is called this function owns the only reference, so a failed build is
    // released directly. fill comes after init because it looks up controls of the loaded layout.
    if (!popup->init() || popup->hasError()) {
        popup->release();
        return nullptr;
    }
    popup->fill();
    popup->autorelease();
    return popup;
}

FriendPassAuth* FriendPassAuth::show(const MSG_RESP_ADDFRIENDAUTH& request) {
    FriendPassAuth* popup = create(request);
    if (!popup) {
        engine::Log::print("FriendPassAuth::show() the popup did not build");
        return nullptr;
    }
    MainUICtrl::shareMainUICtrl()->addChild(popup, kZOrder);
    const engine::Size2 win = engine::Stage::get().winSize();
    popup->setPosition(engine::Vec2(win.width, win.height));
    return popup;
}

void FriendPassAuth::afterInit() {
    SDialogBase::afterInit();
    if (FindControl(&m_accept, "2/3"))
        m_accept->setTapFunc(this, ENGINE_CALLND(FriendPassAuth::onAcceptClicked), nullptr);
    if (FindControl(&m_close, "2/0"))
        m_close->setTapFunc(this, ENGINE_CALLND(FriendPassAuth::onCloseClicked), nullptr);
    // Logs only when a layout root exists; without one both controls would be missing anyway.
    if (getLayoutRoot() && (!m_accept || !m_close))
        engine::Log::print("FriendPassAuth::afterInit() a control of %s is missing", getLayoutPath().c_str());
}

void FriendPassAuth::fill() {
    engine::Sprite* portrait = nullptr;
    if (FindControl(&portrait, "2/1"))
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(Portrait_GetPortrait(m_request.headId, false)))
            portrait->setDisplayFrame(frame);
    RichTextLabel* text = nullptr;
    if (FindControl(&text, "2/2")) {
        const char* raw = reinterpret_cast<const char*>(&m_request);
        // Only the name is escaped, since the player chose it: a '<' in it would otherwise be read
        // as markup by the rich text label.
        const std::string name = ZurEvadi::escapeMarkup(utf8FieldText(raw + kNameOffset, kNameWidth));
        text->setString(ZurEvadi::stringWithFormat(kMarkup, name, CCLocalizedString("FriendText11", "FriendText11")));
    }
}

void FriendPassAuth::onAcceptClicked(engine::Node*, void*) {
    answer(0);
}

void FriendPassAuth::onCloseClicked(engine::Node*, void*) {
    answer(1);
}

void FriendPassAuth::answer(int reply) {
    if (m_answered) return;
    // Set before any other step, so a further tap during removal returns at once.
    m_answered = true;
    // Removal from the parent may drop the last outside reference; this one keeps the object alive
    // until the final release.
    retain();
    // The request is answered here: the requests page must not offer it again.
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl()->deleteAuthInfoByGuid(m_request.guid);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_FRIENDPASSAUTH(m_request.guid, reply);
    // A popup made by create alone may have no parent.
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}
