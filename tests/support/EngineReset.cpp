/*
 * Resets the engine's process-wide services one after another, in a fixed order that starts with
 * the stage and ends with the log.
 */
#include "support/EngineReset.h"

#include "Platform/PlatformImplAndroid.h"

#include "engine/AudioRecorder.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/GLState.h"
#include "engine/HostDouble.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Notifier.h"
#include "engine/Prefs.h"
#include "engine/ProgramStore.h"
#include "engine/ReleasePool.h"
#include "engine/Stage.h"
#include "engine/TextMetrics.h"
#include "engine/TextureStore.h"

namespace engine {
namespace testing {

void resetEngine() {
    // Scenes first: their nodes may hold frames, textures and observers.
    Stage::get().resetForTest();
    MainQueue::clear();
    // Frees what the stage and the queue left in the pool before the stores are reset.
    ReleasePool::drain();
    Notifier::get().resetForTest();
    FrameStore::get().resetForTest();
    TextureStore::get().resetForTest();
    ProgramStore::get().resetForTest();
    GLState::get().resetForTest();
    Files::get().resetForTest();
    Prefs::get().resetForTest();
    HostDouble::get().resetForTest();
    PlatformImplAndroid::resetVersionCacheForTest();  // the host's version is asked once
    AudioRecorder::get().resetForTest();
    TextMetrics::clearFontRules();
    // A second drain, for objects that the service resets since the first one may have put in the
    // pool.
    ReleasePool::drain();
    Clock::reset();
    // Comes last so that lines logged during the resets above are cleared too.
    Log::clear();
}

}  // namespace testing
}  // namespace engine
