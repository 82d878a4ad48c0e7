// A row of the resource-star map's list: the layout element
// "SCorpsStarUIItem", its look "SCorpsStarUIItem.xml" loaded lazily. The
// factory names the row ("Name", default "Test"), gives its type ("Type",
// default -1) and sets its touch priority. So far it shows its layout only.
// Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

class SCorpsStarUIItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SCorpsStarUIItem.xml";

    // Autoreleased; null when the button does not build.
    static SCorpsStarUIItem* create(const std::string& name, int type);

    const std::string& getItemName() const { return m_name; }
    int getType() const { return m_type; }

private:
    SCorpsStarUIItem() : SScale9ButtonItemBase(kLayout) {}

    std::string m_name;
    int m_type = -1;
};

class SCorpsStarUIItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
