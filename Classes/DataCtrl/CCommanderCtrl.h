// The commander controller: summaries and details of the player's commanders,
// their fleet links, the card and gem answers that move bag items, the loot
// win lists and the recruit discount. Held by value in the player hub; main
// thread only.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/CommanderRecords.h"
#include "DataCtrl/ShipTeamTypes.h"
#include "engine/Clock.h"

class CCommanderCtrl : public CModuleBase {
public:
    typedef std::map<std::string, MSG_RESP_COMMANDERBASEINFO_TEMP> BaseInfoMap;
    typedef std::map<std::string, MSG_RESP_COMMANDERINFOEX> DetailInfoMap;

    CCommanderCtrl();
    ~CCommanderCtrl() override;

    void Init() override;
    void DealMsg(engine::Object* object) override;
    void clear() override;

    // Copies the stored detail (a healing one past its recovery turns ready);
    // without one, sends the detail request when `request` and answers false.
    bool getCommanderDetailInfo(long long id, MSG_RESP_COMMANDERINFO& out, bool request);
    bool getCommanderBaseInfo(long long id, MSG_RESP_COMMANDERBASEINFO_TEMP& out);
    MSG_RESP_COMMANDERBASEINFO_TEMP* GetBaseInfoById(long long id);
    MSG_RESP_COMMANDERINFO* GetInfoById(long long id);
    MSG_RESP_COMMANDERINFO* GetInfoExById(long long id) { return GetInfoById(id); }
    MSG_RESP_COMMANDERBASEINFO_TEMP* GetBaseInfoBySkillId(int card);
    MSG_RESP_COMMANDERINFO* GetInfoBySkillId(int card);
    MSG_RESP_COMMANDERINFO* getRelateCommanderInfo(long long fleetId);
    MSG_RESP_COMMANDERBASEINFO_TEMP* getRelateCommanderBaseInfo(long long fleetId);
    BaseInfoMap& GetCommanderAllBaseInfo() { return m_baseInfos; }
    DetailInfoMap& GetCommanderAllDetailInfo() { return m_detailInfos; }
    int getCurPlayerCommanderNum() const { return static_cast<int>(m_baseInfos.size()); }
    int getIdleCommanderNum() const;
    bool hasCommanderBySkillID(int card) const;
    bool hasCommanderByPropsId(int propsId);
    // Erases the commander from both stores; true if either held it.
    bool DeleteCommander(long long id);
    void requestUpdateCommmanderInfo(long long id, bool force);
    void requestUpdateCommmandersInfo();
    int getCommanderLevelMaxExp(int level, int cardType);
    int getCurPlayerComanderCapcity();
    int getNextInviteTime() const { return m_nextInviteTime; }
    const engine::Clock::TimeOfDay& GetCreateCommTimer() const { return m_inviteReceipt; }

    // Loot wins and the recruit discount.
    const MSG_RESP_LOOTINFO_BROADCAST& getLootDebrisBroadcast() const { return m_lootBroadcast; }
    const MSG_RESP_LOOTINFO_BROADCAST& getOwnLootDebrisBroadcast() const { return m_ownLoot; }
    int getRecruitDiscountValue() const { return m_recruitDiscount; }
    int getVaildRecruitDiscountValue() const;
    bool isRecruitDiscountOvertime() const;
    // A new day: the discounted recruits left become the daily number; posts 2665.
    void newDayComming();
    int getRecruitDiscountMaxNum() const { return m_recruitDiscountMax; }
    int getRecruitDiscountLastNum() const { return m_recruitDiscountLeft < 0 ? 0 : m_recruitDiscountLeft; }
    int64_t getRecruitDiscountStart() const { return m_discountStart; }
    int64_t getRecruitDiscountEnd() const { return m_discountEnd; }

    // Seconds the VIP buff takes off the recruit cool-down ("DecCmdTime" of
    // the Buff row of the VIP type), 0 without a VIP buff.
    int getDecreaseRecruitCDTime();

    // Commits the fleet editor's result: fleet -1 creates a fleet; mode 2
    // edits from the commander screen; any other mode edits the fleet.
    void ModifyCommandShipTeam(long long fleetId, const char* name, const MSG_SHIPTEAM_NUM* slots,
                               long long commanderId, char attackTarget, char attackRange, signed char mode);
    // Remembers the fleet as being disbanded and asks for it.
    void DeteleCommandShip(long long fleetId);
    const std::set<int64_t>& getDisbandingFleets() const { return m_disbanding; }

    // Fleet links, kept in step by the ship controller: the commander (by id,
    // or the first one holding the card) leads the fleet; -1 for none.
    void shipTeamCommanderChanged(long long commanderId, long long fleetId);
    void clearCommandersShipteamFlag();
    void clearCommandersShipteamFlag(long long commanderId);
    void setCommandersShipteamFlagWithSkillId(int cardId, long long fleetId);

private:
    void do_MSG_RESP_CREATECOMMANDER(const unsigned char* data, int length);
    void do_MSG_RESP_DELETECOMMANDER(const unsigned char* data, int length);
    void do_MSG_RESP_COMMANDERINFO(const unsigned char* data, int length);
    void do_MSG_RESP_RELIVECOMMANDER(const unsigned char* data, int length, const char* name);
    void do_MSG_RESP_CLEARCOMMANDERPERCENT(const unsigned char* data, int length);
    void do_MSG_RESP_COMMANDERBASEINFO(const unsigned char* data, int length);
    void do_MSG_RESP_REFRESHCOMMANDERBASEINFO(const unsigned char* data, int length);
    void do_MSG_RESP_COMMANDERUPGRADE(const unsigned char* data, int length);
    void do_MSG_RESP_RECYCLE_COMMANDERCARD(const unsigned char* data, int length);
    void do_MSG_RESP_CREATESHIPTEAM(const unsigned char* data, int length);
    void do_MSG_RESP_DELSHIPTEAMBROADCAST(const unsigned char* data, int length);
    void do_MSG_RESP_COMMANDERCARD(const unsigned char* data, int length);
    void do_MSG_RESP_UNIONCOMMANDERCARD(const unsigned char* data, int length);
    void do_MSG_RESP_COMMANDERCHANGECARD(const unsigned char* data, int length);
    void do_MSG_RESP_COMMANDERINSERTSTONE(const unsigned char* data, int length);
    void do_MSG_RESP_COMMANDERUNIONSTONE(const unsigned char* data, int length);
    void do_MSG_RESP_COMMANDEREXTRACTSTONE(const unsigned char* data, int length);
    void do_MSG_RESP_UNIONDOUBLESKILLCARD(const unsigned char* data, int length);
    void do_MSG_RESP_UNBINDCOMMANDERCARD(const unsigned char* data, int length);
    void do_MSG_RESP_COMMANDERPROPERTYSTONE(const unsigned char* data, int length);
    void do_MSG_RESP_LOOTINFO_BROADCAST(const unsigned char* data, int length, bool fromList);
    void do_MSG_RESP_EXCHANGE_COMMANDERCARD(const unsigned char* data, int length);
    void do_MSG_RESP_ADD_LIMIT_DATA(const unsigned char* data, int length);
    void do_MSG_OPEN_COMMANDER_DISCOUNT(const unsigned char* data, int length);

    // Keeps the own-win list at most 5 after `adding` more, dropping the oldest.
    void dropOldOwnLoot(int adding);
    int lowerGemId(int gemId);

    BaseInfoMap m_baseInfos;
    DetailInfoMap m_detailInfos;
    int m_nextInviteTime = 0;
    engine::Clock::TimeOfDay m_inviteReceipt;
    std::set<int64_t> m_disbanding;
    MSG_RESP_LOOTINFO_BROADCAST m_lootBroadcast;
    MSG_RESP_LOOTINFO_BROADCAST m_ownLoot;
    int m_recruitDiscount = 100;
    int m_recruitDiscountMax = 0;
    int m_recruitDiscountLeft = -1;
    int64_t m_discountStart = 0;
    int64_t m_discountEnd = 0;
};
