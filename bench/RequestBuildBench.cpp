// Building request records and handing them to the send queue.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "NetCenter/NetCtrl.h"
#include "NetCenter/SendMsg.h"

namespace {

void BM_BuildSmallRecord(benchmark::State& state) {
    SendMsg sendMsg;
    for (auto _ : state) {
        char* out = nullptr;
        benchmark::DoNotOptimize(sendMsg.get_MSG_REQUEST_USEPROPS(out, 1001, 0, 5));
        delete[] out;
    }
}
BENCHMARK(BM_BuildSmallRecord);

void BM_BuildChatMessage(benchmark::State& state) {
    SendMsg sendMsg;
    const std::string text(300, 'x');
    for (auto _ : state) {
        char* out = nullptr;
        benchmark::DoNotOptimize(
            sendMsg.get_MSG_CHAT_MESSAGE(out, 1, 0, 0, 0, 0, -1, "sender", "", text.c_str()));
        delete[] out;
    }
}
BENCHMARK(BM_BuildChatMessage);

void BM_BuildCountedFleetList(benchmark::State& state) {
    SendMsg sendMsg;
    std::vector<long long> ids(100, 42);
    for (auto _ : state) {
        char* out = nullptr;
        benchmark::DoNotOptimize(sendMsg.get_MSG_REQUEST_GOTORESOURCESTAR(out, 7, 100, ids.data()));
        delete[] out;
    }
}
BENCHMARK(BM_BuildCountedFleetList);

void BM_BuildFacebookFriendList(benchmark::State& state) {
    SendMsg sendMsg;
    std::vector<FacebookFriend> friends(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        char* out = nullptr;
        benchmark::DoNotOptimize(sendMsg.get_MSG_REQUEST_FABCEBOOKFRIENDLIST(out, friends));
        delete[] out;
    }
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
