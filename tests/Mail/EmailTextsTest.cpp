// System mail texts: the template chosen by mail kind, then by module, filled
// from the header, the body's numbers, the tables of tests/fixtures/mail and
// the local date; a template that does not fit its arguments shows its key.
#include <cstring>
#include <string>

#include "Common/Helpers/LocalizedString.h"
#include "Mail/MailTestSupport.h"
#include "engine/Clock.h"
#include "engine/Files.h"

using namespace mailtest;

namespace {

// Runs single mail rows without the dialog: textOf builds a header and a body and returns the text
// the row makes of them, using the string tables chosen by useStrings.
class EmailTextsTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        useStrings("");
        // Keeps the expected dates independent of the machine's own time zone.
        engine::Clock::setTimeZone("UTC");
    }
    void TearDown() override {
        LocalizedStrings::resetForTest();
        MailTest::TearDown();
    }
    static void useStrings(const char* sub) {
        // Drops the strings already loaded, so the next lookup reads them through the new paths.
        LocalizedStrings::resetForTest();
        engine::Files& files = engine::Files::get();
        std::vector<std::string> paths = files.searchPaths();
        // Put in front, so these tables win over files of the same name further back, including
        // those of an earlier call.
        paths.insert(paths.begin(), std::string(VOSTREL_FIXTURES) + "/mail/" + sub);
        files.setSearchPaths(paths);
    }

    // The text a system row shows for a header of `kind` and `module`.
    static std::string textOf(int kind, int module, int64_t parameter, const std::string& body,
                              int64_t time = 0, int32_t star = 0, const char* name = "Orion") {
        Mail m(77, time, kind, "", name, parameter);
        MSG_RESP_EMAILINFO_TEMP header = headerOf(m);
        header.module = static_cast<uint8_t>(module);
        // For star mails this header field carries the star id; 25 comes out as "Star 2-2" with
        // the fixture tables.
        header.senderHeadId = star;
        MSG_RESP_READEMAIL content;
        // Zeroed first because the body is copied without a terminator and cut at the field's
        // size.
        std::memset(content.text, 0, sizeof(content.text));
        std::memcpy(content.text, body.data(), std::min(body.size(), sizeof(content.text)));
        EmailItem* row = EmailItem::create();
        row->SetEmailInfo(&header);
        return row->GetModuleStrEmailContent(&content);
    }
};

struct TextCase {
    const char* what;
    int kind;
    int module;
    int64_t parameter;
    const char* body;
    const char* expected;
};

TEST_F(EmailTextsTest, KindThenModuleChooseAndFillTheText) {
    // In the summary the second number picks the ranking row (5 is Silver, 9 has none), and the
    // next three are P, Q and R. Points are 3P + Q + R, so 2,1,1 gives 8; the percentage is P / (P
    // + Q + R), 2 of 4 or 50%. A sum of 0, as in 1,-1,0, gives 0%. For kind 12 only the low byte
    // counts: 513 is 2 * 256 + 1, hence won.
    const TextCase cases[] = {
        {"kind 8 loss report", 8, 12, 0, "0,5,1,1,1", "lost attacking"},
        {"kind 10 is EmailItem27", 10, 0, 0, "", "lost defending"},
        {"kind 9", 9, 0, 0, "", "lost in an instance"},
        {"kind 11", 11, 0, 0, "", "lost at a star"},
        {"kind 12, low byte 1 of 513", 12, 0, 513, "", "Won Star 2-2 from Orion"},
        {"kind 12, flag 2", 12, 0, 2, "", "Lost Star 2-2 to Orion"},
        {"kind 12, flag 0", 12, 0, 0, "", "Lost Star 2-2 to Orion"},
        {"ranking summary", 0, 12, 0, "0,5,2,1,1", "P2 Q1 R1 pts8 50% Silver"},
        {"all wins", 0, 12, 0, "0,5,10,0,0", "P10 Q0 R0 pts30 100% Silver"},
        {"a third", 0, 12, 0, "0,5,1,1,1", "P1 Q1 R1 pts5 33% Silver"},
        {"negative pieces: no division", 0, 12, 0, "0,5,1,-1,0", "P1 Q-1 R0 pts2 0% Silver"},
        {"two numbers only", 0, 12, 0, "0,5", "P0 Q0 R0 pts0 0% Silver"},
        {"no ranking row: empty comment", 0, 12, 0, "0,9,1,0,0", "P1 Q0 R0 pts3 100% "},
        {"pirate level 0", 0, 15, 0, "", "Pirates Lv.1 Raiders"},
        {"no pirate row", 0, 15, 6, "", "Pirates %s"},
        {"module 9", 0, 9, 0, "ignored", "Season reward"},
        {"other module: the body as sent", 0, 3, 0, "Hello %s pilot", "Hello %s pilot"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(textOf(c.kind, c.module, c.parameter, c.body, 0, 25), c.expected);
    }
}

TEST_F(EmailTextsTest, PrivilegeDatesUseTheWholeMailTime) {
    // 2110-01-01 00:00:00 UTC lies beyond 32 bits.
    EXPECT_EQ(textOf(13, 0, 0, "", 4417977600LL), "VIP1 until 2110-1-1 00:00:00");
    // One day plus 3661 seconds (3600 + 60 + 1) gives 2 January, 01:01:01. Month and day are not
    // padded, the clock is.
    EXPECT_EQ(textOf(15, 0, 0, "", 86400 + 3661), "VIP3 until 1970-1-2 01:01:01");
}

TEST_F(EmailTextsTest, ATemplateThatDoesNotFitShowsItsKey) {
    // Switches tables after SetUp; the same kinds of mail that were filled above now meet
    // templates that do not match their arguments.
    useStrings("bad");
    EXPECT_EQ(textOf(12, 0, 1, "", 0, 25), "EmailItem31");
    EXPECT_EQ(textOf(0, 12, 0, "0,5,2,1,1"), "EmailItem11");
}

}  // namespace
