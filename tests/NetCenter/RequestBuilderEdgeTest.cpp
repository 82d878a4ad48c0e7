// Request builders at their edges: counted arrays clamped, texts cut by their
// field's rule, the variable-length friend list, and the by-id table.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NetCenter/SendMsg.h"
#include "engine/Log.h"

namespace {

// A built buffer, owned.
struct Built {
    // Holds the builder's return value. The readers below don't compare an offset with it, so a
    // test should assert the size or know the record layout before reading.
    int size = 0;
    std::unique_ptr<char[]> bytes;

    // Copies the bytes out instead of casting the pointer, because record fields are packed. The
    // id at offset 36 or the int at 518 isn't aligned for its type.
    int64_t i64(int offset) const {
        int64_t v;
        std::memcpy(&v, bytes.get() + offset, sizeof(v));
        return v;
    }
    int32_t i32(int offset) const {
        int32_t v;
        std::memcpy(&v, bytes.get() + offset, sizeof(v));
        return v;
    }
    // The low byte comes first. The casts stop a char of 0x80 or more from being sign-extended
    // over the other byte. For example, 5C 06 gives 0x065C, which is 1628.
    unsigned u16(int offset) const {
        return static_cast<unsigned char>(bytes[offset]) |
               (static_cast<unsigned char>(bytes[offset + 1]) << 8);
    }
    unsigned u8(int offset) const { return static_cast<unsigned char>(bytes[offset]); }
    // Reads a little-endian field from its highest byte down, so one reader serves the 1, 2 and 4
    // byte counts. The value is not sign-extended: a 4-byte -5 would come back as 4294967291, so a
    // count that was not clamped cannot pass for 0.
    long long uint(int offset, int width) const {
        unsigned long long v = 0;
        for (int i = width - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
        return static_cast<long long>(v);
    }
    // Takes exactly width bytes, zeros included, so a comparison covers the padding as well as the
    // visible text.
    std::string text(int offset, int width) const { return std::string(bytes.get() + offset, width); }
};

// Runs one builder on a fresh SendMsg, so no state passes from one build to the next. The buffer
// outlives that SendMsg and is released with delete[] by the returned Built. If the builder leaves
// out untouched, bytes stays null, which is why callers assert on it.
Built build(const std::function<int(SendMsg&, char*&)>& f) {
    SendMsg sendMsg;
    char* out = nullptr;
    Built b;
    b.size = f(sendMsg, out);
    b.bytes.reset(out);
    return b;
}

// ---- counted arrays ----

struct CountedCase {
    const char* name;
    // Builds with a count and an array of 8-byte ids or 12-byte slots (or 4-byte ints).
    std::function<int(SendMsg&, char*&, int count, const void* array)> build;
    // Number of elements the record has room for. Larger counts must be cut to this.
    int capacity;
    int countOffset;
    int countWidth;
    int arrayOffset;
    // Distance in bytes between elements, both in the caller's array and in the record.
    int elementSize;
    bool emptySlots;  // unused elements are empty slots (-1, 0) instead of zero
};

// The lambdas give builders with different parameter lists one common shape, so both table-driven
// tests can loop over them. After the lambda each row gives capacity, count offset, count width,
// array offset, element size and the kind of empty element. The table is built on the first call
// and then shared.
const std::vector<CountedCase>& countedCases() {
    static const std::vector<CountedCase> table = {
        {"MSG_REQUEST_ECTYPE",
         [](SendMsg& s, char*& o, int n, const void* a) {
             // The count is the single byte at 7 and the ids start right behind it at 8.
             return s.get_MSG_REQUEST_ECTYPE(o, 1000, 0, n, static_cast<const long long*>(a), 0, 0, 0, 0, 0);
         },
         60, 7, 1, 8, 8, false},
        {"MSG_REQUEST_MOPUP_ECTYPE",
         [](SendMsg& s, char*& o, int n, const void* a) {
             return s.get_MSG_REQUEST_MOPUP_ECTYPE(o, 5, 0, n, static_cast<const long long*>(a), 2, 1);
         },
         60, 7, 1, 8, 8, false},
        {"MSG_REQUEST_FIGHTOPPONENT",
         [](SendMsg& s, char*& o, int n, const void* a) {
             // The cast keeps only the low byte of the count, so the tests must not expect a value
             // above 255 to arrive intact.
             return s.get_MSG_REQUEST_FIGHTOPPONENT(o, static_cast<const long long*>(a),
                                                    static_cast<unsigned char>(n), 0);
         },
         60, 4, 1, 5, 8, false},
        {"MSG_REQUEST_SET_MATCHSHIPTEAM",
         [](SendMsg& s, char*& o, int n, const void* a) {
             return s.get_MSG_REQUEST_SET_MATCHSHIPTEAM(o, static_cast<const long long*>(a),
                                                        static_cast<unsigned char>(n));
         },
         60, 4, 1, 5, 8, false},
        {"MSG_REQUEST_GOTORESOURCESTAR",
         [](SendMsg& s, char*& o, int n, const void* a) {
             // The 4-byte count fills 12 to 15 and the ids begin at 16.
             return s.get_MSG_REQUEST_GOTORESOURCESTAR(o, 77, n, static_cast<const long long*>(a));
         },
         100, 12, 4, 16, 8, false},
        {"MSG_REQUEST_FRIENDLEVEL",
         [](SendMsg& s, char*& o, int n, const void* a) {
             return s.get_MSG_REQUEST_FRIENDLEVEL(o, n, static_cast<const long long*>(a));
         },
         100, 4, 4, 8, 8, false},
        {"MSG_REQUEST_FRIENDFIELDSTATUS",
         [](SendMsg& s, char*& o, int n, const void* a) {
             // The smallest id array here, six ids, with a 2-byte count at 6.
             return s.get_MSG_REQUEST_FRIENDFIELDSTATUS(o, n, static_cast<const long long*>(a));
         },
         6, 6, 2, 8, 8, false},
        {"MSG_REQUEST_DESTROYSHIP",
         [](SendMsg& s, char*& o, int n, const void* a) {
             return s.get_MSG_REQUEST_DESTROYSHIP(o, n, static_cast<const MSG_SHIPTEAM_NUM*>(a));
         },
         100, 4, 4, 8, 12, true},
        {"MSG_REQUEST_COMMANDERUPGRADE",
         [](SendMsg& s, char*& o, int n, const void* a) {
             // The ints start at 13, an odd offset, so elements have to be compared as bytes and
             // not through an int pointer.
             return s.get_MSG_REQUEST_COMMANDERUPGRADE(o, 9, static_cast<unsigned char>(n),
                                                       static_cast<const int*>(a));
         },
         5, 12, 1, 13, 4, false},
    };
    return table;
}

// Element i of the caller's array, whatever its element size: bytes 0x40+i, then i.
std::vector<unsigned char> callerArray(int elementSize, int n) {
    // Every element gets its own bytes, so a copy that starts at the wrong element or uses the
    // wrong stride is noticed. With 8-byte elements, element 2 is 42 followed by seven times 02.
    // Element 0 is 40 followed by zeros, so even that one differs from an unused element.
    std::vector<unsigned char> a(static_cast<size_t>(elementSize * n));
    for (int i = 0; i < n; ++i)
        for (int b = 0; b < elementSize; ++b)
            a[static_cast<size_t>(i * elementSize + b)] = static_cast<unsigned char>(b == 0 ? 0x40 + i : i);
    return a;
}

TEST(RequestCountedArrays, CountIsClampedToCapacityAndUnusedElementsStayEmpty) {
    for (const CountedCase& c : countedCases()) {
        // Counts a caller may pass, and what the record must carry.
        const int byteMax = c.countWidth == 1 ? 255 : 100000;
        // Pairs of count passed and count expected, on both sides of the limit. With a capacity of
        // 60 they are 0, 1, 59 and 60 unchanged, then 61 and 250 both cut to 60. 250 still fits in
        // one byte, so it reaches the narrow counts unchanged.
        const std::vector<std::pair<int, int>> counts = {{0, 0},
                                                         {1, 1},
                                                         {c.capacity - 1, c.capacity - 1},
                                                         {c.capacity, c.capacity},
                                                         {c.capacity + 1, c.capacity},
                                                         {std::min(byteMax, 250), c.capacity}};
        // 300 elements cover the largest count of 250, so the source is big enough for every count
        // passed.
        const std::vector<unsigned char> array = callerArray(c.elementSize, 300);
        for (const auto& pair : counts) {
            const int count = pair.first;
            const int carried = pair.second;
            SCOPED_TRACE(std::string(c.name) + " count " + std::to_string(count));
            Built b = build([&](SendMsg& s, char*& o) { return c.build(s, o, count, array.data()); });
            ASSERT_NE(b.bytes, nullptr);
            EXPECT_EQ(b.uint(c.countOffset, c.countWidth), carried);
            // Walks the full capacity and not just the carried elements, so leftovers behind the
            // last carried element are caught too.
            for (int i = 0; i < c.capacity; ++i) {
                const char* element = b.bytes.get() + c.arrayOffset + i * c.elementSize;
                if (i < carried) {
                    EXPECT_EQ(std::memcmp(element, array.data() + i * c.elementSize, c.elementSize), 0) << i;
                } else if (c.emptySlots) {
                    // An unused slot has to match a default-constructed one byte for byte. Its id
                    // is -1, so a check for zeros would be wrong here.
                    const MSG_SHIPTEAM_NUM empty;
                    EXPECT_EQ(std::memcmp(element, &empty, sizeof(empty)), 0) << i;
                } else {
                    EXPECT_EQ(std::string(element, c.elementSize), std::string(c.elementSize, '\0')) << i;
                }
            }
        }
    }
}

TEST(RequestCountedArrays, NegativeCountSendsNothingAndNullArrayIsAccepted) {
    const std::vector<unsigned char> array = callerArray(12, 10);
    for (const CountedCase& c : countedCases()) {
        SCOPED_TRACE(c.name);
        // One-byte rows are skipped: where the lambda casts to unsigned char, -5 would become 251,
        // a large count and not a negative one.
        if (c.countWidth > 1) {  // an int count can be negative
            Built b = build([&](SendMsg& s, char*& o) { return c.build(s, o, -5, array.data()); });
            EXPECT_EQ(b.uint(c.countOffset, c.countWidth), 0);
        }
        // A null array is fine as long as nothing is to be read from it.
        Built none = build([&](SendMsg& s, char*& o) { return c.build(s, o, 0, nullptr); });
        ASSERT_NE(none.bytes, nullptr);
        EXPECT_EQ(none.uint(c.countOffset, c.countWidth), 0);
        // A null array with a count copies nothing and says so.
        engine::Log::clear();
        Built bad = build([&](SendMsg& s, char*& o) { return c.build(s, o, 3, nullptr); });
        ASSERT_NE(bad.bytes, nullptr);
        // The count must drop from 3 to 0 along with the skipped copy, or the record would
        // announce three elements it does not carry.
        EXPECT_EQ(bad.uint(c.countOffset, c.countWidth), 0);
        // The log is shared by all rows and was cleared just before this build, so the message
        // must come from this row.
        EXPECT_TRUE(engine::Log::contains("SendMsg::copyCounted() null array"));
    }
}

TEST(RequestCountedArrays, WholeArraysFromANullPointerLeaveTheConstructedSlots) {
    // Passes a null slot array to a builder that takes no count for it. The nine slots start at
    // 36, behind the 32-byte name, and take 12 bytes each, so they end at 144.
    Built b = build(
        [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CREATESHIPTEAM(o, "f", nullptr, 5, 1, 0); });
    ASSERT_EQ(b.size, 154);
    for (int i = 0; i < 9; ++i) {
        // Each slot is an 8-byte id followed by a 4-byte number. The last one, i = 8, has its id
        // at 132 and its number at 140.
        EXPECT_EQ(b.i64(36 + 12 * i), -1) << i;
        EXPECT_EQ(b.i32(44 + 12 * i), 0) << i;
    }
    Built j = build([](SendMsg& s, char*& o) {
        return s.get_MSG_REQUEST_JUMPSHIPTEAM(o, -1, 4242, 0, 0, 0, 1, nullptr, 0);
    });
    // The array runs from 26 to the end of the record, 26 + 800 = 826. Unlike the slots above, it
    // must stay all zero.
    ASSERT_EQ(j.size, 826);
    EXPECT_EQ(j.text(26, 800), std::string(800, '\0'));
}

// ---- texts ----

struct TextCase {
    const char* name;
    std::function<int(SendMsg&, char*&, const char*)> build;
    int offset;
    int width;
    // True when the last byte of the field is kept for a zero, so a 32-byte field takes 31
    // characters. False when the text may fill the whole width and end without a zero.
    bool terminated;
};

// Each row varies one text and fixes the other arguments. The rule differs between similar fields,
// so it has to be given per row: the mail title may fill its 32 bytes, while the name in the mail
// by name may not.
const std::vector<TextCase>& textCases() {
    static const std::vector<TextCase> table = {
        {"player name",
         [](SendMsg& s, char*& o, const char* t) { return s.get_MSG_REQUEST_UPDATEPLAYERNAME(o, t); }, 4, 32,
         true},
        {"role name",
         [](SendMsg& s, char*& o, const char* t) { return s.get_msg_REQUEST_CREATEROLE(o, 3, t); }, 4, 32,
         true},
        {"chat sender",
         [](SendMsg& s, char*& o, const char* t) {
             // This row and the next use the same builder but feed the tested text to different
             // parameters, which land at 52 and 180.
             return s.get_MSG_CHAT_MESSAGE(o, 1, 0, 0, 0, 0, -1, t, "", "hi");
         },
         52, 64, true},
        {"chat text",
         [](SendMsg& s, char*& o, const char* t) {
             return s.get_MSG_CHAT_MESSAGE(o, 1, 0, 0, 0, 0, -1, "me", "", t);
         },
         180, 256, true},
        {"search text",
         [](SendMsg& s, char*& o, const char* t) { return s.get_MSG_REQUEST_SEARCHFRIEND(o, 0, t, 0); }, 13,
         32, false},
        {"user info name",
         [](SendMsg& s, char*& o, const char* t) { return s.get_MSG_REQUEST_USERINFO(o, 1, -1, -1, -1, t); },
         32, 32, false},
        {"mail title",
         [](SendMsg& s, char*& o, const char* t) { return s.get_MSG_REQUEST_SENDEMAIL(o, 1, t, ""); }, 12, 32,
         false},
        {"mail by name",
         [](SendMsg& s, char*& o, const char* t) {
             return s.get_MSG_REQUEST_SENDEMAILBYNAME(o, t, "t", "b");
         },
         4, 32, true},
        {"fleet name",
         [](SendMsg& s, char*& o, const char* t) {
             // The name fills 4 to 35 and the slots start at 36, so a text of 32 characters runs
             // right up to them.
             return s.get_MSG_REQUEST_CREATESHIPTEAM(o, t, nullptr, 0, 0, 0);
         },
         4, 32, false},
        {"commander name",
         [](SendMsg& s, char*& o, const char* t) { return s.get_MSG_REQUEST_UPDATENAMECOMMANDER(o, 7, t); },
         12, 32, false},
        {"alliance name",
         [](SendMsg& s, char*& o, const char* t) {
             return s.get_MSG_REQUEST_CREATECONSORTIA(o, t, "", 1, 0, 0);
         },
         4, 32, true},
        {"alliance search",
         [](SendMsg& s, char*& o, const char* t) { return s.get_MSG_REQUEST_SEARCH_CONSORTIA(o, t); }, 4, 40,
         true},
        {"alliance mail",
         [](SendMsg& s, char*& o, const char* t) { return s.get_MSG_REQUEST_SEND_CONSORTIA_MAIL(o, t); }, 4,
         264, true},
        {"join message",
         [](SendMsg& s, char*& o, const char* t) { return s.get_MSG_REQUEST_JOINCONSORTIA(o, 1, t); }, 12,
         264, true},
        {"alliance settings",
         [](SendMsg& s, char*& o, const char* t) { return s.get_MSG_REQUEST_EDITCONSORTIA(o, t, 1, 0, 0); },
         260, 256, true},
    };
    return table;
}

TEST(RequestTexts, EachFieldCutsByItsRuleAndIsZeroPadded) {
    for (const TextCase& c : textCases()) {
        const int keep = c.terminated ? c.width - 1 : c.width;
        // The lengths surround the cut. For a terminated 32-byte field, 31 is kept whole, while 32
        // and 33 both become 31. 300 is longer than the widest field, 264.
        const std::vector<int> lengths = {0, 5, c.width - 1, c.width, c.width + 1, 300};
        for (int len : lengths) {
            SCOPED_TRACE(std::string(c.name) + " length " + std::to_string(len));
            const std::string in(static_cast<size_t>(len), 'x');
            Built b = build([&](SendMsg& s, char*& o) { return c.build(s, o, in.c_str()); });
            ASSERT_NE(b.bytes, nullptr);
            const int kept = std::min(len, keep);
            // Compares the whole field, so stray bytes behind a short text fail as well. Length 5
            // in a 32-byte field must give five x and 27 zeros.
            EXPECT_EQ(b.text(c.offset, c.width), std::string(static_cast<size_t>(kept), 'x') +
                                                     std::string(static_cast<size_t>(c.width - kept), '\0'));
        }
        // A null text must leave the same bytes as an empty one.
        Built null = build([&](SendMsg& s, char*& o) { return c.build(s, o, nullptr); });
        EXPECT_EQ(null.text(c.offset, c.width), std::string(static_cast<size_t>(c.width), '\0')) << c.name;
    }
}

// A text is read no further than its field takes: a source of exactly that
// many bytes without a terminator (the sanitizer build catches a longer read).
TEST(RequestTexts, TextsAreReadNoFurtherThanTheirField) {
    for (const TextCase& c : textCases()) {
        SCOPED_TRACE(c.name);
        const size_t keep = static_cast<size_t>(c.terminated ? c.width - 1 : c.width);
        // The strings in the previous test end with a zero, which would hide an overlong read.
        // Here the allocation ends at the last byte the field may take, so even a plain strlen on
        // the source would leave it.
        std::unique_ptr<char[]> exact(new char[keep]);
        std::memset(exact.get(), 'y', keep);
        Built b = build([&](SendMsg& s, char*& o) { return c.build(s, o, exact.get()); });
        ASSERT_NE(b.bytes, nullptr);
        EXPECT_EQ(b.text(c.offset, c.width),
                  std::string(keep, 'y') + std::string(static_cast<size_t>(c.width) - keep, '\0'));
    }
}

TEST(RequestTexts, EditedAllianceTextNeverLandsInTheFirstBlock) {
    Built b =
        build([](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_EDITCONSORTIA(o, "hello", 3, 258, 1500); });
    ASSERT_EQ(b.size, 530);
    // The first 256-byte block, 4 to 259, must stay zero. The text belongs in the second block,
    // which starts at 260.
    EXPECT_EQ(b.text(4, 256), std::string(256, '\0'));
    EXPECT_EQ(b.text(260, 5), "hello");
    // 258 is 0x102, and only the low byte 2 is stored.
    EXPECT_EQ(b.u8(517), 2u);  // join type 258 narrowed to a byte
    EXPECT_EQ(b.i32(518), 1500);
}

// ---- variable length ----

TEST(RequestFacebookFriends, SizeFollowsTheCountUpToWhatTheSizeFieldHolds) {
    const std::vector<std::pair<int, int>> cases = {
        {0, 0},
        {1, 1},
        {SendMsg::kFacebookFriendMax, SendMsg::kFacebookFriendMax},
        {SendMsg::kFacebookFriendMax + 1, SendMsg::kFacebookFriendMax},
        {5000, SendMsg::kFacebookFriendMax}};
    for (const auto& [given, sent] : cases) {
        SCOPED_TRACE(given);
        std::vector<FacebookFriend> friends(static_cast<size_t>(given));
        for (int i = 0; i < given; ++i) {
            friends[static_cast<size_t>(i)].qelId = 1000 + i;
            friends[static_cast<size_t>(i)].facebookId = 9000 + i;
            std::snprintf(friends[static_cast<size_t>(i)].name, sizeof(friends[0].name), "friend%d", i);
        }
        Built b =
            build([&](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_FABCEBOOKFRIENDLIST(o, friends); });
        const int size = 8 + 40 * sent;
        ASSERT_EQ(b.size, size);
        ASSERT_LE(b.size, 65535);
        // Without the limit the field would wrap: 5000 friends need 200008 bytes, which would be
        // stored as 3400.
        EXPECT_EQ(static_cast<int>(b.u16(0)), size);
        EXPECT_EQ(b.u16(2), 1628u);
        EXPECT_EQ(b.i32(4), sent);
        if (sent > 0) {
            // Skipped for an empty list, because data() of an empty vector may be null and memcmp
            // must not be given a null pointer, even for zero bytes.
            EXPECT_EQ(std::memcmp(b.bytes.get() + 8, friends.data(), 40u * static_cast<size_t>(sent)), 0);
            // Checks the last entry sent on its own, which shows that the list is cut at its end
            // and the first friends are kept.
            EXPECT_EQ(b.i64(8 + 40 * (sent - 1)), 1000 + sent - 1);
        }
    }
}

// Every placement of the destination against the source modulo 4 KiB, the
// near-above ones copied backward: the bytes arrive whole and nothing
// around them is touched.
TEST(RequestBlockCopy, ExactAtEveryPlacement) {
    // Covers nothing at all, both sides of 256, a copy longer than a 4 KiB page, and 65528, the
    // length of a record with 1638 friends.
    const size_t kSizes[] = {0, 1, 15, 255, 256, 257, 300, 4096 + 7, 65528};
    const size_t kAbove[] = {0, 1, 7, 8, 15, 16, 31, 33, 63, 64, 100, 2048, 4088, 4095};
    const size_t kGuard = 64;
    // A multiple of 4096, so adding it to an address does not change the position within a page.
    // It also exceeds the largest copy, which keeps source and destination apart.
    const size_t kSpan = 65536 + 2 * 4096;
    std::vector<char> area(3 * kSpan);
    // Moves up to the next 4 KiB boundary, or by a full 4096 if the area already starts on one.
    // The three spans leave room for that.
    char* const base = area.data() + (4096 - reinterpret_cast<uintptr_t>(area.data()) % 4096);
    char* const src = base + 40;  // as a heap block starts: not page aligned
    // i * 7 alone would repeat every 256 bytes. The i / 251 term makes bytes 256 apart differ, so
    // a block copied from the wrong place shows.
    for (size_t i = 0; i < 65528; ++i) src[i] = static_cast<char>(i * 7 + i / 251);
    for (size_t above : kAbove)
        for (size_t size : kSizes) {
            SCOPED_TRACE(testing::Message() << "above " << above << ", " << size << " bytes");
            // dst - src is kSpan + above, so modulo 4096 the destination lies exactly above bytes
            // past the source.
            char* dst = base + kSpan + 40 + above;
            // Fills the target as well as the 64 guard bytes on each side, so each round starts
            // without the data of the previous one.
            std::memset(dst - kGuard, 'g', size + 2 * kGuard);
            SendMsg::copyBlock(dst, src, size);
            EXPECT_EQ(std::memcmp(dst, src, size), 0);
            for (size_t g = 1; g <= kGuard; ++g) {
                // g is unsigned, so it is made signed before it is negated. The two checks cover
                // dst[-1] to dst[-64] and dst[size] to dst[size + 63].
                ASSERT_EQ(dst[-static_cast<ptrdiff_t>(g)], 'g');
                ASSERT_EQ(dst[size + g - 1], 'g');
            }
        }
}

// ---- by id ----

TEST(RequestById, TableBuildsTheRegisteredRecords) {
    struct ById {
        int id;
        int size;
        int recordId;
    };
    const std::vector<ById> table = {
        {1019, 4, 1019}, {1057, 4, 1057},  {1064, 4, 1064}, {1093, 4, 1093}, {1215, 4, 1215},
        {1224, 4, 1224}, {1313, 4, 1313},  {1351, 4, 1351}, {1368, 4, 1368}, {1515, 4, 1515},
        {1547, 4, 1547}, {1660, 12, 1660}, {1919, 8, 1919}, {6205, 4, 6205},
    };
    for (const ById& c : table) {
        SCOPED_TRACE(c.id);
        Built b = build([&](SendMsg& s, char*& o) { return s.getSendMsg(o, c.id); });
        ASSERT_EQ(b.size, c.size);
        ASSERT_NE(b.bytes, nullptr);
        EXPECT_EQ(static_cast<int>(b.u16(0)), c.size);
        EXPECT_EQ(static_cast<int>(b.u16(2)), c.recordId);
        // Everything behind the 4-byte header must be zero. For the 4-byte records this compares
        // two empty strings, for 1660 it covers eight bytes and for 1919 four.
        EXPECT_EQ(b.text(4, c.size - 4), std::string(static_cast<size_t>(c.size - 4), '\0'));
    }
}

TEST(RequestById, UnknownAndRecognisedIdsBuildNothing) {
    struct NoBuild {
        int id;
        int result;
        bool logged;
    };
    // Three outcomes without a buffer: 1010 returns -1 silently, 1055 returns 0 silently, and 42
    // and 1042 return -1 and log the id. The return value alone therefore does not tell whether an
    // id was reported.
    const std::vector<NoBuild> table = {
        {1010, -1, false}, {1055, 0, false}, {42, -1, true}, {1042, -1, true}};
    for (const NoBuild& c : table) {
        SCOPED_TRACE(c.id);
        engine::Log::clear();
        // Calls getSendMsg directly and not through build(), so that the test can see that out
        // itself is left null.
        SendMsg sendMsg;
        char* out = nullptr;
        EXPECT_EQ(sendMsg.getSendMsg(out, c.id), c.result);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(engine::Log::has("!!==============not exist request msg type ========================!!, " +
                                   std::to_string(c.id)),
                  c.logged);
    }
}

TEST(RequestById, SameIdRankingsAndIgnoredArgumentsBuildTheSameBytes) {
    Built fight = build([](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_RANKFIGHT(o, 12); });
    Built cup = build([](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_RANKCUP(o, 12); });
    ASSERT_EQ(fight.size, cup.size);
    // The comparison includes the header, so the two calls cannot be told apart by the bytes they
    // produce.
    EXPECT_EQ(std::memcmp(fight.bytes.get(), cup.bytes.get(), static_cast<size_t>(fight.size)), 0);

    Built a = build([](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_SPEEDSHIP(o, 3, 7, 9); });
    // Eight bytes hold the header and one int, the 3. There is no room for the 7 and the 9.
    ASSERT_EQ(a.size, 8);
    EXPECT_EQ(a.i32(4), 3);
    Built r1 = build([](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_BRUISESHIPRELIVE(o, 5, 77, 3); });
    Built r0 = build([](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_BRUISESHIPRELIVE(o, 0, 77, 3); });
    // The two calls differ only in the first argument, 5 against 0, so equal bytes show that it
    // does not reach these 16 bytes.
    EXPECT_EQ(std::memcmp(r1.bytes.get(), r0.bytes.get(), 16), 0);
}

}  // namespace
