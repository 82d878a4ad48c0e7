/*
 * Draws one apron from the ship group and open flag it stores. setShip and setApronOpen only store
 * values and mark the data dirty; updateData later turns them into the floor frame, lock, count
 * text and ship picture. initLayout binds the layout's controls and scales the floor and ship by
 * the tag, so the tag must be set before it runs.
 */
#include "UI/ForceUI/ApronButton.h"

#include <algorithm>

#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {

// Floor sizes by apron id; the ids of one row lie on one diagonal of the grid.
struct Target {
    // Spare places hold -1, which targetSize skips, so an apron whose tag is -1 matches no row.
    int ids[3];
    float width;
    float height;
};
const Target kTargets[] = {
    {{1, 3, -1}, 111.f, 92.f},
    {{2, 4, 6}, 102.f, 85.f},
    {{5, 7, -1}, 95.f, 79.f},
    {{8, -1, -1}, 88.f, 74.f},
};

}  // namespace

ApronButton::ApronButton() : SScale9ButtonItemBase(kLayout) {}

ApronButton::~ApronButton() = default;

ApronButton* ApronButton::create(const char* frame, const char* downFrame, int64_t model, int body, int count) {
    if (!frame) return nullptr;
    ApronButton* button = new ApronButton();
    if (!button->init()) {
        button->release();
        return nullptr;
    }
    button->initApronButton(frame, downFrame, model, body, count);
    button->autorelease();
    return button;
}

// An id in no row, such as 0, leaves both outputs untouched, and initLayout then keeps a scale of
// 1.
bool ApronButton::targetSize(int apronId, float& width, float& height) {
    for (const Target& t : kTargets)
        for (int id : t.ids)
            if (id >= 0 && id == apronId) {
                width = t.width;
                height = t.height;
                return true;
            }
    return false;
}

// The table key is one above the apron id, and the result one above the stored level: apron 4
// reads key 5, and a "Level" of 7 there is shown as 8.
int ApronButton::openingLevel(int apronId) {
    const char* level =
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Commander, 9, apronId + 1, "Level");
    return BaseXMLReader::readInt(level) + 1;
}

void ApronButton::initApronButton(const char* frame, const char* downFrame, int64_t model, int body, int count) {
    if (frame && *frame) {
        setUpFrame(frame, engine::Rect2());
        if (downFrame && *downFrame) setDownFrame(downFrame, engine::Rect2());
        engine::SpriteFrame* image = ZurEvadi::createIconSprite(frame);
        if (image) setContentSize(image->getOriginalSize());
    } else {
        // Reached with an empty name, which create lets through although it refuses null. The
        // content size is then fixed at 100 x 100 instead of coming from an image.
        setUpFrame("NullFrame.png", engine::Rect2(0.f, 0.f, 1.f, 1.f));
        setContentSize(engine::Size2(kDefaultSide, kDefaultSide));
    }
    setShip(model, body, count);
}

void ApronButton::setShip(int64_t model, int body, int count) {
    m_model = model;
    m_body = body;
    // Only the count is forced: setShip(12, -1, 30) keeps model 12 and body -1 but stores 0 ships.
    m_count = model < 0 || body < 0 ? 0 : count;
    setDataDirty(true);
}

void ApronButton::getShip(int64_t& model, int& body, int& count) const {
    model = m_model;
    body = m_body;
    count = m_count;
}

void ApronButton::setApronOpen(bool open) {
    m_open = open;
    setDataDirty(true);
}

void ApronButton::setShipBodyVisible(bool visible) {
    if (m_shipSprite) m_shipSprite->setVisible(visible);
}

void ApronButton::buttonClick() {
    SScale9Button::buttonClick();
}

bool ApronButton::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_floor, "0");
    FindControl(&m_shipSprite, "1");
    FindControl(&m_countLabel, "2");
    if (m_countLabel) m_countLabel->setVisible(true);
    m_lock = FindControl("3");
    if (m_lock) {
        m_lock->setVisible(false);
        FindControl(&m_lockLabel, "1", m_lock);
        // The layout's own text is the format updateData fills in, so it is cached before a level
        // is written over it.
        CacheLabelFormat(m_lockLabel);
    }
    if (!m_floor || !m_lock)
        engine::Log::print("ApronButton::initLayout() the floor or the lock of %s is missing",
                           getXmlFilePath().c_str());
    float width = 0.f, height = 0.f;
    float sx = 1.f, sy = 1.f;
    if (m_floor && targetSize(getTag(), width, height)) {
        const engine::Size2& own = m_floor->getContentSize();
        // A floor with a zero side would divide by zero here; both scales stay 1 instead.
        if (own.width > 0.f && own.height > 0.f) {
            sx = width / own.width;
            sy = height / own.height;
        }
    }
    if (m_floor) {
        m_floor->setScaleX(sx);
        m_floor->setScaleY(sy);
    }
    // The smaller factor keeps the ship's proportions: for apron 1 with a floor of 222 x 92, sx is
    // 0.5 and sy 1, so the ship is drawn at 0.5.
    if (m_shipSprite) m_shipSprite->setScale(std::min(sx, sy));
    return true;
}

void ApronButton::updateData() {
    if (m_open) {
        if (m_lock) m_lock->setVisible(false);
        if (m_floor) m_floor->setDisplayFrame(ZurEvadi::createIconSprite(kOpenFloor));
    } else {
        // Clearing the group here sends the test below to its else branch, which blanks the count
        // and hides the ship. Opening the apron again does not bring the group back; setShip has
        // to be called anew.
        m_model = -1;
        m_body = -1;
        m_count = 0;
        // A layout text that does not take the level shows its key.
        if (m_lockLabel && !UpdateLabelFormat(m_lockLabel, openingLevel(getTag()))) m_lockLabel->setString(kLockKey);
        if (m_lock) m_lock->setVisible(true);
        if (m_floor) m_floor->setDisplayFrame(ZurEvadi::createIconSprite(kClosedFloor));
    }
    if (m_count > 0 && m_body >= 0 && m_model >= 0) {
        if (m_countLabel) m_countLabel->setString(ZurEvadi::int2String(m_count));
        if (m_shipSprite) {
            PropertyMap& row = SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::ShipBody, m_body);
            if (!row.empty()) {
                m_shipImage = std::string(BaseXMLReader::GetProps(row, "ImageFile1", "")) + ".png";
                m_shipSprite->setDisplayFrame(ZurEvadi::createIconSprite(m_shipImage));
                m_shipSprite->setVisible(true);
            }
        }
    } else {
        if (m_countLabel) m_countLabel->setString("");
        if (m_shipSprite) m_shipSprite->setVisible(false);
        // ApronPanel takes its drag icon from this name, so an apron without ships keeps none.
        m_shipImage.clear();
    }
}
