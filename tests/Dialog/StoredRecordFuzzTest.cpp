// Records of random contents, long enough to be taken, posted to every
// record handler of the hub, so that its stores hold random ids, counts,
// indexes and texts; then the home view, the space port and every dialog the
// factory builds are shown from that state. Screens read what the stores
// hold: none falls or reads out of bounds.
#include <random>
#include <string>
#include <vector>

#include "Dialog/ScreenSweepSupport.h"
#include "support/RecordFuzz.h"

namespace {

class StoredRecordFuzz : public screensweep::ScreenSweepTest {
protected:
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
    sweepScreens();
}
