// The base of the game-data controllers: a list of message ids, one observer
// per id with the notification centre, and the DealMsg switch of the
// controller. Main thread.
//
// A controller's Init appends its ids (AddMsg) and calls
// InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg)); the virtual call reaches
// its own DealMsg, which casts the object to SMessage and switches on the id.
#pragma once

#include <vector>

#include "engine/Object.h"

class CModuleBase : public engine::Object {
public:
    CModuleBase() = default;
    ~CModuleBase() override;  // ClearMsg: no observer outlives its controller

    virtual void Init() {}
    virtual void DealMsg(engine::Object* object) { (void)object; }
    // Registers this controller under the decimal name of every id in the
    // list, with `selector` as the callback.
    virtual void InitMsgFun(engine::NotifyFn selector);
    virtual void AddMsg(int id);
    virtual void AddMsg(const int* ids, int count);
    // Removes this controller's observer of every id in the list, then
    // empties the list.
    virtual void ClearMsg();
    // Resets the controller's game data; overrides end by calling this one.
    virtual void clear() {}

    const std::vector<int>& getMsgIds() const { return m_msgIds; }

    // Checks on resources, buildings and bag for the dialogs go here.

private:
    std::vector<int> m_msgIds;
};
