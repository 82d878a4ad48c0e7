// The radar store: the fleets in flight and the zones scanned that the
// server reports, and the galaxy's block count. Its list handlers and the
// jump-list re-request work only while enabled (off from construction).
// Posts 2636 and 2637 (4 bytes: the index of the first new entry) when the
// jump list or the zone list grew.
//
// A process-wide singleton; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/RadarRecords.h"

class RadarInfoCtrl : public CModuleBase {
public:
    // Created with its message ids registered on first use.
    static RadarInfoCtrl* shareRadarInfoCtrl();
    // Deletes the singleton; the next share makes a fresh one.
    static void releaseRadarInfoCtrl();

    ~RadarInfoCtrl() override;

    void Init() override;
    void DealMsg(engine::Object* object) override;
    // Empties both lists.
    void clear() override;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnable() const { return m_enabled; }

    const std::vector<MSG_RESP_MAPZONE_TMP>& getMapAreaInfoVector() const { return m_zones; }
    const std::vector<MSG_RESP_JUMPSHIPTEAMINFO_TEMP_EX>& getJumpShipTeamInfoVector() const {
        return m_jumps;
    }
    bool isMapAreaInfoVectorEmpty() const { return m_zones.empty(); }
    // True when the jump list is empty.
    bool isJumpShipTeamInfoVector() const { return m_jumps.empty(); }
    void clearMapAreaInfoVector() { m_zones.clear(); }
    void clearJumpShipTeamInfoVector() { m_jumps.clear(); }
    int getTotalBlockCount() const { return m_blockCount; }

    // While enabled: empties the jump list and asks for it again (1402).
    void reRequestJumpShipTeamInfoDatas();
    // Erases the first jump entry of that fleet.
    void removeJumpShipTeamInfo(int64_t fleetId);

    // Record handlers: the whole record, head included, and its length.
    // Each returns false (after a log line) for a record too short to read.
    bool do_MSG_RESP_MAPZONE_BY_RADAR(const unsigned char* data, int length);
    bool do_MSG_RESP_JUMPSHIPTEAMINFO(const unsigned char* data, int length);
    bool do_MSG_RESP_CANCELJUMPSHIPTEAM(const unsigned char* data, int length);
    bool do_MSG_RESP_FROMRESOURCESTARTOHOME(const unsigned char* data, int length);
    bool do_BlockCount(const unsigned char* data, int length);

private:
    RadarInfoCtrl();
    static void postIndex(int id, int32_t index);

    std::vector<MSG_RESP_MAPZONE_TMP> m_zones;
    std::vector<MSG_RESP_JUMPSHIPTEAMINFO_TEMP_EX> m_jumps;
    bool m_enabled = false;
    int32_t m_blockCount = 0;
};
