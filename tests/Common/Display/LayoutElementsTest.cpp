// The built-in layout elements: nodes and layers, nested layouts, special
// nodes, sprites, bars and icons, labels and text inputs; through the real
// loader, from packed fixtures and from attribute tables.
#include <functional>

#include "Common/Effects/ActionDialogLight.h"
#include "Common/Effects/ActionIconScan.h"
#include "Common/Display/AnimateWrapLabel.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Display/CustomLabelTTF.h"
#include "Common/LayoutTestSupport.h"
#include "Common/Display/LinePanel.h"
#include "Common/Display/LinkLabel.h"
#include "Common/Display/MultilineTextField.h"
#include "Common/Controls/PopupLayer.h"
#include "Common/Display/ProgressBar.h"
#include "Common/Display/RepeatProgressBar.h"
#include "Common/Display/RepeatSprite.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Layout/SFileNode.h"
#include "Common/Display/SIconNumber.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Display/Scale9ProgressBar.h"
#include "Common/Display/SimpleHtmlParser.h"
#include "Common/WidgetTestSupport.h"
#include "UI/Main/FaceUI.h"
#include "UI/SpacePort/SpaceDynamicBg.h"
#include "UI/SpacePort/SpaceGridBack.h"
#include "engine/ClippingNode.h"
#include "engine/ColorNode.h"
#include "engine/DrawNode.h"
#include "engine/DrawRecorder.h"
#include "engine/LabelAtlas.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgramStore.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/ShaderProgram.h"
#include "engine/Stage.h"
#include "engine/TextureStore.h"
#include "engine/TileMap.h"

using engine::Rect2;
using engine::Size2;
using engine::Vec2;

namespace {

// The fixture files the engine reads itself (particles, tile maps, shaders),
// copied into the writable folder, which is the search path.
void installEngineFiles() {
    // VOSTREL_FIXTURES is joined as a string literal supplied by the build. Each entry from
    // filesBelow gives a path relative to this folder and the file's contents, so the folder
    // structure is repeated below the target.
    const std::string dir = std::string(VOSTREL_FIXTURES) + "/layouts/files";
    const std::string out = engine::Files::get().writablePath();
    // The name is appended without a separator, so the writable path has to end in one. An already
    // existing folder is no error for create_directories, which lets every test repeat the
    // installation.
    std::filesystem::create_directories(out + "shaders");
    for (const auto& f : packfixture::filesBelow(dir)) packfixture::writeFile(out + f.first, f.second);
}

class LayoutElementsTest : public layouttest::LayoutTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, since the steps after it add to the state it prepares.
        LayoutTest::SetUp();
        installEngineFiles();
        // Text widths in the tables rest on this rule: an ordinary character measures 10 points at
        // size 20, so "abcd" is 40 wide.
        engine::TextMetrics::setFontRule(widgettest::font(), {{'.', 0.25f}}, 1.f);
        // The sizes are chosen for the sums in the tables. For example, the icon's width of 100
        // turns a wanted width of 300 into a scale of 3, and the flat frame has no width, which
        // makes a division by it impossible.
        widgettest::addFrame("test_icon.png", 100, 40);
        widgettest::addFrame("test_half.png", 50, 20);
        widgettest::addFrame("test_bar.png", 30, 20);
        widgettest::addFrame("test_flat.png", 0, 20);
        widgettest::addFrame("icon_close.png", 10, 10);
        engine::TextureStore::get().registerSize("Map/battle_bg.png", 1536, 1536);
        // With items of 10 x 20, this 30 x 20 texture holds exactly three characters, which the
        // atlas label cases count on.
        engine::TextureStore::get().registerSize("test_atlas.png", 30, 20);
        m_scene = engine::Scene::create();
        engine::Stage::get().runScene(m_scene);
        // Every "RelSize" in this file is a share of this window, so changing it changes most of
        // the expected sizes: a share of 0.5 across adds 480 points.
        engine::Stage::get().setFrameSize(960, 640);
    }
    void TearDown() override {
        // The font rules are static and would otherwise stay in force for tests that run later in
        // the same process.
        engine::TextMetrics::clearFontRules();
        LayoutTest::TearDown();
    }

    engine::Node* build(const char* element, AttributeMap attributes, int priority = -75,
                        engine::Node* parent = nullptr) {
        // Goes straight to the loader's element factory without a layout file. The priority
        // therefore reaches the element unchanged, whereas elements inside a loaded file are
        // expected one lower than the priority given to LoadFromFile. Null comes back when the
        // element is refused or lacks a required key.
        return LayoutManager::shareLayoutManager()->InitControl(element, attributes, priority, parent);
    }
    void frame() { engine::Stage::get().step(1.f / 60.f); }

    engine::Scene* m_scene = nullptr;
};

// Finds the first draw of a node by its address, or null if it was not drawn. The pointer leads
// into the recorder's list, so look the record up again after drawing another frame.
const engine::DrawRecord* recordOf(const engine::Node* node) {
    for (const auto& r : engine::DrawRecorder::get().records())
        if (r.rawNode() == node) return &r;
    return nullptr;
}

// One row of a table. The fields are filled by position, so a new one belongs at the end, where
// existing rows can leave it out. An omitted "asserts" stays 0, which means that a row also
// demands that no colour error was reported.
struct ElementCase {
    const char* name;
    const char* element;
    AttributeMap attributes;
    std::function<void(engine::Node*)> check;  // null: the element makes nothing
    int asserts = 0;                           // "Color Format Error" reports expected
};

void runCases(const std::vector<ElementCase>& cases,
              const std::function<engine::Node*(const char*, AttributeMap)>& build) {
    // The log is cleared for each row so that reports from an earlier row cannot satisfy or spoil
    // the checks of this one. The trace adds the row's name to any failure, since all rows share
    // the same source lines here.
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::clear();
        engine::Node* node = build(c.element, c.attributes);
        // An empty check stands for an expected null. Such a row ends here, so its log reports are
        // not counted.
        if (!c.check) {
            EXPECT_EQ(node, nullptr);
            continue;
        }
        // ASSERT_NE returns from runCases, which ends the remaining rows too, and it compiles only
        // because the function returns void. An ASSERT inside a row's lambda leaves just that
        // lambda, and the next row still runs.
        ASSERT_NE(node, nullptr);
        c.check(node);
        EXPECT_EQ(engine::Log::count("Color Format Error"), static_cast<size_t>(c.asserts));
    }
}

template <class T>
T* as(engine::Node* n) {
    T* t = dynamic_cast<T*>(n);
    // EXPECT is used because the function returns a value, which the ASSERT macros do not allow. A
    // wrong type is reported together with the row's trace.
    EXPECT_NE(t, nullptr);
    return t;
}

}  // namespace

// --- nodes, layers and nested layouts ----------------------------------------------

TEST_F(LayoutElementsTest, NodeRGBAPassesItsAlphaToEveryChild) {
    engine::Node* root =
        LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/Elements/Group.xml", -75);
    ASSERT_NE(root, nullptr);
    m_scene->addChild(root);
    // The records exist only after a frame, so the root has to be on the running scene by now.
    // Checking the recorded colour shows the alpha that reached the drawing, not just a value
    // stored on a node.
    frame();
    for (const char* id : {"2", "3"}) {
        SCOPED_TRACE(id);
        const engine::DrawRecord* r = recordOf(LayoutManager::GetChildByID(id, root));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->color.a, 127);
        EXPECT_EQ(r->texture, "test_icon.png");
    }
}

TEST_F(LayoutElementsTest, NestedLayouts) {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    engine::Log::clear();
    engine::Node* root = lm->LoadFromFile("xml/UI/Dialog/Test/Elements/Include.xml", -80);
    ASSERT_NE(root, nullptr);

    // Missing under xml/UI/Dialog/, found under xml/Effect/; this element's keys on top.
    engine::Node* included = LayoutManager::GetChildByID("7", root);
    ASSERT_NE(included, nullptr);
    // The log entry proves the order of the search: the dialog folder was tried and failed before
    // the effect folder supplied the file.
    EXPECT_TRUE(engine::Log::contains("LayoutManager::LoadFromFile() failed: xml/UI/Dialog/Test/Glow.xml"));
    EXPECT_EQ(included->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(included->getPosition(), Vec2(30, 12));
    // A path with a slash looks up the second ID below the node found for the first, so the
    // children of the included layout stay apart from those of the including one.
    ASSERT_NE(LayoutManager::GetChildByID("7/1", root), nullptr);
    ASSERT_NE(LayoutManager::GetChildByID("7/4", root), nullptr);  // the including element's child
    // Without "ID" the included root takes the default tag, not its own 3.
    EXPECT_EQ(LayoutManager::GetChildByID("3", root), nullptr);
    // The refused element leaves no empty node behind: "8" is not among these three children.
    EXPECT_EQ(root->getChildren().size(), 3u);

    // "../x.xml" is refused with a log line and nothing is read.
    EXPECT_EQ(LayoutManager::GetChildByID("8", root), nullptr);
    EXPECT_TRUE(engine::Log::contains("FileName \"../x.xml\" refused"));
    // The name must be rejected before the folder search starts. Had the fallback been tried, its
    // failed load would have left this line in the log.
    EXPECT_FALSE(engine::Log::contains("failed: xml/Effect/../x.xml"));

    // "UseClass": a lazy node, nothing loaded until it is drawn.
    SFileNode* lazy = dynamic_cast<SFileNode*>(LayoutManager::GetChildByID("9", root));
    ASSERT_NE(lazy, nullptr);
    EXPECT_FALSE(lazy->isInited());
    // The path is already resolved to its folder while the content is still unloaded, so the lazy
    // node can load later without knowing the layout that contained it.
    EXPECT_EQ(lazy->getXmlFilePath(), "xml/UI/Dialog/Test/Elements/Group.xml");
    // One lower than the -80 given to LoadFromFile above.
    EXPECT_EQ(lazy->getPriority(), -81);
    m_scene->addChild(root);
    // Drawing is what triggers the load. Before this frame FindControl has no loaded content to
    // search.
    frame();
    EXPECT_TRUE(lazy->isInited());
    EXPECT_NE(lazy->FindControl("2"), nullptr);

    // An absolute name, and a layout that includes itself, build nothing.
    EXPECT_EQ(build("SFileNode", {{"FileName", "/etc/passwd"}}), nullptr);
    engine::Log::clear();
    // The whole layout is given up, not just the inner element. A single log entry shows that the
    // recursion stopped at the first repetition instead of unwinding through many levels.
    EXPECT_EQ(lm->LoadFromFile("xml/UI/Dialog/Test/Elements/SelfInclude.xml", -75), nullptr);
    EXPECT_EQ(engine::Log::count("includes itself"), 1u);
}

TEST_F(LayoutElementsTest, NodesLayersAndSpecialNodes) {
    // Fetched once and captured by value in the render texture rows, which compare program
    // pointers: one expects a different program, the other expects exactly this one after a failed
    // link.
    const engine::ShaderProgram* standard =
        engine::ProgramStore::get().programForKey(engine::ProgramStore::kPositionTextureColor);
    // clang-format off
    const std::vector<ElementCase> cases = {
        {"CCNode", "CCNode", {{"SizeX", "20"}, {"SizeY", "10"}},
         [](engine::Node* n) { EXPECT_EQ(n->getContentSize(), Size2(20, 10)); }},
        {"CCLayer takes the priority", "CCLayer", {{"AddPriority", "-2"}},
         [](engine::Node* n) { EXPECT_EQ(as<engine::Layer>(n)->getTouchPriority(), -77); }},
        {"CCLayerColor default", "CCLayerColor", {},
         [](engine::Node* n) {
             auto* l = as<engine::LayerColor>(n);
             // With no size keys the layer fills the window, and with no colour or alpha it is
             // opaque white.
             EXPECT_EQ(l->getContentSize(), Size2(960, 640));
             EXPECT_EQ(l->getColor(), engine::Color3B(255, 255, 255));
             EXPECT_EQ(l->getOpacity(), 255);
         }},
        {"CCLayerColor sized", "CCLayerColor",
         {{"SizeX", "200"}, {"SizeY", "100"}, {"BgColor", "#000000"}, {"Alpha", "0.5"}},
         [](engine::Node* n) {
             auto* l = as<engine::LayerColor>(n);
             EXPECT_EQ(l->getContentSize(), Size2(200, 100));
             EXPECT_EQ(l->getColor(), engine::Color3B(0, 0, 0));
             // The alpha is cut off, not rounded: 0.5 x 255 = 127.5 becomes 127. In the next row
             // the window size stays as the base and the share is added to it: 960 + 0.5 x 960 =
             // 1440.
             EXPECT_EQ(l->getOpacity(), 127);
         }},
        {"CCLayerColor RelSize adds to the window", "CCLayerColor", {{"RelSize", "{0.5,0}"}},
         [](engine::Node* n) { EXPECT_EQ(n->getContentSize(), Size2(1440, 640)); }},
        {"CCLayerColor short colour reports", "CCLayerColor", {{"BgColor", "#FF"}},
         [](engine::Node* n) { EXPECT_EQ(as<engine::LayerColor>(n)->getColor(), engine::Color3B(255, 0, 0)); }, 1},
        {"LinePanel without size", "LinePanel", {{"FrameName", "test_bar.png"}}, nullptr},
        {"LinePanel without frame", "LinePanel", {{"SizeX", "100"}, {"SizeY", "100"}}, nullptr},
        {"LinePanel", "LinePanel", {{"SizeX", "100"}, {"SizeY", "96"}, {"FrameName", "test_bar.png"}, {"Margin", "4"}},
         [](engine::Node* n) {
             auto* p = as<LinePanel>(n);
             EXPECT_EQ(p->getContentSize(), Size2(100, 96));
             // Both the height and the frame are required, as the two rows before show. The margin
             // counts towards each line, so the panel's height divides evenly here.
             EXPECT_EQ(p->getLineContainer()->getChildren().size(), 4u);  // 96 / (20 + 4)
         }},
        {"SpaceGridBack", "SpaceGridBack", {},
         [](engine::Node* n) {
             EXPECT_EQ(n->getContentSize(), Size2(1536, 1536));
             // The element needs no attributes at all: both its size and its number of children
             // are fixed by the class.
             EXPECT_EQ(n->getChildren().size(), 36u);
         }},
        {"SpaceDynamicBg without size", "SpaceDynamicBg", {{"MaskColor", "#808080"}}, nullptr},
        {"SpaceDynamicBg SizeX only", "SpaceDynamicBg", {{"SizeX", "100"}},
         [](engine::Node* n) { EXPECT_EQ(as<SpaceDynamicBg>(n)->getColumns(), 6); }},
        {"SpaceDynamicBg RelSize and SizeY, masked", "SpaceDynamicBg",
         {{"RelSize", "{1,1}"}, {"SizeY", "20"}, {"MaskColor", "#808080"}, {"SizeX", "0"}},
         [](engine::Node* n) {
             auto* b = as<SpaceDynamicBg>(n);
             // The needed area is the window plus the size keys, 960 + 0 by 640 + 20. An explicit
             // "SizeX" of 0 is accepted because the share already gives a width.
             EXPECT_EQ(b->getColumns(), 6);  // 960 x 660 under one 1536 copy, plus one
             EXPECT_EQ(b->getRows(), 6);
             // Two copies of 1536 points give 3072 in each direction, which makes a tile 3072 / 6
             // = 512 points wide. The general size step must leave this element alone, or its
             // content size would no longer match its tiles.
             EXPECT_EQ(b->getContentSize(), Size2(3072, 3072));  // not resized by the size step
             // Indices start at zero, so (5, 5) is the far corner of the 6 x 6 grid and shows that
             // the mask colour reached the last tile. Hexadecimal 80 is 128.
             EXPECT_EQ(b->getTile(5, 5)->getColor(), engine::Color3B(128, 128, 128));
         }},
        {"CCParticleSystemQuad", "CCParticleSystemQuad", {{"FileName", "test.plist"}, {"PositionType", "2"}},
         [](engine::Node* n) {
             auto* p = as<engine::ParticleSystem>(n);
             EXPECT_EQ(p->getTotalParticles(), 20);
             // The attribute is a number that selects the type; the row below shows that a number
             // outside the range falls back to Free instead of being cast as it is.
             EXPECT_EQ(p->getPositionType(), engine::ParticleSystem::PositionType::Grouped);
         }},
        {"CCParticleSystemQuad type out of range", "CCParticleSystemQuad",
         {{"FileName", "test.plist"}, {"PositionType", "5"}},
         [](engine::Node* n) {
             EXPECT_EQ(as<engine::ParticleSystem>(n)->getPositionType(), engine::ParticleSystem::PositionType::Free);
         }},
        {"CCParticleSystemQuad missing file", "CCParticleSystemQuad", {{"FileName", "none.plist"}}, nullptr},
        {"CCParticleSystemQuad absolute file", "CCParticleSystemQuad", {{"FileName", "/tmp/test.plist"}}, nullptr},
        {"CCTMXTiledMap centred", "CCTMXTiledMap", {{"FileName", "test.tmx"}, {"CenterScreen", "true"}},
         [](engine::Node* n) {
             // The offsets fit a scaled map of 1280 x 768 points placed by its lower left corner:
             // (960 - 1280) / 2 = -160 and (640 - 768) / 2 = -64. The map overlaps the window
             // equally on opposite sides.
             EXPECT_FLOAT_EQ(n->getScale(), 0.64f);
             EXPECT_NEAR(n->getPositionX(), -160.f, 1e-3);
             EXPECT_NEAR(n->getPositionY(), -64.f, 1e-3);
         }},
        {"CCTMXTiledMap empty is not centred", "CCTMXTiledMap", {{"FileName", "empty.tmx"}, {"CenterScreen", "true"}},
         [](engine::Node* n) {
             // An empty map offers no size to derive a scale from, so scale and position keep
             // their defaults even though centring was asked for.
             EXPECT_EQ(n->getScale(), 1.f);
             EXPECT_EQ(n->getPosition(), Vec2(0, 0));
         }},
        {"CCTMXTiledMap with dots", "CCTMXTiledMap", {{"FileName", "maps/../../test.tmx"}}, nullptr},
        {"CCRenderTexture", "CCRenderTexture", {{"ShaderFile", "Tint.fsh"}},
         [standard](engine::Node* n) {
             auto* t = as<engine::RenderTexture>(n);
             // Automatic drawing is on when the key is absent. The next row sets it to "1" and
             // gets false, so a digit does not count as true.
             EXPECT_TRUE(t->isAutoDraw());
             EXPECT_EQ(t->getClearFlags(), engine::RenderTexture::kClearColor);
             EXPECT_EQ(t->getSprite()->getAnchorPoint(), Vec2(0, 1));
             engine::ShaderProgram* p = t->getSprite()->getShaderProgram();
             // The program is dereferenced below, so a null has to end this check here.
             ASSERT_NE(p, nullptr);
             EXPECT_TRUE(p->isLinked());
             EXPECT_NE(p, standard);
             // Attribute positions take effect only when a program is linked, so they have to be
             // bound before that. The index shows that the custom program was bound like this and
             // did not get whatever position the linker chose.
             EXPECT_EQ(p->attributeIndex("a_texCoord"), 2);
         }},
        {"CCRenderTexture program that fails", "CCRenderTexture", {{"ShaderFile", "Missing.fsh"}, {"AutoDraw", "1"}},
         [standard](engine::Node* n) {
             auto* t = as<engine::RenderTexture>(n);
             EXPECT_FALSE(t->isAutoDraw());
             // A shader that cannot be built must not leave the sprite without a program. The node
             // is still created and draws with the standard one.
             EXPECT_EQ(t->getSprite()->getShaderProgram(), standard);
             EXPECT_TRUE(engine::Log::contains("did not link, the standard program is used"));
         }},
        {"CCRenderTexture shader outside", "CCRenderTexture", {{"ShaderFile", "../secret"}},
         [](engine::Node*) { EXPECT_TRUE(engine::Log::contains("ShaderFile \"../secret\" refused")); }},
        {"CCClippingNode with a quad", "CCClippingNode",
         {{"BottomLeft", "{0,0}"}, {"BottomRight", "{10,0}"}, {"TopRight", "{10,5}"}, {"TopLeft", "{0,5}"},
          {"AlphaThreshold", "0.5"}, {"Inverted", "true"}},
         [](engine::Node* n) {
             auto* c = as<engine::ClippingNode>(n);
             // The stencil is a drawn shape built from the four corner keys. With one corner
             // missing, as in the row after this, the clipping node is still created but gets no
             // stencil.
             auto* stencil = dynamic_cast<engine::DrawNode*>(c->getStencil());
             ASSERT_NE(stencil, nullptr);
             ASSERT_EQ(stencil->getPrimitives().size(), 1u);
             // The corners run bottom left, bottom right, top right, top left, so index 2 is the
             // top right one. This order goes around the outline; swapping two corners would make
             // the quad cross itself.
             EXPECT_EQ(stencil->getPrimitives()[0].points[2], Vec2(10, 5));
             EXPECT_FLOAT_EQ(c->getAlphaThreshold(), 0.5f);
             EXPECT_TRUE(c->isInverted());
         }},
        {"CCClippingNode without a corner", "CCClippingNode",
         {{"BottomLeft", "{0,0}"}, {"BottomRight", "{10,0}"}, {"TopRight", "{10,5}"}},
         [](engine::Node* n) { EXPECT_EQ(as<engine::ClippingNode>(n)->getStencil(), nullptr); }},
        {"PopupLayer not topmost", "PopupLayer", {{"Topmost", "false"}, {"TouchFullMode", "no"}},
         [](engine::Node* n) { EXPECT_FALSE(as<PopupLayer>(n)->isTouchFullMode()); }},
    };
    // clang-format on
    runCases(cases, [this](const char* e, AttributeMap a) { return build(e, a); });
}

// --- sprites, bars and icons -----------------------------------------------------------

TEST_F(LayoutElementsTest, SpritesBarsAndIcons) {
    // clang-format off
    const std::vector<ElementCase> cases = {
        {"CCSprite without frame", "CCSprite", {{"SizeX", "10"}}, nullptr},
        {"CCSprite RelSize plus SizeX scales", "CCSprite",
         {{"FrameName", "test_icon.png"}, {"RelSize", "{0.25,0}"}, {"SizeX", "60"}},
         [](engine::Node* n) {
             // Share and points are added first and then divided by the frame's width: (0.25 x 960
             // + 60) / 100 = 3. The sprite reaches its size by scaling, so its content size stays
             // that of the frame. The height has neither share nor points and keeps its scale.
             EXPECT_FLOAT_EQ(n->getScaleX(), 3.f);
             EXPECT_EQ(n->getScaleY(), 1.f);
             EXPECT_EQ(n->getContentSize(), Size2(100, 40));
         }},
        {"CCSprite SizeX flipped", "CCSprite", {{"FrameName", "test_half.png"}, {"SizeX", "100"}, {"FlipX", "true"}},
         [](engine::Node* n) {
             // The wanted width gives 100 / 50 = 2, and flipping changes only the sign. Setting
             // the flip as a plain -1 after sizing would lose the factor.
             EXPECT_FLOAT_EQ(n->getScaleX(), -2.f);
             EXPECT_EQ(n->getContentSize().width, 50.f);
         }},
        {"CCSprite SizeX 0 keeps scale and size", "CCSprite",
         {{"FrameName", "test_half.png"}, {"SizeX", "0"}, {"SizeY", "0"}},
         [](engine::Node* n) {
             // A size of 0 counts as not given. Taken literally, it would scale the sprite away to
             // nothing. The row after this uses a frame without width, where the scale has to be
             // skipped because the division has no result.
             EXPECT_EQ(n->getScaleX(), 1.f);
             EXPECT_EQ(n->getContentSize(), Size2(50, 20));
         }},
        {"CCSprite zero width skips the scale", "CCSprite", {{"FrameName", "test_flat.png"}, {"SizeX", "60"}},
         [](engine::Node* n) { EXPECT_EQ(n->getScaleX(), 1.f); }},
        {"CCSprite RelSize alone sizes", "CCSprite", {{"FrameName", "test_half.png"}, {"RelSize", "{0.5,0.5}"}},
         [](engine::Node* n) {
             // Without "SizeX" or "SizeY" the share sets the content size and not the scale,
             // unlike the first sized row: 0.5 x 960 = 480 and 0.5 x 640 = 320.
             EXPECT_EQ(n->getContentSize(), Size2(480, 320));
             EXPECT_EQ(n->getScaleX(), 1.f);
         }},
        {"CCSprite alpha and colour", "CCSprite", {{"FrameName", "test_half.png"}, {"Alpha", "0.5"},
                                                   {"Color", "#102030"}, {"FlipY", "true"}},
         [](engine::Node* n) {
             auto* s = as<engine::Sprite>(n);
             EXPECT_EQ(s->getOpacity(), 127);
             // Each pair of digits is hexadecimal: 10 is 16, 20 is 32 and 30 is 48.
             EXPECT_EQ(s->getColor(), engine::Color3B(16, 32, 48));
             EXPECT_TRUE(s->isFlipY());
         }},
        {"RepeatSprite", "RepeatSprite", {{"FrameName", "test_bar.png"}, {"Margin", "2"}, {"RepeatCount", "3"},
                                          {"Dir", "{0,1}"}, {"Alpha", "1"}},
         [](engine::Node* n) {
             auto* s = as<RepeatSprite>(n);
             // Count, spacing and direction are independent keys, and the direction is read as a
             // vector, here pointing straight up.
             EXPECT_EQ(s->getRepeatCount(), 3);
             EXPECT_EQ(s->getMargin(), 2.f);
             EXPECT_EQ(s->getDir(), Vec2(0, 1));
         }},
        {"RepeatProgressBar", "RepeatProgressBar",
         {{"FrontFrameName", "test_bar.png"}, {"MaxValue", "4.9"}, {"Value", "4"}, {"MaxRepeat", "4"},
          {"MinRepeat", "0"}},
         [](engine::Node* n) {
             auto* b = as<RepeatProgressBar>(n);
             // The maximum is a whole number and the text "4.9" is cut to 4, not rounded to 5. A
             // value of 4 is then a full bar and shows all four repeats.
             EXPECT_EQ(b->getMaxValue(), 4);
             EXPECT_EQ(b->frontCount(), 4);
         }},
        {"RepeatProgressBar without front", "RepeatProgressBar", {{"BackFrameName", "test_bar.png"}}, nullptr},
        {"CCScale9Sprite centre rectangle", "CCScale9Sprite", {{"FrameName", "test_bar.png"}, {"SizeX", "90"},
                                                               {"SizeY", "60"}},
         [](engine::Node* n) {
             auto* s = as<engine::Scale9Sprite>(n);
             // With no inset keys the stretchable centre is the 2 x 2 points in the middle of the
             // 30 x 20 frame, starting at 30 / 2 - 1 = 14 and 20 / 2 - 1 = 9.
             EXPECT_EQ(s->getCapInsets(), Rect2(14, 9, 2, 2));
             EXPECT_EQ(s->getContentSize(), Size2(90, 60));
         }},
        {"CCScale9Sprite three inset keys", "CCScale9Sprite",
         {{"FrameName", "test_bar.png"}, {"insetOriginX", "1"}, {"insetOriginY", "1"}, {"insetWidth", "5"},
          {"InsetRect", "{{2,3},{4,5}}"}, {"FlipX", "true"}},
         [](engine::Node* n) {
             // The single inset keys count only as a complete set of four. "insetHeight" is
             // missing here, so the rectangle from "InsetRect" is used instead.
             EXPECT_EQ(as<engine::Scale9Sprite>(n)->getCapInsets(), Rect2(2, 3, 4, 5));
             EXPECT_EQ(n->getScaleX(), -1.f);
         }},
        {"SProgressBar", "SProgressBar",
         {{"ForegroundName", "test_bar.png"}, {"BackgroundName", "test_bar.png"}, {"SizeX", "100"},
          {"RelSize", "{0.5,0}"}, {"MaxValue", "50"}, {"Value", "25"}, {"ShowText", "True"}, {"SizeY", "300"}},
         [](engine::Node* n) {
             auto* b = as<SProgressBar>(n);
             // Points and share add up as for the other elements: 100 + 0.5 x 960 = 580.
             EXPECT_EQ(b->getWidth(), 580);
             EXPECT_EQ(b->getValue(), 25);
             // The text value "True" with a capital leaves the tip hidden, while the lower-case
             // "true" of the next row shows it.
             EXPECT_FALSE(b->TipLabel()->isVisible());
             // The starting value is in place at once, with no filling animation under way after
             // the build.
             EXPECT_FALSE(b->isFilling());
         }},
        {"ProgressBar DirX alone", "ProgressBar", {{"FrontFrameName", "test_bar.png"}, {"DirX", "0"},
                                                   {"ShowText", "true"}, {"MaxValue", "10"}, {"Value", "5"}},
         [](engine::Node* n) {
             auto* b = as<ProgressBar>(n);
             // "DirX" without its partner "DirY" is not applied: the rate stays at (1, 0) although
             // the key says 0.
             EXPECT_EQ(b->Timer()->getBarChangeRate(), Vec2(1, 0));
             EXPECT_TRUE(b->TipLabel()->isVisible());
             EXPECT_EQ(b->getValue(), 5);
         }},
        {"Scale9ProgressBar without thumb", "Scale9ProgressBar",
         {{"SizeX", "100"}, {"SizeY", "20"}, {"CornerFrameName", "test_bar.png"}, {"MiddleFrameName", "test_bar.png"}},
         nullptr},
        {"Scale9ProgressBar", "Scale9ProgressBar",
         {{"SizeX", "100"}, {"SizeY", "20"}, {"CornerFrameName", "test_bar.png"}, {"MiddleFrameName", "test_bar.png"},
          {"ThumbFrameName", "test_bar.png"}, {"Type", "Vertical"}, {"MaxValue", "8"}},
         [](engine::Node* n) {
             auto* b = as<Scale9ProgressBar>(n);
             // A vertical bar keeps width and height as written and does not swap them. All three
             // frames are required: the row above lacks the thumb and gets nothing.
             EXPECT_EQ(b->getContentSize(), Size2(100, 20));
             EXPECT_FALSE(b->isHor());
             EXPECT_EQ(b->getMaxValue(), 8);
         }},
        {"IconNumber Text before Number", "IconNumber",
         {{"FrameName", "test_bar.png"}, {"Text", "12"}, {"Number", "7"}, {"TextColor", "#FF0000"}},
         [](engine::Node* n) {
             auto* i = as<SIconNumber>(n);
             // Both keys are present with different values so that the outcome shows which one
             // wins.
             EXPECT_EQ(i->NumberLabel()->getString(), "12");
             EXPECT_EQ(i->getNumberColor(), engine::Color3B(255, 0, 0));
         }},
        {"CCProgressTimer bar", "CCProgressTimer", {{"FrameName", "test_bar.png"}, {"Type", "2"}, {"Value", "40"}},
         [](engine::Node* n) {
             auto* t = as<engine::ProgressTimer>(n);
             // The type is read as a number, where 2 selects the bar. The next row gives the word
             // "bar", which holds no digits and therefore ends up as the radial type.
             EXPECT_EQ(t->getType(), engine::ProgressTimer::Type::Bar);
             EXPECT_EQ(t->getPercentage(), 40.f);
         }},
        {"CCProgressTimer radial for no digits", "CCProgressTimer", {{"FrameName", "test_bar.png"}, {"Type", "bar"}},
         [](engine::Node* n) {
             EXPECT_EQ(as<engine::ProgressTimer>(n)->getType(), engine::ProgressTimer::Type::Radial);
         }},
        {"FaceUI", "FaceUI", {{"FrameName", ""}},
         [](engine::Node* n) { EXPECT_EQ(as<FaceUI>(n)->getLevelLabel()->getString(), "1"); }},
        {"FaceUI without FrameName", "FaceUI", {}, nullptr},
    };
    // clang-format on
    runCases(cases, [this](const char* e, AttributeMap a) { return build(e, a); });
}

// --- labels and text input -----------------------------------------------------------------

TEST_F(LayoutElementsTest, LabelLineBreaksAndTouchAreasFromAFile) {
    engine::Node* root =
        LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/Elements/Labels.xml", -75);
    ASSERT_NE(root, nullptr);
    auto* label = dynamic_cast<engine::LabelTTF*>(LayoutManager::GetChildByID("1", root));
    ASSERT_NE(label, nullptr);
    // The layout holds the break as written text, and the loader turns it into a real line feed.
    // The height check below shows that the label then lays out two lines.
    EXPECT_EQ(label->getString(), "a\nb");
    EXPECT_EQ(label->getContentSize().height, 40.f);  // two lines of 20

    // The text input takes the size, the link label the rectangle.
    auto* input = dynamic_cast<CursorTextField*>(LayoutManager::GetChildByID("2", root));
    ASSERT_NE(input, nullptr);
    // The same attribute is read differently by element: the input keeps this rectangle around its
    // text, while the link label below takes its own as the touch area.
    EXPECT_EQ(input->getCustomTouchRect(), Rect2(-50, -10, 300, 60));
    // One lower than the -75 of the layout, as for every touchable element loaded from this file.
    EXPECT_EQ(input->getTouchPriority(), -76);
    auto* link = dynamic_cast<LinkLabel*>(LayoutManager::GetChildByID("3", root));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getTouchRect(), Rect2(1, 2, 3, 4));
    // Unlike "FileName", this text is not resolved or opened by the loader, so the rule against
    // ".." does not apply to it.
    EXPECT_EQ(link->getHref(), "../../etc");  // passed on as written
    EXPECT_EQ(link->getriority(), -76);
    EXPECT_TRUE(link->isTouchable());
}

TEST_F(LayoutElementsTest, EffectNodesAndMarkupTextsFromAFile) {
    engine::Node* root =
        LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/Elements/Marked.xml", -75);
    ASSERT_NE(root, nullptr);
    m_scene->addChild(root);
    // Effect nodes by number; an unknown number or none drops the element.
    auto* scan = dynamic_cast<ActionIconScan*>(LayoutManager::GetChildByID("1", root));
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(scan->getPosition(), Vec2(10, 20));
    EXPECT_NE(dynamic_cast<ActionDialogLight*>(LayoutManager::GetChildByID("2", root)), nullptr);
    EXPECT_EQ(LayoutManager::GetChildByID("3", root), nullptr);
    EXPECT_EQ(LayoutManager::GetChildByID("4", root), nullptr);

    // The mark-up label: box with RelSize, settings, then the text with its line break.
    auto* rich = dynamic_cast<RichTextLabel*>(LayoutManager::GetChildByID("5", root));
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->getDimensions(), Size2(340, 30));
    EXPECT_EQ(rich->getPriority(), -76);
    EXPECT_FLOAT_EQ(rich->getLineMargin(), 2.f);
    EXPECT_EQ(rich->getColor(), engine::Color3B(0, 255, 0));
    EXPECT_FALSE(rich->isAutoScrollEnabled());
    EXPECT_TRUE(rich->isBorderVisible());
    // The text is returned with its mark-up, but the line break has already been converted. Lines
    // and elements are counted on the parsed result.
    EXPECT_EQ(rich->getString(), "<font color=\"#FF0000\">one</font> two\nthree");
    EXPECT_EQ(rich->getLineAmount(), 2);
    // The colour change and the line break cut the text into three pieces, so the first element
    // holds only the coloured word.
    ASSERT_EQ(rich->getElements().size(), 3u);
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(rich->getElements()[0])->getString(), "one");

    // The scrolling mark-up view: size, truncated line height, priority, one entry.
    auto* html = dynamic_cast<SimpleHtmlParser*>(LayoutManager::GetChildByID("6", root));
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->getContentSize(), Size2(200, 80));
    EXPECT_EQ(html->getLineHeight(), 30);
    EXPECT_EQ(html->getPriority(), -76);
    ASSERT_EQ(html->getEntries().size(), 1u);
    // Guards the access to the first label below, which would otherwise read past the end of an
    // empty list.
    ASSERT_FALSE(html->getLabels().empty());
    EXPECT_EQ(html->getLabels()[0]->getString(), "hello");
    EXPECT_EQ(LayoutManager::GetChildByID("7", root), nullptr);  // no "SizeY"
}

TEST_F(LayoutElementsTest, LabelsAndTextInputs) {
    // clang-format off
    const std::vector<ElementCase> cases = {
        {"CCLabelTTF SizeX alone keeps no box", "CCLabelTTF", {{"Text", "abcd"}, {"SizeX", "10"}},
         [](engine::Node* n) {
             auto* l = as<engine::LabelTTF>(n);
             // A text box needs both sides. With the width alone, the dimensions stay zero and the
             // label takes the size of its text, 4 x 10 by 20. The general size step must not run
             // on labels, or it would stretch this one.
             EXPECT_EQ(l->getDimensions(), Size2(0, 0));
             EXPECT_EQ(l->getContentSize(), Size2(40, 20));  // no size step
         }},
        {"CCLabelTTF box, alignment and colour", "CCLabelTTF",
         {{"Text", "ab"}, {"SizeX", "100"}, {"SizeY", "30"}, {"RelSize", "{0.5,0}"}, {"HAlign", "Right"},
          {"TextColor", "#00FF00"}, {"FontName", "grammara"}},
         [](engine::Node* n) {
             auto* l = as<engine::LabelTTF>(n);
             // The box gets the share as well: 100 + 0.5 x 960 = 580, and 30 + 0 in height.
             EXPECT_EQ(l->getDimensions(), Size2(580, 30));
             // Right is 2 among the horizontal alignments. The vertical one was not given and
             // stays at 0, the top.
             EXPECT_EQ(l->getHorizontalAlignment(), 2);
             EXPECT_EQ(l->getVerticalAlignment(), 0);
             EXPECT_EQ(l->getColor(), engine::Color3B(0, 255, 0));
             // The name used in layouts is translated to the font file's name before the label is
             // made. The text input below goes through the same translation.
             EXPECT_EQ(l->getFontName(), "MagistralC.ttf");
         }},
        {"CCLabelAtlas first character", "CCLabelAtlas",
         {{"Text", "02"}, {"FontName", "test_atlas.png"}, {"ItemWidth", "10"}, {"ItemHeight", "20"},
          {"StartCharMap", "0123"}},
         [](engine::Node* n) {
             auto* l = as<engine::LabelAtlas>(n);
             // Only the first character of "StartCharMap" matters, and the texture's three cells
             // continue from there. Starting at '0', the cells cover both characters of "02". The
             // next row starts at '1', so the cells cover '1' to '3' and the '0' stays blank.
             EXPECT_EQ(l->getString(), "02");
             EXPECT_EQ(l->blankCount(), 0u);  // the map holds '0' to '2'
         }},
        {"CCLabelAtlas map starting later", "CCLabelAtlas",
         {{"Text", "02"}, {"FontName", "test_atlas.png"}, {"ItemWidth", "10"}, {"ItemHeight", "20"},
          {"StartCharMap", "1"}},
         [](engine::Node* n) { EXPECT_EQ(as<engine::LabelAtlas>(n)->blankCount(), 1u); }},
        {"CustomLabelTTF", "CustomLabelTTF", {{"Text", "x"}, {"BorderColor", "#FFFFFF"}},
         [](engine::Node* n) {
             EXPECT_EQ(as<CustomLabelTTF>(n)->getBorderColor(), engine::Color3B(255, 255, 255));
         }},
        {"AnimateWrapLabel without SizeY", "AnimateWrapLabel", {{"SizeX", "100"}, {"Text", "x"}}, nullptr},
        {"AnimateWrapLabel bottom by default", "AnimateWrapLabel",
         {{"SizeX", "100"}, {"SizeY", "30"}, {"Text", "x"}, {"HAlign", "Right"}, {"TextColor", "#0000FF"}},
         [](engine::Node* n) {
             auto* l = as<AnimateWrapLabel>(n);
             // This label's default is the bottom, 2, whereas the plain label above defaults to
             // the top, 0. The row leaves "VAlign" out to pin that difference.
             EXPECT_EQ(l->getVerticalAlignment(), 2);
             EXPECT_EQ(l->getHorizontalAlignment(), 2);
             EXPECT_EQ(l->getFontColor(), engine::Color3B(0, 0, 255));
             EXPECT_EQ(l->getDimensions(), Size2(100, 30));
         }},
        {"TextInput without SizeY", "TextInput", {{"SizeX", "100"}}, nullptr},
        {"TextInput", "TextInput",
         {{"SizeX", "100"}, {"SizeY", "30"}, {"RelSize", "{0.1,0}"}, {"FontName", "grammara"}, {"MaxCharCount", "8"},
          {"VAlign", "Bottom"}, {"Text", "never"}, {"CustomTouchRect", "{{1,2},{3,4}}"}},
         [](engine::Node* n) {
             auto* f = as<CursorTextField>(n);
             // 100 + 0.1 x 960 = 196. The share is added only in the direction it names.
             EXPECT_EQ(f->getDimensions(), Size2(196, 30));
             EXPECT_EQ(f->getFontName(), "MagistralC.ttf");
             EXPECT_EQ(f->getMaxCharCount(), 8);
             EXPECT_EQ(f->getVerticalAlignment(), 2);
             // The single-line input ignores "Text" and starts empty; the multi-line input in the
             // next row does take it.
             EXPECT_EQ(f->getString(), "");
             EXPECT_EQ(f->getCustomTouchRect(), Rect2(1, 2, 3, 4));
             // Built directly, so the priority is the one passed in, without the step down seen
             // for inputs that come from a file.
             EXPECT_EQ(f->getTouchPriority(), -75);
             EXPECT_FALSE(f->isIMEOn());
         }},
        {"MultiTextInput starts with its text", "MultiTextInput",
         {{"SizeX", "100"}, {"SizeY", "60"}, {"Text", "one\\ntwo"}},
         [](engine::Node* n) {
             auto* f = as<MultilineTextField>(n);
             // The attribute contains a backslash and an n, two characters, because the C++
             // literal escapes the backslash. The loader replaces them with one line feed.
             EXPECT_EQ(f->getString(), "one\ntwo");
             EXPECT_EQ(f->getTouchPriority(), -75);
         }},
    };
    // clang-format on
    runCases(cases, [this](const char* e, AttributeMap a) { return build(e, a); });
}
