/*
 * Brings the game up and takes it down. Launching fixes the design resolution first and runs the
 * logo scene last, so that scene is built against a finished stage, search path list and
 * maintenance flag. The background and foreground callbacks mirror each other: both do nothing
 * without a root view, and what one pauses or starts the other resumes or stops. Soft keyboard
 * changes leave as a message through the notifier.
 */
#include "AppDelegate.h"

#include <algorithm>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/SingletonManager.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "LogoScene.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/AudioPlayer.h"
#include "Platform/PlatformImpl.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Main/CustomControlTable.h"
#include "engine/AudioRecorder.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

AppDelegate* AppDelegate::s_instance = nullptr;

AppDelegate::AppDelegate() {
    // The first delegate keeps the slot. A second one leaves it alone, and the destructor clears
    // it only for the object that holds it.
    if (s_instance == nullptr) s_instance = this;
    RegisterCustomControl();
}

AppDelegate::~AppDelegate() {
    engine::AudioRecorder::get().end();
    AudioPlayer::destory();
    MainViewCtrl::releaseMainViewCtrl();
    PlayerInfoCtrl::releasePlayerInfoCtrl();
    NetCtrl::releaseNetCtrl();
    SingletonManager::releaseInstance();
    DialogFactory::releaseFactory();
    // Cleared last, so getInstance() still answers while the releases above run.
    if (s_instance == this) s_instance = nullptr;
}

AppDelegate* AppDelegate::getInstance() {
    return s_instance;
}

// The leading :: picks the free function; without it the method would call itself without end.
void AppDelegate::RegisterCustomControl() {
    ::RegisterCustomControl();
}

std::vector<std::string> AppDelegate::searchPathsFor(int language) {
    // 19 folders are common to both languages; the language adds two more at the end of the list.
    std::vector<std::string> paths = {"loading",  "NewUI3",     "animation1", "animation2", "BigUI",
                                      "building", "commander1", "commander2", "Font",       "icon2",
                                      "ship",     "weapons",    "others",     "Map",        "particle",
                                      "Scale9",   "ShaderImg",  "OldUI",      "UIImg"};
    if (language == 1) {
        paths.push_back("xml_zh");
        paths.push_back("UI_zh");
    } else {
        paths.push_back("xml_en");
        paths.push_back("UI_en");
    }
    return paths;
}

// The long side is the design width. Screens above 1136 x 768 and below
// 960 x 640 (these also in the small-screen mode) get the frame times
// max(960 / long, 640 / short); the others keep their frame as design size.
void AppDelegate::applyDesignResolution() {
    engine::Stage& stage = engine::Stage::get();
    const engine::Size2 frame = stage.frameSize();
    // Taking the larger and smaller side gives the same result whichever way round the frame is
    // reported.
    const int longSide = static_cast<int>(std::max(frame.width, frame.height));
    const int shortSide = static_cast<int>(std::min(frame.width, frame.height));
    // A zero side would be a divisor in the scale below, so the design resolution stays as it was.
    if (longSide <= 0 || shortSide <= 0) {
        engine::Log::print("AppDelegate::applyDesignResolution() empty frame %dx%d", longSide, shortSide);
        return;
    }
    // The larger ratio keeps both design sides at or above 960 x 640. A 2048 x 1536 frame gives
    // max(0.469, 0.417), so 960 x 720; 1920 x 1080 gives max(0.5, 0.593), so about 1138 x 640.
    const float scale = std::max(kDesignWidth / longSide, kDesignHeight / shortSide);
    if (longSide > 1136 || shortSide > 768) {
        stage.setDesignResolution(longSide * scale, shortSide * scale);
    } else if (longSide <= 960 && shortSide <= 640 && !(longSide == 960 && shortSide == 640)) {
        // Exactly 960 x 640 is left out because its scale is 1. A 480 x 320 frame gets factor 2
        // and becomes 960 x 640.
        ZurEvadi::setScaleMode(true);
        stage.setDesignResolution(longSide * scale, shortSide * scale);
    }
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Log::print("AppDelegate::applicationDidFinishLaunching()");
    engine::Stage& stage = engine::Stage::get();
    applyDesignResolution();
    if (PlatformImpl::getInstance()->getAppDebugable()) engine::Application::setDisplayStats(true);
    stage.setAnimationInterval(1.0 / 60.0);
    engine::Files::get().setSearchPaths(searchPathsFor(CCGetCurrentLanguage()));
    ApplicationInfo::getInstance()->setIgnoreMaintain(PlatformImpl::isIgnoreMaintain() ? 1 : 0);
    stage.runScene(LogoScene::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Log::print("AppDelegate::applicationDidEnterBackground()");
    if (!MainViewCtrl::hasInstance()) return;
    AudioPlayer::getInstance()->pauseAll();
    MainViewCtrl::shareMainViewCtrl()->startAutoExit();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Log::print("AppDelegate::applicationWillEnterForeground()");
    if (!MainViewCtrl::hasInstance()) return;
    AudioPlayer::getInstance()->resumeAll();
    MainViewCtrl::shareMainViewCtrl()->stopAutoExit();
}

void AppDelegate::onSoftKeyboardStateChanged(int state) {
    engine::Log::print("%s", "onSoftKeyboardStateChanged");
    // Packs the state low byte first, whatever the byte order of the host: 258 becomes 2, 1, 0, 0.
    unsigned char payload[4] = {
        static_cast<unsigned char>(state & 0xff), static_cast<unsigned char>((state >> 8) & 0xff),
        static_cast<unsigned char>((state >> 16) & 0xff), static_cast<unsigned char>((state >> 24) & 0xff)};
    SMessage* message = SMessage::createWithData(2638, payload, 4);
    engine::Notifier::get().post(message->GetMsgID(), message);
}
