// Loading a language pack of data tables (55 tables of 200 or 2,000 rows, or
// one table of 100,000 rows) against a bare TinyXML parse of the same XML, and
// attribute lookups against std::unordered_map lookups of the same keys.
// Each benchmark times its reference in the same run and reports "ref" (the
// reference's time per iteration, in the benchmark's unit) and "ratio".
#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <ctime>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Common/Helpers/LocalizedString.h"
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
// After each load (untimed) the tables are freed and the reference, TinyXML
// parsing the same XML texts and freeing the documents, is timed on its own,
// so both run from the same state of the heap.
void BM_LoadPack(benchmark::State& state) {
    const std::vector<std::string>& xml =
        installPack(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double seconds = 0;
    double reference = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        SourceCtrl* ctrl = SourceCtrl::shareSourceCtrl();
        benchmark::DoNotOptimize(ctrl);
        seconds += secondsSince(start);
        state.PauseTiming();
        SourceCtrl::releaseSourceCtrl();
        engine::Log::clear();
        const Clock::time_point parseStart = Clock::now();
        for (const std::string& text : xml) {
            TiXmlDocument doc;
            doc.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
            benchmark::DoNotOptimize(doc.RootElement());
        }
        reference += secondsSince(parseStart);
        state.ResumeTiming();
    }
    state.counters["ref"] = reference / static_cast<double>(state.iterations()) * 1e3;  // ms
    state.counters["ratio"] = seconds / reference;
    state.SetLabel(std::to_string(state.range(0)) + " tables x " + std::to_string(state.range(1)) + " rows");
}
BENCHMARK(BM_LoadPack)
    ->Args({55, 200})
    ->Args({55, 2000})
    ->Args({1, 100000})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

const int kLookups = 1000000;
const int kLookupRows = 2000;

// Row ids 513..1912, above the card ids that the Props lookups fold.
int lookupId(int i) {
    return 513 + i % 1400;
}

// The references, over the same ids: a two-level std::unordered_map (row id,
// then attribute name, the name a std::string as the map takes it) holding
// the rows' texts ("ref"), and a single std::unordered_map from the row id to
// the one value looked up ("ref_id"). `value` reads the value a lookup finds.
struct References {
    double twoLevel;
    double idOnly;
};

template <class Value>
References unorderedMapReferences(Value value) {
    std::unordered_map<int, std::unordered_map<std::string, std::string>> rows;
    std::unordered_map<int, const char*> values;
    std::string key;
    for (int i = 0; i < kLookupRows; ++i) {
        const auto [name, text] = value(lookupId(i));
        rows[lookupId(i)][name] = text;
        values[lookupId(i)] = text;
        key = name;
    }
    References r;
    r.twoLevel = timeReference([&rows, &key] {
        for (int i = 0; i < kLookups; ++i) {
            auto row = rows.find(lookupId(i));
            if (row == rows.end()) continue;
            auto it = row->second.find(std::string(key.c_str()));
            benchmark::DoNotOptimize(it == row->second.end() ? nullptr : it->second.c_str());
        }
    });
    r.idOnly = timeReference([&values] {
        for (int i = 0; i < kLookups; ++i) {
            auto it = values.find(lookupId(i));
            benchmark::DoNotOptimize(it == values.end() ? nullptr : it->second);
        }
    });
    return r;
}

template <class F>
void lookupBench(benchmark::State& state, const char* name, F lookup) {
    installPack(55, kLookupRows);
    SourceCtrl* ctrl = SourceCtrl::shareSourceCtrl();
    engine::Log::clear();
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        for (int i = 0; i < kLookups; ++i) benchmark::DoNotOptimize(lookup(ctrl, lookupId(i)));
    }
    const double seconds = secondsSince(start) / static_cast<double>(state.iterations());
    state.counters["misses"] = static_cast<double>(engine::Log::count("Not Found"));
    const References r = unorderedMapReferences([&](int id) {
        return std::pair<std::string, const char*>(name, lookup(ctrl, id));
    });
    state.SetItemsProcessed(state.iterations() * kLookups);
    state.counters["ref"] = r.twoLevel * 1e3;  // ms
    state.counters["ratio"] = seconds / r.twoLevel;
    state.counters["ref_id"] = r.idOnly * 1e3;
    state.counters["ratio_id"] = seconds / r.idOnly;
    SourceCtrl::releaseSourceCtrl();
}

void BM_FindAttribute1M(benchmark::State& state) {
    lookupBench(state, "Name", [](SourceCtrl* ctrl, int id) {
        return ctrl->FindAttribute(StaticTableSlot::Props, id, "Name");
    });
}
BENCHMARK(BM_FindAttribute1M)->Unit(benchmark::kMillisecond);

void BM_FindChildAttribute1M(benchmark::State& state) {
    lookupBench(state, "Value", [](SourceCtrl* ctrl, int id) {
        return ctrl->FindAttribute(StaticTableSlot::Props, id, id, "Value");
    });
}
BENCHMARK(BM_FindChildAttribute1M)->Unit(benchmark::kMillisecond);

void BM_FindAttributeBySecond1M(benchmark::State& state) {
    lookupBench(state, "Value", [](SourceCtrl* ctrl, int id) {
        return ctrl->FindAttributeBySecond(StaticTableSlot::Props, id, "Value");
    });
}
BENCHMARK(BM_FindAttributeBySecond1M)->Unit(benchmark::kMillisecond);

}  // namespace
