/*
 * Keeps a program's sources, works out its uniforms from their text and records what is written to
 * them. link() strips comments, finds the uniform declarations and numbers the names, and those
 * numbers are the locations that lookups return. The setters go through record(), which holds the
 * latest value of a location and a bounded list of recent writes. Setting sources again drops the
 * table, so link() must run again before locations can be found.
 */
#include "engine/ShaderProgram.h"

#include <algorithm>
#include <cctype>

#include "engine/GLState.h"
#include "engine/Log.h"

namespace engine {

const char* const ShaderProgram::kAttribNamePosition = "a_position";
const char* const ShaderProgram::kAttribNameColor = "a_color";
const char* const ShaderProgram::kAttribNameTexCoord = "a_texCoord";
const char* const ShaderProgram::kUniformPMatrix = "u_PMatrix";
const char* const ShaderProgram::kUniformMVMatrix = "u_MVMatrix";
const char* const ShaderProgram::kUniformMVPMatrix = "u_MVPMatrix";
const char* const ShaderProgram::kUniformTime = "u_Time";
const char* const ShaderProgram::kUniformTexture0 = "u_Texture0";

namespace {
// The cast is needed because isalnum() is undefined for negative char values.
bool isIdent(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Source without comments.
std::string stripComments(const std::string& src) {
    // A block comment becomes a space so that the words on either side stay apart; an unclosed one
    // swallows the rest of the source. A line comment stops short of its newline.
    std::string out;
    out.reserve(src.size());
    for (size_t i = 0; i < src.size();) {
        if (src.compare(i, 2, "//") == 0) {
            while (i < src.size() && src[i] != '\n') ++i;
        } else if (src.compare(i, 2, "/*") == 0) {
            // The search starts past the opener so that its star cannot also serve in the closer.
            size_t end = src.find("*/", i + 2);
            i = end == std::string::npos ? src.size() : end + 2;
            out += ' ';
        } else {
            out += src[i++];
        }
    }
    return out;
}

// Names of "uniform [precision] type name[, name][[n]];" declarations, in order.
std::vector<std::string> declaredUniforms(const std::string& source) {
    // For "uniform mediump vec2 a, b[4];" the tokens are mediump, vec2, a and b, and only b
    // follows a comma. The first name is the last token before any comma, here a; b is then added
    // for its comma.
    std::string src = stripComments(source);
    std::vector<std::string> names;
    size_t i = 0;
    while ((i = src.find("uniform", i)) != std::string::npos) {
        // Matches whole words, so myuniform and uniforms are passed over.
        bool startOk = i == 0 || !isIdent(src[i - 1]);
        i += 7;
        if (!startOk || (i < src.size() && isIdent(src[i]))) continue;
        size_t end = src.find(';', i);
        if (end == std::string::npos) break;
        // Tokens up to ';': qualifiers and type first, then names.
        std::vector<std::string> tokens;
        std::string cur;
        std::vector<bool> afterComma;
        bool comma = false;
        int bracket = 0;
        // The end position reads as a space, which flushes the last token.
        for (size_t k = i; k <= end; ++k) {
            char c = k < end ? src[k] : ' ';
            // Array sizes are skipped, so b[4] gives just b, and a constant used as a size is not
            // taken for a name.
            if (c == '[') ++bracket;
            if (bracket > 0) {
                if (c == ']') --bracket;
                continue;
            }
            if (isIdent(c)) {
                cur += c;
                continue;
            }
            if (!cur.empty()) {
                tokens.push_back(cur);
                afterComma.push_back(comma);
                comma = false;
                cur.clear();
            }
            if (c == ',') comma = true;
        }
        // The first name follows the type; later ones follow commas.
        size_t firstName = 0;
        for (size_t t = 0; t < tokens.size(); ++t)
            if (afterComma[t])
                break;
            else
                firstName = t;
        // At least one word, the type, must come before the name; a lone word gives none.
        if (!tokens.empty() && firstName >= 1) names.push_back(tokens[firstName]);
        for (size_t t = firstName + 1; t < tokens.size(); ++t)
            if (afterComma[t]) names.push_back(tokens[t]);
        i = end + 1;
    }
    return names;
}
}  // namespace

ShaderProgram* ShaderProgram::create() {
    ShaderProgram* p = new ShaderProgram();
    p->autorelease();
    return p;
}

ShaderProgram* ShaderProgram::createWithSources(const std::string& vertex, const std::string& fragment) {
    ShaderProgram* p = create();
    // An empty source still gives a program here; link() is what refuses it.
    p->initWithSources(vertex, fragment);
    return p;
}

bool ShaderProgram::initWithSources(const std::string& vertex, const std::string& fragment) {
    m_vertex = vertex;
    m_fragment = fragment;
    // Attributes and recorded values stay; reset() is what clears those.
    m_linked = false;
    m_uniforms.clear();
    return !vertex.empty() && !fragment.empty();
}

void ShaderProgram::addAttribute(const std::string& name, int index) {
    m_attributes[name] = index;
}

int ShaderProgram::attributeIndex(const std::string& name) const {
    auto it = m_attributes.find(name);
    return it == m_attributes.end() ? -1 : it->second;
}

bool ShaderProgram::link() {
    m_uniforms.clear();
    m_linked = false;
    if (m_vertex.empty() || m_fragment.empty()) {
        Log::print("ShaderProgram::link() cannot link: empty %s source",
                   m_vertex.empty() ? "vertex" : "fragment");
        return false;
    }
    int next = 0;
    auto declare = [&](const std::string& name) {
        // The number goes up only for a new name, so a uniform declared in both sources shares one
        // location and the numbers have no gaps.
        if (m_uniforms.emplace(name, next).second) ++next;
    };
    // The built-ins come first and take 0 to 4 whether declared or not; the first other name found
    // gets 5.
    for (const char* b :
         {kUniformPMatrix, kUniformMVMatrix, kUniformMVPMatrix, kUniformTime, kUniformTexture0})
        declare(b);
    m_mvLocation = m_uniforms[kUniformMVMatrix];
    for (const std::string& n : declaredUniforms(m_vertex)) declare(n);
    for (const std::string& n : declaredUniforms(m_fragment)) declare(n);
    m_linked = true;
    return true;
}

void ShaderProgram::updateUniforms() {
    m_uniformsLooked = true;
}

int ShaderProgram::getUniformLocation(const std::string& name) const {
    // The result -1 covers both an unlinked program and an unknown name; record() logs a write to
    // it without storing a value.
    if (!m_linked) return -1;
    auto it = m_uniforms.find(name);
    return it == m_uniforms.end() ? -1 : it->second;
}

std::vector<std::string> ShaderProgram::uniformNames() const {
    // Sorting by location gives back the order in which link() declared the names.
    std::vector<std::pair<int, std::string>> byLoc;
    for (const auto& kv : m_uniforms) byLoc.emplace_back(kv.second, kv.first);
    std::sort(byLoc.begin(), byLoc.end());
    std::vector<std::string> out;
    for (auto& p : byLoc) out.push_back(p.second);
    return out;
}

void ShaderProgram::use() {
    m_lastUse = GLState::get().useProgram(this);
}

void ShaderProgram::setUniformsForBuiltins() {
    ++m_builtinUpdates;
    const auto& m = GLState::get().topMatrix();
    // m_mvLocation keeps its number when the link is dropped, so m_linked decides whether it
    // counts.
    setUniformLocationWithMatrix4fv(m_linked ? m_mvLocation : -1, m.data(), 1);
}

void ShaderProgram::record(WriteKind kind, int location, const float* values, size_t count) {
    if (location >= 0) m_values[location].assign(values, values + count);
    // The latest writes only: a program drawn every frame would grow the list
    // without end. The older half goes, its buffers kept for the writes to come.
    if (m_writes.size() >= kWritesKept) {
        // A discarded write hands over its buffer and a new write takes one back, so steady
        // drawing settles into reusing memory.
        for (size_t i = 0; i < kWritesKept / 2; ++i) m_spareValues.push_back(std::move(m_writes[i].values));
        m_writes.erase(m_writes.begin(), m_writes.begin() + static_cast<std::ptrdiff_t>(kWritesKept / 2));
    }
    std::vector<float> kept;
    if (!m_spareValues.empty()) {
        kept = std::move(m_spareValues.back());
        m_spareValues.pop_back();
    }
    kept.assign(values, values + count);
    m_writes.push_back(UniformWrite{kind, location, std::move(kept)});
}

void ShaderProgram::setUniformLocationWith1i(int location, int v) {
    const float values[] = {static_cast<float>(v)};
    record(WriteKind::Int1, location, values, 1);
}
void ShaderProgram::setUniformLocationWith1f(int location, float v) {
    const float values[] = {v};
    record(WriteKind::Float1, location, values, 1);
}
void ShaderProgram::setUniformLocationWith2f(int location, float a, float b) {
    const float values[] = {a, b};
    record(WriteKind::Float2, location, values, 2);
}
void ShaderProgram::setUniformLocationWith4f(int location, float a, float b, float c, float d) {
    const float values[] = {a, b, c, d};
    record(WriteKind::Float4, location, values, 4);
}
void ShaderProgram::setUniformLocationWithMatrix4fv(int location, const float* matrices, unsigned count) {
    // Two matrices make 32 floats; a null pointer records an empty value.
    record(WriteKind::Matrix4, location, matrices, matrices ? 16 * static_cast<size_t>(count) : 0);
}

std::vector<float> ShaderProgram::uniformValue(int location) const {
    auto it = m_values.find(location);
    return it == m_values.end() ? std::vector<float>() : it->second;
}

void ShaderProgram::reset() {
    m_vertex.clear();
    m_fragment.clear();
    m_attributes.clear();
    m_uniforms.clear();
    m_values.clear();
    m_writes.clear();
    m_linked = false;
    m_uniformsLooked = false;
    m_builtinUpdates = 0;
}

}  // namespace engine
