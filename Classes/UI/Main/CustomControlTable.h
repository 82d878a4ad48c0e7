// The layout elements of the game's composite controls that are registered in
// one place, when the application object is made.
//
// Each row names an element and makes its factory; a row whose control is not
// built yet has no maker and registers a PendingControlFactory (no control,
// one log line). "ChatInputBar" and "ChatMsgContPanel" stand twice: the
// second factory of each is refused by the loader and destroyed.
#pragma once

#include <cstddef>

class CustomControlFactory;

struct CustomControlRow {
    const char* name;
    CustomControlFactory* (*make)();  // null: not built yet
};

class CustomControlTable {
public:
    static const CustomControlRow* rows();
    static size_t rowCount();
    // A new factory for the row (the pending one when the row has no maker).
    static CustomControlFactory* makeFactory(const CustomControlRow& row);
};

// Registers every row on the layout loader, in table order.
void RegisterCustomControl();
// Removes every element name RegisterCustomControl registers.
void UnRegisterCustomControl();
