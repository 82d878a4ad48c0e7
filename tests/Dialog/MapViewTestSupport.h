// Map view tests: the HUD test pack with tests/fixtures/ectype/pack over it,
// the resource root on the search paths (the space tile map), the root's
// atlas pictures, and the test layout "Test/MapViews.xml" holding both views
// on the running scene.
#pragma once

#include <map>
#include <string>

#include "Main/HudTestSupport.h"
#include "UI/Dialog/BattleHub/SEctypeMapView.h"
#include "UI/Dialog/BattleHub/SSpaceportMapView.h"
#include "UI/ForceUI/ForceUI.h"
#include "engine/Stage.h"
#include "support/BoxPlacement.h"
#include "support/RootFrames.h"

namespace mapviewtest {

const std::string kRoot = std::string(VOSTREL_RESOURCE_ROOT) + "/";

class MapViewTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        installEctype({});
        engine::Files& files = engine::Files::get();
        files.setSearchPaths({files.writablePath(), kRoot, std::string(VOSTREL_FIXTURES) + "/dialog/"});
        AudioPlayer::destory();  // the root's sound list
        rootframes::addAtlasFrames();
        ForceUI_ResetRequests();
        engine::Log::clear();
    }
    void TearDown() override {
        if (layout) layout->removeFromParentAndCleanup(true);
        layout = nullptr;
        HudTest::TearDown();
    }
    // The ectype fixtures over the HUD pack, `over` over them.
    static void installEctype(const std::map<std::string, std::string>& over) {
        std::map<std::string, std::string> files =
            packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/ectype/pack");
        for (const auto& f : over) files[f.first] = f.second;
        installPack(files);
    }
    // The test layout on the scene; its views entered the stage.
    void loadLayout() {
        layout = LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/MapViews.xml", -75);
        ASSERT_NE(layout, nullptr);
        scene->addChild(layout);
        ectype = dynamic_cast<SEctypeMapView*>(LayoutManager::GetChildByID("1", layout));
        spaceport = dynamic_cast<SSpaceportMapView*>(LayoutManager::GetChildByID("2", layout));
        ASSERT_NE(ectype, nullptr);
        ASSERT_NE(spaceport, nullptr);
    }
    // A space-port view made by the registered factory with these attributes.
    static SSpaceportMapView* makeSpaceport(AttributeMap attributes) {
        CustomControlFactory* f = LayoutManager::shareLayoutManager()->GetControlFactory("SSpaceportMapView");
        return f ? dynamic_cast<SSpaceportMapView*>(f->createControl(-75, attributes)) : nullptr;
    }
    engine::Node* hudLayout() const { return hud->getChildByTag(MainUICtrl::kHudTag); }

    // Moves the view's map so that the node's origin lies at the window's centre.
    static void centreOn(DragView* view, const engine::Node* node) {
        const engine::Size2 win = engine::Stage::get().winSize();
        const engine::Vec2 world = node->convertToWorldSpace(engine::Vec2(0, 0));
        const float scale = view->getScale();
        const engine::Vec2 delta((win.width / 2 - world.x) / scale, (win.height / 2 - world.y) / scale);
        view->getMap()->setPosition(view->getMap()->getPosition() + delta);
    }

    engine::Node* layout = nullptr;
    SEctypeMapView* ectype = nullptr;
    SSpaceportMapView* spaceport = nullptr;
};

}  // namespace mapviewtest
