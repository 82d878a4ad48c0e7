/*
 * Checks the actions that move a number, a text or a size over time, by running them on real nodes
 * in a scene and reading what the target shows at chosen moments. Tests of bars compare the stored
 * value and the drawn state, while tests of labels collect the text after every step and compare
 * the whole sequence. A zero step comes first in the timed checks, so the start value is seen
 * before time passes. Targets of the wrong type must stay as they were and leave a log line, which
 * is why the log is cleared before such a run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Common/BarTestSupport.h"
#include "Common/Effects/CCCountFractionBarTo.h"
#include "Common/Effects/CCCountStringTo.h"
#include "Common/Effects/CCSizeTo.h"
#include "Common/Effects/CCTitleAndNumberCountTo.h"
#include "Common/Display/ProgressBar.h"
#include "Common/Display/RepeatProgressBar.h"
#include "Common/Display/RepeatSprite.h"
#include "Common/Effects/SCountStringTo.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Effects/SProgressFromTo.h"
#include "Common/Effects/SProgressTo.h"
#include "Common/Display/Scale9ProgressBar.h"
#include "engine/LabelTTF.h"
#include "engine/Node.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

namespace {

const engine::Rect2 kInsets(10.f, 5.f, 10.f, 6.f);

// The scene and the stepping helpers come from BarTest; labels and bars are added to that scene so
// that their actions advance with it.
class CountActionsTest : public BarTest {
protected:
    engine::LabelTTF* makeLabel(const std::string& text = "") {
        engine::LabelTTF* label = engine::LabelTTF::create(text, "Droid Sans", 20);
        m_scene->addChild(label);
        return label;
    }
    // Runs the action on the node and records the label's text after a
    // zero step (t = 0) and after each of `steps` equal steps of 1 s / steps.
    std::vector<std::string> texts(engine::Action* action, engine::Node* node, engine::LabelTTF* label,
                                   int stepCount) {
        // The node that runs the action and the label that is read are separate arguments, because
        // an action may run on a parent and write to a child label. With stepCount 4 the result
        // holds five texts, for t = 0, 0.25, 0.5, 0.75 and 1.
        node->runAction(action);
        std::vector<std::string> seen;
        step(0);
        seen.push_back(label->getString());
        for (int i = 0; i < stepCount; ++i) {
            step(1.0 / stepCount);
            seen.push_back(label->getString());
        }
        return seen;
    }
};

// ---- progress tweens -------------------------------------------------------------------

// A bar of each kind at value 30 (of 100), with its value and a redraw check.
struct BarKind {
    const char* name;
    int kind;
    // Adds a new bar to the given scene, sets it to 30 and returns it.
    std::function<engine::Node*(engine::Scene*)> make;
    std::function<int(engine::Node*)> value;
    // Tells whether the drawn part matches a value. It is kept apart from the stored value so that
    // a tween which sets the number without redrawing the bar is caught.
    std::function<bool(engine::Node*, int)> drawnAt;
};

// The static casts in the rows rely on value and drawnAt being given a node that the same row's
// make returned; a bar from another row would be read as the wrong type.
std::vector<BarKind> barKinds() {
    return {
        {"Scale9ProgressBar", SProgressTo::kTargetScale9ProgressBar,
         [](engine::Scene* scene) -> engine::Node* {
             Scale9ProgressBar* bar =
                 Scale9ProgressBar::create(200, 20, "s9", "s9_mid.png", "s9_thumb.png", kInsets);
             scene->addChild(bar);
             bar->setValue(30);
             bar->UpdateBar(true);
             return bar;
         },
         [](engine::Node* n) { return static_cast<Scale9ProgressBar*>(n)->getValue(); },
         [](engine::Node* n, int v) {
             auto* bar = static_cast<Scale9ProgressBar*>(n);
             // The expected width is 20 plus 1.92 per unit: 125.6 at 55 and 173.6 at 80. Such
             // widths have no exact float form, hence the tolerance.
             return std::abs(bar->Thumb()->getPreferredSize().width - (20.f + 192.f * v / 100.f)) < 1e-3f;
         }},
        {"ProgressBar", SProgressTo::kTargetProgressBar,
         [](engine::Scene* scene) -> engine::Node* {
             ProgressBar* bar = ProgressBar::createWithSpriteFrame("pb_front.png", "");
             scene->addChild(bar);
             bar->setValueImmediately(30);
             return bar;
         },
         [](engine::Node* n) { return static_cast<ProgressBar*>(n)->getValue(); },
         [](engine::Node* n, int v) {
             // The bar's own fill (duration 0) lands on the next step.
             return static_cast<ProgressBar*>(n)->TipLabel()->getString() == std::to_string(v) + "/100";
         }},
        {"SProgressBar", SProgressTo::kTargetSProgressBar,
         [](engine::Scene* scene) -> engine::Node* {
             SProgressBar* bar =
                 SProgressBar::createWithScale9SpriteFrame("bar_front.png", "bar_back.png", kInsets);
             scene->addChild(bar);
             bar->setWidth(200);
             bar->setValue(30);
             bar->UpdateBar(true);
             return bar;
         },
         [](engine::Node* n) { return static_cast<SProgressBar*>(n)->getValue(); },
         [](engine::Node* n, int v) {
             // At width 200 and a maximum of 100 one unit is 2 wide, so 55 gives 110 and 80 gives
             // 160. Both are whole numbers, so they can be compared exactly.
             return static_cast<SProgressBar*>(n)->FrontSprite()->getPreferredSize().width == 2.f * v;
         }},
        {"RepeatProgressBar", SProgressTo::kTargetRepeatProgressBar,
         [](engine::Scene* scene) -> engine::Node* {
             RepeatProgressBar* bar =
                 RepeatProgressBar::createWithSpriteFrame("pip.png", "", engine::Vec2(1.f, 1.f), 0, 0);
             scene->addChild(bar);
             // Ten repeats for a maximum of 100 make one repeat stand for ten units.
             bar->setMaxRepeat(10);
             bar->setValue(30);
             bar->UpdateBar();
             return bar;
         },
         [](engine::Node* n) { return static_cast<RepeatProgressBar*>(n)->getValue(); },
         [](engine::Node* n, int v) {
             // Integer division drops a part repeat: 55 shows 5 repeats and 80 shows 8.
             return static_cast<RepeatProgressBar*>(n)->FrontRow()->getRepeatCount() == v / 10;
         }},
    };
}

TEST_F(CountActionsTest, ProgressToMovesEachBarKindFromItsValue) {
    for (const BarKind& k : barKinds()) {
        SCOPED_TRACE(k.name);
        engine::Node* bar = k.make(m_scene);
        // Only the end value is passed; the start is whatever the bar holds, here 30. Halfway
        // through the 0.8 s that gives 30 + 50 x 0.5 = 55.
        bar->runAction(SProgressTo::create(k.kind, 0.8f, 80.f));
        step(0);
        EXPECT_EQ(30, k.value(bar));
        step(0.4);
        EXPECT_EQ(55, k.value(bar));
        EXPECT_TRUE(k.drawnAt(bar, 55));
        step(0.4);
        EXPECT_EQ(80, k.value(bar));
        EXPECT_TRUE(k.drawnAt(bar, 80));
        // A finished tween must also leave the node, or it would go on holding the bar's value.
        EXPECT_EQ(0, bar->numberOfRunningActions());
    }
    // The four named creators pick their kinds.
    EXPECT_EQ(0, SProgressTo::createAdaptScale9ProgressBar(1.f, 1.f)->getKind());
    // Plain numbers are used here instead of the constants, so renumbering the kinds fails the
    // test even if the creators follow along.
    EXPECT_EQ(1, SProgressTo::createAdaptProgressBar(1.f, 1.f)->getKind());
    EXPECT_EQ(2, SProgressTo::createAdaptSProgressBar(1.f, 1.f)->getKind());
    EXPECT_EQ(3, SProgressTo::createAdaptRepeatProgressBar(1.f, 1.f)->getKind());
}

TEST_F(CountActionsTest, ProgressFromToRunsBetweenGivenValuesAndTruncates) {
    SProgressBar* bar = SProgressBar::createWithScale9SpriteFrame("bar_front.png", "", kInsets);
    m_scene->addChild(bar);
    // The bar starts far from both ends of the tween, so reading 0 after the zero step proves that
    // the given start value was used and not the bar's own.
    bar->setValue(90);
    // 0 to -5.4 over 1 s: -2.7 at the middle shows as -2.
    bar->runAction(SProgressFromTo::createAdaptSProgressBar(1.f, 0.f, -5.4f));
    step(0);
    EXPECT_EQ(0, bar->getValue());
    step(0.5);
    // Rounding down or to the nearest would give -3 here; the value is cut toward zero.
    EXPECT_EQ(-2, bar->getValue());
    step(0.5);
    // The end value is cut the same way, -5.4 to -5.
    EXPECT_EQ(-5, bar->getValue());
    bar->runAction(SProgressFromTo::createAdaptSProgressBar(1.f, 0.f, 5.4f));
    step(0);
    step(0.5);
    // The positive side mirrors it: 2.7 becomes 2, where rounding would give 3.
    EXPECT_EQ(2, bar->getValue());

    SProgressFromTo* forward = SProgressFromTo::createAdaptRepeatProgressBar(0.8f, 10.f, 50.f);
    // The reversed action comes with a reference owned by the caller, which the release at the end
    // of the test gives back. The forward action is never run, so the swap works on the values
    // given at creation.
    engine::Action* back = forward->reverse();
    auto* reversed = dynamic_cast<SProgressFromTo*>(back);
    ASSERT_NE(nullptr, reversed);
    EXPECT_EQ(SProgressTo::kTargetRepeatProgressBar, reversed->getKind());
    EXPECT_FLOAT_EQ(50.f, reversed->getStartValue());
    EXPECT_FLOAT_EQ(10.f, reversed->getEndValue());
    EXPECT_DOUBLE_EQ(forward->getDuration(), reversed->getDuration());
    back->release();
}

TEST_F(CountActionsTest, TweensLeaveTargetsOfAnotherKindAlone) {
    // Its value is never set here, so the 100 checked below is what a new bar starts with. The
    // tweens aim at 10, which makes a wrong write visible.
    ProgressBar* timerBar = ProgressBar::createWithSpriteFrame("pb_front.png", "");
    m_scene->addChild(timerBar);
    engine::LabelTTF* label = makeLabel("7");
    struct Case {
        const char* name;
        // A maker instead of a finished action, so that the action is created just before it runs.
        std::function<engine::Action*()> action;
        engine::Node* target;
    };
    const Case cases[] = {
        {"SProgressTo kind 2 on a ProgressBar",
         [] { return SProgressTo::createAdaptSProgressBar(0.5f, 10.f); }, timerBar},
        {"SProgressTo kind 9", [] { return SProgressTo::create(9, 0.5f, 10.f); }, timerBar},
        {"SProgressFromTo kind 0 on a label",
         [] { return SProgressFromTo::createAdaptScale9ProgressBar(0.5f, 0.f, 10.f); }, label},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the message from the case before could satisfy the check below.
        engine::Log::clear();
        c.target->runAction(c.action());
        step(0);
        step(0.5);
        EXPECT_TRUE(engine::Log::contains("target is not a bar of kind"));
        // Both targets are checked in every case, so a tween that changed the other node would be
        // noticed too.
        EXPECT_EQ(100, timerBar->getValue());
        EXPECT_EQ("7", label->getString());
    }
}

// ---- SCountStringTo -------------------------------------------------------------------

TEST_F(CountActionsTest, CountStringToWholeFractionalAndFormatted) {
    using Texts = std::vector<std::string>;
    // One run of the action: how it is made, the five texts expected from it, and whether it
    // should log.
    struct Case {
        const char* name;
        std::function<SCountStringTo*()> make;
        Texts shown;  // at t = 0, 0.25, 0.5, 0.75, 1
        bool logged;
    };
    // Values that would pass below zero are held at zero: 10 to -10 is -5 at t = 0.75 but shows 0.
    // Without a format a float prints with six decimals. In the float format the doubled percent
    // sign is a literal and does not count as a conversion. A format that does not take exactly
    // one number of the right type is shown unchanged and logged, since handing it to a
    // printf-style call would read arguments that are not there.
    const Case cases[] = {
        {"0 to 100",
         [] { return SCountStringTo::create(1.f, 0, 100, nullptr); },
         {"0", "25", "50", "75", "100"},
         false},
        {"10 to -10",
         [] { return SCountStringTo::create(1.f, 10, -10, nullptr); },
         {"10", "5", "0", "0", "0"},
         false},
        {"format",
         [] { return SCountStringTo::create(1.f, 0, 8, "Lv.%d"); },
         {"Lv.0", "Lv.2", "Lv.4", "Lv.6", "Lv.8"},
         false},
        {"float",
         [] { return SCountStringTo::create(1.f, 0.f, 100.f, nullptr); },
         {"0.000000", "25.000000", "50.000000", "75.000000", "100.000000"},
         false},
        {"float format",
         [] { return SCountStringTo::create(1.f, 1.f, -1.f, "%.1f%%"); },
         {"1.0%", "0.5%", "0.0%", "0.0%", "0.0%"},
         false},
        // Formats from string files that do not take the one number.
        {"text conversion",
         [] { return SCountStringTo::create(1.f, 0, 4, "%s"); },
         {"%s", "%s", "%s", "%s", "%s"},
         true},
        {"two conversions",
         [] { return SCountStringTo::create(1.f, 0, 4, "%d/%d"); },
         {"%d/%d", "%d/%d", "%d/%d", "%d/%d", "%d/%d"},
         true},
        {"float into %d",
         [] { return SCountStringTo::create(1.f, 0.f, 4.f, "%d"); },
         {"%d", "%d", "%d", "%d", "%d"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::clear();
        // A new, empty label for every case, so that no text can be left over from the case
        // before.
        engine::LabelTTF* label = makeLabel();
        EXPECT_EQ(c.shown, texts(c.make(), label, label, 4));
        // Compares in both directions: a bad format must log something, and a good one must log
        // nothing at all.
        EXPECT_EQ(c.logged, !engine::Log::texts().empty());
    }
}

TEST_F(CountActionsTest, CountStringToWithoutRangeOrLabelDoesNothing) {
    engine::LabelTTF* label = makeLabel("keep");
    // Built with new and given no range. The reference from new belongs to the test, so the action
    // can still be asked about its target after the label has let it go.
    SCountStringTo* bare = new SCountStringTo(0.5f);
    label->runAction(bare);
    // Three quarters of a second, past the end of the 0.5 s action.
    steps(3, 0.25);
    EXPECT_EQ("keep", label->getString());
    EXPECT_EQ(nullptr, bare->getOriginalTarget());
    bare->release();

    engine::Sprite* sprite = engine::Sprite::create("pip.png");
    m_scene->addChild(sprite);
    engine::Log::clear();
    sprite->runAction(SCountStringTo::create(0.5f, 0, 10, nullptr));
    steps(3, 0.25);
    EXPECT_TRUE(engine::Log::contains("SCountStringTo::startWithTarget() target is not a text label"));

    // A copy owns its own range.
    SCountStringTo* original = SCountStringTo::create(1.f, 0, 40, "%d pts");
    // The original is never run; the copy has to carry the range and the format by itself.
    engine::Action* copy = original->clone();
    engine::LabelTTF* other = makeLabel();
    other->runAction(copy);
    // The clone's reference belongs to the caller. It can be given back here because the running
    // action is held by the label's side.
    copy->release();
    steps(2, 0.5);
    EXPECT_EQ("40 pts", other->getString());
}

// ---- counting actions -------------------------------------------------------------------

TEST_F(CountActionsTest, CountStringToNeverShowsBelowZero) {
    engine::LabelTTF* label = makeLabel();
    // Eight steps from 5 to -3 lower the count by one each, so zero is reached at the fifth step
    // and -1, -2 and -3 all show as 0.
    EXPECT_EQ((std::vector<std::string>{"5", "4", "3", "2", "1", "0", "0", "0", "0"}),
              texts(CCCountStringTo::create(1.f, 5, -3, false), label, label, 8));

    struct Case {
        int start, end;
        bool abbreviate;
        const char* last;
    };
    // The last row spans 4,000,000,000, more than a 32-bit int can hold, so the difference between
    // end and start must not be computed in int. The first two rows differ only in the
    // abbreviation flag.
    const Case cases[] = {
        {0, 1500, true, "1.5K"}, {0, 1500, false, "1500"}, {-2000000000, 2000000000, false, "2000000000"}};
    for (const Case& c : cases) {
        engine::LabelTTF* l = makeLabel();
        EXPECT_EQ(c.last, texts(CCCountStringTo::create(1.f, c.start, c.end, c.abbreviate), l, l, 2).back());
    }
}

TEST_F(CountActionsTest, TitleCountUsesTheCheckedFormatAndCutsOnACharacter) {
    struct Case {
        const char* name;
        std::string title;
        std::string last;
        bool logged;
    };
    // The text is limited to 1023 bytes. A plain cut would keep the first byte of the two-byte
    // character and leave invalid UTF-8, so the cut moves back to 1022 bytes. The conversion after
    // it is lost as well, and no number appears.
    const std::string longTitle = std::string(1022, 'a') + "\xC3\xA9%d";  // "é" across byte 1023
    // A title without a conversion is valid and stays as it is without a log line, while one with
    // a wrong or second conversion is shown raw and logged. In the ASCII row byte 1023 ends a
    // character, so the full 1023 bytes are kept.
    const Case cases[] = {
        {"one conversion", "Score %d", "Score 120", false},
        {"text conversion", "Score %s", "Score %s", true},
        {"two conversions", "%d of %d", "%d of %d", true},
        {"no conversion", "Done", "Done", false},
        {"long", longTitle, std::string(1022, 'a'), false},
        {"long ascii", std::string(1023, 'b') + "%d", std::string(1023, 'b'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::clear();
        engine::LabelTTF* label = makeLabel();
        const std::vector<std::string> seen =
            texts(CCTitleAndNumberCountTo::create(1.f, 0, 120, c.title.c_str(), true), label, label, 2);
        // The abbreviation flag is on in these runs, yet 120 is small enough to be written out in
        // full.
        EXPECT_EQ(c.last, seen.back());
        EXPECT_EQ(c.logged, !engine::Log::texts().empty());
    }
    engine::LabelTTF* label = makeLabel();
    EXPECT_EQ((std::vector<std::string>{"Lv 0", "Lv 60", "Lv 120"}),
              texts(CCTitleAndNumberCountTo::create(1.f, 0, 120, "Lv %d", false), label, label, 2));
}

TEST_F(CountActionsTest, CountingActionsLeaveOtherTargetsAlone) {
    struct Case {
        const char* name;
        std::function<engine::Action*()> action;
        const char* log;
    };
    const Case cases[] = {
        {"CCCountStringTo", [] { return CCCountStringTo::create(0.5f, 0, 9, false); },
         "CCCountStringTo::startWithTarget() target is not a text label"},
        {"CCTitleAndNumberCountTo", [] { return CCTitleAndNumberCountTo::create(0.5f, 0, 9, "%d", false); },
         "CCTitleAndNumberCountTo::startWithTarget() target is not a text label"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::clear();
        engine::Sprite* sprite = engine::Sprite::create("pip.png");
        m_scene->addChild(sprite);
        sprite->runAction(c.action());
        // Runs past the 0.5 s duration, so updates and the end of the action are also exercised on
        // the wrong target.
        steps(3, 0.25);
        EXPECT_TRUE(engine::Log::contains(c.log));
    }
}

TEST_F(CountActionsTest, FractionBarCountsLabelAndBar) {
    engine::Node* box = engine::Node::create();
    m_scene->addChild(box);
    engine::LabelTTF* label = engine::LabelTTF::create("", "Droid Sans", 16);
    // The action runs on the box and finds its label and its bar through these child tags.
    box->addChild(label, 0, CCCountFractionBarTo::kLabelTag);
    SProgressBar* bar = SProgressBar::createWithScale9SpriteFrame("bar_front.png", "bar_back.png", kInsets);
    bar->setWidth(200);
    // The maximum equals the total of 50 given to the action, so the text and the fill describe
    // the same fraction.
    bar->setMaxValue(50);
    box->addChild(bar, 0, CCCountFractionBarTo::kBarTag);
    // Run on the box but read from the label: the count goes from 10 to 20 in two steps, and the
    // total stays fixed.
    EXPECT_EQ((std::vector<std::string>{"10/50", "15/50", "20/50"}),
              texts(CCCountFractionBarTo::create(1.f, 10, 20, 50, false), box, label, 2));
    EXPECT_EQ(20, bar->getValue());
    EXPECT_FLOAT_EQ(80.f, bar->FrontSprite()->getPreferredSize().width);  // 40 % of 200, drawn at once

    // Missing or mistyped children are skipped.
    engine::Node* other = engine::Node::create();
    m_scene->addChild(other);
    engine::Sprite* notALabel = engine::Sprite::create("pip.png");
    // A sprite sits under the label's tag and nothing under the bar's, so one run covers both the
    // mistyped and the missing child.
    other->addChild(notALabel, 0, CCCountFractionBarTo::kLabelTag);
    engine::Log::clear();
    other->runAction(CCCountFractionBarTo::create(0.5f, 0, 5, 10, false));
    steps(3, 0.25);
    EXPECT_TRUE(engine::Log::contains("CCCountFractionBarTo::startWithTarget() child 1 is not a text label"));
}

TEST_F(CountActionsTest, SizeToResizesLabelBoxOrContent) {
    engine::LabelTTF* label = makeLabel("abcd");  // 40 x 20
    engine::Node* node = engine::Node::create();
    m_scene->addChild(node);
    // The node is given a size to start from, since the tween goes from the current size to the
    // target.
    node->setContentSize(engine::Size2(10.f, 10.f));
    label->runAction(CCSizeTo::create(1.f, engine::Size2(100.f, 60.f)));
    node->runAction(CCSizeTo::actionWithDuration(1.f, engine::Size2(30.f, 50.f)));
    step(0);
    step(0.5);
    // Halfway, 40 to 100 gives 70 and 20 to 60 gives 40. For a label the action changes the text
    // box, not the content size.
    EXPECT_EQ(engine::Size2(70.f, 40.f), label->getDimensions());
    // A plain node has no text box, so its content size changes: 10 to 30 gives 20, and 10 to 50
    // gives 30.
    EXPECT_EQ(engine::Size2(20.f, 30.f), node->getContentSize());
    step(0.5);
    EXPECT_EQ(engine::Size2(100.f, 60.f), label->getDimensions());
    EXPECT_EQ(engine::Size2(30.f, 50.f), node->getContentSize());
    EXPECT_EQ(0, label->numberOfRunningActions());
}

}  // namespace
