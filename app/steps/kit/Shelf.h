// The tall shelf of bottles or decorations at the right edge of the screen: the layout's node "shelf", which clips
// slide in and out, and in it the scroll layer "shelfB", which shows all its goods by running through them once.
#pragma once

#include <functional>
#include <string_view>

#include "ZuFramework/toolkit/QoScrollLayer.h"

namespace pellora {

class Stage;

class Shelf {
public:
    using Callback = std::function<void()>;

    /// The stage has its layout already. Touches on the shelf go on to its goods.
    explicit Shelf(Stage* stage, std::string_view scrollName = "shelfB");

    QoScrollLayer* operator->() const { return scroll_; }

    /// `arrived` comes at the end of the clip, `settled` a second later, when the goods stand still.
    void comeIn(std::string_view clip, Callback arrived, Callback settled);
    void goOut(std::string_view clip, Callback done);
    /// Whether the finger is on that item, and that part of it is not scrolled out of sight.
    bool isTouchOn(const QoBase* item, const QoTouchEvent& event) const;
    /// Whether the drag takes a thing out of the shelf, rather than scrolling it.
    static bool isPullingOut(const QoTouchEvent& event) { return event.isDragOutLeft(20, 50, 10); }
    /// Lets the player scroll again, and brings the goods back into range.
    void resumeAndSettle();

private:
    void slide(std::string_view clip, Callback done);

    Stage* stage_;
    RefPtr<QoScrollLayer> scroll_;
};

}
