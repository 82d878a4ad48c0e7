// The saved fleet formations: the record, saving and the count bounds.
#include <gtest/gtest.h>

#include <cstring>

#include "DataCtrl/FleetTestSupport.h"

using hubtest::Rec;

namespace {

TeamModel named(const char* name) {
    TeamModel m;
    std::strncpy(m.name, name, sizeof(m.name) - 1);
    m.slots[0] = MSG_SHIPTEAM_NUM(42, 3);
    return m;
}

class Formation : public fleettest::FleetTest {};

TEST_F(Formation, SavingBeforeAnyRecordCreatesItWithOneFormation) {
    EXPECT_FALSE(ships->isTeamModelInfoInitialise());
    EXPECT_EQ(ships->getValidTeamModelNum(), 0);
    ships->DealTeamModelChange(named("A"), 0, 0);
    EXPECT_TRUE(ships->isTeamModelInfoInitialise());
    ASSERT_EQ(ships->getValidTeamModelNum(), 1);
    EXPECT_STREQ(ships->getTeamModel(0)->name, "A");
    EXPECT_EQ(+ships->getTeamModel(0)->slots[0].designId, 42);
    EXPECT_EQ(ships->getTeamModel(1), nullptr);
}

TEST_F(Formation, AppendReplaceAndOutOfRangeSlots) {
    ships->setTeamModel(0, named("A"));
    ships->setTeamModel(1, named("B"));
    ships->setTeamModel(1, named("B2"));  // replaces
    ships->setTeamModel(3, named("X"));   // beyond the count
    ships->setTeamModel(-1, named("X"));
    ASSERT_EQ(ships->getValidTeamModelNum(), 2);
    EXPECT_STREQ(ships->getTeamModel(1)->name, "B2");
    ships->setTeamModel(2, named("C"));  // appends a third
    ships->setTeamModel(3, named("D"));  // no fourth slot
    EXPECT_EQ(ships->getValidTeamModelNum(), 3);
    EXPECT_STREQ(ships->getTeamModel(2)->name, "C");
    EXPECT_EQ(ships->getTeamModel(3), nullptr);
}

TEST_F(Formation, RecordReplacesTheLocalFormationsAndClampsItsCount) {
    ships->setTeamModel(0, named("local"));
    Rec r(1374, 428);
    r.i32(4, 2).text(8, "first").text(148, "second");
    hubtest::post(r);
    ASSERT_EQ(ships->getValidTeamModelNum(), 2);
    EXPECT_STREQ(ships->getTeamModel(0)->name, "first");
    EXPECT_STREQ(ships->getTeamModel(1)->name, "second");

    for (int bad : {7, -4}) {
        Rec c(1374, 428);
        c.i32(4, bad);
        hubtest::post(c);
        EXPECT_EQ(ships->getValidTeamModelNum(), bad < 0 ? 0 : 3) << bad;
        // Saving after a bad count appends at the clamped count, within the record.
        ships->setTeamModel(ships->getValidTeamModelNum(), named("next"));
        EXPECT_LE(ships->getValidTeamModelNum(), 3);
    }
}

TEST_F(Formation, RemovalTakesOnlyAStoredFormation) {
    ships->DealTeamModelChange(named("A"), 0, 1);  // nothing stored yet
    EXPECT_EQ(ships->getValidTeamModelNum(), 0);
    ships->DealTeamModelChange(named("A"), 0, 0);
    ships->DealTeamModelChange(named("B"), 1, 0);
    ships->DealTeamModelChange(named("C"), 2, 0);
    for (int slot : {3, -1}) ships->DealTeamModelChange(TeamModel(), slot, 1);
    ASSERT_EQ(ships->getValidTeamModelNum(), 3);
    ships->DealTeamModelChange(TeamModel(), 0, 1);
    ASSERT_EQ(ships->getValidTeamModelNum(), 2);
    EXPECT_STREQ(ships->getTeamModel(0)->name, "B");
    EXPECT_STREQ(ships->getTeamModel(1)->name, "C");
    EXPECT_EQ(ships->getTeamModel(2), nullptr);
    // The freed slot is empty when it is filled again.
    ships->DealTeamModelChange(named("D"), 2, 0);
    EXPECT_STREQ(ships->getTeamModel(2)->name, "D");
}

TEST_F(Formation, LongerRecordIsCutToItsFixedLength) {
    Rec r(1374, 600);
    r.i32(4, 1).text(8, "only");
    std::memset(r.b.data() + 428, 0x7F, 600 - 428);
    hubtest::post(r);
    ASSERT_EQ(ships->getValidTeamModelNum(), 1);
    EXPECT_STREQ(ships->getTeamModel(0)->name, "only");
    ships->clear();
    EXPECT_FALSE(ships->isTeamModelInfoInitialise());
}

}  // namespace
