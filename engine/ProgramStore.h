// The program cache (main thread): programs by key. The two standard
// textured programs are registered, linked, under kPositionTextureColor and
// kPositionTextureColorEtc (for textures with a separate alpha texture).
#pragma once

#include <string>
#include <vector>

namespace engine {

class ShaderProgram;

class ProgramStore {
public:
    static const char* const kPositionTextureColor;     // "ShaderPositionTextureColor"
    static const char* const kPositionTextureColorEtc;  // "ShaderPositionTextureColorEtc"

    static ProgramStore& get();

    // The standard position-texture-colour sources, as text.
    static const char* standardVertexSource();
    static const char* standardFragmentSource();
    static const char* standardEtcFragmentSource();

    // Null when absent.
    ShaderProgram* programForKey(const std::string& key) const;
    // Retains; replaces a program of the same key.
    void addProgram(ShaderProgram* program, const std::string& key);
    void removeProgram(const std::string& key);
    size_t programCount() const;
    std::vector<std::string> keys() const;
    // Rebuilds the standard programs in place (after a context loss).
    void reloadDefaultPrograms();

    // Only the standard programs, freshly built.
    void resetForTest();

private:
    ProgramStore();
    struct Impl;
    Impl* m_impl;
};

}  // namespace engine
