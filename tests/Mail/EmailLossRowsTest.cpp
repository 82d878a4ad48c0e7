// The ship-loss tally and its row, and the field text of outside records.
#include "Common/Helpers/Utf8Sequence.h"
#include "Mail/MailTestSupport.h"
#include "UI/Mail/EmailReportLossItem.h"
#include "engine/Sprite.h"

using namespace mailtest;

namespace {

// Gives the mail fixture to the one test that puts rows into a scene. The tally and the field text
// are plain functions, so their tests run without it over tables of cases, each case holding its
// input and the expected result.
class EmailLossRowsTest : public MailTest {};

// Comparison and printing let whole vectors be checked in one expectation, with readable rows when
// they differ.
struct Loss {
    int body;
    int lost;
    bool operator==(const Loss& o) const { return body == o.body && lost == o.lost; }
};
std::ostream& operator<<(std::ostream& os, const Loss& l) {
    return os << "(" << l.body << " x" << l.lost << ")";
}

// count is passed apart from the fleets so that it can disagree with them. It may be smaller or
// negative, but a larger one would make tally read past the entries, as it gets only a pointer and
// a number.
std::vector<Loss> tallyOf(const std::vector<std::vector<Loss>>& fleets, int count) {
    // At least one entry is made, so data() points at real memory even without fleets.
    std::vector<SHIPTEAMDIE_TEMP> entries(std::max<size_t>(fleets.size(), 1));
    std::memset(entries.data(), 0, entries.size() * sizeof(SHIPTEAMDIE_TEMP));
    for (size_t f = 0; f < fleets.size(); ++f)
        for (size_t s = 0; s < fleets[f].size() && s < 9; ++s)
            entries[f].losses[s] = {fleets[f][s].body, fleets[f][s].lost};
    std::vector<Loss> out;
    for (const FightTotalLossShip& l : EmailReportLossItem::tally(entries.data(), count))
        out.push_back({l.bodyId, l.lost});
    return out;
}

}  // namespace

TEST(EmailLossTally, SumsShipsByBodyInAscendingOrder) {
    struct Case {
        const char* what;
        std::vector<std::vector<Loss>> fleets;
        int count;
        std::vector<Loss> rows;
    };
    // One fleet more than the limit, each losing one ship of body 1: a sum of 31 would show that
    // the limit was missed.
    std::vector<std::vector<Loss>> many(31, std::vector<Loss>{{1, 1}});
    // In the first case body 12 appears in two fleets, 5 + 5 = 10, and body 7 comes last but is
    // listed first, so both summing and sorting are seen.
    const Case cases[] = {
        {"two fleets of one body and one of another",
         {{{12, 5}}, {{12, 5}}, {{7, 3}}},
         3,
         {{7, 3}, {12, 10}}},
        {"the acceptance fleets", {{{9, 2}, {3, 4}}, {{9, 1}}}, 2, {{3, 4}, {9, 3}}},
        {"nothing lost", {{{4, 0}, {5, 0}}}, 1, {}},
        {"negative losses skipped", {{{4, -3}, {4, 2}}}, 1, {{4, 2}}},
        {"a count below 0", {{{4, 2}}}, -1, {}},
        {"only the entries the count names", {{{4, 2}}, {{5, 3}}}, 1, {{4, 2}}},
        {"at most 30 entries", many, 31, {{1, 30}}},
    };
    for (const Case& c : cases) EXPECT_EQ(tallyOf(c.fleets, c.count), c.rows) << c.what;
    EXPECT_TRUE(EmailReportLossItem::tally(nullptr, 3).empty());
}

TEST_F(EmailLossRowsTest, ALossRowShowsItsHullAndTheShortCount) {
    SScale9ButtonList* list = SScale9ButtonList::create(400, 100);
    scene->addChild(list);
    // The number lost comes first here and the body second, the reverse of Loss above: 1500 ships
    // of body 9.
    const FightTotalLossShip known{1500, 9};
    const FightTotalLossShip unknown{7, 444};
    EmailReportLossItem* hull = EmailReportLossItem::create(&known);
    EmailReportLossItem* bare = EmailReportLossItem::create(&unknown);
    ASSERT_NE(hull, nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_FLOAT_EQ(hull->getContentSize().width, 82.f);
    EXPECT_FLOAT_EQ(hull->getContentSize().height, 72.f);
    list->addButton(hull, true, nullptr, nullptr, -1);
    list->addButton(bare, true, nullptr, nullptr, -1);
    frame();
    EXPECT_EQ(text(hull, "2"), "1.5K");
    EXPECT_EQ(hull->getPicture(), "ShipBody9.png");
    auto* picture = dynamic_cast<engine::Sprite*>(hull->FindControl("1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isFrameDisplayed(engine::FrameStore::get().frameByName("ShipBody9.png")));
    // No ShipBody row: the count, and the layout's picture.
    EXPECT_EQ(text(bare, "2"), "7");
    EXPECT_EQ(bare->getPicture(), "");
    auto* layoutPicture = dynamic_cast<engine::Sprite*>(bare->FindControl("1"));
    ASSERT_NE(layoutPicture, nullptr);
    EXPECT_TRUE(layoutPicture->isFrameDisplayed(engine::FrameStore::get().frameByName("NullFrame.png")));
    list->removeFromParentAndCleanup(true);
}

TEST(EmailFieldText, StopsAtTheFieldAndShowsBrokenSequencesAsReplacements) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string field;
        size_t width;
        std::string shown;
    };
    // The first field is built with its length, or it would end at the inner zero. Literals such
    // as "\xFF" "a" are split because the letter a is a hex digit and would be taken into the
    // escape.
    const Case cases[] = {
        {std::string("abc\0def", 7), 7, "abc"},
        {"abcd", 4, "abcd"},                    // no terminator
        {"abcdef", 4, "abcd"},                  // never past the field
        {"ab\xE4\xB8", 4, "ab" + fffd},         // cut by the field's end
        {"\xE4\xB8\xAD!", 4, "\xE4\xB8\xAD!"},  // a whole sequence
        {"\xFF"
         "a",
         2, fffd + "a"},               // a byte that leads nothing
        {"\xC0\xAF", 2, fffd + fffd},  // an overlong form
        {"\xE4"
         "a",
         2, fffd + "a"},  // a sequence broken inside
    };
    for (const Case& c : cases) EXPECT_EQ(utf8FieldText(c.field.data(), c.width), c.shown) << c.field;
    // A null field gives an empty text whatever width is named.
    EXPECT_EQ(utf8FieldText(nullptr, 8), "");
}
