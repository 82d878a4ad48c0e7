/*
 * Drives one float uniform of a shader from a start value to an end value. startWithTarget()
 * fetches the program, keeps a reference and looks up the uniform; update() then writes through
 * that stored pair. Without a usable program or uniform the action still runs its time, but
 * update() does nothing.
 */
#include "Common/Effects/BrightnessAction.h"

#include <cmath>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ShaderProgram.h"

const char* const BrightnessAction::kShaderName = "BrightnessVar";
const char* const BrightnessAction::kUniformName = "uf_brightness";

BrightnessAction* BrightnessAction::create(float duration, float start, float end) {
    BrightnessAction* action = new BrightnessAction();
    if (!action->initWithDuration(duration, start, end)) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

BrightnessAction::~BrightnessAction() {
    if (m_program) m_program->release();
}

bool BrightnessAction::initWithDuration(float duration, float start, float end) {
    // A NaN or negative duration counts as 0.
    m_duration = (std::isnan(duration) || duration < 0.f) ? 0.0 : duration;
    m_start = start;
    m_end = end;
    m_delta = end - start;
    return true;
}

void BrightnessAction::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    m_location = -1;
    // A restart gives back the reference from the previous run, so the destructor has at most one
    // to release.
    if (m_program) {
        m_program->release();
        m_program = nullptr;
    }
    if (!target) return;
    engine::ShaderProgram* program = ZurEvadi::createShader(kShaderName);
    if (!program || !program->isLinked()) {
        engine::Log::print("BrightnessAction::startWithTarget() no %s program, the node keeps its own",
                           kShaderName);
        return;
    }
    program->retain();
    m_program = program;
    m_location = program->getUniformLocation(kUniformName);
    target->setShaderProgram(program);
}

void BrightnessAction::update(float t) {
    // Location -1 is GL's answer for a uniform that the program does not have. Going from 1 to 0.5
    // the delta is -0.5, and t = 0.5 sets 0.75.
    if (!m_target || !m_program || m_location == -1) return;
    // Exactly the end value at the last step.
    m_program->setUniformLocationWith1f(m_location, t >= 1.f ? m_end : m_start + m_delta * t);
}

engine::Object* BrightnessAction::copy() const {
    BrightnessAction* action = new BrightnessAction();
    // The copy takes the settings but no program; it fetches its own when started.
    action->initWithDuration(static_cast<float>(m_duration), m_start, m_end);
    action->setTag(m_tag);
    return action;
}
