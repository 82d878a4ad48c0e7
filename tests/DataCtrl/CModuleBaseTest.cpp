/*
 * Checks how a controller derived from CModuleBase receives numbered records: TestCtrl registers
 * its ids, post() sends a record under its decimal id, and the override sorts and counts what
 * arrives. Init has to run before a post can reach the controller, and ClearMsg or release ends
 * the delivery. g_delivered lives outside the object, so deliveries can still be counted once the
 * controller is gone. The last test needs no controller and covers the record length check alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Helpers/SMessage.h"
#include "DataCtrl/CModuleBase.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/ReleasePool.h"
#include "support/EngineReset.h"

namespace {

int g_delivered = 0;

class TestCtrl : public CModuleBase {
public:
    void Init() override {
        // 1206 is listed twice, yet the first test expects a single observer for it, so a repeated
        // id must not lead to a second delivery.
        static const int ids[] = {1206, 1404, 1206};
        AddMsg(ids, 3);
        AddMsg(2601);
        // Comes after the AddMsg calls because it registers the ids gathered so far. The handler
        // is named through the base class, but the call must still land in the override.
        InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
    }
    void DealMsg(engine::Object* object) override {
        SMessage* msg = static_cast<SMessage*>(object);
        ++g_delivered;
        switch (msg->GetMsgIDInt()) {
            case 1206:
                do_1206.push_back(msg->GetMsgLength());
                break;
            case 2601:
                ++do_2601;
                break;
            default:
                ++other;
                break;
        }
    }
    std::vector<int> do_1206;
    int do_2601 = 0;
    int other = 0;
};

// length may be at most 16, the size of the buffer; 0 passes a null pointer instead of data.
void post(int id, int length = 0) {
    static const char bytes[16] = {};
    SMessage* msg = SMessage::createWithData(id, length ? bytes : nullptr, length);
    engine::Notifier::get().post(msg->GetMsgID(), msg);
}

class CModuleBaseTest : public ::testing::Test {
protected:
    // As a member it outlives TearDown, so the release pool is drained before the guard's
    // destructor runs.
    engine::testing::EngineGuard guard;
    void SetUp() override { g_delivered = 0; }
    void TearDown() override { engine::ReleasePool::drain(); }
};

}  // namespace

TEST_F(CModuleBaseTest, EachIdIsDeliveredOnceToTheOverride) {
    TestCtrl* ctrl = new TestCtrl();
    ctrl->Init();
    ctrl->Init();  // registering again changes nothing
    EXPECT_EQ(engine::Notifier::get().observerCount("1206"), 1);
    post(1206, 8);
    post(2601);
    post(1404);
    post(9999);
    EXPECT_EQ(ctrl->do_1206, std::vector<int>{8});
    EXPECT_EQ(ctrl->do_2601, 1);
    EXPECT_EQ(ctrl->other, 1);
    // 1206, 2601 and 1404 arrive; 9999 was never added and is not counted.
    EXPECT_EQ(g_delivered, 3);
    ctrl->clear();  // data only: still registered
    post(1206);
    EXPECT_EQ(ctrl->do_1206.size(), 2u);
    ctrl->release();
}

TEST_F(CModuleBaseTest, AfterDestructionAPostReachesNobody) {
    TestCtrl* ctrl = new TestCtrl();
    ctrl->Init();
    ctrl->release();
    EXPECT_EQ(engine::Notifier::get().observerCount("1206"), 0);
    EXPECT_EQ(engine::Notifier::get().observerCount("2601"), 0);
    post(1206, 4);
    // Read from the global, since ctrl must not be touched after its release.
    EXPECT_EQ(g_delivered, 0);
}

TEST_F(CModuleBaseTest, EmptyListRegistersNothingAndClearMsgUnregisters) {
    CModuleBase* bare = new CModuleBase();
    bare->InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
    EXPECT_TRUE(bare->getMsgIds().empty());
    bare->AddMsg(nullptr, 3);  // logged, nothing added
    EXPECT_TRUE(bare->getMsgIds().empty());
    bare->release();

    TestCtrl* ctrl = new TestCtrl();
    ctrl->Init();
    ctrl->ClearMsg();
    EXPECT_TRUE(ctrl->getMsgIds().empty());
    post(2601);
    EXPECT_EQ(ctrl->do_2601, 0);
    ctrl->release();
}

TEST(CModuleBaseRecordLength, UsableBytesAreTheLengthCutToTheHeadsClaim) {
    // A head claiming 12 bytes, followed by 4 bytes it does not claim.
    const unsigned char record[16] = {12, 0, 0x10, 0x05, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    struct Case {
        const unsigned char* data;
        int length, need, usable;
    };
    // The result is the smaller of length and claim, or -1 if that is below need: min(10, 12) = 10
    // serves a need of 8 but not of 11. Three bytes fail even for a need of 2, because the head
    // itself is incomplete.
    const Case cases[] = {
        {record, 16, 8, 12},   // more arrived than the head claims
        {record, 10, 8, 10},   // less arrived than the head claims
        {record, 16, 12, 12},  // exactly what the head claims
        {record, 16, 13, -1},  // needs more than the head claims
        {record, 10, 11, -1},  // needs more than arrived
        {record, 3, 2, -1},    // not even a head
        {nullptr, 16, 4, -1},  // no data
    };
    for (const Case& c : cases) {
        engine::Log::clear();
        EXPECT_EQ(CModuleBase::RecordLength("TestCtrl::do_1296", c.data, c.length, c.need), c.usable)
            << c.length << " " << c.need;
        const std::string line = "TestCtrl::do_1296() short record, length " + std::to_string(c.length) +
                                 ", need " + std::to_string(c.need);
        // The line must be logged exactly when the result is -1, so a usable record leaves no such
        // entry.
        EXPECT_EQ(engine::Log::has(line), c.usable < 0) << line;
    }
}
