// The HUD's status updates on the project's own "MainUINew.xml": the
// observers it keeps while on the stage, credits and SP, the task badge and
// the first top-up button, the queue button and its limit, the shield
// countdown, the mail badge and the records it reads.
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Dialog/DialogTestSupport.h"
#include "MainViewCtrl.h"
#include "UI/Main/CustomControlTable.h"
#include "UI/TaskUI/TaskUI.h"
#include "engine/Clock.h"
#include "engine/Notifier.h"
#include "engine/SpriteBatchNode.h"
#include "engine/TextureDrawing.h"

using dialogtest::addFrame;

namespace {

class MainHudStatusTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The dialog pack again, with this test's tables and strings over it.
        packfixture::writePack(dialogtest::dialogPack(false, {"/hudstatus/pack"}));
        packfixture::writeFile(engine::Files::get().writablePath() + "Localized_en",
                               packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/hudstatus/Localized_en"));
        LocalizedStrings::resetForTest();
        // The grey effect's fragment program, for the queue button at its limit.
        const std::string shaders = engine::Files::get().writablePath() + "shaders";
        std::filesystem::create_directories(shaders);
        packfixture::writeFile(shaders + "/GrayMode.fsh",
                               packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/sprites/shaders/GrayMode.fsh"));
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        MainUICtrl::releaseMainUICtrl();
        STaskGuideUI::releaseInstance();
        LayoutManager::shareLayoutManager()->Removecache();
        RegisterCustomControl();
        for (const char* f : {"hud_btn_queue.png", "hud_btn_queue_add.png", "hud_btn_credits.png", "hud_credits_icon.png",
                              "hud_btn_quest.png", "hud_quest_new.png", "red_point.png", "hud_btn_mail.png",
                              "hud_mail_new.png", "hud_btn_activity.png", "hud_sp_bar.png", "hud_sp_bar_bg.png",
                              "hud_btn_sp.png", "hud_btn_first_topup.png", "hud_btn_event.png"})
            addFrame(f, 60, 60);
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        // The records the HUD starts from: level 3, 10 of 50 SP.
        MSG_RESP_PLAYERRESOURCE r;
        r.level = 3;
        r.sp = 10;
        r.spMax = 50;
        hub->setPlayerResourceInfo(&r);
        hud = MainUICtrl::shareMainUICtrl();
        scene->addChild(hud);
        frame();
        engine::Log::clear();
    }
    void TearDown() override {
        // The toasts put the alert strip (and the root view under it) up.
        Alert::releaseInstance();
        if (MainViewCtrl::hasInstance()) MainViewCtrl::releaseMainViewCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        LocalizedStrings::resetForTest();
        DialogTest::TearDown();
    }

    engine::Node* control(const char* key) const { return hud->getHudControl(key); }
    engine::Node* child(const char* key, int tag) const {
        engine::Node* node = control(key);
        return node ? node->getChildByTag(tag) : nullptr;
    }
    std::string text(engine::Node* node) const {
        auto* label = dynamic_cast<engine::LabelTTF*>(node);
        return label ? label->getString() : "<no label>";
    }

    void setResources(int credits, int level, int sp, int spMax, int queues = 2) {
        MSG_RESP_PLAYERRESOURCE r = *hub->getPlayerResourceInfo();
        r.credits = credits;
        r.level = level;
        r.sp = sp;
        r.spMax = spMax;
        r.buildQueues = queues;
        hub->setPlayerResourceInfo(&r);  // posts 2601
    }

    struct Task {
        int16_t id;
        uint8_t kind, step, finished, collected;
    };
    // A task record as the server sends it; `claimedCount` may exceed what it holds.
    static std::vector<unsigned char> taskRecord(const std::vector<Task>& tasks, int claimedCount = -1,
                                                 std::vector<uint8_t> chests = {}) {
        std::vector<unsigned char> rec(32 + 11 * tasks.size(), 0);
        const int16_t count = static_cast<int16_t>(claimedCount < 0 ? tasks.size() : claimedCount);
        const int16_t chestCount = static_cast<int16_t>(chests.size());
        std::memcpy(&rec[4], &count, 2);
        std::memcpy(&rec[6], &chestCount, 2);
        for (size_t i = 0; i < chests.size(); ++i) rec[8 + i] = chests[i];
        for (size_t i = 0; i < tasks.size(); ++i) {
            unsigned char* e = &rec[32 + 11 * i];
            std::memcpy(e, &tasks[i].id, 2);
            e[6] = tasks[i].kind;
            e[7] = tasks[i].step;
            e[8] = tasks[i].finished;
            e[9] = tasks[i].collected;
        }
        head(rec, 1065);
        return rec;
    }
    void sendTasks(const std::vector<unsigned char>& rec) {
        hub->GetTaskInfoCtrl()->do_MSG_RESP_TASKINFO(rec.data(), static_cast<int>(rec.size()));  // posts 2609
    }
    void setShield(int seconds) {
        std::vector<unsigned char> rec(8 + 12, 0);
        const int32_t count = 1, type = 1, value = 0;
        std::memcpy(&rec[4], &count, 4);
        std::memcpy(&rec[8], &type, 4);
        std::memcpy(&rec[12], &seconds, 4);
        std::memcpy(&rec[16], &value, 4);
        head(rec, 1225);
        hub->do_MSG_RESP_TIMEQUEUE(rec.data(), static_cast<int>(rec.size()));
    }
    // The head: length, then id.
    static void head(std::vector<unsigned char>& rec, int id) {
        const uint16_t length = static_cast<uint16_t>(rec.size()), msg = static_cast<uint16_t>(id);
        std::memcpy(&rec[0], &length, 2);
        std::memcpy(&rec[2], &msg, 2);
    }
    static void post(int id, std::vector<unsigned char> bytes) {
        if (bytes.size() >= 4) head(bytes, id);
        engine::Notifier::get().post(std::to_string(id),
                                     SMessage::createWithData(id, bytes.data(), static_cast<int>(bytes.size())));
    }
    // The shader program of the first drawing or batch node below `node`.
    static engine::ShaderProgram* program(engine::Node* node) {
        if (dynamic_cast<engine::TextureDrawing*>(node) || dynamic_cast<engine::SpriteBatchNode*>(node))
            return node->getShaderProgram();
        for (engine::Node* c : node->getChildren())
            if (engine::ShaderProgram* p = program(c)) return p;
        return nullptr;
    }

    PlayerInfoCtrl* hub = nullptr;
};

}  // namespace

TEST_F(MainHudStatusTest, ObserversLiveFromStageEntryToExit) {
    engine::Notifier& n = engine::Notifier::get();
    for (int i = 0; i < MainUICtrl::kStatusObservedCount; ++i)
        EXPECT_TRUE(n.isObserving(hud, std::to_string(MainUICtrl::kStatusObserved[i]))) << MainUICtrl::kStatusObserved[i];
    setShield(30);
    hud->updateShieldTime();
    EXPECT_TRUE(hud->isShieldCountingDown());

    hud->retain();
    hud->removeFromParentAndCleanup(false);
    for (int i = 0; i < MainUICtrl::kStatusObservedCount; ++i)
        EXPECT_FALSE(n.isObserving(hud, std::to_string(MainUICtrl::kStatusObserved[i])));
    EXPECT_FALSE(hud->isShieldCountingDown());
    // A record posted meanwhile changes nothing on the HUD.
    const std::string before = text(child("103/16", 1));
    setResources(777, 1, 5, 10);
    EXPECT_EQ(text(child("103/16", 1)), before);

    scene->addChild(hud);
    hud->release();
    for (int i = 0; i < MainUICtrl::kStatusObservedCount; ++i)
        EXPECT_TRUE(n.isObserving(hud, std::to_string(MainUICtrl::kStatusObserved[i])));
    EXPECT_EQ(hud->getUIMode(), 0);
}

TEST_F(MainHudStatusTest, CreditsChangeRunsTheIconAndSpFollowsTheKnownLevel) {
    setResources(100, 3, 20, 50);
    engine::Node* credits = child("103/16", 1);
    engine::Node* icon = child("103/16", 2);
    ASSERT_NE(credits, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(text(credits), "100");
    EXPECT_EQ(icon->numberOfRunningActions(), 1);
    icon->stopAllActions();
    auto* bar = dynamic_cast<SProgressBar*>(control("101/16/2"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getValue(), 20);
    EXPECT_EQ(text(control("101/16/1")), "20/50");
    EXPECT_EQ(hud->getKnownLevel(), 3);

    // Unchanged credits: neither the text nor the icon moves.
    dynamic_cast<engine::LabelTTF*>(credits)->setString("marker");
    setResources(100, 3, 25, 50);
    EXPECT_EQ(text(credits), "marker");
    EXPECT_EQ(icon->numberOfRunningActions(), 0);
    EXPECT_EQ(text(control("101/16/1")), "25/50");

    // The icon's scale steps take 4 s in all and end at 0.3.
    setResources(250, 3, 25, 50);
    EXPECT_EQ(text(credits), "250");
    EXPECT_EQ(icon->numberOfRunningActions(), 1);
    for (int i = 0; i < 4 * 60 + 10; ++i) frame();
    EXPECT_EQ(icon->numberOfRunningActions(), 0);
    EXPECT_FLOAT_EQ(icon->getScale(), 0.3f);

    // A new level waits for the level-up animation: SP stays as shown.
    setResources(250, 4, 40, 60);
    EXPECT_EQ(text(control("101/16/1")), "25/50");
    EXPECT_EQ(bar->getValue(), 25);
    EXPECT_EQ(hud->getKnownLevel(), 3);
}

TEST_F(MainHudStatusTest, QuestBadgeChestsAndFirstTopUp) {
    hub->getPlayerRoleInfo()->guide = 20;
    engine::Node* label = child("103/17", 1);
    engine::Node* dot = child("103/17", 2);
    engine::Node* mark = child("103/17", 3);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(dot, nullptr);
    ASSERT_NE(mark, nullptr);
    // Every chest taken, so only tasks count.
    const std::vector<uint8_t> allChests = {0, 1, 2};
    // Two claimable side tasks, a claimable daily one (not counted).
    sendTasks(taskRecord({{10, 1, 0, 1, 0}, {11, 1, 0, 1, 0}, {12, 2, 0, 1, 0}, {13, 1, 0, 1, 1}}, -1, allChests));
    EXPECT_EQ(text(label), "2");
    EXPECT_TRUE(label->isVisible() && dot->isVisible() && mark->isVisible());

    sendTasks(taskRecord({{10, 1, 0, 1, 1}}, -1, allChests));
    EXPECT_FALSE(label->isVisible() || dot->isVisible() || mark->isVisible());

    // Back to one: the badge and its number show again.
    sendTasks(taskRecord({{10, 1, 0, 1, 0}}, -1, allChests));
    EXPECT_EQ(text(label), "1");
    EXPECT_TRUE(label->isVisible() && dot->isVisible());

    // An unfinished main task keeps the mark without a count.
    sendTasks(taskRecord({{20, 0, 0, 0, 0}}, -1, allChests));
    EXPECT_FALSE(label->isVisible() || dot->isVisible());
    EXPECT_TRUE(mark->isVisible());

    // Chest 0 not taken and 20 points needed: with no points it is not due.
    sendTasks(taskRecord({}, -1, {1, 2}));
    EXPECT_FALSE(label->isVisible());

    // The first top-up task shows its button, opens its dialog once and
    // moves the event button: below it to the layout's own place, else into
    // the top-up button's place.
    engine::Node* punch = control("101/18");
    engine::Node* event = control("101/19");
    const engine::Vec2 punchSpot(120.f, -290.f), eventSpot(120.f, -380.f);
    EXPECT_EQ(punch->getPosition(), punchSpot);
    const int taps = hud->lastHudTap().count;
    sendTasks(taskRecord({{539, 1, 0, 1, 0}}, -1, allChests));
    EXPECT_TRUE(punch->isVisible());
    EXPECT_TRUE(event->isVisible());
    EXPECT_EQ(event->getPosition(), eventSpot);
    EXPECT_EQ(hud->lastHudTap().count, taps + 1);
    EXPECT_EQ(hud->lastHudTap().handler, "OnFirstPunchClick");
    sendTasks(taskRecord({{539, 1, 0, 1, 0}}, -1, allChests));
    EXPECT_EQ(hud->lastHudTap().count, taps + 1);
    // Early in the tutorial it stays hidden; a collected one hides it.
    hub->getPlayerRoleInfo()->guide = 5;
    hud->updateTaskInfo(nullptr);
    EXPECT_FALSE(punch->isVisible());
    EXPECT_EQ(event->getPosition(), punchSpot);
    hub->getPlayerRoleInfo()->guide = 20;
    sendTasks(taskRecord({{539, 1, 0, 1, 1}}, -1, allChests));
    EXPECT_FALSE(punch->isVisible());

    // The task screens' hook reaches the HUD and keeps its count.
    TaskUI_ResetHudCalls();
    sendTasks(taskRecord({{10, 1, 0, 1, 0}, {11, 1, 0, 1, 0}}, -1, allChests));
    engine::Log::clear();
    TaskUI_UpdateHudTaskInfo();
    EXPECT_EQ(TaskUI_GetHudCallCount(kTaskUIHudTaskInfo), 1);
    EXPECT_TRUE(engine::Log::contains("updateTaskInfo"));
}

TEST_F(MainHudStatusTest, TaskRecordClaimingMoreThanItHoldsIsBounded) {
    // 300 tasks claimed, one held; chest count beyond its array.
    std::vector<unsigned char> rec = taskRecord({{10, 1, 0, 1, 0}}, 300, {0, 1, 2});
    const int16_t chests = 500;
    std::memcpy(&rec[6], &chests, 2);
    sendTasks(rec);
    EXPECT_EQ(text(child("103/17", 1)), "1");
    // A record shorter than its head is dropped.
    std::vector<unsigned char> shortRec(20, 0xFF);
    sendTasks(shortRec);
    EXPECT_EQ(text(child("103/17", 1)), "1");
}

TEST_F(MainHudStatusTest, QueueTextAndLimit) {
    SScale9Button* queue = dynamic_cast<SScale9Button*>(control("101/15/15"));
    ASSERT_NE(queue, nullptr);
    engine::Node* add = queue->getChildByTag(3);
    ASSERT_NE(add, nullptr);
    setResources(0, 1, 0, 10, 2);
    hub->SendClientMessage(2604);
    EXPECT_EQ(text(queue->getChildByTag(1)), "2/2");
    EXPECT_TRUE(queue->isEnabled());
    engine::ShaderProgram* normal = program(add);

    // The limit is MaxBuildQueueNum - 1 = 5.
    setResources(0, 1, 0, 10, 5);
    hub->SendClientMessage(2604);
    EXPECT_EQ(text(queue->getChildByTag(1)), "5/5");
    EXPECT_FALSE(queue->isEnabled());
    EXPECT_NE(program(add), normal);

    setResources(0, 1, 0, 10, 3);
    hub->SendClientMessage(2603);
    EXPECT_TRUE(queue->isEnabled());
    EXPECT_EQ(program(add), normal);
}

TEST_F(MainHudStatusTest, ShieldCountsDownAndHidesAtZero) {
    for (int mode : {0, 1}) {
        hud->setUIMode(0);
        engine::Node* group = control("204");
        engine::Node* label = control("204/2/1");
        ASSERT_NE(group, nullptr);
        ASSERT_NE(label, nullptr);
        group->setVisible(false);
        setShield(3);
        hud->updateQueueString(nullptr);
        EXPECT_TRUE(group->isVisible());
        EXPECT_EQ(text(label), ZurEvadi::GetTimeFormat(3));
        hud->setUIMode(mode);
        for (int i = 0; i < 61; ++i) frame();  // the clock follows the frames
        EXPECT_EQ(text(label), ZurEvadi::GetTimeFormat(2)) << mode;
        for (int i = 0; i < 3 * 60; ++i) frame();
        EXPECT_FALSE(group->isVisible()) << mode;
        EXPECT_EQ(text(label), ZurEvadi::GetTimeFormat(0)) << mode;
        EXPECT_FALSE(hud->isShieldCountingDown()) << mode;
    }
    // In mode 1 a running shield does not show the group.
    hud->setUIMode(1);
    control("204")->setVisible(false);
    setShield(10);
    hud->updateShieldTime();
    EXPECT_FALSE(control("204")->isVisible());
    EXPECT_EQ(text(control("204/2/1")), ZurEvadi::GetTimeFormat(10));
}

TEST_F(MainHudStatusTest, AllianceResultsPaymentToastAndShortRecords) {
    probeType(55);
    hud->showDialog(55);
    for (int i = 0; i < 10; ++i) frame();
    ASSERT_EQ(hud->getCurrentDialogID(), 55u);
    std::vector<unsigned char> rec(16, 0);
    const int32_t left = 3;
    std::memcpy(&rec[12], &left, 4);
    post(1568, rec);
    EXPECT_EQ(Alert::getInstance()->getText(), "Alliance left");
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(hud->getCurrentDialogID(), 0u);

    const struct {
        int32_t result;
        const char* toast;
    } kResults[] = {{0, "Alliance request sent"}, {2, "Alliance is full"}, {1, "Alliance left"}};
    for (const auto& r : kResults) {
        std::memcpy(&rec[12], &r.result, 4);
        post(1568, rec);
        EXPECT_EQ(Alert::getInstance()->getText(), r.toast) << r.result;
    }
    // Too short for the result: dropped with a log line.
    engine::Log::clear();
    post(1568, std::vector<unsigned char>(12, 0));
    EXPECT_TRUE(engine::Log::contains("MainUICtrl::onRespOperateConsortiabro() short record"));

    std::vector<unsigned char> paid(8, 0);
    const int32_t amount = 1200;
    std::memcpy(&paid[4], &amount, 4);
    post(1910, paid);
    EXPECT_EQ(Alert::getInstance()->getText(), "You received 1200 credits");
    engine::Log::clear();
    post(1910, std::vector<unsigned char>(6, 0));
    EXPECT_TRUE(engine::Log::contains("MainUICtrl::onRespPaymentSucceed() short record"));
    EXPECT_EQ(Alert::getInstance()->getText(), "You received 1200 credits");
}

TEST_F(MainHudStatusTest, NewMailAsksForTheUnreadCountAndTheBadgeFollowsIt) {
    engine::Node* count = child("101/17", 1);
    engine::Node* dot = child("101/17", 2);
    ASSERT_NE(count, nullptr);
    hud->updateNoReadEmailTip(nullptr);
    EXPECT_EQ(text(count), "0");
    EXPECT_FALSE(dot->isVisible());
    // The new-mail record posts 2606, which the badge observes.
    dynamic_cast<engine::LabelTTF*>(count)->setString("marker");
    engine::AudioRecorder::get().clearCalls();
    post(1622, std::vector<unsigned char>(4, 0));
    EXPECT_EQ(text(count), "0");
}
