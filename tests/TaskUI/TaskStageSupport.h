// What the daily, quest and doings test stages share: a frame of a given
// size, the pack of the project's assets (READMEs left out) with a fixture's
// tables and strings over it, the task and building records stored in the
// hub, the records queued on the connection, and the singletons a stage
// with the HUD, the home and the space port leaves behind.
#pragma once

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PackFixture.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/TaskRecords.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "support/RootFrames.h"
#include "support/SendQueue.h"

namespace taskstage {

using rootframes::addFrame;

// tests/fixtures/<name> as the resource root and its pack over the assets,
// read through a new SourceCtrl; the layout cache emptied.
inline void installPack(const std::string& name) {
    engine::Files& files = engine::Files::get();
    const std::string fixtures = std::string(VOSTREL_FIXTURES) + "/" + name;
    files.setResourceRoot(fixtures);
    files.setSearchPaths({files.writablePath(), fixtures + "/"});
    std::map<std::string, std::string> pack = packfixture::assetFiles();
    for (const auto& f : packfixture::filesBelow(fixtures + "/pack")) pack[f.first] = f.second;
    packfixture::writePack(pack);
    LocalizedStrings::resetForTest();
    SourceCtrl::releaseSourceCtrl();
    SourceCtrl::shareSourceCtrl();
    LayoutManager::shareLayoutManager()->Removecache();
}

// Stores a task record with the entries, the taken chests and the counts
// as written (they may lie).
inline void storeTasks(PlayerInfoCtrl* hub, const std::vector<MSG_RESP_TASKINFO_TEMP>& tasks,
                       const std::vector<int>& chests, int taskCount, int chestCount) {
    MSG_RESP_TASKINFO record;
    std::memset(&record, 0, sizeof(record));
    record.head.usSize = sizeof(record);
    record.head.usType = 1065;
    for (size_t i = 0; i < tasks.size() && i < MSG_RESP_TASKINFO::kMaxTasks; ++i) record.tasks[i] = tasks[i];
    for (size_t i = 0; i < chests.size() && i < MSG_RESP_TASKINFO::kMaxChests; ++i)
        record.chests[i] = static_cast<uint8_t>(chests[i]);
    record.taskCount = static_cast<int16_t>(taskCount);
    record.chestCount = static_cast<int16_t>(chestCount);
    hub->setPlayerTaskInfo(&record);
}

// The player's own buildings: (type, level) pairs.
inline void storeBuildings(PlayerInfoCtrl* hub, const std::vector<std::pair<int, int>>& buildings) {
    MSG_RESP_BUILDINFO record;
    std::memset(&record, 0, sizeof(record));
    record.ownerId = static_cast<uint64_t>(hub->getPlayerRoleInfo()->homeId);
    record.count = static_cast<int32_t>(buildings.size());
    for (size_t i = 0; i < buildings.size(); ++i) {
        record.entries[i].index = static_cast<uint16_t>(i + 1);
        record.entries[i].type = static_cast<uint8_t>(buildings[i].first);
        record.entries[i].level = static_cast<int8_t>(buildings[i].second);
    }
    hub->GetBulidInfoCtrl()->SetBuildInfo(&record);
}

// Records queued on the connection, oldest first.
using sendqueue::idOf;
using sendqueue::queued;

// Drops, in this order, the toast, the guide, the HUD, the dialog factory,
// the home, the space port, the battle map, the root view, the connection,
// the hub, the sound player, the layout cache, the tables and the strings.
inline void releaseStage() {
    if (Alert::hasInstance()) Alert::releaseInstance();
    STaskGuideUI::releaseInstance();
    MainUICtrl::releaseMainUICtrl();
    DialogFactory::releaseFactory();
    HomeCtrl::releaseHomeCtrl();
    SpacePortCtrl::releaseSpacePortCtrl();
    BattleMap::releaseBattleMap();
    if (MainViewCtrl::hasInstance()) MainViewCtrl::releaseMainViewCtrl();
    NetCtrl::releaseNetCtrl();
    PlayerInfoCtrl::releasePlayerInfoCtrl();
    GalaxyMapCtrl::releaseGalaxyMapCtrl();
    AudioPlayer::destory();
    LayoutManager::shareLayoutManager()->Removecache();
    SourceCtrl::releaseSourceCtrl();
    LocalizedStrings::resetForTest();
}

}  // namespace taskstage
