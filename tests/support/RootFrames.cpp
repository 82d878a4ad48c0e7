/*
 * Turns atlas lists into frames in the shared frame store, where code finds them by name. Both
 * list functions run through registerLists and differ only in its replace flag, which decides what
 * happens to a name already in the store. The store outlives each call, so earlier registrations
 * affect later ones.
 */
#include "support/RootFrames.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/ObjectDict.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace rootframes {

void addFrame(const std::string& name, int width, int height) {
    engine::Texture* texture = engine::Texture::create(name, width, height);
    engine::FrameStore::get().addFrame(engine::SpriteFrame::create(texture), name);
}

namespace {

// A name in two of the lists ends with the first list's size when replace is false, the last's
// when true. An unreadable list fails the test, but the rest still load.
void registerLists(std::initializer_list<const char*> lists, bool replace) {
    const std::string root = std::string(VOSTREL_RESOURCE_ROOT) + "/";
    engine::Files& files = engine::Files::get();
    for (const char* list : lists) {
        engine::ObjectDict* dict = files.readDictionary(root + list);
        if (dict == nullptr) {
            ADD_FAILURE() << "no atlas list " << root << list;
            continue;
        }
        // This 2048 x 4096 texture serves only the parse; the frames registered below get their
        // own.
        const engine::FrameStore::Parsed parsed =
            engine::FrameStore::parseFrames(dict, engine::Texture::create(list, 2048, 4096));
        dict->release();
        for (const auto& f : parsed.frames()) {
            if (engine::FrameStore::get().frameByName(f.first)) {
                if (!replace) continue;
                engine::FrameStore::get().removeFrame(f.first);
            }
            // The casts below drop fractions: 33.5 becomes 33.
            const engine::Size2 size = f.second->getOriginalSize();
            engine::Texture* texture =
                engine::Texture::create(f.first, static_cast<int>(size.width), static_cast<int>(size.height));
            engine::FrameStore::get().addFrame(engine::SpriteFrame::create(texture), f.first);
        }
    }
}

}  // namespace

void addAtlasFrames(std::initializer_list<const char*> lists) {
    registerLists(lists, false);
}

void useAtlasFrames(std::initializer_list<const char*> lists) {
    registerLists(lists, true);
}

}  // namespace rootframes
