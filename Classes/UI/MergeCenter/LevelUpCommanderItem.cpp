/*
 * Draws one commander card in one of three looks: a small slot, a list row or the large main card.
 * An item is filled either from an owned commander or from a props id with a count, and the unused
 * id is -1. The initData overloads store fields and pick the photo name, initStyle finds the
 * controls of the chosen look, and updateData turns the fields into images and text. A card id
 * below 0 means empty. Set the style before the data and before the layout is built, because both
 * the photo and the controls depend on it.
 */
#include "UI/MergeCenter/LevelUpCommanderItem.h"

#include <memory>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Helpers/ZurEvadi.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/ForceUI/CommanderAttribViewer.h"
#include "UI/ForceUI/ForceUI.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TextureStore.h"

namespace {

constexpr float kPressedIconScale = 0.96f;
constexpr float kSlotPhotoScale = 0.5f;

// Drops the row's extra reference when the load completes or is dropped.
struct SelfHold {
    engine::Object* node = nullptr;
    // The destructor gives back one reference, so a copied SelfHold would release the node twice.
    // Share it through a pointer instead of copying it.
    ~SelfHold() {
        if (node) node->release();
    }
};

// Accepts null because each look finds only some of the controls.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

SourceCtrl* source() {
    return SourceCtrl::shareSourceCtrl();
}

// Slots take the default branch and get 72 by 72, and so does a style number that matches no look.
engine::Size2 sizeOf(LevelUpCommanderItem::EItemStyle style) {
    switch (style) {
        case LevelUpCommanderItem::kStyleList:
            return engine::Size2(86, 92);
        case LevelUpCommanderItem::kStyleMain:
            return engine::Size2(208, 155);
        default:
            return engine::Size2(72, 72);
    }
}

}  // namespace

LevelUpCommanderItem::LevelUpCommanderItem() : SScale9ButtonItemBase(kLayout) {}

LevelUpCommanderItem::~LevelUpCommanderItem() = default;

bool LevelUpCommanderItem::init() {
    if (!SScale9ButtonItemBase::init()) return false;
    setContentSize(sizeOf(m_style));
    return true;
}

// The six-argument form makes an owned commander. The result is autoreleased, so the caller must
// add it to a parent or retain it to keep it.
LevelUpCommanderItem* LevelUpCommanderItem::create(long long commanderId, int cardId, int cardLevel,
                                                   int level, const char* name, int cardType) {
    LevelUpCommanderItem* item = new LevelUpCommanderItem();
    if (!item->init()) {
        // The item is reference counted, so a failed one is released, not deleted.
        item->release();
        return nullptr;
    }
    item->initData(commanderId, cardId, cardLevel, level, name, cardType);
    item->autorelease();
    return item;
}

// The two-argument form makes a bag card, known by its props id and carrying no commander id.
LevelUpCommanderItem* LevelUpCommanderItem::create(int propsId, int count) {
    LevelUpCommanderItem* item = new LevelUpCommanderItem();
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    item->initData(propsId, count);
    item->autorelease();
    return item;
}

// The icon is looked up by initStyle, so callers must allow for null before the layout is built.
engine::Node* LevelUpCommanderItem::getIconItem() const {
    return m_icon;
}

// The main card uses the "Image" column and the smaller looks use "ImageFileName". The style is
// read at this moment, so a later setStyle does not pick the photo again.
std::string LevelUpCommanderItem::photoOf(const std::string& image, const std::string& imageFile) const {
    return (m_style == kStyleMain ? image : imageFile) + ".png";
}

void LevelUpCommanderItem::initData(long long commanderId, int cardId, int cardLevel, int level,
                                    const char* name, int cardType) {
    m_propsId = -1;
    m_count = 1;
    m_commanderId = commanderId;
    m_cardId = cardId;
    m_cardLevel = cardLevel;
    m_level = level;
    // Building a std::string from a null pointer is undefined, so null becomes the empty name,
    // which the lines below then try to fill.
    m_name = name ? name : "";
    m_cardType = cardType;
    if (cardId < 0) {
        m_photo = m_style == kStyleMain ? "CommandDefault.png" : "SmallCommandDefault.png";
        if (m_name.empty()) m_name = CCLocalizedString("CommanderText100", "CommanderText100");
    } else if (source()->hasPropertyMap(StaticTableSlot::Commander, 0, cardId)) {
        const PropertyMap& row = source()->FindPropertyMap(StaticTableSlot::Commander, 0, cardId);
        m_photo = photoOf(BaseXMLReader::GetProps(row, "Image", ""),
                          BaseXMLReader::GetProps(row, "ImageFileName", ""));
        // A name passed in wins; the table's name is only a fallback.
        if (m_name.empty()) m_name = BaseXMLReader::GetProps(row, "Name", "");
    }
    setDataDirty(true);
}

void LevelUpCommanderItem::initData(int propsId, int count) {
    m_propsId = propsId;
    m_count = count;
    m_commanderId = -1;
    m_cardLevel = -1;
    m_level = -1;
    // Type 1 is the fallback frame, kept when no commander row is found for the card.
    m_cardType = 1;
    m_name.clear();
    if (propsId < 0) return;
    const PropertyMap& props = source()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
    if (props.empty()) return;
    // The props row names its commander card in "SkillID". Without that attribute the default "-1"
    // leaves m_cardId at -1, the commander lookup is skipped and the item counts as empty.
    m_cardId = BaseXMLReader::readInt(BaseXMLReader::GetProps(props, "SkillID", "-1"));
    if (m_cardId >= 0 && source()->hasPropertyMap(StaticTableSlot::Commander, 0, m_cardId)) {
        const PropertyMap& row = source()->FindPropertyMap(StaticTableSlot::Commander, 0, m_cardId);
        m_photo = photoOf(BaseXMLReader::GetProps(row, "Image", ""),
                          BaseXMLReader::GetProps(row, "ImageFileName", ""));
        m_cardType = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "Type", "0"));
        m_name = BaseXMLReader::GetProps(row, "Name", "");
    }
    setDataDirty(true);
}

void LevelUpCommanderItem::updateLevel(int level) {
    m_level = level;
    // Levels are stored from 0 and shown from 1, so level 9 reads "Lv.10". Before the label exists
    // only the field changes, and updateData writes the text later.
    if (m_levelLabel) m_levelLabel->setString(ZurEvadi::stringWithFormat("Lv.%d", level + 1));
}

void LevelUpCommanderItem::updateCardLevel(int cardLevel) {
    m_cardLevel = cardLevel;
    if (m_cardLevelLabel) m_cardLevelLabel->setString(ZurEvadi::stringWithFormat("%d", cardLevel + 1));
}

void LevelUpCommanderItem::setStyle(EItemStyle style) {
    // This changes the size but does not look up controls again; initStyle does that when the
    // layout is built, so a later change would leave the old look's controls in use.
    m_style = style;
    setContentSize(sizeOf(style));
}

void LevelUpCommanderItem::setNum(int count) {
    m_count = count;
    // Taking the last card away empties the whole item: a count going from 1 to 0 also drops the
    // ids and the name.
    if (count < 1) {
        clear();
        return;
    }
    // Without a count label, as before the layout is built, the number is kept in m_count and a
    // redraw is requested instead.
    if (m_countLabel)
        m_countLabel->setString(ZurEvadi::stringWithFormat("%d", count));
    else
        setDataDirty(true);
}

void LevelUpCommanderItem::clear() {
    m_commanderId = -1;
    // This is the field updateData tests for the empty look; the two other ids are reset so that
    // the item no longer matches a lookup.
    m_cardId = -1;
    m_cardLevel = -1;
    m_level = -1;
    m_propsId = -1;
    m_count = 0;
    m_name.clear();
    setDataDirty(true);
}

bool LevelUpCommanderItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    initStyle(m_style);
    // A first guess from the props id alone, so that bag cards show a count and commanders show
    // levels; updateData settles it once the card is known.
    show(m_countLabel, m_propsId >= 0);
    show(m_cardLevelLabel, m_propsId < 0);
    show(m_levelLabel, m_propsId < 0);
    show(m_levelGroup, m_propsId < 0);
    setUpFrame("NullFrame.png", engine::Rect2(0.f, 0.f, 1.f, 1.f));
    setDownScale(0.95f);
    return true;
}

void LevelUpCommanderItem::initStyle(EItemStyle style) {
    const char* container = nullptr;
    switch (style) {
        case kStyleSlot:
            container = "0";
            break;
        case kStyleList:
            container = "1";
            break;
        case kStyleMain:
            container = "2";
            break;
        default:
            break;
    }
    m_iconScale = 1.f;
    if (!container) return;
    // All three looks are in the same layout, so the other two must be hidden. The ids are
    // compared as std::string because comparing the char pointers would test addresses, not text.
    for (const char* other : {"0", "1", "2"})
        if (std::string(other) != container) show(FindControl(other), false);
    engine::Node* box = FindControl(container);
    if (!box) return;
    box->setVisible(true);
    FindControl(&m_icon, "1", box);
    FindControl(&m_frame, "2", box);
    FindControl(&m_levelLabel, "5", box);
    // Control ids differ between looks: "6" is a panel on the main card but the info button
    // elsewhere, and the main card has its info button at "7", where the others have the count.
    if (style == kStyleMain) {
        m_panel = FindControl("6", box);
        m_infoButton = FindControl("7", box);
        m_levelGroup = FindControl("3", box);
        if (m_levelGroup) FindControl(&m_cardLevelLabel, "1", m_levelGroup);
    } else {
        m_infoButton = FindControl("6", box);
        FindControl(&m_countLabel, "7", box);
        if (style == kStyleSlot) {
            FindControl(&m_marker, "8", box);
            // Slots begin empty, so the info button and marker stay hidden until updateData finds
            // a card.
            show(m_infoButton, false);
            show(m_marker, false);
        }
    }
    // The cast gives null both for a missing control and for one that is not an SButton, so either
    // case just leaves the tap unbound.
    if (auto* button = dynamic_cast<SButton*>(m_infoButton))
        button->setTapFunc(this, ENGINE_CALLND(LevelUpCommanderItem::onInfoBtnClicked));
    // Presses scale from this stored value and not from the current one, so two buttonDown calls
    // in a row do not shrink the icon twice: from 1 it goes to 0.96 and stays there.
    if (m_icon) m_iconScale = m_icon->getScale();
}

void LevelUpCommanderItem::setImage(engine::Sprite* sprite, const std::string& name) {
    if (!sprite || m_photo.empty()) return;
    // When no frame comes back, the sprite keeps the picture it had.
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name)) sprite->setDisplayFrame(frame);
}

void LevelUpCommanderItem::updateData() {
    // Both are missing until initStyle has run, and after it for an unknown style, so there is
    // nothing to draw on.
    if (!m_icon || !m_frame) return;
    const int frameSize = m_style == kStyleMain ? 1 : 2;
    if (m_cardId < 0) {
        // The casts give the braced list a single element type; labels and plain nodes mixed would
        // not compile.
        for (engine::Node* n : {static_cast<engine::Node*>(m_levelLabel), m_levelGroup, m_infoButton,
                                static_cast<engine::Node*>(m_countLabel), m_panel})
            show(n, false);
        if (m_style != kStyleSlot) {
            if (engine::SpriteFrame* f = ZurEvadi::createIconSprite("NullFrame.png"))
                m_icon->setDisplayFrame(f);
            std::string frame;
            ForceUI_CardTypeFrame(1, frame, frameSize);
            if (engine::SpriteFrame* f = ZurEvadi::createIconSprite(frame)) m_frame->setDisplayFrame(f);
        } else {
            if (engine::SpriteFrame* f = ZurEvadi::createIconSprite("ship_empty.png"))
                m_icon->setDisplayFrame(f);
            // A filled slot leaves the icon at 0.5, so the scale must be put back or the empty
            // picture would appear at half size.
            m_icon->setScale(1.f);
            m_frame->setVisible(false);
            show(m_marker, false);
        }
        return;
    }
    // Bag cards have no levels of their own, so the level controls are shown only for a real
    // commander id.
    const bool commander = m_commanderId != -1;
    show(m_cardLevelLabel, commander);
    show(m_levelLabel, commander);
    show(m_levelGroup, commander);
    if (m_cardLevelLabel) m_cardLevelLabel->setString(ZurEvadi::stringWithFormat("%d", m_cardLevel + 1));
    if (m_levelLabel) m_levelLabel->setString(ZurEvadi::stringWithFormat("Lv.%d", m_level + 1));
    loadPhotoFrameCallback();
    if (m_style == kStyleList) {
        // The row may leave the list while its photo is still loading. This extra reference keeps
        // it alive for the callback.
        retain();
        // The callback can be copied, and the copies share this one holder, so the reference is
        // released once, when the last copy goes.
        auto hold = std::make_shared<SelfHold>();
        hold->node = this;
        engine::TextureStore::get().addImageAsync(m_photo, this, [hold](engine::Texture*) {
            auto* item = static_cast<LevelUpCommanderItem*>(hold->node);
            if (item) item->loadPhotoCallback();
        });
    } else {
        setImage(m_icon, m_photo);
        if (m_style == kStyleSlot) {
            m_icon->setScale(kSlotPhotoScale);
            show(m_marker, true);
        }
    }
    show(m_infoButton, true);
    if (m_countLabel && m_count > 0) {
        m_countLabel->setVisible(true);
        m_countLabel->setString(ZurEvadi::stringWithFormat("%d", m_count));
    }
}

void LevelUpCommanderItem::loadPhotoFrameCallback() {
    if (!m_frame) return;
    std::string frame;
    ForceUI_CardTypeFrame(m_cardType, frame, m_style == kStyleMain ? 1 : 2);
    if (engine::SpriteFrame* f = ZurEvadi::createIconSprite(frame)) m_frame->setDisplayFrame(f);
    // Needed because an empty slot hides its frame; without this a slot filled again would stay
    // frameless.
    m_frame->setVisible(true);
}

// The reference taken for the load is dropped by the load's holder.
void LevelUpCommanderItem::loadPhotoCallback() {
    // Uses the photo name held when the load ends, not the one requested, so a row given another
    // card in the meantime shows the newer one.
    setImage(m_icon, m_photo);
}

void LevelUpCommanderItem::buttonDown() {
    SScale9ButtonItemBase::buttonDown();
    if (m_icon) m_icon->setScale(m_iconScale * kPressedIconScale);
}

void LevelUpCommanderItem::buttonUp() {
    SScale9ButtonItemBase::buttonUp();
    if (m_icon) m_icon->setScale(m_iconScale);
}

void LevelUpCommanderItem::onInfoBtnClicked(engine::Node*, void*) {
    // The id that is not -1 decides which detail view opens. With an empty card neither is set,
    // but updateData hides the button then.
    if (m_commanderId != -1)
        ForceUI_ShowCommanderDetail(m_commanderId, true);
    else
        CommanderAttribViewer_ShowWithPropsID(m_propsId, nullptr);
}

engine::Node* LevelUpCommanderItemFactory::createControl(int priority, AttributeMap& attributes) {
    auto it = attributes.find("Style");
    // A layout without a "Style" attribute gets style 0.
    const int style = it == attributes.end() ? 0 : BaseXMLReader::readInt(it->second.c_str());
    // Starts as an empty card, with no commander, props or card id; the page fills it later
    // through initData, which then picks the photo for the style set below.
    LevelUpCommanderItem* row = LevelUpCommanderItem::create(-1LL, -1, -1, -1, "", 0);
    if (!row) return nullptr;
    row->setStyle(static_cast<LevelUpCommanderItem::EItemStyle>(style));
    row->setPriority(priority);
    return row;
}
