// The player hub: the single owner of the player's own game state. It holds
// the game-data controllers by value, owns the player record, handles the
// records that concern the player as a whole, decides when the login-time
// data is complete, and is the one place through which client messages
// (2600 to 2666) are posted.
//
// Main thread only: records reach it through the notification centre from
// the connection's per-frame dispatch; client messages are delivered
// synchronously.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/CLotteryCtrl.h"
#include "DataCtrl/CMallInfoCtrl.h"
#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/CTradeInfoCtrl.h"
#include "DataCtrl/FightInfoCtrl.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/PlayerRecords.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "DataCtrl/TaskInfoCtrl.h"
#include "DataCtrl/TechInfoCtrl.h"
#include "DataCtrl/TimeQueueRecords.h"
#include "engine/Clock.h"

class PlayerInfoCtrl : public CModuleBase {
public:
    // The ids whose records complete the login-time data.
    static constexpr int kLoginInitIds[8] = {1007, 1065, 1214, 1203, 1382, 1436, 1514, 1319};
    // The fixed game id the player-info request carries (a deployment
    // setting: the Prefs key "PlatId" overrides it).
    static constexpr int kDefaultPlatId = 1;

    static PlayerInfoCtrl* sharePlayerInfoCtrl();
    static void releasePlayerInfoCtrl();
    // Whether the singleton exists (for shutdown paths that must not create it).
    static bool hasInstance();

    // Registers the login-time handler and initialises every controller. Once.
    void initMesageFunc();
    void recvPlayerDataAfterLogin(engine::Object* object);

    // Login-time set.
    void ResetLoadingMsg();
    void AddLoginInitMsg(int id);
    void ClearLoginInitMsg();
    // Removes the id; true exactly when that emptied a non-empty set.
    bool CheckInitMsg(int id);
    void SetLoadingFinish();
    size_t loginInitMsgCount() const { return m_loginInitMsg.size(); }

    // Posts an event under the id's decimal text; listeners run before it returns.
    void SendClientMessage(int id);
    void SendClientMessage(int id, const void* bytes, int length);
    // Posts a record of a battle record file again, marked as a replay
    // (SMessage::isReplay). Only the fight ids a recording holds are posted,
    // each only when its bytes are a whole record of that id (its head's
    // size and id agree, and it holds the fields its readers use); false,
    // logged, otherwise.
    bool SendReplayMessage(int id, const void* bytes, int length);

    // The account service's login result.
    void SetPlayerInfo(uint64_t qelId, const char* name, const char* sessionKey);
    uint64_t getQelId() const { return m_playerInfo ? m_playerInfo->qelId : 0; }
    uint64_t getGuid() const { return m_playerInfo ? m_playerInfo->guid : static_cast<uint64_t>(-1); }
    void setGuid(uint64_t guid);
    int getPlatId() const;

    int getRegisterFlag() const { return m_registerFlag; }
    void setRegisterFlag(int flag) { m_registerFlag = flag; }
    int GetGameServerId() const { return m_gameServerId; }
    void SetGameServerId(int id) { m_gameServerId = id; }
    void setGameServerList(const MSG_RESP_GAMESERVERLIST* record);
    const MSG_RESP_GAMESERVERLIST* getGameServerList() const { return m_serverList; }
    void resetData();
    void clear() override;

    // Records and the player record.
    PlayerInfo* getPlayerInfo() { return m_playerInfo; }
    MSG_ROLE_INFO* getPlayerRoleInfo() { return &m_playerInfo->roleInfo; }
    MSG_RESP_PLAYERRESOURCE* getPlayerResourceInfo() { return &m_playerInfo->resourceInfo; }
    void setPlayerRoleInfo(const MSG_ROLE_INFO* record);
    void setPlayerResourceInfo(const MSG_RESP_PLAYERRESOURCE* record);
    MSG_RESP_LOOTDEBRIS* getMSG_RESP_LOOTDEBRIS() { return &m_lootDebris; }

    // Controllers.
    BuildInfoCtrl* GetBulidInfoCtrl() { return &m_buildInfoCtrl; }
    TaskInfoCtrl* GetTaskInfoCtrl() { return &m_taskInfoCtrl; }
    TechInfoCtrl* GetTechInfoCtrl() { return &m_techInfoCtrl; }
    ShipInfoCtrl* GetShipInfoCtrl() { return &m_shipInfoCtrl; }
    FriendInfoCtrl* GetFriendInfoCtrl() { return &m_friendInfoCtrl; }
    PropsInfoCtrl* GetPropsInfoCtrl() { return &m_propsInfoCtrl; }
    FightInfoCtrl* GetFightInfoCtrl() { return &m_fightInfoCtrl; }
    CEctypeInfoCtrl* GetEctypeInfoCtrl() { return &m_ectypeInfoCtrl; }
    CTradeInfoCtrl* GetTradeInfoCtrl() { return &m_tradeInfoCtrl; }
    CCommanderCtrl* GetCommanderInfoCtrl() { return &m_commanderCtrl; }
    CLotteryCtrl* GetLotteryCtrl() { return &m_lotteryCtrl; }
    CConsortiaInfoCtrl* GetConsortiaInfoCtrl() { return &m_consortiaInfoCtrl; }
    CMallInfoCtrl* GetMallInfoCtrl() { return &m_mallInfoCtrl; }

    void setPlayerBuildInfo(const MSG_RESP_BUILDINFO* record);
    const MSG_RESP_BUILDINFO* getPlayerBuildInfo() { return m_buildInfoCtrl.GetBuildInfo(); }
    // Hands a technology list to the technology controller, then runs the
    // technology level-up check.
    void setPlayerTechInfo(const CLIENT_TECHINFO* record) {
        m_techInfoCtrl.setTechInfo(record);
        SaveTechInfoToStorage();
    }
    const CLIENT_TECHINFO* getPlayerTechInfo() const { return m_techInfoCtrl.getTechInfo(); }
    void setPlayerTaskInfo(const MSG_RESP_TASKINFO* record);
    const MSG_RESP_TASKINFO* getPlayerTaskInfo() { return m_taskInfoCtrl.getTaskInfo(); }
    void setFriendListInfo(const MSG_RESP_FRIENDLIST* record) { m_friendInfoCtrl.setFriendListInfo(record); }
    void setFriendLevelInfo(const MSG_RESP_FRIENDLEVEL* record) { m_friendInfoCtrl.setFriendLevelInfo(record); }
    const MSG_RESP_FRIENDLIST& getFriendListInfo() const { return m_friendInfoCtrl.getFriendListInfo(); }
    const MSG_RESP_FRIENDLEVEL& getFriendLevelInfo() const { return m_friendInfoCtrl.getFriendLevelInfo(); }
    void setEctypeId(int id) { m_ectypeInfoCtrl.setEctypeId(id); }
    int getEctypeId() { return m_ectypeInfoCtrl.getEctypeId(); }
    int getTollgateId() { return m_ectypeInfoCtrl.getTollgateId(); }
    MSG_RESP_ECTYPESTATE getEctypeInfo() const { return m_ectypeInfoCtrl.getEctypeInfo(); }
    void setTollgateId(int id);

    // Queries over the player record.
    int getBadge() const { return m_playerInfo->roleInfo.badge; }
    int getAvableLuckyDrawTimes() const { return 5 - m_playerInfo->roleInfo.luckyDrawUsed; }
    bool isToDaySignned() const;
    int getAvailableExploreTimes() const { return m_playerInfo->resourceInfo.exploreTimes; }
    int getExploreTimeResetElapseTime() const;
    int getLeftRobTimes() const { return m_playerInfo->roleInfo.robTimesLeft; }
    // From the static tables: SysParam row 2 "MaxRobTimes"; row 3
    // "MaxBuySpTimes" plus the VIP buff's "SpBuyNum" for VIP types 9 to 11.
    int getMaxRobTimes() const;
    int getSpFreeMaxTimes() const;

    // Record handlers: the whole record, head included, and its length.
    void do_MSG_ROLE_INFO(const unsigned char* data, int length);
    void do_MSG_RESP_PLAYERRESOURCE(const unsigned char* data, int length);
    void do_MSG_USER_ATTRIBUTE(const unsigned char* data, int length);
    void do_MSG_RESP_MODIFY_NAME_FLAG(const unsigned char* data, int length);
    void do_MSG_RESP_SET_HEADPORTRAIT(const unsigned char* data, int length);
    void do_MSG_RESP_MOVEHOME(const unsigned char* data, int length);
    void do_MSG_RESP_LOTTERYSTATUS(const unsigned char* data, int length);
    void do_MSG_RESP_START_RATING(const unsigned char* data, int length);
    void do_MSG_RESP_VIPDAILYGAIN(const unsigned char* data, int length);
    void do_MSG_RESP_SP_TIME(const unsigned char* data, int length);
    void do_MSG_RESP_SIGNIN_INFO(const unsigned char* data, int length);
    void do_MSG_RESP_SIGNIN(const unsigned char* data, int length);
    void do_MSG_RESP_BUY_RESOURCE(const unsigned char* data, int length);
    void do_MSG_RESP_BUYEXPLORENUM(const unsigned char* data, int length);
    void do_MSG_RESP_EXPLORE(const unsigned char* data, int length);
    void onRecvAccountBindResult(const unsigned char* data, int length);

    // Player names.
    void setRegisterName(const char* name);
    const char* getRegetstName() const { return m_playerName; }
    void clearRegisterName();
    void initRandName();
    void initFilterNameList();
    std::string getRandomName();
    bool IsContainIllegalName(const char* name) const;
    const std::vector<std::string>& randomNameWords() const { return m_randNameWords; }

    void AddFacebookFriend(uint64_t qelId, const char* facebookId, const char* name);
    void AddFacebookFriendEnd() {}

    // ---- time queue, buffs and server time ----
    // The queue is replaced whole by every record 1225 and counted down from
    // its time of receipt. Elapsed seconds are whole, truncated toward zero.
    void do_MSG_RESP_TIMEQUEUE(const unsigned char* data, int length);
    void do_MSG_RESP_SERVER_TIME(const unsigned char* data, int length);
    // The entries; the receipt time goes into the argument.
    const std::vector<MSG_RESP_TIMEQUEUE_TEMP>& GetTimeQueue(engine::Clock::TimeOfDay& receipt) const;
    int getTimeQueueElapseTime() const;
    // An entry of the type, whatever its time left.
    bool isHaveTimeQueueStateByType(int type) const;
    // The first VIP entry (types 9 to 11) with time left at receipt, or null.
    const MSG_RESP_TIMEQUEUE_TEMP* getCurrentVipData() const;
    // Seconds of protection left, rounded up; 0 when none.
    int getShieldTime() const;
    // The Buff "Value" of a running entry of the type, else 0.
    float GetBufferValue(int type) const;
    // Production boost of kind 1 gold, 2 metal, 3 helium-3: the VIP buff's
    // share plus the running boost entry's.
    float GetAddBufferValue(int kind) const;
    // Production per hour of gold, helium-3 and metal: flags 0 the buildings'
    // own output; otherwise only the bonus of the flag bits (1 technology,
    // 2 alliance, 4 buffs, 8 boost building).
    int GetAddMoney(int flags) const;
    int GetAddGas(int flags) const;
    int GetAddMetal(int flags) const;
    // Output of one producer, and bonus percent of one boost building, at a level.
    int GetBulidingMoney(int level) const;
    int GetBulidingGas(int level) const;
    int GetBulidingMetal(int level) const;
    int GetBulidingAddMoney(int level) const;
    int GetBulidingAddGas(int level) const;
    int GetBulidingAddMetal(int level) const;
    // The VIP type's Buff rates; 0 without VIP.
    float getVIPBuildCreateDecreaseTimeRate() const;
    float getVIPTechReseachDeccreaseTimeRate() const;
    void getVIPResIncreaseProductionRate(float& metal, float& helium3, float& money) const;
    // Caps each gain so that the stored amount stays within the store's
    // capacity; false when one was cut. A gain of 0 or less is never cut.
    bool checkResourceAddValid(int& metal, int& helium3, int& gold) const;
    int CanBuyBuildQueueNum();
    // The role-info reference time becomes now (also on every role record).
    void saveServerTime();
    int getElapseTime() const;
    uint64_t getServerTimeWhenLogin() const { return m_serverTimeAtLogin; }
    int getServerTimeBySecond() const;
    // The role record's server date and time of day in the local zone, plus
    // the seconds since that record.
    int getServerTime_T() const;
    // The server clock in the game language's zone (+8 Chinese, else -5).
    std::string serverTimeToString() const;

    // ---- level-up memory ----
    // Per home planet the levels of the buildings and technologies are kept
    // in the user defaults; the first lists of a run are compared with them
    // and the differences queued for the HUD.
    static constexpr int kMaxLevelUps = 20;
    struct BuildLevelUp {
        int32_t type;
        int32_t index;
        int8_t level;
    };
    struct TechLevelUp {
        int32_t id;
        int8_t level;
    };
    // Building index, or -1 for all.
    void SaveBuildingInfoToStorage(int index);
    void SaveTechInfoToStorage();
    // Plays both queues on the HUD and empties them.
    void ExamLoginLevelUpInfo();
    int getBuildLevelUpCount() const { return m_buildLevelUpCount; }
    const BuildLevelUp& getBuildLevelUp(int i) const { return m_buildLevelUps[i]; }
    int getTechLevelUpCount() const { return m_techLevelUpCount; }
    const TechLevelUp& getTechLevelUp(int i) const { return m_techLevelUps[i]; }

private:
    PlayerInfoCtrl();
    ~PlayerInfoCtrl() override;

    void initPlayerInfo();
    void initsubInfoCtrl();
    void restartExploreClock();
    static void loadWordFile(const char* fileName, const char* separator, std::vector<std::string>& words);
    struct Production;
    int production(const Production& kind, int flags) const;
    int producerOutput(int type, const char* key, int level) const;

    BuildInfoCtrl m_buildInfoCtrl;
    TaskInfoCtrl m_taskInfoCtrl;
    TechInfoCtrl m_techInfoCtrl;
    ShipInfoCtrl m_shipInfoCtrl;
    FriendInfoCtrl m_friendInfoCtrl;
    PropsInfoCtrl m_propsInfoCtrl;
    FightInfoCtrl m_fightInfoCtrl;
    CEctypeInfoCtrl m_ectypeInfoCtrl;
    CTradeInfoCtrl m_tradeInfoCtrl;
    CCommanderCtrl m_commanderCtrl;
    CLotteryCtrl m_lotteryCtrl;
    CConsortiaInfoCtrl m_consortiaInfoCtrl;
    CMallInfoCtrl m_mallInfoCtrl;

    PlayerInfo* m_playerInfo = nullptr;
    int m_registerFlag = 0;
    char m_playerName[32];
    int m_gameServerId = -1;
    MSG_RESP_GAMESERVERLIST* m_serverList = nullptr;
    int64_t m_roleInfoSec = 0;
    int64_t m_roleInfoUsec = 0;
    std::set<int> m_loginInitMsg;
    std::vector<std::string> m_randNameWords;
    std::vector<std::string> m_filterWords;
    int m_firstNamePos = 0;
    int m_secondNamePos = 0;
    MSG_RESP_LOOTDEBRIS m_lootDebris;
    int64_t m_exploreResetSec = 0;
    int64_t m_exploreResetUsec = 0;
    uint64_t m_serverTimeAtLogin = 0;
    std::vector<MSG_RESP_TIMEQUEUE_TEMP> m_timeQueue;
    engine::Clock::TimeOfDay m_timeQueueReceipt;
    uint8_t m_buildCheckDone = 0;
    uint8_t m_techCheckDone = 0;
    int m_buildLevelUpCount = 0;
    BuildLevelUp m_buildLevelUps[kMaxLevelUps] = {};
    int m_techLevelUpCount = 0;
    TechLevelUp m_techLevelUps[kMaxLevelUps] = {};
};
