// The network controller: the one game-server connection of the client.
//
// NetCtrl owns the socket, the request builder, a FIFO send queue, a 1 MiB
// receive buffer, the array of received messages, the connection state and
// the connection thread. It is a node so that disposeMessage runs every frame.
//
// Threads:
//  - main thread: everything public unless marked otherwise; all queueing
//    (pushSendDataToPool and the request functions), the per-frame posting
//    (disposeMessage) and every handler run there.
//  - connection thread (one at a time, detached): connectLoginStart, doUpdate
//    and the steps marked "connection thread". Only it touches the socket,
//    except that disConnect and the retry paths close or shut it down.
//  - send lock (m_sendLock) guards the send queue and the front record's
//    progress; receive lock (m_recLock) guards the received messages and the
//    hand-off. Per receive (never per record) the connection thread takes it
//    to hand over what it cut and to wait in the hand-off; the main thread to
//    take them over and to say they were posted (handlers run outside it).
//    Flags and the state are atomics, readable by both threads.
//  - in the game phase, while a reply is awaited, the connection thread
//    waits in poll for bytes, for room to send, or for a push (which wakes
//    it); a request unanswered for kReplyTimeoutMs is no longer awaited.
//  - a connection (to the login or the game server) starts with an empty
//    receive buffer and no received messages: nothing of an old connection is
//    posted on a new one.
//  - each connection thread carries a generation number; starting a new
//    thread or destroying the controller bumps it, and a thread whose number
//    is old leaves at its next check without touching anything. A new thread
//    waits until the old one has left before it uses the socket or buffer.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "Common/Helpers/SMessage.h"
#include "NetCenter/GoSocket.h"
#include "NetCenter/SendMsg.h"
#include "engine/Node.h"
#include "engine/ObjectArray.h"

class NetCtrl : public engine::Node {
public:
    // Connection states.
    enum { kStateIdle = 0, kStateConnecting = 1, kStateConnected = 3, kStateMoveToGame = 4 };

    static constexpr int kRecBuffSize = 1048576;
    static constexpr int kRecBuffReserve = 8192;
    static constexpr int kHeartBeatId = 6205;
    static constexpr int kAddressMax = 15;
    // Time-outs that keep a blocked thread from outliving a retry or close.
    static constexpr int kConnectTimeoutMs = 10000;
    static constexpr int kLoginRecvTimeoutMs = 30000;
    // A request unanswered this long is no longer awaited (the loop idles).
    static constexpr int kReplyTimeoutMs = 5000;
    // The server silent this long after a record: what it answered is all.
    static constexpr int kAnswerQuietMs = 400;

    static NetCtrl* shareNetCtrl();
    // The connection if one exists; never creates it (for tear-down paths).
    static NetCtrl* existingNetCtrl();
    static void releaseNetCtrl();

    NetCtrl();
    ~NetCtrl() override;
    bool init() override;

    // Addresses. A null address, or one longer than 15 characters, is logged;
    // a longer one is stored cut to 15.
    void setConnectAddreas(const char* address, unsigned short port);
    void setServiceIpAndPort(unsigned short port, const char* address);
    const char* getIp() const { return m_loginIp; }
    unsigned short getPort() const { return m_loginPort; }
    const char* getServiceIp() const { return m_gameIp; }
    unsigned short getServicePort() const { return m_gamePort; }
    bool isConnected() const { return m_state.load() == kStateConnected; }
    int getConnectState() const { return m_state.load(); }
    // The login replies set 4 to move (again) to the game server.
    void setConnectState(int state) { m_state.store(state); }
    bool isGamePhase() const { return m_gamePhase.load(); }
    void setGamePhase(bool game) { m_gamePhase.store(game); }
    bool isAwaitingReply() const { return m_awaitingReply.load(); }
    // The requests sent and not yet answered, oldest first. Unlike
    // isAwaitingReply, which any record clears, a second request sent while
    // the first waits is waited for too. The game server answers requests
    // in the order they came, with no record naming the request: a record
    // received (not a heartbeat) answers the oldest one (a request answered
    // by several records counts the next ones as answered with it); a
    // request some record arrived after, when the server has then been
    // silent for kAnswerQuietMs (setAnswerQuietMs), was answered with no
    // record of its own (an empty list); one unanswered for the reply
    // time-out is dropped and logged ("no reply to <id>"). Any thread.
    struct Unanswered {
        int id;
        int64_t sentMs;  // steady clock: tells one sending of an id from the next
    };
    std::vector<Unanswered> getUnansweredRequests() const;
    // For tests: how long the server's silence after a record ends the
    // wait for what was sent before it (kAnswerQuietMs by default).
    void setAnswerQuietMs(int ms) { m_answerQuietMs.store(ms); }
    // For tests: how long a request is awaited (kReplyTimeoutMs by default).
    void setReplyTimeoutMs(int ms) { m_replyTimeoutMs.store(ms); }
    // CPU time the running connection thread has used, in ns; -1 when none runs.
    int64_t getConnectThreadCpuNs() const;
    bool isConnectThreadRunning() const;
    int getConnectThreadCount() const;  // started and not yet left

    // Connection.
    // Stores the login-server address, state 1, starts a new connection
    // thread (an old one is told to leave first). Returns true.
    bool excuteConnect(const char* address, unsigned short port);
    void closeNetworkThread() { m_closeFlag.store(true); wakeThread(); }
    bool isCloseRequested() const { return m_closeFlag.load(); }
    void disConnect();
    void resetTagInfo();
    void initSocketData();
    void clearRecBuff();

    // Queues. The buffer is one complete record allocated with new[]; the
    // queue owns it from now on. Null is ignored.
    void pushSendDataToPool(char* buffer);
    void popSendData();
    void clearSendPool();
    size_t getSendPoolSize() const;

    // Connection thread: sends (the rest of) the front record. A record that
    // cannot leave whole now stays at the front with its progress.
    void excuteSend();
    // Connection thread: one record sent directly; frees the buffer.
    bool excuteSend(char* buffer, int length);
    // Connection thread: one receive and the cutting of what arrived.
    bool excuteRec();
    bool hasError(int err) const;
    // Connection thread: appends the `count` new bytes lying at the fill
    // position and cuts complete records. False on a corrupt stream (a size
    // below the head); the records cut before it are handed over all the same.
    bool pushRecDataToPool(const char* buffer, int count);
    // Connection thread: waits until the main thread posted what was cut
    // (another thread, as the tests and the benchmark use it, waits the same).
    void excuteDisposeMsg();

    // Main thread, every frame: posts the received records in arrival order.
    void disposeMessage(float delta);

    // Login stages and heartbeat (connection thread); the login sequence
    // fills them in.
    void excutePreLogin();
    void excuteLoginToG();
    void excuteSendHeartBeat();
    // Connection thread: the login information request, and the login to the
    // login server (stage 1; sets stage 2).
    void excuteServerInfo();
    void excuteLoginToL();
    // Main thread (the server-selection screen): the connection thread logs
    // in to the login server at its next pass; the screen never sends itself.
    void requestLoginToL();
    // Set to 1 by the game-server chooser just before its login-server login.
    void setServerChosen(int flag) { m_serverChosen.store(flag); }
    int getServerChosen() const { return m_serverChosen.load(); }
    int getPreLoginStage() const { return m_preLoginStage.load(); }
    void setPreLoginStage(int stage) { m_preLoginStage.store(stage); }
    bool isHeartBeatEnabled() const { return m_heartBeatEnabled.load(); }
    int64_t getLastHeartBeatMs() const { return m_lastHeartBeatMs.load(); }

    // Login data. The key is set before a connection starts; the builders of
    // the login records read it on the connection thread. Never logged.
    void setSessionKey(const char* key);
    void clearSessionKey();
    const char* getSessionKey() const { return m_sessionKey; }      // 128 bytes
    void setCheckOutText(const char* text);
    void clearCheckOutText();
    const char* getCheckOutText() const { return m_checkOutText; }  // 25 bytes
    bool isServerClosed() const { return m_serverClosed.load(); }

    // Login replies and notices (main thread, inside the per-frame posting).
    void msgProcessorFunc(engine::Object* object);
    void loginSucEnterGame();
    void loginFailed(int code);
    // A numeric dotted IPv4 address (what the login server must name).
    static bool isNumericIPv4(const char* text);

    // Retry boxes (main thread).
    void showRetryDialog(float delta);
    void showAnotherRetryDialog(float delta);
    void retryConnectLoading(engine::Node* sender, void* data);
    void retryConnect(engine::Node* sender, void* data);
    void doRetryConnectLoading(float delta);

    // For tests and the benchmark: receive-pool positions and counts.
    int getRecFillPos() const { return m_recFill; }
    int getRecReadPos() const { return m_recRead; }
    size_t getRecMsgCount() const;
    bool isPosting() const { return m_posting.load(); }
    // Waits up to `timeoutMs` until received records wait to be posted
    // (spinning a little first); true when they do.
    bool waitForPosting(int timeoutMs);
    // Copies bytes into the receive buffer at the fill position, as a receive
    // would, and cuts them; for the benchmark and pool tests (no thread running).
    // When the room at the end is too small the unread bytes move to the start
    // first; only a feed larger than the buffer's free room is refused.
    bool feedReceived(const char* bytes, int count);

    // ---- request functions (SendMsg builders + queue) ----
    // Builds the request registered for `id` in SendMsg::getSendMsg and queues
    // it; for 1100 the player's own fleets go first unless the galaxy map is
    // visiting. Nothing is queued (and a line is logged) when nothing was built.
    void sendMsgWithMsgId(int id);
    // For tests: a copy of queued record `index` (0 leaves first), empty when none.
    std::vector<char> peekSendData(size_t index) const;

    void get_msg_REQUEST_CREATEROLE(int value, const char* name);
    void get_MSG_REQUEST_UPDATEPLAYERNAME(const char* name);
    void get_MSG_REQUEST_USEBUFF(int buffId);
    void get_MSG_REQUEST_SHOPPING(int goodsId);
    void get_MSG_REQUEST_SHOPLIST();
    void get_MSG_REQUEST_SHOPREFRESH();
    void get_MSG_REQUEST_PROPSMOVE(int value1, int value2, int value3, int value4);
    void get_MSG_REQUEST_USEPROPS(int propsId, int countKind, int quantity);
    void get_MSG_REQUEST_ADDPACK(int, int, int);
    void get_MSG_REQUEST_DELETEPROPS(int propsId, int quantity, char countKind);
    void get_MSG_REQUEST_BUYGOODS(int propsId, int flag, int quantity);
    void get_MSG_REQUEST_TASKINFO();
    void get_MSG_REQUEST_TASKGAIN(int taskId, int taskKind);
    void get_MSG_REQUEST_GAINDAILYAWARD(int chestId);
    void get_MSG_REQUEST_GAMESERVERLIST();
    void get_MSG_REQUEST_GAINLOTTERY(int lotteryType);
    void get_MSG_REQUEST_EXCHANGERES(int direction, int amount);
    void get_MSG_RQUEST_ACCEPTTASK(int taskId);
    void get_MSG_REQUEST_UNIONBLUEPRINT(int propsId, int countKind, int quantity);
    void get_MSG_REQUEST_MOVEHOME(int position);
    void get_MSG_REQUEST_ECTYPE(int ectypeId, int mode, int fleetCount, const long long* fleetIds, int value5,
                                int value6, int value7, int value8, int value9);
    void get_MSG_REQUEST_SPACEINFO(long long galaxyId);
    void send_MSG_REQUEST_CREATEBUILD(int buildType, unsigned short x, unsigned short y, int buildIndex);
    void send_MSG_REQUEST_BUILDINFO(long long galaxyId);
    void send_MSG_REQUEST_CANCELBUILD(int buildIndex);
    void send_MSG_REQUEST_DELETEBUILD(int buildIndex);
    void send_MSG_REQUEST_CREATETECH(int techId, int value2);
    void send_MSG_REQUEST_TECHUPGRADEINFO();
    void send_MSG_REQUEST_CANCELTECH(int techId);
    void send_MSG_REQUEST_SPEEDBUILDING(int buildIndex, int speedKind, int speedMode);
    void get_MSG_REQUEST_TIMEQUEUE();
    void get_MSG_REQUEST_CONSORTIABUILDING(long long galaxyId, int buildIndex);
    void get_MSG_REQUEST_SPEEDTECH(int techId, int speedKind, int speedMode);
    void send_MSG_REQUEST_SPEEDFRIENDBUILDING(long long friendId, int buildIndex);
    void get_MSG_REQUEST_GETSTORAGERESOURCE(int buildIndex);
    void send_MSG_REQUEST_MOVEBUILD(int buildIndex, unsigned short x, unsigned short y);
    void get_MSG_REQUEST_STORAGERESOURCE();
    void get_MSG_REQUEST_QUERYSTORAGEINFO(int buildIndex, int buildType);
    void get_MSG_REQUEST_MAPBLOCK(int blockId);
    void get_MSG_REQUEST_MAPBLOCKUSERINFO(long long galaxyId);
    void get_MSG_REQUEST_MAPZONE_BY_RADAR(int zoneId);
    void get_MSG_REQUEST_SHIPMODELINFO(long long designId);
    void get_MSG_REQUEST_CREATESHIP(long long designId, int shipCount, int value3);
    void get_MSG_REQUEST_CANCELSHIP(int queueIndex);
    void get_MSG_REQUEST_CREATESHIPINFO();
    void get_MSG_REQUEST_ARRANGESHIPTEAM(int value1);
    void get_MSG_REQUEST_MOVESHIPTEAM(long long fleetId, int cellX, int cellY);
    void get_MSG_REQUEST_DELETESHIPTEAM(long long fleetId);
    void get_MSG_REQUEST_DISBANDSHIPTEAM(long long fleetId);
    void get_MSG_REQUEST_LOADSHIPTEAM(long long fleetId, unsigned int he3);
    void get_MSG_REQUEST_UNLOADSHIPTEAM(long long fleetId, unsigned int amount);
    void get_MSG_REQUEST_DIRECTIONSHIPTEAM(long long fleetId, int direction);
    void get_MSG_REQUEST_SPEEDSHIPBODYUPGRADE(int blueprintId, int value2, char partKind, char speedChoice);
    void get_MSG_REQUEST_FROMRESOURCESTARTOHOME(long long galaxyId, long long fleetId);
    void get_MSG_REQUEST_LOADSHIPTEAMALL();
    void get_MSG_REQUEST_SHIPBODYUPGRADE(int blueprintId, char partKind, char action);
    void get_MSG_REQUEST_JUMPGALAXYSHIP(long long targetPlayerId, long long targetGalaxyId, int dispatchKind);
    void get_MSG_REQUEST_SHIPTEAMGOHOME(long long fleetId);
    void get_MSG_REQUEST_SPEEDSHIP(int queueIndex, int /*unused*/, int /*unused*/);
    void get_MSG_REQUEST_SHIPBODYUPGRADEINFO(int, char, char);
    void get_MSG_REQUEST_SHIPTEAMINFO(long long galaxyId, long long fleetId);
    void get_MSG_REQUEST_ADDSHIPMODELDEL(long long designId);
    void get_MSG_REQUEST_UNIONFLAGSHIP(int value1);
    void get_MSG_REQUEST_ALLGALAXYSHIP();
    void get_MSG_REQUEST_CREATESHIPMODEL(const char* name, short value2, short value3, const short* parts);
    void get_MSG_REQUEST_CREATESHIPTEAM(const char* name, const MSG_SHIPTEAM_NUM* slots,
                                        long long commanderId, char attackTarget, char attackRange);
    void get_MSG_REQUEST_EDITSHIPTEAM(long long fleetId, const char* name, const MSG_SHIPTEAM_NUM* slots,
                                      long long commanderId, char attackTarget, char attackRange,
                                      char editMode);
    void get_MSG_REQUEST_UNITESHIPTEAM(long long value1, long long value2, long long value3, int value4,
                                       int value5, const MSG_SHIPTEAM_NUM* slots1,
                                       const MSG_SHIPTEAM_NUM* slots2);
    void get_MSG_REQUEST_GOTORESOURCESTAR(long long galaxyId, int fleetCount, const long long* fleetIds);
    void get_MSG_REQUEST_JUMPSHIPTEAMINFO();
    void get_MSG_REQUEST_VIEWJUMPSHIPTEAM(long long fleetId, int value2);
    void get_MSG_REQUEST_BRUISESHIPINFO();
    void get_MSG_REQUEST_SPEEDBRUISESHIP(long long value1);
    void get_MSG_REQUEST_BRUISESHIPRELIVE(int /*unused*/, long long designId, int shipCount);
    void get_MSG_REQUEST_BRUISESHIPDELETE(long long value1);
    void get_MSG_REQUEST_ECTYPEINFO(int ectypeId, int value2, int value3, int value4);
    void get_MSG_REQUEST_CANCELJUMPSHIPTEAM(long long fleetId);
    void get_MSG_REQUEST_FLIGHTSHIPTEAM(long long fleetId);
    void get_MSG_REQUEST_MATCHINFO();
    void get_MSG_REQUEST_MATCHPAGE(int page);
    void get_MSG_REQUEST_JUMPSHIPTEAM(long long targetPlayerId, long long targetGalaxyId, int fleetCount,
                                      signed char flag1, signed char flag2, signed char flag3,
                                      const long long* fleetIds, signed char direction);
    void get_MSG_REQUEST_SET_MATCHSHIPTEAM(const long long* fleetIds, unsigned char fleetCount);
    void get_MSG_REQUEST_CREATECOMMANDER(char drawKind);
    void get_MSG_REQUEST_UPDATENAMECOMMANDER(long long commanderId, const char* name);
    void get_MSG_REQUEST_DELETECOMMANDER(long long commanderId);
    void get_MSG_REQUEST_COMMANDERINFO(long long commanderId, int value2);
    void get_MSG_REQUEST_RELIVECOMMANDER(long long commanderId);
    void get_MSG_REQUEST_RESUMECOMMANDER(long long commanderId);
    void get_MSG_REQUEST_CLEARCOMMANDERPERCENT(long long commanderId);
    void get_MSG_REQUEST_GETSECONDCOMMANDERCARD(int value1);
    void get_MSG_REQUEST_COMMANDERCHANGECARD(long long commanderId);
    void get_MSG_REQUEST_COMMANDERINSERTSTONE(int operation, long long commanderId, int socketIndex,
                                              int stoneId, int value5);
    void get_MSG_REQUEST_COMMANDERUNIONSTONE(int stoneId, int value2, int value3);
    void get_MSG_REQUEST_COMMANDERSTONEINFO(long long commanderId, long long memberId);
    void get_MSG_REQUEST_UNIONDOUBLESKILLCARD(int value1, int value2, int value3, int value4, int value5,
                                              int value6);
    void get_MSG_REQUEST_UNBINDCOMMANDERCARD(int value1);
    void get_MSG_REQUEST_COMMANDERINSERTCMOS(int value1, long long commanderId, int value3, int value4);
    void get_MSG_REQUEST_COMMANDERPROPERTYSTONE(int value1, int value2, int value3, int value4, int value5,
                                                int value6);
    void get_MSG_REQUEST_EXCHANGE_COMMANDERCARD(int geneId);
    void get_MSG_REQUEST_EXTRACT_COMMANDERCARD();
    void get_MSG_REQUEST_SET_COMMANDERLOCK(long long commanderId, char lockFlag);
    void get_MSG_REQUEST_COMMANDEREDITSHIPTEAM(long long fleetId, const MSG_SHIPTEAM_NUM* slots,
                                               char attackTarget, char attackRange, char editMode);
    void get_MSG_REQUEST_UNIONCOMMANDERCARD(long long commanderId, int propsId1, int count1, int propsId2,
                                            int count2, int propsId3, int count3, int propsId4, int count4);
    void get_MSG_REQUEST_COMMANDERUPGRADE(long long commanderId, unsigned char valueCount, const int* values);
    void get_MSG_REQUEST_CONSORTIAINFO(int value1);
    void get_MSG_REQUEST_CONSORTIAPROCLAIM(long long consortiaId);
    void get_MSG_REQUEST_CONSORTIATHROWVALUE(int amount, int resKind);
    void get_MSG_REQUEST_CONSORTIASETOFFICIAL(long long memberId, char job, char flag);
    void get_MSG_REQUEST_CONSORTIAGIVEN(long long value1);
    void get_MSG_REQUEST_CONSORTIAAUTHUSER(int page);
    void get_MSG_REQUEST_CONSORTIATHROWRANK(int value1, int value2);
    void get_MSG_REQUEST_CONSORTIAFIELD();
    void get_MSG_REQUEST_CONSORTIAUPGRADE();
    void get_MSG_REQUEST_CONSORTIARANK(int page);
    void get_MSG_REQUEST_CONSORTIAATTACKINFO(int value1);
    void get_MSG_REQUEST_CONSORTIAUPDATAVALUE(int value1, int value2);
    void get_MSG_REQUEST_CONSORTIABUYGOODS(int goodsId, int quantity);
    void get_MSG_REQUEST_CONSORTIAUPGRADECANCEL();
    void get_MSG_REQUEST_CONSORTIAEVENT(int page, int eventKind);
    void get_MSG_REQUEST_CREATECONSORTIA(const char* consortiaName, const char* consortiaText,
                                         unsigned char iconId, int joinType, int joinLimit);
    void get_MSG_REQUEST_EDITCONSORTIA(const char* text2, unsigned char iconId, int joinType, int joinLimit);
    void get_MSG_REQUEST_JOINCONSORTIA(long long consortiaId, const char* text);
    void get_MSG_REQUEST_CONSORTIAUPDATEJOBNAME(const ConsortiaJobName& jobName);
    void get_MSG_CHAT_MESSAGE(long long senderQelId, long long receiverQelId, long long receiverGuid,
                              short channel, short linkKind, int linkId, const char* senderName,
                              const char* receiverName, const char* text);
    void get_MSG_REQUEST_ADDFRIEND(long long guid);
    void get_MSG_REQUEST_DELFRIEND(long long friendGuid, long long qelId);
    void get_MSG_REQUEST_SENDEMAIL(long long receiverGuid, const char* title, const char* body);
    void get_MSG_REQUEST_EMAILINFO(long long /*unused*/, int page, char mailKind, char filter2);
    void get_MSG_REQUEST_DELETEEMAIL(long long mailId);
    void get_MSG_REQUEST_READEMAIL(long long mailId, int value2);
    void get_MSG_REQUEST_EMAILGOODS(long long mailId, int attachIndex);
    void get_MSG_REQUEST_FRIENDINFO(long long id1, long long id2);
    void get_MSG_REQUEST_FRIENDLEVEL(int idCount, const long long* playerIds);
    void get_MSG_REQUEST_FRIENDPASSAUTH(long long guid, int answer);
    void get_MSG_REQUEST_USERINFO(long long guid, long long galaxyId, int value3, long long value4,
                                  const char* name);
    void get_MSG_REQUEST_LOOKUPUSERINFO(long long id1, long long id2);
    void get_MSG_REQUEST_FACEBOOKFRIENDLIST(const std::vector<FacebookFriend>& friends);
    void get_MSG_REQUEST_SEARCHFRIEND(char searchKind, const char* searchText, long long qelId);
    void get_MSG_REQUEST_ADDFRIENDAUTH();
    void get_MSG_REQUEST_FRIEND_INTRODUCE();
    void get_MSG_REQUEST_LOOTMESSAGE(int lootKind);
    void get_MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER(int value1, int value2);
    void get_MSG_REQUEST_CONSORTIAPIRATE(long long memberId, int option);
    void get_MSG_REQUEST_CONSORTIAPIRATECHOOSE(long long memberId);
    void get_MSG_REQUEST_CONSORTIA_RECOMMENDATION();
    void get_MSG_REQUEST_SEARCH_CONSORTIA(const char* consortiaName);
    void get_MSG_REQUEST_RANKCENT(int page);
    void get_MSG_REQUEST_RANKKILLTOTAL(int page, long long /*unused*/);
    void get_MSG_REQUEST_RANKFIGHT(int page);
    void get_MSG_REQUEST_RANKCUP(int page);
    void get_MSG_REQUEST_RANKMATCH(int page);
    void get_MSG_REQUEST_RANKMATCH_BYMATCHLEV(int page, char matchLevel);
    void get_MSG_REQUEST_TRADEGOODS(int propsId, int quantity, int price, int sellMode, int option,
                                    int value6, int value7);
    void get_MSG_REQUEST_MYTRADEINFO();
    void get_MSG_REQUEST_DELETETRADEGOODS(int tradeId);
    void get_MSG_REQUEST_TRADEINFO(int value1, int value2, int value3);
    void get_MSG_REQUEST_BUYTRADEGOODS(long long tradeId, int quantity);
    void get_MSG_REQUEST_FIELDRESOURCE(long long /*unused*/, long long value2);
    void get_MSG_REQUEST_GROWFIELDRESOURCE(long long fieldId, int value2);
    void get_MSG_REQUEST_GETFIELDRESOURCE(long long fieldId);
    void get_MSG_REQUEST_DELETEFIELDRESOURCE(long long fieldId);
    void get_MSG_REQUEST_HELPFIELDCENTERRESOURCE(long long fieldId);
    void get_MSG_REQUEST_THIEVEFIELDRESOURCE(long long value1, long long value2);
    void get_MSG_REQUEST_FIELDRESOURCELOG();
    void get_MSG_REQUEST_FRIENDFIELDSTATUS(int idCount, const long long* friendIds);
    void get_MSG_REQUEST_SELLPROPS(int value1, int value2, int value3, int value4);
    void get_MSG_REQUEST_SENDEMAILBYNAME(const char* receiverName, const char* title, const char* body);
    void get_MSG_REQUEST_CHECKREGISTERNAME(long long accountId, int value2, const char* text1,
                                           const char* text2);
    void get_MSG_REQUEST_START_RATING(int answer);
    void get_MSG_REQUEST_BINDACCOUNTOK();
    void get_MSG_REQUEST_ACTIVATE_HEADPORTRAIT();
    void get_MSG_REQUEST_SET_HEADPORTRAIT(int portraitId);
    void get_MSG_REQUEST_SIGNIN_INFO();
    void get_MSG_REQUEST_SIGNIN(unsigned char day);
    void get_MSG_REQUEST_BUYBUILDQUEUE();
    void get_MSG_REQUEST_BUY_RESOURCE(int metal, int he3, int funds);
    void get_MSG_REQUEST_RECYCLE_COMMANDERCARD(const long long* cardIds);
    void get_MSG_REQUEST_MOPUP_ECTYPE(int ectypeId, int mode, int fleetCount, const long long* fleetIds,
                                      int sweepNum, int value6);
    void get_MSG_REQUEST_RESET_ELITEECTYPE(int ectypeId);
    void get_MSG_REQUEST_BUY_SP();
    void get_MSG_REQUEST_FINDOPPONENT(long long targetPlayerId, char searchKind, long long mailRef);
    void get_MSG_REQUEST_FIGHTOPPONENT(const long long* fleetIds, unsigned char fleetCount, signed char flag);
    void get_MSG_REQUEST_RES_STAR_LIST(int area);
    void get_MSG_REQUEST_RES_STAR_INFO(long long galaxyId);
    void get_MSG_REQUEST_COMMANDEREXTRACTSTONE(long long commanderId, int stoneSlot);
    void get_MSG_REQUEST_BUYEXPLORENUM();
    void get_MSG_REQUEST_EXPLORE(int area, int entry);
    void get_MSG_REQUEST_LOOTREFRESH();
    void get_MSG_REQUEST_EXPLORE_UPDATE();
    void get_MSG_REQUEST_VIPDAILYGAIN();
    void get_MSG_REQUEST_SHIPMODELCREATE(int modelId);
    void get_MSG_REQUEST_REFRESHING_LEFT_ROB_TIMES();
    void get_MSG_REQUEST_UNIONCRYSTA(int propsId, int mergeCount);
    void get_MSG_REQUEST_SETLEADNUM(int leadNum);  // also stores the progress in the role record
    void get_MSG_REQUEST_DELETESERVER();
    void get_MSG_REQUEST_FLIGHTSHIPTEAMOVER(long long fleetId);
    // These change local state besides queueing.
    void get_MSG_REQUEST_DELETESHIPMODEL(long long designId);  // first moves the design to the deleted ones
    // Takes the first entry's ships off the home stock.
    void get_MSG_REQUEST_DESTROYSHIP(int entryCount, const MSG_SHIPTEAM_NUM* entries);
    // First stores (or, operation 1, removes) the formation locally.
    void get_MSG_REQUEST_CREATETEAMMODEL(const TeamModel& model, int slot, int operation);
    void get_MSG_REQUEST_CONSORTIAMYSELF();                      // first forgets the stored alliance
    void get_MSG_REQUEST_CONSORTIADELMEMBER(long long memberId);  // first removes the member locally
    // First removes the applicant from the stored join requests.
    void get_MSG_REQUEST_DEALCONSORTIAAUTHUSER(long long applicantId, int decision);
    void get_MSG_REQUEST_FRIENDLIST(int page, int listKind, int value3);  // marks the list request outstanding
    void get_MSG_REQUEST_SEND_CONSORTIA_MAIL(const char* text);          // uses one alliance mail
    void get_MSG_REQUEST_CONSORTIA_ATTACKING_RES_STAR_INFO();            // first empties the attacked stars
    // ---- end of request functions ----

private:
    void connectLoginStart(int generation);
    void doUpdate(int generation);
    bool stale(int generation) const { return m_generation.load() != generation; }
    void threadLeft();
    void wakeThread();
    bool moveToGameServer(int generation);
    void compactRecBuff();
    // A fresh zeroed buffer for the connection, the `unread` bytes from the
    // read position copied to its start; the old one goes with its messages.
    void replaceRecBytes(int unread);
    void handOverCut();
    void clearRecMsgs();
    void askMainThread(void (NetCtrl::*fn)(float));
    // Connection thread, game phase: waits while a reply is awaited, until
    // bytes arrive, a queued record can leave, or it is woken; gives up
    // awaiting a reply that took too long.
    void waitForReply();
    void failedReceive(int generation);
    // A stretch of handed-over records and the bytes they lie in, held for
    // them: the records before index `end`.
    struct RecordBytes {
        SMessage::Bytes* bytes;
        size_t end;
    };
    // The posting of the records: the next to make a message of, the
    // stretch of bytes it lies in (and where that stretch's records end),
    // and a posted message nobody kept, to be made the next.
    struct PostRun {
        const SMessage::Record* next;
        const SMessage::Record* first;
        const SMessage::Record* stretchEnd;
        const RecordBytes* stretch;
        char* base;
        SMessage* spare;
    };
    static engine::Object* makePosted(void* context, int* id);
    static void afterPost(engine::Object* object, void* context);
    // A receive finds everything before it cut and no record waiting for its
    // post in the buffer: it starts at the buffer's start.
    void rewindRecBuff();

    static NetCtrl* s_instance;

public:
    SendMsg m_sendMsg;

private:
    // Received records: cut on the connection thread (m_cutRecs, its own),
    // handed over with the bytes they lie in (m_recRecs, m_recBytesRuns,
    // m_recLock), taken over and posted by the main thread (m_postRecs,
    // m_postBytesRuns, its own), each made a message just before its post.
    // The vectors are swapped, not copied, so their room is reused. What
    // each thread writes lies on cache lines of its own.
    //
    // The connection thread's (or feedReceived's). The receive buffer is
    // shared with the records cut from it, whose messages read their payloads
    // in place; it is reused while none needs it.
    alignas(64) std::vector<SMessage::Record> m_cutRecs;
    SMessage::Bytes* m_recBytes = nullptr;
    char* m_recBuff = nullptr;  // m_recBytes' bytes
    int m_recFill = 0;
    int m_recRead = 0;
    // The hand-off: the flag that the waiting thread watches on a line of
    // its own, the lock and what it guards on the next.
    alignas(64) std::atomic<bool> m_posting{false};
    alignas(64) mutable std::mutex m_recLock;
    // m_recLock.
    std::vector<SMessage::Record> m_recRecs;
    std::vector<RecordBytes> m_recBytesRuns;
    // The main thread's.
    alignas(64) std::vector<SMessage::Record> m_postRecs;
    std::vector<RecordBytes> m_postBytesRuns;

    alignas(64) std::deque<char*> m_sendPool;  // m_sendLock
    int m_frontSent = 0;                       // m_sendLock: bytes of the front record already sent

    std::atomic<bool> m_heartBeatEnabled{false};
    std::atomic<bool> m_gotData{true};
    std::atomic<bool> m_awaitingReply{true};
    std::atomic<int64_t> m_awaitedSinceMs{0};  // when the awaited request left
    std::atomic<int> m_awaitedId{0};
    std::atomic<int> m_replyTimeoutMs{kReplyTimeoutMs};
    std::atomic<int> m_answerQuietMs{kAnswerQuietMs};
    mutable std::mutex m_unansweredLock;
    std::deque<Unanswered> m_unanswered;  // m_unansweredLock
    int64_t m_lastAnswerMs = 0;           // m_unansweredLock: when the last record (not a heartbeat) came
    // Whether a request still listed waits for its answer (m_unansweredLock held).
    bool stillUnanswered(const Unanswered& u, int64_t now) const;
    // Connection thread: drops (and logs) the requests unanswered too long.
    void expireUnanswered();
    // Connection thread: the oldest requests answered by `records` records.
    void answerUnanswered(size_t records);
    // The thread waits in waitForReply: a push wakes it.
    std::atomic<bool> m_waitingForReply{false};
    std::atomic<int> m_threadClock{-1};  // the running thread's CPU clock

public:
    std::atomic<bool> mIsAnotherDeviceLogin{false};

private:
    std::atomic<bool> m_gamePhase{false};
    std::atomic<bool> m_serverClosed{false};
    char m_loginIp[kAddressMax + 1] = {};
    unsigned short m_loginPort = 0;
    unsigned short m_gamePort = 0;
    char m_gameIp[kAddressMax + 1] = {};
    std::atomic<int> m_state{kStateIdle};
    char m_sessionKey[128] = {};
    char m_checkOutText[25] = {};
    GoSocket m_socket;
    std::atomic<int> m_preLoginStage{0};
    std::atomic<bool> m_closeFlag{false};
    std::atomic<int> m_serverChosen{0};
    std::atomic<int64_t> m_lastHeartBeatMs{0};

    mutable std::mutex m_addrLock;  // the two addresses and ports (the thread copies them)
    mutable std::mutex m_sendLock;
    std::condition_variable m_postedCv;  // m_recLock: posting flag cleared, or leave
    std::condition_variable m_readyCv;   // m_recLock: posting flag set

    // Thread bookkeeping: m_threadLock.
    mutable std::mutex m_threadLock;
    std::condition_variable m_threadCv;  // a thread left, or wake an idle pass
    int m_threadsRunning = 0;
    bool m_wake = false;
    std::atomic<int> m_generation{0};
};
