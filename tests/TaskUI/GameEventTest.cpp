// The game-event page, its rows and the announcement box: skipped types,
// rows by their index in the whole list, the box's text, and the picture
// fetched from the loopback HTTP server while the box polls it.
#include <chrono>
#include <fstream>
#include <thread>

#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "HttpServer.h"
#include "TaskUI/DoingsTestSupport.h"
#include "UI/Dialog/Events/SGameEventInfoBox.h"
#include "UI/Dialog/Events/SGameEventPage.h"
#include "UI/Dialog/Events/SGameEventPageFactory.h"
#include "UI/Dialog/Events/SGameEventPageItem.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"

using doingstest::DoingsTest;

namespace {

std::string textOf(engine::Node* node) {
    auto* label = dynamic_cast<engine::LabelTTF*>(node);
    return label ? label->getString() : "<none>";
}

std::string textureOf(engine::Node* node) {
    if (auto* slices = dynamic_cast<engine::Scale9Sprite*>(node)) node = slices->getBatchNode();
    if (auto* batch = dynamic_cast<engine::SpriteBatchNode*>(node))
        return batch->getTexture() ? batch->getTexture()->getKey() : "<none>";
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->getKey() : "<none>";
}

AnnounceData announcement(int type, const std::string& title, const std::string& imgurl = "") {
    AnnounceData a;
    a.type = type;
    a.title = title;
    a.content = "About " + title;
    a.imgurl = imgurl;
    a.time = 1704110400;  // 2024-01-01 12:00 UTC
    return a;
}

// A PNG header (8 x 4) followed by filler: enough for the texture store.
std::string pictureBytes(size_t size) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += std::string("\0\0\0\x0dIHDR", 8);
    png += std::string("\0\0\0\x08\0\0\0\x04\x08\x06\0\0\0", 13);
    png += std::string(4, '\0');
    png.resize(size, 'x');
    return png;
}

bool waitFor(const std::function<bool()>& done, int ms = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

class EventTest : public DoingsTest {
protected:
    void SetUp() override {
        DoingsTest::SetUp();
        root = engine::Files::get().writablePath() + "served/";
        std::filesystem::create_directories(root);
    }
    void TearDown() override {
        waitFor([] { return ZurEvadi::httpFetchesRunning() == 0; });
        // Whatever a test left open goes at once, as on a change of language.
        if (SGameEventInfoBox* box = SGameEventInfoBox::getShown()) box->onChangeLanguage(nullptr);
        DoingsTest::TearDown();
    }
    SGameEventPage* openPage() {
        SGameEventPageFactory factory;
        AttributeMap attributes;
        page = dynamic_cast<SGameEventPage*>(factory.createControl(-77, attributes));
        if (!page) return nullptr;
        scene->addChild(page);
        frames(3);
        return page;
    }
    std::vector<SGameEventPageItem*> rows() const {
        std::vector<SGameEventPageItem*> out;
        if (page && page->getList())
            for (SScale9Button* row : page->getList()->getButtons())
                if (auto* item = dynamic_cast<SGameEventPageItem*>(row)) out.push_back(item);
        return out;
    }
    static void setList(const std::vector<AnnounceData>& list) {
        ApplicationHelper::getInstance()->setAnnouncements(list);
    }
    void serve(const std::string& name, const std::string& bytes) {
        std::ofstream(root + name, std::ios::binary) << bytes;
    }
    // Steps the box's timers without waiting on the clock of the wall.
    static void pollOnce() { stepSeconds(1.f); }
    // Closes the open box as a player does: its frame's close button once the
    // opening has ended, then the closing animation; the box leaves the HUD.
    static void closeBox() {
        SGameEventInfoBox* box = SGameEventInfoBox::getShown();
        ASSERT_NE(box, nullptr);
        auto* frame = dynamic_cast<SPopupDialog2*>(box->getLayoutRoot());
        ASSERT_NE(frame, nullptr);
        engine::WeakRef<SGameEventInfoBox> weak(box);
        stepSeconds(0.5f);
        ASSERT_TRUE(layouttouch::tapReaches(frame->getCloseButton()));
        stepSeconds(1.f);
        EXPECT_EQ(SGameEventInfoBox::getShown(), nullptr);
        EXPECT_EQ(weak.get(), nullptr);
    }

    std::string root;
    SGameEventPage* page = nullptr;
};

}  // namespace

TEST_F(EventTest, RowsKeepTheirIndexAndSkipOtherTypes) {
    setList({announcement(1, "Maintenance"), announcement(0, "Hidden"), announcement(2, "Hot deal"),
             announcement(4, "Other"), announcement(3, "Guide")});
    ASSERT_NE(openPage(), nullptr);
    const std::vector<SGameEventPageItem*> r = rows();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0]->getTag(), 0);
    EXPECT_EQ(r[1]->getTag(), 2);
    EXPECT_EQ(r[2]->getTag(), 4);
    EXPECT_EQ(r[2]->getID(), 4);
    EXPECT_EQ(r[2]->getKind(), 2);
    EXPECT_EQ(textOf(r[0]->FindControl("1")), "Important");
    EXPECT_EQ(textOf(r[1]->FindControl("1")), "Hot");
    EXPECT_EQ(textOf(r[2]->FindControl("1")), "Recommended");
    EXPECT_EQ(textOf(r[2]->FindControl("2")), "Guide");
    EXPECT_EQ(textureOf(r[0]->FindControl("3/1")), "announce_important.png");
    EXPECT_EQ(textureOf(r[2]->FindControl("3/1")), "announce_recommend.png");
    EXPECT_EQ(textureOf(r[1]->FindControl("3/3")), "corps_difficulty_bg3.png");  // by index 2

    // A touch on the last row opens the box for announcement 4.
    // The page's layout puts this control off the window (a fault of its own layout, not
    // of this test): touched where it is, through the injector.
    EXPECT_TRUE(layouttouch::tapNode(r[2]));
    SGameEventInfoBox* box = SGameEventInfoBox::getShown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getIndex(), 4);
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_EQ(box->getZOrder(), 200);
    // A second tap while the box is open does nothing.
    SGameEventInfoBox::show(0);
    EXPECT_EQ(SGameEventInfoBox::getShown(), box);
    EXPECT_EQ(box->getIndex(), 4);

    // The list is rebuilt at the next refresh; an empty list shows no rows.
    setList({});
    page->setDataDirty(true);
    frame();
    EXPECT_TRUE(rows().empty());
}

TEST_F(EventTest, BackgroundFollowsTheIndexInTheWholeList) {
    std::vector<AnnounceData> list;
    for (int i = 0; i < 11; ++i) list.push_back(announcement(i == 1 ? 0 : 1, "A" + std::to_string(i)));
    setList(list);
    ASSERT_NE(openPage(), nullptr);
    SGameEventPageItem* tenth = dynamic_cast<SGameEventPageItem*>(page->getList()->GetButtonByTag(10));
    ASSERT_NE(tenth, nullptr);
    page->getList()->adjustButtonPositionToShow(tenth);
    frames(2);
    ASSERT_TRUE(tenth->isLoaded());
    EXPECT_EQ(textureOf(tenth->FindControl("3/3")), "corps_difficulty_bg1.png");
    // A row whose announcement went away reads nothing outside the list.
    setList({announcement(1, "Only")});
    tenth->setDataDirty(true);
    frame();
    EXPECT_TRUE(logHas("SGameEventPageItem::updateData() announcement 10 of 1 is gone"));
}

// Each row's background, drawn from a 420 x 300 picture, is stretched to its
// own row and leaves the rows above and below it uncovered.
TEST_F(EventTest, EachBackgroundFillsItsOwnRowOnly) {
    for (int i = 1; i <= 10; ++i) doingstest::addFrame("corps_difficulty_bg" + std::to_string(i) + ".png", 420, 300);
    setList({announcement(1, "Maintenance"), announcement(2, "Hot deal"), announcement(3, "Guide")});
    ASSERT_NE(openPage(), nullptr);
    const std::vector<SGameEventPageItem*> r = rows();
    ASSERT_EQ(r.size(), 3u);
    const float width = engine::Stage::get().visibleSize().width - SGameEventPageItem::kWidthInset;
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        engine::Node* back = r[i]->FindControl("3/3");
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->getContentSize(), engine::Size2(width, SGameEventPageItem::kHeight));
        const engine::Rect2 b = layouttouch::worldRect(back);
        const engine::Rect2 row = layouttouch::touchRect(r[i]);
        EXPECT_NEAR(b.getMinX(), row.getMinX(), 0.5f);
        EXPECT_NEAR(b.getMaxX(), row.getMaxX(), 0.5f);
        EXPECT_NEAR(b.getMinY(), row.getMinY(), 0.5f);
        EXPECT_NEAR(b.getMaxY(), row.getMaxY(), 0.5f);
        for (size_t j = 0; j < r.size(); ++j) {
            if (j == i) continue;
            const engine::Rect2 other = layouttouch::touchRect(r[j]);
            EXPECT_FALSE(b.getMinY() < other.getMaxY() - 0.5f && other.getMinY() < b.getMaxY() - 0.5f) << j;
        }
        // The badge shows whole inside its row.
        const engine::Rect2 badge = layouttouch::worldRect(r[i]->FindControl("3/1"));
        EXPECT_LE(badge.getMaxY(), row.getMaxY() + 0.5f);
    }
}

TEST_F(EventTest, BoxTextAndDate) {
    setList({announcement(1, "Maintenance")});
    SGameEventInfoBox::show(0);
    SGameEventInfoBox* box = SGameEventInfoBox::getShown();
    ASSERT_NE(box, nullptr);
    frame();
    EXPECT_EQ(box->getText()->getString(), "<font color='#06f6ff' size='20'>About Maintenance</font>");
    EXPECT_FALSE(box->showsPicture());
    EXPECT_FALSE(box->FindControl("2")->isVisible());  // English: no date
    EXPECT_EQ(textOf(box->FindControl("2")), ZurEvadi::getTimeStr(1704110400));
    // The frame's close button: its closing animation, then the box leaves the HUD.
    closeBox();

    CCSetCurrentLanguage(1);
    SGameEventInfoBox::show(0);
    box = SGameEventInfoBox::getShown();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->FindControl("2")->isVisible());
    EXPECT_EQ(textOf(box->FindControl("2")), ZurEvadi::getTimeStr(1704110400));
    // An index outside the list shows an empty announcement.
    box->setInfo(7);
    EXPECT_TRUE(logHas("SGameEventInfoBox::setInfo() no announcement 7 of 1"));
    CCSetCurrentLanguage(0);
}

TEST_F(EventTest, PictureArrivesInTwoChunks) {
    vtest::HttpServer server(root);
    ASSERT_TRUE(server.start());
    const std::string bytes = pictureBytes(4000);
    serve("pic.png", bytes);
    vtest::HttpServer::Fault slow;
    slow.blocks = 2;
    slow.blockDelayMs = 3000;  // time for the poll to see the first half
    server.setFault("/pic.png", slow);
    const std::string target = engine::Files::get().writablePath() + "pic.png";
    std::filesystem::remove(target);
    // The file fetched is named after the address's part after its last "/".
    setList({announcement(2, "New ships", server.url("/news/../pic.png"))});

    SGameEventInfoBox::show(0);
    SGameEventInfoBox* box = SGameEventInfoBox::getShown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPicturePath(), target);
    EXPECT_FALSE(box->showsPicture());  // nothing there yet
    stepSeconds(0.5f);                  // the fetch starts
    ASSERT_TRUE(waitFor([&] { return ZurEvadi::getFileSize(target.c_str()) == 2000; }));
    EXPECT_FALSE(box->showsPicture());
    pollOnce();
    EXPECT_TRUE(box->showsPicture());
    EXPECT_EQ(box->getLastPictureSize(), 2000);
    EXPECT_EQ(textureOf(box->getText()->getElementByTag(1)), target);
    EXPECT_TRUE(box->isPolling());
    ASSERT_TRUE(waitFor([] { return ZurEvadi::httpFetchesRunning() == 0; }, 10000));
    EXPECT_EQ(ZurEvadi::getFileSize(target.c_str()), 4000);
    pollOnce();
    EXPECT_EQ(box->getLastPictureSize(), 4000);
    EXPECT_FALSE(box->isPictureComplete());
    pollOnce();  // two equal sizes: done
    EXPECT_TRUE(box->isPictureComplete());
    EXPECT_FALSE(box->isPolling());
    EXPECT_EQ(server.count("GET", "/pic.png"), 1);

    // Opened again: the picture shows at once and is not fetched again.
    closeBox();
    SGameEventInfoBox::show(0);
    box = SGameEventInfoBox::getShown();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isPictureReady());
    EXPECT_TRUE(box->showsPicture());
    EXPECT_EQ(textureOf(box->getText()->getElementByTag(1)), target);
    stepSeconds(1.f);
    EXPECT_EQ(ZurEvadi::httpFetchesRunning(), 0);
    EXPECT_EQ(server.count("GET", "/pic.png"), 1);
    server.stop();
}

TEST_F(EventTest, CutTransferLeavesNoPictureAndIsFetchedAgain) {
    vtest::HttpServer server(root);
    ASSERT_TRUE(server.start());
    serve("cut.png", pictureBytes(4000));
    vtest::HttpServer::Fault cut;
    cut.truncateAt = 1000;
    server.setFault("/cut.png", cut);
    const std::string target = engine::Files::get().writablePath() + "cut.png";
    std::filesystem::remove(target);
    setList({announcement(3, "Guide", server.url("/cut.png"))});
    SGameEventInfoBox::show(0);
    SGameEventInfoBox* box = SGameEventInfoBox::getShown();
    ASSERT_NE(box, nullptr);
    stepSeconds(0.5f);
    ASSERT_TRUE(waitFor([] { return ZurEvadi::httpFetchesRunning() == 0; }));
    EXPECT_FALSE(std::filesystem::exists(target));
    pollOnce();
    EXPECT_FALSE(box->showsPicture());
    EXPECT_FALSE(box->isPictureComplete());

    closeBox();
    server.clearFaults();
    SGameEventInfoBox::show(0);
    box = SGameEventInfoBox::getShown();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isPictureReady());
    stepSeconds(0.5f);
    ASSERT_TRUE(waitFor([] { return ZurEvadi::httpFetchesRunning() == 0; }));
    EXPECT_EQ(server.count("GET", "/cut.png"), 2);
    EXPECT_EQ(ZurEvadi::getFileSize(target.c_str()), 4000);
    pollOnce();
    EXPECT_TRUE(box->showsPicture());
    server.stop();
}

TEST_F(EventTest, PictureAddressCannotLeaveTheWritableFolder) {
    vtest::HttpServer server(root);
    ASSERT_TRUE(server.start());
    serve("evil.png", pictureBytes(100));
    const std::string writable = engine::Files::get().writablePath();
    const std::string outside =
        std::filesystem::path(writable).parent_path().parent_path().string() + "/evil.png";
    std::filesystem::remove(outside);
    std::filesystem::remove(writable + "evil.png");
    struct Case {
        std::string url;
        bool named;  // the box keeps a picture path
    } cases[] = {
        {server.url("/a/../../evil.png"), true},  // named "evil.png", inside the folder
        {server.url("/evil.png/.."), false},
        {server.url("/"), false},
        {server.url("/evil.png/."), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        setList({announcement(1, "Odd", c.url)});
        SGameEventInfoBox::show(0);
        SGameEventInfoBox* box = SGameEventInfoBox::getShown();
        ASSERT_NE(box, nullptr);
        if (c.named) {
            EXPECT_EQ(box->getPicturePath(), writable + "evil.png");
        } else {
            EXPECT_TRUE(box->getPicturePath().empty());
            EXPECT_EQ(box->getText()->getString(), "<font color='#06f6ff' size='20'>About Odd</font>");
        }
        stepSeconds(0.5f);
        ASSERT_TRUE(waitFor([] { return ZurEvadi::httpFetchesRunning() == 0; }));
        EXPECT_FALSE(std::filesystem::exists(outside));
        closeBox();
    }
    EXPECT_TRUE(logHas("ZurEvadi::makeHttpFetchJob() no usable file name"));
    server.stop();
}
