#include "RendererEntry.h"

#include "AppDelegate.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Stage.h"

bool nativeInit(int width, int height) {
    // The surface was re-created: the view and the delegate already exist.
    if (engine::Application::sharedApplication() != nullptr) {
        engine::Log::print("nativeInit() the view exists, nothing created");
        return false;
    }
    engine::Stage::get().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    AppDelegate* app = new AppDelegate();
    app->run();
    return true;
}
