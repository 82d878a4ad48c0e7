/*
 * Stores one ship model's values and draws them once the row's layout is there. setValue and the
 * setters keep the data in members, so they work before initLayout has found the controls;
 * updateData later copies everything to the controls and enables the row only if it has a model.
 */
#include "UI/ForceUI/ShipChooseListItem.h"

#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

ShipChooseListItem::ShipChooseListItem() : SScale9ButtonItemBase(kLayout) {}

ShipChooseListItem::~ShipChooseListItem() = default;

ShipChooseListItem* ShipChooseListItem::create(int index, int64_t model, int body, int count) {
    ShipChooseListItem* item = new ShipChooseListItem();
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    item->setIndex(index);
    item->setValue(model, body, count, nullptr);
    item->autorelease();
    return item;
}

bool ShipChooseListItem::init() {
    if (!SScale9Button::init()) return false;
    setUpFrame("NullFrame.png", engine::Rect2(0.f, 0.f, 1.f, 1.f));
    setContentSize(engine::Size2(kWidth, kHeight));
    return true;
}

void ShipChooseListItem::setContentSize(const engine::Size2&) {
    // The given size is dropped on purpose of a uniform row: the list's scroll offset of 70 relies
    // on the width of 140.
    SScale9ButtonItemBase::setContentSize(engine::Size2(kWidth, kHeight));
}

void ShipChooseListItem::setValue(int64_t model, int body, int count, const char* name) {
    // The button id folds every negative model to -1, while m_model keeps the value as given. A
    // null name is stored as empty text, because a std::string must not be built from null.
    setID64(model < 0 ? -1 : model);
    m_model = model;
    m_body = body;
    m_count = count;
    m_name = name ? name : "";
    setDataDirty(true);
}

std::string ShipChooseListItem::countText() const {
    // A count of 0 is shown as "0"; only a negative model, body or count leaves the label empty.
    return m_model >= 0 && m_body >= 0 && m_count >= 0 ? ZurEvadi::int2String(m_count) : std::string();
}

void ShipChooseListItem::setShipNum(int count) {
    m_count = count;
    // Before the layout exists there is no label to write to, so the row is marked dirty and
    // updateData shows the count later.
    if (m_countLabel)
        m_countLabel->setString(countText());
    else
        setDataDirty(true);
}

void ShipChooseListItem::setChecked(bool checked) {
    // The mark is remembered even without a control, and updateData applies it once the layout is
    // loaded.
    m_marked = checked;
    if (m_check) m_check->setVisible(checked);
}

void ShipChooseListItem::Enabled(bool on) {
    SScale9Button::Enabled(on);
    ZurEvadi::setNodeGrayMode(this, !on);
}

bool ShipChooseListItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    m_check = FindControl("0");
    FindControl(&m_nameLabel, "1");
    FindControl(&m_image, "3");
    FindControl(&m_countLabel, "4");
    if (m_image) m_image->setScale(1.f);
    return true;
}

void ShipChooseListItem::updateData() {
    if (m_check) m_check->setVisible(m_marked);
    if (m_countLabel) m_countLabel->setString(countText());
    if (m_image) {
        // The empty frame stays when the body is negative or has no row in the table, which also
        // clears the image of a reused row.
        std::string frame = "NullFrame.png";
        if (m_body >= 0) {
            PropertyMap& row =
                SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::ShipBody, m_body);
            if (!row.empty()) frame = std::string(BaseXMLReader::GetProps(row, "ImageFile1", "")) + ".png";
        }
        m_image->setDisplayFrame(ZurEvadi::createIconSprite(frame));
    }
    if (m_nameLabel) m_nameLabel->setString(m_name);
    Enabled(m_model >= 0);
}
