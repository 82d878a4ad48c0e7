// The fuzz tests that build screens from hostile state: the HUD test set-up
// with the hub's handlers registered and the root view on the scene, and a
// sweep that shows the space port, the home view and every dialog the
// factory builds, each run for a while.
#pragma once

#include <string>

#include "Main/HudTestSupport.h"
#include "MainViewCtrl.h"

namespace screensweep {

class ScreenSweepTest : public hudtest::HudTest {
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
    // Shows every screen in turn; most dialogs must come up.
    void sweepScreens() {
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
    MainViewCtrl* view = nullptr;
};

}  // namespace screensweep
