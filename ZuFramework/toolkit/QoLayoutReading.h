// What the readers of the two layout formats and their timelines have in common. Nothing else includes this.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "ZuFramework/toolkit/QoLayerJson.h"

namespace pellora::layout {

template <class T>
struct Named {
    std::string_view name;
    T value;
};

// Each reads one item of a layout: an absent one gives the fallback. One of another kind, or a number beyond what any
// screen reaches, throws a `strict::Refusal`, and the reader refuses the whole file: a node that is left out, or a
// clip that never ends, would leave a screen waiting for good.
float number(const Json& item, float fallback = 0);
int whole(const Json& item, int fallback = 0);
std::string text(const Json& item, std::string_view fallback = {});
bool flag(const Json& item, bool fallback = false);
/// The item, which is an object or absent.
const Json& group(const Json& item);
/// The item, which is an array or absent.
const Json& list(const Json& item);
/// The object's item of this key, which the builder always writes: a file without it is refused.
const Json& required(const Json& object, std::string_view key);

/// What a table of `Named` holds for the item's text.
template <class Table, class T>
T lookUp(const Table& table, const Json& item, T fallback) {
    const std::string name = text(item);
    const auto row = std::ranges::find(table, name, &Named<T>::name);
    return row == table.end() ? fallback : row->value;
}

/// Points, from 1 to a size whose letters still fit in a texture.
float fontSize(const Json& item, float fallback);
/// A channel of a colour, or an opacity, from 0 to 255; full when absent.
std::uint8_t readChannel(const Json& item);

bool isScrollKind(JsonNodeType kind);
/// Builds a scroll layer's items once it has its children and its place. Other nodes are left alone.
void buildScrollContent(Node* node);
/// Moves the items of a vertical list down until the first one is inside it.
void fitListView(Node* node);
/// An empty name is passed over, and so is a skeleton that could not be made.
void startSkeleton(Node* node, const std::string& skin, const std::string& animation, bool loop);

}
