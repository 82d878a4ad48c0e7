// The league ranking page and its rows on the project's layouts: the top
// list made from the first 1707 and its pages asked as their first rows are
// drawn, the part around the player's own place (only pages that exist are
// asked), the no-place toast, the buttons, the bounded reading of 1707 and
// the pages served by a game server.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/RankRecords.h"
#include "LoginScript.h"
#include "Main/HudTestSupport.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueRankItem.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueRankPage.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "support/GameServerSession.h"
#include "support/RootFrames.h"

namespace {

constexpr int64_t kSelf = 5000;
constexpr int64_t kOther = 9400;
constexpr int kEntry = 59;

// The entry of place `place`: the player's own guid at `selfAt`.
void putEntry(hudtest::Rec& r, size_t at, int place, int64_t guid) {
    const std::string name = "Pilot " + std::to_string(place + 1);
    std::memcpy(r.b.data() + at, name.data(), name.size());
    r.i64(at + 32, guid).u8(at + 44, place % 5).u8(at + 45, 20 - place % 20).u8(at + 46, place % 7);
    r.u8(at + 47, place % 3).u8(at + 48, 30 + place % 10).u8(at + 49, place % 4);
}
// A 1707 for `page` of `pages` announcing `count` entries and carrying
// `held` of them (all by default).
hudtest::Rec answer(int page, int pages, int count, int held = -1, int selfAt = -1) {
    if (held < 0) held = std::max(count, 0);
    hudtest::Rec r(1707, 16 + kEntry * static_cast<size_t>(held));
    r.i32(4, page).i32(8, pages).i32(12, count);
    for (int i = 0; i < held; ++i) {
        const int place = page * 10 + i;
        putEntry(r, 16 + kEntry * static_cast<size_t>(i), place, place == selfAt ? kSelf : kOther + place);
    }
    return r;
}

// The page a 1706 asks for (the caller checked its 8 bytes).
int askedPage(const devserver::Record& r) {
    int32_t p = 0;
    std::memcpy(&p, r.bytes.data() + 4, 4);
    return p;
}

// The pages of every 1706 the server heard, in order.
std::vector<int> askedPages(const std::vector<devserver::Record>& records) {
    std::vector<int> pages;
    for (const auto& r : records) pages.push_back(askedPage(r));
    return pages;
}

class BattleUILeagueRankPageTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        rootframes::addAtlasFrames();
        hub->getPlayerInfo()->guid = static_cast<uint64_t>(kSelf);
        net->clearSendPool();
    }
    void TearDown() override {
        if (page) page->removeFromParentAndCleanup(true);
        page = nullptr;
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        HudTest::TearDown();
    }
    // The page from its layout element, shown on the scene; `keepQueue`
    // leaves its first request to a connected server.
    void open(bool keepQueue = false) {
        AttributeMap none;
        CustomControlFactory* f =
            LayoutManager::shareLayoutManager()->GetControlFactory("SBattleUILeagueRankPage");
        ASSERT_NE(f, nullptr);
        page = dynamic_cast<SBattleUILeagueRankPage*>(f->createControl(-80, none));
        ASSERT_NE(page, nullptr);
        scene->addChild(page);
        frames(2);  // loads, then shows
        ASSERT_NE(page->getList(), nullptr);
        firstRequests = pagesAsked();
        if (!keepQueue) net->clearSendPool();
    }
    std::vector<int> pagesAsked() const {
        std::vector<int> pages;
        for (const auto& r : queuedWithId(1706)) pages.push_back(fieldAt<int32_t>(r, 4));
        return pages;
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    SBattleUILeagueRankItem* row(int tag) const {
        return dynamic_cast<SBattleUILeagueRankItem*>(page->getList()->GetButtonByTag(tag));
    }
    std::vector<int> tags() const {
        std::vector<int> out;
        for (SScale9Button* b : page->getList()->getButtons()) out.push_back(b->getTag());
        return out;
    }
    std::vector<int> filledTags() const {
        std::vector<int> out;
        for (SScale9Button* b : page->getList()->getButtons())
            if (dynamic_cast<SBattleUILeagueRankItem*>(b)->getDataInfo()) out.push_back(b->getTag());
        return out;
    }
    static std::vector<int> range(int from, int to) {  // from .. to - 1
        std::vector<int> out;
        for (int i = from; i < to; ++i) out.push_back(i);
        return out;
    }
    static std::string label(SBattleUILeagueRankItem* r, const char* path) {
        auto* l = dynamic_cast<engine::LabelTTF*>(layouttouch::find(r->getLayoutRoot(), path));
        return l ? l->getString() : "<none>";
    }
    static bool shown(SBattleUILeagueRankItem* r, const char* path) {
        engine::Node* n = layouttouch::find(r->getLayoutRoot(), path);
        return n && n->isVisible();
    }
    bool buttonShown(const char* path) const {
        engine::Node* n = layouttouch::find(page->GetContent(), path);
        return n && n->isVisible();
    }
    static std::string toast() {
        return Alert::hasInstance() ? Alert::getInstance()->getText() : std::string();
    }
    static void post(const hudtest::Rec& r) { hudtest::post(1707, r.b); }

    SBattleUILeagueRankPage* page = nullptr;
    std::vector<int> firstRequests;
};

TEST_F(BattleUILeagueRankPageTest, TheTopListOffersTenPagesAndAppendsTheLastPageWhenItArrives) {
    open();
    EXPECT_EQ(firstRequests, std::vector<int>{0});
    EXPECT_EQ(page->getRankSts(), kRankStsTop);
    EXPECT_TRUE(buttonShown("3/1/1"));
    EXPECT_FALSE(buttonShown("3/1/2"));
    EXPECT_EQ(page->getRowSize().width, SBattleUILeagueRankItem::kWidth);
    EXPECT_EQ(page->getRowSize().height, SBattleUILeagueRankItem::kHeight);

    // Twelve pages: ten offered, every row of the first nine and the tenth's first.
    post(answer(0, 12, 10));
    EXPECT_EQ(page->getPageCount(), 10);
    EXPECT_EQ(page->getLastPage(), 9);
    EXPECT_EQ(tags(), range(0, 91));
    EXPECT_EQ(filledTags(), range(0, 10));

    post(answer(9, 12, 4));
    EXPECT_EQ(tags(), range(0, 94));
    std::vector<int> filled = range(0, 10);
    for (int t = 90; t < 94; ++t) filled.push_back(t);
    EXPECT_EQ(filledTags(), filled);
    post(answer(9, 12, 4));  // again: nothing more
    EXPECT_EQ(page->getList()->count(), 94);
}

TEST_F(BattleUILeagueRankPageTest, EachPageIsAskedOnceWhenItsFirstRowIsDrawn) {
    open();
    post(answer(0, 3, 10));
    ASSERT_EQ(tags(), range(0, 21));
    frames(2);
    EXPECT_TRUE(pagesAsked().empty());  // row 10 is out of view

    page->goTo(10);
    frames(2);
    ASSERT_TRUE(page->getList()->CheckItemShow(row(10)));
    EXPECT_EQ(pagesAsked(), std::vector<int>{1});
    page->goTo(0);
    frames(2);
    page->goTo(10);
    frames(2);
    EXPECT_EQ(pagesAsked(), std::vector<int>{1});

    page->goTo(-1);  // the first row of the last page
    frames(2);
    EXPECT_EQ(pagesAsked(), (std::vector<int>{1, 2}));
    // Pages past the top list, or asked before, are not asked.
    for (int p : {-1, 0, 2, 10, 11}) page->requestDataByPage(p);
    page->requestDataByPage(5);  // within the ten pages: asked once
    page->requestDataByPage(5);
    EXPECT_EQ(pagesAsked(), (std::vector<int>{1, 2, 5}));
}

TEST_F(BattleUILeagueRankPageTest, ARowShowsItsEntryAndTheFirstThreeTheirRankIcons) {
    open();
    post(answer(0, 1, 7));
    ASSERT_EQ(tags(), range(0, 7));
    EXPECT_EQ(filledTags(), range(0, 7));
    frames(3);
    SourceCtrl* tables = SourceCtrl::shareSourceCtrl();
    for (int tag : {0, 1, 2, 3}) {
        SCOPED_TRACE(tag);
        SBattleUILeagueRankItem* r = row(tag);
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(r->isLoaded());
        EXPECT_EQ(label(r, "5"), "Pilot " + std::to_string(tag + 1));
        EXPECT_EQ(label(r, "4"), std::to_string(30 + tag + 1));
        const char* level = tables->FindAttribute(34, tag % 5, "Comment");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(label(r, "6/1"), level);
        const int won = 20 - tag, lost = tag % 7, drawn = tag % 3;
        EXPECT_EQ(label(r, "6/2"), std::to_string(won));
        EXPECT_EQ(label(r, "6/3"), std::to_string(lost));
        EXPECT_EQ(label(r, "6/4"), std::to_string(drawn));
        EXPECT_EQ(label(r, "6/5"), std::to_string(3 * won + drawn));
        auto* portrait = dynamic_cast<SIconItem*>(layouttouch::find(r->getLayoutRoot(), "3"));
        ASSERT_NE(portrait, nullptr);
        EXPECT_EQ(portrait->getID(), tag % 4);
        EXPECT_EQ(portrait->getType(), SIconItem::kTypePortrait);
        auto* icon = dynamic_cast<engine::Sprite*>(layouttouch::find(r->getLayoutRoot(), "1"));
        ASSERT_NE(icon, nullptr);
        if (tag < 3) {
            EXPECT_TRUE(icon->isVisible());
            EXPECT_FALSE(shown(r, "2"));
            EXPECT_EQ(icon->displayFrame(),
                      ZurEvadi::createIconSprite("RankIcon_" + std::to_string(tag + 1) + ".png"));
        } else {
            EXPECT_FALSE(icon->isVisible());
            EXPECT_TRUE(shown(r, "2"));
            EXPECT_EQ(label(r, "2"), "4");
        }
    }
}

// The player's page p of n: the pages asked after it, the rows made at
// once, and the rows once the asked pages have arrived.
TEST_F(BattleUILeagueRankPageTest, TheOwnPlaceListsItsPageAndOnlyNeighboursThatExist) {
    const struct {
        int own;
        int pages;
        int ownCount;
        std::vector<int> asked;
        std::vector<int> rowsAtOnce;
        std::vector<int> rowsAtEnd;
    } cases[] = {
        {0, 1, 7, {}, range(0, 7), range(0, 7)},
        {0, 3, 10, {1}, range(0, 10), range(0, 20)},
        {2, 3, 4, {1}, range(10, 24), range(10, 24)},
        {1, 3, 10, {0, 2}, range(0, 20), range(0, 30)},
        {4, 9, 10, {3, 5}, range(30, 50), range(30, 60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.own) + " of " + std::to_string(c.pages));
        open();
        ASSERT_TRUE(layouttouch::tap(page->GetContent(), "3/1/1"));
        EXPECT_EQ(pagesAsked(), std::vector<int>{-1});
        EXPECT_EQ(page->getRankSts(), kRankStsSearch);
        EXPECT_FALSE(buttonShown("3/1/1"));
        EXPECT_TRUE(buttonShown("3/1/2"));
        net->clearSendPool();

        const int selfAt = c.own * 10 + 3;
        post(answer(c.own, c.pages, c.ownCount, -1, selfAt));
        EXPECT_EQ(pagesAsked(), c.asked);
        EXPECT_EQ(tags(), c.rowsAtOnce);
        ASSERT_NE(row(selfAt), nullptr);
        EXPECT_TRUE(row(selfAt)->getIsMeFlag());
        EXPECT_EQ(page->getOwnGuid(), -1);
        frames(2);
        EXPECT_TRUE(page->getList()->CheckItemShow(row(selfAt)));
        for (int p : c.asked) post(answer(p, c.pages, 10));
        EXPECT_EQ(tags(), c.rowsAtEnd);
        EXPECT_EQ(filledTags(), c.rowsAtEnd);
        // Its rows never ask for more; no toast came.
        page->goTo(-2);
        frames(2);
        page->goTo(-1);
        frames(2);
        EXPECT_EQ(pagesAsked(), c.asked);
        EXPECT_EQ(toast(), "");
        page->removeFromParentAndCleanup(true);
        page = nullptr;
        net->clearSendPool();
    }
}

TEST_F(BattleUILeagueRankPageTest, APlayerWithoutAPlaceGetsTheToastAndAnEmptyList) {
    open();
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "3/1/1"));
    net->clearSendPool();
    // Another page without the player is ignored.
    post(answer(4, 6, 10));
    EXPECT_TRUE(tags().empty());
    EXPECT_EQ(page->getOwnGuid(), kSelf);

    post(answer(-1, 0, 0));
    EXPECT_EQ(toast(), CCLocalizedString("SBattleUILeagueRankPage1", "SBattleUILeagueRankPage1"));
    EXPECT_EQ(page->getOwnGuid(), -1);
    EXPECT_TRUE(tags().empty());
    // An empty row copy (guid -1) is not taken for the player.
    hudtest::Rec copy = answer(0, 2, 1);
    copy.i64(16 + 32, -1);
    post(copy);
    EXPECT_TRUE(tags().empty());
    EXPECT_TRUE(pagesAsked().empty());
}

TEST_F(BattleUILeagueRankPageTest, AnswersFillOnlyTheEntriesTheyCarry) {
    // In the own place on a one-page list, nine announced and three carried.
    open();
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "3/1/1"));
    net->clearSendPool();
    post(answer(0, 1, 9, 3, 1));
    EXPECT_EQ(tags(), range(0, 3));
    EXPECT_EQ(filledTags(), range(0, 3));
    EXPECT_TRUE(pagesAsked().empty());
    EXPECT_EQ(toast(), "");

    // The same in the top list, and answers that make no rows.
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "3/1/2"));
    EXPECT_EQ(page->getRankSts(), kRankStsTop);
    EXPECT_TRUE(tags().empty());
    post(answer(0, 1, 9, 3));
    EXPECT_EQ(tags(), range(0, 3));
    EXPECT_EQ(filledTags(), range(0, 3));

    page->setRankSts(kRankStsTop);
    const struct {
        const char* what;
        hudtest::Rec record;
    } empty[] = {
        {"no pages", answer(0, 0, 4)},
        {"negative page count", answer(0, -3, 4)},
        {"a negative page", answer(-7, 3, 4)},
        {"a page past any row tag", answer(1 << 30, 3, 0)},
        {"a negative count", answer(0, 1, -5, 2)},
        {"a short record", hudtest::Rec(1707, 10)},
    };
    for (const auto& e : empty) {
        post(e.record);
        EXPECT_LE(page->getList()->count(), 1) << e.what;
        EXPECT_TRUE(filledTags().empty()) << e.what;
        page->setRankSts(kRankStsTop);
    }
}

TEST_F(BattleUILeagueRankPageTest, ButtonsSwitchStatesAndTheHiddenPageHearsNoAnswers) {
    open();
    post(answer(0, 2, 10));
    ASSERT_EQ(page->getList()->count(), 11);

    // The search reads its text but lists the own place and keeps my rank shown.
    auto* text = dynamic_cast<CursorTextField*>(layouttouch::find(page->GetContent(), "4/1/2/1"));
    ASSERT_NE(text, nullptr);
    text->setString("9412");
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "4/1/1"));
    EXPECT_EQ(pagesAsked(), std::vector<int>{-1});
    EXPECT_EQ(page->getRankSts(), kRankStsSearch);
    EXPECT_EQ(page->getOwnGuid(), kSelf);
    EXPECT_EQ(page->getList()->count(), 0);
    EXPECT_TRUE(buttonShown("3/1/1"));
    EXPECT_FALSE(buttonShown("3/1/2"));

    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "3/1/1"));
    EXPECT_FALSE(buttonShown("3/1/1"));
    EXPECT_TRUE(buttonShown("3/1/2"));
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "3/1/2"));
    EXPECT_EQ(pagesAsked(), std::vector<int>{0});
    EXPECT_EQ(page->getRankSts(), kRankStsTop);
    EXPECT_TRUE(buttonShown("3/1/1"));
    EXPECT_FALSE(buttonShown("3/1/2"));

    // Hidden: answers go unheard; shown again: the top list from page 0.
    page->setVisible(false);
    post(answer(0, 2, 10));
    EXPECT_EQ(page->getList()->count(), 0);
    net->clearSendPool();
    page->setVisible(true);
    EXPECT_EQ(pagesAsked(), std::vector<int>{0});
    post(answer(0, 2, 10));
    EXPECT_EQ(page->getList()->count(), 11);
}

TEST_F(BattleUILeagueRankPageTest, TheElementStillBuildsThePageAfterALoaderRelease) {
    LayoutManager::releaseLayoutManager();
    RegisterCustomControl();
    open();
    EXPECT_NE(page, nullptr);
}

TEST_F(BattleUILeagueRankPageTest, TheGameServerServesTheTopListAndTheOwnPlace) {
    using devserver::LoginScript;
    scene->addChild(net);
    testsupport::GameServerSession session;
    session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id != 1706 || r.bytes.size() < 8) return;
        const int p = askedPage(r);
        s.sendBytes(LoginScript::leagueRankRecord(p, kSelf, "DevPilot"));
    });
    ASSERT_TRUE(session.connect(net));
    open(true);
    const int pages = (LoginScript::kLeaguePlayers + 9) / 10;
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] { return filledTags() == range(0, 10); }));
    EXPECT_EQ(tags(), range(0, (pages - 1) * 10 + 1));

    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "3/1/1"));
    SBattleUILeagueRankItem* mine = nullptr;
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] {
        mine = row(LoginScript::kLeagueOwnPlace);
        return mine && mine->getIsMeFlag() && filledTags() == range(0, LoginScript::kLeaguePlayers);
    }));
    EXPECT_EQ(mine->getDataInfo()->guid, kSelf);
    EXPECT_EQ(tags(), range(0, LoginScript::kLeaguePlayers));
    const std::vector<int> asked = askedPages(session.got(1706));
    EXPECT_EQ(asked, (std::vector<int>{0, -1, 0, 2}));
    frames(2);
    EXPECT_EQ(label(mine, "5"), "DevPilot");
    session.disconnect();
    net->removeFromParentAndCleanup(true);
    session.stopServers();
}

// A server answers a page past the list with page -1: on a one-page list
// the own place asks nothing more, so no "no place" toast follows.
TEST_F(BattleUILeagueRankPageTest, AOnePageListOnAServerAsksNoFurtherPageAndShowsNoToast) {
    scene->addChild(net);
    testsupport::GameServerSession session;
    session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id != 1706 || r.bytes.size() < 8) return;
        const int p = askedPage(r);
        // Page 7 is the test's probe: page 0 again, without the player.
        const hudtest::Rec reply = p == 0 || p == -1 ? answer(0, 1, 5, -1, 2)
                                   : p == 7          ? answer(0, 1, 5)
                                                     : answer(-1, 1, 0);
        s.sendBytes(std::vector<uint8_t>(reply.b.begin(), reply.b.end()));
    });
    ASSERT_TRUE(session.connect(net));
    open(true);
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] { return filledTags() == range(0, 5); }));
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "3/1/1"));
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] { return row(2) && row(2)->getIsMeFlag(); }));
    // Requests are answered in order: once the probe's answer is in, any
    // answer to a page asked before it has been heard.
    net->get_MSG_REQUEST_RANKMATCH(7);
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil(
        [&] { return row(2) && row(2)->getDataInfo() && row(2)->getDataInfo()->guid != kSelf; }));
    const std::vector<int> asked = askedPages(session.got(1706));
    EXPECT_EQ(asked, (std::vector<int>{0, -1, 7}));
    EXPECT_EQ(toast(), "");
    EXPECT_EQ(tags(), range(0, 5));
    frames(3);  // the redrawn portraits finish loading
    session.disconnect();
    net->removeFromParentAndCleanup(true);
    session.stopServers();
}

}  // namespace
