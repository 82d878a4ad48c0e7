/*
 * Requests one alliance's public record, draws it in a pop-up and lets the player join from there.
 * show() stores the wanted id and makes the single box visible; onShow() sends the request and
 * starts observing, and onProclaim() copies a matching answer into m_proclaim. fill() draws from
 * that copy, and onJoin() and onJoinAnswer() choose their path by its joinType. Hiding keeps the
 * box for the next show, while releaseInstance() and a language change take it off the root view,
 * so that the next show builds a new one.
 */
#include "UI/MsgBox/SCorpsInfoBox.h"

#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Alliance/SCorpsJoinBox.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {
SCorpsInfoBox* s_box = nullptr;

// Least message lengths that recordOf() lets through. They equal the struct sizes, so the memcpy
// calls in the handlers stay within the length checked.
constexpr int kJoinRecordSize = static_cast<int>(sizeof(MSG_RESP_JOINCONSORTIA));
constexpr int kProclaimRecordSize = static_cast<int>(sizeof(MSG_RESP_CONSORTIAPROCLAIM));

// A fixed-width text field, read no further than its width.
std::string fieldText(const char* field, size_t width) {
    // A field filled to its last byte has no terminating null. strnlen() then returns width, and
    // the string takes exactly that many bytes.
    return std::string(field, strnlen(field, width));
}

void toast(const char* key) {
    Alert::getInstance()->show(CCLocalizedString(key, key), SCorpsInfoBox::kToastSeconds);
}

// Returns the message's own buffer, or null after logging when the object is null, is no SMessage,
// has no data or is shorter than need. A longer message passes. Callers copy the record out and do
// not keep the pointer.
const char* recordOf(engine::Object* object, int need, const char* where) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    const int length = msg ? msg->GetMsgLength() : 0;
    if (!msg || !msg->getMsgData() || length < need) {
        engine::Log::print("%s record of %d bytes, %d needed: ignored", where, length, need);
        return nullptr;
    }
    return msg->getMsgData();
}
}  // namespace

SCorpsInfoBox::SCorpsInfoBox() : SFileNode(kLayout, kPriority) {
    // Cleared as a whole first, so that the head holds zeros wherever the two lines below set
    // nothing.
    std::memset(&m_flagMember, 0, sizeof(m_flagMember));
    m_flagMember.usSize = 766;
    m_flagMember.usType = 1651;
}

// Drops all three observers, whether or not onHide() ran before. s_box is cleared only if it still
// points here: the other ways out empty it earlier, and a later show() may already have put a new
// box there.
SCorpsInfoBox::~SCorpsInfoBox() {
    engine::Notifier::get().removeObserver(this, "2647");
    engine::Notifier::get().removeObserver(this, "1553");
    engine::Notifier::get().removeObserver(this, "1567");
    if (s_box == this) s_box = nullptr;
}

SCorpsInfoBox* SCorpsInfoBox::getInstance() {
    return s_box;
}

void SCorpsInfoBox::show(int64_t consortiaId) {
    if (!s_box) {
        SCorpsInfoBox* box = new SCorpsInfoBox();
        s_box = box;
        engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SCorpsInfoBox::onLanguageChange), "2647");
        const engine::Size2 win = engine::Stage::get().winSize();
        box->setPosition(win.width / 2, win.height / 2);
        MainViewCtrl::shareMainViewCtrl()->addChild(box, kZOrder);
        box->release();  // the root view holds it
    }
    // The id goes in before the box becomes visible, because onShow() sends m_consortiaId.
    s_box->setInfo(consortiaId);
    s_box->setVisible(true);
}

void SCorpsInfoBox::hide() {
    if (s_box) s_box->setVisible(false);
}

// Empties s_box before the removal, so getInstance() finds no box that is being torn down. The
// removal may delete the box, so nothing touches it afterwards.
void SCorpsInfoBox::releaseInstance() {
    if (!s_box) return;
    SCorpsInfoBox* box = s_box;
    s_box = nullptr;
    if (box->getParent()) box->removeFromParentAndCleanup(true);
}

// Fails only when the base class cannot load the layout. A missing control is merely logged and
// the result stays true, which is why later code tests the control pointers before using them.
bool SCorpsInfoBox::initLayout() {
    if (!SFileNode::initLayout()) {
        engine::Log::print("SCorpsInfoBox::initLayout() %s did not load", getXmlFilePath().c_str());
        return false;
    }
    m_frame = dynamic_cast<SPopupDialog2*>(GetContent());
    if (m_frame) m_frame->setDestroyFun(this, ENGINE_CALLND(SCorpsInfoBox::onFrameClosed), 0);
    FindControl(&m_figure20, "2/2/1");
    FindControl(&m_figure326, "2/2/3");
    if (FindControl(&m_values, "2/2/4")) CacheLabelFormat(m_values);
    FindControl(&m_joinType, "2/2/5");
    FindControl(&m_figure329, "2/2/6");
    for (int i = 0; i < 5; ++i) {
        // The rows are "3/2/1" to "3/6/1": i = 0 gives "3/2/1" and i = 4 gives "3/6/1".
        const std::string path = "3/" + std::to_string(i + 2) + "/1";
        if (FindControl(&m_rows[i], path.c_str())) CacheLabelFormat(m_rows[i]);
    }
    FindControl(&m_proclaimLabel, "3/7");
    if (FindControl(&m_join, "3/9")) m_join->setTapFunc(this, ENGINE_CALLND(SCorpsInfoBox::onJoin), nullptr);
    FindControl(&m_joinBox, "4");
    if (!m_frame || !m_join || !m_joinBox || !m_values || !m_proclaimLabel)
        engine::Log::print("SCorpsInfoBox::initLayout() a control of %s is missing",
                           getXmlFilePath().c_str());
    return true;
}

void SCorpsInfoBox::onShow() {
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIAPROCLAIM(m_consortiaId);
    SWaitBox::show(1553, kWaitSeconds);
    // Removing before adding leaves one registration of each message even if onShow() runs twice
    // with no onHide() between.
    engine::Notifier& center = engine::Notifier::get();
    center.removeObserver(this, "1553");
    center.removeObserver(this, "1567");
    center.addObserver(this, ENGINE_NOTIFY(SCorpsInfoBox::onProclaim), "1553");
    center.addObserver(this, ENGINE_NOTIFY(SCorpsInfoBox::onJoinAnswer), "1567");
}

// A hidden box takes no answers. One that arrives late is not drawn, and the next onShow() asks
// again.
void SCorpsInfoBox::onHide() {
    engine::Notifier::get().removeObserver(this, "1553");
    engine::Notifier::get().removeObserver(this, "1567");
}

void SCorpsInfoBox::onClickOut(engine::Node*, void*) {
    setVisible(false);
}

void SCorpsInfoBox::onFrameClosed(engine::Node*, void*) {
    setVisible(false);
}

// An alliance id of -1 marks a player who is in none.
bool SCorpsInfoBox::inAlliance() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->consortiaId != -1;
}

void SCorpsInfoBox::onProclaim(engine::Object* object) {
    const char* data = recordOf(object, kProclaimRecordSize, "SCorpsInfoBox::onProclaim()");
    if (!data) return;
    MSG_RESP_CONSORTIAPROCLAIM record;
    // Copied rather than cast, since a char buffer need not be aligned for the struct. The copy
    // also outlives the message.
    std::memcpy(&record, data, sizeof(record));
    // Answers can arrive for an earlier show: after show(5) and then show(7), the record of 5
    // finds m_consortiaId at 7 and is dropped, leaving m_proclaim as it was.
    if (record.consortiaId != m_consortiaId) {
        engine::Log::print("SCorpsInfoBox::onProclaim() alliance %lld, %lld asked for: ignored",
                           static_cast<long long>(record.consortiaId), static_cast<long long>(m_consortiaId));
        return;
    }
    m_proclaim = record;
    fill();
}

void SCorpsInfoBox::fill() {
    const MSG_RESP_CONSORTIAPROCLAIM& r = m_proclaim;
    if (m_proclaimLabel)
        m_proclaimLabel->setString(fieldText(r.proclaim, MSG_RESP_CONSORTIAPROCLAIM::kProclaimSize));
    UpdateLabelFormat(m_values, static_cast<int>(r.value324), static_cast<int>(r.value325));
    if (m_figure326) m_figure326->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(r.figure326)));
    if (m_joinType) m_joinType->setString(SourceCtrl::shareSourceCtrl()->getJoinType(r.joinType));
    if (m_figure329) m_figure329->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(r.figure329)));
    if (m_figure20)
        m_figure20->setString(ZurEvadi::stringWithFormat("%lld", static_cast<long long>(r.figure20)));
    if (m_frame) m_frame->setTitle(fieldText(r.name, MSG_RESP_CONSORTIAPROCLAIM::kNameSize).c_str());
    // All five rows get the same figure, each through the format of its own label.
    for (engine::LabelTTF* row : m_rows) UpdateLabelFormat(row, static_cast<int>(r.figure365));
    // A player in no alliance can press the button for join types 1 and 2. Type 0, or a player who
    // is already in an alliance, switches it off.
    if (m_join) m_join->Enabled(!inAlliance() && r.joinType != 0);
}

// Tests again what fill() used for the button, because the player's alliance may have changed
// since the record was drawn. The first failed test shows its toast and ends the call, so nothing
// is sent. A join type other than 0, 1 or 2 passes the tests but does nothing.
void SCorpsInfoBox::onJoin(engine::Node* sender, void*) {
    if (!m_join || sender != m_join) return;
    if (inAlliance()) {
        toast("SCorpsText12");
        return;
    }
    if (m_proclaim.joinType == 0) {
        toast("SCorpsText13");
        return;
    }
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getBuildingLevelByID(kJoinBuildingType) ==
        -1) {
        toast("SCorpsText11");
        return;
    }
    if (m_proclaim.joinType == 2) {
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_JOINCONSORTIA(m_proclaim.consortiaId, "");
        SWaitBox::show(1567, kWaitSeconds);
    } else if (m_proclaim.joinType == 1 && m_joinBox) {
        // Type 1 sends no request from here; the embedded box gets the id, name and badge of the
        // alliance on display.
        m_joinBox->show(m_proclaim.consortiaId,
                        fieldText(m_proclaim.name, MSG_RESP_CONSORTIAPROCLAIM::kNameSize).c_str(),
                        m_proclaim.badge);
    }
}

void SCorpsInfoBox::onJoinAnswer(engine::Object* object) {
    const char* data = recordOf(object, kJoinRecordSize, "SCorpsInfoBox::onJoinAnswer()");
    if (!data) return;
    MSG_RESP_JOINCONSORTIA answer;
    std::memcpy(&answer, data, sizeof(answer));
    // Results other than 0, 1 and 2 are passed over without a message. For result 0 the join type
    // of the displayed record decides: type 1 only shows a toast and leaves the box open.
    switch (answer.result) {
        case 0:
            if (m_proclaim.joinType == 1) {
                toast("SCorpsJoinPage1");
            } else {
                // Closing the dialog or hiding the box could drop the last other reference, so the
                // box holds itself until both are done.
                retain();
                MainUICtrl::shareMainUICtrl()->closeDialog();
                setVisible(false);
                release();
            }
            break;
        case 1:
            toast("SCorpsJoinPage2");
            break;
        case 2:
            toast("SCorpsJoinPage3");
            break;
        default:
            break;
    }
}

void SCorpsInfoBox::onLanguageChange(engine::Object*) {
    // With s_box empty the next show() builds a fresh box and loads the layout again. The retain()
    // keeps this object alive through its own removal; release() may delete it, so it has to come
    // last.
    if (s_box == this) s_box = nullptr;
    retain();
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}
