// The texture cache (main thread): textures by key (the full path).
// addImage resolves the name through the search paths and reads only the
// file's header. Under the same root and search paths (Files'
// searchGeneration) a name seen before is answered from the cache and a
// missing one without a new search, its log line written once; absolute
// names are looked for every time. Tests may register sizes by name; a
// registered name needs no file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Texture;

class TextureStore {
public:
    static TextureStore& get();

    // The cached texture (owned by the store, not autoreleased), or a new one
    // from the file's header; null when the file is missing or its header is
    // unreadable (one log line).
    Texture* addImage(const std::string& name);
    // Asynchronous form: the completion runs on the main thread in the next
    // step (through the main-thread queue), also when the texture is cached
    // and also when the file is missing (the callback then gets null).
    // Completions arrive in request order. The target is held weakly: a
    // destroyed target's completion is skipped. The load happens when the
    // completion runs. The member form gets the texture as its Object*.
    void addImageAsync(const std::string& name, Object* target, NotifyFn callback);
    void addImageAsync(const std::string& name, Object* target, std::function<void(Texture*)> callback);
    // Caches a texture made elsewhere under a key (retains it; replaces).
    void addTexture(const std::string& key, Texture* texture);
    // Look-up without loading (the name is resolved like addImage); null when absent.
    Texture* textureForKey(const std::string& name);
    // textureForKey, else addImage when the file exists; null without a log
    // line when neither (a probe for a picture). One search of the folders;
    // a name missing under these search paths is not searched again.
    Texture* textureOrExistingImage(const std::string& name);
    void removeTexture(Texture* texture);
    // Also forgets a miss of the name: the next addImage searches again.
    void removeTextureForKey(const std::string& name);
    // Drops textures nobody else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t textureCount() const;
    std::vector<std::string> keys() const;

    // For tests: the pixel size addImage gives for a name (as passed).
    void registerSize(const std::string& name, int pixelsWide, int pixelsHigh);
    void clearRegisteredSizes();

    // Drops every texture and registered size.
    void resetForTest();

private:
    TextureStore();
    struct Impl;
    Impl* m_impl;
};

}  // namespace engine
