#include "Common/Effects/CCSizeTo.h"

#include "engine/LabelTTF.h"
#include "engine/Node.h"

CCSizeTo* CCSizeTo::create(float duration, const engine::Size2& size) {
    CCSizeTo* a = new CCSizeTo(duration, size);
    a->autorelease();
    return a;
}

CCSizeTo::CCSizeTo(float duration, const engine::Size2& size) : ActionInterval(duration), m_end(size) {}

void CCSizeTo::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    m_label = nullptr;
    if (!target) return;
    m_start = target->getContentSize();
    m_delta = engine::Size2(m_end.width - m_start.width, m_end.height - m_start.height);
    m_label = dynamic_cast<engine::LabelTTF*>(target);
}

void CCSizeTo::update(float t) {
    if (!m_target) return;
    const engine::Size2 size(m_start.width + m_delta.width * t, m_start.height + m_delta.height * t);
    if (m_label)
        m_label->setDimensions(size);
    else
        m_target->setContentSize(size);
}

engine::Object* CCSizeTo::copy() const {
    CCSizeTo* a = new CCSizeTo(static_cast<float>(m_duration), m_end);
    a->setTag(m_tag);
    return a;
}
