// HUD control tests: the dialog test pack (assets and tests/fixtures/dialog)
// with tests/fixtures/hud/pack over it (the store's caps, test layouts), the
// custom controls registered, the HUD's frames registered, a fresh player
// hub and connection, and record builders.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Dialog/DialogTestSupport.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Main/CustomControlTable.h"
#include "engine/Notifier.h"
#include "engine/TouchInjector.h"
#include "support/LayoutTouch.h"
#include "support/RecordBuilder.h"
#include "support/SendQueue.h"

namespace hudtest {

using dialogtest::addFrame;

using Rec = testsupport::BasicRec<char>;

// Posts the bytes under an id, as the connection or the hub does.
inline void post(int id, const std::vector<char>& bytes) {
    // An empty vector is sent as a null pointer with length 0, the form of a message without
    // payload. Receivers must check the length before they read.
    SMessage* m = SMessage::createWithData(id, bytes.empty() ? nullptr : bytes.data(), static_cast<int>(bytes.size()));
    // Observers are registered under the id written in decimal. Delivery happens inside this call,
    // so a test can check the result on the next line without running a frame.
    engine::Notifier::get().post(std::to_string(id), m);
}

// Gives the frame name a sprite shows, since the texture key holds it. A null sprite or one
// without a texture gives an empty string, so the result of a failed cast can be passed straight
// in.
inline std::string frameOf(const engine::Sprite* sprite) {
    return sprite && sprite->getTexture() ? sprite->getTexture()->getKey() : std::string();
}

// Builds the world a HUD control needs: resource files on disk, registered controls and frames,
// and new controllers for the player, the network and the galaxy map. Tests put their data into
// the hub, post a message, and inspect the control or the records it queued. Subclasses call
// SetUp() here before their own steps and TearDown() after them, because hub and net are valid
// only between the two.
class HudTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The files must be in place before anything reads a layout or a table.
        installPack({});
        packfixture::writeFile(engine::Files::get().writablePath() + "Localized_en",
                               packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/hud/Localized_en"));
        CCLocalizedString("VIPUI_10", "", true);
        RegisterCustomControl();
        // NullFrame.png and SmallCommandRandom.png belong here because the head panel falls back
        // to them, for an unknown head kind and before a portrait is chosen.
        for (const char* f : {"mainui_icon_money.png", "mainui_icon_he3.png", "mainui_icon_metal.png",
                              "mainui_add.png", "NullFrame.png", "SmallCommandRandom.png", "icon_close.png",
                              "image_48.png", "instance_iconx.png"})
            addFrame(f, 40, 40);
        for (const char* f : {"mainui_bar_money.png", "mainui_bar_he3.png", "mainui_bar_metal.png",
                              "mainui_bar_bg.png"})
            addFrame(f, 150, 12);
        addFrame("mainui_res_board.png", 110, 64);
        addFrame("mainui_res_board_add.png", 40, 40);
        addFrame("resource_bg.png", 160, 40);
        // Released first so that the next call creates a new hub; otherwise amounts and buildings
        // from an earlier test could remain.
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        hub->getPlayerRoleInfo()->consortiaId = -1;
        net = NetCtrl::shareNetCtrl();
        GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting = false;
        // Cleared as the last step, so a log line found by a test was not written during this
        // setup.
        engine::Log::clear();
    }
    // The assets, the dialog and the HUD fixtures, with `replaced` over them.
    static void installPack(const std::map<std::string, std::string>& replaced) {
        const std::string fixtures = VOSTREL_FIXTURES;
        // Later writes win in this map: the assets come first, then the dialog fixtures, then the
        // HUD fixtures, and finally the caller's own files. The order of the two directories below
        // therefore matters.
        std::map<std::string, std::string> pack = packfixture::assetFiles(false);
        for (const char* dir : {"/dialog/pack", "/hud/pack"})
            for (const auto& f : packfixture::filesBelow(fixtures + dir)) pack[f.first] = f.second;
        for (const auto& r : replaced) pack[r.first] = r.second;
        packfixture::writePack(pack);
        // The source controller is created anew after the files are written, and the layout cache
        // is emptied, so that nothing read from an earlier pack is used again. A test that
        // replaces a file must do so before it opens its dialog.
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager::shareLayoutManager()->Removecache();
    }
    void TearDown() override {
        // Ends any injected touch before the nodes it may be on are torn down.
        engine::TouchInjector::get().resetForTest();
        DialogTest::TearDown();
        // From here on hub and net point to released objects; SetUp() fetches both again.
        NetCtrl::releaseNetCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        GalaxyMapCtrl::releaseGalaxyMapCtrl();
    }

    static void stepFor(float seconds) { engine::Stage::get().stepFor(seconds); }
    static void tapNode(const engine::Node* node) { layouttouch::tapNode(node); }

    // The store (building type 4) at a level; -1 leaves the player without one.
    void setStore(int level) {
        MSG_RESP_BUILDINFO record;
        // The zeroed record already says that there are no buildings, which is all that level -1
        // needs.
        std::memset(&record, 0, sizeof(record));
        if (level >= 0) {
            record.count = 1;
            record.entries[0].type = 4;
            // The field is a signed byte, so levels up to 127 fit.
            record.entries[0].level = static_cast<int8_t>(level);
            record.entries[0].index = 1;
        }
        hub->GetBulidInfoCtrl()->SetBuildInfo(&record);
    }
    // Writes the hub's record in place and posts nothing. A control on the stage keeps its old
    // amounts until a message makes it look again, which lets tests separate the change from the
    // notice.
    void setResources(int money, int helium, int metal) {
        MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
        res->gold = money;
        res->helium = helium;
        res->metal = metal;
    }

    std::vector<std::vector<char>> queued() const { return sendqueue::queued(net); }
    static int idOf(const std::vector<char>& rec) { return sendqueue::idOf(rec); }
    template <typename T>
    static T fieldAt(const std::vector<char>& rec, size_t offset) {
        // The offset counts bytes from the start of the whole record; the tests find the first
        // field after the id at 4.
        return sendqueue::fieldAt<T>(rec, offset);
    }
    // Returns copies taken at this moment: records sent later need a new call. Reading does not
    // empty the queue, so counts add up over a test.
    std::vector<std::vector<char>> queuedWithId(int id) const {
        std::vector<std::vector<char>> out;
        for (const auto& r : queued())
            if (idOf(r) == id) out.push_back(r);
        return out;
    }

    PlayerInfoCtrl* hub = nullptr;
    NetCtrl* net = nullptr;
};

}  // namespace hudtest
