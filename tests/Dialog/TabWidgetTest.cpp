// Pages and tabs: switching, filing pages, leaving the scene, dropped cached
// data, observers, and the close and return buttons, on a tab dialog built
// from tests/fixtures/dialog/pack/xml/UI/Dialog/Test/TabDialog.xml.
#include <memory>

#include "Common/Controls/PageWidget.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "Common/Controls/TabWidget.h"
#include "Dialog/DialogTestSupport.h"
#include "engine/Notifier.h"
#include "support/LayoutTouch.h"

using namespace dialogtest;

namespace {

int s_messages = 0;  // posts of "1069" that reached a page

class TestPage : public PageWidget {
public:
    TestPage(int index, SDialogBase* dialog, const char* root, std::vector<std::string>* log)
        : PageWidget(index, dialog, root), m_log(log) {}
    void enter() override {
        note("enter");
        registerNetMessage(1069, ENGINE_NOTIFY(TestPage::onMessage));
    }
    void exit() override {
        note("exit");
        unregisterNetMessage(1069);
    }
    void updatePageData(void* data) override { note("data " + std::to_string(*static_cast<int*>(data))); }
    void onMessage(engine::Object*) { ++s_messages; }

private:
    void note(const std::string& what) { m_log->push_back(std::to_string(getIndex()) + " " + what); }
    std::vector<std::string>* m_log;
};

class TestTabs : public TabWidget {
public:
    explicit TestTabs(std::vector<std::string>* log) : TabWidget("Test/TabDialog.xml", -75), m_log(log) {}
    int getTabByButtonTag(int tag) override { return tag; }
    void beforHidePage(PageWidget* page) override {
        m_log->push_back("before hide " + std::to_string(page->getIndex()));
    }
    void onDialogClose(engine::Node*, void*) override { ++closes; }
    void onReturnBtnClickImpl(engine::Node*, void*) override { ++returns; }
    void onMessage(engine::Object*) { ++s_messages; }
    int closes = 0;
    int returns = 0;

private:
    std::vector<std::string>* m_log;
};

class TabWidgetTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        addFrame("tab_01.png", 120, 50);
        addFrame("tab_02.png", 120, 50);
        s_messages = 0;
        tabs = new TestTabs(&log);
        ASSERT_TRUE(tabs->init());
        ASSERT_FALSE(tabs->hasError());
        tabs->setPosition(480, 320);  // the window's centre, as the dialog manager places dialogs
        scene->addChild(tabs);
        tabs->release();
        alive.reset(tabs);
        tabs->initTabButtons(0, 4, 1);  // "1/3" is a sprite: no tab
        for (int i = 0; i < 3; ++i) {
            const std::string root = std::to_string(10 + i);
            pages[i] = new TestPage(i, tabs, root.c_str(), &log);
            tabs->addPage(pages[i]);
            pages[i]->release();
        }
        frame();
        log.clear();
    }
    // The pages write to the log: take the dialog down while it lives.
    void TearDown() override {
        if (TabWidget* t = alive.get()) t->removeFromParent();
        DialogTest::TearDown();
    }
    int toggle(int tab) { return tabs->getTabButton(tab)->getToggleIndex(); }

    std::vector<std::string> log;
    TestTabs* tabs = nullptr;  // held by the scene
    engine::WeakRef<TabWidget> alive;
    TestPage* pages[3] = {};  // held by the dialog
};

TEST_F(TabWidgetTest, SwitchingClampsTogglesAndEntersOnce) {
    EXPECT_EQ(tabs->tabButtonCount(), 3u);
    EXPECT_TRUE(engine::Log::contains("TabWidget::initTabButtons() 1/3 in xml/UI/Dialog/Test/TabDialog.xml"));
    EXPECT_EQ(tabs->getTab(), -1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(pages[i]->getPageRoot()->isVisible());

    tabs->setTab(5);
    EXPECT_EQ(tabs->getTab(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"2 enter", "2 data 2"}));
    EXPECT_EQ(toggle(2), 1);
    EXPECT_TRUE(pages[2]->getPageRoot()->isVisible());

    log.clear();
    tabs->setTab(-4);
    EXPECT_EQ(tabs->getTab(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"before hide 2", "2 exit", "0 enter", "0 data 0"}));
    EXPECT_EQ(toggle(2), 0);
    EXPECT_EQ(toggle(0), 1);
    EXPECT_FALSE(pages[2]->getPageRoot()->isVisible());

    // A tap on a tab button switches too.
    log.clear();
    ASSERT_TRUE(layouttouch::tap(tabs->getLayoutRoot(), "1/1"));
    EXPECT_EQ(tabs->getTab(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"before hide 0", "0 exit", "1 enter", "1 data 1"}));
}

TEST_F(TabWidgetTest, ATabWithoutAPageOnlyLeavesThePreviousOne) {
    tabs->setTab(1);
    log.clear();
    TestPage* lone = new TestPage(7, tabs, nullptr, &log);  // no root: ignores setVisible
    tabs->addPage(lone, 2);
    lone->release();
    tabs->setTab(2);
    EXPECT_EQ(log, (std::vector<std::string>{"before hide 1", "1 exit", "7 data 2"}));
    EXPECT_EQ(toggle(1), 0);
    EXPECT_EQ(toggle(2), 1);
}

TEST_F(TabWidgetTest, APageReplacedWhileCurrentIsLeftOnce) {
    tabs->setTab(1);
    log.clear();
    engine::WeakRef<TestPage> old(pages[1]);
    TestPage* fresh = new TestPage(1, tabs, "11", &log);
    tabs->addPage(fresh);  // key -1: its own index
    fresh->release();
    EXPECT_EQ(log, (std::vector<std::string>{"before hide 1", "1 exit"}));
    EXPECT_EQ(old.get(), nullptr);  // left the dialog's children
    EXPECT_EQ(tabs->getPage(1), fresh);
    EXPECT_EQ(fresh->getParent(), tabs);

    // Replacing a page that is not shown leaves nothing.
    log.clear();
    TestPage* other = new TestPage(0, tabs, "10", &log);
    tabs->addPage(other, 0);
    other->release();
    EXPECT_TRUE(log.empty());

    // Leaving the scene leaves the current page once; removing it then adds nothing.
    tabs->setTab(1);
    log.clear();
    tabs->retain();
    tabs->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"before hide 1", "1 exit"}));
    EXPECT_FALSE(fresh->getPageRoot()->isVisible());
    scene->addChild(tabs);
    frame();
    EXPECT_EQ(log.size(), 2u);  // entering shows nothing until setTab
    tabs->clearPages();
    EXPECT_EQ(log.size(), 2u);
    tabs->release();
}

TEST_F(TabWidgetTest, DroppedCachedDataLeavesThePageAndForgetsTheTab) {
    tabs->setTab(0);
    log.clear();
    tabs->clearCacheData();
    EXPECT_EQ(log, (std::vector<std::string>{"before hide 0", "0 exit"}));
    EXPECT_TRUE(pages[0]->getPageRoot()->isVisible());  // the root keeps its visibility
    EXPECT_EQ(tabs->getTab(), -1);
    EXPECT_EQ(tabs->getPreviousTab(), -1);
    log.clear();
    tabs->removeFromParent();  // already left: no second exit
    EXPECT_TRUE(log.empty());
}

TEST_F(TabWidgetTest, ObserversGoWithTheDialog) {
    tabs->setTab(0);
    tabs->registerNetMessage(1069, ENGINE_NOTIFY(TestTabs::onMessage));
    EXPECT_TRUE(engine::Notifier::get().isObserving(pages[0], "1069"));
    engine::Notifier::get().post("1069");
    EXPECT_EQ(s_messages, 2);  // the page and the dialog

    tabs->setTab(1);  // page 0 stops, page 1 starts
    EXPECT_FALSE(engine::Notifier::get().isObserving(pages[0], "1069"));
    EXPECT_TRUE(engine::Notifier::get().isObserving(pages[1], "1069"));

    tabs->removeFromParent();  // the last reference: the dialog and its pages go
    frame();
    s_messages = 0;
    engine::Notifier::get().post("1069");
    EXPECT_EQ(s_messages, 0);
    EXPECT_EQ(engine::Notifier::get().observerCount("1069"), 0);
}

TEST_F(TabWidgetTest, CloseAndReturnButtonsAreCheckedAndWired) {
    engine::Log::clear();
    tabs->connectCloseBtnCallback("22");  // a sprite: left unconnected
    EXPECT_TRUE(engine::Log::contains("TabWidget::connectCloseBtnCallback() 22"));
    tabs->connectCloseBtnCallback(nullptr);
    tabs->connectCloseBtnCallback("99");
    tabs->connectCloseBtnCallback("20");
    ASSERT_TRUE(layouttouch::tap(tabs->getLayoutRoot(), "20"));
    EXPECT_EQ(tabs->closes, 1);

    tabs->connectReturnBtnCallback("21");
    engine::Node* back = tabs->FindControl("21");
    EXPECT_FALSE(back->isVisible());  // no dialog waits behind this one
    back->setVisible(true);
    ASSERT_TRUE(layouttouch::tap(tabs->getLayoutRoot(), "21"));
    EXPECT_EQ(tabs->returns, 1);
}

}  // namespace
