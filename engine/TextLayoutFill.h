// Engine-internal: a text layout written into an existing one, its line
// storage reused (the labels lay their text out again on every change).
#pragma once

#include <string>

#include "engine/TextMetrics.h"

namespace engine {

// The same result as TextMetrics::layout.
void fillTextLayout(TextMetrics::Layout& out, const std::string& text, const std::string& font, float size,
                    float wrapWidth);

}  // namespace engine
