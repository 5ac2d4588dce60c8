// Motion paths: property lists with a pool of "points" and the "curves" that string them together.
#include <algorithm>

#include "ZuFramework/utils/QoUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/PropertyList.h"

namespace pellora {
namespace {

struct PathFile {
    // Unset for a malformed node.
    std::vector<std::optional<BezierNode>> pool;
    // Indices into the pool; a curve that names no sound node there is empty.
    std::vector<std::vector<int>> curves;
};

std::optional<BezierNode> parseNode(const std::string& text) {
    const std::vector<std::string> parts = QoUtils::split(text, "|");
    if (parts.size() != 3) return std::nullopt;
    const auto point = [&](int index) {
        Vec2 result;
        QoUtils::parsePositionString(parts[index], result.x, result.y);
        return result;
    };
    return BezierNode{point(0), point(1), point(2)};
}

PathFile readPathFile(const std::string& file) {
    const Value root = readPropertyList(file);
    PathFile path;
    for (const Value& node : root["points"]) path.pool.push_back(parseNode(node.asString()));
    const auto isSound = [&](int index) { return index >= 0 && index < std::ssize(path.pool) && path.pool[index]; };
    for (const Value& text : root["curves"]) {
        std::vector<int>& curve = path.curves.emplace_back();
        QoUtils::parseIntString(text.asString(), curve);
        if (!std::ranges::all_of(curve, isSound)) curve.clear();
    }
    return path;
}

// A move leaves from the node that the pool, not the curve, holds before the one it arrives at.
std::vector<RefPtr<Action>> makeMoves(const PathFile& path, const std::vector<int>& curve, float duration, bool loop) {
    std::vector<RefPtr<Action>> actions;
    for (size_t i = 0; i < curve.size(); ++i) {
        const bool closes = loop && i + 1 == curve.size();
        if (i == 0 && !closes) {
            actions.push_back(act::place(path.pool[curve[0]]->anchor));
            continue;
        }
        if (!closes && curve[i] == 0) return {};
        const auto& from = closes ? path.pool.back() : path.pool[curve[i] - 1];
        const auto& to = closes ? path.pool.front() : path.pool[curve[i]];
        if (!from || !to) return {};
        actions.push_back(act::bezierTo(duration, {from->leavingHandle, to->arrivingHandle, to->anchor}));
    }
    return actions;
}

}

std::vector<std::vector<BezierNode>> QoUtils::preReadBezierPlist(const std::string& file) {
    const PathFile path = readPathFile(file);
    std::vector<std::vector<BezierNode>> curves;
    for (const std::vector<int>& indices : path.curves) {
        std::vector<BezierNode>& curve = curves.emplace_back();
        for (int index : indices) curve.push_back(*path.pool[index]);
    }
    return curves;
}

std::vector<QoUtils::PointList> QoUtils::readBezierPonitsFromPlist(const std::string& file, int spacing, int samples) {
    std::vector<PointList> lists;
    for (const std::vector<BezierNode>& curve : preReadBezierPlist(file)) {
        PointList& points = lists.emplace_back();
        for (size_t i = 1; i < curve.size(); ++i) {
            const BezierNode& from = curve[i - 1];
            const BezierNode& to = curve[i];
            getPointVector(points, from.anchor, from.leavingHandle, to.arrivingHandle, to.anchor, spacing, samples);
        }
        if (curve.size() > 1) points.push_back(curve.back().anchor);
    }
    return lists;
}

std::vector<std::vector<RefPtr<Action>>> QoUtils::readBezierActionPlist(const std::string& file, float duration,
                                                                        bool loop) {
    const PathFile path = readPathFile(file);
    std::vector<std::vector<RefPtr<Action>>> lists;
    for (const std::vector<int>& curve : path.curves) lists.push_back(makeMoves(path, curve, duration, loop));
    return lists;
}

Vec2 QoUtils::getBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void QoUtils::getPointVector(PointList& out, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int spacing, int samples) {
    const auto at = [&](int step, int steps) {
        return getBezierPoint(p0, p1, p2, p3, static_cast<float>(step) / steps);
    };
    samples = std::max(samples, 2);
    float length = 0;  // the estimate leaves out the last piece
    for (int i = 1; i < samples; ++i) length += glm::distance(at(i, samples), at(i - 1, samples));
    const int count = static_cast<int>(length / std::max(spacing, 1));
    for (int i = 0; i < count; ++i) out.push_back(at(i, count));
}

}
