// One apron of the formation grid, on "ApronButton.xml": the floor ("0"),
// the ship image ("1"), the ship count ("2") and, while closed, the lock
// overlay ("3") whose label ("3/1") shows the commander level that opens
// the apron through the label's own layout format. It holds one ship group
// (model, body, count) and the open flag and decides nothing about fleets.
// The apron's id is its tag (0-8): it sets how large the floor and the ship
// are drawn. A group without a model or a body has count 0; a closed apron
// is cleared on its next refresh. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class ApronButton : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "ApronButton.xml";
    static constexpr const char* kOpenFloor = "ship_apron_01.png";
    static constexpr const char* kClosedFloor = "ship_apron_03.png";
    static constexpr float kDefaultSide = 100.f;
    static constexpr const char* kLockKey = "ApronButton_1";  // the lock label's text in the layout

    // Null for a null frame name or a failed button init; autoreleased.
    static ApronButton* create(const char* frame, const char* downFrame, int64_t model, int body, int count);

    // The floor's drawn size for an apron id; false when the id keeps the
    // floor's own size.
    static bool targetSize(int apronId, float& width, float& height);
    // The commander level shown on a closed apron: the opening "Level" of
    // the apron's row plus 1.
    static int openingLevel(int apronId);

    void setShip(int64_t model, int body, int count);
    void getShip(int64_t& model, int& body, int& count) const;
    int64_t getShipModalID() const { return m_model; }
    int getShipBodyID() const { return m_body; }
    int getShipNumber() const { return m_count; }

    void setApronOpen(bool open);
    bool isApronOpened() const { return m_open; }
    void setShipBodyVisible(bool visible);
    const std::string& getShipIconFrameName() const { return m_shipImage; }
    engine::Sprite* getShipSprite() const { return m_shipSprite; }
    engine::Sprite* getFloorSprite() const { return m_floor; }

    void buttonClick() override;
    bool initLayout() override;
    void updateData() override;
    virtual void setChcked(bool) {}

private:
    ApronButton();
    ~ApronButton() override;
    void initApronButton(const char* frame, const char* downFrame, int64_t model, int body, int count);

    int64_t m_model = -1;
    int m_body = -1;
    int m_count = 0;
    bool m_open = true;
    std::string m_shipImage;
    engine::Sprite* m_floor = nullptr;        // "0"
    engine::Sprite* m_shipSprite = nullptr;   // "1"
    engine::LabelTTF* m_countLabel = nullptr;  // "2"
    engine::Node* m_lock = nullptr;           // "3"
    engine::LabelTTF* m_lockLabel = nullptr;  // "3/1"
};
