// Technology dialog tests: the HUD fixture with tests/fixtures/science/pack
// over the assets, the project's string file, the atlas lists' frames, a
// technology centre of level 2 and resources to spare; helpers that open the
// dialog, reach its cells and the panel, and stamp research queue entries.
#pragma once

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "Main/HudTestSupport.h"
#include "MainViewCtrl.h"
#include "Platform/AudioPlayer.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/ShipRD/SScienceDialog.h"
#include "UI/ShipRD/SScienceItem.h"
#include "UI/ShipRD/SSciencePage.h"
#include "UI/ShipRD/ScienceInfo.h"
#include "engine/Files.h"
#include "engine/LabelTTF.h"

namespace sciencetest {

// The returned path has no slash at its end, so callers append parts that begin with one. It
// climbs two folders from the fixtures directory, which therefore has to stay two levels below the
// folder that holds assets.
inline std::string assets() {
    return std::string(VOSTREL_FIXTURES) + "/../../assets";
}

// A fixture derived from this one runs ScienceTest::SetUp before its own steps and
// ScienceTest::TearDown after them, as ScienceServerTest does, because scene and hub have to be
// ready before it adds anything to them.
class ScienceTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        // Comes first because the lines below already use the scene, the pack and the controllers
        // of the HUD fixture.
        HudTest::SetUp();
        // The root view under the HUD: the common message box lives on it.
        scene->addChild(MainViewCtrl::shareMainViewCtrl(), -1);
        std::map<std::string, std::string> over;
        // Keyed by the first member of the pair, so if a name came twice the later content would
        // replace the earlier one.
        for (const auto& f : packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/science/pack"))
            over[f.first] = f.second;
        installPack(over);
        useStrings(packfixture::readFile(assets() + "/xml_en/Localized_en"));
        engine::Files& files = engine::Files::get();
        // The pictures of the technology layouts (the frames of the dialog
        // frames keep the sizes the dialog fixture gives them).
        for (const char* f : {"science_tab_01.png", "science_tab_02.png"}) hudtest::addFrame(f, 130, 96);
        for (const char* f :
             {"ScienceTip_01.png", "ScienceTip_02.png", "ScienceTip_03.png", "ScienceTip_04.png",
              "ScienceTip_05.png", "ScienceTip_06.png", "science_hint.png", "science_arrow.png",
              "science_time_icon.png", "resource_he3.png", "resource_metal.png"})
            hudtest::addFrame(f, 30, 30);
        hudtest::addFrame("science_research_mark.png", 60, 60);
        hudtest::addFrame("science_line_h.png", 40, 6);
        hudtest::addFrame("science_line_v.png", 6, 50);
        hudtest::addFrame("science_cell_bg.png", 103, 150);
        hudtest::addFrame("science_guide_arrow.png", 40, 48);
        for (const char* f :
             {"science_icon_building.png", "science_icon_defence.png", "science_icon_weapon.png"})
            hudtest::addFrame(f, 80, 80);
        for (const char* f : {"btn_green.png", "btn_common_blue.png", "btn_gray.png", "btn_msgbox.png",
                              "btn_orange.png", "btn_below.png"})
            hudtest::addFrame(f, 160, 56);
        // The list goes into a subfolder, which is created beforehand. The call does nothing if
        // the folder is left from an earlier test.
        std::filesystem::create_directories(files.writablePath() + "Audio");
        packfixture::writeFile(files.writablePath() + "Audio/audio_info.plist",
                               packfixture::readFile(assets() + "/Audio/audio_info.plist"));
        // Placed after the list is written, so that a sound played later in the test finds the
        // file already there.
        AudioPlayer::destory();
        // A single building of type 9 at level 2, the technology centre; setBuildings gives it
        // index 1.
        setBuildings({{9, 2}});
        setResources(123456, 100000, 100000);
        // Drops what the set-up itself logged, so a test that looks at the log sees its own
        // messages.
        engine::Log::clear();
    }
    void TearDown() override {
        // The message boxes go while the HUD and the root view still exist, since the common box
        // lives on that view. The root view is released last, after the HUD fixture has been torn
        // down.
        SCommonMsgBox::releaseSingleton();
        SUseMoneyBox::releaseInstance();
        SBuyResourceBox::releaseInstance();
        HudTest::TearDown();
        MainViewCtrl::releaseMainViewCtrl();
    }

    // The string file the client reads, then a fresh table.
    static void useStrings(const std::string& text) {
        packfixture::writeFile(engine::Files::get().writablePath() + "Localized_en", text);
        // The looked-up text is thrown away; the call is made for its last argument, which has the
        // table read again from the file just written. Without it, strings loaded earlier would
        // stay in use.
        CCLocalizedString("SScienceDialog_Title", "", true);
    }

    // Buildings (type, level), indexes from 1.
    void setBuildings(const std::vector<std::pair<int, int>>& buildings) {
        MSG_RESP_BUILDINFO record;
        // Zeroes the entries past count as well, so no stray stack bytes reach the controller.
        std::memset(&record, 0, sizeof(record));
        record.count = static_cast<int32_t>(buildings.size());
        for (size_t i = 0; i < buildings.size(); ++i) {
            record.entries[i].type = static_cast<uint8_t>(buildings[i].first);
            record.entries[i].level = static_cast<int8_t>(buildings[i].second);
            // Indexes follow the order of the list: {{9, 2}} fills entry 0 with type 9, level 2
            // and index 1.
            record.entries[i].index = static_cast<uint16_t>(i + 1);
        }
        hub->GetBulidInfoCtrl()->SetBuildInfo(&record);
    }
    // Researched technologies (id, level).
    void setTechs(const std::vector<std::pair<int, int>>& techs) {
        // Writes straight into the controller's own record instead of sending a reply through it.
        // Entries past the new count keep their old values, so techCount alone marks where the
        // list ends; an empty list just sets it to 0.
        CLIENT_TECHINFO* info = hub->GetTechInfoCtrl()->getTechInfo();
        info->techCount = static_cast<int32_t>(techs.size());
        for (size_t i = 0; i < techs.size(); ++i) {
            info->techs[i].techId = static_cast<int16_t>(techs[i].first);
            info->techs[i].level = static_cast<int16_t>(techs[i].second);
        }
    }
    // A research reply as the controller takes it: queued and stamped now.
    void startResearch(int techId, int seconds) {
        // Twelve bytes with the technology at offset 4 and the seconds at offset 8.
        // startResearch(106, 300) carries the same two values as the 1210 answer in
        // ScienceServerTest, but needs no connection.
        hudtest::Rec r(1210, 12);
        r.i32(4, techId).i32(8, seconds);
        // A failed ASSERT leaves this helper and not the calling test, which runs on although it
        // is already marked as failed.
        ASSERT_TRUE(hub->GetTechInfoCtrl()->do_MSG_RESP_CREATETECH(
            reinterpret_cast<const unsigned char*>(r.b.data()), static_cast<int>(r.b.size())));
    }

    // Gives the dialog a second to open before asking for it. The result is null when the current
    // dialog is of another type, so callers check it first.
    SScienceDialog* open(int tab) {
        hud->showScienceDlgByType(tab);
        stepFor(1.f);
        return dynamic_cast<SScienceDialog*>(hud->getCurrentDialog());
    }
    // Null when the page has no list, when no button carries the tag, or when that button is not
    // an SScienceItem.
    static SScienceItem* cell(SScienceDialog* d, int page, int tag) {
        SScale9ButtonList* list = d->getContentList(d->getPage(page));
        return list ? dynamic_cast<SScienceItem*>(list->GetButtonByTag(tag)) : nullptr;
    }
    static engine::Node* line(SScienceDialog* d, int page, int tag) {
        SSciencePage* p = d->getPage(page);
        engine::Node* lines = p ? p->getConnectorNode() : nullptr;
        return lines ? lines->getChildByTag(tag) : nullptr;
    }
    // The markers are children of the tab's button, told apart by tag: 2 shows a running research
    // and 3 an available update.
    static engine::Node* marker(SScienceDialog* d, int tab, int which) {
        SScale9ToggleButton* b = d->getTabButton(tab);
        return b ? b->getChildByTag(which) : nullptr;
    }
    static std::string markerText(SScienceDialog* d, int tab) {
        engine::Node* m = marker(d, tab, 2);
        auto* label = m ? dynamic_cast<engine::LabelTTF*>(LayoutManager::GetChildByID("1/1", m)) : nullptr;
        return label ? label->getString() : "<none>";
    }
    static std::string text(engine::LabelTTF* label) { return label ? label->getString() : "<none>"; }
    // Taps a cell and lets the panel open.
    ScienceInfo* tapCell(SScienceDialog* d, int page, int tag) {
        SScienceItem* c = cell(d, page, tag);
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded with EXPECT and the null return is written out below.
        EXPECT_NE(c, nullptr);
        if (c == nullptr) return nullptr;
        EXPECT_TRUE(layouttouch::tapNode(c));
        stepFor(0.5f);
        return d->getScienceInfo();
    }
    // The path counts from the panel's content node, not from the dialog. ScienceServerTest uses
    // "10" to start a research, "11" to cancel it and "12" to speed it up.
    static bool tapPanel(ScienceInfo* info, const char* path) {
        return layouttouch::tap(info->getContentNode(), path);
    }
};

}  // namespace sciencetest
