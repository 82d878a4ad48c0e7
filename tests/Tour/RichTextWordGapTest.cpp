// The words of a mark-up label under the rule the tour's pictures are drawn
// with: each word's run begins where the face draws the one before it to
// end, so words stand one drawn blank apart, not two or three.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Common/Display/RichTextLabel.h"
#include "DrawRenderer.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "engine/TextMetrics.h"
#include "support/EngineReset.h"

namespace {

double drawnAdvance(const std::string& text, double size) {
    return DrawRenderer::drawnAdvance(text, size);
}

class RichTextWordGapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // As the desktop host sets it before the tour.
        engine::TextMetrics::setDefaultFontRule(DrawRenderer::faceAdvances(), 1.f);
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
    }
    void TearDown() override { engine::TextMetrics::clearFontRules(); }

    // The label as the layout loader makes it: empty at creation, the text afterwards.
    RichTextLabel* make(const std::string& text, float size) {
        RichTextLabel* label = RichTextLabel::create("", "Droid Sans", size, engine::Size2(900, 200), 0, 0);
        scene->addChild(label);
        label->setString(text);
        return label;
    }

    // Each run's start against where the run before it is drawn to end.
    void expectWordsOneBlankApart(const std::string& text, float size) {
        RichTextLabel* label = make(text, size);
        const double blank = drawnAdvance(" ", size);
        int runs = 0;
        for (engine::Node* line : label->getLines()) {
            const engine::LabelTTF* before = nullptr;
            for (engine::Node* node : line->getChildren()) {
                auto* run = dynamic_cast<engine::LabelTTF*>(node);
                ASSERT_NE(run, nullptr);
                ++runs;
                EXPECT_EQ(run->getString().find("  "), std::string::npos) << "\"" << run->getString() << "\"";
                if (before != nullptr) {
                    const double drawnEnd = before->getPositionX() + drawnAdvance(before->getString(), size);
                    EXPECT_LT(std::fabs(run->getPositionX() - drawnEnd), blank / 2)
                        << "\"" << before->getString() << "\" drawn to " << drawnEnd << ", \"" << run->getString()
                        << "\" at " << run->getPositionX() << " in \"" << text << "\" at " << size;
                }
                before = run;
            }
        }
        EXPECT_GT(runs, 2) << text;
    }

    engine::testing::EngineGuard guard;
    engine::Scene* scene = nullptr;
};

}  // namespace

TEST_F(RichTextWordGapTest, WordsOfTheUpgradeAndBuildingTextsStandOneDrawnBlankApart) {
    for (float size : {18.f, 22.f, 26.f}) {
        expectWordsOneBlankApart("Civic Center reached level 2", size);
        expectWordsOneBlankApart("The heart of the base: its level opens fields, houses and new buildings.", size);
    }
}

TEST_F(RichTextWordGapTest, ColouredRunsOfOneLineStandOneDrawnBlankApart) {
    expectWordsOneBlankApart("<font color=\"#00FFFF\">Metal fields </font>2 and <font color=\"#00FFFF\">Houses </font>3",
                             22.f);
}
