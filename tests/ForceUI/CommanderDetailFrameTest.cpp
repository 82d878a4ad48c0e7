// The commander detail dialog: its three pages follow the commander shown,
// and the arrows step through the commander list dialog waiting on the back
// stack, hidden where the list has no neighbour or the dialog is read-only
// without a list.
#include <gtest/gtest.h>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "UI/ForceUI/CommanderStoryPage.h"
#include "ForceUI/CommanderListTestSupport.h"
#include "UI/ForceUI/CommanderAttribPage.h"
#include "UI/ForceUI/CommanderDetailFrame.h"
#include "UI/ForceUI/CommanderGemsPage.h"
#include "UI/ForceUI/CommanderListPage.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/MsgBox/SWaitBox.h"
#include "support/LayoutTouch.h"

namespace {

using commanderlisttest::Cmd;

// Data flows from the stored commanders into the list dialog and from there into the detail
// dialog. A test that wants neighbours calls openList first and showDetail after it, so that the
// list is on the back stack when the arrows look for it. A test without a list calls store alone.
class CommanderDetailFrameTest : public commanderlisttest::CommanderListTest {
protected:
    void SetUp() override {
        CommanderListTest::SetUp();
        // Arrows and tabs get 60 by 60 pictures here, after the base set-up. The geometry test
        // registers the arrows again at 48 by 48 before it opens a dialog.
        for (const char* f : {"btn_arrow_left.png", "btn_arrow_right.png", "mail_tab_01.png", "mail_tab_02.png"})
            hudtest::addFrame(f, 60, 60);
    }
    // The list dialog with the commanders, filled, and its rows' order.
    std::vector<long long> openList(const std::vector<Cmd>& all) {
        // The commanders are stored before the dialog opens, because the waiting loop below
        // compares the rows with the dialog's own commander count.
        store(all);
        ForceUI_ShowCommanderListPage(0, 0, 0, false);
        list = dynamic_cast<CommanderListPage*>(hud->getCurrentDialog());
        EXPECT_NE(list, nullptr);
        if (!list) return {};
        // The list fills over several frames, so this steps until the rows reach commanders plus
        // empty entries. The cap of 200 frames ends the wait if the list never fills, and the size
        // check in the calling test then has to catch it.
        for (int i = 0; i < 200 && list->getList()->count() < list->getCommanderCount() + list->getEmptyCount(); ++i)
            frame();
        // The rows need not stand in the order of `all`, so the order is read from the list
        // itself: back from one known id until the answer is -1, then forward to the other end.
        // `all` must hold at least one commander, since front() is taken.
        long long first = all.front().id;
        while (list->getPreviousCommanderId(first) != -1) first = list->getPreviousCommanderId(first);
        std::vector<long long> order;
        for (long long id = first; id != -1; id = list->getNextCommanderId(id)) order.push_back(id);
        return order;
    }
    // The result is null when the current dialog is of another type, so tests assert on it before
    // they use it. Two frames pass before any check on the arrows or pages.
    CommanderDetailFrame* showDetail(long long id, bool readOnly) {
        ForceUI_ShowCommanderDetail(id, readOnly);
        auto* detail = dynamic_cast<CommanderDetailFrame*>(hud->getCurrentDialog());
        frames(2);
        return detail;
    }
    // Visibility is read from the node around the button, so a hidden parent counts as hidden
    // whatever the button's own flag says.
    static bool prevShown(CommanderDetailFrame* d) { return d->getPrevButton()->getParent()->isVisible(); }
    static bool nextShown(CommanderDetailFrame* d) { return d->getNextButton()->getParent()->isVisible(); }
    // A failed assertion in here returns from this helper only. The test goes on, and its next
    // check then reports the commander that did not change.
    void tap(CMScale9Button* b) {
        SWaitBox::releaseInstance();  // the attributes page waits for its record
        ASSERT_TRUE(layouttouch::tapNode(b));
        frame();
    }

    void TearDown() override {
        // The wait box is one shared instance, so a box left up by the last page would still be
        // there for the next test.
        SWaitBox::releaseInstance();
        CommanderListTest::TearDown();
    }

    // Set by openList alone and released nowhere here; it stays null in a test that opens no list.
    CommanderListPage* list = nullptr;
};

TEST_F(CommanderDetailFrameTest, FromTheListTheArrowsStepThroughItsRows) {
    const std::vector<long long> order =
        openList({{501, 30, 1, 0, 5}, {502, 31, 2, 0, 9}, {503, 32, 3, 0, 7}});
    ASSERT_EQ(order.size(), 3u);
    CommanderDetailFrame* detail = showDetail(order[0], false);
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(hud->getBackDialog(CommanderListPage::kDialogType), list);
    ASSERT_NE(detail->getGemsPage(), nullptr);
    ASSERT_NE(detail->getAttribPage(), nullptr);
    ASSERT_NE(detail->getStoryPage(), nullptr);
    EXPECT_EQ(detail->getGemsPage()->getCommanderId(), order[0]);
    EXPECT_FALSE(detail->getGemsPage()->isReadOnly());
    EXPECT_FALSE(prevShown(detail));
    EXPECT_TRUE(nextShown(detail));

    // Three rows cover every arrow state: row 0 has only a next, row 1 has both, row 2 has only a
    // previous. The gems page is asked for its id as well, since a step that changed the dialog
    // but not its pages would otherwise pass.
    tap(detail->getNextButton());
    EXPECT_EQ(detail->getCommanderId(), order[1]);
    EXPECT_TRUE(prevShown(detail));
    EXPECT_TRUE(nextShown(detail));
    tap(detail->getNextButton());
    EXPECT_EQ(detail->getCommanderId(), order[2]);
    EXPECT_EQ(detail->getGemsPage()->getCommanderId(), order[2]);
    EXPECT_TRUE(prevShown(detail));
    EXPECT_FALSE(nextShown(detail));
    tap(detail->getPrevButton());
    EXPECT_EQ(detail->getCommanderId(), order[1]);
    EXPECT_EQ(detail->getGemsPage()->getCommanderId(), order[1]);
}

TEST_F(CommanderDetailFrameTest, AOneRowListHidesBothArrows) {
    // With a single row both neighbour lookups answer -1 at once, so openList returns one id and
    // neither arrow has a target.
    const std::vector<long long> order = openList({{501, 30, 1, 0, 5}});
    ASSERT_EQ(order.size(), 1u);
    CommanderDetailFrame* detail = showDetail(order[0], false);
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(prevShown(detail));
    EXPECT_FALSE(nextShown(detail));
}

TEST_F(CommanderDetailFrameTest, ReadOnlyWithoutTheListHidesBothAndKeepsThePagesReadOnly) {
    // Two commanders exist, but no list dialog was opened. The hidden arrows therefore show that
    // neighbours come from the list on the back stack and not from the stored commanders.
    store({{501, 30, 1, 0, 5}, {502, 31, 2, 0, 9}});
    CommanderDetailFrame* detail = showDetail(501, true);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(hud->getBackDialog(CommanderListPage::kDialogType), nullptr);
    EXPECT_FALSE(prevShown(detail));
    EXPECT_FALSE(nextShown(detail));
    EXPECT_TRUE(detail->getGemsPage()->isReadOnly());
    ASSERT_TRUE(layouttouch::tapNode(detail->getNextButton()));  // hidden, no list: nothing
    EXPECT_EQ(detail->getCommanderId(), 501);
}

TEST_F(CommanderDetailFrameTest, ReadOnlyOverTheListShowsTheNeighboursAndStaysReadOnly) {
    const std::vector<long long> order = openList({{501, 30, 1, 0, 5}, {502, 31, 2, 0, 9}});
    ASSERT_EQ(order.size(), 2u);
    // Read-only alone does not hide the arrows: with the list underneath, the first of two rows
    // still offers its next one. The step must carry the flag over to the new commander, in the
    // dialog and in the gems page.
    CommanderDetailFrame* detail = showDetail(order[0], true);
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(prevShown(detail));
    EXPECT_TRUE(nextShown(detail));
    tap(detail->getNextButton());
    EXPECT_EQ(detail->getCommanderId(), order[1]);
    EXPECT_TRUE(detail->isReadOnly());
    EXPECT_TRUE(detail->getGemsPage()->isReadOnly());
    EXPECT_TRUE(prevShown(detail));
    EXPECT_FALSE(nextShown(detail));
}

// Rectangles that share more than an edge.
bool overlap(const engine::Rect2& a, const engine::Rect2& b) {
    // Both axes must cross by more than half a unit. Spans 0..10 and 9.6..20 share 0.4 and do not
    // count, while 0..10 and 9..20 share 1 and do, provided the other axis crosses too.
    return a.getMinX() < b.getMaxX() - 0.5f && b.getMinX() < a.getMaxX() - 0.5f && a.getMinY() < b.getMaxY() - 0.5f &&
           b.getMinY() < a.getMaxY() - 0.5f;
}

// The half unit works in favour of the inner rectangle here: it may stick out by up to 0.5 on each
// side, so rounding in the layout does not fail the check.
bool inside(const engine::Rect2& inner, const engine::Rect2& outer) {
    return inner.getMinX() >= outer.getMinX() - 0.5f && inner.getMaxX() <= outer.getMaxX() + 0.5f &&
           inner.getMinY() >= outer.getMinY() - 0.5f && inner.getMaxY() <= outer.getMaxY() + 0.5f;
}

// On each page the arrows lie beside the commander's card, name and gem
// slots, each arrow picture inside its button; a tap on the picture steps.
TEST_F(CommanderDetailFrameTest, TheArrowsCoverNothingOnAnyPageAndATapOnTheirPictureSteps) {
    // The pictures get their sizes before the dialogs are opened, because the checks below compare
    // the rectangles that result from them.
    hudtest::addFrame("btn_arrow_left.png", 48, 48);
    hudtest::addFrame("btn_arrow_right.png", 48, 48);
    hudtest::addFrame("gem_slot_bg.png", 110, 110);
    hudtest::addFrame("gem_slot_empty.png", 80, 80);
    const std::vector<long long> order =
        openList({{501, 30, 1, 0, 5}, {502, 31, 2, 0, 9}, {503, 32, 3, 0, 7}});
    ASSERT_EQ(order.size(), 3u);
    // The middle one of three rows shows both arrows, so both can be measured on every page.
    CommanderDetailFrame* detail = showDetail(order[1], false);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(prevShown(detail));
    ASSERT_TRUE(nextShown(detail));
    SScale9RadioButtonList* tabs = nullptr;
    ASSERT_NE(detail->FindControl(&tabs, "4"), nullptr);

    struct Page {
        int tab;
        SFileNode* page;
        std::vector<const char*> content;
    };
    // The first number is the tag of the tab that brings the page up. The paths are looked up from
    // that page, so the same "5/1" names different controls on the attributes and story pages.
    const Page pages[] = {
        {1, detail->getAttribPage(), {"5/1", "5/2"}},
        {2, detail->getGemsPage(), {"4/1", "4/2/0", "4/2/1", "4/2/2", "4/2/3"}},
        {3, detail->getStoryPage(), {"5/1", "5/2/1/1", "5/2/2"}},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.tab);
        SWaitBox::releaseInstance();
        ASSERT_TRUE(layouttouch::tapNode(tabs->GetButtonByTag(p.tab)));
        frames(2);
        // The page must really be up before its controls are measured, otherwise a tab that did
        // nothing would go unnoticed.
        ASSERT_TRUE(p.page->isVisible());
        for (CMScale9Button* arrow : {detail->getPrevButton(), detail->getNextButton()}) {
            // Where a finger takes it, and the button as drawn, centred on its origin.
            const engine::Rect2 button = layouttouch::touchRect(arrow);
            // The drawn rectangle is rebuilt from the content size around the middle of the touch
            // rectangle. A touch area centred on x 300 with a content width of 60 gives 270..330,
            // however wide the touch area is.
            const engine::Size2 size = arrow->getContentSize();
            const engine::Rect2 drawn(button.getMidX() - size.width / 2.f, button.getMidY() - size.height / 2.f,
                                      size.width, size.height);
            EXPECT_TRUE(inside(layouttouch::worldRect(detail->FindControl("2", arrow)), drawn));
            for (const char* path : p.content) {
                engine::Node* node = p.page->FindControl(path);
                ASSERT_NE(node, nullptr) << path;
                const engine::Rect2 r = layouttouch::worldRect(node);
                // The content is held against the touch rectangle and not the drawn one, since a
                // margin that takes taps would get in the way of a control even where nothing is
                // drawn.
                EXPECT_FALSE(overlap(button, r)) << path << " at x " << r.getMinX() << ".." << r.getMaxX() << " y "
                                                 << r.getMinY() << ".." << r.getMaxY() << ", arrow x "
                                                 << button.getMinX() << ".." << button.getMaxX() << " y "
                                                 << button.getMinY() << ".." << button.getMaxY();
            }
        }
    }

    SWaitBox::releaseInstance();
    // The tap is aimed at the picture inside the arrow and must still reach the button. From the
    // middle row, next leads to order[2] and previous back to order[1].
    ASSERT_TRUE(layouttouch::tapNode(detail->FindControl("2", detail->getNextButton())));
    frame();
    EXPECT_EQ(detail->getCommanderId(), order[2]);
    SWaitBox::releaseInstance();
    ASSERT_TRUE(layouttouch::tapNode(detail->FindControl("2", detail->getPrevButton())));
    frame();
    EXPECT_EQ(detail->getCommanderId(), order[1]);
}

}  // namespace
