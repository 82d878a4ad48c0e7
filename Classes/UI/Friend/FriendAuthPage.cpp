/*
 * Shows the stored friend requests as a list, with the friend count and an empty hint beside it.
 * onShow builds the rows and then observes 1619, whose notification runs the same
 * updateFriendList; onHide stops that. An answered row calls back into removeSearchItem, which
 * takes out that one row without a rebuild.
 */
#include "UI/Friend/FriendAuthPage.h"

#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "UI/Friend/FriendAuthItem.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"

namespace {
constexpr const char* kRequest = "1619";

// The caller passes its own line so that the report points at the lookup that failed, not at this
// helper.
void missing(const char* path, int line) {
    engine::Log::assertFailed(std::string("no control \"") + path + "\"", __FILE__, "initLayout", line);
}
}  // namespace

engine::Node* FriendAuthPageFactory::createControl(int priority, AttributeMap&) {
    return FriendAuthPage::create(priority);
}

FriendAuthPage* FriendAuthPage::create(int priority) {
    FriendAuthPage* page = new FriendAuthPage(priority);
    page->autorelease();
    return page;
}

FriendAuthPage::FriendAuthPage(int priority) : FriendPageBase(kLayout, priority) {}

FriendAuthPage::~FriendAuthPage() {
    // Covers a page destroyed without onHide, which would leave the notifier with a dangling
    // observer.
    engine::Notifier::get().removeObserver(this, kRequest);
}

bool FriendAuthPage::initLayout() {
    if (!FriendPageBase::initLayout()) return false;
    if (FindControl(&m_list, "3") == nullptr) missing("3", __LINE__);
    if (FindControl(&m_count, "5/1/3") == nullptr) missing("5/1/3", __LINE__);
    // A missing hint is not reported; the later uses test the pointer instead.
    FindControl(&m_hint, "6");
    return true;
}

void FriendAuthPage::onShow() {
    FriendPageBase::onShow();
    updateFriendList(nullptr);
    engine::Notifier& n = engine::Notifier::get();
    // Removing first keeps a single registration when the page is shown twice without being hidden
    // between.
    n.removeObserver(this, kRequest);
    n.addObserver(this, ENGINE_NOTIFY(FriendAuthPage::updateFriendList), kRequest);
}

void FriendAuthPage::onHide() {
    engine::Notifier::get().removeObserver(this, kRequest);
    FriendPageBase::onHide();
}

void FriendAuthPage::onEnter() {
    FriendPageBase::onEnter();
}

void FriendAuthPage::onExit() {
    FriendPageBase::onExit();
}

engine::Size2 FriendAuthPage::rowSize() {
    engine::Size2 size;
    if (FriendAuthItem* sample = FriendAuthItem::create()) {
        // The tag makes updateData return at once, so the sample asks for no profile. If its
        // layout fails, the returned size stays as default constructed.
        sample->setTag(FriendAuthItem::kSampleTag);
        if (sample->initLayout() && sample->getLayoutRoot()) size = sample->getLayoutRoot()->getContentSize();
    }
    return size;
}

void FriendAuthPage::updateFriendList(engine::Object*) {
    FriendInfoCtrl* friends = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl();
    if (m_list) {
        const engine::Size2 size = rowSize();
        m_list->removeAllButton();
        for (const MSG_RESP_ADDFRIENDAUTH& record : friends->GetAllAuthInfo()) {
            FriendAuthItem* row = FriendAuthItem::create();
            if (row == nullptr) continue;
            row->setContentSize(size);
            row->setUserInfo(this, &record);
            // The count is read before the row is added, so the first row gets 0 and the second 1.
            row->setIndex(m_list->count());
            m_list->addButton(row, true, nullptr, nullptr, -1);
        }
    }
    if (m_count)
        m_count->setString(ZurEvadi::stringWithFormat(CCLocalizedString("%d/%d", "%d/%d"),
                                                      friends->GetAllFriendCount(), kMaxFriends));
    // A layout without the list counts as empty, so the hint shows.
    if (m_hint) m_hint->setVisible(m_list == nullptr || m_list->count() == 0);
}

void FriendAuthPage::removeSearchItem(FriendAuthItem* row) {
    if (m_list == nullptr || row == nullptr) return;
    // Taking row 1 out of four leaves the indexes 0, 2 and 3, which the loop below turns into 0, 1
    // and 2.
    m_list->removeButton(row, true);
    // The others take the indexes 0 to n-1 in list order.
    for (int i = 0; i < m_list->count(); ++i)
        if (SScale9Button* button = m_list->GetButtonAtIndex(i)) button->setIndex(i);
    m_list->updateAllButtonPos();
    if (m_hint) m_hint->setVisible(m_list->count() == 0);
}
