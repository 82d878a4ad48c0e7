#include "NetCenter/SendMsg.h"

#include "engine/Log.h"

int SendMsg::getSendMsg(char*& out, int id) {
    (void)out;
    engine::Log::print("!!==============not exist request msg type ========================!!, %d", id);
    return -1;
}
