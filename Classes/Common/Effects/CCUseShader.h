// An instant action that puts a shader program on its target: the program
// cached under the name (built from "shaders/<name>.fsh" on first use), or
// with an empty name the standard "ShaderPositionTextureColor" program,
// which undoes an earlier effect. Names come from action files and must be
// bare: one holding "/", "\" or ".." is refused (logged) and the target keeps
// its program.
#pragma once

#include <string>

#include "engine/ActionInstant.h"

class CCUseShader : public engine::ActionInstant {
public:
    // Autoreleased; the name may be empty.
    static CCUseShader* create(const std::string& name);

    // True for a name without a folder part or a parent step.
    static bool isBareName(const std::string& name);

    void update(float t) override;
    engine::Object* copy() const override;

    const std::string& getShaderName() const { return m_name; }

private:
    explicit CCUseShader(const std::string& name) : m_name(name) {}

    std::string m_name;
};
