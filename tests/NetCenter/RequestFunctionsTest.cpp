// The NetCtrl request functions: each queues exactly what its builder makes
// from the same arguments, the by-id path with its special cases, and the
// local effects some requests have before they are queued.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "NetCenter/SendMsg.h"
#include "engine/Log.h"
#include "support/EngineReset.h"

namespace {

// Argument k of a text parameter: 300 copies of one letter.
const char* text(int k) {
    // Static, so a string made for one argument is still there when the other side of a comparison
    // asks for it. The vector owns each string through its own heap object: when it grows, only
    // the owning pointers move, and a c_str() handed out earlier stays valid. That matters in a
    // call such as the one with text(7), text(8) and text(9), where C++ does not fix which
    // argument is worked out first and a later one may make the vector grow.
    static std::vector<std::unique_ptr<std::string>> texts;
    // Grows the list up to index k and does nothing if the string exists already. The letter comes
    // from the size before the push, so index and letter agree: text(0) is 300 times 'a', text(2)
    // is 300 times 'c', and a first call with 9 also makes the nine before it.
    while (static_cast<int>(texts.size()) <= k)
        texts.push_back(std::make_unique<std::string>(300, static_cast<char>('a' + texts.size())));
    // The caller borrows this pointer and must not free it. The same k gives the same address and
    // contents each time, so a request and its builder read identical text. k must not be
    // negative: the loop would add nothing and the index would wrap to a huge value.
    return texts[static_cast<size_t>(k)]->c_str();
}

// Array and struct arguments, filled once with values that tell their own index. An element taken
// from the wrong place therefore changes the bytes of the record in which it ends up. The object
// is handed out const, so no row of the table can alter what a later row sees.
struct Patterns {
    long long ids[120];
    MSG_SHIPTEAM_NUM slots[120];
    short shorts[50];
    int ints[10];
    TeamModel model;
    ConsortiaJobName jobName;
    // The constructor writes indexes 0 to 2, so the vector must already hold three elements before
    // its body runs.
    std::vector<FacebookFriend> friends{3};
    Patterns() {
        for (int i = 0; i < 120; ++i) {
            // The high half is a fixed pattern and the low half counts, so both halves of a 64-bit
            // id can be recognised: ids[0] is 0x0A0B0C0D00000000 and ids[119] is
            // 0x0A0B0C0D00000077. An id cut to 32 bits would lose the pattern and keep just the
            // index.
            ids[i] = 0x0A0B0C0D00000000LL + i;
            // Both constructor arguments carry the index, so an entry can be told by either one:
            // slots[5] gets 0x0D0E0F0000000005 and 1005, slots[119] gets 0x0D0E0F0000000077 and
            // 1119. The leading bytes differ from those in ids, which keeps the two arrays apart
            // if one were sent in place of the other.
            slots[i] = MSG_SHIPTEAM_NUM(0x0D0E0F0000000000LL + i, 1000 + i);
        }
        // Runs from 0x3100 to 0x3131, which stays below 0x7FFF, so the cast to short keeps each
        // value. Both bytes are non-zero except in the first element, whose low byte is 0.
        for (int i = 0; i < 50; ++i) shorts[i] = static_cast<short>(0x3100 + i);
        for (int i = 0; i < 10; ++i) ints[i] = 0x21000000 + i;
        std::memset(model.name, 'm', sizeof(model.name));
        // Fills each name to its last byte, from 'A' for the first to 'E' for the fifth. No
        // terminator is left inside a name, so whoever reads one has to go by the array's size and
        // not look for a zero byte.
        for (int i = 0; i < 5; ++i) std::memset(jobName.jobName[i], 'A' + i, sizeof(jobName.jobName[i]));
        // Gives the three entries the ids 70, 71 and 72, so their order in a record can be checked
        // too.
        for (int i = 0; i < 3; ++i) friends[static_cast<size_t>(i)].qelId = 70 + i;
    }
};
const Patterns& patterns() {
    // Made on the first call and kept until the program ends, so pointers into its arrays can be
    // passed on without regard to lifetime. Both sides of a row get the same object and hence the
    // same input.
    static const Patterns p;
    return p;
}
// These shorthands are macros, so each use calls patterns() at that moment and nothing has to be
// built during static initialisation. The array members keep their array type and turn into a
// pointer to the first element when passed on; the length does not travel with them.
#define kIds (patterns().ids)
#define kSlots (patterns().slots)
#define kShorts (patterns().shorts)
#define kInts (patterns().ints)
#define kModel (patterns().model)
#define kJobName (patterns().jobName)
#define kFriends (patterns().friends)

// Gives each test a NetCtrl with an empty send queue and releases the shared controllers
// afterwards. The requests under test put records in that queue, and the helpers here read them
// back without sending anything, so a test can compare bytes with no connection.
class RequestFunctions : public ::testing::Test {
protected:
    void SetUp() override {
        // The controller is shared and reached through a static call. The fixture keeps a plain
        // pointer to it for convenience and does not delete it; TearDown gives it up through the
        // matching release call.
        net = NetCtrl::shareNetCtrl();
        // The tests count records from zero and look at index 0, so anything already waiting in
        // the queue would shift their results.
        net->clearSendPool();
    }
    // GoogleTest runs this after a failed ASSERT in the test body as well, so the releases also
    // happen when a test stops early. They keep one test's local effects from reaching the next:
    // isVisiting is set on GalaxyMapCtrl in one test, and the guide value is stored through
    // PlayerInfoCtrl in another.
    void TearDown() override {
        NetCtrl::releaseNetCtrl();
        GalaxyMapCtrl::releaseGalaxyMapCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
    }

    // The queued records, oldest first.
    std::vector<std::vector<char>> queued() const {
        // The result holds its own copies, so it stays usable if the queue is changed or cleared
        // later. Reading goes by index from 0 up to the pool size and relies on a peek leaving the
        // queue as it was; if a peek removed records, the size would shrink while the index grew
        // and some would be skipped.
        std::vector<std::vector<char>> all;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i) all.push_back(net->peekSendData(i));
        return all;
    }
    // Reads the message id from bytes 2 and 3, low byte first. The casts are needed because char
    // may be signed: for id 1224, which is 0x04C8, the low byte 0xC8 would turn into -56 and its
    // sign bits would swamp the high byte. With the casts the result is 200 + 4 * 256 = 1224. The
    // record must have at least four bytes, so callers check its size first.
    static int idOf(const std::vector<char>& rec) {
        return static_cast<unsigned char>(rec[2]) | (static_cast<unsigned char>(rec[3]) << 8);
    }

    // Being a member, it is constructed before SetUp runs and destroyed after TearDown has
    // released the controllers, so it spans the whole life of a test.
    engine::testing::EngineGuard guard;
    // Set in SetUp and borrowed, so it is not to be used once TearDown has released the
    // controller.
    NetCtrl* net = nullptr;
};

// One row of the comparison: the same arguments are written out twice, once for the call that
// queues a record and once for the builder whose output is expected. The two lambdas have to be
// kept in step by hand, since nothing else ties the arguments of one to those of the other.
struct FunctionCase {
    // Shown in failure messages to tell which row failed; it is not used to look up a function, so
    // a wrong name here would mislead the reader without changing the result.
    const char* name;
    // Expected to leave exactly one record in the queue of the controller it is given; the test
    // stops if there are none or several.
    std::function<void(NetCtrl&)> request;
    // Stores a newly made buffer in the pointer and returns its size in bytes. The buffer passes
    // to the caller, which frees it with delete[]. The pairing with the request is explicit
    // because the names can differ: send_MSG_REQUEST_CREATEBUILD goes with
    // get_MSG_REQUEST_CREATEBUILD, and get_MSG_REQUEST_BINDACCOUNTOK with
    // get_MSG_REQUEST_BINDACCOUNT.
    std::function<int(SendMsg&, char*&)> builder;
};

// Every plain request function against its builder, with distinct arguments.
const std::vector<FunctionCase>& functionCases() {
    // Built on the first call and kept, so the returned reference stays good. The last hex digit
    // of a number is its place in the request's parameter list: -270544897 is -0x10203001, place
    // 1, and -270544898 is place 2; 61698 is 0xF102 and 242 is 0xF2, both place 2. text(2) follows
    // the same rule with a letter. Some rows expect getSendMsg with a bare message id instead of a
    // named builder; there, arguments given to the request, as for ADDPACK, must leave no trace in
    // the record.
    static const std::vector<FunctionCase> table = {
        {"get_msg_REQUEST_CREATEROLE", [](NetCtrl& n) { n.get_msg_REQUEST_CREATEROLE(-270544897, text(2)); },
         [](SendMsg& s, char*& o) { return s.get_msg_REQUEST_CREATEROLE(o, -270544897, text(2)); }},
        {"get_MSG_REQUEST_UPDATEPLAYERNAME", [](NetCtrl& n) { n.get_MSG_REQUEST_UPDATEPLAYERNAME(text(1)); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_UPDATEPLAYERNAME(o, text(1)); }},
        {"get_MSG_REQUEST_USEBUFF", [](NetCtrl& n) { n.get_MSG_REQUEST_USEBUFF(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_USEBUFF(o, -270544897); }},
        {"get_MSG_REQUEST_SHOPPING", [](NetCtrl& n) { n.get_MSG_REQUEST_SHOPPING(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_SHOPPING(o, -270544897); }},
        {"get_MSG_REQUEST_SHOPLIST", [](NetCtrl& n) { n.get_MSG_REQUEST_SHOPLIST(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_SHOPLIST(o); }},
        {"get_MSG_REQUEST_SHOPREFRESH", [](NetCtrl& n) { n.get_MSG_REQUEST_SHOPREFRESH(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_SHOPREFRESH(o); }},
        {"get_MSG_REQUEST_PROPSMOVE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_PROPSMOVE(-270544897, -270544898, -270544899, -270544900); },
         [](SendMsg& s, char*& o) {
             // Four 32-bit arguments in a row. In two's complement they are 0xEFDFCFFF,
             // 0xEFDFCFFE, 0xEFDFCFFD and 0xEFDFCFFC, so the lowest byte alone tells them apart,
             // and two of them passed in the wrong order would show up as differing bytes.
             return s.get_MSG_REQUEST_PROPSMOVE(o, -270544897, -270544898, -270544899, -270544900);
         }},
        {"get_MSG_REQUEST_USEPROPS",
         [](NetCtrl& n) { n.get_MSG_REQUEST_USEPROPS(-270544897, -270544898, -270544899); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_USEPROPS(o, -270544897, -270544898, -270544899);
         }},
        {"get_MSG_REQUEST_ADDPACK",
         [](NetCtrl& n) { n.get_MSG_REQUEST_ADDPACK(-270544897, -270544898, -270544899); },
         [](SendMsg& s, char*& o) { return s.getSendMsg(o, 1057); }},
        {"get_MSG_REQUEST_DELETEPROPS",
         [](NetCtrl& n) { n.get_MSG_REQUEST_DELETEPROPS(-270544897, -270544898, -19); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_DELETEPROPS(o, -270544897, -270544898, -19); }},
        {"get_MSG_REQUEST_BUYGOODS",
         [](NetCtrl& n) { n.get_MSG_REQUEST_BUYGOODS(-270544897, -270544898, -270544899); },
         [](SendMsg& s, char*& o) {
             // The third argument needs 32 bits here, while DELETEPROPS just above passes -19 in
             // the same place. The small values from -17 to -24 in this table fit a signed byte,
             // so they keep their value even where a parameter is that narrow, and still follow
             // the place rule: -19 is -0x13.
             return s.get_MSG_REQUEST_BUYGOODS(o, -270544897, -270544898, -270544899);
         }},
        {"get_MSG_REQUEST_TASKINFO", [](NetCtrl& n) { n.get_MSG_REQUEST_TASKINFO(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_TASKINFO(o); }},
        {"get_MSG_REQUEST_TASKGAIN", [](NetCtrl& n) { n.get_MSG_REQUEST_TASKGAIN(-270544897, -270544898); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_TASKGAIN(o, -270544897, -270544898); }},
        {"get_MSG_REQUEST_GAINDAILYAWARD", [](NetCtrl& n) { n.get_MSG_REQUEST_GAINDAILYAWARD(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_GAINDAILYAWARD(o, -270544897); }},
        {"get_MSG_REQUEST_GAMESERVERLIST", [](NetCtrl& n) { n.get_MSG_REQUEST_GAMESERVERLIST(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_GAMESERVERLIST(o); }},
        {"get_MSG_REQUEST_GAINLOTTERY", [](NetCtrl& n) { n.get_MSG_REQUEST_GAINLOTTERY(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_GAINLOTTERY(o, -270544897); }},
        {"get_MSG_REQUEST_EXCHANGERES",
         [](NetCtrl& n) { n.get_MSG_REQUEST_EXCHANGERES(-270544897, -270544898); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_EXCHANGERES(o, -270544897, -270544898); }},
        {"get_MSG_RQUEST_ACCEPTTASK", [](NetCtrl& n) { n.get_MSG_RQUEST_ACCEPTTASK(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_RQUEST_ACCEPTTASK(o, -270544897); }},
        {"get_MSG_REQUEST_UNIONBLUEPRINT",
         [](NetCtrl& n) { n.get_MSG_REQUEST_UNIONBLUEPRINT(-270544897, -270544898, -270544899); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_UNIONBLUEPRINT(o, -270544897, -270544898, -270544899);
         }},
        {"get_MSG_REQUEST_MOVEHOME", [](NetCtrl& n) { n.get_MSG_REQUEST_MOVEHOME(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_MOVEHOME(o, -270544897); }},
        {"get_MSG_REQUEST_ECTYPE",
         [](NetCtrl& n) {
             // The id array takes the fourth place, which is why the numbers jump from -270544899
             // to -270544901: -270544900 would be place 4. The remaining five count on from there
             // to -270544905, which is -0x10203009 for the ninth argument.
             n.get_MSG_REQUEST_ECTYPE(-270544897, -270544898, -270544899, kIds, -270544901, -270544902,
                                      -270544903, -270544904, -270544905);
         },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_ECTYPE(o, -270544897, -270544898, -270544899, kIds, -270544901,
                                             -270544902, -270544903, -270544904, -270544905);
         }},
        {"get_MSG_REQUEST_SPACEINFO", [](NetCtrl& n) { n.get_MSG_REQUEST_SPACEINFO(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_SPACEINFO(o, -0x102030405060001LL); }},
        {"send_MSG_REQUEST_CREATEBUILD",
         [](NetCtrl& n) { n.send_MSG_REQUEST_CREATEBUILD(-270544897, 61698, 61699, -270544900); },
         [](SendMsg& s, char*& o) {
             // 61698 and 61699 fit 16 bits without a sign but lie above 32767. Read as a signed
             // 16-bit number, 61698 would be -3838, and widening that to 32 bits would give
             // 0xFFFFF102 where 0x0000F102 was meant. The two values therefore test sign handling
             // as well as order.
             return s.get_MSG_REQUEST_CREATEBUILD(o, -270544897, 61698, 61699, -270544900);
         }},
        {"send_MSG_REQUEST_BUILDINFO", [](NetCtrl& n) { n.send_MSG_REQUEST_BUILDINFO(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_BUILDINFO(o, -0x102030405060001LL); }},
        {"send_MSG_REQUEST_CANCELBUILD", [](NetCtrl& n) { n.send_MSG_REQUEST_CANCELBUILD(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CANCELBUILD(o, -270544897); }},
        {"send_MSG_REQUEST_DELETEBUILD", [](NetCtrl& n) { n.send_MSG_REQUEST_DELETEBUILD(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_DELETEBUILD(o, -270544897); }},
        {"send_MSG_REQUEST_CREATETECH",
         [](NetCtrl& n) { n.send_MSG_REQUEST_CREATETECH(-270544897, -270544898); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CREATETECH(o, -270544897, -270544898); }},
        {"send_MSG_REQUEST_TECHUPGRADEINFO", [](NetCtrl& n) { n.send_MSG_REQUEST_TECHUPGRADEINFO(); },
         [](SendMsg& s, char*& o) { return s.getSendMsg(o, 1215); }},
        {"send_MSG_REQUEST_CANCELTECH", [](NetCtrl& n) { n.send_MSG_REQUEST_CANCELTECH(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CANCELTECH(o, -270544897); }},
        {"send_MSG_REQUEST_SPEEDBUILDING",
         [](NetCtrl& n) { n.send_MSG_REQUEST_SPEEDBUILDING(-270544897, -270544898, -270544899); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_SPEEDBUILDING(o, -270544897, -270544898, -270544899);
         }},
        {"get_MSG_REQUEST_TIMEQUEUE", [](NetCtrl& n) { n.get_MSG_REQUEST_TIMEQUEUE(); },
         [](SendMsg& s, char*& o) { return s.getSendMsg(o, 1224); }},
        {"get_MSG_REQUEST_CONSORTIABUILDING",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIABUILDING(-0x102030405060001LL, -270544898); },
         [](SendMsg& s, char*& o) {
             // A 64-bit argument comes before a 32-bit one. The first is 0xFEFDFCFBFAF9FFFF in
             // two's complement; if the request cut it to 32 bits on the way, the upper half would
             // come out as all ones instead of FEFDFCFB.
             return s.get_MSG_REQUEST_CONSORTIABUILDING(o, -0x102030405060001LL, -270544898);
         }},
        {"get_MSG_REQUEST_SPEEDTECH",
         [](NetCtrl& n) { n.get_MSG_REQUEST_SPEEDTECH(-270544897, -270544898, -270544899); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_SPEEDTECH(o, -270544897, -270544898, -270544899);
         }},
        {"send_MSG_REQUEST_SPEEDFRIENDBUILDING",
         [](NetCtrl& n) { n.send_MSG_REQUEST_SPEEDFRIENDBUILDING(-0x102030405060001LL, -270544898); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_SPEEDFRIENDBUILDING(o, -0x102030405060001LL, -270544898);
         }},
        {"get_MSG_REQUEST_GETSTORAGERESOURCE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_GETSTORAGERESOURCE(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_GETSTORAGERESOURCE(o, -270544897); }},
        {"send_MSG_REQUEST_MOVEBUILD",
         [](NetCtrl& n) { n.send_MSG_REQUEST_MOVEBUILD(-270544897, 61698, 61699); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_MOVEBUILD(o, -270544897, 61698, 61699); }},
        {"get_MSG_REQUEST_STORAGERESOURCE", [](NetCtrl& n) { n.get_MSG_REQUEST_STORAGERESOURCE(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_STORAGERESOURCE(o); }},
        {"get_MSG_REQUEST_QUERYSTORAGEINFO",
         [](NetCtrl& n) { n.get_MSG_REQUEST_QUERYSTORAGEINFO(-270544897, -270544898); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_QUERYSTORAGEINFO(o, -270544897, -270544898); }},
        {"get_MSG_REQUEST_MAPBLOCK", [](NetCtrl& n) { n.get_MSG_REQUEST_MAPBLOCK(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_MAPBLOCK(o, -270544897); }},
        {"get_MSG_REQUEST_MAPBLOCKUSERINFO",
         [](NetCtrl& n) { n.get_MSG_REQUEST_MAPBLOCKUSERINFO(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_MAPBLOCKUSERINFO(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_MAPZONE_BY_RADAR",
         [](NetCtrl& n) { n.get_MSG_REQUEST_MAPZONE_BY_RADAR(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_MAPZONE_BY_RADAR(o, -270544897); }},
        {"get_MSG_REQUEST_SHIPMODELINFO",
         [](NetCtrl& n) { n.get_MSG_REQUEST_SHIPMODELINFO(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_SHIPMODELINFO(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_CREATESHIP",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CREATESHIP(-0x102030405060001LL, -270544898, -270544899); },
         [](SendMsg& s, char*& o) {
             // One 64-bit argument followed by two 32-bit ones that differ by one. A mix-up of the
             // last two changes just their low bytes, FE and FD, which the comparison of whole
             // records still catches.
             return s.get_MSG_REQUEST_CREATESHIP(o, -0x102030405060001LL, -270544898, -270544899);
         }},
        {"get_MSG_REQUEST_CANCELSHIP", [](NetCtrl& n) { n.get_MSG_REQUEST_CANCELSHIP(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CANCELSHIP(o, -270544897); }},
        {"get_MSG_REQUEST_CREATESHIPINFO", [](NetCtrl& n) { n.get_MSG_REQUEST_CREATESHIPINFO(); },
         [](SendMsg& s, char*& o) { return s.getSendMsg(o, 1313); }},
        {"get_MSG_REQUEST_ARRANGESHIPTEAM", [](NetCtrl& n) { n.get_MSG_REQUEST_ARRANGESHIPTEAM(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_ARRANGESHIPTEAM(o, -270544897); }},
        {"get_MSG_REQUEST_MOVESHIPTEAM",
         [](NetCtrl& n) { n.get_MSG_REQUEST_MOVESHIPTEAM(-0x102030405060001LL, -270544898, -270544899); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_MOVESHIPTEAM(o, -0x102030405060001LL, -270544898, -270544899);
         }},
        {"get_MSG_REQUEST_DELETESHIPTEAM",
         [](NetCtrl& n) { n.get_MSG_REQUEST_DELETESHIPTEAM(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_DELETESHIPTEAM(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_DISBANDSHIPTEAM",
         [](NetCtrl& n) { n.get_MSG_REQUEST_DISBANDSHIPTEAM(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_DISBANDSHIPTEAM(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_LOADSHIPTEAM",
         [](NetCtrl& n) { n.get_MSG_REQUEST_LOADSHIPTEAM(-0x102030405060001LL, 0xF1000002u); },
         [](SendMsg& s, char*& o) {
             // 0xF1000002 is 4043309058, above the largest signed 32-bit number. It keeps the
             // place rule through its last digit and at the same time sets the top bit, so a
             // detour through a wider signed type after a signed 32-bit one would become visible:
             // the value would arrive as -251658238.
             return s.get_MSG_REQUEST_LOADSHIPTEAM(o, -0x102030405060001LL, 0xF1000002u);
         }},
        {"get_MSG_REQUEST_UNLOADSHIPTEAM",
         [](NetCtrl& n) { n.get_MSG_REQUEST_UNLOADSHIPTEAM(-0x102030405060001LL, 0xF1000002u); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_UNLOADSHIPTEAM(o, -0x102030405060001LL, 0xF1000002u);
         }},
        {"get_MSG_REQUEST_DIRECTIONSHIPTEAM",
         [](NetCtrl& n) { n.get_MSG_REQUEST_DIRECTIONSHIPTEAM(-0x102030405060001LL, -270544898); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_DIRECTIONSHIPTEAM(o, -0x102030405060001LL, -270544898);
         }},
        {"get_MSG_REQUEST_SPEEDSHIPBODYUPGRADE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_SPEEDSHIPBODYUPGRADE(-270544897, -270544898, -19, -20); },
         [](SendMsg& s, char*& o) {
             // Two full 32-bit values are followed by two that fit a byte, -19 and -20, or 0xED
             // and 0xEC as single bytes. Their places, 3 and 4, are again in the last hex digit of
             // -0x13 and -0x14.
             return s.get_MSG_REQUEST_SPEEDSHIPBODYUPGRADE(o, -270544897, -270544898, -19, -20);
         }},
        {"get_MSG_REQUEST_FROMRESOURCESTARTOHOME",
         [](NetCtrl& n) {
             // Two ids of the same type, which the compiler would accept in either order. They
             // differ only at the low end, where their last two bytes are 0xFFFF and 0xFFFE, and
             // that difference is what shows whether the first id is still first in the record.
             n.get_MSG_REQUEST_FROMRESOURCESTARTOHOME(-0x102030405060001LL, -0x102030405060002LL);
         },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_FROMRESOURCESTARTOHOME(o, -0x102030405060001LL, -0x102030405060002LL);
         }},
        {"get_MSG_REQUEST_LOADSHIPTEAMALL", [](NetCtrl& n) { n.get_MSG_REQUEST_LOADSHIPTEAMALL(); },
         [](SendMsg& s, char*& o) { return s.getSendMsg(o, 1351); }},
        {"get_MSG_REQUEST_SHIPBODYUPGRADE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_SHIPBODYUPGRADE(-270544897, -18, -19); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_SHIPBODYUPGRADE(o, -270544897, -18, -19); }},
        {"get_MSG_REQUEST_JUMPGALAXYSHIP",
         [](NetCtrl& n) {
             n.get_MSG_REQUEST_JUMPGALAXYSHIP(-0x102030405060001LL, -0x102030405060002LL, -270544899);
         },
         [](SendMsg& s, char*& o) {
             // The builder takes the output pointer in front, so each argument stands one place
             // further on than in the request. The place digits follow the request's list: the id
             // ending in 1 is its first argument, though it is the second here.
             return s.get_MSG_REQUEST_JUMPGALAXYSHIP(o, -0x102030405060001LL, -0x102030405060002LL,
                                                     -270544899);
         }},
        {"get_MSG_REQUEST_SHIPTEAMGOHOME",
         [](NetCtrl& n) { n.get_MSG_REQUEST_SHIPTEAMGOHOME(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_SHIPTEAMGOHOME(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_SPEEDSHIP",
         [](NetCtrl& n) { n.get_MSG_REQUEST_SPEEDSHIP(-270544897, -270544898, -270544899); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_SPEEDSHIP(o, -270544897, -270544898, -270544899);
         }},
        {"get_MSG_REQUEST_SHIPBODYUPGRADEINFO",
         [](NetCtrl& n) { n.get_MSG_REQUEST_SHIPBODYUPGRADEINFO(-270544897, -18, -19); },
         [](SendMsg& s, char*& o) { return s.getSendMsg(o, 1368); }},
        {"get_MSG_REQUEST_SHIPTEAMINFO",
         [](NetCtrl& n) { n.get_MSG_REQUEST_SHIPTEAMINFO(-0x102030405060001LL, -0x102030405060002LL); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_SHIPTEAMINFO(o, -0x102030405060001LL, -0x102030405060002LL);
         }},
        {"get_MSG_REQUEST_ADDSHIPMODELDEL",
         [](NetCtrl& n) { n.get_MSG_REQUEST_ADDSHIPMODELDEL(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_ADDSHIPMODELDEL(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_UNIONFLAGSHIP", [](NetCtrl& n) { n.get_MSG_REQUEST_UNIONFLAGSHIP(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_UNIONFLAGSHIP(o, -270544897); }},
        {"get_MSG_REQUEST_ALLGALAXYSHIP", [](NetCtrl& n) { n.get_MSG_REQUEST_ALLGALAXYSHIP(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_ALLGALAXYSHIP(o); }},
        {"get_MSG_REQUEST_CREATESHIPMODEL",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CREATESHIPMODEL(text(1), -4610, -4611, kShorts); },
         [](SendMsg& s, char*& o) {
             // The name is 300 times 'b'. -4610 and -4611 are -0x1202 and -0x1203, which fit 16
             // bits and become 0xEDFE and 0xEDFD there. The array passed last has 50 elements
             // starting at 0x3100, and its length is not an argument, so the builder has to know
             // how many to take.
             return s.get_MSG_REQUEST_CREATESHIPMODEL(o, text(1), -4610, -4611, kShorts);
         }},
        {"get_MSG_REQUEST_CREATESHIPTEAM",
         [](NetCtrl& n) {
             n.get_MSG_REQUEST_CREATESHIPTEAM(text(1), kSlots, -0x102030405060003LL, -20, -21);
         },
         [](SendMsg& s, char*& o) {
             // The slot array is handed over as a pointer to its first entry, with no count. Its
             // 120 entries set the limit for what a builder may read from it. As each entry
             // carries its index in both of its parts, a shift by a single entry would alter the
             // record.
             return s.get_MSG_REQUEST_CREATESHIPTEAM(o, text(1), kSlots, -0x102030405060003LL, -20, -21);
         }},
        {"get_MSG_REQUEST_EDITSHIPTEAM",
         [](NetCtrl& n) {
             // Here the text is the second argument and so uses the letter 'c', unlike the row
             // before, where it is first and uses 'b'. The same slot array then takes place 3,
             // which leaves 4 for the next id and 5 to 7 for the small numbers -21, -22 and -23.
             n.get_MSG_REQUEST_EDITSHIPTEAM(-0x102030405060001LL, text(2), kSlots, -0x102030405060004LL, -21,
                                            -22, -23);
         },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_EDITSHIPTEAM(o, -0x102030405060001LL, text(2), kSlots,
                                                   -0x102030405060004LL, -21, -22, -23);
         }},
        {"get_MSG_REQUEST_UNITESHIPTEAM",
         [](NetCtrl& n) {
             // Three 64-bit ids come first, ending in 1, 2 and 3, then two 32-bit numbers for
             // places 4 and 5. Both slot parameters point to the same array, which is fine because
             // it is const and just read.
             n.get_MSG_REQUEST_UNITESHIPTEAM(-0x102030405060001LL, -0x102030405060002LL, -0x102030405060003LL,
                                             -270544900, -270544901, kSlots, kSlots);
         },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_UNITESHIPTEAM(o, -0x102030405060001LL, -0x102030405060002LL,
                                                    -0x102030405060003LL, -270544900, -270544901, kSlots,
                                                    kSlots);
         }},
        {"get_MSG_REQUEST_GOTORESOURCESTAR",
         [](NetCtrl& n) { n.get_MSG_REQUEST_GOTORESOURCESTAR(-0x102030405060001LL, -270544898, kIds); },
         [](SendMsg& s, char*& o) {
             // The arguments go from 64 bits to 32 bits to a pointer. The array values start with
             // 0x0A0B0C0D and are positive, while the id before them is negative, so array
             // contents and single arguments are easy to tell apart in a dump of the record.
             return s.get_MSG_REQUEST_GOTORESOURCESTAR(o, -0x102030405060001LL, -270544898, kIds);
         }},
        {"get_MSG_REQUEST_JUMPSHIPTEAMINFO", [](NetCtrl& n) { n.get_MSG_REQUEST_JUMPSHIPTEAMINFO(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_JUMPSHIPTEAMINFO(o); }},
        {"get_MSG_REQUEST_VIEWJUMPSHIPTEAM",
         [](NetCtrl& n) { n.get_MSG_REQUEST_VIEWJUMPSHIPTEAM(-0x102030405060001LL, -270544898); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_VIEWJUMPSHIPTEAM(o, -0x102030405060001LL, -270544898);
         }},
        {"get_MSG_REQUEST_BRUISESHIPINFO", [](NetCtrl& n) { n.get_MSG_REQUEST_BRUISESHIPINFO(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_BRUISESHIPINFO(o); }},
        {"get_MSG_REQUEST_SPEEDBRUISESHIP",
         [](NetCtrl& n) { n.get_MSG_REQUEST_SPEEDBRUISESHIP(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_SPEEDBRUISESHIP(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_BRUISESHIPRELIVE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_BRUISESHIPRELIVE(-270544897, -0x102030405060002LL, -270544899); },
         [](SendMsg& s, char*& o) {
             // Here a 64-bit value stands between two 32-bit ones. Taking the arguments in a
             // different order would move the wide value and with it the bytes after it, so the
             // row pins down the order of widths and not just that of the values.
             return s.get_MSG_REQUEST_BRUISESHIPRELIVE(o, -270544897, -0x102030405060002LL, -270544899);
         }},
        {"get_MSG_REQUEST_BRUISESHIPDELETE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_BRUISESHIPDELETE(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_BRUISESHIPDELETE(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_ECTYPEINFO",
         [](NetCtrl& n) { n.get_MSG_REQUEST_ECTYPEINFO(-270544897, -270544898, -270544899, -270544900); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_ECTYPEINFO(o, -270544897, -270544898, -270544899, -270544900);
         }},
        {"get_MSG_REQUEST_CANCELJUMPSHIPTEAM",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CANCELJUMPSHIPTEAM(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CANCELJUMPSHIPTEAM(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_FLIGHTSHIPTEAM",
         [](NetCtrl& n) { n.get_MSG_REQUEST_FLIGHTSHIPTEAM(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_FLIGHTSHIPTEAM(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_MATCHINFO", [](NetCtrl& n) { n.get_MSG_REQUEST_MATCHINFO(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_MATCHINFO(o); }},
        {"get_MSG_REQUEST_MATCHPAGE", [](NetCtrl& n) { n.get_MSG_REQUEST_MATCHPAGE(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_MATCHPAGE(o, -270544897); }},
        {"get_MSG_REQUEST_JUMPSHIPTEAM",
         [](NetCtrl& n) {
             n.get_MSG_REQUEST_JUMPSHIPTEAM(-0x102030405060001LL, -0x102030405060002LL, -270544899, -20, -21,
                                            -22, kIds, -24);
         },
         [](SendMsg& s, char*& o) {
             // Mixes 64-bit, 32-bit and byte-sized values with an array in place 7. The number
             // after the array is therefore -24, which is -0x18 for place 8, and -23 is left out.
             // Both calls have to skip it, or the last field would differ.
             return s.get_MSG_REQUEST_JUMPSHIPTEAM(o, -0x102030405060001LL, -0x102030405060002LL, -270544899,
                                                   -20, -21, -22, kIds, -24);
         }},
        {"get_MSG_REQUEST_SET_MATCHSHIPTEAM",
         [](NetCtrl& n) { n.get_MSG_REQUEST_SET_MATCHSHIPTEAM(kIds, 242); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_SET_MATCHSHIPTEAM(o, kIds, 242); }},
        {"get_MSG_REQUEST_CREATECOMMANDER", [](NetCtrl& n) { n.get_MSG_REQUEST_CREATECOMMANDER(-17); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CREATECOMMANDER(o, -17); }},
        {"get_MSG_REQUEST_UPDATENAMECOMMANDER",
         [](NetCtrl& n) { n.get_MSG_REQUEST_UPDATENAMECOMMANDER(-0x102030405060001LL, text(2)); },
         [](SendMsg& s, char*& o) {
             // The text gives 300 characters without a break, the same on both sides. How much of
             // it goes into the record is up to the builder, and the request must not shorten or
             // change it beforehand.
             return s.get_MSG_REQUEST_UPDATENAMECOMMANDER(o, -0x102030405060001LL, text(2));
         }},
        {"get_MSG_REQUEST_DELETECOMMANDER",
         [](NetCtrl& n) { n.get_MSG_REQUEST_DELETECOMMANDER(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_DELETECOMMANDER(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_COMMANDERINFO",
         [](NetCtrl& n) { n.get_MSG_REQUEST_COMMANDERINFO(-0x102030405060001LL, -270544898); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_COMMANDERINFO(o, -0x102030405060001LL, -270544898);
         }},
        {"get_MSG_REQUEST_RELIVECOMMANDER",
         [](NetCtrl& n) { n.get_MSG_REQUEST_RELIVECOMMANDER(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_RELIVECOMMANDER(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_RESUMECOMMANDER",
         [](NetCtrl& n) { n.get_MSG_REQUEST_RESUMECOMMANDER(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_RESUMECOMMANDER(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_CLEARCOMMANDERPERCENT",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CLEARCOMMANDERPERCENT(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_CLEARCOMMANDERPERCENT(o, -0x102030405060001LL);
         }},
        {"get_MSG_REQUEST_GETSECONDCOMMANDERCARD",
         [](NetCtrl& n) { n.get_MSG_REQUEST_GETSECONDCOMMANDERCARD(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_GETSECONDCOMMANDERCARD(o, -270544897); }},
        {"get_MSG_REQUEST_COMMANDERCHANGECARD",
         [](NetCtrl& n) { n.get_MSG_REQUEST_COMMANDERCHANGECARD(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_COMMANDERCHANGECARD(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_COMMANDERINSERTSTONE",
         [](NetCtrl& n) {
             // The 64-bit id is in the second place and ends in 2, so the surrounding 32-bit
             // numbers go from -270544897 straight to -270544899. The counting runs across types
             // and does not start anew for each width.
             n.get_MSG_REQUEST_COMMANDERINSERTSTONE(-270544897, -0x102030405060002LL, -270544899, -270544900,
                                                    -270544901);
         },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_COMMANDERINSERTSTONE(o, -270544897, -0x102030405060002LL, -270544899,
                                                           -270544900, -270544901);
         }},
        {"get_MSG_REQUEST_COMMANDERUNIONSTONE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_COMMANDERUNIONSTONE(-270544897, -270544898, -270544899); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_COMMANDERUNIONSTONE(o, -270544897, -270544898, -270544899);
         }},
        {"get_MSG_REQUEST_COMMANDERSTONEINFO",
         [](NetCtrl& n) { n.get_MSG_REQUEST_COMMANDERSTONEINFO(-0x102030405060001LL, -0x102030405060002LL); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_COMMANDERSTONEINFO(o, -0x102030405060001LL, -0x102030405060002LL);
         }},
        {"get_MSG_REQUEST_UNIONDOUBLESKILLCARD",
         [](NetCtrl& n) {
             // Six 32-bit arguments with nothing in their types to keep them apart, so the
             // compiler cannot notice a wrong order. The values from -0x10203001 to -0x10203006
             // can: each place has its own low byte, from 0xFF down to 0xFA.
             n.get_MSG_REQUEST_UNIONDOUBLESKILLCARD(-270544897, -270544898, -270544899, -270544900,
                                                    -270544901, -270544902);
         },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_UNIONDOUBLESKILLCARD(o, -270544897, -270544898, -270544899, -270544900,
                                                           -270544901, -270544902);
         }},
        {"get_MSG_REQUEST_UNBINDCOMMANDERCARD",
         [](NetCtrl& n) { n.get_MSG_REQUEST_UNBINDCOMMANDERCARD(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_UNBINDCOMMANDERCARD(o, -270544897); }},
        {"get_MSG_REQUEST_COMMANDERINSERTCMOS",
         [](NetCtrl& n) {
             n.get_MSG_REQUEST_COMMANDERINSERTCMOS(-270544897, -0x102030405060002LL, -270544899, -270544900);
         },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_COMMANDERINSERTCMOS(o, -270544897, -0x102030405060002LL, -270544899,
                                                          -270544900);
         }},
        {"get_MSG_REQUEST_COMMANDERPROPERTYSTONE",
         [](NetCtrl& n) {
             n.get_MSG_REQUEST_COMMANDERPROPERTYSTONE(-270544897, -270544898, -270544899, -270544900,
                                                      -270544901, -270544902);
         },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_COMMANDERPROPERTYSTONE(o, -270544897, -270544898, -270544899,
                                                             -270544900, -270544901, -270544902);
         }},
        {"get_MSG_REQUEST_EXCHANGE_COMMANDERCARD",
         [](NetCtrl& n) { n.get_MSG_REQUEST_EXCHANGE_COMMANDERCARD(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_EXCHANGE_COMMANDERCARD(o, -270544897); }},
        {"get_MSG_REQUEST_EXTRACT_COMMANDERCARD",
         [](NetCtrl& n) { n.get_MSG_REQUEST_EXTRACT_COMMANDERCARD(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_EXTRACT_COMMANDERCARD(o); }},
        {"get_MSG_REQUEST_SET_COMMANDERLOCK",
         [](NetCtrl& n) { n.get_MSG_REQUEST_SET_COMMANDERLOCK(-0x102030405060001LL, -18); },
         [](SendMsg& s, char*& o) {
             // The second argument is -18, or -0x12. As a signed value it fills any wider field
             // with one bits, so a field that was meant to be signed but was filled from an
             // unsigned byte would hold 238 instead.
             return s.get_MSG_REQUEST_SET_COMMANDERLOCK(o, -0x102030405060001LL, -18);
         }},
        {"get_MSG_REQUEST_COMMANDEREDITSHIPTEAM",
         [](NetCtrl& n) {
             n.get_MSG_REQUEST_COMMANDEREDITSHIPTEAM(-0x102030405060001LL, kSlots, -19, -20, -21);
         },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_COMMANDEREDITSHIPTEAM(o, -0x102030405060001LL, kSlots, -19, -20, -21);
         }},
        {"get_MSG_REQUEST_UNIONCOMMANDERCARD",
         [](NetCtrl& n) {
             n.get_MSG_REQUEST_UNIONCOMMANDERCARD(-0x102030405060001LL, -270544898, -270544899, -270544900,
                                                  -270544901, -270544902, -270544903, -270544904, -270544905);
         },
         [](SendMsg& s, char*& o) {
             // Nine arguments, of which just the first is 64 bits wide. The eight after it run
             // from -270544898 to -270544905. One left out by the request would move those behind
             // it, so the record would differ from that point on.
             return s.get_MSG_REQUEST_UNIONCOMMANDERCARD(o, -0x102030405060001LL, -270544898, -270544899,
                                                         -270544900, -270544901, -270544902, -270544903,
                                                         -270544904, -270544905);
         }},
        {"get_MSG_REQUEST_COMMANDERUPGRADE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_COMMANDERUPGRADE(-0x102030405060001LL, 242, kInts); },
         [](SendMsg& s, char*& o) {
             // 242 is 0xF2, place 2, and fits an unsigned byte; in a signed one it would read as
             // -14. The array that follows holds ten ints from 0x21000000 to 0x21000009, again
             // passed without its length.
             return s.get_MSG_REQUEST_COMMANDERUPGRADE(o, -0x102030405060001LL, 242, kInts);
         }},
        {"get_MSG_REQUEST_CONSORTIAINFO", [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIAINFO(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CONSORTIAINFO(o, -270544897); }},
        {"get_MSG_REQUEST_CONSORTIAPROCLAIM",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIAPROCLAIM(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CONSORTIAPROCLAIM(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_CONSORTIATHROWVALUE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIATHROWVALUE(-270544897, -270544898); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_CONSORTIATHROWVALUE(o, -270544897, -270544898);
         }},
        {"get_MSG_REQUEST_CONSORTIASETOFFICIAL",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIASETOFFICIAL(-0x102030405060001LL, -18, -19); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_CONSORTIASETOFFICIAL(o, -0x102030405060001LL, -18, -19);
         }},
        {"get_MSG_REQUEST_CONSORTIAGIVEN",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIAGIVEN(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CONSORTIAGIVEN(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_CONSORTIAAUTHUSER",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIAAUTHUSER(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CONSORTIAAUTHUSER(o, -270544897); }},
        {"get_MSG_REQUEST_CONSORTIATHROWRANK",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIATHROWRANK(-270544897, -270544898); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_CONSORTIATHROWRANK(o, -270544897, -270544898);
         }},
        {"get_MSG_REQUEST_CONSORTIAFIELD", [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIAFIELD(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CONSORTIAFIELD(o); }},
        {"get_MSG_REQUEST_CONSORTIAUPGRADE", [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIAUPGRADE(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CONSORTIAUPGRADE(o); }},
        {"get_MSG_REQUEST_CONSORTIARANK", [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIARANK(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CONSORTIARANK(o, -270544897); }},
        {"get_MSG_REQUEST_CONSORTIAATTACKINFO",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIAATTACKINFO(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CONSORTIAATTACKINFO(o, -270544897); }},
        {"get_MSG_REQUEST_CONSORTIAUPDATAVALUE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIAUPDATAVALUE(-270544897, -270544898); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_CONSORTIAUPDATAVALUE(o, -270544897, -270544898);
         }},
        {"get_MSG_REQUEST_CONSORTIABUYGOODS",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIABUYGOODS(-270544897, -270544898); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CONSORTIABUYGOODS(o, -270544897, -270544898); }},
        {"get_MSG_REQUEST_CONSORTIAUPGRADECANCEL",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIAUPGRADECANCEL(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CONSORTIAUPGRADECANCEL(o); }},
        {"get_MSG_REQUEST_CONSORTIAEVENT",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIAEVENT(-270544897, -270544898); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CONSORTIAEVENT(o, -270544897, -270544898); }},
        {"get_MSG_REQUEST_CREATECONSORTIA",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CREATECONSORTIA(text(1), text(2), 243, -270544900, -270544901); },
         [](SendMsg& s, char*& o) {
             // Two texts stand side by side, 'b' for the first and 'c' for the second, so
             // exchanging them cannot go unnoticed. 243 is 0xF3 for place 3, and the 32-bit
             // numbers go on with 4 and 5.
             return s.get_MSG_REQUEST_CREATECONSORTIA(o, text(1), text(2), 243, -270544900, -270544901);
         }},
        {"get_MSG_REQUEST_EDITCONSORTIA",
         [](NetCtrl& n) { n.get_MSG_REQUEST_EDITCONSORTIA(text(1), 242, -270544899, -270544900); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_EDITCONSORTIA(o, text(1), 242, -270544899, -270544900);
         }},
        {"get_MSG_REQUEST_JOINCONSORTIA",
         [](NetCtrl& n) { n.get_MSG_REQUEST_JOINCONSORTIA(-0x102030405060001LL, text(2)); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_JOINCONSORTIA(o, -0x102030405060001LL, text(2));
         }},
        {"get_MSG_REQUEST_CONSORTIAUPDATEJOBNAME",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIAUPDATEJOBNAME(kJobName); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CONSORTIAUPDATEJOBNAME(o, kJobName); }},
        {"get_MSG_CHAT_MESSAGE",
         [](NetCtrl& n) {
             // The longest mix in the table: three 64-bit ids, two values that fit 16 bits
             // (-0x1204 and -0x1205), one 32-bit number and three texts. The texts are made of
             // 'h', 'i' and 'j' for places 7, 8 and 9, so it is visible which of them went into
             // which field.
             n.get_MSG_CHAT_MESSAGE(-0x102030405060001LL, -0x102030405060002LL, -0x102030405060003LL, -4612,
                                    -4613, -270544902, text(7), text(8), text(9));
         },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_CHAT_MESSAGE(o, -0x102030405060001LL, -0x102030405060002LL,
                                           -0x102030405060003LL, -4612, -4613, -270544902, text(7), text(8),
                                           text(9));
         }},
        {"get_MSG_REQUEST_ADDFRIEND", [](NetCtrl& n) { n.get_MSG_REQUEST_ADDFRIEND(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_ADDFRIEND(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_DELFRIEND",
         [](NetCtrl& n) { n.get_MSG_REQUEST_DELFRIEND(-0x102030405060001LL, -0x102030405060002LL); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_DELFRIEND(o, -0x102030405060001LL, -0x102030405060002LL);
         }},
        {"get_MSG_REQUEST_SENDEMAIL",
         [](NetCtrl& n) { n.get_MSG_REQUEST_SENDEMAIL(-0x102030405060001LL, text(2), text(3)); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_SENDEMAIL(o, -0x102030405060001LL, text(2), text(3));
         }},
        {"get_MSG_REQUEST_EMAILINFO",
         [](NetCtrl& n) { n.get_MSG_REQUEST_EMAILINFO(-0x102030405060001LL, -270544898, -19, -20); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_EMAILINFO(o, -0x102030405060001LL, -270544898, -19, -20);
         }},
        {"get_MSG_REQUEST_DELETEEMAIL",
         [](NetCtrl& n) { n.get_MSG_REQUEST_DELETEEMAIL(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_DELETEEMAIL(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_READEMAIL",
         [](NetCtrl& n) { n.get_MSG_REQUEST_READEMAIL(-0x102030405060001LL, -270544898); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_READEMAIL(o, -0x102030405060001LL, -270544898);
         }},
        {"get_MSG_REQUEST_EMAILGOODS",
         [](NetCtrl& n) { n.get_MSG_REQUEST_EMAILGOODS(-0x102030405060001LL, -270544898); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_EMAILGOODS(o, -0x102030405060001LL, -270544898);
         }},
        {"get_MSG_REQUEST_FRIENDINFO",
         [](NetCtrl& n) { n.get_MSG_REQUEST_FRIENDINFO(-0x102030405060001LL, -0x102030405060002LL); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_FRIENDINFO(o, -0x102030405060001LL, -0x102030405060002LL);
         }},
        {"get_MSG_REQUEST_FRIENDLEVEL", [](NetCtrl& n) { n.get_MSG_REQUEST_FRIENDLEVEL(-270544897, kIds); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_FRIENDLEVEL(o, -270544897, kIds); }},
        {"get_MSG_REQUEST_FRIENDPASSAUTH",
         [](NetCtrl& n) { n.get_MSG_REQUEST_FRIENDPASSAUTH(-0x102030405060001LL, -270544898); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_FRIENDPASSAUTH(o, -0x102030405060001LL, -270544898);
         }},
        {"get_MSG_REQUEST_USERINFO",
         [](NetCtrl& n) {
             // A 32-bit number in place 3 separates the second id from the next, which thus ends
             // in 4. The text closes the list as place 5 and consists of the letter 'f'.
             n.get_MSG_REQUEST_USERINFO(-0x102030405060001LL, -0x102030405060002LL, -270544899,
                                        -0x102030405060004LL, text(5));
         },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_USERINFO(o, -0x102030405060001LL, -0x102030405060002LL, -270544899,
                                               -0x102030405060004LL, text(5));
         }},
        {"get_MSG_REQUEST_LOOKUPUSERINFO",
         [](NetCtrl& n) { n.get_MSG_REQUEST_LOOKUPUSERINFO(-0x102030405060001LL, -0x102030405060002LL); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_LOOKUPUSERINFO(o, -0x102030405060001LL, -0x102030405060002LL);
         }},
        {"get_MSG_REQUEST_FACEBOOKFRIENDLIST",
         [](NetCtrl& n) { n.get_MSG_REQUEST_FACEBOOKFRIENDLIST(kFriends); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_FABCEBOOKFRIENDLIST(o, kFriends); }},
        {"get_MSG_REQUEST_SEARCHFRIEND",
         [](NetCtrl& n) { n.get_MSG_REQUEST_SEARCHFRIEND(-17, text(2), -0x102030405060003LL); },
         [](SendMsg& s, char*& o) {
             // A byte-sized value, a text and a 64-bit id, each of a different kind, so what this
             // row mainly shows is that the values arrive complete: the id must keep its upper
             // half, and -17 its sign.
             return s.get_MSG_REQUEST_SEARCHFRIEND(o, -17, text(2), -0x102030405060003LL);
         }},
        {"get_MSG_REQUEST_ADDFRIENDAUTH", [](NetCtrl& n) { n.get_MSG_REQUEST_ADDFRIENDAUTH(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_ADDFRIENDAUTH(o); }},
        {"get_MSG_REQUEST_FRIEND_INTRODUCE", [](NetCtrl& n) { n.get_MSG_REQUEST_FRIEND_INTRODUCE(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_FRIEND_INTRODUCE(o); }},
        {"get_MSG_REQUEST_LOOTMESSAGE", [](NetCtrl& n) { n.get_MSG_REQUEST_LOOTMESSAGE(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_LOOTMESSAGE(o, -270544897); }},
        {"get_MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER",
         [](NetCtrl& n) { n.get_MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER(-270544897, -270544898); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER(o, -270544897, -270544898);
         }},
        {"get_MSG_REQUEST_CONSORTIAPIRATE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIAPIRATE(-0x102030405060001LL, -270544898); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_CONSORTIAPIRATE(o, -0x102030405060001LL, -270544898);
         }},
        {"get_MSG_REQUEST_CONSORTIAPIRATECHOOSE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIAPIRATECHOOSE(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_CONSORTIAPIRATECHOOSE(o, -0x102030405060001LL);
         }},
        {"get_MSG_REQUEST_CONSORTIA_RECOMMENDATION",
         [](NetCtrl& n) { n.get_MSG_REQUEST_CONSORTIA_RECOMMENDATION(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_CONSORTIA_RECOMMENDATION(o); }},
        {"get_MSG_REQUEST_SEARCH_CONSORTIA", [](NetCtrl& n) { n.get_MSG_REQUEST_SEARCH_CONSORTIA(text(1)); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_SEARCH_CONSORTIA(o, text(1)); }},
        {"get_MSG_REQUEST_RANKCENT", [](NetCtrl& n) { n.get_MSG_REQUEST_RANKCENT(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_RANKCENT(o, -270544897); }},
        {"get_MSG_REQUEST_RANKKILLTOTAL",
         [](NetCtrl& n) { n.get_MSG_REQUEST_RANKKILLTOTAL(-270544897, -0x102030405060002LL); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_RANKKILLTOTAL(o, -270544897, -0x102030405060002LL);
         }},
        {"get_MSG_REQUEST_RANKFIGHT", [](NetCtrl& n) { n.get_MSG_REQUEST_RANKFIGHT(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_RANKFIGHT(o, -270544897); }},
        {"get_MSG_REQUEST_RANKCUP", [](NetCtrl& n) { n.get_MSG_REQUEST_RANKCUP(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_RANKCUP(o, -270544897); }},
        {"get_MSG_REQUEST_RANKMATCH", [](NetCtrl& n) { n.get_MSG_REQUEST_RANKMATCH(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_RANKMATCH(o, -270544897); }},
        {"get_MSG_REQUEST_RANKMATCH_BYMATCHLEV",
         [](NetCtrl& n) { n.get_MSG_REQUEST_RANKMATCH_BYMATCHLEV(-270544897, -18); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_RANKMATCH_BYMATCHLEV(o, -270544897, -18); }},
        {"get_MSG_REQUEST_TRADEGOODS",
         [](NetCtrl& n) {
             n.get_MSG_REQUEST_TRADEGOODS(-270544897, -270544898, -270544899, -270544900, -270544901,
                                          -270544902, -270544903);
         },
         [](SendMsg& s, char*& o) {
             // Seven 32-bit numbers in a row, from -0x10203001 to -0x10203007. As with other long
             // lists of equal types, the compiler accepts any order, and the falling low byte from
             // 0xFF to 0xF9 is what reveals a wrong one.
             return s.get_MSG_REQUEST_TRADEGOODS(o, -270544897, -270544898, -270544899, -270544900,
                                                 -270544901, -270544902, -270544903);
         }},
        {"get_MSG_REQUEST_MYTRADEINFO", [](NetCtrl& n) { n.get_MSG_REQUEST_MYTRADEINFO(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_MYTRADEINFO(o); }},
        {"get_MSG_REQUEST_DELETETRADEGOODS",
         [](NetCtrl& n) { n.get_MSG_REQUEST_DELETETRADEGOODS(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_DELETETRADEGOODS(o, -270544897); }},
        {"get_MSG_REQUEST_TRADEINFO",
         [](NetCtrl& n) { n.get_MSG_REQUEST_TRADEINFO(-270544897, -270544898, -270544899); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_TRADEINFO(o, -270544897, -270544898, -270544899);
         }},
        {"get_MSG_REQUEST_BUYTRADEGOODS",
         [](NetCtrl& n) { n.get_MSG_REQUEST_BUYTRADEGOODS(-0x102030405060001LL, -270544898); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_BUYTRADEGOODS(o, -0x102030405060001LL, -270544898);
         }},
        {"get_MSG_REQUEST_FIELDRESOURCE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_FIELDRESOURCE(-0x102030405060001LL, -0x102030405060002LL); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_FIELDRESOURCE(o, -0x102030405060001LL, -0x102030405060002LL);
         }},
        {"get_MSG_REQUEST_GROWFIELDRESOURCE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_GROWFIELDRESOURCE(-0x102030405060001LL, -270544898); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_GROWFIELDRESOURCE(o, -0x102030405060001LL, -270544898);
         }},
        {"get_MSG_REQUEST_GETFIELDRESOURCE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_GETFIELDRESOURCE(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_GETFIELDRESOURCE(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_DELETEFIELDRESOURCE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_DELETEFIELDRESOURCE(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_DELETEFIELDRESOURCE(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_HELPFIELDCENTERRESOURCE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_HELPFIELDCENTERRESOURCE(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_HELPFIELDCENTERRESOURCE(o, -0x102030405060001LL);
         }},
        {"get_MSG_REQUEST_THIEVEFIELDRESOURCE",
         [](NetCtrl& n) {
             n.get_MSG_REQUEST_THIEVEFIELDRESOURCE(-0x102030405060001LL, -0x102030405060002LL);
         },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_THIEVEFIELDRESOURCE(o, -0x102030405060001LL, -0x102030405060002LL);
         }},
        {"get_MSG_REQUEST_FIELDRESOURCELOG", [](NetCtrl& n) { n.get_MSG_REQUEST_FIELDRESOURCELOG(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_FIELDRESOURCELOG(o); }},
        {"get_MSG_REQUEST_FRIENDFIELDSTATUS",
         [](NetCtrl& n) { n.get_MSG_REQUEST_FRIENDFIELDSTATUS(-270544897, kIds); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_FRIENDFIELDSTATUS(o, -270544897, kIds); }},
        {"get_MSG_REQUEST_SELLPROPS",
         [](NetCtrl& n) { n.get_MSG_REQUEST_SELLPROPS(-270544897, -270544898, -270544899, -270544900); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_SELLPROPS(o, -270544897, -270544898, -270544899, -270544900);
         }},
        {"get_MSG_REQUEST_SENDEMAILBYNAME",
         [](NetCtrl& n) { n.get_MSG_REQUEST_SENDEMAILBYNAME(text(1), text(2), text(3)); },
         [](SendMsg& s, char*& o) {
             // All three arguments are texts, and they have the same length. Just the letters 'b',
             // 'c' and 'd' set them apart, so the order of the fields can be seen from the first
             // byte of each.
             return s.get_MSG_REQUEST_SENDEMAILBYNAME(o, text(1), text(2), text(3));
         }},
        {"get_MSG_REQUEST_CHECKREGISTERNAME",
         [](NetCtrl& n) {
             n.get_MSG_REQUEST_CHECKREGISTERNAME(-0x102030405060001LL, -270544898, text(3), text(4));
         },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_CHECKREGISTERNAME(o, -0x102030405060001LL, -270544898, text(3),
                                                        text(4));
         }},
        {"get_MSG_REQUEST_START_RATING", [](NetCtrl& n) { n.get_MSG_REQUEST_START_RATING(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_START_RATING(o, -270544897); }},
        {"get_MSG_REQUEST_BINDACCOUNTOK", [](NetCtrl& n) { n.get_MSG_REQUEST_BINDACCOUNTOK(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_BINDACCOUNT(o); }},
        {"get_MSG_REQUEST_ACTIVATE_HEADPORTRAIT",
         [](NetCtrl& n) { n.get_MSG_REQUEST_ACTIVATE_HEADPORTRAIT(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_ACTIVATE_HEADPORTRAIT(o); }},
        {"get_MSG_REQUEST_SET_HEADPORTRAIT",
         [](NetCtrl& n) { n.get_MSG_REQUEST_SET_HEADPORTRAIT(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_SET_HEADPORTRAIT(o, -270544897); }},
        {"get_MSG_REQUEST_SIGNIN_INFO", [](NetCtrl& n) { n.get_MSG_REQUEST_SIGNIN_INFO(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_SIGNIN_INFO(o); }},
        {"get_MSG_REQUEST_SIGNIN", [](NetCtrl& n) { n.get_MSG_REQUEST_SIGNIN(241); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_SIGNIN(o, 241); }},
        {"get_MSG_REQUEST_BUYBUILDQUEUE", [](NetCtrl& n) { n.get_MSG_REQUEST_BUYBUILDQUEUE(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_BUYBUILDQUEUE(o); }},
        {"get_MSG_REQUEST_BUY_RESOURCE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_BUY_RESOURCE(-270544897, -270544898, -270544899); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_BUY_RESOURCE(o, -270544897, -270544898, -270544899);
         }},
        {"get_MSG_REQUEST_RECYCLE_COMMANDERCARD",
         [](NetCtrl& n) { n.get_MSG_REQUEST_RECYCLE_COMMANDERCARD(kIds); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_RECYCLE_COMMANDERCARD(o, kIds); }},
        {"get_MSG_REQUEST_MOPUP_ECTYPE",
         [](NetCtrl& n) {
             // The array is in place 4 again, as in the longer ECTYPE row, so -270544900 is passed
             // over and the last two numbers stand for places 5 and 6.
             n.get_MSG_REQUEST_MOPUP_ECTYPE(-270544897, -270544898, -270544899, kIds, -270544901, -270544902);
         },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_MOPUP_ECTYPE(o, -270544897, -270544898, -270544899, kIds, -270544901,
                                                   -270544902);
         }},
        {"get_MSG_REQUEST_RESET_ELITEECTYPE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_RESET_ELITEECTYPE(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_RESET_ELITEECTYPE(o, -270544897); }},
        {"get_MSG_REQUEST_BUY_SP", [](NetCtrl& n) { n.get_MSG_REQUEST_BUY_SP(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_BUY_SP(o); }},
        {"get_MSG_REQUEST_FINDOPPONENT",
         [](NetCtrl& n) { n.get_MSG_REQUEST_FINDOPPONENT(-0x102030405060001LL, -18, -0x102030405060003LL); },
         [](SendMsg& s, char*& o) {
             // A byte-sized -18 lies between two 64-bit ids ending in 1 and 3. Swapping the ids
             // would compile without complaint, and the record would then have the low bytes 0xFF
             // and 0xFD in exchanged positions.
             return s.get_MSG_REQUEST_FINDOPPONENT(o, -0x102030405060001LL, -18, -0x102030405060003LL);
         }},
        {"get_MSG_REQUEST_FIGHTOPPONENT", [](NetCtrl& n) { n.get_MSG_REQUEST_FIGHTOPPONENT(kIds, 242, -19); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_FIGHTOPPONENT(o, kIds, 242, -19); }},
        {"get_MSG_REQUEST_RES_STAR_LIST", [](NetCtrl& n) { n.get_MSG_REQUEST_RES_STAR_LIST(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_RES_STAR_LIST(o, -270544897); }},
        {"get_MSG_REQUEST_RES_STAR_INFO",
         [](NetCtrl& n) { n.get_MSG_REQUEST_RES_STAR_INFO(-0x102030405060001LL); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_RES_STAR_INFO(o, -0x102030405060001LL); }},
        {"get_MSG_REQUEST_COMMANDEREXTRACTSTONE",
         [](NetCtrl& n) { n.get_MSG_REQUEST_COMMANDEREXTRACTSTONE(-0x102030405060001LL, -270544898); },
         [](SendMsg& s, char*& o) {
             return s.get_MSG_REQUEST_COMMANDEREXTRACTSTONE(o, -0x102030405060001LL, -270544898);
         }},
        {"get_MSG_REQUEST_BUYEXPLORENUM", [](NetCtrl& n) { n.get_MSG_REQUEST_BUYEXPLORENUM(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_BUYEXPLORENUM(o); }},
        {"get_MSG_REQUEST_EXPLORE", [](NetCtrl& n) { n.get_MSG_REQUEST_EXPLORE(-270544897, -270544898); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_EXPLORE(o, -270544897, -270544898); }},
        {"get_MSG_REQUEST_LOOTREFRESH", [](NetCtrl& n) { n.get_MSG_REQUEST_LOOTREFRESH(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_LOOTREFRESH(o); }},
        {"get_MSG_REQUEST_EXPLORE_UPDATE", [](NetCtrl& n) { n.get_MSG_REQUEST_EXPLORE_UPDATE(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_EXPLORE_UPDATE(o); }},
        {"get_MSG_REQUEST_VIPDAILYGAIN", [](NetCtrl& n) { n.get_MSG_REQUEST_VIPDAILYGAIN(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_VIPDAILYGAIN(o); }},
        {"get_MSG_REQUEST_SHIPMODELCREATE", [](NetCtrl& n) { n.get_MSG_REQUEST_SHIPMODELCREATE(-270544897); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_SHIPMODELCREATE(o, -270544897); }},
        {"get_MSG_REQUEST_REFRESHING_LEFT_ROB_TIMES",
         [](NetCtrl& n) { n.get_MSG_REQUEST_REFRESHING_LEFT_ROB_TIMES(); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_REFRESHING_LEFT_ROB_TIMES(o); }},
        {"get_MSG_REQUEST_UNIONCRYSTA",
         [](NetCtrl& n) { n.get_MSG_REQUEST_UNIONCRYSTA(-270544897, -270544898); },
         [](SendMsg& s, char*& o) { return s.get_MSG_REQUEST_UNIONCRYSTA(o, -270544897, -270544898); }},
    };
    // Hands out a reference to the one table, so its many std::function objects are not copied. It
    // is const, and the test that walks it can read the rows but not change them.
    return table;
}

// Runs each row of functionCases() and compares the queued record byte for byte with what the
// builder returns for the same arguments. A difference in contents is reported and the loop goes
// on; a wrong number of records or a wrong size ends the test, as the steps after it would have
// nothing sound to compare.
TEST_F(RequestFunctions, EachQueuesOneRecordEqualToItsBuilders) {
    // Has to be set before the first request, because the check for exactly one record would fail
    // on a row that queued another one beside its own. The flag lives in the shared map
    // controller, which TearDown releases.
    GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting = true;  // no extra fleet request
    // One builder object serves all rows, one after the other. The comparison thus assumes that
    // what a builder makes depends on its arguments and not on the calls made before it.
    SendMsg sendMsg;
    for (const FunctionCase& c : functionCases()) {
        // Adds the row's name to failures reported until the end of this pass through the loop.
        // Without it they would all point to the same few lines below.
        SCOPED_TRACE(c.name);
        // Drops the record of the row before, so that the count below must be 1 and index 0 is the
        // record just queued.
        net->clearSendPool();
        c.request(*net);
        ASSERT_EQ(net->getSendPoolSize(), 1u);
        // Starts as null so that a builder which makes nothing leaves a pointer that can still be
        // given to delete[].
        char* out = nullptr;
        const int size = c.builder(sendMsg, out);
        // Takes the buffer over before any further check. A failing ASSERT returns from the
        // function at once, and the buffer is freed then too. The array form of unique_ptr is
        // needed because it ends in delete[].
        std::unique_ptr<char[]> owned(out);
        // Comes before the cast to size_t below, which would turn a negative result into a huge
        // number.
        ASSERT_GT(size, 0);
        const std::vector<char> rec = net->peekSendData(0);
        // Equal sizes are a condition for the next step: memcmp reads rec.size() bytes from both
        // sides, and with a longer queued record it would run past the end of the builder's
        // buffer.
        ASSERT_EQ(rec.size(), static_cast<size_t>(size));
        // Compares the whole record, with the size and id at its start as well as the arguments.
        // It is an EXPECT, so the remaining rows still run after a difference.
        EXPECT_EQ(std::memcmp(rec.data(), out, rec.size()), 0);
    }
}

// Sets two kinds of id apart, neither of which puts a record in the queue. For 1055 just the
// general error is logged; 42 also brings the message that there is no such request type. The
// second message is thus the sign of an unknown id, and the first one of an id for which nothing
// was built.
TEST_F(RequestFunctions, ByIdQueuesNothingForIdsThatBuildNothing) {
    // Empties the log so that the checks below see just what this call writes.
    engine::Log::clear();
    net->sendMsgWithMsgId(1055);
    EXPECT_EQ(net->getSendPoolSize(), 0u);
    EXPECT_TRUE(engine::Log::has("NetCtrl::sendMsgWithMsgId() Error! msgIndex=1055"));
    // Searches for a fragment without the marks around it and without the id, so the check would
    // fail whatever number the message had been logged with.
    EXPECT_FALSE(engine::Log::contains("not exist request msg type"));

    // Cleared again between the two ids. The pool is not cleared, so the size check after the
    // second call covers both of them: had either queued something, it would not be 0.
    engine::Log::clear();
    net->sendMsgWithMsgId(42);
    EXPECT_EQ(net->getSendPoolSize(), 0u);
    EXPECT_TRUE(engine::Log::has("NetCtrl::sendMsgWithMsgId() Error! msgIndex=42"));
    // Unlike the fragment search above, this gives the full text with the id at the end, so it
    // also checks that the number logged is the one that was asked for.
    EXPECT_TRUE(
        engine::Log::has("!!==============not exist request msg type ========================!!, 42"));
}

// Queues the same message in two ways, once through the named request with arguments and once by
// its id alone, and expects two identical records.
TEST_F(RequestFunctions, AddPackIgnoresItsArgumentsAndSendsTheHeadOnlyRecord) {
    // 7, 8 and 9 are non-zero and differ from each other, so if one of them did get into the
    // record, the two records could not be equal.
    net->get_MSG_REQUEST_ADDPACK(7, 8, 9);
    net->sendMsgWithMsgId(1057);
    const auto recs = queued();
    // An ASSERT, because the lines below index both records and must not run with fewer.
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0], recs[1]);
    // The bytes are 4, 0, 33, 4. The first two, low byte first, give 4, which is the length of the
    // record itself. The other two are the id: 1057 is 0x0421, so 0x21 = 33 comes first and then
    // 4. The parentheses around the vector are needed because the macro would otherwise take the
    // commas inside the braces as separators between its own arguments.
    EXPECT_EQ(recs[0],
              (std::vector<char>{4, 0, static_cast<char>(1057 & 0xFF), static_cast<char>(1057 >> 8)}));
}

// Checks both effects of a single call: the value stored locally and the record queued with it. No
// reply is fed in at any point, so a stored 105 can have come from the request alone.
TEST_F(RequestFunctions, SetLeadNumStoresTheProgressBeforeAnyReply) {
    net->get_MSG_REQUEST_SETLEADNUM(105);
    // Copied into a plain int32_t first, so the comparison works on an ordinary local variable
    // whatever type the field has.
    const int32_t guide = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->guide;
    EXPECT_EQ(guide, 105);
    const auto recs = queued();
    ASSERT_EQ(recs.size(), 1u);
    // Four bytes of head and four for the number. This has to hold before the next lines, since
    // idOf reads bytes 2 and 3 and the copy below reads bytes 4 to 7.
    ASSERT_EQ(recs[0].size(), 8u);
    // 1913 is 0x0779, so byte 2 holds 0x79 = 121 and byte 3 holds 7: 121 + 7 * 256 = 1913.
    EXPECT_EQ(idOf(recs[0]), 1913);
    int32_t sent;
    // Copies the number out from behind the four-byte head. memcpy works for any address, whereas
    // reading the char buffer through an int32_t pointer would break the language's aliasing
    // rules. The bytes are taken in the order of the machine running the test.
    std::memcpy(&sent, recs[0].data() + 4, 4);
    EXPECT_EQ(sent, 105);
}

// Fixes how a peek answers for an index with no record: with an empty vector. A real record cannot
// be mistaken for that, since even one without arguments has its four bytes of head.
TEST_F(RequestFunctions, PeekOutsideTheQueueIsEmpty) {
    // Index 0 of an empty queue, the lowest index that can be out of range. It counts on SetUp
    // having cleared the pool.
    EXPECT_TRUE(net->peekSendData(0).empty());
    net->get_MSG_REQUEST_SHOPLIST();
    // The same index now gives a record, so the empty answer before depended on the state of the
    // queue and not on the index. SHOPLIST takes no arguments, so its record is just the head.
    EXPECT_EQ(net->peekSendData(0).size(), 4u);
    // One past the last record, the nearest index that must still be refused; a bounds check that
    // let the size itself through would fail here.
    EXPECT_TRUE(net->peekSendData(1).empty());
}

}  // namespace
