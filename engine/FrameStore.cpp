/*
 * Keeps sprite frames by name and fills the store from property lists. addFramesFromFile() reads
 * the list and its texture, parseFrames() turns the entries into a Parsed list without touching
 * the store, and addFrames() then stores them one by one through addFrame(). The store and a
 * Parsed list each hold their own reference on their frames, so either may go first. The mutex
 * guards the map alone, and references are dropped after it is unlocked.
 */
#include "engine/FrameStore.h"

#include <mutex>
#include <unordered_map>

#include "engine/Files.h"
#include "engine/Geometry.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/ObjectDict.h"
#include "engine/SpriteFrame.h"
#include "engine/TextValue.h"
#include "engine/Texture.h"
#include "engine/TextureStore.h"

namespace engine {

FrameStore::Parsed& FrameStore::Parsed::operator=(Parsed&& other) noexcept {
    if (this != &other) {
        // The frames held so far are released before the list is replaced. The ones moved in bring
        // along the references the other list held, so nothing is retained here.
        for (auto& f : m_frames) f.second->release();
        m_frames = std::move(other.m_frames);
    }
    return *this;
}

FrameStore::Parsed::~Parsed() {
    for (auto& f : m_frames) f.second->release();
}

void FrameStore::Parsed::add(const std::string& name, SpriteFrame* frame) {
    if (!frame) return;
    frame->retain();
    m_frames.emplace_back(name, frame);
}

struct FrameStore::Impl {
    mutable std::mutex mutex;                              // guards frames
    std::unordered_map<std::string, SpriteFrame*> frames;  // retained
};

FrameStore& FrameStore::get() {
    static FrameStore* instance = new FrameStore();
    return *instance;
}

FrameStore::FrameStore() : m_impl(new Impl()) {}

// The frame comes back without a reference for the caller. A caller that keeps it has to retain
// it, since replacing or removing the name drops the store's own.
SpriteFrame* FrameStore::frameByName(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    auto it = m_impl->frames.find(name);
    return it == m_impl->frames.end() ? nullptr : it->second;
}

void FrameStore::addFrame(SpriteFrame* frame, const std::string& name) {
    ENGINE_ASSERT(MainQueue::isMainThread(), "FrameStore::addFrame() called off the main thread");
    if (!frame) {
        ENGINE_ASSERT(false, "FrameStore::addFrame() null frame");
        return;
    }
    // Retained before the old frame is released, so adding a frame again under its own name cannot
    // drop its last reference in between.
    frame->retain();
    SpriteFrame* old = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        SpriteFrame*& slot = m_impl->frames[name];
        old = slot;
        slot = frame;
    }
    if (old) old->release();
}

void FrameStore::removeFrame(const std::string& name) {
    SpriteFrame* old = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        auto it = m_impl->frames.find(name);
        if (it == m_impl->frames.end()) return;
        old = it->second;
        m_impl->frames.erase(it);
    }
    old->release();
}

void FrameStore::removeAllFrames() {
    std::unordered_map<std::string, SpriteFrame*> doomed;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        // The swap empties the store in one step under the lock. The releases then run without it,
        // so code they set off may take the mutex again.
        doomed.swap(m_impl->frames);
    }
    for (auto& kv : doomed) kv.second->release();
}

size_t FrameStore::frameCount() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->frames.size();
}

namespace {
std::string dirOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// ui/list.plist gives ui/list.png. A dot in a folder name is no extension: a.b/list gives
// a.b/list.png.
std::string stemPng(const std::string& name) {
    size_t slash = name.rfind('/');
    size_t dot = name.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + ".png";
    return name.substr(0, dot) + ".png";
}
}  // namespace

// True means the list and its texture were found, even when no frame was added, as with a list
// that has no frames dictionary.
bool FrameStore::addFramesFromFile(const std::string& plist) {
    ObjectDict* dict = Files::get().readDictionary(plist);
    if (!dict) return false;  // Files logged it
    std::string texture;
    if (ObjectDict* meta = dict->getDict("metadata"))
        if (TextValue* name = meta->getText("textureFileName")) texture = name->getText();
    if (texture.empty()) {
        texture = stemPng(plist);
    } else if (texture[0] != '/') {
        // Next to the list first, then through the search paths.
        std::string beside = dirOf(Files::get().fullPath(plist)) + texture;
        if (Files::get().exists(beside)) texture = beside;
    }
    Texture* t = TextureStore::get().addImage(texture);
    if (!t) {
        Log::print("FrameStore::addFramesFromFile() no texture %s for %s", texture.c_str(), plist.c_str());
        dict->release();
        return false;
    }
    addFramesFromDict(dict, t);
    dict->release();
    return true;
}

bool FrameStore::addFramesFromFile(const std::string& plist, const std::string& textureFile) {
    // The texture comes first here, so when it is missing the list is not read at all.
    Texture* t = TextureStore::get().addImage(textureFile);
    if (!t) {
        Log::print("FrameStore::addFramesFromFile() no texture %s for %s", textureFile.c_str(),
                   plist.c_str());
        return false;
    }
    ObjectDict* dict = Files::get().readDictionary(plist);
    if (!dict) return false;
    addFramesFromDict(dict, t);
    dict->release();
    return true;
}

void FrameStore::addFramesFromDict(ObjectDict* dict, Texture* texture) {
    // The Parsed temporary releases its references at the end of this statement; by then
    // addFrame() has taken the store's own.
    addFrames(parseFrames(dict, texture));
}

FrameStore::Parsed FrameStore::parseFrames(ObjectDict* dict, Texture* texture) {
    Parsed out;
    ObjectDict* frames = dict ? dict->getDict("frames") : nullptr;
    if (!frames) {
        Log::print("FrameStore::parseFrames() no \"frames\" dictionary");
        return out;
    }
    for (const auto& entry : frames->entries()) {
        ObjectDict* fd = dynamic_cast<ObjectDict*>(entry.second);
        TextValue* rectText = fd ? fd->getText("frame") : nullptr;
        if (!rectText) {
            Log::print("FrameStore::parseFrames() frame %s has no \"frame\" rectangle, skipped",
                       entry.first.c_str());
            continue;
        }
        Rect2 rect = parseRect2(rectText->getText());
        Vec2 offset;
        if (TextValue* v = fd->getText("offset")) offset = parseVec2(v->getText());
        bool rotated = false;
        if (TextValue* v = fd->getText("rotated")) rotated = v->boolValue();
        // Stands when the entry has no sourceSize: the size of the rectangle itself.
        Size2 source = rect.size;
        if (TextValue* v = fd->getText("sourceSize")) source = parseSize2(v->getText());
        SpriteFrame* f = new SpriteFrame(texture, rect, rotated, offset, source);
        out.add(entry.first, f);
        // Gives up the reference from new; the one add() took keeps the frame.
        f->release();
    }
    return out;
}

void FrameStore::addFrames(const Parsed& parsed) {
    // A name already in the store gets the new frame. Each add locks separately, so another thread
    // may see the list partly stored.
    for (const auto& f : parsed.frames()) addFrame(f.second, f.first);
}

}  // namespace engine
