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

    // The bytes of a record that its handler may read: its length, never
    // more than its head's size field claims. When that is less than `need`
    // (or there is no data) logs "<where>() short record, length %d, need %d"
    // and gives -1. `where` is "Class::method".
    static int RecordLength(const char* where, const unsigned char* data, int length, int need);

    // Checks on the records the hub keeps, for dialogs before a request;
    // nothing is sent or changed.
    // Whether the player holds at least `amount` of a resource (signed):
    // 1 money, 2 helium-3, 3 metal, 5 credits, 6 badges, 7 honour; false for
    // any other type.
    bool CheckResource(int type, long long amount);
    // Whether the highest built level of the type is at least `level`.
    bool CheckBulidingDepend(int buildingType, int level);
    // Whether the bag (the alliance store) holds as many slots as its capacity.
    bool CheckBagPropsPack();
    bool CheckCropsBagPropsPack();

private:
    std::vector<int> m_msgIds;
};
