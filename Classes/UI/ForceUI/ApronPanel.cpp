/*
 * Runs the formation grid: it turns touches into taps and long-press drags and keeps the ship
 * stock in step with what the chooser puts on the aprons. A tap reaches onClickApronButton through
 * the button's tap callback and may open the chooser, whose answer comes back through onJoinShip
 * to applyCount. A drag starts when the long-press timer fires and ends in onTouchEnded, which
 * calls the same onClickApronButton with m_moving set, leading to applyMove. m_current carries the
 * apron from one step to the next, and the owner hears of edits through the edit and join
 * callbacks.
 */
#include "UI/ForceUI/ApronPanel.h"

#include <cmath>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "UI/ForceUI/ApronButton.h"
#include "UI/ForceUI/ShipChooseList.h"
#include "UI/ShipRD/SShipInfoUI.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

// Shared by all panels, so the last count applied or moved is offered again even in a newly built
// panel; -1 until there has been one.
int32_t ApronPanel::s_nDeftShipNum = -1;
const engine::Vec2 ApronPanel::kIconOffset(14.f, 12.f);

namespace {

ShipInfoCtrl* ships() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
}

}  // namespace

ApronPanel::ApronPanel(int priority) : SFileNode(kLayout, priority) {}

ApronPanel::~ApronPanel() {
    if (m_registered) engine::TouchDispatcher::get().removeDelegate(this);
}

ApronPanel* ApronPanel::create(int priority) {
    ApronPanel* panel = new ApronPanel(priority);
    if (!panel->initLayout()) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool ApronPanel::initLayout() {
    if (!SFileNode::initLayout()) return false;
    m_root = FindControl("1");
    initArponButtons();
    if (m_root) FindControl(&m_centre, "4", m_root);
    if (m_centre && STaskGuideUI::hasInstance())
        STaskGuideUI::getInstance()->setGuideScale9Button(kCentreTarget, m_centre, 0);
    if (m_root) FindControl(&m_moveIcon, "9", m_root);
    if (!m_root || m_aprons.size() != static_cast<size_t>(apronCount()) || !m_moveIcon)
        engine::Log::print("ApronPanel::initLayout() %s lacks the grid root, an apron or the move icon",
                           getXmlFilePath().c_str());
    setTouchEnabled(m_editType != kEditReadOnly);
    return true;
}

void ApronPanel::initArponButtons() {
    if (!m_root) return;
    for (int i = 0; i < apronCount(); ++i) {
        ApronButton* apron = nullptr;
        if (!FindControl(&apron, std::to_string(i).c_str(), m_root)) continue;
        // Keyed by the apron's tag, not by its control name. Two aprons with one tag would share
        // an entry, and the size test in initLayout would then log it.
        m_aprons[apron->getTag()] = apron;
        apron->setTapFunc(this, ENGINE_CALLND(ApronPanel::onClickApronButton));
    }
}

void ApronPanel::onEnter() {
    SFileNode::onEnter();
    // Repeats the call from initLayout, because setTouchEnabled registers with the dispatcher only
    // while the node is running. The base onEnter therefore has to come first.
    setTouchEnabled(m_editType != kEditReadOnly);
}

void ApronPanel::onExit() {
    // Takes the panel out of the dispatcher, which also drops the reference held there. The timer
    // goes too, so a long press cannot fire on a panel that has left the scene.
    setTouchEnabled(false);
    unschedule(ENGINE_TIMER(ApronPanel::onTriggerLongPress));
    SFileNode::onExit();
}

// ---- configuration --------------------------------------------------------------

ShipChooseList* ApronPanel::list() const {
    return m_list.get();
}

void ApronPanel::setShipChooseList(ShipChooseList* chooser) {
    m_list.reset(chooser);
    if (chooser) chooser->setJoinCallback(this, ENGINE_CALLND(ApronPanel::onJoinShip));
}

void ApronPanel::setDoCheckCallback(engine::Object* target, engine::CallNDFn fn) {
    m_check.target.reset(target);
    m_check.fn = fn;
}

void ApronPanel::setDoJoinCallback(engine::Object* target, engine::CallNDFn fn) {
    m_join.target.reset(target);
    m_join.fn = fn;
}

void ApronPanel::setEditApronCallback(engine::Object* target, engine::CallNDFn fn) {
    m_edit.target.reset(target);
    m_edit.fn = fn;
}

void ApronPanel::setShipTeamEidtType(EShipTeamEditType type) {
    m_editType = type;
    setTouchEnabled(type != kEditReadOnly);
}

// The callback may drop the last outside reference to its target or to this panel, for example by
// closing the screen, so both are held across the call. `arg` is a local of the caller: a handler
// may use it during the call but must not keep its address.
void ApronPanel::call(const Callback& callback, SApronPanelArg& arg) {
    engine::Object* target = callback.target.get();
    if (!target || !callback.fn) return;
    target->retain();
    retain();
    (target->*callback.fn)(this, &arg);
    release();
    target->release();
}

// ---- aprons -----------------------------------------------------------------------

ApronButton* ApronPanel::getApron(int apron) const {
    auto it = m_aprons.find(apron);
    return it == m_aprons.end() ? nullptr : it->second;
}

// Writes to the apron only and leaves the stock alone, unlike applyCount; an unknown id is
// ignored.
void ApronPanel::setApronData(int apron, int64_t model, int body, int count) {
    if (ApronButton* a = getApron(apron)) a->setShip(model, body, count);
}

bool ApronPanel::getApronData(int apron, int64_t& model, int& body, int& count) const {
    ApronButton* a = getApron(apron);
    if (!a) return false;
    a->getShip(model, body, count);
    return true;
}

int ApronPanel::getApronShipNum(int apron) const {
    ApronButton* a = getApron(apron);
    return a ? a->getShipNumber() : 0;
}

bool ApronPanel::isApronOpened(int apron) const {
    ApronButton* a = getApron(apron);
    return a && a->isApronOpened();
}

void ApronPanel::setApronOpen(int apron, bool open) {
    if (ApronButton* a = getApron(apron)) a->setApronOpen(open);
}

bool ApronPanel::empty() const {
    for (const auto& a : m_aprons)
        if (a.second->getShipNumber() > 0) return false;
    return true;
}

void ApronPanel::dumpApron(int apron) {
    ApronButton* a = getApron(apron);
    if (!a) return;
    SApronPanelArg arg;
    // Read before the apron is cleared, since this copy is what goes back to the stock and tells
    // the join callback which ships left.
    a->getShip(arg.replacedModel, arg.replacedBody, arg.replacedCount);
    a->setShip(-1, -1, 0);
    ships()->AddShipNum(arg.replacedModel, arg.replacedCount);
    call(m_join, arg);
}

// ---- touch ------------------------------------------------------------------------

void ApronPanel::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    if (enabled) {
        // The dispatcher holds a reference: registered only while in the scene.
        if (isRunning()) registerWithTouchDispatcher();
    } else if (m_registered) {
        engine::TouchDispatcher::get().removeDelegate(this);
        m_registered = false;
    }
}

void ApronPanel::registerWithTouchDispatcher() {
    setTouchPriority(getPriority() + kTouchPriorityOffset);
}

void ApronPanel::setTouchPriority(int priority) {
    m_touchPriority = priority;
    // A registered panel is moved to the new priority rather than added again, so a single
    // removeDelegate still takes it out.
    if (m_registered) {
        engine::TouchDispatcher::get().setPriority(priority, this);
        return;
    }
    engine::TouchDispatcher::get().addTargetedDelegate(this, priority, true);
    m_registered = true;
}

bool ApronPanel::onTouchBegan(engine::Touch* touch) {
    if (!m_touchEnabled || !isVisible() || !isParentVisible() || !m_root) return false;
    m_pressed = nullptr;
    // Kept in the grid root's space, where the aprons are placed, so that the finger's offset can
    // be added straight to an apron's position.
    m_touchStart = m_root->convertTouchToNodeSpace(touch);
    for (const auto& a : m_aprons) {
        ApronButton* apron = a.second;
        if (!apron->isVisible() || !apron->ccTouchBegan(touch)) continue;
        m_pressed = apron;
        // The timer is armed only over an apron with ships; an empty one can be tapped but not
        // dragged.
        if (apron->getShipNumber() > 0 && apron->getShipModalID() >= 0) {
            unschedule(ENGINE_TIMER(ApronPanel::onTriggerLongPress));
            scheduleOnce(ENGINE_TIMER(ApronPanel::onTriggerLongPress), kLongPress);
        }
        return true;
    }
    return false;
}

void ApronPanel::onTouchMoved(engine::Touch* touch) {
    if (!m_pressed || !m_root) return;
    const engine::Vec2 at = m_root->convertTouchToNodeSpace(touch);
    const engine::Vec2 d = at - m_touchStart;
    // Small jitter on both axes counts as no movement. Beyond it, a touch that is not yet a drag
    // loses its long press for good, though it can still end as a tap; during a drag the icon
    // follows the finger.
    if (std::fabs(d.x) <= kMoveSlop && std::fabs(d.y) <= kMoveSlop) return;
    if (!m_dragging)
        unschedule(ENGINE_TIMER(ApronPanel::onTriggerLongPress));
    else if (m_moveIcon)
        m_moveIcon->setPosition(m_pressed->getPosition() + kIconOffset + d);
}

void ApronPanel::onTriggerLongPress(float) {
    if (!m_pressed) return;
    m_dragging = true;
    // Remembers the source for the drop: onTouchEnded copies it to m_moveSource before
    // onClickApronButton overwrites m_current with the target.
    m_current = m_pressed->getTag();
    if (m_moveIcon) {
        m_moveIcon->setDisplayFrame(ZurEvadi::createIconSprite(m_pressed->getShipIconFrameName()));
        m_moveIcon->setVisible(true);
        m_moveIcon->setPosition(m_pressed->getPosition() + kIconOffset);
    }
    m_pressed->setShipBodyVisible(false);
}

void ApronPanel::onTouchEnded(engine::Touch* touch) {
    if (!m_pressed) return;
    unschedule(ENGINE_TIMER(ApronPanel::onTriggerLongPress));
    // The edit, join and tap callbacks below may release the panel, and finishTouch still needs
    // its members afterwards.
    retain();
    ApronButton* pressed = m_pressed;
    if (m_dragging) {
        m_dragging = false;
        pressed->buttonUp();
        ApronButton* target = nullptr;
        // Closed aprons are passed over, so a drop on one, or outside the grid, changes no group
        // and finishTouch just shows the ship again. The source may be found as its own target;
        // applyMove then leaves the groups as they are.
        for (const auto& a : m_aprons)
            if (a.second->isApronOpened() && a.second->isVisible() && a.second->touchInFrameRect(touch)) {
                target = a.second;
                break;
            }
        if (target) {
            // Makes onClickApronButton treat the target as a drop instead of opening the chooser.
            // The edit callback runs before the move, while the source still holds its ships.
            m_moving = true;
            m_moveSource = m_current;
            SApronPanelArg arg;
            arg.apron = m_moveSource;
            arg.editKind = 2;
            call(m_edit, arg);
            onClickApronButton(target, nullptr);
        }
        pressed->setVisible(true);
    } else {
        pressed->ccTouchEnded(touch);
    }
    finishTouch();
    release();
}

void ApronPanel::onTouchCancelled(engine::Touch*) {
    if (!m_pressed) return;
    unschedule(ENGINE_TIMER(ApronPanel::onTriggerLongPress));
    // Cleared without looking for a target, so a cancelled drag leaves the ships on their apron.
    m_dragging = false;
    finishTouch();
}

void ApronPanel::finishTouch() {
    if (m_moveIcon) m_moveIcon->setVisible(false);
    if (m_pressed) {
        // The ship hidden for the drag comes back only if the apron still has ships; after a move
        // to an empty apron the source holds 0 and its picture must stay hidden.
        if (m_pressed->getShipNumber() > 0) m_pressed->setShipBodyVisible(true);
        m_pressed->buttonUp();
    }
    m_pressed = nullptr;
}

// ---- taps, the list and drops ----------------------------------------------------

void ApronPanel::onClickApronButton(engine::Node* node, void*) {
    ApronButton* apron = dynamic_cast<ApronButton*>(node);
    if (!apron) return;
    if (!apron->isApronOpened()) {
        const char* format = CCLocalizedString("ApronPanel_0", "ApronPanel_0", false);
        const ZurEvadi::FormatArg args[2] = {ZurEvadi::makeFormatArg(ApronButton::openingLevel(apron->getTag())),
                                             ZurEvadi::FormatArg()};
        bool formatted = false;
        std::string text = ZurEvadi::formatChecked(format, args, 1, &formatted);
        // If the localized text does not take the level, the toast shows the text's key instead.
        if (!formatted) text = "ApronPanel_0";
        Alert::getInstance()->show(text.c_str(), kToastSeconds);
        return;
    }
    // Set before the chooser opens, because onJoinShip applies the chooser's answer to this apron.
    m_current = apron->getTag();
    if (m_moving) {
        applyMove(apron);
        return;
    }
    if (m_editType == kEditOwnFleet) {
        showShipList(apron);
        SApronPanelArg arg;
        arg.apron = apron->getTag();
        arg.editKind = 0;
        call(m_edit, arg);
    } else if (m_editType == kEditFromBattle) {
        if (apron->getShipModalID() != 0 && apron->getShipNumber() > 0)
            SShipInfoUI::show(apron->getShipModalID(), false);
    }
}

// Chooses what the list preselects: the apron's own model and count if it has one; otherwise the
// last applied model, while at least one is in stock, with the last count; otherwise nothing (-1).
// With m_previous at 12 and no ship of model 12 left, m_previous falls back to -1.
void ApronPanel::showShipList(ApronButton* apron) {
    ShipChooseList* chooser = list();
    if (!chooser) return;
    chooser->setCommanderId(m_commander);
    chooser->setViewType(ShipChooseList::kViewFull);
    chooser->setVisible(true);
    if (apron->getShipModalID() >= 0) {
        chooser->setDefaultSelectItem(apron->getShipModalID(), true, apron->getShipNumber());
        return;
    }
    if (m_previous != -1 && ships()->getShipNum(m_previous) >= 1) {
        chooser->setDefaultSelectItem(m_previous, false, s_nDeftShipNum);
        return;
    }
    m_previous = -1;
    chooser->setDefaultSelectItem(-1, false, s_nDeftShipNum);
}

// Uses the same stock test for the last model as showShipList, but looks at no apron, so it can
// run before one has been tapped.
void ApronPanel::showListBriefView() {
    ShipChooseList* chooser = list();
    if (!chooser) return;
    chooser->setViewType(ShipChooseList::kViewBrief);
    chooser->setVisible(true);
    if (m_previous != -1 && ships()->getShipNum(m_previous) >= 1) {
        chooser->setAutoSetupSelectItem(m_previous, -1, false);
        return;
    }
    m_previous = -1;
    chooser->setAutoSetupSelectItem(-1, -1, false);
}

// The sign of the count picks the action: above 0 puts ships on the current apron, 0 empties it,
// and a negative count only reports the chosen model through the join callback, with no change to
// aprons or stock.
void ApronPanel::onJoinShip(engine::Node*, void* data) {
    if (m_editType == kEditReadOnly || m_editType == kEditFromBattle) return;
    const auto* join = static_cast<const ShipChooseList::SJoinShipArg*>(data);
    if (!join || join->model < 0) return;
    if (join->count > 0) {
        m_selectedModel = join->model;
        m_selectedBody = join->body;
    }
    if (join->count >= 0) {
        if (getApron(m_current)) applyCount(join->count);
        return;
    }
    SApronPanelArg arg;
    arg.model = join->model;
    arg.body = join->body;
    arg.count = -1;
    m_previous = join->model;
    call(m_join, arg);
}

void ApronPanel::applyCount(int count) {
    ApronButton* apron = getApron(m_current);
    if (!apron) return;
    if (count == 0) {
        dumpApron(m_current);
        return;
    }
    SApronPanelArg arg;
    apron->getShip(arg.replacedModel, arg.replacedBody, arg.replacedCount);
    // What the stock can give, the apron's own ships of the model returned.
    long long available = ships()->getShipNum(m_selectedModel);
    // With 30 in stock and 20 of the same model on the apron, up to 50 can be asked for; if the
    // apron holds another model, only 30.
    if (arg.replacedModel == m_selectedModel) available += arg.replacedCount;
    if (count > available) {
        engine::Log::print("ApronPanel::applyCount() %d ships of model %lld asked for apron %d, %lld to give; refused",
                           count, static_cast<long long>(m_selectedModel), m_current, available);
        return;
    }
    // Stored only once the count has been accepted, so a refused number does not become the next
    // default.
    s_nDeftShipNum = count;
    m_previous = m_selectedModel;
    // The old ships go back before the new ones are taken. With 30 in stock, 20 on the apron and
    // 45 of the same model asked for, the stock goes 30, 50, 5; the other order would take 45 out
    // of 30.
    if (arg.replacedModel != -1) ships()->AddShipNum(arg.replacedModel, arg.replacedCount);
    ships()->DelShipNum(m_selectedModel, count);
    apron->setShip(m_selectedModel, m_selectedBody, count);
    arg.model = m_selectedModel;
    arg.body = m_selectedBody;
    arg.count = count;
    call(m_join, arg);
}

// Moves the source's group to an empty target or swaps the two groups. The stock is not touched,
// because the ships stay on the grid.
void ApronPanel::applyMove(ApronButton* target) {
    ApronButton* source = getApron(m_moveSource);
    if (source) {
        SApronPanelArg arg;
        source->getShip(arg.model, arg.body, arg.count);
        m_selectedModel = arg.model;
        m_selectedBody = arg.body;
        if (target->getShipModalID() == -1) {
            target->setShip(arg.model, arg.body, arg.count);
            source->setShip(-1, -1, 0);
        } else if (target != source) {
            // The target's group is saved before it is overwritten; the source's is already in
            // `arg`. With 20 ships on the source and 5 on the target, they end with 5 and 20.
            int64_t model = -1;
            int body = -1, count = 0;
            target->getShip(model, body, count);
            target->setShip(arg.model, arg.body, arg.count);
            source->setShip(model, body, count);
        }
        s_nDeftShipNum = arg.count;
        // The next chooser opened on an empty apron then starts without a preselected model.
        m_previous = -1;
        // The replaced fields repeat the moved group, so a move of 20 ships reports 20 in and 20
        // out of the same model.
        arg.replacedModel = arg.model;
        arg.replacedBody = arg.body;
        arg.replacedCount = arg.count;
        call(m_join, arg);
    }
    // Reset even when the source was not found, or the next tap would be taken for a drop. With
    // m_current at -1, a chooser answer that arrives before another tap finds no apron to fill.
    m_moving = false;
    m_moveSource = -1;
    m_current = -1;
}
