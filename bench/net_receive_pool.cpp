// Records cut and posted per second through the receive pool: a helper
// thread plays the connection thread (puts one receive's bytes into the pool
// and waits in the hand-off), the benchmark thread posts them as the frame
// would. Each posted record reaches one observer.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "Common/SMessage.h"
#include "NetCenter/NetCtrl.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {

class Sink : public engine::Object {
public:
    void onMsg(engine::Object* object) { bytes += static_cast<SMessage*>(object)->GetMsgLength(); }
    long bytes = 0;
};

void runPool(benchmark::State& state) {
    const int recordSize = static_cast<int>(state.range(0));
    const int receiveSize = 64 * 1024;
    const int perReceive = receiveSize / recordSize;
    std::vector<char> chunk(static_cast<size_t>(perReceive) * recordSize, 0);
    for (int i = 0; i < perReceive; ++i) {
        char* r = chunk.data() + static_cast<size_t>(i) * recordSize;
        r[0] = static_cast<char>(recordSize & 0xFF);
        r[1] = static_cast<char>(recordSize >> 8);
        r[2] = static_cast<char>(1206 & 0xFF);
        r[3] = static_cast<char>(1206 >> 8);
    }

    engine::Stage::get();
    NetCtrl* net = new NetCtrl();
    net->init();
    net->setGamePhase(true);
    Sink* sink = new Sink();
    engine::Notifier::get().addObserver(sink, ENGINE_NOTIFY(Sink::onMsg), "1206");

    std::atomic<int> requested{0};
    std::atomic<int> done{0};
    std::atomic<bool> stop{false};
    std::thread conn([&] {
        int served = 0;
        while (!stop.load()) {
            if (requested.load() == served) {
                std::this_thread::yield();
                continue;
            }
            net->feedReceived(chunk.data(), static_cast<int>(chunk.size()));
            net->excuteDisposeMsg();
            ++served;
            done.store(served);
        }
    });

    int round = 0;
    for (auto _ : state) {
        requested.store(++round);
        while (done.load() != round) net->disposeMessage(0.f);
        engine::Log::clear();  // the captured "Rec:" lines
    }
    stop.store(true);
    conn.join();
    state.SetItemsProcessed(static_cast<int64_t>(round) * perReceive);
    state.SetBytesProcessed(static_cast<int64_t>(round) * perReceive * recordSize);
    benchmark::DoNotOptimize(sink->bytes);

    engine::Notifier::get().removeAllObservers(sink);
    sink->release();
    net->release();
}

}  // namespace

BENCHMARK(runPool)->Name("NetReceivePool/record_bytes")->Arg(16)->Arg(2048)->UseRealTime();
