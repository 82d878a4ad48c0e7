// The layout-backed node: lazy load, data refresh, show and hide hooks,
// control lookup, label formats and attributes; a tap through the layout.
#include "Common/LayoutTestSupport.h"
#include "Common/Layout/SFileNode.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "support/LayoutTouch.h"

using layouttest::LayoutTest;

namespace {

// Counts hook calls. initLayout() still runs the base version, so a real load takes place, while
// the other three hooks are replaced by counters.
class RecordingFileNode : public SFileNode {
public:
    // The constructor already calls autorelease(), so a test writes plain new and must add the
    // node to a parent, or retain it, to keep it.
    explicit RecordingFileNode(const char* file, int priority = -75) : SFileNode(file, priority) {
        init();
        autorelease();
    }
    bool initLayout() override {
        ++loads;
        return SFileNode::initLayout();
    }
    void updateData() override { ++updates; }
    void onShow() override { ++shows; }
    void onHide() override { ++hides; }
    int loads = 0, updates = 0, shows = 0, hides = 0;
};

class FileNodeTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        m_scene = engine::Scene::create();
        engine::Stage::get().runScene(m_scene);
    }
    // Made anew for each test and already running, so adding a node to it enters the stage at
    // once.
    engine::Scene* m_scene = nullptr;
};

}  // namespace

TEST_F(FileNodeTest, LoadsOnTheFirstVisibleDrawAndRefreshesOnTheNext) {
    RecordingFileNode* node = new RecordingFileNode("Test/Panel.xml");
    // Hidden before it is added, so that no frame can draw it and start the load.
    node->setVisible(false);
    m_scene->addChild(node);
    engine::Stage::get().stepFrames(3);
    EXPECT_EQ(node->loads, 0);
    EXPECT_FALSE(node->isInited());
    EXPECT_EQ(node->GetContent(), nullptr);

    // Reset because the earlier setVisible(false) may have been counted too.
    node->hides = 0;
    node->setVisible(true);  // not loaded yet: the hide hook
    EXPECT_EQ(node->hides, 1);
    EXPECT_EQ(node->shows, 0);
    engine::Stage::get().step(1.0 / 60);
    EXPECT_EQ(node->loads, 1);
    ASSERT_NE(node->GetContent(), nullptr);
    EXPECT_EQ(node->GetContent()->getParent(), node);
    // The load and the first refresh fall in separate frames: this step only builds the content.
    EXPECT_EQ(node->updates, 0);
    EXPECT_EQ(node->shows, 0);

    engine::Stage::get().step(1.0 / 60);
    EXPECT_EQ(node->updates, 1);
    EXPECT_EQ(node->shows, 1);
    engine::Stage::get().stepFrames(3);
    // The refresh clears the dirty flag, so further frames do not repeat it.
    EXPECT_EQ(node->updates, 1);
    EXPECT_EQ(node->loads, 1);

    node->setDataDirty(true);
    engine::Stage::get().step(1.0 / 60);
    EXPECT_EQ(node->updates, 2);

    // Shown again once loaded: root shown and the show hook; hidden: both hidden.
    node->setVisible(false);
    EXPECT_FALSE(node->GetContent()->isVisible());
    node->setVisible(true);
    EXPECT_TRUE(node->GetContent()->isVisible());
    // One from each of the two refreshes and one from setVisible(true).
    EXPECT_EQ(node->shows, 3);

    // Leaving the stage hides; coming back marks the data dirty.
    const int hides = node->hides;
    // Removal drops the scene's reference, so this one keeps the node alive until it is added
    // again.
    node->retain();
    node->removeFromParentAndCleanup(false);
    EXPECT_EQ(node->hides, hides + 1);
    m_scene->addChild(node);
    node->release();
    engine::Stage::get().step(1.0 / 60);
    EXPECT_EQ(node->updates, 3);

    // Without dirty-on-enter, entering shows instead.
    node->setOnEnterSetDirty(false);
    node->retain();
    node->removeFromParentAndCleanup(false);
    // Read after the removal, so that the difference below comes from entering alone, without a
    // frame being stepped.
    const int shows = node->shows;
    m_scene->addChild(node);
    node->release();
    EXPECT_EQ(node->shows, shows + 1);
    EXPECT_FALSE(node->isDataDirty());
}

TEST_F(FileNodeTest, NothingLoadsUnderAHiddenParent) {
    engine::Node* holder = engine::Node::create();
    holder->setVisible(false);
    m_scene->addChild(holder);
    RecordingFileNode* node = new RecordingFileNode("Test/Panel.xml");
    holder->addChild(node);
    // The node itself is visible; the hidden ancestor is what holds the load back.
    EXPECT_FALSE(node->isParentVisible());
    engine::Stage::get().stepFrames(3);
    EXPECT_EQ(node->loads, 0);
    holder->setVisible(true);
    EXPECT_TRUE(node->isParentVisible());
    engine::Stage::get().step(1.0 / 60);
    EXPECT_EQ(node->loads, 1);
}

TEST_F(FileNodeTest, MissingLayoutIsTriedOnceAndFindsNothing) {
    RecordingFileNode* node = new RecordingFileNode("Test/Missing.xml");
    m_scene->addChild(node);
    engine::Stage::get().stepFrames(4);
    EXPECT_EQ(node->loads, 1);
    // Counts as inited even though the load failed, which is what stops a new attempt and a new
    // log line in each frame.
    EXPECT_TRUE(node->isInited());
    EXPECT_EQ(node->GetContent(), nullptr);
    EXPECT_EQ(engine::Log::count("LayoutManager::LoadFromFile() failed: xml/UI/Dialog/Test/Missing.xml"), 1u);
    EXPECT_EQ(node->updates, 1);  // the refresh still runs; its lookups find nothing
    EXPECT_EQ(node->shows, 0);
    EXPECT_EQ(node->FindControl("1"), nullptr);
    EXPECT_EQ(node->FindControl(""), nullptr);
    // A non-null dummy that is never followed: it proves that a failed lookup overwrites the
    // caller's pointer with null.
    engine::Node* typed = reinterpret_cast<engine::Node*>(1);
    EXPECT_EQ(node->FindControl(&typed, "1"), nullptr);
    EXPECT_EQ(typed, nullptr);
}

TEST_F(FileNodeTest, FindsControlsByIdPathWithTheClassChecked) {
    RecordingFileNode* node = new RecordingFileNode("Test/Panel.xml");
    // Must be set before the first step, because the load takes the node's size as the base for
    // relative sizes.
    node->setContentSize(engine::Size2(300, 150));
    m_scene->addChild(node);
    engine::Stage::get().step(1.0 / 60);
    ASSERT_NE(node->GetContent(), nullptr);
    // The layout's relative sizes refer to the node; its controls one priority lower.
    EXPECT_EQ(node->GetContent()->getContentSize(), engine::Size2(300, 150));
    EXPECT_EQ(node->getPriority(), -75);
    EXPECT_EQ(layouttest::calls().front().priority, -76);

    // Paths start below the layout root (tag 1).
    EXPECT_NE(node->FindControl("3/1"), nullptr);
    EXPECT_EQ(node->FindControl("1"), nullptr);
    // Given the node itself as the start, the search begins one level higher, so "1" is the layout
    // root.
    EXPECT_EQ(node->FindControl("1", node), node->GetContent());

    layouttest::TestButton* button = nullptr;
    EXPECT_NE(node->FindControl(&button, "3/1"), nullptr);
    EXPECT_NE(button, nullptr);
    engine::LabelTTF* label = reinterpret_cast<engine::LabelTTF*>(1);
    // The path exists but the class does not match. The result is null, the pointer is cleared and
    // the path is logged.
    EXPECT_EQ(node->FindControl(&label, "3/1"), nullptr);  // a layer, not a label
    EXPECT_EQ(label, nullptr);
    EXPECT_TRUE(engine::Log::contains("SFileNode::FindControl() 3/1"));
    EXPECT_NE(node->FindControl(&label, "2"), nullptr);
}

TEST_F(FileNodeTest, TapReachesTheControlAtItsPath) {
    RecordingFileNode* node = new RecordingFileNode("Test/Panel.xml");
    node->setPosition(200, 100);
    m_scene->addChild(node);
    engine::Stage::get().step(1.0 / 60);
    layouttest::TestButton* button = nullptr;
    ASSERT_NE(node->FindControl(&button, "3/1"), nullptr);
    // The node's position (200, 100) is included, which leaves (120, 60) for the button's centre
    // inside the layout.
    EXPECT_EQ(layouttouch::worldCentre(button), engine::Vec2(320, 160));
    std::vector<engine::TouchDelegate*> claimed;
    EXPECT_TRUE(layouttouch::tap(node->GetContent(), "3/1", &claimed));
    EXPECT_EQ(button->taps, 1);
    ASSERT_EQ(claimed.size(), 1u);
    // The cast goes to the delegate base, whose address may differ from that of the button object.
    EXPECT_EQ(claimed[0], static_cast<engine::TouchDelegate*>(button));
    EXPECT_FALSE(layouttouch::tap(node->GetContent(), "3/9"));
}

TEST_F(FileNodeTest, LabelFormatsGoThroughTheCheckedFormatter) {
    RecordingFileNode* node = new RecordingFileNode("Test/Panel.xml");
    m_scene->addChild(node);
    engine::Stage::get().step(1.0 / 60);
    engine::LabelTTF* label = nullptr;
    ASSERT_NE(node->FindControl(&label, "2"), nullptr);

    EXPECT_FALSE(node->UpdateLabelFormat(label, 3, 10));  // nothing cached yet
    EXPECT_EQ(label->getString(), "%d/%d");
    // The label's current text becomes its format, so this must run before the first update
    // replaces "%d/%d" with a result.
    node->CacheLabelFormat(label);
    EXPECT_TRUE(node->UpdateLabelFormat(label, 3, 10));
    EXPECT_EQ(label->getString(), "3/10");
    // A format that does not fit its arguments leaves the label.
    EXPECT_FALSE(node->UpdateLabelFormat(label, "three", 10));
    // Too few arguments are refused like a wrong type, and the text from the last good update
    // stays.
    EXPECT_FALSE(node->UpdateLabelFormat(label, 3));
    EXPECT_EQ(label->getString(), "3/10");
    EXPECT_TRUE(node->UpdateLabelFormat(label, -1, 2, 99));  // extra arguments are ignored
    EXPECT_EQ(label->getString(), "-1/2");

    // Long output is cut at 1023 bytes, never inside a character.
    label->setString("%s");
    node->CacheLabelFormat(label);
    // 1022 bytes plus a two-byte character make 1024, one over the limit, so the whole character
    // goes and 1022 bytes remain.
    const std::string ascii(1022, 'a');
    EXPECT_TRUE(node->UpdateLabelFormat(label, ascii + "\xC3\xA9" + "tail"));
    EXPECT_EQ(label->getString(), ascii);
    EXPECT_TRUE(node->UpdateLabelFormat(label, std::string(2000, 'b')));
    EXPECT_EQ(label->getString(), std::string(1023, 'b'));
    // Likewise 1021 + 3 = 1024: the three-byte character is dropped whole, not cut after two
    // bytes.
    EXPECT_TRUE(node->UpdateLabelFormat(label, std::string(1021, 'c') + "\xE2\x82\xAC"));
    EXPECT_EQ(label->getString().size(), 1021u);
}

TEST(SFileNode, PathAttributesAndParents) {
    engine::testing::EngineGuard guard;
    SFileNode* node = new SFileNode("Common/SDialogBack.xml", -80);
    node->autorelease();
    EXPECT_EQ(node->getXmlFilePath(), "xml/UI/Dialog/Common/SDialogBack.xml");
    // Null is ignored and the earlier path stays.
    node->setXmlFileName(nullptr);
    EXPECT_EQ(node->getXmlFilePath(), "xml/UI/Dialog/Common/SDialogBack.xml");
    // A node without a parent has nothing above it to hide it.
    EXPECT_TRUE(node->isParentVisible());
    EXPECT_EQ(node->FindControl("1", nullptr), nullptr);

    EXPECT_EQ(node->Attribute("Missing"), "");
    // Reading an absent key inserts it with an empty value, so a lookup changes the map.
    EXPECT_EQ(node->getAttributes().count("Missing"), 1u);
    node->setAttribute({{"FrameName", "icon.png"}});
    EXPECT_EQ(node->Attribute("FrameName"), "icon.png");
    // setAttribute() replaces the whole map, whereas the two-argument Attribute() below sets a
    // single key.
    EXPECT_EQ(node->getAttributes().count("Missing"), 0u);
    node->Attribute("Key", "v");
    EXPECT_EQ(node->Attribute("Key"), "v");
}
