// The layout elements of the game's composite controls that are registered in
// one place, when the application object is made.
//
// Each row names an element and makes its factory; every row builds its
// control. One row a name: a second registration of a name would be refused
// by the loader and destroyed.
#pragma once

#include <cstddef>

class CustomControlFactory;

struct CustomControlRow {
    const char* name;
    CustomControlFactory* (*make)();
};

class CustomControlTable {
public:
    static const CustomControlRow* rows();
    static size_t rowCount();
    // A new factory for the row.
    static CustomControlFactory* makeFactory(const CustomControlRow& row);
};

// Registers every row on the layout loader, in table order.
void RegisterCustomControl();
// Removes every element name RegisterCustomControl registers.
void UnRegisterCustomControl();
