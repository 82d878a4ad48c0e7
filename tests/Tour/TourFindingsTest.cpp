// The tour's findings over small fixture layouts: each kind appears on the
// layout made to show it, at the node's id path, and a layout of what a
// player would not call a fault (hidden, transparent and shadowed texts,
// percentages, a caption beside its button, a list with its hint, a box
// with backdrop, frame and close button, a text under an opaque panel drawn
// over it) shows none.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstring>
#include <string>
#include <vector>

#include "Common/Layout/LayoutManager.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "UI/MsgBox/ShipTeamInfoOverview.h"
#include "engine/TouchInjector.h"
#include "Tour/TourTestSupport.h"
#include "TourFindings.h"
#include "engine/DrawRecorder.h"
#include "engine/Log.h"

namespace {

using Kind = TourFindings::Kind;

class TourFindingsTest : public tourtest::TourSceneTest {
protected:
    // The fixture's findings, shown over the scene as a screen of its own.
    std::vector<TourFindings::Finding> findingsOf(const std::string& fixture, bool popup) {
        engine::Log::clear();
        const std::string path = std::string(VOSTREL_FIXTURES) + "/tour/xml/Findings/" + fixture + ".xml";
        TiXmlDocument document;
        EXPECT_TRUE(document.LoadFile(path.c_str())) << path;
        engine::Node* root = LayoutManager::shareLayoutManager()->LoadFromFile(&document, -75);
        EXPECT_NE(root, nullptr) << fixture;
        if (root == nullptr) return {};
        scene->addChild(root, 1000);
        stepFor(0.1f);
        TourFindings::Screen screen;
        screen.roots = {root};
        screen.popup = popup;
        screen.log = engine::Log::texts();
        std::vector<TourFindings::Finding> out = TourFindings::check(engine::DrawRecorder::get().records(), screen);
        root->removeFromParentAndCleanup(true);
        return out;
    }

    static std::string listed(const std::vector<TourFindings::Finding>& found) {
        std::string out;
        for (const auto& f : found)
            out += std::string("\n  ") + TourFindings::kindName(f.kind) + " at " + f.path + ": " + f.detail;
        return out.empty() ? " none" : out;
    }
};

TEST_F(TourFindingsTest, EachKindAppearsOnItsFixtureAtTheNodesIdPath) {
    struct Case {
        Kind kind;
        bool popup;
        const char* path;  // nullptr: any
    };
    const Case cases[] = {
        {Kind::RawFormat, false, "1"},    {Kind::Markup, false, "2"},       {Kind::TextKey, false, "3"},
        {Kind::EmptyList, false, "4"},    {Kind::TextOverText, false, "5"}, {Kind::TextOutOfBox, false, "6/1"},
        {Kind::NoFrame, true, ""},        {Kind::NoWayOut, true, ""},       {Kind::TinyText, false, "9"},
        {Kind::EmptyPicture, false, nullptr},
    };
    for (const Case& c : cases) {
        const std::string name = TourFindings::kindName(c.kind);
        const std::vector<TourFindings::Finding> found = findingsOf(name, c.popup);
        bool seen = false;
        for (const auto& f : found) {
            if (f.kind != c.kind) continue;
            seen = true;
            if (c.path != nullptr) {
                EXPECT_EQ(f.path, c.path) << name;
            }
        }
        EXPECT_TRUE(seen) << "the fixture " << name << ".xml does not raise " << name << "; found:" << listed(found);
        Kind back;
        EXPECT_TRUE(TourFindings::kindNamed(name, &back) && back == c.kind) << name;
    }
}

TEST_F(TourFindingsTest, WhatAPlayerWouldNotCallAFaultRaisesNothing) {
    const std::vector<TourFindings::Finding> found = findingsOf("Clean", true);
    EXPECT_TRUE(found.empty()) << "found:" << listed(found);
}

TEST_F(TourFindingsTest, ATextSeenThroughAPanelStillLiesUnderThePanelsText) {
    // As Clean's text under its panel, the panel half opaque.
    const std::vector<TourFindings::Finding> found = findingsOf("TextOverTextSeeThrough", false);
    bool over = false;
    for (const auto& f : found) over = over || (f.kind == Kind::TextOverText && f.path == "2/1");
    EXPECT_TRUE(over) << "found:" << listed(found);
}

TEST_F(TourFindingsTest, TheFleetSummaryIsLeftByATouchAnywhere) {
    // Style 0, as the space port's fleet menu shows it: no button, and any
    // touch that none of its controls takes hides it.
    MSG_RESP_SHIPTEAMINFO fleet;
    fleet.fleetId = 8101;
    std::strcpy(fleet.fleetName, "Aurora");
    fleet.value304 = -1;
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetAllShipTeamInfo()["8101"] = fleet;
    ShipTeamInfoOverview::show(int64_t{8101}, ShipTeamInfoOverview::kStyleSectionA, nullptr);
    stepFor(0.1f);
    ShipTeamInfoOverview* panel = ShipTeamInfoOverview::getInstance();
    ASSERT_NE(panel, nullptr);
    TourFindings::Screen screen;
    screen.roots = {panel};
    screen.popup = true;
    const std::vector<TourFindings::Finding> found = TourFindings::check(engine::DrawRecorder::get().records(), screen);
    for (const auto& f : found) EXPECT_NE(f.kind, Kind::NoWayOut) << listed(found);
    engine::TouchInjector::get().tap(engine::Vec2(20, 20));
    EXPECT_FALSE(panel->isVisible());
    ShipTeamInfoOverview::releaseInstance();
}

}  // namespace
