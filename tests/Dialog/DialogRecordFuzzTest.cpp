// Every dialog the factory builds, shown on the HUD, then fed malformed
// records (see support/RecordFuzz.h) under each id it began to observe: no
// dialog reads past a record or falls, and the HUD still shows and closes
// dialogs afterwards.
#include <string>
#include <vector>

#include "Main/HudTestSupport.h"
#include "support/RecordFuzz.h"

namespace {

class DialogRecordFuzz : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        hub->initMesageFunc();
    }
};

}  // namespace

TEST_F(DialogRecordFuzz, EveryDialogSurvivesMalformedRecordsOfItsIds) {
    DialogFactory* factory = DialogFactory::shareFactory();
    int shown = 0;
    size_t fuzzedIds = 0;
    for (int type = 0; type < DialogFactory::kTypeCount; ++type) {
        if (!factory->hasCreator(type)) continue;
        SCOPED_TRACE("dialog type " + std::to_string(type));
        const std::vector<int> before = recordfuzz::observerCounts();
        hud->showDialog(static_cast<unsigned>(type));
        stepFor(0.5f);
        if (hud->getCurrentDialog() != nullptr) ++shown;
        const std::vector<int> ids = recordfuzz::idsObservedSince(before);
        fuzzedIds += ids.size();
        recordfuzz::postMalformed(ids, 1000u + static_cast<unsigned>(type));
        stepFor(0.5f);
        hud->hideDialog();
        MainUICtrl::shareMainUICtrl()->ClosePopupDialog();
        stepFor(0.5f);
    }
    EXPECT_GT(shown, 30);
    EXPECT_GT(fuzzedIds, 20u);
    // The HUD still works.
    hud->showDialog(3);
    stepFor(0.5f);
    EXPECT_EQ(hud->getCurrentDialogID(), 3u);
    hud->hideDialog();
}
