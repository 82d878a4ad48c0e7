// The frame cache: frames by name. Adding is main-thread only; parsing a
// frame list (parseFrames) may run on a worker, whose result the main
// thread then adds (addFrames).
//
// Frame lists are property lists: a "frames" dictionary whose entries give
// "frame" (a rectangle text, pixels), "offset", "rotated" and "sourceSize",
// and "metadata" naming "textureFileName"; unknown keys are ignored.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class ObjectDict;
class SpriteFrame;
class Texture;

class FrameStore {
public:
    // Frames parsed off the main thread; owns them until added.
    class Parsed {
    public:
        Parsed() = default;
        Parsed(Parsed&& other) noexcept : m_frames(std::move(other.m_frames)) {}
        Parsed& operator=(Parsed&& other) noexcept;
        Parsed(const Parsed&) = delete;
        Parsed& operator=(const Parsed&) = delete;
        ~Parsed();
        void add(const std::string& name, SpriteFrame* frame);  // retains
        const std::vector<std::pair<std::string, SpriteFrame*>>& frames() const { return m_frames; }

    private:
        std::vector<std::pair<std::string, SpriteFrame*>> m_frames;
    };

    static FrameStore& get();

    // Null when absent (no log).
    SpriteFrame* frameByName(const std::string& name) const;
    // Retains; replaces a frame of the same name.
    void addFrame(SpriteFrame* frame, const std::string& name);
    void removeFrame(const std::string& name);
    void removeAllFrames();
    size_t frameCount() const;

    // Every frame of a frame list; the texture is the list's
    // "textureFileName" (resolved next to the list when relative), else the
    // file with the list's stem and ".png". False (and a log line) when the
    // list or its texture cannot be read.
    bool addFramesFromFile(const std::string& plist);
    // Same, with an explicit texture file.
    bool addFramesFromFile(const std::string& plist, const std::string& textureFile);
    // From an already parsed dictionary and a texture (the KTX + PNG pair).
    void addFramesFromDict(ObjectDict* dict, Texture* texture);
    // Any thread: the frames of a parsed list on a texture. Bad entries are
    // logged and skipped.
    static Parsed parseFrames(ObjectDict* dict, Texture* texture);
    // Main thread: adopts what parseFrames gave.
    void addFrames(const Parsed& parsed);

    void resetForTest() { removeAllFrames(); }

private:
    FrameStore();
    struct Impl;
    Impl* m_impl;
};

}  // namespace engine
