// The instance node of the paged instance map on its own layout: the table
// row by tag, open or grey, stars, portrait, arrow placement, the tap checks
// and the opening of the instance map, the reveal fade and the opacity the
// node hands to its shaders.
#include <string>
#include <vector>

#include "Common/Alert.h"
#include "Common/CMButton.h"
#include "Common/LayoutManager.h"
#include "Common/LocalizedString.h"
#include "Common/RepeatProgressBar.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/EctypeRecords.h"
#include "Dialog/MapViewTestSupport.h"
#include "UI/Dialog/SBattleUIInstanceItem.h"
#include "UI/Dialog/SBattleUIRestrictedItem.h"
#include "UI/MsgBox/SQuickPayDialog.h"
#include "UI/Dialog/SEctypeMapUI.h"
#include "engine/LabelTTF.h"
#include "engine/ShaderProgram.h"
#include "engine/Sprite.h"

using namespace mapviewtest;

namespace {

// Instances 10..12 are ids 1..3; 11 needs 10, 12 needs level 10; commander 5
// has a portrait, commander 6 a name that leaves the folder.
const char* kInstance = R"(<?xml version="1.0" encoding="utf-8"?>
<Instance>
  <Row EctypeID="10" ID="1" PreEctypeID="-1" UserLev="1" UserTeam="2" CommanderID="5"/>
  <Row EctypeID="11" ID="2" PreEctypeID="10" UserLev="1" UserTeam="3" CommanderID="5"/>
  <Row EctypeID="12" ID="3" PreEctypeID="-1" UserLev="10" UserTeam="1" CommanderID="6"/>
</Instance>)";
// The picture names here have no extension, while the frame expected for commander 5 is
// "icon_selected.png", so the node has to add it.
const char* kCommander = R"(<?xml version="1.0" encoding="utf-8"?>
<Commander>
  <Section ID="0">
    <Entry ID="5" ImageFileName="icon_selected"/>
    <Entry ID="6" ImageFileName="../secret"/>
  </Section>
</Commander>)";

// Restricted rows 20..22 are ids 1..3; 22 also needs normal instance 11.
const char* kChallenge = R"(<?xml version="1.0" encoding="utf-8"?>
<InstanceChallenge>
  <Row EctypeID="20" ID="1" PreEctypeID="-1" UserTeam="2" CommanderID="5"/>
  <Row EctypeID="21" ID="2" PreEctypeID="-1" UserTeam="3" CommanderID="5" CommanderIcon="blink_star.png"/>
  <Row EctypeID="22" ID="3" PreEctypeID="11" UserTeam="1"/>
</InstanceChallenge>)";

// Fixture that builds nodes through the registered factories and feeds them from the shared
// controllers. Progress and player level are set before a node is made, because initLayout()
// settles its grey state; the tap checks run later, inside onAttackClick(). What a test changes in
// the shared controllers has to be undone, here in TearDown() or in the test itself.
class BattleUIInstanceTest : public MapViewTest {
protected:
    void SetUp() override {
        // The base goes first, since the lines below use the hub and the scene it prepares.
        MapViewTest::SetUp();
        installEctype({{"xml/base/Instance.xml", kInstance}, {"xml/base/Commander.xml", kCommander},
                       {"xml/base/InstanceChallenge.xml", kChallenge}});
        // The project's own texts, so the toasts show their formats filled.
        packfixture::writeFile(engine::Files::get().writablePath() + "Localized_en",
                               packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/xml_en/Localized_en"));
        // The reset comes after the file is written: texts loaded earlier would otherwise stay in
        // use and the toasts would not match.
        LocalizedStrings::resetForTest();
        // The registrar ran once at start; earlier tests may have dropped the loader.
        LayoutManager::shareLayoutManager()->RegisterControlFactory("SBattleUIInstanceItem",
                                                                    new SBattleUIInstanceItemFactory());
        LayoutManager::shareLayoutManager()->RegisterControlFactory("SBattleUIRestrictedItem",
                                                                    new SBattleUIRestrictedItemFactory());
        // Instance id -1 matches no row and the flag is off, so no node shows its arrow unless a
        // test asks for it.
        ectypes()->setShowEctypeId(-1);
        ectypes()->setShowEctypeArrow(false);
        // High enough for every row, the strictest of which asks for level 10; a test about levels
        // lowers it.
        hub->getPlayerResourceInfo()->level = 20;
        // The holder sits inside a page node and not directly on the scene. TearDown() relies on
        // that: it removes the holder's parent, and with it each node a test made.
        holder = engine::Node::create();
        engine::Node* page = engine::Node::create();
        page->addChild(holder);
        scene->addChild(page);
    }
    void TearDown() override {
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        progress({});
        hub->getPlayerRoleInfo()->res48 = 0;
        SQuickPayDialog::releaseInstance();
        // A bare record without id or state puts the controller back to no battle under way.
        state(hudtest::Rec(1135, 8).b);
        if (holder && holder->getParent()) holder->getParent()->removeFromParentAndCleanup(true);
        holder = nullptr;
        MapViewTest::TearDown();
        // Drops the texts loaded from this fixture's file, so the next test loads its own.
        LocalizedStrings::resetForTest();
    }
    // The instance state record, handed to the controller as the hub does.
    void state(const std::vector<char>& bytes) {
        // The id sits at bytes 4 and 5 of the record and the state at byte 7, as the tap test
        // fills them; eight bytes are enough.
        SMessage* m = SMessage::createWithData(1135, bytes.data(), static_cast<int>(bytes.size()));
        ectypes()->DealMsg(m);
    }
    CEctypeInfoCtrl* ectypes() { return hub->GetEctypeInfoCtrl(); }
    // Progress entries (id, pass flag, stars).
    void progress(std::initializer_list<std::vector<int>> rows) {
        std::vector<PassEctypeInfo> list;
        for (const auto& r : rows) {
            // Value initialisation leaves the fields not named here at zero. Each row has to have
            // three numbers, as they are read by index. An instance missing from the list counts
            // as never challenged.
            PassEctypeInfo e{};
            e.ectypeId = r[0];
            e.kind = 3;
            e.passFlag = r[1];
            e.stars = r[2];
            list.push_back(e);
        }
        // The getter returns a const reference to the controller's own list. Casting that away
        // replaces the whole list, so entries from an earlier call do not linger.
        const_cast<std::vector<PassEctypeInfo>&>(ectypes()->getPassList()) = list;
    }
    // A node as the page layout makes it: through the registered factory.
    SBattleUIInstanceItem* node(int tag, const char* frame = "btn_back.png", const char* scale = "1") {
        CustomControlFactory* f = LayoutManager::shareLayoutManager()->GetControlFactory("SBattleUIInstanceItem");
        if (!f) return nullptr;
        AttributeMap attributes;
        attributes["FrameName"] = frame;
        attributes["StarScale"] = scale;
        auto* item = dynamic_cast<SBattleUIInstanceItem*>(f->createControl(-75, attributes));
        if (!item) return nullptr;
        // The tag has to be set before initLayout(), which uses it to find the table row. The item
        // joins the holder first too, so one whose layout fails is still removed with the page,
        // though the caller gets null.
        item->setTag(tag);
        holder->addChild(item);
        return item->initLayout() ? item : nullptr;
    }
    // Same path as node() through the other factory, with no "StarScale" attribute given.
    SBattleUIRestrictedItem* restricted(int tag) {
        CustomControlFactory* f = LayoutManager::shareLayoutManager()->GetControlFactory("SBattleUIRestrictedItem");
        if (!f) return nullptr;
        AttributeMap attributes;
        attributes["FrameName"] = "btn_back.png";
        auto* item = dynamic_cast<SBattleUIRestrictedItem*>(f->createControl(-75, attributes));
        if (!item) return nullptr;
        item->setTag(tag);
        holder->addChild(item);
        return item->initLayout() ? item : nullptr;
    }
    // Asks hasInstance() first, so reading the toast does not create an alert; with none there the
    // text is empty.
    static std::string toast() { return Alert::hasInstance() ? Alert::getInstance()->getText() : std::string(); }
    template <class T, class Item>
    static T* at(Item* item, const char* path) {
        // The result is null when the control at that path is of another type, so the type named
        // in a test is part of what it checks.
        return dynamic_cast<T*>(item->FindControl(path));
    }
    engine::Node* holder = nullptr;
};

TEST_F(BattleUIInstanceTest, RowByTagGivesNumberGreyStarsPortraitAndArrow) {
    // Instance 10 is challenged with two stars but not passed. That opens node 1, which needs
    // nothing before it, and keeps node 2 locked, since 11 waits for 10 to be passed.
    progress({{10, 0, 2}});
    ectypes()->setShowEctypeId(10);
    ectypes()->setShowEctypeArrow(true);
    SBattleUIInstanceItem* open = node(1);
    SBattleUIInstanceItem* locked = node(2);
    ASSERT_NE(open, nullptr);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(10, open->getEctypeId());
    // The label shows the row's ID padded to two digits, not the EctypeID 10.
    EXPECT_EQ("01", at<engine::LabelTTF>(open, "100/2")->getString());
    EXPECT_FALSE(open->isGray());
    ASSERT_NE(open->getGlow(), nullptr);
    EXPECT_TRUE(open->getGlow()->isVisible());
    EXPECT_EQ(engine::kBlendAdditive, open->getGlow()->getBlendFunc());
    EXPECT_EQ(2, at<RepeatProgressBar>(open, "100/3")->getValue());
    EXPECT_TRUE(at<RepeatProgressBar>(open, "100/3")->isVisible());
    EXPECT_EQ("icon_selected.png", hudtest::frameOf(at<engine::Sprite>(open, "102/1")));
    EXPECT_FALSE(at<engine::Node>(open, "102/2")->isVisible());
    // The arrow needs both settings from above: the flag on and the id equal to the node's own.
    // Node 2 has id 11, so its arrow stays hidden although it is still placed and turned.
    EXPECT_TRUE(at<engine::Node>(open, "2")->isVisible());

    // Prerequisite 10 is challenged but not passed: grey, no stars, no portrait.
    EXPECT_TRUE(locked->isGray());
    EXPECT_FALSE(locked->getGlow()->isVisible());
    EXPECT_FALSE(at<RepeatProgressBar>(locked, "100/3")->isVisible());
    EXPECT_TRUE(at<engine::Node>(locked, "102/2")->isVisible());
    EXPECT_FALSE(at<engine::Node>(locked, "2")->isVisible());
    // Tag 2: the arrow below, turned.
    EXPECT_EQ(80.f, at<engine::Node>(locked, "2")->getPositionY());
    EXPECT_EQ(180.f, at<engine::Node>(locked, "2")->getRotation());
    EXPECT_EQ(160.f, at<engine::Node>(open, "2")->getPositionY());
    EXPECT_EQ(0.f, at<engine::Node>(open, "2")->getRotation());
}

TEST_F(BattleUIInstanceTest, UnknownTagKeepsLayoutDefaultsAndUnsafeNamesAreRefused) {
    // No row has ID 40, so the node falls back to the tag less one as its id, 39, and leaves
    // number, grey state and stars as the layout has them.
    SBattleUIInstanceItem* stray = node(40);
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(39, stray->getEctypeId());
    EXPECT_FALSE(stray->isGray());
    EXPECT_EQ("", at<engine::LabelTTF>(stray, "100/2")->getString());
    EXPECT_TRUE(at<RepeatProgressBar>(stray, "100/3")->isVisible());

    // A frame name that climbs out of the folder is dropped, not fatal: the name becomes empty and
    // no glow is made, but the node still builds. Tag 3 also brings in commander 6, whose picture
    // name is of the same kind.
    SBattleUIInstanceItem* outside = node(3, "../../etc/passwd");
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ("", outside->getFrameName());
    EXPECT_EQ(nullptr, outside->getGlow());
    // Commander 6's picture name leaves the folder: the placeholder stays.
    EXPECT_TRUE(at<engine::Node>(outside, "102/2")->isVisible());
    // A negative id, one past the table and the existing instance 12 all give page 0.
    EXPECT_EQ(0, SBattleUIInstanceItem::getPageId(-3));
    EXPECT_EQ(0, SBattleUIInstanceItem::getPageId(99));
    EXPECT_EQ(0, SBattleUIInstanceItem::getPageId(12));
}

TEST_F(BattleUIInstanceTest, TapChecksInOrderThenOpensTheMap) {
    // The stored level is one below the level shown to the player: 8 is shown as 9 and fails a
    // need of 10, while 9 is shown as 10 and passes.
    struct Case {
        const char* name;
        int tag;
        int storedLevel;
        int state;
        int stateId;
        std::string toast;  // empty: the map opens
    };
    // Each row trips one check and meets the others, so the toast tells which check answered.
    // State 1 comes with id 1000 and state 2 with id 7; state 4 gives the league text even with id
    // 7.
    const Case cases[] = {
        {"prerequisite not passed", 2, 20, 0, 0, "Pass instance 1 first"},
        {"level 9 shown, 10 needed", 3, 8, 0, 0, "Commander level 10 required"},
        {"level 10 shown, 10 needed", 3, 9, 0, 0, ""},
        {"fighting in the league", 1, 20, 1, 1000, "A league battle is under way"},
        {"fighting an instance", 1, 20, 2, 7, "An instance battle is under way"},
        {"state 4, any id", 1, 20, 4, 7, "A league battle is under way"},
        {"all passed", 1, 20, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Instance 10 is never passed in these cases, so tag 2 stays locked throughout, while tags
        // 1 and 3 have no prerequisite and reach the later checks.
        progress({{10, 0, 0}});
        hub->getPlayerResourceInfo()->level = c.storedLevel;
        state(hudtest::Rec(1135, 8).put(4, static_cast<uint64_t>(c.stateId), 2).u8(7, c.state).b);
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        SBattleUIInstanceItem* item = node(c.tag);
        ASSERT_NE(item, nullptr);
        // Kept for two uses: a refused tap has to leave this dialog in place, and a successful one
        // is undone by changing back to it.
        const unsigned before = MainUICtrl::shareMainUICtrl()->getCurrentDialogID();
        // The handler is called directly with null arguments, so touch handling is left out and
        // the answer rests on the node and the controllers.
        item->onAttackClick(nullptr, nullptr);
        if (c.toast.empty()) {
            EXPECT_EQ(41u, MainUICtrl::shareMainUICtrl()->getCurrentDialogID());
            auto* map = dynamic_cast<SEctypeMapUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
            ASSERT_NE(map, nullptr);
            // Kind 0 is the normal instance map; the restricted node opens the same dialog with
            // kind 1.
            EXPECT_EQ(0, map->getKind());
            EXPECT_EQ(item->getEctypeId(), map->getEctypeId());
            MainUICtrl::shareMainUICtrl()->changeDialog(before, false, false);
        } else {
            EXPECT_EQ(c.toast, toast());
            EXPECT_EQ(before, MainUICtrl::shareMainUICtrl()->getCurrentDialogID());
        }
        // Removed per case, or nodes of earlier cases would pile up in the holder, several with
        // the same tag.
        item->removeFromParentAndCleanup(true);
    }
}

TEST_F(BattleUIInstanceTest, RevealFadesByGreyAndDrawPassesOpacityToShaders) {
    progress({{10, 0, 0}});
    SBattleUIInstanceItem* locked = node(2);
    SBattleUIInstanceItem* open = node(1);
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(open, nullptr);
    // Both nodes start the reveal together, so a single stretch of stepping serves the grey and
    // the open case.
    for (SBattleUIInstanceItem* item : {locked, open}) {
        item->getLayoutRoot()->setVisible(true);
        item->setItemFadeIn();
    }
    EXPECT_EQ(0, locked->getIconButton()->getOpacity());
    // Long enough for the fade to end. The final opacities depend on the grey state: the icon
    // stops at 204 when grey and 144 when open, while sprite 101/7/1 stops at 152 and 255. The
    // glow comes up for the open node alone.
    stepFor(1.2f);
    EXPECT_EQ(204, locked->getIconButton()->getOpacity());
    EXPECT_EQ(152, at<engine::Sprite>(locked, "101/7/1")->getOpacity());
    EXPECT_FALSE(locked->getGlow()->isVisible());
    EXPECT_EQ(144, open->getIconButton()->getOpacity());
    EXPECT_EQ(255, at<engine::Sprite>(open, "101/7/1")->getOpacity());
    EXPECT_EQ(192, open->getGlow()->getOpacity());
    EXPECT_TRUE(open->getGlow()->isVisible());

    // The grey icon's program gets its opacity / 255 at each draw.
    engine::ShaderProgram* grey = locked->getIconButton()->getShaderProgram();
    ASSERT_NE(grey, nullptr);
    // A uniform the program does not have gives a negative location, so this also proves that the
    // grey shader declares it.
    const int location = grey->getUniformLocation("SpriteOpacity");
    ASSERT_GE(location, 0);
    // 102 / 255 = 0.4, a value the fade did not leave behind, so the write found below must come
    // from the draw that follows.
    locked->getIconButton()->setOpacity(102);
    // Drawing the node, not the icon, is what writes the uniform, so the icon's new opacity
    // reaches its shader at the next draw of the node.
    locked->draw();
    ASSERT_FALSE(grey->uniformWrites().empty());
    const auto& last = grey->uniformWrites().back();
    EXPECT_EQ(location, last.location);
    ASSERT_EQ(1u, last.values.size());
    EXPECT_FLOAT_EQ(0.4f, last.values[0]);
    engine::ShaderProgram* glow = open->getGlow()->getShaderProgram();
    ASSERT_NE(glow, nullptr);
    open->draw();
    // The glow's opacity was not touched after the fade, so the value is the 192 it ended at,
    // about 0.753.
    EXPECT_FLOAT_EQ(192.f / 255.f, glow->uniformWrites().back().values.at(0));
}

TEST_F(BattleUIInstanceTest, RestrictedNodeUnlocksByThePreviousRowAndChecksTheEntryItem) {
    // 20 challenged, not passed; 21 challenged with its own icon.
    progress({{20, 0, 1}, {21, 0, 3}});
    SBattleUIRestrictedItem* first = restricted(1);
    SBattleUIRestrictedItem* second = restricted(2);
    SBattleUIRestrictedItem* third = restricted(3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(20, first->getRestrictedId());
    EXPECT_EQ(-1, first->getPreviousRestrictedId());
    // Row 21 names no prerequisite of its own, with PreEctypeID -1, yet it is locked: a restricted
    // node also waits for the row before it, and 20 is challenged but not passed.
    EXPECT_EQ(20, second->getPreviousRestrictedId());
    EXPECT_FALSE(first->isGray());
    EXPECT_TRUE(second->isGray());
    EXPECT_EQ("02", at<engine::LabelTTF>(second, "100/2")->getString());
    EXPECT_EQ("icon_selected.png", hudtest::frameOf(at<engine::Sprite>(first, "102/1")));
    // Challenged with "CommanderIcon": that icon, even while locked.
    EXPECT_EQ("blink_star.png", hudtest::frameOf(at<engine::Sprite>(second, "102/1")));
    EXPECT_FALSE(at<engine::Node>(second, "102/2")->isVisible());

    // The normal prerequisite is named before the previous restricted row.
    third->onAttackClick(nullptr, nullptr);
    // The number in the toast is the row's ID, not the EctypeID: instance 11 is named as 2, and
    // restricted instance 20 below as 1.
    EXPECT_EQ("Pass instance 2 first", toast());
    second->onAttackClick(nullptr, nullptr);
    EXPECT_EQ("Pass restricted instance 1 first", toast());

    // Role value 2 without props 932: the quick pay box, not the map.
    hub->getPlayerRoleInfo()->res48 = 2;
    const unsigned before = MainUICtrl::shareMainUICtrl()->getCurrentDialogID();
    first->onAttackClick(nullptr, nullptr);
    ASSERT_NE(SQuickPayDialog::getInstance(), nullptr);
    EXPECT_EQ(932, SQuickPayDialog::getInstance()->getPropsId());
    EXPECT_EQ(before, MainUICtrl::shareMainUICtrl()->getCurrentDialogID());
    SQuickPayDialog::releaseInstance();
    // With one in the bag the map opens on the restricted instance.
    hub->GetPropsInfoCtrl()->AddPropsCount(932, 1, 0);
    first->onAttackClick(nullptr, nullptr);
    auto* map = dynamic_cast<SEctypeMapUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(1, map->getKind());
    EXPECT_EQ(20, map->getEctypeId());
    MainUICtrl::shareMainUICtrl()->changeDialog(before, false, false);
    // Takes the added item back, since the props controller is shared and TearDown() does not
    // reset it.
    hub->GetPropsInfoCtrl()->AddPropsCount(932, -1, 0);

    // Role value 3 disables the node.
    hub->getPlayerRoleInfo()->res48 = 3;
    // This value takes effect while a node is being built: the new one comes out disabled, while
    // the first, built earlier for the same row, stays enabled.
    SBattleUIRestrictedItem* disabled = restricted(1);
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->isEnabled());
    EXPECT_TRUE(first->isEnabled());
}

}  // namespace
