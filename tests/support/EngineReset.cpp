#include "support/EngineReset.h"

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Notifier.h"
#include "engine/Prefs.h"
#include "engine/ReleasePool.h"
#include "engine/Stage.h"

namespace engine {
namespace testing {

void resetEngine() {
    Stage::get().resetForTest();
    MainQueue::clear();
    ReleasePool::drain();
    Notifier::get().resetForTest();
    Files::get().resetForTest();
    Prefs::get().resetForTest();
    Clock::reset();
    Log::clear();
}

}  // namespace testing
}  // namespace engine
