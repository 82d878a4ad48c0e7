// The battlefield preview of an instance on the space tile map "Map/space.tmx":
// the instance's NPC fleets with their fight set-up built from the static
// tables, its buildings half transparent, the places where the player's
// chosen fleets line up, the star-gate effects and a space background. A tap
// (not a drag) on a fleet opens the fleet edit dialog for it. While on the
// stage the main HUD layout is hidden and the home view ignores touches;
// both come back when it leaves, unless the goto-battle flag is set.
// Layout element "SEctypeMapView" (attribute "StarGate": "true" shows the
// star gates). Sends no requests and observes nothing. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "UI/Dialog/BattleHub/SpaceMapView.h"

class SEctypeMapView : public SpaceMapView {
public:
    static constexpr int kBuildingOpacity = 128;

    // Autoreleased.
    static SEctypeMapView* create(int priority, const AttributeMap& attributes);
    explicit SEctypeMapView(int priority);
    ~SEctypeMapView() override;

    bool init() override;
    void onEnter() override;
    void ccTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Adds the instance's NPC fleets, buildings and (anew) the player places.
    // `kind` (0 normal, 1 elite, 2 activity) changes nothing here.
    void setViewType(int kind, int ectypeId);
    void setOwnerShip(const std::vector<int64_t>& teamIds);
    int getNPCCombatValue() const { return m_npcCombatValue; }

    void clearNpcShip();

    const std::vector<ShipTeam*>& getNpcShips() const { return m_otherShips; }

private:
    ShipTeam* findOwn(int64_t teamId) const;

    int m_npcCombatValue = 0;
};

class SEctypeMapViewFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
