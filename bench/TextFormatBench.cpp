// Localised-string lookups over a 5,000-entry table, parsing that file, the checked
// formatter (against snprintf), a width it refuses, and the countdown and count
// formats that run for every visible timer.
#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdio>
#include <string>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Stage.h"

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

double nsSince(Clock::time_point start) {
    return (Clock::now() - start) * 1e9;
}

const int kEntries = 5000;

void writeStringFile() {
    static bool written = false;
    if (written) return;
    engine::Stage::get();  // marks the main thread
    engine::Files::get().resetForTest();
    std::string dir = engine::Files::get().writablePath();
    std::string text;
    for (int i = 0; i < kEntries; ++i)
        text += "\"BenchKey" + std::to_string(i) + "\" = \"Value number " + std::to_string(i) + " %d\";\n";
    FILE* f = std::fopen((dir + "Localized_en").c_str(), "w");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    engine::Files::get().setResourceRoot(dir);
    CCGetCurrentLanguage();
    written = true;
}

void BM_LocalizedLookup(benchmark::State& state) {
    writeStringFile();
    CCLocalizedString("BenchKey0", "BenchKey0");
    int i = 0;
    std::string keys[64];
    for (int k = 0; k < 64; ++k) keys[k] = "BenchKey" + std::to_string(k * 71);
    for (auto _ : state) benchmark::DoNotOptimize(CCLocalizedString(keys[i++ & 63].c_str(), "x"));
}
BENCHMARK(BM_LocalizedLookup);

void BM_StringTableLoad(benchmark::State& state) {
    writeStringFile();
    std::string bytes;
    engine::Files::get().read("Localized_en", bytes);
    for (auto _ : state) {
        LocalizedStrings::Table table;
        LocalizedStrings::parse(bytes, table);
        benchmark::DoNotOptimize(table.size());
    }
}
BENCHMARK(BM_StringTableLoad);

// The checked formatter against snprintf into a stack buffer and a string
// of the result, timed in the same run ("ref_ns", "ratio").
void BM_StringWithFormat(benchmark::State& state) {
    int n = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(ZurEvadi::stringWithFormat("%s has %d ships at %.1f%%", "Vega", ++n, 12.5));
    const double ns = nsSince(start) / static_cast<double>(state.iterations());
    long long runs = 0;
    const Clock::time_point refStart = Clock::now();
    char buf[512];
    do {
        for (int i = 0; i < 1000; ++i) {
            int len = std::snprintf(buf, sizeof buf, "%s has %d ships at %.1f%%", "Vega", ++n, 12.5);
            benchmark::DoNotOptimize(std::string(buf, static_cast<size_t>(len)));
        }
        runs += 1000;
    } while (nsSince(refStart) < 2e8);
    const double ref = nsSince(refStart) / static_cast<double>(runs);
    state.counters["ref_ns"] = ref;
    state.counters["ratio"] = ns / ref;
}
BENCHMARK(BM_StringWithFormat);

// A string-file format with a width of 1.5 billion: refused with its log line
// (the log is emptied now and then), nothing built.
void BM_RefusedHugeWidth(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZurEvadi::stringWithFormat("%1500000000d", ++n));
        if ((n & 1023) == 0) engine::Log::clear();
    }
    engine::Log::clear();
}
BENCHMARK(BM_RefusedHugeWidth);

void BM_SnprintfReference(benchmark::State& state) {
    int n = 0;
    char buf[512];
    for (auto _ : state) {
        int len = std::snprintf(buf, sizeof buf, "%s has %d ships at %.1f%%", "Vega", ++n, 12.5);
        benchmark::DoNotOptimize(std::string(buf, static_cast<size_t>(len)));
    }
}
BENCHMARK(BM_SnprintfReference);

void BM_TimeFormat(benchmark::State& state) {
    int s = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ZurEvadi::GetTimeFormat(++s % 200000));
}
BENCHMARK(BM_TimeFormat);

void BM_CountString(benchmark::State& state) {
    int v = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ZurEvadi::GetCountString((v += 7919) & 0x7FFFFFF, true));
}
BENCHMARK(BM_CountString);

}  // namespace
