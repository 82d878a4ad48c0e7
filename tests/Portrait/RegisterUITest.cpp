// The registration screen against the devserver: the local name checks, the
// name answers, the portrait sent after the name is accepted, the random
// scan and the tutorial's naming step.
#include "Common/Display/CursorTextField.h"
#include "PortraitTestSupport.h"
#include "UI/Main/RegisterUI.h"
#include "UI/Main/RegisterUIIconItem.h"
#include "engine/Sprite.h"
#include "support/BoxPlacement.h"

namespace {

// Fixture that starts each test with an open registration screen under hud. hud holds the screen,
// and the screen pointer here is a plain one: once the screen closes it may dangle, so tests that
// expect a close ask RegisterUI::getInstance() instead, or retain the screen first.
class RegisterUITest : public portraittest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the lines below would use a hub that may not have been set up.
        if (HasFatalFailure()) return;
        // The name the role already carries. The rejection test types exactly this name and
        // expects it to be reported as taken without a request.
        hub->setRegisterName("OldPilot");
        open();
    }
    void TearDown() override {
        // Goes through the singleton because a test may already have closed or replaced the
        // screen. It runs before the base TearDown, while the scene the screen hangs in still
        // exists.
        if (RegisterUI* screen = RegisterUI::getInstance()) screen->removeFromParentAndCleanup(true);
        ScreenTest::TearDown();
    }
    void open() {
        screen = RegisterUI::create();
        hud->addChild(screen, 3);
        frames(2);
    }
    // Types the name and taps the confirm button.
    void confirm(const std::string& name) {
        // The name goes straight into the input field, but confirming uses a real tap on the
        // layout. A failed tap ends only this helper, not the calling test, which then fails at
        // its next wait or comparison.
        screen->getNameInput()->setString(name.c_str());
        ASSERT_TRUE(layouttouch::tap(screen->getLayoutRoot(), "2/3"));
    }
    // Builds the body of a 1025 answer: the result in byte 0 and the name in the 32 bytes behind
    // it, padded with zeros. With the 4-byte record header this makes the 37 bytes that the screen
    // requires.
    std::vector<uint8_t> nameAnswer(uint8_t result, const std::string& name) {
        std::vector<uint8_t> payload(33, 0);
        payload[0] = result;
        // Copies at most 32 bytes, so a longer name cannot write past the 33-byte payload. A name
        // of exactly 32 bytes leaves no terminating zero.
        std::memcpy(payload.data() + 1, name.data(), name.size() < 32 ? name.size() : 32);
        return payload;
    }
    // Compares the displayed frame with the one the frame store returns for that name, not the
    // pixels. A screen without a preview counts as not showing it.
    bool previewShows(const std::string& name) const {
        return screen->getPreview() &&
               screen->getPreview()->displayFrame() == engine::FrameStore::get().frameByName(name);
    }

    RegisterUI* screen = nullptr;
};

TEST_F(RegisterUITest, ItListsTheRandomEntryFirstAndOnlyFreePortraits) {
    ASSERT_NE(screen->getHeadList(), nullptr);
    boxplacement::expectPlaced(screen, "RegisterUI");
    std::vector<int> tags;
    for (SScale9Button* row : screen->getHeadList()->getButtons()) tags.push_back(row->getTag());
    // Tag -2 is the random entry. It is a row of the list but not a portrait, so getHeadIds()
    // below leaves it out.
    EXPECT_EQ(tags, (std::vector<int>{-2, 1, 2, 7, 12}));
    EXPECT_EQ(screen->getHeadIds(), (std::vector<int>{1, 2, 7, 12}));
    EXPECT_EQ(screen->getHeadList()->getSelectedID(), -2);
    EXPECT_TRUE(previewShows("SmallCommandRandom.png"));
    EXPECT_FALSE(screen->getScanNode()->isVisible());
    // Rows of 112 in a 480-wide vertical list: four columns, the first row 2 below the top.
    SScale9Button* first = screen->getHeadList()->getButtons()[1];
    // Four buttons of 112 take 448 of the 480, and the remaining 32 make five gaps of 6.4. The
    // second button's centre is therefore one gap, one button, another gap and half a button in:
    // 6.4 + 112 + 6.4 + 56 = 180.8. Its y is 2 + 56 = 58 below the top.
    EXPECT_NEAR(first->getPosition().x, 112 + 6.4f + 56 + 6.4f, 0.01f);
    EXPECT_NEAR(first->getPosition().y, -58.f, 0.01f);

    screen->getHeadList()->setSelectedID(7, true);
    EXPECT_TRUE(previewShows("head_7.png"));
}

TEST_F(RegisterUITest, RejectedNamesShowTheirTipAndSendNothing) {
    struct Case {
        std::string name;
        const char* tip;
    };
    // Outer white space is removed before measuring: three spaces become an empty name, and the
    // second case is a tab followed by "ab", which leaves two letters. Twenty-one ASCII letters
    // are one over the width limit of 20, while a Chinese character counts as two.
    const Case cases[] = {
        {"   ", "Enter a name."},
        {" \tab \n", "The name is too short."},
        {"OldPilot", "That name is taken."},
        {std::string(21, 'a'), "The name is too long."},
        {"\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f"
         "\xe6\x98\x9f\xe6\x98\x9f",
         "The name is too long."},  // eleven Chinese characters: width 22
        {"\xf0\x9f\x9a\x80\xf0\x9f\x9a\x80\xf0\x9f\x9a\x80\xf0\x9f\x9a\x80\xf0\x9f\x9a\x80\xf0\x9f\x9a\x80\xf0\x9f\x9a"
         "\x80\xf0\x9f\x9a\x80",
         "The name is too long."},  // width 16 but 32 bytes: it would be cut inside a character
        {"Evil villain", "The name contains a forbidden word."},
    };
    // One screen serves all cases, so every refusal has to leave the button enabled and no wait
    // box up, or the next name could not be confirmed.
    for (const Case& c : cases) {
        confirm(c.name);
        EXPECT_EQ(Alert::getInstance()->getText(), c.tip) << c.name;
        EXPECT_TRUE(screen->getConfirmButton()->isEnabled());
        EXPECT_FALSE(SWaitBox::isShown());
    }
    // Comes after the loop because the state stays set: from here on a valid name is refused as
    // well, since the role counts as named.
    hub->getPlayerInfo()->nameState = 1;
    confirm("NewPilot");
    EXPECT_EQ(Alert::getInstance()->getText(), "Your commander already has a name.");
    // The condition is never true, so this runs for its full time and gives a wrongly sent request
    // the chance to reach the server before the check for none.
    stepUntil([] { return false; }, 200);
    EXPECT_TRUE(got(1024).empty());
    // Also catches a request that was queued but had not left the client yet.
    EXPECT_EQ(net->getSendPoolSize(), 0u);
}

TEST_F(RegisterUITest, AcceptedWidthsAreSentBehindTheWaitBox) {
    // Ten Chinese characters: width 20, 30 bytes.
    const std::string name =
        "\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f"
        "\xe6\x98\x9f";
    confirm("  " + name + " ");
    ASSERT_TRUE(waitFor(1024));
    const auto sent = got(1024);
    // A 4-byte header and a 32-byte name field. The 30-byte name leaves room for the terminating
    // zero that the string comparison below relies on.
    ASSERT_EQ(sent[0].bytes.size(), 36u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].bytes.data()) + 4), name);
    // The name is kept as pending, without its outer spaces, until the server answers.
    EXPECT_EQ(std::string(hub->getPlayerInfo()->pendingName), name);
    EXPECT_TRUE(SWaitBox::isShown());
    // The box waits for 1025, the answer to request 1024. The button stays off meanwhile, so a
    // second tap cannot send another name.
    EXPECT_EQ(SWaitBox::waitingFor(), 1025);
    EXPECT_FALSE(screen->getConfirmButton()->isEnabled());

    // Twenty ASCII characters are accepted too, once the button is back.
    screen->getConfirmButton()->Enabled(true);
    confirm(std::string(20, 'b'));
    // The second argument is the total received since the test began, not the number of new
    // messages, so 2 means one more than before.
    ASSERT_TRUE(waitFor(1024, 2));
}

TEST_F(RegisterUITest, RefusedNamesLeaveTheScreenOpenForAnother) {
    confirm("Nova");
    ASSERT_TRUE(waitFor(1024));
    // Result 1 is a name that is not allowed, and result 2 further down is one already in use.
    // Both bring the button back and keep the screen, so the player can try again.
    ASSERT_TRUE(serverSends(1025, nameAnswer(1, "Nova"), [] { return !SWaitBox::isShown(); }));
    EXPECT_EQ(Alert::getInstance()->getText(), "That name is not allowed.");
    EXPECT_TRUE(screen->getConfirmButton()->isEnabled());
    EXPECT_EQ(RegisterUI::getInstance(), screen);

    confirm("Nova2");
    ASSERT_TRUE(waitFor(1024, 2));
    ASSERT_TRUE(serverSends(1025, nameAnswer(2, "Nova2"), [this] { return screen->getConfirmButton()->isEnabled(); }));
    EXPECT_EQ(Alert::getInstance()->getText(), "That name is taken.");
    EXPECT_EQ(RegisterUI::getInstance(), screen);

    // A short answer is dropped and another result leaves the button off.
    confirm("Nova3");
    ASSERT_TRUE(waitFor(1024, 3));
    // The single byte is 0, the result for an accepted name, so reading this record would close
    // the screen. With its header it has 5 bytes instead of 37 and must be dropped before the
    // result is looked at.
    ASSERT_TRUE(server.sendRecord(1025, {0}));
    ASSERT_TRUE(serverSends(1025, nameAnswer(7, "Nova3"), [] { return !SWaitBox::isShown(); }));
    EXPECT_TRUE(engine::Log::contains("RegisterUI::onCheckRegisterName() record of 5 bytes, 37 needed: dropped"));
    EXPECT_FALSE(screen->getConfirmButton()->isEnabled());
    EXPECT_EQ(RegisterUI::getInstance(), screen);
    // Neither the portrait request 1924 nor the event 2640, which is posted once when naming
    // completes, may follow a refusal.
    EXPECT_TRUE(got(1924).empty());
    EXPECT_EQ(recorder->count(2640), 0);
}

TEST_F(RegisterUITest, AChosenPortraitIsSentAsSoonAsTheNameIsAccepted) {
    screen->getHeadList()->setSelectedID(7, true);
    confirm("Nova");
    ASSERT_TRUE(waitFor(1024));
    // Waits on the singleton because an accepted name with a chosen portrait closes the screen,
    // after which the screen pointer must not be used.
    ASSERT_TRUE(serverSends(1025, nameAnswer(0, "Nova"), [] { return RegisterUI::getInstance() == nullptr; }));
    ASSERT_TRUE(waitFor(1924));
    // The portrait ID follows the 4-byte record header, hence offset 4.
    EXPECT_EQ(portraittest::i32At(got(1924)[0].bytes, 4), 7);
    EXPECT_EQ(hub->getPlayerInfo()->nameState, 1);
    EXPECT_EQ(recorder->count(2640), 1);
    EXPECT_TRUE(got(1913).empty());  // no tutorial step ran
}

TEST_F(RegisterUITest, TheRandomEntryScansThenSendsOnePortraitAndTheTutorialGoesOn) {
    // Puts the tutorial at its naming step, so that completing the name has a step to advance,
    // from 50 to 51.
    STaskGuideUI::getInstance()->StartTaskGuide(50);
    ASSERT_EQ(STaskGuideUI::getInstance()->getTaskID(), 50);
    confirm("Nova");
    ASSERT_TRUE(waitFor(1024));
    // With the random entry still selected, acceptance starts the scan and keeps the screen open,
    // which is why this condition may still use the screen pointer.
    ASSERT_TRUE(serverSends(1025, nameAnswer(0, "Nova"), [this] { return screen->isScanning(); }));
    EXPECT_EQ(std::string(SourceCtrl::shareSourceCtrl()->FindAttribute(71, 51, "Text")),
              "Welcome aboard, Commander Nova!");
    EXPECT_TRUE(screen->getScanNode()->isVisible());

    frames(40, 0.05f);  // 2 s of scanning
    EXPECT_TRUE(screen->isScanning());
    EXPECT_TRUE(got(1924).empty());
    // Another 0.55 s, 2.55 s in total: the scan has to end somewhere between 2 s and this point.
    frames(11, 0.05f);
    EXPECT_FALSE(screen->isScanning());
    // The choice is stored in the role before it is sent, so it can be compared with the request
    // that follows.
    const int chosen = hub->getPlayerRoleInfo()->headId;
    EXPECT_TRUE(chosen == 1 || chosen == 2 || chosen == 7) << chosen;  // never the last free one
    EXPECT_TRUE(previewShows("head_" + std::to_string(chosen) + ".png"));
    EXPECT_EQ(RegisterUI::getInstance(), screen);

    frames(25, 0.05f);  // the portrait goes a second later
    ASSERT_EQ(RegisterUI::getInstance(), nullptr);
    ASSERT_TRUE(waitFor(1924));
    // A further 1.5 s and a network wait, long enough to expose a second portrait request or a
    // second completion event.
    frames(30, 0.05f);
    stepUntil([] { return false; }, 200);
    ASSERT_EQ(got(1924).size(), 1u);
    EXPECT_EQ(portraittest::i32At(got(1924)[0].bytes, 4), chosen);
    EXPECT_EQ(recorder->count(2640), 1);
    EXPECT_EQ(hub->getPlayerInfo()->nameState, 1);
    EXPECT_EQ(STaskGuideUI::getInstance()->getTaskID(), 51);
    ASSERT_EQ(got(1913).size(), 1u);  // the lead number, during the naming task
    EXPECT_EQ(portraittest::i32At(got(1913)[0].bytes, 4), 2);
}

TEST_F(RegisterUITest, AnAlreadyNamedRoleRemovesTheScreen) {
    // Keeps the screen alive after its removal, so that its parent can still be read. The release
    // at the end of the test balances this.
    screen->retain();
    recorder->observe("1026");
    // A flag of 0 changes nothing on the screen, so the recorder is the proof that the answer was
    // handled before the screen is found still open.
    ASSERT_TRUE(serverSends(1026, portraittest::i32s({0}), [this] { return recorder->count(1026) == 1; }));
    EXPECT_EQ(RegisterUI::getInstance(), screen);
    ASSERT_TRUE(serverSends(1026, portraittest::i32s({1}), [] { return RegisterUI::getInstance() == nullptr; }));
    EXPECT_EQ(screen->getParent(), nullptr);
    screen->release();
}

TEST_F(RegisterUITest, ASecondScreenReplacesTheFirst) {
    RegisterUI* first = screen;
    // open() overwrites the screen pointer and the new screen removes the old one, so the old one
    // needs its own reference until the last check.
    first->retain();
    open();
    EXPECT_NE(screen, first);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(RegisterUI::getInstance(), screen);
    first->release();
}

}  // namespace

// Without a free portrait the scan is skipped and the portrait worn is sent at once.
class RegisterUINoFreeTest : public portraittest::ScreenTest {};

TEST_F(RegisterUINoFreeTest, NamingCompletesWithThePortraitWorn) {
    // Only priced portraits: reload the table from a pack without free rows.
    std::map<std::string, std::string> pack = packfixture::assetFiles();
    pack["xml/base/HeadPortrait.xml"] =
        "<HeadPortrait><Row HeadId=\"10\" ImageFileName=\"head_10\" Credit=\"100\"/></HeadPortrait>";
    packfixture::writePack(pack);
    // The table is read when the singleton is built. Dropping and recreating it after writing the
    // pack makes the screen created below see the new rows.
    SourceCtrl::releaseSourceCtrl();
    SourceCtrl::shareSourceCtrl();
    // A portrait that is not in the table: it has to be sent as it stands, without being looked up
    // among the free ones.
    hub->getPlayerRoleInfo()->headId = 3;
    RegisterUI* screen = RegisterUI::create();
    hud->addChild(screen, 3);
    frames(2);
    EXPECT_TRUE(screen->getHeadIds().empty());
    screen->getNameInput()->setString("Nova");
    ASSERT_TRUE(layouttouch::tap(screen->getLayoutRoot(), "2/3"));
    ASSERT_TRUE(waitFor(1024));
    // Result 0 accepts the name. With no free portrait there is no scan to wait for, so the screen
    // closes on this answer.
    std::vector<uint8_t> ok(33, 0);
    ASSERT_TRUE(serverSends(1025, ok, [] { return RegisterUI::getInstance() == nullptr; }));
    ASSERT_TRUE(waitFor(1924));
    EXPECT_EQ(portraittest::i32At(got(1924)[0].bytes, 4), 3);
    EXPECT_EQ(hub->getPlayerInfo()->nameState, 1);
    EXPECT_EQ(recorder->count(2640), 1);
}
