// What the effect tests share: a clean engine with a running scene, the
// effect fixtures (audio list, shaders) on the search path, the effect
// table packed as the English language pack, and the process-wide effect
// state (audio player, shared dialog light, static data) dropped around
// each test. The effect table and the test layouts are in effects/pack.
#pragma once

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Common/Effects/ActionDialogLight.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PackFixture.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "engine/TextureStore.h"
#include "support/EngineReset.h"

namespace effecttest {

inline std::string fixtureDir() {
    return std::string(VOSTREL_FIXTURES) + "/effects";
}

inline std::string readFixture(const std::string& relative) {
    std::ifstream in(fixtureDir() + "/" + relative, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class EffectStage {
public:
    EffectStage() {
        dropProcessState();
        engine::Files& files = engine::Files::get();
        files.setSearchPaths({files.writablePath(), fixtureDir()});
        packfixture::install("effects");
        CCGetCurrentLanguage();
        CCSetCurrentLanguage(0);
        m_scene = engine::Scene::create();
        engine::Stage::get().runScene(m_scene);
        engine::Log::clear();
    }
    ~EffectStage() { dropProcessState(); }
    EffectStage(const EffectStage&) = delete;
    EffectStage& operator=(const EffectStage&) = delete;

    engine::Scene* scene() const { return m_scene; }
    void step(double dt) { engine::Stage::get().step(dt); }
    void steps(int n, double dt) {
        for (int i = 0; i < n; ++i) step(dt);
    }

    // Picture names that load without a file.
    static void registerPictures(const std::vector<std::string>& names, int width = 32, int height = 16) {
        for (const std::string& n : names) engine::TextureStore::get().registerSize(n, width, height);
    }

private:
    static void dropProcessState() {
        AudioPlayer::destory();
        ActionDialogLight::purgeSharedLight();
        SourceCtrl::releaseSourceCtrl();
        engine::ReleasePool::drain();
    }

    engine::testing::EngineGuard m_guard;
    engine::Scene* m_scene = nullptr;
};

}  // namespace effecttest
