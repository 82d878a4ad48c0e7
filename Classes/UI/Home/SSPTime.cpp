#include "UI/Home/SSPTime.h"

SSPTime* SSPTime::createSP() {
    SSPTime* node = new SSPTime();
    node->setContentSize(engine::Size2(kWidth, kHeight));
    node->autorelease();
    return node;
}
