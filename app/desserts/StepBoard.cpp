/*
 * Shows one module's hint on a layout that is loaded by the recipe's module id and hung into a
 * holder node. RecipeHint fills the rows once and afterwards only ticks, dims or greys them as its
 * checks run. Layouts differ in what they contain, so steps, arrows and icons are looked up by
 * name and passed over where they are missing.
 */
#include "app/desserts/StepBoard.h"

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/desserts/RecipeHint.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

// The highest step number that setStepLayerOpacity looks for; a layout with more steps needs a
// higher one.
constexpr int kMaxSteps = 5;
constexpr int kMaxItems = 3;
constexpr std::uint8_t kDimmed = 60;
// Has to differ from white, because isGrey reads the state back from the colour.
constexpr Color kMissColor{127, 127, 127};

// Gives null both for a missing child and for one that is not a sprite.
QoSprite* findSprite(const Node* parent, std::string_view name) {
    return dynamic_cast<QoSprite*>(parent->getChildByName(name));
}

void setPicture(const Node* parent, std::string_view name, const std::string& picture) {
    if (QoSprite* sprite = findSprite(parent, name)) sprite->loadSpriteTexture(picture);
}

/// The holder has a row for each number of items.
void showItems(const Node* holder, const StepBoard::Pictures& items) {
    // Two items show itemLayer2 and hide the others, while none, or more than three, hide every
    // row. Only the row of matching length is filled, so the index stays inside the list.
    for (int length = 1; length <= kMaxItems; ++length) {
        Node* row = holder->getChildByName(format("itemLayer%d", length));
        row->setVisible(length == std::ssize(items));
        if (!row->isVisible()) continue;
        for (int i = 0; i < length; ++i) setPicture(row, format("item%d", i + 1), items[i]);
    }
}

void setSparkling(Node* node, bool sparkling) {
    sparkling ? RecipeHint::playParticleInNode(node) : RecipeHint::stopParticleInNode(node);
}

}

std::string StepBoard::getStepName(int number) {
    return format("step%d", number);
}

StepBoard* StepBoard::create(const std::string& id, Node& holder) {
    QoLayerJson* layout = QoLayerJson::create("game/json/dessert_hint/hintboard" + id + ".json");
    // Callers have to expect null, which RecipeHint takes as having no hint for the module.
    if (!layout) return nullptr;
    holder.addChild(layout);
    return make<StepBoard>(layout);
}

StepBoard::StepBoard(QoLayerJson* layout) : layout_(layout) {}

StepBoard::~StepBoard() = default;

void StepBoard::remove() {
    layout_->removeFromParent();
}

void StepBoard::play(std::string_view clip, std::function<void()> done) {
    layout_->playFramesThen(clip, std::move(done));
}

void StepBoard::showIcon(const std::string& picture) {
    layout_->getSubSprite(kIcon)->loadSpriteTexture(picture);
    // The mark starts hidden, and setStepArrowStatus shows it once the choice is right.
    layout_->getSubNode("correct")->setVisible(false);
}

void StepBoard::showStep(const std::string& step, const std::string& icon, const Pictures& items) {
    const Node* row = layout_->getSubNode(step);
    if (!row) return;
    if (!icon.empty()) setPicture(row, "stepicon", icon);
    showItems(row->getChildByName("itemLayer"), items);
}

void StepBoard::showFreeMark() {
    if (Node* mark = layout_->getSubNode("free")) mark->setVisible(true);
}

// Can be called for a step that the layout lacks, and for arrows under either name.
void StepBoard::setStepArrowStatus(const std::string& step, bool selected) {
    Node* node = layout_->getSubNode(step);
    if (!node) return;
    for (const char* name : {"arrow", "nextarrow"}) {
        if (QoSprite* arrow = findSprite(node, name)) arrow->setIsSelected(selected);
    }
    // The icon sparkles as a whole and has a separate mark, whereas a row sparkles at its icon and
    // its items. Either child may be missing, since the sparkle functions accept null.
    if (step == kIcon) {
        layout_->getSubNode("correct")->setVisible(selected);
        setSparkling(node, selected);
    } else {
        for (const char* name : {"stepicon", "itemLayer"}) setSparkling(node->getChildByName(name), selected);
    }
}

void StepBoard::setStepLayerOpacity(int currentStep) {
    for (int number = 1; number <= kMaxSteps; ++number) {
        // With step 2 current, steps 1 and 2 are opaque and 3 to 5 are dimmed.
        Node* step = layout_->findSubNode(getStepName(number));
        if (step) step->setOpacity(number > currentStep ? kDimmed : kOpaque);
    }
}

// The colour is the only place where this state is kept, so nothing else may tint the node.
bool StepBoard::isGrey() const {
    return layout_->getSubNode("hintboard")->getColor() != kWhite;
}

void StepBoard::setGrey(bool grey) {
    layout_->getSubNode("hintboard")->setColor(grey ? kMissColor : kWhite);
}

}
