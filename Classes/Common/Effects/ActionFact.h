// Makes the decoration nodes by number: 0 the icon scan, 1 the dialog light.
#pragma once

class SActionNode;

class ActionFact {
public:
    // Autoreleased; null for any other number.
    static SActionNode* createAction(int type);
};
