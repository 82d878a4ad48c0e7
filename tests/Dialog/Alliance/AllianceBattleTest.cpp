// The alliance's battle and shop screens on the project's layouts: the
// battle page (tab 4 of the member dialog), the resource-star dialog (56)
// with its held and attacked stars, the pirate difficulty box and the
// pirate-defence dialog (55), and the shop page (tab 5) with its quantity
// box. The player is in alliance 77 (role record and its 1557 posted); the
// controllers hear the records first; a devserver plays the game server.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Dialog/AlliancePageTestSupport.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SButton.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "LoginScript.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/Alliance/SCorpsBattlePage.h"
#include "UI/Dialog/Alliance/SCorpsEnterResourcesUI.h"
#include "UI/Dialog/Alliance/SCorpsMallBuyBox.h"
#include "UI/Dialog/Alliance/SCorpsMallPage.h"
#include "UI/Dialog/Alliance/SCorpsMallPageItem.h"
#include "UI/Dialog/Alliance/SCorpsPirateSelectBox.h"
#include "UI/Dialog/Alliance/SCorpsPirateSelectBoxItem.h"
#include "UI/Dialog/Alliance/SCorpsPiratesUIDefendUI.h"
#include "UI/Dialog/Alliance/SCorpsPiratesUIMemberItem.h"
#include "UI/Dialog/Alliance/SCorpsResourcesUI.h"
#include "UI/Dialog/Alliance/SCorpsResourcesUIAttackPage.h"
#include "UI/Dialog/Alliance/SCorpsResourcesUIAttackPageItem.h"
#include "UI/Dialog/Alliance/SCorpsResourcesUIOwnerPage.h"
#include "UI/Dialog/Alliance/SCorpsResourcesUIItem.h"
#include "UI/Dialog/Alliance/SCorpsResourcesUIOwnerPageItem.h"
#include "UI/Dialog/Alliance/SCorpsStarUI.h"
#include "UI/Dialog/Alliance/SCorpsUI.h"
#include "UI/Dialog/BattleHub/SDispatchFleetUI.h"
#include "UI/Dialog/Mall/SMallUIInfoUI.h"
#include "engine/Clock.h"
#include "support/ReachCheck.h"
#include "support/RootFrames.h"

using namespace alliancetest;

namespace {

constexpr int64_t kAlliance = 77;
// The player's own guid. Being the pirate chooser and finding the own job in the member list both
// depend on it.
constexpr int64_t kPlayerGuid = 9001;
constexpr int kOther = 3;  // a dialog open before the alliance ones

// One star as a slot of record 1581. The star id is 500000 plus the index, so a test can tell
// which of the two a row passed on. Level 1 is counted from 0 and shows as 2.
MSG_RESP_CONSORTIAFIELD_TEMP field(int index, uint8_t state, int seconds) {
    MSG_RESP_CONSORTIAFIELD_TEMP f;
    std::memset(&f, 0, sizeof(f));
    f.fleetLimit = 5;
    f.fleetCount = 2;
    f.starId = 500000 + index;
    f.starIndex = index;
    f.secondsLeft = seconds;
    f.state = state;
    f.level = 1;
    f.type = 0;
    return f;
}

// A 1581 naming `declared` stars, carrying `fields` in its slots, `length` bytes long.
std::vector<uint8_t> fieldRecord(int declared, const std::vector<MSG_RESP_CONSORTIAFIELD_TEMP>& fields,
                                 size_t length = 286) {
    // The declared number is written as given and need not match the slots filled. Ten slots of 27
    // bytes end at 278, inside the usual 286.
    std::vector<uint8_t> b = record(1581, length);
    put(b, 4, declared, 4);
    for (size_t i = 0; i < fields.size(); ++i) {
        const size_t at = 8 + 27 * i;
        // A slot that does not fit whole is left out, as are those after it. At 62 bytes two slots
        // fit exactly, and the third would end at 89.
        if (at + 27 > b.size()) break;
        std::memcpy(b.data() + at, &fields[i], 27);
    }
    return b;
}

// One attacked star. The last field set, the maximum, ends at 34, which is also the least length
// the controller accepts. A negative number of seconds means no countdown.
std::vector<uint8_t> attackRecord(int index, int seconds, int progress = 40, int maximum = 100) {
    std::vector<uint8_t> b = record(1959, 46);
    put(b, 4, index, 4);
    put(b, 8, 600000 + index, 8);
    b[16] = 1;  // type
    b[17] = 2;  // level 3
    put(b, 18, seconds, 4);
    put(b, 26, progress, 4);
    put(b, 30, maximum, 4);
    return b;
}

MSG_RESP_CONSORTIAMEMBER_TEMP member(int64_t guid, const char* name, int level) {
    MSG_RESP_CONSORTIAMEMBER_TEMP m;
    std::memset(&m, 0, sizeof(m));
    // A name as long as its field or longer fills it without a terminator; shorter ones are ended
    // by the zeros set before. Readers must stop at the field's size.
    std::memcpy(m.name, name, std::min(std::strlen(name), sizeof(m.name)));
    m.guid = guid;
    m.level = static_cast<uint8_t>(level);
    m.headPortrait = 2;
    return m;
}

// A member's profile: guid at 4, the end of the protection at 96, the space port at 104, the
// portrait at 168. A protection end of 0 means the member can be attacked.
std::vector<uint8_t> profileRecord(int64_t guid, int64_t protectedUntil, int64_t spacePort,
                                   uint8_t head = 3) {
    std::vector<uint8_t> b = record(1624, 184);
    put(b, 4, guid, 8);
    put(b, 96, protectedUntil, 8);
    put(b, 104, spacePort, 8);
    b[168] = head;
    return b;
}

class AllianceBattleTest : public AlliancePageTest {
protected:
    // Files come first, then the caches that read them, then the controllers, then the records,
    // and last a dialog to go back to. Posting the alliance before the controllers observe would
    // lose it.
    void SetUp() override {
        AlliancePageTest::SetUp();
        packfixture::writePack(
            dialogtest::dialogPack(false, {"/alliancepages/pack", "/alliancebattle/pack"}));
        packfixture::writeFile(
            engine::Files::get().writablePath() + "Localized_en",
            packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/xml_en/Localized_en"));
        // Strings, sources and layouts may still be held from before the pack was written. They
        // are dropped here so that the next use reads the new files.
        LocalizedStrings::resetForTest();
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager::shareLayoutManager()->Removecache();
        engine::Clock::useManual();
        hub->initMesageFunc();  // the controllers observe their records, as after login
        hub->setGuid(kPlayerGuid);
        hub->getPlayerRoleInfo()->consortiaId = kAlliance;
        // Both lists are read by the pages under test, and a leftover star or member would add a
        // row to the counts.
        hub->GetConsortiaInfoCtrl()->GetAtkRess().clear();
        hub->GetConsortiaInfoCtrl()->GetConsortiaMember().clear();
        alliance.consortiaId = kAlliance;
        alliance.level = 2;
        alliance.wealth = 1000;
        alliance.pirateChooserGuid = kPlayerGuid;
        alliance.pirateProgress = 0;
        alliance.pirateChallenges = 0;
        alliance.pirateGalaxyId = -1;
        alliance.pirateMemberGuid = -1;
        // This contribution pays for two batches at 200 but not for an offer at 500; the shop
        // tests count on both.
        alliance.points = 450;
        alliance.productionBonus = 7;
        alliance.starsHeld = 2;
        alliance.starCapacity = 3;
        postAlliance();
        // With this dialog open first, an alliance dialog opened over it has one dialog to go back
        // to.
        probeType(kOther);
        hud->showDialog(kOther, false);
        frame();
        // Cleared last, so that a search of the log finds lines written by the test and not by the
        // setup.
        engine::Log::clear();
    }
    void TearDown() override {
        SMallUIInfoUI::resetRequests();
        // The lists are emptied through the hub, so this has to happen before the controllers are
        // released below.
        hub->GetConsortiaInfoCtrl()->GetAtkRess().clear();
        hub->GetConsortiaInfoCtrl()->GetConsortiaMember().clear();
        AlliancePageTest::TearDown();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        GalaxyMapCtrl::releaseGalaxyMapCtrl();
        engine::Clock::useReal();
        LocalizedStrings::resetForTest();
    }

    // The alliance record as reply 1557 brings it.
    void postAlliance() { post(1557, &alliance, sizeof(alliance)); }
    // Hands a record straight to its observers, without the server. The bytes are copied and the
    // copy's first four are overwritten with length and id, so a plain struct such as the alliance
    // needs no header of its own.
    static void post(int id, const void* bytes, size_t length) {
        std::vector<uint8_t> b(static_cast<const uint8_t*>(bytes),
                               static_cast<const uint8_t*>(bytes) + length);
        // Room for the header, which is written in any case.
        if (b.size() < 4) b.resize(4);
        put(b, 0, static_cast<int64_t>(b.size()), 2);
        put(b, 2, id, 2);
        SMessage* msg = SMessage::createWithData(id, b.data(), static_cast<int>(b.size()));
        engine::Notifier::get().post(std::to_string(id), msg);
    }
    static void post(const std::vector<uint8_t>& b) {
        // The id is taken from bytes 2 and 3 of the record itself.
        post(static_cast<int>(getLE(b, 2, 2)), b.data(), b.size());
    }

    template <class T>
    T* current() const {
        // Null when the dialog on top is of another type, which is how the tests check that
        // nothing opened.
        return dynamic_cast<T*>(hud->getCurrentDialog());
    }
    // The page of tab `tab` of the current dialog's tab container "4".
    template <class T>
    T* page(int tab) const {
        SDialogBase* dialog = dynamic_cast<SDialogBase*>(hud->getCurrentDialog());
        return dialog
                   ? dynamic_cast<T*>(layouttouch::find(dialog->getLayoutRoot(), "4/" + std::to_string(tab)))
                   : nullptr;
    }
    // Paths start at the loaded layout, which rows, file nodes and dialogs keep apart from
    // themselves. A node of another kind is its own root.
    static engine::Node* rootOf(engine::Node* n) {
        if (auto* row = dynamic_cast<SScale9ButtonItemBase*>(n)) return row->getLayoutRoot();
        if (auto* toggle = dynamic_cast<SScale9ToggleButtonItemBase*>(n)) return toggle->getLayoutRoot();
        if (auto* file = dynamic_cast<SFileNode*>(n)) return file->GetContent();
        if (auto* dialog = dynamic_cast<SDialogBase*>(n)) return dialog->getLayoutRoot();
        return n;
    }
    static std::string labelText(engine::Node* node, const char* path) {
        engine::LabelTTF* label = dynamic_cast<engine::LabelTTF*>(layouttouch::find(rootOf(node), path));
        // A missing label gives a text naming its path, so the comparison fails with a readable
        // message instead of a null access.
        return label ? label->getString() : "<no label " + std::string(path) + ">";
    }
    static bool shownAt(engine::Node* node, const char* path) {
        return shown(layouttouch::find(rootOf(node), path));
    }
    template <class Row>
    static std::vector<Row*> rows(SScale9ButtonList* list) {
        // Keeps the list's order and skips buttons of other types; a missing list gives no rows.
        // The pointers are borrowed, so they must be collected again after the list has dropped a
        // row.
        std::vector<Row*> out;
        if (list)
            for (SScale9Button* b : list->getButtons())
                if (Row* r = dynamic_cast<Row*>(b)) out.push_back(r);
        return out;
    }

    // The tests' own copy of the alliance record. A changed field reaches the controller with the
    // next postAlliance() and not before.
    MSG_RESP_CONSORTIAMYSELF alliance;
};

// ---- resource-star dialog ----

TEST_F(AllianceBattleTest, OwnerPageAsksOnceAndListsAtMostTheTenSlotsInTheRecordsOrder) {
    std::vector<MSG_RESP_CONSORTIAFIELD_TEMP> fields;
    // The indexes fall from 90 to 27, so a list sorted by index would come out reversed and fail.
    for (int i = 0; i < 10; ++i) fields.push_back(field(90 - 7 * i, 1, 3600));
    // Twelve stars are declared but a record has ten slots, so ten rows are expected and the
    // difference is logged.
    const std::vector<uint8_t> reply = fieldRecord(12, fields);
    server.setHandler([reply](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id == 1580) s.sendBytes(reply);
    });
    SCorpsResourcesUI::show(SCorpsResourcesUI::kOwnerTab, true);
    ASSERT_NE(current<SCorpsResourcesUI>(), nullptr);
    // The dialog opened in SetUp is the one to go back to.
    EXPECT_EQ(hud->backDialogCount(), 1u);
    auto* owner = page<SCorpsResourcesUIOwnerPage>(1);
    ASSERT_NE(owner, nullptr);
    // The reply travels through the server, so the list fills some frames after the request.
    ASSERT_TRUE(stepUntil([&] { return owner->getList() && owner->getList()->count() > 0; }));
    frames(2);
    EXPECT_EQ(got(1580).size(), 1u);
    const auto listed = rows<SCorpsResourcesUIOwnerPageItem>(owner->getList());
    ASSERT_EQ(listed.size(), 10u);
    for (size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(static_cast<int>(listed[i]->getInfo().starIndex), 90 - 7 * static_cast<int>(i)) << i;
    EXPECT_TRUE(engine::Log::contains(
        "SCorpsResourcesUIOwnerPage::OnRequestConsortiaField() 12 stars named, 10 listed"));
    // Corps level 2 gives "Efficiency" 2: the five labels show 7 - 2.
    EXPECT_EQ(labelText(owner, "3/1/1/1"), "Metal +5%");
    EXPECT_EQ(labelText(owner, "3/1/5/1"), "Research +5%");
    EXPECT_EQ(labelText(owner, "3/3"), "Stars held: 2/3");
    EXPECT_EQ(labelText(listed[0], "6"), "2/5");
    EXPECT_EQ(labelText(listed[0], "1"), "2");

    // The other tab and back: the filled list does not ask again.
    current<SCorpsResourcesUI>()->setType(SCorpsResourcesUI::kAttackTab);
    current<SCorpsResourcesUI>()->setType(SCorpsResourcesUI::kOwnerTab);
    frames(5);
    EXPECT_EQ(got(1580).size(), 1u);
    EXPECT_EQ(owner->getList()->count(), 10);
}

// The desktop host's scripted alliance: the bonus its record gives on top of
// its level is what its held stars' rows show together.
TEST_F(AllianceBattleTest, TheScriptedAlliancesBonusIsItsHeldStarsTogether) {
    // Replaces the alliance record posted in SetUp, so the bonus and the level both come from the
    // script.
    post(devserver::LoginScript::memberAllianceRecord(kAlliance, kPlayerGuid));
    server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id == 1580) s.sendBytes(devserver::LoginScript::fieldRecord());
    });
    SCorpsResourcesUI::show(SCorpsResourcesUI::kOwnerTab, true);
    auto* owner = page<SCorpsResourcesUIOwnerPage>(1);
    ASSERT_NE(owner, nullptr);
    ASSERT_TRUE(stepUntil([&] { return owner->getList() && owner->getList()->count() > 0; }));
    frames(2);
    // "Output bonus +6.0%", "Metal +20%": the number after the plus.
    auto percent = [](const std::string& text) {
        const size_t plus = text.find('+');
        return plus == std::string::npos ? -1.0 : std::strtod(text.c_str() + plus + 1, nullptr);
    };
    double stars = 0;
    const auto listed = rows<SCorpsResourcesUIOwnerPageItem>(owner->getList());
    EXPECT_EQ(static_cast<int>(listed.size()), devserver::LoginScript::kFieldStars);
    for (SCorpsResourcesUIOwnerPageItem* row : listed) stars += percent(labelText(row, "2"));
    // The five labels stand for the five kinds of output, and each must show the whole sum.
    for (const char* bonus : {"3/1/1/1", "3/1/2/1", "3/1/3/1", "3/1/4/1", "3/1/5/1"})
        EXPECT_NEAR(percent(labelText(owner, bonus)), stars, 0.01) << labelText(owner, bonus);
}

TEST_F(AllianceBattleTest, OwnerRecordsAreReadOnlyAsFarAsTheyReach) {
    struct Case {
        int declared;
        size_t length;
        // The expected rows are the smaller of the declared number and the whole slots present: 3
        // declared in 62 bytes give 2. A negative number gives none, and 6 bytes are too few for
        // the number itself.
        size_t rows;
    } cases[] = {{0, 286, 0}, {3, 8 + 27 * 2, 2}, {-4, 286, 0}, {2, 6, 0}};
    SCorpsResourcesUI::show(SCorpsResourcesUI::kOwnerTab, true);
    auto* owner = page<SCorpsResourcesUIOwnerPage>(1);
    ASSERT_NE(owner, nullptr);
    frames(2);
    for (const Case& c : cases) {
        // Without this the rows of the case before would still be counted when a record is
        // ignored.
        owner->getList()->removeAllButton();
        post(fieldRecord(c.declared, {field(1, 1, 60), field(2, 0, 60), field(3, 0, 60)}, c.length));
        EXPECT_EQ(static_cast<size_t>(owner->getList()->count()), c.rows) << c.declared << " in " << c.length;
    }
    // An empty list asks again when the page shows next.
    owner->getList()->removeAllButton();
    // The page's first request has to arrive before the requests are counted, or it could be taken
    // for the repeated one.
    ASSERT_TRUE(waitFor(1580));
    const size_t asked = got(1580).size();
    // The page asks when it becomes visible, so it is hidden first to make the second call a
    // change.
    owner->setVisible(false);
    owner->setVisible(true);
    EXPECT_TRUE(waitFor(1580, asked + 1));
}

TEST_F(AllianceBattleTest, OwnerRowFlipsItsPhaseAndShowsItsActions) {
    SCorpsResourcesUI::show(SCorpsResourcesUI::kOwnerTab, true);
    auto* owner = page<SCorpsResourcesUIOwnerPage>(1);
    ASSERT_NE(owner, nullptr);
    frames(2);
    // The first star has one second left in state 1 and will flip during the test; the second is
    // in state 0 with time to spare.
    post(fieldRecord(2, {field(26, 1, 1), field(27, 0, 5000)}));
    frames(2);
    auto listed = rows<SCorpsResourcesUIOwnerPageItem>(owner->getList());
    ASSERT_EQ(listed.size(), 2u);
    SCorpsResourcesUIOwnerPageItem* holding = listed[0];
    EXPECT_TRUE(shownAt(holding, "3") && shownAt(holding, "10"));
    EXPECT_FALSE(shownAt(holding, "4") || shownAt(holding, "11"));
    EXPECT_TRUE(shownAt(listed[1], "4") && !shownAt(listed[1], "3"));
    EXPECT_EQ(labelText(holding, "2"), "Output bonus +8.0%");
    // The fleet count stands beside its caption.
    EXPECT_EQ(labelText(holding, "13"), localized("SCorpsResourcesUIOwnerPageItem_6"));
    EXPECT_TRUE(shownAt(holding, "13"));
    // The star's icon stands inside its row, not over the row above.
    {
        // The two rectangles are compared in world coordinates, because the icon and the row have
        // different parents.
        const engine::Rect2 icon = layouttouch::worldRect(layouttouch::find(rootOf(holding), "8"));
        const engine::Rect2 whole = layouttouch::touchRect(holding);
        ASSERT_GT(icon.size.height, 0.f);
        EXPECT_GE(icon.getMinY(), whole.getMinY());
        EXPECT_LE(icon.getMaxY(), whole.getMaxY());
    }
    // After its one second the star goes to state 0 and starts a new period of 86400 s. Part of
    // the 2 s may already have gone into it, so both 86400 and 86399 are accepted.
    engine::Stage::get().stepFor(2.0);
    EXPECT_EQ(+holding->getInfo().state, 0);
    EXPECT_TRUE(shownAt(holding, "4") && shownAt(holding, "11") && !shownAt(holding, "3"));
    const std::string flipped = labelText(holding, "5");
    EXPECT_TRUE(flipped == ZurEvadi::GetTimeFormat(86400) || flipped == ZurEvadi::GetTimeFormat(86399))
        << flipped;
    engine::Stage::get().stepFor(2.0);
    EXPECT_EQ(labelText(holding, "5"), ZurEvadi::GetTimeFormat(86398));

    // The link of a holding row sends fleets to the star; go visits it and opens the entry dialog.
    ASSERT_TRUE(layouttouch::tapNode(layouttouch::find(rootOf(listed[1]), "7")));
    SCorpsEnterResourcesUI* entry = current<SCorpsEnterResourcesUI>();
    ASSERT_NE(entry, nullptr);
    // Index 27 with the 500000 of the builder: the id goes on to the dialog and the map, not the
    // index.
    EXPECT_EQ(static_cast<int64_t>(entry->getInfo().starId), 500027);
    EXPECT_EQ(GalaxyMapCtrl::shareGalaxyMapCtrl()->viewGalaxyId, 500027);
    EXPECT_EQ(GalaxyMapCtrl::shareGalaxyMapCtrl()->placeKind, 3);

    // 1360: results 1 and 3 explain themselves, others say nothing.
    hud->changeBackDialog();
    frames(2);
    struct Answer {
        int result;
        const char* toast;
    } answers[] = {{1, "CorpsText28"}, {3, "NewCorpsText8"}, {2, nullptr}};
    for (const Answer& a : answers) {
        // An old toast would otherwise pass for the answer, above all for result 2, which must
        // show none.
        clearToast();
        std::vector<uint8_t> b = record(1360, 8);
        put(b, 4, a.result, 4);
        post(b);
        EXPECT_EQ(toast(), a.toast ? localized(a.toast) : "") << a.result;
    }
}

// The plain resource-star row: the owner row with a whole-number bonus, whose
// send and go are refused to a member of job 0.
TEST_F(AllianceBattleTest, PlainStarRowShowsAWholeBonusAndRefusesJobZero) {
    // Job 0 is refused with a toast and opens nothing; jobs 1 and 3 open both dialogs without one.
    struct Case {
        int job;
        bool acts;
    } cases[] = {{0, false}, {1, true}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        MSG_RESP_CONSORTIAMEMBER_TEMP self = member(kPlayerGuid, "DevPilot", 9);
        // The controller learns the player's job from the entry with the own guid in member list
        // 1559, so a list of one member is enough. The count stands at 4 and the member at 8.
        self.job = static_cast<int8_t>(c.job);
        std::vector<uint8_t> members = record(1559, 8 + sizeof(self));
        put(members, 4, 1, 4);
        std::memcpy(members.data() + 8, &self, sizeof(self));
        post(members);
        // If the job did not arrive, the checks below would test the wrong case.
        ASSERT_EQ(hub->GetConsortiaInfoCtrl()->GetMyJob(), c.job);

        // The row gets a list of its own on the HUD, above the dialog, so that taps reach it
        // without a page around it.
        SScale9ButtonList* list = SScale9ButtonList::create(900, 300);
        list->setPosition(engine::Vec2(30.f, 500.f));
        hud->addChild(list, 100);
        SCorpsResourcesUIItem* row = SCorpsResourcesUIItem::create();
        ASSERT_NE(row, nullptr);
        row->setInfo(field(31, 1, 3600));  // holding: the send link shows
        list->addButton(row, true, nullptr, nullptr, -1);
        frames(3);
        EXPECT_EQ(labelText(row, "2"), "Output bonus +8%");
        EXPECT_EQ(labelText(row, "6"), "2/5");
        ASSERT_TRUE(shownAt(row, "3"));

        clearToast();
        ASSERT_TRUE(layouttouch::tapNode(layouttouch::find(rootOf(row), "3")));
        frames(2);
        // The dialog from SetUp is still on top after a refusal, so the cast gives null.
        EXPECT_EQ(current<SDispatchFleetUI>() != nullptr, c.acts);
        EXPECT_EQ(toast(), c.acts ? "" : localized("CorpsText44"));
        if (c.acts) {
            EXPECT_EQ(SDispatchFleetUI::getTargetGalaxy(), 500031);
            // The opened dialog has to go before the next tap, which is meant for the row and not
            // for what covers it.
            hud->changeBackDialog();
            frames(2);
        }

        clearToast();
        ASSERT_TRUE(layouttouch::tapNode(layouttouch::find(rootOf(row), "7")));
        frames(2);
        SCorpsEnterResourcesUI* entry = current<SCorpsEnterResourcesUI>();
        EXPECT_EQ(entry != nullptr, c.acts);
        EXPECT_EQ(toast(), c.acts ? "" : localized("CorpsText44"));
        if (entry) {
            EXPECT_EQ(static_cast<int64_t>(entry->getInfo().starId), 500031);
            hud->changeBackDialog();
            frames(2);
        }
        // The list is taken off the HUD so that the next case's row does not share its place with
        // this one.
        list->removeFromParent();
        frames(1);
    }
}

TEST_F(AllianceBattleTest, AttackRowsComeByIndexCountDownAndLeaveTheFrameAfterTheirEnd) {
    // Posted in the order 30, 5, 12 before the page exists. The page fills itself from the
    // controller's list and shows them as 5, 12, 30.
    for (const auto& b : {attackRecord(30, 5000), attackRecord(5, 1), attackRecord(12, -1)}) post(b);
    ASSERT_EQ(hub->GetConsortiaInfoCtrl()->GetAtkRess().size(), 3u);
    SCorpsResourcesUI::show(SCorpsResourcesUI::kAttackTab, true);
    auto* attack = page<SCorpsResourcesUIAttackPage>(2);
    ASSERT_NE(attack, nullptr);
    frames(3);
    auto listed = rows<SCorpsResourcesUIAttackPageItem>(attack->getList());
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0]->getTag(), 5);
    EXPECT_EQ(listed[1]->getTag(), 12);
    EXPECT_EQ(listed[2]->getTag(), 30);
    EXPECT_EQ(labelText(listed[1], "5"), localized("SCorpsResourcesUIAttackPageItem_0"));
    EXPECT_EQ(labelText(listed[0], "1"), "3");
    EXPECT_EQ(labelText(listed[0], "9"), "Star 1-6");
    SProgressBar* bar = dynamic_cast<SProgressBar*>(layouttouch::find(rootOf(listed[0]), "3"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getValue(), 40);
    EXPECT_EQ(bar->getMaxValue(), 100);
    // The place of the first row, which the next one should take over once this row has left.
    const float firstY = listed[0]->getPositionY();

    // Index 5 had 1 s: it reads 00:00:00 when its time passed, and is gone a frame later.
    SCorpsResourcesUIAttackPageItem* ending = listed[0];
    // The list drops the row while the test still reads from it, so the test holds a reference
    // until the removal is done.
    ending->retain();
    // Bounded, so that a row that never expires fails the check below instead of hanging the test.
    for (int i = 0; i < 600 && !ending->isExpired(); ++i) frame();
    ASSERT_TRUE(ending->isExpired());
    EXPECT_EQ(labelText(ending, "5"), ZurEvadi::GetTimeFormat(0));
    // The expired row is still listed in this frame. It leaves with the next one, so its last text
    // can be seen.
    EXPECT_EQ(attack->getList()->count(), 3);
    frame();
    ending->release();
    // The earlier pointers include the removed row, so the rows are collected again.
    listed = rows<SCorpsResourcesUIAttackPageItem>(attack->getList());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->getTag(), 12);
    EXPECT_NEAR(listed[0]->getPositionY(), firstY, 1.f);  // the list's integer layout
    // No countdown: never expires.
    engine::Stage::get().stepFor(3.0);
    // Stars 12 and 30 remain: the first has no countdown and the second far more than the time
    // stepped.
    EXPECT_EQ(attack->getList()->count(), 2);

    // While shown: a new star is added at the end, a known one refreshed, a short record ignored.
    post(attackRecord(2, 900, 70));
    // Star 12 is known, so its row takes the new progress of 55 and keeps its place. Star 2 is new
    // and goes to the end, behind 30, though its index is the lowest.
    post(attackRecord(12, 900, 55));
    std::vector<uint8_t> cut = attackRecord(40, 900);
    // At 20 bytes the record ends inside the seconds, short of the 34 needed, so star 40 gets no
    // row.
    cut.resize(20);
    post(cut);
    frames(2);
    listed = rows<SCorpsResourcesUIAttackPageItem>(attack->getList());
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[2]->getTag(), 2);
    EXPECT_EQ(+listed[0]->getInfo().progress, 55);
    EXPECT_TRUE(engine::Log::contains("record of 20 bytes, 34 needed"));

    // Go: the dispatch dialog against the star.
    ASSERT_TRUE(layouttouch::tapNode(layouttouch::find(rootOf(listed[0]), "7")));
    ASSERT_NE(current<SDispatchFleetUI>(), nullptr);
    // The star id from the record, 600000 + 12. An attacked star has no player as target, hence
    // the -1, and differs from a pirate target in kind and flag.
    EXPECT_EQ(SDispatchFleetUI::getTargetGalaxy(), 600012);
    EXPECT_EQ(SDispatchFleetUI::getTargetPlayer(), -1);
    EXPECT_EQ(SDispatchFleetUI::getTargetKind(), 1);
    EXPECT_TRUE(SDispatchFleetUI::getTargetFlag());
}

TEST_F(AllianceBattleTest, AnAttackRowsProgressFillsItsTrackFromItsStart) {
    rootframes::useAtlasFrames({"UIImg/UI.plist"});  // the pictures' own sizes
    // Progress 30 and 100 of 100: a partly filled bar and a full one, which must not run past its
    // track.
    for (const auto& b : {attackRecord(5, 900, 30, 100), attackRecord(6, 900, 100, 100)}) post(b);
    SCorpsResourcesUI::show(SCorpsResourcesUI::kAttackTab, true);
    auto* attack = page<SCorpsResourcesUIAttackPage>(2);
    ASSERT_NE(attack, nullptr);
    frames(3);
    const auto listed = rows<SCorpsResourcesUIAttackPageItem>(attack->getList());
    ASSERT_EQ(listed.size(), 2u);
    for (size_t i = 0; i < listed.size(); ++i) {
        SCOPED_TRACE(i);
        auto* bar = dynamic_cast<SProgressBar*>(layouttouch::find(rootOf(listed[i]), "3"));
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->BackSprite(), nullptr);
        const engine::Rect2 track = layouttouch::worldRect(bar->BackSprite());
        const engine::Rect2 fill = layouttouch::worldRect(bar->FrontSprite());
        EXPECT_NEAR(fill.getMinX(), track.getMinX(), 2.f);
        EXPECT_LE(fill.getMaxX(), track.getMaxX() + 0.5f);
        // The fill's share of the track is the progress's.
        const float share = i == 0 ? 0.3f : 1.f;
        // The width is checked apart from the start, since a fill of the full width shifted to the
        // left would also end at the right place.
        EXPECT_NEAR(fill.size.width, track.size.width * share, 4.f);
    }
}

// ---- battle page ----

TEST_F(AllianceBattleTest, BattlePageAsksForAttacksAndItsPiratePanelFollowsTheEvent) {
    // The answer to 1958 is what makes the marker appear. The page asks for it when it is shown.
    server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id == 1958) s.sendBytes(devserver::LoginScript::attackedStarRecord(0));
    });
    // Set beforehand so that the page's first load has something to clear.
    hub->GetConsortiaInfoCtrl()->SetShowBattleIcon(true);
    // One attempt a day is allowed, so one used leaves 1 - 1 = 0.
    alliance.pirateChallenges = 1;
    postAlliance();
    SCorpsUI::show(4, true);
    auto* battle = page<SCorpsBattlePage>(4);
    ASSERT_NE(battle, nullptr);
    frames(2);
    ASSERT_NE(battle->getAttackMarker(), nullptr);
    EXPECT_FALSE(hub->GetConsortiaInfoCtrl()->ShowBattleIcon());
    EXPECT_EQ(labelText(battle, "1/1/1"), "Attempts left: 0");
    // The count reads clear of the panel's two buttons.
    const engine::Rect2 attempts = layouttouch::worldRect(layouttouch::find(rootOf(battle), "1/1/1"));
    for (const char* button : {"1/1/2", "1/1/3"})
        EXPECT_FALSE(attempts.intersectsRect(layouttouch::worldRect(layouttouch::find(rootOf(battle), button))))
            << button;
    EXPECT_FALSE(shownAt(battle, "1/1/4"));
    ASSERT_TRUE(waitFor(1958));
    // The marker waits for the attacked star's record and not just for the request.
    ASSERT_TRUE(stepUntil([&] { return battle->getAttackMarker()->isVisible(); }));

    // Without an event the pirate panel shows "6"; the star list opens on the attacks.
    ASSERT_TRUE(layouttouch::tap(rootOf(battle), "1/1"));
    EXPECT_TRUE(shownAt(battle, "6"));
    // Button 9 closes the panel again, which has to happen before the buttons under it can be
    // tapped.
    ASSERT_TRUE(layouttouch::tap(rootOf(battle), "6/9"));
    EXPECT_FALSE(shownAt(battle, "6"));
    ASSERT_TRUE(layouttouch::tap(rootOf(battle), "1/1/2"));
    EXPECT_EQ(SMallUIInfoUI::getRequestedPage(), 6);
    EXPECT_EQ(SMallUIInfoUI::getRequestedTitle(), localized("SBattleUILeagueMatchPage1"));
    EXPECT_EQ(SMallUIInfoUI::getRequestedPropsId(), -1);
    ASSERT_NE(current<SMallUIInfoUI>(), nullptr);
    hud->changeBackDialog();  // the honour shop opened over the page
    ASSERT_TRUE(layouttouch::tap(rootOf(battle), "2/1/2"));
    SCorpsResourcesUI* stars = current<SCorpsResourcesUI>();
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getTabList()->getSelectedID(), SCorpsResourcesUI::kAttackTab);
    // Two dialogs lie beneath the star list: the one from SetUp and the alliance dialog.
    EXPECT_EQ(hud->backDialogCount(), 2u);

    // Back on the page: the marker waits for the next 1959; with an event the panel dispatches.
    server.setHandler(nullptr);
    hud->changeBackDialog();
    frames(2);
    battle->setVisible(false);
    battle->setVisible(true);
    EXPECT_FALSE(battle->getAttackMarker()->isVisible());
    hub->GetConsortiaInfoCtrl()->SetShowBattleIcon(true);
    // With a galaxy and a member in the record a pirate event is on, and the same tap that opened
    // panel 6 now opens the dispatch dialog against that member.
    alliance.pirateGalaxyId = 31337;
    alliance.pirateMemberGuid = 4004;
    postAlliance();
    ASSERT_TRUE(layouttouch::tap(rootOf(battle), "1/1"));
    ASSERT_NE(current<SDispatchFleetUI>(), nullptr);
    EXPECT_EQ(SDispatchFleetUI::getTargetPlayer(), 4004);
    EXPECT_EQ(SDispatchFleetUI::getTargetGalaxy(), 31337);
    EXPECT_EQ(SDispatchFleetUI::getTargetKind(), 0);
    EXPECT_FALSE(SDispatchFleetUI::getTargetFlag());
    EXPECT_TRUE(hub->GetConsortiaInfoCtrl()->ShowBattleIcon());  // cleared on the first load only
}

TEST_F(AllianceBattleTest, EachPanelsRulesButtonOpensItsRules) {
    postAlliance();
    SCorpsUI::show(4, true);
    auto* battle = page<SCorpsBattlePage>(4);
    ASSERT_NE(battle, nullptr);
    frames(2);
    // The description is empty when the check has nothing to report, so a failure prints what it
    // found.
    EXPECT_EQ(reachcheck::describe("alliance battle page", reachcheck::check(rootOf(battle))), "");
    struct Case {
        const char* button;
        const char* rules;
    };
    // Pairs a panel's rules button with the node it shows: 4 for the pirates, 5 for the resource
    // stars.
    for (const Case& c : {Case{"1/1/3", "4"}, Case{"2/1/3", "5"}}) {
        SCOPED_TRACE(c.button);
        EXPECT_FALSE(shownAt(battle, c.rules));
        ASSERT_TRUE(layouttouch::tap(rootOf(battle), c.button));
        EXPECT_TRUE(shownAt(battle, c.rules));
        EXPECT_EQ(reachcheck::describe("alliance battle rules",
                                       reachcheck::check(rootOf(battle)->getChildByTag(std::atoi(c.rules)))),
                  "");
        // Closed through its own button 9 before the other panel's rules are opened.
        ASSERT_TRUE(layouttouch::tap(rootOf(battle), std::string(c.rules) + "/9"));
        EXPECT_FALSE(shownAt(battle, c.rules));
    }
}

// ---- pirate defence ----

TEST_F(AllianceBattleTest, DifficultyRowsOpenOnlyForTheChooserWithAttemptsAndWealth) {
    // Two stages are tested. The chooser, the progress and the alliance level decide whether a row
    // is open. Attempts and wealth are checked on the tap, so a row can look open and still answer
    // with a toast. A closed row stays silent, except that someone who is not the chooser is told
    // so.
    struct Case {
        const char* what;
        int64_t chooser;
        int challenges, wealth, progress, difficulty;
        bool open;
        const char* toast;  // null: opens the defence dialog when open
    } cases[] = {
        {"difficulty 0 needs no progress", kPlayerGuid, 0, 1000, -1, 0, true, nullptr},
        {"difficulty 1 needs progress 0", kPlayerGuid, 0, 1000, 0, 1, true, nullptr},
        {"difficulty 1 without progress", kPlayerGuid, 0, 1000, -1, 1, false, nullptr},
        {"level 3 not met", kPlayerGuid, 0, 5000, 2, 2, false, nullptr},
        {"no attempt left", kPlayerGuid, 1, 1000, 0, 0, true, "Pirate22"},
        {"too little wealth", kPlayerGuid, 0, 50, 0, 0, true, "Pirate11"},
        {"not the chooser", 1234, 0, 1000, 0, 0, false, "Pirate10"},
    };
    for (const Case& c : cases) {
        alliance.pirateChooserGuid = c.chooser;
        alliance.pirateChallenges = static_cast<uint8_t>(c.challenges);
        alliance.wealth = c.wealth;
        alliance.pirateProgress = static_cast<int8_t>(c.progress);
        // The record goes out before the page is built, because the rows take their state from it.
        postAlliance();
        clearToast();
        SCorpsUI::show(4, false);
        auto* battle = page<SCorpsBattlePage>(4);
        ASSERT_NE(battle, nullptr) << c.what;
        frames(2);
        ASSERT_TRUE(layouttouch::tap(rootOf(battle), "1/1")) << c.what;
        frames(2);
        auto* box = dynamic_cast<SCorpsPirateSelectBox*>(layouttouch::find(rootOf(battle), "6/2"));
        ASSERT_NE(box, nullptr);
        frames(2);
        auto listed = rows<SCorpsPirateSelectBoxItem>(box->getList());
        ASSERT_EQ(listed.size(), 3u) << c.what;
        SCorpsPirateSelectBoxItem* row = listed[static_cast<size_t>(c.difficulty)];
        EXPECT_EQ(row->getTag(), c.difficulty);
        // One attempt a day: with one used the box shows 0.
        EXPECT_EQ(labelText(box, "2"), "Attempts left today: " + std::to_string(1 - c.challenges)) << c.what;
        EXPECT_EQ(row->isOpen(), c.open) << c.what;
        EXPECT_EQ(shownAt(row, "3"), c.open) << c.what;
        EXPECT_EQ(shownAt(row, "4"), !c.open) << c.what;
        // Difficulties count from 0 in tags and records and from 1 on the screen.
        EXPECT_EQ(labelText(row, "2"), "Difficulty " + std::to_string(c.difficulty + 1));
        ASSERT_TRUE(layouttouch::tapNode(row)) << c.what;
        EXPECT_EQ(toast(), c.toast ? localized(c.toast) : "") << c.what;
        auto* defence = current<SCorpsPiratesUIDefendUI>();
        EXPECT_EQ(defence != nullptr, c.open && !c.toast) << c.what;
        if (defence) {
            // The chosen difficulty travels as the dialog's tag, and the dialog puts it into its
            // request.
            EXPECT_EQ(defence->getTag(), c.difficulty);
        }
        // The next case needs a page built anew from its own record.
        hud->hideDialog();
        frame();
    }
}

TEST_F(AllianceBattleTest, DefenceAsksTheFirstMembersProfileAndGoesWithTheDifficulty) {
    CConsortiaInfoCtrl* corps = hub->GetConsortiaInfoCtrl();
    // Member 7002 is entered first, yet the dialog lists 7001 first.
    corps->GetConsortiaMember()[7002] = member(7002, "Bravo", 4);
    corps->GetConsortiaMember()[7001] =
        member(7001, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 9);  // no end in its field
    // Shared with the server's handler, hence atomic. While it is false, requests arrive but get
    // no answer, which gives the test a moment without a profile.
    std::atomic<bool> answering{false};  // the first profile comes when the test sends it
    server.setHandler([&answering](devserver::DevServer& s, const devserver::Record& r) {
        int64_t guid = 0;
        // The guid takes bytes 4 to 11, so a request shorter than 12 bytes is not read.
        if (r.id == 1623 && r.bytes.size() >= 12) std::memcpy(&guid, r.bytes.data() + 4, 8);
        if (r.id == 1623 && answering)
            s.sendBytes(profileRecord(guid, guid == 7002 ? 1800000000 : 0, 88000 + guid % 1000));
    });
    hud->changeDialog(SCorpsPiratesUIDefendUI::kDialogType, true, false);
    auto* defence = current<SCorpsPiratesUIDefendUI>();
    ASSERT_NE(defence, nullptr);
    // Stands in for the tag the difficulty box would have set; the same 2 is expected in the
    // request at the end.
    defence->setTag(2);
    frames(2);
    auto listed = rows<SCorpsPiratesUIMemberItem>(defence->getMemberList());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->getID64(), 7001);
    EXPECT_EQ(defence->getCurrentRow(), listed[0]);
    EXPECT_TRUE(listed[0]->isSelected());
    // The name has 36 characters and its field holds 32, so the label has to stop at "5" without a
    // terminator to stop it.
    EXPECT_EQ(labelText(defence, "41/1/2"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    // The level in the record counts from 0, so 9 shows as 10.
    EXPECT_EQ(labelText(defence, "41/1/3"), "Level 10");
    // Go before the profile arrived does nothing.
    ASSERT_TRUE(layouttouch::tapNode(defence->getGoButton()));
    // Gives a wrongly sent request time to reach the server before its absence is checked.
    frames(5);
    EXPECT_TRUE(got(1652).empty());
    ASSERT_TRUE(waitFor(1623));
    // The first member's profile is asked for without a tap, since that row is selected from the
    // start.
    EXPECT_EQ(getLE(got(1623)[0].bytes, 4, 8), 7001);
    // Switched on after the first request has come in unanswered. The test sends that profile
    // itself, and later requests are served by the handler.
    answering = true;
    ASSERT_TRUE(serverSends(profileRecord(7001, 0, 88001)));
    ASSERT_TRUE(listed[0]->hasUserInfo());
    EXPECT_TRUE(defence->getGoButton()->getEnabled());
    // The arrival of the profile triggers two more requests: 1654 with the guid and 1159 with the
    // space port 88001 from the profile.
    ASSERT_TRUE(waitFor(1654));
    ASSERT_TRUE(waitFor(1159));
    EXPECT_EQ(getLE(got(1654)[0].bytes, 4, 8), 7001);
    EXPECT_EQ(getLE(got(1159)[0].bytes, 12, 8), 88001);

    // A protected member: go refuses; a profile of nobody listed is ignored.
    ASSERT_TRUE(layouttouch::tapNode(listed[1]));
    ASSERT_TRUE(stepUntil([&] { return listed[1]->hasUserInfo(); }));
    frame();
    // Member 7002's profile carries a protection that has not ended. The button is disabled but
    // still answers a tap, with the toast checked below.
    EXPECT_FALSE(defence->getGoButton()->getEnabled());
    // This profile is unprotected, so it would enable the button if it were applied to the
    // selected row without comparing the guid.
    ASSERT_TRUE(serverSends(profileRecord(5555, 0, 1)));
    EXPECT_FALSE(defence->getGoButton()->getEnabled());
    ASSERT_TRUE(layouttouch::tapNode(defence->getGoButton()));
    EXPECT_EQ(toast(), localized("GalaxyText2"));
    EXPECT_TRUE(got(1652).empty());

    // Back to the first, whose profile is kept: go sends the pirates and closes.
    const size_t asked = got(1623).size();
    ASSERT_TRUE(layouttouch::tapNode(listed[0]));
    frame();
    EXPECT_TRUE(defence->getGoButton()->getEnabled());
    ASSERT_TRUE(layouttouch::tapNode(defence->getGoButton()));
    ASSERT_TRUE(waitFor(1652));
    // The same number of profile requests as before: going back to a row uses the profile it
    // already has.
    EXPECT_EQ(got(1623).size(), asked);
    EXPECT_EQ(getLE(got(1652)[0].bytes, 4, 8), 7001);
    // The difficulty set as the dialog's tag, sent behind the member's guid.
    EXPECT_EQ(getLE(got(1652)[0].bytes, 12, 4), 2);
    // The dialog does not need to be gone at once after the request, so it gets 60 frames.
    frames(60);
    EXPECT_EQ(current<SCorpsPiratesUIDefendUI>(), nullptr);
}

// With an empty list no row is selected. The go button must cope with that, send nothing and leave
// the dialog open; button 42/8 closes it.
TEST_F(AllianceBattleTest, DefenceWithoutMembersListsNothingAndGoesNowhere) {
    hud->changeDialog(SCorpsPiratesUIDefendUI::kDialogType, true, false);
    auto* defence = current<SCorpsPiratesUIDefendUI>();
    ASSERT_NE(defence, nullptr);
    frames(2);
    EXPECT_EQ(defence->getMemberList()->count(), 0);
    ASSERT_TRUE(layouttouch::tapNode(defence->getGoButton()));
    frames(5);
    EXPECT_TRUE(got(1652).empty());
    EXPECT_EQ(current<SCorpsPiratesUIDefendUI>(), defence);
    ASSERT_TRUE(layouttouch::tapNode(layouttouch::find(defence->getLayoutRoot(), "42/8")));
    EXPECT_NE(hud->getCurrentDialog(), defence);
}

// ---- shop ----

class AllianceShopTest : public AllianceBattleTest {
protected:
    // Returns null when the page was not created. The frames let the page fill its list before the
    // tests read it.
    SCorpsMallPage* openShop() {
        SCorpsUI::show(5, true);
        SCorpsMallPage* shop = page<SCorpsMallPage>(5);
        if (!shop) return nullptr;
        frames(3);
        return shop;
    }
    // Offers are found by their id, which is the button's tag, and not by their place in the list.
    // A missing shop, list or offer gives null.
    static SCorpsMallPageItem* offer(SCorpsMallPage* shop, int id) {
        return shop && shop->getList()
                   ? dynamic_cast<SCorpsMallPageItem*>(shop->getList()->GetButtonByTag(id))
                   : nullptr;
    }
};

TEST_F(AllianceShopTest, OffersShowPriceOrLevelAndTheirFeatures) {
    SCorpsMallPage* shop = openShop();
    ASSERT_NE(shop, nullptr);
    // The four offers play different parts: 0 can be bought, 1 is locked by level, 2 has no
    // features to list, 3 has no price.
    ASSERT_EQ(shop->getList()->count(), 4);
    EXPECT_EQ(labelText(shop, "3"), "Contribution: 450");
    SCorpsMallPageItem* open = offer(shop, 0);
    SCorpsMallPageItem* locked = offer(shop, 1);
    SCorpsMallPageItem* plain = offer(shop, 2);
    ASSERT_TRUE(open && locked && plain);
    EXPECT_EQ(labelText(open, "2"), "Lancer wing");
    EXPECT_TRUE(shownAt(open, "3") && !shownAt(open, "4"));
    // The price is for a batch of ships and not for a single one.
    EXPECT_EQ(labelText(open, "3"), "200 for 5 ships");
    EXPECT_EQ(labelText(open, "5"),
              std::string(localized("ShipModelFeature_0")) + "," + localized("ShipModelFeature_2"));
    EXPECT_EQ(labelText(plain, "5"), localized("ShipType0"));
    // "NeedLv" 2 at level 2 is locked and asks for level 3.
    EXPECT_FALSE(locked->isUnlocked());
    EXPECT_TRUE(shownAt(locked, "4") && !shownAt(locked, "3"));
    EXPECT_EQ(labelText(locked, "4"), "Alliance level 3");
    alliance.level = 3;
    postAlliance();
    // The row does not follow the alliance record by itself: it is marked as changed and reads the
    // new level in the next frame.
    locked->setDataDirty(true);
    frame();
    EXPECT_TRUE(locked->isUnlocked());
    // The information button shows the model.
    ASSERT_TRUE(layouttouch::tapNode(layouttouch::find(rootOf(open), "6")));
    EXPECT_EQ(hud->getCurrentDialogID(), 82u);
}

TEST_F(AllianceShopTest, BoxHoldsTheQuantityToWhatTheContributionPaysAndBuysIt) {
    // Accepts any purchase and returns the quantity it read at 8, so the contribution drops by
    // what the client really asked for.
    server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id == 1593 && r.bytes.size() >= 12)
            s.sendBytes(devserver::LoginScript::buyAnswerRecord(static_cast<int>(getLE(r.bytes, 8, 4))));
    });
    SCorpsMallPage* shop = openShop();
    ASSERT_NE(shop, nullptr);
    SCorpsMallBuyBox* box = shop->getBuyBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(offer(shop, 0)));
    ASSERT_TRUE(box->isVisible());
    frame();
    // Whole batches only: the 50 left over buy nothing.
    EXPECT_EQ(box->getSlider()->getMaxValue(), 2);  // 450 / 200
    EXPECT_EQ(labelText(box, "7/9"), "At most 2");
    EXPECT_EQ(labelText(box, "1/2/10"), "Lancer wing");
    EXPECT_EQ(box->getField()->getString(), "1");

    struct Typed {
        const char* text;
        int quantity;
        const char* field;
    } typed[] = {{"5", 2, "2"}, {"", 1, "1"}, {"0", 1, "1"}, {"2", 2, "2"}};
    // Typed text is held between 1 and the maximum, and the field is rewritten to match: "5"
    // becomes 2, while an empty field and "0" become 1. The labels count batches of 5 ships at
    // 200, so quantity 2 shows 10 ships for 400.
    for (const Typed& t : typed) {
        type(box->getField(), t.text);
        EXPECT_EQ(box->getQuantity(), t.quantity) << '"' << t.text << '"';
        EXPECT_EQ(box->getField()->getString(), t.field) << '"' << t.text << '"';
        EXPECT_EQ(labelText(box, "7/4"), "Ships: " + std::to_string(5 * t.quantity)) << '"' << t.text << '"';
        EXPECT_EQ(labelText(box, "7/6"), "Cost: " + std::to_string(200 * t.quantity)) << '"' << t.text << '"';
    }
    // The last quantity was 2, so a purchase of 1 shows that emptying the field really reset it.
    type(box->getField(), "");
    ASSERT_TRUE(layouttouch::tapNode(box->getBuyButton()));
    // The wait box is up until the answer 1594 arrives, and the box for the quantity stays open
    // until then.
    EXPECT_EQ(SWaitBox::waitingFor(), 1594);
    ASSERT_TRUE(waitFor(1593));
    EXPECT_EQ(getLE(got(1593)[0].bytes, 4, 4), 0);
    EXPECT_EQ(getLE(got(1593)[0].bytes, 8, 4), 1);  // the emptied field bought one
    ASSERT_TRUE(stepUntil([&] { return !box->isVisible(); }));
    EXPECT_EQ(toast(), localized("SCorpsMallPage2"));
    // One batch at 200 was bought: 450 - 200 = 250, in the label and in the controller's record
    // alike.
    EXPECT_EQ(labelText(shop, "3"), "Contribution: 250");
    EXPECT_EQ(+hub->GetConsortiaInfoCtrl()->GetConsortiaMyself()->points, 250);
}

TEST_F(AllianceShopTest, TapsThatOpenNoBoxAndAFailedPurchase) {
    SCorpsMallPage* shop = openShop();
    ASSERT_NE(shop, nullptr);
    SCorpsMallBuyBox* box = shop->getBuyBox();
    // Priced 0: nothing opens, nothing divides by it.
    ASSERT_TRUE(layouttouch::tapNode(offer(shop, 3)));
    EXPECT_FALSE(box->isVisible());
    // The maximum is the contribution divided by the price, so a price of 0 has to be turned away
    // before that division.
    EXPECT_TRUE(engine::Log::contains("SCorpsMallBuyBox::show() offer 3 has no price"));
    // Locked: nothing.
    ASSERT_TRUE(layouttouch::tapNode(offer(shop, 1)));
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(toast(), localized("SCorpsMallPage3"));  // 450 < 500 comes first
    // Offer 2 shows the same text next, so the old toast has to go for the check to mean anything.
    clearToast();
    // Too little for one batch.
    alliance.points = 99;
    postAlliance();
    ASSERT_TRUE(layouttouch::tapNode(offer(shop, 2)));
    EXPECT_EQ(toast(), localized("SCorpsMallPage3"));
    EXPECT_FALSE(box->isVisible());
    // A refused purchase keeps the box open.
    alliance.points = 100;
    postAlliance();
    ASSERT_TRUE(layouttouch::tapNode(offer(shop, 2)));
    ASSERT_TRUE(box->isVisible());
    // 100 / 100 = 1, so the slider has a single batch to offer.
    EXPECT_EQ(box->getSlider()->getMaxValue(), 1);
    // Answer 1594 with result 1 at offset 4. It is posted directly, without a purchase before it,
    // because the page reacts to the record alone.
    std::vector<uint8_t> refused = record(1594, 16);
    put(refused, 4, 1, 4);
    post(refused);
    EXPECT_EQ(toast(), localized("SCorpsMallPage1"));
    EXPECT_TRUE(box->isVisible());
    // A refusal takes no contribution.
    EXPECT_EQ(+hub->GetConsortiaInfoCtrl()->GetConsortiaMyself()->points, 100);
    ASSERT_TRUE(layouttouch::tap(rootOf(box), "1/2/1"));
    EXPECT_FALSE(box->isVisible());
}

}  // namespace
