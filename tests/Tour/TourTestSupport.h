// The scene the tour's tests open screens in: the sweep's HUD and root view,
// files found in the resource root the build assembles, the atlas frames at
// their sizes, the home view shown.
#pragma once

#include <string>

#include "Dialog/ScreenSweepSupport.h"
#include "engine/Files.h"
#include "support/RootFrames.h"

namespace tourtest {

class TourSceneTest : public screensweep::ScreenSweepTest {
protected:
    void SetUp() override {
        ScreenSweepTest::SetUp();
        engine::Files& files = engine::Files::get();
        files.setSearchPaths({files.writablePath(), std::string(VOSTREL_RESOURCE_ROOT) + "/",
                              std::string(VOSTREL_FIXTURES) + "/dialog/"});
        rootframes::addAtlasFrames();
        view->showMainView(0);
        stepFor(0.5f);
    }
};

}  // namespace tourtest
