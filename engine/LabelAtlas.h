// A char-map label: text drawn from an image of equal cells (item width and
// height, first character). Content size = (characters x item width, item
// height); characters outside the map count but draw blank. Draws one
// "charmap" record.
#pragma once

#include <string>

#include "engine/Blending.h"
#include "engine/ColorOpacity.h"
#include "engine/Node.h"
#include "engine/SharedString.h"
#include "engine/TextureDrawing.h"

namespace engine {

class LabelAtlas : public Node, public ColorOpacity, public Blending, public TextureDrawing {
public:
    // Autoreleased; null when the image is missing or an item side is not above 0.
    static LabelAtlas* create(const std::string& text, const std::string& imageFile, int itemWidth,
                              int itemHeight, unsigned startChar);
    ~LabelAtlas() override;

    virtual bool initWithString(const std::string& text, const std::string& imageFile, int itemWidth,
                                int itemHeight, unsigned startChar);
    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_text.str(); }
    // Characters of the text that lie outside the map (drawn blank).
    size_t blankCount() const;

    Texture* getTexture() const override { return m_texture; }
    void setTexture(Texture* texture) override;
    void draw() override;

private:
    SharedString m_text;
    Texture* m_texture = nullptr;  // retained
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    unsigned m_startChar = 0;
};

}  // namespace engine
