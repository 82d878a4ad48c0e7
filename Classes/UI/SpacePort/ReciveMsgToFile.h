// The battle recorder: a node the battle map keeps as a child. While it is
// in the scene and "BattleRecorderEnabled" (user defaults, off by default)
// was on when it entered, it appends every message posted under the fight
// ids to a battle record file (BattleRecordFile.h), rewriting the count
// after each record, so the file is readable whenever the run stops. Each
// entry starts a fresh file.
//
// The file is "BattleMap_zh_all.data" in a private folder under the
// writable path ("BattleRecords/", mode 0700); "BattleRecorderFolder" may
// name a folder inside it. A folder leaving it (".." or an absolute path
// elsewhere) is refused, logged, and nothing is recorded.
// Main thread only.
#pragma once

#include <string>

#include "engine/Node.h"

class ReciveMsgToFile : public engine::Node {
public:
    static constexpr const char* kEnabledKey = "BattleRecorderEnabled";
    static constexpr const char* kFolderKey = "BattleRecorderFolder";
    static constexpr int kRecordedIds[9] = {1317, 1203, 1336, 1416, 1417, 1413, 1410, 1415, 1444};

    // Autoreleased; null when it cannot be initialised.
    static ReciveMsgToFile* create();

    // Observer of the recorded ids: appends the posted SMessage.
    void handleSaveMsg(engine::Object* message);

    // Creates every folder level of the path with mode 0700.
    static void creatfolder(const std::string& path);
    // The private recording folder, ending in "/".
    static std::string recordingRoot();
    // The folder the settings name, ending in "/"; "" (logged) when it
    // leaves the recording root.
    static std::string recordingFolder();

    // The current file ("" before a recording started) and its records.
    const std::string& getFilePath() const { return m_filePath; }
    int getRecordCount() const { return m_nRecords; }

    void onEnter() override;
    void onExit() override;

private:
    ReciveMsgToFile() = default;
    ~ReciveMsgToFile() override = default;
    void startFile();

    int m_nRecords = 0;
    std::string m_filePath;
};
