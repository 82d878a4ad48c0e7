/*
 * Walks a list of screens one at a time: opens each, checks the frame it left in the draw recorder
 * for visible faults, renders that frame to a PNG, then closes it before the next one opens. The
 * recorder, the log and the stage are shared state, so everything about a screen has to be
 * gathered between its open and its close. The results collect in one Result, which feeds both an
 * HTML index beside the pictures and a text summary. A separate step gives the texture store its
 * image sizes from the atlas frame lists.
 */
#include "TourRunner.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "AppDelegate.h"
#include "DrawRenderer.h"
#include "MainViewCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/DrawRecorder.h"
#include "engine/Log.h"
#include "engine/Files.h"
#include "engine/ObjectDict.h"
#include "engine/SaxReader.h"
#include "engine/Stage.h"
#include "engine/TextValue.h"
#include "engine/TextureStore.h"

namespace {

// Uses the steady clock, so a change of the system time during a tour cannot distort the timings.
double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Adds a slash only where one is needed: "out" and "out/" both give "out/a.png" for "a.png". An
// empty dir gives the bare name, not "/a.png".
std::string joinPath(const std::string& dir, const std::string& name) {
    if (dir.empty() || dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

// Prints nothing for an empty list, heading included, so callers pass their lists unchecked.
void listLines(std::FILE* out, const char* what, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    std::fprintf(out, "    %s (%zu):\n", what, lines.size());
    for (const std::string& l : lines) std::fprintf(out, "      %s\n", l.c_str());
}

}  // namespace

// Tests the folder by really writing a small file, since a folder can exist and still refuse
// writes. `error` may be null; when given, it is set only on failure.
bool TourRunner::prepareFolder(const std::string& dir, std::string* error) {
    if (dir.empty()) {
        if (error) *error = "no folder given";
        return false;
    }
    // The error_code overloads report through `ec` instead of throwing. A folder that already
    // exists is no error here.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        if (error) *error = "cannot make the folder " + dir + (ec ? ": " + ec.message() : ": not a folder");
        return false;
    }
    const std::string probe = joinPath(dir, ".tour-probe");
    {
        std::ofstream f(probe, std::ios::binary | std::ios::trunc);
        f << "probe";
        f.flush();
        // Stream errors stick, so this one test after the flush covers a failed open, a failed
        // write and a failed flush.
        if (!f) {
            if (error) *error = "cannot write into the folder " + dir + ": " + std::strerror(errno);
            std::filesystem::remove(probe, ec);
            return false;
        }
    }
    std::filesystem::remove(probe, ec);
    return true;
}

// Returns early with only folderError set when the folder is unusable. Otherwise there is one
// Screen per tour entry, in tour order, whether it opened or not.
TourRunner::Result TourRunner::run(const std::string& dir) {
    Result result;
    if (!prepareFolder(dir, &result.folderError)) return result;
    const engine::Size2 win = engine::Stage::get().winSize();
    DrawRenderer::Options options;
    options.width = win.width;
    options.height = win.height;
    DrawRenderer renderer(options);
    // The atlases' frame names, for the sprites made from their frames.
    for (int i = 0; i < MainViewCtrl::kAtlasCount; ++i) {
        // Each frame list is registered under both texture names its atlas goes by, the same two
        // that registerImageSizes gives a size to.
        renderer.addFrameList(MainViewCtrl::g_plistNames[i], MainViewCtrl::g_pRealTextureNames[i]);
        renderer.addFrameList(MainViewCtrl::g_plistNames[i], MainViewCtrl::g_pImageNames[i]);
    }
    // The same index serves the entry, open, close and the draw filter.
    for (size_t i = 0; i < m_tour.size(); ++i) {
        const ScreenTour::Entry& e = m_tour.entries()[i];
        Screen s;
        s.name = e.name;
        s.how = e.how;
        auto start = std::chrono::steady_clock::now();
        s.opening = m_tour.open(i);
        s.openMs = msSince(start);
        s.opened = s.opening.ok;
        // The opening's own account of how the screen was reached replaces the entry's when it
        // gives one.
        if (!s.opening.how.empty()) s.how = s.opening.how;
        if (!s.opened) s.error = s.opening.error;
        if (s.opened) {
            // Must come before close: the check reads the live nodes and the recorded frame. It
            // runs for every opened screen, also those the filter leaves without a picture.
            s.findings = findingsOf(e, s.opening, engine::Log::texts());
            result.findings += static_cast<int>(s.findings.size());
        }
        if (s.opened && (!m_filter || m_filter(i))) {
            start = std::chrono::steady_clock::now();
            renderer.draw(engine::DrawRecorder::get().records());
            const std::string file = e.name + ".png";
            std::string error;
            if (renderer.writePng(joinPath(dir, file), &error)) {
                s.drawn = true;
                // Only the bare file name is kept, so the links in the index stay valid when the
                // whole folder is moved.
                s.picture = file;
                ++result.drawn;
            } else {
                s.error = error;
            }
            s.drawMs = msSince(start);
        }
        start = std::chrono::steady_clock::now();
        // Called after a failed opening too.
        m_tour.close(i);
        s.closeMs = msSince(start);
        // A screen the filter skipped has drawn false but an empty error, so it does not count as
        // failed. One whose PNG could not be written has both drawn false and an error, and does.
        if (!s.opened || (!s.drawn && !s.error.empty())) result.failed.push_back(e.name);
        result.screens.push_back(std::move(s));
    }
    std::string error;
    result.indexWritten = writeIndex(dir, result, &error);
    // An index failure goes into folderError, which is known to be empty here, so printSummary
    // shows it and ok() turns false.
    if (!result.indexWritten) result.folderError = error;
    return result;
}

// Writes the page under a ".part" name and renames it at the end, so a failed write leaves an
// earlier index.html as it was. The inner block closes the stream before the rename. Findings are
// not put on the page; printSummary gives them.
bool TourRunner::writeIndex(const std::string& dir, const Result& result, std::string* error) const {
    const std::string path = joinPath(dir, "index.html");
    const std::string temp = path + ".part";
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        f << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>vostrel2 screens</title>\n"
             "<style>body{font-family:sans-serif;background:#222;color:#ddd}"
             "figure{display:inline-block;margin:8px;vertical-align:top;max-width:660px}"
             "img{width:640px;border:1px solid #555}figcaption{font-size:13px}.how{color:#bbb}"
             ".bad{color:#f77}.log{font-size:11px;color:#aaa;white-space:pre-wrap}</style></head><body>\n";
        f << "<h1>vostrel2 screens</h1>\n<p>" << result.drawn << " screens drawn";
        if (!result.failed.empty()) f << ", <span class=\"bad\">" << result.failed.size() << " failed</span>";
        f << ". The window is the bright frame; what lies outside it is dimmed.</p>\n";
        for (const Screen& s : result.screens) {
            // Names, errors and log lines are escaped wherever they enter the page, as they may
            // hold characters that mean something in HTML.
            f << "<figure id=\"" << engine::SaxReader::escape(s.name) << "\">";
            if (s.drawn)
                f << "<a href=\"" << engine::SaxReader::escape(s.picture) << "\"><img src=\""
                  << engine::SaxReader::escape(s.picture) << "\" alt=\"" << engine::SaxReader::escape(s.name)
                  << "\"></a>";
            f << "<figcaption><b>" << engine::SaxReader::escape(s.name) << "</b>"
              << "<div class=\"how\">opened by " << engine::SaxReader::escape(s.how) << "</div>";
            if (!s.error.empty())
                f << "<br><span class=\"bad\">" << engine::SaxReader::escape(s.error) << "</span>";
            const ScreenTour::Opened& o = s.opening;
            if (!o.problems.empty() || !o.missingFiles.empty() || !o.missingTableKeys.empty() ||
                !o.missingTextKeys.empty()) {
                f << "<div class=\"log\">";
                auto list = [&f](const char* what, const std::vector<std::string>& lines) {
                    if (lines.empty()) return;
                    f << what << ":\n";
                    // The line breaks and the indent show only because the .log style sets
                    // white-space to pre-wrap.
                    for (const std::string& l : lines) f << "  " << engine::SaxReader::escape(l) << "\n";
                };
                list("problems", o.problems);
                list("missing files", o.missingFiles);
                list("missing table keys", o.missingTableKeys);
                list("missing text keys", o.missingTextKeys);
                f << "</div>";
            }
            f << "</figcaption></figure>\n";
        }
        f << "</body></html>\n";
        f.flush();
        if (!f) {
            if (error) *error = "cannot write " + temp + ": " + std::strerror(errno);
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        if (error) *error = "cannot rename " + temp + " to " + path + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::vector<TourFindings::Finding> TourRunner::findingsOf(const ScreenTour::Entry& entry,
                                                          const ScreenTour::Opened& opened,
                                                          const std::vector<std::string>& log) {
    TourFindings::Screen screen;
    // The opened root goes first because the finding paths are named from the first root.
    screen.roots.push_back(opened.root);
    for (engine::Node* n : opened.around) screen.roots.push_back(n);
    const bool view = entry.kind == ScreenTour::Kind::Home || entry.kind == ScreenTour::Kind::SpacePort;
    // The main UI is added as a further root for the Home and SpacePort views, and only when an
    // instance already exists.
    if (view && MainUICtrl::hasInstance()) screen.roots.push_back(MainUICtrl::shareMainUICtrl());
    screen.popup = entry.kind == ScreenTour::Kind::Dialog || entry.kind == ScreenTour::Kind::Box;
    // Every kind other than Dialog and Box counts as a map, not just the two views above.
    screen.map = !screen.popup;
    // Matches on the wording of the problem messages. If either phrase is reworded where the
    // messages are made, `answered` stays true and an empty list is judged as if its data had
    // arrived.
    for (const std::string& p : opened.problems)
        if (p.find("unanswered") != std::string::npos || p.find("wait box still shows") != std::string::npos)
            screen.answered = false;
    screen.log = log;
    return TourFindings::check(engine::DrawRecorder::get().records(), screen);
}

void TourRunner::printSummary(const Result& result, std::FILE* out) {
    if (!result.folderError.empty()) std::fprintf(out, "tour: %s\n", result.folderError.c_str());
    // The total counts every entry toured: with 40 entries and a filter that passes 5, it reads "5
    // of 40".
    std::fprintf(out, "tour: %d of %zu screens drawn\n", result.drawn, result.screens.size());
    for (const Screen& s : result.screens) {
        const ScreenTour::Opened& o = s.opening;
        // A screen with nothing to report gets no line. One that opened well but could not be
        // tapped still gets one.
        const bool quiet = s.error.empty() && o.problems.empty() && o.missingFiles.empty() &&
                           o.missingTableKeys.empty() && o.missingTextKeys.empty() && s.findings.empty() &&
                           o.tapStopped.empty();
        if (quiet) continue;
        std::fprintf(out, "  %s%s%s\n", s.name.c_str(), s.error.empty() ? "" : ": ", s.error.c_str());
        if (!o.tapStopped.empty())
            std::fprintf(out, "    not tapped as a player taps (%s): opened by its call instead\n", o.tapStopped.c_str());
        listLines(out, "problems", o.problems);
        listLines(out, "missing files", o.missingFiles);
        listLines(out, "missing table keys", o.missingTableKeys);
        listLines(out, "missing text keys", o.missingTextKeys);
        if (!s.findings.empty()) {
            std::fprintf(out, "    findings (%zu):\n", s.findings.size());
            for (const TourFindings::Finding& f : s.findings)
                std::fprintf(out, "      %s at %s: %s\n", TourFindings::kindName(f.kind),
                             f.path.empty() ? "the root" : f.path.c_str(), f.detail.c_str());
        }
    }
    if (result.findings > 0) std::fprintf(out, "tour: %d finding(s) in the pictures\n", result.findings);
    if (!result.failed.empty()) {
        std::fprintf(out, "tour: %zu screen(s) could not be opened or drawn:", result.failed.size());
        for (const std::string& n : result.failed) std::fprintf(out, " %s", n.c_str());
        std::fprintf(out, "\n");
    }
}

namespace {

// "{w,h}" of the "size" key of the last "metadata" dictionary of a frame
// list, where that dictionary holds plain keys and values only.
bool metadataSize(const std::string& text, int& wide, int& high) {
    // Searches from the end, so an earlier key of the same name, such as a frame called
    // "metadata", is not taken.
    const size_t meta = text.rfind("<key>metadata</key>");
    if (meta == std::string::npos) return false;
    const size_t open = text.find("<dict>", meta);
    const size_t close = text.find("</dict>", meta);
    if (open == std::string::npos || close == std::string::npos || open > close) return false;
    // The 6 skips "<dict>" itself. When no further one exists, find gives npos, the largest value,
    // so the test is false and the reading goes on.
    if (text.find("<dict>", open + 6) < close) return false;  // nested: parse it
    const size_t key = text.find("<key>size</key>", open);
    if (key == std::string::npos || key > close) return false;
    // 15 is the length of "<key>size</key>", so the search starts just after the key and skips the
    // white space before its value.
    const size_t value = text.find_first_not_of(" \t\r\n", key + 15);
    if (value == std::string::npos || text.compare(value, 8, "<string>") != 0) return false;
    // "{2048,1024}" converts two numbers and succeeds. "{512}" converts one and returns false with
    // `wide` already written, so a caller must not use the values after a false.
    return std::sscanf(text.c_str() + value + 8, "{%d,%d}</string>", &wide, &high) == 2;
}

}  // namespace

void TourRunner::registerImageSizes(int language) {
    engine::TextureStore& textures = engine::TextureStore::get();
    textures.registerSize("logo_qel.png", 300, 120);
    textures.registerSize("logo_turvane.png", 300, 120);
    // The start-up sets the same paths again.
    engine::Files& files = engine::Files::get();
    // Set before the loop below, which reads the frame lists through these paths.
    files.setSearchPaths(AppDelegate::searchPathsFor(language));
    std::vector<std::pair<std::string, std::vector<std::string>>> lists = {
        {"loading.plist", {"loading.png"}}};
    for (int i = 0; i < MainViewCtrl::kAtlasCount; ++i)
        lists.push_back({MainViewCtrl::g_plistNames[i],
                         {MainViewCtrl::g_pImageNames[i], MainViewCtrl::g_pRealTextureNames[i]}});
    // A list that cannot be read is passed over without a message; the message below is for one
    // that was read but gave no usable size.
    for (const auto& list : lists) {
        int wide = 0, high = 0;
        std::string text;
        // The size of the "metadata" dictionary, read off the text; the whole
        // list is parsed only when the text is laid out otherwise.
        if (!files.read(list.first, text)) continue;
        if (!metadataSize(text, wide, high)) {
            // The parsed tree is released at the end of this block. `dict`, `meta` and `size`
            // point into it, so the numbers have to be read before that. Each cast or lookup that
            // fails passes null down the chain.
            engine::Object* root = engine::Files::parsePropertyList(text, list.first);
            auto* dict = dynamic_cast<engine::ObjectDict*>(root);
            auto* meta = dict != nullptr ? dynamic_cast<engine::ObjectDict*>(dict->get("metadata")) : nullptr;
            const engine::TextValue* size = meta != nullptr ? meta->getText("size") : nullptr;
            // Clears both numbers on failure, as metadataSize or a partial match may have left one
            // set.
            if (size == nullptr || std::sscanf(size->getText().c_str(), "{%d,%d}", &wide, &high) != 2) wide = high = 0;
            if (root != nullptr) root->release();
        }
        // Also turns away a size that was read but is zero or negative, from either way of reading
        // it.
        if (wide <= 0 || high <= 0) {
            std::fprintf(stderr, "vostrel2: %s gives no atlas size\n", list.first.c_str());
        } else {
            for (const std::string& image : list.second) textures.registerSize(image, wide, high);
        }
    }
}
