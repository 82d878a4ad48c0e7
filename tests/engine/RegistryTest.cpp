/*
 * Exercises the texture and frame stores against fixture files: loading, caching, remembered
 * misses, sizes registered without a file, and frame lists parsed into sprite frames. Names go
 * through the Files search paths to TextureStore, which reads only a header for the size;
 * FrameStore then cuts frames out of such a texture. These stores, the log and the stage are
 * process-wide singletons, so the fixture resets them around each test. Parsing a frame list may
 * happen on a worker thread, while adding the result to the store belongs to the main thread.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/ObjectDict.h"
#include "engine/ReleasePool.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/TextureStore.h"

using engine::FrameStore;
using engine::ObjectDict;
using engine::Rect2;
using engine::Size2;
using engine::SpriteFrame;
using engine::Texture;
using engine::TextureStore;
using engine::Vec2;

namespace {

// Ends in a slash because file names are appended directly, both to read fixtures and to build the
// full paths that texture keys are compared with.
const std::string kRoot = std::string(VOSTREL_FIXTURES) + "/engine/";

class RegistryTest : public ::testing::Test {
protected:
    // The log is cleared last, so that lines written by the resets before it cannot satisfy a
    // later contains() or upset a count().
    void SetUp() override {
        engine::Stage::get().resetForTest();
        engine::Files::get().resetForTest();
        engine::Files::get().setResourceRoot(kRoot);
        TextureStore::get().resetForTest();
        FrameStore::get().resetForTest();
        engine::Log::clear();
    }
    // Frames go before textures because a frame holds a reference to its texture. The pool is
    // drained once both stores have let go, so objects still waiting in it do not reach the next
    // test.
    void TearDown() override {
        FrameStore::get().resetForTest();
        TextureStore::get().resetForTest();
        engine::ReleasePool::drain();
        engine::Stage::get().resetForTest();
    }
};

TEST_F(RegistryTest, TextureSizeComesFromThePngOrKtxHeader) {
    Texture* png = TextureStore::get().addImage("icon.png");
    ASSERT_NE(png, nullptr);
    // The key is the resolved full path, yet the look-ups below succeed with the short name as
    // well.
    EXPECT_EQ(png->getKey(), kRoot + "icon.png");
    EXPECT_EQ(png->getPixelsWide(), 64);
    EXPECT_EQ(png->getPixelsHigh(), 32);
    EXPECT_FALSE(png->hasSeparateAlpha());
    EXPECT_TRUE(png->isAntialiased());
    EXPECT_EQ(TextureStore::get().addImage("icon.png"), png);  // cached
    EXPECT_EQ(TextureStore::get().textureForKey("icon.png"), png);
    // Still 1 after two addImage() calls and a look-up: the one reference is the store's, and
    // callers get a borrowed pointer that they must retain to keep.
    EXPECT_EQ(png->getReferenceCount(), 1);

    // The same call reads the other container format; for this one the separate-alpha flag starts
    // out true, and it can be changed afterwards.
    Texture* ktx = TextureStore::get().addImage("atlas_etc.ktx");
    ASSERT_NE(ktx, nullptr);
    EXPECT_EQ(ktx->getContentSizeInPixels(), Size2(128, 256));
    EXPECT_TRUE(ktx->hasSeparateAlpha());
    ktx->setSeparateAlpha(false);  // tests may override
    EXPECT_FALSE(ktx->hasSeparateAlpha());
}

TEST_F(RegistryTest, MissingFileOrBadHeaderGivesNullAndALogLine) {
    EXPECT_EQ(TextureStore::get().addImage("nope.png"), nullptr);
    EXPECT_TRUE(engine::Log::contains("TextureStore::addImage() missing file nope.png"));
    EXPECT_EQ(TextureStore::get().addImage("broken.png"), nullptr);
    // An existing file that is no picture at all takes the same path as a damaged one: null, and
    // no entry left in the store, as the count of 0 below confirms.
    EXPECT_EQ(TextureStore::get().addImage("common.txt"), nullptr);
    EXPECT_TRUE(engine::Log::contains("TextureStore::addImage() unreadable header"));
    EXPECT_EQ(TextureStore::get().textureCount(), 0u);
    EXPECT_EQ(TextureStore::get().textureForKey("icon.png"), nullptr);  // look-up does not load

    // Header parser edge cases: a zero size and a bad KTX byte order are refused.
    std::string png;
    ASSERT_TRUE(engine::Files::get().read("icon.png", png));
    int w = 0, h = 0;
    Texture::Kind kind;
    std::string zero = png;
    // A PNG starts with an 8-byte signature, a 4-byte chunk length and the 4-byte chunk type, so
    // bytes 16 to 19 are the width and 20 to 23 the height. Clearing the first four gives a width
    // of 0 with the height intact.
    zero[16] = zero[17] = zero[18] = zero[19] = 0;
    EXPECT_FALSE(Texture::readHeaderSize(zero, w, h, kind));
    // The height ends at byte 23, so 24 bytes are the least that can be read; 23 is one short.
    EXPECT_FALSE(Texture::readHeaderSize(png.substr(0, 23), w, h, kind));
    std::string ktx;
    ASSERT_TRUE(engine::Files::get().read("atlas_etc.ktx", ktx));
    // Byte 12 follows the 12-byte KTX identifier and belongs to the endianness word, so the
    // identifier itself still matches and only the byte order check can refuse the data.
    ktx[12] = 9;
    EXPECT_FALSE(Texture::readHeaderSize(ktx, w, h, kind));
}

// Reads by full path, so it works whatever search paths a test has set. A failed ASSERT here
// leaves only this helper, not the calling test; the caller's own checks then fail on the file
// that was not written.
void copyFixture(const std::string& fixture, const std::string& to) {
    std::string bytes;
    ASSERT_TRUE(engine::Files::get().read(kRoot + fixture, bytes));
    std::FILE* f = std::fopen(to.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// A picture or font found missing is not searched for again (nor logged
// again) until the root or the search paths are set; names given with their
// full path are looked for every time (downloads land there).
TEST_F(RegistryTest, MissesAreRememberedUntilTheSearchPathsChange) {
    engine::Files& files = engine::Files::get();
    const std::string later = files.writablePath();
    files.setSearchPaths({"", later});
    TextureStore& store = TextureStore::get();
    // Counts log lines rather than testing for one, since the point is that a repeated miss adds
    // none.
    auto missLines = [](const std::string& name) { return engine::Log::count("missing file " + name); };

    EXPECT_EQ(store.addImage("late.png"), nullptr);
    EXPECT_EQ(store.addImage("late.png"), nullptr);
    EXPECT_EQ(missLines("late.png"), 1u);
    copyFixture("icon.png", later + "late.png");
    // The file exists by now, so a null here can only come from the remembered miss.
    EXPECT_EQ(store.addImage("late.png"), nullptr) << "the miss is remembered";
    EXPECT_EQ(missLines("late.png"), 1u);
    // The list is the same as before: the act of setting it is what forgets the misses, not a
    // difference in its content.
    files.setSearchPaths({"", later});
    Texture* found = store.addImage("late.png");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getKey(), later + "late.png");
    // Removing a name from the store forgets its miss too.
    EXPECT_EQ(store.addImage("dropped.png"), nullptr);
    copyFixture("icon.png", later + "dropped.png");
    // No texture was ever stored under this name; the call still matters, because it lets the next
    // addImage() search again and find the new file.
    store.removeTextureForKey("dropped.png");
    EXPECT_NE(store.addImage("dropped.png"), nullptr);

    const std::string absolute = later + "direct.png";
    EXPECT_EQ(store.addImage(absolute), nullptr);
    EXPECT_EQ(store.addImage(absolute), nullptr);
    // Searching every time does not mean logging every time: two failed look-ups of the full path
    // leave one line.
    EXPECT_EQ(missLines(absolute), 1u);
    copyFixture("icon.png", absolute);
    // Found without touching the search paths or removing the name, unlike the two short names
    // above.
    EXPECT_NE(store.addImage(absolute), nullptr);

    // A registered size still needs no file after a miss.
    EXPECT_EQ(store.addImage("stand_in.png"), nullptr);
    // Registering comes after the failed look-up on purpose: the size has to win over the miss
    // already remembered for that name.
    store.registerSize("stand_in.png", 8, 8);
    EXPECT_NE(store.addImage("stand_in.png"), nullptr);

    EXPECT_EQ(engine::LabelBMFont::create("A", "late.fnt"), nullptr);
    EXPECT_EQ(engine::LabelBMFont::create("A", "late.fnt"), nullptr);
    EXPECT_EQ(engine::Log::count("missing font file late.fnt"), 1u);
    copyFixture("stub.fnt", later + "late.fnt");
    // Fonts keep to the same rule as pictures: the file is there now, but the earlier miss still
    // answers.
    EXPECT_EQ(engine::LabelBMFont::create("A", "late.fnt"), nullptr);
    // The root is set to the value it already had, which is enough to forget the miss. The search
    // paths set above must survive this call, since the font lies in the writable folder.
    files.setResourceRoot(kRoot);
    EXPECT_NE(engine::LabelBMFont::create("A", "late.fnt"), nullptr);
    EXPECT_EQ(engine::Log::count("missing font file late.fnt"), 1u);
}

// A name already loaded under the current search paths comes from the cache
// without a file search: the file may even be gone.
TEST_F(RegistryTest, ACachedPictureIsFoundBeforeAnyFileSearch) {
    engine::Files& files = engine::Files::get();
    const std::string dir = files.writablePath();
    files.setSearchPaths({dir});
    copyFixture("icon.png", dir + "shown.png");
    Texture* t = TextureStore::get().addImage("shown.png");
    ASSERT_NE(t, nullptr);
    // With the file deleted, only the cache can return the same pointer. Once the texture is
    // removed below, the same name has to go to the disk and fails.
    std::remove((dir + "shown.png").c_str());
    EXPECT_EQ(TextureStore::get().addImage("shown.png"), t);
    TextureStore::get().removeTexture(t);
    EXPECT_EQ(TextureStore::get().addImage("shown.png"), nullptr) << "removed: searched again";
}

TEST_F(RegistryTest, RegisteredSizesNeedNoFileAndPointsFollowTheContentScale) {
    // At a scale of 2, one point is two pixels: the 200 x 100 pixel texture measures 100 x 50
    // points. getContentSize() and getRect() answer in points, the InPixels variants in pixels.
    engine::Stage::get().setContentScaleFactor(2.f);
    TextureStore::get().registerSize("virtual/bg.png", 200, 100);
    Texture* t = TextureStore::get().addImage("virtual/bg.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentSizeInPixels(), Size2(200, 100));
    EXPECT_EQ(t->getContentSize(), Size2(100, 50));
    SpriteFrame* whole = SpriteFrame::create(t);
    EXPECT_EQ(whole->getRect(), Rect2(0, 0, 100, 50));
    EXPECT_EQ(whole->getOriginalSizeInPixels(), Size2(200, 100));

    TextureStore::get().removeTextureForKey("virtual/bg.png");
    EXPECT_EQ(TextureStore::get().textureForKey("virtual/bg.png"), nullptr);
    EXPECT_EQ(whole->getTexture(), t);  // the frame keeps its texture alive
    // The store has dropped its reference, so the one left belongs to the frame.
    EXPECT_EQ(t->getReferenceCount(), 1);
}

TEST_F(RegistryTest, FrameListRegistersItsFramesWithRectanglesAndUntrimmedSizes) {
    // Loading the list also loads its texture, which is why textureForKey() below finds atlas.png
    // with no addImage() call in this test.
    ASSERT_TRUE(FrameStore::get().addFramesFromFile("atlas.plist"));
    EXPECT_EQ(FrameStore::get().frameCount(), 2u);  // the entry without a rectangle is skipped
    EXPECT_TRUE(engine::Log::contains("FrameStore::parseFrames() frame no_rect.png"));

    SpriteFrame* bar = FrameStore::get().frameByName("loading_bar.png");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getTexture(), TextureStore::get().textureForKey("atlas.png"));
    EXPECT_EQ(bar->getRectInPixels(), Rect2(2, 4, 100, 20));
    // Equal to the pixel rectangle because the content scale is 1 here; at 2 the two would differ.
    EXPECT_EQ(bar->getRect(), Rect2(2, 4, 100, 20));
    EXPECT_EQ(bar->getOffset(), Vec2(1, -2));
    // The size before trimming: 106 x 24 around a stored rectangle of 100 x 20, with the offset
    // telling how far the trimmed part lies from the centre.
    EXPECT_EQ(bar->getOriginalSize(), Size2(106, 24));
    EXPECT_FALSE(bar->isRotated());

    SpriteFrame* ship = FrameStore::get().frameByName("loading_ship.png");
    ASSERT_NE(ship, nullptr);
    EXPECT_TRUE(ship->isRotated());
    EXPECT_EQ(ship->getOriginalSizeInPixels(), Size2(40, 60));

    // The skipped entry has already left a line, so the log must be emptied before checking that a
    // failed look-up writes none.
    engine::Log::clear();
    EXPECT_EQ(FrameStore::get().frameByName("unknown.png"), nullptr);
    EXPECT_TRUE(engine::Log::texts().empty());  // absence is not logged
}

TEST_F(RegistryTest, FramesFromADictionaryAndATextureAndCacheOperations) {
    ObjectDict* d = engine::Files::get().readDictionary("atlas.plist");
    ASSERT_NE(d, nullptr);
    Texture* ktx = TextureStore::get().addImage("atlas_etc.ktx");
    ASSERT_NE(ktx, nullptr);
    // The texture passed in is the one the frames get, so the same list can serve another picture
    // than the one loaded with it by name. The result does not depend on the dictionary, which is
    // released before the frames are added.
    FrameStore::Parsed parsed = FrameStore::parseFrames(d, ktx);  // may run on a worker
    d->release();
    EXPECT_EQ(FrameStore::get().frameCount(), 0u);
    FrameStore::get().addFrames(parsed);
    ASSERT_NE(FrameStore::get().frameByName("loading_bar.png"), nullptr);
    EXPECT_EQ(FrameStore::get().frameByName("loading_bar.png")->getTexture(), ktx);

    // Replacing a name releases the old frame.
    SpriteFrame* old = FrameStore::get().frameByName("loading_bar.png");
    // Our own reference keeps the old frame alive through the replacement, so that reading its
    // count afterwards is valid. Comparing with the count taken before leaves other holders out of
    // the reckoning.
    old->retain();
    int before = old->getReferenceCount();
    SpriteFrame* whole = SpriteFrame::create(ktx);
    FrameStore::get().addFrame(whole, "loading_bar.png");
    EXPECT_EQ(FrameStore::get().frameByName("loading_bar.png"), whole);
    EXPECT_EQ(old->getReferenceCount(), before - 1);
    old->release();

    FrameStore::get().removeFrame("loading_bar.png");
    FrameStore::get().removeFrame("loading_bar.png");  // absent: no-op
    EXPECT_EQ(FrameStore::get().frameByName("loading_bar.png"), nullptr);
    FrameStore::get().removeAllFrames();
    EXPECT_EQ(FrameStore::get().frameCount(), 0u);
}

TEST_F(RegistryTest, AWorkerParsesAndTheMainThreadAdds) {
    // The texture is loaded here, on the main thread; the worker only reads the dictionary and
    // builds frames around the pointer.
    Texture* t = TextureStore::get().addImage("atlas.png");
    ASSERT_NE(t, nullptr);
    FrameStore::Parsed parsed;
    // Joining at once keeps parsed and t valid for the lambda and means no two threads touch
    // parsed together. If the list cannot be read, parsed stays empty and the size check below
    // fails.
    std::thread([&parsed, t] {
        ObjectDict* d = engine::Files::get().readDictionary("atlas.plist");
        if (!d) return;
        parsed = FrameStore::parseFrames(d, t);
        d->release();
    }).join();
    ASSERT_EQ(parsed.frames().size(), 2u);
    EXPECT_EQ(FrameStore::get().frameCount(), 0u);  // nothing added by the worker
    FrameStore::get().addFrames(parsed);
    EXPECT_EQ(FrameStore::get().frameCount(), 2u);
    EXPECT_EQ(engine::Log::assertCount(), 0);

    // Adding from another thread is a programmer error, reported.
    std::thread([t] {
        // Made with new and given back with release(), so the pool is not involved: an
        // autorelease() off the main thread reports an assert of its own, which would blur the
        // count below.
        SpriteFrame* f = new SpriteFrame(t, Rect2(0, 0, 1, 1), false, Vec2(), Size2(1, 1));
        FrameStore::get().addFrame(f, "late");
        f->release();
    }).join();
    EXPECT_GE(engine::Log::assertCount(), 1);
}

TEST_F(RegistryTest, FrameListWithoutTextureNameUsesItsStemAndFailsCleanly) {
    std::string dir = engine::Files::get().writablePath();
    FILE* f = std::fopen((dir + "icon.plist").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // The list has frames but names no texture, so the picture's name must be derived from the
    // list's own: icon.plist gives icon.png.
    std::fputs(
        "<plist><dict><key>frames</key><dict><key>a</key><dict><key>frame</key>"
        "<string>{{0,0},{8,8}}</string></dict></dict></dict></plist>",
        f);
    std::fclose(f);
    // No icon.png beside it in the writable folder: fails with a log line.
    EXPECT_FALSE(FrameStore::get().addFramesFromFile(dir + "icon.plist"));
    EXPECT_TRUE(engine::Log::contains("FrameStore::addFramesFromFile() no texture"));
    // Through the search paths, "icon.plist" names "icon.png" of the root.
    engine::Files::get().setSearchPaths({"", dir});
    ASSERT_TRUE(FrameStore::get().addFramesFromFile("icon.plist"));
    SpriteFrame* a = FrameStore::get().frameByName("a");
    ASSERT_NE(a, nullptr);
    // List and picture come from different folders: the list from the writable one, the picture
    // from the root. This relies on no icon.png lying in the writable folder; the tests here copy
    // it there only under other names.
    EXPECT_EQ(a->getTexture()->getKey(), kRoot + "icon.png");
    EXPECT_EQ(a->getOriginalSize(), Size2(8, 8));  // no sourceSize: the rectangle's

    EXPECT_FALSE(FrameStore::get().addFramesFromFile("missing.plist"));
}

}  // namespace
