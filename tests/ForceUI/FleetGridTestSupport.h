// Formation grid tests: the commander test pack with tests/fixtures/fleet/pack
// over it (a commander whose aprons hold 20 ships of body 1101, opening levels 4, 9,
// ... for aprons 3 to 8), the grid panel and the ship choice list loaded
// through the real loader from one wrapper layout and placed on the stage,
// the grid's and the list's frames, sample designs and a home stock, and a
// recorder of the panel's and the list's callbacks.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "Common/Display/CursorTextField.h"
#include "ForceUI/ForceUITestSupport.h"
#include "UI/ForceUI/ApronButton.h"
#include "UI/ForceUI/ApronPanel.h"
#include "UI/ForceUI/ShipChooseList.h"
#include "UI/ForceUI/ShipChooseListItem.h"
#include "engine/EditDialog.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "support/BoxPlacement.h"

namespace fleettest {

constexpr long long kCommander = 7;
constexpr int kCapacity = 20;  // ships of body 1101 per apron of that commander
constexpr long long kLancer = 1001;
constexpr long long kLancer2 = 1002;
constexpr long long kLancer3 = 1003;

// Records every callback of the panel and the list.
struct Recorder : engine::Object {
    std::vector<ApronPanel::SApronPanelArg> joins;
    std::vector<ApronPanel::SApronPanelArg> edits;
    std::vector<ShipChooseList::SJoinShipArg> picks;
    void onJoin(engine::Node*, void* data) { joins.push_back(*static_cast<ApronPanel::SApronPanelArg*>(data)); }
    void onEdit(engine::Node*, void* data) { edits.push_back(*static_cast<ApronPanel::SApronPanelArg*>(data)); }
    void onPick(engine::Node*, void* data) {
        picks.push_back(*static_cast<ShipChooseList::SJoinShipArg*>(data));
    }
};

class FleetGridTest : public forcetest::ForceTest {
protected:
    void SetUp() override {
        ForceTest::SetUp();
        std::map<std::string, std::string> over = packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/fleet/pack");
        over["xml/UI/Dialog/Test/FleetGrid.xml"] =
            "<CCNode ID=\"-1\"><ShipChooseList ID=\"31\" Position=\"{20,20}\"/>"
            "<ApronPanel ID=\"9\" Position=\"{540,150}\"/></CCNode>";
        installPack(over);
        for (const char* f : {"ship_apron_01.png", "ship_apron_03.png"}) hudtest::addFrame(f, 120, 100);
        for (const char* f : {"Body1101.png", "blueprint_corvette.png"}) hudtest::addFrame(f, 100, 60);
        for (const char* f : {"icon_selected.png", "btn_cmnd_detail.png"}) hudtest::addFrame(f, 40, 40);
        for (const char* f : {"btn_green.png", "btn_gray.png"}) hudtest::addFrame(f, 160, 56);
        for (const char* f : {"arcslider_arc.png", "arcslider_fill.png", "arcslider_limit.png"})
            hudtest::addFrame(f, 160, 374);
        hudtest::addFrame("arcslider_marker.png", 20, 10);
        hudtest::addFrame("arcslider_knob.png", 40, 40);
        hudtest::addFrame("ship_big_bg.png", 300, 300);
        summary(kCommander, 31, 2, 0, 10);
        model(kLancer, 1101, "Lancer");
        model(kLancer2, 1102, "Lancer II");
        model(kLancer3, 1101, "Lancer III");
        ApronPanel::s_nDeftShipNum = -1;
        recorder = new Recorder();
    }
    void TearDown() override {
        engine::EditDialog::resetForTest();
        if (root) root->removeFromParentAndCleanup(true);
        recorder->release();
        ForceTest::TearDown();
    }

    static void model(long long id, int body, const char* name) {
        ShipModelInfoEx& m = ships()->GetAllShipModelInfo()[std::to_string(id)];
        m.modelId = id;
        m.design.bodyId = static_cast<int16_t>(body);
        std::snprintf(m.name, sizeof(m.name), "%s", name);
    }
    static void stock(long long id, int count) { ships()->setShipNum(id, count); }
    static int stockOf(long long id) { return ships()->getShipNum(id); }

    // The wrapper layout on the stage; the panel in edit type `type`.
    void build(ApronPanel::EShipTeamEditType type) {
        root = LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/FleetGrid.xml", -77);
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        panel = dynamic_cast<ApronPanel*>(root->getChildByTag(9));
        chooser = dynamic_cast<ShipChooseList*>(root->getChildByTag(31));
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(chooser, nullptr);
        chooser->setVisible(false);
        panel->setShipChooseList(chooser);
        panel->setCommanderId(kCommander);
        panel->setDoJoinCallback(recorder, ENGINE_CALLND(Recorder::onJoin));
        panel->setEditApronCallback(recorder, ENGINE_CALLND(Recorder::onEdit));
        panel->setShipTeamEidtType(type);
        frame();
    }
    ApronButton* apron(int id) const { return panel->getApron(id); }
    engine::Vec2 centreOf(int id) const { return layouttouch::worldCentre(apron(id)); }

    // A press on an apron held for `seconds`, then released where it began
    // or at `to` (moved there first).
    void press(int id, double seconds) {
        engine::TouchInjector::get().began(1, centreOf(id));
        stepFor(seconds);
    }
    void moveTo(const engine::Vec2& at) {
        engine::TouchInjector::get().moved(1, at);
        frame();
    }
    void release(const engine::Vec2& at) {
        engine::TouchInjector::get().ended(1, at);
        frame();
    }
    void drag(int from, int to) {
        press(from, 1.05);
        moveTo(centreOf(to));
        release(centreOf(to));
    }

    // Types into the count input as the host's text dialog answers.
    void type(const char* text) {
        ASSERT_TRUE(layouttouch::tapNode(chooser->getCountInput()));
        engine::EditDialog::answer(text);
        frame();
    }
    // Stock plus every apron's ships of a model.
    int total(long long id) const {
        int sum = stockOf(id);
        for (int i = 0; i < panel->apronCount(); ++i) {
            int64_t m = -1;
            int body = -1, count = 0;
            if (panel->getApronData(i, m, body, count) && m == id) sum += count;
        }
        return sum;
    }

    engine::Node* root = nullptr;
    ApronPanel* panel = nullptr;
    ShipChooseList* chooser = nullptr;
    Recorder* recorder = nullptr;
};

}  // namespace fleettest
