// The tour: opens every entry of a ScreenTour in turn, draws the frame it
// shows (DrawRenderer) to DIR/<name>.png (written to a temporary name, then
// renamed), closes it, and writes DIR/index.html with every picture, how the
// screen was opened and what its opening logged. A folder that cannot be made or written is reported
// before any screen opens. Main thread only.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ScreenTour.h"

class TourRunner {
public:
    struct Screen {
        std::string name;
        std::string how;
        bool opened = false;
        bool drawn = false;   // its picture was written
        std::string picture;  // file name inside the folder, "" when none
        std::string error;    // why it did not open or could not be drawn
        ScreenTour::Opened opening;
        double openMs = 0;  // open and settle
        double drawMs = 0;  // render and write
        double closeMs = 0;
    };
    struct Result {
        std::string folderError;  // "" when the folder could be written
        std::vector<Screen> screens;
        int drawn = 0;
        std::vector<std::string> failed;  // screens that did not open or could not be written
        bool indexWritten = false;
        bool ok() const { return folderError.empty() && failed.empty() && indexWritten; }
    };

    explicit TourRunner(ScreenTour& tour) : m_tour(tour) {}

    // Registers the sizes that stand in for the image files the phone's
    // package holds: the logos, and each atlas image with the size its frame
    // list gives ("metadata" / "size"), so that frames build without an image
    // file. Sets the start-up's search paths for `language`. The lists that
    // give no size are logged to standard error.
    static void registerImageSizes(int language);

    // Which entries get a picture; every one when unset. The others are
    // opened and closed all the same.
    void setDrawFilter(std::function<bool(size_t)> filter) { m_filter = std::move(filter); }

    Result run(const std::string& dir);

    // Makes the folder (and its parents) and checks that a file can be
    // written into it. False with the reason.
    static bool prepareFolder(const std::string& dir, std::string* error);
    // Screens drawn, then per screen what failed and what its opening logged.
    static void printSummary(const Result& result, std::FILE* out);

private:
    bool writeIndex(const std::string& dir, const Result& result, std::string* error) const;

    ScreenTour& m_tour;
    std::function<bool(size_t)> m_filter;
};
