// The dialog base, the factory's table and cache, the dialog manager's
// stack, ids, sounds and actions, and the title bar, through the project's
// layouts and the real loader.
#include <memory>

#include "Dialog/DialogTestSupport.h"
#include "UI/Dialog/SDialogBack.h"
#include "engine/TouchInjector.h"
#include "support/LayoutTouch.h"

using namespace dialogtest;

namespace {
// The tests register ProbeDialog creators for chosen types, drive the factory or the HUD with
// them, and check the ids, the back stack, the sounds played and the probes' hook counters.
// Changing dialogs updates the ids and the parents at once, but end hooks and the release of
// removed dialogs need a later frame(), so many checks come in pairs around that call. Dialogs
// expected to die are watched through WeakRef, since the raw pointers kept in `built` don't own
// them.
constexpr int kA = 14;       // settings: opens with 27, closes with 0
constexpr int kB = 40;       // profile: opens with 30
constexpr int kC = 7;        // mail: opens with 27, closes with 10

// A type the table names that no screen is built for yet (the first such);
// -1 once every named type has its creator.
int noCreatorType() {
    // The answer reflects the creator table at the time of the call, so a later setCreator() can
    // make it outdated.
    DialogFactory* f = DialogFactory::shareFactory();
    for (int t = 0; t < DialogFactory::kTypeCount; ++t)
        if (DialogFactory::className(t) && !f->hasCreator(t)) return t;
    return -1;
}
}  // namespace

// The probe is never given a parent, so the test owns it and releases it itself. The root sits at
// minus half the window because the manager places a dialog at the window's centre; the two
// offsets cancel and the layout starts at the window's corner.
TEST_F(DialogTest, HooksRunOnceInOrderAndTheRootCoversTheWindow) {
    std::vector<std::string> log;
    ProbeDialog* d = new ProbeDialog("Test/ProbeDialog.xml", &log);
    ASSERT_TRUE(d->init());
    EXPECT_EQ(log, (std::vector<std::string>{"preInit", "loadLayout", "afterInit"}));
    EXPECT_FALSE(d->hasError());
    EXPECT_TRUE(d->isInitialised());
    const engine::Size2 win = engine::Stage::get().winSize();
    ASSERT_NE(d->getLayoutRoot(), nullptr);
    EXPECT_FLOAT_EQ(d->getLayoutRoot()->getPositionX(), -win.width / 2);
    EXPECT_FLOAT_EQ(d->getLayoutRoot()->getPositionY(), -win.height / 2);
    EXPECT_FLOAT_EQ(d->getContentScale(), 1.f);

    // Label formats: only the conversions the call passes are accepted.
    engine::LabelTTF* label = nullptr;
    ASSERT_NE(d->FindControl(&label, "5"), nullptr);
    // Caching takes the label's present text as the format, so later updates still start from the
    // placeholders after the text has become "3 of 9". A call whose arguments don't match returns
    // false and leaves the shown text alone.
    d->CacheLabelFormat(label);
    EXPECT_TRUE(d->UpdateLabelFormat(label, 3, 9));
    EXPECT_EQ(label->getString(), "3 of 9");
    EXPECT_FALSE(d->UpdateLabelFormat(label, "three"));
    EXPECT_EQ(label->getString(), "3 of 9");
    engine::LabelTTF* other = engine::LabelTTF::create("%s", "Droid Sans", 20);
    EXPECT_FALSE(d->UpdateLabelFormat(other, 1));  // no cached format
    d->release();
}

// A failed layout doesn't make init() fail: it returns true and all three hooks still run, so
// afterInit() must cope with missing controls and callers have to ask hasError().
TEST_F(DialogTest, MissingOrOverlongLayoutReportsErrorAndIsNeitherHandedOutNorCached) {
    std::vector<std::string> log;
    ProbeDialog* d = new ProbeDialog("Test/Missing.xml", &log);
    EXPECT_TRUE(d->init());
    EXPECT_EQ(log, (std::vector<std::string>{"preInit", "loadLayout", "afterInit without controls"}));
    EXPECT_TRUE(d->hasError());
    d->release();

    // A path of 260 characters is already rejected in the constructor, which logs the message
    // checked below.
    const std::string longName(260, 'x');
    ProbeDialog* tooLong = new ProbeDialog(longName.c_str());
    tooLong->init();
    EXPECT_TRUE(tooLong->hasError());
    EXPECT_TRUE(engine::Log::contains("SDialogBase::SDialogBase() layout path too long"));
    tooLong->release();

    // Type 3 is one the factory caches and type 14 is not, so both routes are covered. Two probes
    // built for two requests show that a failed build isn't tried again within the call.
    probeType(3, "Test/Missing.xml");
    probeType(kA, "Test/Missing.xml");
    DialogFactory* f = DialogFactory::shareFactory();
    EXPECT_EQ(f->getDialog(3, true), nullptr);
    EXPECT_EQ(f->getCachedDialog(3), nullptr);
    EXPECT_EQ(f->getDialog(kA, true), nullptr);
    EXPECT_EQ(built.size(), 2u);
}

TEST_F(DialogTest, FactoryTableCreatorsAndCache) {
    int building = 0;
    // The loop runs one step past each end of the table, so className() must also accept -1 and
    // kTypeCount and return null for them.
    for (int t = -1; t <= DialogFactory::kTypeCount; ++t) building += DialogFactory::className(t) ? 1 : 0;
    EXPECT_EQ(building, 59);
    DialogFactory* f = DialogFactory::shareFactory();
    EXPECT_FALSE(f->setCreator(48, [] { return new ProbeDialog("Test/ProbeDialog.xml"); }));
    for (int t : {-1, 0, 1, 8, 48, 89}) EXPECT_EQ(f->getDialog(t, true), nullptr) << t;
    const int kNoCreator = noCreatorType();
    if (kNoCreator >= 0) {
        // Clearing the log first makes sure the line found below comes from this very call.
        engine::Log::clear();
        EXPECT_EQ(f->getDialog(kNoCreator, true), nullptr);
        const std::string line = "DialogFactory::getDialog() no creator for type " + std::to_string(kNoCreator) +
                                 " (" + DialogFactory::className(kNoCreator) + ")";
        EXPECT_TRUE(engine::Log::contains(line.c_str())) << line;
    }

    probeType(3);
    probeType(45);
    probeType(kA);
    // Types 3 and 45 are cached, so asking again yields the same object, while type 14 is built
    // anew for each request.
    SDialogBase* science = f->getDialog(3, true);
    ASSERT_NE(science, nullptr);
    EXPECT_EQ(science->getDialogID(), 3);
    EXPECT_EQ(f->getDialog(3, true), science);
    EXPECT_EQ(f->getDialog(45, true), f->getDialog(45, true));
    SDialogBase* a1 = f->getDialog(kA, true);
    SDialogBase* a2 = f->getDialog(kA, true);
    EXPECT_NE(a1, a2);
    EXPECT_EQ(a1->getDialogID(), kA);
    frame();  // the uncached ones are gone with the frame's release

    engine::WeakRef<SDialogBase> old(science);
    // Passing false skips the cached dialog, builds a new one and stores it in the cache. The
    // replaced one has no other owner and is gone after the next frame.
    SDialogBase* fresh = f->getDialog(3, false);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(f->getCachedDialog(3), fresh);
    frame();
    EXPECT_EQ(old.get(), nullptr);
    f->removeDiaLogCache();
    EXPECT_EQ(f->getCachedDialog(3), nullptr);
    EXPECT_EQ(f->getCachedDialog(45), nullptr);
    // With the cache emptied, the request has to run the creator again, which adds exactly one
    // probe.
    const size_t before = built.size();
    EXPECT_NE(f->getDialog(3, true), nullptr);
    EXPECT_EQ(built.size(), before + 1);
}

// Going back reuses the waiting object instead of building another, so its end hook count reaches
// 2 and its own opening sound plays again.
TEST_F(DialogTest, ChangeBackBringsTheFirstDialogBackWithoutActionAndWithItsOpenSound) {
    probeType(kA);
    probeType(kB);
    hud->showDialog(kA, false);
    ProbeDialog* a = built.back();
    EXPECT_EQ(hud->getCurrentDialog(), a);
    EXPECT_EQ(hud->getCurrentDialogID(), unsigned(kA));
    EXPECT_EQ(a->getParent(), hud);
    EXPECT_EQ(a->getZOrder(), MainUICtrl::kDialogZOrder);
    // No opening action here: shown at once, its end hook on the next frame.
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->shows, 0);
    frame();
    EXPECT_EQ(a->shows, 1);
    EXPECT_EQ(a->clears, 1);
    const engine::Size2 win = engine::Stage::get().winSize();
    EXPECT_EQ(a->getPosition(), engine::Vec2(win.width / 2, win.height / 2));
    EXPECT_EQ(sounds(), std::vector<std::string>{"EOpenWin"});

    // Dialog 14 leaves the HUD but stays alive, because the back stack holds on to it while it has
    // no parent.
    hud->changeDialog(kB, true, false);
    ProbeDialog* b = built.back();
    EXPECT_EQ(hud->getCurrentDialog(), b);
    EXPECT_EQ(hud->getCurrentDialogID(), unsigned(kB));
    EXPECT_EQ(hud->getLastDialog(), kA);
    EXPECT_EQ(hud->backDialogCount(), 1u);
    EXPECT_EQ(hud->getBackDialog(kA), a);
    EXPECT_EQ(a->getParent(), nullptr);
    frame();
    EXPECT_EQ(b->shows, 1);

    engine::WeakRef<ProbeDialog> gone(b);
    // Without this clear the opening sounds of both earlier dialogs would be in the list too.
    engine::AudioRecorder::get().clearCalls();
    hud->changeBackDialog();
    EXPECT_EQ(hud->getCurrentDialog(), a);
    EXPECT_EQ(hud->getCurrentDialogID(), unsigned(kA));
    EXPECT_EQ(hud->getLastDialog(), kB);
    EXPECT_FALSE(hud->hasBackDialog());
    EXPECT_EQ(a->getParent(), hud);
    EXPECT_EQ(sounds(), std::vector<std::string>{"EOpenWin"});  // A's open sound
    frame();
    EXPECT_EQ(a->shows, 2);
    EXPECT_EQ(gone.get(), nullptr);  // B was removed with clean-up and freed
}

// Closing is not a step back: it ends the current dialog and drops both waiting ones with it. Only
// the current type's closing sound plays, and the ids keep their values until the closing has
// ended.
TEST_F(DialogTest, CloseOverThreeStackedDialogsRemovesAllAndResetsBothIds) {
    probeType(kA);
    probeType(kB);
    probeType(kC);
    hud->showDialog(kA, false);
    hud->changeDialog(kB, true, false);
    hud->changeDialog(kC, true, false);
    ASSERT_EQ(built.size(), 3u);
    // Weak references are taken before the close, as the raw pointers dangle once the dialogs are
    // freed.
    std::vector<engine::WeakRef<ProbeDialog>> dialogs(built.begin(), built.end());
    EXPECT_EQ(hud->backDialogCount(), 2u);
    engine::AudioRecorder::get().clearCalls();
    hud->closeDialog();
    EXPECT_EQ(sounds(), std::vector<std::string>{"ECloseWin"});  // closing sound of type 7
    EXPECT_EQ(hud->getCurrentDialogID(), unsigned(kC));          // until the closing ends
    frame();
    EXPECT_EQ(hud->getCurrentDialogID(), 0u);
    EXPECT_EQ(hud->getLastDialog(), 0);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    EXPECT_FALSE(hud->hasBackDialog());
    frame();
    for (auto& d : dialogs) EXPECT_EQ(d.get(), nullptr);
    hud->closeDialog();  // nothing open: nothing happens
    hud->changeBackDialog();
    EXPECT_EQ(hud->getCurrentDialogID(), 0u);
}

// A type that can't be built must fail before the manager touches anything, so the current dialog,
// both ids, the stack and the sounds stay as they were.
TEST_F(DialogTest, TypeWithoutCreatorLeavesTheScreenAsItWas) {
    const int kNoCreator = noCreatorType();
    if (kNoCreator < 0) GTEST_SKIP() << "every named dialog type has its creator";
    probeType(kA);
    hud->showDialog(kA, false);
    ProbeDialog* a = built.back();
    engine::AudioRecorder::get().clearCalls();
    hud->changeDialog(kNoCreator, true, false);
    EXPECT_EQ(hud->getCurrentDialog(), a);
    EXPECT_EQ(hud->getCurrentDialogID(), unsigned(kA));
    EXPECT_EQ(hud->getLastDialog(), 0);
    EXPECT_FALSE(hud->hasBackDialog());
    EXPECT_EQ(a->getParent(), hud);
    hud->showDialog(kNoCreator, false);
    EXPECT_EQ(hud->getCurrentDialog(), a);
    EXPECT_EQ(hud->getCurrentDialogID(), unsigned(kA));
    EXPECT_TRUE(sounds().empty());

    // The technology tab reaches only a technology dialog (here none is made).
    DialogFactory::shareFactory()->setCreator(3, nullptr);
    hud->showScienceDlgByType(2);
    EXPECT_EQ(hud->getCurrentDialog(), a);
    EXPECT_EQ(a->content, -1);
    // With a creator in place the same call opens type 3 over dialog 14, which moves to the back
    // stack, and passes the tab on through setContent().
    probeType(3);
    hud->showScienceDlgByType(2);
    ASSERT_NE(hud->getCurrentDialog(), nullptr);
    EXPECT_EQ(hud->getCurrentDialogID(), 3u);
    EXPECT_EQ(built.back()->content, 2);
    EXPECT_EQ(hud->getBackDialog(kA), a);

    // Closing and opening again of the same type, after everything is hidden.
    hud->hideDialog();
    // With nothing open, a failed show must leave the manager empty: no current dialog and id 0.
    hud->showDialog(kNoCreator, false);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    EXPECT_EQ(hud->getCurrentDialogID(), 0u);
}

TEST_F(DialogTest, ShowingTheCurrentTypeAgainAndTakingOneOffTheStack) {
    probeType(kA);
    probeType(kB);
    hud->showDialog(kA, false);
    ProbeDialog* a = built.back();
    // Showing the open type again keeps the object and makes its own type the last one. Both calls
    // come before the first frame and each still brings its end hook, hence 2 shows after one
    // frame.
    hud->showDialog(kA, false);
    EXPECT_EQ(hud->getCurrentDialog(), a);
    EXPECT_EQ(hud->getLastDialog(), kA);
    frame();
    EXPECT_EQ(a->shows, 2);
    hud->changeDialog(kB, true, false);
    ProbeDialog* b = built.back();
    engine::WeakRef<ProbeDialog> bRef(b);
    // Unlike changeDialog() with true, this doesn't stack the dialog it replaces. Dialog 14 is
    // reused, so `built` stays at two entries.
    hud->showDialog(kA, false);  // A waits on the stack: taken out, B removed
    EXPECT_EQ(hud->getCurrentDialog(), a);
    EXPECT_FALSE(hud->hasBackDialog());
    frame();
    EXPECT_EQ(bRef.get(), nullptr);
    EXPECT_EQ(built.size(), 2u);

    // Sound tables.
    EXPECT_EQ(MainUICtrl::openDialogAudio(45), -1);
    EXPECT_EQ(MainUICtrl::closeDialogAudio(45), -1);
    EXPECT_EQ(MainUICtrl::closeDialogAudio(7), 10);
    EXPECT_EQ(MainUICtrl::closeDialogAudio(0), 10);
    EXPECT_EQ(MainUICtrl::closeDialogAudio(64), 0);
    EXPECT_EQ(MainUICtrl::openDialogAudio(20), 27);
    EXPECT_EQ(MainUICtrl::openDialogAudio(43), 30);
    EXPECT_EQ(MainUICtrl::openDialogAudio(21), -1);
}

TEST_F(DialogTest, TitleBarReturnButtonFollowsTheBackStackAndReturnsOneLevel) {
    probeType(kA);
    probeType(kB);
    hud->showDialog(kA, false);
    ProbeDialog* a = built.back();
    frame();
    SDialogBack* barA = nullptr;
    ASSERT_NE(a->FindControl(&barA, "1"), nullptr);
    EXPECT_EQ(barA->getTitleLabel()->getString(), "ProbeTitle");
    ASSERT_NE(barA->getReturnButton(), nullptr);
    EXPECT_FALSE(barA->getReturnButton()->isVisible());
    // The override works at once, even though the back stack is empty and the button would
    // otherwise be hidden.
    barA->setReturnBtnAlwaysVisible(true);
    EXPECT_TRUE(barA->getReturnButton()->isVisible());
    barA->setReturnBtnAlwaysVisible(false);
    ASSERT_TRUE(STaskGuideUI::hasInstance());
    EXPECT_EQ(STaskGuideUI::getInstance()->getGuideNode(101), barA->getReturnButton());

    hud->changeDialog(kB, true, false);
    ProbeDialog* b = built.back();
    frame();
    SDialogBack* barB = nullptr;
    ASSERT_NE(b->FindControl(&barB, "1"), nullptr);
    EXPECT_TRUE(barB->getReturnButton()->isVisible());
    // Guide node 101 belongs to one bar at a time: the bar of the newly shown dialog takes it over
    // from the earlier one.
    EXPECT_EQ(STaskGuideUI::getInstance()->getGuideNode(101), barB->getReturnButton());

    // In this bar control 2 returns one level and control 1 closes. The return is complete when
    // the tap ends, with no frame() needed before the check.
    ASSERT_TRUE(layouttouch::tap(barB->GetContent(), "2"));
    EXPECT_EQ(hud->getCurrentDialog(), a);
    EXPECT_EQ(hud->getCurrentDialogID(), unsigned(kA));
    frame();
    EXPECT_FALSE(barA->getReturnButton()->isVisible());  // checked again on entering the stage

    // The close control closes through the manager.
    ASSERT_TRUE(layouttouch::tap(barA->GetContent(), "1"));
    frame();
    EXPECT_EQ(hud->getCurrentDialogID(), 0u);
}

// Once callbacks are set, the buttons no longer reach the manager: type 40 stays open and the
// stack keeps its entry. The sender passed on is the bar itself, not the button that was tapped,
// and the data is null.
TEST_F(DialogTest, TitleBarCallbacksTakeOverFromTheManager) {
    struct Probe : engine::Object {
        void onBack(engine::Node* sender, void* data) {
            senders.push_back(sender);
            datas.push_back(data);
        }
        std::vector<engine::Node*> senders;
        std::vector<void*> datas;
    };
    probeType(kA);
    probeType(kB);
    hud->showDialog(kA, false);
    hud->changeDialog(kB, true, false);
    frame();
    SDialogBack* bar = nullptr;
    ASSERT_NE(built.back()->FindControl(&bar, "1"), nullptr);
    // The test keeps its own reference to the probe until both taps are done and the recorded
    // calls are read.
    Probe* probe = new Probe();
    bar->setBackCallBack(probe, ENGINE_CALLND(Probe::onBack));
    bar->setCloseCallBack(probe, ENGINE_CALLND(Probe::onBack));
    ASSERT_TRUE(layouttouch::tap(bar->GetContent(), "2"));
    ASSERT_TRUE(layouttouch::tap(bar->GetContent(), "1"));
    EXPECT_EQ(probe->senders, (std::vector<engine::Node*>{bar, bar}));
    EXPECT_EQ(probe->datas, (std::vector<void*>{nullptr, nullptr}));
    EXPECT_EQ(hud->getCurrentDialogID(), unsigned(kB));
    EXPECT_TRUE(hud->hasBackDialog());
    probe->release();
}

// The flag is counted, not stored as a plain bool: after two sets, one reset still leaves a box
// open, so each true needs its own false.
TEST_F(DialogTest, MessageBoxCount) {
    hud->setHasMsgBox(true);
    hud->setHasMsgBox(true);
    hud->setHasMsgBox(false);
    EXPECT_TRUE(hud->hasMsgBox());
    hud->setHasMsgBox(false);
    EXPECT_FALSE(hud->hasMsgBox());
}

class DialogActionTest : public DialogTest {
protected:
    void SetUp() override {
        // This has to be set before the base SetUp(), which writes the pack and reads the flag to
        // decide whether the action files go in.
        withActions = true;
        DialogTest::SetUp();
    }
};

// With the action files present, the end hooks wait for the actions: one frame isn't enough for
// the opening, but 0.4 s is, and 0.3 s covers the closing.
TEST_F(DialogActionTest, OpeningAndClosingActionsRunBeforeTheirEndHooks) {
    probeType(kA);
    probeType(kB);
    hud->showDialog(kA, false);
    ProbeDialog* a = built.back();
    frame();
    EXPECT_EQ(a->shows, 0);  // still opening
    engine::Stage::get().stepFor(0.4f);
    EXPECT_EQ(a->shows, 1);
    EXPECT_TRUE(a->isVisible());
    EXPECT_FLOAT_EQ(a->getScale(), 1.f);
    hud->changeDialog(kB, true, false);
    engine::WeakRef<ProbeDialog> first(a);
    engine::WeakRef<ProbeDialog> second(built.back());
    // The close comes while dialog 40 is still opening, so this also covers a closing action that
    // starts before the opening one has ended. The stacked dialog 14 is released along with it.
    hud->closeDialog();
    frame();
    EXPECT_EQ(hud->getCurrentDialogID(), unsigned(kB));  // the closing action plays first
    engine::Stage::get().stepFor(0.3f);
    EXPECT_EQ(hud->getCurrentDialogID(), 0u);
    EXPECT_FALSE(hud->hasBackDialog());
    frame();
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(second.get(), nullptr);
}
