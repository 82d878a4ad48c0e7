// The friend, mail and battle-report records: size and id written by the
// constructor, and the offsets of the fields the handlers and screens read.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "DataCtrl/FriendRecords.h"
#include "DataCtrl/MailRecords.h"
#include "DataCtrl/ReportRecords.h"

namespace {

// Pins the memory layout of the friend, mail and battle-report records, which are read as raw
// bytes, so a moved field would silently give wrong values. The helper default-constructs a record
// and compares its sizeof, and the size and id its constructor wrote into the first four bytes,
// with literal numbers. One test runs it for the response records, and the other walks a table of
// offsetof values that also covers the nested entry types. The expected numbers are written out
// rather than derived from the structs, so a change to a struct cannot change the expectation
// along with it.
template <class R>
void expectHead(int size, int id) {
    // Default construction is the thing under test: the constructor alone has to fill in the head,
    // since nothing is assigned here before the bytes are read.
    R rec;
    // Unsigned bytes keep the shifts below free of sign extension. Size 858 is stored as 0x5A,
    // 0x03 and reads back as 90 + 3 * 256; a low byte of 0x80 or more in a signed char would turn
    // the result negative.
    unsigned char b[4];
    std::memcpy(b, &rec, 4);
    // Checked apart from the stored size, because either can go wrong alone: a new field changes
    // sizeof, while a wrong constant in the constructor changes only the head. The id is streamed
    // since every instantiation fails on the same source lines.
    EXPECT_EQ(static_cast<int>(sizeof(R)), size) << id;
    // Both numbers are little-endian 16-bit values, size first and id second, the same order in
    // which the record builders and idOf() treat a record.
    EXPECT_EQ(b[0] | (b[1] << 8), size) << id;
    EXPECT_EQ(b[2] | (b[3] << 8), id) << id;
}

}  // namespace

// Several sizes are odd, such as 73 and 3399. A struct's size is a multiple of its alignment, so
// these hold only while the records are packed to one byte; ordinary alignment would pad the
// 73-byte record, which carries a 64-bit guid.
TEST(FriendRecords, HeadsAndSizes) {
    // A full page is 12 bytes of head and counters plus 9 entries of 94 bytes: 12 + 846 = 858.
    expectHead<MSG_RESP_FRIENDLIST>(858, 1606);
    expectHead<MSG_RESP_FRIENDLEVEL>(908, 1618);
    expectHead<MSG_RESP_ADDFRIEND>(8, 1602);
    expectHead<MSG_RESP_DELFRIEND>(12, 1604);
    expectHead<MSG_RESP_FRIENDINFO>(44, 1616);
    expectHead<MSG_RESP_ADDFRIENDAUTH>(73, 1619);
    expectHead<MSG_RESP_FRIENDPASSAUTH>(52, 1621);
    expectHead<MSG_RESP_USERINFO>(184, 1624);
    expectHead<MSG_RESP_SOCIAL_SERACH_PLAYER>(8, 1630);
    // Just the fixed front of a mail page. The mail headers follow it at 322 bytes each, so a page
    // of two mails is 12 + 644 = 656 bytes long and sizeof must not be taken as its length.
    expectHead<MSG_RESP_EMAILINFO>(12, 1609);
    // The text starts at 16 and the attachments at 272, and ten slots of 16 bytes end the record
    // at 432.
    expectHead<MSG_RESP_READEMAIL>(432, 1612);
    expectHead<MSG_RESP_EMAILGOODS>(16, 1614);
    expectHead<MSG_RESP_FIGHTRESULT>(3399, 1415);
    expectHead<MSG_RESP_SHIPTEAMDIE>(3316, 1966);
}

// Complements the size check, which cannot notice two fields of equal width being swapped.
TEST(FriendRecords, FieldOffsets) {
    struct Case {
        const char* field;
        size_t offset, expected;
    };
    // Neighbouring rows can be checked against each other. In the fight result the two kill blocks
    // start 860 bytes apart (32, 892, then exp at 1752), the two loss blocks 60 apart and the two
    // user blocks 88 apart. The report id sits at the odd offset 3291 and fills 8 bytes up to the
    // replay address at 3299, whose 100 bytes end the record at 3399. When a field is added, its
    // row belongs here and the later offsets of that record have to be revisited.
    const Case cases[] = {
        {"FriendChatUserInfo.guid", offsetof(FriendChatUserInfo, guid), 72},
        {"FriendChatUserInfo.online", offsetof(FriendChatUserInfo, online), 80},
        {"FriendChatUserInfo.headId", offsetof(FriendChatUserInfo, headId), 82},
        {"MSG_RESP_FRIENDLIST.totalFriends", offsetof(MSG_RESP_FRIENDLIST, totalFriends), 10},
        {"MSG_RESP_FRIENDLIST.entries", offsetof(MSG_RESP_FRIENDLIST, entries), 12},
        {"MSG_RESP_FRIENDINFO.fighting", offsetof(MSG_RESP_FRIENDINFO, fighting), 36},
        {"MSG_RESP_ADDFRIENDAUTH.guid", offsetof(MSG_RESP_ADDFRIENDAUTH, guid), 8},
        {"MSG_RESP_ADDFRIENDAUTH.name", offsetof(MSG_RESP_ADDFRIENDAUTH, name), 24},
        {"MSG_RESP_ADDFRIENDAUTH.level", offsetof(MSG_RESP_ADDFRIENDAUTH, level), 64},
        {"MSG_RESP_ADDFRIENDAUTH.announce", offsetof(MSG_RESP_ADDFRIENDAUTH, announce), 72},
        {"MSG_RESP_FRIENDPASSAUTH.name", offsetof(MSG_RESP_FRIENDPASSAUTH, name), 20},
        {"MSG_RESP_USERINFO.name", offsetof(MSG_RESP_USERINFO, name), 20},
        {"MSG_RESP_USERINFO.allianceName", offsetof(MSG_RESP_USERINFO, allianceName), 52},
        {"MSG_RESP_USERINFO.value84", offsetof(MSG_RESP_USERINFO, value84), 84},
        {"MSG_RESP_USERINFO.peaceEnd", offsetof(MSG_RESP_USERINFO, peaceEnd), 96},
        {"MSG_RESP_USERINFO.secondId", offsetof(MSG_RESP_USERINFO, secondId), 104},
        {"MSG_RESP_USERINFO.counter112", offsetof(MSG_RESP_USERINFO, counter112), 112},
        {"MSG_RESP_USERINFO.rankLevel", offsetof(MSG_RESP_USERINFO, rankLevel), 115},
        {"MSG_RESP_USERINFO.value116", offsetof(MSG_RESP_USERINFO, value116), 116},
        {"MSG_RESP_USERINFO.allianceId", offsetof(MSG_RESP_USERINFO, allianceId), 120},
        {"MSG_RESP_USERINFO.headId", offsetof(MSG_RESP_USERINFO, headId), 168},
        {"MSG_RESP_USERINFO.offlineSeconds", offsetof(MSG_RESP_USERINFO, offlineSeconds), 170},
        {"MSG_RESP_USERINFO.value179", offsetof(MSG_RESP_USERINFO, value179), 179},
        {"MSG_RESP_USERINFO.allianceFlag", offsetof(MSG_RESP_USERINFO, allianceFlag), 183},
        {"SearchPlayerInfo.level", offsetof(SearchPlayerInfo, level), 36},
        {"SearchPlayerInfo.guid", offsetof(SearchPlayerInfo, guid), 44},
        {"MSG_RESP_EMAILINFO_TEMP.sendTime", offsetof(MSG_RESP_EMAILINFO_TEMP, sendTime), 64},
        {"MSG_RESP_EMAILINFO_TEMP.senderGuid", offsetof(MSG_RESP_EMAILINFO_TEMP, senderGuid), 80},
        {"MSG_RESP_EMAILINFO_TEMP.mailId", offsetof(MSG_RESP_EMAILINFO_TEMP, mailId), 88},
        {"MSG_RESP_EMAILINFO_TEMP.kind", offsetof(MSG_RESP_EMAILINFO_TEMP, kind), 104},
        {"MSG_RESP_EMAILINFO_TEMP.readFlag", offsetof(MSG_RESP_EMAILINFO_TEMP, readFlag), 105},
        {"MSG_RESP_EMAILINFO_TEMP.module", offsetof(MSG_RESP_EMAILINFO_TEMP, module), 107},
        {"MSG_RESP_EMAILINFO_TEMP.allianceId", offsetof(MSG_RESP_EMAILINFO_TEMP, allianceId), 116},
        {"MSG_RESP_EMAILINFO_TEMP.attachLeft", offsetof(MSG_RESP_EMAILINFO_TEMP, attachLeft), 108},
        {"MSG_RESP_EMAILINFO_TEMP.senderHeadId", offsetof(MSG_RESP_EMAILINFO_TEMP, senderHeadId), 112},
        {"MSG_RESP_EMAILINFO_TEMP.allianceName", offsetof(MSG_RESP_EMAILINFO_TEMP, allianceName), 124},
        {"MSG_RESP_EMAILINFO_TEMP.allianceFlag", offsetof(MSG_RESP_EMAILINFO_TEMP, allianceFlag), 156},
        {"MSG_RESP_EMAILINFO_TEMP.slots", offsetof(MSG_RESP_EMAILINFO_TEMP, slots), 161},
        {"MSG_RESP_EMAILINFO_TEMP.reportSide", offsetof(MSG_RESP_EMAILINFO_TEMP, reportSide), 321},
        {"MSG_RESP_READEMAIL_TEMP.shortCount", offsetof(MSG_RESP_READEMAIL_TEMP, shortCount), 12},
        {"MSG_RESP_READEMAIL_TEMP.slotId", offsetof(MSG_RESP_READEMAIL_TEMP, slotId), 14},
        {"MSG_RESP_EMAILINFO.filter", offsetof(MSG_RESP_EMAILINFO, filter), 8},
        {"MSG_RESP_READEMAIL.attachCount", offsetof(MSG_RESP_READEMAIL, attachCount), 12},
        {"MSG_RESP_READEMAIL.text", offsetof(MSG_RESP_READEMAIL, text), 16},
        {"MSG_RESP_READEMAIL.slots", offsetof(MSG_RESP_READEMAIL, slots), 272},
        {"MSG_RESP_EMAILGOODS.slotId", offsetof(MSG_RESP_EMAILGOODS, slotId), 12},
        {"FightTotalKill.shotDown", offsetof(FightTotalKill, shotDown), 18},
        {"FightTotalKill.allianceName", offsetof(FightTotalKill, allianceName), 54},
        {"FightTotalExp.commanderLevel", offsetof(FightTotalExp, commanderLevel), 22},
        {"FightRobResource.amounts", offsetof(FightRobResource, amounts), 12},
        {"FightUserInfo.name", offsetof(FightUserInfo, name), 24},
        {"FightUserInfo.allianceName", offsetof(FightUserInfo, allianceName), 56},
        {"MSG_RESP_FIGHTRESULT.galaxyId", offsetof(MSG_RESP_FIGHTRESULT, galaxyId), 6},
        {"MSG_RESP_FIGHTRESULT.result", offsetof(MSG_RESP_FIGHTRESULT, result), 14},
        {"MSG_RESP_FIGHTRESULT.attackerLeft", offsetof(MSG_RESP_FIGHTRESULT, attackerLeft), 28},
        {"MSG_RESP_FIGHTRESULT.attackerKills", offsetof(MSG_RESP_FIGHTRESULT, attackerKills), 32},
        {"MSG_RESP_FIGHTRESULT.defenderKills", offsetof(MSG_RESP_FIGHTRESULT, defenderKills), 892},
        {"MSG_RESP_FIGHTRESULT.exp", offsetof(MSG_RESP_FIGHTRESULT, exp), 1752},
        {"MSG_RESP_FIGHTRESULT.robbed", offsetof(MSG_RESP_FIGHTRESULT, robbed), 2472},
        {"MSG_RESP_FIGHTRESULT.attackerLoss", offsetof(MSG_RESP_FIGHTRESULT, attackerLoss), 2912},
        {"MSG_RESP_FIGHTRESULT.defenderLoss", offsetof(MSG_RESP_FIGHTRESULT, defenderLoss), 2972},
        {"MSG_RESP_FIGHTRESULT.awards", offsetof(MSG_RESP_FIGHTRESULT, awards), 3032},
        {"MSG_RESP_FIGHTRESULT.attacker", offsetof(MSG_RESP_FIGHTRESULT, attacker), 3112},
        {"MSG_RESP_FIGHTRESULT.defender", offsetof(MSG_RESP_FIGHTRESULT, defender), 3200},
        {"MSG_RESP_FIGHTRESULT.fightType", offsetof(MSG_RESP_FIGHTRESULT, fightType), 3288},
        {"MSG_RESP_FIGHTRESULT.stars", offsetof(MSG_RESP_FIGHTRESULT, stars), 3290},
        {"MSG_RESP_FIGHTRESULT.reportId", offsetof(MSG_RESP_FIGHTRESULT, reportId), 3291},
        {"MSG_RESP_FIGHTRESULT.replayUrl", offsetof(MSG_RESP_FIGHTRESULT, replayUrl), 3299},
        {"SHIPTEAMDIE_TEMP.name", offsetof(SHIPTEAMDIE_TEMP, name), 6},
        {"SHIPTEAMDIE_TEMP.losses", offsetof(SHIPTEAMDIE_TEMP, losses), 38},
        {"MSG_RESP_SHIPTEAMDIE.count", offsetof(MSG_RESP_SHIPTEAMDIE, count), 12},
        {"MSG_RESP_SHIPTEAMDIE.entries", offsetof(MSG_RESP_SHIPTEAMDIE, entries), 16},
    };
    // EXPECT keeps the loop going, so one run names every shifted field; within a record, the
    // lowest failing offset lies closest to the change.
    for (const Case& c : cases) EXPECT_EQ(c.offset, c.expected) << c.field;
}
