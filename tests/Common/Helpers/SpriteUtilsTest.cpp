/*
 * Exercises the ZurEvadi helpers: picture lookup with its fallback, numbered frames and
 * animations, table-driven effect sprites, and moves. The tests run against the engine's shared
 * stores, search paths, log and stage, so the base fixture resets that state before each test.
 * Pictures are mostly registered by name and size; a test writes a real file only when searching
 * the disk is what it checks. Effects and moves need a node below a running scene, and time passes
 * only when a test steps the stage. EffectTest builds on the base fixture by adding the packed
 * effect table, its pictures and such a node.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Common/Effects/BaseAnimate.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "SourceCtrl/FileInfo.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/ActionAnimate.h"
#include "engine/ActionCall.h"
#include "engine/ActionMoveBy.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/Log.h"
#include "engine/ObjectArray.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/TextureStore.h"
#include "support/EngineReset.h"

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string rather
// than an error, because the stream iterators then meet their end at once; a wrong fixture name
// therefore shows up later, in the test that uses the bytes.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(VOSTREL_FIXTURES) + "/sprites/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held; binary mode keeps the bytes as they are on every platform. The
// helper has to return void because ASSERT_NE leaves by a plain return, and that return ends only
// this helper: the calling test goes on after a failed open.
void writeFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The key a texture loaded for `name` ends with.
bool textureIs(const engine::SpriteFrame* frame, const std::string& name) {
    // A null frame or a frame without a texture counts as no match, so callers may pass a lookup
    // result unchecked. The size test must come before the subtraction, which is unsigned and
    // would wrap for a key shorter than the name. Only the tail is compared: "close.png" (9
    // characters) would also match the key "icon_close.png" (14), from position 5 on.
    if (!frame || !frame->getTexture()) return false;
    const std::string& key = frame->getTexture()->getKey();
    return key.size() >= name.size() && key.compare(key.size() - name.size(), name.size(), name) == 0;
}

// Base for all tests here. The stores it reaches are shared by the whole process, so frames,
// textures and log lines would carry over between tests without the guard member and SetUp.
class SpriteUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SourceCtrl::releaseSourceCtrl();
        engine::Files& files = engine::Files::get();
        // With the writable folder as the only search path, a test decides by writeFile alone
        // which files can be found. Setting the paths also makes the engine forget names it failed
        // to find, which some tests below use on purpose.
        files.setSearchPaths({files.writablePath()});
        CCGetCurrentLanguage();
        CCSetCurrentLanguage(0);
        // Cleared last, so that messages from the set-up steps above cannot satisfy or spoil a
        // test's log checks.
        engine::Log::clear();
    }
    void TearDown() override {
        SourceCtrl::releaseSourceCtrl();
        engine::ReleasePool::drain();
    }

    static engine::TextureStore& textures() { return engine::TextureStore::get(); }
    static engine::FrameStore& frames() { return engine::FrameStore::get(); }

    // Picture names that load without a file.
    static void registerPictures(const std::vector<std::string>& names) {
        // The size is part of the contract with the tests: expected rectangles and content sizes
        // of (32, 16) come from here, and the real fixture picture is told apart by its different
        // size.
        for (const std::string& n : names) textures().registerSize(n, 32, 16);
    }

    // The effect table packed as the English language pack.
    static void installEffectTable() {
        // The entry path inside the pack has to stay as it is, because the table is looked up by
        // it. EffectTest writes the pack after the base SetUp and before it asks for an effect.
        const std::string pack =
            FileInfo::writePack({{"xml/base/FightAnimation.xml", fixture("FightAnimation.xml")}});
        writeFile(engine::Files::get().writablePath() + "PackFile_en.pak", pack);
    }

    // A running scene with one plain parent node.
    engine::Node* runningParent() {
        // Actions advance through Stage::step, which works on the running scene, so the scene is
        // handed to the stage and the parent is hung below it. The caller gets a plain pointer and
        // must not release it; the scene holds the node.
        engine::Scene* scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        engine::Node* parent = engine::Node::create();
        scene->addChild(parent);
        return parent;
    }

    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it encloses
    // everything a test does, including the final drain of the release pool.
    engine::testing::EngineGuard m_guard;
};

// ---- frames and sprites by name ----------------------------------------------

TEST_F(SpriteUtilsTest, IconFrameComesFromCacheThenImageThenFallback) {
    // Each name can be answered by one source only: "cached.png" has a frame but no picture,
    // "real.png" a picture but no frame, and "missing.png" neither, which leaves the fallback
    // picture.
    registerPictures({"icon_close.png", "real.png"});
    engine::Texture* other = textures().addImage("icon_close.png");
    engine::SpriteFrame* cached = engine::SpriteFrame::create(other, engine::Rect2(1, 2, 3, 4));
    frames().addFrame(cached, "cached.png");

    EXPECT_EQ(cached, ZurEvadi::createIconSprite("cached.png"));

    engine::SpriteFrame* real = ZurEvadi::createIconSprite("real.png");
    ASSERT_NE(nullptr, real);
    EXPECT_TRUE(textureIs(real, "real.png"));
    EXPECT_EQ(engine::Rect2(0, 0, 32, 16), real->getRect());
    // The frame made from the picture was stored under the requested name, so the next request
    // gets the same object from the frame store.
    EXPECT_EQ(real, frames().frameByName("real.png"));

    // The fallback frame covers the whole fallback picture but is stored under the name that was
    // asked for. Later requests for "missing.png" therefore stop at the frame store.
    engine::SpriteFrame* missing = ZurEvadi::createIconSprite("missing.png");
    ASSERT_NE(nullptr, missing);
    EXPECT_TRUE(textureIs(missing, "icon_close.png"));
    EXPECT_EQ(engine::Rect2(0, 0, 32, 16), missing->getRect());
    EXPECT_EQ(missing, frames().frameByName("missing.png"));
    // The fallback texture is not switched away from its filtering.
    EXPECT_TRUE(missing->getTexture()->isAntialiased());
}

TEST_F(SpriteUtilsTest, MissingIconKeepsFallbackUntilItsFrameIsRemoved) {
    registerPictures({"icon_close.png"});
    engine::SpriteFrame* first = ZurEvadi::createIconSprite("picture.png");
    ASSERT_NE(nullptr, first);
    EXPECT_TRUE(textureIs(first, "icon_close.png"));

    // The file appears; the cached fallback still answers, without a search.
    writeFile(engine::Files::get().writablePath() + "picture.png", fixture("picture.png"));
    // The first request logged its miss. Emptying the log here means that any line found below
    // must come from the second request.
    engine::Log::clear();
    EXPECT_EQ(first, ZurEvadi::createIconSprite("picture.png"));
    EXPECT_TRUE(engine::Log::texts().empty());
    // Shows that the new file was not even loaded, rather than loaded and ignored.
    EXPECT_EQ(nullptr, textures().textureForKey("picture.png"));

    // Without its frame the name is still a remembered miss: the fallback
    // again, with no search and no log line, until the search paths are set.
    frames().removeFrame("picture.png");
    engine::SpriteFrame* again = ZurEvadi::createIconSprite("picture.png");
    EXPECT_TRUE(textureIs(again, "icon_close.png"));
    EXPECT_TRUE(engine::Log::texts().empty());

    // Both steps are needed. The request above stored the fallback frame again, and that frame
    // would answer first; without it the remembered miss would still hold until the paths are set,
    // even to the same folder.
    frames().removeFrame("picture.png");
    engine::Files::get().setSearchPaths({engine::Files::get().writablePath()});
    engine::SpriteFrame* real = ZurEvadi::createIconSprite("picture.png");
    ASSERT_NE(nullptr, real);
    EXPECT_TRUE(textureIs(real, "picture.png"));
    // The fixture picture is 16 x 8 while the registered fallback is 32 x 16, so the size also
    // proves which picture was loaded.
    EXPECT_EQ(engine::Size2(16, 8), real->getOriginalSize());
}

// Neither the picture nor the fallback exists (a screen built before its
// pictures): each name is searched for and logged once, however often asked.
TEST_F(SpriteUtilsTest, MissingIconAndFallbackAreSearchedAndLoggedOnce) {
    // Two names over three rounds make six requests, and each of them also wants the fallback.
    // Exactly one log line per name, the fallback included, shows that a failed search is
    // remembered.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(nullptr, ZurEvadi::createIconSprite("absent.png"));
        EXPECT_EQ(nullptr, ZurEvadi::createIconSprite("also_absent.png"));
        // Written after the first round, so the two later rounds could find the file if they
        // searched again.
        if (i == 0) writeFile(engine::Files::get().writablePath() + "absent.png", fixture("picture.png"));
    }
    EXPECT_EQ(1u, engine::Log::count("missing file absent.png"));
    EXPECT_EQ(1u, engine::Log::count("missing file also_absent.png"));
    EXPECT_EQ(1u, engine::Log::count("missing file icon_close.png"));
    EXPECT_EQ(nullptr, textures().textureForKey("absent.png")) << "the file that appeared was not searched for";
}

TEST_F(SpriteUtilsTest, IconFrameWithoutFallbackImage) {
    // Only a cached fallback frame: it is answered, nothing is cached.
    registerPictures({"atlas.png"});
    // Here "icon_close.png" exists as a frame only, cut from another picture. It is handed out as
    // it is, unlike a fallback picture, which gets a new frame stored under the requested name.
    engine::SpriteFrame* close =
        engine::SpriteFrame::create(textures().addImage("atlas.png"), engine::Rect2(0, 0, 8, 8));
    frames().addFrame(close, "icon_close.png");
    EXPECT_EQ(close, ZurEvadi::createIconSprite("missing.png"));
    EXPECT_EQ(nullptr, frames().frameByName("missing.png"));

    // With the frame gone there is no fallback of either kind, and the result is null. Callers
    // therefore have to be ready for a null frame.
    frames().removeAllFrames();
    EXPECT_EQ(nullptr, ZurEvadi::createIconSprite("missing.png"));
}

TEST_F(SpriteUtilsTest, CreateSpriteFallsBackAndCachesNothing) {
    registerPictures({"real.png", "atlas.png"});
    engine::SpriteFrame* cached =
        engine::SpriteFrame::create(textures().addImage("atlas.png"), engine::Rect2(2, 2, 6, 4));
    frames().addFrame(cached, "cached.png");
    // Taken after the test's own frame went in, so that any frame stored by createSprite would
    // show up in the count at the end.
    const size_t frameCount = frames().frameCount();

    engine::Sprite* fromFrame = ZurEvadi::createSprite("cached.png");
    ASSERT_NE(nullptr, fromFrame);
    EXPECT_EQ(cached, fromFrame->displayFrame());

    engine::Sprite* fromImage = ZurEvadi::createSprite("real.png");
    ASSERT_NE(nullptr, fromImage);
    // The store returns the same texture for a name it already holds, so comparing pointers proves
    // that the sprite uses the stored picture.
    EXPECT_EQ(textures().addImage("real.png"), fromImage->getTexture());
    EXPECT_EQ(engine::Size2(32, 16), fromImage->getContentSize());

    // No fallback at all yet.
    EXPECT_EQ(nullptr, ZurEvadi::createSprite("missing.png"));
    EXPECT_TRUE(engine::Log::contains("ZurEvadi::createSprite() no picture for missing.png"));

    // A fallback frame only, then a fallback image (which wins).
    engine::SpriteFrame* closeFrame =
        engine::SpriteFrame::create(textures().addImage("atlas.png"), engine::Rect2(0, 0, 3, 3));
    frames().addFrame(closeFrame, "icon_close.png");
    engine::Sprite* viaFrame = ZurEvadi::createSprite("missing.png");
    ASSERT_NE(nullptr, viaFrame);
    EXPECT_EQ(closeFrame, viaFrame->displayFrame());

    // Registering the picture takes effect at once, although "missing.png" was asked for earlier
    // without it. The fallback frame is still in the store, so this request has both kinds to
    // choose from.
    registerPictures({"icon_close.png"});
    engine::Sprite* viaImage = ZurEvadi::createSprite("missing.png");
    ASSERT_NE(nullptr, viaImage);
    EXPECT_EQ(textures().addImage("icon_close.png"), viaImage->getTexture());

    EXPECT_EQ(frameCount + 1, frames().frameCount());  // only the test's own icon_close frame
    EXPECT_EQ(nullptr, frames().frameByName("missing.png"));
    EXPECT_EQ(nullptr, frames().frameByName("real.png"));
}

TEST_F(SpriteUtilsTest, SpriteExistsForCachedFramesAndLoadableImages) {
    registerPictures({"real.png", "icon_close.png"});
    // There is no picture called "framed.png", so only the frame store can answer for it.
    frames().addFrame(engine::SpriteFrame::create(textures().addImage("real.png")), "framed.png");
    EXPECT_TRUE(ZurEvadi::isSpriteExit("framed.png"));
    EXPECT_TRUE(ZurEvadi::isSpriteExit("real.png"));
    EXPECT_FALSE(ZurEvadi::isSpriteExit("missing.png"));  // the fallback does not count
    EXPECT_FALSE(ZurEvadi::isSpriteExit(""));
    EXPECT_FALSE(engine::Log::contains("missing.png"));  // a probe, not a missing file
    // A picture file in the searched folder, not loaded yet, is loaded by the question.
    writeFile(engine::Files::get().writablePath() + "ondisk.png", fixture("pixels.png"));
    // Checked before the question is asked, so that the texture found afterwards can only come
    // from isSpriteExit. The call is thus not a pure query: it leaves the picture loaded.
    EXPECT_EQ(nullptr, textures().textureForKey("ondisk.png"));
    EXPECT_TRUE(ZurEvadi::isSpriteExit("ondisk.png"));
    EXPECT_NE(nullptr, textures().textureForKey("ondisk.png"));
    // A miss holds until the search paths are set again.
    engine::Files& files = engine::Files::get();
    EXPECT_FALSE(ZurEvadi::isSpriteExit("later.png"));
    writeFile(files.writablePath() + "later.png", fixture("pixels.png"));
    files.setSearchPaths({files.writablePath()});
    EXPECT_TRUE(ZurEvadi::isSpriteExit("later.png"));
}

TEST_F(SpriteUtilsTest, FrameRectPlacesTrimmedPartInsideUntrimmedSize) {
    // The rectangle is the stored part's place inside the untrimmed size. The centre is half the
    // untrimmed size plus the offset: (20 + 4, 15 - 2) = (24, 13). Taking away half the stored
    // size, (10, 5), gives the origin (14, 8). At scale 2 all pixel values are halved first: (12,
    // 6.5) less (5, 2.5) gives (7, 4).
    struct Case {
        float scale;
        engine::Rect2 expected;
    };
    // Pixels: stored 20 x 10, offset (4, -2), untrimmed 40 x 30.
    const Case cases[] = {
        {1.f, engine::Rect2(14, 8, 20, 10)},  // centre (24, 13)
        {2.f, engine::Rect2(7, 4, 10, 5)},    // centre (12, 6.5)
    };
    for (const Case& c : cases) {
        // The stage and the texture get the same scale before the frame is made from pixel values;
        // the expected rectangles are in scaled units.
        engine::Stage::get().setContentScaleFactor(c.scale);
        engine::Texture* texture = engine::Texture::create("atlas.png", 64, 64, c.scale);
        engine::SpriteFrame* frame = engine::SpriteFrame::createWithPixels(
            texture, engine::Rect2(10, 10, 20, 10), false, engine::Vec2(4, -2), engine::Size2(40, 30));
        EXPECT_EQ(c.expected, ZurEvadi::spriteFrameRect(frame)) << c.scale;
    }
    // A null frame gives an empty rectangle and a log line, so a caller cannot tell it from an
    // empty frame by the result alone.
    EXPECT_EQ(engine::Rect2(), ZurEvadi::spriteFrameRect(nullptr));
    EXPECT_TRUE(engine::Log::contains("ZurEvadi::spriteFrameRect() null frame"));
}

TEST_F(SpriteUtilsTest, ResourceIcons) {
    // Type 1 and the unknown types share one file name, so only the flag tells a known type from
    // the default.
    struct Case {
        int type;
        const char* file;
        bool found;
    };
    const Case cases[] = {
        {0, "resource_gold_big.png", true},       {1, "resource_mallpoint_big.png", true},
        {2, "resource_metal_big.png", true},      {3, "resource_he3_big.png", true},
        {4, "resource_vouchers_big.png", true},   {5, "resource_mallpoint_big.png", false},
        {7, "resource_mallpoint_big.png", false}, {-1, "resource_mallpoint_big.png", false},
    };
    for (const Case& c : cases) {
        bool found = false;
        EXPECT_STREQ(c.file, ZurEvadi::getResourceIcon(c.type, found)) << c.type;
        EXPECT_EQ(c.found, found) << c.type;
        // The function sets the flag for a known type and otherwise leaves it alone. For type 5 a
        // flag that starts false stays false, and one that starts true stays true, so a caller has
        // to set it to false before the call.
        bool untouched = true;
        ZurEvadi::getResourceIcon(c.type, untouched);
        EXPECT_TRUE(untouched) << c.type;  // never cleared
    }
}

// ---- numbered frames and animations -------------------------------------------

TEST_F(SpriteUtilsTest, FramesWithPrefixAskForNumberedNamesInOrder) {
    // Numbers 04 and 08 are left out and there is no fallback picture, so a request for a wrong
    // number would shorten the list instead of passing unnoticed.
    registerPictures({"boom_01.png", "boom_02.png", "boom_03.png", "boom_05.png", "boom_06.png",
                      "boom_07.png", "boom_09.png", "boom_10.png", "boom_100.png"});
    struct Case {
        int count;
        int first;
        std::vector<std::string> names;
    };
    // A first number below 1 counts as 1, so -4 with a count of 2 gives 01 and 02. Numbers are
    // padded to two digits and grow when needed: 09, 10, 100. A count of zero or less gives an
    // empty list, not null.
    const Case cases[] = {
        {3, 0, {"boom_01.png", "boom_02.png", "boom_03.png"}},
        {3, 5, {"boom_05.png", "boom_06.png", "boom_07.png"}},
        {2, -4, {"boom_01.png", "boom_02.png"}},
        {2, 9, {"boom_09.png", "boom_10.png"}},
        {1, 100, {"boom_100.png"}},
        {0, 1, {}},
        {-2, 1, {}},
    };
    for (const Case& c : cases) {
        engine::ObjectArray* list = ZurEvadi::spriteFramesWithPrefix("boom", c.count, c.first);
        ASSERT_NE(nullptr, list);
        ASSERT_EQ(c.names.size(), list->count()) << c.first;
        for (size_t i = 0; i < c.names.size(); ++i) {
            auto* frame = static_cast<engine::SpriteFrame*>(list->at(i));
            EXPECT_TRUE(textureIs(frame, c.names[i])) << c.names[i];
            EXPECT_EQ(frame, frames().frameByName(c.names[i]));
        }
    }
    // The index counts from 0 while the file names count from 1, so index 1 means "boom_02.png".
    EXPECT_EQ(frames().frameByName("boom_02.png"), ZurEvadi::spriteFrameByPrefixAndIndex("boom", 1));
}

TEST_F(SpriteUtilsTest, FramesWithPrefixStopAtFirstFrameThatCannotBeHad) {
    registerPictures({"boom_01.png", "boom_02.png", "boom_04.png"});  // no fallback picture
    // Four frames are asked for, but number 3 cannot be had, so the list ends after two, even
    // though number 4 exists. Callers must use the list's own count and not the one they asked
    // for.
    engine::ObjectArray* list = ZurEvadi::spriteFramesWithPrefix("boom", 4, 1);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(2u, list->count());
    EXPECT_TRUE(engine::Log::contains("ZurEvadi::spriteFramesWithPrefix() Error: boom, 3"));
    EXPECT_EQ(nullptr, frames().frameByName("boom_04.png"));  // not asked for

    // With the fallback picture a gap is filled by it.
    registerPictures({"icon_close.png"});
    // Now 01 and 02 come first, the fallback stands in for 03 at position 2, and the real 04
    // follows at position 3. The earlier failure for 03 does not block the fallback.
    list = ZurEvadi::spriteFramesWithPrefix("boom", 4, 1);
    ASSERT_EQ(4u, list->count());
    EXPECT_TRUE(textureIs(static_cast<engine::SpriteFrame*>(list->at(2)), "icon_close.png"));
    EXPECT_TRUE(textureIs(static_cast<engine::SpriteFrame*>(list->at(3)), "boom_04.png"));
}

TEST_F(SpriteUtilsTest, OverlongPrefixGivesNoFrame) {
    registerPictures({"icon_close.png"});
    const std::string prefix(505, 'p');  // 505 + "_01.png" = 512 bytes, one too many
    EXPECT_TRUE(ZurEvadi::frameFileName(prefix, 1).empty());
    EXPECT_EQ(nullptr, ZurEvadi::spriteFrameByPrefixAndIndex(prefix, 0));
    EXPECT_EQ(nullptr, ZurEvadi::animateWithPrefixAndDelay(prefix, 2, 0.1f));
    // The fallback picture is available, yet a name that is too long is not replaced by it: the
    // lookup ends before any frame is made or stored.
    EXPECT_EQ(0u, frames().frameCount());
    const std::string fits(504, 'p');
    // 504 characters plus the 7 of "_01.png" make 511, the longest name accepted.
    EXPECT_EQ(511u, ZurEvadi::frameFileName(fits, 1).size());
}

TEST_F(SpriteUtilsTest, AnimationDelayPerFrameOrTotal) {
    registerPictures({"boom_01.png", "boom_02.png", "boom_03.png", "boom_04.png"});
    // With total set, the delay is shared among the frames: 1 s over 4 frames is 0.25 s each.
    // Otherwise it applies to each frame: 4 x 0.1 s = 0.4 s. The duration includes the loops, so 3
    // loops of 4 x 0.25 s last 3 s.
    struct Case {
        float delay;
        bool total;
        unsigned loops;
        float perFrame;
        double duration;
    };
    const Case cases[] = {
        {1.f, true, 1, 0.25f, 1.0},
        {0.1f, false, 1, 0.1f, 0.4},
        {1.f, true, 3, 0.25f, 3.0},
        {-1.f, false, 1, 0.f, 0.0},  // a negative delay plays at once, not forever
    };
    for (const Case& c : cases) {
        engine::ActionAnimate* a =
            ZurEvadi::animateWithPrefixAndDelay("boom", 4, c.delay, c.total, c.loops, 1);
        ASSERT_NE(nullptr, a);
        EXPECT_EQ(4u, a->getFrames().size());
        EXPECT_FLOAT_EQ(c.perFrame, a->getDelayPerFrame()) << c.delay;
        EXPECT_EQ(c.loops, a->getLoops());
        EXPECT_NEAR(c.duration, a->getDuration(), 1e-6);
        EXPECT_TRUE(a->isFinite());
    }
    // Total over the frames found, not the frames asked for.
    engine::ActionAnimate* shorter = ZurEvadi::animateWithPrefixAndDelay("boom", 8, 1.f, true, 1, 3);
    // Eight frames are asked for from number 3, but only 03 and 04 exist. The 1 s is split over
    // those two, giving 0.5 s each; dividing by the eight requested would give 0.125 s.
    ASSERT_NE(nullptr, shorter);
    EXPECT_EQ(2u, shorter->getFrames().size());
    EXPECT_FLOAT_EQ(0.5f, shorter->getDelayPerFrame());

    // Without a single frame the result is null, whether the pictures are missing or the count is
    // 0, and not an animation with no frames.
    EXPECT_EQ(nullptr, ZurEvadi::animateWithPrefixAndDelay("none", 3, 1.f, true, 1, 1));
    EXPECT_EQ(nullptr, ZurEvadi::animateWithPrefixAndDelay("boom", 0, 1.f, true, 1, 1));
}

// ---- the effect sprite -------------------------------------------------------

TEST_F(SpriteUtilsTest, EffectSpriteStartsOnNullFrame) {
    // Creation fails as a whole when neither the start frame nor a fallback can be had, so create
    // can return null and its callers must check.
    EXPECT_EQ(nullptr, BaseAnimate::create());  // no picture at all
    EXPECT_TRUE(engine::Log::contains("BaseAnimate::init() no frame for NullFrame.png"));

    registerPictures({"icon_close.png"});
    BaseAnimate* fallback = BaseAnimate::create();
    ASSERT_NE(nullptr, fallback);
    EXPECT_TRUE(textureIs(fallback->displayFrame(), "icon_close.png"));

    // Empties the store so that the frame added below is the only one that can answer for the
    // start frame's name.
    frames().removeAllFrames();
    registerPictures({"atlas.png"});
    engine::SpriteFrame* null =
        engine::SpriteFrame::create(textures().addImage("atlas.png"), engine::Rect2(0, 0, 2, 2));
    frames().addFrame(null, "NullFrame.png");
    BaseAnimate* sprite = BaseAnimate::create();
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ(null, sprite->displayFrame());
    EXPECT_EQ(0, sprite->getType());
    EXPECT_EQ(0, sprite->getIndex());
    EXPECT_EQ(0, sprite->getAttackType());
}

TEST_F(SpriteUtilsTest, EffectSpriteRemovalStopsItsActions) {
    registerPictures({"icon_close.png"});
    engine::Node* parent = runningParent();
    BaseAnimate* sprite = BaseAnimate::create();
    parent->addChild(sprite);
    engine::WeakRef<BaseAnimate> weak(sprite);
    sprite->runAction(engine::ActionMoveBy::create(1.f, engine::Vec2(10, 0)));
    ASSERT_EQ(1, sprite->numberOfRunningActions());
    // Keeps the sprite alive through its removal from the parent, so that its parent and action
    // count can still be read. The matching release comes after those checks.
    sprite->retain();
    sprite->removeFromParent();
    EXPECT_EQ(nullptr, sprite->getParent());
    EXPECT_EQ(0u, parent->getChildrenCount());
    EXPECT_EQ(0, sprite->numberOfRunningActions());
    sprite->release();
    // After the release the sprite is expected to be gone by the end of a stage step; the weak
    // reference shows this without touching the freed object.
    engine::Stage::get().step(0.1);
    EXPECT_EQ(nullptr, weak.get());
}

// ---- table-driven effects (stepped by hand, 1/8 s a step) ---------------------

class EffectTest : public SpriteUtilsTest {
protected:
    // One eighth is exact in binary, so sums of steps hit times such as 0.5 and 1.0 without
    // rounding error. The tests check frames exactly at such boundaries, which a step of 0.1 could
    // miss.
    static constexpr double kStep = 0.125;

    void SetUp() override {
        // The base has to run first: it releases SourceCtrl and resets the search path before the
        // new table is put in place.
        SpriteUtilsTest::SetUp();
        installEffectTable();
        registerPictures({"icon_close.png", "boom_01.png", "boom_02.png", "boom_03.png", "boom_04.png",
                          "boom_05.png", "boom_06.png", "boom_07.png", "fire_01.png", "fire_02.png"});
        // Gives new effect sprites a start frame of their own, so a sprite shows "icon_close.png"
        // until its first animation frame.
        frames().addFrame(engine::SpriteFrame::create(textures().addImage("icon_close.png")),
                          "NullFrame.png");
        m_parent = runningParent();
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) engine::Stage::get().step(kStep);
    }

    // What the caller's callback saw, in order.
    struct Seen {
        int calls = 0;
        // Starts true so that a false found later must have been written by the callback.
        bool hadParent = true;
        std::string frameTexture;
        engine::Vec2 position;
    };
    // The state is copied inside the callback because the sprite may be freed by the end of the
    // same step. The lambda holds a reference, so the Seen object has to live until the last step
    // that can run it.
    engine::ActionCall* recordingCallback(Seen& seen) {
        return engine::ActionCall::createWithNode([&seen](engine::Node* node) {
            ++seen.calls;
            auto* sprite = static_cast<engine::Sprite*>(node);
            seen.hadParent = sprite->getParent() != nullptr;
            seen.position = sprite->getPosition();
            seen.frameTexture = sprite->getTexture() ? sprite->getTexture()->getKey() : "";
        });
    }

    // For registered pictures the key equals the name, so the tests compare the result exactly and
    // not just by its ending.
    static std::string shown(const engine::Sprite* s) {
        return s->getTexture() ? s->getTexture()->getKey() : std::string();
    }

    engine::Node* m_parent = nullptr;
};

TEST_F(EffectTest, NullParentOrMissingRowGivesNull) {
    EXPECT_EQ(nullptr, ZurEvadi::animateAtNode(7, 0.f, nullptr, engine::Vec2()));
    EXPECT_TRUE(engine::Log::contains("ZurEvadi::animateAtNode  7"));
    EXPECT_EQ(nullptr, ZurEvadi::animateAtNodeRepeat(8, nullptr, engine::Vec2(), 1));
    EXPECT_TRUE(engine::Log::contains("ZurEvadi::animateAtNodeRepeat  8"));

    // Here the parent is valid and only row 99 is absent. The result is null again, and no sprite
    // is left behind under the parent.
    EXPECT_EQ(nullptr, ZurEvadi::animateAtNode(99, 0.f, m_parent, engine::Vec2()));
    EXPECT_EQ(nullptr, ZurEvadi::animateAtNodeRepeat(99, m_parent, engine::Vec2(), 0));
    EXPECT_EQ(0u, m_parent->getChildrenCount());
}

TEST_F(EffectTest, RowPlacesTheSprite) {
    // Row 1 contributes the order 2, the anchor (0, 1) and an offset of (10, 20), which is added
    // to the given position: (100, 100) becomes (110, 120). The flips come from the call's own
    // arguments.
    BaseAnimate* full =
        ZurEvadi::animateAtNode(1, 0.f, m_parent, engine::Vec2(100, 100), nullptr, true, false);
    ASSERT_NE(nullptr, full);
    EXPECT_EQ(m_parent, full->getParent());
    EXPECT_EQ(2, full->getZOrder());
    EXPECT_EQ(engine::Vec2(0, 1), full->getAnchorPoint());
    EXPECT_EQ(engine::Vec2(110, 120), full->getPosition());
    EXPECT_TRUE(full->isFlipX());
    EXPECT_FALSE(full->isFlipY());

    // Row 3 sets neither anchor nor offset, so the sprite is anchored at its centre and sits
    // exactly at the given position.
    BaseAnimate* defaults =
        ZurEvadi::animateAtNode(3, 0.f, m_parent, engine::Vec2(5, 6), nullptr, false, true);
    ASSERT_NE(nullptr, defaults);
    EXPECT_EQ(engine::Vec2(0.5f, 0.5f), defaults->getAnchorPoint());
    EXPECT_EQ(engine::Vec2(5, 6), defaults->getPosition());
    EXPECT_FALSE(defaults->isFlipX());
    EXPECT_TRUE(defaults->isFlipY());

    // The repeating variant applies the same offset, (1, 1) to (11, 21), but leaves the order at 0
    // instead of the row's 2.
    BaseAnimate* repeat = ZurEvadi::animateAtNodeRepeat(1, m_parent, engine::Vec2(1, 1), 1);
    ASSERT_NE(nullptr, repeat);
    EXPECT_EQ(0, repeat->getZOrder());
    EXPECT_EQ(engine::Vec2(11, 21), repeat->getPosition());
}

TEST_F(EffectTest, WaitThenFramesThenRemovalThenCallback) {
    Seen seen;
    BaseAnimate* sprite =
        ZurEvadi::animateAtNode(1, 0.5f, m_parent, engine::Vec2(100, 100), recordingCallback(seen));
    ASSERT_NE(nullptr, sprite);
    engine::WeakRef<BaseAnimate> weak(sprite);
    // Remembers the start picture, which has to stay visible during the whole wait.
    const std::string nullFrame = shown(sprite);

    // Row 1 plays 4 frames over 0.5 s after the 0.5 s wait, so frame n appears at 0.5 + (n - 1) x
    // 0.125 s: the second at 0.625 s, the fourth at 0.875 s, and the end comes at 1.0 s.
    steps(3);  // 0.375 s: still waiting
    EXPECT_EQ(nullFrame, shown(sprite));
    steps(2);  // 0.625 s: the second frame (0.125 s each)
    EXPECT_EQ("boom_02.png", shown(sprite));
    steps(2);  // 0.875 s: the last frame, still on the parent
    EXPECT_EQ("boom_04.png", shown(sprite));
    EXPECT_EQ(m_parent, sprite->getParent());
    EXPECT_EQ(0, seen.calls);

    steps(1);  // 1.0 s: removed, then the callback, which may still read the sprite
    EXPECT_EQ(1, seen.calls);
    EXPECT_FALSE(seen.hadParent);
    EXPECT_EQ(engine::Vec2(110, 120), seen.position);
    EXPECT_EQ("boom_04.png", seen.frameTexture);
    EXPECT_EQ(0u, m_parent->getChildrenCount());
    EXPECT_EQ(nullptr, weak.get());  // released at the end of that step

    // Another full second, to show that the finished sequence does not start again.
    steps(8);
    EXPECT_EQ(1, seen.calls);
}

TEST_F(EffectTest, OutArgumentKeepsTheSprite) {
    Seen seen;
    BaseAnimate* out = nullptr;
    BaseAnimate* sprite = ZurEvadi::animateAtNode(1, 0.25f, m_parent, engine::Vec2(), recordingCallback(seen),
                                                  false, false, &out);
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ(sprite, out);
    // The wait of 0.25 s and the 0.5 s of frames end exactly at the sixth step. Passing the out
    // argument drops the removal from the sequence, while the callback still runs, this time with
    // the sprite on its parent.
    steps(6);  // 0.75 s: wait and frames over
    EXPECT_EQ(1, seen.calls);
    EXPECT_TRUE(seen.hadParent);
    EXPECT_EQ(m_parent, sprite->getParent());
    EXPECT_EQ("boom_04.png", shown(sprite));
    // Two more seconds change nothing: the sprite stays on its last frame with no action left.
    // Whoever passes the out argument has to remove the sprite.
    steps(16);
    EXPECT_EQ(1u, m_parent->getChildrenCount());
    EXPECT_EQ(0, sprite->numberOfRunningActions());
}

TEST_F(EffectTest, RowWithoutFrameCountRunsWaitRemovalAndCallback) {
    Seen seen;
    BaseAnimate* sprite = ZurEvadi::animateAtNode(2, 0.5f, m_parent, engine::Vec2(), recordingCallback(seen));
    ASSERT_NE(nullptr, sprite);
    const std::string nullFrame = shown(sprite);
    // Stops one step short of the 0.5 s wait, so the callback and the removal must both still be
    // pending.
    steps(3);
    EXPECT_EQ(0, seen.calls);
    EXPECT_EQ(1u, m_parent->getChildrenCount());
    steps(1);  // 0.5 s: the wait alone
    EXPECT_EQ(1, seen.calls);
    EXPECT_FALSE(seen.hadParent);
    EXPECT_EQ(nullFrame, seen.frameTexture);
    EXPECT_EQ(0u, m_parent->getChildrenCount());
}

TEST_F(EffectTest, NoCallbackAndNegativeTimesEndAtOnce) {
    // Row 5 has a negative duration and the wait is negative: both count as 0.
    BaseAnimate* sprite = ZurEvadi::animateAtNode(5, -1.f, m_parent, engine::Vec2());
    ASSERT_NE(nullptr, sprite);
    // With wait and frames both taking no time and no callback given, only the removal is left,
    // and a single step completes it.
    steps(1);
    EXPECT_EQ(0u, m_parent->getChildrenCount());
}

TEST_F(EffectTest, FirstNumberAndEmptyFirstNumber) {
    // Row 4: frames 5 to 7 over 0.75 s; both kept on the parent.
    BaseAnimate* out = nullptr;
    // The out pointer is reused by both calls and never read; passing it is what keeps the sprites
    // on the parent after their frames have run.
    BaseAnimate* from5 =
        ZurEvadi::animateAtNode(4, 0.f, m_parent, engine::Vec2(), nullptr, false, false, &out);
    ASSERT_NE(nullptr, from5);
    // Row 3: an empty first number counts from 1 ("fire", 2 frames over 1 s).
    BaseAnimate* from1 =
        ZurEvadi::animateAtNode(3, 0.f, m_parent, engine::Vec2(), nullptr, false, false, &out);
    ASSERT_NE(nullptr, from1);
    // Row 4 shows 3 frames for 0.25 s each and row 3 shows 2 frames for 0.5 s each. The checks
    // fall at 0.125 s (05 and 01), 0.375 s (06), 0.75 s, where row 4 is over and 07 stays, and 1.0
    // s, where row 3 still shows its 02.
    steps(1);
    EXPECT_EQ("boom_05.png", shown(from5));
    EXPECT_EQ("fire_01.png", shown(from1));
    steps(2);
    EXPECT_EQ("boom_06.png", shown(from5));
    steps(3);
    EXPECT_EQ("boom_07.png", shown(from5));
    steps(2);
    EXPECT_EQ("fire_02.png", shown(from1));
}

TEST_F(EffectTest, RepeatCountThenRemovalOrForever) {
    BaseAnimate* twice = ZurEvadi::animateAtNodeRepeat(1, m_parent, engine::Vec2(), 2);
    BaseAnimate* forever = ZurEvadi::animateAtNodeRepeat(1, m_parent, engine::Vec2(), 0);
    ASSERT_NE(nullptr, twice);
    ASSERT_NE(nullptr, forever);
    // Needed because the counted sprite is freed when its plays end, after which the plain pointer
    // must not be used.
    engine::WeakRef<BaseAnimate> weakTwice(twice);

    steps(1);  // no wait before the first play
    EXPECT_EQ("boom_02.png", shown(twice));
    // One play lasts 0.5 s, so 0.625 s is 0.125 s into the second play and shows the same frame as
    // the first check.
    steps(4);  // 0.625 s: the second play
    EXPECT_EQ("boom_02.png", shown(twice));
    steps(2);
    EXPECT_EQ(2u, m_parent->getChildrenCount());
    steps(1);  // 1.0 s: two plays over, removed
    EXPECT_EQ(nullptr, weakTwice.get());
    EXPECT_EQ(1u, m_parent->getChildrenCount());

    steps(80);  // 10 s more: the endless one stays and still plays
    EXPECT_EQ(m_parent, forever->getParent());
    EXPECT_EQ(1, forever->numberOfRunningActions());
    // 88 steps have passed, 11 s or 22 whole plays, so the endless sprite is at the start of a
    // play. Two more steps, 0.25 s, bring it to its third frame.
    steps(2);
    EXPECT_EQ("boom_03.png", shown(forever));
}

TEST_F(EffectTest, RepeatOfRowWithoutFramesOnlyRemovesWhenCounted) {
    // Row 2 has no frames to repeat. With a count, just the removal remains and the first step
    // carries it out; with 0 there is no removal either, so the sprite stays with nothing running
    // until something else removes it.
    BaseAnimate* counted = ZurEvadi::animateAtNodeRepeat(2, m_parent, engine::Vec2(), 3);
    BaseAnimate* endless = ZurEvadi::animateAtNodeRepeat(2, m_parent, engine::Vec2(), 0);
    ASSERT_NE(nullptr, counted);
    ASSERT_NE(nullptr, endless);
    steps(1);
    ASSERT_EQ(1u, m_parent->getChildrenCount());
    EXPECT_EQ(endless, m_parent->getChildren()[0]);
    EXPECT_EQ(0, endless->numberOfRunningActions());
}

// ---- moves -----------------------------------------------------------------

class MoveTarget : public engine::Object {
public:
    // Records the position at the moment of the call, which lets the test prove that the callback
    // runs after arrival and not just at some point during the move.
    void arrived(engine::Node* node) {
        ++calls;
        where = node->getPosition();
    }
    int calls = 0;
    engine::Vec2 where;
};

TEST_F(SpriteUtilsTest, MoveStopsEarlierMovesThenCalls) {
    engine::Node* parent = runningParent();
    engine::Node* sprite = engine::Node::create();
    parent->addChild(sprite);
    sprite->runAction(engine::ActionMoveBy::create(1.f, engine::Vec2(500, 0)));
    engine::Stage::get().step(0.25);
    // Makes sure the earlier move is really under way; otherwise the test could not show that it
    // gets stopped.
    ASSERT_NE(engine::Vec2(0, 0), sprite->getPosition());

    MoveTarget target;
    ZurEvadi::DoMoveAction(engine::Vec2(0, 0), engine::Vec2(100, 50), sprite, 0.5f, &target,
                           ENGINE_CALLN(MoveTarget::arrived));
    // The node jumps to the start point during the call itself, before any step. The single
    // running action shows that the new move replaced the old one instead of joining it.
    EXPECT_EQ(engine::Vec2(0, 0), sprite->getPosition());
    EXPECT_EQ(1, sprite->numberOfRunningActions());
    engine::Stage::get().step(0.25);
    // Half of the 0.5 s has passed, so the node is half way to (100, 50).
    EXPECT_EQ(engine::Vec2(50, 25), sprite->getPosition());
    EXPECT_EQ(0, target.calls);
    engine::Stage::get().step(0.25);
    EXPECT_EQ(engine::Vec2(100, 50), sprite->getPosition());
    EXPECT_EQ(1, target.calls);
    EXPECT_EQ(engine::Vec2(100, 50), target.where);
    // The earlier move would have lasted a full second. Stepping another second without a change
    // of position shows that nothing of it is left.
    engine::Stage::get().step(1.0);
    EXPECT_EQ(engine::Vec2(100, 50), sprite->getPosition());

    // No target or no function: the move alone.
    ZurEvadi::DoMoveAction(engine::Vec2(10, 10), engine::Vec2(20, 10), sprite, 0.25f, &target, nullptr);
    // This call replaces the move just started above. One step of 0.5 s outlasts its 0.25 s, so
    // the node ends exactly on (20, 10), and the count of calls stays at 1.
    ZurEvadi::DoMoveAction(engine::Vec2(10, 10), engine::Vec2(20, 10), sprite, 0.25f, nullptr,
                           ENGINE_CALLN(MoveTarget::arrived));
    engine::Stage::get().step(0.5);
    EXPECT_EQ(engine::Vec2(20, 10), sprite->getPosition());
    EXPECT_EQ(1, target.calls);

    // A null node is accepted and there is nothing to move; the check is simply that the call
    // returns.
    ZurEvadi::DoMoveAction(engine::Vec2(), engine::Vec2(1, 1), nullptr, 1.f, &target,
                           ENGINE_CALLN(MoveTarget::arrived));
}

}  // namespace
