// The layout loader: pack reads, the document cache, the element walk,
// priorities, common attributes, value syntaxes and id paths.
#include <tinyxml.h>

#include <functional>
#include <memory>
#include <string>

#include "Common/LayoutTestSupport.h"
#include "engine/Blending.h"
#include "engine/FrameStore.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/TextureStore.h"

using layouttest::calls;
using layouttest::LayoutTest;

namespace {

// The loader takes whole pack paths, prefix included, and the same string serves as the key in
// installPack and in the document cache.
const char kPriority[] = "xml/UI/Dialog/Test/Priority.xml";
const char kTree[] = "xml/UI/Dialog/Test/Tree.xml";
const char kBroken[] = "xml/UI/Dialog/Test/Broken.xml";

// Looks through the recorded factory calls and takes the first match, so an id built twice reports
// its earliest build. 0 stands for "never built", which is unambiguous here because the tests load
// with negative priorities.
int priorityOf(const std::string& id) {
    for (const auto& c : calls())
        if (c.id == id) return c.priority;
    return 0;
}

// Structure of a tree as text: tag, position, size, z order, children.
std::string shape(const engine::Node* n) {
    // Recurses depth first, so one string comparison covers a whole tree. std::to_string prints
    // floats with six decimals, so smaller differences do not show. A leaf contributes its own
    // fields and an empty "()".
    std::string s = std::to_string(n->getTag()) + "@" + std::to_string(n->getPositionX()) + "," +
                    std::to_string(n->getPositionY()) + ":" + std::to_string(n->getContentSize().width) +
                    "x" + std::to_string(n->getContentSize().height) + "z" + std::to_string(n->getZOrder()) +
                    "(";
    // Siblings are written in getChildren() order, so two trees with the same nodes in a different
    // order give different text.
    for (const engine::Node* c : n->getChildren()) s += shape(c) + ";";
    return s + ")";
}

}  // namespace

// Traces the priority arithmetic: root -80, a child one lower at -81, and "AddPriority" -3 takes
// element 2 to -84. Its subtree continues from there at -85, while element 5 is back at -81, so
// the offset does not leak to later siblings.
TEST_F(LayoutTest, EachLevelIsOnePriorityLowerAndAddPriorityCarriesToTheSubtree) {
    engine::Node* root = LayoutManager::shareLayoutManager()->LoadFromFile(kPriority, -80);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(priorityOf("1"), -80);
    EXPECT_EQ(priorityOf("2"), -84);  // -81 and "AddPriority" -3
    EXPECT_EQ(priorityOf("3"), -85);
    EXPECT_EQ(priorityOf("4"), -85);
    EXPECT_EQ(priorityOf("5"), -81);
    // The root comes back unattached; adding it to a parent is left to the caller.
    EXPECT_EQ(root->getParent(), nullptr);

    // The document form fills the list: priorities, parents, indexes, in build order.
    NodeInfoList list;
    // Same layout through the document overload, which also takes a parent node and a list to
    // fill. The document stays with the manager, so nothing here deletes it.
    TiXmlDocument* doc = LayoutManager::shareLayoutManager()->GetDocument(kPriority);
    engine::Node* again = LayoutManager::shareLayoutManager()->LoadFromFile(doc, -80, nullptr, &list);
    ASSERT_NE(again, nullptr);
    // Fatal on purpose: the lines below index up to list[4] and would read past the end of a
    // shorter list.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0]->node, again);
    EXPECT_EQ(list[0]->parent, nullptr);
    EXPECT_EQ(list[1]->priority, -84);
    // Parent links are plain pointers to other entries of the same list, so they hold only as long
    // as those entries do.
    EXPECT_EQ(list[1]->parent, list[0].get());
    EXPECT_EQ(list[2]->priority, -85);
    EXPECT_EQ(list[2]->parent, list[1].get());
    EXPECT_EQ(list[4]->parent, list[0].get());
    // Each index equals the entry's position, so an entry can be found again in the list from its
    // own index.
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->index, static_cast<int>(i));
    EXPECT_STREQ(list[3]->element->Attribute("ID"), "4");
}

// The cache is keyed by path and does not notice a changed pack. The second load therefore still
// builds the old tree, and the new text with ID 99 appears only after Removecache().
TEST_F(LayoutTest, TwoLoadsOfOnePathParseOnceAndGiveTwoEqualTrees) {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    engine::Node* a = lm->LoadFromFile(kTree, -75);
    // The pack changes; the cached document is still the one built from.
    layouttest::installPack({{kTree, "<TestNode ID=\"99\"/>"}});
    engine::Node* b = lm->LoadFromFile(kTree, -75);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Only the parsed document is shared; each load builds its own nodes. The pointers must differ
    // while the shapes agree.
    EXPECT_NE(a, b);
    EXPECT_EQ(shape(a), shape(b));
    EXPECT_EQ(lm->cachedDocumentCount(), 1u);

    // Dropping the cache forces the next load to read the pack again. The nodes built earlier are
    // separate objects from the documents.
    lm->Removecache();
    engine::Node* c = lm->LoadFromFile(kTree, -75);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getTag(), 99);
}

// Repeated loads read each element's attributes once; what they read goes
// with the cached documents, and a caller's own documents are read afresh.
TEST_F(LayoutTest, RepeatedLoadsReadTheirOwnDocumentsAttributes) {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    layouttest::installPack({{kTree, "<TestNode ID=\"41\" Position=\"{3,4}\"><TestNode ID=\"42\"/></TestNode>"}});
    // The fixture path may be loaded under a new text only once the cache is empty, so this has to
    // come before the first load of the loop.
    lm->Removecache();
    std::string first;
    for (int i = 0; i < 3; ++i) {
        engine::Node* n = lm->LoadFromFile(kTree, -75);
        ASSERT_NE(n, nullptr);
        // The first pass records the shape and the two later ones are held to it, which shows that
        // attributes remembered from the first load give the same tree as attributes freshly read.
        if (i == 0) first = shape(n);
        EXPECT_EQ(shape(n), first) << i;
        EXPECT_EQ(n->getTag(), 41);
    }
    // The replacement differs in both tag and child count. Attributes left over from the former
    // document would show as tag 41, and a leftover walk as a child node.
    layouttest::installPack({{kTree, "<TestNode ID=\"43\"/>"}});
    lm->Removecache();
    for (int i = 0; i < 2; ++i) {
        engine::Node* n = lm->LoadFromFile(kTree, -75);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->getTag(), 43) << i;
        EXPECT_TRUE(n->getChildren().empty());
    }
    for (int id = 50; id < 54; ++id) {
        // Each document is freed at the end of its pass, so the next one may be allocated at the
        // same address. Attributes remembered by address would then return the previous id, for
        // example 50 where 51 is expected.
        std::unique_ptr<TiXmlDocument> own(new TiXmlDocument());
        own->Parse(("<TestNode ID=\"" + std::to_string(id) + "\"/>").c_str());
        // Loading twice from one document covers the repeat as well as the change of document.
        for (int i = 0; i < 2; ++i) {
            engine::Node* n = lm->LoadFromFile(own.get(), -75);
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->getTag(), id);
        }
    }
}

TEST_F(LayoutTest, ChildrenInDocumentOrderSkippingWhatNoFactoryBuilds) {
    engine::Node* root = LayoutManager::shareLayoutManager()->LoadFromFile(kTree, -75);
    ASSERT_NE(root, nullptr);
    // Collects direct children only, in build order. The gap between 1 and 4 shows that an element
    // that cannot be built is skipped without ending the walk over its siblings.
    std::vector<int> tags;
    for (engine::Node* c : root->getChildren()) tags.push_back(c->getTag());
    // "NoSuchControl" (2) and its subtree, and the null factory's element (3), are gone.
    EXPECT_EQ(tags, (std::vector<int>{1, 4, 5}));
    // Relies on priorityOf() giving 0 for an id with no recorded factory call: the children of a
    // skipped element are not visited either.
    EXPECT_EQ(priorityOf("20"), 0);  // never built
    // GetChildByID takes the path first and the node to search below second; the ids in the layout
    // have become node tags.
    EXPECT_EQ(LayoutManager::GetChildByID("1", root)->getPosition(), engine::Vec2(10, 20));
    // "AddZOrder" wins over "ZOrder"; without it the element's own z order.
    EXPECT_EQ(LayoutManager::GetChildByID("4", root)->getZOrder(), 3);
    EXPECT_EQ(LayoutManager::GetChildByID("5", root)->getZOrder(), -1);
    EXPECT_EQ(root->getContentSize(), engine::Size2(400, 200));
    EXPECT_EQ(root->getAnchorPoint(), engine::Vec2(0, 0));
}

TEST_F(LayoutTest, BrokenOrMissingFileLogsBothLinesAndLoadsOnceFixed) {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    // A parse failure is reported through a null result and the log, so the caller has to test the
    // pointer.
    EXPECT_EQ(lm->LoadFromFile(kBroken, -75), nullptr);
    EXPECT_TRUE(
        engine::Log::contains(std::string("LayoutManager::LoadFromFile() failed: ") + kBroken + ", "));
    // The expected length is taken from the fixture itself, so editing the broken layout does not
    // break the numbers below.
    const std::string broken =
        packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/layouts/pack/" + kBroken);
    // The log line carries two lengths, equal when the whole file was read, followed by the text
    // itself.
    EXPECT_TRUE(engine::Log::contains("Length:" + std::to_string(broken.size()) + "," +
                                      std::to_string(broken.size()) + ", <TestNode"));
    // A failed document must stay out of the cache. Otherwise the corrected text installed next
    // would not be read, as no Removecache() comes between the two loads.
    EXPECT_EQ(lm->cachedDocumentCount(), 0u);

    layouttest::installPack({{kBroken, "<TestNode ID=\"1\"><TestNode ID=\"2\"/></TestNode>"}});
    engine::Node* fixed = lm->LoadFromFile(kBroken, -75);
    ASSERT_NE(fixed, nullptr);
    EXPECT_NE(LayoutManager::GetChildByID("2", fixed), nullptr);

    // Not in the pack: both lengths 0 and an empty text.
    engine::Log::clear();
    // The log was cleared just before, so the lines found below can only come from this load and
    // not from the broken file.
    EXPECT_EQ(lm->LoadFromFile("xml/UI/Dialog/Test/Missing.xml", -75), nullptr);
    EXPECT_TRUE(
        engine::Log::contains("LayoutManager::LoadFromFile() failed: xml/UI/Dialog/Test/Missing.xml"));
    EXPECT_TRUE(engine::Log::has("Length:0,0, "));
}

TEST_F(LayoutTest, LayoutsOutsideThePlainFormStillLoad) {
    // A numeric entity, text and a CDATA section: TinyXML reads these.
    const char kOdd[] = "xml/UI/Dialog/Test/Odd.xml";
    // The entities decode to digits: "&#49;" is "1" and "&#x33;" is "3", which gives tag 1 for the
    // root and x position 3 for the child. The text and the CDATA section are nodes but not
    // elements, so the walk has to step over them.
    layouttest::installPack({{kOdd,
                              "<TestNode ID=\"&#49;\">note<TestNode ID=\"2\" PositionX='&#x33;'/>"
                              "<![CDATA[x]]></TestNode>"}});
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    engine::Node* root = lm->LoadFromFile(kOdd, -75);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), 1);
    engine::Node* child = LayoutManager::GetChildByID("2", root);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->getPositionX(), 3.f);
    // A layout in this form is cached like a plain one.
    EXPECT_EQ(lm->cachedDocumentCount(), 1u);
}

TEST_F(LayoutTest, PathsAndFileTextsAreLoggedAsTheyAre) {
    // Conversions in the path or the text are printed, never expanded.
    layouttest::installPack({{"xml/UI/Dialog/Test/%s%n.xml", "<TestNode %s%n%d"}});
    // The path and the text both hold %s and %n. Used as a format string they would ask for
    // arguments that were not passed, so the log must receive them as data, character for
    // character.
    EXPECT_EQ(LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/%s%n.xml", -75), nullptr);
    EXPECT_TRUE(engine::Log::contains("failed: xml/UI/Dialog/Test/%s%n.xml, "));
    EXPECT_TRUE(engine::Log::contains(", <TestNode %s%n%d"));
}

// Three ways to have no root element: a pack file without one, a document never parsed, and no
// document at all. Each gives null.
TEST_F(LayoutTest, DocumentWithoutElementGivesNull) {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    EXPECT_EQ(lm->LoadFromFile("xml/UI/Dialog/Test/NoElement.xml", -75), nullptr);
    TiXmlDocument empty;
    EXPECT_EQ(lm->LoadFromFile(&empty, -75), nullptr);
    // The cast selects the document overload; a bare nullptr would not say which form of
    // LoadFromFile is meant.
    EXPECT_EQ(lm->LoadFromFile(static_cast<TiXmlDocument*>(nullptr), -75), nullptr);
}

TEST_F(LayoutTest, RootOfUnknownNameGivesNullAndStaysCached) {
    layouttest::installPack({{"xml/UI/Dialog/Test/Unknown.xml", "<Nothing><TestNode/></Nothing>"},
                             {"xml/UI/Dialog/Test/Builtin.xml", "<CCSprite ID=\"3\"/>"}});
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    EXPECT_EQ(lm->LoadFromFile("xml/UI/Dialog/Test/Unknown.xml", -75), nullptr);
    // Caching depends on the parse, not on the build. The text was well formed, so the document is
    // kept although no node came out of it.
    EXPECT_EQ(lm->cachedDocumentCount(), 1u);
    // The inner TestNode has a factory, yet an unbuildable root ends the load before its children
    // are reached.
    EXPECT_TRUE(calls().empty());
    // A built-in name whose branch makes nothing reaches a factory of that name.
    EXPECT_EQ(lm->LoadFromFile("xml/UI/Dialog/Test/Builtin.xml", -75), nullptr);
    // The document is already cached from the failed load. Factories are looked up when the tree
    // is built, so registering one is enough and the cache need not be dropped.
    lm->RegisterControlFactory("CCSprite", new layouttest::TestFactory("TestSprite"));
    engine::Node* sprite = lm->LoadFromFile("xml/UI/Dialog/Test/Builtin.xml", -75);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTag(), 3);
    // The manager is a shared instance, so the registration is taken back here; left in place it
    // would change what "CCSprite" means for later users of the manager.
    lm->UnRegisterControlFactory("CCSprite");
}

// --- common attributes ----------------------------------------------------------

struct AttributeCase {
    // Goes into SCOPED_TRACE, so a failing row can be told from the others.
    const char* name;
    // The element name handed to InitControl, which decides the class of node built: colour and
    // blend rows need a sprite, touch rows a layer.
    const char* element;
    AttributeMap attributes;
    engine::Size2 parent;  // zero: no parent
    engine::Size2 window;  // zero: 960 x 640
    // Called with the finished node after InitControl returns.
    std::function<void(engine::Node*)> check;
    int asserts = 0;  // "Color Format Error" reports expected
};

// Offsets and relative parts add up. Against the 960 x 640 window, "PositionX" 100 with "RelPosX"
// 0.25 gives 100 + 240 = 340, and size 10 x 20 with "{0.5,0.25}" gives 490 x 180. With
// "UseParentRel" the parent is the base: 10 + 0.5 * 200 = 110. A lone "SizeX" counts for nothing,
// so with "{1,0}" the width is 960 and not 1010.
TEST_F(LayoutTest, CommonAttributes) {
    using engine::Size2;
    using engine::Vec2;
    // clang-format off
    const std::vector<AttributeCase> cases = {
        {"defaults", "TestNode", {}, {}, {},
         [](engine::Node* n) {
             EXPECT_EQ(n->getAnchorPoint(), Vec2(0, 0));
             // An element without "ID" gets this tag, so it cannot be mistaken for a control with
             // id 0.
             EXPECT_EQ(n->getTag(), -999);
             EXPECT_TRUE(n->isVisible());
         }},
        {"anchor x only", "TestNode", {{"AnchorPointX", "0.5"}}, {}, {},
         [](engine::Node* n) { EXPECT_EQ(n->getAnchorPoint(), Vec2(0.5f, 0)); }},
        {"layer anchor reset", "TestLayer", {}, {}, {},
         [](engine::Node* n) { EXPECT_EQ(n->getAnchorPoint(), Vec2(0, 0)); }},
        {"PositionX plus RelPosX", "TestNode", {{"PositionX", "100"}, {"RelPosX", "0.25"}}, {}, {},
         [](engine::Node* n) { EXPECT_EQ(n->getPosition(), Vec2(340, 0)); }},
        {"Position plus RelPos", "TestNode", {{"Position", "{10,20}"}, {"RelPos", "{0.5,0.5}"}}, {}, {},
         [](engine::Node* n) { EXPECT_EQ(n->getPosition(), Vec2(490, 340)); }},
        {"Position plus RelPos under parent", "TestNode",
         {{"Position", "{10,20}"}, {"RelPos", "{0.5,0.5}"}, {"UseParentRel", "true"}}, Size2(200, 100), {},
         [](engine::Node* n) { EXPECT_EQ(n->getPosition(), Vec2(110, 70)); }},
        {"Position wins over PositionX", "TestNode", {{"Position", "{1,2}"}, {"PositionX", "50"}}, {}, {},
         [](engine::Node* n) { EXPECT_EQ(n->getPosition(), Vec2(1, 2)); }},
        {"RelPosY alone", "TestNode", {{"PositionX", "300"}, {"RelPosY", "0.5"}}, {}, {},
         [](engine::Node* n) { EXPECT_EQ(n->getPosition(), Vec2(300, 320)); }},
        {"RelSize under parent", "TestNode", {{"RelSize", "{0.5,0.5}"}, {"UseParentRel", "true"}}, Size2(400, 200),
         {}, [](engine::Node* n) { EXPECT_EQ(n->getContentSize(), Size2(200, 100)); }},
        {"UseParentRel needs exactly true", "TestNode", {{"RelSize", "{0.5,0.5}"}, {"UseParentRel", "1"}},
         Size2(400, 200), {}, [](engine::Node* n) { EXPECT_EQ(n->getContentSize(), Size2(480, 320)); }},
        {"SizeX without SizeY", "TestNode", {{"SizeX", "50"}}, {}, {},
         [](engine::Node* n) { EXPECT_EQ(n->getContentSize(), Size2(0, 0)); }},
        {"SizeX with RelSize", "TestNode", {{"SizeX", "50"}, {"RelSize", "{1,0}"}}, {}, {},
         [](engine::Node* n) { EXPECT_EQ(n->getContentSize(), Size2(960, 0)); }},
        {"SizeX SizeY plus RelSize", "TestNode", {{"SizeX", "10"}, {"SizeY", "20"}, {"RelSize", "{0.5,0.25}"}}, {},
         {}, [](engine::Node* n) { EXPECT_EQ(n->getContentSize(), Size2(490, 180)); }},
        {"ScaleFullScreen covers", "TestNode",
         {{"SizeX", "480"}, {"SizeY", "320"}, {"ScaleFullScreen", "true"}, {"Scale", "5"}}, {}, Size2(960, 720),
         [](engine::Node* n) {
             // The ratios are 960 / 480 = 2 and 720 / 320 = 2.25. Covering the window takes the
             // larger for both axes, while "UseSmall" in the next row takes the smaller, 2.
             // "Scale" 5 has no effect beside "ScaleFullScreen".
             EXPECT_FLOAT_EQ(n->getScaleX(), 2.25f);
             EXPECT_FLOAT_EQ(n->getScaleY(), 2.25f);
         }},
        {"ScaleFullScreen fits", "TestNode",
         {{"SizeX", "480"}, {"SizeY", "320"}, {"ScaleFullScreen", "true"}, {"UseSmall", "true"}}, {},
         Size2(960, 720), [](engine::Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 2.0f); }},
        {"ScaleFullScreen on zero height skips the step", "TestNode",
         {{"SizeX", "480"}, {"SizeY", "0"}, {"ScaleFullScreen", "true"}, {"Scale", "5"}}, {}, {},
         [](engine::Node* n) {
             // A height of 0 has no usable ratio, so the scale stays at 1. The "Scale" of 5 is not
             // used as a fallback.
             EXPECT_EQ(n->getScaleX(), 1.f);
             EXPECT_EQ(n->getScaleY(), 1.f);
         }},
        {"Scale wins over ScaleX", "TestNode", {{"Scale", "2"}, {"ScaleX", "3"}, {"ScaleY", "4"}}, {}, {},
         [](engine::Node* n) {
             // One "Scale" sets both axes, and the separate values 3 and 4 are then ignored.
             EXPECT_EQ(n->getScaleX(), 2.f);
             EXPECT_EQ(n->getScaleY(), 2.f);
         }},
        {"ScaleX and ScaleY", "TestNode", {{"ScaleX", "3"}, {"ScaleY", "4"}}, {}, {},
         [](engine::Node* n) {
             EXPECT_EQ(n->getScaleX(), 3.f);
             EXPECT_EQ(n->getScaleY(), 4.f);
         }},
        {"Rotation", "TestNode", {{"Rotation", "30"}}, {}, {},
         [](engine::Node* n) { EXPECT_EQ(n->getRotation(), 30.f); }},
        {"Visible no stays visible", "TestNode", {{"Visible", "no"}}, {}, {},
         [](engine::Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"Visible 0 stays visible", "TestNode", {{"Visible", "0"}}, {}, {},
         [](engine::Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"Visible false hides", "TestNode", {{"Visible", "false"}}, {}, {},
         [](engine::Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"IgnoreAnchorPoint 1 is not true", "TestNode", {{"IgnoreAnchorPoint", "1"}}, {}, {},
         [](engine::Node* n) { EXPECT_FALSE(n->isIgnoreAnchorPointForPosition()); }},
        {"IgnoreAnchorPoint true", "TestNode", {{"IgnoreAnchorPoint", "true"}}, {}, {},
         [](engine::Node* n) { EXPECT_TRUE(n->isIgnoreAnchorPointForPosition()); }},
        {"ZOrder", "TestNode", {{"ZOrder", "6"}}, {}, {}, [](engine::Node* n) { EXPECT_EQ(n->getZOrder(), 6); }},
        {"ID", "TestNode", {{"ID", "12abc"}}, {}, {}, [](engine::Node* n) { EXPECT_EQ(n->getTag(), 12); }},
        {"Color", "TestSprite", {{"Color", "#00FF7F"}}, {}, {},
         [](engine::Node* n) {
             // Two hex digits per channel: 00, FF and 7F are 0, 255 and 127.
             EXPECT_EQ(dynamic_cast<engine::Sprite*>(n)->getColor(), engine::Color3B(0, 255, 127));
         }},
        {"Color cut short reports", "TestSprite", {{"Color", "#0F"}}, {}, {},
         [](engine::Node* n) { EXPECT_EQ(dynamic_cast<engine::Sprite*>(n)->getColor(), engine::Color3B(15, 0, 0)); },
         1},
        {"Color on a plain node is not read", "TestNode", {{"Color", "#0F"}}, {}, {}, [](engine::Node*) {}},
        {"TouchEnabled", "TestLayer", {{"TouchEnabled", "yes"}}, {}, {},
         [](engine::Node* n) { EXPECT_TRUE(dynamic_cast<engine::Layer*>(n)->isTouchEnabled()); }},
        {"BlendFunc", "TestSprite", {{"BlendFunc", "{GL_SRC_ALPHA,GL_ONE}"}}, {}, {},
         [](engine::Node* n) {
             EXPECT_EQ(dynamic_cast<engine::Sprite*>(n)->getBlendFunc(), engine::BlendPair(0x302, 1));
         }},
        {"BlendFunc blank after the comma", "TestSprite", {{"BlendFunc", "{GL_SRC_ALPHA, GL_ONE}"}}, {}, {},
         [](engine::Node* n) {
             // Names are matched exactly, blank included, so " GL_ONE" is unknown and yields 0.
             // The pair still has two parts and is applied, unlike the single name in the next
             // row.
             EXPECT_EQ(dynamic_cast<engine::Sprite*>(n)->getBlendFunc(), engine::BlendPair(0x302, 0));
         }},
        {"BlendFunc with one name is not applied", "TestSprite", {{"BlendFunc", "{GL_ZERO}"}}, {}, {},
         [](engine::Node* n) {
             // A value without two parts is rejected as a whole and the sprite keeps the default
             // blend.
             EXPECT_EQ(dynamic_cast<engine::Sprite*>(n)->getBlendFunc(), engine::kBlendDefault);
         }},
    };
    // clang-format on
    for (const AttributeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each row, because the 960 x 720 window of the "ScaleFullScreen" rows would
        // otherwise carry over and change the relative results after them.
        engine::Stage::get().setFrameSize(c.window.width > 0 ? c.window.width : 960,
                                          c.window.height > 0 ? c.window.height : 640);
        // The parent is only passed as the base for relative values; the new node is not added to
        // it here.
        engine::Node* parent = nullptr;
        if (c.parent.width > 0) {
            parent = engine::Node::create();
            parent->setContentSize(c.parent);
        }
        // Cleared per row so that the count at the end covers this row's reports alone.
        engine::Log::clear();
        AttributeMap attributes = c.attributes;
        // InitControl writes an "AddPriority" offset back into this variable, so each row starts
        // with a fresh one.
        int priority = -75;
        engine::Node* node =
            LayoutManager::shareLayoutManager()->InitControl(c.element, attributes, priority, parent);
        ASSERT_NE(node, nullptr);
        c.check(node);
        EXPECT_EQ(engine::Log::count("Color Format Error"), static_cast<size_t>(c.asserts));
    }
}

// --- value syntaxes -----------------------------------------------------------------

TEST(LayoutValues, TextColourReadsOnlyWhatTheTextHolds) {
    // Missing digits read as 0 and a half pair counts as one digit: "#F" is 15, not 255. A bad
    // digit ends its own pair only, so "1G" is 1 and "GG" is 0. The first character is dropped
    // without being checked: "FF8000" is read as F8, 00, 0.
    const struct {
        const char* text;
        engine::Color3B colour;
    } cases[] = {
        {"#FF8000", {255, 128, 0}},
        {"#FF80", {255, 128, 0}},
        {"#0F", {15, 0, 0}},
        {"#F", {15, 0, 0}},
        {"#", {0, 0, 0}},
        {"", {0, 0, 0}},
        {"#GG1234", {0, 0x12, 0x34}},
        {"#1G2345", {1, 0x23, 0x45}},
        {"FF8000", {0xF8, 0x00, 0x0}},
    };
    for (const auto& c : cases) EXPECT_EQ(LayoutManager::GetTextColor(c.text), c.colour) << c.text;
}

TEST(LayoutValues, AlphaBlendAlignmentAndLineBreaks) {
    // The fraction is scaled by 255 and cut, not rounded: 0.5 * 255 = 127.5 becomes 127.
    EXPECT_EQ(LayoutManager::GetAlpha("0.5"), 127);
    EXPECT_EQ(LayoutManager::GetAlpha("1"), 255);
    EXPECT_EQ(LayoutManager::GetAlpha("2"), 255);  // clamped, not wrapped
    EXPECT_EQ(LayoutManager::GetAlpha("-0.5"), 0);
    EXPECT_EQ(LayoutManager::GetAlpha("x"), 0);

    EXPECT_EQ(LayoutManager::GetGLFlag("GL_ONE_MINUS_DST_COLOR"), 0x307u);
    // Names are case sensitive, and an unknown one gives 0, the same number as GL_ZERO, so the
    // result alone cannot tell the two apart.
    EXPECT_EQ(LayoutManager::GetGLFlag("gl_one"), 0u);
    // Starts as true so that the missing braces must actively set it to false; the good value
    // after it must set it back.
    bool valid = true;
    LayoutManager::GetBlendFunc("GL_ONE,GL_ONE", &valid);
    EXPECT_FALSE(valid);
    EXPECT_EQ(LayoutManager::GetBlendFunc("{GL_DST_ALPHA,GL_ZERO}", &valid), engine::BlendPair(0x304, 0));
    EXPECT_TRUE(valid);

    EXPECT_EQ(LayoutManager::GetTextHAlign("Right"), 2);
    // A name that is not recognised, here because of its case, falls back to 0.
    EXPECT_EQ(LayoutManager::GetTextHAlign("right"), 0);
    EXPECT_EQ(LayoutManager::GetTextVAlign("Bottom"), 2);
    EXPECT_EQ(LayoutManager::GetTextVAlign("Center"), 1);

    // In the source "\\n" is a backslash and the letter n, two characters that become one line
    // break. The backslash at the end has no n after it and is kept.
    std::string text = "one\\ntwo\\n\\nend\\";
    LayoutManager::FilterBR(text);
    EXPECT_EQ(text, "one\ntwo\n\nend\\");

    // Starts with a value neither call should leave behind. An attribute that is present but empty
    // returns true and gives "", while the default is used only when the key is absent.
    std::string out = "x";
    EXPECT_TRUE(LayoutManager::GetValue("Empty", out, {{"Empty", ""}}, "d"));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(LayoutManager::GetValue("Absent", out, {{"Empty", ""}}, "d"));
    EXPECT_EQ(out, "d");
}

TEST(LayoutValues, ChildByIdPath) {
    // This is a plain TEST without the LayoutTest fixture, so the guard is made here, before the
    // first node.
    engine::testing::EngineGuard guard;
    engine::Node* root = engine::Node::create();
    // Adds a child with z order 0 and the given tag; the tag is what the paths match.
    auto add = [](engine::Node* parent, int tag) {
        engine::Node* n = engine::Node::create();
        parent->addChild(n, 0, tag);
        return n;
    };
    engine::Node* two = add(root, 2);
    engine::Node* twoOne = add(two, 1);
    engine::Node* twoZero = add(two, 0);
    engine::Node* four = add(root, 4);
    engine::Node* fourMinus2 = add(four, -2);
    engine::Node* zero = add(root, 0);
    engine::Node* zeroOne = add(zero, 1);
    // Each part between slashes is read as a leading integer, and text without digits counts as 0:
    // "abc" and "" find the node tagged 0, "2a" finds 2, and "2/" means 2 then 0. A part matches
    // direct children only, so "1" finds nothing although a node tagged 1 sits below 2.
    const struct {
        const char* path;
        engine::Node* found;
    } cases[] = {
        {"2/1", twoOne},    {"4/-2", fourMinus2}, {"1", nullptr},          {"", zero},
        {"abc", zero},      {"2a", two},          {"2/", twoZero},         {"/1", zeroOne},
        {"2/1/5", nullptr}, {"9/1", nullptr},     {" +4/ -2", fourMinus2},
    };
    for (const auto& c : cases) EXPECT_EQ(LayoutManager::GetChildByID(c.path, root), c.found) << c.path;
    // A null start node gives null rather than being followed.
    EXPECT_EQ(LayoutManager::GetChildByID("2", nullptr), nullptr);
}

// --- out-of-range numbers ----------------------------------------------------------

TEST_F(LayoutTest, LayoutNumbersBeyondTheScreenRangeAreLoggedAndHeldToIt) {
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
    };
    // Both limits are inclusive: 65536 passes unchanged and 65537 is held to it. "1e38" gives
    // 65536 as an int too, so the exponent is read rather than stopping at the 1. Fractions are
    // cut for ints, 12.5 to 12.
    const Case cases[] = {
        {"65536", 65536, 65536.f},     {"-65536", -65536, -65536.f},     {"65537", 65536, 65536.f},
        {"-2147483648", -65536, -65536.f}, {"99999999999", 65536, 65536.f}, {"1e38", 65536, 65536.f},
        {"-1e38", -65536, -65536.f},        {"12.5", 12, 12.5f},              {"abc", 0, 0.f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayoutManager::GetInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(LayoutManager::GetFloat(c.text), c.asFloat) << c.text;
    }
    // The message names the text as written and the value used instead, which lets a layout author
    // find the attribute.
    EXPECT_TRUE(engine::Log::contains("LayoutManager::GetInt() 65537 out of range, clamped to 65536"));
    EXPECT_TRUE(engine::Log::contains("LayoutManager::GetFloat() -1e38 out of range, clamped to -65536"));
    // Offsets that would overflow the priority stop short of the int range.
    AttributeMap attributes = {{"AddPriority", "-2147483648"}};
    // Passed by reference and changed by the call. The offset is first held to -65536, so the sum
    // is -80 - 65536 = -65616; adding the raw -2147483648 to -80 would overflow an int.
    int priority = -80;
    engine::Node* node = LayoutManager::shareLayoutManager()->InitControl("CCNode", attributes, priority, nullptr);
    EXPECT_NE(node, nullptr);
    EXPECT_EQ(priority, -80 - 65536);
}

TEST_F(LayoutTest, NumbersOutOfTheIntRangeAreHeldToItWhereTheyBecomeInts) {
    engine::Scene* scene = engine::Scene::create();
    // The stage needs a running scene so that step() below reaches the node under test.
    engine::Stage::get().runScene(scene);
    engine::Stage::get().setFrameSize(960, 640);
    // The progress bar rows refer to "a.png", so its texture size and sprite frame must exist
    // before those layouts are built.
    engine::TextureStore::get().registerSize("a.png", 40, 10);
    engine::FrameStore::get().addFrame(
        engine::SpriteFrame::create(engine::TextureStore::get().addImage("a.png")), "a.png");
    struct Case {
        const char* layout;
        // Null for rows where building the node and running one frame is the whole test.
        std::function<void(engine::Node*)> check;
    };
    // The rows mix values over the int range (3e9), at its edge (2147483647), far beyond it (1e30)
    // and not a number, in the places where controls turn layout floats into ints. Where a result
    // is checked, it is the limit of 65536.
    const Case cases[] = {
        {"<SScale9ButtonList SizeX=\"100\" SizeY=\"100\" RelSize=\"{1e30,1}\"/>",
         [](engine::Node* n) { EXPECT_EQ(n->getContentSize().width, 65536.f); }},
        {"<SScale9ButtonList SizeX=\"2147483647\" SizeY=\"100\" Position=\"{3e9,0}\"/>",
         [](engine::Node* n) { EXPECT_EQ(n->getPositionX(), 65536.f); }},
        {"<SButtonList SizeX=\"100\" SizeY=\"100\" Position=\"{3e9,0}\" RelSize=\"{nan,1}\"/>", nullptr},
        {"<RichTextLabel SizeX=\"2147483647\" SizeY=\"40\" Text=\"a\"/>", nullptr},
        {"<RichTextLabel SizeX=\"10\" SizeY=\"40\" RelSize=\"{1e30,1}\" Text=\"a\"/>", nullptr},
        {"<AnimateWrapLabel SizeX=\"2147483647\" SizeY=\"40\" Text=\"a\" Position=\"{3e9,0}\"/>", nullptr},
        {"<SimpleHtmlParser SizeX=\"100\" SizeY=\"40\" LineHeight=\"1e30\" Text=\"a\"/>", nullptr},
        {"<TextInput SizeX=\"2147483647\" SizeY=\"40\" RelSize=\"{1e30,1}\"/>", nullptr},
        {"<MultiTextInput SizeX=\"10\" SizeY=\"40\" RelSize=\"{1e30,1}\"/>", nullptr},
        {"<ProgressBar FrontFrameName=\"a.png\" MaxValue=\"1e30\" Value=\"-3e9\"/>", nullptr},
        {"<SProgressBar ForegroundName=\"a.png\" BackgroundName=\"a.png\" SizeX=\"2147483647\" "
         "RelSize=\"{1e30,1}\" MaxValue=\"3e9\" Value=\"nan\"/>",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        layouttest::installPack({{"xml/UI/Dialog/Test/Range.xml", c.layout}});
        // All rows share one path, so without this the second row would build the first row's
        // document again.
        LayoutManager::shareLayoutManager()->Removecache();
        engine::Node* node =
            LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/Range.xml", -80);
        ASSERT_NE(node, nullptr);
        scene->addChild(node);
        // Runs one frame with the node in the scene, so its per-frame work sees the extreme values
        // as well as its construction.
        engine::Stage::get().step(1.f / 60.f);
        if (c.check) c.check(node);
        // Taken out again so that the next row steps without this node.
        node->removeFromParent();
    }
    // Action grid sizes.
    for (const char* type : {"CCFadeOutUpTiles", "CCTurnOffTiles", "CCTurnOnTiles"}) {
        // For tile actions the size is a grid count, and the test asks only that loading still
        // returns an action.
        SCOPED_TRACE(type);
        layouttest::installPack({{"xml/UI/Action/Test/Range.xml",
                                  std::string("<CCAction Type=\"") + type + "\" Size=\"{1e30,4}\"/>"}});
        LayoutManager::shareLayoutManager()->Removecache();
        EXPECT_NE(
            LayoutManager::shareLayoutManager()->LoadActionFromFile("xml/UI/Action/Test/Range.xml", nullptr),
            nullptr);
    }
    for (const char* grid : {"GridSize=\"{1e30,4}\"", "GridSize=\"{-1e30,nan}\" Waves=\"1e30\""}) {
        SCOPED_TRACE(grid);
        // Wraps two grid actions in one CCSpawn, so that each grid text is read by CCWaves and by
        // CCShaky3D in a single load.
        layouttest::installPack(
            {{"xml/UI/Action/Test/Range.xml", std::string("<Both Type=\"CCSpawn\"><A Type=\"CCWaves\" ") +
                                                  grid + "/><B Type=\"CCShaky3D\" " + grid + "/></Both>"}});
        LayoutManager::shareLayoutManager()->Removecache();
        EXPECT_NE(
            LayoutManager::shareLayoutManager()->LoadActionFromFile("xml/UI/Action/Test/Range.xml", nullptr),
            nullptr);
    }
}
