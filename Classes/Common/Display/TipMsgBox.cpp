/*
 * Keeps the one tip layer and its three lists: shown tips, waiting texts and delay timers. A
 * delayed show queues a text and a timer, whose expiry passes the front text to showImpl. An
 * immediate show goes there directly. Each tip reports its time-out back here and is removed
 * through the removeChild override, which keeps the lists in step with the children.
 */
#include "Common/Display/TipMsgBox.h"

#include <algorithm>

#include "Common/Display/DelayHelper.h"
#include "Common/Display/TipMsgItem.h"
#include "MainViewCtrl.h"

namespace {
TipMsgBox* s_box = nullptr;
}  // namespace

TipMsgBox* TipMsgBox::getInstance() {
    if (s_box == nullptr) {
        TipMsgBox* box = new TipMsgBox();
        box->init();
        box->autorelease();
        s_box = box;
        MainViewCtrl::shareMainViewCtrl()->addChild(box, kZOrder);
    }
    return s_box;
}

bool TipMsgBox::hasInstance() {
    return s_box != nullptr;
}

TipMsgBox::~TipMsgBox() {
    // Clearing the pointer makes the next getInstance build a new box instead of returning a freed
    // one.
    if (s_box == this) s_box = nullptr;
}

void TipMsgBox::show(const char* text, float delay) {
    if (text == nullptr) return;
    if (delay > 0) {
        DelayHelper* timer = DelayHelper::create(delay, this, ENGINE_CALL(TipMsgBox::onDelayTimeout));
        if (timer == nullptr) return;
        // Texts are not tied to their timers: with "A" queued for 5 s and then "B" for 1 s, "A"
        // shows after 1 s and "B" after 5 s.
        m_pendingTexts.push_back(text);
        m_timers.push_back(timer);
        addChild(timer);
        return;
    }
    showImpl(text);
}

void TipMsgBox::reset() {
    m_timers.clear();
    m_pendingTexts.clear();
    m_tips.clear();
    removeAllChildren(true);
}

void TipMsgBox::showImpl(const char* text) {
    TipMsgItem* tip = TipMsgItem::create(text);
    addChild(tip);
    tip->setTimeOutCallback(this, ENGINE_CALLND(TipMsgBox::onTipItemShowTimeout));
    m_tips.push_back(tip);
    tip->show();
    // Older tips, newest first: the next five move up, the rest fade out.
    int count = 1;
    // With seven tips listed, the newest is skipped, counts 1 to 5 move up and count 6 fades.
    for (auto it = m_tips.rbegin() + 1; it != m_tips.rend(); ++it, ++count) {
        if (count < kMaxShown)
            (*it)->moveUp();
        else
            (*it)->fadeOut();
    }
}

void TipMsgBox::onDelayTimeout() {
    if (m_pendingTexts.empty()) return;
    const std::string text = m_pendingTexts.front();
    m_pendingTexts.erase(m_pendingTexts.begin());
    showImpl(text.c_str());
}

void TipMsgBox::onTipItemShowTimeout(engine::Node* tip, void*) {
    removeChild(tip, true);
}

// The lists hold plain pointers, so the entry goes before the base call can free the child.
void TipMsgBox::removeChild(engine::Node* child, bool cleanup) {
    if (!m_tips.empty() && dynamic_cast<TipMsgItem*>(child) != nullptr) {
        auto it = std::find(m_tips.begin(), m_tips.end(), child);
        if (it != m_tips.end()) m_tips.erase(it);
    } else if (!m_timers.empty() && dynamic_cast<DelayHelper*>(child) != nullptr) {
        auto it = std::find(m_timers.begin(), m_timers.end(), child);
        if (it != m_timers.end()) m_timers.erase(it);
    }
    engine::Layer::removeChild(child, cleanup);
}
