// Animates the brightness of its target: when started it puts a new
// "BrightnessVar" program ("shaders/BrightnessVar.fsh") on the target and
// each step sets its float uniform "uf_brightness" to start + (end - start) t.
// The target keeps the program afterwards, so the last brightness stays.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {
class ShaderProgram;
}

class BrightnessAction : public engine::ActionInterval {
public:
    static const char* const kShaderName;   // "BrightnessVar"
    static const char* const kUniformName;  // "uf_brightness"

    // Autoreleased.
    static BrightnessAction* create(float duration, float start, float end);
    ~BrightnessAction() override;

    bool initWithDuration(float duration, float start, float end);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    engine::Object* copy() const override;

    // The program put on the target at the last start (null when none).
    engine::ShaderProgram* getProgram() const { return m_program; }
    int getUniformLocation() const { return m_location; }

private:
    BrightnessAction() : engine::ActionInterval(0) {}

    engine::ShaderProgram* m_program = nullptr;  // retained
    int m_location = -1;
    float m_start = 0.f;
    float m_end = 0.f;
    float m_delta = 0.f;
};
