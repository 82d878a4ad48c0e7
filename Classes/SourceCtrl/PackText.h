// The zero bytes SourceCtrl::getCachePackFile puts after a pack text: the
// contract is one (length + 1 bytes, the last zero), but the XML parser steps
// over a whole UTF-8 sequence from its lead byte, so a text cut inside one is
// read up to three bytes past its end. The array holds kPackTextPadding zero
// bytes from the text's end (the contract's one included).
#pragma once

#include <cstddef>

constexpr size_t kPackTextPadding = 8;
