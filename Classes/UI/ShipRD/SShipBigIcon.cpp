/*
 * Shows the picture of one ship body, loading its texture when needed. setInfo records the body
 * and marks the data dirty; updateData finds the file name, then either calls loadImageCallback at
 * once or leaves that to the texture store.
 */
#include "UI/ShipRD/SShipBigIcon.h"

#include <cstdlib>

#include "Common/Helpers/ZurEvadi.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/FrameStore.h"
#include "engine/Sprite.h"
#include "engine/TextureStore.h"

SShipBigIcon::SShipBigIcon(int priority) : SFileNode(kLayout, priority) {
    setContentSize(engine::Size2(327, 330));
}

SShipBigIcon::~SShipBigIcon() = default;

bool SShipBigIcon::initLayout() {
    if (!SFileNode::initLayout()) return false;
    m_background = FindControl("0");
    FindControl(&m_picture, "1");
    int body = m_bodyId;
    // A body set before the layout was built wins over the "BodyID" attribute.
    if (body == -1) {
        const std::string given = Attribute("BodyID");
        body = given.empty() ? -1 : std::atoi(given.c_str());
    }
    setInfo(body);
    const std::string showBg = Attribute("ShowBg");
    if (!showBg.empty() && m_background) m_background->setVisible(showBg == "true");
    return true;
}

void SShipBigIcon::setInfo(int bodyId) {
    m_bodyId = bodyId;
    setDataDirty(true);
}

void SShipBigIcon::updateData() {
    if (m_bodyId == -1) return;
    const char* image = SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(StaticTableSlot::ShipBody,
                                                                             m_bodyId, "ImageFileName");
    m_imageName = std::string(image ? image : "") + ".png";
    retain();  // held until the picture is shown
    // Counted before either path, because loadImageCallback gives back the reference taken above
    // just when a load is pending.
    ++m_pendingLoads;
    if (engine::FrameStore::get().frameByName(m_imageName)) {
        loadImageCallback(nullptr);
        return;
    }
    engine::TextureStore::get().addImageAsync(m_imageName, this,
                                              ENGINE_NOTIFY(SShipBigIcon::loadImageCallback));
}

void SShipBigIcon::loadImageCallback(engine::Object*) {
    if (m_picture) {
        // Uses the current m_imageName, not the one that started the load, so a late callback for
        // an earlier body does not bring its picture back.
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(m_imageName))
            m_picture->setDisplayFrame(frame);
        const std::string colour = Attribute("IconColor");
        if (!colour.empty()) m_picture->setColor(ZurEvadi::GetTextColor(colour));
        const std::string alpha = Attribute("IconAlpha");
        // "0.5" gives 127.5, cut to opacity 127.
        if (!alpha.empty())
            m_picture->setOpacity(
                static_cast<uint8_t>(static_cast<int>(std::atof(alpha.c_str()) * 255.0) & 0xFF));
    }
    if (m_pendingLoads > 0) {
        --m_pendingLoads;
        // Nothing may touch members after this, since it can drop the last reference.
        release();
    }
}
