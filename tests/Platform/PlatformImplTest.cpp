#include <gtest/gtest.h>

#include <climits>

#include "Platform/PlatformImpl.h"
#include "engine/Files.h"
#include "engine/HostDouble.h"
#include "support/EngineReset.h"

namespace {

class PlatformImplTest : public ::testing::Test {
protected:
    void SetUp() override { engine::HostDouble::get().resetForTest(); }
    void TearDown() override { engine::HostDouble::get().resetForTest(); }
    engine::testing::EngineGuard guard;
};

TEST_F(PlatformImplTest, AnswersFromTheHost) {
    engine::HostDouble& host = engine::HostDouble::get();
    PlatformImpl* p = PlatformImpl::getInstance();
    EXPECT_EQ(p, PlatformImpl::getInstance());
    EXPECT_EQ(0, p->getLanguage());
    host.setLanguage(1);
    EXPECT_EQ(1, p->getLanguage());
    EXPECT_EQ(engine::Files::get().writablePath(), p->getExternalWritePath());
    host.setExternalWritePath("/sdcard/game");
    EXPECT_EQ("/sdcard/game/", p->getExternalWritePath());
}

// The host reports bytes as a 64-bit count; the answer never wraps.
TEST_F(PlatformImplTest, RemainingSpaceIsClampedToTheIntRange) {
    const std::pair<long long, int> cases[] = {
        {119, 119},
        {engine::HostDouble::kDefaultRemainSpace, 1073741824},
        {8LL * 1024 * 1024 * 1024, INT_MAX},
        {-5, -5},
    };
    for (const auto& c : cases) {
        engine::HostDouble::get().setRemainSpace(c.first);
        EXPECT_EQ(c.second, PlatformImpl::getInstance()->requestRemainSpace()) << c.first;
    }
}

}  // namespace
