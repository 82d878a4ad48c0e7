// Model viewer and info box tests: the HUD test pack over the assets (the
// research chain 1001 -> 1002 -> 1003 with its parts and sources) with
// tests/fixtures/shiprdviewer/pack over it and shop prices on a few props,
// the project's strings, the root's atlas frames, the sound list, the root
// view for toasts and message boxes, and helpers for the research centre,
// fragments, resources and the 3051 reply.
#pragma once

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "Main/HudTestSupport.h"
#include "MainViewCtrl.h"
#include "Platform/AudioPlayer.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SItemInfoBox.h"
#include "engine/AudioRecorder.h"
#include "engine/LabelTTF.h"
#include "support/RootFrames.h"

namespace viewertest {

class ViewerTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        scene->addChild(MainViewCtrl::shareMainViewCtrl(), -1);  // toasts and boxes live there
        const std::string assets = std::string(VOSTREL_FIXTURES) + "/../../assets/";
        std::map<std::string, std::string> pack =
            packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/shiprdviewer/pack");
        std::string props = packfixture::readFile(assets + "xml/base/Props.xml");
        // The fragment of the Corvette blueprint in the badge shop, the laser in
        // the honour shop and its fragment in the badge shop.
        addAfter(props, "PropsId=\"3111\"", " BuyBadge=\"4\"");
        addAfter(props, "PropsId=\"3201\"", " BuyBadge=\"0\" BuyHonor=\"6\"");
        addAfter(props, "PropsId=\"3211\"", " BuyBadge=\"2\"");
        pack["xml/base/Props.xml"] = props;
        pack["xml/base/Building.xml"] = packfixture::readFile(assets + "xml/base/Building.xml");
        installPack(pack);
        hub->initMesageFunc();  // the controllers observe their records, as after start-up
        packfixture::writeFile(engine::Files::get().writablePath() + "Localized_en",
                               packfixture::readFile(assets + "xml_en/Localized_en"));
        CCLocalizedString("ShipBlueprintModelViewer_6", "", true);
        rootframes::addAtlasFrames();
        engine::Files& files = engine::Files::get();
        std::filesystem::create_directories(files.writablePath() + "Audio");
        packfixture::writeFile(files.writablePath() + "Audio/audio_info.plist",
                               packfixture::readFile(assets + "Audio/audio_info.plist"));
        AudioPlayer::destory();
        engine::AudioRecorder::get().clearCalls();
        engine::Log::clear();
    }
    // Inserts `extra` after the first `anchor` of the text.
    static void addAfter(std::string& text, const std::string& anchor, const std::string& extra) {
        const size_t at = text.find(anchor);
        ASSERT_NE(at, std::string::npos) << anchor;
        text.insert(at + anchor.size(), extra);
    }
    void TearDown() override {
        SBuyResourceBox::releaseInstance();
        SItemInfoBox::releaseInstance();
        SCommonMsgBox::releaseSingleton();
        HudTest::TearDown();
    }

    // The research centre (type 10) at a level, with the ship factory at level 1
    // when `factory`; -1 leaves the player without the centre.
    void setResearchCentre(int level, bool factory = true) {
        MSG_RESP_BUILDINFO record;
        std::memset(&record, 0, sizeof(record));
        int n = 0;
        auto add = [&](int type, int lv) {
            record.entries[n].type = static_cast<uint8_t>(type);
            record.entries[n].level = static_cast<int8_t>(lv);
            record.entries[n].index = static_cast<uint16_t>(n + 1);
            ++n;
        };
        if (level >= 0) add(10, level);
        if (factory) add(7, 1);
        record.count = n;
        hub->GetBulidInfoCtrl()->SetBuildInfo(&record);
    }
    void own(int propsId, int count) { hub->GetPropsInfoCtrl()->AddPropsCount(propsId, count, 0); }
    // Every fragment the Corvette (1001) needs: blueprint 10, laser 5, cannon 5, plate 3, engine 2.
    void ownCorvetteFragments() {
        own(3111, 10);
        own(3211, 5);
        own(3212, 5);
        own(3213, 3);
        own(3214, 2);
    }
    // The reply to a research: the blueprint and the status.
    static void postResearched(int blueprintId, int status, size_t size = 18) {
        hudtest::Rec r(3051, size);
        if (size >= 8) r.i32(4, blueprintId);
        if (size >= 18) r.put(16, static_cast<uint64_t>(status), 2);
        hudtest::post(3051, r.b);
    }
    static std::string text(const engine::LabelTTF* label) {
        return label ? label->getString() : std::string("<none>");
    }
    static std::string localized(const char* key) { return CCLocalizedString(key, key); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
};

}  // namespace viewertest
