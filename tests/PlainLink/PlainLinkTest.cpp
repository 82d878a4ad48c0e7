// A program that links the game archive as any program would, not whole:
// the layout loader still builds the client's own controls, since it
// registers them itself and so references their factories.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "Common/Effects/BrightNode.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Display/SIconItem.h"
#include "UI/Dialog/SDialogBack.h"
#include "engine/Node.h"
#include "engine/ReleasePool.h"
#include "engine/TextureStore.h"

TEST(PlainLink, LayoutBuildsIconHighlightAndPopupFrame) {
    engine::TextureStore::get().registerSize("bright.png", 32, 16);
    TiXmlDocument document;
    document.Parse(
        "<CCNode><SIconItem ID=\"1\"/><BrightNode ID=\"2\" FrameName=\"bright.png\"/>"
        "<SDialogBack ID=\"3\"/></CCNode>");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first loader" : "loader made again");
        engine::Node* root = LayoutManager::shareLayoutManager()->LoadFromFile(&document, -80);
        ASSERT_NE(root, nullptr);
        EXPECT_NE(dynamic_cast<SIconItem*>(LayoutManager::GetChildByID("1", root)), nullptr);
        EXPECT_NE(dynamic_cast<BrightNode*>(LayoutManager::GetChildByID("2", root)), nullptr);
        EXPECT_NE(dynamic_cast<SDialogBack*>(LayoutManager::GetChildByID("3", root)), nullptr);
        LayoutManager::releaseLayoutManager();
    }
    engine::ReleasePool::drain();
}
