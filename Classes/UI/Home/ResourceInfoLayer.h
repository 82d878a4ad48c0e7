// The resource detail panel of the HUD's resource board ("ResourceInfoLayer.xml"):
// for one resource (kind 0 metal, 1 helium-3, 2 money) the player's amount,
// the storage cap and the hourly production split into its base, technology,
// alliance, item-buff and bonus-building parts, placed below its anchor.
// Labels "1" title, "2" amount, "3" base, "4" technology, "6" buff, "5"
// alliance, "8" bonus buildings, "7" cap; the pop-up layer "10" and the
// button "11" close it. Created once by the layout loader (element
// "ResourceInfoLayer") and shown again on demand; the alliance share needs a
// fresh alliance record, so a player in an alliance sees the panel only once
// "1557" arrives (a show while it is awaited waits for the same answer).
// Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"
#include "engine/Object.h"

class PopupLayer;
class SScale9Button;

class ResourceInfoLayer : public SFileNode {
public:
    static constexpr const char* kLayout = "ResourceInfoLayer.xml";

    // Autoreleased; the layout loads on the first visible draw.
    static ResourceInfoLayer* create(int priority);
    ~ResourceInfoLayer() override;

    bool initLayout() override;
    void updateData() override;
    virtual void onDialogClose(engine::Node* node, void* data);

    // Shows the panel for a kind beside the anchor.
    void show(int kind, engine::Node* anchor);
    void onCorpsRecice(engine::Object* object);

    int getKind() const { return m_kind; }
    engine::Node* getAnchor() const { return m_anchor.get(); }

private:
    explicit ResourceInfoLayer(int priority);

    int m_kind = -1;
    engine::WeakRef<engine::Node> m_anchor;
    bool m_awaitingAlliance = false;  // from the alliance record's request to its answer
    PopupLayer* m_closeLayer = nullptr;  // controls of the layout
    engine::LabelTTF* m_titleLabel = nullptr;
    engine::LabelTTF* m_amountLabel = nullptr;
    engine::LabelTTF* m_baseLabel = nullptr;
    engine::LabelTTF* m_techLabel = nullptr;
    engine::LabelTTF* m_buffLabel = nullptr;
    engine::LabelTTF* m_allianceLabel = nullptr;
    engine::LabelTTF* m_extraLabel = nullptr;
    engine::LabelTTF* m_capLabel = nullptr;
    SScale9Button* m_closeButton = nullptr;
};
