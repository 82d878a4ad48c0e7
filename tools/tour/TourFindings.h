// What a screen's drawn frame betrays, read from its draw records
// (engine::DrawRecorder) and its node tree: faults a player would see.
//
// Only what shows counts: records drawn into the screen (the window), not
// into render targets or stencils, with some colour left, cut by their
// scissor boxes and clipping nodes (a scroll list's rows outside its view
// are not seen). Each finding names the node by its id path below the
// screen's root (the tags, "3/1/2"). Main thread only.
#pragma once

#include <string>
#include <vector>

namespace engine {
class DrawRecordList;
class Node;
}

class TourFindings {
public:
    enum class Kind {
        RawFormat,     // a text holding a printf conversion ("%d", "%s", "%%")
        Markup,        // a text holding mark-up ("<font")
        TextKey,       // a text that is a text key ("VIPUI_10")
        EmptyList,     // a list with no row and no hint
        TextOverText,  // two texts drawn over each other
        TextOutOfBox,  // a text running out of its button, its box or the window
        NoFrame,       // a pop-up or dialog with neither a frame nor a backdrop
        NoWayOut,      // a pop-up or dialog with no close control and no back
        TinyText,      // a text under kSmallestPoints at the design size
        EmptyPicture,  // a picture asked for by an empty name
    };
    static constexpr float kSmallestPoints = 10.f;

    struct Finding {
        Kind kind;
        std::string path;    // the node's id path below the root ("" for the root)
        std::string detail;  // for people: the text, the rectangles
    };

    struct Screen {
        std::vector<engine::Node*> roots;  // the screen's nodes (the first names the paths)
        bool popup = false;                // a dialog or box: frame and way out are checked
        bool answered = true;              // every request it sent was answered (else an empty list says so)
        bool map = false;                  // a view larger than the window (texts may leave it)
        std::vector<std::string> log;      // what its opening logged
    };

    static const char* kindName(Kind kind);
    // The kind named so ("TextOverText"), false when none is.
    static bool kindNamed(const std::string& name, Kind* out);

    static std::vector<Finding> check(const engine::DrawRecordList& records, const Screen& screen);
};
