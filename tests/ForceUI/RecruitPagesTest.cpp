// The recruit dialog's third and fourth tabs as a player reaches them: the
// crystal union page (also from the crystal source row of the card tip) and
// the codex with its card detail dialog.
#include <gtest/gtest.h>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "ForceUI/CommanderRecruitTestSupport.h"
#include "ForceUI/CommanderUITestSupport.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/CommanderCrystal.h"
#include "UI/ForceUI/CommanderFramgtScrItem.h"
#include "UI/ForceUI/CommanderIllustrationAttrib.h"
#include "UI/ForceUI/CommanderIllustrations.h"
#include "UI/ForceUI/CommanderInfoItem.h"

namespace {

// Reads the project's own data rather than a fixture copy, so a change to the shipped numbers can
// change what these tests should expect.
std::string projectFile(const char* path) {
    return packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/xml/" + path);
}

void crystalFrames() {
    for (const char* f :
         {"crystal_tab_01.png", "crystal_tab_02.png", "crystal_count_bg.png", "crystal_count_bg_sel.png",
          "crystal_union_arrow.png", "crystal_union_glow.png", "daw_card_light2.png"})
        hudtest::addFrame(f, 80, 80);
}

class RecruitPagesTest : public recruittest::RecruitTest {
protected:
    void SetUp() override {
        RecruitTest::SetUp();
        crystalFrames();
        for (const char* f : {"btn_arrow_left.png", "btn_arrow_right.png"}) hudtest::addFrame(f, 60, 60);
    }
    void TearDown() override {
        // The dialog is hidden before the base tears down, and only while a MainUICtrl exists.
        if (MainUICtrl::hasInstance()) hud->hideDialog();
        RecruitTest::TearDown();
    }
    // The project's crystal costs beside the draw prices.
    std::map<std::string, std::string> extraFiles() override {
        // The key is the path inside the test pack, the value the file's whole text.
        return {{"xml/base/SysParam.xml", projectFile("base/SysParam.xml")}};
    }
    // The recruit dialog from its opener, then a tap on tab `tab` (1 to 4).
    CommanderReruitFrame* openTab(int tab) {
        CommanderReruitFrame* dlg = open(0);
        // The tab is changed by a touch on its button, not by a call. A null result means that the
        // dialog did not open or the tap failed, so callers assert on it before using the dialog.
        if (!dlg || !layouttouch::tapNode(dlg->getTabList()->GetButtonByTag(tab))) return nullptr;
        frames(2);
        return dlg;
    }
};

TEST_F(RecruitPagesTest, TheThirdTabIsTheCrystalUnionPage) {
    // The count is set before the dialog opens. One union uses five of the seven crystals, while
    // five unions would need 25, so the once button is enabled and the five button is not.
    hub->GetPropsInfoCtrl()->AddPropsCount(2001, 7, 0);
    setResources(5000, 0, 0);
    CommanderReruitFrame* dlg = openTab(3);
    ASSERT_NE(dlg, nullptr);
    auto* page = dynamic_cast<CommanderCrystal*>(dlg->getThirdPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(dlg->getCardPage()->isVisible());
    ASSERT_TRUE(page->isInited());
    EXPECT_EQ(page->getSourceId(), 2001);
    // Seven crystals of 2001 against five a union: the row counts and the unite-once button.
    auto* kinds = dynamic_cast<SScale9RadioButtonList*>(page->FindControl("6"));
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(text(LayoutManager::GetChildByID("1/0/1", kinds->GetButtonByTag(0))), "7");
    EXPECT_TRUE(page->getOnceButton()->getEnabled());
    EXPECT_FALSE(page->getFiveButton()->getEnabled());
    // Anything queued while the dialog opened is dropped here, so the single 10001 request counted
    // below comes from the tap.
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "2/1/1"));
    ASSERT_EQ(queuedWithId(10001).size(), 1u);
}

TEST_F(RecruitPagesTest, TheFourthTabIsTheCodexAndACellOpensTheCardDetail) {
    CommanderReruitFrame* dlg = openTab(4);
    ASSERT_NE(dlg, nullptr);
    auto* codex = dynamic_cast<CommanderIllustrations*>(dlg->getFourthPage());
    ASSERT_NE(codex, nullptr);
    EXPECT_TRUE(codex->isVisible());
    // The codex fills over several frames. A count of zero keeps the loop going, since at first 0
    // of 0 would look finished; after that it runs until the count reaches the shown total. The
    // cap of 100 frames lets a codex that never fills fail at the checks below instead of hanging.
    for (int i = 0; i < 100 && (codex->getCount() == 0 || codex->getCount() < codex->getShownCount()); ++i)
        frame();
    ASSERT_GT(codex->getShownCount(), 0);
    EXPECT_EQ(codex->getCount(), codex->getShownCount());
    // The total is taken from the codex itself, so adding cards to the project does not break this
    // check.
    EXPECT_EQ(text(codex->FindControl("8")), "Collected: 0/" + std::to_string(codex->getShownCount()));

    CommanderInfoItem* cell = nullptr;  // Vega, card 31
    // The cell is found by card number, not by position, so the codex order does not matter.
    // Buttons of another type fail the cast and are skipped.
    for (SScale9Button* b : codex->getList()->getButtons())
        if (auto* c = dynamic_cast<CommanderInfoItem*>(b); c && c->getSkillID() == 31) cell = c;
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(cell));
    frames(2);
    auto* detail = dynamic_cast<CommanderIllustrationAttrib*>(hud->getCurrentDialog());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getSkillId(), 31);
    // The detail dialog must point back to this very codex page, not to another one.
    EXPECT_EQ(detail->getIllustrationsListPage(), codex);
    EXPECT_EQ(text(detail->FindControl("6/1")), "Quick Step");
    // The next button steps to the codex's next card; return goes back to the codex tab.
    ASSERT_TRUE(layouttouch::tap(detail->getLayoutRoot(), "8/1"));
    // Only a change of card is checked, because which card comes next depends on the codex order.
    EXPECT_NE(detail->getSkillId(), 31);
    auto* bar = dynamic_cast<SDialogBack*>(detail->FindControl("1"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(bar->getReturnButton()));
    frames(2);
    // The same dialog object must be back, not a rebuilt one. This check also guards the next
    // line, which still uses the codex pointer taken before the detail dialog opened.
    ASSERT_EQ(hud->getCurrentDialog(), dlg);
    EXPECT_TRUE(codex->isVisible());
}

// Reaches the crystal page from a commander's card tip instead of the recruit dialog's opener,
// hence the different base fixture.
class CrystalSourceTest : public commanderuitest::CommanderUITest {
protected:
    void SetUp() override {
        CommanderUITest::SetUp();
        crystalFrames();
        for (const char* f : {"mail_tab_01.png", "mail_tab_02.png"}) hudtest::addFrame(f, 180, 60);
        // The summary and the detail describe one commander, so id, card, type and card level must
        // agree in both calls.
        summary(7001, 31, 2, 0, 10);
        cardDetail(7001, 31, 2, 0, 0);
    }
    void TearDown() override {
        if (MainUICtrl::hasInstance()) hud->hideDialog();
        CommanderUITest::TearDown();
    }
};

TEST_F(CrystalSourceTest, TheCrystalRowOfTheCardTipOpensTheCrystalUnionTab) {
    open(7001);
    // The attribute record is posted once the page is open for 7001, and two frames pass before
    // the tap.
    hudtest::post(1533, commanderuitest::attribRecord(commanderuitest::Attribs()));
    frames(2);
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "16/2"));
    frames(40);
    SScale9Button* crystalRow = nullptr;
    // The row is picked by its source id, so its place among the other sources is free. If there
    // is none, the pointer stays null and the test stops before the tap.
    for (SScale9Button* b : page->getSourceList()->getButtons())
        if (auto* row = dynamic_cast<CommanderFramgtScrItem*>(b))
            if (row->getInstanceId() == CommanderFramgtScrItem::kCrystalSource) crystalRow = row;
    ASSERT_NE(crystalRow, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(crystalRow));
    frames(2);
    auto* dlg = dynamic_cast<CommanderReruitFrame*>(hud->getCurrentDialog());
    ASSERT_NE(dlg, nullptr);
    // The selected tab and the visible page are checked separately, since a dialog could mark tab
    // 3 and still show the card page.
    EXPECT_EQ(dlg->getTabList()->getSelectedID(), 3);
    auto* crystal = dynamic_cast<CommanderCrystal*>(dlg->getThirdPage());
    ASSERT_NE(crystal, nullptr);
    EXPECT_TRUE(crystal->isVisible());
    ASSERT_TRUE(crystal->isInited());
    EXPECT_FALSE(dlg->getCardPage()->isVisible());
}

}  // namespace
