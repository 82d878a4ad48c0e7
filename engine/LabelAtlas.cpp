/*
 * Shows text from a texture cut into equal cells, one cell per character code counted up from a
 * start character. Initialising loads the texture and stores the cell size, then sets the text,
 * which fixes the content size. Drawing records the text, the texture and the number of characters
 * that have a cell; it does not lay out quads itself.
 */
#include "engine/LabelAtlas.h"

#include "engine/DrawRecorder.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/TextureStore.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& imageFile, int itemWidth,
                               int itemHeight, unsigned startChar) {
    LabelAtlas* l = new LabelAtlas();
    if (!l->initWithString(text, imageFile, itemWidth, itemHeight, startChar)) {
        // A failed label was never autoreleased, so it is released directly; the destructor copes
        // with a texture that was not set.
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

LabelAtlas::~LabelAtlas() {
    if (m_texture) m_texture->release();
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& imageFile, int itemWidth,
                                int itemHeight, unsigned startChar) {
    if (!Node::init()) return false;
    if (itemWidth <= 0 || itemHeight <= 0) {
        Log::print("LabelAtlas::initWithString() bad item size %d x %d", itemWidth, itemHeight);
        return false;
    }
    Texture* t = TextureStore::get().addImage(imageFile);
    if (!t) {
        Log::print("LabelAtlas::initWithString() cannot load %s", imageFile.c_str());
        return false;
    }
    setTexture(t);
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startChar = startChar;
    // Must follow the item size, from which setString works out the content size.
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    m_text = text;
    // Each byte takes one cell, blank or not: "12:5" with 10 x 16 items measures 40 x 16. A
    // multi-byte UTF-8 character therefore counts once per byte.
    setContentSize(Size2(static_cast<float>(text.size()) * static_cast<float>(m_itemWidth),
                         static_cast<float>(m_itemHeight)));
}

size_t LabelAtlas::blankCount() const {
    // Without a texture every character is blank, so draw() records a count of 0.
    if (!m_texture) return m_text.size();
    // Whole cells only: a 105-pixel-wide texture with 10-pixel items has 10 columns, and the last
    // 5 pixels are ignored.
    long long cols = m_texture->getPixelsWide() / m_itemWidth;
    long long rows = m_texture->getPixelsHigh() / m_itemHeight;
    long long cells = cols * rows;
    size_t blanks = 0;
    for (unsigned char c : m_text) {
        // Signed arithmetic lets a code below the start go negative instead of wrapping. With
        // start 48 and 10 cells, '5' (53) gives 5 and has a cell, while '/' (47) gives -1 and is
        // blank.
        long long index = static_cast<long long>(c) - static_cast<long long>(m_startChar);
        if (index < 0 || index >= cells) ++blanks;
    }
    return blanks;
}

void LabelAtlas::setTexture(Texture* texture) {
    // Setting the same texture again leaves its reference count alone.
    if (texture == m_texture) return;
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

void LabelAtlas::draw() {
    DrawRecorder& rec = DrawRecorder::get();
    DrawRecord& r = rec.start(this, DrawRecorder::kinds().charmap);
    r.name = m_text;
    if (m_texture) r.texture = m_texture->sharedKey();
    r.count = static_cast<int>(m_text.size() - blankCount());
    rec.finish(r);
}

}  // namespace engine
