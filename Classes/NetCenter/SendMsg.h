// Builds the request records sent to the game server. Each builder makes one
// record in local storage, copies it into a new heap buffer of exactly the
// record's size (allocated with new[]) and stores it in `out`; the result is
// the size. The buffer then belongs to the caller (normally the send queue).
// Builders are named after their record; the arguments are those of the
// NetCtrl request function of the same name, in the same order.
//
// Threads: the main thread calls every builder; the connection thread calls
// getSendMsg for the game-server login (503) and the heartbeat (6205), and
// the login builders. Builders keep no state.
#pragma once

#include <vector>

#include "DataCtrl/ShipTeamTypes.h"
#include "NetCenter/MsgRequest.h"

class NetCtrl;

// The size field of a record has 16 bits, which caps a record at 65535 bytes even though the
// builders return an int. The friend-list limit follows from this: 8 + 40 * 1638 = 65528 fits,
// while one entry more gives 65568, which 16 bits would hold as 32. Two threads may be inside one
// object at the same time, so a member added here must either stay unchanged once the connection
// thread runs or have a lock.
class SendMsg {
public:
    // Entries of the Facebook friend list that fit the 16-bit size field.
    static constexpr int kFacebookFriendMax = 1638;

    SendMsg() = default;
    // Frees neither the connection in m_owner nor the buffers handed out. A queued buffer
    // therefore stays valid after its SendMsg is gone, and whoever holds it must release it with
    // delete[].
    ~SendMsg() = default;

    // Copies `bytes` from `src` to `dst` (the two apart), as every builder
    // copies a caller's block. A destination 1 to 63 bytes above its source
    // modulo 4 KiB makes the processor's string copy and forward loops wait
    // on stores that seem to overlap later loads (a 64 KiB copy took 16
    // times as long on an AMD EPYC); such a block is copied backward.
    static void copyBlock(char* dst, const void* src, size_t bytes);

    // The connection whose session key and check-out text the login records
    // carry; without one, NetCtrl::shareNetCtrl(). Set before its connection
    // thread starts.
    void setOwner(const NetCtrl* owner) { m_owner = owner; }

    // Builds the record registered for `id`; the size, or a value below 1 when
    // nothing was built (`out` is then left alone).
    int getSendMsg(char*& out, int id);

    // Login, heartbeat and close records.
    int getMsgRequestServerInfo(char*& out);
    // The login builders run on the connection thread and take their session data from the
    // connection set with setOwner. With a second connection, a SendMsg that was given no owner
    // would fill its login record from the shared NetCtrl instead.
    int getMsgLoginToL(char*& out);
    int getMsgLoginToGame(char*& out);
    // A heartbeat can be built on the connection thread while the main thread is inside another
    // builder of the same object. The record must therefore stay in local storage; a shared
    // scratch record would let the two threads overwrite each other's bytes.
    int getMsgHeatbeat(char*& out);
    int getCloseClient(char*& out);

    // Requests, ids 1000 to 1099.
    int get_msg_REQUEST_CREATEROLE(char*& out, int value, const char* name);
    // Takes no id because the value comes from the player hub when the record is built, so the hub
    // must hold the id before this call.
    int getPlayerInfo(char*& out);  // the platform game id from the player hub
    int get_MSG_REQUEST_UPDATEPLAYERNAME(char*& out, const char* name);
    int get_MSG_REQUEST_USEBUFF(char*& out, int buffId);
    int get_MSG_REQUEST_SHOPPING(char*& out, int goodsId);
    int get_MSG_REQUEST_SHOPLIST(char*& out);
    int get_MSG_REQUEST_SHOPREFRESH(char*& out);
    // Four ints in a row give the compiler nothing to check, so a swapped pair builds a record of
    // the right size with wrong contents. Keep the order of the NetCtrl request function when
    // changing either side.
    int get_MSG_REQUEST_PROPSMOVE(char*& out, int value1, int value2, int value3, int value4);
    // The count kind comes before the quantity here and in UNIONBLUEPRINT, but after it in
    // DELETEPROPS. Copying an argument list from one to the other still compiles, because int and
    // char convert silently.
    int get_MSG_REQUEST_USEPROPS(char*& out, int propsId, int countKind, int quantity);
    int get_MSG_REQUEST_ADDPACK(char*& out);
    // The quantity is second and the count kind last, as a char. With the USEPROPS order, a call
    // meant as kind 1 and quantity 20 would ask for quantity 1 and kind 20.
    int get_MSG_REQUEST_DELETEPROPS(char*& out, int propsId, int quantity, char countKind);
    // The middle argument is the flag and the quantity comes last, unlike DELETEPROPS, where the
    // quantity follows the props id directly.
    int get_MSG_REQUEST_BUYGOODS(char*& out, int propsId, int flag, int quantity);
    int get_MSG_REQUEST_TASKINFO(char*& out);
    int getMsgTaskInfo(char*& out);
    int get_MSG_REQUEST_TASKGAIN(char*& out, int taskId, int taskKind);
    int get_MSG_REQUEST_GAINDAILYAWARD(char*& out, int chestId);
    int get_MSG_REQUEST_GAMESERVERLIST(char*& out);
    int get_MSG_REQUEST_GAINLOTTERY(char*& out, int lotteryType);
    // The account is not an argument: the id is read from the player hub at build time, so the
    // record refers to whichever account the hub holds at that moment.
    int get_MSG_REQUEST_DELETESERVER(char*& out);  // the maker-account id from the player hub
    // The direction comes before the amount. Both are ints, so exchanging them compiles and sends
    // the amount as the direction.
    int get_MSG_REQUEST_EXCHANGERES(char*& out, int direction, int amount);
    int get_MSG_REQUEST_GETONLINEAWARD(char*& out);
    int get_MSG_RQUEST_ACCEPTTASK(char*& out, int taskId);
    int get_MSG_REQUEST_UNIONBLUEPRINT(char*& out, int propsId, int countKind, int quantity);

    // Requests, ids 1100 to 1299.
    // The visited position while the galaxy map visits one, else the home planet.
    int getGalaxyInfo(char*& out);
    int get_MSG_REQUEST_MOVEHOME(char*& out, int position);
    // fleetCount tells how many ids may be read from fleetIds, so the array needs at least that
    // many entries. The ids are copied into the record, so the array only has to live until the
    // call returns.
    int get_MSG_REQUEST_ECTYPE(char*& out, int ectypeId, int mode, int fleetCount, const long long* fleetIds,
                               int value5, int value6, int value7, int value8, int value9);
    int get_MSG_REQUEST_SPACEINFO(char*& out, long long galaxyId);
    // The cell coordinates are unsigned 16-bit values, so a negative int passed here wraps: -1
    // arrives as 65535. Check the cell before the call. The building index comes after the
    // coordinates, while MOVEBUILD has it in front of them.
    int get_MSG_REQUEST_CREATEBUILD(char*& out, int buildType, unsigned short x, unsigned short y,
                                    int buildIndex);
    int get_MSG_REQUEST_BUILDINFO(char*& out, long long galaxyId);
    // Serves the player's own home without an argument. The role record must already be stored,
    // since the home id is taken from it; for another galaxy use the BUILDINFO builder, which is
    // given the id.
    int getRequestBuildInfo(char*& out);  // the home id of the stored role record
    int get_MSG_REQUEST_CANCELBUILD(char*& out, int buildIndex);
    int get_MSG_REQUEST_DELETEBUILD(char*& out, int buildIndex);
    int get_MSG_REQUEST_CREATETECH(char*& out, int techId, int value2);
    int get_MSG_REQUEST_TECHUPGRADEINFO(char*& out);
    int get_MSG_REQUEST_CANCELTECH(char*& out, int techId);
    int get_MSG_REQUEST_SPEEDBUILDING(char*& out, int buildIndex, int speedKind, int speedMode);
    int get_MSG_REQUEST_TIMEQUEUE(char*& out);
    int get_MSG_REQUEST_CONSORTIABUILDING(char*& out, long long galaxyId, int buildIndex);
    int get_MSG_REQUEST_SPEEDTECH(char*& out, int techId, int speedKind, int speedMode);
    // The friend's id goes first as a 64-bit value. The two arguments differ in width, so an
    // exchanged pair would still compile but cut the id down to 32 bits.
    int get_MSG_REQUEST_SPEEDFRIENDBUILDING(char*& out, long long friendId, int buildIndex);
    int get_MSG_REQUEST_GETSTORAGERESOURCE(char*& out, int buildIndex);
    // The index comes first and the target cell after it. Passing the arguments in CREATEBUILD
    // order would turn a coordinate into the index without a type error.
    int get_MSG_REQUEST_MOVEBUILD(char*& out, int buildIndex, unsigned short x, unsigned short y);
    int get_MSG_REQUEST_STORAGERESOURCE(char*& out);
    int get_MSG_REQUEST_QUERYSTORAGEINFO(char*& out, int buildIndex, int buildType);
    int get_MSG_REQUEST_MAPBLOCK(char*& out, int blockId);
    int get_MSG_REQUEST_MAPBLOCKUSERINFO(char*& out, long long galaxyId);
    int get_MSG_REQUEST_MAPZONE_BY_RADAR(char*& out, int zoneId);

    // Requests, ids 1300 to 1399.
    int get_MSG_REQUEST_SHIPMODELINFO(char*& out, long long designId);
    int get_MSG_REQUEST_DELETESHIPMODEL(char*& out, long long designId);
    int get_MSG_REQUEST_CREATESHIP(char*& out, long long designId, int shipCount, int value3);
    int get_MSG_REQUEST_CANCELSHIP(char*& out, int queueIndex);
    int get_MSG_REQUEST_CREATESHIPINFO(char*& out);
    int get_MSG_REQUEST_ARRANGESHIPTEAM(char*& out, int value1);
    int get_MSG_REQUEST_MOVESHIPTEAM(char*& out, long long fleetId, int cellX, int cellY);
    int get_MSG_REQUEST_DELETESHIPTEAM(char*& out, long long fleetId);
    int get_MSG_REQUEST_DISBANDSHIPTEAM(char*& out, long long fleetId);
    // The amount is unsigned, so a difference that falls below zero becomes huge: loading 5 - 6
    // would ask for 4294967295. Compare the two numbers before subtracting. UNLOADSHIPTEAM takes
    // its amount in the same way.
    int get_MSG_REQUEST_LOADSHIPTEAM(char*& out, long long fleetId, unsigned int he3);
    int get_MSG_REQUEST_UNLOADSHIPTEAM(char*& out, long long fleetId, unsigned int amount);
    int get_MSG_REQUEST_DIRECTIONSHIPTEAM(char*& out, long long fleetId, int direction);
    int get_MSG_REQUEST_SPEEDSHIPBODYUPGRADE(char*& out, int blueprintId, int value2, char partKind,
                                             char speedChoice);
    // Both ids are 64-bit, so the compiler can't notice an exchange. The galaxy comes first and
    // the fleet second, as in SHIPTEAMINFO.
    int get_MSG_REQUEST_FROMRESOURCESTARTOHOME(char*& out, long long galaxyId, long long fleetId);
    int get_MSG_REQUEST_LOADSHIPTEAMALL(char*& out);
    int get_MSG_REQUEST_SHIPBODYUPGRADE(char*& out, int blueprintId, char partKind, char action);
    // The player id precedes the galaxy id, as in JUMPSHIPTEAM; both are 64-bit, so only the order
    // tells them apart.
    int get_MSG_REQUEST_JUMPGALAXYSHIP(char*& out, long long targetPlayerId, long long targetGalaxyId,
                                       int dispatchKind);
    int get_MSG_REQUEST_SHIPTEAMGOHOME(char*& out, long long fleetId);
    // The two unnamed arguments have no effect on the record. They keep the argument list equal to
    // that of the request function, so that the same list can be passed on in the same order.
    int get_MSG_REQUEST_SPEEDSHIP(char*& out, int queueIndex, int /*unused*/, int /*unused*/);
    int get_MSG_REQUEST_SHIPBODYUPGRADEINFO(char*& out);
    int get_MSG_REQUEST_SHIPTEAMINFO(char*& out, long long galaxyId, long long fleetId);
    int get_MSG_REQUEST_ADDSHIPMODELDEL(char*& out, long long designId);
    int get_MSG_REQUEST_UNIONFLAGSHIP(char*& out, int value1);
    int get_MSG_REQUEST_UPGRADEFLAGSHIP(char*& out, int value1);  // no request function sends it
    int get_MSG_REQUEST_ALLGALAXYSHIP(char*& out);
    // No length is passed for the parts, so the caller must supply as many shorts as the record
    // holds. value2 and value3 are shorts too: an int above 32767 doesn't survive the conversion,
    // and 40000 would arrive as -25536.
    int get_MSG_REQUEST_CREATESHIPMODEL(char*& out, const char* name, short value2, short value3,
                                        const short* parts);
    // The slots come without a count. The caller must pass a full array with every slot of the
    // record present, including the unused ones, because a shorter array would be read past its
    // end.
    int get_MSG_REQUEST_CREATESHIPTEAM(char*& out, const char* name, const MSG_SHIPTEAM_NUM* slots,
                                       long long commanderId, char attackTarget, char attackRange);
    // Takes the same fleet description as CREATESHIPTEAM, with the fleet id in front and the edit
    // mode at the end. COMMANDEREDITSHIPTEAM is the shorter form, without name and commander id.
    int get_MSG_REQUEST_EDITSHIPTEAM(char*& out, long long fleetId, const char* name,
                                     const MSG_SHIPTEAM_NUM* slots, long long commanderId, char attackTarget,
                                     char attackRange, char editMode);
    // Two slot arrays follow each other with the same type and no counts, so both must be full
    // length and their order matters.
    int get_MSG_REQUEST_UNITESHIPTEAM(char*& out, long long value1, long long value2, long long value3,
                                      int value4, int value5, const MSG_SHIPTEAM_NUM* slots1,
                                      const MSG_SHIPTEAM_NUM* slots2);
    // Here the entries do have a count, unlike the slot arrays of the fleet builders, although the
    // element type is the same. The count must not exceed the entries that are really there.
    int get_MSG_REQUEST_DESTROYSHIP(char*& out, int entryCount, const MSG_SHIPTEAM_NUM* entries);
    int get_MSG_REQUEST_GOTORESOURCESTAR(char*& out, long long galaxyId, int fleetCount,
                                         const long long* fleetIds);
    // The model is a reference, so unlike the pointer arguments it can't be null. It is only read
    // during the call and may be a temporary.
    int get_MSG_REQUEST_CREATETEAMMODEL(char*& out, const TeamModel& model, int slot, int operation);

    // Requests, ids 1400 to 1499.
    int get_MSG_REQUEST_JUMPSHIPTEAMINFO(char*& out);
    int get_MSG_REQUEST_VIEWJUMPSHIPTEAM(char*& out, long long fleetId, int value2);
    int get_MSG_REQUEST_BRUISESHIPINFO(char*& out);
    int get_MSG_REQUEST_SPEEDBRUISESHIP(char*& out, long long value1);
    // The first argument is ignored; the design id is the first value that reaches the record. A
    // caller must still pass something in its place, or the remaining arguments shift.
    int get_MSG_REQUEST_BRUISESHIPRELIVE(char*& out, int /*unused*/, long long designId, int shipCount);
    int get_MSG_REQUEST_BRUISESHIPDELETE(char*& out, long long value1);
    int get_MSG_REQUEST_ECTYPEINFO(char*& out, int ectypeId, int value2, int value3, int value4);
    int get_MSG_REQUEST_CANCELJUMPSHIPTEAM(char*& out, long long fleetId);
    int get_MSG_REQUEST_FLIGHTSHIPTEAM(char*& out, long long fleetId);
    // Unlike FLIGHTSHIPTEAM, which takes the same argument, this record also names the player, so
    // the player's own id must be known when it is built.
    int get_MSG_REQUEST_FLIGHTSHIPTEAMOVER(char*& out, long long fleetId);  // adds the player's own id
    int get_MSG_REQUEST_MATCHINFO(char*& out);
    int get_MSG_REQUEST_MATCHPAGE(char*& out, int page);
    // The flags and the direction are signed char because the sign of plain char depends on the
    // platform: on ARM Android it is unsigned, and -1 would read back as 255. The count stands
    // apart from its array, with the three flags in between.
    int get_MSG_REQUEST_JUMPSHIPTEAM(char*& out, long long targetPlayerId, long long targetGalaxyId,
                                     int fleetCount, signed char flag1, signed char flag2, signed char flag3,
                                     const long long* fleetIds, signed char direction);
    // The count follows the array and is an unsigned char, so it wraps at 256: a count of 256
    // would arrive as 0. JUMPSHIPTEAM has the count as an int, in front of the array.
    int get_MSG_REQUEST_SET_MATCHSHIPTEAM(char*& out, const long long* fleetIds, unsigned char fleetCount);

    // Requests, ids 1500 to 1549.
    int get_MSG_REQUEST_CREATECOMMANDER(char*& out, char drawKind);
    int get_MSG_REQUEST_UPDATENAMECOMMANDER(char*& out, long long commanderId, const char* name);
    int get_MSG_REQUEST_DELETECOMMANDER(char*& out, long long commanderId);
    int get_MSG_REQUEST_COMMANDERINFO(char*& out, long long commanderId, int value2);
    int get_MSG_REQUEST_RELIVECOMMANDER(char*& out, long long commanderId);
    int get_MSG_REQUEST_RESUMECOMMANDER(char*& out, long long commanderId);
    int get_MSG_REQUEST_CLEARCOMMANDERPERCENT(char*& out, long long commanderId);
    int get_MSG_REQUEST_COMMANDERINFOARRANGE(char*& out);
    int get_MSG_REQUEST_GETSECONDCOMMANDERCARD(char*& out, int value1);
    int get_MSG_REQUEST_COMMANDERCHANGECARD(char*& out, long long commanderId);
    // The operation comes before the commander id, whereas COMMANDEREXTRACTSTONE begins with the
    // commander.
    int get_MSG_REQUEST_COMMANDERINSERTSTONE(char*& out, int operation, long long commanderId,
                                             int socketIndex, int stoneId, int value5);
    int get_MSG_REQUEST_COMMANDERUNIONSTONE(char*& out, int stoneId, int value2, int value3);
    int get_MSG_REQUEST_COMMANDERSTONEINFO(char*& out, long long commanderId, long long memberId);
    int get_MSG_REQUEST_UNIONDOUBLESKILLCARD(char*& out, int value1, int value2, int value3, int value4,
                                             int value5, int value6);
    int get_MSG_REQUEST_UNBINDCOMMANDERCARD(char*& out, int value1);
    int get_MSG_REQUEST_COMMANDERINSERTCMOS(char*& out, int value1, long long commanderId, int value3,
                                            int value4);
    int get_MSG_REQUEST_COMMANDERPROPERTYSTONE(char*& out, int value1, int value2, int value3, int value4,
                                               int value5, int value6);
    int get_MSG_REQUEST_EXCHANGE_COMMANDERCARD(char*& out, int geneId);
    int get_MSG_REQUEST_EXTRACT_COMMANDERCARD(char*& out);
    int get_MSG_REQUEST_SET_COMMANDERLOCK(char*& out, long long commanderId, char lockFlag);
    int get_MSG_REQUEST_COMMANDEREDITSHIPTEAM(char*& out, long long fleetId, const MSG_SHIPTEAM_NUM* slots,
                                              char attackTarget, char attackRange, char editMode);
    // Props ids and counts alternate, so each id is followed by its own count: id1, count1, id2,
    // count2 and so on. Passing the four ids first and then the four counts would compile and pair
    // them wrongly.
    int get_MSG_REQUEST_UNIONCOMMANDERCARD(char*& out, long long commanderId, int propsId1, int count1,
                                           int propsId2, int count2, int propsId3, int count3, int propsId4,
                                           int count4);
    // valueCount is the number of ints read from values and can't exceed 255. It comes before the
    // array here, but after it in SET_MATCHSHIPTEAM.
    int get_MSG_REQUEST_COMMANDERUPGRADE(char*& out, long long commanderId, unsigned char valueCount,
                                         const int* values);

    // Requests, ids 1550 to 1599.
    int get_MSG_REQUEST_CONSORTIAINFO(char*& out, int value1);
    int get_MSG_REQUEST_CONSORTIAPROCLAIM(char*& out, long long consortiaId);
    int get_MSG_REQUEST_CONSORTIAMYSELF(char*& out);
    // The amount comes first and the resource kind second, the reverse of EXCHANGERES, where the
    // selecting value leads.
    int get_MSG_REQUEST_CONSORTIATHROWVALUE(char*& out, int amount, int resKind);
    int get_MSG_REQUEST_CONSORTIADELMEMBER(char*& out, long long memberId);
    int get_MSG_REQUEST_CONSORTIASETOFFICIAL(char*& out, long long memberId, char job, char flag);
    int get_MSG_REQUEST_CONSORTIAGIVEN(char*& out, long long value1);
    int get_MSG_REQUEST_CONSORTIAAUTHUSER(char*& out, int page);
    int get_MSG_REQUEST_DEALCONSORTIAAUTHUSER(char*& out, long long applicantId, int decision);
    int get_MSG_REQUEST_CONSORTIATHROWRANK(char*& out, int value1, int value2);
    int get_MSG_REQUEST_CONSORTIAFIELD(char*& out);
    int get_MSG_REQUEST_CONSORTIAUPGRADE(char*& out);
    int get_MSG_REQUEST_CONSORTIARANK(char*& out, int page);
    int get_MSG_REQUEST_CONSORTIAATTACKINFO(char*& out, int value1);
    int get_MSG_REQUEST_CONSORTIAUPDATAVALUE(char*& out, int value1, int value2);
    int get_MSG_REQUEST_CONSORTIABUYGOODS(char*& out, int goodsId, int quantity);
    int get_MSG_REQUEST_CONSORTIAUPGRADECANCEL(char*& out);
    int get_MSG_REQUEST_CONSORTIAEVENT(char*& out, int page, int eventKind);
    int get_MSG_REQUEST_CREATECONSORTIA(char*& out, const char* consortiaName, const char* consortiaText,
                                        unsigned char iconId, int joinType, int joinLimit);
    int get_MSG_REQUEST_EDITCONSORTIA(char*& out, const char* text2, unsigned char iconId, int joinType,
                                      int joinLimit);
    int get_MSG_REQUEST_JOINCONSORTIA(char*& out, long long consortiaId, const char* text);
    int get_MSG_REQUEST_CONSORTIAUPDATEJOBNAME(char*& out, const ConsortiaJobName& jobName);

    // Requests, ids 1600 to 1699.
    int get_MSG_CHAT_MESSAGE(char*& out, long long senderQelId, long long receiverQelId,
                             long long receiverGuid, short channel, short linkKind, int linkId,
                             const char* senderName, const char* receiverName, const char* text);
    int get_MSG_REQUEST_ADDFRIEND(char*& out, long long guid);
    int get_MSG_REQUEST_DELFRIEND(char*& out, long long friendGuid, long long qelId);
    int get_MSG_REQUEST_FRIENDLIST(char*& out, int page, int listKind, int value3);
    int get_MSG_REQUEST_SENDEMAIL(char*& out, long long receiverGuid, const char* title, const char* body);
    // The leading id is ignored and only keeps the argument positions of the request function. The
    // page is thus the second value passed, not the first.
    int get_MSG_REQUEST_EMAILINFO(char*& out, long long /*unused*/, int page, char mailKind, char filter2);
    int get_MSG_REQUEST_DELETEEMAIL(char*& out, long long mailId);
    int get_MSG_REQUEST_READEMAIL(char*& out, long long mailId, int value2);
    int get_MSG_REQUEST_EMAILGOODS(char*& out, long long mailId, int attachIndex);
    int get_MSG_REQUEST_FRIENDINFO(char*& out, long long id1, long long id2);
    // The count leads and the ids follow, and the array must hold at least idCount entries.
    // FRIENDFIELDSTATUS follows the same pattern.
    int get_MSG_REQUEST_FRIENDLEVEL(char*& out, int idCount, const long long* playerIds);
    int get_MSG_REQUEST_FRIENDPASSAUTH(char*& out, long long guid, int answer);
    int get_MSG_REQUEST_USERINFO(char*& out, long long guid, long long galaxyId, int value3, long long value4,
                                 const char* name);
    int get_MSG_REQUEST_LOOKUPUSERINFO(char*& out, long long id1, long long id2);
    // Variable size: 8 + 40 bytes per entry; at most kFacebookFriendMax entries are sent.
    int get_MSG_REQUEST_FABCEBOOKFRIENDLIST(char*& out, const std::vector<FacebookFriend>& friends);
    int get_MSG_REQUEST_SEARCHFRIEND(char*& out, char searchKind, const char* searchText, long long qelId);
    int get_MSG_REQUEST_ADDFRIENDAUTH(char*& out);
    int get_MSG_REQUEST_FRIEND_INTRODUCE(char*& out);
    int get_MSG_REQUEST_LOOTMESSAGE(char*& out, int lootKind);
    int get_MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER(char*& out, int value1, int value2);
    int get_MSG_REQUEST_CONSORTIAPIRATE(char*& out, long long memberId, int option);
    int get_MSG_REQUEST_CONSORTIAPIRATECHOOSE(char*& out, long long memberId);
    int get_MSG_REQUEST_CONSORTIA_RECOMMENDATION(char*& out);
    int get_MSG_REQUEST_SEARCH_CONSORTIA(char*& out, const char* consortiaName);
    int get_MSG_REQUEST_SEND_CONSORTIA_MAIL(char*& out, const char* text);

    // Requests, ids 1700 to 1899.
    int get_MSG_REQUEST_RANKCENT(char*& out, int page);
    // The ignored argument is the last one here, while EMAILINFO and FIELDRESOURCE ignore their
    // first.
    int get_MSG_REQUEST_RANKKILLTOTAL(char*& out, int page, long long /*unused*/);
    int get_MSG_REQUEST_RANKFIGHT(char*& out, int page);
    int get_MSG_REQUEST_RANKCUP(char*& out, int page);
    int get_MSG_REQUEST_RANKMATCH(char*& out, int page);
    int get_MSG_REQUEST_RANKMATCH_BYMATCHLEV(char*& out, int page, char matchLevel);
    int get_MSG_REQUEST_TRADEGOODS(char*& out, int propsId, int quantity, int price, int sellMode, int option,
                                   int value6, int value7);
    int get_MSG_REQUEST_MYTRADEINFO(char*& out);
    int get_MSG_REQUEST_DELETETRADEGOODS(char*& out, int tradeId);
    int get_MSG_REQUEST_TRADEINFO(char*& out, int value1, int value2, int value3);
    int get_MSG_REQUEST_BUYTRADEGOODS(char*& out, long long tradeId, int quantity);
    int get_MSG_REQUEST_FIELDRESOURCE(char*& out, long long /*unused*/, long long value2);
    int get_MSG_REQUEST_GROWFIELDRESOURCE(char*& out, long long fieldId, int value2);
    int get_MSG_REQUEST_GETFIELDRESOURCE(char*& out, long long fieldId);
    int get_MSG_REQUEST_DELETEFIELDRESOURCE(char*& out, long long fieldId);
    int get_MSG_REQUEST_HELPFIELDCENTERRESOURCE(char*& out, long long fieldId);
    int get_MSG_REQUEST_THIEVEFIELDRESOURCE(char*& out, long long value1, long long value2);
    int get_MSG_REQUEST_FIELDRESOURCELOG(char*& out);
    int get_MSG_REQUEST_FRIENDFIELDSTATUS(char*& out, int idCount, const long long* friendIds);

    // Requests, ids 1900 to 1949.
    int get_MSG_REQUEST_SELLPROPS(char*& out, int value1, int value2, int value3, int value4);
    int get_MSG_REQUEST_SENDEMAILBYNAME(char*& out, const char* receiverName, const char* title,
                                        const char* body);
    int get_MSG_REQUEST_SETLEADNUM(char*& out, int leadNum);
    int get_MSG_REQUEST_CHECKREGISTERNAME(char*& out, long long accountId, int value2, const char* text1,
                                          const char* text2);
    int get_MSG_REQUEST_START_RATING(char*& out, int answer);
    // An overload instead of a default argument, so taking the address of this name needs a cast
    // that selects one of the two signatures.
    int get_MSG_REQUEST_START_RATING(char*& out);  // answer 0
    int get_MSG_REQUEST_BINDACCOUNT(char*& out);
    int get_MSG_REQUEST_ACTIVATE_HEADPORTRAIT(char*& out);
    int get_MSG_REQUEST_SET_HEADPORTRAIT(char*& out, int portraitId);
    int get_MSG_REQUEST_SIGNIN_INFO(char*& out);
    // The day must lie within 0 to 255; a larger int is reduced modulo 256, so 257 would sign in
    // for day 1.
    int get_MSG_REQUEST_SIGNIN(char*& out, unsigned char day);
    int get_MSG_REQUEST_BUYBUILDQUEUE(char*& out);
    // One record carries all three amounts, so a purchase of a single kind passes 0 for the
    // others: (out, 0, 500, 0) asks for 500 he3 only.
    int get_MSG_REQUEST_BUY_RESOURCE(char*& out, int metal, int he3, int funds);
    // The card ids come without a count, so the caller must pass as many as the record holds; a
    // shorter array would be read past its end.
    int get_MSG_REQUEST_RECYCLE_COMMANDERCARD(char*& out, const long long* cardIds);
    int get_MSG_REQUEST_MOPUP_ECTYPE(char*& out, int ectypeId, int mode, int fleetCount,
                                     const long long* fleetIds, int sweepNum, int value6);
    int get_MSG_REQUEST_RESET_ELITEECTYPE(char*& out, int ectypeId);
    int get_MSG_REQUEST_BUY_SP(char*& out);
    int get_MSG_REQUEST_FINDOPPONENT(char*& out, long long targetPlayerId, char searchKind,
                                     long long mailRef);
    // Uses the order of SET_MATCHSHIPTEAM, array first and 8-bit count second, and adds a flag
    // that can be negative on each platform.
    int get_MSG_REQUEST_FIGHTOPPONENT(char*& out, const long long* fleetIds, unsigned char fleetCount,
                                      signed char flag);

    // Requests, ids 1950 and up.
    int get_MSG_REQUEST_RES_STAR_LIST(char*& out, int area);
    int get_MSG_REQUEST_RES_STAR_INFO(char*& out, long long galaxyId);
    int get_MSG_REQUEST_CONSORTIA_ATTACKING_RES_STAR_INFO(char*& out);
    int get_MSG_REQUEST_COMMANDEREXTRACTSTONE(char*& out, long long commanderId, int stoneSlot);
    int get_MSG_REQUEST_BUYEXPLORENUM(char*& out);
    int get_MSG_REQUEST_EXPLORE(char*& out, int area, int entry);
    int get_MSG_REQUEST_LOOTREFRESH(char*& out);
    int get_MSG_REQUEST_EXPLORE_UPDATE(char*& out);
    int get_MSG_REQUEST_VIPDAILYGAIN(char*& out);
    int get_MSG_REQUEST_SHIPMODELCREATE(char*& out, int modelId);
    int get_MSG_REQUEST_REFRESHING_LEFT_ROB_TIMES(char*& out);
    int get_MSG_REQUEST_UNIONCRYSTA(char*& out, int propsId, int mergeCount);

private:
    // Yields m_owner when one was set and otherwise the shared NetCtrl, so login builders should
    // ask here and not read m_owner, which may be null. The result is const because a builder only
    // reads from the connection.
    const NetCtrl* loginSource() const;

    // Has no lock: the connection thread sees the value because it was written before that thread
    // started. Changing it later would race with a login record being built. The object pointed to
    // must outlive its use by the builders.
    const NetCtrl* m_owner = nullptr;  // not owned
};
