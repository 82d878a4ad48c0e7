// The chat window openers: the dialog forms open the chat history (12) and
// the private chat (13) through the HUD and talk to the window only when it
// became current; the child forms keep one window of each kind in a slot
// over the HUD.
#include "Chat/ChatScreenTestSupport.h"
#include "Common/Helpers/LocalizedString.h"
#include "UI/Chat/ChatHistoryUI.h"
#include "UI/Chat/ChatInputBar.h"
#include "UI/Chat/ChatWhisperUI.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Mail/EmailListDialog.h"
#include "engine/LabelTTF.h"
#include "support/LayoutTouch.h"

using namespace chatscreen;

namespace {

class ChatOpenersTest : public ChatScreenTest {
protected:
    // The child windows live in slots reached through free functions, not in the fixture, so they
    // are closed here before the base class tears the screen down. Closing an empty slot is
    // harmless, so this suits tests that opened none.
    void TearDown() override {
        ChatUI_CloseAsChildTypeWhisper();
        ChatUI_CloseAsChildTypeChatHistory();
        hud->clearBackDialog();
        ChatScreenTest::TearDown();
    }
    // A missing window or bar gives "?", so the comparison fails with a readable value instead of
    // a null access.
    static std::string inputText(ChatHistoryUI* window) {
        ChatInputBar* bar = window ? window->getInputBar() : nullptr;
        return bar ? bar->getPrefixText() : std::string("?");
    }
    // Taps the close button of the window's title bar ("1", its close "1").
    static bool tapClose(ChatWhisperUI* window) {
        SDialogBack* back = nullptr;
        // The first lookup fills back with the title bar; the second searches inside that bar, so
        // the same name "1" finds its close button.
        return window && window->FindControl(&back, "1") && layouttouch::tapNode(back->FindControl("1"));
    }
    static std::string titleOf(ChatWhisperUI* window) {
        SDialogBack* back = nullptr;
        if (window == nullptr || window->FindControl(&back, "1") == nullptr ||
            back->getTitleLabel() == nullptr)
            return "?";
        return back->getTitleLabel()->getString();
    }
};

}  // namespace

TEST_F(ChatOpenersTest, ChatHistoryOpensOnTheTabAndTouchesTheInputOnlyWithAText) {
    ChatUI_OpenChatHistory(2, "hello there");
    frames(40);
    auto* window = dynamic_cast<ChatHistoryUI*>(hud->getCurrentDialog());
    ASSERT_NE(window, nullptr);
    // The selected key is the tab number plus one: tab 2 gives key 3, and tab 0 below gives key 1.
    EXPECT_EQ(window->getSelectedTabKey(), 3);
    EXPECT_EQ(inputText(window), "hello there");
    // Again on tab 0 without a text: the input line keeps what it holds.
    ChatUI_OpenChatHistory(0, nullptr);
    frames(5);
    EXPECT_EQ(hud->getCurrentDialog(), window);
    EXPECT_EQ(window->getSelectedTabKey(), 1);
    EXPECT_EQ(inputText(window), "hello there");
    EXPECT_EQ(ChatUI_LastHistoryRequest().count, 2);
    // A pasted item goes to tab 0's input bar.
    ChatUI_OpenChatHistory(3, nullptr);
    ChatUI_PasteItemInfo(31, "Gem", 0);
    frames(5);
    EXPECT_EQ(window->getSelectedTabKey(), 1);
    EXPECT_EQ(window->getInputBar()->getPastedPropItem().id, 31);
}

TEST_F(ChatOpenersTest, WhisperFromTheMailDialogReturnsThereAndShowsTheNameLiterally) {
    hud->showDialog(EmailListDialog::kDialogType, true);
    frames(40);
    ASSERT_NE(dynamic_cast<EmailListDialog*>(hud->getCurrentDialog()), nullptr);
    // The name holds printf conversions and markup on purpose: it has to reach the title
    // unchanged, neither used as a format nor read as a tag.
    ChatUI_OpenWhisper(kBob, kBob + 1, "%s%n<b>");
    frames(40);
    auto* window = dynamic_cast<ChatWhisperUI*>(hud->getCurrentDialog());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getTargetGuid(), kBob);
    EXPECT_EQ(window->getTargetName(), "%s%n<b>");
    std::string title = CCLocalizedString("ChatWhisperUI_2", "%s");
    // The expected title is built by plain replacement of the first "%s", so the "%s" inside the
    // name is not expanded again. The localized text must contain "%s", or replace() throws.
    title.replace(title.find("%s"), 2, "%s%n<b>");
    EXPECT_EQ(titleOf(window), title);
    ASSERT_TRUE(tapClose(window));
    frames(40);
    EXPECT_NE(dynamic_cast<EmailListDialog*>(hud->getCurrentDialog()), nullptr);
}

TEST_F(ChatOpenersTest, ChildWindowsAreAddedOnceAndClosedThroughTheirSlots) {
    // Closing empty slots does nothing.
    ChatUI_CloseAsChildTypeChatHistory();
    ChatUI_CloseAsChildTypeWhisper();
    EXPECT_EQ(ChatUI_ChildChatHistory(), nullptr);

    ChatUI_OpenChatHistoryAsChildType(1, "first");
    ChatHistoryUI* history = ChatUI_ChildChatHistory();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->getParent(), hud);
    EXPECT_EQ(history->getZOrder(), 200);
    EXPECT_EQ(history->getWinType(), ChatHistoryUI::kWinChild);
    const engine::Size2 win = engine::Stage::get().winSize();
    EXPECT_FLOAT_EQ(history->getPosition().x, win.width / 2);
    EXPECT_FLOAT_EQ(history->getPosition().y, win.height / 2);
    frames(5);
    // A second open while the window is still on the HUD reuses it: the pointer stays the same, it
    // is a child only once, and the new tab and text are applied to it.
    ChatUI_OpenChatHistoryAsChildType(2, "second");
    EXPECT_EQ(ChatUI_ChildChatHistory(), history);
    int copies = 0;
    for (engine::Node* child : hud->getChildren()) copies += child == history ? 1 : 0;
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(history->getSelectedTabKey(), 3);
    EXPECT_EQ(inputText(history), "second");

    // The extra reference keeps the window alive after the slot lets go of it, so its parent can
    // still be read.
    history->retain();
    ChatUI_CloseAsChildTypeChatHistory();
    EXPECT_EQ(ChatUI_ChildChatHistory(), nullptr);
    EXPECT_EQ(history->getParent(), nullptr);
    history->release();
}

TEST_F(ChatOpenersTest, ChildWhisperTakenOffByAnotherPathIsReplacedAtTheNextOpen) {
    ChatUI_OpenWhisperAsChildType(kBob, kBob + 1, "Bob");
    ChatWhisperUI* first = ChatUI_ChildWhisper();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTargetGuid(), kBob);
    frames(5);
    // Holding the first window keeps its memory in use, so the second cannot be created at the
    // same address and the pointer comparison below means something.
    first->retain();
    // This takes the window off the HUD without the close function, so the next open must not
    // reuse the one it had kept.
    first->removeFromParentAndCleanup(true);
    ChatUI_OpenWhisperAsChildType(kEve, kEve + 1, "Eve");
    ChatWhisperUI* second = ChatUI_ChildWhisper();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getParent(), hud);
    EXPECT_EQ(second->getTargetGuid(), kEve);
    first->release();
    // The window's own close goes through the slot.
    ASSERT_TRUE(tapClose(second));
    EXPECT_EQ(ChatUI_ChildWhisper(), nullptr);
}
