// The large commander card and the story page: what each setter stores, what
// the next draw paints (nothing without a card), the info button by the
// element's attribute, and the story of an owned commander.
#include "ForceUI/CommanderListTestSupport.h"
#include "UI/ForceUI/CommanderMetaBigItem.h"
#include "UI/ForceUI/CommanderStoryPage.h"
#include "engine/Sprite.h"

namespace {

using hudtest::frameOf;

// Collects the sender of each info callback, so a test can count the taps and see which node was
// passed on. The null check on data sits inside the callback because the value is not kept for
// later.
struct InfoTaps : engine::Object {
    std::vector<engine::Node*> from;
    void onInfo(engine::Node* node, void* data) {
        from.push_back(node);
        EXPECT_EQ(data, nullptr);
    }
};

class CommanderMetaBigItemTest : public commanderlisttest::CommanderListTest {
protected:
    void SetUp() override {
        CommanderListTest::SetUp();
        root =
            LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/CommanderBigCard.xml", -77);
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        // A cast gives null both when the tag is missing and when the element built another type,
        // so the assertions below catch either kind of broken layout.
        withInfo = dynamic_cast<CommanderMetaBigItem*>(root->getChildByTag(1));
        plain = dynamic_cast<CommanderMetaBigItem*>(root->getChildByTag(2));
        story = dynamic_cast<CommanderStoryPage*>(root->getChildByTag(3));
        ASSERT_NE(withInfo, nullptr);
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(story, nullptr);
        // One frame has to pass before isInited can be true, as the widgets finish loading their
        // own layout while a frame runs.
        frame();
        ASSERT_TRUE(withInfo->isInited());
        ASSERT_TRUE(story->isInited());
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a fatal assertion in SetUp, so root may still be
        // null here. It leaves the scene before the base fixture is torn down.
        if (root) root->removeFromParentAndCleanup(true);
        CommanderListTest::TearDown();
    }
    static std::string text(CommanderMetaBigItem* card, const char* path) {
        return textOf(card->FindControl(path));
    }
    // A missing control counts as not shown. An EXPECT_FALSE on this therefore passes for an
    // absent node as well as for a hidden one.
    static bool shown(engine::Node* node) { return node && node->isVisible(); }

    engine::Node* root = nullptr;
    CommanderMetaBigItem* withInfo = nullptr;
    CommanderMetaBigItem* plain = nullptr;
    CommanderStoryPage* story = nullptr;
};

}  // namespace

TEST_F(CommanderMetaBigItemTest, SettersStoreTheCardAndTheDrawPaintsIt) {
    // Commander 501 holds card 33 of type 4, at card level 2 and commander level 9. Card 32 stays
    // without an owner, which the first case and the last block rely on.
    store({{501, 33, 4, 2, 9}});
    // What one setter must leave in the getters, where -1 means the value was not set or not
    // found, followed by what the draw must show.
    struct Case {
        const char* what;
        std::function<void(CommanderMetaBigItem*)> set;
        long long commander;
        int card, props, type, cardLevel, commanderLevel;
        const char* name;
        const char* level;  // shown card level, null hidden
    };
    // Setting card 33 finds the levels of the commander holding it, 2 and 9, yet the commander id
    // stays -1; only setCommanderID stores 501. Shown levels are the stored ones plus one, so 2
    // reads "3" and 3 reads "4", while -1 hides the label.
    const Case cases[] = {
        {"a card not owned", [](CommanderMetaBigItem* c) { c->setSkillID(32); }, -1, 32, -1, 3, -1, -1,
         "Rigel", nullptr},
        {"a card owned", [](CommanderMetaBigItem* c) { c->setSkillID(33); }, -1, 33, -1, 4, 2, 9, "Deneb",
         "3"},
        {"an owned commander", [](CommanderMetaBigItem* c) { c->setCommanderID(501); }, 501, 33, -1, 4, 2, 9,
         "Deneb", "3"},
        // Item 38, a Vega card: its star level (3) is kept as the card level.
        {"a card item", [](CommanderMetaBigItem* c) { c->setPropsID(38); }, -1, 31, 38, 2, 3, -1, "Vega",
         "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new card, so an id or level stored by one setter cannot leak into the
        // next case.
        CommanderMetaBigItem* card = CommanderMetaBigItem::crate(-77);
        root->addChild(card);
        c.set(card);
        frames(2);  // the layout, then the draw
        EXPECT_EQ(card->getCommanderID(), c.commander);
        EXPECT_EQ(card->getSkillID(), c.card);
        EXPECT_EQ(card->getPropsID(), c.props);
        EXPECT_EQ(card->getType(), c.type);
        EXPECT_EQ(card->getCardLv(), c.cardLevel);
        EXPECT_EQ(card->getCommanderLv(), c.commanderLevel);
        EXPECT_EQ(text(card, "3"), c.name);
        EXPECT_EQ(shown(card->FindControl("4")), c.level != nullptr);
        if (c.level) {
            EXPECT_EQ(text(card, "4"), c.level);
        }
        engine::Sprite* frameSprite = nullptr;
        engine::Sprite* photo = nullptr;
        card->FindControl(&frameSprite, "1");
        card->FindControl(&photo, "2");
        // Frame files count from 0 and types from 1, so type 4 expects cmnd_type_big_frame_3.png.
        // The photo uses the card id itself, so item 38 ends at Cmd31.png.
        EXPECT_EQ(frameOf(frameSprite), ZurEvadi::stringWithFormat("cmnd_type_big_frame_%d.png", c.type - 1));
        EXPECT_EQ(frameOf(photo), ZurEvadi::stringWithFormat("Cmd%d.png", c.card));
        auto* skill = dynamic_cast<engine::LabelTTF*>(card->FindControl("5"));
        ASSERT_NE(skill, nullptr);
        // The expected colour comes from the same type lookup the game offers, so the check
        // follows the colour table instead of repeating its values.
        const engine::Color3B colour = ZurEvadi::GetTextColor(ForceUI_GetCommanderTypeFontColor(c.type));
        EXPECT_EQ(skill->getColor().r, colour.r);
        EXPECT_EQ(skill->getColor().g, colour.g);
        EXPECT_EQ(skill->getColor().b, colour.b);
        card->removeFromParentAndCleanup(true);
    }
    // A card level set after the card shows for a card nobody holds.
    CommanderMetaBigItem* given = CommanderMetaBigItem::createWithSkillID(32, 4);
    // Level 4 was passed to the factory and nobody holds card 32, so the label must read 4 + 1 =
    // 5.
    root->addChild(given);
    frames(2);
    EXPECT_EQ(text(given, "4"), "5");
}

TEST_F(CommanderMetaBigItemTest, WithoutACardNothingIsDrawn) {
    // Unknown props and card ids leave everything at -1, nothing redrawn.
    plain->setPropsID(999);
    EXPECT_EQ(plain->getSkillID(), -1);
    EXPECT_EQ(plain->getCardLv(), -1);
    EXPECT_EQ(plain->getType(), -1);
    // An unknown commander must not bring in a card either: the card id stays -1 and the name
    // label stays empty after the next frame.
    plain->setCommanderID(424242);
    EXPECT_EQ(plain->getSkillID(), -1);
    frame();
    EXPECT_EQ(text(plain, "3"), "");
    // -1 stores the default card, but draws nothing either, even with the info button asked.
    withInfo->setSkillID(-1);
    withInfo->setInfoBtnVisible(true);
    // The getters already give the placeholder name, image and type 1, while the label stays
    // empty. Stored values alone are therefore no proof that a draw took place.
    EXPECT_EQ(withInfo->getName(), L("CommanderText100"));
    EXPECT_EQ(withInfo->getImage(), "NullFrame.png");
    EXPECT_EQ(withInfo->getType(), 1);
    frame();
    EXPECT_EQ(text(withInfo, "3"), "");
}

TEST_F(CommanderMetaBigItemTest, InfoButtonFollowsTheElementAttributeExactly) {
    EXPECT_TRUE(withInfo->isInfoBtnShown());
    EXPECT_FALSE(plain->isInfoBtnShown());  // "True" is not "true"
    EXPECT_FALSE(shown(plain->FindControl("6")));
    InfoTaps taps;
    withInfo->setInfoBtnCallback(&taps, ENGINE_CALLND(InfoTaps::onInfo));
    // The flag was true from the start, but without a card the draw paints nothing, so a card and
    // a frame come before the button is looked for.
    withInfo->setSkillID(31);
    frame();
    EXPECT_TRUE(shown(withInfo->FindControl("6")));
    layouttouch::tapNode(withInfo->FindControl("6"));
    ASSERT_EQ(taps.from.size(), 1u);
    // The callback receives the card widget, not the button that was tapped, so an owner can ask
    // the sender which card it shows.
    EXPECT_EQ(taps.from[0], withInfo);
    // The factory's item shows the card with its anchor at its place.
    EXPECT_EQ(withInfo->getContentSize(), engine::Size2(216, 294));
    EXPECT_FALSE(withInfo->isIgnoreAnchorPointForPosition());
}

TEST_F(CommanderMetaBigItemTest, StoryPageShowsTheOwnedCommandersCard) {
    store({{601, 34, 5, 0, 3}, {602, 31, 2, 1, 4}});
    story->setCommanderId(601);
    frames(2);
    auto* card = dynamic_cast<CommanderMetaBigItem*>(story->FindControl("5/1"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getSkillID(), 34);
    std::string typeName;
    // The expected type name is computed from card 34, the one commander 601 holds, so the label
    // must match the table's own wording.
    ForceUI_CommanderTypeToString(34, 20, &typeName, nullptr);
    EXPECT_EQ(textOf(story->FindControl("5/2/1/1")), typeName);
    EXPECT_EQ(textOf(story->FindControl("5/2/2")), "A legend of the fleet.");
    // Cleared, the page keeps what it showed.
    story->clearCacheData();
    // Marking the page dirty forces a draw with the id at -1. The old story must survive that
    // draw, and the later switch to 602 shows that the page still accepts a new commander.
    story->setDataDirty(true);
    frame();
    EXPECT_EQ(story->getCommanderId(), -1);
    EXPECT_EQ(textOf(story->FindControl("5/2/2")), "A legend of the fleet.");
    story->setCommanderId(602);
    frame();
    EXPECT_EQ(textOf(story->FindControl("5/2/2")), "A fast raider.");
}
