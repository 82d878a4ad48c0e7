// Localised-string lookups over a 5,000-entry table, parsing that file, the checked formatter
// and the countdown and count formats that run for every visible timer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "Common/LocalizedString.h"
#include "Common/ZurEvadi.h"
#include "engine/Files.h"
#include "engine/Stage.h"

namespace {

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

void BM_StringWithFormat(benchmark::State& state) {
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ZurEvadi::stringWithFormat("%s has %d ships at %.1f%%", "Vega", ++n, 12.5));
}
BENCHMARK(BM_StringWithFormat);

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
