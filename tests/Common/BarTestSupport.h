// Shared set-up of the progress-bar and counting-action tests: a clean
// engine, a running scene and picture names registered with sizes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/DrawRecorder.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "engine/TextureStore.h"
#include "support/EngineReset.h"

class BarTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TextureStore& textures = engine::TextureStore::get();
        textures.registerSize("icon_close.png", 48, 40);
        textures.registerSize("bar_front.png", 40, 16);
        textures.registerSize("bar_back.png", 60, 20);
        textures.registerSize("s9_01.png", 10, 20);
        textures.registerSize("s9_02.png", 10, 20);
        textures.registerSize("s9_mid.png", 16, 20);
        textures.registerSize("s9_thumb.png", 30, 20);
        textures.registerSize("s9_bare.png", 10, 10);
        textures.registerSize("pb_front.png", 100, 12);
        textures.registerSize("pb_back.png", 104, 16);
        textures.registerSize("pip.png", 20, 10);
        textures.registerSize("pip_off.png", 20, 10);
        textures.registerSize("icon30.png", 30, 30);
        textures.registerSize("icon50.png", 50, 50);
        m_scene = engine::Scene::create();
        engine::Stage::get().runScene(m_scene);
        engine::Log::clear();
    }

    // One step of dt seconds (timers, actions, then the draw pass).
    static void step(double dt) { engine::Stage::get().step(dt); }
    static void steps(int n, double dt) {
        for (int i = 0; i < n; ++i) step(dt);
    }

    engine::testing::EngineGuard m_guard;
    engine::Scene* m_scene = nullptr;
};
