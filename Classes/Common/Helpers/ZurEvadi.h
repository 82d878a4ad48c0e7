// ZurEvadi: the client's static helpers (text, numbers, dates, geometry, files).
// No state of its own except where a section says so; main thread unless noted.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Object.h"  // the member-callback types

namespace engine {
class Node;
}

// ---- sprites, animation and shader effects: declarations ----

class BaseAnimate;
namespace engine {
class ActionAnimate;
class ActionCall;
class ObjectArray;
class ShaderProgram;
class Sprite;
class SpriteFrame;
}  // namespace engine
// The id of a row of the FightAnimation table.
typedef int AnimateType;
// ---- end of sprites, animation and shader effects: declarations ----

// The scissor state saved by one ZurEvadi::pushScissor.
struct SScissorStatus {
    bool enabled;
    int x, y, width, height;  // pixels; meaningful only when enabled
    SScissorStatus() : enabled(false), x(0), y(0), width(0), height(0) {}
};

class ZurEvadi {
public:
    ZurEvadi() {}
    ~ZurEvadi() {}

    // ---- text and encoding ----
    // One argument of stringWithFormat, with its kind.
    struct FormatArg {
        enum Kind { kNone, kInt, kUInt, kFloat, kText, kPointer };
        Kind kind = kNone;
        long long i = 0;
        unsigned long long u = 0;
        double d = 0;
        const char* s = nullptr;
        const void* p = nullptr;
    };

    // printf-style expansion, complete whatever its length. Every conversion
    // is checked against its argument first (count, kind; "%n" and "%1$d" are
    // refused): on a mismatch the result is the format itself, unformatted,
    // and a log line. Integer arguments follow the format's length modifier.
    // Arguments beyond the last conversion are ignored, as printf does.
    // A width or precision above kFormatFieldMax, or a result that would be
    // longer than kFormatResultMax bytes, is refused the same way.
    // Takes integers, enums, floats, const char*, std::string and pointers.
    static constexpr int kFormatFieldMax = 1024;
    static constexpr size_t kFormatResultMax = 1 << 20;
    template <typename... Args>
    static std::string stringWithFormat(const char* format, const Args&... args) {
        const FormatArg list[sizeof...(Args) + 1] = {makeFormatArg(args)..., FormatArg()};
        return formatChecked(format, list, sizeof...(Args));
    }
    // `formatted`, when given, tells a formatted result from a refused one.
    static std::string formatChecked(const char* format, const FormatArg* args, size_t count,
                                     bool* formatted = nullptr);
    // The localised text of `key` formatted with the arguments; the key
    // itself when the text does not fit them (logged by the formatter).
    template <typename... Args>
    static std::string formatKey(const char* key, const Args&... args) {
        const FormatArg list[sizeof...(Args) + 1] = {makeFormatArg(args)..., FormatArg()};
        return formatKeyChecked(key, list, sizeof...(Args));
    }
    static std::string formatKeyChecked(const char* key, const FormatArg* args, size_t count);
    template <typename T>
    static FormatArg makeFormatArg(const T& value) {
        using D = std::decay_t<T>;
        FormatArg a;
        if constexpr (std::is_same_v<D, std::string>) {
            a.kind = FormatArg::kText;
            a.s = value.c_str();
        } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
            a.kind = FormatArg::kText;
            a.s = value;
        } else if constexpr (std::is_enum_v<D>) {
            a.kind = FormatArg::kInt;
            a.i = static_cast<long long>(value);
        } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
            a.kind = FormatArg::kInt;
            a.i = value;
        } else if constexpr (std::is_integral_v<D>) {
            a.kind = FormatArg::kUInt;
            a.u = value;
        } else if constexpr (std::is_floating_point_v<D>) {
            a.kind = FormatArg::kFloat;
            a.d = static_cast<double>(value);
        } else if constexpr (std::is_pointer_v<D> || std::is_null_pointer_v<D>) {
            a.kind = FormatArg::kPointer;
            a.p = static_cast<const void*>(value);
        } else {
            static_assert(std::is_pointer_v<D>, "stringWithFormat: unsupported argument type");
        }
        return a;
    }

    // "%d" (base 10) or "0x%X" (base 16) into a buffer of at least 12 bytes;
    // null (nothing written) for any other base or a null buffer.
    static char* intToString(int value, char* buffer, int base);
    static std::string int2String(int value);
    static std::string i64toa(long long value);
    static long long atoi64(const char* text);
    static long long atoi64(const std::string& text) { return atoi64(text.c_str()); }

    // The list arguments are appended to, never cleared. An empty or null
    // separator cuts nothing: the whole text is one piece (logged).
    static void split(const std::string& text, const char* separator, std::vector<std::string>& pieces);
    static void stringToList(const std::string& text, const char* separator,
                             std::vector<std::string>& pieces);
    // "{a,b,c}" into a, b, c; false (list untouched) for any other shape.
    static bool splitWithForm(const std::string& text, std::vector<std::string>& pieces);
    // Takes the head before the first `ch` off the text.
    static bool divideStringByArg(std::string& text, char ch, std::string& head);
    // Removes line feeds and carriage returns (null chars) or every
    // occurrence of chars[0]; false for an empty text.
    static bool split(std::string& text, const char* chars);

    static const char* const kWhitespace;  // " \f\n\t\r\v"
    // In place, both ends; null chars means kWhitespace.
    static std::string& trim(std::string& text, const char* chars = kWhitespace);
    static std::string& ltrim(std::string& text);
    static std::string& rtrim(std::string& text);
    // Every occurrence; inserted text is not searched again. True when one
    // replacement was made; an empty search text replaces nothing.
    static bool ReplaceString(std::string& text, const std::string& from, const std::string& to);
    // The first occurrence only.
    static void replaceString(std::string& text, const std::string& from, const std::string& to);
    static std::string toLowerCase(const std::string& text);
    // At most maxBytes bytes, never ending inside a UTF-8 sequence.
    static std::string cutUtf8(const std::string& text, size_t maxBytes);
    // ASCII case ignored; null reads as "".
    static int strCompare(const char* a, const char* b);

    // Characters (UTF-8 sequences) and display width (2 per multi-byte one).
    static int GetUtf8WorldLength(const char* text);
    static int GetUtf8WorldLength(const std::string& text) { return GetUtf8WorldLength(text.c_str()); }
    static int GetUtf8WorldLength2(const char* text);
    static int GetUtf8WorldLength2(const std::string& text) { return GetUtf8WorldLength2(text.c_str()); }
    // Cuts an incomplete sequence off the end; the number of bytes removed.
    static int NormalUtf8String(std::string& text);
    static bool IsAssicCharacter(char ch);
    static bool IsAssicPunctuation(char ch);

    // UCS-2 little-endian texts end with a unit of two zero bytes.
    static int wstrlen(const unsigned char* ucs2);
    // Into `capacity` bytes, always terminated (nothing written when the
    // capacity is below 1); the number of bytes before the zero.
    static int UCS2LEToUTF8(const unsigned char* ucs2, char* target, int capacity);
    static char* getUTF8_buf(const unsigned char* ucs2, char* target, int capacity);
    // malloc'ed, 3 x wstrlen + 1 bytes; the caller frees it.
    static char* getUTF8(const unsigned char* ucs2);
    // Target needs 2 x n + 1 bytes (n = min(length, limit)).
    static char* wcharToChar(const wchar_t* source, char* target, int limit);
    // Target needs n + 1 wide characters.
    static wchar_t* charToWchar(const char* source, wchar_t* target, int limit);

    // "#RRGGBB"; a missing pair (short text) reads 0, never past the end.
    static engine::Color3B GetTextColor(const char* text);
    static engine::Color3B GetTextColor(const std::string& text) { return GetTextColor(text.c_str()); }
    static std::string addColorTag(const std::string& text, const engine::Color3B& colour);
    // The one way outside text (players' names, chat, mail, alliance notices,
    // server text) enters mark-up: '<', '>', '&', '"' and '\'' become
    // numeric character references, which the mark-up widgets show as the
    // characters themselves. Trusted and localised mark-up is not passed.
    static std::string escapeMarkup(const std::string& text);
    static void NormalFontName(std::string& name);

    // ---- numbers, durations, dates ----
    // 12.5K for 12,500 (whole thousands or tenths, never rounded up).
    static std::string GetCountString(int value, bool flag = true);
    static std::string GetCountStringEx(int value, bool flag = true);
    static std::string NormalCountString(const std::string& text);
    static std::string GetFloatCountString(float value, int decimals);

    // Countdown clocks (seconds); integer division toward zero throughout.
    static std::string GetTimeFormat(int seconds);
    static std::string GetTimeFormat(const std::string& text);
    static std::string GetTimeFormatP(int seconds);
    static std::string GetTimeFormatHMS(int seconds);
    static std::string GetTimeFormatHM(int seconds);
    static std::string GetTimeFormatMS(int seconds);
    // Localised words ("ZurEvadi_0" .. "ZurEvadi_3"); empty for 0 or less.
    static std::string timeToString(int seconds);

    // Offset of the process time zone from UTC, whole hours, -12 to 12.
    static int getLocalTimeZone();
    // 12-hour clock of the timestamp in `zone` (hours east of UTC; outside
    // -24..24 the local clock); empty when the time cannot be broken down.
    static std::string formatTime(time_t timestamp, int zone);
    static std::string formatDateTime(time_t timestamp, int zone);
    static std::string get_date_now();
    static std::string getTimeStr(time_t timestamp);
    static std::string getChineseTime(time_t timestamp);
    static std::string getEnglishTime(time_t timestamp);
    static std::string getEnglisgMonName(int month);
    // strftime into one 100-byte buffer of this class, overwritten by the
    // next call. Main thread.
    static const char* getFormatTime(time_t timestamp, const char* format);

    // ---- money ----
    // Money amounts are formatted by StringTools.

    // ---- geometry and scissor ----
    // Nested clips, main thread, balanced within one drawing pass: the new
    // box (design points, from the first corner, absolute extent) is
    // intersected with the one active before; pop restores it.
    static void pushScissor(const engine::Vec2& lowerLeft, const engine::Vec2& upperRight);
    static void popScissor();
    static size_t scissorDepth();

    // The 26 x 26 diamond maps (cells 200 x 100 points).
    static engine::Vec2 convertGridToRhombus(const engine::Vec2& cell);
    static engine::Vec2 convertRhombusToGrid(const engine::Vec2& point);

    // The 48-bit generator, seeded from the clock's seconds plus microseconds.
    static void seedRand();
    static int getRand();
    // lower (included) to upper (excluded); equal bounds give the value;
    // swapped bounds are put in order (logged).
    static int randomBetweenInt(int upper, int lower);

    // base + relative x parent.
    static float getSizeXByRel(float base, float relative, float parentSize);
    static float getSizeYByRel(float base, float relative, float parentSize);
    static float getPosXByRel(float base, float relative, float parentSize);
    static float getPosYByRel(float base, float relative, float parentSize);
    static engine::Size2 getSizeByRel(const engine::Size2& base, const engine::Size2& relative,
                                      const engine::Size2& parentSize);
    static engine::Vec2 getPosByRel(const engine::Vec2& base, const engine::Vec2& relative,
                                    const engine::Size2& parentSize);

    // Content size times the scales of the node and its ancestors.
    static engine::Size2 getContentSizeScaled(const engine::Node* node);
    static void scaleRectRelativeToCenter(engine::Rect2& rect, float sx, float sy);
    static float getFrameScale();
    static void setScaleMode(bool flag);
    // Always true (no texture is switched to alias filtering); the recorded
    // flag is kept for getScaleModeFlag.
    static bool getScaleMode();
    static bool getScaleModeFlag();

    // ---- sprites and animation ----
    // Main thread. "icon_close.png" is the fallback picture of every name that
    // is neither a cached frame nor a loadable image.

    // The cached frame; else a whole-texture frame of the image, cached under
    // the name; else one of the fallback image, cached under the requested
    // name (later requests get it without a search); else the cached frame
    // "icon_close.png"; else null.
    static engine::SpriteFrame* createIconSprite(const std::string& name);
    // Autoreleased: from the cached frame, the image, the fallback image or the
    // fallback frame, in that order; null when none. Caches nothing.
    static engine::Sprite* createSprite(const std::string& name);
    // A cached frame or a loadable image (loaded into the texture cache).
    static bool isSpriteExit(const std::string& name);
    // Where the stored (trimmed) part of a frame lies within its untrimmed
    // size, in points; empty for a null frame.
    static engine::Rect2 spriteFrameRect(const engine::SpriteFrame* frame);

    // Frame files are named "<prefix>_<NN>.png", numbered from 1 with at least
    // two digits; a name longer than 511 bytes gives no frame (logged).
    static std::string frameFileName(const std::string& prefix, int number);
    // createIconSprite of the file of frame number index + 1.
    static engine::SpriteFrame* spriteFrameByPrefixAndIndex(const std::string& prefix, int index);
    // Autoreleased: count frames numbered from max(firstNumber, 1); stops at
    // the first frame that cannot be had (logged).
    static engine::ObjectArray* spriteFramesWithPrefix(const std::string& prefix, int count,
                                                       int firstNumber = 1);
    // Autoreleased; null when no frame is found. Each frame is shown for
    // delay seconds, or delay / frames found when delayIsTotal.
    static engine::ActionAnimate* animateWithPrefixAndDelay(const std::string& prefix, int count, float delay,
                                                            bool delayIsTotal = false, unsigned loops = 1,
                                                            int firstNumber = 1);

    // Plays the FightAnimation row of the type once on a new effect sprite
    // added to the parent (z 2): wait delay seconds, the animation, then,
    // unless `out` is given (it receives the sprite, which stays), the
    // sprite's removal, then the callback. Null for a null parent or a
    // missing row. The callback may still use the removed sprite: it lives
    // until the end of the step.
    static BaseAnimate* animateAtNode(AnimateType type, float delay, engine::Node* parent,
                                      const engine::Vec2& position, engine::ActionCall* callback = nullptr,
                                      bool flipX = false, bool flipY = false, BaseAnimate** out = nullptr);
    // The row's animation count times then the removal, or forever when the
    // count is 0 or less; no wait first.
    static BaseAnimate* animateAtNodeRepeat(AnimateType type, engine::Node* parent,
                                            const engine::Vec2& position, int count);

    // Stops the node's actions, places it at `from` and moves it by
    // (to - from) over duration seconds; then calls the target's function
    // with the node, when both are given. A null node does nothing.
    static void DoMoveAction(const engine::Vec2& from, const engine::Vec2& to, engine::Node* sprite,
                             float duration, engine::Object* target = nullptr,
                             engine::CallNFn selector = nullptr);

    // The large icon of resource type 0 to 4 (found set to true); any other
    // type gives "resource_mallpoint_big.png" and leaves found alone.
    static const char* getResourceIcon(int type, bool& found);
    // ---- end of sprites and animation ----

    // ---- shader effects ----
    // Main thread. Each effect program is built once from the standard
    // position-texture-colour vertex source and a fragment file under
    // "shaders/" (found through the search paths), then kept in the engine's
    // program cache under its key. A program that fails to link is logged,
    // not cached, and the node keeps the program it had. Null nodes are ignored.
    static const char* const kGrayEffect;               // "GrayEffect", "shaders/GrayMode.fsh"
    static const char* const kGrayEffectEtc;            // "GrayEffectEtc", "shaders/GrayModeEtc.fsh"
    static const char* const kHueEffect;                // "HueEffect", "shaders/HueMode.fsh"
    static const char* const kHighLightEffect;          // "HighLightEffect", "shaders/HightLightMode.fsh"
    static const char* const kGrayEffectNew;            // "GrayEffectNew", "shaders/GrayModeNew.fsh"
    static const char* const kInstanceHighLightEffect;  // "InstanceHighLightEffect"

    // On: "GrayEffectEtc" for a sprite whose texture has a separate alpha
    // texture, else "GrayEffect". Off: the standard program (its alpha-texture
    // variant for such a sprite).
    static void setSpriteGrayMode(engine::Node* node, bool flag);
    // On: the effect. Off: the standard program, alpha-texture aware.
    static void setSpriteHueMode(engine::Node* node, bool flag);
    static void setSpriteHightLightMode(engine::Node* node, bool flag);
    // Off: "ShaderPositionTextureColor" whatever the texture.
    static void setSpriteGrayModeNew(engine::Node* node, bool flag);
    static void setInstanceHightLightMode(engine::Node* node, bool flag);

    // The program cached under the name, built from "shaders/<name>.fsh" and
    // cached first when missing.
    static void setNodeShader(engine::Node* node, const std::string& name);
    // Autoreleased, from "shaders/<name>.fsh"; not cached. Null only when the
    // program object cannot be made; check isLinked() for the build result.
    static engine::ShaderProgram* createShader(const std::string& name);
    // Rebuilds a cached "GrayEffect" in place from its sources (after a lost
    // GL context); nothing when it is not cached.
    static void resetGrayModeShader();

    // setSpriteGrayMode on the node when it draws a texture, then down its
    // children; a batch node (also the node itself) gets it and is not
    // descended into (its sprites draw with its program).
    static void setNodeGrayMode(engine::Node* node, bool flag);
    static void setNodeGrayModeNew(engine::Node* node, bool flag);
    // On every direct child of a nine-slice sprite that is a batch node.
    static void setScale9SpriteGrayMode(engine::Node* node, bool flag);
    static void setScale9SpriteNodeShader(engine::Node* nineSlice, const std::string& name);
    // opacity x 255 cut to an integer, its low byte (1.0 gives 255), on the
    // node and every descendant that has colour and opacity.
    static void setNodeRecursiveOpacity(engine::Node* node, float opacity);

    // A new autoreleased sprite with the sprite's current look made on the
    // processor: the sprite and its children composited into a target of its
    // content size (its frame in the untrimmed box, flips, draw colours,
    // blend factors; its own place, scale and rotation left out; labels are
    // not rasterized), then a white silhouette, or grey (0.2 r + 0.4 g +
    // 0.3 b, cut to an integer); alpha kept. Null for a null sprite or a
    // texture without pixels (logged).
    static engine::Sprite* SetSpriteHightLight(engine::Sprite* sprite, bool white);
    // The per-pixel step of SetSpriteHightLight on `count` RGBA pixels.
    static void highlightPixels(unsigned char* rgba, size_t count, bool white);
    // ---- end of shader effects ----

    // ---- HTTP fetch and files ----
    // Downloads one file into the writable folder with libcurl. Only a 2xx
    // answer is written; a failed fetch logs "Get Http File Error : ..." and
    // leaves no partial file. The time-out (ms, whole seconds used, below
    // 1000 none) applies to the connection and to the whole transfer.
    // Any thread.
    struct HttpFetchJob {
        std::string url;
        std::string targetPath;
        bool firstChunk = true;
        unsigned timeoutMs = 0;
        void* handle = nullptr;  // the transfer's easy handle while it runs
    };
    // Named after the URL's part after its last "/".
    static bool GetHttpFile(const char* url, unsigned timeoutMs);
    // Named after the URL's part after its last "=".
    static bool GetHttpFileGet(const char* url, unsigned timeoutMs);
    // On a detached thread of its own; the caller watches the target file.
    static void GetHttpFileAsynchronous(const char* url, unsigned timeoutMs);
    // The fetch thread's entry: runs the job, then frees it. Returns 0.
    static int GetHttpFileRun(HttpFetchJob* job);
    static bool GetHttpFileMuitiThread(HttpFetchJob* job);
    // The transfer's write callback; `job` is the HttpFetchJob.
    static size_t write_data(void* data, size_t size, size_t count, void* job);
    // Accepted and without effect: each fetch has its own time-out.
    static void setCurlTimeOut(unsigned timeoutMs);
    // Asynchronous fetches still running (tests wait on it).
    static int httpFetchesRunning();
    // Counts a fetch of another thread in httpFetchesRunning while it lives.
    struct HttpFetchCount {
        HttpFetchCount();
        ~HttpFetchCount();
        HttpFetchCount(const HttpFetchCount&) = delete;
        HttpFetchCount& operator=(const HttpFetchCount&) = delete;
    };
    // The job for a URL, or false (logged) when the URL names no usable file.
    static bool makeHttpFetchJob(const char* url, char separator, unsigned timeoutMs, HttpFetchJob& job);

    // Size in bytes, 0 when the file cannot be opened.
    static int getFileSize(const char* path);
    // Both names resolved with getFullPath first.
    static void CopyFile(const char* source, const char* target);
    // The name itself when isAbsPath, else the engine's full path for it; the
    // text lives until the end of the frame. Main thread.
    static const char* getFullPath(const char* name);
    static const char* getValidTexturePath(const char* name);
    // A drive-letter path ("D:...").
    static bool isAbsPath(const char* path);
    // True for every path.
    static bool isFileExist(const char* path);
    // Creates the folder named by the text before each "/" of the path (from
    // index 1; text after the last "/" is not a folder) with the given mode.
    // A level that exists is passed silently; any other failure logs
    // "CreateFolder Error:%s" with the partial path and the walk goes on.
    // False when a level failed.
    static bool createFolderLevels(const std::string& path, unsigned mode);
    // ---- end of HTTP fetch and files ----
};
