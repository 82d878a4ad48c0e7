/*
 * Routes each touch to one control of the row and turns a finished touch on an entry into a
 * selection and a callback. ccTouchBegan offers the touch to the entries, then to the extra
 * objects, and remembers who took it; ccTouchEnded or ccTouchCancelled passes the end to that one
 * alone. Both lists hold their own reference to each node besides the parent's, given back by
 * removeObject. The template bodies live here, so only the toggle types instantiated at the end
 * can be used.
 */
#include "Common/Controls/ToggleRow.h"

#include "Common/Controls/SScale9ToggleButton.h"
#include "Common/Controls/SToggleButton.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

template <class Toggle>
void ToggleRow<Toggle>::addEntry(Toggle* entry, int k, const char* const* names, const char* captionStem) {
    if (entry == nullptr) return;
    // This reference belongs to m_toggles and is matched by the release in removeObject.
    entry->retain();
    m_toggles.push_back(entry);
    // A null first name switches the whole array off. Otherwise names[k] is read, so the array has
    // to reach index k; a null there falls back to the stem, such as "Tab2" for stem "Tab" and k
    // 2.
    const bool named = names != nullptr && names[0] != nullptr;
    const std::string caption =
        named && names[k] != nullptr ? std::string(names[k]) : captionStem + std::to_string(k);
    const float gap = k == 0 ? 0.f : kEntryGap;
    const engine::Vec2 at = getPosition();
    // For entries 100 wide the offsets are 0, 102 and 204. Each offset comes from the entry's own
    // width times k, so the spacing is even only when all entries are equally wide.
    entry->setPosition(at.x + (entry->getContentSize().width + gap) * static_cast<float>(k), at.y);
    entry->setTag(k);
    entry->setLabel(caption.c_str());
    addChild(entry);
}

template <class Toggle>
ToggleRow<Toggle>::~ToggleRow() {
    // Releases the separate reference a touch in progress holds on an extra object, which
    // removeObject does not cover.
    forgetTouch();
    removeObject();
    if (m_registered) engine::TouchDispatcher::get().removeDelegate(this);
}

template <class Toggle>
bool ToggleRow<Toggle>::init() {
    return engine::Sprite::init();
}

template <class Toggle>
void ToggleRow<Toggle>::setCurSelect(int select) {
    for (size_t k = 0; k < m_toggles.size(); ++k) {
        if (static_cast<int>(k) == select) {
            m_toggles[k]->setToggleIndex(1);
            m_curSelect = select;
        } else {
            m_toggles[k]->setToggleIndex(0);
        }
    }
    // Pairs by position in m_extras: the extra added first belongs to entry 0.
    for (size_t j = 0; j < m_extras.size(); ++j) m_extras[j]->setVisible(static_cast<int>(j) == select);
}

template <class Toggle>
bool ToggleRow<Toggle>::addObjByIndex(int index, engine::Node* node) {
    if (node == nullptr || index < 0 || static_cast<size_t>(index) >= m_toggles.size()) return false;
    const engine::Size2& first = m_toggles.front()->getContentSize();
    // With a first entry of 100 x 40 and a node 60 high this gives (-50, -82): half the entry
    // down, the node's full height and a gap of 2.
    node->setPosition(-first.width / 2.f, -first.height / 2.f - node->getContentSize().height - 2.f);
    node->retain();
    m_extras.push_back(node);
    node->setVisible(index == 0);
    addChild(node);
    return true;
}

template <class Toggle>
void ToggleRow<Toggle>::removeObject() {
    for (Toggle* t : m_toggles) t->release();
    m_toggles.clear();
    for (engine::Node* n : m_extras) n->release();
    m_extras.clear();
}

template <class Toggle>
int ToggleRow<Toggle>::getTagTitleByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_toggles.size()) return -1;
    return m_toggles[static_cast<size_t>(index)]->getTag();
}

template <class Toggle>
void ToggleRow<Toggle>::setTagTitleByIndex(int index, int tag) {
    if (index < 0 || static_cast<size_t>(index) >= m_toggles.size()) return;
    m_toggles[static_cast<size_t>(index)]->setTag(tag);
}

template <class Toggle>
void ToggleRow<Toggle>::setTapFunc(engine::Object* target, engine::CallNDFn selector) {
    // Held weakly, so _onClick has to ask for the target each time and do nothing when it is gone.
    m_tapTarget.reset(target);
    m_tapSelector = selector;
}

template <class Toggle>
void ToggleRow<Toggle>::setTapFunc(engine::Object* target, engine::CallNDFn selector, void* data) {
    // The two-argument form leaves m_tapData alone, so a pointer stored earlier stays in use until
    // this form replaces it.
    setTapFunc(target, selector);
    m_tapData = data;
}

template <class Toggle>
void ToggleRow<Toggle>::_onClick() {
    engine::Object* target = m_tapTarget.get();
    if (target == nullptr || m_tapSelector == nullptr) return;
    // Without stored data the handler gets the address of m_curSelect and can read the new
    // selection as an int.
    void* data = m_tapData != nullptr ? m_tapData : static_cast<void*>(&m_curSelect);
    // Copied because the handler may call setTapFunc and change the member during the call.
    const engine::CallNDFn selector = m_tapSelector;
    // The handler may remove the row or drop the target; both are held until the call has
    // returned.
    retain();
    target->retain();
    (target->*selector)(this, data);
    target->release();
    release();
}

// ---- touch -------------------------------------------------------------------------------

template <class Toggle>
void ToggleRow<Toggle>::registerWithTouchDispatcher() {
    engine::TouchDispatcher& d = engine::TouchDispatcher::get();
    // Asking the dispatcher first keeps a second call from adding the row twice.
    if (!d.isRegistered(this)) d.addTargetedDelegate(this, m_priority, true);
    m_registered = true;
}

template <class Toggle>
void ToggleRow<Toggle>::onEnter() {
    engine::Sprite::onEnter();
    registerWithTouchDispatcher();
}

template <class Toggle>
void ToggleRow<Toggle>::onExit() {
    if (m_registered) {
        engine::TouchDispatcher::get().removeDelegate(this);
        m_registered = false;
    }
    engine::Sprite::onExit();
}

// Drops the record of the touch without telling the control that had it; ccTouchCancelled is the
// way that tells it.
template <class Toggle>
void ToggleRow<Toggle>::forgetTouch() {
    m_touchedEntry = -1;
    if (m_touchedExtra != nullptr) {
        m_touchedExtra->release();
        m_touchedExtra = nullptr;
    }
}

template <class Toggle>
bool ToggleRow<Toggle>::ccTouchBegan(engine::Touch* touch) {
    // A touch that never got its end may still hold an extra object; it is let go before a new one
    // is recorded.
    forgetTouch();
    if (!isVisible()) return false;
    // Copies: a handler may change the lists.
    const std::vector<Toggle*> toggles = m_toggles;
    for (size_t k = 0; k < toggles.size(); ++k) {
        if (toggles[k]->ccTouchBegan(touch)) {
            // The index is kept, not the pointer, so the end of the touch has to check it against
            // the list as it is then.
            m_touchedEntry = static_cast<int>(k);
            return true;
        }
    }
    const std::vector<engine::Node*> extras = m_extras;
    for (engine::Node* extra : extras) {
        auto* delegate = dynamic_cast<engine::TouchDelegate*>(extra);
        if (delegate == nullptr || !delegate->onTouchBegan(touch)) continue;
        // Keeps the extra object alive until the touch ends, even if removeObject or its parent
        // lets it go meanwhile.
        extra->retain();
        m_touchedExtra = extra;
        return true;
    }
    return false;
}

template <class Toggle>
void ToggleRow<Toggle>::ccTouchEnded(engine::Touch* touch) {
    if (!isVisible()) {
        // Hidden meanwhile: release what the touch pressed, without a click.
        ccTouchCancelled(touch);
        return;
    }
    // The callback below may drop the last other reference to the row, and members are still used
    // after it.
    retain();
    const int entry = m_touchedEntry;
    engine::Node* extra = m_touchedExtra;
    // The locals take over the touch and its reference. With the members cleared, a nested call
    // that reaches forgetTouch cannot release the extra object a second time.
    m_touchedEntry = -1;
    m_touchedExtra = nullptr;
    // The list may have shrunk since the touch began, for example through removeObject.
    if (entry >= 0 && static_cast<size_t>(entry) < m_toggles.size()) {
        Toggle* button = m_toggles[static_cast<size_t>(entry)];
        button->retain();
        button->ccTouchEnded(touch);
        button->release();
        // Runs after the button's own handling, so whatever state that left, this entry ends at 1
        // and the others at 0. It also comes before the callback, which therefore sees the new
        // selection.
        setCurSelect(entry);
        _onClick();
    } else if (extra != nullptr) {
        // Only the extra object that claimed the touch hears its end.
        if (auto* delegate = dynamic_cast<engine::TouchDelegate*>(extra)) delegate->onTouchEnded(touch);
    }
    // Gives back the reference taken in ccTouchBegan.
    if (extra != nullptr) extra->release();
    release();
}

template <class Toggle>
void ToggleRow<Toggle>::ccTouchCancelled(engine::Touch* touch) {
    // Same handover as in ccTouchEnded, but the selection stays and no callback runs.
    const int entry = m_touchedEntry;
    engine::Node* extra = m_touchedExtra;
    m_touchedEntry = -1;
    m_touchedExtra = nullptr;
    if (entry >= 0 && static_cast<size_t>(entry) < m_toggles.size())
        m_toggles[static_cast<size_t>(entry)]->ccTouchCancelled(touch);
    if (extra != nullptr) {
        if (auto* delegate = dynamic_cast<engine::TouchDelegate*>(extra)) delegate->onTouchCancelled(touch);
        extra->release();
    }
}

template <class Toggle>
void ToggleRow<Toggle>::setVisible(bool visible) {
    engine::Sprite::setVisible(visible);
    // Extra objects keep their own flag, which setCurSelect manages; setting it here would show
    // those of unselected entries.
    for (Toggle* t : m_toggles) t->setVisible(visible);
}

// Another toggle type needs its own line here, or its users fail to link.
template class ToggleRow<SToggleButton>;
template class ToggleRow<SScale9ToggleButton>;
