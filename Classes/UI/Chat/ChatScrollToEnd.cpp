/*
 * Repeats a scroll on the owner's scheduler until two successive offsets differ by less than
 * 0.001.
 */
#include "UI/Chat/ChatScrollToEnd.h"

#include <cmath>

#include "Common/Controls/SScale9ButtonList.h"
#include "engine/Node.h"

namespace {
constexpr float kInterval = 0.1f;
constexpr float kAtEnd = 0.001f;
}  // namespace

void ChatScrollToEnd::start(engine::Node* owner, SScale9ButtonList* const* list) {
    if (!owner || !list || !*list) return;
    m_list = list;
    (*list)->scrollToEnd(false, false);
    m_lastOffset = (*list)->getRealPoint();
    m_running = true;
    // Drops a run still scheduled under this key, so a restart replaces it.
    owner->unschedule(m_key);
    // The callback captures this object and the owner; both must outlive it or call stop first.
    owner->schedule(
        m_key, [this, owner](float) { step(owner); }, kInterval);
}

void ChatScrollToEnd::stop(engine::Node* owner) {
    m_running = false;
    if (owner) owner->unschedule(m_key);
}

void ChatScrollToEnd::step(engine::Node* owner) {
    SScale9ButtonList* list = m_list ? *m_list : nullptr;
    if (!list) {
        stop(owner);
        return;
    }
    list->scrollToEnd(true, false);
    const float offset = list->getRealPoint();
    // Compared before m_lastOffset is overwritten, or the difference would be zero.
    if (std::fabs(offset - m_lastOffset) < kAtEnd) stop(owner);
    m_lastOffset = offset;
}
