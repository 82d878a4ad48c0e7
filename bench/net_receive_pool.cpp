// The receive pool's whole hand-off, judged against reference loops in the
// same run. Per iteration one 64 KiB receive is cut into records on a helper
// thread playing the connection thread, handed to the benchmark thread (the
// main thread), posted there to one observer per id, and the helper waits
// until it was posted; the benchmark thread waits for each receive as the
// hand-off does (a short spin, then a sleep). Debug log lines are off, as a
// build that wants speed has them. The pool runs as the client meets it:
//   ids:1   one id, an observer that counts the length
//   ids:4   four ids in turn (1206 to 1209), one observer each
//   reads:1 the observer reads every payload byte, as a handler does
//
// References, over the same bytes:
//   BareLoop  allocates, copies and calls one function per record (16 bytes)
//   Memcpy    copies the receive in one memcpy (2 KiB records)
//   HandOff   the floor of taking turns: a helper copies the receive and
//             raises a flag, the benchmark thread lowers it; nothing is cut
//             or posted. The pool takes the same turns (the connection
//             thread receives nothing new before the last receive's records
//             were posted), so it cannot be faster than this. With reads:1
//             the benchmark thread also reads every byte it was handed, as
//             the payload-reading observer does: that variant's floor.
// At the end the ratios pool/reference are printed (of the medians when run
// with --benchmark_repetitions).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Common/Helpers/SMessage.h"
#include "NetCenter/NetCtrl.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {

constexpr int kReceiveSize = 64 * 1024;
constexpr int kRecordId = 1206;

// One receive's worth of whole records of `recordSize` bytes, in the middle
// of a page: a copy whose target lies just above its source modulo 4096 is
// many times slower on some processors, and every copy here should be the
// fast kind.
class Receive {
public:
    explicit Receive(int recordSize, int ids = 1) {
        const int perReceive = kReceiveSize / recordSize;
        m_size = static_cast<size_t>(perReceive) * recordSize;
        m_block = static_cast<char*>(std::aligned_alloc(4096, m_size + 8192));
        m_bytes = m_block + 2048;
        std::memset(m_bytes, 0, m_size);
        for (int i = 0; i < perReceive; ++i) {
            char* r = m_bytes + static_cast<size_t>(i) * recordSize;
            r[0] = static_cast<char>(recordSize & 0xFF);
            r[1] = static_cast<char>(recordSize >> 8);
            const int id = kRecordId + i % ids;
            r[2] = static_cast<char>(id & 0xFF);
            r[3] = static_cast<char>(id >> 8);
            for (int b = 4; b < recordSize; ++b) r[b] = static_cast<char>(i + b);
        }
    }
    ~Receive() { std::free(m_block); }
    Receive(const Receive&) = delete;
    Receive& operator=(const Receive&) = delete;
    const char* data() const { return m_bytes; }
    size_t size() const { return m_size; }

private:
    char* m_block = nullptr;
    char* m_bytes = nullptr;
    size_t m_size = 0;
};

// Sums the bytes eight at a time, as a handler reading a payload does.
uint64_t sumBytes(const char* p, size_t n) {
    uint64_t s = 0;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        s += w;
    }
    for (; i < n; ++i) s += static_cast<unsigned char>(p[i]);
    return s;
}

class Sink : public engine::Object {
public:
    void onMsg(engine::Object* object) { bytes += static_cast<SMessage*>(object)->GetMsgLength(); }
    // Reads every byte of the record.
    void onMsgRead(engine::Object* object) {
        const SMessage* msg = static_cast<SMessage*>(object);
        const int n = msg->GetMsgLength();
        sum += sumBytes(msg->getMsgData(), static_cast<size_t>(n > 0 ? n : 0));
        bytes += n;
    }
    long bytes = 0;
    uint64_t sum = 0;
};

void runPool(benchmark::State& state) {
    const int recordSize = static_cast<int>(state.range(0));
    const int ids = static_cast<int>(state.range(1));
    const bool reads = state.range(2) != 0;
    const Receive chunk(recordSize, ids);
    const int perReceive = static_cast<int>(chunk.size()) / recordSize;

    engine::Stage::get();
    NetCtrl* net = new NetCtrl();
    net->init();
    net->setGamePhase(true);
    Sink* sink = new Sink();
    for (int k = 0; k < ids; ++k)
        engine::Notifier::get().addObserver(
            sink, reads ? ENGINE_NOTIFY(Sink::onMsgRead) : ENGINE_NOTIFY(Sink::onMsg),
            std::to_string(kRecordId + k));

    // The helper cuts one receive after the other, as a connection thread
    // fed by a fast peer; each waits in the hand-off until it was posted.
    std::atomic<bool> stop{false};
    std::atomic<bool> finished{false};
    std::thread conn([&] {
        while (!stop.load()) {
            net->feedReceived(chunk.data(), static_cast<int>(chunk.size()));
            net->excuteDisposeMsg();  // returns once the main thread posted them
        }
        finished.store(true);
    });

    // One iteration: wait for a receive's records, post them.
    long round = 0;
    for (auto _ : state) {
        while (!net->waitForPosting(100)) {
        }
        net->disposeMessage(0.f);
        ++round;
    }
    stop.store(true);
    while (!finished.load()) {  // the last receive may still wait to be posted
        net->disposeMessage(0.f);
        std::this_thread::yield();
    }
    conn.join();
    const long posted = sink->bytes / recordSize;
    state.SetItemsProcessed(static_cast<int64_t>(round) * perReceive);
    state.SetBytesProcessed(static_cast<int64_t>(round) * perReceive * recordSize);
    if (posted < round * perReceive) state.SkipWithError("not every record was posted");

    benchmark::DoNotOptimize(sink->sum);
    engine::Notifier::get().removeAllObservers(sink);
    sink->release();
    net->release();
}

// The function the bare loop calls per record; through a pointer, so that it
// stays a call.
long g_sunk = 0;
void sinkRecord(char* record, int length) {
    g_sunk += length + record[length - 1];
    delete[] record;
}
void (*volatile g_sinkRecord)(char*, int) = &sinkRecord;

void runBareLoop(benchmark::State& state) {
    const int recordSize = static_cast<int>(state.range(0));
    const Receive chunk(recordSize);
    const int perReceive = static_cast<int>(chunk.size()) / recordSize;
    for (auto _ : state) {
        for (int i = 0; i < perReceive; ++i) {
            const char* rec = chunk.data() + static_cast<size_t>(i) * recordSize;
            char* copy = new char[recordSize];
            std::memcpy(copy, rec, static_cast<size_t>(recordSize));
            g_sinkRecord(copy, recordSize);
        }
    }
    benchmark::DoNotOptimize(g_sunk);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * perReceive);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * perReceive * recordSize);
}

void runMemcpy(benchmark::State& state) {
    const int recordSize = static_cast<int>(state.range(0));
    const Receive chunk(recordSize);
    const int perReceive = static_cast<int>(chunk.size()) / recordSize;
    char* target = static_cast<char*>(std::aligned_alloc(4096, chunk.size() + 4096));
    for (auto _ : state) {
        std::memcpy(target, chunk.data(), chunk.size());
        benchmark::DoNotOptimize(target);
        benchmark::ClobberMemory();
    }
    std::free(target);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * perReceive);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * perReceive * recordSize);
}

void runHandOff(benchmark::State& state) {
    const int recordSize = static_cast<int>(state.range(0));
    // With range(1) the benchmark thread reads every byte it was handed.
    const bool reads = state.range(1) != 0;
    uint64_t sum = 0;
    const Receive chunk(recordSize);
    const int perReceive = static_cast<int>(chunk.size()) / recordSize;
    char* buffer = static_cast<char*>(std::aligned_alloc(4096, chunk.size() + 4096));
    std::atomic<int> turn{0};  // 0: the helper copies, 1: the benchmark thread reads
    std::atomic<bool> stop{false};
    std::thread helper([&] {
        for (;;) {
            while (turn.load(std::memory_order_acquire) != 0)
                if (stop.load(std::memory_order_relaxed)) return;
            std::memcpy(buffer, chunk.data(), chunk.size());
            turn.store(1, std::memory_order_release);
        }
    });
    for (auto _ : state) {
        while (turn.load(std::memory_order_acquire) != 1) {
        }
        if (reads) sum += sumBytes(buffer, chunk.size());
        turn.store(0, std::memory_order_release);
    }
    stop.store(true);
    helper.join();
    benchmark::DoNotOptimize(sum);
    std::free(buffer);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * perReceive);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * perReceive * recordSize);
}

// Prints as the console does and keeps each run's records per second.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median is used, otherwise the one run.
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.error_occurred || (r.run_type != Run::RT_Iteration && !median)) continue;
            const std::string key = r.run_name.str();
            if (!median && medians.count(key)) continue;
            auto it = r.counters.find("items_per_second");
            if (it == r.counters.end()) continue;
            rates[key] = it->second.value;
            if (median) medians.insert(key);
        }
    }
    std::map<std::string, double> rates;
    std::set<std::string> medians;
};

void printRatio(const RatioReporter& rep, const char* pool, const char* reference, const char* what,
                const char* goal) {
    auto p = rep.rates.find(pool);
    auto r = rep.rates.find(reference);
    if (p == rep.rates.end() || r == rep.rates.end() || r->second <= 0) return;
    std::printf("%-34s %10.0f records/s vs %-32s %12.0f records/s: ratio %.3f%s\n", what, p->second, reference,
                r->second, p->second / r->second, goal);
}

}  // namespace

BENCHMARK(runPool)
    ->Name("NetReceivePool")
    ->ArgNames({"record_bytes", "ids", "reads"})
    ->Args({16, 1, 0})
    ->Args({16, 4, 0})
    ->Args({2048, 1, 0})
    ->Args({2048, 1, 1})
    ->UseRealTime();
BENCHMARK(runBareLoop)->Name("BareLoop/record_bytes")->Arg(16);
BENCHMARK(runMemcpy)->Name("Memcpy/record_bytes")->Arg(2048);
BENCHMARK(runHandOff)
    ->Name("HandOff")
    ->ArgNames({"record_bytes", "reads"})
    ->Args({2048, 0})
    ->Args({2048, 1})
    ->UseRealTime();

int main(int argc, char** argv) {
    engine::Log::setDebugEnabled(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    printRatio(reporter, "NetReceivePool/record_bytes:16/ids:1/reads:0/real_time", "BareLoop/record_bytes/16",
               "receive pool, 16 B, one id:", "");
    printRatio(reporter, "NetReceivePool/record_bytes:16/ids:4/reads:0/real_time", "BareLoop/record_bytes/16",
               "receive pool, 16 B, 4 mixed ids:", " (goal 0.5)");
    printRatio(reporter, "NetReceivePool/record_bytes:2048/ids:1/reads:0/real_time",
               "Memcpy/record_bytes/2048", "receive pool, 2 KiB:", " (goal 0.5)");
    printRatio(reporter, "NetReceivePool/record_bytes:2048/ids:1/reads:1/real_time",
               "Memcpy/record_bytes/2048", "receive pool, 2 KiB, payload read:", " (goal 0.5)");
    printRatio(reporter, "HandOff/record_bytes:2048/reads:0/real_time", "Memcpy/record_bytes/2048",
               "turn-taking floor, 2 KiB records:", " (what the turns alone allow)");
    printRatio(reporter, "HandOff/record_bytes:2048/reads:1/real_time", "Memcpy/record_bytes/2048",
               "turn-taking floor, payload read:", " (the turns and the reader's read)");
    printRatio(reporter, "NetReceivePool/record_bytes:2048/ids:1/reads:1/real_time",
               "HandOff/record_bytes:2048/reads:1/real_time", "receive pool, 2 KiB, payload read:",
               " of that floor");
    benchmark::Shutdown();
    return 0;
}
