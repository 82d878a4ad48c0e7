// The touch layers of the widget kit as layout elements: the pop-up layer's
// topmost priority moves its subtree; the map layer's touch mode; the pager.
#include "Common/Controls/DragView.h"
#include "Common/LayoutTestSupport.h"
#include "Common/Controls/PopupLayer.h"
#include "Common/Controls/SPageScroller.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

namespace {

// Loads one XML layout at priority -59 and checks what the built touch layers took from it:
// priority and full mode of the pop-ups, touch mode of the drag views, the position flag of the
// pagers. Elements are looked up by their ID path under the root, and a failed cast ends the test
// before the pointer is used.
class LayoutTouchLayersTest : public layouttest::LayoutTest {};

TEST_F(LayoutTouchLayersTest, PriorityModesAndPagerFlag) {
    // The root at -59 builds its children at -60.
    engine::Node* root =
        LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/Elements/TouchLayers.xml", -59);
    ASSERT_NE(root, nullptr);
    // Keeps the tree alive for the look-ups below and is paired with the release on the last line.
    root->retain();

    // A child is built one below its parent's real priority: layer 2 sits at -127, so 2/3 gets
    // -128, while layer 4 keeps the -60 of the root's children and 4/5 gets -61.
    const struct {
        const char* path;
        int priority;
        bool fullMode;
    } popups[] = {
        {"2", -127, true},   // topmost by default
        {"2/3", -128, true}, // its subtree follows
        {"4", -60, false},
        {"4/5", -61, true},
    };
    for (const auto& c : popups) {
        SCOPED_TRACE(c.path);
        auto* layer = dynamic_cast<PopupLayer*>(LayoutManager::GetChildByID(c.path, root));
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(c.priority, layer->getPriority());
        EXPECT_EQ(c.fullMode, layer->isTouchFullMode());
    }

    auto* oneByOne = dynamic_cast<DragView*>(LayoutManager::GetChildByID("6", root));
    auto* other = dynamic_cast<DragView*>(LayoutManager::GetChildByID("7", root));
    ASSERT_NE(oneByOne, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(-60, oneByOne->getTouchPriority());
    EXPECT_EQ(engine::Layer::TouchMode::OneByOne, oneByOne->getTouchMode());
    // A view fresh from create supplies the expected mode, so the check holds whatever that
    // default is.
    DragView* plain = DragView::create();
    EXPECT_EQ(plain->getTouchMode(), other->getTouchMode()) << "an unknown mode leaves the view's own";

    auto* still = dynamic_cast<SPageScroller*>(LayoutManager::GetChildByID("8", root));
    auto* moving = dynamic_cast<SPageScroller*>(LayoutManager::GetChildByID("9", root));
    ASSERT_NE(still, nullptr);
    ASSERT_NE(moving, nullptr);
    EXPECT_FALSE(still->getUpdatePosition());
    EXPECT_TRUE(moving->getUpdatePosition());
    EXPECT_EQ(-60, still->getTouchPriority());
    root->release();
}

}  // namespace
