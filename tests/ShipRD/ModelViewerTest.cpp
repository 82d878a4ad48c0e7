// The ship model viewer on the project's layout and tables (the research
// chain 1001 -> 1002 -> 1003): the openers and the back stack, model mode,
// the research checks and request, the 3051 reply and the chain's end, the
// arrows over the research centre and the production dialog, and the info
// boxes it opens.
#include <gtest/gtest.h>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "MainViewCtrl.h"
#include "ShipRD/ViewerTestSupport.h"
#include "engine/Stage.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/ShipRD/ShipBlueprintInfoBox.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"
#include "UI/ShipRD/ShipBlueprintViewerOpener.h"
#include "UI/ShipRD/ShipPartInfoBox.h"
#include "UI/ShipRD/ShipPartItem.h"
#include "UI/ShipRD/ShipProduceFrame.h"
#include "UI/ShipRD/ShipRDCenterFrame.h"
#include "engine/KeyDispatcher.h"
#include "support/LayoutTouch.h"

namespace {

typedef ShipBlueprintModelViewer Viewer;

class ModelViewerTest : public viewertest::ViewerTest {
protected:
    Viewer* current() const { return dynamic_cast<Viewer*>(hud->getCurrentDialog()); }
    // The viewer on a blueprint from the bare home view.
    Viewer* openBlueprint(int id) {
        ShipRDCenter_ShowShipBlueprintModelViewer(id, true);
        frames(3);
        return current();
    }
    // A list dialog (81 or 83) as the current one.
    template <class T>
    T* openList(unsigned type) {
        hud->showDialog(type, true);
        frames(3);
        return dynamic_cast<T*>(hud->getCurrentDialog());
    }
    static bool tap(Viewer* v, const char* path) { return layouttouch::tap(v->getLayoutRoot(), path); }
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
    void ready(int centreLevel, int metal, int he3) {
        setResearchCentre(centreLevel);
        hub->GetShipInfoCtrl()->loadBlueprintList();
        ownCorvetteFragments();
        setResources(0, he3, metal);
    }
    std::vector<std::vector<char>> requests() const { return queuedWithId(3050); }
};

TEST_F(ModelViewerTest, ItsBackdropCoversTheWholeWindow) {
    Viewer* viewer = openBlueprint(1001);
    ASSERT_NE(viewer, nullptr);
    engine::Node* backdrop = viewer->FindControl("1");
    ASSERT_NE(backdrop, nullptr);
    const engine::Rect2 box = layouttouch::worldRect(backdrop);
    const engine::Size2 window = engine::Stage::get().winSize();
    EXPECT_LE(box.getMinX(), 0.5f);
    EXPECT_LE(box.getMinY(), 0.5f);
    EXPECT_GE(box.getMaxX(), window.width - 0.5f);
    EXPECT_GE(box.getMaxY(), window.height - 0.5f);
}

TEST_F(ModelViewerTest, LookupsRelateABlueprintToItsModelAndBody) {
    for (int id : {-1, 0, 1001, 4242}) EXPECT_EQ(ShipRDCenter_GetShipModelIdByBlueprintId(id), id);
    EXPECT_EQ(ShipRDCenter_GetShipBodyIdByBlueprintId(1001), 1101);
    EXPECT_EQ(ShipRDCenter_GetShipBodyIdByBlueprintId(4242), 0);
}

TEST_F(ModelViewerTest, OpenedOverADialogTheViewerKeepsItBehindModelModeHidesTheResearch) {
    ready(2, 5000, 5000);
    ShipRDCenterFrame* centre = openList<ShipRDCenterFrame>(81);
    ASSERT_NE(centre, nullptr);
    ShipRDCenter_ShowShipBlueprintModelViewerWithModelId(1002, true);
    frames(3);
    ASSERT_EQ(hud->getCurrentDialogID(), 82u);
    Viewer* v = current();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(hud->getBackDialog(81), centre);
    EXPECT_TRUE(v->isModelMode());
    EXPECT_TRUE(v->isWithTechnology());
    EXPECT_EQ(v->getBlueprintId(), 1002);
    EXPECT_EQ(text(v->getNameLabel()), "Lancer II");
    EXPECT_EQ(text(v->getBodyTypeLabel()), localized("ShipRDCenterFrame_3"));  // body type 0
    ASSERT_NE(v->getCostGroup(), nullptr);
    EXPECT_FALSE(v->getCostGroup()->isVisible());
    EXPECT_FALSE(shown(v->getPrevButton()));
    EXPECT_FALSE(shown(v->getNextButton()));
    // The icons hide the owned count in model mode.
    ASSERT_GT(v->getPartList()->count(), 0);
    frames(2);
    auto* icon = dynamic_cast<ShipPartItem*>(v->getPartList()->getButtons()[0]);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(shown(icon->getCurrentLabel()));

    // The blueprint opener on the same viewer: blueprint mode, everything live.
    // The centre's first ready row: no previous, the Rapier (1041) next.
    ShipRDCenter_ShowShipBlueprintModelViewer(1001, true);
    frames(2);
    EXPECT_EQ(current(), v);
    EXPECT_FALSE(v->isModelMode());
    EXPECT_TRUE(v->getCostGroup()->isVisible());
    EXPECT_FALSE(shown(v->getPrevButton()));
    EXPECT_TRUE(shown(v->getNextButton()));

    // The return button leads back to the research centre.
    ASSERT_TRUE(tap(v, "4/2"));
    frames(3);
    EXPECT_EQ(hud->getCurrentDialog(), centre);
}

TEST_F(ModelViewerTest, ResearchChecksFragmentsLevelAndResourcesBeforeItSends) {
    struct {
        const char* what;
        int centre;
        bool fragments;
        int metal;
        std::string toast;  // empty: no toast
        bool buyBox;
        bool sends;
    } cases[] = {
        {"fragments short", 1, false, 5000, localized("ShipBlueprintModelViewer_44"), false, false},
        {"centre too low", 0, true, 5000, "Needs Weapon Research Center level 2.", false, false},
        {"metal one short", 1, true, 999, "", true, false},
        {"metal exactly enough", 1, true, 1000, "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        net->clearSendPool();
        SBuyResourceBox::releaseInstance();
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->clear();
        setResearchCentre(c.centre);
        if (c.fragments) ownCorvetteFragments();
        setResources(0, 200, c.metal);
        Alert::getInstance()->show("", 0.f);
        engine::AudioRecorder::get().clearCalls();
        Viewer* v = openBlueprint(1001);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getNeededBuildingLevel(), 1);
        EXPECT_EQ(v->getMetalLabel()->getColor(),
                  c.metal >= 1000 ? ShipPartItem::kEnoughColor : ShipPartItem::kLackColor);
        EXPECT_EQ(
            v->getConditionLabel()->getString(),
            ZurEvadi::formatKey("ShipBlueprintModelViewer_6", c.centre >= 1 ? "#00FF00" : "#FF0000", 2));
        engine::AudioRecorder::get().clearCalls();
        ASSERT_TRUE(tap(v, "6/1/2/2"));
        frames(1);
        EXPECT_EQ(Alert::getInstance()->getText(), c.toast);
        EXPECT_EQ(SBuyResourceBox::getInstance() != nullptr, c.buyBox);
        const auto sent = requests();
        ASSERT_EQ(sent.size(), c.sends ? 1u : 0u);
        if (c.buyBox) {
            // The box's buy button, with the credits to pay: the research goes out.
            PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->credits = 100000;
            stepFor(0.7f);
            ASSERT_TRUE(layouttouch::tapReaches(SBuyResourceBox::getInstance()->getBuyButton()));
            frames(1);
            ASSERT_EQ(requests().size(), 1u);
            EXPECT_EQ(fieldAt<int32_t>(requests()[0], 4), 1001);
            EXPECT_FALSE(v->getResearchButton()->getEnabled());
            hud->hideDialog();
            frames(2);
        }
        if (!c.sends) continue;
        EXPECT_EQ(sent[0].size(), 8u);
        EXPECT_EQ(fieldAt<int32_t>(sent[0], 4), 1001);
        ASSERT_FALSE(sounds().empty());
        EXPECT_EQ(sounds().back(), "EDrawCardClick");
        EXPECT_FALSE(v->getResearchButton()->getEnabled());
        // A second tap while the answer is awaited sends nothing.
        ASSERT_TRUE(tap(v, "6/1/2/2"));
        EXPECT_EQ(requests().size(), 1u);
        hud->hideDialog();
        frames(2);
    }
}

TEST_F(ModelViewerTest, OnlyASuccessForTheBlueprintAskedPlaysThePanelAndMovesOn) {
    ready(1, 5000, 5000);
    Viewer* v = openBlueprint(1001);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(tap(v, "6/1/2/2"));
    ASSERT_EQ(v->getRequestedBlueprintId(), 1001);

    postResearched(1002, 0);     // another blueprint's
    postResearched(1001, 0, 8);  // too short to hold its status
    EXPECT_TRUE(engine::Log::contains("ShipBlueprintModelViewer::onRespShipmodelCreate"));
    frames(1);
    EXPECT_EQ(v->getBlueprintId(), 1001);
    EXPECT_FALSE(v->getSuccessPanel()->isVisible());
    EXPECT_FALSE(v->getResearchButton()->getEnabled());

    postResearched(1001, 3);  // refused: the button comes back, nothing else
    frames(1);
    EXPECT_EQ(v->getBlueprintId(), 1001);
    EXPECT_FALSE(v->getSuccessPanel()->isVisible());
    EXPECT_TRUE(v->getResearchButton()->getEnabled());

    ASSERT_TRUE(tap(v, "6/1/2/2"));
    postResearched(1001, 0);
    frames(1);
    EXPECT_TRUE(v->getSuccessPanel()->isVisible());
    EXPECT_EQ(text(v->getPanelText()),
              ZurEvadi::formatKey("ShipBlueprintModelViewer_36", "Lancer", "1", "Lancer"));
    EXPECT_EQ(v->getBlueprintId(), 1002);
    EXPECT_EQ(text(v->getNameLabel()), "Lancer II");
    EXPECT_TRUE(v->getResearchButton()->getEnabled());
    EXPECT_TRUE(v->getResearchButton()->isVisible());
    EXPECT_EQ(v->getRequestedBlueprintId(), -1);
    // The panel's close button hides it after its animation.
    stepFor(1.2f);
    ASSERT_TRUE(layouttouch::tap(v->getSuccessPanel(), "6/1"));
    stepFor(0.5f);
    EXPECT_FALSE(v->getSuccessPanel()->isVisible());
}

TEST_F(ModelViewerTest, TheChainsEndHidesTheButtonUntilALaterLoadEnablesIt) {
    ready(5, 50000, 50000);
    // The Lancer III's fragments: its blueprint's and two of each part's.
    own(3113, 30);
    own(3211, 5);
    own(3212, 5);
    own(3213, 3);
    own(3214, 2);
    Viewer* v = openBlueprint(1003);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(tap(v, "6/1/2/2"));
    ASSERT_EQ(requests().size(), 1u);
    postResearched(1003, 0);  // "Next" -1
    frames(1);
    EXPECT_EQ(v->getBlueprintId(), 1003);
    EXPECT_FALSE(v->getResearchButton()->isVisible());
    v->setBlueprintId(1001, true);
    EXPECT_TRUE(v->getResearchButton()->isVisible());
    EXPECT_TRUE(v->getResearchButton()->getEnabled());

    // A design without a blueprint row: no level of the design before holds
    // it back, and its reply ends the chain instead of loading blueprint 0.
    setResearchCentre(1);
    v->setBlueprintId(1003, true);
    EXPECT_EQ(v->getNeededBuildingLevel(), 5);
    v->setBlueprintId(4242, true);
    EXPECT_EQ(v->getNeededBuildingLevel(), 0);
    net->clearSendPool();
    ASSERT_TRUE(tap(v, "6/1/2/2"));
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(fieldAt<int32_t>(requests()[0], 4), 4242);
    postResearched(4242, 0);
    frames(1);
    EXPECT_EQ(v->getBlueprintId(), 4242);
    EXPECT_FALSE(v->getResearchButton()->isVisible());
}

TEST_F(ModelViewerTest, ArrowsFollowTheResearchCentreFirstThenTheProductionDialog) {
    // The centre at level 2 lists the ready Lancer (1001) and Rapier (1041) of
    // body type 0, then the locked Sabre (1011).
    ready(2, 5000, 5000);
    openList<ShipRDCenterFrame>(81);
    Viewer* v = nullptr;
    ShipRDCenter_ShowShipBlueprintModelViewer(1001, true);
    frames(3);
    v = current();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(shown(v->getPrevButton()));
    EXPECT_TRUE(shown(v->getNextButton()));
    ASSERT_TRUE(tap(v, "10"));
    EXPECT_EQ(v->getBlueprintId(), 1041);
    EXPECT_TRUE(shown(v->getPrevButton()));
    EXPECT_FALSE(shown(v->getNextButton()));  // a locked row follows: the centre answers -1
    ASSERT_TRUE(tap(v, "9"));
    EXPECT_EQ(v->getBlueprintId(), 1001);
    EXPECT_FALSE(shown(v->getPrevButton()));

    // The production dialog: every row is active, so it names no neighbour.
    hud->hideDialog();
    frames(2);
    openList<ShipProduceFrame>(83);
    ShipRDCenter_ShowShipBlueprintModelViewer(1001, true);
    frames(3);
    v = current();
    ASSERT_NE(v, nullptr);
    EXPECT_NE(hud->getBackDialog(83), nullptr);
    EXPECT_FALSE(shown(v->getPrevButton()));
    EXPECT_FALSE(shown(v->getNextButton()));

    // From the bare home view there is no list: both hidden.
    hud->hideDialog();
    frames(2);
    v = openBlueprint(1002);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(shown(v->getPrevButton()));
    EXPECT_FALSE(shown(v->getNextButton()));
}

TEST_F(ModelViewerTest, AttributeRowsAppearOneAFrameAndAReloadRestartsTheReveal) {
    ready(1, 5000, 5000);
    Viewer* v = openBlueprint(1001);
    ASSERT_NE(v, nullptr);
    v->setBlueprintId(1001, true);
    const int total = v->getAttribList()->count();
    ASSERT_GT(total, 4);
    auto visibleRows = [v] {
        int n = 0;
        for (SScale9Button* row : v->getAttribList()->getButtons()) n += row->isVisible() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(visibleRows(), 0);
    for (int k = 1; k <= 3; ++k) {
        engine::Stage::get().step(1.f / 60);
        EXPECT_EQ(visibleRows(), k);
        EXPECT_TRUE(v->getAttribList()->GetButtonAtIndex(k - 1)->isVisible());
    }
    v->setBlueprintId(1002, true);
    EXPECT_EQ(v->getShownRows(), 0);
    EXPECT_EQ(visibleRows(), 0);
    engine::Stage::get().step(1.f / 60);
    EXPECT_EQ(visibleRows(), 1);
    EXPECT_TRUE(v->getAttribList()->GetButtonAtIndex(0)->isVisible());
    frames(v->getAttribList()->count() + 2);
    EXPECT_EQ(visibleRows(), v->getAttribList()->count());
}

TEST_F(ModelViewerTest, IconsOpenTheInfoBoxesAndAClosedViewerLeavesNoBoxRecorded) {
    ready(1, 5000, 5000);
    Viewer* v = openBlueprint(1001);
    ASSERT_NE(v, nullptr);
    frames(3);
    const std::vector<SScale9Button*> icons = v->getPartList()->getButtons();
    ASSERT_GE(icons.size(), 2u);
    EXPECT_EQ(icons[0]->getTag(), 0);
    EXPECT_EQ(dynamic_cast<ShipPartItem*>(icons[0])->getPropsId(), 3101);
    EXPECT_EQ(dynamic_cast<ShipPartItem*>(icons[1])->getPropsId(), 3201);
    EXPECT_EQ(dynamic_cast<ShipPartItem*>(icons[1])->getNeededCount(), 5);
    engine::AudioRecorder::get().clearCalls();
    layouttouch::tapNode(icons[0]);
    layouttouch::tapNode(icons[1]);
    frames(3);
    ShipBlueprintInfoBox* blueprintBox = ShipBlueprintInfoBox::getShown();
    ShipPartInfoBox* partBox = ShipPartInfoBox::getShown();
    ASSERT_NE(blueprintBox, nullptr);
    ASSERT_NE(partBox, nullptr);
    EXPECT_EQ(blueprintBox->getParent(), v);
    EXPECT_EQ(blueprintBox->getBlueprintId(), 3101);
    EXPECT_EQ(partBox->getParent(), v);
    EXPECT_EQ(partBox->getPartId(), 3201);
    EXPECT_EQ(partBox->getPartCount(), 1);

    // The viewer goes, and its boxes with it.
    hud->hideDialog();
    frames(3);
    EXPECT_EQ(ShipPartInfoBox::getShown(), nullptr);
    EXPECT_EQ(ShipBlueprintInfoBox::getShown(), nullptr);
    ShipPartInfoBox_UpdateData();
    ShipBlueprintInfoBox_UpdateData();
    ShipPartInfoBox_Show(3201, 2);
    frames(2);
    ASSERT_NE(ShipPartInfoBox::getShown(), nullptr);
    EXPECT_EQ(ShipPartInfoBox::getShown()->getParent(), hud);
    // The back key closes it (its untitled frame shows no close button once open).
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    view->initBeforeLoadingStep1();  // the key handlers on
    view->setLoadingStep(2);         // the back key armed
    stepFor(0.7f);
    ASSERT_TRUE(hud->HasPopupDialog());
    engine::KeyDispatcher::get().injectBack();
    stepFor(1.f);
    EXPECT_EQ(ShipPartInfoBox::getShown(), nullptr);
    EXPECT_FALSE(hud->HasPopupDialog());

    // Model mode shows the plain item box instead.
    ShipRDCenter_ShowShipBlueprintModelViewerWithModelId(1001, true);
    frames(3);
    v = current();
    ASSERT_NE(v, nullptr);
    frames(2);
    layouttouch::tapNode(v->getPartList()->getButtons()[0]);
    frames(2);
    EXPECT_EQ(ShipBlueprintInfoBox::getShown(), nullptr);
    EXPECT_NE(SItemInfoBox::getShown(), nullptr);
}

}  // namespace
