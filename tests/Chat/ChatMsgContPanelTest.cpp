// The chat line panel: link targets split into kind and arguments, each
// kind's event code and own action, the callback, its size hint and the
// layout element, through real taps on laid-out links.
#include <string>
#include <vector>

#include "ChatScreenTestSupport.h"
#include "UI/Chat/ChatMsgContPanel.h"
#include "UI/Dialog/Alliance/SCorpsStarUI.h"
#include "UI/ForceUI/CommanderAttribViewer.h"
#include "engine/LabelTTF.h"

namespace {

using chatscreen::ChatScreenTest;

struct Recorder : engine::Object {
    void onHref(engine::Node* sender, void* data) {
        const auto* event = static_cast<const ChatMsgContPanel::SHrefEvtArg*>(data);
        senders.push_back(sender);
        codes.push_back(event->code);
        args.push_back(event->args);
    }
    std::vector<engine::Node*> senders;
    std::vector<int> codes;
    std::vector<std::vector<std::string>> args;
};

class ChatMsgContPanelTest : public ChatScreenTest {
protected:
    void SetUp() override {
        ChatScreenTest::SetUp();
        panel = ChatMsgContPanel::create(600, 200, 26);
        panel->setPosition(engine::Vec2(100, 500));
        scene->addChild(panel, 500);
        frame();
    }
    void TearDown() override {
        panel->removeFromParentAndCleanup(true);
        recorder->release();
        ChatScreenTest::TearDown();
    }
    // Shows one link and taps it where it is drawn.
    bool tapLink(const std::string& href) {
        panel->clearData();
        panel->appendData("<a href='" + href + "'>link</a>");
        frame();
        for (engine::LabelTTF* label : panel->getLabels())
            if (label->getTag() != 0) return layouttouch::tapReaches(label);
        return false;
    }
    ChatMsgContPanel* panel = nullptr;
    Recorder* recorder = new Recorder();
};

}  // namespace

TEST_F(ChatMsgContPanelTest, HrefSplitsAtTheColonAndTheFirstCommaOnly) {
    struct Case {
        const char* href;
        const char* kind;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"GotoPirateBattle", "GotoPirateBattle", {}},
        {"GotoPos:", "GotoPos", {}},
        {"PropsInfo:12", "PropsInfo", {"12"}},
        {"GotoPos:3,4", "GotoPos", {"3", "4"}},
        {"CardInfo:a,", "CardInfo", {"a"}},
        {"GotoPos:,4", "GotoPos", {"", "4"}},
        {"LinkPlayer:77,O,Neil", "LinkPlayer", {"77", "O,Neil"}},
        {"LinkPlayer:77,,", "LinkPlayer", {"77", ","}},
    };
    for (const Case& c : cases) {
        ChatMsgContPanel::SHrefEvtMeta meta;
        meta.push_back("stale");
        ChatMsgContPanel::parseHref(meta, c.href);
        EXPECT_EQ(meta.name, c.kind) << c.href;
        EXPECT_EQ(meta.args, c.args) << c.href;
    }
    const std::pair<const char*, int> codes[] = {
        {"LinkPlayer", 0},  {"GotoPos", 1},       {"CardInfo", 2},         {"PropsInfo", 2},
        {"CmnderInfo", 3},  {"GotoResPlanet", 4}, {"GotoPirateBattle", 5}, {"GotoGuid", -1},
        {"GotoGalaxy", -1}, {"Nonsense", -1}};
    for (const auto& c : codes) EXPECT_EQ(ChatMsgContPanel::eventCode(c.first), c.second) << c.first;
    EXPECT_EQ(ChatMsgContPanel::readInt("  -42x"), -42);
    EXPECT_EQ(ChatMsgContPanel::readInt("x"), 0);
    EXPECT_EQ(ChatMsgContPanel::readInt("99999999999"), 2147483647);
}

TEST_F(ChatMsgContPanelTest, TappedLinksActAndReachTheCallback) {
    probeType(3);
    panel->setHrefCallback(recorder, ENGINE_CALLND(Recorder::onHref));
    // A player link: code 0, the name with its comma whole, nothing opens.
    hud->showDialog(3, false);
    ASSERT_TRUE(tapLink("LinkPlayer:77,O,Neil"));
    ASSERT_EQ(recorder->codes, std::vector<int>{0});
    EXPECT_EQ(recorder->args[0], (std::vector<std::string>{"77", "O,Neil"}));
    EXPECT_EQ(recorder->senders[0], panel);
    EXPECT_EQ(hud->getCurrentDialogID(), 3u);
    // A position with one argument closes nothing; with two the dialog closes.
    ASSERT_TRUE(tapLink("GotoPos:3"));
    EXPECT_EQ(hud->getCurrentDialogID(), 3u);
    ASSERT_TRUE(tapLink("GotoPos:3,4"));
    frames(40);  // the closing
    EXPECT_EQ(hud->getCurrentDialogID(), 0u);
    EXPECT_EQ(recorder->codes, (std::vector<int>{0, 1, 1}));
    // A resource star: the current dialog goes, the star map opens on the star's area.
    hud->showDialog(3, false);
    ASSERT_TRUE(tapLink("GotoResPlanet:50"));
    frames(40);
    EXPECT_EQ(hud->getCurrentDialogID(), 57u);
    auto* map = dynamic_cast<SCorpsStarUI*>(hud->getCurrentDialog());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getArea(), 2);
    EXPECT_EQ(hud->backDialogCount(), 0u);
    hud->hideDialog();
    ASSERT_TRUE(tapLink("CardInfo:31"));
    ASSERT_EQ(ChatUI_OpenerCalls().size(), 1u);
    EXPECT_EQ(ChatUI_OpenerCalls().back().opener, "ChatUI_ClickCommanderCard");
    EXPECT_EQ(ChatUI_OpenerCalls().back().first, 31);
    // The viewer, untitled, offers no close button and no touch outside: the back key closes it.
    ASSERT_NE(CommanderAttribViewer::getShown(), nullptr);
    frames(40);  // the opening
    hud->ClosePopupDialog();
    frames(40);  // the closing
    EXPECT_EQ(CommanderAttribViewer::getShown(), nullptr);
    // Kinds without an action still reach the callback, with -1.
    ASSERT_TRUE(tapLink("GotoGuid:9"));
    EXPECT_EQ(recorder->codes.back(), -1);
    EXPECT_EQ(recorder->args.back(), std::vector<std::string>{"9"});
    EXPECT_EQ(panel->getMeta().name, "GotoGuid");
    // Without a callback only the panel's own action runs.
    panel->setHrefCallback(nullptr, nullptr);
    hud->showDialog(3, false);
    const size_t before = recorder->codes.size();
    ASSERT_TRUE(tapLink("GotoPos:1,1"));
    frames(40);
    EXPECT_EQ(hud->getCurrentDialogID(), 0u);
    EXPECT_EQ(recorder->codes.size(), before);
    // A pasted commander's card link (one argument) opens no viewer; card and
    // level do (last: the viewer then holds the touches).
    ChatUI_ResetOpenerCalls();
    panel->setHrefCallback(recorder, ENGINE_CALLND(Recorder::onHref));
    ASSERT_TRUE(tapLink("CmnderInfo:5"));
    EXPECT_TRUE(ChatUI_OpenerCalls().empty());
    ASSERT_TRUE(tapLink("CmnderInfo:5,0"));
    ASSERT_EQ(ChatUI_OpenerCalls().size(), 1u);
    EXPECT_EQ(ChatUI_OpenerCalls()[0].opener, "ChatUI_ClickCommanderCard2");
    EXPECT_EQ(ChatUI_OpenerCalls()[0].first, 5);
    EXPECT_EQ(ChatUI_OpenerCalls()[0].second, 0);
}

TEST_F(ChatMsgContPanelTest, SizeHintAndTheLayoutElement) {
    EXPECT_EQ(panel->sizeHint().width, 600);
    EXPECT_EQ(panel->sizeHint().height, 26);  // empty
    panel->appendData("one");
    EXPECT_EQ(panel->sizeHint().height, 26);  // one piece
    panel->appendData("two");
    EXPECT_EQ(panel->sizeHint().height, 52);
    // Only the newest four entries stay.
    for (int i = 0; i < 6; ++i) panel->appendData("line " + std::to_string(i));
    EXPECT_EQ(panel->getEntries().size(), 4u);
    EXPECT_EQ(panel->getEntries().back().find("line 5") != std::string::npos, true);

    AttributeMap attributes{{"SizeX", "100"},           {"SizeY", "60"},
                            {"RelSize", "{0.5,0}"},     {"LientHeight", "30"},
                            {"ScrollEnabled", "false"}, {"Text", "hello"}};
    CustomControlFactory* factory =
        LayoutManager::shareLayoutManager()->GetControlFactory("ChatMsgContPanel");
    ASSERT_NE(factory, nullptr);
    auto* made = dynamic_cast<ChatMsgContPanel*>(factory->createControl(-90, attributes));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getDimensionWidth(), static_cast<int>(100 + engine::Stage::get().winSize().width / 2));
    EXPECT_EQ(made->getDimensionHeight(), 60);
    EXPECT_EQ(made->getLineHeight(), 30);
    EXPECT_EQ(made->getPriority(), -90);
    EXPECT_FALSE(made->isScrollEnabled());
    EXPECT_EQ(made->getEntries().size(), 1u);
    AttributeMap noHeight{{"SizeX", "100"}};
    EXPECT_EQ(factory->createControl(-90, noHeight), nullptr);
    EXPECT_TRUE(
        engine::Log::contains("ChatMsgContPanelFactory::createControl() no SizeX and SizeY: no panel"));
}
