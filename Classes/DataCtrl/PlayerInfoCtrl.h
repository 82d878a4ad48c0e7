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
    // Hands a technology list to the technology controller.
    void setPlayerTechInfo(const CLIENT_TECHINFO* record) { m_techInfoCtrl.setTechInfo(record); }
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

private:
    PlayerInfoCtrl();
    ~PlayerInfoCtrl() override;

    void initPlayerInfo();
    void initsubInfoCtrl();
    void restartExploreClock();
    static void loadWordFile(const char* fileName, const char* separator, std::vector<std::string>& words);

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
};
