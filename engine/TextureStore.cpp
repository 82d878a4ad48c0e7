/*
 * Caches one retained texture per key and answers repeated requests from memory. A request goes
 * through the names already resolved, then the names known to be missing, then the full path, and
 * only then to a registered size or the file's header. The containers share one non-recursive
 * mutex, which is released around path searches and header reads, so methods that lock must not
 * call each other while holding it. Returned pointers carry no reference of their own: a caller
 * that keeps a texture past a removal must retain it.
 */
#include "engine/TextureStore.h"


#include <cctype>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/MissCache.h"
#include "engine/Stage.h"
#include "engine/Texture.h"

namespace engine {

namespace {
// Only s is folded to lower case, so the suffix must be passed in lower case: "A.PNG" ends with
// ".png", but nothing ends with ".PNG".
bool endsWith(const std::string& s, const char* suffix) {
    size_t n = std::char_traits<char>::length(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}
}  // namespace

struct TextureStore::Impl {
    mutable std::mutex mutex;                                    // guards everything below
    std::map<std::string, Texture*> textures;                    // retained, by key
    std::unordered_map<std::string, std::pair<int, int>> sizes;  // by name as passed
    // Names resolved through the search paths, to their keys, for one
    // search generation: a cached texture is found without a file search.
    std::unordered_map<std::string, std::string> resolved;
    uint64_t resolvedGeneration = 0;
    // Names searched for and missing (or unreadable); absolute names are
    // searched every time (downloads land there) and only logged once.
    MissCache misses;
    MissCache loggedAbsolute;
    // Names probed (textureOrExistingImage) and missing, not logged.
    MissCache probed;

    // Call with the mutex held. A changed search generation empties the whole name map, since the
    // same name may now lead to another file. An entry in resolved may outlive its texture: the
    // second look-up then finds nothing and gives null, so the removal methods need not touch
    // resolved.
    Texture* cachedByName(const std::string& name) {
        const uint64_t generation = Files::get().searchGeneration();
        if (generation != resolvedGeneration) {
            resolved.clear();
            resolvedGeneration = generation;
            return nullptr;
        }
        auto r = resolved.find(name);
        if (r == resolved.end()) return nullptr;
        auto it = textures.find(r->second);
        return it == textures.end() ? nullptr : it->second;
    }
    // Answers whether the miss is to be logged (the first one for the name).
    bool noteMiss(const std::string& name) {
        // For an absolute name the result only mutes the log, while a relative name entered in
        // misses also makes addImage return early.
        return isAbsolutePath(name) ? loggedAbsolute.add(name) : misses.add(name);
    }
    static bool isAbsolutePath(const std::string& name) { return !name.empty() && name[0] == '/'; }

    // Call with the mutex held. The new texture is retained before the old one is released, so
    // putting the same texture under its own key again can't drop its count to zero in between.
    void put(const std::string& key, Texture* t) {
        t->retain();
        auto it = textures.find(key);
        if (it != textures.end()) {
            it->second->release();
            it->second = t;
        } else {
            textures.emplace(key, t);
        }
    }
};

// Allocated once and never deleted, so the store remains usable while other static objects are
// being destroyed.
TextureStore& TextureStore::get() {
    static TextureStore* instance = new TextureStore();
    return *instance;
}

TextureStore::TextureStore() : m_impl(new Impl()) {}

void TextureStore::addImageAsync(const std::string& name, Object* target, NotifyFn callback) {
    if (!target || !callback) {
        ENGINE_ASSERT(false, "TextureStore::addImageAsync() null target or callback");
        return;
    }
    // The lambda holds a bare target pointer; the target passed along with it lets the queue skip
    // the call once the object is gone.
    addImageAsync(name, target, [target, callback](Texture* t) { (target->*callback)(t); });
}

void TextureStore::addImageAsync(const std::string& name, Object* target,
                                 std::function<void(Texture*)> callback) {
    if (!callback) {
        ENGINE_ASSERT(false, "TextureStore::addImageAsync() null callback");
        return;
    }
    auto run = [this, name, callback] { callback(addImage(name)); };
    if (target)
        MainQueue::post(target, run);
    else
        MainQueue::post(run);
}

// Relative names may be answered by the two early checks under the first lock; absolute names go
// straight to the path look-up. The lock is taken again for each later step, so iterators from one
// block must not be carried into the next.
Texture* TextureStore::addImage(const std::string& name) {
    ENGINE_ASSERT(MainQueue::isMainThread(), "TextureStore::addImage() called off the main thread");
    if (name.empty()) {
        Log::print("TextureStore::addImage() empty name");
        return nullptr;
    }
    const bool searched = !Impl::isAbsolutePath(name);
    if (searched) {
        // The cache before the disk: a name seen under these search paths.
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        if (Texture* t = m_impl->cachedByName(name)) return t;
        if (m_impl->misses.contains(name)) {
            // Missing, so the key would be the name itself.
            auto it = m_impl->textures.find(name);
            return it == m_impl->textures.end() ? nullptr : it->second;
        }
    }
    std::string key = Files::get().fullPath(name);
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        // Two names that resolve to the same path meet here and share one texture; recording the
        // second name lets its next request stop at cachedByName.
        auto it = m_impl->textures.find(key);
        if (it != m_impl->textures.end()) {
            if (searched) m_impl->resolved[name] = key;
            return it->second;
        }
    }
    int wide = 0, high = 0;
    // The ending decides the kind only for a registered size. On the file path readHeaderSize
    // overwrites it, so a KTX file named "a.png" becomes Kind::Ktx.
    Texture::Kind kind = endsWith(key, ".ktx")   ? Texture::Kind::Ktx
                         : endsWith(key, ".png") ? Texture::Kind::Png
                                                 : Texture::Kind::Other;
    bool known = false;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        // Sizes are looked up by the name as passed, not by the key, so registering "a.png"
        // doesn't cover a request by its full path.
        auto r = m_impl->sizes.find(name);
        if (r != m_impl->sizes.end()) {
            wide = r->second.first;
            high = r->second.second;
            known = true;
        }
    }
    auto noteMiss = [this](const std::string& missing) {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        return m_impl->noteMiss(missing);
    };
    if (!known) {
        std::string head;
        // 64 bytes cover both headers: readHeaderSize needs 24 for PNG and 44 for KTX.
        if (!Files::get().exists(key) || !Files::get().readPrefix(key, 64, head)) {
            if (noteMiss(name)) Log::print("TextureStore::addImage() missing file %s", name.c_str());
            return nullptr;
        }
        if (!Texture::readHeaderSize(head, wide, high, kind)) {
            if (noteMiss(name)) Log::print("TextureStore::addImage() unreadable header in %s", key.c_str());
            return nullptr;
        }
    }
    // The content scale is fixed at this moment; a cached texture keeps it when the stage's factor
    // changes later.
    Texture* t = new Texture(key, wide, high, Stage::get().contentScaleFactor(), kind);
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->put(key, t);
    if (searched) m_impl->resolved[name] = key;
    // The count goes from 1 at creation to 2 in put and back to 1 here, which is the value
    // removeUnusedTextures looks for.
    t->release();  // the store holds it
    return t;
}

void TextureStore::addTexture(const std::string& key, Texture* texture) {
    if (!texture) {
        ENGINE_ASSERT(false, "TextureStore::addTexture() null texture");
        return;
    }
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->put(key, texture);
}

// The second look-up by bare name finds textures that addTexture stored under a key that is no
// path.
Texture* TextureStore::textureForKey(const std::string& name) {
    std::string key = Files::get().fullPath(name);
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    auto it = m_impl->textures.find(key);
    if (it == m_impl->textures.end()) it = m_impl->textures.find(name);
    return it == m_impl->textures.end() ? nullptr : it->second;
}

Texture* TextureStore::textureOrExistingImage(const std::string& name) {
    const bool searched = !Impl::isAbsolutePath(name);
    if (searched) {
        // As addImage: a name seen or missed under these search paths is not searched again.
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        if (Texture* t = m_impl->cachedByName(name)) return t;
        if (m_impl->misses.contains(name) || m_impl->probed.contains(name)) {
            auto it = m_impl->textures.find(name);
            return it == m_impl->textures.end() ? nullptr : it->second;
        }
    }
    // One look-up tells the file's path and whether there is one.
    const std::string found = Files::get().existingPath(name);
    const std::string& key = found.empty() ? name : found;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        auto it = m_impl->textures.find(key);
        if (it == m_impl->textures.end()) it = m_impl->textures.find(name);
        if (it != m_impl->textures.end()) return it->second;
    }
    // Kept in probed rather than misses, so a later addImage of this name still searches and
    // writes its log line.
    if (found.empty()) {
        if (searched) {
            std::lock_guard<std::mutex> lock(m_impl->mutex);
            m_impl->probed.add(name);
        }
        return nullptr;
    }
    // The file exists but isn't cached, so addImage loads it; an unreadable header is still logged
    // there.
    return addImage(name);
}

// Compares pointers, not keys, and drops the first entry found. The release waits until the lock
// is gone, so a destructor never runs under the mutex.
void TextureStore::removeTexture(Texture* texture) {
    if (!texture) return;
    Texture* doomed = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        for (auto it = m_impl->textures.begin(); it != m_impl->textures.end(); ++it)
            if (it->second == texture) {
                doomed = it->second;
                m_impl->textures.erase(it);
                break;
            }
    }
    if (doomed) doomed->release();
}

void TextureStore::removeTextureForKey(const std::string& name) {
    std::string key = Files::get().fullPath(name);
    Texture* doomed = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        // Both are forgotten before the look-up, so this also works for a name with no cached
        // texture.
        m_impl->misses.remove(name);  // the next addImage searches again
        m_impl->probed.remove(name);
        auto it = m_impl->textures.find(key);
        if (it == m_impl->textures.end()) it = m_impl->textures.find(name);
        if (it == m_impl->textures.end()) return;
        doomed = it->second;
        m_impl->textures.erase(it);
    }
    doomed->release();
}

void TextureStore::removeUnusedTextures() {
    std::vector<Texture*> doomed;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        for (auto it = m_impl->textures.begin(); it != m_impl->textures.end();) {
            // A count of 1 is the store's own reference. A texture cached under two keys has at
            // least 2 and stays.
            if (it->second->getReferenceCount() == 1) {
                doomed.push_back(it->second);
                it = m_impl->textures.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (Texture* t : doomed) t->release();
}

void TextureStore::removeAllTextures() {
    std::map<std::string, Texture*> doomed;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        // Swapping leaves the store empty before the first release and keeps the destructors
        // outside the lock.
        doomed.swap(m_impl->textures);
    }
    for (auto& kv : doomed) kv.second->release();
}

size_t TextureStore::textureCount() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->textures.size();
}

std::vector<std::string> TextureStore::keys() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    std::vector<std::string> out;
    for (const auto& kv : m_impl->textures) out.push_back(kv.first);
    return out;
}

void TextureStore::registerSize(const std::string& name, int pixelsWide, int pixelsHigh) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->sizes[name] = {pixelsWide, pixelsHigh};
    // addImage checks misses before sizes, so without this a name missed earlier would still give
    // null despite its new size.
    m_impl->misses.remove(name);
    m_impl->probed.remove(name);
}

void TextureStore::clearRegisteredSizes() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->sizes.clear();
}

void TextureStore::resetForTest() {
    // Both calls lock the mutex themselves and must finish before the lock below, or this thread
    // would deadlock.
    removeAllTextures();
    clearRegisteredSizes();
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->resolved.clear();
    m_impl->misses.clear();
    m_impl->loggedAbsolute.clear();
    m_impl->probed.clear();
}

}  // namespace engine
