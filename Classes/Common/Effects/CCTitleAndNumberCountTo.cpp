#include "Common/Effects/CCTitleAndNumberCountTo.h"

#include "Common/Effects/CCCountStringTo.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

CCTitleAndNumberCountTo* CCTitleAndNumberCountTo::create(float duration, int start, int end,
                                                         const char* title, bool flag) {
    CCTitleAndNumberCountTo* a = new CCTitleAndNumberCountTo(duration, start, end, title ? title : "", flag);
    a->autorelease();
    return a;
}

CCTitleAndNumberCountTo::CCTitleAndNumberCountTo(float duration, int start, int end, const std::string& title,
                                                 bool flag)
    : ActionInterval(duration), m_end(end), m_start(start), m_flag(flag), m_title(title) {}

std::string CCTitleAndNumberCountTo::titleText(const std::string& title, int n) {
    std::string text = ZurEvadi::stringWithFormat(title.c_str(), n);
    if (text.size() > kMaxTextBytes) {
        text.resize(kMaxTextBytes);
        ZurEvadi::NormalUtf8String(text);
    }
    return text;
}

void CCTitleAndNumberCountTo::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    m_delta = static_cast<long long>(m_end) - m_start;
    m_label = dynamic_cast<engine::LabelTTF*>(target);
    if (target && !m_label)
        engine::Log::print("CCTitleAndNumberCountTo::startWithTarget() target is not a text label");
}

void CCTitleAndNumberCountTo::update(float t) {
    if (!m_target || !m_label) return;
    m_label->setString(titleText(m_title, CCCountStringTo::countAt(m_start, m_delta, t)));
}

engine::Object* CCTitleAndNumberCountTo::copy() const {
    CCTitleAndNumberCountTo* a =
        new CCTitleAndNumberCountTo(static_cast<float>(m_duration), m_start, m_end, m_title, m_flag);
    a->setTag(m_tag);
    return a;
}
