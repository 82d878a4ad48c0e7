/*
 * Checks the msgfield helpers on plain byte buffers: integers stored low byte first at any
 * alignment, the four-byte head with a record's size and id, and text fields cut or zero-filled to
 * their width. Raw bytes are compared as well as values read back, so matching mistakes in a
 * writer and its reader would still show.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "NetCenter/MsgHead.h"

using namespace msgfield;

TEST(MsgField, ValuesReadBackAtEveryOffsetLowByteFirst) {
    struct Case {
        int64_t value;
        const char* name;
    };
    // The pattern has eight different bytes, so any swapped pair shows; the last value fails if
    // the low half is sign-extended into the high half.
    const Case cases[] = {{0x0102030405060708LL, "pattern"},
                          {-1, "minus one"},
                          {INT64_MIN, "min"},
                          {INT64_MAX, "max"},
                          {0x00000000FFFFFFFFLL, "high half zero"}};
    for (const Case& c : cases) {
        // Offsets 0 to 7 cover every alignment of an 8-byte value.
        for (int offset = 0; offset < 8; ++offset) {
            unsigned char buf[32] = {};
            EXPECT_EQ(write64(buf + offset, c.value), 8);
            EXPECT_EQ(read64(buf + offset), c.value) << c.name << " at offset " << offset;
            EXPECT_EQ(buf[offset], static_cast<unsigned char>(c.value & 0xFF)) << c.name;
            EXPECT_EQ(buf[offset + 7],
                      static_cast<unsigned char>((static_cast<uint64_t>(c.value) >> 56) & 0xFF));
        }
    }
    for (int offset = 0; offset < 4; ++offset) {
        unsigned char buf[16] = {};
        EXPECT_EQ(write32(buf + offset, -123456789), 4);
        EXPECT_EQ(read32(buf + offset), -123456789);
        EXPECT_EQ(write16(buf + offset, 0x1234), 2);
        EXPECT_EQ(buf[offset], 0x34);
        EXPECT_EQ(buf[offset + 1], 0x12);
        EXPECT_EQ(read16(buf + offset), 0x1234);
        // The same two bytes read as 65534 unsigned and as 65534 - 65536 = -2 signed.
        EXPECT_EQ(write16(buf + offset, 0xFFFE), 2);
        EXPECT_EQ(read16(buf + offset), -2);
        EXPECT_EQ(readU16(buf + offset), 0xFFFE);
        EXPECT_EQ(write8(buf + offset, 0x1FF), 1);
        EXPECT_EQ(buf[offset], 0xFF);
    }
}

TEST(MsgField, GuidAtOffsetFiveOfALoginReplyReadsAsAligned) {
    // The game server's login reply: head, i8 result at 4, u64 guid at 5.
    unsigned char reply[13] = {};
    // 13 is 4 head bytes, 1 result byte and 8 guid bytes.
    writeHead(reply, 13, 505);
    write8(reply + 4, 0);
    write64(reply + 5, 0x7766554433221100LL);
    int64_t aligned = 0;
    // memcpy reads the unaligned guid in host byte order, so this comparison expects a
    // little-endian host.
    std::memcpy(&aligned, reply + 5, 8);
    EXPECT_EQ(read64(reply + 5), aligned);
    EXPECT_EQ(read64(reply + 5), 0x7766554433221100LL);
    EXPECT_EQ(headSize(reply), 13);
    EXPECT_EQ(headId(reply), 505);
}

TEST(MsgField, TextFieldsKeepTheirTerminatorAndStopAtTheirWidth) {
    char field[32];
    // Filling with x first proves that putText() itself writes the terminator and the zeros.
    std::memset(field, 'x', sizeof(field));
    const char* name31 = "abcdefghijklmnopqrstuvwxyz01234";
    ASSERT_EQ(std::strlen(name31), 31u);
    putText(field, sizeof(field), name31);
    EXPECT_EQ(std::memcmp(field, name31, 31), 0);
    EXPECT_EQ(field[31], '\0');

    putText(field, sizeof(field), "abcdefghijklmnopqrstuvwxyz0123456789");  // cut to 31
    EXPECT_EQ(std::string(field), "abcdefghijklmnopqrstuvwxyz01234");

    putText(field, sizeof(field), "ab");
    for (size_t i = 2; i < sizeof(field); ++i) EXPECT_EQ(field[i], '\0') << i;

    // A field without a NUL reads as its full width and no further.
    char full[8];
    std::memset(full, 'z', sizeof(full));
    // One byte more than the field, for the terminator getText() adds.
    char out[9];
    EXPECT_EQ(getText(out, full, sizeof(full)), 8);
    EXPECT_EQ(std::string(out), "zzzzzzzz");
}

TEST(MsgField, CopyTextAndSwap) {
    char buf[8] = {};
    EXPECT_EQ(copyText(buf, "abc"), 3);
    EXPECT_EQ(std::string(buf), "abc");
    // Given a width, copyText() returns 6, not the 2 characters copied, and adds no terminator:
    // the c of abc survives at index 2.
    EXPECT_EQ(copyText(buf, "de", 6), 6);
    EXPECT_EQ(std::string(buf, 3), "dec");
    EXPECT_EQ(swap32(0x11223344u), 0x44332211u);
    EXPECT_EQ(swap32(swap32(0xA1B2C3D4u)), 0xA1B2C3D4u);
}

TEST(MsgField, HeadOfFourAndLargestSize) {
    unsigned char head[4];
    writeHead(head, 4, 6205);
    EXPECT_EQ(headSize(head), 4);
    EXPECT_EQ(headId(head), 6205);
    // 65535 is the most a 16-bit size can hold, so both size bytes become 0xFF.
    writeHead(head, kMaxRecordSize, 1);
    EXPECT_EQ(headSize(head), 65535);
    EXPECT_EQ(head[0], 0xFF);
    EXPECT_EQ(head[1], 0xFF);
}
