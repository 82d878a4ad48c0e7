// The big picture of a ship body (layout element "SShipBigIcon", layout
// "xml/UI/Dialog/SShipBigIcon.xml": "0" the background, "1" the picture;
// content size 327 x 330). setInfo marks the data dirty; the next visible
// draw loads "ImageFileName" of the body's ShipBody row (table 28) plus
// ".png" and shows it. Element attributes: "BodyID" (the body shown while
// none was set), "ShowBg" ("true" shows the background, other non-empty
// values hide it), "IconColor" (#RRGGBB), "IconAlpha" (fraction of 1).
// Main thread only.
#pragma once

#include <string>

#include "Common/Layout/SFileNode.h"

namespace engine {
class Sprite;
}

class SShipBigIcon : public SFileNode {
public:
    static constexpr const char* kLayout = "SShipBigIcon.xml";

    explicit SShipBigIcon(int priority);
    ~SShipBigIcon() override;

    bool initLayout() override;
    void updateData() override;
    virtual void setInfo(int bodyId);
    virtual void loadImageCallback(engine::Object* object);

    int getBodyId() const { return m_bodyId; }
    const std::string& getImageFileName() const { return m_imageName; }
    engine::Sprite* getPicture() const { return m_picture; }

private:
    int m_bodyId = -1;
    std::string m_imageName;
    engine::Node* m_background = nullptr;  // controls of the layout
    engine::Sprite* m_picture = nullptr;
    int m_pendingLoads = 0;
};
