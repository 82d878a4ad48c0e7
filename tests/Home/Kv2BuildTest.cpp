// The building node on the stage: the project's static tables and layouts
// (assets) with tests/fixtures/home/pack over the HUD test pack, the pictures
// of the resource root's atlas lists registered (each on a texture of its
// own), the HUD's texts with the root's building texts, and the root's
// collect fonts, glow shader and sound list.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <deque>
#include <functional>
#include <initializer_list>

#include "Common/Display/CustomLabelTTF.h"
#include "Common/Controls/SButton.h"
#include "Common/Display/SProgressBar.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/FightRecords.h"
#include "Main/HudTestSupport.h"
#include "UI/Home/Kv2Build.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "engine/Clock.h"
#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/ObjectDict.h"
#include "engine/ProgramStore.h"
#include "engine/ShaderProgram.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "support/RootFrames.h"

namespace {

// Both roots end in a slash because the uses below append relative names directly to them.
const std::string kHome = std::string(VOSTREL_FIXTURES) + "/home/";
const std::string kRoot = std::string(VOSTREL_RESOURCE_ROOT) + "/";

// The root's English texts of `keys`, as string-file lines.
std::string rootTexts(std::initializer_list<const char*> keys) {
    LocalizedStrings::Table table;
    LocalizedStrings::parse(packfixture::readFile(kRoot + "xml_en/Localized_en"), table);
    std::string lines;
    for (const char* key : keys) {
        // The expectation is non-fatal, so a missing key fails the test but the loop goes on. The
        // check that follows keeps the end iterator from being dereferenced.
        auto it = table.find(key);
        EXPECT_NE(it, table.end()) << key;
        if (it != table.end()) lines += "\"" + it->first + "\" = \"" + it->second + "\";\n";
    }
    return lines;
}

// Records the messages it is registered for: ids and payloads grow together, so the same position
// in both vectors describes one message.
class Observer : public engine::Object {
public:
    void onMessage(engine::Object* object) {
        // The cast yields null for a notification that carries no object or one of another type,
        // and such a notification is left out of the record.
        auto* m = dynamic_cast<SMessage*>(object);
        if (!m) return;
        ids.push_back(m->GetMsgIDInt());
        // The bytes are copied, so a test can compare them after the message object itself is
        // gone.
        payloads.emplace_back(m->getMsgData(), m->getMsgData() + m->GetMsgLength());
    }
    std::vector<int> ids;
    std::vector<std::vector<char>> payloads;
};

// Shared stage for the building tests. The helpers build server entries, hand them to the real
// building controller and put nodes on the stage, so the tests run the same data path as the game
// instead of setting node state directly.
class Kv2BuildTest : public hudtest::HudTest {
protected:
    // A derived fixture that wants another recruit text must set tipText9 before calling this,
    // because the text is written into the string file here.
    void SetUp() override {
        HudTest::SetUp();
        std::map<std::string, std::string> over = packfixture::filesBelow(kHome + "pack");
        // Assigning through the map replaces a table of that name from the fixture pack, so the
        // extended project table is the one that gets installed.
        over["xml/base/Building.xml"] = buildingTable();
        installPack(over);
        engine::Files& files = engine::Files::get();
        files.setSearchPaths(
            {files.writablePath(), kRoot + "Font/", kRoot, std::string(VOSTREL_FIXTURES) + "/dialog/"});
        AudioPlayer::destory();
        rootframes::addAtlasFrames({"loading/loading.plist", "UIImg/UI.plist", "UIImg/UI2.plist", "UIImg/UI3.plist",
                                    "UIImg/UI4.plist", "UIImg/icon1.plist"});
        hudtest::addFrame("NullFrame.png", 4, 4);  // the empty frame the placements are measured on
        hudtest::addFrame("tradecenter_light.png", 100, 100);
        std::string strings = packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/hud/Localized_en");
        strings +=
            rootTexts({"BuildingTipText1", "BuildingTipText2", "BuildingTipText3", "BuildingTipText4",
                       "BuildingTipText5", "BuildingTipText6", "BuildingTipText7", "BuildingTipText8"});
        strings += "\"BuildingTipText9\" = \"" + tipText9 + "\";\n";
        packfixture::writeFile(files.writablePath() + "Localized_en", strings);
        CCLocalizedString("VIPUI_10", "", true);
        // The countdown test switches this off and moves the clock by hand, so the mode is set
        // here and again in TearDown to keep one test's setting from reaching the next.
        engine::Clock::setAdvancedBySteps(true);
        engine::Log::clear();
    }
    // The shared space port is released before the base class takes down the environment that its
    // nodes were created in.
    void TearDown() override {
        engine::Clock::setAdvancedBySteps(true);
        SpacePortCtrl::releaseSpacePortCtrl();
        HudTest::TearDown();
    }

    // The project's table with two rows whose "MaxLevel" is missing or 0.
    static std::string buildingTable() {
        std::string table =
            packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/xml/base/Building.xml");
        // Both rows define nothing but level 5, so a look-up finds its image only if the level
        // reaches the table unchanged.
        const std::string extra =
            "    <Row BuildingID=\"40\" BuildingName=\"Probe\" BuildingClass=\"0\">\n"
            "        <Level LevelID=\"5\" OccupationSpace=\"100:120\" ImageName=\"Probe6\"/>\n"
            "    </Row>\n"
            "    <Row BuildingID=\"41\" BuildingName=\"Probe\" MaxLevel=\"0\" BuildingClass=\"0\">\n"
            "        <Level LevelID=\"5\" OccupationSpace=\"100:120\" ImageName=\"Probe6\"/>\n"
            "    </Row>\n";
        // Searching from the end finds the closing tag of the root element, which puts the new
        // rows inside it as its last children.
        table.insert(table.rfind("</Building>"), extra);
        return table;
    }

    // The entries kept as the building controller keeps them; returns the stored one.
    MSG_RESP_BUILDINFO_TEMP* store(std::vector<MSG_RESP_BUILDINFO_TEMP> list, int index) {
        // The record is zeroed first so that fields and entries not set here hold no stray stack
        // bytes. The list must not be longer than the record's entry array, as the copy below does
        // not check it.
        MSG_RESP_BUILDINFO record;
        std::memset(&record, 0, sizeof(record));
        // The record carries the player's own home id as its owner, so it describes the player's
        // base and not a visited one.
        record.ownerId = static_cast<uint64_t>(hub->getPlayerRoleInfo()->homeId);
        record.count = static_cast<int32_t>(list.size());
        for (size_t i = 0; i < list.size(); ++i) record.entries[i] = list[i];
        hub->GetBulidInfoCtrl()->SetBuildInfo(&record);
        // The look-up goes by the entry's own index field, not by its place in the list: entry(3,
        // 0, 2) is fetched with 2 wherever it stands.
        return hub->GetBulidInfoCtrl()->GetBulidInfoInfoByID(index);
    }
    // Levels count from 0, so level 0 is shown as "Lv.1". The level is narrowed to a signed byte,
    // which lets -1 stand for a building whose first construction is not finished, while the other
    // narrowed fields are unsigned.
    static MSG_RESP_BUILDINFO_TEMP entry(int type, int level, int index, int secondsLeft = 0, int x = 0,
                                         int y = 0) {
        MSG_RESP_BUILDINFO_TEMP e = {};
        e.secondsLeft = secondsLeft;
        e.x = static_cast<uint16_t>(x);
        e.y = static_cast<uint16_t>(y);
        e.index = static_cast<uint16_t>(index);
        e.type = static_cast<uint8_t>(type);
        e.level = static_cast<int8_t>(level);
        return e;
    }
    // A node of a stored entry on the stage, its image loaded.
    Kv2Build* placed(MSG_RESP_BUILDINFO_TEMP* record, engine::Node* parent = nullptr) {
        // The node keeps the address of the record it is given (getBuildingEntry() returns it), so
        // the record has to live as long as the node does.
        Kv2Build* b = Kv2Build::createWithData(engine::Vec2(480, 200), record);
        (parent ? parent : scene)->addChild(b);
        // The image is not there when the node is created. Two frames bring it in, and tests that
        // look at the sprite or its effect depend on that.
        frame();
        frame();
        return b;
    }
    // The registered picture a sprite shows (each has a texture of its own).
    static std::string frameName(engine::Sprite* sprite) { return hudtest::frameOf(sprite); }
    // Sends the three capacities through the controller's own message handler, as a 32-byte record
    // with 32-bit values at offsets 8, 16 and 24.
    void setStorage(int he3Cap, int metalCap, int fundsCap) {
        hudtest::Rec r(1237, 32);
        r.i32(8, he3Cap).i32(16, metalCap).i32(24, fundsCap);
        hub->GetBulidInfoCtrl()->do_MSG_RESP_STORAGERESOURCE(
            reinterpret_cast<const unsigned char*>(r.b.data()), static_cast<int>(r.b.size()));
    }

    // The text is a printf-style format: "%d" takes the discount and "%%" prints one percent sign,
    // so 80 gives "Recruit at 80%!".
    std::string tipText9 = "Recruit at %d%%!";
};

TEST_F(Kv2BuildTest, NewBuildingsWaitHiddenForTheirImage) {
    // Type 0 is not one the player places by hand: it gets no confirm or cancel button, isCreate()
    // is false, and it carries the new-building tag.
    Kv2Build* centre = Kv2Build::createBuilding(0);
    scene->addChild(centre);
    EXPECT_EQ(centre->getTag(), Kv2Build::kNewBuildingTag);
    EXPECT_FALSE(centre->isCreate());
    EXPECT_EQ(centre->getChildByTag(Kv2Build::kConfirmTag), nullptr);
    EXPECT_EQ(centre->getChildByTag(Kv2Build::kCancelTag), nullptr);
    EXPECT_EQ(centre->getBuildingEntry(), nullptr);
    EXPECT_EQ(centre->getAnimNode(), nullptr);
    // A new node stays invisible until its image has arrived, so the empty frame is not shown in
    // its place.
    EXPECT_FALSE(centre->isVisible());
    EXPECT_EQ(centre->getBuildingType(), 0);
    EXPECT_EQ(centre->getScaleFactor(), 1);
    frame();
    frame();
    EXPECT_TRUE(centre->isImageLoaded());
    EXPECT_TRUE(centre->isVisible());
    // After the frames have run, the count shows that creation and image loading left no extra
    // reference behind, so removing the node from the scene would free it.
    EXPECT_EQ(centre->getReferenceCount(), 1);  // the scene's only
    EXPECT_EQ(frameName(centre->getBuildingSprite()), "CivicCenter1.png");
    EXPECT_FLOAT_EQ(centre->getContentSize().width, 300.f);

    // A class-1 tower: its buttons above the empty frame, then above the image.
    Kv2Build* tower = Kv2Build::createBuilding(16);
    scene->addChild(tower);
    // For a type the player places, isCreate() is true and the tag stays at -1, unlike the type 0
    // node above.
    EXPECT_TRUE(tower->isCreate());
    EXPECT_EQ(tower->getTag(), -1);
    EXPECT_EQ(tower->getBuildingType(), 1);
    EXPECT_EQ(tower->getScaleFactor(), 100);
    SButton* cancel = tower->getCancelButton();
    SButton* confirm = tower->getConfirmButton();
    ASSERT_NE(cancel, nullptr);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(cancel->getTag(), 12);
    EXPECT_EQ(confirm->getTag(), 11);
    // "Center1" (0, 60) less half the 1 x 1 footprint's height (50); the empty frame is 4 high.
    EXPECT_FLOAT_EQ(tower->getBuildingSprite()->getPositionY(), 10.f);
    // The height is that of the picture plus 80: 4 + 80 = 84 with the empty frame, and 150 + 80 =
    // 230 once the real image is in. The buttons must therefore be laid out again when the image
    // arrives.
    EXPECT_EQ(cancel->getPosition(), engine::Vec2(-50, 84));
    EXPECT_EQ(confirm->getPosition(), engine::Vec2(50, 84));
    frame();
    frame();
    // 60 wide, 150 high: x = max(40, 30).
    EXPECT_EQ(cancel->getPosition(), engine::Vec2(-40, 230));
    EXPECT_EQ(confirm->getPosition(), engine::Vec2(40, 230));
    EXPECT_EQ(tower->getReferenceCount(), 1);
}

TEST_F(Kv2BuildTest, LevelsClampForLookUpsOnlyWhenTheTypeHasATopLevel) {
    struct Case {
        int type, level;
        const char* plate;
        float width;
        const char* image;
    };
    // The plate shows the raw level plus one, while size and image come from the clamped level: 40
    // gives "Lv.41" but the picture of level 29, CivicCenter30. Below the range, -1 is raised to 0
    // for both. Types 40 and 41 have no usable top level, so 5 is looked up as it is; clamping it
    // against 0 would miss their single level row.
    const Case kCases[] = {
        {0, 40, "Civic Center Lv.41", 360, "CivicCenter30.png"},  // "MaxLevel" 30: level 29 used
        {0, -1, "Civic Center Lv.1", 280, "CivicCenter1.png"},
        {0, 1, "Civic Center Lv.2", 300, "CivicCenter2.png"},
        {40, 5, "Probe Lv.6", 100, "Probe6.png"},  // no "MaxLevel": unclamped
        {41, 5, "Probe Lv.6", 100, "Probe6.png"},  // "MaxLevel" 0
    };
    // A deque does not move its elements when it grows at the end. The nodes keep pointers to
    // these entries, and a growing vector would leave them dangling.
    std::deque<MSG_RESP_BUILDINFO_TEMP> entries;
    for (const Case& c : kCases) {
        entries.push_back(entry(c.type, c.level, 1));
        Kv2Build* b = Kv2Build::createWithData(engine::Vec2(100, 100), &entries.back());
        scene->addChild(b);
        EXPECT_EQ(b->getNameLabel()->getString(), c.plate) << c.type << "/" << c.level;
        EXPECT_FLOAT_EQ(b->getBGSize().width, c.width) << c.type << "/" << c.level;
        EXPECT_EQ(b->getImageName(), c.image) << c.type << "/" << c.level;
        EXPECT_EQ(b->getBuildingEntry(), &entries.back());
        EXPECT_EQ(b->getPosition(), engine::Vec2(100, 100));
    }
    frame();
    frame();
}

TEST_F(Kv2BuildTest, EffectsFollowTheTypeAndTheStationsDamage) {
    // One stored list serves the whole test: index 1 is the civic centre at level 40, whose effect
    // is that of the clamped level, index 2 the type 3 building and index 3 the station.
    MSG_RESP_BUILDINFO_TEMP* centre = store({entry(0, 40, 1), entry(3, 0, 2), entry(13, 0, 3)}, 1);
    Kv2Build* c = placed(centre);
    EXPECT_EQ(c->getAnimFile(), "xml/Effect/CivicCenter30Anim.xml");
    ASSERT_NE(c->getAnimNode(), nullptr);
    EXPECT_EQ(c->getAnimNode()->getParent(), c->getBuildingSprite());

    // Type 3 plays nothing, although its effect file is in the pack.
    Kv2Build* money = placed(hub->GetBulidInfoCtrl()->GetBulidInfoInfoByID(2));
    // The flag and the effect node are separate: showAnimate(true) turns the flag on even where no
    // effect is created, and setting the data again must not create one either.
    EXPECT_FALSE(money->isAnimateOn());
    money->showAnimate(true);
    EXPECT_TRUE(money->isAnimateOn());
    EXPECT_EQ(money->getAnimNode(), nullptr);
    money->setData(money->getRecord());
    EXPECT_EQ(money->getAnimNode(), nullptr);

    struct Case {
        uint32_t maxEndure, curEndure;
        const char* image;
        const char* effect;
    };
    // The share of endurance left picks the picture: 650 of 1000 is 65 % and gives the first
    // damage stage, 300 of 1000 the second, and 0 of 1000 the third, which shows the empty frame
    // and leaves the view to the effect. A maximum of 0 counts as undamaged although the current
    // value is 0 too.
    const Case kCases[] = {
        {1000, 650, "SpacestationMcHurt1.png", "xml/Effect/SpacestationMcHurt1Anim.xml"},
        {1000, 300, "SpacestationMcHurt2.png", "xml/Effect/SpacestationMcHurt2Anim.xml"},
        {1000, 0, "NullFrame.png", "xml/Effect/SpacestationMcHurt3Anim.xml"},
        {0, 0, "SpacestationMc.png", "xml/Effect/SpacestationMcAnim.xml"},
    };
    for (const Case& k : kCases) {
        Kv2Build* station = placed(hub->GetBulidInfoCtrl()->GetBulidInfoInfoByID(3));
        MSG_RESP_FIGHTINIT_BUILD_TEMP fight;
        fight.maxEndure = k.maxEndure;
        fight.curEndure = k.curEndure;
        station->setDetailData(&fight);
        // No frame runs between setDetailData() and these checks, so the image name, the sprite's
        // picture and the effect file have to change within the call.
        EXPECT_EQ(station->getImageName(), k.image) << k.curEndure;
        EXPECT_EQ(frameName(station->getBuildingSprite()), k.image) << k.curEndure;
        EXPECT_EQ(station->getAnimFile(), k.effect) << k.curEndure;
        // A null pointer is accepted and leaves the damage stage as it was, so the effect chosen
        // above must still be set.
        station->setDetailData(nullptr);  // nothing
        EXPECT_EQ(station->getAnimFile(), k.effect);
    }

    // While glowing, new data changes no effect.
    c->setHueMode(true);
    // Switching the animation off and on again would normally create the effect node anew. With
    // the glow on it stays absent.
    c->showAnimate(false);
    c->showAnimate(true);
    EXPECT_EQ(c->getAnimNode(), nullptr);
}

// Two structures read the same 12-byte entries from different starting points. The map's begins at
// offset 14 with its index at 8, the controller's at offset 16, and both must reach the index at
// offset 22. Moving a field in either one breaks the agreement.
TEST_F(Kv2BuildTest, FightInitEntriesReadTheSameIndexEitherWay) {
    EXPECT_EQ(offsetof(MSG_RESP_FIGHTINIT_BUILD_TEMP, maxEndure), 0u);
    EXPECT_EQ(offsetof(MSG_RESP_FIGHTINIT_BUILD_TEMP, curEndure), 4u);
    EXPECT_EQ(offsetof(MSG_RESP_FIGHTINIT_BUILD_TEMP, IndexId), 8u);
    EXPECT_EQ(offsetof(MSG_RESP_FIGHTINIT_BUILD_TEMP, HeadId), 10u);
    // Deliberately left without an initialiser: the structure itself has to start out as zeros,
    // and the comparison covers all 12 bytes.
    MSG_RESP_FIGHTINIT_BUILD_TEMP blank;
    const unsigned char zero[12] = {};
    EXPECT_EQ(std::memcmp(&blank, zero, sizeof(zero)), 0);

    hudtest::Rec r(1417, 16 + 12 * 3);
    // The count of 3 goes in as two bytes at offset 12, directly before the first entry at 14. The
    // last index, 702, lands at 22 + 24 = 46.
    r.put(12, 3, 2);
    for (int i = 0; i < 3; ++i) r.put(22 + 12 * i, 700 + i, 2);
    for (int i = 0; i < 3; ++i) {
        MSG_RESP_FIGHTINIT_BUILD_TEMP mapEntry;
        std::memcpy(&mapEntry, r.b.data() + 14 + 12 * i, sizeof(mapEntry));
        FightInitBuild ctrlEntry;
        // Starting two bytes later, the last of these reads ends at 16 + 24 + 12 = 52, which is
        // exactly the size of the record.
        std::memcpy(&ctrlEntry, r.b.data() + 16 + 12 * i, sizeof(ctrlEntry));
        EXPECT_EQ(mapEntry.IndexId, 700 + i);
        EXPECT_EQ(ctrlEntry.indexId, 700 + i);
    }
}

// The building nodes on the space port's map.
std::vector<Kv2Build*> kv2Children(SpacePortCtrl* port) {
    // The layer may hold nodes of other kinds, so the cast filters them out. The result keeps the
    // layer's child order.
    std::vector<Kv2Build*> out;
    for (engine::Node* c : port->getBuildingLayer()->getChildren())
        if (auto* b = dynamic_cast<Kv2Build*>(c)) out.push_back(b);
    return out;
}

TEST_F(Kv2BuildTest, PlacingButtonsPostTheNodesHandle) {
    SpacePortCtrl* port = SpacePortCtrl::sharedSpacePortCtrl();
    scene->addChild(port);
    Kv2Build* tower = Kv2Build::createBuilding(16);
    tower->setPosition(480, 200);
    port->addBuilding(tower);
    Kv2Build* other = Kv2Build::createBuilding(16);
    other->setPosition(200, 200);
    port->addBuilding(other);
    // The taps below act on the buttons' places on the screen, so the map is first scrolled to
    // where both towers are in the window.
    port->gotoPosition(0, 0);  // the map's lower-left corner in the window
    frame();
    frame();
    Observer probe;
    // Both ids are watched, so the empty record after tapping the greyed button shows that neither
    // of them was posted.
    for (int id : {2615, 2616})
        engine::Notifier::get().addObserver(&probe, static_cast<engine::NotifyFn>(&Observer::onMessage),
                                            std::to_string(id));
    // Earlier sounds are dropped here, so the list compared below holds what the two cover calls
    // played.
    engine::AudioRecorder::get().clearCalls();

    // Covered: the first cover sounds once, the confirm button greys and posts nothing.
    tower->setIsCovered(true, true);
    // Repeating the same state must be silent: the sound belongs to the change from free to
    // covered, not to the call.
    tower->setIsCovered(true, true);
    EXPECT_EQ(sounds(), std::vector<std::string>{"EErrorBulid"});
    EXPECT_TRUE(tower->getIsCovered());
    EXPECT_TRUE(tower->getConfirmButton()->IsGrayMode());
    EXPECT_EQ(frameName(tower->getFrameSprite()), "building_frame2.png");
    tapNode(tower->getConfirmButton());
    EXPECT_TRUE(probe.ids.empty());

    // The map resolves the handle against its own buildings only.
    const uint64_t handle = tower->getHandle();
    // The handle travels as eight bytes, lowest first: 0x0102 becomes 02 01 followed by six zeros.
    // The copy is made while the tower still exists, because the checks after its removal need it.
    std::vector<char> bytes(8);
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((handle >> (8 * i)) & 0xFF);
    EXPECT_EQ(port->buildingForHandle(SMessage::createWithData(2616, bytes.data(), 8)), tower);

    // Cancel posts 2616 with the 8-byte handle; the map removes the tower.
    tapNode(tower->getCancelButton());
    // From here on the tower is off the map and its pointer may no longer be valid, so the
    // remaining checks use the saved bytes and the other tower. The fatal assertion also guards
    // the access to the first payload.
    ASSERT_EQ(probe.ids, std::vector<int>{2616});
    EXPECT_EQ(probe.payloads[0], bytes);
    EXPECT_EQ(kv2Children(port), (std::vector<Kv2Build*>{other}));

    // Stale, forged or short payloads change nothing.
    const uint64_t forged = other->getHandle() + 1000;
    // Adding 1000 to a live handle gives a value that belongs to no building on this map.
    std::vector<char> forgedBytes(8);
    for (int i = 0; i < 8; ++i) forgedBytes[i] = static_cast<char>((forged >> (8 * i)) & 0xFF);
    // In order: the handle of the tower just removed, the made-up handle, the first four bytes of
    // a real one, and an empty payload.
    const std::vector<std::vector<char>> bad = {
        bytes, forgedBytes, std::vector<char>(bytes.begin(), bytes.begin() + 4), {}};
    for (const auto& payload : bad) {
        // Clearing the log for each payload ties the message checked below to this one post.
        engine::Log::clear();
        hudtest::post(2616, payload);
        EXPECT_EQ(kv2Children(port), (std::vector<Kv2Build*>{other})) << payload.size();
        EXPECT_TRUE(engine::Log::contains("BuildingScene::buildingForHandle()")) << payload.size();
    }
    // The probe lives on the stack, so it has to be taken off the notifier before the test
    // returns.
    engine::Notifier::get().removeAllObservers(&probe);
}

TEST_F(Kv2BuildTest, RangeDiamondFillsThePortsRangeNode) {
    SpacePortCtrl* port = SpacePortCtrl::sharedSpacePortCtrl();
    scene->addChild(port);
    engine::Node* range = engine::Node::create();
    port->addChild(range, -1);
    // The port hands this node to the buildings, which fill it with their range tiles. It must be
    // set before a selection starts.
    port->setRangeNode(range);
    // The two entries differ in level and place: level 0 stands inside the grid at (5, 5), level 1
    // in its corner at (0, 24).
    MSG_RESP_BUILDINFO_TEMP* level0 = store({entry(16, 0, 1, 0, 5, 5), entry(16, 1, 2, 0, 0, 24)}, 1);
    Kv2Build* tower = placed(level0, port);
    EXPECT_EQ(tower->getAttackRange(), 1);
    tower->startSelection();
    std::vector<int> tags;
    // A tile's tag encodes its offset as (dx + 100) * 1000 + (dy + 100): (-1, 0) gives 99100 and
    // (0, 1) gives 100101. Adding 100 keeps negative offsets from producing clashing tags. The
    // tags are sorted below so that the order of creation does not matter.
    for (engine::Node* c : range->getChildren()) tags.push_back(c->getTag());
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<int>{99100, 100099, 100101, 101100}));  // (-1,0), (0,-1), (0,1), (1,0)
    EXPECT_TRUE(range->isVisible());
    EXPECT_EQ(range->getPosition(), tower->getPosition());
    // Tile positions are relative to the range node, which itself moves to the tower, so this
    // value does not depend on where the tower stands.
    EXPECT_EQ(range->getChildByTag(101100)->getPosition(), engine::Vec2(0, -49));

    // Level 1, range 2, in the grid's corner: twelve tiles, those off the grid hidden.
    Kv2Build* corner = placed(hub->GetBulidInfoCtrl()->GetBulidInfoInfoByID(2), port);
    corner->showRangeLayer(true);
    // A range of r covers the offsets with |dx| + |dy| up to r, without the building's own tile: 4
    // for range 1 and 12 for range 2. Finding 12 and not 16 also shows that the first tower's
    // tiles were cleared.
    EXPECT_EQ(range->getChildrenCount(), 12u);
    int shown = 0;
    // Tiles beyond the edge are created but hidden. At (0, 24) that leaves the offsets with dx of
    // at least 0 and dy of at most 0.
    for (engine::Node* c : range->getChildren()) shown += c->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 5);  // (1,0), (2,0), (1,-1), (0,-1), (0,-2)
    corner->hideRangeLayer();
    EXPECT_FALSE(range->isVisible());
    tower->stopSelection();
}

TEST_F(Kv2BuildTest, GlowWaitsForTheImageAndDrawsThroughTheHook) {
    MSG_RESP_BUILDINFO_TEMP* record = store({entry(0, 0, 1)}, 1);
    Kv2Build* b = Kv2Build::createWithData(engine::Vec2(480, 200), record);
    scene->addChild(b);
    // The glow is requested before the image exists. The flag changes at once, while the blend
    // function and the action must wait, as the next two checks show.
    b->setHueMode(true);
    EXPECT_TRUE(b->getHueMode());
    EXPECT_EQ(b->getBuildingSprite()->getBlendFunc(), engine::kBlendDefault);
    EXPECT_EQ(b->getBuildingSprite()->numberOfRunningActions(), 0);
    frame();
    frame();
    frame();
    // The draw record tells what was really drawn, so this also covers the hook that sets the
    // program, not just the state of the sprite.
    const engine::DrawRecord* rec = engine::DrawRecorder::get().recordOf(b->getBuildingSprite());
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->blend, engine::BlendPair(0x302, 1));
    EXPECT_EQ(rec->program, ZurEvadi::kHighLightEffect);
    engine::ShaderProgram* program = b->getBuildingSprite()->getShaderProgram();
    const int location = program->getUniformLocation("SpriteOpacity");
    ASSERT_GE(location, 0);
    const std::vector<float> value = program->uniformValue(location);
    ASSERT_EQ(value.size(), 1u);
    // The shader takes the opacity as a fraction, so the sprite's 0 to 255 is divided by 255. It
    // is compared with the sprite's current opacity because an action is running on it.
    EXPECT_FLOAT_EQ(value[0], b->getBuildingSprite()->getOpacity() / 255.f);
    EXPECT_EQ(b->getBuildingSprite()->numberOfRunningActions(), 1);

    b->getBuildingSprite()->stopAllActions();
    b->setHueMode(false);
    frame();
    // The record is fetched again after a new frame, since the one above describes the glowing
    // draw.
    rec = engine::DrawRecorder::get().recordOf(b->getBuildingSprite());
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->blend, engine::BlendPair(1, 0x301));
    EXPECT_EQ(rec->program, engine::ProgramStore::kPositionTextureColor);
}

TEST_F(Kv2BuildTest, CountdownTextBarAndTicks) {
    // The text shows the largest unit that applies and the one below it, and drops the rest: 86400
    // + 3600 + 61 seconds is 1 day, 1 hour, 1 minute and 1 second, shown as "1 D 1 H".
    EXPECT_EQ(Kv2Build::timeText(59), "59 S");
    EXPECT_EQ(Kv2Build::timeText(60), "1 M 0 S");
    EXPECT_EQ(Kv2Build::timeText(3600), "1 H 0 M");
    EXPECT_EQ(Kv2Build::timeText(86400 + 3600 + 61), "1 D 1 H");

    // With stepping off, frames run the ticks without being the source of time. The advance()
    // calls set how much time has passed, which makes the remaining seconds below exact.
    engine::Clock::setAdvancedBySteps(false);
    // Stamped 100 s ago with 30 s left: 0 S and a full bar until the map ends it.
    MSG_RESP_BUILDINFO_TEMP* old = store({entry(0, 0, 1, 30), entry(0, 0, 2, 250), entry(1, 0, 3, 51)}, 1);
    Kv2Build* late = placed(old);
    engine::Clock::advance(100);
    // The remaining time would be 30 - 100 = -70 seconds. It is held at 0 and the bar at 100, so
    // an overdue upgrade shows no negative values.
    late->upgrade();
    ASSERT_NE(late->getProgressBar(), nullptr);
    EXPECT_EQ(late->getTimeLabel()->getString(), "0 S");
    EXPECT_EQ(late->getProgressBar()->getValue(), 100);
    EXPECT_TRUE(late->getHueMode());
    // Reaching zero does not finish the upgrade by itself: text and bar stay as they are until
    // upgradeFinish() is called.
    stepFor(2.0);
    EXPECT_EQ(late->getTimeLabel()->getString(), "0 S");
    EXPECT_EQ(late->getProgressBar()->getValue(), 100);
    engine::Log::clear();
    // A second start while one is running is refused with a log line, so no second bar is added.
    late->upgrade();
    EXPECT_TRUE(engine::Log::contains("Kv2Build::upgrade() Error! is upgrading"));
    late->upgradeFinish();
    EXPECT_EQ(late->getProgressBar(), nullptr);
    EXPECT_FALSE(late->getHueMode());
    // Finishing clears the bar and the glow but does not raise the level. The stored entry still
    // says level 0, hence "Lv.1".
    EXPECT_EQ(late->getNameLabel()->getString(), "Civic Center Lv.1");

    // Stamps of the others are 100 s old too: restamp them now.
    MSG_RESP_BUILDINFO_TEMP* slow = store({entry(0, 0, 2, 250), entry(1, 0, 3, 51)}, 2);
    Kv2Build* longer = placed(slow);
    longer->upgrade();  // total 1000 s, 250 s left
    // The bar shows the elapsed share: (1000 - 250) / 1000 = 75 %.
    EXPECT_EQ(longer->getProgressBar()->getValue(), 75);
    EXPECT_EQ(longer->getTimeLabel()->getString(), "4 M 10 S");
    engine::Clock::advance(0.5);
    Kv2Build* shorter = placed(hub->GetBulidInfoCtrl()->GetBulidInfoInfoByID(3));
    shorter->upgrade();  // total 200 s, 50.5 s left
    // Fractions are cut off, not rounded: (200 - 50.5) / 200 is 74.75 %, shown as 74, and 50.5
    // seconds are shown as 50.
    EXPECT_EQ(shorter->getProgressBar()->getValue(), 74);
    EXPECT_EQ(shorter->getTimeLabel()->getString(), "50 S");

    engine::Clock::advance(1.0);
    frame();  // a short step ticks every frame, a long one waits for its 0.5 s
    EXPECT_EQ(shorter->getTimeLabel()->getString(), "49 S");
    EXPECT_EQ(longer->getTimeLabel()->getString(), "4 M 10 S");
    // Together with the frames already run since its upgrade began, these carry the long countdown
    // past its 0.5 s interval. By then 1.5 s have gone by, so 248.5 s are left, shown as 4 minutes
    // and 8 seconds.
    engine::Stage::get().stepFrames(29);
    EXPECT_EQ(longer->getTimeLabel()->getString(), "4 M 8 S");

    EXPECT_TRUE(shorter->cancelUpgrade());
    EXPECT_EQ(shorter->getProgressBar(), nullptr);
    // Level -1 means the building is being put up for the first time. There is no earlier level to
    // return to, so cancelUpgrade() reports false and keeps the bar.
    MSG_RESP_BUILDINFO_TEMP first = entry(0, -1, 9, 60);
    Kv2Build* fresh = placed(&first);
    fresh->upgrade();
    EXPECT_FALSE(fresh->cancelUpgrade());
    EXPECT_NE(fresh->getProgressBar(), nullptr);
    // The entry is a local variable whose address the node holds, so the node leaves the stage
    // before the entry goes out of scope.
    fresh->removeFromParent();
}

TEST_F(Kv2BuildTest, FullStorageShowsTheRedIconAndTheStillFrame) {
    setStorage(1000, 1000, 1000);
    // The second amount stands exactly at its capacity of 1000, which already counts as full. At
    // 999, further down, the building is no longer full.
    setResources(0, 1000, 0);
    MSG_RESP_BUILDINFO_TEMP* field = store({entry(1, 0, 1)}, 1);
    Kv2Build* b = placed(field);
    b->showBuildingIcon();
    frame();
    auto* icon = dynamic_cast<engine::Sprite*>(b->getBuildingIconBg());
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(b->getFullRes());
    EXPECT_EQ(frameName(icon), "filed_res_ready_red.png");
    EXPECT_EQ(b->getAnimFile(), Kv2Build::kHe3StillFrame);
    EXPECT_EQ(b->getBuildingIconPos(), engine::Vec2(50, 53));

    setResources(0, 999, 0);
    // One frame is enough for the node to notice the changed amount. It swaps the picture on the
    // existing icon, which is why the pointer taken above can still be used.
    frame();
    EXPECT_FALSE(b->getFullRes());
    EXPECT_EQ(frameName(icon), "filed_res_ready_bkg.png");
    EXPECT_EQ(b->getAnimFile(), "xml/Effect/He3FieldMcAnim.xml");

    b->removeBuildingIcon();
    EXPECT_EQ(b->getBuildingIconBg(), nullptr);
    // Without an icon the position falls back to the zero vector, so callers need no null check of
    // their own.
    EXPECT_EQ(b->getBuildingIconBgPos(), engine::Vec2());
}

TEST_F(Kv2BuildTest, CollectedAmountRisesFromTheOrigin) {
    MSG_RESP_BUILDINFO_TEMP* money = store({entry(3, 0, 1), entry(0, 0, 2)}, 1);
    Kv2Build* b = placed(money);
    b->claimResource("gold", 25);
    engine::LabelBMFont* label = b->getCollectLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "25");
    EXPECT_EQ(label->getPosition(), engine::Vec2(0, 0));
    // The label climbs 100 in all and is half way after 0.6 s. The 0.7 s that follow take it past
    // the end of the movement.
    stepFor(0.6);
    EXPECT_NEAR(label->getPositionY(), 50.f, 2.f);
    EXPECT_TRUE(label->isVisible());
    stepFor(0.7);
    EXPECT_FLOAT_EQ(label->getPositionY(), 100.f);
    EXPECT_EQ(label->getOpacity(), 118);
    // At the end the label is hidden but not removed, so getCollectLabel()'s pointer is still
    // valid for these checks.
    EXPECT_FALSE(label->isVisible());

    // The civic centre has no collect font: nothing.
    Kv2Build* centre = placed(hub->GetBulidInfoCtrl()->GetBulidInfoInfoByID(2));
    centre->claimResource("gold", 25);
    EXPECT_EQ(centre->getCollectLabel(), nullptr);
}

// Runs the recruit notice once per format text, with the text supplied as the test parameter.
class Kv2BuildTipTest : public Kv2BuildTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // This must come before the base SetUp(), which writes the text into the string file. Set
        // afterwards, it would have no effect.
        tipText9 = GetParam();
        Kv2BuildTest::SetUp();
    }
};

// The recruit notice formats its localised text through the checked
// formatter; a text that does not fit shows the key.
TEST_P(Kv2BuildTipTest, RecruitDiscountNotice) {
    hudtest::Rec open(10018, 28);
    const int64_t login = static_cast<int64_t>(hub->getServerTimeWhenLogin());
    // The discount is 80, and its period runs from 100 s before the login time to 1000 s after it,
    // so it is in force during the test. The last value ends at 20 + 8 = 28, the size of the
    // record.
    open.i32(4, 3).i32(8, 80).i64(12, login - 100).i64(20, login + 1000);
    hub->GetCommanderInfoCtrl()->DealMsg(
        SMessage::createWithData(10018, open.b.data(), static_cast<int>(open.b.size())));
    // Fatal on purpose: with the discount expired, the notice checked below would have no reason
    // to appear.
    ASSERT_FALSE(hub->GetCommanderInfoCtrl()->isRecruitDiscountOvertime());
    MSG_RESP_BUILDINFO_TEMP* academy = store({entry(5, 0, 1)}, 1);
    Kv2Build* b = placed(academy);
    b->showBuildingIcon();
    ASSERT_NE(b->getBuildingIconBg(), nullptr);
    std::string shown;
    // The label may sit at any depth below the icon, so the whole subtree is searched, and the
    // last label found wins. A std::function is used because the lambda has to call itself by
    // name.
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (auto* l = dynamic_cast<engine::LabelTTF*>(n)) shown = l->getString();
        for (engine::Node* c : n->getChildren()) walk(c);
    };
    walk(b->getBuildingIconBg());
    // With "%d%%" the number fits and the text is filled in. "%s" asks for a string where a number
    // is passed, so the checked formatter refuses it and the key appears instead.
    EXPECT_EQ(shown, std::string(GetParam()) == "Recruit at %d%%!" ? "Recruit at 80%!" : "BuildingTipText9");
}

INSTANTIATE_TEST_SUITE_P(Texts, Kv2BuildTipTest, ::testing::Values("Recruit at %d%%!", "Recruit at %s!"));

}  // namespace
