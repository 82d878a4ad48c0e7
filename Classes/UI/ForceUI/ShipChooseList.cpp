/*
 * Fills a ship list from the home stock, tracks one chosen model and count, and hands both to a
 * join callback before hiding. Showing the list rebuilds its rows; a tap then reaches onClickItem,
 * where the full view refreshes slider, input and labels from the row, and the brief view arms a
 * short timer that posts the choice. m_selected and m_chosen carry the state between these steps,
 * -1 meaning no model and no set count. The view type belongs before the first showing, because
 * rows go into the list control bound at that time.
 */
#include "UI/ForceUI/ShipChooseList.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/ForceUI/ShipChooseListItem.h"
#include "UI/ShipRD/SShipBigIcon.h"
#include "UI/ShipRD/SShipInfoUI.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"

namespace {

constexpr int kRowTarget = 81;
constexpr int kSliderTarget = 82;
constexpr int kJoinTarget = 83;

ShipInfoCtrl* ships() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
}

// The stored name, else the design's own (at most 32 bytes, maybe unterminated).
std::string nameOf(const ShipModelInfoEx& model) {
    if (model.name[0]) return std::string(model.name, strnlen(model.name, sizeof(model.name)));
    return std::string(model.design.name, strnlen(model.design.name, sizeof(model.design.name)));
}

}  // namespace

ShipChooseList::ShipChooseList(int priority) : SFileNode(kLayout, priority) {}

ShipChooseList::~ShipChooseList() = default;

ShipChooseList* ShipChooseList::create(int priority) {
    ShipChooseList* list = new ShipChooseList(priority);
    if (!list->initLayout()) {
        list->release();
        return nullptr;
    }
    list->autorelease();
    return list;
}

int ShipChooseList::readCount(const char* text) {
    // The text is parsed as 64 bits and clamped before narrowing, since a plain cast would change
    // the value: "3000000000" gives 2147483647.
    const long long v = ZurEvadi::atoi64(text);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

bool ShipChooseList::initLayout() {
    if (!SFileNode::initLayout()) return false;
    bindList();
    FindControl(&m_slider, "1/2/1");
    if (m_slider) m_slider->setDragSliderCallback(this, ENGINE_CALLND(ShipChooseList::onNumSliderDrag));
    FindControl(&m_input, "1/2/3/1");
    if (m_input) m_input->setTextChangeFunc(this, ENGINE_CALLND(ShipChooseList::onEnterInputChange));
    FindControl(&m_icon, "1/2/4");
    FindControl(&m_maxLabel, "1/2/2");
    FindControl(&m_view, "1/2/5");
    if (m_view) {
        m_view->setVisible(false);
        m_view->setTapFunc(this, ENGINE_CALLND(ShipChooseList::onClickViewBtn));
    }
    FindControl(&m_join, "1/2/8");
    if (m_join) m_join->setTapFunc(this, ENGINE_CALLND(ShipChooseList::onClickJoinBtn));
    if (STaskGuideUI::hasInstance()) {
        STaskGuideUI* guide = STaskGuideUI::getInstance();
        if (m_slider) guide->setGuideArcSlider(kSliderTarget, m_slider, 0);
        if (m_join) guide->setGuideCMScale9Button(kJoinTarget, m_join, 0);
    }
    // A missing control is only logged and the layout still counts as loaded, so the other methods
    // test these pointers before using them.
    if (!m_list || !m_slider || !m_input || !m_join)
        engine::Log::print("ShipChooseList::initLayout() a control of %s is missing", getXmlFilePath().c_str());
    updateShowPanelStatus();
    return true;
}

void ShipChooseList::bindList() {
    // Reads m_viewType, so setViewType must store the new type before it calls this. Rows already
    // in the other view's list are not moved.
    FindControl(&m_list, m_viewType == kViewBrief ? "2/2/1" : "1/2/7");
    if (m_list) m_list->setCallback(this, ENGINE_CALLND(ShipChooseList::onClickItem));
}

void ShipChooseList::setJoinCallback(engine::Object* target, engine::CallNDFn fn) {
    // The target is held by weak reference: setting a callback does not keep its owner alive, and
    // call looks the target up again each time.
    m_joinTarget.reset(target);
    m_joinFn = fn;
}

void ShipChooseList::setViewType(EViewType type) {
    m_viewType = type;
    if (engine::Node* full = FindControl("1")) full->setVisible(type == kViewFull);
    if (engine::Node* brief = FindControl("2")) brief->setVisible(type == kViewBrief);
    bindList();
}

// Hiding clears the selection and the count but leaves m_previous, so the next showing can scroll
// back to the model joined last. Code that still needs the selection has to read it before hiding
// the list.
void ShipChooseList::setVisible(bool visible) {
    SFileNode::setVisible(visible);
    if (visible) {
        loadShipArrageArry();
    } else {
        m_selected = -1;
        m_chosen = -1;
    }
}

bool ShipChooseList::isVisible() const {
    // The node's own flag is not enough: a list switched on inside a hidden dialog reports false
    // here.
    if (!engine::Node::isVisible()) return false;
    for (const engine::Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

void ShipChooseList::loadShipArrageArry() {
    if (!m_list) return;
    // The list control holds the rows and m_rows merely points at them, so both are emptied
    // together; otherwise m_rows would keep pointers to removed rows.
    m_list->removeAllButton();
    m_rows.clear();
    ShipInfoCtrl* ctrl = ships();
    // The stock is keyed by the model id in decimal, so it runs in text order.
    for (const auto& entry : ctrl->GetShipArrageInfo()) {
        // Text order puts model 10 before model 9. Entries with no ships or an unknown model are
        // skipped without leaving a gap, because the index passed on is the current number of
        // rows.
        if (entry.second.shipCount <= 0) continue;
        const ShipModelInfoEx* model = ctrl->GetShipModelInfo(entry.second.designId, false);
        if (!model) continue;
        addShip(static_cast<int>(m_rows.size()), entry.second.designId, model->design.bodyId,
                entry.second.shipCount, nameOf(*model).c_str());
    }
    // m_previous is set only by the join button; while it is -1, or when that model has left the
    // stock, the list goes to its beginning. The row is not checked.
    scrollToItem(m_previous, false);
    if (STaskGuideUI::hasInstance())
        STaskGuideUI::getInstance()->setGuideScale9Button(kRowTarget, m_rows.empty() ? nullptr : m_rows[0], 0);
}

// An index below the row count overwrites that row, an index equal to it appends one, and a larger
// one is refused, so m_rows has no holes. With 3 rows, index 1 rewrites the second, 3 adds a
// fourth and 4 is logged and ignored.
void ShipChooseList::addShip(int index, int64_t model, int body, int count, const char* name) {
    if (index < 0) return;
    if (index > static_cast<int>(m_rows.size())) {
        engine::Log::print("ShipChooseList::addShip() row %d beyond the %d rows, ignored", index,
                           static_cast<int>(m_rows.size()));
        return;
    }
    if (index == static_cast<int>(m_rows.size())) {
        if (!m_list) return;
        // The new row starts without a model; its values come from the setValue call below, which
        // serves new and existing rows alike.
        ShipChooseListItem* row = ShipChooseListItem::create(m_list->count(), -1, 0, -1);
        if (!row) return;
        m_list->addButton(row);
        row->setIndex(index);
        m_rows.push_back(row);
    }
    m_rows[index]->setValue(model, body, count, name);
}

// Makes sure the model has a row. With a row of 30 and a count of 5, add gives 35 and no add
// leaves 30; a model without a row gets a new one holding count, whatever add says. A count of 0
// or less, or model -1, changes nothing.
void ShipChooseList::updateList(int64_t model, int count, bool add) {
    if (count <= 0 || model == -1) return;
    if (ShipChooseListItem* row = findItem(model, false)) {
        if (add) row->setShipNum(row->getShipNum() + count);
        return;
    }
    const ShipModelInfoEx* info = ships()->GetShipModelInfo(model, false);
    if (info) addShip(static_cast<int>(m_rows.size()), model, info->design.bodyId, count, nameOf(*info).c_str());
}

ShipChooseListItem* ShipChooseList::findItem(int64_t model, bool fallback) const {
    for (ShipChooseListItem* row : m_rows)
        if (row->getID64() == model) return row;
    // The fallback gives the first row for a real model that is not listed; a negative model does
    // not get it.
    if (model >= 0 && fallback && !m_rows.empty()) return m_rows[0];
    return nullptr;
}

void ShipChooseList::scrollToItem(int64_t model, bool check) {
    if (!m_list) return;
    ShipChooseListItem* row = model == -1 ? nullptr : findItem(model, false);
    if (!row) {
        m_list->scrollToBegin(false, false);
        return;
    }
    // scrollTo clamps to the scroll range.
    m_list->scrollTo(row->getPositionX() - kHalfRowWidth, false, false);
    if (check) {
        row->setChecked(true);
        updateShipInfoPanel();
    }
}

// Preselects a model with a count, or the first row when model is -1. In the full view this ends
// in onClickItem, which fills the panel. In the brief view a given model also goes through
// onClickItem and is therefore posted after the delay, while -1 only marks the first row.
void ShipChooseList::setDefaultSelectItem(int64_t model, bool add, int count) {
    // For model -1 the count is cut to what the first row holds: 50 asked with 30 in the row gives
    // 30. Otherwise updateList runs, and it returns at once for -1.
    if (model == -1 && !m_rows.empty() && m_rows[0]->getShipNum() < count)
        count = m_rows[0]->getShipNum();
    else
        updateList(model, count, add);
    if (m_rows.empty()) {
        updateShowPanelStatus();
        return;
    }
    m_chosen = count;
    scrollToItem(model, true);
    if (m_view) m_view->setVisible(m_selected != -1);
    if (model == -1) {
        if (m_viewType == kViewBrief) {
            m_selected = m_rows[0]->getShipModalID();
            m_rows[0]->setChecked(true);
        } else {
            onClickItem(m_rows[0], nullptr);
        }
    } else {
        onClickItem(findItem(model, true), nullptr);
        m_selected = model;
    }
}

// The brief view's preselection without a hand-over: it marks the row and stores the model
// directly instead of calling onClickItem, so no timer is armed. The last argument is ignored, and
// an existing row keeps its count.
void ShipChooseList::setAutoSetupSelectItem(int64_t model, int count, bool) {
    if (m_viewType != kViewBrief) return;
    if (model == -1 && !m_rows.empty() && m_rows[0]->getShipNum() < count)
        count = m_rows[0]->getShipNum();
    else
        updateList(model, count, false);
    if (m_rows.empty()) {
        updateShowPanelStatus();
        return;
    }
    m_chosen = count;
    scrollToItem(model, true);
    if (m_view) m_view->setVisible(m_selected != -1);
    if (model == -1) {
        m_selected = m_rows[0]->getShipModalID();
        m_rows[0]->setChecked(true);
    } else {
        if (m_list) m_list->StopAllScrollAction();
        if (ShipChooseListItem* row = findItem(model, true)) {
            row->setChecked(true);
            m_selected = row->getShipModalID();
        }
    }
}

void ShipChooseList::onClickItem(engine::Node* node, void*) {
    ShipChooseListItem* row = dynamic_cast<ShipChooseListItem*>(node);
    if (!row) return;
    if (m_list) m_list->StopAllScrollAction();
    if (m_viewType == kViewBrief) {
        // The old row is unchecked while m_selected still names it; once the new model is stored
        // it could no longer be found.
        if (row->getShipModalID() != m_selected)
            if (ShipChooseListItem* before = findItem(m_selected, false)) before->setChecked(false);
        row->setChecked(true);
        doDelayPostAutoDisposShipModalID();
        m_selected = row->getShipModalID();
        // The brief view picks no count, and this -1 is what the callback receives as count.
        m_chosen = -1;
        return;
    }
    if (row->getID64() == m_selected) {
        row->setChecked(true);
        updateShipInfoPanel();
        return;
    }
    // m_chosen is kept when another row is picked, and updateShipInfoPanel cuts it to the new
    // row's maximum if needed.
    if (m_selected != -1)
        if (ShipChooseListItem* before = findItem(m_selected, false)) before->setChecked(false);
    m_selected = row->getID64();
    row->setChecked(true);
    updateShipInfoPanel();
}

void ShipChooseList::doDelayPostAutoDisposShipModalID() {
    // Unscheduling first restarts the delay, so quick taps on two rows lead to one post, for the
    // row tapped last.
    unschedule(ENGINE_TIMER(ShipChooseList::onDelayPostAutoDisposShipModalID));
    scheduleOnce(ENGINE_TIMER(ShipChooseList::onDelayPostAutoDisposShipModalID), kBriefDelay);
}

void ShipChooseList::onDelayPostAutoDisposShipModalID(float) {
    // m_selected is read when the timer fires, not when it was armed. If the list was hidden in
    // between, it is -1 and nothing is posted.
    const ShipModelInfoEx* model = m_selected == -1 ? nullptr : ships()->GetShipModelInfo(m_selected, false);
    if (!model) return;
    SJoinShipArg arg;
    arg.model = m_selected;
    arg.body = model->design.bodyId;
    arg.count = m_chosen;
    // The callback may drop the last outside reference to the list, so the list holds itself until
    // setVisible has run. arg lives on the stack, and the callback must not keep the pointer.
    retain();
    call(&arg);
    setVisible(false);
    release();
}

void ShipChooseList::call(void* data) {
    engine::Object* target = m_joinTarget.get();
    if (!target || !m_joinFn) return;
    // Keeps the target alive through its own callback, even if that callback releases it.
    target->retain();
    (target->*m_joinFn)(this, data);
    target->release();
}

void ShipChooseList::updateShipInfoPanel() {
    ShipChooseListItem* row = m_selected == -1 ? nullptr : findItem(m_selected, false);
    if (!row) {
        m_selected = -1;
        updateShowPanelStatus();
        return;
    }
    // The maximum is the smaller of the commander's capacity for this body and the ships in the
    // row. With capacity 500 and 320 ships it is 320: a chosen count of -1 or 400 becomes 320, and
    // 100 stays.
    int max = ForceUI_GetCommanderShipCapacity(static_cast<long long>(m_commander), row->getShipBodyID());
    if (row->getShipNum() < max) max = row->getShipNum();
    if (m_slider) {
        m_slider->setMaxValue(max);
        m_slider->setMinValue(0);
    }
    if (m_chosen == -1 || m_chosen > max) m_chosen = max;
    if (m_slider) m_slider->setValue(m_chosen, false);
    if (m_icon) m_icon->setInfo(row->getShipBodyID());
    if (m_maxLabel) m_maxLabel->setString(ZurEvadi::stringWithFormat("/%d", max));
    if (m_input) m_input->setString(ZurEvadi::stringWithFormat("%d", m_chosen).c_str());
    updateShowPanelStatus();
}

// Without a selection the slider is disabled at 0 in a range of 0 to 1, and the input shows "0"
// and is read-only. With one, only the enabled and visible states change here; the numbers come
// from updateShipInfoPanel.
void ShipChooseList::updateShowPanelStatus() {
    const bool selected = m_selected != -1;
    if (m_slider) {
        m_slider->setEnable(selected);
        if (!selected) {
            m_slider->setMaxValue(1);
            m_slider->setMinValue(0);
            m_slider->setValue(0, false);
        }
    }
    if (!selected) {
        if (m_maxLabel) m_maxLabel->setString("/0");
        if (m_input) m_input->setString("0");
    }
    if (m_input) m_input->setReadOnly(!selected);
    if (m_view) m_view->setVisible(selected);
    if (m_icon) m_icon->setVisible(selected);
}

void ShipChooseList::onNumSliderDrag(engine::Node*, void*) {
    if (!m_slider) return;
    m_chosen = m_slider->getValue();
    if (m_input) m_input->setString(ZurEvadi::stringWithFormat("%d", m_chosen).c_str());
}

void ShipChooseList::onEnterInputChange(engine::Node*, void* data) {
    const char* text = static_cast<const char*>(data);
    if (!m_slider || !text) return;
    int v = readCount(text);
    // Text that already equals the slider's value is left as typed, so "007" stays when the slider
    // is at 7.
    if (v == m_slider->getValue()) return;
    // The field is rewritten only when the number had to be clamped: in a range of 0 to 320, "999"
    // becomes 320 and "-5" becomes 0.
    if (v < m_slider->getMinValue() || v > m_slider->getMaxValue()) {
        v = v < m_slider->getMinValue() ? m_slider->getMinValue() : m_slider->getMaxValue();
        if (m_input) m_input->setString(ZurEvadi::stringWithFormat("%d", v).c_str());
    }
    m_chosen = v;
    m_slider->setValue(v, false);
}

void ShipChooseList::onClickJoinBtn(engine::Node*, void*) {
    retain();
    ShipChooseListItem* row = m_selected == -1 ? nullptr : findItem(m_selected, false);
    if (row && m_joinTarget.get() && m_joinFn) {
        // Stored before the callback and the hiding, which resets m_selected but not this. The
        // list is hidden even when no row is selected or no callback is set.
        m_previous = row->getShipModalID();
        SJoinShipArg arg;
        arg.model = row->getShipModalID();
        arg.body = row->getShipBodyID();
        arg.count = m_chosen;
        call(&arg);
    }
    setVisible(false);
    release();
}

void ShipChooseList::onClickViewBtn(engine::Node*, void*) {
    if (m_selected != -1) SShipInfoUI::show(m_selected, true);
}
