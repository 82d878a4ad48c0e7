// The alliance's paged lists and its settings against a devserver playing
// the game server: join requests (52), the event log (53), the ranking page
// of the member dialog and the settings dialog (54), opened as the game opens
// them and fed by the records the server would send.
#include <climits>
#include <map>

#include "Dialog/AlliancePageTestSupport.h"
#include "LoginScript.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "UI/Dialog/Alliance/SCorpsEventUI.h"
#include "UI/Dialog/Alliance/SCorpsInfoPage.h"
#include "UI/Dialog/Alliance/SCorpsMemberPage.h"
#include "UI/Dialog/Alliance/SCorpsMemberPageItem.h"
#include "Common/Controls/SSPopMenu.h"
#include "UI/Chat/ChatUI.h"
#include "UI/Dialog/Alliance/SCorpsMoreInfoBox.h"
#include "UI/Dialog/Alliance/SCorpsEventUIItem.h"
#include "UI/Dialog/Alliance/SCorpsRankPage.h"
#include "UI/Dialog/Alliance/SCorpsRankPageItem.h"
#include "UI/Dialog/Alliance/SCorpsRankPageSearchItem.h"
#include "UI/Dialog/Alliance/SCorpsRectuiyUI.h"
#include "UI/Dialog/Alliance/SCorpsRectuiyUIItem.h"
#include "UI/Dialog/Alliance/SCorpsSettingUI.h"
#include "UI/Dialog/Alliance/SCorpsUI.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/DrawRecorder.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace alliancetest;

namespace {

// The player's role, the stored alliance record and the fifth ranking entry all use this id, which
// is how the ranking page recognises the player's own row.
constexpr int64_t kOwnAlliance = 7001;
// Bytes per applicant in a 1575. The note starts at 61 and has the remaining 256 bytes.
constexpr size_t kAuthEntry = 317;
// Bytes per entry in a 1599; the kind and sub-kind sit at 100 and 101, near the end.
constexpr size_t kEventEntry = 104;
// Bytes per alliance in a ranking page and in a search answer.
constexpr size_t kRankEntry = 141;

class AllianceListsTest : public AlliancePageTest {
protected:
    // Makes the player the leader (job 3) of an alliance. The role and the alliance record must
    // name the same id, since they describe one membership. Tests that need another job or record
    // overwrite them after this.
    void SetUp() override {
        AlliancePageTest::SetUp();
        for (int i = 1; i <= 3; ++i) dialogtest::addFrame("RankIcon_" + std::to_string(i) + ".png", 40, 40);
        MSG_ROLE_INFO* role = hub->getPlayerRoleInfo();
        role->consortiaId = kOwnAlliance;
        role->consortiaJob = 3;
        MSG_RESP_CONSORTIAMYSELF* my = hub->GetConsortiaInfoCtrl()->GetConsortiaMyself();
        my->consortiaId = kOwnAlliance;
        std::snprintf(my->name, sizeof(my->name), "%s", "Andromedae");
        std::snprintf(my->proclaim, sizeof(my->proclaim), "%s", "We hold the line.");
        my->badge = 3;
    }
    void TearDown() override {
        // The handler goes first, so the closing frames bring no further answers that would start
        // new work.
        server.setHandler(nullptr);
        frames(3);  // icons answer their picture loads, which hold them until then
        AlliancePageTest::TearDown();
    }
    // The value of a 32-bit field of each record `id` the server got.
    std::vector<int> field(int id, size_t at) const {
        // One value per record, in the order of arrival. Comparing the whole list with {0, 1} thus
        // says that page 0 was asked for, then page 1, and neither twice.
        std::vector<int> out;
        for (const devserver::Record& r : got(id)) out.push_back(static_cast<int>(getLE(r.bytes, at, 4)));
        return out;
    }
    template <class Row>
    static Row* row(SScale9ButtonList* list, int i) {
        // Null for an absent list, an index past the end or a row of another class; the index must
        // not be negative. The check on the class matters where a list changes its kind of row, as
        // the ranking does after a search.
        return list && i < list->count() ? dynamic_cast<Row*>(list->getButtons()[i]) : nullptr;
    }
    static std::string text(ListRowBase<SScale9Button>* r, const char* path) {
        engine::LabelTTF* l = nullptr;
        return r && r->FindControl(&l, path) ? l->getString() : "<none>";
    }
    static std::string text(SFileNode* page, const char* path) {
        engine::LabelTTF* l = nullptr;
        return page && page->FindControl(&l, path) ? l->getString() : "<none>";
    }
    // Draws row i: the list scrolls it into view.
    static void reveal(SScale9ButtonList* list, int i) {
        ASSERT_NE(list, nullptr);
        // A failed assertion leaves only this helper. The calling test goes on, and its next wait
        // fails.
        ASSERT_LT(i, list->count());
        list->adjustButtonPositionToShow(list->getButtons()[i]);
        // The row has to be drawn after the scroll, since it is drawing that makes the list ask
        // for the row's page.
        frames(3);
    }
};

// --- join requests -------------------------------------------------------------------

std::vector<uint8_t> authEntry(int i) {
    // Each value is derived from the applicant's number: applicant 6 is "Pilot6" with 106 at
    // offset 40 and guid 9006 at 44. A row filled from the wrong entry therefore shows it. The
    // zeroed buffer ends both texts.
    std::vector<uint8_t> e(kAuthEntry, 0);
    const std::string name = "Pilot" + std::to_string(i);
    std::memcpy(e.data(), name.data(), name.size());
    put(e, 40, 100 + i, 4);
    put(e, 44, 9000 + i, 8);
    put(e, 52, i, 4);
    e[60] = static_cast<uint8_t>(i);
    const std::string note = "Let me in " + std::to_string(i);
    std::memcpy(e.data() + 61, note.data(), note.size());
    return e;
}
// A 1575 that says `declared` entries of `pages` pages and holds `held` of
// the applicants from `first`.
std::vector<uint8_t> authPage(int declared, int pages, int first, int held) {
    // The declared count and the entries held are separate, so that a test can send a count that
    // does not match the bytes.
    std::vector<uint8_t> b = record(1575, 12);
    put(b, 4, declared, 4);
    put(b, 8, pages, 4);
    for (int i = 0; i < held; ++i) {
        const std::vector<uint8_t> e = authEntry(first + i);
        b.insert(b.end(), e.begin(), e.end());
    }
    // Written last, because the record grows with each entry; a length taken earlier would cut the
    // entries off.
    put(b, 0, static_cast<int64_t>(b.size()), 2);
    return b;
}

// The dialog asks for applicants in pages of six with 1574 and sends each decision with 1576. The
// server played here remembers nothing: an applicant who was decided on is still counted when the
// page is asked for again.
class JoinRequestsTest : public AllianceListsTest {
protected:
    // The server answers each page of `applicants` requests and each
    // decision with result `result`.
    void serve(int applicants, int result = 0) {
        // The numbers are copied into the handler, because it runs long after serve() has
        // returned.
        server.setHandler([applicants, result](devserver::DevServer& s, const devserver::Record& r) {
            if (r.id == 1574) {
                const int page = static_cast<int>(getLE(r.bytes, 4, 4));
                // Division by six rounded up: 7 applicants give (7 + 5) / 6 = 2 pages, 13 give 3,
                // none give 0.
                const int pages = (applicants + 5) / 6;
                // With 7 applicants page 0 holds min(6, 7) = 6 and page 1 holds min(6, 1) = 1. A
                // page past the end would come out negative and is raised to 0.
                const int held = std::max(0, std::min(6, applicants - page * 6));
                s.sendBytes(authPage(held, pages, page * 6, held));
            } else if (r.id == 1576) {
                std::vector<uint8_t> b = record(1587, 20);
                // The answer repeats the decision and the guid in the other order: the request has
                // the guid at 4 and the decision at 12, the answer has the result at 4, the
                // decision at 8 and the guid at 12.
                put(b, 4, result, 4);
                put(b, 8, getLE(r.bytes, 12, 4), 4);
                put(b, 12, getLE(r.bytes, 4, 8), 8);
                s.sendBytes(b);
            }
        });
    }
    // A new dialog each time, after two frames. Null if something else is on top.
    SCorpsRectuiyUI* open() {
        SCorpsRectuiyUI::show();
        frames(2);
        return dynamic_cast<SCorpsRectuiyUI*>(hud->getCurrentDialog());
    }
    // A row exists as a placeholder as soon as the number of pages is known, and is filled when
    // its own page arrives.
    static bool filled(SScale9ButtonList* list, int i) {
        auto* r = row<SCorpsRectuiyUIItem>(list, i);
        return r && !r->isPlaceholder();
    }
    // Waits for the decision to reach the server without running frames. The
    // client then handles the reply in a frame a check follows: the removed
    // row's page is asked for again in that frame, and its answer (this
    // server still counts the applicant) sizes the list back up in the next.
    bool serverGotDecision() const {
        // The steady clock does not jump with the system time, so the limit is five real seconds.
        // Without it a decision that was never sent would hang the test.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (got(1576).empty()) {
            if (std::chrono::steady_clock::now() > end) return false;
            // Only the thread sleeps. The client handles no reply meanwhile, so the removal is
            // still to come when this returns.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
};

TEST_F(JoinRequestsTest, PagesFillAsTheyComeIntoViewAndAnAcceptanceDropsTheRow) {
    // Seven applicants make two pages, the second with a single entry.
    serve(7);
    SCorpsRectuiyUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    SScale9ButtonList* list = dialog->getList();
    ASSERT_NE(list, nullptr);
    // The first answer names two pages, so the list makes room for 2 * 6 = 12 rows. Row 5 is the
    // last of page 0, and page 1 is still unknown.
    ASSERT_TRUE(stepUntil([&] { return list->count() == 12 && filled(list, 5); }));
    EXPECT_EQ(field(1574, 4), std::vector<int>({0}));
    EXPECT_FALSE(filled(list, 6));  // page 1 is not in view yet
    auto* first = row<SCorpsRectuiyUIItem>(list, 0);
    EXPECT_EQ(text(first, "2"), "Pilot0");
    EXPECT_EQ(text(first, "1"), "1");
    EXPECT_EQ(text(first, "6/1"), "100");
    EXPECT_EQ(text(first, "3"), "Let me in 0");

    // Row 6 is the first of page 1. Drawing it sends the request, and the answer holds one
    // applicant, so the list shrinks to 6 + 1 = 7.
    reveal(list, 6);
    ASSERT_TRUE(stepUntil([&] { return list->count() == 7; }));
    // at() throws if the second request never came, where an index would read past the end.
    EXPECT_EQ(field(1574, 4).at(1), 1);
    // The list has changed its length since the last scroll, so the row is brought into view again
    // before its content is awaited.
    reveal(list, 6);
    ASSERT_TRUE(stepUntil([&] { return filled(list, 6); }));
    auto* seventh = row<SCorpsRectuiyUIItem>(list, 6);
    EXPECT_EQ(text(seventh, "2"), "Pilot6");
    ASSERT_NE(seventh->getAcceptButton(), nullptr);
    EXPECT_TRUE(seventh->getAcceptButton()->getEnabled());

    // No page request may still be open when the decision goes out; a late answer would change the
    // row count on which the checks below depend.
    ASSERT_TRUE(stepUntil([&] { return dialog->getPages().getPending().empty(); }));
    // Afterwards the server's list holds only what the tap causes.
    server.clearReceived();
    ASSERT_TRUE(layouttouch::tapNode(seventh->getAcceptButton()));
    ASSERT_TRUE(serverGotDecision());
    const std::vector<uint8_t> sent = got(1576).front().bytes;
    EXPECT_EQ(getLE(sent, 4, 8), 9006);
    // The decision is 1 for an acceptance; the test for a refusal expects 0.
    EXPECT_EQ(getLE(sent, 12, 4), 1);
    // The row goes when the answer is handled: 7 - 1 = 6.
    ASSERT_TRUE(stepUntil([&] { return list->count() == 6; }));
    EXPECT_EQ(toast(), localized("SCorpsRectuiyUI1"));
    // The remaining rows are read one by one, because the right count alone would not show that
    // the wrong applicant was dropped.
    for (int i = 0; i < 6; ++i) EXPECT_NE(static_cast<int64_t>(row<SCorpsRectuiyUIItem>(list, i)->getInfo().applicantGuid), 9006);
}

TEST_F(JoinRequestsTest, ADecisionFetchesTheRemovedRowsPageAgain) {
    // Thirteen applicants are three pages. The third, with its single entry, is never viewed, so
    // the list keeps 3 * 6 = 18 rows.
    serve(13);
    SCorpsRectuiyUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    SScale9ButtonList* list = dialog->getList();
    ASSERT_TRUE(stepUntil([&] { return list->count() == 18 && filled(list, 0); }));
    // Row 8 lies in page 1, which covers the rows 6 to 11.
    reveal(list, 8);
    ASSERT_TRUE(stepUntil([&] { return filled(list, 8); }));
    // Every page asked for is answered: a reply sent before the decision (with
    // the total before it) would size the list again after the removal.
    ASSERT_TRUE(stepUntil([&] { return dialog->getPages().getPending().empty(); }));
    server.clearReceived();
    ASSERT_TRUE(layouttouch::tapNode(row<SCorpsRectuiyUIItem>(list, 8)->getRefuseButton()));
    ASSERT_TRUE(serverGotDecision());
    EXPECT_EQ(getLE(got(1576).front().bytes, 12, 4), 0);
    // One row less than the 18. The true total is not known to the client yet, as the last page
    // was never fetched.
    ASSERT_TRUE(stepUntil([&] { return list->count() == 17; }));
    // Page 0 lies before the removed row, so its entries have not moved and stay filled.
    EXPECT_TRUE(row<SCorpsRectuiyUIItem>(list, 5) && !row<SCorpsRectuiyUIItem>(list, 5)->isPlaceholder());
    reveal(list, 6);
    ASSERT_TRUE(waitFor(1574));
    // The first request after the decision is for page 1: 8 / 6 = 1. The rows behind the removed
    // one have moved up, so what the client holds of that page no longer matches.
    EXPECT_EQ(field(1574, 4).front(), 1);
    EXPECT_NE(toast(), localized("SCorpsRectuiyUI1"));  // a refusal says nothing
}

TEST_F(JoinRequestsTest, RefusedDecisionsAreToldAndKeepTheRow) {
    for (int result : {1, 2}) {
        SCOPED_TRACE(result);
        // A new handler for each round, so that the decision is answered with this round's result.
        serve(3, result);
        SCorpsRectuiyUI* dialog = open();
        ASSERT_NE(dialog, nullptr);
        SScale9ButtonList* list = dialog->getList();
        // Three applicants fit one page, so the number of rows is exact from the first answer on.
        ASSERT_TRUE(stepUntil([&] { return list->count() == 3 && filled(list, 1); }));
        ASSERT_TRUE(layouttouch::tapNode(row<SCorpsRectuiyUIItem>(list, 1)->getAcceptButton()));
        // The server's refusals have texts of their own: 1 gives the second and 2 the third.
        // Neither may remove the applicant's row.
        ASSERT_TRUE(stepUntil([&] { return toast() == localized(result == 1 ? "SCorpsRectuiyUI2" : "SCorpsRectuiyUI3"); }));
        EXPECT_EQ(list->count(), 3);
        // The next round opens its own dialog, so no row or page state is carried over.
        hud->changeBackDialog();
        frames(2);
        clearToast();
    }
}

// No handler is set: the test waits for the dialog's request and answers it by hand with numbers
// that do not agree.
TEST_F(JoinRequestsTest, CountsAndPagesAreClampedToTheRecord) {
    struct Case {
        int declared, pages, held;
        int rows;
    };
    // 50 declared with two held gives the two that are there. The huge page total ends at 9996
    // rows, which is 1666 whole pages of six. A negative count gives no rows even though one entry
    // is held.
    const Case cases[] = {
        {50, 1, 2, 2},          // more entries named than held
        {3, 99999999, 0, 9996},  // a page total past the largest list
        {-5, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.declared << " in " << c.pages << " pages, " << c.held << " held");
        SCorpsRectuiyUI* dialog = open();
        ASSERT_NE(dialog, nullptr);
        // The answer follows the dialog's own request, as it would in play.
        ASSERT_TRUE(waitFor(1574));
        ASSERT_TRUE(serverSends(authPage(c.declared, c.pages, 0, c.held)));
        frames(2);
        SScale9ButtonList* list = dialog->getList();
        EXPECT_EQ(list->count(), c.rows);
        // Only rows that exist and were sent have a name to compare, so the second and third case
        // skip this loop.
        for (int i = 0; i < std::min(c.held, c.rows); ++i)
            EXPECT_EQ(text(row<SCorpsRectuiyUIItem>(list, i), "2"), "Pilot" + std::to_string(i));
        hud->changeBackDialog();
        frames(2);
        // Otherwise the next round's wait would be satisfied by this round's request.
        server.clearReceived();
    }
}

// --- event log -----------------------------------------------------------------------

std::vector<uint8_t> eventEntry(int kind, int subKind, const char* name1, const char* name2, int value, int age) {
    // Two names in the first 64 bytes, 32 apart, then the value at 88, the age in seconds at 96
    // and the kinds at 100 and 101. The names are copied without a terminating zero; the zeroed
    // buffer supplies it, so they have to be shorter than 32 bytes.
    std::vector<uint8_t> e(kEventEntry, 0);
    std::memcpy(e.data(), name1, std::strlen(name1));
    std::memcpy(e.data() + 32, name2, std::strlen(name2));
    put(e, 72, 55, 8);
    put(e, 88, value, 4);
    put(e, 96, age, 4);
    e[100] = static_cast<uint8_t>(kind);
    e[101] = static_cast<uint8_t>(subKind);
    return e;
}
std::vector<uint8_t> eventPage(int total, int type, int held) {
    // An eight-byte head: the total of all events in two bytes at 4, then one byte each for the
    // type and the number held. The entries are of kind 3 with values from 1000 up, so a value
    // tells which entry a row shows.
    std::vector<uint8_t> b = record(1599, 8);
    put(b, 4, total, 2);
    b[6] = static_cast<uint8_t>(type);
    b[7] = static_cast<uint8_t>(held);
    for (int i = 0; i < held; ++i) {
        const std::vector<uint8_t> e = eventEntry(3, 0, "", "", 1000 + i, 60);
        b.insert(b.end(), e.begin(), e.end());
    }
    put(b, 0, static_cast<int64_t>(b.size()), 2);
    return b;
}

// The client knows the total from the first answer, but fetches the pages one by one as their rows
// are drawn.
TEST_F(AllianceListsTest, EventLogDropsOtherTypesAndAsksForAPageWhenItsFirstRowIsDrawn) {
    SCorpsEventUI::show();
    frames(2);
    auto* dialog = dynamic_cast<SCorpsEventUI*>(hud->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitFor(1598));
    EXPECT_EQ(field(1598, 4), std::vector<int>({0}));
    // The request names the page at offset 4 and the event type at 8, and the type is the one the
    // dialog shows.
    EXPECT_EQ(field(1598, 8), std::vector<int>({dialog->getEventType()}));
    SScale9ButtonList* list = dialog->getList();
    ASSERT_NE(list, nullptr);

    // The total and the entries would do, only the type is off by one, so the empty list is due to
    // the type alone.
    ASSERT_TRUE(serverSends(eventPage(20, dialog->getEventType() + 1, 9)));  // another type
    EXPECT_EQ(list->count(), 0);
    // The page stays pending, so the answer of the shown type fills it.
    ASSERT_TRUE(serverSends(eventPage(20, dialog->getEventType(), 9)));
    frames(3);
    // All 20 rows exist after the first answer, of which nine have content.
    ASSERT_EQ(list->count(), 20);
    auto* first = row<SCorpsEventUIItem>(list, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isPlaceholder());
    EXPECT_EQ(static_cast<int>(first->getInfo().value), 1000);
    // Each row's sentence is drawn inside that row, not in the one above it.
    frame();
    for (int i = 0; i < 2; ++i) {
        SCorpsEventUIItem* r = row<SCorpsEventUIItem>(list, i);
        const engine::Size2 size = r->getContentSize();
        // The row's lower left and upper right corners in world coordinates, the space in which
        // the draw records keep their boxes.
        const engine::Vec2 low = r->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Vec2 high = r->convertToWorldSpace(engine::Vec2(size.width, size.height));
        engine::Node* sentence = r->FindControl("1");
        ASSERT_NE(sentence, nullptr);
        int drawn = 0;
        // Checks what was really drawn in the last frame and not where the nodes say they are.
        // Only label records with some text count.
        for (const engine::DrawRecord& d : engine::DrawRecorder::get().records()) {
            if (d.kind != engine::DrawRecorder::kinds().label || d.name.str().empty()) continue;
            bool inSentence = false;
            // A label belongs to the sentence if the sentence is the drawing node itself or one of
            // its parents. A record whose node is gone is passed over.
            for (engine::Node* n = d.rawNode(); n && d.node.get(); n = n->getParent())
                inSentence = inSentence || n == sentence;
            if (!inSentence) continue;
            ++drawn;
            // The middle of the text decides, so a box slightly taller than the row does not count
            // as outside.
            const float cy = d.worldBox.getMidY();
            EXPECT_GT(cy, low.y) << "row " << i << ": " << d.name.str();
            EXPECT_LT(cy, high.y) << "row " << i << ": " << d.name.str();
        }
        // Without this a sentence that draws nothing would pass, since the loop would have
        // compared nothing.
        EXPECT_GE(drawn, 1) << "row " << i;
    }
    // A page is nine events, so row 9 is the first of page 1.
    EXPECT_TRUE(row<SCorpsEventUIItem>(list, 9)->isPlaceholder());
    EXPECT_EQ(field(1598, 4), std::vector<int>({0}));  // row 9 not drawn yet
    reveal(list, 9);
    ASSERT_TRUE(waitFor(1598, 2));
    // Each page was asked for once, in order; scrolling did not fetch page 0 again.
    EXPECT_EQ(field(1598, 4), std::vector<int>({0, 1}));
}

// The sentence is built by a static function from the entry alone, so no dialog is needed. The
// name carries markup on purpose: it must appear in the sentence as text and must not act as a
// tag.
TEST_F(AllianceListsTest, EventSentencesByKindWithNamesEscaped) {
    const std::string name = "<b>Vex</b>";
    // The lookup may give null, which is turned into an empty name before it is escaped.
    const char* star = SourceCtrl::shareSourceCtrl()->getResStarName(3);
    const std::string starName = ZurEvadi::escapeMarkup(star ? star : "");
    const std::string esc = ZurEvadi::escapeMarkup(name);
    struct Case {
        int kind, subKind, flag;
        int64_t other;
        int value;
        std::string expected;
    };
    // In kind 0 the sub-kind decides whether a first text precedes the amount. In kind 1 it picks
    // the sentence, and 9 has none. In kind 2 the other id decides: with 4 the second name is
    // used, with -1 a star's name found by the value. An unknown kind such as 9 gives an empty
    // sentence.
    const Case cases[] = {
        {0, 2, 0, 1, 500, localized("CorpsText95") + "500" + localized("CorpsText104")},
        {0, 7, 0, 1, 500, "500" + localized("CorpsText104")},
        {1, 1, 0, 1, 2, ZurEvadi::formatKey("CorpsText105", esc, CConsortiaInfoCtrl::GetJobName(2))},
        {1, 3, 0, 1, 0, ZurEvadi::formatKey("CorpsText107", esc)},
        {1, 5, 0, 1, 0, ZurEvadi::formatKey("CorpsText109", esc, std::string("Ona"))},
        {1, 9, 0, 1, 0, ""},
        {2, 0, 1, 4, 0, ZurEvadi::formatKey("CorpsText110", esc, std::string("Ona")) + localized("CorpsText113")},
        {2, 1, 0, -1, 3, ZurEvadi::formatKey("CorpsText119", esc, starName) +
                             localized("CorpsText111")},
        {3, 1, 0, 1, 42, localized("CorpsText116") + "42"},
        {4, 0, 0, 1, 3, ZurEvadi::formatKey("CorpsText117", starName)},
        {9, 0, 0, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " sub " << c.subKind);
        MSG_RESP_CONSORTIAEVENT_TEMP e;
        // Fields a case does not set have to be zero, and so does the rest of each name.
        std::memset(&e, 0, sizeof(e));
        std::snprintf(e.name1, sizeof(e.name1), "%s", name.c_str());
        std::snprintf(e.name2, sizeof(e.name2), "%s", "Ona");
        e.kind = static_cast<int8_t>(c.kind);
        e.subKind = static_cast<int8_t>(c.subKind);
        e.flag = static_cast<int8_t>(c.flag);
        e.otherId = c.other;
        e.value = c.value;
        EXPECT_EQ(SCorpsEventUIItem::sentence(e), c.expected);
    }
    // 2014-03-05 10:00:00 local time, an event 90 seconds old.
    struct tm at = {};
    // Years count from 1900 and months from 0, so 114 and 2 are March 2014.
    at.tm_year = 114;
    at.tm_mon = 2;
    at.tm_mday = 5;
    at.tm_hour = 10;
    // -1 leaves it to mktime whether daylight saving applies. The formatted date is local time
    // too, so the result does not depend on the time zone of the machine.
    at.tm_isdst = -1;
    // 10:00:00 less 90 seconds is 09:58:30: the row shows when the event took place, not when the
    // record came.
    EXPECT_EQ(SCorpsEventUIItem::dateText(static_cast<int64_t>(mktime(&at)), 90), "14/03/05 09:58:30");
}

// --- ranking -------------------------------------------------------------------------

std::vector<uint8_t> rankEntry(int i, int64_t id) {
    // The rank at offset 40 counts from 0 and is shown one higher. The points at 44 fall with the
    // rank: 5000 for the first, 4999 for the next. Level 2 is at 131, 9 of 20 members at 133 and
    // 134, the join type at 136.
    std::vector<uint8_t> e(kRankEntry, 0);
    const std::string name = "Alliance" + std::to_string(i);
    std::memcpy(e.data(), name.data(), name.size());
    put(e, 32, id, 8);
    put(e, 40, i, 4);
    put(e, 44, 5000 - i, 4);
    // There are fifteen flags, so the remainder stays within 0 to 14 for any rank.
    e[130] = static_cast<uint8_t>(i % 15);
    e[131] = 2;
    e[133] = 9;
    e[134] = 20;
    e[136] = 1;
    return e;
}
std::vector<uint8_t> rankPage(int total, int first, int held) {
    std::vector<uint8_t> b = record(1586, 12);
    put(b, 4, total, 4);
    put(b, 8, held, 4);
    for (int i = 0; i < held; ++i) {
        // The entry of rank 4 is the player's alliance, whichever page it falls on. The others get
        // 100 plus their rank, so no two ids are equal.
        const std::vector<uint8_t> e = rankEntry(first + i, first + i == 4 ? kOwnAlliance : 100 + first + i);
        b.insert(b.end(), e.begin(), e.end());
    }
    put(b, 0, static_cast<int64_t>(b.size()), 2);
    return b;
}

TEST_F(AllianceListsTest, RankingPagesRankIconsOwnRowAndSearch) {
    SCorpsUI::show(3, false);
    frames(3);
    auto* dialog = dynamic_cast<SCorpsUI*>(hud->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    auto* page = dynamic_cast<SCorpsRankPage*>(dialog->FindControl("4/3"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor(1585));
    EXPECT_EQ(field(1585, 4), std::vector<int>({0}));
    // Eight alliances in all, of which the first page brings six. The list has all eight rows at
    // once, but page 1 is not asked for until one of its rows is drawn.
    ASSERT_TRUE(serverSends(rankPage(8, 0, 6)));
    frames(3);
    SScale9ButtonList* list = page->getList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 8);
    EXPECT_EQ(field(1585, 4), std::vector<int>({0}));

    // Four rows cover both sides of the change: ranks 1 to 3 show a medal and no number, rank 4
    // shows the number and no medal.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* r = row<SCorpsRankPageItem>(list, i);
        ASSERT_NE(r, nullptr);
        engine::Sprite* icon = nullptr;
        engine::LabelTTF* rank = nullptr;
        ASSERT_TRUE(r->FindControl(&icon, "1") && r->FindControl(&rank, "2"));
        EXPECT_EQ(icon->isVisible(), i < 3);
        EXPECT_EQ(rank->isVisible(), i >= 3);
        if (i < 3)
            EXPECT_EQ(icon->displayFrame(),
                      engine::FrameStore::get().frameByName("RankIcon_" + std::to_string(i + 1) + ".png"));
        else
            EXPECT_EQ(rank->getString(), "4");
    }
    auto* first = row<SCorpsRankPageItem>(list, 0);
    EXPECT_EQ(text(first, "4"), "Alliance0");
    // The top three's medal stands inside the row, beside the emblem, not under it.
    {
        const engine::Rect2 medal = layouttouch::worldRect(first->FindControl("1"));
        const engine::Rect2 emblem = layouttouch::worldRect(first->FindControl("3"));
        const engine::Rect2 whole = layouttouch::touchRect(first);
        EXPECT_TRUE(first->FindControl("1")->isVisible());
        EXPECT_LE(medal.getMaxX(), emblem.getMinX());
        EXPECT_GE(medal.getMinX(), whole.getMinX());
    }
    EXPECT_EQ(text(first, "6"), "Lv.2");
    EXPECT_EQ(text(first, "7"), "9/20");
    EXPECT_EQ(text(first, "8/1"), "5000");
    EXPECT_EQ(text(first, "5"), SourceCtrl::shareSourceCtrl()->getJoinType(1));
    engine::Scale9Sprite* own = nullptr;
    engine::Scale9Sprite* other = nullptr;
    ASSERT_TRUE(row<SCorpsRankPageItem>(list, 4)->FindControl(&own, "10"));
    ASSERT_TRUE(first->FindControl(&other, "10"));
    // The player's own row is marked by its picture only; the background keeps the size of the
    // other rows.
    EXPECT_EQ(own->getContentSize(), other->getContentSize());
    frame();
    // Looks through the last frame's records for one drawn by the background node or a child of it
    // with the given picture, under either the frame's or the texture's name. A record of that
    // node with another picture ends only the climb, and the search goes on with the next record.
    auto drawnWith = [](engine::Node* background, const std::string& name) {
        for (const engine::DrawRecord& r : engine::DrawRecorder::get().records())
            for (engine::Node* n = r.rawNode(); n && r.node.get(); n = n->getParent())
                if (n == background) {
                    if (r.name == name || r.texture == name) return true;
                    break;
                }
        return false;
    };
    EXPECT_TRUE(drawnWith(own, "list_bg1.png"));
    EXPECT_FALSE(drawnWith(other, "list_bg1.png"));

    // Row 6 is the first of page 1, since a page is six alliances.
    reveal(list, 6);
    ASSERT_TRUE(waitFor(1585, 2));
    EXPECT_EQ(field(1585, 4), std::vector<int>({0, 1}));

    type(page->getSearchField(), "Alli");
    ASSERT_TRUE(layouttouch::tapNode(page->getSearchButton()));
    ASSERT_TRUE(waitFor(1662));
    // The search text has a field of 40 bytes straight after the header.
    EXPECT_EQ(textAt(got(1662).front().bytes, 4, 40), "Alli");
    // The head is nine bytes here: the count sits at 5, behind one byte at 4 that is left as it
    // was built. The entries have the same layout as in a ranking page.
    std::vector<uint8_t> found = record(1663, 9);
    put(found, 5, 2, 4);
    for (int i : {11, 12}) {
        const std::vector<uint8_t> e = rankEntry(i, 300 + i);
        found.insert(found.end(), e.begin(), e.end());
    }
    put(found, 0, static_cast<int64_t>(found.size()), 2);
    ASSERT_TRUE(serverSends(found));
    frames(3);
    // The hits replace the ranking instead of joining it: the list goes from eight rows to two,
    // and the rows are of the search's own class.
    ASSERT_EQ(list->count(), 2);
    auto* hit = row<SCorpsRankPageSearchItem>(list, 0);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(static_cast<int64_t>(hit->getInfo().consortiaId), 311);
    EXPECT_EQ(text(hit, "4"), "Alliance11");
}

// A row shows the stored rank plus 1, and that sum does not fit 32 bits for the largest rank. It
// has to be formed in a wider type to read 2147483648 and not wrap to a negative number.
TEST_F(AllianceListsTest, RankingRowsShowRanksAtTheEndsOfTheirRange) {
    SCorpsUI::show(3, false);
    frames(3);
    auto* dialog = dynamic_cast<SCorpsUI*>(hud->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    auto* page = dynamic_cast<SCorpsRankPage*>(dialog->FindControl("4/3"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor(1585));
    std::vector<uint8_t> b = rankPage(6, 0, 6);
    // The rank of entry n lies at 12 + 141 * n + 40, so for entry 3 it is at 475. The later
    // entries are used because the first three show medals.
    put(b, 12 + kRankEntry * 3 + 40, INT_MAX, 4);
    put(b, 12 + kRankEntry * 4 + 40, -INT_MAX, 4);
    put(b, 12 + kRankEntry * 5 + 40, INT_MIN, 4);
    ASSERT_TRUE(serverSends(b));
    frames(3);
    SScale9ButtonList* list = page->getList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 6);
    // INT_MAX + 1, -INT_MAX + 1 and INT_MIN + 1, in the order of the rows.
    const char* shown[] = {"2147483648", "-2147483646", "-2147483647"};
    for (int i = 0; i < 3; ++i) {
        auto* r = row<SCorpsRankPageItem>(list, 3 + i);
        ASSERT_NE(r, nullptr);
        engine::LabelTTF* rank = nullptr;
        ASSERT_TRUE(r->FindControl(&rank, "2"));
        EXPECT_EQ(rank->getString(), shown[i]) << i;
    }
}

// --- settings dialog -----------------------------------------------------------------

TEST_F(AllianceListsTest, SettingsDialogClampsStepsAndSavesThenGoesBack) {
    // Both values lie above what the dialog offers. They must open as the highest choices, type 2
    // and threshold 2000, and not be shown or sent back as they came.
    MSG_RESP_CONSORTIAMYSELF* my = hub->GetConsortiaInfoCtrl()->GetConsortiaMyself();
    my->joinType = 5;
    my->joinLimit = 2500;
    probeType(3);
    // A dialog lies below, so that saving has something to return to.
    hud->showDialog(3, false);
    frames(2);
    hud->changeDialog(SCorpsSettingUI::kDialogType, true, false);
    frames(3);
    auto* dialog = dynamic_cast<SCorpsSettingUI*>(hud->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getJoinType(), 2);
    EXPECT_EQ(dialog->getJoinLimit(), 2000);
    ASSERT_NE(dialog->getStepButton(3), nullptr);
    // The step buttons are 0 and 1 for type down and up, 2 and 3 for threshold down and up. Unlike
    // on the create page the values stop at their ends, so both up buttons are off while the
    // values stand at the top.
    EXPECT_FALSE(dialog->getStepButton(3)->isEnabled());
    EXPECT_TRUE(dialog->getStepButton(2)->isEnabled());
    EXPECT_FALSE(dialog->getStepButton(1)->isEnabled());
    EXPECT_EQ(dialog->getProclaimField()->getString(), "We hold the line.");
    EXPECT_EQ(dialog->getFlagSprite()->displayFrame(), engine::FrameStore::get().frameByName("corp_3.png"));

    ASSERT_TRUE(layouttouch::tapReaches(dialog->getStepButton(0)));  // type down
    ASSERT_TRUE(layouttouch::tapReaches(dialog->getStepButton(2)));  // threshold down
    ASSERT_TRUE(layouttouch::tapReaches(dialog->getStepButton(2)));
    EXPECT_EQ(dialog->getJoinType(), 1);
    // Two steps of 100 down from 2000; the type went from 2 to 1 in a single step.
    EXPECT_EQ(dialog->getJoinLimit(), 1800);
    // 14 is the last of the fifteen flags, chosen directly on the list instead of by a tap.
    dialog->getFlagList()->setSelectedID(14, true);
    EXPECT_EQ(dialog->getFlagSprite()->displayFrame(), engine::FrameStore::get().frameByName("corp_14.png"));

    type(dialog->getProclaimField(), "");  // an empty text skips the word filter
    // Saving closes the dialog. The extra reference keeps the object alive until the comparison
    // below, so its address cannot meanwhile belong to a new dialog.
    dialog->retain();
    ASSERT_TRUE(layouttouch::tapNode(dialog->getSaveButton()));
    ASSERT_TRUE(waitFor(1560));
    // After the changes in 1560 the client asks for the alliance record again with 1556.
    ASSERT_TRUE(waitFor(1556));
    const std::vector<uint8_t> sent = got(1560).front().bytes;
    // The proclamation fills 260 to 515, then the flag at 516, the join type at 517 and the
    // threshold in four bytes from 518.
    EXPECT_EQ(textAt(sent, 260, 256), "");
    EXPECT_EQ(sent.at(516), 14);
    EXPECT_EQ(sent.at(517), 1);
    EXPECT_EQ(getLE(sent, 518, 4), 1800);
    frames(3);
    EXPECT_NE(hud->getCurrentDialog(), dialog);
    dialog->release();
}

TEST_F(AllianceListsTest, SettingsDialogKeepsAFilteredProclamation) {
    hud->changeDialog(SCorpsSettingUI::kDialogType, true, false);
    frames(3);
    auto* dialog = dynamic_cast<SCorpsSettingUI*>(hud->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    type(dialog->getProclaimField(), "the traitor speaks");
    // The filter stops the save as a whole: the dialog stays open with the text, and no 1560 goes
    // out for the other settings either.
    ASSERT_TRUE(layouttouch::tapNode(dialog->getSaveButton()));
    frames(5);
    EXPECT_EQ(toast(), localized("WaringText3"));
    EXPECT_EQ(hud->getCurrentDialog(), dialog);
    EXPECT_TRUE(got(1560).empty());
}

// --- information page ----------------------------------------------------------------

class InfoPageTest : public AllianceListsTest {
protected:
    // The controller and the page both listen to the server. The base set-up comes first, as it
    // fills the alliance record that the controller holds.
    void SetUp() override {
        AllianceListsTest::SetUp();
        hub->GetConsortiaInfoCtrl()->Init();  // the controller stores 1557 before the page hears of it
    }
    void TearDown() override {
        // The controller outlives the test, so what the records left in it is cleared before the
        // base fixture is torn down.
        hub->GetConsortiaInfoCtrl()->ClearMsg();
        hub->GetConsortiaInfoCtrl()->clear();  // members and job of this test; the record is restored below
        AllianceListsTest::TearDown();
    }
    // The server answers the alliance record with `alliance` and the first
    // request page with `requests` waiting.
    void serve(const MSG_RESP_CONSORTIAMYSELF& alliance, int requests) {
        // The structure is the record byte for byte, header included, so a plain copy can be sent.
        // The handler keeps its own copy, because it runs after the caller's structure is gone.
        std::vector<uint8_t> bytes(sizeof(alliance));
        std::memcpy(bytes.data(), &alliance, sizeof(alliance));
        server.setHandler([bytes, requests](devserver::DevServer& s, const devserver::Record& r) {
            if (r.id == 1556) s.sendBytes(bytes);
            // With nobody waiting the answer names 0 pages and holds no entries, otherwise it is a
            // single page. Six is the most that fits one page.
            if (r.id == 1574) s.sendBytes(authPage(requests, requests > 0 ? 1 : 0, 0, requests));
        });
    }
    MSG_RESP_CONSORTIAMYSELF alliance(int level, int members, int upgradeSeconds) const {
        MSG_RESP_CONSORTIAMYSELF a;
        // The first four bytes are the header the structure is created with. Clearing them would
        // take away the id by which the client knows the record, so the zeroing starts behind
        // them.
        std::memset(reinterpret_cast<char*>(&a) + 4, 0, sizeof(a) - 4);
        a.consortiaId = kOwnAlliance;
        std::snprintf(a.name, sizeof(a.name), "%s", "Andromedae");
        std::snprintf(a.proclaim, sizeof(a.proclaim), "%s", "We hold the line.");
        a.wealth = 4321;
        a.level = static_cast<uint8_t>(level);
        a.memberCount = static_cast<uint8_t>(members);
        a.memberCapacity = 20;
        a.badge = 5;
        // Seconds until the running upgrade is done; with 0 no countdown is shown.
        a.upgradeTimeLeft = upgradeSeconds;
        // The whole bonus. The box with further information splits it into the share of the level
        // and the rest.
        a.productionBonus = 7;
        a.mailsLeft = 3;
        a.joinType = 1;
        a.joinLimit = 300;
        return a;
    }
    SCorpsInfoPage* open(int job) {
        // The job is set before the dialog opens, because the page's buttons depend on it.
        hub->getPlayerRoleInfo()->consortiaJob = static_cast<uint8_t>(job);
        SCorpsUI::show(1, false);
        frames(3);
        auto* dialog = dynamic_cast<SCorpsUI*>(hud->getCurrentDialog());
        return dialog ? dynamic_cast<SCorpsInfoPage*>(dialog->FindControl("4/1")) : nullptr;
    }
    // Sixty frames are a second. The half added rounds to the nearest frame, so 3.2 seconds are
    // 192 frames and no fraction is cut off.
    static void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
};

TEST_F(InfoPageTest, JobRightsToastsAndTheRecordsFigures) {
    struct Case {
        int job;
        bool officer, requests, leave;
    };
    // Settings, upgrade and mail need job 2 or higher, the join requests job 1 or higher. Leaving
    // is open to all jobs but the leader's.
    const Case cases[] = {{0, false, false, true}, {1, false, true, true}, {2, true, true, true}, {3, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "job " << c.job);
        serve(alliance(2, 5, 0), 3);
        SCorpsInfoPage* page = open(c.job);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(waitFor(1556));
        // Two answers are awaited: the name comes with the alliance record, the marker with the
        // three waiting requests. Checking after only one of them would depend on which came
        // first.
        ASSERT_TRUE(stepUntil([&] {
            return page->getRequestMarker() && page->getRequestMarker()->isVisible() &&
                   text(page, "2/1/1") == "Andromedae";
        }));
        for (SCorpsInfoPage::Button b : {SCorpsInfoPage::kSettings, SCorpsInfoPage::kUpgrade, SCorpsInfoPage::kMail})
            EXPECT_EQ(page->getButton(b)->getEnabled(), c.officer) << b;
        EXPECT_EQ(page->getButton(SCorpsInfoPage::kRequests)->getEnabled(), c.requests);
        EXPECT_EQ(page->getButton(SCorpsInfoPage::kLeave)->getEnabled(), c.leave);
        EXPECT_EQ(text(page, "2/1/1"), "Andromedae");
        EXPECT_EQ(text(page, "2/1/2"), "4321");
        EXPECT_EQ(text(page, "2/1/5"), "We hold the line.");
        EXPECT_EQ(text(page, "2/2/4"), "5/20");
        EXPECT_EQ(text(page, "2/2/6"), "300");
        // A button that the job does not allow still takes the tap and explains itself with a
        // toast, while the member dialog stays open.
        if (!c.officer) {
            clearToast();
            ASSERT_TRUE(layouttouch::tapNode(page->getButton(SCorpsInfoPage::kSettings)));
            frames(2);
            EXPECT_EQ(toast(), localized("SCorpsInfoPage4"));
            EXPECT_EQ(dynamic_cast<SCorpsUI*>(hud->getCurrentDialog()) != nullptr, true);
        }
        hud->closeDialog();
        frames(3);
        server.clearReceived();
        // Each round starts without the wait box of the one before.
        SWaitBox::releaseInstance();
    }
}

TEST_F(InfoPageTest, UpgradeCountdownHidesItsPanelWhenItEnds) {
    // Three seconds of upgrade are left, and no join requests wait.
    serve(alliance(2, 5, 3), 0);
    SCorpsInfoPage* page = open(3);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(stepUntil([&] { return page->getCountdownPanel() && page->getCountdownPanel()->isVisible(); }));
    // The countdown panel and the upgrade button take turns: while one is visible the other is
    // hidden.
    EXPECT_FALSE(page->getButton(SCorpsInfoPage::kUpgrade)->isVisible());
    EXPECT_FALSE(page->getRequestMarker()->isVisible());  // no requests wait
    // A little more than the three seconds, so that the end has certainly passed. No new record
    // comes in between; the page ends the countdown by itself.
    seconds(3.2);
    EXPECT_FALSE(page->getCountdownPanel()->isVisible());
    EXPECT_TRUE(page->getButton(SCorpsInfoPage::kUpgrade)->isVisible());
}

TEST_F(InfoPageTest, LeaderWithMembersMayNotLeaveAndMoreInfoSplitsTheBonus) {
    serve(alliance(2, 5, 0), 0);
    SCorpsInfoPage* page = open(3);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(stepUntil([&] { return text(page, "2/1/1") == "Andromedae"; }));
    // No wait box may be left over the page when its button is tapped.
    SWaitBox::releaseInstance();
    clearToast();
    ASSERT_TRUE(layouttouch::tapNode(page->getButton(SCorpsInfoPage::kLeave)));
    frames(2);
    EXPECT_EQ(toast(), localized("SCorpsInfoPage3"));
    // The leader of five members is turned down by the page itself, before anything is sent.
    EXPECT_TRUE(got(1564).empty());

    ASSERT_TRUE(layouttouch::tapNode(page->getMoreButton()));
    frames(3);
    SCorpsMoreInfoBox* box = page->getMoreInfoBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible() && box->isInited());
    engine::LabelTTF* byLevel = nullptr;
    engine::LabelTTF* extra = nullptr;
    ASSERT_TRUE(box->FindControl(&byLevel, "3/2/1") && box->FindControl(&extra, "4/2/1"));
    EXPECT_EQ(byLevel->getString(), ZurEvadi::formatKey("SCorpsMoreInfoBox0", 2));  // level 2 of Corps.xml
    // The record's bonus of 7 less the 2 that belong to the level leaves 5.
    EXPECT_EQ(extra->getString(), ZurEvadi::formatKey("SCorpsMoreInfoBox5", 5));
}

// --- member page ---------------------------------------------------------------------

std::vector<uint8_t> memberEntry(const char* name, int64_t guid, int job, int offline) {
    // The seconds since the member was last seen are at 40, the guid at 48, the online mark at 57
    // and the job at 58. The mark follows from the time, so 0 seconds means online.
    std::vector<uint8_t> e(65, 0);
    std::memcpy(e.data(), name, std::strlen(name));
    put(e, 40, offline, 4);
    put(e, 44, 70, 4);
    put(e, 48, guid, 8);
    e[56] = 4;
    e[57] = offline == 0 ? 1 : 0;
    e[58] = static_cast<uint8_t>(job);
    return e;
}

TEST_F(InfoPageTest, MemberMenuFollowsTheJobsAndTheOwnRowOpensNothing) {
    // The player's own guid is in the list, so that the page can tell which row is his. The other
    // two members get the guids after it.
    const int64_t me = static_cast<int64_t>(hub->getGuid());
    std::vector<uint8_t> members = record(1559, 8);
    put(members, 4, 3, 4);
    for (const std::vector<uint8_t>& e : {memberEntry("Me", me, 3, 0), memberEntry("Officer", me + 1, 1, 0),
                                          memberEntry("Sleeper", me + 2, 0, 7200)})
        members.insert(members.end(), e.begin(), e.end());
    put(members, 0, static_cast<int64_t>(members.size()), 2);
    MSG_RESP_CONSORTIAMYSELF a = alliance(2, 3, 0);
    std::vector<uint8_t> record1557(sizeof(a));
    std::memcpy(record1557.data(), &a, sizeof(a));
    server.setHandler([record1557, members](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id != 1556) return;
        // One request brings two records: first the alliance, then its members.
        s.sendBytes(record1557);
        s.sendBytes(members);
    });
    hub->getPlayerRoleInfo()->consortiaJob = 3;
    SCorpsUI::show(2, false);
    frames(3);
    auto* dialog = dynamic_cast<SCorpsUI*>(hud->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    auto* page = dynamic_cast<SCorpsMemberPage*>(dialog->FindControl("4/2"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(stepUntil([&] { return page->getList() && page->getList()->count() == 3; }));
    frames(2);
    SScale9ButtonList* list = page->getList();
    auto* own = row<SCorpsMemberPageItem>(list, 0);
    auto* officer = row<SCorpsMemberPageItem>(list, 1);
    auto* sleeper = row<SCorpsMemberPageItem>(list, 2);
    ASSERT_TRUE(own && officer && sleeper);
    // Each figure's column is named above the list, clear of the rows.
    const std::pair<const char*, const char*> captions[] = {{"3/1", "SCorpsMemberPage20"},
                                                            {"3/2", "SCorpsMemberPage21"},
                                                            {"3/3", "SCorpsMemberPage22"},
                                                            {"3/4", "SCorpsMemberPage23"},
                                                            {"3/5", "SCorpsMemberPage24"}};
    for (const auto& [path, key] : captions) {
        EXPECT_EQ(text(page, path), localized(key)) << path;
        // World coordinates grow upwards, so the caption's lower edge must not lie below the
        // list's upper edge.
        EXPECT_GE(layouttouch::worldRect(page->FindControl(path)).getMinY(),
                  layouttouch::touchRect(list).getMaxY())
            << path;
    }
    EXPECT_EQ(text(officer, "2"), "Officer");
    EXPECT_EQ(text(officer, "1"), "5");
    EXPECT_EQ(text(officer, "5"), localized("NewText34"));
    EXPECT_EQ(text(sleeper, "5"), ZurEvadi::GetTimeFormat(7200));
    SSPopMenu* menu = page->getMenu();
    ASSERT_NE(menu, nullptr);

    // The player's own row comes first, while the menu has not been open yet, so a menu left from
    // another row cannot hide a fault.
    ASSERT_TRUE(layouttouch::tapNode(own));
    frames(3);
    EXPECT_FALSE(menu->isVisible());

    ASSERT_TRUE(layouttouch::tapNode(officer));
    frames(3);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(menu->isMenuItemVisible(SCorpsMemberPage::kVisit));
    // The leader looks at a member of job 1, who can be moved up, moved down or expelled.
    for (int entry : {SCorpsMemberPage::kPromote, SCorpsMemberPage::kDemote, SCorpsMemberPage::kExpel})
        EXPECT_TRUE(menu->isMenuItemVisible(entry)) << entry;
    EXPECT_TRUE(menu->isMenuItemEnabled(SCorpsMemberPage::kWhisper));

    // Expel: a cancel sends nothing, a confirmation sends 1564 and drops the row.
    auto askExpel = [&] {
        // After a cancelled question the menu may still be open. Tapping the row is then left out
        // and the entry is chosen directly.
        if (!menu->isVisible()) {
            if (!layouttouch::tapNode(officer)) return false;
            frames(3);
        }
        engine::Stage::get().stepFor(0.5);  // the menu unrolls
        // The menu takes its entries' touches and hands the tap on.
        if (!layouttouch::tapNode(menu->getItemByTag(SCorpsMemberPage::kExpel))) return false;
        engine::Stage::get().stepFor(1.0);
        // Whether a box exists is asked before it is fetched, so the first half of the condition
        // decides when no question came up.
        return SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown();
    };
    ASSERT_TRUE(askExpel());
    // The right button cancels and the left one confirms.
    ASSERT_TRUE(layouttouch::tapReaches(SCommonMsgBox::getSingleton()->getRightButton()));  // cancel
    frames(3);
    EXPECT_TRUE(got(1564).empty());
    ASSERT_TRUE(askExpel());
    ASSERT_TRUE(layouttouch::tapReaches(SCommonMsgBox::getSingleton()->getLeftButton()));  // confirm
    ASSERT_TRUE(waitFor(1564));
    // The record that expels a member is the one that leaving uses too; the guid at offset 4 says
    // whom it is about.
    EXPECT_EQ(getLE(got(1564).front().bytes, 4, 8), me + 1);
    // The row goes without an answer from the server: the handler here replies to nothing but
    // 1556.
    EXPECT_EQ(list->count(), 2);

    // An offline member's chat entry is greyed and only toasts.
    menu->setVisible(false);
    SCommonMsgBox::releaseSingleton();  // the question answered above
    frames(2);
    // With the officer gone the sleeper has moved up from row 2 to row 1. The earlier officer
    // pointer must not be used any more.
    ASSERT_TRUE(layouttouch::tapNode(row<SCorpsMemberPageItem>(list, 1)));
    frames(3);
    EXPECT_FALSE(menu->isMenuItemEnabled(SCorpsMemberPage::kWhisper));
    EXPECT_FALSE(menu->isMenuItemVisible(SCorpsMemberPage::kDemote));  // a job-0 member
    // The greyed entry's tap stops in the menu (a disabled item chooses nothing there):
    // no whisper opens and no toast shows.
    engine::Stage::get().stepFor(0.5);  // the menu unrolls
    // Clears the toast and the recorded chat openings, so the two checks after the tap see only
    // what the tap did.
    Alert::releaseInstance();
    ChatUI_ResetOpenerCalls();
    ASSERT_TRUE(layouttouch::tapNode(menu->getItemByTag(SCorpsMemberPage::kWhisper)));
    frames(2);
    EXPECT_EQ(toast(), "");
    EXPECT_TRUE(ChatUI_OpenerCalls().empty());
    // The page's own answer to an offline member, called straight as the menu would
    // call it: no control reaches it while the entry is greyed.
    engine::Node* chat = engine::Node::create();
    // The page tells its entries apart by the tag of the node it is given, so a bare node with the
    // entry's tag will do. The member meant is the one whose row was tapped last.
    chat->setTag(SCorpsMemberPage::kWhisper);
    page->onMenuClick(chat, nullptr);
    EXPECT_EQ(toast(), localized("SCorpsText14"));
}

}  // namespace

namespace {

// The desktop host's scripted server for a player in an alliance: the records
// it answers with are read by the controller and the dialogs as they stand.
TEST_F(InfoPageTest, ScriptedServerRecordsOfAMemberReadAsSent) {
    // The alliance comes first and its members second, the same order in which the handler of the
    // member page test sends them.
    ASSERT_TRUE(serverSends(devserver::LoginScript::memberAllianceRecord(kOwnAlliance, hub->getGuid())));
    ASSERT_TRUE(serverSends(devserver::LoginScript::memberListRecord(hub->getGuid())));
    CConsortiaInfoCtrl* ctrl = hub->GetConsortiaInfoCtrl();
    EXPECT_EQ(static_cast<int64_t>(ctrl->GetConsortiaMyself()->consortiaId), kOwnAlliance);
    // The count in the alliance record and the length of the member list come from two different
    // records and have to agree.
    EXPECT_EQ(static_cast<int>(ctrl->GetConsortiaMyself()->memberCount), devserver::LoginScript::kMembers);
    EXPECT_EQ(ctrl->GetConsortiaMember().size(), static_cast<size_t>(devserver::LoginScript::kMembers));
    EXPECT_EQ(ctrl->GetMyJob(), 3);
    // The pirates' target is a member the list names, so its chat line names him.
    const MSG_RESP_CONSORTIAMYSELF* mine = ctrl->GetConsortiaMyself();
    const int64_t target = mine->pirateMemberGuid;
    // at() below throws for an unknown guid, so the target's place in the list is asserted first.
    ASSERT_EQ(ctrl->GetConsortiaMember().count(target), 1u);
    EXPECT_STREQ(mine->pirateMemberName, ctrl->GetConsortiaMember().at(target).name);
    EXPECT_EQ(static_cast<int64_t>(mine->pirateChooserGuid), static_cast<int64_t>(hub->getGuid()));
    // The plus makes an int of the field, so the check gets a plain value and not a reference into
    // the record.
    EXPECT_EQ(+mine->starsHeld, devserver::LoginScript::kFieldStars);

    SCorpsRectuiyUI::show();
    frames(2);
    auto* dialog = dynamic_cast<SCorpsRectuiyUI*>(hud->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitFor(1574));
    // The dialog's request for page 0 is on its way before the script's answer to it is sent, as
    // in play.
    ASSERT_TRUE(serverSends(devserver::LoginScript::joinRequestRecord(0)));
    frames(2);
    // Asserted before the first row is read, since a short list would give no row to take the name
    // from.
    ASSERT_EQ(dialog->getList()->count(), devserver::LoginScript::kJoinRequests);
    EXPECT_EQ(text(row<SCorpsRectuiyUIItem>(dialog->getList(), 0), "2"), "Newcomer");
}

}  // namespace
