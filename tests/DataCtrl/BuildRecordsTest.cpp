// The layouts of the building and technology records: size and field offsets.
#include <gtest/gtest.h>

#include <cstddef>

#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/TechRecords.h"

namespace {

// The sizes and field offsets the compiler gives the building and technology structs are compared
// with fixed numbers. A field that is added, widened, reordered or padded moves those behind it,
// and bytes read through the struct would then land in the wrong fields. Each table row pairs a
// computed offset with the expected one, and a single loop checks them all.
struct Layout {
    const char* field;
    size_t offset;
    size_t expected;
};

TEST(BuildRecordsTest, SizesAndFieldOffsets) {
    EXPECT_EQ(sizeof(MSG_RESP_BUILDINFO_TEMP), 12u);
    // A head of 20 bytes and 200 entries of 12 make 2420. The opponent's head is 16 bytes, which
    // gives 2416.
    EXPECT_EQ(sizeof(MSG_RESP_BUILDINFO), 2420u);
    EXPECT_EQ(sizeof(MSG_RESP_OPPONENT_BUILDINFO), 2416u);
    EXPECT_EQ(sizeof(MSG_RESP_STORAGERESOURCE), 32u);
    EXPECT_EQ(sizeof(CLIENT_TECH_TEMP), 4u);
    EXPECT_EQ(sizeof(CLIENT_TECHQUEUE_TEMP), 16u);
    // 930 is not a multiple of 4, so the struct must stay packed: the queue starts at 606, takes
    // 20 entries of 16 bytes, and ends at 926.
    EXPECT_EQ(sizeof(CLIENT_TECHINFO), 930u);
    const Layout layouts[] = {
        {"entry.x", offsetof(MSG_RESP_BUILDINFO_TEMP, x), 4},
        {"entry.y", offsetof(MSG_RESP_BUILDINFO_TEMP, y), 6},
        {"entry.index", offsetof(MSG_RESP_BUILDINFO_TEMP, index), 8},
        {"entry.type", offsetof(MSG_RESP_BUILDINFO_TEMP, type), 10},
        {"entry.level", offsetof(MSG_RESP_BUILDINFO_TEMP, level), 11},
        {"list.ownerId", offsetof(MSG_RESP_BUILDINFO, ownerId), 4},
        {"list.carried12", offsetof(MSG_RESP_BUILDINFO, carried12), 12},
        {"list.viewState", offsetof(MSG_RESP_BUILDINFO, viewState), 14},
        {"list.carried15", offsetof(MSG_RESP_BUILDINFO, carried15), 15},
        {"list.count", offsetof(MSG_RESP_BUILDINFO, count), 16},
        {"list.entries", offsetof(MSG_RESP_BUILDINFO, entries), 20},
        {"opponent.count", offsetof(MSG_RESP_OPPONENT_BUILDINFO, count), 12},
        {"opponent.entries", offsetof(MSG_RESP_OPPONENT_BUILDINFO, entries), 16},
        {"storage.helium3Cap", offsetof(MSG_RESP_STORAGERESOURCE, helium3Cap), 8},
        {"storage.metalCap", offsetof(MSG_RESP_STORAGERESOURCE, metalCap), 16},
        {"storage.fundsCap", offsetof(MSG_RESP_STORAGERESOURCE, fundsCap), 24},
        {"storage.creditLevel", offsetof(MSG_RESP_STORAGERESOURCE, creditLevel), 28},
        {"tech.techs", offsetof(CLIENT_TECHINFO, techs), 4},
        {"tech.incTechPercent", offsetof(CLIENT_TECHINFO, incTechPercent), 604},
        {"tech.queue", offsetof(CLIENT_TECHINFO, queue), 606},
        {"tech.queueCount", offsetof(CLIENT_TECHINFO, queueCount), 926},
        {"queue.techId", offsetof(CLIENT_TECHQUEUE_TEMP, techId), 4},
        {"queue.second", offsetof(CLIENT_TECHQUEUE_TEMP, second), 6},
        {"queue.receiptSec", offsetof(CLIENT_TECHQUEUE_TEMP, receiptSec), 8},
        {"queue.receiptUsec", offsetof(CLIENT_TECHQUEUE_TEMP, receiptUsec), 12},
    };
    // EXPECT_EQ lets the loop go on, so one run names every field that moved.
    for (const Layout& l : layouts) EXPECT_EQ(l.offset, l.expected) << l.field;
}

}  // namespace
