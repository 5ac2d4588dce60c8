// The base of the six layers that show a dessert at whatever stage it is in. Each rebuilds its look from the record
// when it is made. Steps and the eat scene drive it by the virtual operations; what does not apply does nothing.
#pragma once

#include <deque>
#include <optional>

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "app/core/MiniGameInfo.h"

namespace pellora {

class ClippingNode;

class DessertBase : public QoLayer {
public:
    static constexpr std::size_t kMaxFruitPieces = 20;

    /// The colour of a mix of up to three juices or jams; white for none.
    static Color getJuiceMixColor(const IdList& flavours);

    static std::string getLayoutFile(GameNumber dessert, int layoutNumber);
    QoLayerJson* getLayout() const { return layout_; }
    virtual QoLayer* getDecoBoxLayer() { return findPart<QoLayer>("decoBoxLayer"); }
    virtual void showCupOnly() {}
    virtual void showShadow() { setShadowVisible(true); }
    virtual void hideShadow() { setShadowVisible(false); }

    // ---- Eating
    virtual void initEat() {}
    virtual bool canEat() { return eatCount_ < eatLimit_; }
    /// Takes the next bite.
    virtual void eat();
    virtual void stopEat() {}
    /// Where the dessert is bitten, and so held to be eaten: the middle of the top of what is left as it is drawn, or
    /// the end of its straw. In the layout's space; the foot for an empty dish.
    Vec2 findGrip() const;
    /// Lays the bite zone, "eatHitLayer", from the `grip` up to the `finger` that holds it there, and `beside` further
    /// on every side, for a mouth that bobs. All are in the layout's space.
    void fitBiteZone(Vec2 grip, Vec2 finger, float beside);

    // ---- Juice. With `save` the record gets it too; the results are seconds.
    virtual bool canDropJuice() { return true; }
    virtual bool canDropFruit() { return true; }
    virtual float dropJuice(const IdList& /*flavours*/, bool /*save*/) { return 0; }
    virtual float dropFruit(QoSprite* /*fruit*/, bool /*save*/) { return 0; }
    virtual void playWaveAni() {}
    virtual void hideWaveAni() {}
    virtual void playFruitchipAni() {}
    virtual void stopFruitchipAni() {}

    // ---- Balls, jam and fruit pieces
    virtual bool isFull() { return false; }
    virtual Node* getMakeBall() { return nullptr; }
    virtual Node* getMakeJam() { return nullptr; }
    virtual void initJamType() {}
    int getJamType() const { return jamType_; }
    virtual void showJam(int jamId) { saveJamID(jamId); }
    static void saveJamID(int jamId);
    virtual std::vector<Node*> getPutFruitBoxList() { return {}; }
    /// Beyond the most that a dessert holds, the oldest piece fades away.
    virtual void addFruitBlockToDssert(Node* piece);
    void addFruitBlockInfo(P903Info info);
    void saveFruitBlockInfo() const;

    // ---- Ice pops
    virtual float showStick() { return 0; }
    virtual void frozenIcepop() {}
    virtual void takeoffCup() {}
    virtual void showIcePopBase() {}

protected:
    enum class PartOrder { AsListed, AsInLayout };

    /// Builds the dessert's layout of that number as this layer's child; a missing one is a `BrokenInstall`.
    void initLayout(GameNumber dessert, int layoutNumber);
    static bool isBeingEaten();

    /// Moves the named parts (those that the layout has) into a new node in `parent`, from which the layout's
    /// "eatmaskLayer" bites pieces. The first such node becomes `eatClipNode_`.
    ClippingNode* makeEdible(const std::vector<std::string_view>& parts, Node* parent, int zOrder,
                             PartOrder order = PartOrder::AsListed);
    /// For a jam whose picture name ends in its fruit and a letter for the jam type: "3B.png".
    void loadJamPicture(int jamId);
    // Both put back what the record holds.
    void restorePowder();
    void restoreDecorations();

    template <class T = Node>
    T* findPart(std::string_view name) const {
        return layout_ ? layout_->findSubNode<T>(name) : nullptr;
    }

    RefPtr<QoLayerJson> layout_;
    RefPtr<ClippingNode> eatClipNode_;
    int jamType_ = 0;
    int eatLimit_ = 0;
    int eatCount_ = 0;

private:
    void setShadowVisible(bool visible);
    /// What is left of the dessert as it is drawn, up to the end of a straw, in the layout's space.
    std::optional<Rect> findWhatIsLeft() const;
    /// The marker "strawEnd" of a glass whose straw is in it.
    std::optional<Vec2> findStrawEnd() const;
    /// In the layout's space; +infinity before the first bite.
    float findBiteLine() const;
    /// What the pictures below `node` show in the layout's space, cut at the bite line where the bites reach them.
    void uniteWhatIsSeen(const Node& node, float biteLine, bool bitten, std::optional<Rect>& seen) const;

    std::deque<P903Info> fruitInfos_;
    std::deque<WeakPtr<Node>> fruitNodes_;
};

}
