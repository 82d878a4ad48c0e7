// The call-home page of the resource-star fleet dialog: the layout element
// "SCorpsResourceCallHomePage" ("SCorpsResourceCallHomePage.xml"). It lists
// the fleets of the galaxy-map fleet map that are stationed at a resource
// star (state 3), in the map's key order, and sends each selected one home
// (1346). Main thread only.
#pragma once

#include "UI/Dialog/Alliance/SCorpsResourceFleetPage.h"

class SCorpsResourceCallHomePage : public SCorpsResourceFleetPage {
public:
    static constexpr const char* kLayout = "SCorpsResourceCallHomePage.xml";
    static constexpr int kStationed = 3;

    explicit SCorpsResourceCallHomePage(int priority);

    void setInfo(int64_t starId, int fleetLimit, int starIndex) override;
    int getListedCount() const { return m_listed; }

protected:
    int countBase() const override { return m_listed; }
    void Fight() override;

private:
    int m_listed = 0;
};

class SCorpsResourceCallHomePageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
