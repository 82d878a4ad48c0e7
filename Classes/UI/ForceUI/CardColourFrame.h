// The frame of a card-coloured effect: a picture name with the colour of
// card type 2 to 5 ("_g", "_b", "_r", "_y") appended; other types keep the
// name as it is.
#pragma once

#include <string>

class CardColourFrame {
public:
    static std::string nameFor(const std::string& name, int cardType);
};
