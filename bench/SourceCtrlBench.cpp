// Loading a language pack of data tables (55 tables of 200 or 2,000 rows, or
// one table of 100,000 rows) against a bare TinyXML parse of the same XML, and
// attribute lookups against a std::unordered_map lookup of the same row ids.
// Each benchmark times its reference in the same run and reports "ref" (the
// reference's time per iteration, in the benchmark's unit) and "ratio".
#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Common/LocalizedString.h"
#include "SourceCtrl/FileInfo.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

const char* const kTables[] = {"Building",
                               "StarLevel",
                               "FortificationStar",
                               "BuildingSpeed",
                               "BuildingTech",
                               "CmosLottery",
                               "Commander",
                               "Corps",
                               "CorpsPirate",
                               "CorpsShop",
                               "DailyAward",
                               "DailyTask",
                               "DefenceTech",
                               "ExtendTask",
                               "FarmLand",
                               "FieldResource",
                               "Flagship",
                               "Fortification",
                               "GalaxyMap",
                               "GalaxyMapDirt",
                               "Instance",
                               "InstanceChallenge",
                               "InstanceConstellations",
                               "Levels",
                               "Lottery",
                               "MainTask",
                               "Others",
                               "Props",
                               "ShipBody",
                               "ShipModel",
                               "ShipPart",
                               "StageMode",
                               "WeaponTech",
                               "Fixture",
                               "RankChange",
                               "Help",
                               "FightAnimation",
                               "ShipTeam",
                               "HeadPortrait",
                               "SignInAward",
                               "InstanceCredit",
                               "GameTip",
                               "NPCCommander",
                               "InstanceActivity",
                               "InstanceCostConfig",
                               "PropsDrop",
                               "InstanceActivityLevels",
                               "Shop",
                               "SysParam",
                               "Buff",
                               "GuideConfig",
                               "ShipBlueprint",
                               "Box",
                               "Loot",
                               "EctypePlot"};

// Every first key any table uses, so each table finds its own.
const char* const kKeys[] = {"ID",        "BuildingID", "Type", "GroupID",     "Level",    "AwardID",
                             "TaskClass", "TaskID",     "Id",   "SatelliteID", "EctypeID", "ConstellationsID",
                             "OrderID",   "KindID",     "Kind", "HeadId",      "PropsId"};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs `body` for at least 0.3 s; seconds per run.
template <class F>
double timeReference(F body) {
    int runs = 0;
    const Clock::time_point start = Clock::now();
    do {
        body();
        ++runs;
    } while (secondsSince(start) < 0.3);
    return secondsSince(start) / runs;
}

std::string table(const char* name, int rows) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + std::string(name) + ">\n";
    for (int i = 0; i < rows; ++i) {
        const std::string n = std::to_string(i);
        xml += "  <Row";
        for (const char* key : kKeys) xml += std::string(" ") + key + "=\"" + n + "\"";
        xml += " Name=\"Row " + n + "\" Comment=\"A row of the benchmark table\">\n";
        xml += "    <Body" + n + " LevelID=\"1\" GroupLV=\"1\" Level=\"1\" PropsId=\"" + n + "\" Value=\"" +
               n + "\"/>\n  </Row>\n";
    }
    return xml + "</" + name + ">\n";
}

// Writes "PackFile_en.pak" with `tables` tables of `rows` rows (one table of
// 100,000 rows is the Props table alone) and returns the tables' XML.
const std::vector<std::string>& installPack(int tables, int rows) {
    static std::vector<std::string> xml;
    static int installed = -1;
    if (installed == tables * 1000000 + rows) return xml;
    installed = tables * 1000000 + rows;
    engine::Files& files = engine::Files::get();
    files.resetForTest();
    files.setSearchPaths({files.writablePath()});
    CCGetCurrentLanguage();
    CCSetCurrentLanguage(0);
    std::vector<std::pair<std::string, std::string>> entries;
    xml.clear();
    for (const char* t : kTables) {
        if (tables == 1 && std::string(t) != "Props") continue;
        const std::string folder =
            std::string(t) == "InstanceActivityLevels" ? "xml/UI/Dialog/" : "xml/base/";
        entries.emplace_back(folder + t + ".xml", table(t, rows));
        xml.push_back(entries.back().second);
    }
    const std::string bytes = FileInfo::writePack(entries);
    std::FILE* f = std::fopen((files.writablePath() + "PackFile_en.pak").c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return xml;
}

// The whole load: the pack read into the cache, every table parsed and indexed.
void BM_LoadPack(benchmark::State& state) {
    const std::vector<std::string>& xml =
        installPack(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double seconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        SourceCtrl* ctrl = SourceCtrl::shareSourceCtrl();
        benchmark::DoNotOptimize(ctrl);
        seconds += secondsSince(start);
        state.PauseTiming();  // freeing the tables is not part of the load
        SourceCtrl::releaseSourceCtrl();
        engine::Log::clear();
        state.ResumeTiming();
    }
    // Reference: TinyXML parsing the same XML texts (and freeing the documents).
    const double reference = timeReference([&xml] {
        for (const std::string& text : xml) {
            TiXmlDocument doc;
            doc.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
            benchmark::DoNotOptimize(doc.RootElement());
        }
    });
    const double load = seconds / static_cast<double>(state.iterations());
    state.counters["ref"] = reference * 1e3;  // ms, the benchmark's unit
    state.counters["ratio"] = load / reference;
    state.SetLabel(std::to_string(state.range(0)) + " tables x " + std::to_string(state.range(1)) + " rows");
}
BENCHMARK(BM_LoadPack)->Args({55, 200})->Args({55, 2000})->Args({1, 100000})->Unit(benchmark::kMillisecond);

const int kLookups = 1000000;
const int kLookupRows = 2000;

// Row ids 513..1912, above the card ids that the Props lookups fold.
int lookupId(int i) {
    return 513 + i % 1400;
}

// The reference: one std::unordered_map lookup of the same row id, the value
// of "Name" stored under it.
double unorderedMapReference(SourceCtrl* ctrl) {
    std::unordered_map<int, const char*> names;
    for (int i = 0; i < kLookupRows; ++i) names[i] = ctrl->FindAttribute(StaticTableSlot::Props, i, "Name");
    return timeReference([&names] {
        for (int i = 0; i < kLookups; ++i) {
            auto it = names.find(lookupId(i));
            benchmark::DoNotOptimize(it == names.end() ? nullptr : it->second);
        }
    });
}

template <class F>
void lookupBench(benchmark::State& state, F lookup) {
    installPack(55, kLookupRows);
    SourceCtrl* ctrl = SourceCtrl::shareSourceCtrl();
    engine::Log::clear();
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        for (int i = 0; i < kLookups; ++i) benchmark::DoNotOptimize(lookup(ctrl, lookupId(i)));
    }
    const double seconds = secondsSince(start) / static_cast<double>(state.iterations());
    const double reference = unorderedMapReference(ctrl);
    state.SetItemsProcessed(state.iterations() * kLookups);
    state.counters["misses"] = static_cast<double>(engine::Log::count("Not Found"));
    state.counters["ref"] = reference * 1e3;
    state.counters["ratio"] = seconds / reference;
    SourceCtrl::releaseSourceCtrl();
}

void BM_FindAttribute1M(benchmark::State& state) {
    lookupBench(state, [](SourceCtrl* ctrl, int id) {
        return ctrl->FindAttribute(StaticTableSlot::Props, id, "Name");
    });
}
BENCHMARK(BM_FindAttribute1M)->Unit(benchmark::kMillisecond);

void BM_FindChildAttribute1M(benchmark::State& state) {
    lookupBench(state, [](SourceCtrl* ctrl, int id) {
        return ctrl->FindAttribute(StaticTableSlot::Props, id, id, "Value");
    });
}
BENCHMARK(BM_FindChildAttribute1M)->Unit(benchmark::kMillisecond);

void BM_FindAttributeBySecond1M(benchmark::State& state) {
    lookupBench(state, [](SourceCtrl* ctrl, int id) {
        return ctrl->FindAttributeBySecond(StaticTableSlot::Props, id, "Value");
    });
}
BENCHMARK(BM_FindAttributeBySecond1M)->Unit(benchmark::kMillisecond);

}  // namespace
