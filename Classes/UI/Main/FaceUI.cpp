/*
 * Shows the head picture and level of the player in view and keeps them current from notifier
 * messages. updateHead stores a guid and sends a request; the answer reaches onRespUserInfo, which
 * either picks a picture at once or, for an alliance badge, sends a second request that
 * onRespCopsInfo finishes. The own picture takes a shorter path, from the role record through
 * ownPortrait. Both paths end in the string form of setHead. m_shownPlayer and m_awaitedAlliance
 * tie a late answer to the request still wanted. Observers live from onEnter to onExit.
 */
#include "UI/Main/FaceUI.h"

#include <cstring>
#include <vector>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Main/UserInfoViewer.h"
#include "UI/Portrait/Portrait.h"
#include "engine/ActionAnimate.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionSequence.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {

const char* const kRandomHead = "SmallCommandRandom.png";
// Must name the same messages that onEnter adds, because onExit walks this list to remove them; a
// name missing here would leave the notifier calling a panel that is off the stage.
const char* const kObserved[] = {"2640", "1624", "2600"};

// Copies the bytes instead of casting the pointer, as fields need not be aligned: onRespCopsInfo
// reads an int64 at offset 4. No bounds check is made, so callers test the message length first.
template <typename T>
T readAt(const char* data, int offset) {
    T value;
    std::memcpy(&value, data + offset, sizeof(T));
    return value;
}

// Null until the player info has arrived, so callers must test the result.
const MSG_ROLE_INFO* roleRecord() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    return hub->getPlayerInfo() ? hub->getPlayerRoleInfo() : nullptr;
}

// The cast keeps the id in 0 to 255: a headId of -56 becomes 200.
int ownPortraitId(const MSG_ROLE_INFO& role) {
    return static_cast<uint8_t>(role.headId);
}

}  // namespace

FaceUI::OwnerInfoOpener FaceUI::s_ownerInfoOpener = &UserInfoViewer_Show;
long long FaceUI::s_lastOwnerInfoGalaxy = -1;

FaceUI* FaceUI::create(const std::string& name) {
    FaceUI* face = new FaceUI();
    // When init fails, release drops the only reference and frees the object, so the caller gets
    // null and has nothing to clean up.
    if (!face->init(name)) {
        face->release();
        return nullptr;
    }
    face->autorelease();
    return face;
}

// A missing portrait, button or flicker is tolerated and tested for later. A missing level label
// fails the whole init, because setLevel uses the label without a test.
bool FaceUI::init(const std::string&) {
    if (!engine::Layer::init()) return false;
    m_shownPlayer = -1;
    m_headKind = 0;
    m_shownLevel = -1;
    m_awaitedAlliance = -1;
    m_portrait = ZurEvadi::createSprite(kRandomHead);
    if (m_portrait) m_portrait->setScale(0.75f);
    m_headButton = SButton::createWithFrameName("NullFrame.png");
    if (m_headButton) {
        m_headButton->setPriority(SButton::kDefaultPriority);
        m_headButton->setTapFunc(this, ENGINE_CALLND(FaceUI::onFaceClick));
        // The touch area follows the picture's box, not the size of the button's own frame.
        if (m_portrait) m_headButton->setCustomTouchSize(m_portrait->boundingBox().size);
        m_headButton->setDownScale(0.95f);
        m_headButton->setPosition(engine::Vec2(66.f, -60.f));
        addChild(m_headButton);
        const engine::Size2 size = m_headButton->getContentSize();
        // Positions inside the button count from its own corner, so half its size centres the
        // picture, which then moves and shrinks with the button.
        if (m_portrait) {
            m_portrait->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            m_headButton->addChild(m_portrait);
        }
        m_flicker = engine::Sprite::create();
        if (m_flicker) {
            m_flicker->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            // Order 10 keeps the flicker above the portrait, which was added with the default
            // order.
            m_headButton->addChild(m_flicker, 10);
            // One round is a fade in of 0.3 s, the noise frames, a fade out of 0.2 s and a 3.5 s
            // pause. If the frames cannot be loaded the step is left out, and the round takes 4 s.
            std::vector<engine::Action*> steps{engine::ActionFadeIn::create(0.3f)};
            if (engine::ActionAnimate* noise = ZurEvadi::animateWithPrefixAndDelay("head_noise", 9, 1.f, true))
                steps.push_back(noise);
            steps.push_back(engine::ActionFadeOut::create(0.2f));
            steps.push_back(engine::ActionDelay::create(3.5f));
            m_flicker->runAction(engine::ActionRepeatForever::create(engine::ActionSequence::create(steps)));
        }
    } else if (m_portrait) {
        // Without the button the portrait stands alone at the same place and takes no taps.
        engine::Log::print("FaceUI::init() no head button frame NullFrame.png");
        m_portrait->setPosition(engine::Vec2(66.f, -60.f));
        addChild(m_portrait);
    }
    m_levelLabel = engine::LabelTTF::create("1", "Droid Sans", 28, engine::Size2(), engine::LabelTTF::kAlignCenter);
    if (!m_levelLabel) return false;
    m_levelLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_levelLabel->setPosition(engine::Vec2(20.f, -33.f));
    m_levelLabel->setColor(engine::Color3B(246, 255, 205));
    m_levelLabel->setRotation(9.f);
    addChild(m_levelLabel);
    return true;
}

void FaceUI::onEnter() {
    engine::Layer::onEnter();
    engine::Notifier& notifier = engine::Notifier::get();
    notifier.addObserver(this, ENGINE_NOTIFY(FaceUI::onHeadPortraitChanged), "2640");
    notifier.addObserver(this, ENGINE_NOTIFY(FaceUI::onRespUserInfo), "1624");
    notifier.addObserver(this, ENGINE_NOTIFY(FaceUI::onRespRoleInfoChanged), "2600");
    // Changes made while the panel was off the stage were not heard, so the picture is refreshed
    // now. The null message passes the error test in the handler and counts as a plain request to
    // redraw.
    onHeadPortraitChanged(nullptr);
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo()) setLevel(hub->getPlayerResourceInfo()->level);
}

void FaceUI::onExit() {
    engine::Notifier& notifier = engine::Notifier::get();
    for (const char* name : kObserved) notifier.removeObserver(this, name);
    // This one is added on demand by onRespUserInfo and is not in kObserved, so it is removed
    // separately in case the badge never came.
    notifier.removeObserver(this, "1553");
    engine::Layer::onExit();
}

void FaceUI::updateHead(long long guid) {
    if (guid == m_shownPlayer) return;
    // Stored before the request goes out, since onRespUserInfo accepts only an answer carrying
    // this guid. A negative guid leaves the old picture up and makes later answers ignored; it
    // also lets the previous guid be asked for again.
    m_shownPlayer = guid;
    if (guid < 0) return;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USERINFO(guid, -1, -1, -1, "");
}

void FaceUI::onRespUserInfo(engine::Object* object) {
    // Cancels any badge still awaited, so a late alliance answer cannot replace the picture chosen
    // below.
    m_awaitedAlliance = -1;
    SMessage* message = dynamic_cast<SMessage*>(object);
    if (!message || m_shownPlayer < 0) return;
    // The last byte read is 169, the head kind, hence the minimum of 170; the other fields lie
    // below it.
    if (message->GetMsgLength() < kUserInfoMinLength || !message->getMsgData()) {
        engine::Log::print("FaceUI::onRespUserInfo() short record of %d bytes dropped", message->GetMsgLength());
        return;
    }
    const char* data = message->getMsgData();
    if (readAt<int64_t>(data, 104) != m_shownPlayer) return;
    m_headKind = readAt<uint8_t>(data, 169);
    switch (m_headKind) {
        case 0:
            setHead(static_cast<int>(readAt<uint8_t>(data, 168)));
            break;
        case 1: {
            const int64_t alliance = readAt<int64_t>(data, 120);
            if (alliance < 0) {
                setHead(std::string("instance_iconx.png"));
                break;
            }
            m_awaitedAlliance = alliance;
            // Removing first keeps a single registration when an earlier badge wait never ended.
            engine::Notifier::get().removeObserver(this, "1553");
            engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(FaceUI::onRespCopsInfo), "1553");
            NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIAPROCLAIM(alliance);
            break;
        }
        case 3:
            setHead(std::string("image_48.png"));
            break;
        default:
            setHead(std::string("NullFrame.png"));
            break;
    }
}

// Finishes a badge head. The alliance id at bytes 4-11 must be the awaited one, so answers to
// other requests pass by and the observer stays until the right one comes. A badge byte of 7 gives
// "corp_7.png".
void FaceUI::onRespCopsInfo(engine::Object* object) {
    SMessage* message = dynamic_cast<SMessage*>(object);
    if (!message) return;
    if (message->GetMsgLength() < kCorpsInfoMinLength || !message->getMsgData()) {
        engine::Log::print("FaceUI::onRespCopsInfo() short record of %d bytes dropped", message->GetMsgLength());
        return;
    }
    const char* data = message->getMsgData();
    if (m_awaitedAlliance < 0 || readAt<int64_t>(data, 4) != m_awaitedAlliance) return;
    engine::Notifier::get().removeObserver(this, "1553");
    setHead(ZurEvadi::stringWithFormat("corp_%d.png", static_cast<int>(readAt<uint8_t>(data, 327))));
}

void FaceUI::onHeadPortraitChanged(engine::Object* object) {
    SMessage* message = dynamic_cast<SMessage*>(object);
    // A non-zero int at bytes 4-7 means the change is not shown. A message under 8 bytes cannot
    // hold that field and is treated like no message.
    if (message && message->GetMsgLength() >= 8 && message->getMsgData() &&
        readAt<int32_t>(message->getMsgData(), 4) != 0)
        return;
    // During a visit the head belongs to the planet's owner, so the own portrait must not replace
    // it.
    if (GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting) return;
    ownPortrait();
}

void FaceUI::onRespRoleInfoChanged(engine::Object*) {
    ownPortrait();
}

void FaceUI::ownPortrait() {
    if (const MSG_ROLE_INFO* role = roleRecord()) setHead(ownPortraitId(*role));
}

void FaceUI::setHead(int portraitId) {
    if (m_portrait) setHead(Portrait_GetPortrait(portraitId, false));
}

void FaceUI::setHead(const std::string& image) {
    if (image.empty() || !m_portrait) return;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // Depends on the local player's nameState, whoever's picture was asked for: with nameState 0,
    // "corp_7.png" still shows kRandomHead. If no frame is found, the old picture stays.
    const bool chosen = hub->getPlayerInfo() && hub->getPlayerInfo()->nameState > 0;
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(chosen ? image : std::string(kRandomHead)))
        m_portrait->setDisplayFrame(frame);
}

void FaceUI::setLevel(int level) {
    // Levels count from 0, so level 0 shows "1". The initial m_shownLevel of -1 lets a first call
    // with 0 through.
    if (level == m_shownLevel) return;
    m_shownLevel = level;
    const std::string text = ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d", false), level + 1);
    // Falls back to the bare number if the localised format yields an empty text.
    m_levelLabel->setString(text.empty() ? ZurEvadi::int2String(level + 1) : text);
}

void FaceUI::onFaceClick(engine::Node*, void*) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->removeAllTaskGuideArrow();
    GalaxyMapCtrl* galaxy = GalaxyMapCtrl::shareGalaxyMapCtrl();
    if (galaxy->isVisiting) {
        // Recorded before the opener is tested, so the galaxy id is kept even when no opener is
        // set.
        s_lastOwnerInfoGalaxy = galaxy->viewGalaxyId;
        if (s_ownerInfoOpener) s_ownerInfoOpener(-1, galaxy->viewGalaxyId);
        return;
    }
    hud->showDialog(kProfileDialog, true);
}

// Looks the flash sprite up by its tag and makes it on the first call only. One flash takes 2 s:
// 0.5 in, 1 held, 0.5 out.
void FaceUI::highLightHeadIcon() {
    if (!m_portrait) return;
    engine::Sprite* light = dynamic_cast<engine::Sprite*>(m_portrait->getChildByTag(kHighlightTag));
    if (!light) {
        const MSG_ROLE_INFO* role = roleRecord();
        light = ZurEvadi::createSprite(Portrait_GetPortrait(role ? ownPortraitId(*role) : 0, false));
        if (!light) return;
        // The portrait is scaled by 0.75 and its children with it, so the offsets are divided by
        // that: 48 becomes 64, and 47 about 62.7.
        light->setPosition(engine::Vec2(48.f / 0.75f, 47.f / 0.75f));
        light->setBlendFunc(engine::kBlendAdditive);
        light->setOpacity(0);
        m_portrait->addChild(light, 1, kHighlightTag);
    }
    // Ends a flash still running, so that two sequences do not both drive the opacity.
    light->stopAllActions();
    light->runAction(engine::ActionSequence::create(
        {engine::ActionFadeIn::create(0.5f), engine::ActionDelay::create(1.f), engine::ActionFadeOut::create(0.5f)}));
}
