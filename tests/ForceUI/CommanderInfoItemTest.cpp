// The commander list cell: init forms and sort keys, the card set up by
// kind, masks (the hurt mask's fade), grid places, the dead bottom strip of
// the touch rect and the click argument.
#include <algorithm>

#include "Common/Display/SProgressBar.h"
#include "ForceUI/ForceUITestSupport.h"
#include "UI/ForceUI/CommanderInfoItem.h"
#include "UI/ForceUI/CommanderMetaItem.h"
#include "UI/ForceUI/SortWithMultiKeyHelper.h"
#include "engine/Sprite.h"

namespace {

using hudtest::frameOf;

struct Clicks : engine::Object {
    std::vector<CommanderInfoItem::SClickComanderArg> args;
    void onClick(engine::Node*, void* data) {
        args.push_back(*static_cast<CommanderInfoItem::SClickComanderArg*>(data));
    }
};

class CommanderInfoItemTest : public forcetest::ForceTest {
protected:
    // Rows draw only below a grandparent, as in a list.
    CommanderInfoItem* placed(CommanderInfoItem* cell, engine::Vec2 at = engine::Vec2(400, 300)) {
        engine::Node* holder = engine::Node::create();
        scene->addChild(holder);
        cell->setPosition(at);
        holder->addChild(cell);
        frame();  // the cell's layout
        frame();  // the card's layout
        frame();  // the card drawn
        return cell;
    }
    static engine::Sprite* mask(CommanderInfoItem* cell) {
        engine::Sprite* s = nullptr;
        return cell->getCard() ? cell->getCard()->FindControl(&s, "2/10") : nullptr;
    }
};

}  // namespace

TEST_F(CommanderInfoItemTest, InitFormsAndSortKeys) {
    struct Case {
        CommanderInfoItem* cell;
        int kind, key1, key2, key3, cardId, type;
        const char* name;
    };
    CommanderInfoItem* owned = CommanderInfoItem::create(5, "Vega", 0, 4, 2, -1, 31);
    owned->setCardLv(2);
    const Case cases[] = {
        {owned, 0, 5, 3, 2, 31, 2, "Vega"},
        {CommanderInfoItem::create(36, 3), 1, 7, 0, 2, 31, 2, "Vega"},    // needs 10, holds 3
        {CommanderInfoItem::create(36, 12), 1, -2, 0, 2, 31, 2, "Vega"},  // more than enough
        {CommanderInfoItem::createIllustrationGot(6, 4, 33), 2, 0, 0, 4, 33, 4, ""},
        {CommanderInfoItem::createIllustration(33), 3, 0, 0, 4, 33, 4, "Deneb"},
        {CommanderInfoItem::createIllustration(-1), 3, 0, 0, 1, -1, 1, "Unknown commander"},
        {CommanderInfoItem::create(), -1, 0, 0, -1, -1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.cell, nullptr);
        EXPECT_EQ(c.cell->getKind(), c.kind);
        EXPECT_EQ(c.cell->key1(), c.key1);
        EXPECT_EQ(c.cell->key2(), c.key2);
        EXPECT_EQ(c.cell->key3(), c.key3);
        EXPECT_EQ(c.cell->key4(), 0);
        EXPECT_EQ(c.cell->getSkillID(), c.cardId);
        EXPECT_EQ(c.cell->getType(), c.type);
        EXPECT_EQ(c.cell->getName(), c.name);
        EXPECT_EQ(c.cell->getPhoto(), "NullFrame.png");  // no layout yet
    }
    EXPECT_EQ(cases[1].cell->getContentSize(), engine::Size2(214, 216));
    EXPECT_EQ(cases[1].cell->getCmndFragmtMaxNum(), 10);
    EXPECT_EQ(cases[1].cell->getPropsId(), 36);
    EXPECT_EQ(owned->getContentSize(), engine::Size2(214, 199));
    EXPECT_EQ(owned->getFeature(), -1);
    // A card without a row stops the init before the data is marked dirty.
    CommanderInfoItem* unknown = CommanderInfoItem::createIllustration(999);
    EXPECT_EQ(unknown->getKind(), 3);
    EXPECT_EQ(unknown->getName(), "");
    EXPECT_EQ(unknown->getType(), -1);

    // Cells sort by level, card level and type through the sorter.
    CommanderInfoItem* low = CommanderInfoItem::create(7, "Nova", 0, 1, 1, -1, 30);
    SortWithMultiKeyHelper sorter;
    sorter.setAscending(false);
    sorter.putSortObject(low);
    sorter.putSortObject(owned);
    sorter.doSort();
    std::vector<MultiKeySortObject*> out;
    sorter.getSortResult(out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(dynamic_cast<CommanderInfoItem*>(out[0]), owned);
}

TEST_F(CommanderInfoItemTest, FleetIconMasksAndTheHurtFade) {
    // Leading a fleet with the icon allowed: the ship mask, never grey, even injured.
    CommanderInfoItem* leader = CommanderInfoItem::create(5, "Vega", 1, 4, 2, -1, 31);
    leader->setShipTeampFlag(true);
    placed(leader, engine::Vec2(200, 300));
    EXPECT_TRUE(leader->isShipIconShown());
    ASSERT_NE(mask(leader), nullptr);
    EXPECT_EQ(frameOf(mask(leader)), "ship_frame.png");
    EXPECT_FALSE(leader->getCard()->isCommanderGray());
    EXPECT_EQ(leader->getCard()->getCommanderID(), 5);
    // The icon not allowed: the hurt mask instead.
    leader->setShowShipIcon(false);
    EXPECT_FALSE(leader->isShipIconShown());

    // Injured: the hurt mask fades to 51 in 0.6 s, waits 0.8 s and is back at 255 by 2.2 s.
    CommanderInfoItem* hurt = CommanderInfoItem::create(6, "Rigel", 1, 2, 3, -1, 32);
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    hurt->setPosition(engine::Vec2(500, 300));
    holder->addChild(hurt);
    // Frames until the fade runs (the cell's layout, then the card's).
    engine::Sprite* m = nullptr;
    for (int i = 0; i < 5 && !(m && m->numberOfRunningActions() == 1); ++i) {
        frame();
        m = mask(hurt);
    }
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(frameOf(m), "hurt_frame.png");
    EXPECT_FALSE(hurt->isShipIconShown());
    ASSERT_EQ(m->numberOfRunningActions(), 1);
    EXPECT_EQ(m->getOpacity(), 255);
    stepFor(0.6f);
    EXPECT_EQ(m->getOpacity(), 51);
    stepFor(0.8f);  // the wait
    EXPECT_NEAR(m->getOpacity(), 51, 6);
    stepFor(0.8f);  // 2.2 s: back at full, within a frame of the next round
    EXPECT_NEAR(m->getOpacity(), 255, 6);
    EXPECT_EQ(m->numberOfRunningActions(), 1);  // for ever

    // Dead: the dead mask and grey; back to ready the mask goes.
    CommanderInfoItem* dead = CommanderInfoItem::create(7, "Deneb", 2, 2, 4, -1, 33);
    placed(dead, engine::Vec2(700, 300));
    EXPECT_EQ(frameOf(mask(dead)), "dead_frame.png");
    EXPECT_TRUE(dead->getCard()->isCommanderGray());
    dead->initWithAttributes(7, "Deneb", 0, 2, 4, -1, 33);
    frame();
    frame();
    EXPECT_EQ(frameOf(mask(dead)), "NullFrame.png");
    EXPECT_FALSE(dead->getCard()->isCommanderGray());
}

TEST_F(CommanderInfoItemTest, KindsSetTheCardUpAndTheEmptyCellDrawsNoCommander) {
    CommanderInfoItem* fragments = CommanderInfoItem::create(36, 3);
    placed(fragments, engine::Vec2(200, 300));
    CommanderMetaItem* card = fragments->getCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getSkillID(), 31);
    EXPECT_EQ(fragments->getPhoto(), "Cmd31.png");
    EXPECT_TRUE(fragments->FindControl("4")->isVisible());
    engine::LabelTTF* name = nullptr;
    ASSERT_NE(fragments->FindControl(&name, "4/1"), nullptr);
    EXPECT_EQ(name->getString(), "Vega");
    SProgressBar* bar = nullptr;
    ASSERT_NE(fragments->FindControl(&bar, "4/2"), nullptr);
    EXPECT_EQ(bar->getMaxValue(), 10);
    EXPECT_EQ(bar->getValue(), 3);
    EXPECT_FLOAT_EQ(bar->getTargetPercent(), 30.f);
    EXPECT_TRUE(card->FindControl("2/6")->isVisible());   // detail button
    EXPECT_TRUE(card->FindControl("2/12")->isVisible());  // available mask
    EXPECT_FALSE(card->FindControl("2/9")->isVisible());

    // A fragment cell of a card that needs none draws an empty bar.
    CommanderInfoItem* none = CommanderInfoItem::create(36, 0);
    none->initWithAttributes(9999, 4);  // no Props row: nothing needed
    placed(none, engine::Vec2(600, 300));
    SProgressBar* emptyBar = nullptr;
    ASSERT_NE(none->FindControl(&emptyBar, "4/2"), nullptr);
    EXPECT_EQ(emptyBar->getMaxValue(), 0);
    EXPECT_EQ(emptyBar->getTargetPercent(), 0.f);

    // Codex card not owned: greyed frame layer.
    CommanderInfoItem* codex = CommanderInfoItem::createIllustration(34);
    placed(codex, engine::Vec2(400, 500));
    EXPECT_TRUE(codex->getCard()->isGrayLayerMaskVisible());
    EXPECT_EQ(codex->getCard()->getSkillID(), 34);
    EXPECT_FALSE(codex->FindControl("4")->isVisible());

    // The empty cell: no commander, no card id; icon and fragment panel hidden.
    CommanderInfoItem* empty = CommanderInfoItem::create();
    placed(empty, engine::Vec2(700, 500));
    ASSERT_NE(empty->getCard(), nullptr);
    EXPECT_EQ(empty->getCard()->getCommanderID(), -1);
    EXPECT_EQ(empty->getCard()->getSkillID(), -1);
    EXPECT_FALSE(empty->FindControl("2")->isVisible());
    EXPECT_FALSE(empty->FindControl("4")->isVisible());
    EXPECT_TRUE(empty->getCard()->FindControl("2/13")->isVisible());
    EXPECT_TRUE(queuedWithId(1506).empty() || empty->getCard()->getCommanderID() == -1);
}

TEST_F(CommanderInfoItemTest, GridPlaces) {
    struct Case {
        float listWidth;
        int index;
        float x, y;
    };
    // 150 wide: one column at 107; rows 199 + 8 apart below the first at 20.
    // 700 wide: three columns, gap (700 - 642) / 4 = 14.5, rows 199 + 14.5 apart.
    const Case cases[] = {
        {150, 0, 107, -99.5f - 20},
        {150, 1, 107, -99.5f - 20 - 207},
        {150, 2, 107, -99.5f - 20 - 414},
        {700, 0, 121.5f, -119.5f},
        {700, 2, 121.5f + 2 * 228.5f, -119.5f},
        {700, 4, 121.5f + 228.5f, -119.5f - 213.5f},
    };
    for (const Case& c : cases) {
        CommanderInfoItem* cell = CommanderInfoItem::create();
        cell->setListInfo(engine::Size2(c.listWidth, 600), true, false);
        cell->setIndex(c.index);
        cell->updatePos();
        EXPECT_FLOAT_EQ(cell->getPosition().x, c.x) << c.listWidth << " " << c.index;
        EXPECT_FLOAT_EQ(cell->getPosition().y, c.y) << c.listWidth << " " << c.index;
    }
    // The fragment section's empty cell takes the fragment cell's size; the offset adds.
    CommanderInfoItem* cell = CommanderInfoItem::create();
    cell->setLayInPropsList(true);
    cell->setListInfo(engine::Size2(700, 600), true, false);
    cell->setIndex(0);
    cell->setOffsetY(-5);
    cell->updatePos();
    EXPECT_EQ(cell->getContentSize(), engine::Size2(214, 216));
    EXPECT_FLOAT_EQ(cell->getPosition().y, -108.f - 20.f - 5.f);
}

TEST_F(CommanderInfoItemTest, TouchesAboveTheDeadStripClickWithTheCellsArgument) {
    Clicks* clicks = new Clicks();
    CommanderInfoItem* cell = CommanderInfoItem::create(5, "Vega", 0, 4, 2, -1, 31);
    cell->setCardLv(3);
    cell->setItemClickCallback(clicks, ENGINE_CALLND(Clicks::onClick));
    placed(cell, engine::Vec2(400, 400));

    // The bottom 24 points are not claimed.
    const auto low = engine::TouchInjector::get().tap(engine::Vec2(400, 400 - 99.5f + 10));
    EXPECT_TRUE(std::find(low.begin(), low.end(), cell) == low.end());
    EXPECT_TRUE(clicks->args.empty());
    const auto claimed = engine::TouchInjector::get().tap(engine::Vec2(400, 400 - 99.5f + 30));
    EXPECT_EQ(claimed, std::vector<engine::TouchDelegate*>{cell});
    ASSERT_EQ(clicks->args.size(), 1u);
    EXPECT_EQ(clicks->args[0].fromCard, 0);
    EXPECT_EQ(clicks->args[0].name, "Vega");
    EXPECT_EQ(clicks->args[0].commanderId, 5);
    EXPECT_EQ(clicks->args[0].cardId, 31);
    EXPECT_EQ(clicks->args[0].cardLevel, 3);

    // The fragment cell's detail button, on the card: from the card.
    CommanderInfoItem* fragments = CommanderInfoItem::create(36, 3);
    fragments->setItemClickCallback(clicks, ENGINE_CALLND(Clicks::onClick));
    placed(fragments, engine::Vec2(700, 400));
    ASSERT_TRUE(layouttouch::tap(fragments->getCard()->GetContent(), "2/6"));
    ASSERT_EQ(clicks->args.size(), 2u);
    EXPECT_EQ(clicks->args[1].fromCard, 1);
    EXPECT_EQ(clicks->args[1].cardId, 31);
    EXPECT_EQ(clicks->args[1].commanderId, -1);

    // A disabled cell claims the touch but does not click.
    cell->Enabled(false);
    EXPECT_EQ(engine::TouchInjector::get().tap(engine::Vec2(400, 400)),
              std::vector<engine::TouchDelegate*>{cell});
    EXPECT_EQ(clicks->args.size(), 2u);
    clicks->release();
}

TEST_F(CommanderInfoItemTest, ATapOnAnOwnedCommandersNameOrLevelClicksTheCell) {
    // The name and the level are where a player taps to choose the
    // commander: above the cell's dead strip.
    Clicks* clicks = new Clicks();
    CommanderInfoItem* cell = CommanderInfoItem::create(5, "Vega", 0, 12, 2, -1, 31);
    cell->setItemClickCallback(clicks, ENGINE_CALLND(Clicks::onClick));
    placed(cell, engine::Vec2(400, 400));
    for (const char* path : {"6", "2/9"}) {
        SCOPED_TRACE(path);
        engine::Node* label = cell->getCard()->FindControl(path);
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->isVisible());
        const engine::Rect2 text = layouttouch::worldRect(label);
        EXPECT_GE(text.getMinY(), 400 - 99.5f + 24 - 0.5f);
        const size_t before = clicks->args.size();
        EXPECT_EQ(engine::TouchInjector::get().tap(layouttouch::worldCentre(label)),
                  std::vector<engine::TouchDelegate*>{cell});
        ASSERT_EQ(clicks->args.size(), before + 1);
        EXPECT_EQ(clicks->args.back().commanderId, 5);
    }
    clicks->release();
}
