// The shop purchase box ("SmallUIProComBox.xml", touch priority -77): one
// shop entry in detail under a pop-up frame. "2/6" buy calls the stored
// target back with (the box, pointer to its entry copy) and closes the
// frame; "2/8" currency, "2/9" price as stored, "2/2" icon, "2/31" name,
// "2/11" description, "2/10" owned, "2/7" pack count. At most one box at a
// time (z 200 on its parent); the open-box pointer is cleared when the box
// goes, however it goes. Main thread only.
#pragma once

#include "DataCtrl/ShopRecords.h"
#include "UI/Dialog/SDialogBase.h"

class SPopupDialog2;

class SMallUIProBox : public SDialogBase {
public:
    static constexpr int kPriority = -77;
    static constexpr int kZOrder = 200;
    static constexpr int kOpenSound = 30;
    static constexpr const char* kLayout = "SmallUIProComBox.xml";

    static SMallUIProBox* getInstance();  // null while none is open

    void setTapFun(engine::Object* target, engine::CallNDFn callback);
    engine::Object* getTarget() const { return m_target; }
    // Forgets the target and closes the frame (its owner is going).
    void dropTarget();
    const SHOP_GOODS_TEMP& getInfo() const { return m_info; }
    SPopupDialog2* getFrame() const { return m_frame; }

    void onEnter() override;
    void onBuyIt(engine::Node* sender, void* data);
    void onDestroy(engine::Node* sender, void* data);

private:
    friend void SMallUIProBox_PopUp(engine::Node*, SHOP_GOODS_TEMP, engine::Object*, engine::CallNDFn);
    SMallUIProBox();
    ~SMallUIProBox() override;

    SHOP_GOODS_TEMP m_info{};
    SPopupDialog2* m_frame = nullptr;
    engine::Object* m_target = nullptr;  // cleared by the target before it goes
    engine::CallNDFn m_callback = nullptr;
    bool m_removed = false;
};

void SMallUIProBox_PopUp(engine::Node* parent, SHOP_GOODS_TEMP info, engine::Object* target,
                         engine::CallNDFn callback);
