// Building request records and handing them to the send queue. The record
// benchmarks time, in the same run, memcpy of the same number of bytes into a
// buffer kept between copies ("memcpy_ns") and into a new buffer freed again
// ("alloc_memcpy_ns"), and report the builder's speed as a fraction of each
// ("of_memcpy", "of_alloc_memcpy"; 1 = as fast). The references copy between
// buffers placed apart modulo 4 KiB (the fast kind of copy); the builders
// get their arguments as the client makes them, the friend list in a vector
// allocated just before the builder allocates its hand-over buffer, whose
// list then lies 8 bytes above the vector's modulo 4 KiB ("dst_above_src").
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "NetCenter/NetCtrl.h"
#include "NetCenter/SendMsg.h"

namespace {

// The thread's CPU time: the ratios hold on a machine busy with other work.
struct Clock {
    using time_point = double;  // seconds
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
};

double secondsSince(Clock::time_point start) {
    return Clock::now() - start;
}

// Nanoseconds per memcpy of `bytes` from a 16-byte aligned source, as the
// builders' arguments are, to an aligned destination 2 KiB away modulo 4 KiB.
double memcpyNs(size_t bytes, bool allocate) {
    const size_t span = (bytes + 4095) / 4096 * 4096;
    char* block = static_cast<char*>(std::aligned_alloc(4096, 2 * span + 4096));
    char* source = block;
    char* kept = block + span + 2048;
    std::memset(source, 'x', bytes);
    long long runs = 0;
    const Clock::time_point start = Clock::now();
    do {
        for (int i = 0; i < 1000; ++i) {
            char* to = allocate ? new char[bytes] : kept;
            benchmark::DoNotOptimize(to);
            std::memcpy(to, source, bytes);
            benchmark::ClobberMemory();
            if (allocate) delete[] to;
        }
        runs += 1000;
    } while (secondsSince(start) < 0.2);
    const double ns = secondsSince(start) * 1e9 / static_cast<double>(runs);
    std::free(block);
    return ns;
}

// Times the loop, then the references, and reports the fractions.
template <class F>
void recordBench(benchmark::State& state, size_t bytes, F build) {
    const Clock::time_point start = Clock::now();
    for (auto _ : state) build();
    const double ns = secondsSince(start) * 1e9 / static_cast<double>(state.iterations());
    const double copy = memcpyNs(bytes, false);
    const double allocCopy = memcpyNs(bytes, true);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["memcpy_ns"] = copy;
    state.counters["alloc_memcpy_ns"] = allocCopy;
    state.counters["of_memcpy"] = copy / ns;
    state.counters["of_alloc_memcpy"] = allocCopy / ns;
}

void BM_BuildSmallRecord(benchmark::State& state) {
    SendMsg sendMsg;
    recordBench(state, 16, [&sendMsg] {
        char* out = nullptr;
        benchmark::DoNotOptimize(sendMsg.get_MSG_REQUEST_USEPROPS(out, 1001, 0, 5));
        delete[] out;
    });
}
BENCHMARK(BM_BuildSmallRecord);

void BM_BuildChatMessage(benchmark::State& state) {
    SendMsg sendMsg;
    const std::string text(300, 'x');
    recordBench(state, 436, [&sendMsg, &text] {
        char* out = nullptr;
        benchmark::DoNotOptimize(
            sendMsg.get_MSG_CHAT_MESSAGE(out, 1, 0, 0, 0, 0, -1, "sender", "", text.c_str()));
        delete[] out;
    });
}
BENCHMARK(BM_BuildChatMessage);

void BM_BuildCountedFleetList(benchmark::State& state) {
    SendMsg sendMsg;
    std::vector<long long> ids(100, 42);
    char* probe = nullptr;
    const int size = sendMsg.get_MSG_REQUEST_GOTORESOURCESTAR(probe, 7, 100, ids.data());
    delete[] probe;
    recordBench(state, static_cast<size_t>(size), [&sendMsg, &ids] {
        char* out = nullptr;
        benchmark::DoNotOptimize(sendMsg.get_MSG_REQUEST_GOTORESOURCESTAR(out, 7, 100, ids.data()));
        delete[] out;
    });
}
BENCHMARK(BM_BuildCountedFleetList);

void BM_BuildFacebookFriendList(benchmark::State& state) {
    SendMsg sendMsg;
    std::vector<FacebookFriend> friends(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < friends.size(); ++i) {
        friends[i].qelId = static_cast<int64_t>(i);
        friends[i].facebookId = static_cast<int64_t>(i) * 7;
        std::snprintf(friends[i].name, sizeof(friends[i].name), "friend %u",
                      static_cast<unsigned>(i % 100000));
    }
    char* probe = nullptr;
    sendMsg.get_MSG_REQUEST_FABCEBOOKFRIENDLIST(probe, friends);
    const uintptr_t above =
        (reinterpret_cast<uintptr_t>(probe + 8) - reinterpret_cast<uintptr_t>(friends.data())) & 4095;
    delete[] probe;
    recordBench(state, 8 + sizeof(FacebookFriend) * friends.size(), [&sendMsg, &friends] {
        char* out = nullptr;
        benchmark::DoNotOptimize(sendMsg.get_MSG_REQUEST_FABCEBOOKFRIENDLIST(out, friends));
        delete[] out;
    });
    state.counters["dst_above_src"] = static_cast<double>(above);
}
BENCHMARK(BM_BuildFacebookFriendList)->Arg(1)->Arg(SendMsg::kFacebookFriendMax);

void BM_RequestFunctionQueues(benchmark::State& state) {
    NetCtrl* net = NetCtrl::shareNetCtrl();
    for (auto _ : state) {
        net->get_MSG_REQUEST_RANKCUP(3);
        if (net->getSendPoolSize() > 1000) net->clearSendPool();
    }
    net->clearSendPool();
    NetCtrl::releaseNetCtrl();
}
BENCHMARK(BM_RequestFunctionQueues);

}  // namespace
