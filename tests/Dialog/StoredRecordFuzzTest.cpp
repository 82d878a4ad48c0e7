// Records of random contents, long enough to be taken, posted to every
// record handler of the hub, so that its stores hold random ids, counts,
// indexes and texts; then the home view, the space port and every dialog the
// factory builds are shown from that state. Screens read what the stores
// hold: none falls or reads out of bounds.
#include <random>
#include <string>
#include <vector>

#include "Main/HudTestSupport.h"
#include "MainViewCtrl.h"
#include "support/RecordFuzz.h"

namespace {

class StoredRecordFuzz : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        hub->initMesageFunc();
        view = MainViewCtrl::shareMainViewCtrl();
        scene->addChild(view);
    }
    void TearDown() override {
        view->removeFromParentAndCleanup(true);
        MainViewCtrl::releaseMainViewCtrl();
        HudTest::TearDown();
    }
    // Random bytes behind a head of the record's own size and id; small
    // values are likelier, as counts and indexes are.
    static std::vector<char> randomRecord(int id, size_t size, std::mt19937& rng) {
        hudtest::Rec r(id, size);
        for (size_t i = 4; i < size; ++i) {
            const unsigned pick = rng() % 4;
            r.b[i] = static_cast<char>(pick == 0 ? rng() & 0xFF : pick == 1 ? 0xFF : pick == 2 ? rng() % 8 : 0);
        }
        return r.b;
    }
    MainViewCtrl* view = nullptr;
};

}  // namespace

TEST_F(StoredRecordFuzz, ScreensShownFromRandomStoredRecordsStandUp) {
    const std::vector<int> ids = recordfuzz::observedIds();
    ASSERT_GT(ids.size(), 100u);
    std::mt19937 rng(314159);
    for (int round = 0; round < 3; ++round)
        for (int id : ids) {
            if (id >= 2600 && id <= 2699) continue;  // the client's own messages
            for (size_t size : {size_t{64}, size_t{512}, size_t{4096}, size_t{16000}})
                hudtest::post(id, randomRecord(id, size, rng));
        }
    stepFor(0.5f);
    for (int mainView : {1, 0}) {
        view->showMainView(mainView);
        ASSERT_NE(view->getCurrentViewNode(), nullptr) << mainView;
        stepFor(1.f);
    }
    DialogFactory* factory = DialogFactory::shareFactory();
    int shown = 0;
    for (int type = 0; type < DialogFactory::kTypeCount; ++type) {
        if (!factory->hasCreator(type)) continue;
        SCOPED_TRACE("dialog type " + std::to_string(type));
        hud->showDialog(static_cast<unsigned>(type));
        stepFor(0.6f);
        if (hud->getCurrentDialog() != nullptr) ++shown;
        hud->hideDialog();
        hud->ClosePopupDialog();
        stepFor(0.2f);
    }
    EXPECT_GT(shown, 30);
}
