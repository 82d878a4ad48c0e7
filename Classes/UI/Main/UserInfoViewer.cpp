/*
 * Shows one player's profile in a popup and keeps its peace time counting down.
 * UserInfoViewer_Show creates the dialog, then setGuid or setGalaxyID stores which player is
 * wanted and sends the request. The answer returns through the notifier to onRevUserinfo, which
 * compares it with the stored ids and writes the controls from fixed byte offsets. onEnter
 * registers the observers before it repeats a stored request, so the answer finds a listener.
 * s_open marks the open popup and is cleared when that popup closes or is destroyed.
 */
#include "UI/Main/UserInfoViewer.h"

#include "UI/MsgBox/SCorpsInfoBox.h"

#include <climits>
#include <cstring>
#include <new>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Portrait/Portrait.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {

// Not an owning reference: the parent node keeps the popup alive. Both onDialogClose and the
// destructor clear it, so it does not outlive the object.
UserInfoViewer* s_open = nullptr;

const char kUserInfo[] = "1624";
const char kPortraitChanged[] = "2640";
const char kAllianceInfo[] = "1553";

// Copies the bytes instead of casting the pointer, because fields such as the eight bytes at
// offset 170 are not aligned. It does no bounds check: the caller must have checked the record
// length first.
template <class T>
T readAt(const char* data, size_t offset) {
    T value{};
    std::memcpy(&value, data + offset, sizeof(T));
    return value;
}

// The zero-terminated text of `width` bytes at `offset`, never past them,
// a broken or cut character shown as U+FFFD.
std::string textAt(const char* data, size_t offset, size_t width) {
    return utf8FieldText(data + offset, width);
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label != nullptr) label->setString(text);
}

// Turns a zero-based number of the record into the one-based number shown, so 0 reads "1". The sum
// is made in long long, so adding one to the largest int32 does not overflow.
std::string plusOne(long long value) {
    return ZurEvadi::stringWithFormat("%d", static_cast<int>(value + 1));
}

}  // namespace

// A negative guid selects the lookup by galaxy position. If addChild enters the popup at once,
// onEnter still finds both ids at -1 and sends nothing, so the setter at the end makes the single
// request.
void UserInfoViewer_Show(long long guid, long long galaxyId) {
    if (s_open != nullptr) return;
    UserInfoViewer* viewer = UserInfoViewer::create();
    if (viewer == nullptr) return;
    s_open = viewer;
    AudioPlayer::getInstance()->play(UserInfoViewer::kOpenSound);
    MainUICtrl::shareMainUICtrl()->addChild(viewer, UserInfoViewer::kZOrder);
    if (guid < 0)
        viewer->setGalaxyID(galaxyId);
    else
        viewer->setGuid(guid);
}

UserInfoViewer* UserInfoViewer::create() {
    UserInfoViewer* viewer = new (std::nothrow) UserInfoViewer();
    if (viewer == nullptr) return nullptr;
    viewer->init();
    viewer->autorelease();
    return viewer;
}

UserInfoViewer* UserInfoViewer::getOpen() {
    return s_open;
}

UserInfoViewer::UserInfoViewer() : SDialogBase(kLayout, kPriority) {}

// Covers a popup destroyed without onDialogClose: the notifier must not keep a dead observer, and
// s_open must not go on blocking UserInfoViewer_Show. The comparison leaves s_open alone when it
// names another popup.
UserInfoViewer::~UserInfoViewer() {
    observe(false);
    if (s_open == this) s_open = nullptr;
}

engine::LabelTTF* UserInfoViewer::getLabel(const char* path) {
    engine::LabelTTF* label = nullptr;
    return FindControl(&label, path);
}

// A control that the layout lacks stays null, so the methods that fill the controls test each
// pointer before use.
void UserInfoViewer::bindControls() {
    FindControl(&m_portrait, "2/2/3");
    m_name = getLabel("2/3/9");
    m_level = getLabel("2/4");
    m_allianceName = getLabel("2/6/1");
    m_value1 = getLabel("2/7/1");
    m_peace = getLabel("2/8/1");
    m_status = getLabel("2/9/1");
    m_value2 = getLabel("2/10/1");
    m_value3 = getLabel("2/10/2");
    m_value4 = getLabel("2/11/2");
    m_rankTitle = getLabel("2/11/1");
    if (FindControl(&m_allianceButton, "2/12") != nullptr)
        m_allianceButton->setTapFunc(this, ENGINE_CALLND(UserInfoViewer::onViewCorpClicked));
}

// Removes an earlier registration before adding a new one, so calling it twice with true does not
// register the handlers twice, and calling it with false when nothing is registered does nothing.
void UserInfoViewer::observe(bool on) {
    engine::Notifier& notifier = engine::Notifier::get();
    if (m_observing) {
        notifier.removeObserver(this, kUserInfo);
        notifier.removeObserver(this, kPortraitChanged);
        notifier.removeObserver(this, kAllianceInfo);
        m_observing = false;
    }
    if (!on) return;
    notifier.addObserver(this, ENGINE_NOTIFY(UserInfoViewer::onRevUserinfo), kUserInfo);
    notifier.addObserver(this, ENGINE_NOTIFY(UserInfoViewer::onHeadPortraitChanged), kPortraitChanged);
    m_observing = true;
}

void UserInfoViewer::onEnter() {
    SDialogBase::onEnter();
    bindControls();
    // Routes the closing of the pop-up frame through onDialogClose, so s_open is released and this
    // node is removed along with it.
    if (SPopupDialog2* frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot()))
        frame->setDestroyFun(this, ENGINE_CALLND(UserInfoViewer::onDialogClose), 0.f);
    observe(true);
    m_peaceEnd = 0;
    // Entering again with a stored id asks for the profile anew. The guid goes first, because the
    // answer to a guid request also fills m_galaxyId.
    if (m_guid >= 0)
        setGuid(m_guid);
    else if (m_galaxyId >= 0)
        setGalaxyID(m_galaxyId);
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width, win.height);
}

void UserInfoViewer::onExit() {
    stopCountDownPeaceTime();
    observe(false);
    SDialogBase::onExit();
}

// With both ids at -1 the next onEnter sends no request, and a late answer fails the match in
// onRevUserinfo.
void UserInfoViewer::clearCacheData() {
    m_guid = -1;
    m_galaxyId = -1;
    m_widthAction = false;
}

void UserInfoViewer::onDialogClose(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    // Cleared before the removal, because removing the node may destroy this object; nothing may
    // touch a member after that call.
    if (s_open == this) s_open = nullptr;
    if (getParent() != nullptr) removeFromParentAndCleanup(true);
}

// Clears the position and the alliance of the previous player, so the alliance button cannot open
// the old alliance while the new answer is on its way.
void UserInfoViewer::setGuid(long long guid) {
    m_guid = guid;
    m_galaxyId = -1;
    m_allianceId = -1;
    m_byPosition = false;
    requestUserinfo();
}

void UserInfoViewer::setGalaxyID(long long id) {
    m_guid = -1;
    m_galaxyId = id;
    m_allianceId = -1;
    m_byPosition = true;
    requestUserinfo();
}

void UserInfoViewer::requestUserinfo() {
    if (m_guid < 0 && m_galaxyId < 0) return;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USERINFO(m_guid, m_galaxyId, -1, -1, "");
}

void UserInfoViewer::onRevUserinfo(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr || msg->getMsgData() == nullptr) return;
    // This check covers every fixed offset read below: the last field starts at 170 and ends at
    // 178, within kRecordSize (184).
    if (msg->GetMsgLength() < kRecordSize) {
        engine::Log::print("UserInfoViewer::onRevUserinfo() short record of %d bytes dropped", msg->GetMsgLength());
        return;
    }
    const char* data = msg->getMsgData();
    const long long guid = readAt<int64_t>(data, 4);
    const long long galaxyId = readAt<int64_t>(data, 104);
    // Only the answer for the player asked for.
    if (m_byPosition ? (m_galaxyId < 0 || galaxyId != m_galaxyId) : (m_guid < 0 || guid != m_guid)) return;
    m_allianceId = readAt<int64_t>(data, 120);
    // After a guid request this stores the player's position. After a position request m_guid
    // stays -1, so entering again asks by position once more.
    m_galaxyId = galaxyId;
    if (m_allianceButton != nullptr) m_allianceButton->Enabled(m_allianceId >= 0);

    setText(m_name, textAt(data, 20, 32));
    const std::string alliance = textAt(data, 52, 32);
    setText(m_allianceName, alliance.empty() ? std::string(CCLocalizedString("UserInfoViewer_TEXT0")) : alliance);
    // -1 means there is no value and shows "--"; other numbers are shown one higher, so 0 reads
    // "1".
    const int value1 = readAt<int32_t>(data, 84);
    setText(m_value1, value1 == -1 ? std::string("--") : plusOne(value1));
    setText(m_value2, plusOne(readAt<uint8_t>(data, 112)));
    setText(m_value4, plusOne(readAt<uint8_t>(data, 113)));
    setText(m_level, ZurEvadi::stringWithFormat("Lv.%d", readAt<uint8_t>(data, 114) + 1));
    if (m_rankTitle != nullptr) {
        const char* title =
            SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::RankChange, readAt<uint8_t>(data, 115), "Comment");
        if (title != nullptr) m_rankTitle->setString(title);
    }
    setText(m_value3, plusOne(readAt<int32_t>(data, 116)));
    if (m_status != nullptr) {
        // Zero shows a fixed text in green. For other values the low 32 bits are formatted as a
        // time in grey.
        const long long status = readAt<int64_t>(data, 170);
        if (status == 0) {
            m_status->setString(CCLocalizedString("NewText34"));
            m_status->setColor(engine::Color3B{0, 255, 0});
        } else {
            m_status->setString(ZurEvadi::GetTimeFormat(static_cast<int32_t>(status & 0xffffffffLL)));
            m_status->setColor(engine::Color3B{128, 128, 128});
        }
    }
    startCountDownPeaceTime(readAt<int32_t>(data, 96));
    if (m_portrait != nullptr) {
        const std::string image = Portrait_GetPortrait(readAt<uint8_t>(data, 168), false);
        if (!image.empty()) {
            m_portrait->setDisplayFrame(ZurEvadi::createIconSprite(image));
            m_portrait->setScale(1.f);
            m_portrait->setVisible(true);
        } else {
            // Hidden, so that the picture of a previously shown player does not stay beside the
            // new name.
            m_portrait->setVisible(false);
        }
    }
}

void UserInfoViewer::onHeadPortraitChanged(engine::Object* object) {
    (void)object;
    PlayerInfoCtrl* player = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (m_portrait == nullptr || player->getPlayerInfo() == nullptr) return;
    const std::string image = Portrait_GetPortrait(player->getPlayerRoleInfo()->headId, false);
    if (!image.empty()) m_portrait->setDisplayFrame(ZurEvadi::createIconSprite(image));
}

void UserInfoViewer::onViewCorpClicked(engine::Node* sender, void* data) {
    // m_allianceId is -1 until an answer arrives and also for a player without an alliance; both
    // cases show the toast and leave the popup open.
    if (m_allianceId < 0) {
        Alert::getInstance()->show(CCLocalizedString("UserInfoViewer1"), kToastSeconds);
        return;
    }
    const long long alliance = m_allianceId;
    retain();  // the tap finishes on this object after the removal
    onDialogClose(sender, data);
    SCorpsInfoBox::show(alliance);
    // Balances the retain above but puts the release off until the pool is drained, so the object
    // still exists when the tap handling returns.
    autorelease();
}

bool UserInfoViewer::isCountingDown() const {
    return isScheduled(ENGINE_TIMER(UserInfoViewer::updatePeaceTimeDisp));
}

// Takes the end as a server time and drops its sign, so -5000 counts as 5000. INT_MIN has no
// positive counterpart in an int and becomes INT_MAX. The old timer is stopped first, so a second
// answer does not leave two running.
void UserInfoViewer::startCountDownPeaceTime(int peaceEnd) {
    stopCountDownPeaceTime();
    m_peaceEnd = peaceEnd == INT_MIN ? INT_MAX : (peaceEnd < 0 ? -peaceEnd : peaceEnd);
    updatePeaceTimeDisp(0.f);
    // A peace end already past was cleared by the first display: no timer.
    if (m_peaceEnd > 0) schedule(ENGINE_TIMER(UserInfoViewer::updatePeaceTimeDisp), 1.0f);
}

void UserInfoViewer::stopCountDownPeaceTime() {
    unschedule(ENGINE_TIMER(UserInfoViewer::updatePeaceTimeDisp));
}

void UserInfoViewer::updatePeaceTimeDisp(float dt) {
    (void)dt;
    // Worked out anew from the server time on each tick, so late ticks add no drift. With an end
    // of 1000 and a server time of 940 the rest is 60; at 1000 it is 0 and the countdown ends.
    const long long rest =
        static_cast<long long>(m_peaceEnd) - PlayerInfoCtrl::sharePlayerInfoCtrl()->getServerTime_T();
    // Runs before the label test, so the timer also stops when the layout has no peace label.
    // Setting m_peaceEnd to 0 selects the fallback text below and tells startCountDownPeaceTime
    // not to schedule.
    if (rest < 1) {
        m_peaceEnd = 0;
        stopCountDownPeaceTime();
    }
    if (m_peace == nullptr) return;
    if (m_peaceEnd < 1)
        m_peace->setString(CCLocalizedString("UserInfoViewer_TEXT0"));
    else
        m_peace->setString(ZurEvadi::GetTimeFormat(static_cast<int>(rest)));
}
