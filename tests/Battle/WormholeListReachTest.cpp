// The wormhole search list on the project's own layout: the box rows lie in
// the list's view inside the frame, and a row's search button tapped where a
// player taps it sends the explore request.
#include "Battle/PVPTestSupport.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "UI/Wormhole/SearchWormholeItem.h"
#include "UI/Wormhole/SearchWormholeListUI.h"
#include "support/LayoutTouch.h"
#include "support/ReachCheck.h"

namespace {

class WormholeListReach : public pvptest::PVPTest {
protected:
    void SetUp() override {
        PVPTest::SetUp();
        setLevels(1, 1);
        setExplore(3, 0, 0);
    }
    void TearDown() override {
        if (SearchWormholeListUI* l = list.get()) l->removeFromParentAndCleanup(true);
        frame();
        PVPTest::TearDown();
    }
    engine::WeakRef<SearchWormholeListUI> list;
};

}  // namespace

TEST_F(WormholeListReach, ARowsSearchButtonIsTappedAndSendsTheExplore) {
    list.reset(SearchWormholeListUI_Show(2, -1));
    ASSERT_NE(list.get(), nullptr);
    stepFor(0.5);
    frames(3);
    SScale9ButtonList* rows = list.get()->getList();
    ASSERT_EQ(rows->count(), 4);
    EXPECT_EQ(reachcheck::describe("SearchWormholeListUI", reachcheck::check(list.get())), "");
    auto* row = dynamic_cast<SearchWormholeItem*>(rows->GetButtonByTag(0));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getSearchButton(), nullptr);
    NetCtrl::shareNetCtrl()->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(row->getSearchButton()));
    const auto sent = queuedWithId(1964);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 4), 2);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 8), 0);
}
