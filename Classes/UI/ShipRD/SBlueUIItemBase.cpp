/*
 * Drives one catalogue row from its attribute map and three state flags: learnt, upgrading and
 * cancel pending. Button taps send a request, start observing the reply and, for an upgrade,
 * switch the row to its upgrading state at once. Replies are matched against the row's kind and
 * its design or group, because other rows can be waiting on the same message. State changes mark
 * the row dirty, and updateData then picks the panel to show. The countdown runs on the local
 * clock from a stored start time and duration.
 */
#include "UI/ShipRD/SBlueUIItemBase.h"

#include <cstring>
#include <vector>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {

// Copies instead of casting the pointer, since a record field need not be aligned; the value is
// taken in the machine's own byte order.
int32_t int32At(const char* bytes, int offset) {
    int32_t v = 0;
    std::memcpy(&v, bytes + offset, sizeof(v));
    return v;
}

// The record's bytes when it holds at least `need` bytes; else a log line and null.
const char* recordOf(engine::Object* message, int need, const char* who) {
    SMessage* msg = dynamic_cast<SMessage*>(message);
    // A message that is null or not an SMessage gets length -1, which is also what the log line
    // then shows.
    const int length = msg ? msg->GetMsgLength() : -1;
    if (msg == nullptr || msg->getMsgData() == nullptr || length < need) {
        engine::Log::print("%s short record (%d bytes), ignored", who, length);
        return nullptr;
    }
    return msg->getMsgData();
}

// Touches just the given node, not its siblings; a null node, as for a control the layout lacks,
// is skipped.
void showOnly(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

// m_kind is a reference, so the Kind passed in must live as long as the row.
SBlueUIItemBase::SBlueUIItemBase(const Kind& kind) : SScale9ButtonItemBase(kind.layout), m_kind(kind) {}

SBlueUIItemBase::~SBlueUIItemBase() {
    // Covers replies that never came: observe() registers this row as the target, and those
    // entries must go with it.
    engine::Notifier::get().removeAllObservers(this);
}

bool SBlueUIItemBase::InitWithProperty(const std::map<std::string, std::string>& attributes) {
    if (!init()) return false;
    setContentSize(engine::Size2(kWidth, kHeight));
    setDataDirty(true);
    m_row = attributes;
    return true;
}

// An absent attribute reads as an empty string, and the lookup adds no entry to m_row.
std::string SBlueUIItemBase::attr(const char* name) const {
    auto it = m_row.find(name);
    return it == m_row.end() ? std::string() : it->second;
}

bool SBlueUIItemBase::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    // The label's format has to be cached before updateTitle below fills in the number.
    if (FindControl(&m_cubage, "1/19")) CacheLabelFormat(m_cubage);
    updateTitle();
    FindControl(&m_learn, "1/1/1");
    FindControl(&m_upgrade, "1/2/3");
    FindControl(&m_speedUp, "1/3/5");
    FindControl(&m_cancel, "1/3/6");
    // All four buttons share one handler, which tells them apart by node tag.
    for (CMScale9Button* button : {m_learn, m_upgrade, m_speedUp, m_cancel})
        if (button) button->setTapFunc(this, ENGINE_CALLND(SBlueUIItemBase::onBtnClick));
    return true;
}

// Runs at layout time and again after a finished upgrade has replaced m_row. It also refreshes
// m_level, which onUpradeCompleteObj tests, so it must follow each change of m_row.
void SBlueUIItemBase::updateTitle() {
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "1/20")) label->setString(attr("Name"));
    engine::Sprite* icon = nullptr;
    if (FindControl(&icon, "1/15"))
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(attr("ImageFileName") + ".png"))
            icon->setDisplayFrame(frame);
    m_level = BaseXMLReader::readInt(attr("GroupLV").c_str());
    if (m_cubage) UpdateLabelFormat(m_cubage, BaseXMLReader::readInt(attr("Cubage").c_str()));
    if (m_kind.kindByte == 0 && FindControl(&label, "1/18"))
        label->setString(SourceCtrl::shareSourceCtrl()->getArmorType2(
            BaseXMLReader::readInt(attr("DefendType").c_str())));
}

// Only ever turns m_upgrading on. When the map has no entry for the design, the flag and start
// time set by a tap on the upgrade button stay as they are, so the row keeps counting until the
// map catches up.
bool SBlueUIItemBase::lookUpRunningUpgrade() {
    auto& running = upgrades();
    auto it = running.find(m_designId);
    if (it == running.end()) return false;
    m_upgrading = true;
    m_startSec = it->second.sec;
    m_startUsec = it->second.usec;
    m_remaining = it->second.seconds;
    return true;
}

// Chooses one panel: unlearnt and idle shows learn, learnt and idle shows upgrade, learnt and
// upgrading shows the countdown. Unlearnt but upgrading matches no branch and leaves the panels as
// they were.
void SBlueUIItemBase::updateData() {
    if (m_cancelPending) {
        // The map still holds the cancelled upgrade until the server answers.
        m_cancelPending = false;
        m_upgrading = false;
    } else {
        lookUpRunningUpgrade();
    }
    engine::Node* learnPanel = FindControl("1/1");
    engine::Node* upgradePanel = FindControl("1/2");
    engine::Node* upgradingPanel = FindControl("1/3");
    if (!m_learnt && !m_upgrading) {
        showOnly(learnPanel, true);
        showOnly(upgradePanel, false);
        showOnly(upgradingPanel, false);
        presentLearnUI();
    } else if (m_learnt && !m_upgrading) {
        showOnly(learnPanel, false);
        showOnly(upgradePanel, true);
        showOnly(upgradingPanel, false);
        presentyUpgradeUI();
    } else if (m_learnt && m_upgrading) {
        showOnly(learnPanel, false);
        showOnly(upgradePanel, false);
        showOnly(upgradingPanel, true);
        presentyUpgradeingUI();
    }
}

void SBlueUIItemBase::presentLearnUI() {
    const int propsId = BaseXMLReader::readInt(attr("PropsId").c_str());
    // With no learning item, the panel and the learn button keep their current state.
    if (propsId == -1) return;
    bool learnable = true;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const PropertyMap item = source->FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
    auto itemAttr = [&item](const char* name) {
        auto it = item.find(name);
        return it == item.end() ? std::string() : it->second;
    };
    const Props* bag = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(propsId);
    engine::Sprite* itemIcon = nullptr;
    if (FindControl(&itemIcon, "1/1/12")) {
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(itemAttr("ImageFileName") + ".png"))
            itemIcon->setDisplayFrame(frame);
        ZurEvadi::setSpriteGrayMode(itemIcon, bag == nullptr);
    }
    // The marker and the grey icon both mean the item is not in the bag, which by itself disables
    // learning.
    showOnly(FindControl("1/1/11"), bag == nullptr);
    if (bag == nullptr) learnable = false;

    std::vector<std::string> fronts;
    ZurEvadi::split(itemAttr("FrontID"), ";", fronts);
    engine::Sprite* frontIcon = nullptr;
    FindControl(&frontIcon, "1/1/17");
    engine::LabelTTF* frontState = nullptr;
    FindControl(&frontState, "1/1/16");
    for (const std::string& piece : fronts) {
        const int id = BaseXMLReader::readInt(piece.c_str());
        // An id of -1 stands for no prerequisite: its icon, caption and state text are hidden and
        // learnable is left unchanged.
        if (id == -1) {
            showOnly(frontIcon, false);
            showOnly(FindControl("1/1/15"), false);
            showOnly(frontState, false);
            break;
        }
        const bool learnt = isPrerequisiteLearnt(id);
        if (frontIcon) {
            const char* image = source->FindAttributeBySecond(m_kind.designTable, id, "ImageFileName");
            if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(std::string(image ? image : "") + ".png"))
                frontIcon->setDisplayFrame(frame);
            ZurEvadi::setSpriteGrayMode(frontIcon, !learnt);
        }
        showOnly(frontState, true);
        if (!learnt) learnable = false;
        if (frontState)
            frontState->setString(CCLocalizedString(learnt ? "SShipBlueUIItemText7" : "SShipBlueUIItemText6"));
    }
    // Enabled only when the item is in the bag and no listed prerequisite is unlearnt.
    if (m_learn) m_learn->Enabled(learnable);
}

void SBlueUIItemBase::presentyUpgradeUI() {
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "1/2/2"))
        label->setString(ZurEvadi::GetTimeFormat(BaseXMLReader::readInt(attr("UpgradeTime").c_str())));
    if (FindControl(&label, "1/2/6")) label->setString(attr("UpgradeMoney"));
}

void SBlueUIItemBase::presentyUpgradeingUI() {
    // Called directly first, so the label shows the right time before the timer's first tick;
    // m_countingDown keeps later refreshes from scheduling it again.
    upgradeCountDown(0.f);
    if (!m_countingDown) {
        m_countingDown = true;
        schedule(ENGINE_TIMER(SBlueUIItemBase::upgradeCountDown));
    }
}

int SBlueUIItemBase::remainingSeconds() const {
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    // The microsecond difference may be negative and then corrects the seconds. From 100 s 900000
    // us to 102 s 100000 us gives 2000 - 800 = 1200 ms, so 1 whole second is taken off
    // m_remaining. The result drops below zero once the time is over.
    const int64_t elapsedMs = (now.sec - m_startSec) * 1000 + (now.usec - m_startUsec) / 1000;
    return static_cast<int>(m_remaining - elapsedMs / 1000);
}

void SBlueUIItemBase::upgradeCountDown(float) {
    // The timer removes itself when the upgrade has ended by another path.
    if (!m_upgrading) {
        stopCountDown();
        return;
    }
    const int remaining = remainingSeconds();
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "1/3/11"))
        label->setString(remaining < 1 ? std::string("00:00:00") : ZurEvadi::GetTimeFormatP(remaining));
}

void SBlueUIItemBase::stopCountDown() {
    if (!m_countingDown) return;
    m_countingDown = false;
    unschedule(ENGINE_TIMER(SBlueUIItemBase::upgradeCountDown));
}

// The flag per message id prevents a second registration when a button is tapped again before the
// reply.
void SBlueUIItemBase::observe(const char* id, engine::NotifyFn fn) {
    bool& on = m_observing[id];
    if (on) return;
    on = true;
    engine::Notifier::get().addObserver(this, fn, id);
}

void SBlueUIItemBase::endObservation(const char* id) {
    bool& on = m_observing[id];
    if (!on) return;
    on = false;
    engine::Notifier::get().removeObserver(this, id);
}

// Rounds up, so a started unit is charged in full: 301 seconds at divisor 60 cost 5 + 1 = 6, while
// 300 cost 5.
int SBlueUIItemBase::speedUpCost(int remaining, int divisor) {
    if (divisor < 1) return -1;
    return remaining / divisor + (remaining % divisor > 0 ? 1 : 0);
}

void SBlueUIItemBase::onBtnClick(engine::Node* sender, void*) {
    if (sender == nullptr) return;
    NetCtrl* net = NetCtrl::shareNetCtrl();
    const char kind = static_cast<char>(m_kind.kindByte);
    switch (sender->getTag()) {
        case 1: {
            const int propsId = BaseXMLReader::readInt(attr("PropsId").c_str());
            const Props* bag =
                PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(propsId);
            // The bag is looked up again at the tap, since the item may have gone since the panel
            // was drawn.
            if (bag == nullptr) return;
            net->get_MSG_REQUEST_USEPROPS(propsId, bag->count2 > 0 ? 1 : 0, 1);
            observe("1056", ENGINE_NOTIFY(SBlueUIItemBase::OnItemUse));
            break;
        }
        case 3: {
            net->get_MSG_REQUEST_SHIPBODYUPGRADE(m_designId, kind, 0);
            observe("1356", ENGINE_NOTIFY(SBlueUIItemBase::onUpradeObj));
            // The countdown starts now with the design's full duration, without waiting for the
            // reply; once the upgrade map holds the design, updateData takes its times instead.
            m_upgrading = true;
            const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
            m_startSec = now.sec;
            m_startUsec = now.usec;
            m_remaining = BaseXMLReader::readInt(attr("UpgradeTime").c_str());
            setDataDirty(true);
            observe("1370", ENGINE_NOTIFY(SBlueUIItemBase::onUpradeCompleteObj));
            break;
        }
        case 5: {
            const int remaining = remainingSeconds();
            const char* variable = SourceCtrl::shareSourceCtrl()->FindAttribute(
                StaticTableSlot::BuildingSpeed, kSpeedType, kSpeedRow, "Variable");
            const std::string text = variable ? variable : "";
            // Whole decimal text only: "0.5" or a missing row would divide by zero.
            const bool whole = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            const int divisor = whole ? BaseXMLReader::readInt(text.c_str()) : 0;
            // The price is worked out when the box opens and does not fall while it stays open.
            const int cost = speedUpCost(remaining, divisor);
            if (cost < 0) {
                engine::Log::print("%s::onBtnClick() speed-up divisor \"%s\" is not a positive whole number",
                                   m_kind.className, text.c_str());
                return;
            }
            const std::string format = CCLocalizedString("UseMoneyDialogBox_SpeedUpContext");
            const std::string message = ZurEvadi::stringWithFormat(format.c_str(), attr("Name").c_str());
            SUseMoneyBox::getSingleton()->showUseBox(nullptr, message.c_str(), this,
                                                     ENGINE_CALLND(SBlueUIItemBase::onBtnAccelerateConfirm),
                                                     cost, 0, nullptr);
            break;
        }
        case 6:
            SCommonMsgBox::getSingleton()->showMsgBox(
                1, CCLocalizedString("SShipBodyUI0"), CCLocalizedString("SShipBodyUI1"), this,
                ENGINE_CALLND(SBlueUIItemBase::onCancelLv), 0, engine::Color3B(6, 246, 255), nullptr, nullptr,
                false);
            break;
        default:
            break;
    }
}

void SBlueUIItemBase::onBtnAccelerateConfirm(engine::Node*, void* data) {
    // Null data and -1 both mean no request. Otherwise the value goes out reduced by one, so 1 is
    // sent as 0.
    const int value = data ? *static_cast<int*>(data) : -1;
    if (value == -1) return;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SPEEDSHIPBODYUPGRADE(m_designId, 4, static_cast<char>(m_kind.kindByte),
                                                                   static_cast<char>(value - 1));
    m_upgrading = false;
    stopCountDown();
}

void SBlueUIItemBase::onCancelLv(engine::Node*, void* data) {
    // Only the OK answer cancels: Cancel and the close button both answer 1.
    const int answer = data ? *static_cast<int*>(data) : -1;
    if (answer != 0) return;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SHIPBODYUPGRADE(m_designId, static_cast<char>(m_kind.kindByte), 1);
    m_upgrading = false;
    // Makes the next updateData skip the map once; a lookup there would find the old entry and
    // bring the countdown back.
    m_cancelPending = true;
    stopCountDown();
    setDataDirty(true);
}

void SBlueUIItemBase::OnItemUse(engine::Object* message) {
    const char* bytes = recordOf(message, 32, "OnItemUse()");
    if (bytes == nullptr) return;
    // Byte 9 must be zero and byte 10 must carry this row's learnt kind; other replies leave the
    // row waiting.
    if (bytes[9] != 0 || static_cast<int8_t>(bytes[10]) != m_kind.learntKind) return;
    const int learntId = int32At(bytes, 28);
    // Only the row of the learnt design's group takes the reply.
    const char* group = SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(m_kind.designTable, learntId, "GroupID");
    if (group == nullptr || *group == 0 || attr("GroupID") != group) return;
    m_learnt = true;
    // The row takes over the learnt design's id, which later upgrade requests send and the
    // running-upgrade lookup uses.
    m_designId = learntId;
    setDataDirty(true);
    endObservation("1056");
}

void SBlueUIItemBase::onUpradeObj(engine::Object* message) {
    const char* bytes = recordOf(message, 13, "onUpradeObj()");
    if (bytes == nullptr) return;
    // Needs both kind and id to match, as ship bodies and modules have separate design tables. The
    // reply only ends the wait; the countdown is already running.
    if (static_cast<int8_t>(bytes[12]) == m_kind.kindByte && int32At(bytes, 4) == m_designId) endObservation("1356");
}

void SBlueUIItemBase::onUpradeCompleteObj(engine::Object* message) {
    const char* bytes = recordOf(message, 9, "onUpradeCompleteObj()");
    if (bytes == nullptr) return;
    const int id = int32At(bytes, 4);
    if (static_cast<int8_t>(bytes[8]) != m_kind.kindByte || id != m_designId) return;
    endObservation("1370");
    // From level 2 on there is no further step to show, so the attributes stay and only the wait
    // ends.
    if (m_level > 1) {
        engine::Log::print("erae item %d", id);
        return;
    }
    // Relies on consecutive ids for the levels of a group: design 41 finished at level 1 turns the
    // row into design 42. The id must change before the table lookup and before the redraw, which
    // searches the upgrade map by it.
    m_designId = m_designId + 1;
    const PropertyMap& next = SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(m_kind.designTable, m_designId);
    m_row = std::map<std::string, std::string>(next.begin(), next.end());
    updateTitle();
    m_upgrading = false;
    setDataDirty(true);
}
