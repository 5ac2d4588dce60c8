// What the readers of the two layout formats have in common. Nothing else includes this.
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

/// What a table of `Named` holds for the item's text.
template <class Table, class T>
T lookUp(const Table& table, const Json& item, T fallback) {
    const std::string name = item.asString();
    const auto row = std::ranges::find(table, name, &Named<T>::name);
    return row == table.end() ? fallback : row->value;
}

/// A channel of a colour, or an opacity; full when absent.
std::uint8_t readChannel(const Json& item);

bool isScrollKind(JsonNodeType kind);
/// Builds a scroll layer's items once it has its children and its place. Other nodes are left alone.
void buildScrollContent(Node* node);
/// Moves the items of a vertical list down until the first one is inside it.
void fitListView(Node* node);
/// An empty name is passed over, and so is a skeleton that could not be made.
void startSkeleton(Node* node, const std::string& skin, const std::string& animation, bool loop);

}
