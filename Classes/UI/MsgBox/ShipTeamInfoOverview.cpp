/*
 * Keeps one shared panel on the root view and fills it with a fleet's record for each show. Both
 * show overloads make the panel if needed, apply the style, place it and then load the record:
 * from the ship controller, by a request answered through message 1372, or from a fleet node's
 * fight record. These routes meet in setupShipteamInfo, which copies the record and writes the
 * controls. The style must come first, since it fixes the height used for centring and the section
 * that gets texts. Hiding keeps the panel; a language change drops it.
 */
#include "UI/MsgBox/ShipTeamInfoOverview.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "MainViewCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/ShipTeam.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TouchDispatcher.h"

namespace {
ShipTeamInfoOverview* s_panel = nullptr;

constexpr int kRecordSize = static_cast<int>(sizeof(MSG_RESP_SHIPTEAMINFO));
constexpr const char* kBlanks = " \f\n\t\r\v";

// A fixed-width text field, read no further than its width.
std::string fieldText(const char* field, size_t width) {
    // strnlen stops at the width, so a name that fills the field without a terminating zero does
    // not run into the next field.
    return std::string(field, strnlen(field, width));
}

// The detail record a fleet node's fight set-up record stands for.
MSG_RESP_SHIPTEAMINFO fromFightInit(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& f) {
    MSG_RESP_SHIPTEAMINFO r;
    r.fleetId = f.fleetId;
    r.cargo = f.cargo;
    std::memcpy(r.fleetName, f.fleetName, sizeof(r.fleetName));
    std::memcpy(r.commanderName, f.commanderName, sizeof(r.commanderName));
    std::memcpy(r.ownerName, f.ownerName, sizeof(r.ownerName));
    std::memcpy(r.fourthName, f.fourthName, sizeof(r.fourthName));
    std::memcpy(static_cast<void*>(r.slots), f.slots, sizeof(r.slots));
    r.value304 = f.value440;
    std::memcpy(r.extra306, f.extra444, sizeof(r.extra306));
    return r;
}
}  // namespace

// Indexed by EShowStyle, so the order must follow the enum.
const int ShipTeamInfoOverview::s_heights[3] = {338, 285, 410};

// The record exists from the start, so getRecord() has something to refer to before a fleet is
// loaded.
ShipTeamInfoOverview::ShipTeamInfoOverview()
    : SDialogBase(kLayout, kPriority), m_record(new MSG_RESP_SHIPTEAMINFO()) {}

ShipTeamInfoOverview::~ShipTeamInfoOverview() {
    engine::Notifier::get().removeObserver(this, "1372");
    engine::Notifier::get().removeObserver(this, "2647");
    // Only the current panel clears the pointer: after releaseInstance or a language change a
    // newer panel may already be in its place.
    if (s_panel == this) s_panel = nullptr;
}

ShipTeamInfoOverview* ShipTeamInfoOverview::create() {
    ShipTeamInfoOverview* panel = new (std::nothrow) ShipTeamInfoOverview();
    if (!panel) return nullptr;
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

ShipTeamInfoOverview* ShipTeamInfoOverview::getInstance() {
    return s_panel;
}

void ShipTeamInfoOverview::releaseInstance() {
    if (!s_panel) return;
    ShipTeamInfoOverview* panel = s_panel;
    // Cleared before the removal, which may destroy the panel, so that nobody finds it through
    // getInstance() meanwhile.
    s_panel = nullptr;
    if (panel->getParent()) panel->removeFromParentAndCleanup(true);
}

// The height lost against the full style, less a fixed correction: style 0 gives 410 - 338 - 42 =
// 30, style 1 gives 410 - 285 - 70 = 55, and the full style needs no shift.
int ShipTeamInfoOverview::shiftOf(EShowStyle style) {
    switch (style) {
        case kStyleSectionA:
            return s_heights[2] - s_heights[0] - 42;
        case kStyleSectionB:
            return s_heights[2] - s_heights[1] - 70;
        default:
            return 0;
    }
}

// s_panel holds no reference of its own: the parent keeps the panel alive once addChild has run,
// and the destructor clears the pointer.
ShipTeamInfoOverview* ShipTeamInfoOverview::ensure() {
    if (!s_panel) {
        ShipTeamInfoOverview* panel = create();
        if (!panel) return nullptr;
        s_panel = panel;
        panel->setTouchPriority(kPriority);
        MainViewCtrl::shareMainViewCtrl()->addChild(panel, kZOrder);
        if (panel->m_frame && MainUICtrl::hasInstance())
            MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(panel->m_frame);
    }
    return s_panel;
}

void ShipTeamInfoOverview::show(int64_t teamId, EShowStyle style, const engine::Vec2* position) {
    ShipTeamInfoOverview* panel = ensure();
    if (!panel) return;
    // Sets m_size.height, which the centring below uses: in a window 640 high, style 0 gives y =
    // 320 - 169 = 151.
    panel->setStyle(style);
    const engine::Size2 win = engine::Stage::get().winSize();
    panel->setPosition(position ? *position
                                : engine::Vec2(win.width * 0.5f - panel->m_size.width * 0.5f,
                                               win.height * 0.5f - panel->m_size.height * 0.5f));
    panel->setShipTeamID(teamId);
    panel->setVisible(true);
}

void ShipTeamInfoOverview::show(ShipTeam* node, EShowStyle style, const engine::Vec2* position) {
    if (!node) return;
    ShipTeamInfoOverview* panel = ensure();
    if (!panel) return;
    panel->setStyle(style);
    const engine::Size2 win = engine::Stage::get().winSize();
    panel->setPosition(position ? *position
                                : engine::Vec2(win.width * 0.5f - panel->m_size.width * 0.5f,
                                               win.height * 0.5f - panel->m_size.height * 0.5f));
    panel->setVisible(true);
    const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* detail = node->getTeamDetailData();
    // A fleet id of 0 is taken as a node without details; the fleet is then loaded by the node's
    // team id, which may mean waiting for the server.
    if (detail->fleetId != 0) {
        const MSG_RESP_SHIPTEAMINFO record = fromFightInit(*detail);
        panel->setupShipteamInfo(&record);
    } else {
        panel->setShipTeamID(node->getTeamID());
    }
    panel->setVisible(true);
}

void ShipTeamInfoOverview::hide() {
    if (s_panel) s_panel->setVisible(false);
}

void ShipTeamInfoOverview::afterInit() {
    // A root of another type leaves m_frame null; the frame set-up is then skipped and later uses
    // of the frame are guarded.
    m_frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot());
    if (m_frame) {
        m_frame->setPosition(engine::Vec2(0, 0));
        if (!m_frame->isInited()) m_frame->initLayout();
        m_frame->setBgMaskVisible(false);
        // The frame shows once, on entering, and is no pop-up of the HUD.
        m_frame->setOnEnterSetDirty(false);
        m_frame->setDataDirty(false);
        m_frame->setDestroyFun(this, ENGINE_CALLND(ShipTeamInfoOverview::onFrameClosed), 0);
        // The width comes from the layout and stays; initStyle later replaces only the height.
        m_size = m_frame->getContentSize();
        setContentSize(m_size);
    }
    FindControl(&m_cardFrame, "2/2/1");
    FindControl(&m_portrait, "2/2/1/1");
    FindControl(&m_level, "2/2/1/2");
    FindControl(&m_cardLevel, "2/2/1/3/1");
    FindControl(&m_firstText, "2/2/2/1");
    m_sectionA = FindControl("2/3");
    m_sectionB = FindControl("2/4");
    m_detailSection = FindControl("2/5");
    // Searched from the detail section, so the path "1" here is "2/5/1" from the root.
    if (m_detailSection && FindControl(&m_detail, "1", m_detailSection))
        m_detail->setTapFunc(this, ENGINE_CALLND(ShipTeamInfoOverview::onDetail), nullptr);
    if (!m_frame || !m_cardFrame || !m_portrait || !m_sectionA || !m_sectionB || !m_detail)
        engine::Log::print("ShipTeamInfoOverview::afterInit() a control of %s is missing",
                           getLayoutPath().c_str());
}

void ShipTeamInfoOverview::setStyle(EShowStyle style) {
    // An unknown style falls back to the full one, because m_style indexes s_heights.
    m_style = style < kStyleSectionA || style > kStyleFull ? kStyleFull : style;
    initStyle();
}

void ShipTeamInfoOverview::initStyle() {
    m_size.height = static_cast<float>(s_heights[m_style]);
    if (m_frame) m_frame->setContentSize(m_size);
    setContentSize(m_size);
    // The window behind the rows is as high as the panel.
    if (engine::Node* window = FindControl("10")) window->setContentSize(m_size);
    if (m_sectionA) m_sectionA->setVisible(m_style != kStyleSectionB);
    if (m_sectionB) m_sectionB->setVisible(m_style == kStyleSectionB);
    if (m_detailSection) m_detailSection->setVisible(m_style != kStyleSectionA);
    engine::Node* holder = FindControl("2");
    if (!holder) return;
    // The y is computed afresh from the holder's height, so repeated calls do not add up. With a
    // holder 400 high, style 1 puts its children at 400 - 55 = 345 and the detail section at 345 +
    // 116 = 461; each child keeps its x.
    const float y = holder->getContentSize().height - static_cast<float>(shiftOf(m_style));
    for (engine::Node* child : holder->getChildren()) {
        const float raise = m_style == kStyleSectionB && child == m_detailSection ? kDetailRaise : 0.f;
        child->setPosition(engine::Vec2(child->getPosition().x, y + raise));
    }
}

void ShipTeamInfoOverview::setShipTeamID(int64_t teamId) {
    // Set before the request, as onRecvShipteamInfo compares each reply with it.
    m_teamId = teamId;
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    if (const MSG_RESP_SHIPTEAMINFO* held = ships->GetShipTeamInfo(teamId)) {
        setupShipteamInfo(held);
        return;
    }
    m_waiting = true;
    // Removed first, so that repeated requests leave a single observer. It is added before the
    // request goes out, so even an immediate answer is heard.
    engine::Notifier::get().removeObserver(this, "1372");
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(ShipTeamInfoOverview::onRecvShipteamInfo),
                                        "1372");
    ships->requestShipteamInfo(teamId);
}

void ShipTeamInfoOverview::onRecvShipteamInfo(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    const int length = msg ? msg->GetMsgLength() : 0;
    // The length is checked before the copy below, which takes a full record from the message
    // whatever was received.
    if (!msg || !msg->getMsgData() || length < kRecordSize) {
        engine::Log::print(
            "ShipTeamInfoOverview::onRecvShipteamInfo() record of %d bytes, %d needed: ignored", length,
            kRecordSize);
        return;
    }
    MSG_RESP_SHIPTEAMINFO record;
    // Copied into a local record, as a byte buffer need not be aligned for the struct.
    std::memcpy(static_cast<void*>(&record), msg->getMsgData(), sizeof(record));
    engine::Log::print(
        "ShipTeamInfoOverview::onRecvShipteamInfo: pShipInfo->ShipTeamId(%lld), m_nShipTeamID(%lld)",
        static_cast<long long>(record.fleetId), static_cast<long long>(m_teamId));
    // A reply for another fleet is passed over and the observer stays: if fleet B is asked for
    // while the reply for A is under way, A's reply is dropped and the panel still waits for B.
    if (m_teamId == -1 || record.fleetId != m_teamId) return;
    engine::Notifier::get().removeObserver(this, "1372");
    m_waiting = false;
    setupShipteamInfo(&record);
}

void ShipTeamInfoOverview::setLabel(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

void ShipTeamInfoOverview::setupShipteamInfo(const MSG_RESP_SHIPTEAMINFO* record) {
    if (!record) return;
    // The whole record whatever its length field says: never more than it holds.
    *m_record = *record;
    const MSG_RESP_SHIPTEAMINFO& r = *m_record;
    // From here on the record decides the id; onDetail finds the fleet's node by it.
    m_teamId = r.fleetId;

    std::string portrait = kNoCommanderImage;
    int type = 1;
    // A negative value304 stands for no commander and keeps the default picture and card type 1.
    // Otherwise it is the key of the commander row that gives both.
    if (r.value304 >= 0) {
        const PropertyMap& row =
            SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::Commander, 0, r.value304);
        if (row.empty()) return;
        portrait = BaseXMLReader::GetProps(row, "ImageFileName", "") + std::string(".png");
        type = std::atoi(BaseXMLReader::GetProps(row, "Type", "0"));
    }
    std::string frame;
    ForceUI_CardTypeFrame(type, frame, 2);
    if (m_cardFrame) m_cardFrame->setDisplayFrame(ZurEvadi::createIconSprite(frame));
    if (m_portrait) m_portrait->setDisplayFrame(ZurEvadi::createIconSprite(portrait));

    const int attackRange = r.extra306[0];
    const int attackTarget = r.extra306[1];
    const int commanderLevel = r.extra306[2];
    const int cardLevel = r.extra306[3];
    // Levels are stored from 0 and shown from 1: a stored card level of 0 reads "1", and a stored
    // commander level of 9 reads "Lv.10".
    setLabel(m_cardLevel, ZurEvadi::stringWithFormat("%d", cardLevel + 1));
    setLabel(m_firstText, fieldText(r.fleetName, sizeof(r.fleetName)));
    setLabel(m_level, ZurEvadi::stringWithFormat("Lv.%d", commanderLevel + 1));

    std::string range;
    std::string target;
    ForceUI_mappingAttactRangToString(range, attackRange);
    ForceUI_mappingAttactTargetToString(target, attackTarget);
    engine::LabelTTF* label = nullptr;
    // Only the section on show is filled, so the style must be set before the record. The full
    // style shows section A and takes this branch.
    if (m_sectionA && m_sectionA->isVisible()) {
        if (FindControl(&label, "1", m_sectionA))
            label->setString(fieldText(r.ownerName, sizeof(r.ownerName)));
        std::string fourth = fieldText(r.fourthName, sizeof(r.fourthName));
        // Trimming works on a copy, so a name with blanks around it is shown unchanged; only an
        // empty or blank one gives way to the localised text.
        std::string trimmed = fourth;
        if (ZurEvadi::trim(trimmed, kBlanks).empty()) fourth = CCLocalizedString("NewText70", "NewText70");
        if (FindControl(&label, "2", m_sectionA)) label->setString(fourth);
        if (FindControl(&label, "4", m_sectionA)) label->setString(range);
        if (FindControl(&label, "3", m_sectionA)) label->setString(target);
        if (FindControl(&label, "5", m_sectionA)) label->setString(ZurEvadi::stringWithFormat("%d", r.cargo));
    } else if (m_sectionB && m_sectionB->isVisible()) {
        // The numbering differs from section A: range is "2" and target "1" here, against "4" and
        // "3" there.
        if (FindControl(&label, "2", m_sectionB)) label->setString(range);
        if (FindControl(&label, "1", m_sectionB)) label->setString(target);
    }
}

void ShipTeamInfoOverview::onDetail(engine::Node*, void*) {
    setVisible(false);
    ShipTeam* node = nullptr;
    // The battle map is asked first, but only while it is entered; the space port is the fallback.
    // If neither knows the fleet, the panel just closes.
    if (BattleMap::hasInstance() && BattleMap::sharedBattleMap()->isEnter())
        node = BattleMap::sharedBattleMap()->getTeamByID(m_teamId);
    if (!node && SpacePortCtrl::hasInstance())
        node = SpacePortCtrl::sharedSpacePortCtrl()->getTeamByID(m_teamId);
    if (node) ForceUI_ShowFleetModifyPage(node, true);
}

void ShipTeamInfoOverview::onFrameClosed(engine::Node*, void*) {
    setVisible(false);
}

void ShipTeamInfoOverview::registerWithTouchDispatcher() {
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::get();
    // A panel already registered only has its priority updated, so that it is not added as a
    // second delegate.
    if (dispatcher.isRegistered(this))
        dispatcher.setPriority(getPriority(), this);
    else
        dispatcher.addTargetedDelegate(this, getPriority(), true);
}

bool ShipTeamInfoOverview::onTouchBegan(engine::Touch*) {
    setVisible(false);
    return false;
}

// Under a hidden parent the panel reports hidden though its own flag is still set, and reports
// visible again once the parent is shown.
bool ShipTeamInfoOverview::isVisible() const {
    if (!SDialogBase::isVisible()) return false;
    for (const engine::Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

void ShipTeamInfoOverview::setPosition(const engine::Vec2& position) {
    SDialogBase::setPosition(position);
}

void ShipTeamInfoOverview::onEnter() {
    SDialogBase::onEnter();
    // The panel may enter more than once; removing first leaves a single observer.
    engine::Notifier::get().removeObserver(this, "2647");
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(ShipTeamInfoOverview::onLanguageChange), "2647");
    setTouchEnabled(true);
}

void ShipTeamInfoOverview::onExit() {
    // Ends a pending wait: a reply that arrives after the panel has left is not heard, and the
    // fleet must be asked for again by a new show.
    engine::Notifier::get().removeObserver(this, "1372");
    engine::Notifier::get().removeObserver(this, "2647");
    m_waiting = false;
    setTouchEnabled(false);
    SDialogBase::onExit();
}

void ShipTeamInfoOverview::onLanguageChange(engine::Object*) {
    // Cleared at once, so the next show builds a new panel from the layout.
    if (s_panel == this) s_panel = nullptr;
    // The removal may drop the last other reference while this method still runs; this one holds
    // the panel until release().
    retain();
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}
