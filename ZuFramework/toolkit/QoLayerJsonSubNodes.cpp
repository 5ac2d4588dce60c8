// A layout's registry of named nodes.
#include <algorithm>

#include "ZuFramework/toolkit/BrokenInstall.h"
#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/toolkit/QoScrollLayer.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "engine/core/AskedNames.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/TileMap.h"
#include "engine/text/Label.h"

namespace pellora {

// Shared by the typed getters below. A skeleton that could not be made throws BrokenInstall with
// its files; a key without a usable node goes to requireName() with the layout's file name. A null
// can still come back, for a node that has since died, so callers must be ready for it.
template <class T>
T* QoLayerJson::require(std::string_view key) const {
    T* node = findSubNode<T>(key);
    // The skeleton's own files are at fault, not the layout that names them.
    if (const std::string unmade = getUnmadeSkeletonFiles(key); !node && !unmade.empty()) throw BrokenInstall(unmade);
    // A node that the game has let die was not missing from the file.
    const int index = getSubNodeIndexByKey(key);
    // An entry at index 2 whose node is gone passes and yields null. An entry whose node is alive
    // but was not found as a T does not pass, just like an unknown key.
    requireName(node || (index >= 0 && !getSubNodeByIndex(index)), {jsonFileName_, "node", key});
    return node;
}

// Asks only whether the key is there, not what type its node has. For an unmade skeleton it
// answers false without reaching expectName().
bool QoLayerJson::expectSubNode(std::string_view key) const {
    return getUnmadeSkeletonFiles(key).empty() && expectName(hasSubNode(key), {jsonFileName_, "node", key});
}

Node* QoLayerJson::getSubNode(std::string_view key) const {
    return require<Node>(key);
}

QoBase* QoLayerJson::getSubBase(std::string_view key) const {
    return require<QoBase>(key);
}

QoSprite* QoLayerJson::getSubSprite(std::string_view key) const {
    return require<QoSprite>(key);
}

QoSpriteImageView* QoLayerJson::getSubImageView(std::string_view key) const {
    return require<QoSpriteImageView>(key);
}

QoLayer* QoLayerJson::getSubLayer(std::string_view key) const {
    return require<QoLayer>(key);
}

QoButton* QoLayerJson::getSubButton(std::string_view key) const {
    return require<QoButton>(key);
}

Label* QoLayerJson::getSubLabel(std::string_view key) const {
    return require<Label>(key);
}

QoSkeletonAnimation* QoLayerJson::getSubSkeleton(std::string_view key) const {
    return require<QoSkeletonAnimation>(key);
}

QoScrollLayer* QoLayerJson::getSubScrollLayer(std::string_view key) const {
    return require<QoScrollLayer>(key);
}

ParticleSystem* QoLayerJson::getSubParticle(std::string_view key) const {
    return require<ParticleSystem>(key);
}

QoLayerJson* QoLayerJson::getSubLayerJson(std::string_view key) const {
    return require<QoLayerJson>(key);
}

TileMap* QoLayerJson::getSubTMXTiledMap(std::string_view key) const {
    return require<TileMap>(key);
}

// Gives the first entry with this key, or -1. When a key was added twice, the later entry can be
// reached only by index.
int QoLayerJson::getSubNodeIndexByKey(std::string_view key) const {
    const auto entry = std::ranges::find(subNodes_, key, &SubNode::key);
    return entry == subNodes_.end() ? -1 : static_cast<int>(entry - subNodes_.begin());
}

// Null means either an index out of range or an entry whose node has died; require() tells the two
// apart by checking the index itself.
Node* QoLayerJson::getSubNodeByIndex(int index) const {
    return index >= 0 && index < getSubNodeCount() ? subNodes_[index].node.get() : nullptr;
}

std::optional<std::string> QoLayerJson::getSubKeyByNode(const Node* node) const {
    for (const SubNode& entry : subNodes_) {
        // The test for null matters: entries of dead nodes would otherwise match a null argument
        // and give a key for it.
        if (node && entry.node == node) return entry.key;
    }
    return std::nullopt;
}

// Gives null, and sets nothing, when the node has died. A click effect other than None or Default
// leaves the node's effect as it is.
QoBase* QoLayerJson::setSubNodeOnClick(std::string_view key, TouchCallback callback, ClickEffect effect,
                                       int touchPriority, bool swallow) {
    QoBase* base = getSubBase(key);
    if (!base) return nullptr;
    // The priority goes first: a running node starts to listen as soon as it has a callback.
    base->setTouchPriority(touchPriority);
    base->setTouchSwallowsTouches(swallow);
    base->setOnClick(std::move(callback));
    if (effect == ClickEffect::None) base->noClickMoveEffect();
    if (effect == ClickEffect::Default) base->defaultClickMoveEffect();
    return base;
}

// Appends without looking for the key. Use setSubNode() to keep a key unique.
void QoLayerJson::addSubNode(std::string key, Node* node) {
    subNodes_.push_back({std::move(key), node});
}

void QoLayerJson::setSubNode(std::string key, Node* node) {
    if (const int index = getSubNodeIndexByKey(key); index >= 0) {
        // Written in place, so the entry keeps its index.
        subNodes_[index].node = node;
    } else {
        addSubNode(std::move(key), node);
    }
}

// Puts a node in the old one's place in both the registry and the scene. Name, z-order and tag
// always pass over; copyProperties adds position, scale, rotation, opacity and colour. Does
// nothing if the key has no living node or already names this one; otherwise the new node must not
// be null.
void QoLayerJson::replaceSubNode(std::string_view key, Node* node, bool copyProperties) {
    Node* old = findSubNode(key);
    if (!old || old == node) return;

    setSubNode(std::string(key), node);
    node->setName(old->getName());
    if (copyProperties) {
        node->setPosition(old->getPosition());
        node->setScale(old->getScale());
        node->setRotation(old->getRotation());
        node->setOpacity(old->getOpacity());
        node->setColor(old->getColor());
    }
    // If the old node has no parent, the new one is only registered.
    if (Node* parent = old->getParent()) parent->addChild(node, old->getLocalZOrder(), old->getTag());
    // Must stay last: leaving its parent may free the old node, and everything above still reads
    // from it.
    old->removeFromParent();
}

void QoLayerJson::removeSubNode(std::string_view key, bool cleanup) {
    const int index = getSubNodeIndexByKey(key);
    if (index < 0) return;
    Node* node = getSubNodeByIndex(index);
    // Later entries move up by one: after removing index 2, the former 3 is 2. Indexes kept from
    // before no longer fit. The node is fetched first, as its entry is gone after this.
    subNodes_.erase(subNodes_.begin() + index);
    if (node) node->removeFromParent(cleanup);
}

}
