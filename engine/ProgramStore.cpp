/*
 * Holds shader programs by key, with one reference per map entry, and builds the two standard ones
 * from the sources below. Whenever an entry is added, replaced or removed, rekey brings the key
 * stored in each program back in line with the map, and only then is the displaced program
 * released. There is no locking, so all calls belong on one thread.
 */
#include "engine/ProgramStore.h"

#include <map>

#include "engine/Log.h"
#include "engine/ShaderProgram.h"

namespace engine {

const char* const ProgramStore::kPositionTextureColor = "ShaderPositionTextureColor";
const char* const ProgramStore::kPositionTextureColorEtc = "ShaderPositionTextureColorEtc";

namespace {
const char* const kVertex =
    "attribute vec4 a_position;\n"
    "attribute vec4 a_color;\n"
    "attribute vec2 a_texCoord;\n"
    "uniform mat4 u_MVPMatrix;\n"
    "varying lowp vec4 v_fragmentColor;\n"
    "varying mediump vec2 v_texCoord;\n"
    "void main() {\n"
    "    gl_Position = u_MVPMatrix * a_position;\n"
    "    v_fragmentColor = a_color;\n"
    "    v_texCoord = a_texCoord;\n"
    "}\n";
const char* const kFragment =
    "varying lowp vec4 v_fragmentColor;\n"
    "varying mediump vec2 v_texCoord;\n"
    "uniform sampler2D u_Texture0;\n"
    "void main() {\n"
    "    gl_FragColor = v_fragmentColor * texture2D(u_Texture0, v_texCoord);\n"
    "}\n";
// Colour comes from the first texture and alpha from the red channel of the second, both sampled
// at the same coordinates; the vertex colour then multiplies all four channels.
const char* const kFragmentEtc =
    "varying lowp vec4 v_fragmentColor;\n"
    "varying mediump vec2 v_texCoord;\n"
    "uniform sampler2D u_Texture0;\n"
    "uniform sampler2D u_alphaTexture;\n"
    "void main() {\n"
    "    vec4 color = texture2D(u_Texture0, v_texCoord);\n"
    "    color.a = texture2D(u_alphaTexture, v_texCoord).r;\n"
    "    gl_FragColor = v_fragmentColor * color;\n"
    "}\n";

// The order matters: attribute locations take effect only at link, so they are bound before it,
// and uniform locations exist only after it. The reset at the start lets an already built program
// go through the same steps again.
void build(ShaderProgram* p, const char* fragment) {
    p->reset();
    p->initWithSources(kVertex, fragment);
    p->addAttribute(ShaderProgram::kAttribNamePosition, ShaderProgram::kAttribPosition);
    p->addAttribute(ShaderProgram::kAttribNameColor, ShaderProgram::kAttribColor);
    p->addAttribute(ShaderProgram::kAttribNameTexCoord, ShaderProgram::kAttribTexCoord);
    p->link();
    p->updateUniforms();
}
}  // namespace

struct ProgramStore::Impl {
    std::map<std::string, ShaderProgram*> programs;  // retained

    // The new program's initial reference passes to the map, so there is no retain here, unlike in
    // addProgram.
    void addDefaults() {
        for (auto def : {std::make_pair(kPositionTextureColor, kFragment),
                         std::make_pair(kPositionTextureColorEtc, kFragmentEtc)}) {
            ShaderProgram* p = new ShaderProgram();
            build(p, def.second);
            // Points the alpha sampler at texture unit 1. Linking sets uniforms back to zero, so
            // this has to follow every build of this program.
            if (def.second == kFragmentEtc)
                p->setUniformLocationWith1i(p->getUniformLocation("u_alphaTexture"), 1);
            ShaderProgram*& slot = programs[def.first];
            ShaderProgram* old = slot;
            slot = p;
            rekey(old);
            if (old) old->release();
        }
    }

    // Gives every program its first key in the map's order; a dropped one
    // (replaced or removed) that the map no longer holds gets none.
    void rekey(ShaderProgram* dropped) {
        if (dropped) dropped->setStoreKey(SharedString());
        for (auto& kv : programs) kv.second->setStoreKey(SharedString());
        for (auto& kv : programs)
            if (kv.second->storeKey().empty()) kv.second->setStoreKey(SharedString(kv.first));
    }
};

ProgramStore& ProgramStore::get() {
    static ProgramStore* instance = new ProgramStore();
    return *instance;
}

ProgramStore::ProgramStore() : m_impl(new Impl()) {
    m_impl->addDefaults();
}

const char* ProgramStore::standardVertexSource() {
    return kVertex;
}
const char* ProgramStore::standardFragmentSource() {
    return kFragment;
}
const char* ProgramStore::standardEtcFragmentSource() {
    return kFragmentEtc;
}

// The pointer is borrowed: a caller that keeps it beyond the entry's life must retain it.
ShaderProgram* ProgramStore::programForKey(const std::string& key) const {
    auto it = m_impl->programs.find(key);
    return it == m_impl->programs.end() ? nullptr : it->second;
}

void ProgramStore::addProgram(ShaderProgram* program, const std::string& key) {
    if (!program) {
        ENGINE_ASSERT(false, "ProgramStore::addProgram() null program");
        return;
    }
    // Retained before the old program is released, so adding the same program again under its own
    // key does not destroy it.
    program->retain();
    ShaderProgram*& slot = m_impl->programs[key];
    ShaderProgram* old = slot;
    slot = program;
    m_impl->rekey(old);
    if (old) old->release();
}

void ProgramStore::removeProgram(const std::string& key) {
    auto it = m_impl->programs.find(key);
    if (it == m_impl->programs.end()) return;
    ShaderProgram* old = it->second;
    m_impl->programs.erase(it);
    // Runs after the erase, so the removed key cannot be chosen again, and before the release,
    // while old is certainly alive.
    m_impl->rekey(old);
    old->release();
}

size_t ProgramStore::programCount() const {
    return m_impl->programs.size();
}

std::vector<std::string> ProgramStore::keys() const {
    std::vector<std::string> out;
    for (const auto& kv : m_impl->programs) out.push_back(kv.first);
    return out;
}

// The objects stay the same, so pointers held elsewhere remain valid. A standard key that has been
// removed is skipped, not added again.
void ProgramStore::reloadDefaultPrograms() {
    if (ShaderProgram* p = programForKey(kPositionTextureColor)) build(p, kFragment);
    if (ShaderProgram* p = programForKey(kPositionTextureColorEtc)) {
        build(p, kFragmentEtc);
        p->setUniformLocationWith1i(p->getUniformLocation("u_alphaTexture"), 1);
    }
}

void ProgramStore::resetForTest() {
    std::map<std::string, ShaderProgram*> doomed;
    doomed.swap(m_impl->programs);
    // Programs that someone else still retains live on after this, so their stored keys are
    // cleared before the map's references go.
    for (auto& kv : doomed) kv.second->setStoreKey(SharedString());
    for (auto& kv : doomed) kv.second->release();
    m_impl->addDefaults();
}

}  // namespace engine
