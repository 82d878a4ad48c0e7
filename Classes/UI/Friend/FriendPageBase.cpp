/*
 * Passes a page's layout file and priority on to SFileNode.
 */
#include "UI/Friend/FriendPageBase.h"

FriendPageBase::FriendPageBase(const char* fileName, int priority) : SFileNode(fileName, priority) {}

FriendPageBase::~FriendPageBase() = default;
