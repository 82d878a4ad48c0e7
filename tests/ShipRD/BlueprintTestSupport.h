// Blueprint catalogue tests: the HUD test pack (the assets with the dialog
// and HUD fixtures), the row and tab pictures registered, a fresh ship
// controller, and helpers to open the catalogue and reach its rows.
#pragma once

#include <string>
#include <vector>

#include "Common/Controls/SScale9ButtonList.h"
#include "Main/HudTestSupport.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/ShipRD/BlueprintUI.h"
#include "UI/ShipRD/SBlueUIItemBase.h"
#include "UI/ShipRD/SShipBlueUIItem.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/Clock.h"
#include "support/BoxPlacement.h"

namespace blueprinttest {

// Shared fixture for the catalogue tests. A test calls open() to get the dialog, rowsOf() to get
// its rows, then tapIn(), shows() and labelIn() on one row. runUpgrade() writes upgrade state
// straight into the ship controller, while the post helpers feed in server replies as raw records.
class BlueprintTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the steps below use the hub it provides.
        HudTest::SetUp();
        for (const char* f : {"list_bg.png", "btn_common.png", "mail_tab_01.png", "mail_tab_02.png",
                              "ship_lancer.png", "ship_warden.png", "Props3501.png", "Props3502.png"})
            hudtest::addFrame(f, 40, 40);
        ships = hub->GetShipInfoCtrl();
        // The project's strings, then the HUD fixture's.
        const std::string strings = engine::Files::get().writablePath() + "Localized_en";
        packfixture::writeFile(
            strings, packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/xml_en/Localized_en") +
                         "\n" + packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/hud/Localized_en"));
        CCLocalizedString("VIPUI_10", "", true);
        hub->getPlayerResourceInfo()->credits = 100;
    }
    void TearDown() override {
        // Both boxes are held as singletons, so one left open by a test would still be there for
        // the next. They go before the base tears down the rest.
        SUseMoneyBox::releaseInstance();
        SCommonMsgBox::releaseSingleton();
        HudTest::TearDown();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    BlueprintUI* open(BlueprintUI::BlueType type = BlueprintUI::kShipBody) {
        BlueprintUI::show(type, 0);
        frames(5);
        // A missing dialog and one of another class both come out null here. The EXPECT records
        // the failure without stopping the test, so callers must check the pointer before using
        // it.
        BlueprintUI* dialog = dynamic_cast<BlueprintUI*>(hud->getCurrentDialog());
        EXPECT_NE(dialog, nullptr);
        if (dialog) boxplacement::expectPlaced(dialog, "BlueprintUI");
        return dialog;
    }
    // A null dialog or a dialog without a list gives an empty vector. A button of another class
    // stays in as a null entry, so an index here still matches the position in the list.
    static std::vector<SBlueUIItemBase*> rowsOf(BlueprintUI* dialog) {
        std::vector<SBlueUIItemBase*> out;
        if (dialog && dialog->getRowList())
            for (SScale9Button* b : dialog->getRowList()->getButtons())
                out.push_back(dynamic_cast<SBlueUIItemBase*>(b));
        return out;
    }
    static bool tapIn(SBlueUIItemBase* row, const char* path) {
        return row && row->getLayoutRoot() && layouttouch::tap(row->getLayoutRoot(), path);
    }
    // False means hidden or not found, so a negative check alone does not prove that the path
    // exists.
    static bool shows(SBlueUIItemBase* row, const char* path) {
        engine::Node* node = row ? row->FindControl(path) : nullptr;
        return node && node->isVisible();
    }
    static std::string labelIn(SBlueUIItemBase* row, const char* path) {
        engine::LabelTTF* label = nullptr;
        return row && row->FindControl(&label, path) ? label->getString() : std::string("<none>");
    }
    // A running upgrade of the design with `seconds` left from now.
    void runUpgrade(bool body, int id, int seconds) {
        // The start stamp is the current time, split into seconds and microseconds, so the full
        // duration still lies ahead. The record is stored under its id in the body or the part
        // table and replaces an earlier one there.
        const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
        ShipInfoCtrl::ShipBodyUpgradeInfo info;
        info.sec = static_cast<int32_t>(now.sec);
        info.usec = static_cast<int32_t>(now.usec);
        info.id = id;
        info.seconds = seconds;
        (body ? ships->GetShipBodyUpgradeInfo() : ships->GetShipPartUpgradeInfo())[id] = info;
    }
    // The item-use reply: result, learnt kind, learnt id.
    static void postItemUse(int result, int kind, int id) {
        // The offsets count from the start of the record: the id takes bytes 28 to 31 and so ends
        // the 32-byte reply.
        hudtest::post(1056, hudtest::Rec(1056, 32).u8(9, result).u8(10, kind).i32(28, id).b);
    }
    // The id comes before the kind here, the reverse of postItemUse, and both are ints, so swapped
    // arguments still compile. The id fills bytes 4 to 7 and the kind byte 8, nine bytes in all.
    static void postComplete(int id, int kind) {
        hudtest::post(1370, hudtest::Rec(1370, 9).i32(4, id).u8(8, kind).b);
    }

    // Borrowed from the hub in SetUp and not deleted here.
    ShipInfoCtrl* ships = nullptr;
};

}  // namespace blueprinttest
