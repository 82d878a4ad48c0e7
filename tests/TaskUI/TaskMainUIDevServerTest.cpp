// A quest claim against the devserver playing the game server: 1066 with the
// task id, the 1067 answer in the daily award box, the task list asked again
// (1064) and the list refreshed from the 1065 answer only once the box closed.
#include <chrono>
#include <functional>
#include <thread>

#include "Common/Controls/SScale9ButtonList.h"
#include "DevServer.h"
#include "support/GameServerSession.h"
#include "TaskUI/QuestTestSupport.h"
#include "UI/Dialog/Events/DailyAwardBox.h"
#include "UI/TaskUI/DailyTaskPage.h"
#include "UI/TaskUI/QuestListItem.h"
#include "UI/TaskUI/TaskMainUI.h"
#include "engine/Notifier.h"

using questtest::entryOf;
using questtest::QuestTest;
using questtest::Task;

namespace {
// Plays a quest claim from the tap on the row to the refreshed list, with the test itself sending
// the server's answers. Records travel through the session, the controllers store them, and the
// dialog shows them; the helpers read what the server got and which rows are listed. The
// controllers must observe their records before the session connects.
class TaskDialogServerTest : public QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        // The point value is static and outlives a test, so it is reset here.
        DailyTaskPage::setStaticPoint(-1);
        scene->addChild(net);
        hub->initMesageFunc();  // the controllers observe their records, as after start-up
        ASSERT_TRUE(session.connect(net));
    }
    void TearDown() override {
        session.disconnect();
        net->removeFromParentAndCleanup(true);
        session.stopServers();
        QuestTest::TearDown();
    }
    static bool stepUntil(const std::function<bool()>& done, int ms = testsupport::kAnswerWaitMs) {
        return testsupport::GameServerSession::stepUntil(done, ms);
    }
    std::vector<devserver::Record> got(int id) const { return session.got(id); }
    static int32_t i32At(const std::vector<uint8_t>& bytes, size_t offset) {
        int32_t v = 0;
        // A record that is too short yields 0, the same as a real zero, so callers check the size
        // as well.
        if (offset + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + offset, 4);
        return v;
    }
    std::vector<int> rowIds(TaskMainUI* ui) const {
        std::vector<int> ids;
        for (SScale9Button* b : ui->getQuestList()->getButtons())
            if (auto* row = dynamic_cast<QuestListItem*>(b)) ids.push_back(row->getTaskId());
        return ids;
    }

    testsupport::GameServerSession session;
    devserver::DevServer& login = session.login;
    devserver::DevServer& server = session.server;
};

}  // namespace

TEST_F(TaskDialogServerTest, ClaimThenAwardBoxThenRefreshAfterItCloses) {
    setResources(100, 100, 100);
    setTasks({{201, 0, 0, 0, 1}});
    TaskUI_Show(2, true);
    auto* ui = dynamic_cast<TaskMainUI*>(hud->getCurrentDialog());
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(stepUntil([&] { return ui->getQuestList()->count() == 1; }));
    ASSERT_TRUE(stepUntil([&] { return got(1064).size() == 1; }));  // asked when the dialog entered
    auto* row = dynamic_cast<QuestListItem*>(ui->getQuestList()->GetButtonAtIndex(0));
    ASSERT_NE(row, nullptr);
    frames(2);

    ASSERT_TRUE(layouttouch::tap(row->getLayoutRoot(), "4"));
    ASSERT_TRUE(stepUntil([&] { return got(1066).size() == 1; }));
    const devserver::Record claim = got(1066)[0];
    // 4 bytes of header and two 32-bit values. Without this check the zero expected at byte 8
    // could come from a short record.
    EXPECT_EQ(claim.bytes.size(), 12u);
    EXPECT_EQ(i32At(claim.bytes, 4), 201);
    EXPECT_EQ(i32At(claim.bytes, 8), 0);

    // 1067: He3 300, metal 500, one item.
    std::vector<uint8_t> gain(56, 0);
    const int32_t he3 = 300, metal = 500, count = 1, props = 901, num = 2;
    std::memcpy(gain.data() + 16, &he3, 4);
    std::memcpy(gain.data() + 20, &metal, 4);
    std::memcpy(gain.data() + 44, &count, 4);
    std::memcpy(gain.data() + 48, &props, 4);
    std::memcpy(gain.data() + 52, &num, 4);
    ASSERT_TRUE(server.sendRecord(1067, gain));
    ASSERT_TRUE(stepUntil([] { return DailyAwardBox::getOpenBox() != nullptr; }));
    DailyAwardBox* box = DailyAwardBox::getOpenBox();
    // The box has metal in slot 0 and He3 in slot 1, the reverse of their order in the record.
    EXPECT_EQ(box->getAmount(0), 500);
    EXPECT_EQ(box->getAmount(1), 300);
    EXPECT_EQ(box->getItemCount(), 1);
    ASSERT_TRUE(stepUntil([&] { return got(1064).size() == 2; }));  // asked again

    // 1065 with the next quest: stored, but the list waits for the box.
    MSG_RESP_TASKINFO record;
    std::memset(&record, 0, sizeof(record));
    record.taskCount = 1;
    record.tasks[0] = entryOf({210, 0, 0});
    // sendRecord takes the payload alone, so the struct's first 4 bytes are left out.
    std::vector<uint8_t> payload(reinterpret_cast<const uint8_t*>(&record) + 4,
                                 reinterpret_cast<const uint8_t*>(&record) + sizeof(record));
    ASSERT_TRUE(server.sendRecord(1065, payload));
    // Waits until the new quest is stored; otherwise the unchanged list below would prove nothing.
    ASSERT_TRUE(stepUntil([&] { return hub->getPlayerTaskInfo()->tasks[0].taskId == 210; }));
    // Gives a refresh that ignores the open box time to show itself.
    stepSeconds(1.f);
    EXPECT_EQ(rowIds(ui), std::vector<int>{201});
    box->closeDialog();
    ASSERT_TRUE(stepUntil([&] { return rowIds(ui) == std::vector<int>{210}; }));
}
