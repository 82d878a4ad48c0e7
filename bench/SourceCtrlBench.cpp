// Loading a language pack of 55 tables of 2,000 rows each, and 1,000,000
// attribute lookups against the loaded tables.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Common/LocalizedString.h"
#include "SourceCtrl/FileInfo.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

const int kRows = 2000;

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

std::string table(const char* name) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + std::string(name) + ">\n";
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string(i);
        xml += "  <Row";
        for (const char* key : kKeys) xml += std::string(" ") + key + "=\"" + n + "\"";
        xml += " Name=\"Row " + n + "\" Comment=\"A row of the benchmark table\">\n";
        xml += "    <Body" + n + " LevelID=\"1\" GroupLV=\"1\" Level=\"1\" PropsId=\"" + n + "\" Value=\"" +
               n + "\"/>\n  </Row>\n";
    }
    return xml + "</" + name + ">\n";
}

void installPack() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Files& files = engine::Files::get();
    files.resetForTest();
    files.setSearchPaths({files.writablePath()});
    CCGetCurrentLanguage();
    CCSetCurrentLanguage(0);
    std::vector<std::pair<std::string, std::string>> entries;
    for (const char* t : kTables) {
        const std::string folder =
            std::string(t) == "InstanceActivityLevels" ? "xml/UI/Dialog/" : "xml/base/";
        entries.emplace_back(folder + t + ".xml", table(t));
    }
    const std::string bytes = FileInfo::writePack(entries);
    std::FILE* f = std::fopen((files.writablePath() + "PackFile_en.pak").c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void BM_LoadPack55x2000(benchmark::State& state) {
    installPack();
    for (auto _ : state) {
        SourceCtrl* ctrl = SourceCtrl::shareSourceCtrl();
        benchmark::DoNotOptimize(ctrl);
        state.PauseTiming();  // freeing the tables is not part of the load
        SourceCtrl::releaseSourceCtrl();
        engine::Log::clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadPack55x2000)->Unit(benchmark::kMillisecond);

void BM_FindAttribute1M(benchmark::State& state) {
    installPack();
    SourceCtrl* ctrl = SourceCtrl::shareSourceCtrl();
    engine::Log::clear();
    for (auto _ : state) {
        for (int i = 0; i < 1000000; ++i) {
            benchmark::DoNotOptimize(ctrl->FindAttribute(StaticTableSlot::Props, i % kRows, "Name"));
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
    SourceCtrl::releaseSourceCtrl();
}
BENCHMARK(BM_FindAttribute1M)->Unit(benchmark::kMillisecond);

}  // namespace
