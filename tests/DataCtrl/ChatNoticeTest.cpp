// The system lines the chat store makes from game broadcasts: which records
// give a line, its kind and channel, and the field mapping the chat
// formatter reads; texts cut to their fields; records too short ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataCtrl/ConsortiaTestFixture.h"

namespace allytest {
namespace {

// Follows the stored lines through the recorded 2635 posts, whose payloads give channel and
// sequence, instead of listing channels. Lines of different channels thus come out in the order
// they were stored.
class ChatNoticeTest : public AllyTest {
protected:
    // The lines stored by the posts since the last call, in order.
    std::vector<MSG_CHAT_MESSAGE> newLines() {
        std::vector<MSG_CHAT_MESSAGE> out;
        const auto& all = posts->all[2635];
        // seen is kept between calls, so each call returns just the lines added since the last. A
        // line must still be in its channel when it is looked up here; one already dropped for
        // capacity would come back as the empty line.
        for (; seen < all.size(); ++seen) {
            const SChatMsgMeta& meta = chat->getMsgData(payloadInt(all[seen], 0), payloadInt(all[seen], 4));
            out.push_back(meta.msg);
        }
        return out;
    }
    // Exactly one new line.
    MSG_CHAT_MESSAGE onlyLine() {
        std::vector<MSG_CHAT_MESSAGE> lines = newLines();
        EXPECT_EQ(lines.size(), 1u);
        // With no line the caller gets a default record, so its checks fail normally instead of
        // reading from an empty vector.
        return lines.empty() ? MSG_CHAT_MESSAGE() : lines[0];
    }
    size_t seen = 0;
};

// The record has three entries of 9 bytes from offset 12: the card id, and 4 bytes further a
// 16-bit number. Entries not given get the id -1.
Rec cardsDrawn(int64_t guid, const std::vector<std::pair<int, int>>& cards, const char* name) {
    Rec r(1519, 80);
    r.i64(4, guid).text(43, name);
    for (size_t i = 0; i < 3; ++i) {
        const std::pair<int, int> card = i < cards.size() ? cards[i] : std::make_pair(-1, 0);
        r.i32(12 + i * 9, card.first).i16(16 + i * 9, card.second);
    }
    return r;
}

TEST_F(ChatNoticeTest, RareCardsDrawnAreAnnouncedPerEntry) {
    // Three entries give two lines. 201 is announced as a card, with its id as linkId. 202 gives
    // nothing. 203 carries the number 3 and gives a line of kind 1012, with the card's type as
    // linkId and the 3 as receiverGuid.
    post(cardsDrawn(44, {{201, 0}, {202, 0}, {203, 3}}, "Drawer"));
    const std::vector<MSG_CHAT_MESSAGE> lines = newLines();
    ASSERT_EQ(lines.size(), 2u);
    const MSG_CHAT_MESSAGE& card = lines[0];
    EXPECT_EQ(+card.linkKind, 1011);
    EXPECT_EQ(+card.channel, 5);
    EXPECT_EQ(+card.linkId, 201);
    EXPECT_EQ(+card.senderGuid, 44);
    EXPECT_EQ(+card.receiverGuid, 0);
    EXPECT_EQ(+card.senderQelId, 0);
    EXPECT_EQ(str(card.senderName), "Drawer");
    const MSG_CHAT_MESSAGE& crystals = lines[1];
    EXPECT_EQ(+crystals.linkKind, 1012);
    EXPECT_EQ(+crystals.linkId, 4);  // the card's type
    EXPECT_EQ(+crystals.receiverGuid, 3);
    EXPECT_EQ(+crystals.senderGuid, 44);
    EXPECT_EQ(chat->getSpecifyMsgCount(0), 2);  // channel 5 is filed under 0

    // 202 now carries a 5 and still gives no line, so the number alone does not cause an
    // announcement.
    post(cardsDrawn(kMe, {{-1, 0}, {999, 0}, {202, 5}}, "Me"));  // none rare, an unknown card
    EXPECT_TRUE(newLines().empty());
}

TEST_F(ChatNoticeTest, GemAndCardMergesNeedTheAnnounceFlag) {
    // The same record is posted twice and only the flag at 12 differs, so the flag alone decides
    // whether a line is made. The -2 at 56 is 32 bits wide and must not turn into 4294967294 in
    // the 64-bit receiverGuid.
    Rec gems(1531, 60);
    gems.i32(4, 7001).i32(12, 0).i64(16, 45).text(24, "Jeweller").i32(56, -2);
    post(gems);
    EXPECT_TRUE(newLines().empty());
    gems.i32(12, 1);
    post(gems);
    const MSG_CHAT_MESSAGE gem = onlyLine();
    EXPECT_EQ(+gem.linkKind, 1003);
    EXPECT_EQ(+gem.channel, 5);
    EXPECT_EQ(+gem.linkId, 7001);
    EXPECT_EQ(+gem.senderGuid, 45);
    EXPECT_EQ(+gem.receiverGuid, -2);  // widened with its sign
    EXPECT_EQ(str(gem.senderName), "Jeweller");

    Rec merge(1526, 64);
    // Here the flag is the last field, at 60. 123456789012 does not fit 32 bits, so a narrowed
    // copy would show in senderQelId.
    merge.i64(4, 46).i64(12, 123456789012LL).text(20, "Merger").i32(52, 201).i32(56, -9).i32(60, 0);
    post(merge);
    EXPECT_TRUE(newLines().empty());
    merge.i32(60, 1);
    post(merge);
    const MSG_CHAT_MESSAGE card = onlyLine();
    EXPECT_EQ(+card.linkKind, 1013);
    EXPECT_EQ(+card.linkId, 201);
    EXPECT_EQ(+card.senderGuid, 46);
    EXPECT_EQ(+card.senderQelId, 123456789012LL);
    EXPECT_EQ(+card.receiverGuid, -9);
    EXPECT_EQ(str(card.senderName), "Merger");
}

TEST_F(ChatNoticeTest, MembershipChangesByOperation) {
    struct Case {
        int operation;
        int channel;  // -1: no line
    };
    // Operation 1 goes to channel 0, 0 and 2 go to channel 2, and 3 gives no line. The operation
    // itself is passed on as linkId.
    const Case cases[] = {{0, 2}, {1, 0}, {2, 2}, {3, -1}};
    for (const Case& c : cases) {
        // A job of 200 would become -56 if the byte were read as signed.
        post(Rec(1568, 40).i64(4, 31).i32(12, c.operation).u8(20, 200).text(22, "Ann"));
        const std::vector<MSG_CHAT_MESSAGE> lines = newLines();
        if (c.channel < 0) {
            EXPECT_TRUE(lines.empty()) << c.operation;
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << c.operation;
        EXPECT_EQ(+lines[0].linkKind, 1005);
        EXPECT_EQ(+lines[0].channel, c.channel) << c.operation;
        EXPECT_EQ(+lines[0].linkId, c.operation);
        EXPECT_EQ(+lines[0].senderGuid, 200);  // the job, widened without sign
        EXPECT_EQ(str(lines[0].text), "Ann");
    }

    // The name runs to the end of the record, so 300 characters arrive, and the 256-byte text
    // field keeps 255 of them.
    Rec longName(1568, 22 + 300);
    longName.i32(12, 0).text(22, std::string(300, 'L').c_str());
    post(longName);
    EXPECT_EQ(str(onlyLine().text), std::string(255, 'L'));
}

TEST_F(ChatNoticeTest, FleetJumpNoticesByType) {
    struct Case {
        int type;
        int64_t guid;
        int expected;  // -1: no line
    };
    // Type 2 is resolved by the guid: the player's own gives 0, another's gives 1. Types 0 and 1
    // are passed on as they are; each is paired here with the guid for which type 2 would give the
    // opposite, which shows that the guid plays no part for them. Type 3 gives no line.
    const Case cases[] = {{2, kMe, 0}, {2, 77, 1}, {0, 77, 0}, {1, kMe, 1}, {3, 77, -1}};
    for (const Case& c : cases) {
        post(Rec(1445, 48).i32(4, c.type).i64(8, c.guid).text(16, "Pilot"));
        const std::vector<MSG_CHAT_MESSAGE> lines = newLines();
        if (c.expected < 0) {
            EXPECT_TRUE(lines.empty()) << c.type;
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << c.type;
        EXPECT_EQ(+lines[0].linkKind, 1008);
        EXPECT_EQ(+lines[0].channel, 2);
        EXPECT_EQ(+lines[0].linkId, c.expected) << c.type << " " << c.guid;
        EXPECT_EQ(+lines[0].senderGuid, c.guid);
        EXPECT_EQ(+lines[0].senderQelId, 1);
        EXPECT_EQ(str(lines[0].senderName), "Pilot");
    }
}

TEST_F(ChatNoticeTest, AllianceFoundedUpgradedAndItsEvents) {
    // A guid of -1 gives no line, even though the record is complete and has a name.
    post(Rec(1657, 44).i64(4, -1).text(12, "Nobody"));
    EXPECT_TRUE(newLines().empty());
    post(Rec(1657, 44).i64(4, 600).text(12, "Vanguard"));
    const MSG_CHAT_MESSAGE founded = onlyLine();
    EXPECT_EQ(+founded.linkKind, 1004);
    EXPECT_EQ(+founded.channel, 5);
    EXPECT_EQ(+founded.receiverGuid, 600);
    // This -1 is set by the handler, as the constructor leaves senderGuid at 0.
    EXPECT_EQ(+founded.senderGuid, -1);
    EXPECT_EQ(str(founded.senderName), "Vanguard");

    // The byte at 16 is the last of the 17-byte record, and 250 would read as -6 if signed. The 90
    // at 12 does not reach linkId, which stays 0.
    post(Rec(1595, 17).i32(12, 90).u8(16, 250));
    const MSG_CHAT_MESSAGE upgraded = onlyLine();
    EXPECT_EQ(+upgraded.linkKind, 1007);
    EXPECT_EQ(+upgraded.channel, 2);
    EXPECT_EQ(+upgraded.linkId, 0);
    EXPECT_EQ(+upgraded.senderGuid, 250);

    Rec event(1658, 60);
    event.i32(4, 6).i64(8, 81).text(16, "Herald").i64(48, 82).i32(56, -4);
    post(event);
    const MSG_CHAT_MESSAGE e = onlyLine();
    EXPECT_EQ(+e.linkKind, 1006);
    EXPECT_EQ(+e.channel, 2);
    EXPECT_EQ(+e.linkId, 6);
    EXPECT_EQ(+e.senderGuid, 81);
    EXPECT_EQ(+e.receiverGuid, 82);
    EXPECT_EQ(+e.senderQelId, -4);
    EXPECT_EQ(str(e.senderName), "Herald");
}

TEST_F(ChatNoticeTest, MatchPirateAndLotteryBroadcasts) {
    // A record of 4 bytes is enough, since the line takes nothing from it.
    post(Rec(1454, 4));
    const MSG_CHAT_MESSAGE match = onlyLine();
    EXPECT_EQ(+match.linkKind, 1002);
    EXPECT_EQ(+match.channel, 5);
    EXPECT_EQ(+match.linkId, -1);  // the constructor's values stay
    EXPECT_EQ(+match.senderGuid, 0);

    Rec pirate(1670, 52);
    // The two guids are easily swapped: the one at 4 goes to senderQelId, the one at 12 to
    // senderGuid.
    pirate.i64(4, 31).i64(12, 64).text(20, "Rook");
    post(pirate);
    const MSG_CHAT_MESSAGE p = onlyLine();
    EXPECT_EQ(+p.linkKind, 1014);
    EXPECT_EQ(+p.channel, 2);
    EXPECT_EQ(+p.linkId, -1);
    EXPECT_EQ(+p.senderQelId, 31);
    EXPECT_EQ(+p.senderGuid, 64);
    EXPECT_EQ(str(p.senderName), "Rook");

    post(Rec(1083, 40));
    EXPECT_TRUE(newLines().empty());
}

TEST_F(ChatNoticeTest, BuildersWithoutAMessage) {
    // The handler is called directly, not through the notifier, and the message has the id 0. The
    // ints at 4 and 8 are joined into the text with a semicolon.
    SMessage* fight = SMessage::createWithData(0, Rec(1001, 12).i32(4, 3).i32(8, -7).b.data(), 12);
    chat->onFightBeginMsg(fight);
    const MSG_CHAT_MESSAGE f = onlyLine();
    EXPECT_EQ(+f.linkKind, 1001);
    EXPECT_EQ(+f.channel, 5);
    EXPECT_EQ(str(f.text), "3;-7");

    // 1000 is a special case with its own kind, 1010, and no linkId. For 42 the kind is 1009 and
    // the award is the linkId.
    for (int award : {1000, 42}) {
        SMessage* msg = SMessage::createWithData(0, Rec(1009, 8).i32(4, award).b.data(), 8);
        chat->onEctypeAwardMsg(msg);
        const MSG_CHAT_MESSAGE a = onlyLine();
        EXPECT_EQ(+a.linkKind, award == 1000 ? 1010 : 1009);
        EXPECT_EQ(+a.channel, 0);
        EXPECT_EQ(+a.linkId, award == 1000 ? -1 : 42);
    }
}

TEST_F(ChatNoticeTest, NamesAreCutToTheirFieldsAndRecordsReadToTheirEnd) {
    // Three different limits end a name. Here it is the destination: 100 characters are in the
    // record, but senderName holds 63 and a terminator.
    Rec jump(1445, 16 + 100);
    jump.i32(4, 0).i64(8, 5).text(16, std::string(100, 'p').c_str());
    post(jump);
    EXPECT_EQ(str(onlyLine().senderName), std::string(63, 'p'));

    // A name running to the end of the record without a terminator.
    Rec founded(1657, 20);
    founded.i64(4, 9).text(12, "Atlantis");
    post(founded);
    EXPECT_EQ(str(onlyLine().senderName), "Atlantis");

    // A fixed name field read no further than its width.
    Rec pirate(1670, 60);
    pirate.i64(4, 1).i64(12, 2).text(20, std::string(40, 'q').c_str());
    post(pirate);
    EXPECT_EQ(str(onlyLine().senderName), std::string(32, 'q'));
}

TEST_F(ChatNoticeTest, RecordsTooShortGiveNoLine) {
    struct Case {
        int id;
        size_t size;
        const char* method;
    };
    // Several sizes stop right at the last field needed: 1526 has its flag at 60 and gets 60
    // bytes, 1595 has its byte at 16 and gets 16, and 1670 lacks one byte of the 52 its name field
    // ends at.
    const Case cases[] = {
        {1519, 30, "onCommanderCardMsg"},
        {1526, 60, "onUnionCommanderCardBROMsg"},
        {1531, 56, "onRespCommanderUnionStone"},
        {1657, 10, "onRespCreateConsortiaNotice"},
        {1595, 16, "onRespConsortiaUpgradeComplete"},
        {1568, 20, "onRespOperateConsortiaBro"},
        {1658, 56, "onRespConsortiaEventBroadcast"},
        {1445, 12, "onRespJumpShipTeamNotice"},
        {1670, 51, "onMSG_RESP_PIRATEFIGHTBRO"},
    };
    for (const Case& c : cases) {
        // Cleared for each record, so an entry from an earlier case cannot satisfy the check.
        engine::Log::clear();
        Rec r(c.id, c.size);
        // For 1445 this is type 1, which does give a line when the record is complete.
        r.i32(4, 1);
        post(r);
        EXPECT_TRUE(engine::Log::contains(std::string("ChatMsgDataMgr::") + c.method + "() short record"))
            << c.id;
    }
    EXPECT_TRUE(newLines().empty());
    EXPECT_EQ(chat->getMsgTotalCount(), 0);
}

}  // namespace
}  // namespace allytest
