/*
 * Shows a picture, two counts and a mask for a props id and a needed count. setInfo() stores both,
 * works out the condition and marks the data dirty. updateData() then requests the picture, sets
 * the mask and writes the counts, and loadImageCallback() puts the picture in once it has arrived.
 * Attributes of the layout can hide the counts and the marker or turn touch off.
 */
#include "UI/ShipRD/ShipPartItem.h"

#include <memory>

#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureStore.h"

namespace {

// Holds the item until its picture load completes or is dropped unrun.
struct ItemHold {
    ShipPartItem* item = nullptr;
    ~ItemHold() {
        if (item) item->release();
    }
};

int ownedFragments(int propsId) {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->getRelateFragmentCount(propsId);
}

}  // namespace

const engine::Color3B ShipPartItem::kLackColor{255, 0, 0};
const engine::Color3B ShipPartItem::kEnoughColor{0, 255, 0};

ShipPartItem::ShipPartItem() : SScale9ButtonItemBase(kLayout) {}

ShipPartItem::~ShipPartItem() = default;

ShipPartItem* ShipPartItem::create(int) {
    ShipPartItem* item = new ShipPartItem();
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    // Replaces the 46 x 46 set by init(), so this must come after it.
    item->setContentSize(engine::Size2(70.f, 70.f));
    item->autorelease();
    return item;
}

// The ".." is refused wherever it stands, so "a..b.png" fails as well as "../a.png". Refusing a
// colon rules out drive letters and URL schemes.
bool ShipPartItem::isSafeImageName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    if (name.find("..") != std::string::npos) return false;
    return name.find(':') == std::string::npos;
}

bool ShipPartItem::init() {
    if (!SScale9Button::init()) return false;
    setContentSize(engine::Size2(46.f, 46.f));
    return true;
}

bool ShipPartItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setDownScale(0.96f);
    FindControl(&m_icon, "1/1");
    m_mask = FindControl("1/2");
    FindControl(&m_currentLabel, "2/1");
    FindControl(&m_neededLabel, "2/2");
    FindControl(&m_partMarker, "3");
    // Hides the whole count group, which updatePartItemNumLab() later takes as its sign to leave
    // the labels alone.
    if (m_currentLabel && m_currentLabel->getParent())
        m_currentLabel->getParent()->setVisible(Attribute("NumVisible") != "false");
    if (Attribute("TouchEnabled") == "false") setTouchEnabled(false);
    return true;
}

void ShipPartItem::updateData() {
    // -1, the initial id, means no item, so nothing is looked up or loaded.
    if (m_propsId == -1) {
        if (m_currentLabel && m_currentLabel->getParent()) m_currentLabel->getParent()->setVisible(false);
        if (m_icon) m_icon->setVisible(false);
        if (m_mask) m_mask->setVisible(false);
        return;
    }
    const char* image = SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(StaticTableSlot::Props,
                                                                             m_propsId, "ImageFileName");
    m_imageName = std::string(image ? image : "") + ".png";
    if (isSafeImageName(m_imageName)) {
        retain();
        // Owns the reference taken by retain() above. It is shared because the callback may be
        // copied: each copy of a plain ItemHold would release the item again, while the shared one
        // releases it once, when the last copy goes.
        auto hold = std::make_shared<ItemHold>();
        hold->item = this;
        engine::TextureStore::get().addImageAsync(m_imageName, this, [hold](engine::Texture* texture) {
            ShipPartItem* item = hold->item;
            if (item) item->loadImageCallback(texture);
        });
    } else {
        engine::Log::print("ShipPartItem::updateData() refused picture name %s of item %d",
                           m_imageName.c_str(), m_propsId);
    }
    updateConditionMask();
    if (Attribute("HidePartIcon") == "true" && m_partMarker) m_partMarker->setVisible(false);
    updatePartItemNumLab(ownedFragments(m_propsId), m_needed);
}

void ShipPartItem::loadImageCallback(engine::Object*) {
    if (!m_icon) return;
    // The frame is made from the current m_imageName, not from the loaded texture, so a late load
    // for an earlier item does not bring back the old picture.
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(m_imageName)) m_icon->setDisplayFrame(frame);
    m_icon->setVisible(true);
}

void ShipPartItem::setInfo(int propsId, int needed) {
    m_propsId = propsId;
    m_needed = needed;
    // The id is tested first, so a negative one is never looked up. Equality is enough: 5 owned of
    // 5 needed meets the condition.
    m_conditionOk = propsId >= 0 && ownedFragments(propsId) >= needed;
    setDataDirty(true);
}

void ShipPartItem::ignoreCondition(bool ignore) {
    m_ignoreCondition = ignore;
    // Without a mask control the flag cannot be applied yet; marking the data dirty leaves it to a
    // later updateData().
    if (!updateConditionMask()) setDataDirty(true);
}

void ShipPartItem::setPartIconVisible(bool visible) {
    // Kept as an attribute too, so updateData() hides the marker again after the layout is built.
    Attribute("HidePartIcon", visible ? "false" : "true");
    if (m_partMarker) m_partMarker->setVisible(visible);
}

void ShipPartItem::updatePartItemNumLab(int current, int needed) {
    if (!m_currentLabel || !m_neededLabel) return;
    engine::Node* group = m_currentLabel->getParent();
    if (!group || !group->isVisible()) return;
    // With the owned number hidden the needed one stands alone, as "20"; otherwise the pair reads
    // "7" and "/20".
    if (m_hideCurrentNumber) {
        m_currentLabel->setVisible(false);
        m_neededLabel->setString(ZurEvadi::stringWithFormat("%d", needed));
    } else {
        m_currentLabel->setVisible(true);
        m_currentLabel->setString(ZurEvadi::stringWithFormat("%d", current));
        m_neededLabel->setString(ZurEvadi::stringWithFormat("/%d", needed));
    }
    // Must follow setString(), which changes the width. With the needed label at x 60 and 20 wide,
    // the owned number ends at 39, one unit left of it.
    m_currentLabel->setPositionX(m_neededLabel->getPositionX() - m_neededLabel->getContentSize().width - 1.f);
    m_currentLabel->setColor(needed > current ? kLackColor : kEnoughColor);
}

bool ShipPartItem::updateConditionMask() {
    if (!m_mask) return false;
    // Ignoring the condition wins over everything else, and a hidden owned number also hides the
    // mask. The condition is the one stored by setInfo(), so fragments gained later change the
    // mask only after setInfo() runs again.
    if (m_ignoreCondition)
        m_mask->setVisible(false);
    else
        m_mask->setVisible(!m_hideCurrentNumber && !m_conditionOk);
    return true;
}
