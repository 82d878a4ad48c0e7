/*
 * Draws one item icon by turning an id and type, or a given image name, into a picture name, a
 * quality number and a set of visible marks. Setters store state, act on controls that already
 * exist, or mark the data dirty. The first visible drawing builds the layout; updateData then
 * resets the marks, lets refreshByType look up the tables, and starts the image load. A load ends
 * in the virtual loadImageCallback, where each icon size passes its own scales to showImage.
 * Control pointers are null until the layout is built, so code using them checks first.
 */
#include "Common/Display/SIconItem.h"

#include "Common/Controls/CMButton.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/ForceUI/CommanderAttribViewer.h"
#include "UI/MsgBox/SItemInfoBox.h"
#include "UI/Portrait/Portrait.h"
#include "UI/ShipRD/SShipInfoUI.h"
#include "engine/FrameStore.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureStore.h"

namespace {

// Indexed by resource id, 0 to 14, so the order matters: id 2 is the gold picture. A name added
// here also needs the range check in refreshByType widened.
const char* const kResourceFrames[] = {
    "resource_metal_big.png",
    "resource_he3_big.png",
    "resource_gold_big.png",
    "resource_mallpoint_big.png",
    "resource_vouchers_big.png",
    "Props37.png",
    "Props39.png",
    "Props979.png",
    "corps_cups.png",
    "quest_exp.png",
    "quest_sp.png",
    "mall_vip1.png",
    "mall_vip2.png",
    "mall_vip3.png",
    "Props1209.png",
};
const char* const kStarFrames[] = {"instance_star1_01.png", "instance_star2_05.png", "instance_star1_05.png"};

// Only the 1 x 1 centre at 46, 46 is free to stretch both ways, so the corners of the plain frame
// keep their shape.
const engine::Rect2 kPlainQualityInsets(46, 46, 1, 1);

// A missing attribute reads as 0, so callers that add 1 for display then show 1.
int attributeInt(const PropertyMap& row, const char* name) {
    return BaseXMLReader::readInt(BaseXMLReader::GetProps(row, name, "0"));
}

// A row without the attribute gives the bare name ".png", not an empty string.
std::string imageOf(const PropertyMap& row, const char* attribute) {
    return std::string(BaseXMLReader::GetProps(row, attribute, "")) + ".png";
}

// Accepting null lets setters run before the layout exists and lets a layout leave a control out.
void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

SIconItem::SIconItem(int priority) : SIconItem("SIconItem.xml", kSize, priority) {}

SIconItem::SIconItem(const char* fileName, float size, int priority) : SFileNode(fileName, priority) {
    // The size is set before the layout loads, so a parent can place the icon before it is first
    // drawn.
    setContentSize(engine::Size2(size, size));
}

SIconItem::~SIconItem() = default;

SIconItem* SIconItem::create(int priority) {
    SIconItem* item = new SIconItem(priority);
    item->init();
    item->autorelease();
    return item;
}

void SIconItem::visit() {
    // The layout must exist before the base visit, where the refresh needs the controls. A hidden
    // icon does not load its layout.
    if (isVisible() && !isInited()) initLayout();
    SFileNode::visit();
}

bool SIconItem::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_icon, "1/1");
    m_flagMarker = FindControl("1/2");
    FindControl(&m_levelLabel, "1/3");
    FindControl(&m_countLabel, "1/4");
    m_partMarker = FindControl("1/5");
    FindControl(&m_viewButton, "1/6");
    FindControl(&m_qualityFrame, "1/10");
    m_selectionFrame = FindControl("1/11");
    // The label sits inside the star badge, so the badge is shown and hidden through the label's
    // parent.
    FindControl(&m_starLabel, "1/12/1");
    FindControl(&m_infoButton, "1/13");

    if (m_viewButton) {
        m_viewButton->setTapFunc(this, ENGINE_CALLND(SIconItem::onViewInfo));
        m_viewButton->setButtonDownCallback(this, ENGINE_CALLND(SIconItem::onButtonDown));
        m_viewButton->setButtonUpCallback(this, ENGINE_CALLND(SIconItem::onButtonUp));
    }
    if (m_infoButton) m_infoButton->setTapFunc(this, ENGINE_CALLND(SIconItem::onViewInfo));

    if (m_starLabel) setShown(m_starLabel->getParent(), false);
    // Shows the empty picture until the first image load ends; the frame is created from its file
    // when it is not cached yet.
    if (m_icon) {
        if (engine::FrameStore::get().frameByName(kEmptyFrame))
            m_icon->setDisplayFrameName(kEmptyFrame);
        else if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(kEmptyFrame))
            m_icon->setDisplayFrame(frame);
    }
    setShown(m_flagMarker, false);
    setShown(m_partMarker, false);
    setShown(m_levelLabel, false);
    setShown(m_infoButton, false);
    setShown(m_selectionFrame, false);
    if (m_countLabel) m_countLabel->setString("");

    if (Attribute("FrameVisible") == "false") setShown(m_qualityFrame, false);
    // This overrides a setViewInfo(true) made before the layout loaded; a later call wins.
    if (Attribute("ViewInfo") == "false") m_viewInfo = false;
    m_countPrefix = Attribute("NumPreffix");
    return true;
}

void SIconItem::setInfo(int64_t id, int type, bool flag, int count) {
    m_id = id;
    if (id == -1) {
        m_type = -1;
        m_flag = false;
        m_count = -1;
    } else {
        m_type = type;
        m_flag = flag;
        m_count = count;
    }
    // Forgets the last item's quality: refreshByType sets one only in some cases, and
    // drawQualityFrame turns a remaining -1 into the plain frame.
    m_quality = -1;
    setDataDirty(true);
}

void SIconItem::setInfo(const char* image, int count, int quality) {
    // The id gets the type's value too, because -1 would mark the slot as empty.
    m_id = kTypeImage;
    m_type = kTypeImage;
    m_flag = false;
    m_count = count;
    m_quality = quality;
    m_imageName = image != nullptr ? image : kEmptyFrame;
    setDataDirty(true);
}

// Resets the marks first and lets the type add its own, so a reused icon does not keep those of
// its last item. Forced settings are applied after the type's choice and win over it.
void SIconItem::updateData() {
    const bool hasId = m_id != -1;
    // The selection frame is not in this list: an empty slot leaves it as it was.
    for (engine::Node* n :
         {static_cast<engine::Node*>(m_icon), m_flagMarker, m_partMarker,
          static_cast<engine::Node*>(m_levelLabel), static_cast<engine::Node*>(m_countLabel),
          static_cast<engine::Node*>(m_viewButton), static_cast<engine::Node*>(m_infoButton)})
        setShown(n, hasId);
    if (m_starLabel) setShown(m_starLabel->getParent(), false);
    if (!hasId) {
        drawQualityFrame();
        return;
    }

    setShown(m_levelLabel, false);
    setShown(m_partMarker, false);
    setShown(m_selectionFrame, m_selected);
    // Must come before refreshByType, which shows the label again for a props row whose "Num" is
    // above 1, even when m_count is 0.
    setShown(m_countLabel, m_count > 0);
    setShown(m_viewButton, m_viewInfo);
    if (m_countLabel) m_countLabel->setScale(m_countScale);
    if (m_levelLabel) m_levelLabel->setScale(m_countScale);

    refreshByType();

    drawQualityFrame();
    // Runs after refreshByType, so the icon's own count replaces the text taken from "Num": with
    // Num 10 and m_count 3 the label ends at 3; with m_count 0 and no setNumber it stays at 10.
    if (m_countGiven || m_count > 0) applyCount();
    setShown(m_flagMarker, m_flag);
    if (m_icon) ZurEvadi::setSpriteGrayMode(m_icon, m_grayIcon);
    setShown(m_infoButton, true);
    if (m_countLabel) m_countLabel->setColor(m_countColor);
    if (m_forcePartMarker) setShown(m_partMarker, true);

    if (Attribute("HideInfoBtn") == "true") m_hideInfoButton = true;
    // Other types lose the info button, and the flag outlives the item: an icon refreshed once as
    // a resource and then given a props item keeps the button hidden until
    // setForceHideInfoBtn(false).
    if (!m_hideInfoButton && m_type != kTypeProps && m_type != kTypeShipBody && m_type != kTypeShipPart &&
        m_type != kTypeCommanderCard && m_type != kTypeCommander)
        m_hideInfoButton = true;
    if (m_hideInfoButton) setShown(m_infoButton, false);

    // Last: the image may be shown (and the hold dropped) at once.
    startImageLoad();
}

void SIconItem::refreshByType() {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // Table lookups take an int id, while the ship design and owned commander lookups below are
    // passed the 64-bit m_id.
    const int id = static_cast<int>(m_id);
    switch (m_type) {
        case kTypeProps:
            refreshProps();
            break;
        case kTypeShipBody:
            m_imageName =
                imageOf(source->FindPropertyMapBySecond(StaticTableSlot::ShipBody, id), "ImageFile1");
            break;
        case kTypeResource:
            if (m_id >= 0 && m_id <= 14) {
                m_imageName = kResourceFrames[m_id];
                // Ids 11 to 13 have no table row to give a quality; 5 draws "mall_frame_5.png".
                if (m_id >= 11 && m_id <= 13) m_quality = 5;
            }
            break;
        case kTypePortrait:
            m_imageName = Portrait_GetPortrait(id, false);
            break;
        // A design has no picture of its own here: its body id leads to the ShipBody row, whose
        // image is used.
        case kTypeShipDesign: {
            ShipModelInfoEx* design =
                PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetShipModelInfo(m_id, true);
            if (design)
                m_imageName =
                    imageOf(source->FindPropertyMapBySecond(StaticTableSlot::ShipBody, design->design.bodyId),
                            "ImageFile1");
            break;
        }
        case kTypeShipPart:
            m_imageName =
                imageOf(source->FindPropertyMapBySecond(StaticTableSlot::ShipPart, id), "ImageFileName");
            break;
        case kTypeInstanceStars:
            if (m_id >= 0 && m_id <= 2) m_imageName = kStarFrames[m_id];
            break;
        case kTypeCommanderCard:
            if (m_id >= 0) showCommanderCard(id, m_showStarLevel, 1);
            break;
        case kTypeCommander: {
            // m_id names an owned commander, whose record gives the card to draw. A cardLevel of 0
            // shows as 1, and the badge appears whatever setForceShowStarLevel says.
            const MSG_RESP_COMMANDERBASEINFO_TEMP* info =
                PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl()->GetBaseInfoById(m_id);
            if (info) showCommanderCard(info->cardId, true, info->cardLevel + 1);
            break;
        }
        default:  // a given image keeps its name
            break;
    }
}

void SIconItem::refreshProps() {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const int id = static_cast<int>(m_id);
    PropertyMap& row = source->FindPropertyMapBySecond(StaticTableSlot::Props, id);
    m_imageName = imageOf(row, "ImageFileName");
    const int star = SourceCtrl::getStarLevel(id);
    // A star level of 1 or more gives the mark directly, such as "L3", except on cards. Below 1,
    // only rows with PackID 3 get a mark, counted from GemLevel: 0 shows "L1".
    if (star >= 1 && !SourceCtrl::isCard(id)) {
        setShown(m_levelLabel, true);
        if (m_levelLabel) m_levelLabel->setString("L" + std::to_string(star));
    } else if (star < 1 && BaseXMLReader::readInt(BaseXMLReader::HasProps(row, "PackID")
                                                      ? BaseXMLReader::GetProps(row, "PackID", "0")
                                                      : source->FindFirstAttributeBySecond(
                                                            StaticTableSlot::Props, id, "PackID")) == 3) {
        setShown(m_levelLabel, true);
        if (m_levelLabel) m_levelLabel->setString("L" + std::to_string(attributeInt(row, "GemLevel") + 1));
    }
    // SkillID takes precedence over the row's own Quality: the frame then follows the "Type" of
    // the matching Commander row.
    if (BaseXMLReader::HasProps(row, "SkillID")) {
        const int skill = attributeInt(row, "SkillID");
        m_quality = attributeInt(source->FindPropertyMap(StaticTableSlot::Commander, 0, skill), "Type");
        if (m_starLabel) {
            setShown(m_starLabel->getParent(), true);
            m_starLabel->setString(std::to_string(attributeInt(row, "Level") + 1));
        }
    } else if (BaseXMLReader::HasProps(row, "Quality")) {
        const int quality = attributeInt(row, "Quality");
        // Raised to at least 1, so a row that states a quality does not get the plain frame
        // reserved for 0.
        m_quality = quality < 1 ? 1 : quality;
    }
    // Replaces the image chosen above with that of the props row the blueprint id points to.
    if (BaseXMLReader::HasProps(row, "UnionBluePrintID")) {
        setShown(m_partMarker, true);
        const int blueprint = attributeInt(row, "UnionBluePrintID");
        m_imageName =
            imageOf(source->FindPropertyMapBySecond(StaticTableSlot::Props, blueprint), "ImageFileName");
    }
    const int num = attributeInt(row, "Num");
    if (num > 1 && m_countLabel) {
        // applyCount writes m_count, so "Num" is swapped in for the call and the real count put
        // back; getNumber does not report the table's number.
        const int kept = m_count;
        m_count = num;
        applyCount();
        m_count = kept;
        m_countLabel->setVisible(true);
    }
}

void SIconItem::showCommanderCard(int cardId, bool showStar, int starLevel) {
    PropertyMap& row = SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::Commander, 0, cardId);
    m_imageName = imageOf(row, "ImageFileName");
    m_quality = attributeInt(row, "Type");
    setShown(m_levelLabel, false);
    if (!m_starLabel) return;
    setShown(m_starLabel->getParent(), showStar);
    if (showStar) m_starLabel->setString(std::to_string(starLevel));
}

void SIconItem::startImageLoad() {
    retain();  // held until the image is shown
    // Counted before either path below, because the callback takes the count down again and may
    // run at once.
    ++m_pendingLoads;
    if (engine::FrameStore::get().frameByName(m_imageName)) {
        loadImageCallback(nullptr);
        return;
    }
    engine::TextureStore::get().addImageAsync(m_imageName, this, ENGINE_NOTIFY(SIconItem::loadImageCallback));
}

void SIconItem::loadImageCallback(engine::Object* object) {
    showImage(object, kIconScale, kStarIconScale);
}

// Works on the current m_imageName, not the name the load began with, so a load that ends after a
// newer refresh deals with the newer picture.
void SIconItem::showImage(engine::Object* object, float scale, float starScale) {
    if (m_icon) {
        engine::FrameStore& frames = engine::FrameStore::get();
        // A loaded picture becomes a frame cached under its name.
        if (!frames.frameByName(m_imageName) && object) ZurEvadi::createIconSprite(m_imageName);
        if (frames.frameByName(m_imageName)) {
            m_icon->setDisplayFrameName(m_imageName);
        } else {
            // Logs a missing name once until a different one is missing, so repeated refreshes do
            // not fill the log.
            if (m_loggedMissing != m_imageName) {
                engine::Log::print("SIconItem::loadImageCallback() no picture \"%s\", shows %s",
                                   m_imageName.c_str(), kFallbackFrame);
                m_loggedMissing = m_imageName;
            }
            if (frames.frameByName(kFallbackFrame))
                m_icon->setDisplayFrameName(kFallbackFrame);
            else if (engine::SpriteFrame* fallback = ZurEvadi::createIconSprite(kFallbackFrame))
                m_icon->setDisplayFrame(fallback);
        }
        m_icon->setScale(m_type == kTypeInstanceStars ? starScale : scale);
    }
    // The check pairs each release with a retain from startImageLoad; a callback without a pending
    // load drops no reference.
    if (m_pendingLoads > 0) {
        --m_pendingLoads;
        release();  // last: may free the icon
    }
}

// Quality 0 or below uses the plain frame and 3 uses "mall_frame_3.png". If the frame cannot be
// made, the one already shown stays.
void SIconItem::drawQualityFrame() {
    if (m_quality < 0) m_quality = 0;
    if (!m_qualityFrame) return;
    const std::string name =
        m_quality == 0 ? std::string(kPlainQualityFrame) : "mall_frame_" + std::to_string(m_quality) + ".png";
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name);
    if (!frame || !frame->getTexture()) {
        engine::Log::print("SIconItem::drawQualityFrame() no frame %s", name.c_str());
        return;
    }
    m_qualityFrame->setSpriteFrame(frame);
    if (m_quality == 0) m_qualityFrame->setCapInsets(kPlainQualityInsets);
}

void SIconItem::applyCount() {
    if (!m_countLabel) return;
    m_countLabel->setString(m_countPrefix + std::to_string(m_count));
}

void SIconItem::setNumber(int n) {
    // A negative number withdraws the count; the label keeps its text until the next refresh hides
    // it or writes "Num".
    if (n < 0) {
        m_countGiven = false;
        m_count = 0;
        return;
    }
    m_countGiven = true;
    m_count = n;
    if (m_countLabel)
        applyCount();
    else
        setDataDirty(true);
}

void SIconItem::setNumberPreffix(const char* text) {
    m_countPrefix = text != nullptr ? text : "";
    // Also stored as the attribute, because initLayout reads the prefix from there and would
    // otherwise overwrite one set earlier.
    Attribute("NumPreffix", m_countPrefix.c_str());
    // Shows at the next refresh; one already asked for (setInfo) stays pending.
}

// The level label takes the same scale, but only at the next refresh.
void SIconItem::setNumberLableScale(float scale) {
    m_countScale = scale;
    if (m_countLabel) m_countLabel->setScale(scale);
}

void SIconItem::setNumberLabelColor(const engine::Color3B& color) {
    m_countColor = color;
    if (m_countLabel) m_countLabel->setColor(color);
}

void SIconItem::setSelected(bool selected) {
    m_selected = selected;
    setShown(m_selectionFrame, selected);
}

// Nothing is stored, so a call before the layout loads has no effect; the "FrameVisible" attribute
// covers that case.
void SIconItem::setFrameVisible(bool visible) {
    setShown(m_qualityFrame, visible);
}

void SIconItem::setIconGrayMode(bool gray) {
    m_grayIcon = gray;
    if (m_icon) ZurEvadi::setSpriteGrayMode(m_icon, gray);
}

// Switching it off leaves the marker alone until the next refresh decides by the item.
void SIconItem::setForceShowPartIcon(bool on) {
    m_forcePartMarker = on;
    if (on) setShown(m_partMarker, true);
}

void SIconItem::setForceHideInfoBtn(bool on) {
    m_hideInfoButton = on;
    if (on) setShown(m_infoButton, false);
}

// Only commander cards read this flag, during the refresh.
void SIconItem::setForceShowStarLevel(bool on) {
    m_showStarLevel = on;
    setDataDirty(true);
}

void SIconItem::setTapFunc(engine::Object* target, engine::CallNDFn function) {
    // The target is held weakly: the icon does not keep it alive.
    m_tapTarget.reset(target);
    m_tapFunction = function;
}

void SIconItem::onViewInfo(engine::Node* node, void* data) {
    // Once a function is set it replaces the built-in action entirely; if its target is gone, the
    // tap does nothing. Types without a case below respond only through such a function.
    if (m_tapFunction) {
        if (engine::Object* target = m_tapTarget.get()) (target->*m_tapFunction)(node, data);
        return;
    }
    switch (m_type) {
        case kTypeProps:
            SItemInfoBox::show(static_cast<int>(m_id), m_flag ? 1 : 0, false);
            break;
        case kTypeShipDesign:
            SShipInfoUI::show(m_id, false);
            break;
        case kTypeCommanderCard:
            CommanderAttribViewer_ShowWithSkillID(static_cast<int>(m_id), 0, nullptr);
            break;
        default:
            break;
    }
}

void SIconItem::onButtonDown(engine::Node*, void*) {
    engine::Node* root = GetContent();
    if (!root) return;
    // Saves the scale so that release restores it exactly: 1.0 shrinks to 0.97 and returns to 1.0.
    m_pressedScale = root->getScale();
    root->setScale(m_pressedScale * kPressScale);
}

void SIconItem::onButtonUp(engine::Node*, void*) {
    if (engine::Node* root = GetContent()) root->setScale(m_pressedScale);
}
