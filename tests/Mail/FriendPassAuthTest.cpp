// The friend request confirmation popup: the requester's portrait and escaped
// name with the request text, accept and close answering 1620 once, dropping
// the request and removing the popup.
#include <string>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/RichTextLabel.h"
#include "Mail/MailTestSupport.h"
#include "UI/Friend/FriendPassAuth.h"
#include "UI/Portrait/Portrait.h"
#include "engine/FrameStore.h"
#include "engine/Sprite.h"

using namespace mailtest;

namespace {

// Bytes 0 to 3 are left untouched and the rest is zeroed, so a short name is followed by zeros. A
// name as long as the field or longer fills it with no terminator.
MSG_RESP_ADDFRIENDAUTH request(int64_t guid, const std::string& name) {
    MSG_RESP_ADDFRIENDAUTH auth;
    std::memset(reinterpret_cast<char*>(&auth) + 4, 0, sizeof(auth) - 4);
    auth.guid = guid;
    auth.headId = 3;
    std::memcpy(auth.name, name.data(), std::min(name.size(), sizeof(auth.name)));
    return auth;
}

class FriendPassAuthTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        engine::Notifier::get().addObserver(&changed, ENGINE_NOTIFY(Counter::onPost), "2660");
    }
    void TearDown() override {
        // The counter is a member of the fixture, so it has to leave the shared notifier before
        // the fixture is destroyed, or a later post would call into a dead object.
        engine::Notifier::get().removeObserver(&changed, "2660");
        MailTest::TearDown();
    }
    // Takes the route of an incoming 1619 message, so the controller's own handler stores the
    // request and GetAllAuthInfo() holds it on return.
    static void pending(int64_t guid, const std::string& name) {
        MSG_RESP_ADDFRIENDAUTH auth = request(guid, name);
        post(1619, &auth, sizeof(auth));
    }
    Counter changed;
};

}  // namespace

TEST_F(FriendPassAuthTest, ShowsThePortraitAndTheEscapedNameBeforeTheRequestText) {
    pending(7, "<b>Ann</b>");
    FriendPassAuth* popup = FriendPassAuth::show(hub->GetFriendInfoCtrl()->GetAllAuthInfo().front());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), hud);
    EXPECT_EQ(popup->getPriority(), FriendPassAuth::kPriority);
    frame();
    auto* text = dynamic_cast<RichTextLabel*>(popup->FindControl("2/2"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), ZurEvadi::stringWithFormat(FriendPassAuth::kMarkup, ZurEvadi::escapeMarkup("<b>Ann</b>"),
                                                            CCLocalizedString("FriendText11", "FriendText11")));
    // The comparison above would also hold if escapeMarkup returned the name unchanged; this one
    // proves that no raw tag is left.
    EXPECT_EQ(text->getString().find("<b>"), std::string::npos);
    auto* portrait = dynamic_cast<engine::Sprite*>(popup->FindControl("2/1"));
    ASSERT_NE(portrait, nullptr);
    // 3 is the headId that request() sets. If the frame store has no such picture, the portrait's
    // frame goes unchecked.
    if (engine::SpriteFrame* frame = engine::FrameStore::get().frameByName(Portrait_GetPortrait(3, false))) {
        EXPECT_EQ(portrait->displayFrame(), frame);
    }
    EXPECT_TRUE(queuedWithId(1620).empty());
}

TEST_F(FriendPassAuthTest, AcceptOrCloseAnswersOnceDropsTheRequestAndRemovesThePopup) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accept" : "close");
        // The first round leaves request 22 behind. Without the clearing, the second round would
        // end with two entries instead of one.
        hub->GetFriendInfoCtrl()->GetAllAuthInfo().clear();
        pending(11, "Asker");
        pending(22, "Other");
        NetCtrl::shareNetCtrl()->clearSendPool();
        // Reset after both requests are posted, so that only posts caused by the answer count.
        changed.posts = 0;
        // The popup gets a fresh record, not the stored entry, so the request to drop has to be
        // found by its contents.
        FriendPassAuth* popup = FriendPassAuth::show(request(11, "Asker"));
        ASSERT_NE(popup, nullptr);
        // The answer takes the popup off its parent; this reference keeps it alive for the
        // getParent() check.
        popup->retain();
        frame();
        const engine::Node* button = accept ? static_cast<engine::Node*>(popup->getAcceptButton())
                                            : static_cast<engine::Node*>(popup->getCloseButton());
        ASSERT_NE(button, nullptr);
        // Measured before the tap, because the button goes away with the popup.
        const engine::Rect2 at = layouttouch::touchRect(button);
        const engine::Vec2 centre(at.getMidX(), at.getMidY());
        ASSERT_TRUE(layouttouch::tapNode(button));
        const auto sent = queuedWithId(1620);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(fieldAt<int64_t>(sent[0], 4), 11);
        // The guid lies at 4 and the answer at 12: 0 accepts, 1 declines.
        EXPECT_EQ(fieldAt<int32_t>(sent[0], 12), accept ? 0 : 1);
        EXPECT_EQ(changed.posts, 1);
        const auto& left = hub->GetFriendInfoCtrl()->GetAllAuthInfo();
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left.front().guid, 22);
        EXPECT_EQ(popup->getParent(), nullptr);
        // A second tap where the button was sends nothing more.
        layouttouch::tapAt(centre, "where the answer was");
        EXPECT_EQ(queuedWithId(1620).size(), 1u);
        popup->release();
        frame();
    }
}
