// The commander list: the row-by-row first fill and the immediate refills,
// the operator types' filters and taps, orders and neighbours, the grid's
// rows and empty cells, the scroll position kept across a refill, the
// dismissal reply only while asked, and the fragment section with its
// source pop-up and exchange.
#include <algorithm>
#include <iterator>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "ForceUI/CommanderListTestSupport.h"
#include "LoginScript.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/CommanderDetailFrame.h"
#include "UI/ForceUI/CommanderFramgtScrItem.h"
#include "UI/ForceUI/CommanderInfoItem.h"
#include "UI/ForceUI/CommanderListPage.h"
#include "UI/ForceUI/CommanderSpacerItem.h"
#include "UI/ForceUI/CommanderMetaItem.h"
#include "engine/LabelTTF.h"
#include "UI/Main/MainUICtrl.h"

namespace {

using commanderlisttest::Cmd;

class CommanderListPageTest : public commanderlisttest::CommanderListTest {
protected:
    // Five listed commanders (order 0: 14, 13, 11, 12, 15) and one the list skips.
    static std::vector<Cmd> five() {
        Cmd skipped{16, 35, 1, 0, 20};
        skipped.value32 = 0;
        return {{11, 31, 2, 1, 5}, {12, 32, 3, 0, 3}, {13, 33, 4, 2, 5},
                {14, 34, 5, 0, 9}, {15, 30, 1, 0, 1}, skipped};
    }
    CommanderListPage* open(int op) {
        ForceUI_ShowCommanderListPage(op, 0, 0, false);
        page = dynamic_cast<CommanderListPage*>(hud->getCurrentDialog());
        return page;
    }
    // Steps until the row-by-row fill has ended.
    void fill() {
        for (int i = 0; i < 200 && page && hasFillStep(); ++i) frame();
    }
    bool hasFillStep() const {
        const int before = page->getList()->count();
        return before < page->getCommanderCount() + page->getEmptyCount() || page->getList()->count() == 0;
    }
    std::vector<long long> ids() const {
        std::vector<long long> out;
        for (SScale9Button* row : page->getList()->getButtons())
            if (auto* cell = dynamic_cast<CommanderInfoItem*>(row)) out.push_back(cell->getCommanderID());
        return out;
    }
    CommanderInfoItem* cellOf(long long id) const {
        for (SScale9Button* row : page->getList()->getButtons())
            if (auto* cell = dynamic_cast<CommanderInfoItem*>(row))
                if (cell->getCommanderID() == id && cell->getKind() == CommanderInfoItem::kKindOwned)
                    return cell;
        return nullptr;
    }
    std::string label(const char* path) { return textOf(page->FindControl(path)); }
    void TearDown() override {
        if (MainUICtrl::hasInstance()) hud->hideDialog();
        CommanderListTest::TearDown();
    }

    CommanderListPage* page = nullptr;
};

}  // namespace

TEST_F(CommanderListPageTest, FirstFillAddsOneCellPerFrameAfterTheDelayThenEmptyCells) {
    store(five());
    ASSERT_NE(open(0), nullptr);
    SScale9ButtonList* list = page->getList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(label("8"), "Commanders: 5/20");
    EXPECT_EQ(label("9/2"), "Sorted by level");
    stepFor(0.15f);
    EXPECT_EQ(list->count(), 0);
    for (int i = 0; i < 30 && list->count() == 0; ++i) frame();
    ASSERT_EQ(list->count(), 1);
    frame();
    EXPECT_EQ(list->count(), 2);
    fill();
    // 856 x 422: 4 columns of 2 visible rows, so 3 empty cells after five commanders.
    EXPECT_EQ(page->getCommanderCount(), 5);
    EXPECT_EQ(page->getEmptyCount(), 3);
    EXPECT_EQ(ids(), (std::vector<long long>{14, 13, 11, 12, 15, -1, -1, -1}));
    // On each card the texts shown (name, level, gem count) keep clear of each other.
    for (long long id : {14, 13, 11, 12, 15}) {
        CommanderMetaItem* card = cellOf(id)->getCard();
        ASSERT_NE(card, nullptr);
        std::vector<std::pair<std::string, engine::Rect2>> texts;
        for (const char* path : {"1", "5", "6", "2/2/1", "2/8", "2/9", "2/11/1", "2/13"}) {
            auto* l = dynamic_cast<engine::LabelTTF*>(card->FindControl(path));
            bool shown = l != nullptr && !l->getString().empty();
            for (engine::Node* n = l; shown && n != nullptr; n = n->getParent()) shown = n->isVisible();
            if (shown) texts.push_back({path, layouttouch::worldRect(l)});
        }
        for (size_t a = 0; a < texts.size(); ++a)
            for (size_t b = a + 1; b < texts.size(); ++b)
                EXPECT_FALSE(texts[a].second.intersectsRect(texts[b].second))
                    << "card " << id << ": " << texts[a].first << " over " << texts[b].first;
    }
    struct Case {
        long long id, previous, next;
    };
    for (const Case& c : {Case{11, 13, 12}, Case{14, -1, 13}, Case{15, 12, -1}, Case{99, -1, -1}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(page->getPreviousCommanderId(c.id), c.previous);
        EXPECT_EQ(page->getNextCommanderId(c.id), c.next);
    }
    // The sort button moves the cells; neighbours keep the order of the fill.
    ASSERT_TRUE(layouttouch::tap(page->getLayoutRoot(), "9/1"));
    EXPECT_EQ(page->getOrder(), 1);
    EXPECT_EQ(label("9/2"), "Sorted by card level");
    EXPECT_EQ(page->getNextCommanderId(11), 12);
    EXPECT_EQ(cellOf(13)->getIndex(), 0);  // card level 3 first
    // An empty cell opens the recruit dialog on its first tab, the list kept behind.
    frames(30);
    ForceUI_ResetRequests();
    ASSERT_TRUE(layouttouch::tapNode(list->getButtons().back()));
    EXPECT_EQ(ForceUI_GetLastRequest().dialogType, 23);
    EXPECT_EQ(ForceUI_GetLastRequest().value, 0);
}

TEST_F(CommanderListPageTest, GridRowsColumnsAndEmptyCells) {
    store({});
    ASSERT_NE(open(0), nullptr);
    struct Case {
        float width, height;
        int count, rows;
    };
    // 856 wide: 4 columns, rows 211 apart; any part of a further row counts.
    const Case cases[] = {{856, 422, 8, 2}, {856, 422, 9, 3}, {856, 430, 0, 3},
                          {856, 422, 0, 2}, {100, 300, 3, 3}, {856, 100, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(page->getRowCount(engine::Size2(c.width, c.height), c.count), c.rows);
    }
    EXPECT_EQ(page->getColumnCount(856), 4);
    EXPECT_EQ(page->getColumnCount(213), 0);
    // No commanders: rows x columns empty cells, each opening the recruit dialog.
    fill();
    EXPECT_EQ(page->getList()->count(), 8);
    EXPECT_EQ(ids(), std::vector<long long>(8, -1));
}

TEST_F(CommanderListPageTest, OperatorTypesFilterAndDecideTheTap) {
    store({{21, 30, 1, 0, 4},     // common card
           {22, 31, 2, 8, 6},     // card level 8
           {23, 32, 3, 7, 2, 2},  // dead, level 7
           {24, 36, 2, 3, 7, 3},  // state 3
           {25, 33, 4, 1, 1}});
    struct Case {
        int op;
        const char* title;
        bool countShown;
        std::vector<long long> listed;
    };
    const Case cases[] = {
        {0, "NewText7", true, {24, 21, 22, 23, 25}},
        {1, "NewText8", false, {21, 22, 23, 25}},
        {2, "NewText9", false, {24, 23, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        net->clearSendPool();
        ASSERT_NE(open(c.op), nullptr);
        // The level-up choice asks for the details it has not got.
        EXPECT_EQ(queuedWithId(1506).size(), c.op == 2 ? 3u : 0u);
        fill();
        std::vector<long long> got = ids();
        got.erase(std::remove(got.begin(), got.end(), -1LL), got.end());
        std::vector<long long> sortedGot = got, sortedWant = c.listed;
        std::sort(sortedGot.begin(), sortedGot.end());
        std::sort(sortedWant.begin(), sortedWant.end());
        EXPECT_EQ(sortedGot, sortedWant);
        EXPECT_EQ(page->FindControl("8")->isVisible(), c.countShown);
        hud->hideDialog();
        frames(2);
    }
    // Level-up: a tap hands the commander to the level-up page.
    open(2);
    fill();
    frames(30);
    ASSERT_NE(cellOf(23), nullptr);
    ASSERT_TRUE(layouttouch::tapNode(cellOf(23)));
    EXPECT_EQ(Merge_GetLastLevelUpRequest().calls, 1);
    EXPECT_EQ(Merge_GetLastLevelUpRequest().commanderId, 23);
    EXPECT_TRUE(Merge_GetLastLevelUpRequest().flag);
    hud->hideDialog();
    frames(2);
    // Gems: the gem page does nothing, the list stays.
    open(1);
    fill();
    frames(30);
    ASSERT_TRUE(layouttouch::tapNode(cellOf(25)));
    EXPECT_EQ(hud->getCurrentDialog(), page);
    hud->hideDialog();
    frames(2);
    // Browse: the detail dialog over the list; coming back refills at once.
    open(0);
    fill();
    frames(30);
    ASSERT_TRUE(layouttouch::tapNode(cellOf(25)));
    auto* detail = dynamic_cast<CommanderDetailFrame*>(hud->getCurrentDialog());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getCommanderId(), 25);
    EXPECT_FALSE(detail->isReadOnly());
    hud->changeBackDialog();
    EXPECT_EQ(hud->getCurrentDialog(), page);
    EXPECT_EQ(page->getList()->count(), 8);
}

TEST_F(CommanderListPageTest, CreateReplyRefillsAtOnceKeepingTheScrollOffset) {
    std::vector<Cmd> many;
    for (int i = 0; i < 12; ++i) many.push_back({100 + i, 30 + i, i % 5 + 1, 0, i});
    store(many);
    ASSERT_NE(open(0), nullptr);
    fill();
    SScale9ButtonList* list = page->getList();
    ASSERT_EQ(page->getCommanderCount(), 12);
    list->scrollTo(-120.f, false, false);
    const float offset = list->getRealPoint();
    ASSERT_NE(offset, 0.f);
    hudtest::post(1501, commanderlisttest::createRecord({200, 45, 1, 0, 30}));
    EXPECT_EQ(page->getCommanderCount(), 13);
    ASSERT_NE(cellOf(200), nullptr);
    EXPECT_EQ(ids().front(), 200);  // level 31 leads
    EXPECT_FLOAT_EQ(list->getRealPoint(), offset);
    EXPECT_EQ(label("8"), "Commanders: 13/20");
}

TEST_F(CommanderListPageTest, DismissalRepliesReloadOnlyAfterTheDismissalWasAsked) {
    store({{31, 30, 1, 0, 2}, {32, 31, 2, 0, 3}, {33, 30, 1, 0, 1, 0, 900}});
    ASSERT_NE(open(0), nullptr);
    fill();
    hudtest::Rec removed(1505, 12);
    removed.i64(4, 31);
    hudtest::post(1505, removed.b);  // stored away, but nobody asked here
    EXPECT_NE(cellOf(31), nullptr);
    page->onDissMissAllCommonCommander(nullptr, nullptr);  // no control of the page is bound to it
    frames(30);
    ASSERT_TRUE(SCommonMsgBox::getSingleton()->isShown());
    EXPECT_EQ(SCommonMsgBox::getSingleton()->getText(), L("CommanderText19"));
    ASSERT_TRUE(layouttouch::tapReaches(SCommonMsgBox::getSingleton()->getLeftButton()));  // confirm
    frames(30);
    EXPECT_TRUE(page->isDataDirty());
    hudtest::Rec again(1505, 12);
    again.i64(4, 32);
    hudtest::post(1505, again.b);
    EXPECT_EQ(cellOf(31), nullptr);
    EXPECT_EQ(cellOf(32), nullptr);
    EXPECT_NE(cellOf(33), nullptr);
}

TEST_F(CommanderListPageTest, FragmentCellsExchangeAFullSetOrShowTheirSources) {
    store({{41, 30, 1, 0, 2}});
    bag({{36, 10}, {45, 4}});  // Vega: 10 of 10; Rigel: 4 of 20
    ASSERT_NE(open(0), nullptr);
    fill();
    page->loadCommanderFragmentList();
    SScale9ButtonList* list = page->getList();
    auto* vega = dynamic_cast<CommanderInfoItem*>(list->GetButtonByTag(36));
    auto* rigel = dynamic_cast<CommanderInfoItem*>(list->GetButtonByTag(45));
    ASSERT_NE(vega, nullptr);
    ASSERT_NE(rigel, nullptr);
    EXPECT_EQ(vega->getCmndFragmtMaxNum(), 10);
    int spacers = 0;
    for (SScale9Button* row : list->getButtons()) spacers += dynamic_cast<CommanderSpacerItem*>(row) ? 1 : 0;
    EXPECT_EQ(spacers, 1);
    // The cards nobody holds and the bag lacks come after, without fragments; the owned Nova is not among
    // them.
    EXPECT_EQ(list->GetButtonByTag(27), nullptr);
    frames(30);

    // A full set: the exchange box; Cancel sends nothing, OK the exchange.
    list->adjustButtonPositionToShow(vega);
    ASSERT_TRUE(layouttouch::tapNode(vega));
    EXPECT_EQ(page->getExchangePropsId(), 36);
    frames(30);
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    ASSERT_TRUE(box->isShown());
    EXPECT_EQ(box->getText(), ZurEvadi::stringWithFormat(L("CommanderListPage_18").c_str(), "Vega"));
    ASSERT_TRUE(layouttouch::tapReaches(box->getLeftButton()));  // Cancel
    frames(30);
    EXPECT_TRUE(queuedWithId(1098).empty());
    frames(30);
    ASSERT_TRUE(layouttouch::tapNode(vega));
    frames(30);
    ASSERT_TRUE(layouttouch::tapReaches(box->getRightButton()));  // OK
    frames(30);
    auto sent = queuedWithId(1098);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 4), 36);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 8), 1);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 12), 10);

    // Too few: the source pop-up with the recruit source and the item's instances.
    net->clearSendPool();
    frames(30);
    list->adjustButtonPositionToShow(rigel);
    ASSERT_TRUE(layouttouch::tapNode(rigel));
    EXPECT_EQ(page->getExchangePropsId(), -1);
    engine::Node* layer = page->getFragmentLayer();
    ASSERT_TRUE(layer->isVisible());
    frames(30);
    EXPECT_EQ(textOf(page->FindControl("1/2/4", layer)), "4/20");
    auto* sources = dynamic_cast<SScale9ButtonList*>(page->FindControl("1/2/5", layer));
    ASSERT_NE(sources, nullptr);
    std::vector<int> instances;
    for (SScale9Button* row : sources->getButtons())
        instances.push_back(dynamic_cast<CommanderFramgtScrItem*>(row)->getInstanceId());
    EXPECT_EQ(instances, (std::vector<int>{-1, 2, 3}));
    // A touch outside closes it.
    ASSERT_TRUE(layouttouch::tapAt(engine::Vec2(20, 20), "outside the pop-up"));
    frames(30);
    EXPECT_FALSE(layer->isVisible());
    // The recruit source opens the recruit dialog, the pop-up gone.
    page->showCommanderFragmentInfoLayer(rigel);
    ForceUI_ResetRequests();
    frames(30);
    ASSERT_TRUE(layouttouch::tapReaches(sources->getButtons().front()));
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(ForceUI_GetLastRequest().dialogType, 23);
}

TEST_F(CommanderListPageTest, ExchangeConfirmedAfterTheCellLeftSendsNothing) {
    store({});
    bag({{36, 10}});
    ASSERT_NE(open(0), nullptr);
    fill();
    page->loadCommanderFragmentList();
    auto* vega = dynamic_cast<CommanderInfoItem*>(page->getList()->GetButtonByTag(36));
    ASSERT_NE(vega, nullptr);
    int ok = 0;
    // An answer with no exchange asked: no box is up to tap.
    page->onConfirmExchangeCommander(nullptr, &ok);
    EXPECT_TRUE(queuedWithId(1098).empty());
    EXPECT_EQ(vega->getCmndFragmtCurrNum(), 10);
    EXPECT_EQ(vega->getCmndFragmtMaxNum(), 10);
    page->getList()->adjustButtonPositionToShow(vega);
    ASSERT_TRUE(layouttouch::tapNode(vega));
    frames(30);
    EXPECT_EQ(page->getExchangePropsId(), 36);
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    ASSERT_TRUE(box->isShown());
    // A create reply refills the list with commanders and empty cells only.
    hudtest::post(1501, commanderlisttest::createRecord({51, 32, 3, 0, 1}));
    EXPECT_EQ(page->getList()->GetButtonByTag(36), nullptr);
    ASSERT_TRUE(layouttouch::tapReaches(box->getRightButton()));  // OK
    frames(30);
    EXPECT_TRUE(queuedWithId(1098).empty());
}

TEST_F(CommanderListPageTest, LeavingDuringTheFirstFillCompletesItAtOnceOnReturn) {
    store(five());
    ASSERT_NE(open(0), nullptr);
    stepFor(0.25f);
    const int partial = page->getList()->count();
    ASSERT_GT(partial, 0);
    ASSERT_LT(partial, 8);
    ForceUI_ShowCommanderDetail(14, false);  // the list waits on the back stack
    ASSERT_NE(hud->getCurrentDialog(), page);
    frames(10);
    EXPECT_EQ(page->getList()->count(), partial);  // the fill step stopped
    hud->changeBackDialog();
    ASSERT_EQ(hud->getCurrentDialog(), page);
    EXPECT_EQ(ids(), (std::vector<long long>{14, 13, 11, 12, 15, -1, -1, -1}));
}

TEST_F(CommanderListPageTest, NoFragmentsAndNoCardLeftAddOnlyEmptyCells) {
    // Every card of the commander-card items is held; the bag is empty.
    store({{61, 30, 1, 0, 1},
           {62, 31, 2, 0, 1},
           {63, 32, 3, 0, 1},
           {64, 33, 4, 0, 1},
           {65, 34, 5, 0, 1},
           {66, 40, 1, 0, 1},
           {67, 41, 2, 0, 1}});
    ASSERT_NE(open(0), nullptr);
    fill();
    ASSERT_EQ(page->getList()->count(), 8);
    page->loadCommanderFragmentList();
    EXPECT_EQ(page->getList()->count(), 8);
    for (SScale9Button* row : page->getList()->getButtons()) {
        EXPECT_EQ(dynamic_cast<CommanderSpacerItem*>(row), nullptr);
        EXPECT_NE(dynamic_cast<CommanderInfoItem*>(row)->getKind(), CommanderInfoItem::kKindFragments);
    }
}

TEST_F(CommanderListPageTest, FormatsFromTheStringFileAreCheckedBeforeUse) {
    // Formats that do not fit what the page passes: shown as they stand.
    const std::string file = engine::Files::get().writablePath() + "Localized_en";
    std::string texts = packfixture::readFile(file);
    const std::pair<const char*, const char*> bad[] = {{"CommanderListPage_0", "%s of %s"},
                                                       {"CommanderListPage_10", "%d %n"},
                                                       {"CommanderListPage_18", "%s %s %s"}};
    for (const auto& b : bad) {
        const std::string key = std::string("\"") + b.first + "\" = \"";
        const size_t at = texts.find(key);
        ASSERT_NE(at, std::string::npos) << b.first;
        const size_t end = texts.find('\n', at);
        texts.replace(at, end - at, key + b.second + "\";");
    }
    packfixture::writeFile(file, texts);
    CCLocalizedString("CommanderListPage_0", "", true);
    ASSERT_EQ(L("CommanderListPage_10"), "%d %n");
    store({{71, 30, 1, 0, 1}});
    hudtest::Rec items(1054, 8 + 12);
    items.i32(4, 1).put(8, 36, 2).i32(10, 10);
    hudtest::post(1054, items.b);
    ASSERT_NE(open(0), nullptr);
    fill();
    EXPECT_EQ(label("9/2"), "%d %n");
    EXPECT_EQ(label("8"), "%s of %s");  // the layout text, unfilled
    page->loadCommanderFragmentList();
    auto* vega = dynamic_cast<CommanderInfoItem*>(page->getList()->GetButtonByTag(36));
    ASSERT_NE(vega, nullptr);
    page->getList()->adjustButtonPositionToShow(vega);
    ASSERT_TRUE(layouttouch::tapNode(vega));
    frames(30);
    EXPECT_EQ(SCommonMsgBox::getSingleton()->getText(), "%s %s %s");
}

TEST_F(CommanderListPageTest, TheDevserversLoginCommandersAreListed) {
    devserver::LoginScript script;
    const std::vector<uint8_t> record = script.loginTimeRecord(1514);
    hudtest::post(1514, std::vector<char>(record.begin(), record.end()));
    const int held = static_cast<int>(std::size(devserver::LoginScript::kCommanders));
    ASSERT_EQ(commanders()->getCurPlayerCommanderNum(), held);
    ASSERT_NE(open(0), nullptr);
    fill();
    EXPECT_EQ(page->getCommanderCount(), held);
    for (long long id : devserver::LoginScript::kCommanders) EXPECT_NE(cellOf(id), nullptr) << id;
}
