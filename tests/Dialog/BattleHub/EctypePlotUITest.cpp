// The instance story dialogue, line by line through taps on the running
// scene; and the mop-up report's reward cell.
#include <algorithm>
#include <cstring>
#include <string>

#include "Common/Display/RichTextLabel.h"
#include "Common/Display/SIconItem.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "Dialog/MapViewTestSupport.h"
#include "UI/Dialog/BattleHub/SEctypePlotUI.h"
#include "UI/Dialog/BattleHub/SMopUpReportUIItem.h"
#include "UI/Portrait/Portrait.h"
#include "engine/LabelTTF.h"

using namespace mapviewtest;

namespace {

class EctypePlotUITest : public MapViewTest {
protected:
    SEctypePlotUI* open(int ectypeId) {
        SEctypePlotUI* d = SEctypePlotUI::create(ectypeId);
        if (d) scene->addChild(d);
        return d;
    }
    static void tap() {
        const engine::Size2 win = engine::Stage::get().winSize();
        layouttouch::tapAt(engine::Vec2(win.width / 2, win.height / 2), "the dialogue");
    }
    static float bubbleHeight(SEctypePlotUI* d, int side) { return d->getBubble(side)->getContentSize().height; }
};

TEST_F(EctypePlotUITest, TapsWalkTheLinesAndTheLastTapRemovesTheDialogue) {
    std::strcpy(hub->getPlayerRoleInfo()->name, "Nova");
    hub->getPlayerRoleInfo()->headId = 2;
    SEctypePlotUI* d = open(1);
    ASSERT_NE(d, nullptr);
    ASSERT_FALSE(d->hasError());
    d->retain();
    EXPECT_EQ(d->getLineCount(), 5);
    EXPECT_FALSE(d->getPanel(0)->isVisible());
    EXPECT_FALSE(d->getPanel(1)->isVisible());
    EXPECT_GT(d->getTextMargin(), 0.f);

    // Line 0: "Pos" 1 speaks on side 0, portrait fading in, text after 1.2 s.
    tap();
    EXPECT_EQ(d->getLineIndex(), 1);
    EXPECT_EQ(d->getSpeakingSide(), 0);
    EXPECT_TRUE(d->getPanel(0)->isVisible());
    EXPECT_EQ(d->getShownPortrait(), "guide_commander0.png");
    EXPECT_EQ(d->getNameLabel(0)->getString(), "Captain Vex");
    EXPECT_EQ(d->getText(0)->getString(), "Hold here.");
    EXPECT_FALSE(d->getText(0)->isVisible());
    stepFor(1.5f);
    EXPECT_TRUE(d->getText(0)->isVisible());
    EXPECT_EQ(d->getPortrait(0)->getOpacity(), 255);
    // At least the minimum; the layout's margin keeps the text below the name.
    EXPECT_FLOAT_EQ(bubbleHeight(d, 0), std::max(static_cast<float>(SEctypePlotUI::kMinBubbleHeight),
                                                 d->getText(0)->getTextHeight() + d->getTextMargin()));
    // The text's box lies below the speaker's name (the name hangs from its top).
    {
        engine::LabelTTF* name = d->getNameLabel(0);
        RichTextLabel* text = d->getText(0);
        const float nameBottom = name->getPositionY() - name->getContentSize().height;
        EXPECT_LE(text->getPositionY() + text->getDimensions().height, nameBottom);
    }
    stepFor(1.f);
    EXPECT_TRUE(d->getNextMarker()->isVisible());  // typing ended
    EXPECT_FALSE(d->getFirstMarker()->isVisible());

    // Line 1, the same side: the panel stays, the sound plays, the bubble grows.
    engine::AudioRecorder::get().clearCalls();
    tap();
    EXPECT_EQ(sounds().size(), 1u);
    EXPECT_TRUE(d->getPanel(0)->isVisible());
    EXPECT_FALSE(d->getNextMarker()->isVisible());
    stepFor(0.5f);
    const float tall = bubbleHeight(d, 0);
    EXPECT_FLOAT_EQ(tall, d->getText(0)->getTextHeight() + d->getTextMargin());
    EXPECT_GT(tall, SEctypePlotUI::kMinBubbleHeight);

    // Line 2, the player on the other side; side 0 goes away.
    tap();
    EXPECT_EQ(d->getSpeakingSide(), 1);
    EXPECT_EQ(d->getNameLabel(1)->getString(), "Nova");
    EXPECT_EQ(d->getShownPortrait(), Portrait_GetPortrait(2, false));
    EXPECT_EQ(d->getText(1)->getString(), "100% off, Nova");
    stepFor(0.3f);
    EXPECT_FALSE(d->getPanel(0)->isVisible());
    EXPECT_TRUE(d->getPanel(1)->isVisible());

    // Line 3 is a data error: the tap only advances.
    tap();
    EXPECT_EQ(d->getLineIndex(), 4);
    EXPECT_EQ(d->getText(1)->getString(), "100% off, Nova");

    // Line 4: a conversion the name does not fit shows as written.
    tap();
    EXPECT_EQ(d->getText(0)->getString(), "50% off, %s");
    EXPECT_EQ(d->getParent(), scene);
    tap();
    EXPECT_EQ(d->getParent(), nullptr);
    EXPECT_FALSE(SEctypePlotUI::isShow());
    d->release();
}

TEST_F(EctypePlotUITest, InstanceWithoutLinesGoesAtTheFirstTapAndShowDoesNothing) {
    const size_t children = scene->getChildrenCount();
    SEctypePlotUI::show(1);
    EXPECT_EQ(scene->getChildrenCount(), children);
    EXPECT_FALSE(SEctypePlotUI::isShow());
    SEctypePlotUI* d = open(77);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getLineCount(), 0);
    tap();
    EXPECT_EQ(scene->getChildrenCount(), children);
}

using MopUpReportUIItemTest = EctypePlotUITest;

TEST_F(MopUpReportUIItemTest, InfoButtonMarkerSelectionAndPackType) {
    hub->GetPropsInfoCtrl()->AddNewPropsCount(1002, 0);
    // (id, count, type, info button, type shown); a negative type: the
    // item group's, 3 for the gem 6401
    const struct {
        int id, count, type;
        bool info;
        int shownType;
    } cases[] = {{1002, 3, 2, false, 2}, {1002, 3, 0, true, 0}, {6401, 3, -1, true, 3}, {27, 1, -5, true, 1}};
    for (const auto& c : cases) {
        SMopUpReportUIItem* row = SMopUpReportUIItem::create();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getContentSize(), engine::Size2(124, 124));
        row->setInfo(c.id, c.count, c.type);
        EXPECT_EQ(row->getType(), c.shownType) << c.type;
        ASSERT_TRUE(row->initLayout());
        ASSERT_NE(row->getIcon(), nullptr);
        EXPECT_EQ(row->getIcon()->isViewInfo(), c.info) << c.type;
        row->updateData();
        EXPECT_EQ(row->getIcon()->getType(), c.shownType);
        EXPECT_EQ(row->getIcon()->getID(), c.id);
        EXPECT_EQ(row->getIcon()->getNumber(), c.count);
        // The reward 1002 carries a new-item mark; 27 none: layout visibility.
        ASSERT_NE(row->getMarker(), nullptr);
        EXPECT_TRUE(row->getMarker()->isVisible());
    }

    hub->GetPropsInfoCtrl()->DelNewPropsCount(1002, 0);
    SMopUpReportUIItem* seen = SMopUpReportUIItem::create();
    seen->setInfo(1002, 1, 0);
    seen->setSelected(false);  // before the layout
    ASSERT_TRUE(seen->initLayout());
    if (hub->GetPropsInfoCtrl()->GetNewPropsById(1002)) {
        EXPECT_FALSE(seen->getMarker()->isVisible());
    }
    EXPECT_FALSE(seen->getIcon()->isSelected());
    seen->setSelected(true);
    EXPECT_TRUE(seen->getIcon()->isSelected());
    seen->setObjectID(42);
    EXPECT_EQ(seen->getObjectID(), 42u);
}

}  // namespace
