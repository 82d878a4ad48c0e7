/*
 * Puts a greyscale program on the sprite inside the initWithTexture() override; the two factories
 * do no shader work and rely on the inherited initialisers to arrive there. The program is built
 * in the order GL asks for: sources, attribute locations, link, uniforms.
 */
#include "Common/Effects/BYGraySprite.h"

#include "engine/GLState.h"
#include "engine/Log.h"
#include "engine/ProgramStore.h"
#include "engine/ShaderProgram.h"

// The weights add up to 1, so white stays white, while pure red gives 0.299 in all three channels.
// GL ES has no default float precision in fragment shaders, hence the guarded precision line.
const char* const BYGraySprite::kGreyFragment =
    "#ifdef GL_ES\n"
    "precision mediump float;\n"
    "#endif\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_Texture0;\n"
    "void main() {\n"
    "    vec4 c = texture2D(u_Texture0, v_texCoord);\n"
    "    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));\n"
    "    gl_FragColor = vec4(grey, grey, grey, 1.0);\n"
    "}\n";

namespace {

// Logs and nothing more: an error found here does not make initWithTexture() return false.
void checkGLError(const char* step) {
    const unsigned error = engine::GLState::get().getError();
    if (error != engine::GLState::kNoError)
        engine::Log::print("BYGraySprite::initWithTexture() OpenGL error 0x%04X after %s", error, step);
}

}  // namespace

BYGraySprite* BYGraySprite::create(const std::string& fileName) {
    return engine::createAutoreleased<BYGraySprite>(
        [&](BYGraySprite* s) { return s->initWithFile(fileName); });
}

BYGraySprite* BYGraySprite::createWithSpriteFrameName(const std::string& frameName) {
    return engine::createAutoreleased<BYGraySprite>(
        [&](BYGraySprite* s) { return s->initWithSpriteFrameName(frameName); });
}

bool BYGraySprite::initWithTexture(engine::Texture* texture, const engine::Rect2& rect, bool rotated) {
    if (!engine::Sprite::initWithTexture(texture, rect, rotated)) return false;

    engine::ShaderProgram* program = engine::ShaderProgram::create();
    program->initWithSources(engine::ProgramStore::standardVertexSource(), kGreyFragment);
    checkGLError("the sources");
    // Attribute locations take effect at link time, so they are set before link().
    program->addAttribute(engine::ShaderProgram::kAttribNamePosition, engine::ShaderProgram::kAttribPosition);
    program->addAttribute(engine::ShaderProgram::kAttribNameColor, engine::ShaderProgram::kAttribColor);
    program->addAttribute(engine::ShaderProgram::kAttribNameTexCoord, engine::ShaderProgram::kAttribTexCoord);
    checkGLError("the attributes");
    program->link();
    checkGLError("the link");
    // Uniform locations exist once the program is linked, so this cannot move above link().
    program->updateUniforms();
    checkGLError("the uniforms");
    // The sprite holds the only reference once the pool drains.
    setShaderProgram(program);
    return true;
}
