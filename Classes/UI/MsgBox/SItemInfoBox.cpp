/*
 * Shows one shared box for either a bag item or an amount of a player resource. A static show call
 * goes through open(), which creates the box if needed and makes it visible, then through a fill
 * step (setInfo() for items, fillResource() for resources) and ends in present(), which restarts
 * the frame. The main HUD holds the box, while s_box is a plain pointer that must be cleared
 * whenever the box goes. Closing hides the frame and leaves the box itself visible, so a pair of
 * serial numbers decides whether the end of a closing still belongs to the latest show.
 */
#include "UI/MsgBox/SItemInfoBox.h"

#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {
SItemInfoBox* s_box = nullptr;

std::string text(const char* key) {
    return CCLocalizedString(key, key);
}

// A localised format filled through the checked formatter; the text as it
// stands when it does not fit (the formatter logs it).
template <typename... Args>
std::string format(const char* key, const Args&... args) {
    const std::string pattern = text(key);
    // The extra empty element keeps the array legal when there are no arguments, since C++ has no
    // arrays of length zero. The count handed to the formatter leaves it out.
    const ZurEvadi::FormatArg list[sizeof...(Args) + 1] = {ZurEvadi::makeFormatArg(args)...,
                                                           ZurEvadi::FormatArg()};
    bool ok = false;
    std::string out = ZurEvadi::formatChecked(pattern.c_str(), list, sizeof...(Args), &ok);
    if (!ok) {
        engine::Log::print("SItemInfoBox::format() %s does not fit its arguments", key);
        return pattern;
    }
    return out;
}

// Read again at each show, so the owned amount is the one held when the box opens; nothing here
// refreshes it while the box stays open.
const MSG_RESP_PLAYERRESOURCE& resources() {
    return *PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo();
}
}  // namespace

SItemInfoBox::SItemInfoBox() : SDialogBase(kLayout, kPriority) {
    if (s_box) engine::Log::print("SItemInfoBox::SItemInfoBox() this is an singleton");
}

SItemInfoBox::~SItemInfoBox() {
    engine::Notifier::get().removeObserver(this, "2647");
    // A box that has already been detached from s_box must not clear a pointer that may belong to
    // its successor, hence the comparison.
    if (s_box == this) s_box = nullptr;
}

SItemInfoBox* SItemInfoBox::createInstance() {
    if (s_box) return s_box;
    SItemInfoBox* box = new SItemInfoBox();
    s_box = box;
    box->init();
    MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
    box->release();  // the HUD holds it
    engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SItemInfoBox::onLanguageChange), "2647");
    return box;
}

void SItemInfoBox::afterInit() {
    m_frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot());
    FindControl(&m_name, "2/11");
    FindControl(&m_description, "2/3");
    if (FindControl(&m_icon, "2/2")) m_icon->initLayout();
    if (m_frame) {
        // The frame still closes itself; these only keep a show made while it closes.
        m_frame->setCloseBtnCallback(this, ENGINE_CALLND(SItemInfoBox::onFrameClose));
        m_frame->setDestroyFun(this, ENGINE_CALLND(SItemInfoBox::onFrameClosed), 0);
    }
    if (getLayoutRoot() && (!m_frame || !m_name || !m_description || !m_icon))
        engine::Log::print("SItemInfoBox::afterInit() a control of %s is missing", getLayoutPath().c_str());
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width, win.height);
}

SItemInfoBox* SItemInfoBox::open() {
    SItemInfoBox* box = createInstance();
    AudioPlayer::getInstance()->play(kOpenSound);
    box->setVisible(true);
    return box;
}

void SItemInfoBox::present() {
    // Counted before the frame is looked up, so each show outdates any closing that began earlier;
    // onFrameClosed() relies on this.
    ++m_showSerial;
    if (!m_frame) return;
    // Switching off and on gives a frame that is already visible a real hidden-to-shown change.
    // Without the first call a repeated show would leave its state untouched.
    m_frame->setVisible(false);
    m_frame->setVisible(true);
}

void SItemInfoBox::show(int propsId, int selector, bool showOwned) {
    SItemInfoBox* box = open();
    box->setInfo(propsId, selector, showOwned);
    box->present();
}

void SItemInfoBox::setInfo(int propsId, int selector, bool showOwned) {
    m_propsId = propsId;
    m_selector = selector;
    m_showOwned = showOwned;
    // -1 stands for no props item: fillResource() passes it to reset the stored fields and then
    // fills the controls itself. The fields are therefore set before this return.
    if (propsId == -1) return;
    if (m_icon) m_icon->setInfo(propsId, SIconItem::kTypeProps, selector != 0, 0);
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    if (m_name)
        m_name->setString(BaseXMLReader::GetProps(
            source->FindPropertyMapBySecond(StaticTableSlot::Props, propsId), "Name", ""));
    if (m_description) m_description->setString(source->getItemInfo(propsId));
    if (!showOwned) {
        setNumber(-1, "", "");
        return;
    }
    const Props* bag = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(propsId);
    // An item absent from the bag counts as 0 and still shows the number group; only a negative
    // amount, as passed when showOwned is false, hides it.
    const int owned = bag == nullptr ? 0 : (selector != 0 ? bag->count2 : bag->count1);
    setNumber(owned, "SItemInfoBox_8", "");
}

void SItemInfoBox::setNumber(int amount, const char* key, const std::string& suffix) {
    engine::Node* group = FindControl("2/13");
    if (!group) return;
    if (amount < 0) {
        group->setVisible(false);
        return;
    }
    group->setVisible(true);
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "1", group)) label->setString(format(key, amount, suffix.c_str()));
}

void SItemInfoBox::fillResource(int code, const std::string& name, const std::string& description, int owned,
                                const std::string& suffix) {
    setInfo(-1, 0, true);
    if (m_icon) m_icon->setInfo(code, SIconItem::kTypeResource, false, 0);
    if (m_name) m_name->setString(name);
    if (m_description) m_description->setString(description);
    setNumber(owned, "SItemInfoBox_9", suffix);
}

// A macro because the last parameter is a member name of the resource record, which a plain
// function could not take. For gold it opens the box, uses icon code 2, puts the amount and the
// name into "SItemInfoBox_7" and shows resources().gold as the owned number.
#define SITEMINFOBOX_NAMED(fn, code, key, field)                                                         \
    void SItemInfoBox::fn(int amount) {                                                                  \
        SItemInfoBox* box = open();                                                                      \
        const std::string name = text(key);                                                              \
        box->fillResource(code, name, format("SItemInfoBox_7", amount, name.c_str()), resources().field, \
                          name);                                                                         \
        box->present();                                                                                  \
    }

SITEMINFOBOX_NAMED(showWithGold, 2, "SItemInfoBox_0", gold)
SITEMINFOBOX_NAMED(showWithHe3, 1, "SItemInfoBox_2", helium)
SITEMINFOBOX_NAMED(showWithMetal, 0, "SItemInfoBox_1", metal)
SITEMINFOBOX_NAMED(showWithCredit, 3, "SItemInfoBox_3", credits)
SITEMINFOBOX_NAMED(showWithSP, 10, "SItemInfoBox_13", sp)
#undef SITEMINFOBOX_NAMED

void SItemInfoBox::showWithBadge(int amount) {
    SItemInfoBox* box = open();
    box->fillResource(5, format("SItemInfoBox_5", amount), format("SItemInfoBox_10", amount),
                      resources().badge, text("SItemInfoBox_5"));
    box->present();
}

void SItemInfoBox::showWithHonor(int amount) {
    SItemInfoBox* box = open();
    box->fillResource(6, format("SItemInfoBox_4", amount), format("SItemInfoBox_11", amount),
                      resources().honour, text("SItemInfoBox_4"));
    box->present();
}

void SItemInfoBox::showWithDebris(int amount) {
    SItemInfoBox* box = open();
    box->fillResource(7, text("SItemInfoBox_6"), format("SItemInfoBox_12", amount), resources().gene,
                      text("SItemInfoBox_6"));
    box->present();
}

// Both levels are tested because a closed box keeps its own visible flag and only its frame is
// hidden.
SItemInfoBox* SItemInfoBox::getShown() {
    if (!s_box || !s_box->isVisible()) return nullptr;
    if (s_box->m_frame && !s_box->m_frame->isVisible()) return nullptr;
    return s_box;
}

void SItemInfoBox::close() {
    if (m_frame && m_frame->isOpen())
        onFrameClose(m_frame, nullptr);
    else if (m_frame)
        m_frame->setVisible(false);
}

void SItemInfoBox::onFrameClose(engine::Node*, void*) {
    // Remembers which show this closing belongs to. Say show 1 is closing, so both serials are 1.
    // If nothing follows, onFrameClosed() finds them equal and the frame stays hidden. If a second
    // show arrives first, m_showSerial is 2 against 1, and the frame is made visible again.
    m_closeSerial = m_showSerial;
    if (m_frame) m_frame->RunCloseAcion();
}

void SItemInfoBox::onFrameClosed(engine::Node*, void*) {
    // The end of a closing that a later show superseded: that show stays.
    if (m_closeSerial != m_showSerial && m_frame && !m_frame->isVisible() && isVisible())
        m_frame->setVisible(true);
}

void SItemInfoBox::releaseInstance() {
    if (!s_box) return;
    SItemInfoBox* box = s_box;
    // Cleared before the removal, which may destroy the box, so that the next show builds a new
    // one.
    s_box = nullptr;
    if (box->getParent()) box->removeFromParentAndCleanup(true);
}

void SItemInfoBox::onLanguageChange(engine::Object*) {
    if (s_box == this) s_box = nullptr;
    // The extra reference keeps the object alive through the removal; the release that follows may
    // destroy it, so nothing may touch members after it.
    retain();
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}
