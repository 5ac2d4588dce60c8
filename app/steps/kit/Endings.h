// How mini-games end: the burst that says "well done", and the finished dessert stepping forward before it is served.
#pragma once

#include <functional>

namespace pellora {

class DessertBase;
class Node;
class Stage;
class StepBase;

/// The big burst, at the node's position.
void celebrateAt(const Node* node);
/// The same in the middle of the stage's layout; `done` comes a second later.
void celebrateInMiddle(Stage* stage, std::function<void()> done);

/// The end of a step that ends by itself: locks it and its buttons, bursts in the middle of its layout, and a second
/// later reports it finished.
void playSuccessMark(StepBase* step);

/// Confetti over the whole screen; `done` comes two seconds later.
void playFinale(Stage* stage, std::function<void()> done);
/// Brings the dessert to the front and the middle, then plays the finale.
void presentDessert(Stage* stage, DessertBase* dessert, std::function<void()> done);

}
