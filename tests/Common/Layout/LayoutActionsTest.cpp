// Action files: types, the process-wide duration, reference sizes, wrapping,
// sequences and spawns, file references and their cycles, and the client's
// own dialog and pop-up action files.
#include <tinyxml.h>

#include <cmath>
#include <functional>

#include "Common/Effects/CCSizeTo.h"
#include "Common/LayoutTestSupport.h"
#include "Common/WidgetTestSupport.h"
#include "engine/Action.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ActionSpawn.h"
#include "engine/ColorNode.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

using engine::Size2;
using engine::Vec2;

namespace {

// The client's own action files, from assets/.
std::map<std::string, std::string> assetActionFiles() {
    // Fixture names come back relative to this folder, which is why the filter below can test for
    // a prefix such as xml/UI/Action/ and use the same names as pack paths.
    const std::string dir = std::string(VOSTREL_FIXTURES) + "/../../assets";
    std::map<std::string, std::string> files;
    // With a start of 0, rfind can match only at the very front, so this is a prefix test and not
    // a search through the whole name.
    for (const auto& f : packfixture::filesBelow(dir))
        if (f.first.rfind("xml/UI/Action/", 0) == 0) files.insert(f);
    return files;
}

// Fixture for the tests below: a pack of action files, a fresh running scene, a 960 x 640 window
// and a duration of 1 s. The numbers expected in the tests lean on these values, so a change here
// shifts them.
class LayoutActionsTest : public layouttest::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        layouttest::installPack(assetActionFiles());
        m_scene = engine::Scene::create();
        engine::Stage::get().runScene(m_scene);
        // The reference for relative values when no node is asked for: half of it is the (480,
        // 320) expected by several cases in SingleTypes.
        engine::Stage::get().setFrameSize(960, 640);
        // The duration is process-wide and survives a test, so it is put back here; otherwise an
        // element without "Time" would take whatever the test before had left.
        LayoutManager::SetActionDuration(1.0f);
    }

    // A colour node in the scene, 200 x 100, inside a 400 x 300 parent.
    engine::ColorNode* target() {
        // The two sizes differ so that a result tells which one was the reference: {0.5,0.5} is
        // (200, 150) of this parent but (100, 50) of the node. Each call adds a new pair to the
        // scene, so one test may hold several targets.
        engine::Node* parent = engine::Node::create();
        parent->setContentSize(Size2(400, 300));
        m_scene->addChild(parent);
        engine::ColorNode* node = engine::ColorNode::create();
        node->setContentSize(Size2(200, 100));
        parent->addChild(node);
        return node;
    }
    // Runs the action on the node for `seconds` (in 1/60 s frames, plus one).
    void run(engine::Action* action, engine::Node* node, float seconds) {
        // A failed ASSERT leaves only run(), not the test that called it; the caller goes on with
        // a node on which nothing has run.
        ASSERT_NE(action, nullptr);
        node->runAction(action);
        // One second gives ceil(60) + 2 = 62 steps, so the action is past its end despite rounding
        // in the frame times. Zero seconds still gives 2 steps, enough for instants such as CCHide
        // to take effect.
        const int frames = static_cast<int>(std::ceil(seconds * 60.f)) + 2;
        for (int i = 0; i < frames; ++i) engine::Stage::get().step(1.f / 60.f);
    }
    // Builds one element straight from its attributes, without a file. The node is what
    // UseParentRel and UseGrandpaRel measure against; building does not run the action on it.
    engine::Action* single(const char* type, AttributeMap attributes, engine::Node* node = nullptr) {
        return LayoutManager::shareLayoutManager()->InitAction(type, attributes, node);
    }
    // The path is the full one inside the pack. A document already in the manager's cache loads
    // even when the installed pack no longer has it.
    engine::Action* file(const char* path, engine::Node* node = nullptr) {
        return LayoutManager::shareLayoutManager()->LoadActionFromFile(path, node);
    }

    engine::Scene* m_scene = nullptr;
};

}  // namespace

// A spawn runs its children side by side, so after 1 s both the move and the fade must have
// reached their ends on the same node.
TEST_F(LayoutActionsTest, SpawnLastsAsLongAsItsLongestChild) {
    engine::Action* spawn = file("xml/UI/Action/Test/Spawn.xml");
    ASSERT_NE(dynamic_cast<engine::ActionSpawn*>(spawn), nullptr);
    EXPECT_DOUBLE_EQ(spawn->getDuration(), 1.0);
    engine::ColorNode* node = target();
    run(spawn, node, 1.f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    // Half opacity is 0.5 * 255 = 127.5, cut down to 127.
    EXPECT_EQ(node->getOpacity(), 127);
}

TEST_F(LayoutActionsTest, TheDurationCarriesOverFromElementToElementAndFileToFile) {
    engine::Action* steps = file("xml/UI/Action/Test/Sequence.xml");
    ASSERT_NE(steps, nullptr);
    // The steps of a sequence add up, here to 4.5 s, while the process-wide duration is simply the
    // last one set and stays at 2 s after the load.
    EXPECT_DOUBLE_EQ(steps->getDuration(), 0.5 + 2 + 2);
    EXPECT_FLOAT_EQ(LayoutManager::GetActionDuration(), 2.f);
    // This element has no "Time", so the 2 s expected of it can only come from the file loaded
    // before.
    layouttest::installPack({{"xml/UI/Action/Test/Later.xml", "<Later Type=\"CCDelayTime\"/>"}});
    engine::Action* later = file("xml/UI/Action/Test/Later.xml");
    ASSERT_NE(later, nullptr);
    EXPECT_DOUBLE_EQ(later->getDuration(), 2.0);
    // A type that builds nothing still sets the duration.
    EXPECT_EQ(single("Nothing", {{"Time", "0.3"}}), nullptr);
    // The duration is held as a float, and 0.3f widened to double is not the double 0.3; comparing
    // with 0.3 would fail.
    EXPECT_DOUBLE_EQ(single("CCDelayTime", {})->getDuration(), 0.3f);
    // "RandomTime" {a, b} stays within it.
    for (int i = 0; i < 20; ++i) {
        // The action itself is not needed: the drawn value is read back from the process-wide
        // duration. Twenty draws are made because a single one could fall inside the range by
        // chance; the lower end may be hit, the upper one not.
        single("CCDelayTime", {{"RandomTime", "{0.5, 1.5}"}});
        EXPECT_GE(LayoutManager::GetActionDuration(), 0.5f);
        EXPECT_LT(LayoutManager::GetActionDuration(), 1.5f);
    }
}

TEST_F(LayoutActionsTest, WrappingAndEasing) {
    // An easing the manager does not build drops the action too, instead of giving back a plain
    // move. No "Time" is needed, since the fixture has set 1 s.
    EXPECT_EQ(single("CCMoveBy", {{"EaseType", "CCEaseSineIn"}}), nullptr);
    EXPECT_NE(dynamic_cast<engine::ActionEase*>(single("CCMoveBy", {{"EaseType", "CCEaseOut"}})), nullptr);
    // Instants come back unwrapped.
    EXPECT_NE(dynamic_cast<engine::ActionShow*>(single("CCShow", {{"RepeatForver", "true"}})), nullptr);
    // The same easing name that gave null for the move above does no harm here: an instant is
    // returned before the easing matters.
    EXPECT_NE(dynamic_cast<engine::ActionShow*>(single("CCShow", {{"EaseType", "CCEaseSineIn"}})), nullptr);
    // A delay of 0 s counts as an instant as well. Repeating something that takes no time
    // endlessly would never get on.
    EXPECT_NE(dynamic_cast<engine::ActionDelay*>(single("CCDelayTime", {{"Time", "0"}, {"RepeatForver", "true"}})),
              nullptr);
    // This delay does last 1 s, but "True" is not "true": the comparison minds the case, so there
    // is no repeat.
    EXPECT_NE(dynamic_cast<engine::ActionDelay*>(single("CCDelayTime", {{"Time", "1"}, {"RepeatForver", "True"}})),
              nullptr);
    // An endless repeat of an eased action: the easing inside.
    auto* forever = dynamic_cast<engine::ActionRepeatForever*>(
        single("CCRotateBy", {{"RepeatForver", "true"}, {"EaseType", "CCEaseInOut"}, {"EaseRate", "2"}}));
    // The cast succeeds only if the repeat is the outermost action. An endless action has no end
    // to ease towards, which is why the easing has to be applied first.
    ASSERT_NE(forever, nullptr);
    EXPECT_FALSE(forever->isFinite());

    // Containers wrap with their own keys; an unknown easing drops the whole element.
    layouttest::installPack({{"xml/UI/Action/Test/Wrapped.xml",
                              "<S Type=\"CCSequence\" RepeatForver=\"true\"><A Type=\"CCDelayTime\" Time=\"1\"/>"
                              "<B Type=\"CCHide\"/></S>"},
                             {"xml/UI/Action/Test/BadEase.xml",
                              "<S Type=\"CCSpawn\" EaseType=\"Bounce\"><A Type=\"CCDelayTime\" Time=\"1\"/></S>"}});
    // The sequence lasts 1 s even though it ends with an instant, so as a whole it is not an
    // instant and does get its repeat.
    EXPECT_NE(dynamic_cast<engine::ActionRepeatForever*>(file("xml/UI/Action/Test/Wrapped.xml")), nullptr);
    // The child alone would build; it is the container's easing that fails, and the children go
    // with it.
    EXPECT_EQ(file("xml/UI/Action/Test/BadEase.xml"), nullptr);
    EXPECT_TRUE(engine::Log::contains("LayoutManager::InitEaseAction() unknown EaseType \"Bounce\""));
}

// One row per action type or attribute rule, each run on a fresh node. For RelPos {0.5,0.5} the
// expected point names the reference: (480, 320) is the window, (100, 50) the node with
// UseParentRel, (200, 150) its parent with UseGrandpaRel. A UseParentRel that is present but not
// "true" keeps the window even with UseGrandpaRel set, and CCPlace stays with the window in any
// case.
TEST_F(LayoutActionsTest, SingleTypes) {
    struct Case {
        const char* name;
        const char* type;
        AttributeMap attributes;
        float seconds;                                         // run for; negative: expect nothing built
        // Called after the run with the node and the action. Rows with negative seconds may leave
        // it null, because the loop moves on before calling it.
        std::function<void(engine::ColorNode*, engine::Action*)> check;
        // How many "Color Format Error" lines the row must log. It is last and has a default so
        // that rows which report nothing can omit it.
        int asserts = 0;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"fade to half", "CCFadeTo", {{"Alpha", "0.5"}, {"Time", "0.1"}}, 0.1f,
         [](engine::ColorNode* n, engine::Action*) { EXPECT_EQ(n->getOpacity(), 127); }},
        {"fade above one is clamped", "CCFadeTo", {{"Alpha", "2"}, {"Time", "0.1"}}, 0.1f,
         [](engine::ColorNode* n, engine::Action*) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"fade below zero is clamped", "CCFadeTo", {{"Alpha", "-1"}, {"Time", "0.1"}}, 0.1f,
         [](engine::ColorNode* n, engine::Action*) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"Scale wins over ScaleX", "CCScaleTo", {{"Scale", "2"}, {"ScaleX", "3"}, {"Time", "0.1"}}, 0.1f,
         [](engine::ColorNode* n, engine::Action*) { EXPECT_EQ(n->getScaleX(), 2.f); }},
        {"ScaleX and ScaleY", "CCScaleTo", {{"ScaleX", "3"}, {"Time", "0.1"}}, 0.1f,
         [](engine::ColorNode* n, engine::Action*) {
             EXPECT_EQ(n->getScaleX(), 3.f);
             EXPECT_EQ(n->getScaleY(), 1.f);
         }},
        {"place ignores the node", "CCPlace", {{"RelPos", "{0.5,0.5}"}, {"UseParentRel", "true"}}, 0.f,
         [](engine::ColorNode* n, engine::Action*) { EXPECT_EQ(n->getPosition(), Vec2(480, 320)); }},
        {"move to the node's centre", "CCMoveTo", {{"RelPos", "{0.5,0.5}"}, {"UseParentRel", "true"}, {"Time", "0.1"}},
         0.1f, [](engine::ColorNode* n, engine::Action*) { EXPECT_EQ(n->getPosition(), Vec2(100, 50)); }},
        {"move to the parent's centre", "CCMoveTo",
         {{"RelPos", "{0.5,0.5}"}, {"UseGrandpaRel", "true"}, {"Time", "0.1"}}, 0.1f,
         [](engine::ColorNode* n, engine::Action*) { EXPECT_EQ(n->getPosition(), Vec2(200, 150)); }},
        {"UseParentRel not true keeps the window", "CCMoveTo",
         {{"RelPos", "{0.5,0.5}"}, {"UseParentRel", "1"}, {"UseGrandpaRel", "true"}, {"Time", "0.1"}}, 0.1f,
         [](engine::ColorNode* n, engine::Action*) { EXPECT_EQ(n->getPosition(), Vec2(480, 320)); }},
        {"an empty random range adds nothing", "CCMoveTo",
         {{"Position", "{10,0}"}, {"RandomRelPosX", "{0, 0}"}, {"Time", "0.1"}}, 0.1f,
         [](engine::ColorNode* n, engine::Action*) { EXPECT_EQ(n->getPosition(), Vec2(10, 0)); }},
        {"move by", "CCMoveBy", {{"Position", "{5,6}"}, {"Time", "0.1"}}, 0.1f,
         [](engine::ColorNode* n, engine::Action*) { EXPECT_EQ(n->getPosition(), Vec2(5, 6)); }},
        {"tint to", "CCTintTo", {{"TintColor", "#102030"}, {"Time", "0.1"}}, 0.1f,
         [](engine::ColorNode* n, engine::Action*) { EXPECT_EQ(n->getColor(), engine::Color3B(16, 32, 48)); }},
        {"tint with a short colour reports", "CCTintTo", {{"TintColor", "#10"}, {"Time", "0.1"}}, 0.1f,
         [](engine::ColorNode* n, engine::Action*) { EXPECT_EQ(n->getColor(), engine::Color3B(16, 0, 0)); }, 1},
        {"rotate by", "CCRotateBy", {{"Angle", "30"}, {"Time", "0.1"}}, 0.1f,
         [](engine::ColorNode* n, engine::Action*) { EXPECT_FLOAT_EQ(n->getRotation(), 30.f); }},
        {"hide", "CCHide", {}, 0.f, [](engine::ColorNode* n, engine::Action*) { EXPECT_FALSE(n->isVisible()); }},
        {"size to with RelSize", "CCSizeTo", {{"Size", "{10, 20}"}, {"RelSize", "{0.5,0}"}, {"Time", "0.1"}}, 0.1f,
         [](engine::ColorNode* n, engine::Action* a) {
             EXPECT_NE(dynamic_cast<CCSizeTo*>(a), nullptr);
             // Width is 10 + 0.5 * 960 = 490 and height 20 + 0 * 640 = 20: RelSize is a share of
             // the window added to Size.
             EXPECT_EQ(n->getContentSize(), Size2(490, 20));
         }},
        {"jump by", "CCJumpBy", {{"Position", "{30,0}"}, {"Count", "2"}, {"Time", "0.1"}}, 0.1f,
         [](engine::ColorNode* n, engine::Action*) { EXPECT_NEAR(n->getPositionX(), 30.f, 1e-3); }},
        {"orbit camera missing a key", "CCOrbitCamera",
         {{"Time", "1"}, {"Radius", "1"}, {"DeltaRadius", "0"}, {"AngleZ", "0"}, {"DeltaAngleZ", "90"},
          {"AngleX", "0"}}, -1.f, nullptr},
        {"orbit camera", "CCOrbitCamera",
         {{"Time", "0.1"}, {"Radius", "1"}, {"DeltaRadius", "0"}, {"AngleZ", "0"}, {"DeltaAngleZ", "90"},
          {"AngleX", "0"}, {"DeltaAngleX", "0"}}, 0.1f, [](engine::ColorNode*, engine::Action* a) {
             // All seven keys are needed: the row before differs in lacking DeltaAngleX and builds
             // nothing. As with the delay, the expected value is the float 0.1f.
             EXPECT_DOUBLE_EQ(a->getDuration(), 0.1f);
         }},
        {"animation without frames", "CCAnimate", {{"FrameName", "none"}, {"FrameCount", "3"}}, -1.f, nullptr},
        {"animation without FrameName", "CCAnimate", {{"FrameCount", "3"}}, -1.f, nullptr},
        {"file without FileName", "CCActionFile", {}, -1.f, nullptr},
        {"sequence without children", "CCSequence", {}, -1.f, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count at the end of the loop is per row, so lines logged by earlier rows have to go
        // first.
        engine::Log::clear();
        // A new node for each row starts at the origin, unscaled and visible, so "move by" {5,6}
        // ends at exactly (5, 6).
        engine::ColorNode* node = target();
        engine::Action* action = single(c.type, c.attributes, node);
        if (c.seconds < 0) {
            EXPECT_EQ(action, nullptr);
            continue;
        }
        ASSERT_NE(action, nullptr);
        // The check looks at the action after it has finished, when the node may have let go of
        // it; this reference keeps it alive until the release below.
        action->retain();
        run(action, node, c.seconds);
        c.check(node, action);
        action->release();
        EXPECT_EQ(engine::Log::count("Color Format Error"), static_cast<size_t>(c.asserts));
    }
}

TEST_F(LayoutActionsTest, ElementsWithChildrenAndFileReferences) {
    // Installing a pack replaces the one before, so the test's own files are added to a copy of
    // the client's.
    std::map<std::string, std::string> files = assetActionFiles();
    files["xml/UI/Action/Test/MoveWithChildren.xml"] =
        "<M Type=\"CCMoveTo\" Time=\"1\"><A Type=\"CCDelayTime\"/></M>";
    files["xml/UI/Action/Test/One.xml"] =
        "<S Type=\"CCSequence\"><Bad Type=\"?\"/><A Type=\"CCDelayTime\" Time=\"0.25\"/></S>";
    files["xml/UI/Action/Test/NoElement.xml"] = "<?xml version=\"1.0\"?>";
    layouttest::installPack(files);
    // The child is a valid delay; what fails is a CCMoveTo element having a child at all.
    EXPECT_EQ(file("xml/UI/Action/Test/MoveWithChildren.xml"), nullptr);
    // Children that build nothing are left out; one child still makes a sequence.
    auto* one = dynamic_cast<engine::ActionSequence*>(file("xml/UI/Action/Test/One.xml"));
    ASSERT_NE(one, nullptr);
    EXPECT_DOUBLE_EQ(one->getDuration(), 0.25);
    EXPECT_EQ(file("xml/UI/Action/Test/NoElement.xml"), nullptr);
    EXPECT_EQ(file("xml/UI/Action/Test/Missing.xml"), nullptr);
    EXPECT_TRUE(engine::Log::contains("LayoutManager::LoadFromFile() failed: xml/UI/Action/Test/Missing.xml"));

    // "CCActionFile" loads under xml/UI/Action/, once per path; each load is a new action.
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    // The manager is shared by the whole process and may already hold documents, so the test
    // compares with this count and not with zero.
    const size_t before = lm->cachedDocumentCount();
    engine::Action* a = file("xml/UI/Action/Test/Outer.xml");
    ASSERT_NE(a, nullptr);
    // Outer.xml and the files it leads to make three documents. They must not be cached before
    // this point, or the count would grow by less.
    EXPECT_EQ(lm->cachedDocumentCount(), before + 3);
    layouttest::installPack({});  // the pack loses the files; the cache keeps them
    engine::Action* b = file("xml/UI/Action/Test/Outer.xml");
    ASSERT_NE(b, nullptr);
    // What the cache shares is the document, not the action: the second load builds anew from it,
    // so the two can run independently.
    EXPECT_NE(a, b);
    EXPECT_DOUBLE_EQ(a->getDuration(), b->getDuration());
    EXPECT_EQ(lm->cachedDocumentCount(), before + 3);
}

TEST_F(LayoutActionsTest, FilesThatReferToEachOtherBuildNothing) {
    // The cycle is entered from both sides, since it must be found whichever file comes first.
    for (const char* path : {"xml/UI/Action/Test/CycleA.xml", "xml/UI/Action/Test/CycleB.xml"}) {
        SCOPED_TRACE(path);
        engine::Log::clear();
        EXPECT_EQ(file(path), nullptr);
        // Exactly one report for each load: the cycle is noticed once and the whole build is given
        // up, with no partial action returned.
        EXPECT_EQ(engine::Log::count("refers back to itself, nothing built"), 1u);
    }
    // The next load is not affected.
    EXPECT_NE(file("xml/UI/Action/Test/Spawn.xml"), nullptr);
}

TEST_F(LayoutActionsTest, DialogAndPopupActionFiles) {
    const char* const paths[] = {
        "xml/UI/Action/SDialogAction1.xml",       "xml/UI/Action/SDialogAction2.xml",
        "xml/UI/Action/SPopupDialog2Action1.xml", "xml/UI/Action/SPopupDialog2Action2.xml",
        "xml/UI/Action/SPopupDialog2Action3.xml", "xml/UI/Action/SPopupDialog2Action4.xml",
        "xml/UI/Action/SPopupDialog2Action5.xml", "xml/UI/Action/SPopupDialog2Action6.xml",
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        engine::Action* action = file(path);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isFinite());
        // The runs below last 0.5 s, so a file staying under that is sure to have finished when
        // the node is checked.
        EXPECT_LT(action->getDuration(), 0.5);
    }
    // Opening shows a hidden dialog at full size; closing hides it.
    engine::ColorNode* dialog = target();
    // Hidden first, so that the visibility checked afterwards must come from the action.
    dialog->setVisible(false);
    run(file("xml/UI/Action/SDialogAction1.xml"), dialog, 0.5f);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FLOAT_EQ(dialog->getScale(), 1.f);
    // Runs on the same node, from the state the opening left: visible and at full size.
    run(file("xml/UI/Action/SDialogAction2.xml"), dialog, 0.5f);
    EXPECT_FALSE(dialog->isVisible());
    // The pop-up mask ends at half opacity, then at none, hidden.
    engine::ColorNode* mask = target();
    // Both files run on one mask in turn, so the second fades out from the 127 reached here and
    // not from full opacity.
    run(file("xml/UI/Action/SPopupDialog2Action3.xml"), mask, 0.5f);
    EXPECT_EQ(mask->getOpacity(), 127);
    run(file("xml/UI/Action/SPopupDialog2Action6.xml"), mask, 0.5f);
    EXPECT_EQ(mask->getOpacity(), 0);
    EXPECT_FALSE(mask->isVisible());
}
