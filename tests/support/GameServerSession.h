// A connection played through to the game phase on two loopback devservers,
// as the login flow does it: the client connects to the login server, whose
// go-ahead (record kMoveId here) moves it to the game server. For screen
// tests that talk to a real server; the test program links devserver_lib.
// Frames are the stage's own steps of 1/60 s; waits for the servers are
// support/AnswerWait.h's. Main thread only.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "NetCenter/NetCtrl.h"
#include "support/AnswerWait.h"
#include "engine/Notifier.h"
#include "engine/Object.h"
#include "engine/Stage.h"

namespace testsupport {

class GameServerSession {
public:
    // This test's stand-in for the login server's validation reply.
    static constexpr int kMoveId = 4321;

    GameServerSession() = default;
    GameServerSession(const GameServerSession&) = delete;
    GameServerSession& operator=(const GameServerSession&) = delete;
    ~GameServerSession() {
        disconnect();
        stopServers();
    }

    // Starts both servers and brings `net` (already on the running scene) to
    // the game phase on the game server; false when a step did not happen.
    bool connect(NetCtrl* net) {
        if (!login.start() || !server.start()) return false;
        m_net = net;
        m_mover = new Mover();
        m_mover->net = net;
        m_mover->port = server.port();
        engine::Notifier::get().addObserver(m_mover, ENGINE_NOTIFY(Mover::onMove), std::to_string(kMoveId));
        net->excuteConnect("127.0.0.1", login.port());
        if (!stepUntil([&] { return login.hasClient() && net->isConnected(); })) return false;
        if (!login.sendRecord(kMoveId)) return false;
        return stepUntil([&] { return server.hasClient() && net->isConnected() && net->isGamePhase(); });
    }
    // Ends the move observer and the connection's thread (the connection
    // itself stays for the fixture to release).
    void disconnect() {
        if (m_mover) {
            engine::Notifier::get().removeAllObservers(m_mover);
            m_mover->release();
            m_mover = nullptr;
        }
        if (m_net) {
            m_net->closeNetworkThread();
            m_net = nullptr;
        }
    }
    void stopServers() {
        server.stop();
        login.stop();
    }

    static void frame() { engine::Stage::get().step(1.f / 60.f); }
    // Steps until `done` holds, the game clock no faster than the wall clock
    // (support/AnswerWait.h); false after `ms` of wall time.
    static bool stepUntil(const std::function<bool()>& done, int ms = kAnswerWaitMs) {
        return stepUntilAnswered(done, ms);
    }
    // The records of that id the game server got so far.
    std::vector<devserver::Record> got(int id) const {
        std::vector<devserver::Record> out;
        for (const auto& r : server.received())
            if (r.id == id) out.push_back(r);
        return out;
    }
    // Waits until the game server holds `count` records of the id.
    bool waitFor(int id, size_t count = 1) {
        return stepUntil([&] { return got(id).size() >= count; });
    }

    devserver::DevServer login;
    devserver::DevServer server;

private:
    // What the validation reply does: leave the login server, name the game
    // server, move.
    struct Mover : engine::Object {
        void onMove(engine::Object*) {
            net->disConnect();
            net->setServiceIpAndPort(port, "127.0.0.1");
            net->setGamePhase(true);
            net->setConnectState(NetCtrl::kStateMoveToGame);
        }
        NetCtrl* net = nullptr;
        uint16_t port = 0;
    };

    NetCtrl* m_net = nullptr;
    Mover* m_mover = nullptr;
};

}  // namespace testsupport
