// The defend page of the resource-star fleet dialog: the layout element
// "SCorpsResourceDefendPage" ("SCorpsResourceDefendPage.xml"). Its rows are
// the jumpable fleets of reply 1358 (count clamped to the 18 entries the
// record has room for and to what the message holds); the button supplies
// the selected fleets with the He3 there is and sends them to the star
// (1359, at most 60 in selection order) within the star's free slots.
// Main thread only.
#pragma once

#include "UI/Dialog/Alliance/SCorpsResourceFleetPage.h"

class SCorpsResourceDefendPage : public SCorpsResourceFleetPage {
public:
    static constexpr const char* kLayout = "SCorpsResourceDefendPage.xml";
    static constexpr int kMaxJumpEntries = 18;
    static constexpr int kJumpEntriesAt = 15;
    static constexpr int kMaxSent = 60;

    explicit SCorpsResourceDefendPage(int priority);

    void setInfo(int64_t starId, int fleetLimit, int starIndex) override;
    void onNetMsg(engine::Object* object) override;
    void onButtonClick(engine::Node* sender, void* data) override;
    void onMakeSureFight1(engine::Node* sender, void* code);
    void onMakeSureFight2(engine::Node* sender, void* code);
    void SupplyFull();

    int getFreeSlots() const { return m_freeSlots; }
    int getFleetLimit() const { return m_fleetLimit; }

protected:
    int countBase() const override { return m_freeSlots; }
    void Fight() override;

private:
    void askShield();
    void updateFreeSlots();

    int m_fleetLimit = 0;
    int m_freeSlots = 0;
};

class SCorpsResourceDefendPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
