/*
 * Runs the tutorial overlay: it loads a guide's steps from the config table, points at a control
 * or shows a talk line, and forwards touches to that control. StartTaskGuide follows redirects,
 * fills m_steps and calls show; showStep prepares views and camera, and GuideActionBegin presents
 * the step. A touch, a timer or a finished focus action calls showNext, which goes on or ends the
 * guide and may start another. Screens register controls in numbered slots, and a step's Type is
 * the slot id looked up. Calls into other classes can change m_current and m_target, so both are
 * checked again after several of them.
 */
#include "UI/TaskUI/STaskGuideUI.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Effects/CCRichTextTalk.h"
#include "Common/Effects/CCSizeTo.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "MainViewCtrl.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Chat/ChatUI.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/Guide/GuideArcSliderEvent.h"
#include "UI/Dialog/Guide/GuideButtonEvent.h"
#include "UI/Dialog/Guide/GuideCMButtonEvent.h"
#include "UI/Dialog/Guide/GuideCMScale9ButtonEvent.h"
#include "UI/Dialog/Guide/GuideChatUIEvent.h"
#include "UI/Dialog/Guide/GuideKv2BuildEvent.h"
#include "UI/Dialog/Guide/GuideScale9ButtonEvent.h"
#include "UI/Dialog/BattleHub/SDispatchFleetUI.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Main/RegisterUI.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionHide.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ColorOpacity.h"
#include "engine/Files.h"
#include "engine/GLState.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"

namespace {
// Set by getInstance, which holds the reference from new; releaseInstance clears it and drops that
// reference.
STaskGuideUI* s_guide = nullptr;

constexpr int kGuideSlot = StaticTableSlot::GuideConfig;
// Bounds starts nested through showNext: a guide whose steps pass at once starts its NextGuide
// before its own start has returned, so a ring of such guides in the table would recurse without
// end.
constexpr int kMaxStartDepth = 32;

// Types 153 to 156 are talk steps: they open a panel with a bubble in place of a pointer at a
// control.
bool isAdvisor(int type) {
    return type >= 153 && type <= 156;
}

// Steps of types 42 to 46 show no pointer and refuse touches; showStep moves them on by a timer
// when their target has a parent.
bool isQueueButton(int type) {
    return type >= 42 && type <= 46;
}

// The fallback stands for a missing attribute; a present but non-numeric value becomes 0 through
// atoi.
int intProp(const PropertyMap& map, const char* name, int fallback) {
    return BaseXMLReader::HasProps(map, name) ? std::atoi(BaseXMLReader::GetProps(map, name, "")) : fallback;
}

// A file name a guide step may name: no separators, no "..".
bool isPlainFileName(const std::string& name) {
    // An empty name fails too, so a present attribute without a value is refused like a path.
    return !name.empty() && name.find("..") == std::string::npos && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

void showNode(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

bool isShown(engine::Node* node) {
    return node && node->isVisible();
}

engine::Action* fadeTo(float seconds, uint8_t opacity) {
    return engine::ActionFadeTo::create(seconds, opacity);
}
}  // namespace

// --- instance -----------------------------------------------------------------

STaskGuideUI::STaskGuideUI() : SDialogBase(kLayout, kTouchPriority) {
    // getInstance assigns s_guide after the constructor returns, so the assertion holds there and
    // fails for a second instance built beside the first.
    ENGINE_ASSERT(s_guide == nullptr, "this is an singleton");
}

// Ends the subscription made in getInstance. The pointer is cleared conditionally because
// releaseInstance has nulled it before the object dies, and a newer instance may hold it by then.
STaskGuideUI::~STaskGuideUI() {
    engine::Notifier::get().removeObserver(this, "2647");
    if (s_guide == this) s_guide = nullptr;
}

// Creates the guide hidden on first use. The parent check runs on later calls as well, so an
// overlay that was taken out of the scene is attached to the main UI again.
STaskGuideUI* STaskGuideUI::getInstance() {
    if (s_guide == nullptr) {
        s_guide = new STaskGuideUI();
        s_guide->init();
        s_guide->setVisible(false);
        engine::Notifier::get().addObserver(s_guide, ENGINE_NOTIFY(STaskGuideUI::onChangeLanguage), "2647");
    }
    if (s_guide->getParent() == nullptr) MainUICtrl::shareMainUICtrl()->addChild(s_guide, kZOrder);
    return s_guide;
}

bool STaskGuideUI::hasInstance() {
    return s_guide != nullptr;
}

// The pointer is cleared before the node is removed, so code reached by the removal finds
// hasInstance() false. The local copy is needed for the final release().
void STaskGuideUI::releaseInstance() {
    if (s_guide == nullptr) return;
    STaskGuideUI* guide = s_guide;
    s_guide = nullptr;
    guide->removeFromParentAndCleanup(true);
    guide->release();
}

// Asks the main view controller first; a negative view there counts as none and falls through to
// the maps. The battle map is tested before the space port, and home is the answer when neither is
// on screen.
int STaskGuideUI::getMainView() {
    if (MainViewCtrl::hasInstance() && MainViewCtrl::shareMainViewCtrl()->getCurrentView() >= 0)
        return MainViewCtrl::shareMainViewCtrl()->getCurrentView();
    // No root view (tests of the overlay alone): read which map is on screen.
    if (BattleMap::hasInstance() && BattleMap::sharedBattleMap()->isEnter()) return kViewBattleMap;
    if (SpacePortCtrl::hasInstance()) {
        SpacePortCtrl* port = SpacePortCtrl::sharedSpacePortCtrl();
        if (port->isRunning() && port->isVisible()) return kViewSpacePort;
    }
    return kViewHome;
}

// Centres the overlay in the window. An m_current of -1 means no step is running, which is also
// what lets show(0) pass the test in showStep.
void STaskGuideUI::afterInit() {
    bindControls();
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width / 2, win.height / 2);
    m_current = -1;
}

// Looks up the layout's nodes and caches them, so it has to run again after each loadLayout. Names
// such as "1" and "3" occur at the top level and again inside the talk node and its panels, hence
// the parent argument. A control that isn't found stays null.
void STaskGuideUI::bindControls() {
    m_mask1 = FindControl("1");
    m_pointer = FindControl("3");
    m_pointer2 = FindControl("4");
    m_skip = FindControl("6");
    m_pSayNode = FindControl("7");
    m_holder1 = FindControl("100");
    m_holder2 = FindControl("200");
    m_touchHint = m_pSayNode ? FindControl("10", m_pSayNode) : nullptr;
    m_continueMark = m_pSayNode ? FindControl("11", m_pSayNode) : nullptr;
    for (int p = 1; p <= 2; ++p) {
        Panel& pn = panel(p);
        // Starts from an empty panel, so a control the reloaded layout lacks doesn't keep its old
        // pointer.
        pn = Panel();
        pn.node = m_pSayNode ? FindControl(p == 1 ? "1" : "2", m_pSayNode) : nullptr;
        if (!pn.node) continue;
        pn.portrait = dynamic_cast<engine::Sprite*>(FindControl("1", pn.node));
        pn.bubble = FindControl("2", pn.node);
        pn.text = dynamic_cast<RichTextLabel*>(FindControl("3", pn.node));
        pn.name = FindControl("4", pn.node);
        pn.bar = FindControl("5", pn.node);
        // The talk animations resize the bubble, so the size from the layout is kept; its width is
        // used again for each line.
        if (pn.bubble) pn.bubbleSize = pn.bubble->getContentSize();
    }
    if (!m_pointer || !m_pSayNode || !m_panel1.text || !m_panel2.text)
        engine::Log::print("STaskGuideUI::bindControls() %s lacks controls", getLayoutPath().c_str());
    if (m_panel1.bubble && m_panel1.text) {
        // Twice the gap between the top of the bubble, placed by its centre, and the top of the
        // text, placed by its lower edge. A bubble at y 100 with height 120 ends at 160, a text at
        // y 60 with height 90 ends at 150, so the margin is 20: 10 above and 10 below. It is
        // measured on panel 1 and used for both panels.
        const float bubbleTop = m_panel1.bubble->getPosition().y + m_panel1.bubbleSize.height / 2;
        const float textTop = m_panel1.text->getPosition().y + m_panel1.text->getDimensions().height;
        m_textMargin = 2 * (bubbleTop - textTop);
    }
    // The layout may supply either button class; a skip control of another type gets no handler.
    if (SButton* skip = dynamic_cast<SButton*>(m_skip))
        skip->setTapFunc(this, ENGINE_CALLND(STaskGuideUI::onSkipClick));
    else if (CMButton* cm = dynamic_cast<CMButton*>(m_skip))
        cm->setTapFunc(this, ENGINE_CALLND(STaskGuideUI::onSkipClick));
    showNode(m_pSayNode, false);
    showNode(m_panel1.node, false);
    showNode(m_panel2.node, false);
    showNode(m_pointer2, false);
    showNode(m_touchHint, false);
    showNode(m_continueMark, false);
}

// The reload brings new layout nodes, so they are bound again. The steps and m_current are kept,
// and m_target is taken afresh from the current step's slot, or is null when no step runs.
void STaskGuideUI::onChangeLanguage(engine::Object*) {
    loadLayout();
    bindControls();
    m_target = m_current >= 0 ? slot(getGuideType(), "STaskGuideUI::onChangeLanguage") : nullptr;
}

// --- targets ------------------------------------------------------------------

GuideEvent* STaskGuideUI::slot(int id, const char* method) {
    // Ids come from the config table, so they are checked here: -1, the Type of a step without
    // one, is logged and yields null. An id in range with nothing registered yields null without a
    // log line.
    if (id < 0 || id >= kTargetCount) {
        engine::Log::print("%s target id %d outside 0..%d", method, id, kTargetCount - 1);
        return nullptr;
    }
    return m_slots[id].get();
}

GuideEvent* STaskGuideUI::place(int id, GuideEvent* event) {
    // Ownership is taken before the id is checked, so a refused event is freed on return.
    std::unique_ptr<GuideEvent> owned(event);
    if (id < 0 || id >= kTargetCount) {
        engine::Log::print("STaskGuideUI::setGuide() refused target id %d outside 0..%d", id,
                           kTargetCount - 1);
        return nullptr;
    }
    // Compared before the assignment, which destroys the old event. Without this, registering the
    // running step's control again would leave m_target pointing at freed memory.
    const bool current = m_target != nullptr && m_target == m_slots[id].get();
    m_slots[id] = std::move(owned);
    if (current) m_target = m_slots[id].get();
    return m_slots[id].get();
}

// The setGuide methods differ in the event class that wraps the control. The returned event
// belongs to the slot and ends when the id is registered again; it is null for an id outside the
// range.
GuideEvent* STaskGuideUI::setGuideButton(int id, SButton* control, int parentLevel) {
    return place(id, new GuideButtonEvent(control, parentLevel));
}

GuideEvent* STaskGuideUI::setGuideScale9Button(int id, SScale9Button* control, int parentLevel) {
    return place(id, new GuideScale9ButtonEvent(control, parentLevel));
}

GuideEvent* STaskGuideUI::setGuideCMButton(int id, CMButton* control, int parentLevel) {
    return place(id, new GuideCMButtonEvent(control, parentLevel));
}

GuideEvent* STaskGuideUI::setGuideCMScale9Button(int id, CMScale9Button* control, int parentLevel) {
    return place(id, new GuideCMScale9ButtonEvent(control, parentLevel));
}

GuideEvent* STaskGuideUI::setGuideArcSlider(int id, ArcSlider* control, int parentLevel) {
    return place(id, new GuideArcSliderEvent(control, parentLevel));
}

GuideEvent* STaskGuideUI::setGuideKv2Build(int id, Kv2Build* control, int parentLevel) {
    return place(id, new GuideKv2BuildEvent(control, parentLevel));
}

GuideEvent* STaskGuideUI::setGuideChatUI(int id, ChatUI* control, int parentLevel) {
    return place(id, new GuideChatUIEvent(control, parentLevel));
}

// Null stands for an id out of range, an empty slot and an event without a node alike.
engine::Node* STaskGuideUI::getGuideNode(int id) {
    GuideEvent* event = slot(id, "STaskGuideUI::getGuideNode()");
    return event ? event->getNode() : nullptr;
}

GuideEvent* STaskGuideUI::getGuideEvent(int id) {
    return slot(id, "STaskGuideUI::getGuideEvent()");
}

// --- starting a guide ------------------------------------------------------------

void STaskGuideUI::StartTaskGuide(int id) {
    // m_startDepth counts the starts still on the stack; with 32 of them running, a further one is
    // logged and dropped.
    if (m_startDepth >= kMaxStartDepth) {
        engine::Log::print("STaskGuideUI::StartTaskGuide() guide %d: %d nested starts, stopped", id,
                           m_startDepth);
        return;
    }
    ++m_startDepth;
    // A fresh set for each start: it catches rings of redirects and NextGuide rows within this
    // start, while the depth count covers chains that run through finished steps.
    std::set<int> chain;
    startGuide(id, chain);
    --m_startDepth;
}

// Picks, by the player's buildings, fleets, ship models and commanders, a guide to run in place of
// id; -1 keeps id. The answer is one hop, and startGuide asks again for the guide it names. Guides
// 5, 6 and 7 can also lead back to a lower one, so the hops may form a ring.
int STaskGuideUI::redirectOf(int id) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    BuildInfoCtrl* builds = hub->GetBulidInfoCtrl();
    ShipInfoCtrl* ships = hub->GetShipInfoCtrl();
    const int fleets = ships->getHomeGalaxyShipteamNum();
    const size_t models = ships->GetShipArrageInfo().size();
    const int commanders = hub->GetCommanderInfoCtrl()->getCurPlayerCommanderNum();
    const int instance = hub->GetEctypeInfoCtrl()->getEctypeId();
    auto owns = [builds](int type) { return builds->getAlreadyBuildNumberByID(type) > 0; };
    switch (id) {
        case 1:
            if (hub->getPlayerInfo()->nameState != 1) return -1;
            // Unlike the other cases, this one acts as well as answers: the open dialog is closed
            // before the redirect.
            MainUICtrl::shareMainUICtrl()->closeDialog();
            // A stored guide number of 0 or 1 leads to guide 2; a higher one, say 6, is taken as
            // it is and may redirect in turn.
            return hub->getPlayerRoleInfo()->guide <= 1 ? 2 : hub->getPlayerRoleInfo()->guide;
        case 2:
            return owns(7) ? 3 : -1;
        case 3:
            return fleets != 1 || models == 1 ? 4 : -1;
        case 4:
            return owns(5) ? 5 : -1;
        case 5:
            if (models == 0 && commanders == 1) return 3;
            return commanders >= 2 ? 6 : -1;
        case 6:
            if (fleets == 1 && commanders == 1) return 5;
            return fleets >= 2 ? 7 : -1;
        case 7:
            if (fleets <= 1) return 6;
            return instance >= 0 ? 8 : -1;
        case 8:
            return owns(2) ? 9 : -1;
        case 9:
            return owns(1) ? 10 : -1;
        case 10:
            return owns(3) ? 11 : -1;
        case 11:
            // An ectype id of 0 is enough to leave guide 7 but not guide 11, which asks for more
            // than 0.
            return instance > 0 ? 105 : -1;
        default:
            return -1;
    }
}

// Walks redirects and NextGuide rows by recursion and loads the steps of the guide where the walk
// ends. chain holds the ids met so far; a repeated id skips redirectOf, which breaks a ring. With
// no ship model, no fleet, one commander and a building of type 5, a start of guide 5 goes 5, 3,
// 4, 5, and the second 5 is loaded.
void STaskGuideUI::startGuide(int id, std::set<int>& chain) {
    const bool repeat = !chain.insert(id).second;
    if (repeat) {
        engine::Log::print(
            "STaskGuideUI::StartTaskGuide() guide %d met again in one start, started without redirect", id);
    } else {
        const int other = redirectOf(id);
        if (other >= 0) {
            startGuide(other, chain);
            return;
        }
    }

    // Offered for guide 0 alone; GuideActionBegin takes it away from step index 11 on.
    showNode(m_skip, id == 0);
    // hide() leaves the holders as they are, so animations of an earlier guide are cleared here.
    if (m_holder1) m_holder1->removeAllChildren(true);
    if (m_holder2) m_holder2->removeAllChildren(true);
    // The default for a row without HasMask, set anew so that the previous guide's choice doesn't
    // carry over.
    m_mask = true;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // Held as a copy, so it stays usable through the dialog calls and the recursion below.
    const PropertyMap row = source->FindPropertyMap(kGuideSlot, id);
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();

    if (BaseXMLReader::HasProps(row, "ChangeName")) {
        // A naming guide runs with no step.
        m_taskId = id;
        m_steps.clear();
        // With no step current, a showNext timer left from an earlier guide finds nothing to
        // advance and returns.
        m_current = -1;
        m_target = nullptr;
        PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        if (hub->getPlayerInfo()->nameState == 0) {
            setVisible(false);
            // A naming screen already open keeps what the player typed.
            if (RegisterUI::getInstance() == nullptr)
                if (RegisterUI* naming = RegisterUI::create()) hud->addChild(naming);
            hud->closeDialog();
        } else {
            hub->SendClientMessage(2613);
            hud->setUIMode(0);
        }
        return;
    }
    if (BaseXMLReader::HasProps(row, "CloseDialog")) hud->closeDialog();
    if (BaseXMLReader::HasProps(row, "HasMask")) {
        // Just the exact text "true" keeps the mask. The mask node is hidden in either case, and
        // GuideActionEnd shows it again by m_mask once a pointer step is ready for input.
        m_mask = std::string(BaseXMLReader::GetProps(row, "HasMask", "")) == "true";
        hideMask();
    }

    // The previous guide's state has to go before steps are added: a leftover m_current of 3 would
    // make showStep drop show(0).
    m_buildId = -1;
    m_steps.clear();
    m_taskId = id;
    m_current = -1;
    m_target = nullptr;
    // Guides above 101 get mode 0 whatever the row says; the others use UIMode, or 2 when it is
    // missing.
    hud->setUIMode(id > 101 ? 0 : std::atoi(BaseXMLReader::GetProps(row, "UIMode", "2")));

    // A NextGuide on the guide's own row replaces the guide: its steps are loaded just when the
    // link leads to an id already in chain.
    if (BaseXMLReader::HasProps(row, "NextGuide")) {
        const int next = std::atoi(BaseXMLReader::GetProps(row, "NextGuide", ""));
        if (chain.count(next) == 0) {
            startGuide(next, chain);
            return;
        }
        engine::Log::print("STaskGuideUI::StartTaskGuide() guide %d leads back to guide %d, its steps run",
                           id, next);
    }

    const SecondPropertyMap& children = source->GetAllSecondProperty(kGuideSlot, id);
    for (const auto& child : children) {
        if (!child.second) continue;
        const PropertyMap& step = *child.second;
        // Left-out steps get no index, so the i + 1 and i + 2 jumps in showStep count the steps
        // added here, not the rows of the table.
        if (!CheckAddGuide(step)) continue;
        const bool hasText = BaseXMLReader::HasProps(step, "Text");
        const char* key = BaseXMLReader::GetProps(step, "Text", "");
        // A missing AutoNext counts as true, and a missing SaveGuide or NextGuide becomes -1,
        // which showNext takes as nothing to save or start.
        addGuide(intProp(step, "Type", -1),
                 std::string(BaseXMLReader::GetProps(step, "AutoNext", "true")) == "true",
                 hasText ? CCLocalizedString(key, key) : nullptr, intProp(step, "SaveGuide", -1),
                 intProp(step, "NextGuide", -1), step);
        // One building serves the whole guide: the last added step with a BuildingID wins, and
        // steps of type 22 focus it.
        if (BaseXMLReader::HasProps(step, "BuildingID")) m_buildId = intProp(step, "BuildingID", -1);
    }
    // Steps may pass at once and start another guide before this returns, so the guide's state
    // can't be relied on after the call.
    show(0);
}

bool STaskGuideUI::CheckAddGuide(const PropertyMap& row) {
    // NoBuildID names a building type that must not be owned: with NoBuildID 7 and one such
    // building the count is 1 and the step is left out.
    if (!BaseXMLReader::HasProps(row, "NoBuildID")) return true;
    const int type = intProp(row, "NoBuildID", -1);
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getAlreadyBuildNumberByID(type) <= 0;
}

void STaskGuideUI::addGuide(int type, bool autoNext, const char* text, int saveGuide, int nextGuide,
                            const PropertyMap& attributes) {
    // A null text gives an empty Text with HasText false, which keeps a missing line apart from an
    // empty one.
    GuideInfo info;
    info.Type = type;
    info.AutoNext = autoNext;
    info.HasText = text != nullptr;
    info.Text = text ? text : "";
    info.SaveGuide = saveGuide;
    info.NextGuide = nextGuide;
    info.attributes = attributes;
    m_steps.push_back(std::move(info));
}

// Ids above 999 count as present without a table look-up. The building cases mirror redirectOf:
// with a building of type 7 owned, guide 2 reports false here and leads on to guide 3 there.
bool STaskGuideUI::hasGuide(int id) {
    if (id > 999) return true;
    BuildInfoCtrl* builds = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl();
    switch (id) {
        // The opening guides that a building finishes.
        case 2:
            return builds->getAlreadyBuildNumberByID(7) <= 0;
        case 4:
            return builds->getAlreadyBuildNumberByID(5) <= 0;
        case 8:
            return builds->getAlreadyBuildNumberByID(2) <= 0;
        case 9:
            return builds->getAlreadyBuildNumberByID(1) <= 0;
        case 10:
            return builds->getAlreadyBuildNumberByID(3) <= 0;
        default:
            return SourceCtrl::shareSourceCtrl()->hasPropertyMap(kGuideSlot, id);
    }
}

// --- showing and leaving steps -------------------------------------------------------

const STaskGuideUI::GuideInfo* STaskGuideUI::currentStep() const {
    // The pointer aims into m_steps and dies when a guide start clears them, so callers copy
    // fields or fetch the step again after calling out.
    return m_current >= 0 && m_current < static_cast<int>(m_steps.size()) ? &m_steps[m_current] : nullptr;
}

int STaskGuideUI::getGuideType() const {
    const GuideInfo* step = currentStep();
    return step ? step->Type : -1;
}

// Goes through getInstance, so an overlay without a parent is attached again before the step
// appears.
void STaskGuideUI::show(int index) {
    getInstance()->showStep(index);
}

// Moves forward only: an index at or before m_current, or past the last step, is dropped, so
// showing the same step twice has no effect. Types that need a view, a camera move or a dialog are
// prepared in the switch; those that break out of it go on to showNormally.
void STaskGuideUI::showStep(int i) {
    engine::Log::print("TaskGuideUI Show:%d", i);
    if (!(m_current < i && i < static_cast<int>(m_steps.size()))) return;
    // Input stays off until GuideActionEnd, or the end of a talk line, turns it on.
    m_bCanOperator = false;
    // Copied, since the calls below may start another guide and refill m_steps.
    const int t = m_steps[i].Type;
    const bool autoNext = m_steps[i].AutoNext;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    const int view = getMainView();

    switch (t) {
        // On the home view this step passes at once if AutoNext is set. On the space port it puts
        // the space gate, if found, in slot 1 for a later step of Type 1 and passes whatever
        // AutoNext says.
        case 21:
            if (view == kViewHome && autoNext) {
                // showNext advances from m_current, so the step has to become current first.
                m_current = i;
                showNext(0);
                return;
            }
            if (view == kViewSpacePort) {
                m_current = i;
                Kv2Build* gate =
                    SpacePortCtrl::sharedSpacePortCtrl()->getBuildByBuildID(SpacePortCtrl::kSpaceGateType);
                if (gate) setGuideKv2Build(1, gate, 0);
                showNext(0);
                return;
            }
            break;
        case 22: {
            // Away from the player's own home, the step requests the way back and, with AutoNext,
            // hands over to the next step without focusing. At home it registers the building in
            // slot 1 and moves the camera there; the focus action then calls showNext.
            m_current = i;
            if (view != kViewHome || !hud->isOnOwnSpace()) {
                if (view != kViewHome) hud->switchView(kViewHome);
                if (!hud->isOnOwnSpace()) hud->returnHome();
                if (autoNext) showNext(0);
                return;
            }
            HomeCtrl* home = HomeCtrl::sharedHomeCtrl();
            Kv2Build* building = home->getBuildByBuildID(m_buildId);
            if (!building) {
                if (autoNext) showNext(0);
                return;
            }
            setGuideKv2Build(1, building, 0);
            m_bCanOperator = false;
            setVisible(true);
            updateGuideSprite();
            // A building that is already current makes the guide run through the following step as
            // well: from a step at index 3, showNextDouble enters 4 and goes straight on to 5.
            const bool selected = home->getCurrentBuild() == building;
            home->focusNode(
                building, kFocusSeconds,
                engine::ActionCall::create(this, selected ? ENGINE_CALL(STaskGuideUI::showNextDouble)
                                                          : ENGINE_CALL(STaskGuideUI::showNextNow)));
            return;
        }
        case 31:
            // With the menu already open, the next step is shown in place of this one. It goes to
            // showNormally directly, so the next step's own case in this switch isn't run.
            if (hud->IsMenuUIOpen() && i + 1 < static_cast<int>(m_steps.size())) {
                showNormally(i + 1);
                return;
            }
            break;
        case 5:
        case 6: {
            // The camera moves first and updateGuideSprite is the action's callback, so the
            // pointer is placed from the target's position after the move. m_current is set
            // beforehand because that callback reads the current step.
            GuideEvent* event = slot(t, "STaskGuideUI::show()");
            engine::Node* node = event ? event->liveNode() : nullptr;
            if (!node) {
                engine::Log::print("STaskGuideUI::show() step %d: target %d not registered, shown without it",
                                   i, t);
                break;
            }
            m_current = i;
            m_bCanOperator = false;
            setVisible(true);
            HomeCtrl::sharedHomeCtrl()->focusNode(
                node, kFocusSeconds,
                engine::ActionCall::create(this, ENGINE_CALL(STaskGuideUI::updateGuideSprite)));
            return;
        }
        case 157:
            m_current = i;
            SDispatchFleetUI::show(-1, 0, 0, true);
            showNode(m_pointer2, false);
            showNode(m_pointer, false);
            break;
        // Doesn't reach showNormally: without AutoNext the step stays current with input off until
        // something else moves the guide.
        case 164: {
            if (SDispatchFleetUI* dispatch = dynamic_cast<SDispatchFleetUI*>(hud->getCurrentDialog()))
                dispatch->showUI(true);
            m_current = i;
            if (autoNext) showNext(0);
            return;
        }
        case 52:
            // With an empty ship list, this step and the one after it are left out: index 4 goes
            // to 6. If fewer than two steps follow, hide() ends the guide, and the step's
            // SaveGuide and NextGuide aren't acted on.
            if (PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetBulidShipInfo().empty()) {
                if (i + 2 < static_cast<int>(m_steps.size())) {
                    show(i + 2);
                } else {
                    engine::Log::print("STaskGuideUI::show() step %d: no step %d to go to, guide %d ends", i,
                                       i + 2, m_taskId);
                    hide();
                }
                return;
            }
            break;
        default:
            if (isQueueButton(t)) {
                GuideEvent* event = slot(t, "STaskGuideUI::show()");
                engine::Node* node = event ? event->getNode() : nullptr;
                if (node && node->getParent()) {
                    // The button's parent may be hidden, so it is made visible before the step is
                    // shown; after one second showNext runs by timer, since these steps accept no
                    // touch.
                    node->getParent()->setVisible(true);
                    showDelay(1);
                } else {
                    engine::Log::print(
                        "STaskGuideUI::show() step %d: target %d not registered, shown without it", i, t);
                }
            }
            break;
    }
    showNormally(i);
}

// Makes step i current and presents it, without the preparation done in showStep. Type 163 starts
// a guide battle and returns before the overlay is updated.
void STaskGuideUI::showNormally(int i) {
    const int t = m_steps[i].Type;
    if (t == 163) {
        showNode(m_pointer2, false);
        showNode(m_pointer, false);
        showNode(m_pSayNode, false);
        BattleMap* map = BattleMap::sharedBattleMap();
        map->setBattleType(0);
        if (MainViewCtrl::hasInstance()) MainViewCtrl::shareMainViewCtrl()->showMainView(kViewBattleMap);
        const PropertyMap& attrs = m_steps[i].attributes;
        std::string recording;
        if (BaseXMLReader::HasProps(attrs, "ShowBattleMap")) {
            recording = BaseXMLReader::GetProps(attrs, "ShowBattleMap", "");
            // The dialog is closed just for an accepted name; the battle below starts in either
            // case.
            if (isPlainFileName(recording)) {
                MainUICtrl::shareMainUICtrl()->closeDialog();
            } else {
                engine::Log::print("STaskGuideUI::show() ShowBattleMap %s is not a plain file name, ignored",
                                   recording.c_str());
                recording.clear();
            }
        }
        map->showGuideBattle(nullptr, recording);
        m_current = i;
        hideMask();
        return;
    }
    GuideEvent* event = slot(t, "STaskGuideUI::show()");
    // Meant for a registered event whose node is gone. An empty slot doesn't qualify: that step is
    // shown without a target.
    if (event && event->getNode() == nullptr &&
        BaseXMLReader::HasProps(m_steps[i].attributes, "NullAutoNext")) {
        m_current = i;
        showNext(0);
        return;
    }
    m_current = i;
    setVisible(true);
    updateGuideSprite();
    // GuideActionEnd may just have shown the mask, so this comes after updateGuideSprite. m_mask
    // is untouched, and touches are handled as before.
    if (t == 93) hideMask();
}

// Leaves the current step; the unused float lets it serve as a timer callback. SaveGuide is sent
// for the step being left, while NextGuide is followed from the last step and ignored on earlier
// ones.
void STaskGuideUI::showNext(float) {
    const GuideInfo* step = currentStep();
    if (!step) return;
    // Read before hide() resets m_current and a new start clears m_steps, after which step would
    // dangle.
    const int save = step->SaveGuide;
    const int next = step->NextGuide;
    const int type = step->Type;
    if (save != -1) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SETLEADNUM(save);
    if (m_current + 1 >= static_cast<int>(m_steps.size())) {
        if (GuideEvent* event = slot(type, "STaskGuideUI::showNext()")) event->stopAllActions();
        // Has to come before the next start; the other way round it would wipe the guide just
        // begun.
        hide();
        if (next != -1) StartTaskGuide(next);
        return;
    }
    show(m_current + 1);
}

// The second call works from wherever the first one led. If the first ended the guide and started
// none, the second finds no current step and returns.
void STaskGuideUI::showNextDouble() {
    showNext(0);
    showNext(0);
}

void STaskGuideUI::showDelay(float seconds) {
    scheduleOnce(ENGINE_TIMER(STaskGuideUI::showNext), seconds);
}

// Gives showDelay2 a timer selector apart from that of showDelay; onSkipClick has to unschedule
// both.
void STaskGuideUI::showNext2(float) {
    showNext(0);
}

void STaskGuideUI::showDelay2(float seconds) {
    scheduleOnce(ENGINE_TIMER(STaskGuideUI::showNext2), seconds);
}

// Ends the guide without saving or starting another. The target's actions are stopped first, while
// the step still tells which slot it used, and the task id is kept in m_lastTaskId before it is
// reset.
void STaskGuideUI::hide() {
    if (const GuideInfo* step = currentStep())
        if (GuideEvent* event = slot(step->Type, "STaskGuideUI::hide()")) event->stopAllActions();
    m_lastTaskId = m_taskId;
    m_current = -1;
    m_buildId = -1;
    m_taskId = -1;
    m_target = nullptr;
    m_taken = false;
    showNode(m_panel1.node, false);
    showNode(m_panel2.node, false);
    setVisible(false);
}

// Touches the node alone; m_mask, which governs touches and the redraw in visit(), keeps its
// value.
void STaskGuideUI::hideMask() {
    showNode(m_mask1, false);
}

// Jumps to the last step rather than ending the guide, so that step's SaveGuide and NextGuide
// still apply when it is left. Both timers are dropped first, as one left pending could move the
// guide past it. On the last step itself, show() ignores the call.
void STaskGuideUI::onSkipClick(engine::Node*, void*) {
    unschedule(ENGINE_TIMER(STaskGuideUI::showNext));
    unschedule(ENGINE_TIMER(STaskGuideUI::showNext2));
    if (m_holder1) m_holder1->removeAllChildren(true);
    if (m_holder2) m_holder2->removeAllChildren(true);
    showNode(m_touchHint, false);
    showNode(m_continueMark, false);
    show(static_cast<int>(m_steps.size()) - 1);
}

// --- presentation -----------------------------------------------------------------

void STaskGuideUI::updateGuideSprite() {
    // Also runs as a focus callback, by which time the guide may have ended; then there is no step
    // to draw.
    if (m_pointer && currentStep()) GuideActionBegin();
}

// A step without the key leaves the holder alone, so an animation stays through later steps until
// one names another, skip is tapped or a new guide starts. With the key, the old animation goes
// even if the new name is refused.
void STaskGuideUI::loadAnimation(const char* key, engine::Node* holder) {
    const GuideInfo* step = currentStep();
    if (!step || !BaseXMLReader::HasProps(step->attributes, key) || !holder) return;
    holder->removeAllChildren(true);
    const std::string file = BaseXMLReader::GetProps(step->attributes, key, "");
    if (!isPlainFileName(file)) {
        engine::Log::print("STaskGuideUI::GuideActionBegin() %s %s is not a plain file name, ignored", key,
                           file.c_str());
        return;
    }
    const std::string full = engine::Files::get().fullPath("xml/UI/Dialog/" + file);
    if (engine::Node* node =
            LayoutManager::shareLayoutManager()->LoadFromFile(full.c_str(), 0, nullptr, nullptr))
        holder->addChild(node);
}

// Applies the step's attributes, then chooses the presentation: talk panels for the advisor types,
// a pointer for a target with a live node, neither otherwise. Closing dialogs or ending the guide
// scene can move the guide on, so index is compared with m_current afterwards and a stale step is
// abandoned.
void STaskGuideUI::GuideActionBegin() {
    const GuideInfo* step = currentStep();
    if (!step) return;
    const int type = step->Type;
    const int index = m_current;
    m_target = slot(type, "STaskGuideUI::GuideActionBegin()");
    if (isShown(m_skip) && m_current > 10) m_skip->setVisible(false);
    loadAnimation("LoadAnimation1", m_holder1);
    loadAnimation("LoadAnimation2", m_holder2);
    // Fetched again, as loading a layout may have replaced the steps.
    step = currentStep();
    if (!step || m_current != index) return;
    const PropertyMap& attrs = step->attributes;
    // Seconds, with fractions: "1.5" advances after one and a half. When both attributes are
    // present, AutoShowNextTime wins.
    if (BaseXMLReader::HasProps(attrs, "AutoShowNextTime"))
        showDelay(static_cast<float>(std::atof(BaseXMLReader::GetProps(attrs, "AutoShowNextTime", "0"))));
    else if (BaseXMLReader::HasProps(attrs, "AutoShowNextTime2"))
        showDelay2(static_cast<float>(std::atof(BaseXMLReader::GetProps(attrs, "AutoShowNextTime2", "0"))));
    if (BaseXMLReader::HasProps(attrs, "PlaySound"))
        AudioPlayer::getInstance()->play(intProp(attrs, "PlaySound", -1));
    if (BaseXMLReader::HasProps(attrs, "CloseDialog")) {
        MainUICtrl::shareMainUICtrl()->closeDialog();
        if (m_current != index || !currentStep()) return;
    }
    if (BaseXMLReader::HasProps(attrs, "ConnectNet") && MainViewCtrl::hasInstance()) {
        MainViewCtrl::shareMainViewCtrl()->onGuideSceneEnd();
        if (m_current != index || !currentStep()) return;
    }
    if (isAdvisor(type)) {
        showSayAction();
        return;
    }
    hideSayAction();
    // placePointer reads m_target without a check, so a missing or dead target stops here. Input
    // stays off, and the step waits for a timer or another call to move it.
    if (!m_target || !m_target->liveNode()) {
        showNode(m_pointer, false);
        showNode(m_pointer2, false);
        m_bCanOperator = false;
        return;
    }
    // hideSayAction has just started a closing animation; hiding the whole talk node ends it from
    // view at once and makes the next talk line open afresh.
    showNode(m_pSayNode, false);
    placePointer(type);
    GuideActionEnd();
}

// Needs a non-null m_target. Type 54 uses the second pointer, one pointer width left of the
// target's lower left corner; queue buttons use none.
void STaskGuideUI::placePointer(int type) {
    engine::Rect2 rect = m_target->getRect();
    engine::Node* parent = getParent();
    if (type == 54) {
        showNode(m_pointer2, true);
        showNode(m_pointer, false);
        if (parent) rect = parent->convertRectToNodeSpace(rect);
        if (m_pointer2)
            m_pointer2->setPosition(rect.getMinX() - m_pointer2->getContentSize().width, rect.getMinY());
        return;
    }
    if (isQueueButton(type)) {
        showNode(m_pointer, false);
        return;
    }
    showNode(m_pointer2, false);
    showNode(m_pointer, true);
    const engine::Size2 win = engine::Stage::get().winSize();
    // Clipped to 10 units inside the right and top edges before the conversion, because win is in
    // window coordinates. In a window 1000 wide, a target at x 950 with width 100 is cut to width
    // 40, so its centre moves from 1000 to 970.
    if (rect.origin.x + rect.size.width > win.width - 10) rect.size.width = win.width - 10 - rect.origin.x;
    if (rect.origin.y + rect.size.height > win.height - 10)
        rect.size.height = win.height - 10 - rect.origin.y;
    if (parent) rect = parent->convertRectToNodeSpace(rect);
    rect = engine::Rect2(rect.origin.x - 13, rect.origin.y - 13, rect.size.width + 26, rect.size.height + 26);
    const engine::Vec2 centre(rect.getMidX(), rect.origin.y + rect.size.height / 2);
    if (!m_pointer) return;
    m_pointer->setPosition(centre);
    // Turned upside down near the top, where less than 100 units remain above the centre: in a
    // window 640 high, y 550 flips it and y 500 doesn't.
    m_pointer->setScaleY(centre.y + 100 > win.height ? -1.f : 1.f);
}

// Opens a pointer step for input and shows the mask if the guide uses one. Queue button steps are
// closed again at once.
void STaskGuideUI::GuideActionEnd() {
    m_bCanOperator = true;
    showNode(m_mask1, m_mask);
    if (isQueueButton(getGuideType())) m_bCanOperator = false;
}

void STaskGuideUI::showSayAction() {
    const GuideInfo* step = currentStep();
    if (!step || !m_pSayNode) return;
    // k runs from 0 to 3. Type 153 uses panel 1 with the portrait of the layout; the others share
    // panel 2 and swap its portrait and name: type 155 gives k 2, guide_commander2.png and
    // GuideManName3.
    const int k = step->Type - 153;
    const int p = k == 0 ? 1 : 2;
    Panel& pn = panel(p);
    if (!pn.node || !pn.text) return;
    if (p == 1) {
        if (engine::LabelTTF* name = dynamic_cast<engine::LabelTTF*>(pn.name))
            name->setString(CCLocalizedString("GuideManName1", "GuideManName1"));
    } else {
        if (pn.portrait)
            pn.portrait->setDisplayFrame(
                ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("guide_commander%d.png", k)));
        const std::string key = ZurEvadi::stringWithFormat("GuideManName%d", k + 1);
        if (engine::LabelTTF* name = dynamic_cast<engine::LabelTTF*>(pn.name))
            name->setString(CCLocalizedString(key.c_str(), key.c_str()));
    }

    // Tells an opening panel from one already in use. If the talk node is visible but this panel
    // isn't, hideSayAction closes the other panel while this one opens; if this panel is visible
    // too, the new line starts in place.
    bool fresh = true;
    if (m_pSayNode->isVisible()) {
        fresh = !pn.node->isVisible();
        pn.node->setVisible(true);
        if (fresh)
            hideSayAction();
        else
            AudioPlayer::getInstance()->play(kSoundTalk);
    } else {
        showNode(m_panel1.node, p == 1);
        showNode(m_panel2.node, p == 2);
    }

    // Cancels the delayed hide that an earlier hideSayAction may have left on this panel, which
    // would make it vanish during the new line.
    pn.node->stopAllActions();
    m_pSayNode->setVisible(true);
    const std::string text = step->Text;
    // Set before the talk starts, because the bubble's height is measured from the full text.
    pn.text->setString(text);

    const float w = pn.bubbleSize.width;
    // With a margin of 20, a text 130 high asks for a bubble of 150; short lines get
    // kMinBubbleHeight.
    const float h = std::max(kMinBubbleHeight, pn.text->getTextHeight() + m_textMargin);
    if (pn.bubble) pn.bubble->setContentSize(engine::Size2(w, h));

    showNode(m_pointer, false);
    m_bCanOperator = false;
    showNode(m_touchHint, false);
    showNode(m_continueMark, false);

    // Keeps the bubble's lower edge at 0, so taller lines grow upwards. With h 150, margin 20 and
    // a text box 130 high, the text sits at y 10 and ends at 140, leaving 10 on both sides.
    if (pn.bubble) pn.bubble->setPositionY(h / 2);
    if (pn.bar) pn.bar->setPositionY(h / 2);
    pn.text->setPositionY(h - m_textMargin / 2 - pn.text->getDimensions().height);
    if (pn.name) pn.name->setPositionY(h - 10);

    // Lets showSayActionEnd recognise a line that finishes after its step was left.
    m_talkStep = m_current;
    pn.text->setTalkEndCallback(this, ENGINE_CALLND(STaskGuideUI::showSayActionEnd));
    if (fresh) {
        for (engine::Node* n : {static_cast<engine::Node*>(pn.portrait), static_cast<engine::Node*>(pn.text),
                                pn.name, pn.bubble, pn.bar}) {
            // The parts begin hidden and free of old actions; the sequences below show them at
            // their own times.
            if (!n) continue;
            n->setVisible(false);
            n->stopAllActions();
        }
        if (engine::ColorOpacity* c = dynamic_cast<engine::ColorOpacity*>(pn.bubble)) c->setOpacity(255);
        if (pn.portrait)
            pn.portrait->runAction(engine::ActionSequence::create(
                {fadeTo(0, 0), engine::ActionShow::create(), fadeTo(1.f, 255)}));
        // The bubble is flattened, waits 1.12 s and opens within 0.1 s. The bar appears at 1.0 s
        // and has shrunk away at 1.12 s, just as the bubble starts to open, and name and text
        // follow at 1.2 s.
        if (pn.bubble)
            pn.bubble->runAction(engine::ActionSequence::create(
                {engine::ActionShow::create(), CCSizeTo::create(0, engine::Size2(w, 0)),
                 engine::ActionDelay::create(1.12f), CCSizeTo::create(0.1f, engine::Size2(w, h))}));
        if (pn.bar)
            pn.bar->runAction(engine::ActionSequence::create(
                {engine::ActionShow::create(), CCSizeTo::create(0, engine::Size2(w, 0)),
                 engine::ActionDelay::create(1.f), CCSizeTo::create(0, engine::Size2(w, 50)),
                 CCSizeTo::create(0.12f, engine::Size2(w, 0))}));
        if (pn.name)
            pn.name->runAction(engine::ActionSequence::create(
                {engine::ActionDelay::create(1.2f), engine::ActionShow::create()}));
        pn.text->runAction(engine::ActionSequence::create(
            {engine::ActionDelay::create(1.2f), engine::ActionShow::create(), CCRichTextTalk::create()}));
    } else {
        // The panel is already open, so the line starts at once without the opening sequence.
        pn.text->TalkText(text);
        if (pn.bubble) {
            pn.bubble->stopAllActions();
            pn.bubble->runAction(CCSizeTo::create(0.1f, engine::Size2(w, h)));
        }
    }
}

void STaskGuideUI::showSayActionEnd(engine::Node*, void*) {
    // A late line must not turn on input for a different step.
    if (m_talkStep != m_current || m_current < 0) {
        engine::Log::print("STaskGuideUI::showSayActionEnd() line of step %d ended on step %d, ignored",
                           m_talkStep, m_current);
        return;
    }
    m_bCanOperator = true;
    // Without a target no touch is taken by a control, so while the mask is on a tap anywhere
    // reaches showNext in onTouchEnded.
    m_target = nullptr;
    const int type = getGuideType();
    if (!isAdvisor(type)) return;
    const int p = type == 153 ? 1 : 2;
    Panel& pn = panel(p);
    if (!pn.bubble) return;
    const engine::Vec2 pos = pn.bubble->getPosition();
    const engine::Size2 size = pn.bubble->getContentSize();
    // The bubble's point (in its panel) in the space of a mark beside the
    // panels, so panel 2's marks land on its own bubble.
    auto besideBubble = [&](engine::Node* mark, float x, float y) {
        engine::Node* from = pn.bubble->getParent();
        engine::Node* to = mark->getParent();
        if (!from || !to) return engine::Vec2(x, y);
        return to->convertToNodeSpace(from->convertToWorldSpace(engine::Vec2(x, y)));
    };
    const GuideInfo* step = currentStep();
    if (step && BaseXMLReader::HasProps(step->attributes, "ShowToucheEffect")) {
        if (m_touchHint) {
            // On the bubble's right edge: a full width past its centre
            // would put the hint beyond the window's right side.
            m_touchHint->setPosition(besideBubble(m_touchHint, pos.x + size.width / 2, pos.y));
            m_touchHint->setVisible(true);
        }
    } else if (m_continueMark) {
        // The mark sits on the left edge for panel 1 and the right edge for panel 2, 15 above the
        // lower edge: a bubble at y 75 with height 150 gives 75 - 60 = 15.
        const float x = p == 2 ? pos.x + size.width / 2 : pos.x - size.width / 2;
        m_continueMark->setPosition(besideBubble(m_continueMark, x, pos.y - (size.height / 2 - 15)));
        m_continueMark->setVisible(true);
    }
}

// Closes one panel and leaves m_pSayNode visible. On a talk step it is the panel that step doesn't
// use, since showSayAction is opening the other; on other steps it is the one on screen.
void STaskGuideUI::hideSayAction() {
    if (!isShown(m_pSayNode)) return;
    AudioPlayer::getInstance()->play(kSoundTalk);
    const int type = getGuideType();
    int q;
    if (isAdvisor(type))
        q = type == 153 ? 2 : 1;
    else
        q = isShown(m_panel1.node) ? 1 : 2;
    Panel& pn = panel(q);
    const float w = pn.bubbleSize.width;
    if (pn.portrait) pn.portrait->runAction(fadeTo(0.1f, 0));
    if (pn.text) pn.text->runAction(fadeTo(0.1f, 0));
    if (pn.bubble) pn.bubble->runAction(CCSizeTo::create(0.1f, engine::Size2(w, 0)));
    if (pn.bar)
        pn.bar->runAction(engine::ActionSequence::create({engine::ActionDelay::create(0.1f),
                                                          CCSizeTo::create(0, engine::Size2(w, 50)),
                                                          CCSizeTo::create(0.12f, engine::Size2(w, 0))}));
    // Waits out the 0.1 s fades; hiding at once would cut them off.
    if (pn.node)
        pn.node->runAction(engine::ActionSequence::create(
            {engine::ActionDelay::create(0.1f), engine::ActionHide::create()}));
    showNode(m_continueMark, false);
}

// --- touches --------------------------------------------------------------------------

bool STaskGuideUI::onTouchBegan(engine::Touch* touch) {
    // With the mask on, a visible guide claims the touch even when the step accepts no input,
    // which keeps it from the screens below. With the mask off, a touch the target refuses ends
    // the guide and is passed on. m_taken records whether the target accepted the touch, and moves
    // and ends are forwarded on that basis.
    m_taken = false;
    if (!isVisible()) return false;
    if (!m_mask) {
        if (m_target && m_target->ccTouchBegan(touch)) {
            m_taken = true;
            return true;
        }
        hide();
        return false;
    }
    const int type = getGuideType();
    if (m_bCanOperator && type != 153 && type != 154 && !isQueueButton(type) && m_target)
        m_taken = m_target->ccTouchBegan(touch);
    return true;
}

void STaskGuideUI::onTouchMoved(engine::Touch* touch) {
    if (isVisible() && m_bCanOperator && m_taken && m_target) m_target->ccTouchMoved(touch);
}

void STaskGuideUI::onTouchEnded(engine::Touch* touch) {
    const bool taken = m_taken;
    m_taken = false;
    if (!isVisible() || !m_bCanOperator) return;
    // A touch no control took advances a talk line; on a pointer step, where the talk node is
    // hidden, it does nothing.
    if (!taken) {
        if (isShown(m_pSayNode)) showNext(0);
        return;
    }
    if (!m_target) return;
    const int step = m_current;
    // The control's action may register the slot again, end the guide or move it on.
    m_target->ccTouchEnded(touch);
    // m_target is read again because a new registration replaces the event. A release outside the
    // target's frame leaves the step as it is, so the player can tap again.
    if (!m_target || !m_target->touchInFrameRect(touch) || m_current < 0 || m_current != step) return;
    // Turned off before moving on, so a second tap can't advance the guide again; the next step
    // turns it back on.
    m_bCanOperator = false;
    m_target->stopAllActions();
    const GuideInfo* current = currentStep();
    // Without AutoNext the step stays current with its pointer hidden, until another call moves
    // the guide.
    if (current && current->AutoNext)
        showNext(0);
    else
        showNode(m_pointer, false);
}

void STaskGuideUI::onTouchCancelled(engine::Touch*) {
    m_taken = false;
}

// --- drawing ------------------------------------------------------------------------------

void STaskGuideUI::drawWithParentTransform(engine::Node* node) {
    // Loads the parent's world transform in place of the current matrix, so visit(), which adds
    // the node's own transform, draws it at its usual place on screen.
    if (!node || !node->getParent()) return;
    float m[16];
    CGAffineToGL(node->getParent()->nodeToWorldTransform(), m);
    engine::GLState::Matrix matrix;
    std::copy(m, m + 16, matrix.begin());
    engine::GLState& gl = engine::GLState::get();
    gl.pushMatrix();
    gl.loadMatrix(matrix);
    node->visit();
    gl.popMatrix();
}

// Draws the dialog with its mask first, then the target and the pointers once more on top. In
// another order the mask would cover what the player should tap.
void STaskGuideUI::visit() {
    SDialogBase::visit();
    if (!isVisible()) return;
    // With neither pointer shown, a target whose isDrawParent() is 0 isn't drawn again.
    if (!isShown(m_pointer) && !isShown(m_pointer2) && m_target && m_target->isDrawParent() == 0) return;
    if (!m_mask) return;
    if (currentStep() && m_target) m_target->draw();
    drawWithParentTransform(m_pointer);
    drawWithParentTransform(m_pointer2);
}
