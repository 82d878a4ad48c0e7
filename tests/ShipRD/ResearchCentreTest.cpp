// The research centre (81), its blueprint rows and new-blueprint panel, and
// the production dialog (83) on the project's layouts and tables: at
// research-centre level 2 body type 0 lists the ready Lancer (1001) and Rapier
// (1041) then the locked Sabre (1011); body type 1 the ready Spear (1021) and
// the locked Halberd (1031); body type 2 has five public designs, Citadel
// (1313) strongest and Aegis (1314) weakest.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "ShipRD/ViewerTestSupport.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SShipEnterNumberBox.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"
#include "UI/ShipRD/ShipNewUnlockBlueprint.h"
#include "UI/ShipRD/ShipPartInfoBox.h"
#include "UI/ShipRD/ShipPartItem.h"
#include "UI/ShipRD/ShipProduceFrame.h"
#include "UI/ShipRD/ShipRDBlueprintItem.h"
#include "UI/ShipRD/ShipRDBlueprintSpacerItem.h"
#include "UI/ShipRD/ShipRDCenterFrame.h"
#include "engine/Stage.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchInjector.h"
#include "support/LayoutTouch.h"

namespace {

typedef ShipRDBlueprintItem Row;

// Tests reach the research and production dialogs through the HUD, or put single rows on a strip
// of their own. Both ways use the same ship data and the level set in SetUp.
class ResearchCentreTest : public viewertest::ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        for (const char* f : {"shipmodel_line.png", "shipmodel_bar_bg.png", "shipmodel_bar_fill.png",
                              "blueprint_corvette.png", "building_frame1.png"})
            hudtest::addFrame(f, 64, 64);
        ships = hub->GetShipInfoCtrl();
        // The level comes before the list is loaded, because it decides which blueprints are ready
        // and which are locked. A test that changes the level and then opens the centre loads the
        // list again.
        setResearchCentre(2);
        ships->loadBlueprintList();
        // The first resource is zero, so a test that places an order has to raise it first.
        setResources(0, 100000, 100000);
    }
    void TearDown() override {
        // The number box is a single shared instance. It is released before the base class takes
        // the stage down, so that no test starts with the box of the one before.
        SShipEnterNumberBox::releaseInstance();
        ViewerTest::TearDown();
    }

    template <class T>
    T* open(unsigned type) {
        // The frames let the dialog finish opening before it is used. The result is null when
        // another dialog, or none, is on top, so callers check it first.
        hud->showDialog(type, true);
        frames(3);
        return dynamic_cast<T*>(hud->getCurrentDialog());
    }
    // A button that is no blueprint row becomes a null entry instead of being dropped, so
    // positions still match the list. A null list gives an empty result.
    static std::vector<Row*> rowsOf(SScale9ButtonList* list) {
        std::vector<Row*> out;
        if (list)
            for (SScale9Button* b : list->getButtons()) out.push_back(dynamic_cast<Row*>(b));
        return out;
    }
    // A button that is no row is reported as -2, which no expected list contains, so a stray
    // button fails the comparison instead of vanishing from it.
    static std::vector<int> idsOf(SScale9ButtonList* list) {
        std::vector<int> out;
        for (Row* r : rowsOf(list)) out.push_back(r ? r->getShipModelId() : -2);
        return out;
    }
    // A button that is no row reads as not locked here, so this result is meaningful only next to
    // idsOf, which reveals such a button.
    static std::vector<bool> lockedOf(SScale9ButtonList* list) {
        std::vector<bool> out;
        for (Row* r : rowsOf(list)) out.push_back(r && r->isLocked());
        return out;
    }
    static bool tabTap(SScale9RadioButtonList* tabs, int tag) {
        return tabs && layouttouch::tapNode(tabs->GetButtonByTag(tag));
    }
    static bool tap(SDialogBase* d, const char* path) { return layouttouch::tap(d->getLayoutRoot(), path); }
    // A row of its own on the stage, filled by a few frames.
    Row* place(Row* row) {
        // The strip is made on first use and then shared. Each call takes the former row off it,
        // so finish checking one row before placing the next.
        if (!strip) {
            strip = SScale9ButtonList::create(300, 640);
            strip->setPosition(engine::Vec2(0, 640));
            scene->addChild(strip, 5);
        }
        strip->removeAllButton();
        strip->addButton(row, true, nullptr, nullptr, -1);
        frames(2);
        return row;
    }
    // Null whenever the dialog on top is not the viewer, and to be fetched anew after each
    // opening.
    ShipBlueprintModelViewer* viewer() const {
        return dynamic_cast<ShipBlueprintModelViewer*>(hud->getCurrentDialog());
    }
    static std::string formatted(const char* key, const char* colour, int n) {
        return ZurEvadi::stringWithFormat(CCLocalizedString(key, key), colour, n);
    }
    // Times sound 60 ("EAward" in the sound list) played.
    static int panelSounds() {
        int n = 0;
        for (const auto& c : engine::AudioRecorder::get().calls())
            if (c.name == "playEffect" && !c.args.empty() && c.args[0].find("EAward") != std::string::npos)
                ++n;
        return n;
    }

    ShipInfoCtrl* ships = nullptr;
    SScale9ButtonList* strip = nullptr;
};

// Tab n lists body type n - 1, so tab 3 shows body type 2. The first tab comes back at the end of
// the table to show that returning to a tab gives the same list again.
TEST_F(ResearchCentreTest, EachTabListsItsBodyTypeReadyRowsBeforeLockedRows) {
    ShipRDCenterFrame* centre = open<ShipRDCenterFrame>(81);
    ASSERT_NE(centre, nullptr);
    ASSERT_NE(centre->getBlueprintList(), nullptr);
    EXPECT_EQ(centre->getSelectedTab(), 1);
    struct Case {
        int tab;
        std::vector<int> ids;
        std::vector<bool> locked;
    };
    const Case cases[] = {
        {1, {1001, 1041, 1011}, {false, false, true}},
        {2, {1021, 1031}, {false, true}},
        {3, {1051, 1061}, {false, true}},
        {1, {1001, 1041, 1011}, {false, false, true}},
    };
    // The list must be filled by opening the dialog alone, before any tab is tapped.
    EXPECT_EQ(idsOf(centre->getBlueprintList()), cases[0].ids);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(tabTap(centre->getTabList(), c.tab));
        frames(2);
        EXPECT_EQ(idsOf(centre->getBlueprintList()), c.ids);
        EXPECT_EQ(lockedOf(centre->getBlueprintList()), c.locked);
    }
    // Tapping the selected tab again rebuilds its list.
    Row* first = rowsOf(centre->getBlueprintList())[0];
    ASSERT_TRUE(tabTap(centre->getTabList(), 1));
    // The old row is only compared by address here. It may already be gone after the rebuild, so
    // it must not be used.
    EXPECT_NE(rowsOf(centre->getBlueprintList())[0], first);

    // The viewer's neighbours: ready rows only, the first without a previous.
    EXPECT_EQ(centre->getPrevBlueprintId(1001), -1);
    // Neighbours follow the displayed order of the ready rows, 1001 then 1041. A locked id, an
    // unknown id and either end of the ready rows all give -1.
    EXPECT_EQ(centre->getNextBlueprintId(1001), 1041);
    EXPECT_EQ(centre->getPrevBlueprintId(1041), 1001);
    EXPECT_EQ(centre->getNextBlueprintId(1041), -1);  // the locked row follows
    EXPECT_EQ(centre->getNextBlueprintId(1011), -1);
    EXPECT_EQ(centre->getPrevBlueprintId(4242), -1);

    // The return button leads back: nothing underneath closes it.
    ASSERT_TRUE(tap(centre, "4/2"));
    frames(40);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
}

TEST_F(ResearchCentreTest, TabFourToastsAndReselectsThePreviousTabWithoutARebuild) {
    ShipRDCenterFrame* centre = open<ShipRDCenterFrame>(81);
    ASSERT_NE(centre, nullptr);
    ASSERT_TRUE(tabTap(centre->getTabList(), 2));
    const std::vector<Row*> before = rowsOf(centre->getBlueprintList());
    ASSERT_EQ(before.size(), 2u);
    ASSERT_TRUE(tabTap(centre->getTabList(), 4));
    EXPECT_EQ(Alert::getInstance()->getText(), localized("ShipRDCenterFrame_6"));
    // Two states part for a moment: the centre's own tab stays at 2 while the tab list highlights
    // 4, until a timer puts the highlight back.
    EXPECT_EQ(centre->getSelectedTab(), 2);
    EXPECT_EQ(centre->getTabList()->getSelectedID(), 4);
    // The highlight returns 0.25 s after the tap, so it is still on 4 at 0.2 s and back on 2 at
    // 0.3 s.
    stepFor(0.2f);
    EXPECT_EQ(centre->getTabList()->getSelectedID(), 4);
    stepFor(0.1f);
    EXPECT_EQ(centre->getTabList()->getSelectedID(), 2);
    // Equal pointers, not merely equal ids, prove that the rows were left alone and not built
    // again.
    EXPECT_EQ(rowsOf(centre->getBlueprintList()), before);

    // Twice in a row: one reselection, 0.25 s after the second tap.
    ASSERT_TRUE(tabTap(centre->getTabList(), 4));
    stepFor(0.2f);
    ASSERT_TRUE(tabTap(centre->getTabList(), 4));
    // This is 0.35 s after the first tap but only 0.15 s after the second. Had the first timer
    // been left running, the highlight would have gone back already.
    stepFor(0.15f);
    EXPECT_EQ(centre->getTabList()->getSelectedID(), 4);
    stepFor(0.15f);
    EXPECT_EQ(centre->getTabList()->getSelectedID(), 2);
    EXPECT_EQ(rowsOf(centre->getBlueprintList()), before);
}

TEST_F(ResearchCentreTest, AReadyRowOpensTheViewerOnItsBlueprintALockedRowByModel) {
    ShipRDCenterFrame* centre = open<ShipRDCenterFrame>(81);
    ASSERT_NE(centre, nullptr);
    const std::vector<Row*> rows = rowsOf(centre->getBlueprintList());
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_TRUE(layouttouch::tapNode(rows[0]));
    frames(3);
    ASSERT_EQ(hud->getCurrentDialogID(), 82u);
    // The centre stays underneath the viewer as a back dialog, which is what lets the return
    // button lead to the same object.
    EXPECT_EQ(hud->getBackDialog(81), centre);
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->getBlueprintId(), 1001);
    EXPECT_FALSE(viewer()->isModelMode());

    // The viewer's return button: the centre builds its list anew during the
    // tap; the locked row opens by model.
    ASSERT_TRUE(layouttouch::tap(viewer()->getLayoutRoot(), "4/2"));
    frames(40);
    ASSERT_EQ(hud->getCurrentDialog(), centre);
    // The rows must be read again, because the pointers taken before the viewer opened belong to
    // the list that was replaced.
    const std::vector<Row*> again = rowsOf(centre->getBlueprintList());
    ASSERT_EQ(again.size(), 3u);
    ASSERT_TRUE(layouttouch::tapNode(again[2]));
    frames(3);
    ASSERT_EQ(hud->getCurrentDialogID(), 82u);
    ASSERT_NE(viewer(), nullptr);
    // In model mode the viewer's blueprint id holds the id of the model, so the mode has to be
    // checked along with the number.
    EXPECT_EQ(viewer()->getBlueprintId(), 1011);
    EXPECT_TRUE(viewer()->isModelMode());
}

TEST_F(ResearchCentreTest, ARowsSlotsTakeTheirTapsBeforeTheList) {
    ShipRDCenterFrame* centre = open<ShipRDCenterFrame>(81);
    ASSERT_NE(centre, nullptr);
    const std::vector<Row*> rows = rowsOf(centre->getBlueprintList());
    ASSERT_FALSE(rows.empty());
    Row* row = rows[0];
    frames(3);
    // The slot itself claims the touch, so the row under it opens no viewer.
    for (engine::Node* slot : {static_cast<engine::Node*>(row->getPartItems()[1]),
                               static_cast<engine::Node*>(row->getBlueprintPartItem())}) {
        ASSERT_NE(slot, nullptr);
        std::vector<engine::TouchDelegate*> claimed;
        // The list of claiming delegates is needed because the dialog id alone would not tell a
        // slot that took the touch from a tap that reached nothing.
        ASSERT_TRUE(layouttouch::tapNode(slot, &claimed));
        EXPECT_NE(std::find(claimed.begin(), claimed.end(), dynamic_cast<engine::TouchDelegate*>(slot)),
                  claimed.end())
            << layouttouch::idPath(slot);
        frames(3);
        // The frames give a wrongly opened viewer time to appear. It would make the current dialog
        // 82.
        EXPECT_EQ(hud->getCurrentDialogID(), 81u);
    }
}

TEST_F(ResearchCentreTest, ATappedPartSlotOpensTheBoxOfThePartItShows) {
    ShipRDCenterFrame* centre = open<ShipRDCenterFrame>(81);
    ASSERT_NE(centre, nullptr);
    const std::vector<Row*> rows = rowsOf(centre->getBlueprintList());
    ASSERT_FALSE(rows.empty());
    Row* row = rows[0];
    frames(3);
    const std::vector<SShipBlueprintPartMeta> needs = ships->getShipBlueprintPartVector(row->getShipBlueprintId());
    ASSERT_GE(needs.size(), 2u);
    // The first and the last need are enough to show that slot i carries need i. A shift by one
    // would show the wrong part or an unused slot.
    for (size_t i : {size_t{0}, needs.size() - 1}) {
        SCOPED_TRACE(i);
        ShipPartItem* slot = row->getPartItems()[i];
        ASSERT_NE(slot, nullptr);
        ASSERT_TRUE(layouttouch::tapNode(slot));
        frames(3);
        ShipPartInfoBox* box = ShipPartInfoBox::getShown();
        ASSERT_NE(box, nullptr) << layouttouch::idPath(slot);
        EXPECT_EQ(box->getPartId(), needs[i].propsId);
        EXPECT_EQ(box->getPartCount(), needs[i].count);
        EXPECT_EQ(hud->getCurrentDialogID(), 81u);
        // The box is removed before the next turn, so that getShown cannot return the box of the
        // former slot and hide a tap that opened nothing.
        box->removeFromParentAndCleanup(true);
        frames(2);
        ASSERT_EQ(ShipPartInfoBox::getShown(), nullptr);
    }
}

TEST_F(ResearchCentreTest, NewBlueprintPanelPlaysOnceAndClosesByItsTimeline) {
    // The message must arrive before the dialog opens, since the centre looks for a new
    // announcement while it opens and uses it up then.
    hudtest::post(3053, hudtest::Rec(3053, 4).b);
    ASSERT_TRUE(ships->hasNewUnloadShipBlueprint());
    engine::AudioRecorder::get().clearCalls();
    ShipRDCenterFrame* centre = open<ShipRDCenterFrame>(81);
    ASSERT_NE(centre, nullptr);
    engine::Node* panel = centre->getNewBlueprintPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(ships->hasNewUnloadShipBlueprint());
    EXPECT_EQ(panelSounds(), 1);
    EXPECT_TRUE(panel->isVisible());
    // The title says 3 although the centre was set to level 2: the number shown to the player is
    // one above the value set in the test.
    EXPECT_EQ(centre->getPanelTitle()->getString(),
              ZurEvadi::stringWithFormat(CCLocalizedString("ShipRDCenterFrame_5", "ShipRDCenterFrame_5"), 3));
    // Level 2 opens the Spear and the Rapier.
    std::vector<int> opened;
    for (SScale9Button* b : centre->getPanelList()->getButtons())
        if (auto* r = dynamic_cast<ShipNewUnlockBlueprint*>(b)) opened.push_back(r->getBlueprintId());
    // The order matters too, because the check on the first button below expects the Spear there.
    EXPECT_EQ(opened, (std::vector<int>{1021, 1041}));

    // The list slides in after 0.88 s and the panel starts closing 6 s later.
    EXPECT_FALSE(centre->getPanelList()->isVisible());
    stepFor(1.f);
    EXPECT_TRUE(centre->getPanelList()->isVisible());
    auto* spear = dynamic_cast<ShipNewUnlockBlueprint*>(centre->getPanelList()->getButtons()[0]);
    ASSERT_NE(spear->getNameLabel(), nullptr);
    EXPECT_EQ(spear->getNameLabel()->getString(), "Spear");
    // The list came in at 0.88 s and closing starts 6 s later, at 6.88 s, so at 6.7 s everything
    // must still be on screen.
    stepFor(5.7f);  // 6.7 s
    EXPECT_TRUE(centre->getPanelList()->isVisible());
    EXPECT_TRUE(panel->isVisible());
    stepFor(0.3f);  // 7.0 s: the list is gone, the panel follows 0.2 s after it
    EXPECT_FALSE(centre->getPanelList()->isVisible());
    // The panel goes at about 7.08 s, 0.2 s after the list, so 7.3 s leaves a margin for the
    // length of a frame.
    stepFor(0.3f);
    EXPECT_FALSE(panel->isVisible());

    // Entering again without a new announcement plays nothing.
    engine::AudioRecorder::get().clearCalls();
    hud->hideDialog();
    frames(40);
    centre = open<ShipRDCenterFrame>(81);
    ASSERT_NE(centre, nullptr);
    // The flag was used up by the first opening, so neither the sound nor the panel may return.
    EXPECT_EQ(panelSounds(), 0);
    EXPECT_FALSE(centre->getNewBlueprintPanel()->isVisible());
}

TEST_F(ResearchCentreTest, ATouchOutsideThePanelClosesItAtOnceAndNothingRunsLater) {
    hudtest::post(3053, hudtest::Rec(3053, 4).b);
    ShipRDCenterFrame* centre = open<ShipRDCenterFrame>(81);
    ASSERT_NE(centre, nullptr);
    engine::Node* panel = centre->getNewBlueprintPanel();
    ASSERT_TRUE(panel && panel->isVisible());
    // By 2 s the list has slid in, so the touch meets the panel fully open and before its own
    // closing at 6.88 s.
    stepFor(2.f);
    ASSERT_TRUE(centre->getPanelList()->isVisible());
    engine::TouchInjector& touch = engine::TouchInjector::get();
    touch.began(1, engine::Vec2(5, 5));
    touch.ended(1, engine::Vec2(5, 5));
    EXPECT_FALSE(centre->getPanelList()->isVisible());
    EXPECT_FALSE(centre->getPanelTitle()->isVisible());
    // The panel follows the list 0.2 s later after a touch as well, so it is still there right
    // after the tap and gone by now.
    stepFor(0.3f);
    EXPECT_FALSE(panel->isVisible());
    // A late close would move the bars back to the middle.
    engine::Node* bar = layouttouch::find(panel, "1");
    ASSERT_NE(bar, nullptr);
    // The bar serves as a marker: a position that no animation would choose shows any later
    // movement.
    bar->setPosition(engine::Vec2(1, 1));
    // Together with the 2.3 s before, this reaches 8.3 s, well past the 6.88 s at which the
    // timeline would have closed the panel by itself.
    stepFor(6.f);
    EXPECT_EQ(bar->getPosition().x, 1.f);
    EXPECT_EQ(bar->getPosition().y, 1.f);
    // The list underneath takes taps again.
    const std::vector<Row*> rows = rowsOf(centre->getBlueprintList());
    ASSERT_FALSE(rows.empty());
    // An invisible panel that still swallowed touches would fail here, since the row under it
    // could not open the viewer.
    ASSERT_TRUE(layouttouch::tapNode(rows[0]));
    frames(3);
    EXPECT_EQ(hud->getCurrentDialogID(), 82u);
}

TEST_F(ResearchCentreTest, NoBlueprintOpenedAtTheLevelClearsTheFlagWithoutAPanel) {
    setResearchCentre(7);  // nothing opens at level 7
    // The list has to be loaded again after the level changes, or it would still hold what opened
    // at level 2.
    ships->loadBlueprintList();
    hudtest::post(3053, hudtest::Rec(3053, 4).b);
    engine::AudioRecorder::get().clearCalls();
    ShipRDCenterFrame* centre = open<ShipRDCenterFrame>(81);
    ASSERT_NE(centre, nullptr);
    // The sound follows the announcement, not the panel: it plays once even though there is
    // nothing to show.
    EXPECT_EQ(panelSounds(), 1);
    EXPECT_FALSE(ships->hasNewUnloadShipBlueprint());
    EXPECT_FALSE(centre->getNewBlueprintPanel()->isVisible());
}

TEST_F(ResearchCentreTest, RowsShowNameFeaturesAssessmentAndTheirKindsGroups) {
    // The second argument says whether the row is locked, and it decides which of the row's groups
    // becomes visible.
    Row* ready = place(Row::create(1001, false));
    ASSERT_TRUE(ready->isLoaded());
    EXPECT_EQ(ready->getNameLabel()->getString(), "Lancer");
    EXPECT_EQ(ready->getLevelLabel()->getString(), "");
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    EXPECT_EQ(ready->getFeatureLabel()->getString(),
              std::string(source->getShipModelFeature(0)) + " " + source->getShipModelFeature(2));
    const ShipModelInfoEx* model = ships->GetShipModelInfo(1001, true);
    ASSERT_NE(model, nullptr);
    // The number shown is the sum of the defence and attack assessments, the same sum by which the
    // production list is ordered.
    EXPECT_EQ(ready->getAssessLabel()->getString(),
              ZurEvadi::stringWithFormat(CCLocalizedString("ShipRDBlueprintItem_2", "ShipRDBlueprintItem_2"),
                                         model->defenceAssessment + model->attackAssessment));
    EXPECT_TRUE(ready->getNeedsGroup()->isVisible());
    EXPECT_FALSE(ready->getLockGroup()->isVisible());
    EXPECT_FALSE(ready->getDetailsGroup()->isVisible());
    const size_t needs = ships->getShipBlueprintPartVector(1001).size();
    ASSERT_GT(needs, 0u);
    // Slots beyond the number of needs exist but are hidden, so the row keeps one fixed array
    // whatever the blueprint asks for.
    for (size_t i = 0; i < ready->getPartItems().size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(ready->getPartItems()[i], nullptr);
        EXPECT_EQ(ready->getPartItems()[i]->isVisible(), i < needs);
    }
    EXPECT_EQ(ready->getBlueprintPartItem()->getPropsId(), ships->getShipBlueprintPropsId(1001));
    EXPECT_TRUE(ready->getBlueprintPartItem()->isVisible());

    // Public production row: name, no needs, the details button opens the viewer by model.
    Row* pub = place(Row::createPubActivateItem(1314));
    // A public design has a model but no blueprint, so everything that depends on a blueprint id
    // has to cope with -1.
    EXPECT_EQ(pub->getShipBlueprintId(), -1);
    EXPECT_EQ(pub->getNameLabel()->getString(), "Aegis");
    EXPECT_EQ(pub->getFeatureLabel()->getString(), "");
    EXPECT_TRUE(pub->getDetailsGroup()->isVisible());
    EXPECT_FALSE(pub->getLockGroup()->isVisible());
    EXPECT_EQ(pub->getBlueprintPartItem()->getPropsId(), -1);
    // A public design needs nothing: no empty need slots on its card.
    EXPECT_FALSE(pub->getBlueprintPartItem()->isVisible());
    for (size_t i = 0; i < pub->getPartItems().size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(pub->getPartItems()[i], nullptr);
        EXPECT_FALSE(pub->getPartItems()[i]->isVisible());
    }
    // The details button works without the centre or the production dialog open, as the row stands
    // alone on the strip here.
    ASSERT_TRUE(layouttouch::tapNode(pub->getDetailsButton()));
    frames(3);
    ASSERT_EQ(hud->getCurrentDialogID(), 82u);
    ASSERT_NE(viewer(), nullptr);
    // There is no blueprint to name, so the id the viewer returns is the model's own.
    EXPECT_EQ(viewer()->getBlueprintId(), 1314);
}

TEST_F(ResearchCentreTest, LockedRowShowsTheRequiredLevelRedBelowItGreenAtIt) {
    struct Case {
        int level;
        const char* colour;
    };
    // The text names level 5, yet a value of 4 is already green: as in the panel's title, the
    // shown number is one above the value set. So 3 is the last red value and 4 the first green
    // one.
    for (const Case& c : {Case{1, "#ff0000"}, Case{3, "#ff0000"}, Case{4, "#00ff00"}}) {
        SCOPED_TRACE(c.level);
        setResearchCentre(c.level);
        Row* row = place(Row::create(1011, true));
        EXPECT_TRUE(row->getLockGroup()->isVisible());
        EXPECT_FALSE(row->getNeedsGroup()->isVisible());
        EXPECT_FALSE(row->getDetailsGroup()->isVisible());
        auto* rich = dynamic_cast<RichTextLabel*>(row->getRequireLabel());
        ASSERT_NE(rich, nullptr);
        EXPECT_EQ(rich->getString(), formatted("ShipRDBlueprintItem_1", c.colour, 5));
        // A locked row never gets the glow, as it cannot be researched whatever parts are owned.
        EXPECT_EQ(row->getGlowSprite(), nullptr);
    }
}

TEST_F(ResearchCentreTest, LevelMarkFollowsTheGroupLevel) {
    // The marks do not rise evenly with the number: 3 and 6 give +1, 4 and 7 give +2, 8 gives +3.
    // The values 5 and 9 guard against a rule such as "anything from 3 up has a mark".
    const std::pair<int, const char*> cases[] = {{-1, ""},  {0, ""},   {3, "+1"}, {6, "+1"}, {4, "+2"},
                                                 {7, "+2"}, {8, "+3"}, {5, ""},   {9, ""}};
    for (const auto& c : cases) EXPECT_EQ(Row::levelMark(c.first), c.second) << c.first;
}

TEST_F(ResearchCentreTest, AReadyRowGlowsOnlyWithEveryNeedMet) {
    struct Case {
        const char* name;
        int plates;
        bool active;
        bool glow;
    };
    const Case cases[] = {
        {"all met", 3, false, true},
        {"one plate short", 2, false, false},
        {"active row", 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stock is emptied first, so that parts given in one case do not add up with those of
        // the next and cover the missing plate.
        hub->GetPropsInfoCtrl()->clear();
        own(3111, 10);
        own(3211, 5);
        own(3212, 5);
        // This is the one amount that varies: 3 is exactly enough and 2 is one short, which puts
        // the check right at the limit.
        own(3213, c.plates);
        own(3214, 2);
        Row* row = place(c.active ? Row::createActivateItem(1001) : Row::create(1001, false));
        EXPECT_EQ(row->getGlowSprite() != nullptr, c.glow);
        // An active row counts as having its needs met although it shows no glow, so the glow
        // cannot be read off this flag alone.
        EXPECT_EQ(row->isNeedsMet(), c.glow || c.active);
        if (c.glow) {
            // The glow is looked at after half a second, so that it must still be visible once its
            // animation is under way.
            stepFor(0.5f);
            EXPECT_TRUE(row->getGlowSprite()->isVisible());
            // The glow has to share the body image's parent, since its position is given in that
            // parent's coordinates.
            EXPECT_EQ(row->getGlowSprite()->getParent(), row->getBodyImage()->getParent());
        }
    }
}

TEST_F(ResearchCentreTest, APartSlotTheLayoutLacksIsSkipped) {
    const std::string assets = std::string(VOSTREL_FIXTURES) + "/../../assets/";
    std::string layout = packfixture::readFile(assets + "xml/UI/Dialog/ShipRDBlueprintItem.xml");
    const size_t at = layout.find("<ShipPartItem ID=\"1\"");
    ASSERT_NE(at, std::string::npos);
    // Erases from the start of the tag to the end of its line, so the element has to stand on a
    // single line in the layout. The check before it keeps the erase from starting at npos.
    layout.erase(at, layout.find('\n', at) - at);
    installPack({{"xml/UI/Dialog/ShipRDBlueprintItem.xml", layout},
                 {"xml/base/Building.xml", packfixture::readFile(assets + "xml/base/Building.xml")}});
    Row* row = place(Row::create(1001, false));
    ASSERT_TRUE(row->isLoaded());
    // The array keeps its full length with a null at the missing place. Index 1 therefore still
    // shows need 1, and code that walks the slots must check each one for null.
    ASSERT_EQ(row->getPartItems().size(), 11u);
    EXPECT_EQ(row->getPartItems()[0], nullptr);
    const std::vector<SShipBlueprintPartMeta> needs = ships->getShipBlueprintPartVector(1001);
    ASSERT_GE(needs.size(), 2u);
    EXPECT_EQ(row->getPartItems()[1]->getPropsId(), needs[1].propsId);
    EXPECT_EQ(row->getNameLabel()->getString(), "Lancer");
}

TEST_F(ResearchCentreTest, SpacerRowCarriesItsTitle) {
    ShipRDBlueprintSpacerItem* spacer = ShipRDBlueprintSpacerItem::create("Blueprints", 300);
    ASSERT_NE(spacer, nullptr);
    EXPECT_EQ(spacer->getContentSize().height, 50.f);
    // A null title is stored as an empty string, so getTip can be compared at once.
    spacer->setTip(nullptr);
    EXPECT_EQ(spacer->getTip(), "");
    spacer->setTip("Designs");
    // The helper place() accepts blueprint rows only, so the spacer gets a strip made here. It is
    // tall enough for the row to lie in the window and be filled.
    strip = SScale9ButtonList::create(300, 2000);
    strip->setPosition(engine::Vec2(0, 2000));
    scene->addChild(strip, 5);
    strip->addButton(spacer, true, nullptr, nullptr, -1);
    frames(2);
    // The label exists once the spacer has been filled on the stage, and it then takes the title
    // set beforehand.
    ASSERT_NE(spacer->getTitleLabel(), nullptr);
    EXPECT_EQ(spacer->getTitleLabel()->getString(), "Designs");
}

// ---- production ---------------------------------------------------------------------------

TEST_F(ResearchCentreTest, ProductionListsPublicThenResearchedDesignsStrongestFirst) {
    // The designs are marked as researched before the dialog opens, as its list is built during
    // the opening.
    ships->pushActiveBlueprint(1001);
    ships->pushActiveBlueprint(1041);
    ShipProduceFrame* produce = open<ShipProduceFrame>(83);
    ASSERT_NE(produce, nullptr);
    ASSERT_NE(produce->getDesignList(), nullptr);
    EXPECT_EQ(produce->getSelectedTab(), 1);
    EXPECT_EQ(produce->getDesignList()->getRealPoint(), 0.f);
    auto sum = [this](int id) {
        const ShipModelInfoEx* m = ships->GetShipModelInfo(id, true);
        return m->defenceAssessment + m->attackAssessment;
    };
    std::vector<int> researched = {1001, 1041};
    // The expected order is worked out from the same tables, so changed ship values do not break
    // the test. The public design is then put in front, whatever its strength.
    if (sum(1041) > sum(1001)) std::swap(researched[0], researched[1]);
    researched.insert(researched.begin(), 1111);  // the frigates' public design first
    EXPECT_EQ(idsOf(produce->getDesignList()), researched);
    for (Row* r : rowsOf(produce->getDesignList())) EXPECT_TRUE(r->isActive());
    ASSERT_TRUE(tabTap(produce->getTabList(), 3));
    EXPECT_EQ(idsOf(produce->getDesignList()), (std::vector<int>{1313, 1312, 1311, 1315, 1314}));
    ASSERT_TRUE(tabTap(produce->getTabList(), 2));
    EXPECT_EQ(idsOf(produce->getDesignList()), std::vector<int>{1221});  // the cruisers' public design

    // Rows without a stored model count 0; a null row orders nothing.
    Row* strong = Row::createPubActivateItem(1313);
    // No model is stored under -1, so this row counts as 0 and loses to any real design.
    Row* none = Row::createPubActivateItem(-1);
    EXPECT_TRUE(CompareShipActiveShipModel(strong, none));
    EXPECT_FALSE(CompareShipActiveShipModel(none, strong));
    // A null on either side gives false. The comparison thus never follows a null pointer and
    // never claims that both a < b and b < a.
    EXPECT_FALSE(CompareShipActiveShipModel(nullptr, strong));
    EXPECT_FALSE(CompareShipActiveShipModel(strong, nullptr));
}

TEST_F(ResearchCentreTest, AnOrderReturnsToTheDialogUnderneathAndTheNextOpeningScrollsToIt) {
    // The fixture leaves the first resource at zero, and with that the order could not be placed.
    setResources(100000, 100000, 100000);
    ShipRDCenterFrame* centre = open<ShipRDCenterFrame>(81);
    ASSERT_NE(centre, nullptr);
    // The production dialog is opened over the centre, not in place of it, so that there is a
    // dialog to return to after the order.
    hud->changeDialog(83, true, false);
    frames(3);
    auto* produce = dynamic_cast<ShipProduceFrame*>(hud->getCurrentDialog());
    ASSERT_NE(produce, nullptr);
    ASSERT_TRUE(tabTap(produce->getTabList(), 3));
    frames(2);
    SScale9Button* aegis = produce->getDesignList()->GetButtonByTag(1314);
    ASSERT_NE(aegis, nullptr);
    // The weakest design stands last, beyond the list's window.
    const float listRight = produce->getDesignList()->getWidth();
    // A button's position is its centre, so half the width is taken off to get the left edge. If
    // that lies beyond the list, no part of the row can be seen and scrolling is really needed.
    EXPECT_GT(aegis->getPositionX() - aegis->getContentSize().width / 2, listRight);

    ASSERT_TRUE(layouttouch::tapNode(produce->getDesignList()->GetButtonByTag(1312)));
    frames(3);
    SShipEnterNumberBox* box = SShipEnterNumberBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMode(), SShipEnterNumberBox::kBuild);
    EXPECT_EQ(box->getModelId(), 1312);
    // Closing the box without an order keeps the dialog.
    box->setVisible(false);
    frames(2);
    EXPECT_EQ(hud->getCurrentDialog(), produce);

    // Scroll the row into the window as a player would, then order it.
    produce->getDesignList()->scrollToEnd(false, true);
    frames(2);
    ASSERT_TRUE(layouttouch::tapNode(produce->getDesignList()->GetButtonByTag(1314)));
    frames(3);
    frames(40);
    box = SShipEnterNumberBox::getInstance();
    ASSERT_TRUE(box && box->isVisible());
    EXPECT_EQ(box->getModelId(), 1314);
    // Emptied just before the order, so that the message 1309 found afterwards can only come from
    // this tap.
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapReaches(box->getOkButton()));
    frames(40);
    // The remembered id is what the next opening uses to choose both the tab and the scroll
    // position.
    EXPECT_EQ(ships->getLastBuildID(), 1314);
    EXPECT_EQ(hud->getCurrentDialog(), centre);
    EXPECT_FALSE(queuedWithId(1309).empty());

    // Opened again: tab 3, scrolled so that the ordered row is in the window.
    hud->changeDialog(83, true, false);
    frames(3);
    produce = dynamic_cast<ShipProduceFrame*>(hud->getCurrentDialog());
    ASSERT_NE(produce, nullptr);
    // The tab comes from the body type of the last ordered model: 1314 is of body type 2, which is
    // tab 3.
    EXPECT_EQ(produce->getSelectedTab(), 3);
    EXPECT_EQ(produce->getTabList()->getSelectedID(), 3);
    SScale9ButtonList* list = produce->getDesignList();
    aegis = list->GetButtonByTag(1314);
    ASSERT_NE(aegis, nullptr);
    const float offset = list->getRealPoint();
    // The offset is negative once the list has moved left. Without this check a list wide enough
    // to show every row would pass unscrolled.
    EXPECT_LT(offset, 0.f);
    // Adding the offset turns a position inside the list's content into one inside its window.
    // Both edges must then lie between 0 and the list's width.
    const float left = aegis->getPositionX() - aegis->getContentSize().width / 2 + offset;
    const float right = left + aegis->getContentSize().width;
    EXPECT_GE(left, 0.f);
    EXPECT_LE(right, list->getWidth());

    // Tapping the selected tab again reloads without scrolling again.
    list->scrollToBegin(false, true);
    ASSERT_TRUE(tabTap(produce->getTabList(), 3));
    // The scroll to the last order belongs to the opening alone. Otherwise a player's own
    // scrolling would be undone by each tap on the tab.
    EXPECT_EQ(list->getRealPoint(), 0.f);
}

TEST_F(ResearchCentreTest, ALastOrderOfAnUnknownModelKeepsTheFirstTab) {
    // With -1 as the last order there is no model to take a body type from, so the first tab stays
    // selected.
    ships->setLastBuildInfo(-1, 0);
    ShipProduceFrame* produce = open<ShipProduceFrame>(83);
    ASSERT_NE(produce, nullptr);
    EXPECT_EQ(produce->getSelectedTab(), 1);
    hud->hideDialog();
    frames(40);
    // The model exists, so its body type still selects tab 2, but the design is not in the list.
    // There is no row to scroll to and the list stays at its beginning.
    ships->setLastBuildInfo(1021, 3);  // body type 1, not researched
    produce = open<ShipProduceFrame>(83);
    ASSERT_NE(produce, nullptr);
    EXPECT_EQ(produce->getSelectedTab(), 2);
    EXPECT_EQ(idsOf(produce->getDesignList()), std::vector<int>{1221});  // the public design alone
    EXPECT_EQ(produce->getDesignList()->getRealPoint(), 0.f);
}

}  // namespace
