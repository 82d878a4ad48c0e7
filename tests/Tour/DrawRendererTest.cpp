// The draw renderer over a small fixture scene: a sprite without a picture
// drawn as its filled rectangle, one with a picture of the resource root, a
// label's text inside its box, a clipping node's child cut at its stencil and
// another at a scissor box, a sprite left of the window drawn in the dimmed
// margin, a line of Latin and Chinese letters drawn as wide as it was laid
// out, a toggle's faces in one hue, the transparent frame (plain or
// stretched) showing nothing, a window-sized backdrop hiding what lies
// under it, and the written PNG.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DrawRenderer.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/GLState.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TextMetrics.h"
#include "support/EngineReset.h"
#include "support/RootFrames.h"

namespace {

int brightness(uint32_t argb) {
    return static_cast<int>(((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF));
}

// Draws its children inside a scissor box, as scroll views do.
class ScissorNode : public engine::Node {
public:
    void visit() override {
        engine::GLState& gl = engine::GLState::get();
        gl.enableScissor();
        gl.setScissorInPoints(300, 450, 100, 50);
        engine::Node::visit();
        gl.disableScissor();
    }
};

engine::Sprite* spriteAt(engine::Node* parent, const char* frame, float x, float y) {
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frame);
    s->setAnchorPoint(engine::Vec2(0, 0));
    s->setPosition(x, y);
    parent->addChild(s);
    return s;
}

class DrawRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        rootframes::addFrame("fixture_box.png", 100, 50);
        rootframes::addFrame("fixture_wide.png", 300, 300);
        rootframes::addFrame("fixture_off.png", 60, 60);
        rootframes::addFrame("NullFrame.png", 92, 92);
        rootframes::addFrame("fixture_tab_01.png", 60, 40);
        rootframes::addFrame("fixture_tab_02.png", 60, 40);
        rootframes::addFrame("fixture_btn_gray.png", 60, 40);
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        // The sprite: (100, 100) to (200, 150).
        spriteAt(scene, "fixture_box.png", 100, 100);
        // The label: white text at (400, 300), its box as wide as its text.
        label = engine::LabelTTF::create("Hello tour", "Droid Sans", 24);
        label->setAnchorPoint(engine::Vec2(0, 0));
        label->setPosition(400, 300);
        scene->addChild(label);
        // A 300-point sprite behind a 100-point stencil at (600, 100).
        engine::DrawNode* stencil = engine::DrawNode::create();
        const engine::Vec2 square[4] = {engine::Vec2(600, 100), engine::Vec2(700, 100),
                                        engine::Vec2(700, 200), engine::Vec2(600, 200)};
        stencil->drawPolygon(square, 4, engine::Color4F(1, 1, 1, 1), 0, engine::Color4F(1, 1, 1, 1));
        engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
        scene->addChild(clip);
        spriteAt(clip, "fixture_wide.png", 550, 50);
        // A 300-point sprite behind a 100 x 50 scissor box at (300, 450).
        auto* scissor = new ScissorNode();
        scissor->init();
        scene->addChild(scissor);
        scissor->release();
        spriteAt(scissor, "fixture_wide.png", 250, 420);
        // The game's transparent frame at (750, 450).
        spriteAt(scene, "NullFrame.png", 750, 450);
        // Stretched as a button's face at (750, 300), 120 x 60.
        engine::Scale9Sprite* stretched =
            engine::Scale9Sprite::createWithSpriteFrameName("NullFrame.png", engine::Rect2(40, 40, 12, 12));
        stretched->setAnchorPoint(engine::Vec2(0, 0));
        stretched->setPosition(750, 300);
        stretched->setPreferredSize(engine::Size2(120, 60));
        scene->addChild(stretched);
        // A tab's two faces: resting at (100, 520), selected at (200, 520).
        spriteAt(scene, "fixture_tab_01.png", 100, 520);
        spriteAt(scene, "fixture_tab_02.png", 200, 520);
        // A disabled button's art at (300, 520).
        spriteAt(scene, "fixture_btn_gray.png", 300, 520);
        // Off the window: (-100, 300) to (-40, 360).
        spriteAt(scene, "fixture_off.png", -100, 300);
        engine::Stage::get().step(1.0 / 60.0);
        renderer.draw(engine::DrawRecorder::get().records());
    }

    engine::testing::EngineGuard guard;
    engine::Scene* scene = nullptr;
    engine::LabelTTF* label = nullptr;
    DrawRenderer renderer;
};

TEST_F(DrawRendererTest, ThePictureIsTheWindowWithAMarginOnEachSide) {
    EXPECT_EQ(renderer.pixelWidth(), 960 + 2 * 160);
    EXPECT_EQ(renderer.pixelHeight(), 640 + 2 * 160);
    // The window's bottom-left point is at (160, 800) of the picture.
    EXPECT_EQ(renderer.pixelAt(150, 125), renderer.pixel(160 + 150, 160 + 640 - 126));
}

TEST_F(DrawRendererTest, ASpriteWithoutAPictureIsItsFilledRectangle) {
    const uint32_t background = renderer.pixelAt(50, 50);
    const uint32_t inside = renderer.pixelAt(150, 125);
    EXPECT_NE(inside, background);
    EXPECT_EQ(inside >> 24, 0xFFu);
    // One fill across the rectangle, away from its outline and name.
    EXPECT_EQ(renderer.pixelAt(190, 105), inside);
    EXPECT_EQ(renderer.pixelAt(120, 106), inside);
    // Nothing just outside it.
    for (const auto& p : {std::make_pair(95.f, 125.f), std::make_pair(205.f, 125.f),
                          std::make_pair(150.f, 95.f), std::make_pair(150.f, 155.f)})
        EXPECT_EQ(renderer.pixelAt(p.first, p.second), background) << p.first << ", " << p.second;
}

// The stand-ins of one toggle's faces share a hue, the selected face "_02"
// bright and the resting "_01" dark, so a tab row shows which tab is chosen.
TEST_F(DrawRendererTest, AToggleFacesStandInsShareAHueTheSelectedOneBright) {
    const uint32_t resting = renderer.pixelAt(130, 540);
    const uint32_t selected = renderer.pixelAt(230, 540);
    EXPECT_GT(brightness(selected), brightness(resting) + 150);
    auto order = [](uint32_t argb) {
        const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
        return std::vector<bool>{r >= g, g >= b, r >= b};
    };
    EXPECT_EQ(order(selected), order(resting));
}

// A disabled control's stand-in reads grey, whatever hue its name hashes to.
TEST_F(DrawRendererTest, ADisabledControlsStandInIsGrey) {
    const uint32_t p = renderer.pixelAt(330, 540);
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    EXPECT_EQ(r, g);
    EXPECT_EQ(g, b);
    EXPECT_GT(r, 40);
}

TEST_F(DrawRendererTest, TheTransparentFrameShowsNothing) {
    const uint32_t background = renderer.pixelAt(50, 50);
    for (const auto& p : {std::make_pair(752.f, 452.f), std::make_pair(796.f, 496.f), std::make_pair(840.f, 540.f),
                          std::make_pair(752.f, 302.f), std::make_pair(810.f, 330.f), std::make_pair(866.f, 356.f)})
        EXPECT_EQ(renderer.pixelAt(p.first, p.second), background) << p.first << ", " << p.second;
}

TEST_F(DrawRendererTest, ASpriteWhosePictureTheRootHoldsShowsIt) {
    engine::Files& files = engine::Files::get();
    files.setSearchPaths({std::string(VOSTREL_RESOURCE_ROOT) + "/"});
    engine::Sprite* picture = engine::Sprite::create("Map/battle_bg.png");
    ASSERT_NE(picture, nullptr);
    picture->setAnchorPoint(engine::Vec2(0, 0));
    picture->setPosition(250, 400);
    scene->addChild(picture);
    engine::Stage::get().step(1.0 / 60.0);
    renderer.draw(engine::DrawRecorder::get().records());
    EXPECT_EQ(renderer.picturesLoaded(), 1u);
    // The picture's own pixel, not a stand-in's colour.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::string path = files.fullPath("Map/battle_bg.png");
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> px(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, px.data(), 0, nullptr));
    const size_t at =
        (static_cast<size_t>(image.height - 1 - 20) * image.width + 30) * 3;  // (30, 20) from the bottom
    const uint32_t drawn = renderer.pixelAt(250 + 30.5f, 400 + 20.5f);
    EXPECT_EQ(drawn & 0xFFFFFF,
              static_cast<uint32_t>(px[at]) << 16 | static_cast<uint32_t>(px[at + 1]) << 8 | px[at + 2]);
}

// A full-screen dialog's backdrop hides the HUD under it, as its art does:
// the same colour over the empty window, a sprite and a text.
TEST_F(DrawRendererTest, ABackdropAsLargeAsTheWindowHidesWhatLiesUnderIt) {
    rootframes::addFrame("fixture_full_bg.png", 960, 640);
    spriteAt(scene, "fixture_full_bg.png", 0, 0);
    engine::Stage::get().step(1.0 / 60.0);
    renderer.draw(engine::DrawRecorder::get().records());
    const uint32_t empty = renderer.pixelAt(50, 50);
    EXPECT_EQ(renderer.pixelAt(150, 125), empty);  // over the sprite
    const engine::Size2 box = label->getContentSize();
    for (float y = 300; y < 300 + box.height; y += 1)
        for (float x = 400; x < 400 + box.width; x += 1)
            ASSERT_EQ(renderer.pixelAt(x + 0.5f, y + 0.5f), empty) << x << ", " << y;  // over the text
}

TEST_F(DrawRendererTest, ALabelsTextLiesInsideItsBox) {
    const engine::Size2 box = label->getContentSize();
    ASSERT_GT(box.width, 0);
    int inside = 0, outside = 0;
    for (int y = 280; y < 350; ++y)
        for (int x = 380; x < 400 + static_cast<int>(box.width) + 20; ++x) {
            const bool bright = brightness(renderer.pixelAt(x + 0.5f, y + 0.5f)) > 600;
            const bool inBox = x >= 400 && x < 400 + box.width && y >= 300 && y < 300 + box.height;
            (inBox ? inside : outside) += bright ? 1 : 0;
        }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
}

TEST_F(DrawRendererTest, ChineseCharactersDrawAsTheirOwnGlyphsNotAsOneMissingGlyphBox) {
    // Without a face that has them, both would draw as the same empty box.
    const char* const texts[] = {"\xe4\xb8\xad", "\xe5\x9b\xbd"};  // two Chinese characters
    std::vector<engine::LabelTTF*> labels;
    for (int i = 0; i < 2; ++i) {
        engine::LabelTTF* l = engine::LabelTTF::create(texts[i], "Droid Sans", 48);
        l->setAnchorPoint(engine::Vec2(0, 0));
        l->setPosition(100 + 300 * i, 500);
        scene->addChild(l);
        labels.push_back(l);
    }
    engine::Stage::get().step(1.0 / 60.0);
    renderer.draw(engine::DrawRecorder::get().records());
    int inkA = 0, inkB = 0, differ = 0;
    for (int y = 495; y < 560; ++y)
        for (int x = 95; x < 160; ++x) {
            const bool a = brightness(renderer.pixelAt(x + 0.5f, y + 0.5f)) > 380;
            const bool b = brightness(renderer.pixelAt(x + 300.5f, y + 0.5f)) > 380;
            inkA += a;
            inkB += b;
            differ += a != b;
        }
    EXPECT_GT(inkA, 100);
    EXPECT_GT(inkB, 100);
    EXPECT_GT(differ, 100) << "the two characters drew alike";
}

// A player's name before Chinese words ("Nova获得了", "与Nova私聊中"): the
// Latin letters draw in the face they were measured in and the Chinese ones
// in the face that has them, so the line ends where its layout ends it and
// the run after it does not stand a gap apart.
TEST_F(DrawRendererTest, ALineOfLatinAndChineseLettersDrawsAsWideAsItWasLaidOut) {
    engine::TextMetrics::setDefaultFontRule(DrawRenderer::faceAdvances(), 1.f);
    const float size = 40.f;
    const char* const texts[] = {"DevPilot\xe8\x8e\xb7\xe5\xbe\x97\xe4\xba\x86",  // DevPilot + three characters
                                 "\xe4\xb8\x8eNova\xe7\xa7\x81\xe8\x81\x8a"};     // a character, Nova, two more
    for (const char* text : texts) {
        engine::LabelTTF* l = engine::LabelTTF::create(text, "Droid Sans", size);
        l->setAnchorPoint(engine::Vec2(0, 0));
        l->setPosition(100, 560);
        scene->addChild(l);
        const float width = l->getContentSize().width;
        engine::Stage::get().step(1.0 / 60.0);
        renderer.draw(engine::DrawRecorder::get().records());
        int right = 0;
        for (int y = 555; y < 610; ++y)
            for (int x = 95; x < 100 + static_cast<int>(width) + 40; ++x)
                if (brightness(renderer.pixelAt(x + 0.5f, y + 0.5f)) > 600 && x > right) right = x;
        // The last character's ink ends a little before its advance does.
        EXPECT_GT(right, 100 + width - size * 0.25f) << text << ": ink ends at " << right << ", laid out to "
                                                      << 100 + width;
        EXPECT_LE(right, 100 + width + 1) << text;
        l->removeFromParent();
    }
    engine::TextMetrics::clearFontRules();
}

TEST_F(DrawRendererTest, AClippingNodeCutsItsChildAtTheStencil) {
    const uint32_t background = renderer.pixelAt(50, 50);
    EXPECT_NE(renderer.pixelAt(650, 150), background);
    // The sprite covers (550, 50) to (850, 350); only the stencil's square shows.
    for (const auto& p : {std::make_pair(560.f, 60.f), std::make_pair(800.f, 300.f),
                          std::make_pair(650.f, 250.f), std::make_pair(720.f, 150.f)})
        EXPECT_EQ(renderer.pixelAt(p.first, p.second), background) << p.first << ", " << p.second;
}

// A slanted stencil, as the close-up battle's two halves have: what lies in
// the stencil's box but outside its shape does not show, so the other half's
// background cannot cover this half's ships.
TEST_F(DrawRendererTest, AClippingNodeCutsItsChildAtTheStencilsShapeNotItsBox) {
    engine::Scene* slanted = engine::Scene::create();
    engine::Stage::get().runScene(slanted);
    engine::DrawNode* stencil = engine::DrawNode::create();
    const engine::Vec2 triangle[3] = {engine::Vec2(600, 100), engine::Vec2(900, 100), engine::Vec2(600, 400)};
    stencil->drawPolygon(triangle, 3, engine::Color4F(1, 1, 1, 1), 1, engine::Color4F(1, 1, 1, 1));
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    slanted->addChild(clip);
    spriteAt(clip, "fixture_wide.png", 600, 100);  // (600, 100) to (900, 400): the triangle's box
    engine::Stage::get().step(1.0 / 60.0);
    renderer.draw(engine::DrawRecorder::get().records());
    const uint32_t background = renderer.pixelAt(50, 50);
    EXPECT_NE(renderer.pixelAt(650, 150), background);  // inside the triangle
    EXPECT_EQ(renderer.pixelAt(850, 350), background);  // in its box, beyond its slanted side
}

TEST_F(DrawRendererTest, AScissorBoxCutsWhatDrawsInsideIt) {
    const uint32_t background = renderer.pixelAt(50, 50);
    EXPECT_NE(renderer.pixelAt(350, 475), background);
    for (const auto& p : {std::make_pair(290.f, 475.f), std::make_pair(410.f, 475.f),
                          std::make_pair(350.f, 440.f), std::make_pair(350.f, 510.f)})
        EXPECT_EQ(renderer.pixelAt(p.first, p.second), background) << p.first << ", " << p.second;
}

TEST_F(DrawRendererTest, ASpriteOffTheWindowShowsDimmedInTheMargin) {
    const uint32_t margin = renderer.pixelAt(-130, 330);
    const uint32_t sprite = renderer.pixelAt(-70, 320);
    EXPECT_NE(sprite, margin);
    // Dimmed: darker than the same fill would be in the window.
    EXPECT_LT(brightness(sprite), brightness(renderer.pixelAt(150, 125)) + 200);
    EXPECT_LT(brightness(margin), brightness(renderer.pixelAt(50, 50)));
}

TEST_F(DrawRendererTest, ThePngIsWrittenUnderItsNameOrTheReasonIsGiven) {
    const std::string path = engine::Files::get().writablePath() + "render-test.png";
    std::string error;
    ASSERT_TRUE(renderer.writePng(path, &error)) << error;
    EXPECT_FALSE(engine::Files::get().exists(path + ".part"));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    EXPECT_EQ(static_cast<int>(image.width), renderer.pixelWidth());
    EXPECT_EQ(static_cast<int>(image.height), renderer.pixelHeight());
    png_image_free(&image);
    std::remove(path.c_str());

    EXPECT_FALSE(renderer.writePng("/nonexistent-folder/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos) << error;
}

}  // namespace
