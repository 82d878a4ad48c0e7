// Helpers for the connection tests: a recording observer, a frame loop with a
// wall-clock bound, and a NetCtrl inside a running scene.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Common/Helpers/SMessage.h"
#include "NetCenter/NetCtrl.h"
#include "engine/Notifier.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

namespace nettest {

// Records every message posted under the names it observes, with the frame.
class Recorder : public engine::Object {
public:
    struct Got {
        int id;
        std::vector<uint8_t> bytes;
        long frame;
    };
    void observe(const std::string& name) {
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(Recorder::onMsg), name);
    }
    void onMsg(engine::Object* object) {
        SMessage* msg = static_cast<SMessage*>(object);
        const uint8_t* p = reinterpret_cast<const uint8_t*>(msg->getMsgData());
        got.push_back({msg->GetMsgIDInt(), std::vector<uint8_t>(p, p + msg->GetMsgLength()), *frame});
        if (onGot) onGot(msg);
    }
    std::vector<Got> got;
    long* frame = nullptr;
    std::function<void(SMessage*)> onGot;
};

// Steps frames until `done` holds or `ms` of wall time passed.
// With `sleepUs` 0 the loop only yields between frames.
inline bool stepUntil(const std::function<bool()>& done, long& frame, int ms = 5000, int sleepUs = 200) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        engine::Stage::get().step(1.0 / 60.0);
        ++frame;
        if (done()) return true;
        if (sleepUs > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(sleepUs));
        else
            std::this_thread::yield();
    }
    return done();
}

// Steps frames for `ms` of wall time.
inline void stepFor(int ms, long& frame) {
    stepUntil([] { return false; }, frame, ms);
}

// A NetCtrl of its own in a running scene; released (thread stopped) at the end.
struct NetInScene {
    NetCtrl* net = nullptr;
    engine::Scene* scene = nullptr;
    NetInScene() {
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        net = new NetCtrl();
        net->init();
        scene->addChild(net);
    }
    ~NetInScene() {
        net->removeFromParentAndCleanup(true);
        net->release();
    }
    NetInScene(const NetInScene&) = delete;
    NetInScene& operator=(const NetInScene&) = delete;
};

inline std::vector<uint8_t> rec(int id, size_t payload, uint8_t fill = 0) {
    const size_t size = payload + 4;
    std::vector<uint8_t> r(size, fill);
    r[0] = static_cast<uint8_t>(size & 0xFF);
    r[1] = static_cast<uint8_t>(size >> 8);
    r[2] = static_cast<uint8_t>(id & 0xFF);
    r[3] = static_cast<uint8_t>(id >> 8);
    return r;
}

// A queue buffer (new[]) holding the record.
inline char* queued(const std::vector<uint8_t>& r) {
    char* b = new char[r.size()];
    std::copy(r.begin(), r.end(), b);
    return b;
}

}  // namespace nettest
