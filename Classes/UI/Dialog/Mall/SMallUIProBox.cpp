/*
 * Shows one shop entry and reports a buy tap to whoever opened the box. SMallUIProBox_PopUp stores
 * the entry and the target, then adds the box to its parent; onEnter fills the controls from the
 * Shop and Props tables. Buying and dropTarget both close through the frame when there is one, and
 * onDestroy does the final removal once. s_open is what limits the boxes to one, so it has to be
 * cleared on every way out.
 */
#include "UI/Dialog/Mall/SMallUIProBox.h"

#include <cstdlib>
#include <string>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/PropsRecords.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {
// Holds no reference; the box lives through its parent.
SMallUIProBox* s_open = nullptr;

struct PackResource {
    const char* attribute;
    int id;
    const char* nameKey;
};
// The order counts: onEnter takes the first attribute the row has and ignores the rest.
const PackResource kPackResources[] = {
    {"Money", 2, "SMallUICashItem_3"}, {"Metal", 0, "SMallUICashItem_2"}, {"He3", 1, "SMallUICashItem_4"}};
}  // namespace

SMallUIProBox::SMallUIProBox() : SDialogBase(kLayout, kPriority) {}

// Covers a box that is deleted without passing through onDestroy. The comparison keeps it from
// clearing the pointer to another box.
SMallUIProBox::~SMallUIProBox() {
    if (s_open == this) s_open = nullptr;
}

SMallUIProBox* SMallUIProBox::getInstance() {
    return s_open;
}

void SMallUIProBox_PopUp(engine::Node* parent, SHOP_GOODS_TEMP info, engine::Object* target,
                         engine::CallNDFn callback) {
    // A second request is dropped without a message while a box is open.
    if (s_open != nullptr || parent == nullptr) return;
    SMallUIProBox* box = new SMallUIProBox();
    s_open = box;
    AudioPlayer::getInstance()->play(SMallUIProBox::kOpenSound);
    // Entry and target are set before the box is added to the parent, because onEnter reads the
    // goods id to fill the controls.
    box->m_info = info;
    box->setTapFun(target, callback);
    box->init();
    parent->addChild(box, SMallUIProBox::kZOrder);
    box->release();  // the parent holds it
    const engine::Size2 win = engine::Stage::get().winSize();
    box->setPosition(win.width, win.height);
}

// The target is not retained, so it must call dropTarget before it dies.
void SMallUIProBox::setTapFun(engine::Object* target, engine::CallNDFn callback) {
    m_target = target;
    m_callback = callback;
}

void SMallUIProBox::dropTarget() {
    // Cleared before the close starts, so a buy tap during the closing can no longer reach the
    // target.
    m_target = nullptr;
    m_callback = nullptr;
    if (m_frame && !m_removed)
        m_frame->RunCloseAcion();
    else
        onDestroy(nullptr, nullptr);
}

void SMallUIProBox::onEnter() {
    SDialogBase::onEnter();
    m_frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot());
    // Makes the frame report its end to onDestroy, which takes the box off its parent.
    if (m_frame) m_frame->setDestroyFun(this, ENGINE_CALLND(SMallUIProBox::onDestroy), 0);
    CMScale9Button* buy = nullptr;
    if (FindControl(&buy, "2/6")) buy->setTapFunc(this, ENGINE_CALLND(SMallUIProBox::onBuyIt));
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    PropertyMap& shop = source->FindPropertyMapBySecond(StaticTableSlot::Shop, m_info.goodsId);
    if (shop.empty()) {
        engine::Log::print("SMallUIProBox::onEnter() no Shop row %d", m_info.goodsId);
        return;
    }
    const int propsId = std::atoi(BaseXMLReader::GetProps(shop, "PropsId", "0"));
    const int propsType = std::atoi(BaseXMLReader::GetProps(shop, "PropsType", "0"));
    const int priceType = std::atoi(BaseXMLReader::GetProps(shop, "price_type", "0"));
    engine::Sprite* currency = nullptr;
    if (priceType == 0 && FindControl(&currency, "2/8"))
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite("resource_gold.png")) currency->setDisplayFrame(frame);
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "2/9")) label->setString(BaseXMLReader::GetProps(shop, "price", ""));
    SIconItem* icon = nullptr;
    FindControl(&icon, "2/2");
    int packCount = 1;
    int owned = 0;
    // The last decimal digit marks a resource pack: 3, 13 and 23 are packs, 12 is an ordinary
    // prop. For a pack the owned count stays 0 and the pack count 1.
    if (propsType % 10 == 3) {
        for (const PackResource& r : kPackResources) {
            auto it = shop.find(r.attribute);
            if (it == shop.end()) continue;
            const int amount = std::atoi(it->second.c_str());
            const std::string name = CCLocalizedString(r.nameKey, r.nameKey);
            if (icon) icon->setInfo(r.id, 2, false, 0);
            if (FindControl(&label, "2/31")) label->setString(ZurEvadi::GetCountString(amount, true) + " " + name);
            if (FindControl(&label, "2/11"))
                label->setString(ZurEvadi::formatKey("SMallUIResource_Instruction", amount, name));
            break;
        }
    } else {
        PropertyMap& prop = source->FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
        if (FindControl(&label, "2/31")) label->setString(BaseXMLReader::GetProps(prop, "Name", ""));
        if (FindControl(&label, "2/11")) label->setString(BaseXMLReader::GetProps(prop, "Comment", ""));
        packCount = std::atoi(BaseXMLReader::GetProps(shop, "num", "0"));
        // The icon gets a number only from two pieces up; a single piece passes 0, while the label
        // below still shows 1.
        if (icon) icon->setInfo(propsId, 0, false, packCount >= 2 ? packCount : 0);
        // A prop that is not in the bag leaves the owned count at 0.
        if (Props* bag = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(propsId))
            owned = bag->count1;
    }
    if (FindControl(&label, "2/10"))
        label->setString(ZurEvadi::stringWithFormat(CCLocalizedString("SMallUIPropBox_1", "SMallUIPropBox_1"), owned));
    if (FindControl(&label, "2/7"))
        label->setString(
            ZurEvadi::stringWithFormat(CCLocalizedString("SMallUIPropBox_2", "SMallUIPropBox_2"), packCount));
}

void SMallUIProBox::onBuyIt(engine::Node*, void*) {
    if (m_removed) return;
    // The callback may close the box and drop its last reference, so the box holds itself until
    // the end of the method.
    retain();
    if (m_target && m_callback) {
        engine::Object* target = m_target;
        // Held for the call, as the callback may lead to the target's own release.
        target->retain();
        (target->*m_callback)(this, &m_info);
        target->release();
    }
    // Checked again because the callback may already have removed the box.
    if (m_frame && !m_removed)
        m_frame->RunCloseAcion();
    else
        onDestroy(nullptr, nullptr);
    release();
}

void SMallUIProBox::onDestroy(engine::Node*, void*) {
    // Lets the several ways of closing meet here while the removal runs only once.
    if (m_removed) return;
    m_removed = true;
    m_target = nullptr;
    m_callback = nullptr;
    if (s_open == this) s_open = nullptr;
    // Removal from the parent can drop the last reference, and the method still uses the object
    // after releasing the frame.
    retain();
    if (MainUICtrl::hasInstance() && m_frame) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}
