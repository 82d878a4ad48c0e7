// The ordinary mail page loading a long mailbox: 300 mails become rows (all
// built in one step, each loading the project's own "EmailCommonItem.xml"
// and drawn when it shows), from the page's rebuild until every row exists and
// the mails are marked read. The reference is the same page loading 30 mails
// in the same run: the counter "x_per_row" is the cost of a row in the long
// mailbox over its cost in the short one (rows outside the list's shown part
// load and fill nothing, so it should stay near 1). And the frames a
// rebuild of 1,000 mails takes until the list is complete.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/FileInfo.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Mail/EmailCommonPage.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"

namespace {

std::string readSource(const std::string& relative) {
    std::string path = __FILE__;
    path = path.substr(0, path.rfind('/')) + "/../" + relative;
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void addFrame(const std::string& name, int w, int h) {
    engine::Texture* texture = engine::Texture::create(name, w, h);
    engine::FrameStore::get().addFrame(engine::SpriteFrame::create(texture), name);
}

engine::Scene* setUp() {
    static engine::Scene* scene = nullptr;
    if (scene) return scene;
    engine::Stage::get();
    engine::Log::setDebugEnabled(false);
    engine::Files& files = engine::Files::get();
    files.resetForTest();
    files.setSearchPaths({files.writablePath()});
    std::vector<std::pair<std::string, std::string>> entries;
    for (const char* name :
         {"EmailCommonPage.xml", "EmailCommonItem.xml", "EmailPropsItem.xml", "SIconItem.xml"})
        entries.push_back(
            {std::string("xml/UI/Dialog/") + name, readSource(std::string("assets/xml/UI/Dialog/") + name)});
    entries.push_back({"xml/UI/Dialog/Common/SPopupDialog2.xml",
                       readSource("assets/xml/UI/Dialog/Common/SPopupDialog2.xml")});
    const std::string pack = FileInfo::writePack(entries);
    FILE* f = std::fopen((files.writablePath() + "PackFile_en.pak").c_str(), "wb");
    std::fwrite(pack.data(), 1, pack.size(), f);
    std::fclose(f);
    SourceCtrl::shareSourceCtrl();
    for (const char* frame : {"list_bg.png", "mail_item_system.png", "mail_item_player.png", "corp_1.png",
                              "btn_orange.png", "btn_green.png", "btn_common_blue.png", "btn_gray.png",
                              "NullFrame.png", "icon_close.png", "popup_dlg_bg.png", "popup_dlg_smallbg.png"})
        addFrame(frame, 120, 60);
    PlayerInfoCtrl::sharePlayerInfoCtrl()->initMesageFunc();
    scene = engine::Scene::create();
    scene->retain();
    engine::Stage::get().runScene(scene);
    return scene;
}

// The whole mail list (1609) of `mails` player mails, bodies stored.
void storeMails(int mails) {
    FriendInfoCtrl* friends = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl();
    friends->ClearEmailData();
    std::vector<MSG_RESP_EMAILINFO_TEMP> headers;
    for (int i = 0; i < mails; ++i) {
        MSG_RESP_EMAILINFO_TEMP h;
        std::memset(&h, 0, sizeof(h));
        std::snprintf(h.senderAccount, sizeof(h.senderAccount), "pilot%d", i);
        std::snprintf(h.senderName, sizeof(h.senderName), "Pilot %d", i);
        h.mailId = 1000 + i;
        h.sendTime = 1798000000 - i;
        h.senderGuid = 10 + i;
        headers.push_back(h);
    }
    // Pages of nine, as the server sends them.
    for (size_t at = 0; at < headers.size() || at == 0; at += 9) {
        const size_t n = std::min<size_t>(9, headers.size() - at);
        std::vector<unsigned char> rec(12 + n * sizeof(MSG_RESP_EMAILINFO_TEMP), 0);
        const uint16_t length = static_cast<uint16_t>(rec.size()), id = 1609;
        const int16_t count = static_cast<int16_t>(n), total = static_cast<int16_t>(headers.size());
        const int32_t filter = -1;
        std::memcpy(&rec[0], &length, 2);
        std::memcpy(&rec[2], &id, 2);
        std::memcpy(&rec[4], &count, 2);
        std::memcpy(&rec[6], &total, 2);
        std::memcpy(&rec[8], &filter, 4);
        if (n) std::memcpy(&rec[12], &headers[at], n * sizeof(MSG_RESP_EMAILINFO_TEMP));
        engine::Notifier::get().post(
            "1609", SMessage::createWithData(1609, rec.data(), static_cast<int>(rec.size())));
        if (headers.empty()) break;
    }
    for (const auto& h : headers) {
        MSG_RESP_READEMAIL body;
        body.mailId = h.mailId;
        std::snprintf(body.text, sizeof(body.text), "Meet at the gate, pilot.");
        engine::Notifier::get().post("1612", SMessage::createWithData(1612, &body, sizeof(body)));
    }
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Seconds of the thread's CPU from the page's rebuild until every row of
// `mails` exists, and the frames it took.
double loadSeconds(int mails, int* framesTaken = nullptr) {
    engine::Scene* scene = setUp();
    storeMails(mails);
    EmailCommonPage* page = EmailCommonPage::create(-75);
    page->setContentSize(engine::Size2(900, 530));
    scene->addChild(page);
    engine::Stage::get().step(1.0 / 60.0);  // loads the layout
    page->SetDelayUpdateUI(false);
    const double start = cpuSeconds();
    page->UpdateUI();
    int frames = 0;
    for (; !page->isListComplete() && frames < mails + 10; ++frames) engine::Stage::get().step(1.0 / 60.0);
    if (framesTaken) *framesTaken = frames;
    const double seconds = cpuSeconds() - start;
    page->removeFromParentAndCleanup(true);
    engine::ReleasePool::drain();
    NetCtrl::shareNetCtrl()->clearSendPool();
    return seconds;
}

constexpr int kLong = 300;
constexpr int kShort = 30;

void BM_MailPageOf300Mails(benchmark::State& state) {
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        total += loadSeconds(kLong);
        ++runs;
    }
    double reference = 0;
    for (int64_t i = 0; i < runs; ++i) reference += loadSeconds(kShort);
    state.counters["x_per_row"] = reference > 0 ? (total / kLong) / (reference / kShort) : 0;
}
BENCHMARK(BM_MailPageOf300Mails)->Unit(benchmark::kMillisecond);

// A rebuild of 1,000 mails, as a new mail makes it once the store is whole
// again: the frames until the list is complete ("frames") and their time.
void BM_MailPageOf1000Mails(benchmark::State& state) {
    int frames = 0;
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        total += loadSeconds(1000, &frames);
        ++runs;
    }
    state.counters["frames"] = frames;
    state.counters["ms_rebuild"] = runs > 0 ? total / static_cast<double>(runs) * 1e3 : 0;
}
BENCHMARK(BM_MailPageOf1000Mails)->Unit(benchmark::kMillisecond);

}  // namespace
