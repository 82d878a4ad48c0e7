// The chat input bar on the stage: what a send queues, the 3 s throttle, the
// pasted link's tag rule, private sends, the text limits and the "review"
// command.
#include <filesystem>
#include <string>
#include <vector>

#include "ChatScreenTestSupport.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "UI/Chat/ChatInputBar.h"
#include "engine/Files.h"
#include "engine/Notifier.h"
#include "support/RecordBuilder.h"

namespace {

using chatscreen::at;
using chatscreen::ChatScreenTest;
using chatscreen::textAt;

struct SentRecorder : engine::Object {
    // The record is copied out of the callback's data, so the tests can read it after the send has
    // returned.
    void onSent(engine::Node*, void* data) { records.push_back(*static_cast<const MSG_CHAT_MESSAGE*>(data)); }
    std::vector<MSG_CHAT_MESSAGE> records;
};

class ChatInputBarTest : public ChatScreenTest {
protected:
    void SetUp() override {
        ChatScreenTest::SetUp();
        // The account id has to be in place before a send, because the queued record is expected
        // to carry it at offset 4.
        hub->getPlayerInfo()->qelId = chatscreen::kMyAccount;
        bar = ChatInputBar::create(-80);
        bar->setPosition(engine::Vec2(40, 40));
        scene->addChild(bar, 500);
        // One frame runs before the text field and the send button are looked up.
        frame();
        ASSERT_NE(bar->getTextField(), nullptr);
        ASSERT_NE(bar->getSendButton(), nullptr);
        bar->setCallback(sent, ENGINE_CALLND(SentRecorder::onSent));
        bar->setDefaultType(1);
    }
    void TearDown() override {
        // The bar goes first because it was given the recorder as its callback target; only then
        // is the test's own reference released.
        bar->removeFromParentAndCleanup(true);
        sent->release();
        ChatScreenTest::TearDown();
    }
    // Types the text and taps send.
    void send(const std::string& text) {
        type(bar->getTextField(), text);
        // A failed ASSERT in this void helper ends only the helper, not the calling test, which
        // goes on to its own checks.
        ASSERT_TRUE(layouttouch::tapNode(bar->getSendButton()));
    }
    // Counts only the chat records, id 1600, so other messages queued by the screen do not disturb
    // the numbers.
    size_t chatCount() const {
        size_t n = 0;
        for (int id : queuedIds()) n += id == 1600;
        return n;
    }
    ChatInputBar* bar = nullptr;
    SentRecorder* sent = new SentRecorder();
};

}  // namespace

TEST_F(ChatInputBarTest, SendQueuesOneRecordAndThrottlesForThreeSeconds) {
    send("hello <all>");
    ASSERT_EQ(queuedIds(), std::vector<int>{1600});
    // Fields are read at fixed byte offsets: the own name takes 64 bytes from 52, the partner's
    // name 64 from 116 and the text 256 from 180 (52 + 64 = 116, 116 + 64 = 180).
    const std::vector<char> r = net->peekSendData(0);
    EXPECT_EQ(at<int64_t>(r, 4), chatscreen::kMyAccount);
    EXPECT_EQ(at<int16_t>(r, 36), 1);  // the default channel
    EXPECT_EQ(at<int16_t>(r, 38), 0);
    EXPECT_EQ(at<int32_t>(r, 40), -1);
    EXPECT_EQ(textAt(r, 52, 64), "Me");
    // The queued text is escaped, while the cached text below stays as it was typed.
    EXPECT_EQ(textAt(r, 180, 256), "hello &lt;all&gt;");
    EXPECT_EQ(bar->getTextField()->getString(), "");
    EXPECT_EQ(bar->getCachedText(), "hello <all>");
    // The sent-callback's record also carries the own guid.
    ASSERT_EQ(sent->records.size(), 1u);
    const int64_t own = sent->records[0].senderGuid;
    EXPECT_EQ(own, chatscreen::kMe);

    // Within 3 s: a toast, nothing queued, the field keeps its text.
    engine::Stage::get().stepFor(2.5f);
    send("again");
    EXPECT_EQ(chatCount(), 1u);
    EXPECT_EQ(toastText(), "ChatText20");
    EXPECT_EQ(bar->getTextField()->getString(), "again");
    // 2.5 s and 0.6 s make 3.1 s since the accepted send. The refused tap lies only 0.6 s back, so
    // this also shows that a refusal does not restart the throttle. The field still holds "again",
    // so a tap alone sends it.
    engine::Stage::get().stepFor(0.6f);
    ASSERT_TRUE(layouttouch::tapNode(bar->getSendButton()));
    EXPECT_EQ(chatCount(), 2u);
    EXPECT_EQ(textAt(net->peekSendData(1), 180, 256), "again");
    // An empty line is refused without starting the throttle.
    engine::Stage::get().stepFor(3.1f);
    Alert::releaseInstance();
    ASSERT_TRUE(layouttouch::tapNode(bar->getSendButton()));
    EXPECT_EQ(toastText(), "ChatingTXT30");
    EXPECT_TRUE(bar->isReady());
    // The cached text comes back on request.
    bar->restoreCachedText();
    EXPECT_EQ(bar->getTextField()->getString(), "again");
}

TEST_F(ChatInputBarTest, ReviewReplaysTheOwnFolderFileAndIsNeverSent) {
    // Three bout starts in the review file of the writable folder.
    std::string file;
    // Appends a 32-bit value with the lowest byte first: 1413 is 0x585 and becomes 85 05 00 00.
    auto put32 = [&file](int v) {
        for (int i = 0; i < 4; ++i) file.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    // The file starts with the number of records; each record then follows as its id, its length
    // in bytes and the bytes themselves.
    put32(3);
    for (int bout = 1; bout <= 3; ++bout) {
        const std::vector<char> r =
            testsupport::BasicRec<char>(1413, 14).put(12, static_cast<uint64_t>(bout), 2).b;
        put32(1413);
        put32(static_cast<int>(r.size()));
        file.append(r.begin(), r.end());
    }
    const std::string path = engine::Files::get().writablePath() + "review/review.data";
    std::filesystem::create_directories(engine::Files::get().writablePath() + "review");
    packfixture::writeFile(path, file);
    // Counts the notifications posted under the name "1413", the record id written as text.
    struct Counter : engine::Object {
        void seen(engine::Object*) { ++posted; }
        int posted = 0;
    };
    Counter* counter = new Counter();
    engine::Notifier::get().addObserver(counter, ENGINE_NOTIFY(Counter::seen), "1413");

    probeType(3);
    // A dialog is open beforehand so that the check for id 0 below can show that the command
    // closes it.
    hud->showDialog(3, false);
    send("review");
    // The observer is unregistered before its release below, so the notifier is not left with a
    // pointer to a deleted object. All three records must have been posted by the time send()
    // returns.
    engine::Notifier::get().removeObserver(counter, "1413");
    EXPECT_EQ(counter->posted, 3);
    counter->release();
    EXPECT_EQ(chatCount(), 0u);
    frames(40);  // the closing
    EXPECT_EQ(hud->getCurrentDialogID(), 0u);
    ASSERT_TRUE(BattleMap::hasInstance());
    EXPECT_EQ(BattleMap::sharedBattleMap()->getBattleType(), 0);
    EXPECT_TRUE(BattleMap::sharedBattleMap()->isReplay());
    // canonical() resolves links and dots and needs an existing file, so the expected path is
    // computed after the file was written.
    EXPECT_EQ(BattleMap::sharedBattleMap()->getReplayFile(), std::filesystem::canonical(path).string());
    EXPECT_TRUE(bar->isReady());  // no throttle
    // Near misses are ordinary chat.
    bar->getTextField()->setString("review ");
    ASSERT_TRUE(layouttouch::tapNode(bar->getSendButton()));
    engine::Stage::get().stepFor(3.1f);
    send("Review");
    ASSERT_EQ(chatCount(), 2u);
    EXPECT_EQ(textAt(net->peekSendData(0), 180, 256), "review ");
    EXPECT_EQ(textAt(net->peekSendData(1), 180, 256), "Review");
}

TEST_F(ChatInputBarTest, PastedLinkTagRuleAndPrivateSends) {
    struct Case {
        const char* field;
        int kind;
        int id;
        const char* text;
    };
    // A tag at the very start is cut and sent as kind and id, leaving the space after it in the
    // text. The tag alone is sent with an empty text instead of being refused as an empty line.
    // Anywhere else it stays plain text, with kind 0 and id -1.
    const Case cases[] = {
        {"[Shield] hello", 1, 42, " hello"}, {"[Shield]", 1, 42, ""}, {"hi [Shield]", 0, -1, "hi [Shield]"}};
    for (const Case& c : cases) {
        // Emptying the pool makes record 0 the one of this case.
        net->clearSendPool();
        bar->pastePropItem(42, "Shield", kChatPasteProp);
        frame();  // the refresh shows the tag
        EXPECT_EQ(bar->getTextField()->getString(), "[Shield]");
        bar->getTextField()->setString(c.field);
        ASSERT_TRUE(layouttouch::tapNode(bar->getSendButton()));
        ASSERT_EQ(chatCount(), 1u) << c.field;
        const std::vector<char> r = net->peekSendData(0);
        EXPECT_EQ(at<int16_t>(r, 38), c.kind) << c.field;
        EXPECT_EQ(at<int32_t>(r, 40), c.id) << c.field;
        EXPECT_EQ(textAt(r, 180, 256), c.text) << c.field;
        // The pasted item is gone after each send, even when its tag was not at the start and was
        // sent as text.
        EXPECT_FALSE(bar->getPastedPropItem().isValid());
        engine::Stage::get().stepFor(3.1f);
    }
    // A commander card is kind 2.
    bar->pastePropItem(7, "Ace", kChatPasteCommanderCard);
    EXPECT_EQ(bar->getPastedPropItem().type, 2);
    EXPECT_EQ(bar->getPastedPropItem().toString(), "[Ace]");
    // A private partner turns every send into channel 3, kind 0, the tag cut.
    net->clearSendPool();
    // The channel is set before the partner, since a channel change can drop the partner, as the
    // switch to 0 below shows.
    bar->setDefaultType(3);
    bar->setWhipserGuid(chatscreen::kBob, chatscreen::kBobAccount, "Bob");
    bar->getTextField()->setString("[Ace] psst");
    ASSERT_TRUE(layouttouch::tapNode(bar->getSendButton()));
    ASSERT_EQ(chatCount(), 1u);
    const std::vector<char> r = net->peekSendData(0);
    EXPECT_EQ(at<int16_t>(r, 36), 3);
    EXPECT_EQ(at<int16_t>(r, 38), 0);
    EXPECT_EQ(at<int32_t>(r, 40), -1);
    EXPECT_EQ(at<int64_t>(r, 12), chatscreen::kBobAccount);
    EXPECT_EQ(at<int64_t>(r, 28), chatscreen::kBob);
    EXPECT_EQ(textAt(r, 116, 64), "Bob");
    EXPECT_EQ(textAt(r, 180, 256), " psst");
    // Another channel forgets the partner.
    bar->setDefaultType(0);
    EXPECT_EQ(bar->getWhisperGuid(), -1);
}

TEST_F(ChatInputBarTest, TextIsLimitedInCharactersThenCutOnCharacterAndEscapeBoundaries) {
    // 200 three-byte characters with a limit of 200: cut below 256 bytes on a character.
    std::string wide;
    for (int i = 0; i < 200; ++i) wide += "\xE6\x98\x9F";
    ASSERT_EQ(bar->getTextField()->getMaxCharCount(), 200);
    bar->getTextField()->setString(wide.c_str());
    // The 200 characters take 600 bytes. The cut keeps 85 of them, 85 * 3 = 255, which leaves one
    // byte of the 256-byte field.
    ASSERT_TRUE(layouttouch::tapNode(bar->getSendButton()));
    ASSERT_EQ(chatCount(), 1u);
    const std::string text = textAt(net->peekSendData(0), 180, 256);
    EXPECT_EQ(text.size(), 255u);
    EXPECT_EQ(text, wide.substr(0, 255));

    struct Case {
        std::string in;
        int maxChars;
        std::string out;
    };
    // The byte limit of 255 applies to the escaped text: 254 + 4 for "&lt;" is 258 and 250 + 6 for
    // "&quot;" is 256, so both lose the whole escape, while 249 + 6 is exactly 255 and fits. A
    // character limit of 0 or -1 means no limit.
    const Case cases[] = {
        {std::string(254, 'a') + "<", 0, std::string(254, 'a')},   // no half escape
        {std::string(250, 'a') + "\"", 0, std::string(250, 'a')},  // "&quot;" does not fit
        {std::string(249, 'a') + "\"", 0, std::string(249, 'a') + "&quot;"},
        {"<<<<", 2, "&lt;&lt;"},  // characters counted unescaped
        {"ab\xE6\x98\x9F"
         "cd",
         3, "ab\xE6\x98\x9F"},
        {"abc", -1, "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(ChatInputBar::limitText(c.in, c.maxChars, 255), c.out) << c.in;
    // Names: 63 bytes, never inside a character.
    std::string name(62, 'n');
    name += "\xC3\xA9";
    // The last character takes two bytes, 62 + 2 = 64, so it is dropped whole and 62 bytes remain.
    // A null name gives an empty string.
    EXPECT_EQ(ChatInputBar::limitName(name.c_str(), 63), std::string(62, 'n'));
    EXPECT_EQ(ChatInputBar::limitName(nullptr, 63), "");
}
