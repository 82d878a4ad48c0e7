// The two pop-up frames in box layouts loaded through the real loader.
#include <tinyxml.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Dialog/DialogTestSupport.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "Common/Layout/LayoutManager.h"
#include "engine/LabelTTF.h"
#include "engine/TouchInjector.h"
#include "support/LayoutTouch.h"

using namespace dialogtest;

namespace {

struct DestroyProbe : engine::Object {
    void onDestroy(engine::Node* sender, void* data) {
        senders.push_back(sender);
        datas.push_back(data);
    }
    void onPlain() { ++plain; }
    std::vector<engine::Node*> senders;
    std::vector<void*> datas;
    int plain = 0;
};

}  // namespace

class PopupFrameTest : public DialogTest {
protected:
    engine::Node* loadBox(const char* file) {
        const std::string full = engine::Files::get().fullPath(std::string("xml/UI/Dialog/") + file);
        engine::Node* box = LayoutManager::shareLayoutManager()->LoadFromFile(full.c_str(), -127);
        if (box) scene->addChild(box, 10);
        return box;
    }
    DestroyProbe* probe = new DestroyProbe();
    void TearDown() override {
        probe->release();
        DialogTest::TearDown();
    }
};

TEST_F(PopupFrameTest, Popup2OpensWithoutActionFilesAndClosesOnATouchOutside) {
    engine::Node* box = loadBox("Test/Popup2Box.xml");
    ASSERT_NE(box, nullptr);
    SPopupDialog2* popup = dynamic_cast<SPopupDialog2*>(box->getChildByTag(1));
    ASSERT_NE(popup, nullptr);
    popup->setDestroyFun(probe, ENGINE_CALLND(DestroyProbe::onDestroy), 0.5f);
    box->removeChildByTag(2);  // the other pop-up would take the outside touch
    engine::Node* content = popup->getChildByTag(7);
    ASSERT_NE(content, nullptr);
    frame();  // loads the frame's layout, content hidden
    EXPECT_TRUE(popup->isInited());
    frame();  // shown: the opening actions (none in the pack) take their end state
    frame();  // and their end hooks run
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(hud->popupCount(), 1u);
    EXPECT_TRUE(content->isVisible());
    ASSERT_NE(popup->getCloseButton(), nullptr);
    EXPECT_FALSE(popup->getCloseButton()->isVisible());  // "ShowCloseBtn" "false"
    ASSERT_NE(popup->getTitleBar(), nullptr);
    EXPECT_TRUE(popup->getTitleBar()->isVisible());
    EXPECT_TRUE(popup->getMask()->isVisible());
    EXPECT_TRUE(engine::Log::contains("SPopupDialog2Action1.xml"));

    // A touch inside the window does not close it; one outside does.
    engine::TouchInjector::get().tap(content->convertToWorldSpace(engine::Vec2(1, 1)));
    EXPECT_TRUE(popup->isOpen());
    engine::TouchInjector::get().tap(engine::Vec2(5, 5));
    EXPECT_EQ(hud->popupCount(), 0u);
    frame();
    EXPECT_FALSE(popup->isOpen());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(probe->senders.empty());
    engine::Stage::get().stepFor(0.3f);
    EXPECT_TRUE(probe->senders.empty());
    engine::Stage::get().stepFor(0.3f);
    EXPECT_EQ(probe->senders, std::vector<engine::Node*>{popup});
    EXPECT_EQ(probe->datas, std::vector<void*>{nullptr});
}

TEST_F(PopupFrameTest, ClosePopupDialogClosesTheNewestOnlyAndHidingAnOpenOneClosesIt) {
    engine::Node* box = loadBox("Test/Popup2Box.xml");
    ASSERT_NE(box, nullptr);
    SPopupDialog2* older = dynamic_cast<SPopupDialog2*>(box->getChildByTag(1));
    SPopupDialog2* newer = dynamic_cast<SPopupDialog2*>(box->getChildByTag(2));
    ASSERT_TRUE(older && newer);
    frame();
    frame();
    frame();
    ASSERT_TRUE(older->isOpen() && newer->isOpen());
    EXPECT_TRUE(newer->getCloseButton()->isVisible());  // "ShowCloseBtn" "true"
    EXPECT_FALSE(newer->getTitleBar()->isVisible());   // empty title
    hud->RetainPopuDialog(newer);                       // listed once
    EXPECT_EQ(hud->popupCount(), 2u);

    hud->ClosePopupDialog();
    EXPECT_TRUE(engine::Log::contains("MainUICtrl::ClosePopupDialog2"));
    frame();
    EXPECT_FALSE(newer->isOpen());
    EXPECT_TRUE(older->isOpen());
    EXPECT_EQ(hud->popupCount(), 1u);

    older->setVisible(false);  // hiding an open pop-up plays its closing first
    EXPECT_TRUE(older->isVisible());
    frame();
    EXPECT_FALSE(older->isOpen());
    EXPECT_FALSE(older->isVisible());
    EXPECT_FALSE(hud->HasPopupDialog());
    hud->ClosePopupDialog();  // empty list: nothing

    // The title setter shows and hides the title bar.
    older->setTitle("");
    EXPECT_FALSE(older->getTitleBar()->isVisible());
    older->setTitle("Again");
    EXPECT_TRUE(older->getTitleBar()->isVisible());

    // hideDialog empties the list without touching the pop-ups.
    hud->RetainPopuDialog(older);
    hud->hideDialog();
    EXPECT_FALSE(hud->HasPopupDialog());
}

TEST_F(PopupFrameTest, PopupSizesItsWindowRulesItAndCallsTheDestroyCallbackAfterClosing) {
    int dialogs = 0;
    DialogFactory::shareFactory()->setCreator(14, [&dialogs] {
        ++dialogs;
        return new ProbeDialog("Test/ProbeDialog.xml");
    });
    hud->showDialog(14, false);
    engine::Node* box = loadBox("Test/PopupBox.xml");
    ASSERT_NE(box, nullptr);
    SPopupDialog* popup = dynamic_cast<SPopupDialog*>(box->getChildByTag(1));
    ASSERT_NE(popup, nullptr);
    popup->setDestroyFun(probe, ENGINE_CALLND(DestroyProbe::onDestroy));
    engine::Node* content = popup->getChildByTag(7);
    frame();
    frame();
    ASSERT_NE(popup->getWindow(), nullptr);
    EXPECT_EQ(popup->getWindow()->getContentSize(), engine::Size2(658, 493));
    EXPECT_EQ(popup->lineCount(), 1);
    EXPECT_EQ(hud->popupCount(), 1u);
    EXPECT_FALSE(content->isVisible());  // hidden while it slides in
    engine::Stage::get().stepFor(0.3f);
    EXPECT_TRUE(content->isVisible());
    // Title bar and window stand 10 above their places after opening (the
    // title bar's on the window's picture, 493 high).
    EXPECT_FLOAT_EQ(popup->getTitleBar()->getPositionY(), 503.f);

    ASSERT_TRUE(layouttouch::tap(popup->getWindow(), "1"));  // the close button
    EXPECT_FALSE(content->isVisible());
    EXPECT_EQ(hud->popupCount(), 0u);
    EXPECT_TRUE(probe->senders.empty());
    engine::Stage::get().stepFor(0.3f);
    EXPECT_EQ(probe->senders, std::vector<engine::Node*>{popup});
    EXPECT_EQ(hud->getCurrentDialogID(), 14u);  // the owner's callback, not the manager's close
}

TEST_F(PopupFrameTest, ARunawayPopupHeightRulesNoMoreLinesThanTheTallestLayoutWindow) {
    // The height is held to the layout number range: the lines of that window.
    const int most = (LayoutManager::kNumberLimit - 487 + 21 - 3) / 12;
    for (const char* height : {"99999999", "1e38", "-5000"}) {
        SCOPED_TRACE(height);
        TiXmlDocument doc;
        doc.Parse((std::string("<CCNode ID=\"-1\"><SPopupDialog ID=\"1\" SizeX=\"658\" SizeY=\"") + height +
                   "\" Title=\"BoxTitle\"/></CCNode>")
                      .c_str());
        engine::Node* box = LayoutManager::shareLayoutManager()->LoadFromFile(&doc, -127);
        ASSERT_NE(box, nullptr);
        scene->addChild(box, 10);
        frame();
        SPopupDialog* popup = dynamic_cast<SPopupDialog*>(box->getChildByTag(1));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->lineCount(), height[0] == '-' ? 0 : most);
        box->removeFromParentAndCleanup(true);
        hud->hideDialog();
    }
}

namespace {

// A node's content rectangle in world space: x, y, width, height.
std::array<float, 4> worldRect(const engine::Node* node) {
    const engine::Size2 s = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(s.width, s.height));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

TEST_F(PopupFrameTest, APopupIsDrawnAtItsLayoutsSizeWithItsTitleOnTheHeaderStrip) {
    struct Case {
        float width, height;
    };
    for (const Case c : {Case{658, 487}, Case{600, 400}, Case{560, 340}, Case{700, 600}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        TiXmlDocument doc;
        doc.Parse(("<CCNode ID=\"-1\"><SPopupDialog ID=\"1\" SizeX=\"" + std::to_string(c.width) + "\" SizeY=\"" +
                   std::to_string(c.height) + "\" Position=\"{480,60}\" Title=\"BoxTitle\"/></CCNode>")
                      .c_str());
        engine::Node* box = LayoutManager::shareLayoutManager()->LoadFromFile(&doc, -127);
        ASSERT_NE(box, nullptr);
        scene->addChild(box, 10);
        frame();
        engine::Stage::get().stepFor(0.3f);  // past the opening slide
        SPopupDialog* popup = dynamic_cast<SPopupDialog*>(box->getChildByTag(1));
        ASSERT_NE(popup, nullptr);
        engine::Node* window = popup->getWindow();
        engine::Node* back = window ? window->getChildByTag(0) : nullptr;
        engine::Node* title = window ? window->getChildByTag(10) : nullptr;
        engine::Node* bar = popup->getTitleBar() ? popup->getTitleBar()->getChildByTag(1) : nullptr;
        engine::Node* header = window ? window->getChildByTag(11) : nullptr;
        ASSERT_TRUE(back && title && bar && header);
        EXPECT_EQ(popup->getTitleLabel(), title);
        EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(title)->getString(), "BoxTitle");

        // The window's picture spans the window at the layout's width and fitted height.
        const auto w = worldRect(window);
        const auto b = worldRect(back);
        EXPECT_FLOAT_EQ(b[2], c.width);
        EXPECT_FLOAT_EQ(b[3], SPopupDialog::fittedHeight(c.height));
        EXPECT_FLOAT_EQ(b[0], w[0]);
        EXPECT_FLOAT_EQ(b[1], w[1]);
        // The title bar stands on the window's picture, as wide as the window.
        const auto t = worldRect(bar);
        EXPECT_FLOAT_EQ(t[0], w[0]);
        EXPECT_FLOAT_EQ(t[2], c.width);
        EXPECT_FLOAT_EQ(t[1], w[1] + SPopupDialog::fittedHeight(c.height));
        // The title lies within the header strip, which lies within the window.
        const auto h = worldRect(header);
        const auto l = worldRect(title);
        EXPECT_GT(l[2], 0.f);
        EXPECT_GE(l[0], h[0]);
        EXPECT_LE(l[0] + l[2], h[0] + h[2]);
        EXPECT_GE(l[1], h[1]);
        EXPECT_LE(l[1] + l[3], h[1] + h[3]);
        EXPECT_GE(h[0], w[0]);
        EXPECT_LE(h[0] + h[2], w[0] + c.width);
        EXPECT_LE(h[1] + h[3], w[1] + c.height);
        // A box reaches the frame's title and close button through the frame's root.
        EXPECT_EQ(LayoutManager::GetChildByID("1/2/10", popup), title);
        EXPECT_EQ(LayoutManager::GetChildByID("1/2/1", popup), popup->getCloseButton());
        box->removeFromParentAndCleanup(true);
        hud->hideDialog();
    }
}
