#include "UI/Dialog/SScale9ButtonItemBase.h"

SScale9ButtonItemBase::SScale9ButtonItemBase(const char* fileName)
    : ListRowBase<SScale9Button>("SScale9ButtonItemBase", fileName) {}

SScale9ButtonItemBase::~SScale9ButtonItemBase() = default;

std::string SScale9ButtonItemBase::Attribute(const char* name) {
    if (!name) return std::string();
    auto it = m_attributes.find(name);
    return it == m_attributes.end() ? std::string() : it->second;
}

void SScale9ButtonItemBase::Attribute(const char* name, const char* value) {
    if (name) m_attributes[name] = value ? value : "";
}

void SScale9ButtonItemBase::setRequestCallBack(engine::Object* target, engine::CallNDFn selector,
                                               void* data) {
    m_requestTarget.reset(target);
    m_requestSelector = selector;
    m_requestData = data;
}

void SScale9ButtonItemBase::RunRequestCallBack() {
    if (!m_requestFlag) return;
    callBack(m_requestTarget, m_requestSelector, m_requestData);
}
