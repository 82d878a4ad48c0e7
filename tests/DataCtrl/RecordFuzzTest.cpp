// Every record handler of the hub and the data services, fed malformed
// records (see support/RecordFuzz.h): none reads past its record or falls.
#include <gtest/gtest.h>

#include "DataCtrl/ChatMsgDataMgr.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/HubTestSupport.h"
#include "DataCtrl/RadarInfoCtrl.h"
#include "support/RecordFuzz.h"

using hubtest::HubTest;

namespace {

class RecordFuzz : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        GalaxyMapCtrl::shareGalaxyMapCtrl();
        ChatMsgDataMgr::getInstance();
        RadarInfoCtrl::shareRadarInfoCtrl();
        NetCtrl::shareNetCtrl();
    }
    void TearDown() override {
        ChatMsgDataMgr::releaseInstance();
        GalaxyMapCtrl::releaseGalaxyMapCtrl();
        RadarInfoCtrl::releaseRadarInfoCtrl();
        HubTest::TearDown();
    }
};

}  // namespace

TEST_F(RecordFuzz, EveryHandlerSurvivesShortLongAndGarbageRecords) {
    const std::vector<int> ids = recordfuzz::observedIds();
    ASSERT_GT(ids.size(), 100u);  // the hub alone handles well over a hundred
    recordfuzz::postMalformed(ids, 20261229);
    // Still standing: a well-formed record after the storm is read.
    posts->observe(1100);
    hubtest::post(hubtest::Rec(1100, 8));
    EXPECT_EQ(posts->count(1100), 1);
}
