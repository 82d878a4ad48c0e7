// The recycle report: which ships were scrapped and the two amounts of the
// recycle reply ("SShipRecycleReport.xml", priority -250). One instance, made
// on the first show, a child of the HUD at z 299 in the window's centre.
// Each show restarts its 2.5 s wait, after which it hides; a tap on the
// background "2" or the back key (it is an open pop-up while shown) hides it
// at once. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"
#include "UI/TaskUI/IPopopDialogProtocol.h"

namespace engine {
class LabelTTF;
}

class SShipRecycleReport : public SDialogBase, public IPopopDialogProtocol {
public:
    static constexpr const char* kLayout = "SShipRecycleReport.xml";
    static constexpr int kPriority = -250;
    static constexpr int kZOrder = 299;
    static constexpr int kSound = 30;  // "EPopup"
    static constexpr float kShowSeconds = 2.5f;

    static SShipRecycleReport* getSingleton();
    // Null before the first show and after the instance went.
    static SShipRecycleReport* getInstance();
    static void showRecycleReport(const char* name, int count, int amountA, int amountB);

    void setInfo(const char* name, int count, int amountA, int amountB);
    void hide();
    void doShowAnimate();
    void onBgClick(engine::Node* sender, void* data);
    void closeDialog() override;

    void onExit() override;
    void afterInit() override;

    engine::LabelTTF* getLabel(int i) const { return i >= 1 && i <= 3 ? m_labels[i - 1] : nullptr; }

private:
    SShipRecycleReport();
    ~SShipRecycleReport() override;

    engine::LabelTTF* m_labels[3] = {nullptr, nullptr, nullptr};  // "101/1" to "101/3"
};
