// The game-server chooser ("SelectServerUI.xml", priority -75): the servers
// in two columns (the list at "2"), one selected row tinted yellow, and the
// confirm button ("3") that logs in to the login server for the chosen
// server. One live instance (s_pDialog). Main thread.
#pragma once

#include <cstdint>

#include "UI/Dialog/SDialogBase.h"

class SScale9Button;
class SScale9ButtonList;
class CMScale9Button;

// One server of the chooser's list: the id in bytes 0 to 3 (little-endian);
// the two other bytes are not read here.
struct GameServerInfoEx {
    unsigned char bytes[6];
    int32_t serverId() const {
        return static_cast<int32_t>(uint32_t(bytes[0]) | (uint32_t(bytes[1]) << 8) |
                                    (uint32_t(bytes[2]) << 16) | (uint32_t(bytes[3]) << 24));
    }
};
static_assert(sizeof(GameServerInfoEx) == 6, "GameServerInfoEx is 6 bytes");

class SelectServerUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "SelectServerUI.xml";
    static constexpr int kPriority = -75;
    static constexpr const char* kRowFrame = "textbg2.png";
    static constexpr int kMaxServers = 256;

    // Removes an existing chooser first; placed at the window centre and
    // initialised; null when it cannot be made.
    static SelectServerUI* create();
    static SelectServerUI* s_pDialog;

    SelectServerUI();
    ~SelectServerUI() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    // Fills the list (a count outside 0..256 is clamped).
    void setGameServerInfo(const GameServerInfoEx* records, int count);
    void setConfirmTapFunc(engine::Object* target, engine::CallNDFn callback);
    void showDiaog();

    void buttonCallback(engine::Node* sender, void* data);
    void onUIConfirm(engine::Node* sender, void* data);

    SScale9ButtonList* getList() const { return m_list; }
    SScale9Button* getSelected() const { return m_selected; }

private:
    SScale9ButtonList* m_list = nullptr;
    CMScale9Button* m_confirm = nullptr;
    SScale9Button* m_selected = nullptr;  // a row of the list
    engine::WeakRef<engine::Object> m_confirmTarget;
    engine::CallNDFn m_confirmCallback = nullptr;
};
