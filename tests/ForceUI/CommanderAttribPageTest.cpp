// The attributes page from its own layout: header, attribute request and
// answer, gifts and their tips, paging between commanders, the card-level
// section (stars, crystal bar, level-up and its answer), the card tip with
// its source rows, and the page against the devserver.
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/RepeatProgressBar.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "ForceUI/CommanderUITestSupport.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/CardStarItem.h"
#include "UI/ForceUI/CommanderFramgtScrItem.h"
#include "UI/ForceUI/CommanderGiftItem.h"
#include "UI/ForceUI/CommanderMetaItem.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "support/GameServerSession.h"

using commanderuitest::Attribs;
using commanderuitest::attribRecord;
using commanderuitest::unionRecord;

namespace {

constexpr long long kVega = 7001;   // card 31, type 2
constexpr long long kRigel = 7002;  // card 32, type 3
constexpr long long kCadet = 7003;  // no card

// Each test gets the three commanders above with their summaries in place before the page is
// opened. Tests that need another card level or experience overwrite the summary or detail with a
// second call, then post an attribute answer so the page is painted from the new data.
class CommanderAttribPageTest : public commanderuitest::CommanderUITest {
protected:
    // Vega and Rigel also get a card detail, both at card level 0 with experience 0. Cadet gets
    // none, since its summary already names card -1.
    void SetUp() override {
        CommanderUITest::SetUp();
        summary(kVega, 31, 2, 0, 10);
        summary(kRigel, 32, 3, 0, 10);
        summary(kCadet, -1, 1, 0, 3);
        cardDetail(kVega, 31, 2, 0, 0);
        cardDetail(kRigel, 32, 3, 0, 0);
    }
    // Buttons of another class are skipped, so the result holds gift texts alone, in the order of
    // the list. Comparing the whole vector therefore checks order and count as well as wording.
    std::vector<std::string> giftTexts() const {
        std::vector<std::string> out;
        for (SScale9Button* b : page->getGiftList()->getButtons())
            if (CommanderGiftItem* g = dynamic_cast<CommanderGiftItem*>(b)) out.push_back(g->getText());
        return out;
    }
    // A null star counts as unlit instead of being left out, so positions in the result match star
    // slots. The test with a missing star relies on this to find its gap at index 4.
    std::vector<bool> lit() const {
        std::vector<bool> out;
        for (CardStarItem* s : page->getStars()) out.push_back(s && s->isHighlighted());
        return out;
    }
    // Card levels count from 0 while one star is already lit there: level 0 gives one true entry,
    // level 4 gives five and level 8 all nine.
    static std::vector<bool> litUpTo(int level) {
        std::vector<bool> out;
        for (int i = 0; i < 9; ++i) out.push_back(i <= level);
        return out;
    }
    // Any grade other than 'A' takes the second format, so pass just 'A' or 'S'. Grades that the
    // page leaves out of its list would still produce a text here.
    std::string gift(const char* key, char grade) {
        return ZurEvadi::stringWithFormat(L(grade == 'A' ? "CommanderAttribPage_58" : "CommanderAttribPage_59").c_str(),
                                          L(key).c_str());
    }
    // The commander id is the 8-byte field behind the first 4 bytes of the record. When fewer than
    // i + 1 requests are queued the result is -2, which matches none of the ids used here, so a
    // missing request fails the comparison instead of reading past the vector.
    long long requestedCommander(size_t i) const {
        const auto all = queuedWithId(1532);
        return i < all.size() ? fieldAt<long long>(all[i], 4) : -2;
    }
};

}  // namespace

TEST_F(CommanderAttribPageTest, ACommanderWithoutCardShowsTheDefaultTextsAndAsksForItsAttributes) {
    open(kCadet);
    EXPECT_EQ(text("9/2"), L("NewText3"));
    EXPECT_EQ(text("9/1"), L("RadarText15"));
    EXPECT_FALSE(page->getLevelUpButton()->isVisible());
    EXPECT_EQ(page->getCardType(), 1);
    ASSERT_EQ(queuedWithId(1532).size(), 1u);
    // The size is 4 leading bytes, 8 for the commander id at offset 4 and 8 for the player's guid
    // at offset 12.
    EXPECT_EQ(queuedWithId(1532)[0].size(), 20u);
    EXPECT_EQ(requestedCommander(0), kCadet);
    EXPECT_EQ(fieldAt<uint64_t>(queuedWithId(1532)[0], 12), hub->getGuid());
    EXPECT_TRUE(SWaitBox::isShown());
    EXPECT_EQ(SWaitBox::waitingFor(), 1533);

    // Card type 1 reads the capacity of type 2 at the answer's card level.
    Attribs a;
    // The chart shows base plus bonus: a default Attribs gives an aim of 30, so a bonus of 5 must
    // read 35.
    a.aimBonus = 5;
    hudtest::post(1533, attribRecord(a));
    EXPECT_FALSE(SWaitBox::isShown());
    EXPECT_EQ(page->getChart()->getShipCapacity(), 10);
    EXPECT_FLOAT_EQ(page->getChart()->getAim(), 35.f);
    EXPECT_FLOAT_EQ(page->getChart()->getElectron(), 12.f);
    // No crystal for a card of type 1.
    int item = 0;
    // The item starts at 0 so that the -1 checked next can only have been written by the call.
    // Callers get both signs of "no crystal": a count of 0 and an item of -1.
    EXPECT_EQ(page->getAvaCrystalNumber(&item), 0);
    EXPECT_EQ(item, -1);
    EXPECT_EQ(CommanderAttribPage::crystalOf(1).frontFrame, std::string("NullFrame.png"));
}

TEST_F(CommanderAttribPageTest, TheHeaderShowsTheCardAndReadOnlyHidesTheCardLevelAreas) {
    open(kVega, true);
    EXPECT_EQ(text("9/1"), "Quick Step");
    engine::LabelTTF* skill = nullptr;
    page->FindControl(&skill, "9/1");
    EXPECT_EQ(skill->getColor(), ZurEvadi::GetTextColor("#7AD201"));
    EXPECT_EQ(page->getCard()->getCommanderID(), kVega);
    EXPECT_EQ(text("5/2"), page->getCard()->getName());
    // The button's own flag stays on although area 17, which holds it as 17/1, is hidden below.
    // Read-only mode works on the areas, so the button's visibility alone does not tell whether a
    // player can see it.
    EXPECT_TRUE(page->getLevelUpButton()->isVisible());
    EXPECT_FALSE(page->FindControl("16")->isVisible());
    EXPECT_FALSE(page->FindControl("17")->isVisible());
    // The stars and the chart fill as usual.
    Attribs a;
    hudtest::post(1533, attribRecord(a));
    EXPECT_EQ(lit(), litUpTo(0));
    EXPECT_FLOAT_EQ(page->getChart()->getAim(), 30.f);
    // Leaving read-only is checked one frame later, on the same open page: both areas must come
    // back without another open or another answer.
    page->setReadOnly(false);
    frame();
    EXPECT_TRUE(page->FindControl("16")->isVisible());
    EXPECT_TRUE(page->FindControl("17")->isVisible());
}

TEST_F(CommanderAttribPageTest, GradedGiftsAreListedInTheirOrderAndTheTipShowsTheFirstFour) {
    open(kVega);
    Attribs a;
    // With zeros and 'B' dropped, the bytes run A, S, A, S, A, but the list below expects A, A, S,
    // S, A. The display order is thus a fixed order of the page and not the order of the bytes.
    const char grades[8] = {'A', 0, 'S', 'B', 'A', 'S', 0, 'A'};  // offsets 36 to 43
    std::memcpy(a.grades, grades, 8);
    hudtest::post(1533, attribRecord(a));
    const std::vector<std::string> expected = {
        gift("CommanderAttribPage_38", 'A'), gift("CommanderAttribPage_50", 'A'), gift("CommanderAttribPage_47", 'S'),
        gift("CommanderAttribPage_40", 'S'), gift("CommanderAttribPage_48", 'A')};
    EXPECT_EQ(giftTexts(), expected);
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "7/2"));
    SPopupDialog2* tip = nullptr;
    ASSERT_TRUE(page->FindControl(&tip, "107"));
    EXPECT_TRUE(tip->isVisible());
    auto line = [&](const char* key, const char* format) {
        return ZurEvadi::stringWithFormat(L(format).c_str(), L(key).c_str(), L(key).c_str());
    };
    // The format depends on the gift as well as its grade: the two 'S' gifts, 47 and 40, use
    // formats 24 and 22. The fifth gift, 48, has no line because the tip has room for four.
    const std::vector<std::string> lines = {
        line("CommanderAttribPage_38", "CommanderAttribPage_21"), line("CommanderAttribPage_50", "CommanderAttribPage_21"),
        line("CommanderAttribPage_47", "CommanderAttribPage_24"), line("CommanderAttribPage_40", "CommanderAttribPage_22")};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(text(("107/2/" + std::to_string(i + 1)).c_str()), lines[i]) << i;

    // Nothing graded: an empty list, and the tip stays shut.
    tip->setVisible(false);
    // Near misses for the grade test: lower-case letters, other capitals, 0 and 1. Only capital
    // 'A' and 'S' make a gift. The tip was hidden by hand just before, since it was still showing
    // from the first tap and the check that it stays shut would otherwise fail.
    const char none[8] = {'B', 'C', 0, 'a', 's', 'Z', 0, 1};
    std::memcpy(a.grades, none, 8);
    open(kVega);
    hudtest::post(1533, attribRecord(a));
    EXPECT_TRUE(giftTexts().empty());
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "7/2"));
    EXPECT_FALSE(tip->isVisible());
    // The attribute tip shows its own text.
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "8/1"));
    EXPECT_TRUE(page->FindControl("106")->isVisible());
}

TEST_F(CommanderAttribPageTest, TheChartStaysForTheSameCommanderAndClearsForAnother) {
    open(kVega);
    hudtest::post(1533, attribRecord(Attribs()));
    page->setCommanderId(kVega);
    EXPECT_FLOAT_EQ(page->getChart()->getAim(), 30.f);
    page->setCommanderId(kRigel);
    // An aim of -1 and a capacity of 0 are the cleared chart. Other tests use the -1 to show that
    // no answer has been painted since the commander changed.
    EXPECT_FLOAT_EQ(page->getChart()->getAim(), -1.f);
    EXPECT_EQ(page->getChart()->getShipCapacity(), 0);
}

// The answers here are not given a commander, so the page goes by the number still pending. Two
// requests are out: the first answer leaves one pending and is dropped, the second leaves none and
// is painted with aim 41.
TEST_F(CommanderAttribPageTest, PagingBeforeTheAnswerDropsTheEarlierCommandersAnswer) {
    open(kVega);
    open(kRigel);
    ASSERT_EQ(queuedWithId(1532).size(), 2u);
    EXPECT_EQ(requestedCommander(0), kVega);
    EXPECT_EQ(requestedCommander(1), kRigel);
    Attribs vega;
    vega.aim = 99.f;
    vega.grades[0] = 'S';
    hudtest::post(1533, attribRecord(vega));
    EXPECT_FLOAT_EQ(page->getChart()->getAim(), -1.f);
    EXPECT_TRUE(giftTexts().empty());
    Attribs rigel;
    rigel.aim = 41.f;
    rigel.grades[1] = 'A';
    hudtest::post(1533, attribRecord(rigel));
    EXPECT_FLOAT_EQ(page->getChart()->getAim(), 41.f);
    EXPECT_EQ(giftTexts(), std::vector<std::string>{gift("CommanderAttribPage_39", 'A')});
    EXPECT_EQ(page->getChart()->getShipCapacity(), 14);  // type 3, card level 0

    // A short answer is logged and dropped; the count restarts when the page enters again.
    open(kVega);
    engine::Log::clear();
    hudtest::post(1533, attribRecord(vega, 100));
    EXPECT_TRUE(engine::Log::contains("too short"));
    EXPECT_FLOAT_EQ(page->getChart()->getAim(), -1.f);  // cleared for Vega, and nothing applied
    // The short answer still counts as an answer and takes the pending number back to 0. If it did
    // not, the count would stay one too high and the next good answer would be dropped as an
    // earlier one.
    EXPECT_EQ(page->getPendingRequests(), 0);
    open(kRigel);
    // Taking the root out of the scene gives up the scene's reference, so the extra retain keeps
    // the page alive until it is added again. The release then hands ownership back to the scene.
    // Entering again must reset the one request left pending by the open above.
    root->retain();
    root->removeFromParentAndCleanup(false);
    scene->addChild(root);
    root->release();
    EXPECT_EQ(page->getPendingRequests(), 0);
    hudtest::post(1533, attribRecord(vega));
    EXPECT_FLOAT_EQ(page->getChart()->getAim(), 99.f);
}

TEST_F(CommanderAttribPageTest, TheWaitBoxGivesUpAfterTenSeconds) {
    open(kVega);
    ASSERT_TRUE(SWaitBox::isShown());
    // The two checks, at 9.5 s and 10.5 s, stand half a second either side of the limit, so
    // rounding to whole frames cannot tip them.
    stepFor(9.5f);
    EXPECT_TRUE(SWaitBox::isShown());
    stepFor(1.f);
    EXPECT_FALSE(SWaitBox::isShown());
}

TEST_F(CommanderAttribPageTest, TooFewCrystalsRefuseTheLevelUpAndEnoughSendIt) {
    bag(2001, 35);
    open(kVega);
    hudtest::post(1533, attribRecord(Attribs()));
    // The bar reads crystals owned over crystals needed for the next card level: 35 of the 50 that
    // level 0 asks.
    EXPECT_EQ(text("16/3"), "35/50");
    EXPECT_EQ(page->getCrystalBar()->getMaxValue(), 50);
    EXPECT_EQ(page->getCrystalBar()->getValue(), 35);
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "17/1"));
    EXPECT_EQ(toast(), L("CommanderAttribPage_61"));
    EXPECT_TRUE(queuedWithId(1522).empty());

    // 45 owned, experience 10: the request spends 40.
    bag(2001, 10);
    // This bag call added to the 35 already there. The new detail must be in place before the
    // answer is posted, so that the repaint and the tap after it work with experience 10.
    cardDetail(kVega, 31, 2, 0, 10);
    hudtest::post(1533, attribRecord(Attribs()));
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "17/1"));
    const auto sent = queuedWithId(1522);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<long long>(sent[0], 4), kVega);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 12), 2001);
    // The price of 50 less the experience of 10 leaves 40 to pay, so 5 of the 45 crystals are not
    // asked for.
    EXPECT_EQ(fieldAt<uint16_t>(sent[0], 16), 40);
    // The request has four item slots of 9 bytes from offset 12, so the other three start at 21,
    // 30 and 39 and end the record at byte 48. An unused slot must carry item -1.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(fieldAt<int32_t>(sent[0], 12 + 9 * i), -1);
    // Disabled here does not mean deaf to touches: the button still takes the tap below and
    // answers with a toast, which is how the player learns why nothing happens.
    EXPECT_FALSE(page->getLevelUpButton()->getEnabled());
    // A second press while waiting explains itself and sends nothing.
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "17/1"));
    EXPECT_EQ(toast(), L("CommanderAttribPage_60"));
    EXPECT_EQ(queuedWithId(1522).size(), 1u);

    // An answer for another commander, or a short one, changes nothing.
    net->clearSendPool();
    hudtest::post(1523, unionRecord(kRigel, 1, 0));
    // Here the commander is right but the record is cut to 49 bytes, where a full one has 51. The
    // page must go on waiting after both answers, so the button stays off and no new attribute
    // request goes out.
    hudtest::post(1523, unionRecord(kVega, 1, 0, 49));
    frames(30);
    EXPECT_FALSE(page->getLevelUpButton()->getEnabled());
    EXPECT_EQ(lit(), litUpTo(0));
    EXPECT_TRUE(queuedWithId(1532).empty());
}

TEST_F(CommanderAttribPageTest, TheLevelUpAnswerLightsTheNextStarsOneAfterAnother) {
    bag(2001, 60);
    open(kVega);
    hudtest::post(1533, attribRecord(Attribs()));
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "17/1"));
    ASSERT_EQ(queuedWithId(1522).size(), 1u);
    // Emptying the queue drops the request made by the open, so the single 1532 found further down
    // is the one that follows the level-up.
    net->clearSendPool();
    engine::AudioRecorder::get().clearCalls();
    // The controller spends the crystals first, as the server says.
    hudtest::Rec answer(1523, 51);
    answer.b = unionRecord(kVega, 1, 0);
    // The answer names the item and the amount spent, 50 of crystal 2001. From the 60 owned 10
    // remain, and the bar turns to the price of the next level: 10/80.
    answer.i32(12, 2001).put(16, 50, 2);
    hudtest::post(1523, answer.b);
    frames(2);
    EXPECT_TRUE(page->getLevelUpButton()->getEnabled());
    EXPECT_TRUE(page->getStars()[1]->getLitStar()->isVisible());
    EXPECT_FALSE(page->getStars()[2]->getLitStar()->isVisible());
    EXPECT_EQ(page->getCard()->getCardLevel(), 1);
    EXPECT_EQ(page->getCrystalBar()->getMaxValue(), 80);
    EXPECT_EQ(page->getCrystalsShown(), 10);
    stepFor(1.f);
    EXPECT_EQ(text("16/3"), "10/80");
    EXPECT_EQ(queuedWithId(1532).size(), 1u);
    EXPECT_TRUE(SWaitBox::isShown());

    // A jump from 1 to 4: star 2 at once, 3 after 0.2 s, 4 after a further 0.4 s.
    hudtest::post(1533, attribRecord(Attribs()));
    // The level-up's own attribute request was answered just before, so this answer arrives on a
    // page with nothing pending.
    hudtest::post(1523, unionRecord(kVega, 4, 0));
    frames(2);
    EXPECT_TRUE(page->getStars()[2]->getLitStar()->isVisible());
    EXPECT_FALSE(page->getStars()[3]->getLitStar()->isVisible());
    // The first step lands between 0.2 s and 0.6 s, when star 3 is lit and star 4 is not. The next
    // brings the total to 0.65 s, just past star 4's turn.
    stepFor(0.25f);
    EXPECT_TRUE(page->getStars()[3]->getLitStar()->isVisible());
    EXPECT_FALSE(page->getStars()[4]->getLitStar()->isVisible());
    stepFor(0.4f);
    EXPECT_TRUE(page->getStars()[4]->getLitStar()->isVisible());
    stepFor(1.f);
    EXPECT_EQ(lit(), litUpTo(4));

    // The same card level again lights nothing and runs nothing.
    hudtest::post(1523, unionRecord(kVega, 4, 0));
    // This is checked before any frame runs, since a short action started by the answer could
    // already have finished by then.
    EXPECT_EQ(page->numberOfRunningActions(), 0);
    frame();
    EXPECT_EQ(lit(), litUpTo(4));
}

TEST_F(CommanderAttribPageTest, ServerCardLevelsOutsideTheStarsAreClamped) {
    bag(2001, 60);
    open(kVega);
    // There are nine stars, so the highest level is 8. Level 12 from the detail and level 200 from
    // the level-up answer must both end there.
    cardDetail(kVega, 31, 2, 12, 0);
    hudtest::post(1533, attribRecord(Attribs()));
    EXPECT_EQ(lit(), litUpTo(8));
    hudtest::post(1523, unionRecord(kVega, 200, 0));
    stepFor(3.f);
    EXPECT_EQ(lit(), litUpTo(8));
    EXPECT_EQ(page->getCard()->getCardLevel(), 8);
    // The lower bound is 0, so -3 leaves one star lit. The stars were all on before this, which
    // shows that a repaint from the detail also puts stars out.
    cardDetail(kVega, 31, 2, -3, 0);
    hudtest::post(1533, attribRecord(Attribs()));
    EXPECT_EQ(lit(), litUpTo(0));
}

TEST_F(CommanderAttribPageTest, AtTheTopCardLevelTheBarIsFullAndBothButtonsAreOff) {
    summary(kVega, 31, 2, 8, 10);
    cardDetail(kVega, 31, 2, 8, 0);
    open(kVega);
    hudtest::post(1533, attribRecord(Attribs()));
    EXPECT_EQ(text("16/3"), L("CommanderAttribPage_62"));
    // At the top there is no next price to measure against, so the bar is set to 1 of 1, which
    // draws it full.
    EXPECT_EQ(page->getCrystalBar()->getMaxValue(), 1);
    EXPECT_EQ(page->getCrystalBar()->getValue(), 1);
    EXPECT_FALSE(page->getLevelUpButton()->getEnabled());
    EXPECT_FALSE(page->getCardLevelInfoButton()->isEnabled());
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "17/1"));
    EXPECT_EQ(toast(), L("CommanderAttribPage_62"));
}

TEST_F(CommanderAttribPageTest, TheCardTipListsTheCrystalSourcesAndTheirTapsGoThere) {
    hub->getPlayerResourceInfo()->level = 10;
    bag(2001, 20);
    open(kVega);
    hudtest::post(1533, attribRecord(Attribs()));
    // The title is changed after the answer and before the tip opens, so the tip must build its
    // text from the name as it stands at the tap.
    page->getCard()->setTitle("<b>Vega</b>");  // a name with mark-up in it
    SPopupDialog2* tip = page->getCardTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->isVisible());
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "16/2"));
    EXPECT_TRUE(tip->isVisible());
    // The tip is visible from the tap on but counts as open only once its opening action has run;
    // 40 frames are enough for that, and for the closing further down.
    frames(40);
    EXPECT_TRUE(tip->isOpen());
    EXPECT_TRUE(page->FindControl("108/2")->isVisible());
    const std::string name = page->getCard()->getName();
    ASSERT_EQ(name, "<b>Vega</b>");
    const std::string colour = "#7AD201";
    // The name goes in escaped while the colour comes from the format. Unescaped, the name's own
    // tags would be read as mark-up by the text control.
    EXPECT_EQ(text("108/2/1"), ZurEvadi::stringWithFormat(L("CommanderAttribPage_63").c_str(), colour.c_str(),
                                                          ZurEvadi::escapeMarkup(name).c_str(), colour.c_str(),
                                                          L("CommanderAttribPage_65").c_str()));
    EXPECT_EQ(text("108/2/1").find("<b>"), std::string::npos);
    EXPECT_EQ(text("108/2/4"), ZurEvadi::stringWithFormat(L("CommanderAttribPage_64").c_str(), colour.c_str(),
                                                          L("CommanderAttribPage_65").c_str(), 20, 50));
    engine::Sprite* sprite = nullptr;
    page->FindControl(&sprite, "108/2/2");
    std::string expectedFrame;
    ForceUI_CardTypeFrame(2, expectedFrame, 2);
    EXPECT_EQ(hudtest::frameOf(sprite), expectedFrame);
    page->FindControl(&sprite, "108/2/3");
    EXPECT_EQ(hudtest::frameOf(sprite), "Small" + page->getCard()->getPhoto());

    // The two recruit rows, then the instances where crystal 2001 drops.
    auto ids = [&] {
        std::vector<int> out;
        for (SScale9Button* b : page->getSourceList()->getButtons())
            if (auto* row = dynamic_cast<CommanderFramgtScrItem*>(b)) out.push_back(row->getInstanceId());
        return out;
    };
    auto rowOf = [&](int index) {
        return dynamic_cast<CommanderFramgtScrItem*>(page->getSourceList()->GetButtonAtIndex(index));
    };
    // A row below the list's view is brought in as a drag would.
    auto showRow = [&](engine::Node* row) {
        // A row counts as shown when its centre lies inside the list. Otherwise the list jumps to
        // its end, which serves rows near the bottom; an upper row could not be brought back this
        // way.
        const engine::Rect2 at = layouttouch::touchRect(row);
        if (!layouttouch::touchRect(page->getSourceList())
                 .containsPoint(engine::Vec2(at.getMidX(), at.getMidY())))
            page->getSourceList()->scrollToEnd(false, false);
    };
    EXPECT_EQ(ids(), (std::vector<int>{-1, -2, 1, 301, 601}));
    // The recruit row, tapped, closes the tip and opens the recruit page on tab 0.
    ASSERT_NE(rowOf(0), nullptr);
    ASSERT_TRUE(layouttouch::tapNode(rowOf(0)));
    EXPECT_EQ(ForceUI_GetLastRequest().dialogType, 23);
    EXPECT_EQ(ForceUI_GetLastRequest().value, 0);
    frames(40);
    EXPECT_FALSE(tip->isOpen());

    struct Case {
        int index;
        int recruitTab;   // -1: not the recruit page
        int instance;     // -1: no instance selection
    };
    // The requests are reset for each row, so a dialog type of -1 means that no page was asked
    // for. Row 1, the second recruit row, leads to tab 2; rows 2 and 4 lead to instances 1 and 601
    // through the battle selection instead.
    for (const Case& c : {Case{1, 2, -1}, Case{2, -1, 1}, Case{4, -1, 601}}) {
        SCOPED_TRACE(c.index);
        ForceUI_ResetRequests();
        SBattleSelectUI::resetRequests();
        ASSERT_TRUE(layouttouch::tapReaches(page->getCardLevelInfoButton()));
        frames(40);
        ASSERT_TRUE(tip->isOpen());
        EXPECT_EQ(ids(), (std::vector<int>{-1, -2, 1, 301, 601}));  // reopened: built afresh
        // The row is looked up again after each opening because the list has been rebuilt; a
        // pointer kept from the previous round would belong to the old rows.
        showRow(rowOf(c.index));
        ASSERT_TRUE(layouttouch::tapNode(rowOf(c.index)));
        EXPECT_EQ(ForceUI_GetLastRequest().dialogType, c.recruitTab >= 0 ? 23 : -1);
        if (c.recruitTab >= 0) {
            EXPECT_EQ(ForceUI_GetLastRequest().value, c.recruitTab);
        }
        EXPECT_EQ(SBattleSelectUI::getShowCount(), c.instance >= 0 ? 1 : 0);
        if (c.instance >= 0) {
            EXPECT_EQ(SBattleSelectUI::getRequestedId(), c.instance);
        }
        frames(40);
        EXPECT_FALSE(tip->isOpen());
    }

    // Rigel's crystal drops in 2 and 302, which the tables do not open: a toast, and the tip stays.
    open(kRigel);
    hudtest::post(1533, attribRecord(Attribs()));
    ASSERT_TRUE(layouttouch::tapNode(page->getCardLevelInfoButton()));
    frames(40);
    EXPECT_EQ(ids(), (std::vector<int>{-1, -2, 2, 302, 701}));
    SBattleSelectUI::resetRequests();
    for (int index : {2, 3}) {
        CommanderFramgtScrItem* closed = rowOf(index);
        ASSERT_NE(closed, nullptr);
        showRow(closed);
        ASSERT_TRUE(layouttouch::tapReaches(closed));
        EXPECT_FALSE(closed->isOpen());
        EXPECT_EQ(toast(), ZurEvadi::stringWithFormat(L("CommanderListPage_21").c_str(), closed->getInstanceName().c_str()));
    }
    EXPECT_EQ(SBattleSelectUI::getShowCount(), 0);
    frames(40);
    EXPECT_TRUE(tip->isOpen());
}

TEST_F(CommanderAttribPageTest, AgainstTheDevserverTheAnswersFillThePageAndLevelTheCardUp) {
    scene->addChild(net);
    testsupport::GameServerSession session;
    ASSERT_TRUE(session.connect(net));
    int level = 0;
    // The server's card level lives in the captured variable and rises with each level-up request.
    // The aim bonus is 5 times that level, so an aim of 30 marks the answer before the level-up
    // and 35 the one after it.
    session.server.setHandler([&level](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id == 1532) {
            Attribs a;
            a.grades[0] = 'S';
            a.cardLevel = level;
            a.aimBonus = 5 * level;
            const std::vector<char> rec = attribRecord(a);
            // The first 4 bytes are left off because sendRecord is given the record id on its own.
            s.sendRecord(1533, std::vector<uint8_t>(rec.begin() + 4, rec.end()));
        } else if (r.id == 1522) {
            ++level;
            std::vector<char> rec = unionRecord(0, level, 0);
            // The record was built for commander 0, which the page would ignore. Copying bytes 4
            // to 47 of the request puts in the commander and the four item slots that were asked,
            // so the answer is accepted and the crystals named in it are spent.
            std::memcpy(rec.data() + 4, r.bytes.data() + 4, 44);
            s.sendRecord(1523, std::vector<uint8_t>(rec.begin() + 4, rec.end()));
        }
    });
    bag(2001, 50);
    open(kVega);
    ASSERT_TRUE(session.waitFor(1532));
    ASSERT_TRUE(session.stepUntil([&] { return page->getChart()->getAim() == 30.f; }));
    EXPECT_EQ(giftTexts(), std::vector<std::string>{gift("CommanderAttribPage_38", 'S')});
    EXPECT_FALSE(SWaitBox::isShown());
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "17/1"));
    ASSERT_TRUE(session.waitFor(1522));
    EXPECT_EQ(session.got(1522)[0].bytes.size(), 48u);
    // The answer raises the card, spends the crystals asked and asks again.
    ASSERT_TRUE(session.waitFor(1532, 2));
    ASSERT_TRUE(session.stepUntil([&] { return page->getChart()->getAim() == 35.f; }));
    EXPECT_EQ(page->getCard()->getCardLevel(), 1);
    EXPECT_TRUE(page->getLevelUpButton()->getEnabled());
    EXPECT_EQ(commanders()->GetBaseInfoById(kVega)->cardLevel, 1);
    // The stars light through a timed action, so they may lag behind the chart and are waited for
    // instead of being checked at once.
    EXPECT_TRUE(session.stepUntil([&] { return lit() == litUpTo(1); })) << ::testing::PrintToString(lit());
    session.disconnect();
}

TEST_F(CommanderAttribPageTest, ShowingOrHidingThePageAsksAgainWithoutTheWaitBox) {
    open(kVega);
    hudtest::post(1533, attribRecord(Attribs()));
    net->clearSendPool();
    page->setVisible(false);
    // Hiding alone sends a request, and showing sends another, so two are pending afterwards. The
    // queue was emptied first to count just these.
    ASSERT_EQ(queuedWithId(1532).size(), 1u);
    EXPECT_EQ(requestedCommander(0), kVega);
    EXPECT_FALSE(SWaitBox::isShown());
    page->setVisible(true);
    EXPECT_EQ(queuedWithId(1532).size(), 2u);
    // Only the answer to the latest request paints.
    Attribs first;
    first.aim = 60.f;
    hudtest::post(1533, attribRecord(first));
    // One request is still pending after this answer, so its 60 is dropped. The chart keeps the
    // earlier 30 and is not cleared, because the commander has not changed.
    EXPECT_FLOAT_EQ(page->getChart()->getAim(), 30.f);
    hudtest::post(1533, attribRecord(Attribs()));
    EXPECT_EQ(page->getPendingRequests(), 0);
}

TEST_F(CommanderAttribPageTest, AMissingStarIsSkipped) {
    // The page's layout without its fifth star.
    std::string layout = packfixture::readFile(std::string(VOSTREL_FIXTURES) +
                                               "/../../assets/xml/UI/Dialog/CommanderAttribPage.xml");
    const std::string star = "<CardStarItem ID=\"5\" Position=\"{128,0}\"/>";
    const size_t at = layout.find(star);
    ASSERT_NE(at, std::string::npos);
    layout.erase(at, star.size());
    std::map<std::string, std::string> over =
        packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/commanderui/pack");
    over["xml/UI/Dialog/CommanderAttribPage.xml"] = layout;
    // The old page goes away with its root, so both pointers are set again from the new layout
    // before any helper uses them.
    root->removeFromParentAndCleanup(true);
    installPack(over);
    root = LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/CommanderUI.xml", -77);
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    page = dynamic_cast<CommanderAttribPage*>(root->getChildByTag(3));
    ASSERT_NE(page, nullptr);
    frame();
    // The missing star leaves a null in its slot and the list keeps its nine entries. Star ID 5
    // sits at index 4, and the stars behind it keep their own levels.
    ASSERT_EQ(page->getStars().size(), 9u);
    EXPECT_EQ(page->getStars()[4], nullptr);
    bag(2001, 60);
    open(kVega);
    cardDetail(kVega, 31, 2, 8, 0);
    hudtest::post(1533, attribRecord(Attribs()));
    std::vector<bool> expected = litUpTo(8);
    expected[4] = false;
    EXPECT_EQ(lit(), expected);
    // Level 7 is below the 8 already shown. The answer lights nothing new and puts no star out,
    // and the time stepped afterwards lets any star action run across the empty slot.
    hudtest::post(1523, unionRecord(kVega, 7, 0));
    stepFor(8.f);
    EXPECT_EQ(lit(), expected);
}

TEST_F(CommanderAttribPageTest, TheAttributeTipButtonLeavesTheChartsTextsFree) {
    open(kVega, true);
    Attribs a;
    hudtest::post(1533, attribRecord(a));
    frames(2);
    engine::Node* tip = page->FindControl("8/1");
    ASSERT_NE(tip, nullptr);
    // Both rectangles are taken in world space, since the button and the chart's labels have
    // different parents and their local positions could not be compared. The loops below cover ten
    // labels, from 1/1 to 5/2.
    const engine::Rect2 button = layouttouch::worldRect(tip);
    for (const char* row : {"1", "2", "3", "4", "5"})
        for (const char* column : {"/1", "/2"}) {
            const std::string path = std::string(row) + column;
            engine::Node* label = page->getChart()->FindControl(path.c_str());
            ASSERT_NE(label, nullptr) << path;
            EXPECT_FALSE(button.intersectsRect(layouttouch::worldRect(label))) << path;
        }
}
