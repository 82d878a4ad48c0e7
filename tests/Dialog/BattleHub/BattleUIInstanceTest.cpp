// The instance node of the paged instance map on its own layout: the table
// row by tag, open or grey, stars, portrait, arrow placement, the tap checks
// and the opening of the instance map, the reveal fade and the opacity the
// node hands to its shaders.
#include <map>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RepeatProgressBar.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/EctypeRecords.h"
#include "Dialog/MapViewTestSupport.h"
#include "LoginScript.h"
#include "Common/Controls/SPageScroller.h"
#include "UI/Dialog/BattleHub/SBattleUIInstanceItem.h"
#include "UI/Dialog/BattleHub/SBattleUIInstancePage.h"
#include "UI/Dialog/BattleHub/SBattleUIRestrictedItem.h"
#include "UI/Dialog/BattleHub/SBattleUIRestrictedPage.h"
#include "UI/MsgBox/SQuickPayDialog.h"
#include "UI/SpacePort/SpaceDynamicBg.h"
#include "UI/Dialog/BattleHub/SEctypeMapStarItem.h"
#include "UI/Dialog/BattleHub/SEctypeMapUI.h"
#include "engine/DrawRecorder.h"
#include "engine/LabelTTF.h"
#include "engine/ShaderProgram.h"
#include "engine/Stage.h"
#include "engine/TouchInjector.h"
#include "engine/Sprite.h"
#include "support/LayoutTouch.h"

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
// These picture names have no extension, and the node is expected to show "icon_selected.png".
// "CommanderIcon" in the restricted table, by contrast, holds the full file name.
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

// Fixture for single nodes and for whole pages. node() and restricted() build one node under
// holder, openPage() builds a page into page, and progress() and state() feed the controller that
// both read. Progress, level and tables have to be set before a node is built, since it takes its
// look from them at that moment.
class BattleUIInstanceTest : public MapViewTest {
protected:
    void SetUp() override {
        MapViewTest::SetUp();
        // Puts the small tables above in place of the sample ones; useSampleTables() goes back to
        // those for the page tests.
        installEctype({{"xml/base/Instance.xml", kInstance}, {"xml/base/Commander.xml", kCommander},
                       {"xml/base/InstanceChallenge.xml", kChallenge}});
        // The project's own texts, so the toasts show their formats filled.
        packfixture::writeFile(engine::Files::get().writablePath() + "Localized_en",
                               packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/xml_en/Localized_en"));
        // Drops the texts held so far, now that the file has been written, so the toasts are read
        // from it.
        LocalizedStrings::resetForTest();
        // The registrar ran once at start; earlier tests may have dropped the loader.
        LayoutManager::shareLayoutManager()->RegisterControlFactory("SBattleUIInstanceItem",
                                                                    new SBattleUIInstanceItemFactory());
        LayoutManager::shareLayoutManager()->RegisterControlFactory("SBattleUIRestrictedItem",
                                                                    new SBattleUIRestrictedItemFactory());
        LayoutManager::shareLayoutManager()->RegisterControlFactory("SBattleUIInstancePage",
                                                                    new SBattleUIInstancePageFactory());
        LayoutManager::shareLayoutManager()->RegisterControlFactory("SBattleUIRestrictedPage",
                                                                    new SBattleUIRestrictedPageFactory());
        // With no shown id and the arrow off, a node shows its arrow only in a test that sets
        // both.
        ectypes()->setShowEctypeId(-1);
        ectypes()->setShowEctypeArrow(false);
        // High enough for row 12, which needs level 10, so the level check passes unless a test
        // lowers it.
        hub->getPlayerResourceInfo()->level = 20;
        holder = engine::Node::create();
        // A local node, not the member of the same name, which stays null until openPage().
        // TearDown() reaches this one as the holder's parent.
        engine::Node* page = engine::Node::create();
        page->addChild(holder);
        scene->addChild(page);
    }
    void TearDown() override {
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        // The progress list, the role value and the state record belong to the shared hub, so they
        // are put back to empty or zero for the next test.
        progress({});
        hub->getPlayerRoleInfo()->res48 = 0;
        SQuickPayDialog::releaseInstance();
        state(hudtest::Rec(1135, 8).b);
        // Removing the parent takes the holder and the nodes under it along, so holder is only
        // cleared afterwards and not removed a second time.
        if (holder && holder->getParent()) holder->getParent()->removeFromParentAndCleanup(true);
        holder = nullptr;
        // Null in tests that opened no page or that removed theirs and cleared the member.
        if (page) page->removeFromParentAndCleanup(true);
        page = nullptr;
        ectypes()->setShowEctypeId(-1);
        ectypes()->setShowEctypeArrow(false);
        MapViewTest::TearDown();
        // Runs last, so the texts loaded for this test do not stay in memory for other test
        // classes.
        LocalizedStrings::resetForTest();
    }
    // The instance state record, handed to the controller as the hub does.
    void state(const std::vector<char>& bytes) {
        SMessage* m = SMessage::createWithData(1135, bytes.data(), static_cast<int>(bytes.size()));
        ectypes()->DealMsg(m);
    }
    CEctypeInfoCtrl* ectypes() { return hub->GetEctypeInfoCtrl(); }
    // Progress entries (id, pass flag, stars).
    void progress(std::initializer_list<std::vector<int>> rows) {
        std::vector<PassEctypeInfo> list;
        for (const auto& r : rows) {
            // Zeroed first, since only four fields are filled in.
            PassEctypeInfo e{};
            e.ectypeId = r[0];
            // The same kind is used for normal and restricted ids here; the test of the page
            // numbers below gives restricted ones kind 6.
            e.kind = 3;
            e.passFlag = r[1];
            e.stars = r[2];
            list.push_back(e);
        }
        // getPassList() hands out a const reference. The cast writes through it into the
        // controller's own list, so nodes built afterwards see the new entries.
        const_cast<std::vector<PassEctypeInfo>&>(ectypes()->getPassList()) = list;
    }
    // A node as the page layout makes it: through the registered factory.
    SBattleUIInstanceItem* node(int tag, const char* frame = "btn_back.png", const char* scale = "1") {
        // Goes through the factory and not the constructor, so the attributes are read as they
        // would be from a layout file. Null is returned when the factory, the type or the layout
        // fails, and tests check for that first.
        CustomControlFactory* f = LayoutManager::shareLayoutManager()->GetControlFactory("SBattleUIInstanceItem");
        if (!f) return nullptr;
        AttributeMap attributes;
        attributes["FrameName"] = frame;
        attributes["StarScale"] = scale;
        auto* item = dynamic_cast<SBattleUIInstanceItem*>(f->createControl(-75, attributes));
        if (!item) return nullptr;
        // The tag has to be set before initLayout(), because the node finds its table row by it.
        place(item, tag);
        return item->initLayout() ? item : nullptr;
    }
    SBattleUIRestrictedItem* restricted(int tag) {
        CustomControlFactory* f = LayoutManager::shareLayoutManager()->GetControlFactory("SBattleUIRestrictedItem");
        if (!f) return nullptr;
        AttributeMap attributes;
        // No "StarScale" here, unlike node(): the restricted node is built from the frame name
        // alone.
        attributes["FrameName"] = "btn_back.png";
        auto* item = dynamic_cast<SBattleUIRestrictedItem*>(f->createControl(-75, attributes));
        if (!item) return nullptr;
        place(item, tag);
        return item->initLayout() ? item : nullptr;
    }
    // Side by side on the window, as a page lays its nodes out.
    void place(InstanceNodeItem* item, int tag) {
        item->setTag(tag);
        // Four columns 200 apart: tag 1 at x 150, tag 3 at 550, tag 5 back at 150. Two nodes with
        // the same tag share one spot, so a test that builds one again and taps it removes the old
        // one first.
        item->setPosition(engine::Vec2(150.f + 200.f * ((tag - 1) % 4), 200.f));
        holder->addChild(item);
    }
    // A finger on the node's icon, once the page's reveal has shown it.
    static bool tapIcon(InstanceNodeItem* item) {
        // Stands in for the reveal, which a node outside a page does not get; a finger does not
        // reach an icon whose parent is hidden.
        item->getLayoutRoot()->setVisible(true);
        return layouttouch::tapReaches(item->getIconButton());
    }
    // The message ids waiting to be sent, in sending order.
    std::vector<int> sentIds() const {
        std::vector<int> out;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i) {
            const std::vector<char> r = net->peekSendData(i);
            // The id is the two bytes at offset 2, low byte first: 0x26 and 0x04 give 38 + 4 * 256
            // = 1062. The unsigned casts keep bytes above 127 from turning negative. A record too
            // short to hold an id is reported as -1 and not skipped, so a comparison with an
            // expected list still fails.
            out.push_back(r.size() >= 4 ? (static_cast<unsigned char>(r[2]) | static_cast<unsigned char>(r[3]) << 8) : -1);
        }
        return out;
    }
    // Asks for an instance first, so that reading the text does not create the toast; without one
    // the result is empty.
    static std::string toast() { return Alert::hasInstance() ? Alert::getInstance()->getText() : std::string(); }
    template <class T, class Item>
    static T* at(Item* item, const char* path) {
        // Null when the path leads nowhere or to another type. Most callers use the result
        // directly, so the path must exist in the node's layout.
        return dynamic_cast<T*>(item->FindControl(path));
    }
    // The sample tables of the client (twelve normal, six restricted rows).
    void useSampleTables() {
        // No files of its own: the tables fall back to the sample ones and are then read again.
        // Has to come before openPage(), because the pages and nodes are built from the rows.
        installEctype({});
        ectypes()->initEctypeConfigData();
    }
    // A page as a dialog layout makes it, on the scene; its layout loaded.
    template <class Page>
    Page* openPage(const char* element) {
        CustomControlFactory* f = LayoutManager::shareLayoutManager()->GetControlFactory(element);
        if (!f) return nullptr;
        AttributeMap attributes;
        auto* made = dynamic_cast<Page*>(f->createControl(-75, attributes));
        if (!made) return nullptr;
        scene->addChild(made);
        // Remembered so that TearDown() removes the page even when a check stops the test halfway.
        page = made;
        // The page loads its layout when it first runs on the scene, so one frame has to pass
        // before isInited() tells anything.
        frame();
        return made->isInited() ? made : nullptr;
    }
    // Visible with every ancestor up to the scene.
    static bool shown(const engine::Node* node) {
        // A node with its own flag set is still off screen if a parent is hidden, so the walk goes
        // up to the root. A null node counts as shown.
        for (; node; node = node->getParent())
            if (!node->isVisible()) return false;
        return true;
    }
    // Three kinds of answer: "?" when there is no label at the path, "-" when the label is hidden,
    // and its text otherwise. A hidden slot can thus be told from an empty one.
    static std::string slot(SFileNode* page, const char* path) {
        auto* label = dynamic_cast<engine::LabelTTF*>(page->FindControl(path));
        if (!label) return "?";
        return label->isVisible() ? label->getString() : "-";
    }
    // Steps 0.1 s ticks until the scan line hid itself; each node's first tick shown.
    static std::map<int, int> revealTicks(engine::Node* pageNode, engine::Node* line) {
        std::map<int, int> first;
        // At most 30 ticks, 3 seconds, so a scan that does not end cannot hang the test.
        for (int tick = 0; tick < 30; ++tick) {
            stepFor(0.1f);
            // Notes the first tick at which a node is seen, so comparing two numbers gives the
            // order of the reveal. A node that stays hidden has no entry, and the size of the map
            // is the number revealed.
            for (engine::Node* child : pageNode->getChildren())
                if (child->isVisible() && !first.count(child->getTag())) first[child->getTag()] = tick;
            // The line may still be hidden in the very first tick, before the scan has moved, so
            // tick 0 does not count as the end.
            if (!line->isVisible() && tick > 0) {
                // One more step after the line is gone, so the page has settled when the caller
                // goes on.
                stepFor(0.1f);
                break;
            }
        }
        return first;
    }
    // Parent of the nodes built by node() and restricted(); it belongs to the scene through its
    // own parent.
    engine::Node* holder = nullptr;
    // The page made by openPage(). A test that removes it by hand must set this to null, or
    // TearDown() would touch a node that is gone.
    engine::Node* page = nullptr;
};

TEST_F(BattleUIInstanceTest, RowByTagGivesNumberGreyStarsPortraitAndArrow) {
    progress({{10, 0, 2}});
    // Both the id and the arrow flag are set. The arrow then shows on the node of instance 10 and
    // not on that of 11.
    ectypes()->setShowEctypeId(10);
    ectypes()->setShowEctypeArrow(true);
    SBattleUIInstanceItem* open = node(1);
    SBattleUIInstanceItem* locked = node(2);
    ASSERT_NE(open, nullptr);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(10, open->getEctypeId());
    // The number is the row's "ID" filled up to two digits, not the instance id 10.
    EXPECT_EQ("01", at<engine::LabelTTF>(open, "100/2")->getString());
    EXPECT_FALSE(open->isGray());
    ASSERT_NE(open->getGlow(), nullptr);
    EXPECT_TRUE(open->getGlow()->isVisible());
    EXPECT_EQ(engine::kBlendAdditive, open->getGlow()->getBlendFunc());
    EXPECT_EQ(2, at<RepeatProgressBar>(open, "100/3")->getValue());
    EXPECT_TRUE(at<RepeatProgressBar>(open, "100/3")->isVisible());
    EXPECT_EQ("icon_selected.png", hudtest::frameOf(at<engine::Sprite>(open, "102/1")));
    EXPECT_FALSE(at<engine::Node>(open, "102/2")->isVisible());
    EXPECT_TRUE(at<engine::Node>(open, "2")->isVisible());

    // Prerequisite 10 is challenged but not passed: grey, no stars, no portrait.
    EXPECT_TRUE(locked->isGray());
    EXPECT_FALSE(locked->getGlow()->isVisible());
    EXPECT_FALSE(at<RepeatProgressBar>(locked, "100/3")->isVisible());
    EXPECT_TRUE(at<engine::Node>(locked, "102/2")->isVisible());
    EXPECT_FALSE(at<engine::Node>(locked, "2")->isVisible());
    // Tag 2: the arrow below, turned.
    EXPECT_EQ(80.f, at<engine::Node>(locked, "2")->getPositionY());
    // Same arrow picture, turned half round: it stands at y 80 below the node and points up, while
    // on tag 1 it stands at y 160 unturned.
    EXPECT_EQ(180.f, at<engine::Node>(locked, "2")->getRotation());
    EXPECT_EQ(160.f, at<engine::Node>(open, "2")->getPositionY());
    EXPECT_EQ(0.f, at<engine::Node>(open, "2")->getRotation());
}

TEST_F(BattleUIInstanceTest, UnknownTagKeepsLayoutDefaultsAndUnsafeNamesAreRefused) {
    SBattleUIInstanceItem* stray = node(40);
    ASSERT_NE(stray, nullptr);
    // No row has "ID" 40, so the instance id falls back to the tag minus 1.
    EXPECT_EQ(39, stray->getEctypeId());
    // Without a row there is nothing to lock the node by: it stays open, with an empty number and
    // the star bar as the layout has it.
    EXPECT_FALSE(stray->isGray());
    EXPECT_EQ("", at<engine::LabelTTF>(stray, "100/2")->getString());
    EXPECT_TRUE(at<RepeatProgressBar>(stray, "100/3")->isVisible());

    SBattleUIInstanceItem* outside = node(3, "../../etc/passwd");
    ASSERT_NE(outside, nullptr);
    // A frame name that leads out of the picture folder is dropped, and without a frame no glow is
    // made. The node itself is still built.
    EXPECT_EQ("", outside->getFrameName());
    EXPECT_EQ(nullptr, outside->getGlow());
    // Commander 6's picture name leaves the folder: the placeholder stays.
    EXPECT_TRUE(at<engine::Node>(outside, "102/2")->isVisible());
    // Three ways to page 0: a negative id, an id that no row has, and instance 12, whose "ID" 3
    // gives (3 - 1) / 5 = 0.
    EXPECT_EQ(0, SBattleUIInstanceItem::getPageId(-3));
    EXPECT_EQ(0, SBattleUIInstanceItem::getPageId(99));
    EXPECT_EQ(0, SBattleUIInstanceItem::getPageId(12));
}

TEST_F(BattleUIInstanceTest, TapChecksInOrderThenOpensTheMap) {
    struct Case {
        const char* name;
        int tag;
        // One below the level the player sees: 8 is shown as 9 and fails a row that needs 10,
        // while 9 is shown as 10 and passes.
        int storedLevel;
        int state;
        int stateId;
        std::string toast;  // empty: the map opens
    };
    // Each refusal has its own text, so the toast tells which check stopped the tap. Nodes 2 and 3
    // test the prerequisite and the level; node 1 meets both, so there only the battle state can
    // stop it.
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
        // Instance 10 is challenged but not passed. That locks node 2 and leaves nodes 1 and 3,
        // which have no prerequisite, alone.
        progress({{10, 0, 0}});
        hub->getPlayerResourceInfo()->level = c.storedLevel;
        // The record has 8 bytes: the battle id takes two bytes at offset 4 and the state one byte
        // at offset 7.
        state(hudtest::Rec(1135, 8).put(4, static_cast<uint64_t>(c.stateId), 2).u8(7, c.state).b);
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        SBattleUIInstanceItem* item = node(c.tag);
        ASSERT_NE(item, nullptr);
        // Taken before the tap, to tell later whether the dialog changed and to go back to it.
        const unsigned before = MainUICtrl::shareMainUICtrl()->getCurrentDialogID();
        ASSERT_TRUE(tapIcon(item));
        if (c.toast.empty()) {
            EXPECT_EQ(41u, MainUICtrl::shareMainUICtrl()->getCurrentDialogID());
            auto* map = dynamic_cast<SEctypeMapUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
            ASSERT_NE(map, nullptr);
            // Kind 0 is a normal instance; the restricted nodes below open the same dialog with
            // kind 1.
            EXPECT_EQ(0, map->getKind());
            EXPECT_EQ(item->getEctypeId(), map->getEctypeId());
            // Back to the earlier dialog, so the next case does not start with the map lying over
            // its node.
            MainUICtrl::shareMainUICtrl()->changeDialog(before, false, false);
        } else {
            EXPECT_EQ(c.toast, toast());
            EXPECT_EQ(before, MainUICtrl::shareMainUICtrl()->getCurrentDialogID());
        }
        // The next case may use the same tag and so the same spot, where the old node would lie
        // under the finger as well.
        item->removeFromParentAndCleanup(true);
    }
}

TEST_F(BattleUIInstanceTest, RevealFadesByGreyAndDrawPassesOpacityToShaders) {
    progress({{10, 0, 0}});
    SBattleUIInstanceItem* locked = node(2);
    SBattleUIInstanceItem* open = node(1);
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(open, nullptr);
    for (SBattleUIInstanceItem* item : {locked, open}) {
        // setItemFadeIn() is called by the page when the scan line reaches a node. Here the test
        // plays the page's part and shows the layout first.
        item->getLayoutRoot()->setVisible(true);
        item->setItemFadeIn();
    }
    // The fade starts from nothing at once, before any time has passed.
    EXPECT_EQ(0, locked->getIconButton()->getOpacity());
    // Long enough for the fades to end, so the values below are where they come to rest and not
    // points on the way.
    stepFor(1.2f);
    // A locked node's icon ends at 204 and an open one's at 144. The part at "101/7/1" goes the
    // other way, 152 locked and 255 open, and the glow comes up on the open node only.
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
    const int location = grey->getUniformLocation("SpriteOpacity");
    // A negative location would mean that the program has no uniform of that name.
    ASSERT_GE(location, 0);
    // 102 / 255 is 0.4, a value the fade does not end on, so the write found below must come from
    // this draw.
    locked->getIconButton()->setOpacity(102);
    // Draws the node directly, with no frame in between, so the last write recorded belongs to it.
    locked->draw();
    ASSERT_FALSE(grey->uniformWrites().empty());
    const auto& last = grey->uniformWrites().back();
    EXPECT_EQ(location, last.location);
    ASSERT_EQ(1u, last.values.size());
    EXPECT_FLOAT_EQ(0.4f, last.values[0]);
    engine::ShaderProgram* glow = open->getGlow()->getShaderProgram();
    ASSERT_NE(glow, nullptr);
    open->draw();
    // The glow has its own program and gets its own opacity, 192, not the icon's 144.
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
    // The first row has no row before it, which -1 stands for.
    EXPECT_EQ(-1, first->getPreviousRestrictedId());
    EXPECT_EQ(20, second->getPreviousRestrictedId());
    EXPECT_FALSE(first->isGray());
    // Its three stars do not open it: what counts is that 20, the row before it, has not been
    // passed.
    EXPECT_TRUE(second->isGray());
    EXPECT_EQ("02", at<engine::LabelTTF>(second, "100/2")->getString());
    EXPECT_EQ("icon_selected.png", hudtest::frameOf(at<engine::Sprite>(first, "102/1")));
    // Challenged with "CommanderIcon": that icon, even while locked.
    EXPECT_EQ("blink_star.png", hudtest::frameOf(at<engine::Sprite>(second, "102/1")));
    EXPECT_FALSE(at<engine::Node>(second, "102/2")->isVisible());

    // The normal prerequisite is named before the previous restricted row.
    ASSERT_TRUE(tapIcon(third));
    EXPECT_EQ("Pass instance 2 first", toast());
    // 21 has no normal prerequisite, so the tap gets as far as the previous restricted row. The
    // toast gives that row's "ID" 1, not its id 20.
    ASSERT_TRUE(tapIcon(second));
    EXPECT_EQ("Pass restricted instance 1 first", toast());

    // Role value 2 without props 932: the quick pay box, not the map.
    hub->getPlayerRoleInfo()->res48 = 2;
    const unsigned before = MainUICtrl::shareMainUICtrl()->getCurrentDialogID();
    ASSERT_TRUE(tapIcon(first));
    ASSERT_NE(SQuickPayDialog::getInstance(), nullptr);
    EXPECT_EQ(932, SQuickPayDialog::getInstance()->getPropsId());
    EXPECT_EQ(before, MainUICtrl::shareMainUICtrl()->getCurrentDialogID());
    // Closes the box left by the first tap, so the next tap is judged on the bag alone.
    SQuickPayDialog::releaseInstance();
    // With one in the bag the map opens on the restricted instance.
    hub->GetPropsInfoCtrl()->AddPropsCount(932, 1, 0);
    ASSERT_TRUE(tapIcon(first));
    auto* map = dynamic_cast<SEctypeMapUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(1, map->getKind());
    EXPECT_EQ(20, map->getEctypeId());
    MainUICtrl::shareMainUICtrl()->changeDialog(before, false, false);
    hub->GetPropsInfoCtrl()->AddPropsCount(932, -1, 0);

    // Role value 3 disables the node.
    hub->getPlayerRoleInfo()->res48 = 3;
    // Built anew, because the value 3 is read when a node is made: the one built earlier stays
    // enabled.
    SBattleUIRestrictedItem* disabled = restricted(1);
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->isEnabled());
    EXPECT_TRUE(first->isEnabled());
}

TEST_F(BattleUIInstanceTest, RestrictedPurchaseGoesThroughThenTheMapOpensOnTheRestrictedInstance) {
    progress({});
    hub->getPlayerRoleInfo()->res48 = 2;
    // With this and the credits below, the buy button gets as far as sending its request.
    hub->getPlayerRoleInfo()->propsPack = 50;
    hub->getPlayerResourceInfo()->credits = 1000;
    SBattleUIRestrictedItem* first = restricted(1);
    ASSERT_NE(first, nullptr);
    const unsigned before = MainUICtrl::shareMainUICtrl()->getCurrentDialogID();
    ASSERT_TRUE(tapIcon(first));
    // Lets the box finish opening, so its buy button is in place for the finger.
    for (int i = 0; i < 40; ++i) frame();
    SQuickPayDialog* box = SQuickPayDialog::getInstance();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(box->getBuyButton()));
    // Exactly one request, the purchase. The map must not open on the mere sending, which the next
    // check makes sure of.
    ASSERT_EQ(sentIds(), std::vector<int>{1062});
    EXPECT_EQ(before, MainUICtrl::shareMainUICtrl()->getCurrentDialogID());

    // The purchase answer for the entry item calls the node back.
    hudtest::post(1063, hudtest::Rec(1063, 17).put(4, 932, 4).put(12, 1, 4).b);
    EXPECT_EQ(41u, MainUICtrl::shareMainUICtrl()->getCurrentDialogID());
    auto* map = dynamic_cast<SEctypeMapUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(1, map->getKind());
    EXPECT_EQ(20, map->getEctypeId());
    MainUICtrl::shareMainUICtrl()->changeDialog(before, false, false);
}

TEST_F(BattleUIInstanceTest, InstancePageOpensOnTheShownIdsPageAndTheScanRevealsItBottomToTop) {
    useSampleTables();
    // In the sample table "ID" is the instance id minus 10, so this passes the five nodes of the
    // first page and opens 16, the first of the second.
    progress({{11, 1, 3}, {12, 1, 3}, {13, 1, 2}, {14, 1, 1}, {15, 1, 3}});
    ectypes()->setShowEctypeId(17);  // "ID" 7
    ectypes()->setShowEctypeArrow(true);
    auto* map = openPage<SBattleUIInstancePage>("SBattleUIInstancePage");
    ASSERT_NE(map, nullptr);
    SPageScroller* pager = map->getScroller();
    ASSERT_NE(pager, nullptr);
    // Twelve rows at five to a page: 5, 5 and 2.
    ASSERT_EQ(3, pager->getPageChildrenCount());
    EXPECT_EQ(1, pager->getCurPageID());
    // The strip: the current number in the middle, up to two on each side.
    EXPECT_EQ("-", slot(map, "8/1"));
    // Slot k holds the current number plus k - 3. On page number 2 the first slot would be 0 and
    // is hidden, and the second holds 1.
    EXPECT_EQ("1", slot(map, "8/2"));
    EXPECT_EQ("2", slot(map, "8/3"));
    EXPECT_EQ("3", slot(map, "8/4"));
    EXPECT_EQ("4", slot(map, "8/5"));
    EXPECT_TRUE(map->FindControl("4")->isVisible());
    EXPECT_TRUE(map->FindControl("5")->isVisible());
    ASSERT_NE(map->getBackground(), nullptr);
    EXPECT_EQ(map->FindControl("3/1"), map->getBackground()->getParent());

    engine::Node* second = pager->getChildrenPage()[1];
    // The page is already chosen, but its nodes wait for the scan line to uncover them.
    for (engine::Node* child : second->getChildren()) EXPECT_FALSE(child->isVisible()) << child->getTag();
    stepFor(0.35f);
    EXPECT_FALSE(map->getScanLine()->isVisible());  // the fly-out of the jump lasts 0.4 s
    // 0.45 seconds in all, just past the fly-out, after which the scan line comes up.
    stepFor(0.1f);
    ASSERT_TRUE(map->getScanLine()->isVisible());
    const std::map<int, int> ticks = revealTicks(second, map->getScanLine());
    ASSERT_EQ(5u, ticks.size());
    // Bottom to top: 6 (y 170), 8 (200), 10 (240), 7 (300), 9 (330).
    EXPECT_LE(ticks.at(6), ticks.at(8));
    // Nodes close in height may appear in the same 0.1 second tick, so neighbours are compared
    // with "not later".
    EXPECT_LE(ticks.at(8), ticks.at(10));
    EXPECT_LE(ticks.at(10), ticks.at(7));
    EXPECT_LE(ticks.at(7), ticks.at(9));
    // The lowest and the highest must differ for certain. Without this strict check, a page that
    // showed its nodes all at once would pass.
    EXPECT_LT(ticks.at(6), ticks.at(9));
    // The jump must not leave the pages on either side on screen.
    EXPECT_FALSE(shown(pager->getChildrenPage()[0]));
    EXPECT_FALSE(shown(pager->getChildrenPage()[2]));
    for (int tag = 6; tag <= 10; ++tag) EXPECT_TRUE(shown(second->getChildByTag(tag))) << tag;

    // Nodes read their rows; 16 follows the passed 15, 17 waits for 16.
    auto* sixth = dynamic_cast<SBattleUIInstanceItem*>(second->getChildByTag(6));
    auto* seventh = dynamic_cast<SBattleUIInstanceItem*>(second->getChildByTag(7));
    ASSERT_NE(sixth, nullptr);
    ASSERT_NE(seventh, nullptr);
    EXPECT_EQ(16, sixth->getEctypeId());
    EXPECT_FALSE(sixth->isGray());
    EXPECT_TRUE(seventh->isGray());
    EXPECT_TRUE(seventh->FindControl("2")->isVisible());  // the shown id's arrow
    // Revealed nodes faded in: grey icons to 204, open ones to 144.
    stepFor(1.f);
    EXPECT_EQ(144, sixth->getIconButton()->getOpacity());
    EXPECT_EQ(204, seventh->getIconButton()->getOpacity());
    // No node of the page has a star yet: the hint shows.
    EXPECT_TRUE(map->FindControl("9")->isVisible());

    // A touch on an open node's icon opens the instance map on it.
    const unsigned before = MainUICtrl::shareMainUICtrl()->getCurrentDialogID();
    ASSERT_TRUE(layouttouch::tapNode(sixth->getIconButton()));
    ASSERT_EQ(41u, MainUICtrl::shareMainUICtrl()->getCurrentDialogID());
    auto* opened = dynamic_cast<SEctypeMapUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(0, opened->getKind());
    EXPECT_EQ(16, opened->getEctypeId());
    MainUICtrl::shareMainUICtrl()->changeDialog(before, false, false);
}

// The nodes of a page, with their pictures at the atlas sizes, each drawn
// apart from the others: icon, number plate, stars and portrait of one node
// lie over no part of another. The restricted nodes look like the normal ones.
TEST_F(BattleUIInstanceTest, TheNodesOfAPageLieApart) {
    // Layout positions are tuned to the real picture sizes. Frames of these sizes are added so
    // that the rectangles compared below have the true extent.
    const struct {
        const char* frame;
        int width, height;
    } atlas[] = {{"instance_star1_01.png", 96, 96}, {"instance_star1_05.png", 96, 96},
                 {"instance_star2_05.png", 96, 96}, {"btn_back.png", 140, 60},
                 {"blink_star.png", 64, 64},        {"icon_selected.png", 92, 92},
                 {"com_starlight.png", 30, 150},    {"list_bg.png", 420, 300}};
    for (const auto& a : atlas) dialogtest::addFrame(a.frame, a.width, a.height);
    useSampleTables();
    // Passed nodes show stars and portrait, locked ones the placeholder; with both on the pages,
    // more of the parts get compared.
    progress({{11, 1, 3}, {12, 1, 3}, {13, 1, 2}, {14, 1, 1}, {15, 1, 3}, {16, 1, 2},
              {303, 1, 2}, {304, 1, 1}, {305, 1, 1}, {306, 1, 3}});
    struct Case {
        const char* name;
        int shownId;
        int page;
    };
    // 17 has "ID" 7 and lies on page 1; 303 is the first restricted row, on page 0. Both pages
    // hold a full five nodes.
    const Case cases[] = {{"normal", 17, 1}, {"restricted", 303, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ectypes()->setShowEctypeId(c.shownId);
        SFileNode* map = nullptr;
        SPageScroller* pager = nullptr;
        // In the sample tables the normal ids lie below 300 and the restricted ones above.
        if (c.shownId < 300) {
            auto* normal = openPage<SBattleUIInstancePage>("SBattleUIInstancePage");
            map = normal;
            pager = normal ? normal->getScroller() : nullptr;
        } else {
            auto* restrictedMap = openPage<SBattleUIRestrictedPage>("SBattleUIRestrictedPage");
            map = restrictedMap;
            pager = restrictedMap ? restrictedMap->getScroller() : nullptr;
        }
        ASSERT_NE(map, nullptr);
        ASSERT_NE(pager, nullptr);
        stepFor(3.f);  // the fly-out, the scan and the fade-in
        engine::Node* shownPage = pager->getChildrenPage()[static_cast<size_t>(c.page)];
        std::map<int, std::vector<engine::Rect2>> drawn;
        for (engine::Node* child : shownPage->getChildren()) {
            auto* item = dynamic_cast<InstanceNodeItem*>(child);
            // A page may have children that are not nodes; these are passed over.
            if (item == nullptr) continue;
            // Hidden parts are left out, because they take no room on screen: portrait and
            // placeholder, for example, share a place.
            for (const char* path : {"1/1", "100/2", "100/3", "100/5", "102/1", "102/2"})
                if (engine::Node* part = item->FindControl(path); part != nullptr && shown(part))
                    drawn[item->getTag()].push_back(layouttouch::worldRect(part));
        }
        // Makes sure there is something to compare: with no nodes found, the loops below would
        // pass without a check.
        ASSERT_EQ(drawn.size(), 5u);
        for (const auto& a : drawn)
            for (const auto& b : drawn) {
                // Takes each pair once and skips a node with itself, since parts of one node may
                // well overlap.
                if (a.first >= b.first) continue;
                for (const engine::Rect2& ra : a.second)
                    for (const engine::Rect2& rb : b.second)
                        EXPECT_FALSE(ra.intersectsRect(rb)) << "nodes " << a.first << " and " << b.first;
            }
        // The second page would otherwise be opened over the first; page is cleared as well,
        // because the node it pointed to is gone.
        map->removeFromParentAndCleanup(true);
        page = nullptr;
    }
}

// The restricted page as a player meets it: the space background lies behind
// the nodes, the arrows and the page bar, every node's icon and the next arrow
// take a finger, and the bar lights one mark per page up to the shown one.
TEST_F(BattleUIInstanceTest, TheRestrictedPageDrawsItsNodesArrowsAndBarOverItsBackground) {
    // Gives the arrows a real size, so that they have an area to be seen and touched.
    for (const char* f : {"btn_arrow_right.png", "btn_arrow_left.png"}) dialogtest::addFrame(f, 48, 48);
    dialogtest::addFrame("blink_star.png", 64, 64);
    dialogtest::addFrame("instance_star2_05.png", 96, 96);
    dialogtest::addFrame("instance_star1_05.png", 96, 96);
    useSampleTables();
    // All five nodes of page 0 are passed, so none of them is locked when it is tapped below.
    progress({{303, 1, 2}, {304, 1, 1}, {305, 1, 1}, {306, 1, 3}, {307, 1, 2}});
    ectypes()->setShowEctypeId(303);
    auto* map = openPage<SBattleUIRestrictedPage>("SBattleUIRestrictedPage");
    ASSERT_NE(map, nullptr);
    SPageScroller* pager = map->getScroller();
    ASSERT_NE(pager, nullptr);
    ASSERT_EQ(0, pager->getCurPageID());
    stepFor(0.45f);
    revealTicks(pager->getChildrenPage()[0], map->getScanLine());
    // Another frame after the reveal, so the recorder holds a drawing with the nodes in it.
    frame();
    ASSERT_NE(map->getBackground(), nullptr);
    const engine::DrawRecorder& drawn = engine::DrawRecorder::get();
    // The last draw of the background and whatever lies under it; what comes later lies on top. A
    // negative index would mean it was not drawn.
    const int background = drawn.lastIndexUnder(map->getBackground());
    ASSERT_GE(background, 0);
    auto* bar = dynamic_cast<RepeatProgressBar*>(map->FindControl("2"));
    ASSERT_NE(bar, nullptr);
    engine::Node* next = map->FindControl("4");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(shown(next));
    EXPECT_FALSE(shown(map->FindControl("5")));  // page 0
    for (engine::Node* each : {static_cast<engine::Node*>(bar), next}) {
        // The bar and the arrow may be mere containers, so a draw by something under them counts
        // too.
        ASSERT_TRUE(drawn.wasDrawn(each) || drawn.lastIndexUnder(each) >= 0) << layouttouch::idPath(each);
        EXPECT_GT(drawn.lastIndexUnder(each), background) << layouttouch::idPath(each);
        EXPECT_TRUE(layouttouch::expectInWindow(each, layouttouch::idPath(each)));
    }
    // The bar lights page number plus one: one mark on page 0, out of two for the two pages.
    EXPECT_EQ(1, bar->frontCount());
    EXPECT_EQ(2, bar->getMaxRepeat());
    int nodes = 0;
    for (engine::Node* child : pager->getChildrenPage()[0]->getChildren()) {
        auto* item = dynamic_cast<SBattleUIRestrictedItem*>(child);
        if (item == nullptr) continue;
        ++nodes;
        SCOPED_TRACE(item->getTag());
        ASSERT_TRUE(shown(item->getIconButton()));
        EXPECT_GT(drawn.indexOf(item->getIconButton()), background);
        EXPECT_TRUE(layouttouch::expectInWindow(item->getIconButton(), "icon"));
        EXPECT_TRUE(layouttouch::tapReaches(item->getIconButton()));
        hud->hideDialog();  // the instance map it opened
        // A node may answer the tap with a toast and not a dialog; either would lie in the way of
        // the next finger.
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        frame();
    }
    // The loop skips children of other types, so this count proves that five nodes were really
    // tapped.
    EXPECT_EQ(5, nodes);
    // The next arrow turns to page 1: both marks lit, the previous arrow back.
    ASSERT_TRUE(layouttouch::tapReaches(next));
    EXPECT_EQ(1, pager->getCurPageID());
    EXPECT_EQ(2, bar->frontCount());
    EXPECT_TRUE(shown(map->FindControl("5")));
    EXPECT_FALSE(shown(next));
}

TEST_F(BattleUIInstanceTest, InstancePageTurnFliesTheOldPageOutAndASecondTurnStopsTheFirst) {
    useSampleTables();
    // The five nodes of page 0 all have a star, and the first node of page 1 is open.
    progress({{11, 1, 3}, {12, 1, 3}, {13, 1, 2}, {14, 1, 1}, {15, 1, 3}});
    ectypes()->setShowEctypeId(11);
    auto* map = openPage<SBattleUIInstancePage>("SBattleUIInstancePage");
    ASSERT_NE(map, nullptr);
    SPageScroller* pager = map->getScroller();
    // The container that carries the old page off. Its own position moves, so it can be followed
    // by its x.
    engine::Node* flyOut = map->FindControl("6");
    ASSERT_NE(pager, nullptr);
    ASSERT_NE(flyOut, nullptr);
    EXPECT_EQ(0, pager->getCurPageID());
    EXPECT_FALSE(map->FindControl("5")->isVisible());
    EXPECT_EQ("-", slot(map, "8/1"));
    EXPECT_EQ("-", slot(map, "8/2"));
    EXPECT_EQ("1", slot(map, "8/3"));
    // Past the fly-out; then the scan runs to its end, so the turn below starts from a page at
    // rest.
    stepFor(0.45f);
    revealTicks(pager->getChildrenPage()[0], map->getScanLine());
    // Every node of page 0 has a star: no hint.
    EXPECT_FALSE(map->FindControl("9")->isVisible());
    for (engine::Node* child : pager->getChildrenPage()[0]->getChildren()) EXPECT_TRUE(shown(child));

    engine::Node* first = pager->getChildrenPage()[0];
    engine::Node* next = pager->getChildrenPage()[1];
    ASSERT_TRUE(layouttouch::tap(map->GetContent(), "4"));
    EXPECT_EQ(1, pager->getCurPageID());
    EXPECT_EQ("2", slot(map, "8/3"));
    // The fly-out runs under a fixed tag, by which the page can find it and stop it.
    ASSERT_NE(flyOut->getActionByTag(SBattleUIInstancePage::kFlyOutTag), nullptr);
    // The old page stays on screen while it flies out; the new one waits.
    EXPECT_TRUE(shown(first));
    EXPECT_FALSE(next->isVisible());
    const float winWidth = engine::Stage::get().winSize().width;
    // Half of the 0.4 seconds, so the container has to be on its way: left of its start and not
    // yet 1.5 window widths out.
    stepFor(0.2f);
    EXPECT_LT(flyOut->getPositionX(), 0.f);
    EXPECT_GT(flyOut->getPositionX(), -1.5f * winWidth);

    // A second turn during the fly-out stops it and starts its own.
    ASSERT_TRUE(layouttouch::tap(map->GetContent(), "4"));
    EXPECT_EQ(2, pager->getCurPageID());
    // Stopping the first fly-out puts the container back at 0, so the second one starts from the
    // proper place and not from halfway.
    EXPECT_EQ(0.f, flyOut->getPositionX());
    EXPECT_FALSE(shown(first));
    // The nodes of the page that was cut short are hidden too, so they do not show up when the
    // container comes back.
    for (engine::Node* child : first->getChildren()) EXPECT_FALSE(shown(child));
    EXPECT_FALSE(map->FindControl("4")->isVisible());  // the last page
    // Had the first fly-out gone on, it would have ended at 0.4 seconds and started the scan by
    // now. The second one is only 0.3 seconds old.
    stepFor(0.3f);  // 0.5 s after the first turn: only the second fly-out runs
    EXPECT_FALSE(map->getScanLine()->isVisible());
    EXPECT_NE(flyOut->getActionByTag(SBattleUIInstancePage::kFlyOutTag), nullptr);
    // 0.45 seconds after the second turn: its fly-out is over, the container is back at 0 and the
    // scan has begun.
    stepFor(0.15f);
    EXPECT_EQ(nullptr, flyOut->getActionByTag(SBattleUIInstancePage::kFlyOutTag));
    EXPECT_EQ(0.f, flyOut->getPositionX());
    EXPECT_TRUE(map->getScanLine()->isVisible());
    engine::Node* last = pager->getChildrenPage()[2];
    const std::map<int, int> ticks = revealTicks(last, map->getScanLine());
    // Twelve rows leave two for the third page.
    EXPECT_EQ(2u, ticks.size());
    EXPECT_FALSE(shown(first));
    EXPECT_FALSE(shown(next));
    EXPECT_TRUE(shown(last));
}

TEST_F(BattleUIInstanceTest, InstancePageSwipesTurnPagesAndStopAtTheEnds) {
    useSampleTables();
    ectypes()->setShowEctypeId(11);
    auto* map = openPage<SBattleUIInstancePage>("SBattleUIInstancePage");
    ASSERT_NE(map, nullptr);
    SPageScroller* pager = map->getScroller();
    ASSERT_NE(pager, nullptr);
    // Lets the opening fly-out and scan get out of the way of the swipes.
    stepFor(2.f);
    const engine::Size2 win = engine::Stage::get().winSize();
    const float y = 100.f;  // across the map, below its instances
    // One finger, one touch id, in four even moves: from 0.7 to 0.2 of the width each is an eighth
    // of the window. A single jump would not look like a drag.
    auto swipe = [&](float from, float to) {
        engine::TouchInjector& touch = engine::TouchInjector::get();
        touch.began(7, engine::Vec2(from, y));
        for (int i = 1; i <= 4; ++i) touch.moved(7, engine::Vec2(from + (to - from) * i / 4.f, y));
        touch.ended(7, engine::Vec2(to, y));
        // Time for the pager to settle before its page is read.
        stepFor(0.2f);
    };
    swipe(win.width * 0.2f, win.width * 0.7f);  // towards the previous page: none before page 0
    EXPECT_EQ(0, pager->getCurPageID());
    swipe(win.width * 0.7f, win.width * 0.2f);
    EXPECT_EQ(1, pager->getCurPageID());
    // 1 is the direction towards the next page.
    EXPECT_EQ(1, pager->getChangePageDir());
    EXPECT_EQ("2", slot(map, "8/3"));
    // 0.5 seconds since the finger was lifted, more than the 0.4 of the fly-out: a swipe leads to
    // the same scan as an arrow.
    stepFor(0.3f);
    EXPECT_TRUE(map->getScanLine()->isVisible());
}

TEST_F(BattleUIInstanceTest, PagesOfInstanceIds) {
    useSampleTables();
    struct Case {
        const char* name;
        // Entries of instance id, pass flag and stars.
        std::vector<std::vector<int>> passed;
        int id;
        int normalPage;
        int restrictedPage;
    };
    // A known id gives ("ID" - 1) / 5, without the rest: 15 has "ID" 5 and gives 0, 16 gives 1,
    // and 21 with "ID" 11 gives 2. An id the table does not have falls back to the instance after
    // the highest passed one: after 15 comes 16, page 1. After 22, the last, there is none, so
    // page 2 stays. Both tables are asked for the same id, so in most cases one of them takes the
    // fallback.
    const Case cases[] = {
        {"negative id", {}, -1, 0, 0},
        {"ID 5 and 6", {}, 15, 0, 0},
        {"ID 6", {}, 16, 1, 0},
        {"ID 11", {}, 21, 2, 0},
        {"restricted ID 5", {}, 307, 0, 0},
        {"restricted ID 6", {}, 308, 0, 1},
        {"nothing passed, unknown id", {}, 999, 0, 0},
        {"after the highest passed normal", {{11, 1, 1}, {15, 1, 1}}, 999, 1, 0},
        {"the last normal passed keeps its page", {{22, 1, 1}}, 308, 2, 1},
        {"after the highest passed restricted", {{307, 1, 1}}, 17, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes the progress of the case before, and the tables are then read again; a passed id
        // left over would change the fallback page.
        ectypes()->clear();
        ectypes()->initEctypeConfigData();
        std::vector<PassEctypeInfo> list;
        for (const auto& r : c.passed) {
            PassEctypeInfo e{};
            e.ectypeId = r[0];
            // Restricted instances are entered with kind 6, normal ones with 3.
            e.kind = r[0] > 300 ? 6 : 3;
            e.passFlag = r[1];
            e.stars = r[2];
            list.push_back(e);
            // The highest passed id is kept apart from the list, once for each table, so it has to
            // be set as well.
            if (r[0] > 300)
                ectypes()->setPassedEliteEctypeId(r[0]);
            else
                ectypes()->setPassedEctypeId(r[0]);
        }
        const_cast<std::vector<PassEctypeInfo>&>(ectypes()->getPassList()) = list;
        EXPECT_EQ(c.normalPage, SBattleUIInstancePage::getPageId(c.id));
        EXPECT_EQ(c.restrictedPage, SBattleUIRestrictedPage::getPageId(c.id));
    }
}

TEST_F(BattleUIInstanceTest, RestrictedPageScansFromThePageChangeAndShowsItsPageBar) {
    useSampleTables();
    progress({{303, 1, 2}, {304, 1, 1}, {305, 1, 1}, {306, 1, 3}, {307, 1, 2}});
    // 308 has "ID" 6, the first node of the second page.
    ectypes()->setShowEctypeId(308);
    auto* map = openPage<SBattleUIRestrictedPage>("SBattleUIRestrictedPage");
    ASSERT_NE(map, nullptr);
    SPageScroller* pager = map->getScroller();
    ASSERT_NE(pager, nullptr);
    ASSERT_EQ(2, pager->getPageChildrenCount());
    EXPECT_EQ(1, pager->getCurPageID());
    auto* bar = dynamic_cast<RepeatProgressBar*>(map->FindControl("2"));
    ASSERT_NE(bar, nullptr);
    // The bar's value is the page number plus one.
    EXPECT_EQ(2, bar->getValue());
    EXPECT_TRUE(map->FindControl("5")->isVisible());
    EXPECT_FALSE(map->FindControl("4")->isVisible());
    // The scan starts with the page change, the cover hides until the fly-out ends.
    EXPECT_TRUE(map->getScanLine()->isVisible());
    EXPECT_FALSE(map->FindControl("3/2")->isVisible());
    // 0.45 seconds, just past the fly-out, when the cover comes back.
    stepFor(0.45f);
    EXPECT_TRUE(map->FindControl("3/2")->isVisible());
    engine::Node* second = pager->getChildrenPage()[1];
    revealTicks(second, map->getScanLine());
    auto* sixth = dynamic_cast<SBattleUIRestrictedItem*>(second->getChildByTag(6));
    ASSERT_NE(sixth, nullptr);
    EXPECT_TRUE(shown(sixth));
    // Tags run on across pages: the first node of page 1 has tag 6, not 1.
    EXPECT_EQ(308, sixth->getRestrictedId());
    EXPECT_FALSE(sixth->isGray());  // 307 before it is passed
    EXPECT_TRUE(map->FindControl("9")->isVisible());  // 308 has no star

    // Back to page 0 by the previous arrow: the bar follows, the scan restarts at once.
    ASSERT_TRUE(layouttouch::tap(map->GetContent(), "5"));
    EXPECT_EQ(0, pager->getCurPageID());
    // Back to one mark, at once with the turn.
    EXPECT_EQ(1, bar->getValue());
    EXPECT_TRUE(map->getScanLine()->isVisible());
    engine::Node* first = pager->getChildrenPage()[0];
    // The scan is already running during this wait, unlike on the normal page, where it starts
    // when the fly-out ends.
    stepFor(0.45f);
    revealTicks(first, map->getScanLine());
    for (engine::Node* child : first->getChildren()) EXPECT_TRUE(shown(child)) << child->getTag();
    EXPECT_FALSE(map->FindControl("9")->isVisible());  // all five have stars
}

TEST_F(BattleUIInstanceTest, DevserverProgressOpensTheHostsMapsOnLaterPages) {
    useSampleTables();
    // Uses the progress record that the development server sends at login, so its script and the
    // client's reading of it are tested against each other.
    devserver::LoginScript script;
    const std::vector<uint8_t> bytes = script.loginTimeRecord(1436);
    SMessage* m = SMessage::createWithData(1436, reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<int>(bytes.size()));
    // Handed straight to the controller, with no network in between.
    ectypes()->DealMsg(m);
    EXPECT_EQ(18, ectypes()->getLastEctypeId());
    EXPECT_EQ(3, ectypes()->getEctypeStarLevel(17));
    auto* map = openPage<SBattleUIInstancePage>("SBattleUIInstancePage");
    ASSERT_NE(map, nullptr);
    // No shown id is set, so the page follows the progress: instance 18 has "ID" 8, and (8 - 1) /
    // 5 is 1.
    EXPECT_EQ(1, map->getScroller()->getCurPageID());
    // The first map goes before the second is opened; page is cleared so that openPage() and
    // TearDown() start from a clean pointer.
    map->removeFromParentAndCleanup(true);
    page = nullptr;
    // The restricted map: 303 passed, 304 next, on page 0 of the sample rows.
    auto* restrictedMap = openPage<SBattleUIRestrictedPage>("SBattleUIRestrictedPage");
    ASSERT_NE(restrictedMap, nullptr);
    EXPECT_EQ(0, restrictedMap->getScroller()->getCurPageID());
}

TEST_F(BattleUIInstanceTest, PageWithAStrayNodeStillBuilds) {
    // The normal table without "ID" 9: that node keeps its layout defaults.
    std::string rows = packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/xml/base/Instance.xml");
    // The closing quote is part of the search, so an id that merely begins with 19 does not match.
    const std::string cut = "<Row EctypeID=\"19\"";
    const size_t from = rows.find(cut);
    ASSERT_NE(from, std::string::npos);
    // Cuts from the row's start up to the line end, which stays. This counts on the row standing
    // on a line of its own.
    rows.erase(from, rows.find('\n', from) - from);
    installEctype({{"xml/base/Instance.xml", rows}});
    ectypes()->initEctypeConfigData();
    // 16 is on the same page as the row that was cut, so the stray node is among those built and
    // revealed.
    ectypes()->setShowEctypeId(16);
    auto* map = openPage<SBattleUIInstancePage>("SBattleUIInstancePage");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getScroller(), nullptr);
    EXPECT_EQ(1, map->getScroller()->getCurPageID());
    stepFor(0.45f);
    engine::Node* second = map->getScroller()->getChildrenPage()[1];
    revealTicks(second, map->getScanLine());
    auto* stray = dynamic_cast<SBattleUIInstanceItem*>(second->getChildByTag(9));
    ASSERT_NE(stray, nullptr);
    // The scan treats a node without a row like the others; it must not stop there or leave the
    // node hidden.
    EXPECT_TRUE(shown(stray));
    EXPECT_FALSE(stray->isGray());
    EXPECT_EQ("", at<engine::LabelTTF>(stray, "100/2")->getString());
}

}  // namespace

TEST_F(BattleUIInstanceTest, TheInstanceMapShowsTheStarsItWasWonWith) {
    hub->getPlayerResourceInfo()->level = 20;
    // State 0 and battle id 0: no battle is under way that would keep the map from opening.
    state(hudtest::Rec(1135, 8).put(4, 0, 2).u8(7, 0).b);
    // The count goes down and then up again, so a star left lit from the map shown before would be
    // noticed.
    for (int stars : {2, 0, 3}) {
        SCOPED_TRACE(stars);
        // Passed this time, with the number of stars under test.
        progress({{10, 1, stars}});
        SBattleUIInstanceItem* item = node(1);
        ASSERT_NE(item, nullptr);
        item->setPosition(engine::Vec2(480.f, 320.f));  // where the page places a node
        frame();
        const unsigned before = MainUICtrl::shareMainUICtrl()->getCurrentDialogID();
        ASSERT_TRUE(layouttouch::tapNode(item->getIconButton()));
        auto* map = dynamic_cast<SEctypeMapUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
        ASSERT_NE(map, nullptr) << toast();
        frame();
        engine::Node* row = map->FindControl("3/2");
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->isVisible());
        for (int k = 1; k <= SEctypeMapUI::kMaxStars; ++k) {
            auto* star = dynamic_cast<SEctypeMapStarItem*>(row->getChildByTag(k));
            ASSERT_NE(star, nullptr) << k;
            ASSERT_TRUE(star->isLoaded()) << k;
            // Star k is lit when k is not above the number won: with 2 stars the indexes are 1, 1,
            // 0. Exactly one of the two pictures, "4" or "3", shows for each star.
            EXPECT_EQ(star->getToggleIndex(), k <= stars ? 1 : 0) << k;
            EXPECT_EQ(star->FindControl("4")->isVisible(), k <= stars) << k;  // lit
            EXPECT_EQ(star->FindControl("3")->isVisible(), k > stars) << k;   // grey
            EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(star->FindControl("30"))->getString(),
                      std::to_string(k));
            // The stars only display the result here; a finger must not change them.
            EXPECT_FALSE(star->isTouchEnabled()) << k;
        }
        MainUICtrl::shareMainUICtrl()->changeDialog(before, false, false);
        // The next round builds the node again at the same spot, with the new number of stars.
        item->removeFromParentAndCleanup(true);
    }
}
