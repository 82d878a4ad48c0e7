// The bordered label on the stage: ten outline passes in the border colour
// at their offsets in the parent's space, then the label in its own colour;
// children follow every pass; no passes without text or with the border off.
#include <gtest/gtest.h>

#include <vector>

#include "Common/Display/CustomLabelTTF.h"
#include "Common/WidgetTestSupport.h"
#include "engine/DrawRecorder.h"
#include "engine/GLState.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace {

using engine::Color3B;
using engine::Vec2;
using widgettest::drawnAt;

const Vec2 kOffsets[10] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0},
                           {1, 1},  {0, 1},   {-1, 1}, {2, -3}, {2, -3}};

bool sameColor(const engine::Color4B& c, const Color3B& rgb) {
    return c.r == rgb.r && c.g == rgb.g && c.b == rgb.b;
}

class CustomLabelTTFTest : public ::testing::Test {
protected:
    widgettest::WidgetStage stage;
    engine::DrawRecorder& rec = engine::DrawRecorder::get();
};

TEST_F(CustomLabelTTFTest, DrawsTenOutlinePassesThenItselfInItsOwnColour) {
    // A scaled parent: the offsets are points of the parent's space, so they
    // reach the world doubled; the label's own rotation does not turn them.
    engine::Node* parent = engine::Node::create();
    parent->setScale(2.f);
    parent->setPosition(40, 30);
    stage.scene()->addChild(parent);
    CustomLabelTTF* label = CustomLabelTTF::create("Fleet", widgettest::font(), 20);
    ASSERT_NE(nullptr, label);
    label->setPosition(100, 50);
    label->setRotation(90.f);
    const Color3B own{250, 240, 10};
    const Color3B border{12, 34, 56};
    label->setColor(own);
    label->setBorderColor(border);
    engine::Sprite* child = engine::Sprite::create();
    label->addChild(child);
    parent->addChild(label);

    for (int frame = 0; frame < 2; ++frame) {
        stage.frame();
        const std::vector<const engine::DrawRecord*> records = rec.recordsOf(label);
        ASSERT_EQ(11u, records.size());
        const Vec2 home = drawnAt(records[10]);
        EXPECT_NEAR(label->nodeToWorldTransform().tx, home.x, 1e-3);
        EXPECT_NEAR(label->nodeToWorldTransform().ty, home.y, 1e-3);
        for (int i = 0; i < 10; ++i) {
            EXPECT_TRUE(sameColor(records[i]->color, border)) << i;
            const Vec2 at = drawnAt(records[i]);
            EXPECT_FLOAT_EQ(home.x + 2.f * kOffsets[i].x, at.x) << i;
            EXPECT_FLOAT_EQ(home.y + 2.f * kOffsets[i].y, at.y) << i;
        }
        EXPECT_TRUE(sameColor(records[10]->color, own));
        EXPECT_EQ("Fleet", records[10]->name);

        // The child is drawn in every pass, shifted with the label.
        const std::vector<const engine::DrawRecord*> childRecords = rec.recordsOf(child);
        ASSERT_EQ(11u, childRecords.size());
        const Vec2 childHome = drawnAt(childRecords[10]);
        for (int i = 0; i < 10; ++i) {
            EXPECT_FLOAT_EQ(childHome.x + 2.f * kOffsets[i].x, drawnAt(childRecords[i]).x) << i;
            EXPECT_FLOAT_EQ(childHome.y + 2.f * kOffsets[i].y, drawnAt(childRecords[i]).y) << i;
        }
        // Between frames the label's colour is its own.
        EXPECT_EQ(own.r, label->getColor().r);
        EXPECT_EQ(own.g, label->getColor().g);
        EXPECT_EQ(own.b, label->getColor().b);
        EXPECT_EQ(own.b, label->getDisplayedColor().b);
        EXPECT_EQ(0u, engine::GLState::get().matrixDepth());
    }
}

TEST_F(CustomLabelTTFTest, NoPassesWithoutTextOrWithTheBorderOff) {
    CustomLabelTTF* empty = CustomLabelTTF::create("", widgettest::font(), 20);
    CustomLabelTTF* off = CustomLabelTTF::create("Base", widgettest::font(), 20);
    off->setBorderVisible(false);
    CustomLabelTTF* hidden = CustomLabelTTF::create("Base", widgettest::font(), 20);
    hidden->setVisible(false);
    stage.scene()->addChild(empty);
    stage.scene()->addChild(off);
    stage.scene()->addChild(hidden);
    EXPECT_TRUE(empty->isBorderVisible());
    EXPECT_FALSE(off->isBorderVisible());
    stage.frame();
    EXPECT_EQ(1u, rec.recordsOf(empty).size());
    ASSERT_EQ(1u, rec.recordsOf(off).size());
    EXPECT_TRUE(sameColor(rec.recordOf(off)->color, Color3B{255, 255, 255}));
    EXPECT_EQ(0u, rec.recordsOf(hidden).size());

    // The border back on, and a text for the empty one: both outline again.
    off->setBorderVisible(true);
    empty->setString("x");
    stage.frame();
    EXPECT_EQ(11u, rec.recordsOf(off).size());
    EXPECT_EQ(11u, rec.recordsOf(empty).size());
    // Black by default.
    EXPECT_TRUE(sameColor(rec.recordsOf(off)[0]->color, Color3B{0, 0, 0}));
}

TEST_F(CustomLabelTTFTest, CreateForms) {
    // Three arguments: zero dimensions (sized to the text), centre, top.
    CustomLabelTTF* a = CustomLabelTTF::create("abcd", widgettest::font(), 20);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(engine::Size2(), a->getDimensions());
    EXPECT_EQ(engine::Size2(40, 20), a->getContentSize());
    EXPECT_EQ(engine::LabelTTF::kAlignCenter, a->getHorizontalAlignment());
    EXPECT_EQ(engine::LabelTTF::kAlignTop, a->getVerticalAlignment());

    CustomLabelTTF* b = CustomLabelTTF::create("ab", widgettest::font(), 20, engine::Size2(100, 40),
                                               engine::LabelTTF::kAlignRight);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(engine::Size2(100, 40), b->getContentSize());
    EXPECT_EQ(engine::LabelTTF::kAlignRight, b->getHorizontalAlignment());
    EXPECT_EQ(engine::LabelTTF::kAlignTop, b->getVerticalAlignment());

    CustomLabelTTF* c = CustomLabelTTF::create("ab", widgettest::font(), 20, engine::Size2(100, 40),
                                               engine::LabelTTF::kAlignLeft, engine::LabelTTF::kAlignBottom);
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(engine::LabelTTF::kAlignBottom, c->getVerticalAlignment());

    CustomLabelTTF* d = CustomLabelTTF::create();
    ASSERT_NE(nullptr, d);
    EXPECT_TRUE(d->getString().empty());
    EXPECT_TRUE(d->isBorderVisible());
}

}  // namespace
