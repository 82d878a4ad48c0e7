/*
 * Runs the detail panel of one technology. The bound SScienceItem supplies the ID, remaining time
 * and resource checks, while the setters write the labels and keep the costs and maximum flag that
 * the buttons use later. The buttons send start, cancel and speed-up requests, the last two after
 * a confirmation box. Closing slides the frame out, then unbinds the item and hides the panel
 * without deleting it, so it can be shown again.
 */
#include "UI/ShipRD/ScienceInfo.h"

#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SButton.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/ShipRD/SScienceItem.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {

const engine::Color3B kYellow{255, 255, 0};
const engine::Color3B kGreen{0, 255, 0};
const engine::Color3B kWhite{255, 255, 255};
const int kStartSound = 39;

// Tests for an instance first, so that a mere panel refresh does not create the guide.
void advanceGuide() {
    if (STaskGuideUI::hasInstance()) STaskGuideUI::getInstance()->showNext(0);
}

}  // namespace

ScienceInfo* ScienceInfo::create() {
    ScienceInfo* info = new ScienceInfo();
    if (!info->init()) {
        info->release();
        return nullptr;
    }
    info->autorelease();
    return info;
}

ScienceInfo::ScienceInfo() : m_path(std::string("xml/UI/Dialog/") + kLayout) {}

ScienceInfo::~ScienceInfo() {
    // The item keeps a plain pointer to this panel, which would dangle if it were not cleared
    // here.
    if (m_item) m_item->removeScienceInfoPtn();
}

// Fails just when Layer::init fails. With a missing layout, frame or content node it logs and
// still returns true, so the panel can exist without its controls; this is why the setters test
// for null.
bool ScienceInfo::init() {
    if (!engine::Layer::init()) return false;
    engine::Node* root = LayoutManager::shareLayoutManager()->LoadFromFile(m_path.c_str(), kPriority);
    if (root == nullptr) {
        engine::Log::print("ScienceInfo::init() no layout %s", m_path.c_str());
        return true;
    }
    addChild(root, 0, root->getTag());
    m_root = dynamic_cast<SPopupDialog*>(root);
    if (m_root == nullptr) {
        engine::Log::print("ScienceInfo::init() %s is not on a pop-up frame", m_path.c_str());
        return true;
    }
    // The panel sits at the window's lower-left corner: its frame opens centred.
    const engine::Size2 win = engine::Stage::get().winSize();
    m_root->centreWindowOn(engine::Vec2(win.width / 2, win.height / 2), win.height);
    if (SButton* close = m_root->getCloseButton())
        close->setTapFunc(this, ENGINE_CALLND(ScienceInfo::onUIClose));
    m_root->FindControl(&m_title, "2/10");
    m_content = root->getChildByTag(2);
    if (m_content == nullptr) {
        engine::Log::print("ScienceInfo::init() no content node 2 in %s", m_path.c_str());
        return true;
    }
    // Looks a control up below the content node and casts it to the pointer's own type. A node of
    // another class is logged and gives null; a missing node gives null without a message.
    auto find = [this](auto** out, const char* path) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(*out)>>;
        engine::Node* node = LayoutManager::GetChildByID(path, m_content);
        *out = dynamic_cast<T*>(node);
        if (node && !*out) engine::Log::print("ScienceInfo::init() %s is not of the class asked for", path);
    };
    find(&m_icon, "2");
    find(&m_nameLabel, "18");
    find(&m_levelLabel, "4");
    find(&m_he3Label, "17");
    find(&m_metalLabel, "16");
    m_timeIcon = LayoutManager::GetChildByID("14", m_content);
    find(&m_timeLabel, "6");
    find(&m_comment, "7");
    find(&m_levelUp, "10");
    find(&m_cancel, "11");
    find(&m_speedUp, "12");
    if (m_levelUp) {
        m_levelUp->setTapFunc(this, ENGINE_CALLND(ScienceInfo::onClickLevelUp));
        STaskGuideUI::getInstance()->setGuideCMScale9Button(kGuideTarget, m_levelUp, 0);
    }
    if (m_cancel) m_cancel->setTapFunc(this, ENGINE_CALLND(ScienceInfo::onClickCancel));
    if (m_speedUp) m_speedUp->setTapFunc(this, ENGINE_CALLND(ScienceInfo::onClickSpeedUp));
    return true;
}

// ---- setters ----

void ScienceInfo::setLabelString(engine::LabelTTF* label, const std::string& text,
                                 const engine::Color3B* colour) {
    if (label == nullptr) return;
    label->setString(text);
    if (colour) label->setColor(*colour);
}

void ScienceInfo::setName(const std::string& text, const engine::Color3B* colour) {
    setLabelString(m_nameLabel, text, colour);
}

std::string ScienceInfo::nameText() const {
    return m_nameLabel ? m_nameLabel->getString() : std::string();
}

// Greys the icon of a technology that cannot be used. Each call also moves the tutorial on, even
// when there is no icon control.
void ScienceInfo::setIcon(const std::string& file, bool enabled) {
    if (m_icon) {
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(file)) m_icon->setDisplayFrame(frame);
        ZurEvadi::setSpriteGrayMode(m_icon, !enabled);
    }
    advanceGuide();
}

// Takes the level to be reached, not the current one. At level 3 of 10 it gets 4 and shows "4/10";
// at level 10 it gets 11, which is over the maximum, and shows "10/10". In that case the title is
// built from the name label, so setName must have run first.
void ScienceInfo::setLevel(int next, int maximum) {
    // Set before the title test because onClickLevelUp needs it to choose its message.
    m_maxLevel = next > maximum;
    if (m_title == nullptr) return;
    if (!m_maxLevel) {
        setLabelString(m_levelLabel, ZurEvadi::stringWithFormat("%d/%d", next, maximum), nullptr);
        m_title->setString(formatText("ScienceInfo_16", next));
    } else {
        setLabelString(m_levelLabel, ZurEvadi::stringWithFormat("%d/%d", next - 1, maximum), nullptr);
        m_title->setString(m_nameLabel ? formatText("ScienceInfo_17", nameText()) : std::string());
    }
}

void ScienceInfo::setHe3(const std::string& text, const engine::Color3B& colour, bool) {
    // The cost is read from the raw text, before NormalCountString reshapes it for display.
    // onClickLevelUp passes it to the buy box when He3 is short.
    m_he3Cost = BaseXMLReader::readInt(text.c_str());
    setLabelString(m_he3Label, ZurEvadi::NormalCountString(text), &colour);
}

void ScienceInfo::setMetal(const std::string& text, const engine::Color3B& colour, bool) {
    m_metalCost = BaseXMLReader::readInt(text.c_str());
    setLabelString(m_metalLabel, ZurEvadi::NormalCountString(text), &colour);
}

void ScienceInfo::setTime(const std::string& text, const engine::Color3B* colour, bool shown) {
    setLabelString(m_timeLabel, text, colour);
    if (m_timeIcon) m_timeIcon->setVisible(shown);
    if (m_timeLabel) m_timeLabel->setVisible(shown);
}

// The colour argument is ignored, and the label keeps the one it has.
void ScienceInfo::setComment(const std::string& text, const engine::Color3B*) {
    if (m_comment) m_comment->setString(text);
}

// Shows either the level-up button or the cancel and speed-up pair. It also recolours the time
// label, so a colour passed to setTime lasts only if setTime is called afterwards.
void ScienceInfo::setBtnStatus(bool researching) {
    if (m_levelUp) m_levelUp->setVisible(!researching);
    if (m_cancel) m_cancel->setVisible(researching);
    if (m_speedUp) m_speedUp->setVisible(researching);
    if (m_timeLabel) m_timeLabel->setColor(researching ? kYellow : kGreen);
}

void ScienceInfo::setLevelUpEnable(bool enabled) {
    if (m_levelUp) m_levelUp->Enabled(enabled);
}

// The parent is shown and hidden along with the panel. Showing it clears m_closing, without which
// the close button would stay dead after the first close.
void ScienceInfo::setVisible(bool visible) {
    engine::Layer::setVisible(visible);
    if (getParent()) getParent()->setVisible(visible);
    if (m_root) m_root->setVisible(visible);
    if (visible) m_closing = false;
}

// ---- closing ----

void ScienceInfo::onUIClose(engine::Node*, void*) {
    // A second tap while the frame slides out changes nothing.
    if (m_closing || m_root == nullptr) return;
    m_closing = true;
    // Set before the close action starts, so that DestroySelf is in place when the frame has
    // finished closing.
    m_root->setDestroyFun(this, ENGINE_CALLND(ScienceInfo::DestroySelf));
    m_root->RunCloseAcion();
}

// Unbinds and hides, but frees nothing. The item's pointer is cleared first, so it no longer
// reaches a closed panel, and with m_item null the button handlers do nothing.
void ScienceInfo::DestroySelf(engine::Node*, void*) {
    if (m_item) m_item->removeScienceInfoPtn();
    m_item = nullptr;
    setVisible(false);
    setAllInfoNull();
}

void ScienceInfo::setAllInfoNull() {
    // Goes through setIcon, so closing the panel also moves the tutorial on.
    setIcon("NullFrame.png", true);
}

// ---- buttons ----

int ScienceInfo::techId() const {
    // -1 means that no technology is bound; the request handlers test m_item before calling this.
    return m_item ? m_item->getID() : -1;
}

void ScienceInfo::onClickLevelUp(engine::Node*, void*) {
    if (m_levelUp == nullptr || m_item == nullptr) return;
    // A tap on the disabled button explains the refusal: the maximum level first, then unmet
    // conditions, then the general text.
    if (!m_levelUp->getEnabled()) {
        std::string text;
        if (m_maxLevel)
            text = formatText("ScienceInfo_17", nameText());
        else if (!m_condition1.empty() || !m_condition2.empty())
            text = CCLocalizedString("ScienceInfo_18");
        else
            text = CCLocalizedString("ScienceInfo_23");
        Alert::getInstance()->show(text.c_str(), kToastSeconds);
        return;
    }
    // Both checks run before the test, so that the buy box learns about each shortage separately.
    const bool he3 = m_item->checkEnoughHe3();
    const bool metal = m_item->checkEnoughMetal();
    if (he3 && metal) {
        AudioPlayer::getInstance()->play(kStartSound);
        NetCtrl::shareNetCtrl()->send_MSG_REQUEST_CREATETECH(techId(), 0);
        return;
    }
    // A resource that suffices is passed as 0, a short one with its full cost, not the missing
    // part. With metal short at a cost of 500 and enough He3, the box gets 500, 0, 0.
    SBuyResourceBox::show(
        metal ? 0u : static_cast<uint32_t>(m_metalCost), he3 ? 0u : static_cast<uint32_t>(m_he3Cost), 0u,
        CCLocalizedString("ScienceInfo_15"), this, ENGINE_CALLND(ScienceInfo::onBuyResourceConfirm), nullptr);
}

void ScienceInfo::onBuyResourceConfirm(engine::Node*, void*) {
    // The panel may have been closed while the box was open, which leaves no item to research. The
    // other confirm handlers test for the same reason.
    if (m_item == nullptr) return;
    NetCtrl::shareNetCtrl()->send_MSG_REQUEST_CREATETECH(techId(), 0);
}

void ScienceInfo::onClickCancel(engine::Node*, void*) {
    if (m_item == nullptr) return;
    SCommonMsgBox::getSingleton()->showMsgBox(1, "", CCLocalizedString("TechnologyText3"), this,
                                              ENGINE_CALLND(ScienceInfo::onConfirmCancel), 1, kWhite, "", "",
                                              false);
}

void ScienceInfo::onConfirmCancel(engine::Node*, void* data) {
    // An answer of 1 means no here, and missing data counts as 1, so research is not cancelled by
    // accident. onConfirmSpeedUp is the other way round: it goes on just for 1.
    const int answer = data ? *static_cast<const int*>(data) : 1;
    if (answer == 1 || m_item == nullptr) return;
    NetCtrl::shareNetCtrl()->send_MSG_REQUEST_CANCELTECH(techId());
}

void ScienceInfo::onClickSpeedUp(engine::Node*, void*) {
    if (m_item == nullptr) return;
    // Priced from the time left at the moment of the tap; the amount is not worked out again on
    // confirmation.
    const int cost = GetSpeedBuildUseMoney(m_item->getRestTime());
    const std::string text = SUseMoneyBox::speedUpText(nameText().c_str());
    SUseMoneyBox::getSingleton()->showUseBox(CCLocalizedString("CommonMsgBox_Title"), text.c_str(), this,
                                             ENGINE_CALLND(ScienceInfo::onConfirmSpeedUp), cost, 0, nullptr);
    // Moves the tutorial on only during its speed-up task, so an ordinary speed-up does not skip a
    // step of another one.
    if (STaskGuideUI::hasInstance() && STaskGuideUI::getInstance()->getTaskID() == kSpeedUpGuideTask)
        STaskGuideUI::getInstance()->showNext(0);
}

void ScienceInfo::onConfirmSpeedUp(engine::Node*, void* data) {
    if (data == nullptr || *static_cast<const int*>(data) != 1 || m_item == nullptr) return;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SPEEDTECH(techId(), 4, 0);
}

// ---- price ----

int ScienceInfo::GetSpeedBuildUseMoney(int seconds) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    auto attr = [source](int position, const char* key) {
        return BaseXMLReader::GetProps(
            source->findTechAttributeMap(StaticTableSlot::BuildingSpeed, kSpeedTable, position), key, "");
    };
    const int base = BaseXMLReader::readInt(attr(0, "Credit"));
    int limit[4];
    double rate[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) limit[k] = BaseXMLReader::readInt(attr(k, "Time"));
    // Starts at 1 because the first tier has no rate, just the base.
    for (int k = 1; k < 4; ++k) rate[k] = std::strtod(attr(k, "Variable"), nullptr);
    double price = 0;
    for (int k = 0; k < 4; ++k) {
        if (k == 0) {
            price += base;
            if (limit[0] >= seconds) break;
            continue;
        }
        const bool holds = limit[k] >= seconds;
        // The last tier reached is charged up to the given seconds, a passed one up to its limit.
        // The limits must rise from row to row, or a difference turns negative. Time beyond the
        // fourth limit adds nothing.
        const double upto = holds ? seconds : limit[k];
        price = std::trunc(price + std::floor((upto - limit[k - 1]) * rate[k]));
        if (holds) break;
    }
    // Capped before the cast, since converting a double too large for int is undefined. The result
    // is at least 1, even for 0 seconds.
    if (price > 2147483647.0) price = 2147483647.0;
    return price < 1 ? 1 : static_cast<int>(price);
}
