// The information page's settings box, loaded from the test layout that
// holds it as the page does, against a devserver playing the game server:
// the edit (1560) and the alliance record request (1556) it sends.
#include "Dialog/AlliancePageTestSupport.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SRadioButtonList.h"
#include "Common/Controls/SToggleButton.h"
#include "UI/Dialog/Alliance/SCorpsSettingBox.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "support/BoxPlacement.h"

using namespace alliancetest;

namespace {

// Layout of the 1560 record as the server receives it: 256 bytes of text start at 260 and end
// where the flag byte stands (260 + 256 = 516); the type byte follows at 517 and the four-byte
// limit takes 518 to 521.
constexpr size_t kEditSize = 530;
constexpr size_t kEditText = 260;
constexpr size_t kEditFlag = 516;
constexpr size_t kEditType = 517;
constexpr size_t kEditLimit = 518;

// Loads the layout anew for each test, finds the box in it by tag 10 and stores an alliance
// record, so a test only has to open the box, tap and read what the server received.
class AllianceSettingBoxTest : public AlliancePageTest {
protected:
    void SetUp() override {
        AlliancePageTest::SetUp();
        root = LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/AllianceBoxes.xml", -90);
        ASSERT_NE(root, nullptr);
        const engine::Size2 win = engine::Stage::get().winSize();
        root->setPosition(win.width / 2, win.height / 2);
        scene->addChild(root, 300);
        box = dynamic_cast<SCorpsSettingBox*>(root->getChildByTag(10));
        ASSERT_NE(box, nullptr);
        storeAlliance();
        frame();
    }
    void TearDown() override {
        // TearDown also runs when an assertion stopped SetUp before the layout existed, hence the
        // null check. The root goes before the base class takes down what it set up.
        if (root) root->removeFromParentAndCleanup(true);
        AlliancePageTest::TearDown();
    }
    MSG_RESP_CONSORTIAMYSELF* myself() { return hub->GetConsortiaInfoCtrl()->GetConsortiaMyself(); }
    // The record as a 1557 reply leaves it (a save clears it until then).
    void storeAlliance() {
        MSG_RESP_CONSORTIAMYSELF* my = myself();
        std::snprintf(my->name, sizeof(my->name), "%s", "Andromedae");
        std::snprintf(my->proclaim, sizeof(my->proclaim), "%s", "We hold the line.");
        my->badge = 3;
    }
    void open() {
        box->setVisible(true);
        frames(3);
    }
    static std::string label(SCorpsSettingBox* b, const char* path) {
        engine::LabelTTF* l = nullptr;
        return b->FindControl(&l, path) ? l->getString() : "<none>";
    }
    // Taps save; true once the edit and the record request reached the server.
    bool saveAndWait() {
        // The steps report with ADD_FAILURE and a bool because the ASSERT macros need a void
        // function; callers wrap the call in ASSERT_TRUE to stop there.
        if (!layouttouch::tapNode(box->getSaveButton())) {
            ADD_FAILURE() << "save not tapped";
            return false;
        }
        if (!waitFor(1560)) {
            ADD_FAILURE() << "no edit sent; toast \"" << toast() << "\"";
            return false;
        }
        return waitFor(1556);
    }

    engine::Node* root = nullptr;
    SCorpsSettingBox* box = nullptr;
};

}  // namespace

// Stored rules outside their range are pulled to the nearest end: type 5 becomes 2, limit 2500
// becomes 2000, and -1 / -100 become 0 / 0. The same values must appear in the labels, the getters
// and the sent record.
TEST_F(AllianceSettingBoxTest, SavesTheStoredJoinRulesClampedAndItsStepButtonsChangeNothing) {
    struct Case {
        int8_t storedType;
        int32_t storedLimit;
        int type, limit;
    };
    const Case cases[] = {
        {1, 300, 1, 300}, {5, 2500, 2, 2000}, {-1, -100, 0, 0}, {0, 2000, 0, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << int(c.storedType) << " / " << c.storedLimit);
        // The edit is read with front() below, so records of the previous case have to be gone
        // first.
        server.clearReceived();
        storeAlliance();
        // A stored -1 lies in the record as byte 255. The expected type 0 requires the box to read
        // it as signed; read as unsigned it would be held to 2.
        myself()->joinType = static_cast<uint8_t>(c.storedType);
        myself()->joinLimit = c.storedLimit;
        open();
        ASSERT_TRUE(box->isInited());
        EXPECT_TRUE(boxplacement::expectPlaced(box, "settings box"));
        EXPECT_EQ(label(box, "1/1"), "Andromedae");
        EXPECT_EQ(box->getProclaimField()->getString(), "We hold the line.");
        EXPECT_EQ(label(box, "2/5"), SourceCtrl::shareSourceCtrl()->getJoinType(c.type));
        EXPECT_EQ(label(box, "2/6"), std::to_string(c.limit));
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(layouttouch::tapNode(box->getStepButton(i))) << "step " << i;
            frame();
        }
        EXPECT_EQ(box->getJoinType(), c.type);
        EXPECT_EQ(box->getJoinLimit(), c.limit);
        EXPECT_EQ(label(box, "2/6"), std::to_string(c.limit));

        ASSERT_TRUE(saveAndWait());
        const std::vector<uint8_t> sent = got(1560).front().bytes;
        ASSERT_EQ(sent.size(), kEditSize);
        EXPECT_EQ(textAt(sent, kEditText, 256), "We hold the line.");
        EXPECT_EQ(sent[kEditFlag], 3);
        EXPECT_EQ(sent[kEditType], c.type);
        EXPECT_EQ(getLE(sent, kEditLimit, 4), c.limit);
        frame();
        EXPECT_FALSE(box->isVisible());
    }
}

TEST_F(AllianceSettingBoxTest, ChosenFlagShowsAtOnceAndIsSent) {
    open();
    SRadioButtonList* flags = box->getFlagList();
    ASSERT_NE(flags, nullptr);
    EXPECT_EQ(flags->getSelectedID(), 3);  // the stored flag
    EXPECT_EQ(box->getFlagPreview()->displayFrame(), engine::FrameStore::get().frameByName("corp_3.png"));
    // Button 14 lies further down the list than the stored flag 3, so the list is scrolled without
    // animation and given two frames before the finger goes down.
    flags->scrollToEnd(false, false);
    frames(2);
    ASSERT_TRUE(layouttouch::tapNode(flags->GetButtonByTag(14)));
    frame();
    ASSERT_EQ(flags->getSelectedID(), 14);
    EXPECT_EQ(box->getFlagPreview()->displayFrame(), engine::FrameStore::get().frameByName("corp_14.png"));
    ASSERT_TRUE(saveAndWait());
    EXPECT_EQ(got(1560).front().bytes[kEditFlag], 14);
}

TEST_F(AllianceSettingBoxTest, EmptyOrFilteredProclamationIsRefusedAndCloseHides) {
    open();
    for (const char* text : {"", "the traitor speaks"}) {
        SCOPED_TRACE(text);
        // Both refusals show the same text, so the toast of the first must be cleared or it would
        // pass for that of the second.
        clearToast();
        type(box->getProclaimField(), text);
        ASSERT_TRUE(layouttouch::tapNode(box->getSaveButton()));
        frames(5);
        EXPECT_EQ(toast(), localized("NewCorpsText3"));
        EXPECT_TRUE(box->isVisible());
    }
    ASSERT_TRUE(layouttouch::tapNode(box->getCloseButton()));
    frames(5);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(got(1560).empty());
    EXPECT_TRUE(got(1556).empty());
}
