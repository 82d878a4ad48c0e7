// A row of a held resource star (870 x 103, layout "SCorpsResourcesUIItem.xml"):
// the row of SCorpsResourcesUIOwnerPageItem with the output bonus given to
// its format "2" as an integer (the percentage truncated), and its send and
// go actions refused, with a toast "CorpsText44", to a member of job 0.
// Main thread only.
#pragma once

#include "UI/Dialog/Alliance/SCorpsResourcesUIOwnerPageItem.h"

class SCorpsResourcesUIItem : public SCorpsResourcesUIOwnerPageItem {
public:
    static constexpr const char* kLayout = "SCorpsResourcesUIItem.xml";
    static constexpr float kToastSeconds = 3.5f;

    // Autoreleased; null when the button does not build.
    static SCorpsResourcesUIItem* create();

    void onSendClick(engine::Node* sender, void* data) override;
    void onGoClick(engine::Node* sender, void* data) override;

protected:
    void showBonus(engine::LabelTTF* label, double percent) override;

private:
    SCorpsResourcesUIItem();
    // False, with the toast, when the player's job may not act for the alliance.
    bool mayAct() const;
};
