// The chat store: lines per channel with their sequence numbers, the 40-line
// capacity, channel folding, whisper overviews and unread partners, and chat
// records read bounded by their length with their texts terminated.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DataCtrl/ConsortiaTestFixture.h"

namespace allytest {
namespace {

constexpr int64_t kA = 501;
constexpr int64_t kB = 502;

// text must fit the record's field together with its terminator, as strcpy does not check. The
// tests of overfull fields use memset instead.
MSG_CHAT_MESSAGE line(int channel, const char* text = "hi", int64_t sender = kA, int64_t receiver = -1) {
    MSG_CHAT_MESSAGE m;
    m.channel = static_cast<int16_t>(channel);
    m.senderGuid = sender;
    m.receiverGuid = receiver;
    std::strcpy(m.text, text);
    return m;
}

// A chat record from the server.
Rec chatRecord(int channel, int64_t sender, int64_t receiver, const char* text) {
    // The names start at 52 and 116 and are 64 bytes wide; the text takes the 256 bytes from 180
    // to the end at 436. The tests that cut records count on these offsets. The value at 4 is
    // sender + 1000, so that it can be told apart from the sender's guid at 20.
    Rec r(1600, 436);
    r.i64(4, sender + 1000).i64(20, sender).i64(28, receiver).i16(36, channel).i32(40, -1).i64(44, -1);
    r.text(52, "Sender").text(116, "Receiver").text(180, text);
    return r;
}

using ChatStoreTest = AllyTest;

TEST_F(ChatStoreTest, ChannelKeepsItsNewest40Lines) {
    // The 41 pushes take the numbers first to first + 40. The last push exceeds the capacity and
    // drops the oldest line, which leaves first + 1 to first + 40.
    const int first = chat->pushChatMsg(line(1, "first"));
    for (int i = 0; i < 40; ++i) chat->pushChatMsg(line(1));
    EXPECT_EQ(chat->getCapacity(), 40);
    EXPECT_EQ(chat->getSpecifyMsgCount(1), 40);
    EXPECT_EQ(chat->getMsgData(1, first).sequence, -1);
    const std::vector<SChatMsgMeta>& lines = chat->getMsgList(1);
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines.front().sequence, first + 1);
    EXPECT_EQ(lines.back().sequence, first + 40);
    // 2635 is posted for each push, including the one that drops a line, so the count is 41 and
    // not 40.
    EXPECT_EQ(posts->count(2635), 41);
}

TEST_F(ChatStoreTest, ChannelsAboveFourAreFiledUnderZero) {
    // Folding applies to storing and to looking up alike: channels 5 and 0 lead to the same line.
    // The 2635 payload is two ints, channel and sequence, and keeps the unfolded 5; a receiver can
    // pass both straight to getMsgData.
    const int s = chat->pushChatMsg(line(5, "system"));
    EXPECT_EQ(chat->getSpecifyMsgCount(0), 1);
    EXPECT_EQ(chat->getSpecifyMsgCount(5), 1);  // folded too
    const std::vector<char>& payload = posts->last[2635];
    ASSERT_EQ(payload.size(), 8u);
    EXPECT_EQ(payloadInt(payload, 0), 5);  // as written in the record
    EXPECT_EQ(payloadInt(payload, 4), s);
    EXPECT_EQ(str(chat->getMsgData(5, s).msg.text), "system");
    EXPECT_EQ(chat->getMsgData(0, s).sequence, s);
}

TEST_F(ChatStoreTest, NegativeChannelIsKeptApart) {
    // A negative channel is not folded into 0. It has a list of its own, which still counts
    // towards the total.
    const int s = chat->pushChatMsg(line(-1));
    for (int c = 0; c <= 4; ++c) EXPECT_TRUE(chat->getMsgList(c).empty()) << c;
    EXPECT_EQ(chat->getSpecifyMsgCount(-1), 1);
    EXPECT_EQ(chat->getMsgTotalCount(), 1);
    EXPECT_EQ(chat->getMsgData(-1, s).sequence, s);
}

TEST_F(ChatStoreTest, WhisperOverviewKeepsTheNewestLineOfEachPartner) {
    // A conversation covers both directions: "me" goes from the player to A and so belongs with a1
    // and a2. The four lines therefore give two entries, A's with the text a2 and B's with b1.
    chat->pushChatMsg(line(3, "a1", kA, kMe));
    chat->pushChatMsg(line(3, "me", kMe, kA));
    chat->pushChatMsg(line(3, "b1", kB, kMe));
    chat->pushChatMsg(line(3, "a2", kA, kMe));
    const std::vector<SChatMsgMeta>& overview = chat->getWhisperMsgOverviewList();
    ASSERT_EQ(overview.size(), 2u);
    EXPECT_EQ(str(overview[0].msg.text), "a2");
    EXPECT_EQ(str(overview[1].msg.text), "b1");
    // For channel 3 getMsgList gives the overview, so it has 2 entries although 4 whispers were
    // pushed.
    const std::vector<SChatMsgMeta>& viaChannel = chat->getMsgList(3);
    ASSERT_EQ(viaChannel.size(), 2u);
    EXPECT_EQ(str(viaChannel[0].msg.text), "a2");

    // The whole conversation is kept beside the overview, in order of arrival.
    const std::vector<SChatMsgMeta>& withA = chat->getWhisperMsgList(kA);
    ASSERT_EQ(withA.size(), 3u);
    EXPECT_EQ(str(withA[0].msg.text), "a1");
    EXPECT_EQ(str(withA[1].msg.text), "me");
    EXPECT_EQ(str(withA[2].msg.text), "a2");
}

TEST_F(ChatStoreTest, ConversationMatchingWithUnknownGuids) {
    std::vector<SChatMsgMeta> list(3);
    list[0].msg.senderGuid = 1;
    list[0].msg.receiverGuid = 2;
    list[1].msg.senderGuid = 3;
    list[1].msg.receiverGuid = -1;
    list[2].msg.senderGuid = -1;
    list[2].msg.receiverGuid = 4;
    struct Case {
        int64_t sender;
        int64_t receiver;
        int expected;  // index in the list, -1 = none
    };
    // A pair matches in either order. A single -1 in the query stands for an unknown guid, so {-1,
    // 2} finds the line from 1 to 2 by its receiver. A -1 in a stored line is no such wildcard:
    // {1, 3} does not match the line from 3 to -1. With both guids unknown nothing is found.
    const Case cases[] = {
        {1, 2, 0},  {2, 1, 0},    {1, 3, -1},   {3, -1, 1}, {-1, 4, 2},
        {-1, 2, 0}, {-1, -1, -1}, {-5, -7, -1}, {1, -1, 0}, {9, -1, -1},
    };
    for (const Case& c : cases) {
        auto it = ChatMsgDataMgr::isSameGoupWhiperMsgData(list, c.sender, c.receiver);
        const int found = it == list.end() ? -1 : static_cast<int>(it - list.begin());
        EXPECT_EQ(found, c.expected) << c.sender << " " << c.receiver;
    }
    // Lines without either guid are never merged.
    chat->pushChatMsg(line(3, "x", -1, -1));
    // Since two unknown guids match nothing, this line opens a second entry instead of replacing
    // the first.
    chat->pushChatMsg(line(3, "y", -1, -1));
    EXPECT_EQ(chat->getWhisperMsgOverviewList().size(), 2u);
}

TEST_F(ChatStoreTest, UnreadWhisperPartnersAreAnnouncedOnce) {
    // 2643 is posted only when a sender becomes an unread partner. "one" makes A unread and posts
    // it; "two" finds A already unread and posts just 2635 for the line.
    post(chatRecord(3, kA, kMe, "one"));
    EXPECT_EQ(posts->count(2643), 1);
    EXPECT_TRUE(chat->hasNewWhisper(kA));
    post(chatRecord(3, kA, kMe, "two"));
    EXPECT_EQ(posts->count(2635), 2);
    EXPECT_EQ(posts->count(2643), 1);

    post(chatRecord(3, kMe, kA, "mine"));  // the player's own whisper
    EXPECT_EQ(posts->count(2643), 1);
    EXPECT_FALSE(chat->hasNewWhisper(kMe));
    post(chatRecord(1, kB, -1, "public"));  // not a whisper
    EXPECT_FALSE(chat->hasNewWhisper(kB));

    // With a guid only that partner's mark is removed, without one all marks are. A was the only
    // unread partner, so none is left, and the next whisper from A is announced again.
    chat->resetWhipserFlag(kA);
    EXPECT_FALSE(chat->hasNewWhisper());
    post(chatRecord(3, kA, kMe, "three"));
    EXPECT_EQ(posts->count(2643), 2);
    post(chatRecord(3, kB, kMe, "b"));
    EXPECT_EQ(posts->count(2643), 3);
    chat->resetWhipserFlag();
    EXPECT_FALSE(chat->hasNewWhisper());
}

TEST_F(ChatStoreTest, MissingLinesGiveTheEmptyLine) {
    chat->pushChatMsg(line(0));
    // A lookup that fails gives a line with sequence -1, never a null, so callers have to test the
    // sequence. Both numbers lie outside what the channel holds.
    for (int sequence : {-5, 99}) {
        const SChatMsgMeta& empty = chat->getMsgData(0, sequence);
        EXPECT_EQ(empty.sequence, -1);
        // The unary + makes a copy of the field, so EXPECT_EQ binds its reference to a temporary
        // and not to a member of the record.
        EXPECT_EQ(+empty.msg.channel, -1);
        EXPECT_EQ(+empty.msg.linkId, -1);
        EXPECT_EQ(+empty.msg.extraValue, -1);
        EXPECT_EQ(+empty.msg.head.usType, 1600);
        EXPECT_EQ(str(empty.msg.text), "");
    }
    EXPECT_EQ(chat->getMsgData(2, 0).sequence, -1);
}

TEST_F(ChatStoreTest, ClearKeepsTheSequenceAndTheUnreadPartners) {
    post(chatRecord(3, kA, kMe, "w"));
    chat->pushChatMsg(line(1));
    const int last = chat->pushChatMsg(line(2));
    // With a channel, clear empties that one; without, it empties all. Neither restarts the
    // numbering. If numbers were reused, a channel and sequence remembered from an earlier 2635
    // could lead to a different line.
    chat->clear(1);
    EXPECT_EQ(chat->getSpecifyMsgCount(1), 0);
    EXPECT_EQ(chat->getSpecifyMsgCount(2), 1);
    chat->clear();
    EXPECT_EQ(chat->getMsgTotalCount(), 0);
    EXPECT_TRUE(chat->hasNewWhisper(kA));
    EXPECT_EQ(chat->pushChatMsg(line(1)), last + 1);

    // A new login clears the lines through the hub, and the numbering goes on.
    hub->clear();
    EXPECT_EQ(chat->getMsgTotalCount(), 0);
    EXPECT_EQ(chat->pushChatMsg(line(1)), last + 2);
}

TEST_F(ChatStoreTest, TextsAreStoredBoundedAndTerminated) {
    MSG_CHAT_MESSAGE full = line(1);
    // The three fields are filled to the last byte, without a terminator. The store must give up
    // the last byte for one: 64 bytes keep 63 characters, 256 keep 255.
    std::memset(full.senderName, 'n', sizeof(full.senderName));
    std::memset(full.receiverName, 'r', sizeof(full.receiverName));
    std::memset(full.text, 't', sizeof(full.text));
    const int s = chat->pushChatMsg(full);
    const MSG_CHAT_MESSAGE& kept = chat->getMsgData(1, s).msg;
    EXPECT_EQ(str(kept.senderName), std::string(63, 'n'));
    EXPECT_EQ(str(kept.receiverName), std::string(63, 'r'));
    EXPECT_EQ(str(kept.text), std::string(255, 't'));

    Rec r = chatRecord(1, kB, -1, "");
    // Overwrites the text up to the very end of the 436-byte record, so no terminator follows in
    // the buffer either.
    std::memset(r.b.data() + 180, 'w', 256);
    post(r);
    const std::vector<SChatMsgMeta>& lines = chat->getMsgList(1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(str(lines[1].msg.text), std::string(255, 'w'));
    EXPECT_EQ(str(lines[1].msg.senderName), "Sender");
    EXPECT_EQ(+lines[1].msg.senderQelId, kB + 1000);
}

TEST_F(ChatStoreTest, ChatRecordsAreReadOnlyAsFarAsTheyGo) {
    // The buffer ends inside the receiver's name: the rest stays empty.
    post(chatRecord(2, kA, -1, "lost").cut(120));
    // The receiver's name starts at 116, so a cut at 120 leaves 4 of its bytes, "Rece".
    ASSERT_EQ(chat->getSpecifyMsgCount(2), 1);
    const MSG_CHAT_MESSAGE& cut = chat->getMsgList(2)[0].msg;
    EXPECT_EQ(str(cut.senderName), "Sender");
    EXPECT_EQ(str(cut.receiverName), "Rece");
    EXPECT_EQ(str(cut.text), "");

    // The head claims less than the buffer holds: only the claimed bytes count.
    Rec shortHead = chatRecord(4, kA, -1, "beyond");
    // 180 is the offset at which the text starts, so none of "beyond" lies within the claimed
    // length although all of it is in the buffer.
    shortHead.i16(0, 180);
    post(shortHead);
    ASSERT_EQ(chat->getSpecifyMsgCount(4), 1);
    EXPECT_EQ(str(chat->getMsgList(4)[0].msg.text), "");

    // Too short to hold the names: dropped.
    engine::Log::clear();
    // 40 bytes end before the first name at 52. Unlike the cut inside a name, this stores no line
    // and is logged.
    post(chatRecord(1, kA, -1, "x").cut(40));
    EXPECT_EQ(chat->getSpecifyMsgCount(1), 0);
    EXPECT_TRUE(engine::Log::contains("ChatMsgDataMgr::onRecvChatMsg() short record"));
    const int before = posts->count(2635);
    // A post without a record must be ignored: it stores no line and so posts no 2635.
    engine::Notifier::get().post("1600", nullptr);
    EXPECT_EQ(posts->count(2635), before);
}

TEST_F(ChatStoreTest, ReleasedStoreStopsObservingAndComesBackFresh) {
    chat->pushChatMsg(line(1));
    EXPECT_EQ(engine::Notifier::get().observerCount("1600"), 1);
    ChatMsgDataMgr::releaseInstance();
    EXPECT_EQ(engine::Notifier::get().observerCount("1600"), 0);
    EXPECT_EQ(engine::Notifier::get().observerCount("1670"), 2);  // the alliance controller and the recorder
    // The old pointer is dead after releaseInstance and has to be replaced. The new store numbers
    // from 0, whereas clear lets the numbering go on.
    chat = ChatMsgDataMgr::getInstance();
    EXPECT_EQ(chat->getMsgTotalCount(), 0);
    EXPECT_EQ(chat->nextSequence(), 0);
    EXPECT_EQ(engine::Notifier::get().observerCount("1600"), 1);
}

}  // namespace
}  // namespace allytest
