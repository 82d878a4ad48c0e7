/*
 * Draws one building of a planet map and carries it through placing, moving, upgrading, storage
 * warnings and collecting. The constructor reads the look from the static tables and asks for the
 * image asynchronously; the node stays hidden until that image arrives, and whatever depends on
 * the image's height is then placed again. A building made from a server record keeps a pointer to
 * it, and the countdown, the icons and the storage check do nothing useful without one. An upgrade
 * runs from upgrade() through the updateTime timer to upgradeFinish(), which replaces the sprite
 * and with it everything hung on it. Icon, name, move arrows and progress bar compete for the same
 * space, so flags such as m_iconShown remember what is wanted while the nodes' visibility tells
 * what is seen now.
 */
#include "UI/Home/Kv2Build.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "Common/Effects/BaseAnimate.h"
#include "Common/Display/BubbleLabel.h"
#include "Common/Display/CustomLabelTTF.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/TechInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/ActionAnimate.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionHide.h"
#include "engine/ActionJumpBy.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionRemoveSelf.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ActionSpawn.h"
#include "engine/DrawNode.h"
#include "engine/FrameStore.h"
#include "engine/GLState.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Scale9Sprite.h"
#include "engine/ShaderProgram.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureStore.h"
#include "engine/Touch.h"

namespace {

constexpr int kGlSrcAlpha = 0x0302;
constexpr int kGlOne = 1;
constexpr int kGlOneMinusSrcColor = 0x0301;
constexpr const char* kFullFrame = "filed_res_ready_red.png";
constexpr const char* kReadyFrame = "filed_res_ready_bkg.png";
constexpr const char* kBaseFrame = "building_frame1.png";
constexpr const char* kCoveredFrame = "building_frame2.png";
constexpr const char* kMoveArrowFrame = "building_frame3.png";
constexpr int kMaxTimedIndex = 200;  // the building controller keeps stamps below it

// Rises by one for each building constructed, so no two buildings of a run share a handle and 0
// belongs to none. buttonTapped sends this number in its messages instead of a pointer.
uint64_t s_nextHandle = 1;

// The node's own reference while its image loads.
struct SelfHold {
    engine::Object* node = nullptr;
    // Runs when the last copy of the load callback is destroyed. If the callback ran, node is
    // already null and nothing happens; if the callback was dropped unrun, this gives back the
    // reference taken in the constructor.
    ~SelfHold() {
        if (node) node->release();
    }
};

SourceCtrl* source() {
    return SourceCtrl::shareSourceCtrl();
}

// Turns a missing attribute (null) into an empty string, because building a std::string from a
// null pointer is undefined behaviour.
std::string attr(unsigned slot, int id, const char* key) {
    const char* v = source()->FindAttribute(slot, id, key);
    return v ? v : "";
}

std::string attr(unsigned slot, int id1, int id2, const char* key) {
    const char* v = source()->FindAttribute(slot, id1, id2, key);
    return v ? v : "";
}

int intAttr(unsigned slot, int id, const char* key) {
    return BaseXMLReader::readInt(source()->FindAttribute(slot, id, key));
}

// Two integers of "%d<sep>%d"; missing ones read 0.
void readPair(const std::string& text, char separator, int& a, int& b) {
    a = 0;
    b = 0;
    // For ':' the array spells "%d:%d", so "124:62" gives 124 and 62. "124" alone stops sscanf
    // after the first number and leaves b at the 0 set above.
    const char format[] = {'%', 'd', separator, '%', 'd', '\0'};
    std::sscanf(text.c_str(), format, &a, &b);
}

// Chooses the tables for the whole building: when true, images, effects and ranges come from the
// star tables (StarLevel for type 13, FortificationStar for the others) instead of the planet's
// own.
bool allianceStarShown() {
    return GalaxyMapCtrl::shareGalaxyMapCtrl()->placeKind == 3;
}

bool visitingOtherPlanet() {
    return GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting;
}

int starType() {
    return GalaxyMapCtrl::shareGalaxyMapCtrl()->viewStarType;
}

PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}

bool oneOf(int type, std::initializer_list<int> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The types that may run a looping effect at all. Each type of animatedAtStart is in this list
// too; the rest of it, such as 1 and 2, starts only through showAnimate(true). Type 3 is absent,
// so switching its animation on loads no effect.
bool playsEffect(int type) {
    return oneOf(type, {0, 1, 2, 4, 5, 6, 7, 9, 11, 13, 14, 18, 26, 32});
}

bool animatedAtStart(int type) {
    return oneOf(type, {0, 6, 11, 13, 14, 18, 26});
}

// Doubles as the test for "this type can show a collected amount": null for types other than 1 to
// 3 makes the callers skip the label.
const char* collectFont(int type) {
    switch (type) {
        case 1:
            return "collect_fnt_green.fnt";
        case 2:
            return "collect_fnt_purple.fnt";
        case 3:
            return "collect_fnt_yellow.fnt";
        default:
            return nullptr;
    }
}

// Truncated toward 0, kept within the int range.
int32_t toInt(double v) {
    if (v >= 2147483647.0) return 2147483647;
    // The bounds are tested first because casting a double outside the int range is undefined. The
    // lowest int is written as a subtraction since the literal 2147483648 does not fit an int.
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int32_t>(v);
}

double elapsedMs(const engine::Clock::TimeOfDay& since) {
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    // The microsecond part may be negative and still adds up: from 10 s 900000 us to 12 s 100000
    // us is 2000 - 800 = 1200 ms.
    return static_cast<double>(now.sec - since.sec) * 1000.0 +
           static_cast<double>(now.usec - since.usec) / 1000.0;
}

// Takes a reference of its own, so the frame can be swapped in long after this call. Each frame
// held here has to go through dropFrame once; a frame that was not found stays null and is
// accepted there.
engine::SpriteFrame* holdFrame(const char* name) {
    engine::SpriteFrame* f = ZurEvadi::createIconSprite(name);
    if (f) f->retain();
    return f;
}

void dropFrame(engine::SpriteFrame*& f) {
    if (f) f->release();
    f = nullptr;
}

// getContentSize leaves out the node's own scale, so it is multiplied in here to get the height in
// the parent's coordinates.
float scaledHeight(const engine::Node* n) {
    return n->getContentSize().height * n->getScaleY();
}

float scaledWidth(const engine::Node* n) {
    return n->getContentSize().width * n->getScaleX();
}

}  // namespace

// ---- construction ----

Kv2Build::Kv2Build(int typeId, int level) {
    init();
    m_handle = s_nextHandle++;
    m_typeId = static_cast<uint8_t>(typeId);
    m_startTime = engine::Clock::timeOfDay();

    // Levels count from 0 and are shown from 1. A building not yet built has level -1; it takes
    // the table row and picture of level 0 and is labelled Lv.1.
    if (level == -1) level = 0;
    const int shownLevel = level + 1;
    // An empty or 0 "MaxLevel" leaves the level as it is.
    const int maxLevel = intAttr(StaticTableSlot::Building, m_typeId, "MaxLevel");
    // The table rows run from 0 to MaxLevel - 1. With a MaxLevel of 10, level 10 would ask for a
    // row past the end, so it reads row 9.
    if (maxLevel > 0 && level > 0 && level >= maxLevel) level = maxLevel - 1;

    // Remembers the visibility asked for, then hides the node until loadImageCallback or
    // upgradeFinish puts m_wantVisible into effect. The base class calls are explicit because this
    // class's setVisible would overwrite m_wantVisible with false.
    m_wantVisible = engine::Node::isVisible();
    engine::Node::setVisible(false);

    m_buildingClass = attr(StaticTableSlot::Building, m_typeId, "BuildingClass") == "1" ? 1 : 0;

    int w = 0, h = 0;
    readPair(attr(StaticTableSlot::Building, m_typeId, level, "OccupationSpace"), ':', w, h);
    m_footprint = engine::Size2(static_cast<float>(w), static_cast<float>(h));
    // Half the height of the footprint's diamond in the 2:1 map view: 124 by 124 at scale factor 1
    // gives 248 / 4 = 62. placeImage lowers the picture by this much.
    m_footHalfHeight = toInt((static_cast<double>(w) + h) / 4.0 * getScaleFactor());

    m_frameSprite = ZurEvadi::createSprite(kBaseFrame);
    if (m_frameSprite) {
        m_frameSprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_frameSprite->setVisible(false);
        m_frameSprite->setPosition(0, 2);
        if (m_typeId == 13) m_frameSprite->setScale(2.f);
        addChild(m_frameSprite, -2);
    }

    updateBuildingFrameName(m_typeId, level);

    m_buildingSprite = ZurEvadi::createSprite(kNullFrame);
    if (!m_buildingSprite) m_buildingSprite = engine::Sprite::create();
    m_buildingSprite->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    // Held until the image has loaded, so the node outlives its owner's drop;
    // a load that never completes (its queue dropped) lets go with it.
    retain();
    auto hold = std::make_shared<SelfHold>();
    hold->node = this;
    // The reference moves out of the holder before it is used, so either this callback or
    // ~SelfHold releases it, not both. The release comes last because it may destroy the building.
    engine::TextureStore::get().addImageAsync(m_imageName, this, [hold](engine::Texture* texture) {
        auto* node = static_cast<Kv2Build*>(hold->node);
        hold->node = nullptr;
        if (!node) return;
        node->loadImageCallback(texture);
        node->release();
    });
    placeImage();
    addChild(m_buildingSprite, 0);

    if (m_buildingClass == 0) {
        m_shadow = ZurEvadi::createSprite("building_shadow.png");
        if (m_shadow) {
            m_shadow->setAnchorPoint(engine::Vec2(0.5f, 0.f));
            // The shadow picture is sized for a footprint width of 124, so a width of 248 draws it
            // at scale 2.
            m_shadow->setScale(w / 124.f);
            m_shadow->setPosition(30, -10);
            m_shadow->setColor(engine::Color3B{255, 0, 0});
        }
    } else {
        m_shadow = ZurEvadi::createSprite(kNullFrame);
    }
    if (m_shadow) addChild(m_shadow, -1);

    m_nameNode = engine::Sprite::create();
    addChild(m_nameNode, 2);
    m_name = attr(StaticTableSlot::Building, m_typeId, "BuildingName");
    m_nameLabel = engine::LabelTTF::create("", "MagistralC.ttf", 21);
    m_nameLabel->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    m_nameLabel->setColor(engine::Color3B{211, 253, 255});
    m_nameLabel->setPosition(0, 11);
    m_nameNode->addChild(m_nameLabel, 0);
    m_nameNode->setPosition(0, imageTop() - 10);
    m_titleBg1 =
        engine::Scale9Sprite::createWithSpriteFrameName("building_titlebg1.png", engine::Rect2(18, 23, 1, 1));
    if (m_titleBg1) {
        m_titleBg1->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        m_titleBg1->setPosition(0, 0);
        m_nameNode->addChild(m_titleBg1, -1);
    }
    m_titleBg2 = ZurEvadi::createSprite("building_titlebg2.png");
    if (m_titleBg2) {
        m_titleBg2->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        m_titleBg2->setPosition(0, 7);
        m_nameNode->addChild(m_titleBg2, -1);
    }
    refreshNameLabel(shownLevel);
    m_nameNode->setVisible(false);

    // Both frames are held for the building's whole life, because updateResCenterInfo switches the
    // icon between them each time the storage fills or empties.
    m_fullFrame = holdFrame(kFullFrame);
    m_readyFrame = holdFrame(kReadyFrame);

    // The destructor removes this observer under the same type test and the same message name.
    // Change one and the other must follow, or the notifier keeps a pointer to a destroyed
    // building.
    if (isResourceType())
        engine::Notifier::get().addObserver(this, static_cast<engine::NotifyFn>(&Kv2Build::revResCenterInfo),
                                            std::to_string(kMsgStorageChanged));
    // Set last, so nothing animates during construction. The first effect is loaded when setData,
    // setDetailData or showAnimate reaches updateBuildingAnimate.
    m_animate = animatedAtStart(m_typeId);
}

Kv2Build::~Kv2Build() {
    dropAnimNode();
    if (isResourceType()) engine::Notifier::get().removeObserver(this, std::to_string(kMsgStorageChanged));
    dropFrame(m_fullFrame);
    dropFrame(m_readyFrame);
}

// Makes a building that has no server record yet. Class 1 gets its confirm and cancel buttons to
// be placed by hand; other classes are tagged so they can be found as not yet built. As m_record
// stays null, upgrade() and showBuildingIcon() refuse to work on it. The result is autoreleased,
// so the caller has to add it to a parent or retain it.
Kv2Build* Kv2Build::createBuilding(int typeId) {
    Kv2Build* b = new Kv2Build(typeId, -1);
    if (b->m_buildingClass == 1)
        b->AddConfirmButton();
    else
        b->setTag(kNewBuildingTag);
    b->autorelease();
    return b;
}

// Makes a building the server already knows, with its level taken from the record. Returns null
// without a record; otherwise the result is autoreleased.
Kv2Build* Kv2Build::createWithData(const engine::Vec2& position, MSG_RESP_BUILDINFO_TEMP* record) {
    if (!record) {
        engine::Log::print("Kv2Build::createWithData() no record");
        return nullptr;
    }
    Kv2Build* b = new Kv2Build(record->type, record->level);
    b->setData(record);
    b->setPosition(position);
    b->autorelease();
    return b;
}

void Kv2Build::setData(MSG_RESP_BUILDINFO_TEMP* record) {
    if (!record) return;
    // Only the pointer is kept, so the record must outlive the building or be replaced by another
    // setData. Later changes to the record's level or remaining time are seen here without a
    // further call.
    m_record = record;
    m_gridX = record->x;
    m_gridY = record->y;
    updateBuildingAnimate();
}

void Kv2Build::setDetailData(const MSG_RESP_FIGHTINIT_BUILD_TEMP* record) {
    if (!record) return;
    // Unlike setData this copies the record, so the caller may free it afterwards.
    // updateBuildingAnimate takes the damage stage of type 13 from the copy.
    std::memcpy(&m_fightRecord, record, sizeof(m_fightRecord));
    updateBuildingAnimate();
}

// ---- look ----

float Kv2Build::imageTop() const {
    return m_buildingSprite ? m_buildingSprite->getPositionY() + scaledHeight(m_buildingSprite) : 0.f;
}

// Moves only class 1 pictures; others stay at the origin. With a "Center1" of "0,20" and a half
// height of 62 the picture's foot lands at y = -42. It must run again for each new sprite, as
// upgradeFinish does.
void Kv2Build::placeImage() {
    if (!m_buildingSprite || m_buildingClass != 1) return;
    int cx = 0, cy = 0;
    readPair(attr(StaticTableSlot::Building, m_typeId, "Center1"), ',', cx, cy);
    m_buildingSprite->setPosition(static_cast<float>(cx), static_cast<float>(cy - m_footHalfHeight));
}

void Kv2Build::refreshNameLabel(int shownLevel) {
    if (!m_nameLabel) return;
    m_nameLabel->setString(ZurEvadi::stringWithFormat("%s Lv.%d", m_name, shownLevel));
    if (m_titleBg1)
        m_titleBg1->setContentSize(
            engine::Size2(m_nameLabel->getContentSize().width + 50, m_titleBg1->getContentSize().height));
}

void Kv2Build::updateBuildingFrameName(int typeId, int level) {
    m_imageName = kNullFrame;
    if (allianceStarShown()) {
        // The StarLevel rows are read one above the record's level, so a star of level 0 takes row
        // 1; the FortificationStar and Building rows use the level as it is.
        m_imageName = typeId == 13 ? attr(StaticTableSlot::StarLevel, starType(), level + 1, "ImageName")
                                   : attr(StaticTableSlot::FortificationStar, typeId, level, "ImageName");
    } else {
        m_imageName = attr(StaticTableSlot::Building, typeId, level, "ImageName");
    }
    m_imageName += ".png";
}

// Builds the name of the looping effect from the same table cell as the picture, so an image "abc"
// goes with "xml/Effect/abcAnim.xml". Without a record, or with level -1, it uses level 0.
std::string Kv2Build::effectFile() const {
    int level = m_record ? std::max<int>(0, m_record->level) : 0;
    std::string name;
    if (allianceStarShown()) {
        name = m_typeId == 13 ? attr(StaticTableSlot::StarLevel, starType(), level + 1, "ImageName")
                              : attr(StaticTableSlot::FortificationStar, m_typeId, level, "ImageName");
    } else {
        const int maxLevel = intAttr(StaticTableSlot::Building, m_typeId, "MaxLevel");
        if (maxLevel > 0 && level >= maxLevel) level = maxLevel - 1;
        name = attr(StaticTableSlot::Building, m_typeId, level, "ImageName");
    }
    return "xml/Effect/" + name + "Anim.xml";
}

engine::Node* Kv2Build::loadEffect(const std::string& file) {
    if (!m_buildingSprite) return nullptr;
    engine::Node* node = LayoutManager::shareLayoutManager()->LoadFromFile(file.c_str(), kTouchPriority);
    if (node) {
        // The effect hangs on the sprite, not on the building, so it moves and disappears with the
        // picture. Whoever removes the sprite must also clear m_animNode, or dropAnimNode would
        // touch a freed node.
        m_buildingSprite->addChild(node, 0);
        m_animFile = file;
    }
    return node;
}

void Kv2Build::dropAnimNode() {
    if (m_animNode) m_animNode->removeFromParentAndCleanup(true);
    m_animNode = nullptr;
    m_animFile.clear();
}

// Reloads the looping effect and, with it, the picture. It does nothing while animation is off or
// during the upgrade glow, so upgradeFinish has to end the glow before it calls this.
void Kv2Build::updateBuildingAnimate() {
    if (!m_animate || m_hueMode || !m_buildingSprite) return;
    std::string file = effectFile();
    bool plays = playsEffect(m_typeId);
    if (m_typeId == 13 && m_fightRecord.maxEndure != 0) {
        // Type 13 changes its look with the endurance left: 1000 of 1000 keeps the normal picture,
        // 500 (0.5) shows stage 1, 300 (0.3) stage 2, and 0 stage 3 with the null frame as its
        // picture. The maximum is tested for 0 first because it is the divisor.
        const float r =
            static_cast<float>(m_fightRecord.curEndure) / static_cast<float>(m_fightRecord.maxEndure);
        if (r < 0.00001f) {
            m_animPath = "xml/Effect/SpacestationMcHurt3Anim.xml";
            m_imageName = kNullFrame;
        } else if (r < 0.4f) {
            m_animPath = "xml/Effect/SpacestationMcHurt2Anim.xml";
            m_imageName = "SpacestationMcHurt2.png";
        } else if (r < 0.7f) {
            m_animPath = "xml/Effect/SpacestationMcHurt1Anim.xml";
            m_imageName = "SpacestationMcHurt1.png";
        } else {
            updateBuildingFrameName(m_record ? m_record->type : m_typeId, m_record ? m_record->level : 0);
        }
        if (m_animPath == file) plays = false;
    }
    if (!plays) return;
    dropAnimNode();
    if (!m_animPath.empty()) file = m_animPath;
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(m_imageName)) {
        m_buildingSprite->setDisplayFrame(frame);
        setContentSize(m_buildingSprite->getContentSize());
    }
    m_animNode = loadEffect(file);
}

// Switches the looping effect on or off. A repeated "on" is ignored so the running effect does not
// start over; a repeated "off" still loads the still frame, because a building whose animation was
// never on has not shown it yet.
void Kv2Build::showAnimate(bool on) {
    if (on == m_animate) {
        if (!on) loadAnimate1stFrame();
        return;
    }
    m_animate = on;
    if (on) {
        updateBuildingAnimate();
    } else {
        dropAnimNode();
        loadAnimate1stFrame();
    }
}

// Type 1 alone gets a still layout in place of its stopped effect; for other types the bare
// picture remains.
void Kv2Build::loadAnimate1stFrame() {
    if (m_typeId != 1) return;
    dropAnimNode();
    m_animNode = loadEffect(kHe3StillFrame);
}

void Kv2Build::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    // Recorded so that the image's arrival, which applies m_wantVisible, does not undo a call made
    // while the image was still loading.
    m_wantVisible = visible;
}

// Runs once the image is loaded, takes its real size and repeats the steps that needed it. Until
// now the sizes came from a null frame, so name, bar, icon, buttons and tip may stand at wrong
// heights. The texture argument is not used; the picture is fetched by m_imageName.
void Kv2Build::loadImageCallback(engine::Object*) {
    if (m_buildingSprite) {
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(m_imageName))
            m_buildingSprite->setDisplayFrame(frame);
        setContentSize(m_buildingSprite->getContentSize());
    }
    m_imageLoaded = true;
    // setHueMode only stores its flag before the image is loaded, so an upgrade begun early gets
    // its glow here. m_imageLoaded has to be set first.
    if (m_hueMode) setHueMode(true);
    if (m_nameNode) m_nameNode->setPosition(0, imageTop() - 10);
    if (m_progressBar && m_buildingSprite)
        m_progressBar->setPosition(
            0, m_buildingSprite->getPositionY() + scaledHeight(m_buildingSprite) / 2 - 10);
    if (m_iconShown) {
        // The icon's height is worked out from the picture's. It must be removed before it is
        // shown again, because showBuildingIcon does not rebuild an icon that is already up.
        removeBuildingIcon();
        showBuildingIcon();
    }
    if (m_cancelButton || m_confirmButton) placeButtons(40);
    engine::Node::setVisible(m_wantVisible);
    if (m_upgradeTip && m_buildingSprite) {
        m_upgradeTip->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        m_upgradeTip->setPosition(m_buildingSprite->getContentSize().width * 0.5f, 4);
    }
}

// ---- selection, placing and moving ----

void Kv2Build::startSelection() {
    if (m_selectCircle) m_selectCircle->removeFromParentAndCleanup(true);
    m_selectCircle = LayoutManager::shareLayoutManager()->LoadFromFile(kCircleLayout, kTouchPriority);
    if (m_selectCircle) {
        const float w = m_footprint.width, h = m_footprint.height;
        // Centres the circle on the footprint; the scales below make it half as high as wide to
        // lie flat in the map view. A width of 248 gives scales 2 and 1.
        m_selectCircle->setPosition(0, static_cast<float>(static_cast<int>((w + h) / 4 * getScaleFactor())));
        m_selectCircle->setScaleX(w / 124.f);
        m_selectCircle->setScaleY(w / 124.f / 2);
        addChild(m_selectCircle, -1);
    }
    if (m_nameNode) {
        m_nameNode->stopAllActions();
        m_nameNode->runAction(engine::ActionFadeIn::create(0.25f));
    }
    showRangeLayer(true);
}

void Kv2Build::stopSelection() {
    if (m_nameNode) {
        m_nameNode->stopAllActions();
        m_nameNode->runAction(engine::ActionFadeOut::create(0.25f));
    }
    hideRangeLayer();
    if (m_selectCircle) m_selectCircle->removeFromParentAndCleanup(true);
    m_selectCircle = nullptr;
}

void Kv2Build::stateCreate() {
    // The position moveCanceled returns to. It has to be saved before the first drag step, and
    // moveEnd replaces it once the new place is accepted.
    m_savedPos = getPosition();
    if (m_nameNode) m_nameNode->setVisible(true);
    startSelection();
    if (!isResourceType() && m_iconNode) m_iconNode->setVisible(false);
}

void Kv2Build::stateMove() {
    stateCreate();
}

void Kv2Build::moveEnd() {
    stopSelection();
    m_savedPos = getPosition();
    if (m_nameNode) m_nameNode->setVisible(false);
    if (m_iconShown && m_iconNode) m_iconNode->setVisible(true);
}

void Kv2Build::moveCanceled() {
    stopSelection();
    // Calls the base class, since this class's setPosition may show the range layer again and
    // stopSelection has just hidden it.
    engine::Node::setPosition(m_savedPos);
    if (m_nameNode) m_nameNode->setVisible(false);
    if (m_iconShown && m_iconNode) m_iconNode->setVisible(true);
}

void Kv2Build::setPosition(const engine::Vec2& position) {
    engine::Node::setPosition(position);
    if (m_iconNode && m_iconNode->isVisible()) showRangeLayer(true);
}

void Kv2Build::showName(bool show) {
    if (m_nameNode) {
        // stopSelection fades the name out, so without this a name shown after a selection would
        // be visible but fully transparent.
        m_nameNode->setOpacity(255);
        m_nameNode->setVisible(show);
    }
    if (m_iconShown && !isResourceType() && m_iconNode) m_iconNode->setVisible(!show);
}

void Kv2Build::fadeFunc() {
    if (!m_buildingSprite) return;
    m_buildingSprite->runAction(engine::ActionRepeatForever::create(engine::ActionSequence::create(
        {engine::ActionFadeTo::create(1.5f, 128), engine::ActionFadeTo::create(0.5f, 255)})));
}

// ---- frame, arrows, overlap ----

void Kv2Build::showBg(bool show) {
    if (m_buildingClass != 1) return;
    if (show == m_frameShown || m_arrowsShown) return;
    m_frameShown = show;
    if (m_frameSprite) {
        m_frameSprite->setVisible(show);
        m_frameSprite->setOpacity(128);
    }
}

void Kv2Build::showBgArrow() {
    if (m_buildingClass != 1) return;
    // Set before the early return, so on another planet and for type 13 no arrows appear, yet
    // showBg is still held off until hideBgArrow.
    m_arrowsShown = true;
    if (visitingOtherPlanet() || m_typeId == 13) return;
    if (m_frameSprite) {
        if (!m_covered) m_frameSprite->setDisplayFrameName(kBaseFrame);
        m_frameSprite->setOpacity(255);
    }
    struct Corner {
        bool flipX, flipY;
        engine::Vec2 anchor;
    };
    const Corner corners[4] = {{false, true, engine::Vec2(0, 0)},
                               {false, false, engine::Vec2(0, 1)},
                               {true, false, engine::Vec2(1, 1)},
                               {true, true, engine::Vec2(1, 0)}};
    // Only hides the icon: m_iconShown keeps its value, and hideBgArrow uses it to bring the icon
    // back.
    if (m_iconNode) m_iconNode->setVisible(false);
    const int w = static_cast<int>(m_footprint.width), h = static_cast<int>(m_footprint.height);
    // Half the width and half the height of the footprint's diamond, in whole units before
    // scaling: 124 by 124 at factor 1 gives X = 62 and Y = 31. Entry i of the positions belongs to
    // entry i of the corners above.
    const float X = static_cast<float>((w + h) / 4 * getScaleFactor());
    const float Y = static_cast<float>((w + h) / 8 * getScaleFactor());
    const engine::Vec2 at[4] = {engine::Vec2(X, Y), engine::Vec2(X, -Y), engine::Vec2(-X, -Y),
                                engine::Vec2(-X, Y)};
    for (int i = 0; i < 4; ++i) {
        if (m_cornerArrows[i]) m_cornerArrows[i]->removeFromParentAndCleanup(true);
        engine::Sprite* a = ZurEvadi::createSprite(kMoveArrowFrame);
        m_cornerArrows[i] = a;
        if (!a) continue;
        a->setFlipX(corners[i].flipX);
        a->setFlipY(corners[i].flipY);
        a->setAnchorPoint(corners[i].anchor);
        a->setPosition(at[i]);
        a->runAction(engine::ActionRepeatForever::create(engine::ActionSequence::create(
            {engine::ActionScaleTo::create(0.2f, 1.1f), engine::ActionScaleTo::create(0.2f, 1.f)})));
        addChild(a, -1);
    }
}

void Kv2Build::hideBgArrow() {
    if (m_buildingClass != 1) return;
    // Cleared before the next call, because showBg returns at once while the arrows count as
    // shown.
    m_arrowsShown = false;
    showBg(false);
    if (m_iconNode) m_iconNode->setVisible(m_iconShown && !m_progressBar);
    for (engine::Sprite*& a : m_cornerArrows) {
        if (a) a->removeFromParentAndCleanup(true);
        a = nullptr;
    }
    hideRangeLayer();
    if (!m_covered && m_frameSprite) {
        m_frameSprite->setDisplayFrameName(kBaseFrame);
        m_frameSprite->setOpacity(60);
    }
}

void Kv2Build::setIsCovered(bool covered, bool sound) {
    // Tested before m_covered changes, so the sound plays on the step from free to covered and not
    // on each further drag step over an occupied place.
    if (sound && !m_covered && covered) AudioPlayer::getInstance()->play(16);
    if (covered != m_covered) {
        m_covered = covered;
        if (m_frameSprite) m_frameSprite->setDisplayFrameName(covered ? kCoveredFrame : kBaseFrame);
    }
    if (m_confirmButton) m_confirmButton->setGrayMode(m_covered);
}

// ---- placing buttons ----

void Kv2Build::placeButtons(int minX) {
    if (!m_buildingSprite) return;
    const int x = std::max(minX, static_cast<int>(scaledWidth(m_buildingSprite) / 2));
    const int y = static_cast<int>(imageTop() + 70);
    if (m_cancelButton) m_cancelButton->setPosition(static_cast<float>(-x), static_cast<float>(y));
    if (m_confirmButton) m_confirmButton->setPosition(static_cast<float>(x), static_cast<float>(y));
}

void Kv2Build::AddConfirmButton() {
    // Makes a second call harmless: the old pair is taken out first, so no button is left behind
    // without a pointer to it.
    removeButtons();
    const char* frames[2] = {"build_cancel.png", "build_confirm.png"};
    const int tags[2] = {kCancelTag, kConfirmTag};
    SButton* made[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        SButton* b = SButton::createWithFrameName(frames[i]);
        if (!b) {
            engine::Log::print("Kv2Build::AddConfirmButton() no button %s", frames[i]);
            continue;
        }
        b->setDownScale(0.94f);
        b->setTag(tags[i]);
        b->setTapFunc(this, static_cast<engine::CallNDFn>(&Kv2Build::buttonTapped));
        b->setPriority(kTouchPriority);
        addChild(b, 0);
        made[i] = b;
    }
    m_cancelButton = made[0];
    m_confirmButton = made[1];
    placeButtons(50);
    // New buttons start without the grey state, and setIsCovered may have run before they existed.
    if (m_confirmButton) m_confirmButton->setGrayMode(m_covered);
}

void Kv2Build::buttonTapped(engine::Node* sender, void*) {
    auto* button = dynamic_cast<SButton*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    if (tag != kConfirmTag && tag != kCancelTag) {
        engine::Log::print("Kv2Build::buttonTapped() Error!");
        return;
    }
    // A grey button can still deliver its tap, so the refusal to build on an occupied place is
    // made here. Cancelling remains possible.
    if (tag == kConfirmTag && m_covered) return;
    unsigned char payload[kHandleBytes];
    for (int i = 0; i < kHandleBytes; ++i)
        payload[i] = static_cast<unsigned char>((m_handle >> (8 * i)) & 0xFF);
    const int id = tag == kConfirmTag ? kMsgConfirm : kMsgCancel;
    engine::Notifier::get().postId(id, SMessage::createWithData(id, payload, kHandleBytes));
}

void Kv2Build::removeButtons() {
    if (m_cancelButton) m_cancelButton->removeFromParentAndCleanup(true);
    if (m_confirmButton) m_confirmButton->removeFromParentAndCleanup(true);
    m_cancelButton = nullptr;
    m_confirmButton = nullptr;
}

// ---- touch, range, glow ----

bool Kv2Build::touchInFrameRect(engine::Touch* touch) const {
    if (!m_buildingSprite || !touch) return false;
    const engine::Vec2 p = m_buildingSprite->convertTouchToNodeSpace(touch);
    const engine::Size2& s = m_buildingSprite->getContentSize();
    float height = s.height;
    // Types whose picture reaches above the part that answers touches:
    // (type, highest level reduced or -1 for every level, reduction); a
    // building without record counts as matching.
    struct Reduction {
        int type, maxLevel, by;
    };
    static const Reduction kReductions[] = {{2, 5, 50}, {3, 11, 30}, {5, -1, 100},
                                            {7, 5, 66}, {10, 0, 30}, {11, 5, 40}};
    for (const Reduction& r : kReductions) {
        if (r.type != m_typeId) continue;
        const bool always = r.maxLevel < 0;
        // A type with a level limit is reduced only for levels 0 to that limit, so type 2 loses 50
        // at level 5 and nothing at level 6 or at level -1.
        if (always || !m_record || (m_record->level >= 0 && m_record->level <= r.maxLevel)) height -= r.by;
    }
    return engine::Rect2(0, 0, s.width, height).containsPoint(p);
}

// Gives the range in map cells: 0 for buildings that do not shoot, a fixed 13 for type 13,
// otherwise the table value plus the technology bonus. A table value of 5 and a bonus of 1 give 6;
// an empty cell counts as 0.
int Kv2Build::getAttackRange() const {
    if (m_buildingClass == 0) return 0;
    if (m_typeId == 13) return 13;
    const int level = m_record ? std::max<int>(0, m_record->level) : 0;
    const std::string text = allianceStarShown()
                                 ? attr(StaticTableSlot::FortificationStar, m_typeId, level, "Range")
                                 : attr(StaticTableSlot::Fortification, m_typeId, level, "Range");
    int base = 0;
    std::sscanf(text.c_str(), "%d", &base);
    return base + hub()->GetTechInfoCtrl()->getIncreaseBuildingShotRange(m_typeId);
}

// The layer belongs to SpacePortCtrl and is shared by all buildings, so it can show one range at a
// time. Null when that controller does not exist; callers then draw nothing.
engine::Node* Kv2Build::rangeNode() const {
    return SpacePortCtrl::hasInstance() ? SpacePortCtrl::sharedSpacePortCtrl()->getRangeNode() : nullptr;
}

// Fills the shared layer with one tile per cell in range and moves it to this building. Tiles are
// rebuilt only when the layer is hidden or force is set; otherwise the old tiles are just tested
// against the map's edge again. Pass force when another building's range may still be on the
// layer.
void Kv2Build::showRangeLayer(bool force) {
    if (m_buildingClass != 1 || m_typeId == 13) return;
    const int r = getAttackRange();
    if (r <= 0) return;
    engine::Node* range = rangeNode();
    if (!range) return;
    if (!range->isVisible() || force) {
        range->removeAllChildren(true);
        const engine::Vec2 square[4] = {engine::Vec2(0, 0), engine::Vec2(0, 70), engine::Vec2(70, 70),
                                        engine::Vec2(70, 0)};
        // Keeps i + 100 and j + 100 above 0 and below 1000, which the tag arithmetic below relies
        // on.
        const int limit = std::min(r, 99);
        for (int i = -limit; i <= limit; ++i) {
            for (int j = -limit; j <= limit; ++j) {
                // Keeps the cells whose steps along both axes add up to at most the range, a
                // diamond without its centre. A range of 2 gives 12 tiles, and the number grows
                // with the square of the range.
                if (std::abs(i) + std::abs(j) > limit || (i == 0 && j == 0)) continue;
                engine::DrawNode* tile = engine::DrawNode::create();
                tile->drawPolygon(square, 4, engine::Color4F(0.75f, 0.25f, 0.25f, 0.2f), 1.f,
                                  engine::Color4F(1.f, 1.f, 1.f, 0.1f));
                tile->setRotation(45.f);
                engine::Node* holder = engine::Node::create();
                holder->setScaleX(2.f);
                holder->addChild(tile);
                // Turns a cell offset into the 2:1 view: one step of i moves 100 right and 50
                // down, one of j 100 left and 50 down. A 70 square turned by 45 degrees is about
                // 99 across, and doubled in width it fills such a 200 by 100 diamond.
                holder->setPosition(static_cast<float>(100 * (i - j) - 100),
                                    static_cast<float>(-50 * (i + j) + 1));
                // Packs the offset into the tag so the loop below can read it back. For i = -2 and
                // j = 3 the tag is 98103: 98103 / 1000 - 100 = -2 and 98103 % 1000 - 100 = 3.
                range->addChild(holder, 0, i * 1000 + j + 100100);
            }
        }
        range->setVisible(true);
        m_rangeShown = true;
    }
    const bool twoByTwo =
        static_cast<int>(m_footprint.width) == 2 && static_cast<int>(m_footprint.height) == 2;
    for (engine::Node* child : range->getChildren()) {
        const int tag = child->getTag();
        const int i = tag / 1000 - 100, j = tag % 1000 - 100;
        const int gx = m_gridX + i, gy = m_gridY + j;
        // Hides the tiles outside the map, whose cells run from 0 to 24; a building at x = 23
        // loses its tiles with i = 2 and more. For a 2 by 2 building the valid cells are one fewer
        // each way, x from 1 and y up to 23.
        child->setVisible(twoByTwo ? (gx >= 1 && gx <= 24 && gy >= 0 && gy <= 23)
                                   : (gx >= 0 && gx <= 24 && gy >= 0 && gy <= 24));
    }
    range->setPosition(getPosition());
}

void Kv2Build::hideRangeLayer() {
    if (m_buildingClass != 1) return;
    if (engine::Node* range = rangeNode()) range->setVisible(false);
    m_rangeShown = false;
}

// Turns the upgrade glow on or off. Turning it on starts an endless opacity pulse that turning it
// off does not stop, so callers stop the sprite's actions themselves: upgrade() before the call,
// to end an earlier fade, and upgradeFinish() to end the pulse.
void Kv2Build::setHueMode(bool on) {
    m_hueMode = on;
    if (!m_imageLoaded || !m_buildingSprite) return;
    if (on) {
        // Adds the sprite's colour to what lies behind it, weighted by alpha, so the picture
        // brightens instead of covering.
        m_buildingSprite->setBlendFunc(engine::BlendPair(kGlSrcAlpha, kGlOne));
        ZurEvadi::setSpriteHightLightMode(m_buildingSprite, true);
        m_hueProgram = m_buildingSprite->getShaderProgram();
        m_opacityUniform = m_hueProgram ? m_hueProgram->getUniformLocation("SpriteOpacity") : -1;
        m_buildingSprite->runAction(engine::ActionRepeatForever::create(engine::ActionSequence::create(
            {engine::ActionEase::create(engine::ActionFadeTo::create(1.f, 180),
                                        engine::ActionEase::Kind::SineInOut),
             engine::ActionEase::create(engine::ActionFadeTo::create(1.f, 220),
                                        engine::ActionEase::Kind::SineInOut)})));
    } else {
        m_buildingSprite->setBlendFunc(engine::BlendPair(kGlOne, kGlOneMinusSrcColor));
        ZurEvadi::setSpriteHightLightMode(m_buildingSprite, false);
    }
}

void Kv2Build::draw() {
    engine::Node::draw();
    if (!m_hueMode || !m_imageLoaded || !m_buildingSprite) return;
    engine::ShaderProgram* program = m_buildingSprite->getShaderProgram();
    if (!program || !m_hueProgram) return;
    program->use();
    program->setUniformsForBuiltins();
    // Hands the pulse to the shader as a fraction, so opacity 180 becomes about 0.71 and 220 about
    // 0.86. OpenGL sets uniforms on the program in use, which is why use() comes first.
    m_hueProgram->setUniformLocationWith1f(m_opacityUniform, m_buildingSprite->getOpacity() / 255.f);
    engine::GLState::get().addDrawCalls(1);
}

engine::Vec2 Kv2Build::getHitPos() const {
    if (!m_buildingSprite) return engine::Vec2();
    return engine::Vec2(m_buildingSprite->getPositionX(),
                        m_buildingSprite->getPositionY() + scaledHeight(m_buildingSprite) * 0.5f);
}

void Kv2Build::showTaskGuideArrow() {
    if (!m_buildingSprite) return;
    removeTaskGuideArrow();
    engine::Sprite* arrow = ZurEvadi::createSprite(kArrowFrame);
    if (!arrow) return;
    const engine::Size2& s = m_buildingSprite->getContentSize();
    arrow->setScale(1.1f);
    arrow->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    arrow->setPosition(s.width * 0.5f, s.height * 0.9f);
    const struct {
        float y;
        uint8_t opacity;
    } copies[2] = {{53, 255}, {89, 192}};
    for (const auto& c : copies) {
        if (engine::Sprite* small = ZurEvadi::createSprite(kArrowFrame)) {
            small->setScale(0.625f);
            small->setAnchorPoint(engine::Vec2(0.5f, 0.f));
            small->setPosition(56, c.y);
            small->setOpacity(c.opacity);
            arrow->addChild(small);
        }
    }
    // Hung on the sprite so it follows the picture. When upgradeFinish replaces the sprite the
    // arrow goes with it and is not made again.
    m_buildingSprite->addChild(arrow, 3, kArrowTag);
    arrow->runAction(
        engine::ActionRepeatForever::create(engine::ActionJumpBy::create(1.f, engine::Vec2(0, 0), 34.f, 1)));
    m_guideArrow = arrow;
}

void Kv2Build::removeTaskGuideArrow() {
    if (m_guideArrow) m_guideArrow->removeFromParentAndCleanup(true);
    m_guideArrow = nullptr;
}

void Kv2Build::guideShowNex(float) {
    STaskGuideUI::getInstance()->showNext(0);
}

// ---- countdown ----

std::string Kv2Build::timeText(int t) {
    if (t < 0) t = 0;
    if (t < 60) return ZurEvadi::stringWithFormat("%d S", t);
    if (t < 3600) return ZurEvadi::stringWithFormat("%d M %d S", t / 60, t % 60);
    if (t < 86400) return ZurEvadi::stringWithFormat("%d H %d M", t / 3600, (t % 3600) / 60);
    return ZurEvadi::stringWithFormat("%d D %d H", t / 86400, (t % 86400) / 3600);
}

// The record's remaining time minus the time since m_startTime, with its fraction and below 0 once
// overdue. It is right only while m_startTime is the moment to which secondsLeft refers; upgrade()
// sets it from the building controller's stamp.
double Kv2Build::secondsLeftNow() const {
    return (m_record ? m_record->secondsLeft : 0) - elapsedMs(m_startTime) / 1000.0;
}

// The finished share in percent, not limited at 100; callers cap it. Builds of 300 s or more use
// the whole seconds in m_spareTime, so that field must be fresh: 600 in total with 150 left gives
// 75.
int Kv2Build::percentNow() const {
    if (m_totalTime <= 0) return 0;
    if (m_totalTime > 299)
        return toInt(
            static_cast<double>((static_cast<int64_t>(m_totalTime) - m_spareTime) * 100 / m_totalTime));
    // Short builds count fractions of a second so the bar moves smoothly. A 60 s build with 44.7 s
    // left gives 15.3 * 100 / 60 = 25.5, cut to 25.
    const float s = static_cast<float>(m_record ? m_record->secondsLeft : 0) -
                    static_cast<float>(elapsedMs(m_startTime) / 1000.0);
    return toInt((m_totalTime - s) * 100.0 / m_totalTime);
}

void Kv2Build::applyPercent() {
    if (!m_progressBar || m_totalTime <= 0) return;
    int percent = percentNow();
    if (percent > 100) {
        engine::Log::print("Kv2Build::upgrade() Error! curPercent=%d", percent);
        percent = 100;
    }
    m_progressBar->setValue(percent);
    m_progressBar->UpdateBar(true);
}

// Unlike m_spareTime the result is not held at 0: 10 s left and 12.5 s gone give -2. Without a
// record it is 0.
int Kv2Build::getLastSpareTime() const {
    if (!m_record) return 0;
    return toInt(m_record->secondsLeft - elapsedMs(m_startTime) / 1000.0);
}

// Starts the upgrade display: glow, bar, time text and timer. It needs a record and refuses while
// a bar exists, so a second call cannot start a second countdown.
void Kv2Build::upgrade() {
    if (!m_record) {
        engine::Log::print("Kv2Build::upgrade() Error! no record");
        return;
    }
    if (m_progressBar) {
        engine::Log::print("Kv2Build::upgrade() Error! is upgrading");
        return;
    }
    if (m_buildingSprite) m_buildingSprite->stopAllActions();
    setHueMode(true);
    // The building may be held over an occupied place when the upgrade starts, so it returns to
    // its last saved position.
    if (m_covered) setPosition(m_savedPos);
    if (m_iconNode) m_iconNode->setVisible(false);

    m_progressBar =
        SProgressBar::createWithScale9SpriteFrame("progs_bar_yellow.png", "progs_bg2.png", engine::Rect2());
    if (!m_progressBar) {
        engine::Log::print("Kv2Build::upgrade() Error! no bar");
        return;
    }
    m_progressBar->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    m_progressBar->setPosition(
        0,
        (m_buildingSprite ? m_buildingSprite->getPositionY() + scaledHeight(m_buildingSprite) / 2 : 0) - 10);
    m_progressBar->setWidth(200);
    m_progressBar->setMaxValue(100);
    addChild(m_progressBar, 3);

    m_totalTime = BaseXMLReader::readInt(
        source()->FindAttribute(StaticTableSlot::Building, m_record->type, m_record->level + 1, "Time"));
    // The controller's stamp replaces the time of construction, so a building node created in the
    // middle of an upgrade does not restart the count. Indexes from 200 up have no stamp and keep
    // their own time.
    if (m_record->index < kMaxTimedIndex)
        m_startTime = hub()->GetBulidInfoCtrl()->getBuildTimeStamp(m_record->index);
    m_spareTime = toInt(secondsLeftNow());
    if (m_totalTime > 0) {
        const int64_t whole = (static_cast<int64_t>(m_totalTime) - m_spareTime) * 100 / m_totalTime;
        if (whole > 100)
            engine::Log::print("Kv2Build::upgrade() Error! curPercent=%lld", static_cast<long long>(whole));
    }
    const int percent = std::min(100, percentNow());
    m_progressBar->setValue(percent);
    m_progressBar->UpdateBar(true);

    // Raised to 0 only after the percentage is worked out, so an overdue build is seen as over 100
    // and logged before it is capped.
    if (m_spareTime < 0) m_spareTime = 0;
    m_timeLabel = CustomLabelTTF::create(timeText(m_spareTime), "Droid Sans", 20);
    if (m_timeLabel) {
        m_timeLabel->setBorderColor(engine::Color3B{131, 52, 0});
        m_timeLabel->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        m_timeLabel->setPosition(m_progressBar->getWidth() / 2.f, m_progressBar->getContentSize().height - 2);
        m_progressBar->addChild(m_timeLabel, 3);
    }
    // Long builds refresh twice a second, as their text and percentage use whole seconds; short
    // ones refresh about 60 times a second for a smooth bar.
    schedule(static_cast<engine::TimerFn>(&Kv2Build::updateTime), m_totalTime > 299 ? 0.5f : 0.016666668f);
}

void Kv2Build::updateTime(float) {
    if (!m_progressBar || !m_record) return;
    m_spareTime = std::max<int32_t>(0, toInt(secondsLeftNow()));
    applyPercent();
    if (m_timeLabel) {
        const std::string text = timeText(m_spareTime);
        // With up to 60 calls a second the text is mostly the same, so the label is set only when
        // it differs.
        if (text != m_timeLabel->getString()) m_timeLabel->setString(text);
    }
}

// Ends the upgrade display and shows the building at the level its record has now, so the record
// must be brought up to date before the call. cancelUpgrade uses it with an unchanged record to
// return to the old look.
void Kv2Build::upgradeFinish() {
    if (!m_record) {
        engine::Log::print("Kv2Build::upgradeFinish() Error! no record");
        return;
    }
    m_spareTime = 0;
    m_totalTime = 0;
    if (m_buildingSprite) {
        m_buildingSprite->stopAllActions();
        m_buildingSprite->setOpacity(255);
    }
    setHueMode(false);
    // The timer and the bar go together; the time label is the bar's child and is removed with it,
    // so its pointer is only cleared.
    unschedule(static_cast<engine::TimerFn>(&Kv2Build::updateTime));
    if (m_progressBar) m_progressBar->removeFromParentAndCleanup(true);
    m_progressBar = nullptr;
    m_timeLabel = nullptr;
    if (m_iconNode)
        m_iconNode->setVisible(m_iconShown && !m_arrowsShown && !(m_nameNode && m_nameNode->isVisible()));
    refreshNameLabel(m_record->level + 1);
    updateBuildingFrameName(m_record->type, m_record->level);

    if (m_buildingSprite) m_buildingSprite->removeFromParentAndCleanup(true);
    // Effect, tip and guide arrow were children of the removed sprite, so their pointers are
    // cleared without touching the nodes.
    m_animNode = nullptr;
    m_animFile.clear();
    m_upgradeTip = nullptr;
    m_guideArrow = nullptr;
    m_buildingSprite = ZurEvadi::createSprite(m_imageName);
    if (!m_buildingSprite) m_buildingSprite = engine::Sprite::create();
    m_buildingSprite->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    // m_upgradeTipShown outlives the old sprite, so a tip that was wanted is put on the new one.
    if (m_upgradeTipShown) showUpgradeTipNode();
    // The node may still be hidden waiting for its first image. The new sprite already has its
    // picture, so the wanted visibility can take effect now.
    if (engine::Node::isVisible() != m_wantVisible) engine::Node::setVisible(m_wantVisible);
    placeImage();
    addChild(m_buildingSprite, 0);
    updateBuildingAnimate();
}

// Returns false for a building still in its first construction (level -1), which has no earlier
// level to go back to; the caller has to deal with that case.
bool Kv2Build::cancelUpgrade() {
    if (!m_record || m_record->level == -1) return false;
    upgradeFinish();
    return true;
}

void Kv2Build::showUpgradeAnimate(int kind) {
    if (kind != 1 && kind != 2) return;
    engine::ActionAnimate* animate = kind == 1
                                         ? ZurEvadi::animateWithPrefixAndDelay("building_finish", 8, 0.1f)
                                         : ZurEvadi::animateWithPrefixAndDelay("upgradefinish", 11, 0.1f);
    if (!animate) {
        engine::Log::print("Kv2Build::showUpgradeAnimate() no frames for kind %d", kind);
        return;
    }
    BaseAnimate* effect = BaseAnimate::create();
    if (!effect) return;
    if (kind == 1) {
        effect->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        effect->setPosition(0, 0);
    } else {
        const float w = m_footprint.width, h = m_footprint.height;
        // Scales the effect with the footprint: a width of 112 at factor 1 gives 112 * 1.5 / 84 =
        // 2.
        effect->setScale(w * getScaleFactor() * 1.5f / 84.f);
        effect->setAnchorPoint(engine::Vec2(0.5f, 0.3125f));
        int y = static_cast<int>((w + h) / 4 * getScaleFactor());
        if (m_buildingClass == 1) y -= 50;
        effect->setPosition(0, static_cast<float>(y));
    }
    // The effect removes itself after its last frame, so no pointer to it is kept.
    effect->runAction(engine::ActionSequence::create({animate, engine::ActionRemoveSelf::create(true)}));
    addChild(effect, 0);
}

// ---- upgrade tip ----

void Kv2Build::setUpgradeTipVisible(bool visible) {
    if (visible == m_upgradeTipShown) return;
    // During the upgrade glow a request to show the tip is turned into "not shown" and is not
    // remembered, so it must be made again after the upgrade ends.
    m_upgradeTipShown = visible && !m_hueMode;
    if (m_upgradeTipShown)
        showUpgradeTipNode();
    else
        removeUpgradeTipNode();
}

void Kv2Build::showUpgradeTipNode() {
    if (!m_buildingSprite) return;
    removeUpgradeTipNode();
    m_upgradeTip = ZurEvadi::createSprite("upgrade_tip.png");
    if (!m_upgradeTip) return;
    m_upgradeTip->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    m_upgradeTip->setPosition(m_buildingSprite->getContentSize().width * 0.5f, 4);
    m_buildingSprite->addChild(m_upgradeTip, 3);
    m_upgradeTip->runAction(engine::ActionRepeatForever::create(
        engine::ActionSequence::create({engine::ActionMoveBy::create(1.2f, engine::Vec2(0, 6)),
                                        engine::ActionMoveBy::create(1.f, engine::Vec2(0, -6))})));
}

void Kv2Build::removeUpgradeTipNode() {
    if (m_upgradeTip) m_upgradeTip->removeFromParentAndCleanup(true);
    m_upgradeTip = nullptr;
}

// ---- icons and notices ----

void Kv2Build::showBuildingIcon() {
    if (!m_record || visitingOtherPlanet()) return;
    // An icon already up is not rebuilt, which would restart its bobbing; it only changes to the
    // full frame when the storage is full.
    if (m_iconShown) {
        auto* icon = dynamic_cast<engine::Sprite*>(m_iconNode);
        if (m_fullRes && icon && m_fullFrame) icon->setDisplayFrame(m_fullFrame);
        return;
    }
    const float imageHeight = m_buildingSprite ? scaledHeight(m_buildingSprite) : 0.f;
    // The picture's height less half the footprint's: 200 high on 124 by 124 at factor 1 gives 200
    // - 62 = 138. The types below add their own offsets.
    const int y0 =
        static_cast<int>(imageHeight - (m_footprint.width + m_footprint.height) / 4.0 * getScaleFactor());
    const float y = static_cast<float>(y0);
    const char* style1[2] = {"building_textbg1_1.png", "building_textbg1_2.png"};
    const char* style2[2] = {"building_textbg2_1.png", "building_textbg2_2.png"};
    const engine::Rect2 insets(34, 28, 1, 1);
    auto notice = [&](const std::string& text, const char** style) {
        createTextNode(text, 0, y, style[0], style[1], insets);
    };
    auto localized = [](const char* key) { return std::string(CCLocalizedString(key, key)); };
    switch (m_record->type) {
        case 1:
            createResCollectNode("resource_he3_big2.png", -3, y + 42);
            break;
        case 2:
            createResCollectNode("resource_metal_big2.png", -22, y + 20);
            break;
        case 3:
            createResCollectNode("resource_gold_big2.png", 0, y);
            break;
        case 5: {
            CCommanderCtrl* commanders = hub()->GetCommanderInfoCtrl();
            const int64_t nowSec = engine::Clock::timeOfDay().sec;
            // The wait was stored as a length with the moment it was received. A wait of 300
            // received at 1000 has 200 left at 1100 and, held at 0, none left at 1400.
            const int64_t left = std::max<int64_t>(
                0, commanders->getNextInviteTime() + (commanders->GetCreateCommTimer().sec - nowSec));
            static_assert(sizeof(MSG_ROLE_INFO) > 163, "MSG_ROLE_INFO byte 163");
            const bool freeReady =
                left == 0 && reinterpret_cast<const uint8_t*>(hub()->getPlayerRoleInfo())[163] != 0;
            std::string text;
            if (commanders->isRecruitDiscountOvertime() || freeReady) {
                text = localized("BuildingTipText5");
            } else {
                bool formatted = false;
                const ZurEvadi::FormatArg args[2] = {
                    ZurEvadi::makeFormatArg(commanders->getVaildRecruitDiscountValue()),
                    ZurEvadi::FormatArg()};
                text = ZurEvadi::formatChecked(localized("BuildingTipText9").c_str(), args, 1, &formatted);
                // A translation whose format does not fit the argument shows its key instead of a
                // broken text.
                if (!formatted) text = "BuildingTipText9";
            }
            notice(text, style2);
            break;
        }
        case 6:
            notice(localized("BuildingTipText8"), style1);
            break;
        case 7:
            notice(localized("BuildingTipText1"), style2);
            break;
        case 9:
            notice(localized("BuildingTipText2"), style2);
            break;
        case 10:
            notice(localized("BuildingTipText3"), style2);
            break;
        case 11:
            notice(localized("BuildingTipText7"), style2);
            break;
        case 14:
            notice(localized("BuildingTipText6"), style1);
            break;
        case 32:
            notice(localized("BuildingTipText4"), style2);
            break;
        default:
            break;
    }
}

// The amount label is kept, so claimResource can still show it after the icon is gone.
void Kv2Build::removeBuildingIcon() {
    if (!m_iconShown) return;
    m_iconShown = false;
    if (m_iconNode) m_iconNode->removeFromParentAndCleanup(true);
    m_iconNode = nullptr;
}

void Kv2Build::createResCollectNode(const std::string& frameName, float x, float y) {
    m_iconPos = engine::Vec2(x, y);
    if (m_iconNode) m_iconNode->removeFromParentAndCleanup(true);
    engine::Sprite* icon = ZurEvadi::createSprite(kReadyFrame);
    if (!icon) icon = engine::Sprite::create();
    icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    icon->setPosition(m_iconPos);
    if (m_fullRes && m_fullFrame) icon->setDisplayFrame(m_fullFrame);
    addChild(icon, 1);
    m_iconNode = icon;
    if (engine::Sprite* res = ZurEvadi::createSprite(frameName)) {
        res->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        res->setScale(0.8125f);
        res->setPosition(50, 53);
        // The last argument is the tag 0 by which getBuildingIconPos finds the resource picture.
        icon->addChild(res, 0, 0);
    }
    // The collected amount starts 43 below the icon's centre. The place is stored because
    // claimResource needs it after the icon has been removed.
    m_collectPos = m_iconPos - engine::Vec2(0, 43);
    if (!m_collectLabel) {
        if (const char* font = collectFont(m_typeId)) {
            m_collectLabel = engine::LabelBMFont::create("", font);
            if (m_collectLabel) {
                m_collectLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                m_collectLabel->setPosition(m_collectPos);
                addChild(m_collectLabel, 2);
            }
        }
    }
    m_iconShown = true;
    startMatureAnimation();
}

// Puts up a speech-bubble notice. m_iconShown is set even if the bubble is hidden below because a
// bar or the name is showing; showName, moveEnd and upgradeFinish use that flag to show it later.
void Kv2Build::createTextNode(const std::string& text, float x, float y, const char* frame1,
                              const char* frame2, const engine::Rect2& insets) {
    m_iconPos = engine::Vec2(x + 6, y + 10);
    if (m_iconNode) m_iconNode->removeFromParentAndCleanup(true);
    m_iconNode = BubbleLabel::create(text.c_str(), frame1, frame2, insets);
    if (m_iconNode) {
        m_iconNode->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_iconNode->setPosition(m_iconPos);
        addChild(m_iconNode, 1);
    }
    m_collectPos = m_iconPos - engine::Vec2(0, 43);
    m_iconShown = true;
    if (m_iconNode &&
        ((m_progressBar && m_progressBar->isVisible()) || (m_nameNode && m_nameNode->isVisible())))
        m_iconNode->setVisible(false);
}

void Kv2Build::startMatureAnimation() {
    if (!isResourceType() || !m_iconNode || !m_iconNode->isVisible()) return;
    m_iconNode->setPosition(m_iconPos);
    m_iconNode->stopAllActions();
    // Moves between two absolute positions, so restarting it in mid-movement cannot make the icon
    // drift.
    m_iconNode->runAction(engine::ActionRepeatForever::create(
        engine::ActionSequence::create({engine::ActionMoveTo::create(0.4f, m_iconPos + engine::Vec2(0, 8)),
                                        engine::ActionMoveTo::create(0.4f, m_iconPos)})));
}

// Notices answer only on themselves. A collect icon also answers on the building and on a strip at
// its foot, so the player need not hit the small icon exactly.
bool Kv2Build::touchInIconRect(engine::Touch* touch) const {
    if (!m_iconShown || !m_iconNode || !touch) return false;
    const engine::Vec2 p = m_iconNode->convertTouchToNodeSpace(touch);
    const engine::Size2& s = m_iconNode->getContentSize();
    const engine::Rect2 r1(0, 0, s.width, s.height);
    if (!isResourceType()) return r1.containsPoint(p);
    engine::Rect2 r2 = r1;
    // Moves a rectangle of the icon's size down to the building's origin, in the icon's
    // coordinates: an icon at y = 180 with its anchor 50 above its lower edge has that edge at
    // 130, so the strip starts at -130.
    r2.origin.y = -(m_iconNode->getPositionY() - m_iconNode->getAnchorPointInPoints().y);
    return touchInFrameRect(touch) || r1.containsPoint(p) || r2.containsPoint(p);
}

engine::Vec2 Kv2Build::getBuildingIconBgPos() const {
    return m_iconNode ? m_iconNode->getPosition() : engine::Vec2();
}

// Measured inside the icon, not in the building; add getBuildingIconBgPos and the icon's corner
// offset to get a place on the map.
engine::Vec2 Kv2Build::getBuildingIconPos() const {
    engine::Node* res = m_iconNode ? m_iconNode->getChildByTag(0) : nullptr;
    return res ? res->getPosition() : engine::Vec2();
}

// ---- storage full ----

bool Kv2Build::checkResCenterFull() {
    if (!m_record) return false;
    if (!isResourceType()) {
        unschedule(static_cast<engine::TimerFn>(&Kv2Build::updateResCenterInfo));
        return false;
    }
    const MSG_RESP_PLAYERRESOURCE* res = hub()->getPlayerResourceInfo();
    const MSG_RESP_STORAGERESOURCE* storage = hub()->GetBulidInfoCtrl()->getStorageResource();
    switch (m_typeId) {
        case 1:
            return res->helium >= storage->helium3Cap;
        case 2:
            return res->metal >= storage->metalCap;
        default:
            return res->gold >= storage->fundsCap;
    }
}

// Keeps the animation running exactly while there is room in the storage, and the icon's frame in
// step. It is called by the timer and directly when the storage message arrives.
void Kv2Build::updateResCenterInfo(float) {
    if (!m_record || visitingOtherPlanet() || !isResourceType()) return;
    const bool full = checkResCenterFull();
    if (full != m_fullRes) {
        m_fullRes = full;
        showAnimate(!full);
        auto* icon = dynamic_cast<engine::Sprite*>(m_iconNode);
        if (icon && m_iconShown) {
            engine::SpriteFrame* frame = full ? m_fullFrame : m_readyFrame;
            if (frame) icon->setDisplayFrame(frame);
        }
    } else if (m_animate == m_fullRes) {
        showAnimate(!m_fullRes);
    }
}

void Kv2Build::revResCenterInfo(engine::Object*) {
    updateResCenterInfo(0);
}

void Kv2Build::onEnter() {
    engine::Node::onEnter();
    schedule(static_cast<engine::TimerFn>(&Kv2Build::updateResCenterInfo));
}

void Kv2Build::onExit() {
    unschedule(static_cast<engine::TimerFn>(&Kv2Build::updateResCenterInfo));
    engine::Node::onExit();
    // Together these two read as "stopped because full". After the building enters again, the
    // first check that finds room in the storage sees a change and starts the animation anew.
    m_animate = false;
    m_fullRes = true;
}

// ---- collection ----

void Kv2Build::claimResource(const std::string&, int amount) {
    if (!m_collectLabel) {
        const char* font = collectFont(m_typeId);
        if (!font) return;
        m_collectLabel = engine::LabelBMFont::create("", font);
        if (!m_collectLabel) return;
        m_collectLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_collectLabel->setPosition(m_collectPos);
        addChild(m_collectLabel, 2);
    }
    // A second collect within the 1.2 s takes over the same label, so the running movement is
    // stopped and place and opacity are reset before it starts again.
    m_collectLabel->stopAllActions();
    m_collectLabel->setPosition(m_collectPos);
    m_collectLabel->setString(ZurEvadi::stringWithFormat("%d", amount));
    m_collectLabel->setOpacity(255);
    m_collectLabel->runAction(engine::ActionSequence::create(
        {engine::ActionShow::create(),
         engine::ActionSpawn::create(
             {engine::ActionFadeTo::create(1.2f, 118),
              engine::ActionMoveTo::create(1.2f, m_collectPos + engine::Vec2(0, 100))}),
         engine::ActionHide::create()}));
}
