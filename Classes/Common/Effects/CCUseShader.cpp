#include "Common/Effects/CCUseShader.h"

#include "Common/Helpers/ZurEvadi.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ProgramStore.h"

CCUseShader* CCUseShader::create(const std::string& name) {
    CCUseShader* action = new CCUseShader(name);
    action->autorelease();
    return action;
}

bool CCUseShader::isBareName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

void CCUseShader::update(float) {
    if (!m_target) return;
    if (m_name.empty()) {
        m_target->setShaderProgram(
            engine::ProgramStore::get().programForKey(engine::ProgramStore::kPositionTextureColor));
        return;
    }
    if (!isBareName(m_name)) {
        engine::Log::print("CCUseShader::update() refused shader name %s, the node keeps its program",
                           m_name.c_str());
        return;
    }
    ZurEvadi::setNodeShader(m_target, m_name);
}

engine::Object* CCUseShader::copy() const {
    CCUseShader* action = new CCUseShader(m_name);
    action->setTag(m_tag);
    return action;
}
