// The battle replay map: a singleton layer. The least the tutorial and the
// fleet summary panel need of it: the battle type, the request to replay a
// recorded battle (kept for the replay code) and the fleet nodes on it.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Layer.h"

class ShipTeam;

class BattleMap : public engine::Layer {
public:
    static BattleMap* sharedBattleMap();
    static bool hasInstance();
    static void releaseBattleMap();

    // On screen: in the running scene and visible.
    bool isEnter() const;
    // The fleet node (a ShipTeam child) with that fleet id, or null.
    ShipTeam* getTeamByID(int64_t fleetId) const;
    // Empties the map before it is shown again: the running fight section's
    // time goes back to 0.
    void clear() { m_fSectionTime = 0.f; }
    // The time of the fight section started last, in seconds.
    void setSectionTime(float seconds) { m_fSectionTime = seconds; }
    float getSectionTime() const { return m_fSectionTime; }
    void setBattleType(int type) { m_battleType = type; }
    int getBattleType() const { return m_battleType; }
    // Asks for the replay of a recording by file name (callers pass plain
    // file names); an empty name selects the built-in tutorial battle. The
    // fight result is not kept.
    void showGuideBattle(const void* fightResult, const std::string& name);
    // The recording asked for last ("" the built-in one) and how many were asked.
    const std::string& getGuideBattleName() const { return m_guideBattle; }
    int getGuideBattleCount() const { return m_guideBattles; }

private:
    BattleMap() = default;
    ~BattleMap() override = default;

    int m_battleType = 0;
    float m_fSectionTime = 0.f;
    std::string m_guideBattle;
    int m_guideBattles = 0;
};
