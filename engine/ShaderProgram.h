// A headless GL program record: vertex and fragment sources, attribute
// bindings, a link result, a uniform table and the uniform writes made.
// A uniform has a location (0, 1, ...) only when the sources declare it (or
// it is one of the built-ins below) and the program linked; otherwise -1.
// Main thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/SharedString.h"

namespace engine {

class ShaderProgram : public Object {
public:
    // Standard attribute bindings.
    static constexpr int kAttribPosition = 0;
    static constexpr int kAttribColor = 1;
    static constexpr int kAttribTexCoord = 2;
    static const char* const kAttribNamePosition;  // "a_position"
    static const char* const kAttribNameColor;     // "a_color"
    static const char* const kAttribNameTexCoord;  // "a_texCoord"
    // Built-in uniforms every program has once linked (set by setUniformsForBuiltins).
    static const char* const kUniformPMatrix;    // "u_PMatrix"
    static const char* const kUniformMVMatrix;   // "u_MVMatrix"
    static const char* const kUniformMVPMatrix;  // "u_MVPMatrix"
    static const char* const kUniformTime;       // "u_Time"
    static const char* const kUniformTexture0;   // "u_Texture0"

    enum class WriteKind { Int1, Float1, Float2, Float4, Matrix4 };
    struct UniformWrite {
        WriteKind kind;
        int location;
        std::vector<float> values;
    };

    // Autoreleased, empty.
    static ShaderProgram* create();
    // Autoreleased, with sources (not yet linked).
    static ShaderProgram* createWithSources(const std::string& vertex, const std::string& fragment);

    // Keeps the sources; true when both are non-empty.
    bool initWithSources(const std::string& vertex, const std::string& fragment);
    const std::string& vertexSource() const { return m_vertex; }
    const std::string& fragmentSource() const { return m_fragment; }
    // Its first key in the program store (in the store's key order), or ""
    // when the store does not hold it; kept by the store.
    const SharedString& storeKey() const { return m_storeKey; }
    void setStoreKey(const SharedString& key) { m_storeKey = key; }

    void addAttribute(const std::string& name, int index);
    // The bound index, or -1.
    int attributeIndex(const std::string& name) const;
    const std::map<std::string, int>& attributes() const { return m_attributes; }

    // An empty source fails to link: logged, the program stays unlinked.
    bool link();
    bool isLinked() const { return m_linked; }
    // Looks up the built-in uniforms (recorded).
    void updateUniforms();
    int getUniformLocation(const std::string& name) const;
    std::vector<std::string> uniformNames() const;

    // Makes it the current program (recorded in GLState) and marks it used.
    void use();
    // GLState's use count at the last use; 0 when never used.
    unsigned long lastUseMark() const { return m_lastUse; }
    // Writes the built-in matrices and time (recorded).
    void setUniformsForBuiltins();
    int builtinUpdates() const { return m_builtinUpdates; }

    // Writes are recorded (the latest kWritesKept / 2 at least, up to
    // kWritesKept); a location of -1 is ignored like GL does, but still
    // recorded.
    static constexpr size_t kWritesKept = 1024;
    void setUniformLocationWith1i(int location, int v);
    void setUniformLocationWith1f(int location, float v);
    void setUniformLocationWith2f(int location, float a, float b);
    void setUniformLocationWith4f(int location, float a, float b, float c, float d);
    void setUniformLocationWithMatrix4fv(int location, const float* matrices, unsigned count);
    const std::vector<UniformWrite>& uniformWrites() const { return m_writes; }
    // The last values written to a location (empty when none).
    std::vector<float> uniformValue(int location) const;

    // Back to an empty, unlinked program (for rebuilding after a context loss).
    void reset();

private:
    void record(WriteKind kind, int location, const float* values, size_t count);

    std::string m_vertex;
    std::string m_fragment;
    std::map<std::string, int> m_attributes;
    std::map<std::string, int> m_uniforms;  // name -> location
    std::map<int, std::vector<float>> m_values;
    std::vector<UniformWrite> m_writes;
    std::vector<std::vector<float>> m_spareValues;  // buffers of writes dropped from m_writes
    int m_mvLocation = -1;                          // the model-view matrix's, once linked
    bool m_linked = false;
    bool m_uniformsLooked = false;
    int m_builtinUpdates = 0;
    unsigned long m_lastUse = 0;
    SharedString m_storeKey;
};

}  // namespace engine
