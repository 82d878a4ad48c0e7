// The first scene: the maker's logo (and for language 1 the regional
// partner's) on white for the logo time (2 s, 5 s for language 1), while a
// detached thread reads the atlas lists. At the end of the logo time the
// static data, the login-time handlers and the music start; once both are
// done the game scene (root view, then the network node) replaces this one.
//
// Threads: the preload thread only fills the root view's preload fields and
// sets the preload flag; both flags are read and written under the logo
// lock. Everything else runs on the main thread.
#pragma once

#include <memory>

#include "engine/Layer.h"

namespace engine {
class Scene;
}

class LogoScene : public engine::Layer {
public:
    static constexpr float kLogoSeconds = 2.f;
    static constexpr float kPartnerLogoSeconds = 3.f;
    static constexpr const char* kLogo = "logo_qel.png";
    static constexpr const char* kPartnerLogo = "logo_turvane.png";

    // A new scene holding one LogoScene.
    static engine::Scene* scene();
    static LogoScene* create();

    ~LogoScene() override;
    bool init() override;

    void FadinEnd();
    // Body of the preload thread: the root view's step 2; returns 0.
    static void* loadFile(void* view);
    void StartGame(float dt);
    // StartGame once on the next frame.
    void CallStartGame();

    float getLogoTime() const { return m_logoTime; }
    bool isPreloadDone() const;
    bool isLogoTimeOver() const;

private:
    LogoScene() = default;
    void poll(float dt);

    // Shared with the preload thread, guarded by the logo lock.
    struct Flags {
        int preloadDone = 0;
        bool logoTimeOver = false;
    };
    std::shared_ptr<Flags> m_flags = std::make_shared<Flags>();
    float m_logoTime = kLogoSeconds;
    bool m_gameStarted = false;
};
