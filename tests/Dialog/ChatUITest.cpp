// The main screen's chat strip: lines from a real server, the three places
// and their moves, the tap band and the answers to a chat post.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Display/SimpleHtmlParser.h"
#include "DataCtrl/ChatMsgDataMgr.h"
#include "DialogTestSupport.h"
#include "LoginScript.h"
#include "UI/Chat/ChatHistoryUI.h"
#include "UI/Chat/ChatUI.h"
#include "UI/Main/CustomControlTable.h"
#include "engine/DrawRecorder.h"
#include "engine/Notifier.h"
#include "engine/TouchInjector.h"
#include "support/GameServerSession.h"
#include "support/LayoutTouch.h"

namespace {

// Each test gets a fresh chat strip, loaded from a layout by the real loader, with a plain button
// lying behind it. Tests drive it with injected touches, direct calls, posted messages or a server
// session. They read the outcome from the strip's own state, the last history request, the toast
// text and the recorded sounds. The history and opener records live outside the fixture, so they
// have to be reset between tests.
class ChatUITest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Must come before LoadFromFile: the loader finds the ChatUI element's factory by its
        // registered name.
        RegisterCustomControl();
        dialogtest::addFrame("hud_btn_build_fold.png", 50, 50);
        dialogtest::addFrame("btn_gray.png", 50, 50);
        writeSoundList();
        ChatUI_ResetHistoryRequests();
        ChatMsgDataMgr::getInstance();
        root = LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/ChatStrip.xml", -75);
        ASSERT_NE(root, nullptr);
        scene->addChild(root, 300);
        // The cast gives null for a child of another type, so the asserts below check the type as
        // well as the presence.
        chat = dynamic_cast<ChatUI*>(root->getChildByTag(2));
        behind = dynamic_cast<CMScale9Button*>(root->getChildByTag(1));
        ASSERT_NE(chat, nullptr);
        ASSERT_NE(behind, nullptr);
        // The button is given the address of a fixture member, so it must not be tapped once the
        // fixture is gone. TearDown removes the whole layout first.
        behind->setTapFunc(&taps, ENGINE_CALLND(TapCounter::onTap));
        frame();
        // Cleared after the first frame, so that sounds() in a test lists only what the test
        // itself caused.
        engine::AudioRecorder::get().clearCalls();
    }
    void TearDown() override {
        engine::TouchInjector::get().resetForTest();
        // A failed assert in SetUp still leads here, so root can be null.
        if (root) root->removeFromParentAndCleanup(true);
        Alert::releaseInstance();
        ChatMsgDataMgr::releaseInstance();
        ChatUI_ResetHistoryRequests();
        // Removes the folder writeSoundList made, so the two-sound list does not stay behind for
        // other tests.
        std::filesystem::remove_all(engine::Files::get().writablePath() + "Audio");
        DialogTest::TearDown();
    }
    // The two strip sounds, found before the fixture's list.
    static void writeSoundList() {
        const std::string dir = engine::Files::get().writablePath() + "Audio";
        std::filesystem::create_directories(dir);
        // The two sounds sit in different groups, 5 and 6, and each entry names a file written
        // below.
        std::ofstream(dir + "/audio_info.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
               "version=\"1.0\"><dict><key>audios</key><array>"
               "<dict><key>name</key><string>Audio/EExpandChat.mp3</string><key>group</key><integer>5</"
               "integer>"
               "<key>behavior</key><integer>1</integer></dict>"
               "<dict><key>name</key><string>Audio/EShrinkChat.mp3</string><key>group</key><integer>6</"
               "integer>"
               "<key>behavior</key><integer>1</integer></dict></array></dict></plist>\n";
        // One byte is enough as content: the tests compare the names of the sounds, not what is
        // heard.
        std::ofstream(dir + "/EExpandChat.mp3") << "x";
        std::ofstream(dir + "/EShrinkChat.mp3") << "x";
        // The player is dropped last, when the list and both files are in place, so that one
        // created later starts with them there.
        AudioPlayer::destory();
    }
    struct TapCounter : engine::Object {
        void onTap(engine::Node*, void*) { ++count; }
        int count = 0;
    };
    // A touch from `from` to `to` (world points).
    static void drag(const engine::Vec2& from, const engine::Vec2& to) {
        // A failure here returns from drag only. The calling test runs on without the touch, and
        // its own checks then fail too.
        ASSERT_TRUE(layouttouch::inWindow(from) && layouttouch::inWindow(to));
        engine::TouchInjector::get().began(1, from);
        // A single move covers the whole distance, and the touch ends on the same point.
        engine::TouchInjector::get().moved(1, to);
        engine::TouchInjector::get().ended(1, to);
    }
    // The world point of (x, y) in the text view's space (the band lies below its origin).
    engine::Vec2 onView(float x, float y) const {
        return chat->getTextView()->convertToWorldSpace(engine::Vec2(x, y));
    }
    static void post(int id, const std::vector<uint8_t>& bytes) {
        // The notification name is the decimal text of the id, so 1627 reaches the observers of
        // "1627".
        SMessage* msg = SMessage::createWithData(id, bytes.data(), static_cast<int>(bytes.size()));
        engine::Notifier::get().post(std::to_string(id), msg);
    }
    // Builds a result record: four zero bytes, the result at offset 4 and the seconds at offset 8,
    // 16 bytes in full. A smaller size leaves out the fields that do not fit: 12 bytes still carry
    // the result but no seconds, and fewer than 8 are all zero.
    static std::vector<uint8_t> chatResult(int32_t result, int64_t seconds, size_t size = 16) {
        std::vector<uint8_t> b(size, 0);
        if (size >= 8) std::memcpy(b.data() + 4, &result, 4);
        if (size >= 16) std::memcpy(b.data() + 8, &seconds, 8);
        return b;
    }
    // Gives the same empty text for no alert at all and for an alert without text, so a test
    // expecting "" accepts both.
    static std::string toastText() { return Alert::hasInstance() ? Alert::getInstance()->getText() : ""; }

    engine::Node* root = nullptr;
    ChatUI* chat = nullptr;
    CMScale9Button* behind = nullptr;
    TapCounter taps;
};

}  // namespace

TEST_F(ChatUITest, LayoutGivesTheControlsAndTheFactoryTheDefaultPlace) {
    ASSERT_NE(chat->getTextView(), nullptr);
    ASSERT_NE(chat->getToggleButton(), nullptr);
    EXPECT_EQ(chat->getContentSize().width, 400);
    EXPECT_EQ(chat->getContentSize().height, 120);
    EXPECT_EQ(chat->getDisplaeyLines(), 3);
    EXPECT_EQ(chat->getDefaultPos().x, 300);
    EXPECT_EQ(chat->getDefaultPos().y, 300);
    EXPECT_TRUE(chat->isRegistered());
    // "RelPos" adds the window's share.
    AttributeMap attributes{{"PositionX", "10"}, {"PositionY", "20"}, {"RelPos", "{0.5,1}"}};
    engine::Node* other =
        LayoutManager::shareLayoutManager()->GetControlFactory("ChatUI")->createControl(-75, attributes);
    ASSERT_NE(dynamic_cast<ChatUI*>(other), nullptr);
    const engine::Size2 win = engine::Stage::get().winSize();
    // In a window of 1000 by 600 the place would be (510, 620): 10 plus half the width, 20 plus
    // the full height.
    EXPECT_FLOAT_EQ(static_cast<ChatUI*>(other)->getDefaultPos().x, 10 + win.width / 2);
    EXPECT_FLOAT_EQ(static_cast<ChatUI*>(other)->getDefaultPos().y, 20 + win.height);
    // Off the stage the strip takes no touches.
    chat->retain();
    root->removeChild(chat, false);
    EXPECT_FALSE(chat->isRegistered());
    chat->release();
}

TEST_F(ChatUITest, ToggleShrinksPlainlyAndExpandsElastically) {
    CMScale9Button* toggle = chat->getToggleButton();
    const engine::Vec2 start = chat->getPosition();
    ASSERT_TRUE(layouttouch::tapNode(toggle));
    EXPECT_TRUE(chat->isPanelShrinked());
    // The whole list is compared, so a second sound would fail the test as well.
    EXPECT_EQ(sounds(), std::vector<std::string>{"EShrinkChat"});
    EXPECT_FALSE(toggle->isTouchEnabled());  // while moving
    // After 0.1 s the strip must still be above its goal, which shows that it moves and does not
    // jump.
    engine::Stage::get().stepFor(0.1f);
    EXPECT_GT(chat->getPositionY(), start.y - 108);
    // Together 0.25 s, enough for the plain move. The strip then rests 108 lower, at 192 when it
    // began at 300.
    engine::Stage::get().stepFor(0.15f);
    EXPECT_FLOAT_EQ(chat->getPositionY(), start.y - 108);
    EXPECT_FLOAT_EQ(chat->getPositionX(), start.x);
    EXPECT_TRUE(toggle->isTouchEnabled());
    EXPECT_TRUE(toggle->isFlipY());

    // Without this the list would still hold EShrinkChat from the first tap.
    engine::AudioRecorder::get().clearCalls();
    ASSERT_TRUE(layouttouch::tapNode(toggle));
    EXPECT_TRUE(chat->isPanelExpanded());
    EXPECT_EQ(sounds(), std::vector<std::string>{"EExpandChat"});
    engine::Stage::get().stepFor(0.3f);
    // Only inequality is checked, as an elastic move can swing past its goal. A move as short as
    // the shrinking one would already be at rest here.
    EXPECT_NE(chat->getPositionY(), start.y);  // the elastic move takes 0.8 s
    engine::Stage::get().stepFor(0.6f);
    EXPECT_FLOAT_EQ(chat->getPositionY(), start.y);
    EXPECT_FALSE(toggle->isFlipY());
}

TEST_F(ChatUITest, HideRemembersTheStateAndShowReturnsToIt) {
    const float y0 = chat->getDefaultPos().y;
    // With false as the first argument the strip is placed at once, so the position is checked
    // without stepping time.
    chat->shrinkPanel(false, 0);
    EXPECT_FLOAT_EQ(chat->getPositionY(), y0 - 108);
    chat->hidePanel(true, false);
    engine::Stage::get().stepFor(0.3f);
    EXPECT_TRUE(chat->isPanelHidden());
    // Hidden lies 50 below shrunk: from a default height of 300 the places are 300, 192 and 142.
    EXPECT_FLOAT_EQ(chat->getPositionY(), y0 - 158);
    chat->hidePanel(false, false);  // already hidden: the remembered state stays
    // 1 stands for shrunk and 0 for expanded. Had the second hide stored the current state,
    // showPanel would have no visible place to return to.
    EXPECT_EQ(chat->getRememberedState(), 1);
    chat->showPanel(true, false);
    engine::Stage::get().stepFor(0.25f);
    EXPECT_FLOAT_EQ(chat->getPositionY(), y0 - 158);  // the 0.3 s wait
    // 1.15 s have now passed, which covers the 0.3 s wait and an elastic move of 0.8 s.
    engine::Stage::get().stepFor(0.9f);
    EXPECT_TRUE(chat->isPanelShrinked());
    EXPECT_FLOAT_EQ(chat->getPositionY(), y0 - 108);
    EXPECT_TRUE(chat->getToggleButton()->isFlipY());
    // Remember only: no move.
    chat->expandPanel(false, 0);
    chat->hidePanel(false, true);
    EXPECT_TRUE(chat->isPanelExpanded());
    EXPECT_EQ(chat->getRememberedState(), 0);
    // From hidden the toggle goes one step up.
    chat->hidePanel(false, false);
    // The strip was expanded before it was hidden. Ending up shrunk shows that a tap goes by the
    // order of the places and not by the remembered state.
    ASSERT_TRUE(layouttouch::tapNode(chat->getToggleButton()));
    engine::Stage::get().stepFor(0.9f);
    EXPECT_TRUE(chat->isPanelShrinked());
    EXPECT_FLOAT_EQ(chat->getPositionY(), y0 - 108);
    // Steps outside 0 to 2 do nothing.
    chat->doShrink(3, false, 0);
    chat->doExpand(-1, false, 0);
    EXPECT_TRUE(chat->isPanelShrinked());
}

TEST_F(ChatUITest, TapOnTheBandOpensTheHistoryAndOtherTouchesPassBehind) {
    struct Case {
        float dx, dy;
        int opened;
    };
    // The vertical distance decides: 5 units still count as a tap, 6 up or down do not, while 40
    // sideways do no harm.
    const Case cases[] = {{0, 3, 1}, {0, 5, 1}, {0, 6, 0}, {0, -6, 0}, {40, 2, 1}};
    int expected = 0;
    for (const Case& c : cases) {
        drag(onView(100, -45), onView(100 + c.dx, -45 + c.dy));
        // The request count is a running total, so the expected value grows along: 1, 2, 2, 2, 3.
        expected += c.opened;
        EXPECT_EQ(ChatUI_LastHistoryRequest().count, expected) << c.dx << "," << c.dy;
        // The window opened over the strip; closed again for the next touch.
        EXPECT_EQ(dynamic_cast<ChatHistoryUI*>(hud->getCurrentDialog()) != nullptr, c.opened == 1);
        hud->closeDialog();
        engine::Stage::get().stepFor(0.9f);
    }
    EXPECT_EQ(ChatUI_LastHistoryRequest().tab, 0);
    EXPECT_FALSE(ChatUI_LastHistoryRequest().prefilled);
    // None of the five touches reached the button behind, not even the two that opened nothing.
    EXPECT_EQ(taps.count, 0);

    // Above the view's origin (still on the strip): the button behind takes it.
    const engine::Vec2 below = onView(100, -95);
    ASSERT_TRUE(layouttouch::tapAt(below, "strip below the band"));
    EXPECT_EQ(taps.count, 1);
    EXPECT_EQ(ChatUI_LastHistoryRequest().count, expected);
    // A hidden strip claims nothing.
    chat->setVisible(false);
    ASSERT_TRUE(layouttouch::tapAt(onView(100, -45), "hidden strip"));
    EXPECT_EQ(ChatUI_LastHistoryRequest().count, expected);
}

TEST_F(ChatUITest, ChatResultsShowTheirToasts) {
    struct Case {
        int32_t result;
        int64_t seconds;
        const char* toast;
    };
    // The dialog pack has no string file: texts show as their keys.
    const Case cases[] = {{6, 0, "ChatText28"},
                          {5, 0, "ChatText29"},
                          {5, 90, "ChatText27"},
                          {1, 0, "ChatingTXT36"},
                          {2, 0, "ChatingTXT37"},
                          {3, 0, "ChatingTXT35"},
                          {4, 0, ""},
                          {99, 0, ""}};
    for (const Case& c : cases) {
        // Drops the toast of the case before. Otherwise the rows expecting no toast would read the
        // old text.
        Alert::releaseInstance();
        post(1627, chatResult(c.result, c.seconds));
        EXPECT_EQ(toastText(), c.toast) << c.result;
    }
    // A short record shows nothing.
    Alert::releaseInstance();
    // These 12 bytes hold result 6 complete, which shows a toast in a full record. The empty text
    // proves that the size is checked before the result is used.
    post(1627, chatResult(6, 0, 12));
    EXPECT_EQ(toastText(), "");
    EXPECT_TRUE(engine::Log::contains("ChatUI::onRespChatResult() record of 12 bytes, 16 needed: ignored"));
    // Off the stage the strip hears nothing.
    chat->retain();
    root->removeChild(chat, false);
    // Both ids are checked, as the strip must drop each of its observers when it leaves the stage.
    EXPECT_FALSE(engine::Notifier::get().isObserving(chat, "1627"));
    EXPECT_FALSE(engine::Notifier::get().isObserving(chat, "2635"));
    chat->release();
}

TEST_F(ChatUITest, ALineFromTheServerIsAppendedAndDrawn) {
    NetCtrl* net = NetCtrl::shareNetCtrl();
    scene->addChild(net);
    testsupport::GameServerSession session;
    ASSERT_TRUE(session.connect(net));
    SimpleHtmlParser* view = chat->getTextView();
    // Lines are counted from here, so entries already in the view do not disturb the checks.
    const size_t before = view->getEntries().size();
    ASSERT_TRUE(session.server.sendBytes(devserver::LoginScript::chatLineRecord()));
    EXPECT_TRUE(
        testsupport::GameServerSession::stepUntil([&] { return view->getEntries().size() == before + 1; }));
    // Repeats the wait's condition as an assert, because back() on an empty list is undefined.
    ASSERT_EQ(view->getEntries().size(), before + 1);
    EXPECT_NE(view->getEntries().back().find("Pilot"), std::string::npos);
    // The line's runs are drawn.
    engine::DrawRecorder::get().clear();
    frame();
    // A line can be drawn as several labels. Joining their texts lets a search match across the
    // borders between them.
    std::string drawn;
    for (const engine::DrawRecord& r : engine::DrawRecorder::get().records())
        if (r.kind == "label") drawn += r.name;
    EXPECT_NE(drawn.find("Pilot"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("Welcome to the sector"), std::string::npos) << drawn;
    // The further lines of the login read as their own texts, no tail of an earlier one.
    for (const auto& line : devserver::LoginScript::chatHistoryRecords(0))
        ASSERT_TRUE(session.server.sendBytes(line));
    ASSERT_TRUE(
        testsupport::GameServerSession::stepUntil([&] { return view->getEntries().size() >= before + 3; }));
    // The live line sits at index before, so before + 2 is the second history line. The "<"
    // straight after the text shows that the text ends there, without leftovers of a longer line.
    EXPECT_NE(view->getEntries()[before + 2].find("Anyone trading He3? <"), std::string::npos)
        << view->getEntries()[before + 2];
    // Cleared by the HUD's call.
    chat->clear();
    EXPECT_TRUE(view->getEntries().empty());
    session.disconnect();
    // This test put the network control into the scene, so it takes it out itself, before the
    // shared instance is released.
    net->removeFromParentAndCleanup(true);
    NetCtrl::releaseNetCtrl();
    session.stopServers();
}

TEST_F(ChatUITest, OtherOpenersRecordTheirCallsAndOpenTheirWindows) {
    // The call list is shared by the whole program, so calls from elsewhere would shift the
    // indices below.
    ChatUI_ResetOpenerCalls();
    probeType(3);
    probeType(13);
    hud->showDialog(3, false);
    ChatUI_OpenWhisper(77, 5, "Bob");
    // Dialog 3 was open first, so the whisper window, type 13, becomes current and 3 waits as the
    // one to go back to.
    EXPECT_EQ(hud->getCurrentDialogID(), 13u);
    EXPECT_EQ(hud->backDialogCount(), 1u);
    ChatUI_OpenWhisperAsChildType(78, 6, nullptr);
    ChatUI_OpenChatHistoryAsChildType(2, "hi");
    ChatUI_CloseAsChildTypeWhisper();
    ChatUI_CloseAsChildTypeChatHistory();
    ChatUI_PasteItemInfo(9, "Gem", 1);  // type 12 builds nothing yet: logged
    // This is a reference to the live list, so it has to be read before the reset at the end.
    const std::vector<ChatOpenerCall>& calls = ChatUI_OpenerCalls();
    // The two closing calls are recorded as well, at indices 3 and 4, which puts the paste call at
    // 5.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].opener, "ChatUI_OpenWhisper");
    EXPECT_EQ(calls[0].first, 77);
    EXPECT_EQ(calls[0].second, 5);
    EXPECT_EQ(calls[0].text, "Bob");
    // The null name of the second call is recorded as an empty text.
    EXPECT_EQ(calls[1].text, "");
    EXPECT_EQ(calls[2].opener, "ChatUI_OpenChatHistoryAsChildType");
    EXPECT_EQ(calls[2].text, "hi");
    EXPECT_EQ(calls[5].opener, "ChatUI_PasteItemInfo");
    EXPECT_EQ(calls[5].first, 9);
    EXPECT_EQ(calls[5].text, "Gem");
    ChatUI_ResetOpenerCalls();
}
