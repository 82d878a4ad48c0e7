/*
 * Lists the Facebook friends who can be invited. onShow asks the platform for them and puts up a
 * wait box; the answer arrives as notification 2649, and onRevFBFriendsNotInGame rebuilds the rows
 * from the map held by FriendInfoCtrl. The observer follows onEnter and onExit, not showing and
 * hiding, so it stays registered as long as the page is on stage. The hint depends on both the
 * stored login type and the row count.
 */
#include "UI/Friend/FriendFaceBookPage.h"

#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/PlatformImpl.h"
#include "UI/Friend/FriendFaceBookItem.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Prefs.h"

namespace {
// The same id in two forms, text for the notifier and a number for the wait box, so the two must
// change together.
constexpr const char* kReplaced = "2649";
constexpr int kReplacedId = 2649;
}  // namespace

engine::Node* FriendFaceBookPageFactory::createControl(int priority, AttributeMap&) {
    return FriendFaceBookPage::create(priority);
}

FriendFaceBookPage* FriendFaceBookPage::create(int priority) {
    FriendFaceBookPage* page = new FriendFaceBookPage(priority);
    page->autorelease();
    return page;
}

FriendFaceBookPage::FriendFaceBookPage(int priority) : FriendPageBase(kLayout, priority) {
    // One sample row, laid out once, gives every row its size.
    if (FriendFaceBookItem* sample = FriendFaceBookItem::create()) {
        sample->setTag(FriendFaceBookItem::kSampleTag);
        // Only the size is kept from the sample, which is autoreleased. If its layout fails,
        // m_rowSize stays as default constructed and every row gets that.
        if (sample->initLayout() && sample->getLayoutRoot()) m_rowSize = sample->getLayoutRoot()->getContentSize();
    }
}

FriendFaceBookPage::~FriendFaceBookPage() {
    engine::Notifier::get().removeObserver(this, kReplaced);
}

bool FriendFaceBookPage::initLayout() {
    if (!FriendPageBase::initLayout()) return false;
    if (FindControl(&m_list, "3") == nullptr)
        engine::Log::assertFailed("no control \"3\"", __FILE__, "initLayout", __LINE__);
    FindControl(&m_hint, "4");
    // No row exists yet at this point, so the hint, if the layout has one, starts out visible.
    showHintIfEmpty();
    return true;
}

void FriendFaceBookPage::onEnter() {
    FriendPageBase::onEnter();
    engine::Notifier& n = engine::Notifier::get();
    // Entering the stage again must not register the page twice, or one answer would rebuild the
    // list twice.
    n.removeObserver(this, kReplaced);
    n.addObserver(this, ENGINE_NOTIFY(FriendFaceBookPage::onRevFBFriendsNotInGame), kReplaced);
}

void FriendFaceBookPage::onExit() {
    engine::Notifier::get().removeObserver(this, kReplaced);
    FriendPageBase::onExit();
}

void FriendFaceBookPage::onShow() {
    FriendPageBase::onShow();
    // With no stored login type the default kNoLogin applies, which leads to the toast and the
    // sign-in hint.
    if (engine::Prefs::get().getInt("LoginType", kNoLogin) == kFacebookLogin) {
        if (PlatformImpl* platform = PlatformImpl::getInstance()) platform->getFaceBookFriends(false);
        SWaitBox::show(kReplacedId, kWaitSeconds);
        if (m_hint) m_hint->setVisible(false);  // until the host answers
    } else {
        Alert::getInstance()->show(CCLocalizedString("FriendFaceBookPage0", "FriendFaceBookPage0"),
                                   kToastSeconds);
        // The login type may have changed since initLayout, so the hint's text is chosen again
        // here.
        showHintIfEmpty();
    }
}

void FriendFaceBookPage::showHintIfEmpty() {
    if (m_hint == nullptr) return;
    const bool facebook = engine::Prefs::get().getInt("LoginType", kNoLogin) == kFacebookLogin;
    const char* key = facebook ? "FriendFaceBookPage2" : "FriendFaceBookPage1";
    m_hint->setString(CCLocalizedString(key, key));
    m_hint->setVisible(m_list == nullptr || m_list->count() == 0);
}

void FriendFaceBookPage::onRevFBFriendsNotInGame(engine::Object*) {
    // The count only: friends' ids and names stay out of the log.
    engine::Log::print("FriendFaceBookPage::onRevFBFriendsNotInGame() %d friends",
                       static_cast<int>(PlayerInfoCtrl::sharePlayerInfoCtrl()
                                            ->GetFriendInfoCtrl()
                                            ->GetFBFriendsNotInGame()
                                            .size()));
    updateFriendList();
}

void FriendFaceBookPage::updateFriendList() {
    if (m_list == nullptr) return;
    // The old rows go before the map is tested, so an empty answer also clears what an earlier one
    // listed.
    m_list->removeAllButton();
    const FriendInfoCtrl::FBFriendMap& friends =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl()->GetFBFriendsNotInGame();
    if (friends.empty()) {
        showHintIfEmpty();
        return;
    }
    // Rows are created and added first and filled in a second pass. The pointers here hold no
    // reference of their own and serve only within this call.
    std::vector<FriendFaceBookItem*> rows;
    for (size_t i = 0; i < friends.size(); ++i) {
        FriendFaceBookItem* row = FriendFaceBookItem::create();
        if (row == nullptr) continue;
        row->setContentSize(m_rowSize);
        row->setListInfo(engine::Size2(static_cast<float>(m_list->getWidth()),
                                       static_cast<float>(m_list->getHeight())),
                         m_list->getDirectory() == 0, true);
        // The index comes from the list's count, not from i, so a row that could not be created
        // leaves no gap.
        row->setIndex(m_list->count());
        m_list->addButton(row, true, nullptr, nullptr, -1);
        row->updatePos();
        rows.push_back(row);
    }
    size_t i = 0;
    for (const auto& entry : friends) {
        // Skipped creations leave fewer rows than friends: with 5 friends and 4 rows, the first 4
        // in map order are shown and the last is left out.
        if (i >= rows.size()) break;
        rows[i]->setFBFriendInfo(&entry.second);
        rows[i]->setDataDirty(true);
        ++i;
    }
    // onShow may have hidden the hint while waiting, so its state is settled again from the new
    // row count.
    showHintIfEmpty();
}
