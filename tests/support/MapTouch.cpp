/*
 * Finds touchable points on a building map by sampling it, then sends touches there through the
 * injector. Hit tests on picture and icon rectangles filter the samples, the survivors are ranked
 * by distance from the window centre, and the map is panned until the best one is in the middle of
 * the window. A point holds only until the map moves, so the points are worked out again after
 * each pan. A failed search adds a non-fatal gtest failure, so the bool result tells the caller
 * whether to go on.
 */
#include "support/MapTouch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "UI/Home/BuildingScene.h"
#include "UI/Home/Kv2Build.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/Touch.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchInjector.h"
#include "support/LayoutTouch.h"

namespace maptouch {

namespace {

// Samples sit at cell centres: on a picture 160 wide they fall at 5, 15 and so on up to 155. The
// ground search uses four times as many a side, 64 x 64 = 4096 points over the window.
constexpr int kGrid = 16;           // sample points a side
constexpr int kDragTouchId = 4242;  // the finger of pans and drags
constexpr int kDragSteps = 6;

std::string nameOf(const Kv2Build* b) {
    // An index of -1 in the text means the building has no record.
    return "building type " + std::to_string(b->getBuildType()) + " index " +
           std::to_string(b->getRecord() ? b->getRecord()->index : -1);
}

engine::Vec2 windowCentre() {
    const engine::Size2 win = engine::Stage::get().winSize();
    return engine::Vec2(win.width / 2, win.height / 2);
}

// The bounds are inclusive: in a 1000 x 800 window, x runs from 200 to 800 and y from 200 to 600.
bool inMiddle(const engine::Vec2& at) {
    const engine::Size2 win = engine::Stage::get().winSize();
    return at.x >= win.width * 0.2f && at.x <= win.width * 0.8f && at.y >= win.height * 0.25f &&
           at.y <= win.height * 0.75f;
}

// Whether a tap at the point goes to the building: on its picture, on no
// icon, and no other picture holding it stands in front.
bool takes(BuildingScene* map, Kv2Build* building, const engine::Vec2& at) {
    engine::Touch probe(0, at);
    if (!building->touchInFrameRect(&probe)) return false;
    for (Kv2Build* other : map->getBuildingList()) {
        // The loop visits the building itself too, so its own icon also rules a point out.
        if (other->touchInIconRect(&probe)) return false;
        // The lower y stands in front. An equal y counts as covering, so where two pictures at the
        // same y overlap, neither building gets the point.
        if (other != building && other->touchInFrameRect(&probe) &&
            other->getPositionY() <= building->getPositionY())
            return false;
    }
    return true;
}

bool onGround(BuildingScene* map, const engine::Vec2& at) {
    engine::Touch probe(0, at);
    for (Kv2Build* b : map->getBuildingList())
        if (b->touchInFrameRect(&probe) || b->touchInIconRect(&probe)) return false;
    return true;
}

// The points of the picture a tap hands to the building, nearest first to `near`.
std::vector<engine::Vec2> pointsOf(BuildingScene* map, Kv2Build* building, const engine::Vec2& near) {
    std::vector<engine::Vec2> points;
    const engine::Sprite* sprite = building->getBuildingSprite();
    if (!sprite) return points;
    const engine::Size2& s = sprite->getContentSize();
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            // The sprite's transform gives the point where the map stands now. It may lie outside
            // the window and is kept all the same: pointOn needs it to know which way to pan.
            const engine::Vec2 at = sprite->convertToWorldSpace(
                engine::Vec2(s.width * (i + 0.5f) / kGrid, s.height * (j + 0.5f) / kGrid));
            if (takes(map, building, at)) points.push_back(at);
        }
    std::sort(points.begin(), points.end(), [&near](const engine::Vec2& a, const engine::Vec2& b) {
        return a.distance(near) < b.distance(near);
    });
    return points;
}

// The window point of bare ground nearest the window centre; false when none.
bool groundPoint(BuildingScene* map, engine::Vec2* at) {
    const engine::Size2 win = engine::Stage::get().winSize();
    const engine::Vec2 centre = windowCentre();
    bool found = false;
    for (int i = 0; i < 4 * kGrid; ++i)
        for (int j = 0; j < 4 * kGrid; ++j) {
            const engine::Vec2 p(win.width * (i + 0.5f) / (4 * kGrid), win.height * (j + 0.5f) / (4 * kGrid));
            // `at` doubles as the best point so far, and `found` keeps it from being read before
            // the first hit. On a tie the earlier sample stays, and with no hit the caller's value
            // is left untouched.
            if (!onGround(map, p) || (found && p.distance(centre) >= at->distance(centre))) continue;
            *at = p;
            found = true;
        }
    return found;
}

// One finger from `from` to `to`, stopping there before it lifts.
void stroke(const engine::Vec2& from, const engine::Vec2& to) {
    engine::TouchInjector& touches = engine::TouchInjector::get();
    touches.began(kDragTouchId, from);
    // The float cast keeps the fraction from being cut to zero; the last step, 6 of 6, lands on
    // `to`.
    for (int i = 1; i <= kDragSteps; ++i)
        touches.moved(kDragTouchId, from + (to - from) * (float(i) / kDragSteps));
    // Two samples at rest: no speed left to coast with.
    touches.moved(kDragTouchId, to);
    touches.moved(kDragTouchId, to);
    touches.ended(kDragTouchId, to);
}

// What holds the picture's points instead: the icons and the buildings in front.
std::string whyNot(BuildingScene* map, Kv2Build* building) {
    const engine::Sprite* sprite = building->getBuildingSprite();
    if (!sprite) return "it has no picture";
    const engine::Size2& s = sprite->getContentSize();
    int onPicture = 0, underIcon = 0;
    // One sample can lie under several icons and pictures and is counted for each, so the counts
    // need not add up to the points on the picture.
    std::map<const Kv2Build*, int> inFront;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            engine::Touch probe(0, sprite->convertToWorldSpace(engine::Vec2(s.width * (i + 0.5f) / kGrid,
                                                                            s.height * (j + 0.5f) / kGrid)));
            if (!building->touchInFrameRect(&probe)) continue;
            ++onPicture;
            for (Kv2Build* other : map->getBuildingList()) {
                if (other->touchInIconRect(&probe)) ++underIcon;
                if (other != building && other->touchInFrameRect(&probe) &&
                    other->getPositionY() <= building->getPositionY())
                    ++inFront[other];
            }
        }
    const engine::Vec2 pos = building->getPosition();
    const engine::Rect2 r = layouttouch::worldRect(sprite);
    std::string why = "at (" + std::to_string(int(pos.x)) + ", " + std::to_string(int(pos.y)) +
                      "), picture " + std::to_string(int(s.width)) + "x" + std::to_string(int(s.height)) +
                      " on the window at (" + std::to_string(int(r.getMinX())) + ", " +
                      std::to_string(int(r.getMinY())) + "); " + std::to_string(onPicture) + " of " +
                      std::to_string(kGrid * kGrid) + " sample points answer touches, " +
                      std::to_string(underIcon) + " under an icon";
    for (const auto& f : inFront) why += ", " + std::to_string(f.second) + " under " + nameOf(f.first);
    return why;
}

}  // namespace

void panMap(BuildingScene* map, const engine::Vec2& by) {
    const engine::Size2 win = engine::Stage::get().winSize();
    engine::Vec2 left = by;
    // Strokes that keep the finger in the window; one shorter than a drag would be a tap.
    for (int n = 0; n < 20 && std::fabs(left.x) + std::fabs(left.y) > 2 * DragView::kMoveThreshold; ++n) {
        // The start is looked up afresh for each stroke, as the last one may have brought a
        // building under the old point.
        engine::Vec2 from;
        if (!groundPoint(map, &from)) {
            ADD_FAILURE() << "no bare ground on the window to pan the map from";
            return;
        }
        // With 900 to go from x = 500 in a window 1000 wide, the finger stops at 999 and 401 is
        // left for the next stroke.
        const engine::Vec2 to(std::clamp(from.x + left.x, 1.f, win.width - 1),
                              std::clamp(from.y + left.y, 1.f, win.height - 1));
        // Clamping can shorten a stroke that was long enough before, so the length is tested again
        // on the real end point.
        if (std::fabs(to.x - from.x) + std::fabs(to.y - from.y) <= 2 * DragView::kMoveThreshold) break;
        stroke(from, to);
        // This subtracts the finger's travel, not the map's, so the loop still runs out when the
        // border holds the map in place.
        left = left - (to - from);
    }
}

bool pointOn(BuildingScene* map, Kv2Build* building, engine::Vec2* at) {
    if (!map || !building) {
        ADD_FAILURE() << "no map or no building to tap";
        return false;
    }
    // A point in the open middle of the window, else one the player pans
    // there: the HUD's controls line the window's edges.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::vector<engine::Vec2> points = pointsOf(map, building, windowCentre());
        // With no free point at all a pan has no target; the search below then fails as well and
        // reports what covers the picture.
        if (points.empty()) break;
        if (inMiddle(points.front())) {
            *at = points.front();
            return true;
        }
        // This offset would carry the point to the centre: from (900, 300) with the centre at
        // (500, 300) it is (-400, 0).
        panMap(map, windowCentre() - points.front());
    }
    // The map's border keeps it near an edge: the nearest point on the window.
    const std::vector<engine::Vec2> points = pointsOf(map, building, windowCentre());
    if (!points.empty() && layouttouch::inWindow(points.front())) {
        *at = points.front();
        return true;
    }
    ADD_FAILURE() << "no point of the picture of " << nameOf(building)
                  << " can be tapped on the window: " << whyNot(map, building);
    return false;
}

bool tapBuilding(BuildingScene* map, Kv2Build* building) {
    engine::Vec2 at;
    if (!pointOn(map, building, &at)) return false;
    const std::vector<engine::TouchDelegate*> claimed = engine::TouchInjector::get().tap(at);
    // An empty list is the success here: no touch delegate claimed the tap ahead of the map. The
    // tap has already been sent by now, so a false result does not mean that nothing was touched.
    if (claimed.empty()) return true;
    ADD_FAILURE() << "the tap at (" << at.x << ", " << at.y << ") on " << nameOf(building) << " was taken by "
                  << claimed.size() << " control(s) over the map, first "
                  << layouttouch::idPath(dynamic_cast<const engine::Node*>(claimed.front()));
    return false;
}

bool tapGround(BuildingScene* map) {
    engine::Vec2 at;
    // The null test must come first, as groundPoint walks the map's building list. Unlike a
    // building tap, this one does not pan to find a place.
    if (!map || !groundPoint(map, &at)) {
        ADD_FAILURE() << "no bare ground on the window to tap";
        return false;
    }
    const std::vector<engine::TouchDelegate*> claimed = engine::TouchInjector::get().tap(at);
    if (claimed.empty()) return true;
    ADD_FAILURE() << "the tap on the ground at (" << at.x << ", " << at.y
                  << ") was taken by a control over the map";
    return false;
}

}  // namespace maptouch
