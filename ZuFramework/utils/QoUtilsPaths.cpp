// Motion paths: property lists with a pool of "points" and the "curves" that string them together.
#include <charconv>
#include <cmath>

#include "ZuFramework/utils/QoUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/core/StrictJson.h"

namespace pellora {
namespace {

/// Ten screens in each direction, and far more nodes and curves than any path needs: within these a path samples to
/// a few million points at the most.
constexpr float kFarthest = 10'000;
constexpr std::size_t kMostNodes = 256;
constexpr std::size_t kMostCurves = 16;
constexpr std::size_t kMostNodesInACurve = 64;

// The contents of one file after checking. readCurve admits only indices below the pool's size, so
// later code indexes the pool without testing again.
struct PathFile {
    std::vector<BezierNode> pool;
    // Indices into the pool.
    std::vector<std::vector<int>> curves;
};

const Value& listOf(const Value& root, std::string_view key, std::size_t most) {
    const Value& items = root[key];
    strict::require(items.isArray() && items.size() <= most, key, "not a list of a sound size");
    return items;
}

Vec2 readPoint(std::string_view text) {
    const std::optional<Vec2> point = parsePoint(text);
    // The test for a value comes first because the others dereference it. Comparing with <= also
    // refuses NaN, for which every such comparison is false.
    strict::require(point && std::abs(point->x) <= kFarthest && std::abs(point->y) <= kFarthest, "points",
                    "not two numbers within reach");
    return *point;
}

/// "{anchor}|{arriving handle}|{leaving handle}"
BezierNode readNode(const Value& node) {
    const std::vector<std::string> parts = QoUtils::split(node.asString(), "|");
    strict::require(node.isString() && parts.size() == 3, "points", "not three points");
    return {readPoint(parts[0]), readPoint(parts[1]), readPoint(parts[2])};
}

/// "0,1,2": indices of nodes in the pool.
std::vector<int> readCurve(const Value& text, std::size_t poolSize) {
    strict::require(text.isString(), "curves", "not a text");
    std::vector<int> curve;
    for (const std::string& field : QoUtils::split(text.asString(), ",")) {
        int index = -1;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), index);
        // from_chars stops at the first character that is no digit, so the test on `end` refuses
        // "3x", and a blank before the number fails as well. With two nodes in the pool "1" passes
        // and "2" does not.
        strict::require(error == std::errc() && end == field.data() + field.size() && index >= 0 &&
                            static_cast<std::size_t>(index) < poolSize,
                        "curves", "not indices of the points");
        curve.push_back(index);
    }
    strict::require(curve.size() <= kMostNodesInACurve, "curves", "too long");
    return curve;
}

/// No curves, and a line in the log that names the file, for one that is missing or broken.
PathFile readPathFile(const std::string& file) {
    const Value root = readPropertyList(file);
    if (!root) return {};
    PathFile path;
    try {
        // The points must be read before the curves, whose indices are checked against the size of
        // the pool.
        for (const Value& node : listOf(root, "points", kMostNodes)) path.pool.push_back(readNode(node));
        for (const Value& text : listOf(root, "curves", kMostCurves)) {
            path.curves.push_back(readCurve(text, path.pool.size()));
        }
    } catch (const strict::Refusal& refusal) {
        logMissing("plist", file + " (" + refusal.what() + ")");
        // What was read up to the refusal is dropped, so callers get a whole path or none.
        return {};
    }
    return path;
}

// A move leaves from the node that the pool, not the curve, holds before the one it arrives at.
std::vector<RefPtr<Action>> makeMoves(const PathFile& path, const std::vector<int>& curve, float duration, bool loop) {
    std::vector<RefPtr<Action>> actions;
    for (size_t i = 0; i < curve.size(); ++i) {
        // The last entry of a looping curve stands for the way back to the start, whatever index
        // it holds. With three nodes, "0,1,2,0" places at node 0, moves to 1 and 2, and closes
        // from the pool's last node to its first.
        const bool closes = loop && i + 1 == curve.size();
        if (i == 0 && !closes) {
            actions.push_back(act::place(path.pool[curve[0]].anchor));
            continue;
        }
        // Node 0 has no node before it in the pool to leave from, so index -1 would be read. The
        // whole curve then yields no actions.
        if (!closes && curve[i] == 0) return {};
        const BezierNode& from = closes ? path.pool.back() : path.pool[curve[i] - 1];
        const BezierNode& to = closes ? path.pool.front() : path.pool[curve[i]];
        actions.push_back(act::bezierTo(duration, {from.leavingHandle, to.arrivingHandle, to.anchor}));
    }
    return actions;
}

}

// Replaces the indices by copies of their nodes, so a node named twice appears twice. A missing or
// broken file gives an empty list.
std::vector<std::vector<BezierNode>> QoUtils::preReadBezierPlist(const std::string& file) {
    const PathFile path = readPathFile(file);
    std::vector<std::vector<BezierNode>> curves;
    for (const std::vector<int>& indices : path.curves) {
        std::vector<BezierNode>& curve = curves.emplace_back();
        for (int index : indices) curve.push_back(path.pool[index]);
    }
    return curves;
}

// Gives one list for each curve in the file's order; a curve of fewer than two nodes keeps its
// place with an empty list.
std::vector<QoUtils::PointList> QoUtils::readBezierPonitsFromPlist(const std::string& file, int spacing, int samples) {
    std::vector<PointList> lists;
    for (const std::vector<BezierNode>& curve : preReadBezierPlist(file)) {
        PointList& points = lists.emplace_back();
        for (size_t i = 1; i < curve.size(); ++i) {
            const BezierNode& from = curve[i - 1];
            const BezierNode& to = curve[i];
            getPointVector(points, from.anchor, from.leavingHandle, to.arrivingHandle, to.anchor, spacing, samples);
        }
        // getPointVector leaves out the end of its piece, so each joint is added once, by the
        // piece that starts there, and only the final anchor is left to add here.
        if (curve.size() > 1) points.push_back(curve.back().anchor);
    }
    return lists;
}

// The duration goes to each single move and not to the curve: three indices without a loop give
// two moves of `duration` each. The lists keep the order of the curves, and one may be empty.
std::vector<std::vector<RefPtr<Action>>> QoUtils::readBezierActionPlist(const std::string& file, float duration,
                                                                        bool loop) {
    const PathFile path = readPathFile(file);
    std::vector<std::vector<RefPtr<Action>>> lists;
    for (const std::vector<int>& curve : path.curves) lists.push_back(makeMoves(path, curve, duration, loop));
    return lists;
}

// Cubic Bezier: t = 0 gives p0 and t = 1 gives p3. Halfway the weights are 1/8, 3/8, 3/8 and 1/8.
Vec2 QoUtils::getBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Estimates the length with straight pieces, then appends length / spacing points, leaving out p3.
// The points are even in t, not in distance. For a straight line of length 100 with handles at its
// thirds, 10 samples measure 90, and spacing 4 gives 22 points.
void QoUtils::getPointVector(PointList& out, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int spacing, int samples) {
    const auto at = [&](int step, int steps) {
        return getBezierPoint(p0, p1, p2, p3, static_cast<float>(step) / steps);
    };
    // With fewer than two samples no piece would be measured, and the length would stay 0.
    samples = std::max(samples, 2);
    float length = 0;  // the estimate leaves out the last piece
    for (int i = 1; i < samples; ++i) length += glm::distance(at(i, samples), at(i - 1, samples));
    // A spacing below 1 counts as 1, which also keeps the division from a zero. A piece shorter
    // than the spacing gives count 0 and adds no points.
    const int count = static_cast<int>(length / std::max(spacing, 1));
    for (int i = 0; i < count; ++i) out.push_back(at(i, count));
}

}
