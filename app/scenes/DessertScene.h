// The scene in which a dessert is made. It shows the dessert and hosts the steps of its modules one after another:
// builds each, ends it on Next or when it reports itself finished, and goes on. The six scenes differ in a table, and
// those whose steps play inside their layout also keep a hint node and a few hooks for their steps.
#pragma once

#include <vector>

#include "app/core/PBase.h"

namespace pellora {

class DessertBase;
class HyHintNode;
class StepBase;

class DessertScene : public PBase {
public:
    GameNumber getGameNumber() const override { return setup_.dessert; }
    void gotoNextStep() override;
    void gotoNextStart() override;
    void onEnterTransitionDidFinish() override;

protected:
    enum class Hosting {
        /// Steps go into the scene's layout, each at its own z order.
        InLayout,
        /// Steps lie over the layout, and the dessert starts as an empty cup in front of everything in it.
        OverLayout,
    };

    using StepFactory = StepBase* (*)(QoLayerJson* subLayout, DessertBase* dessert);
    struct Step {
        GameNumber module;
        StepFactory create;
        /// The nested layout of the scene's layout on which the step plays.
        const char* subLayout = nullptr;
        /// It is hidden until its step comes.
        bool showsSubLayout = false;
        /// Otherwise only the Next button ends it.
        bool endsByItself = false;
        /// The dessert stays on screen while the step's machine leaves.
        bool dessertStays = false;
        bool afterBgChange = false;
        int zOrder = 140;

        /// The same row, with a scene's own operation for building its step, which may be handed a nested layout
        /// of its own.
        Step builtBy(StepFactory factory, const char* withSubLayout = nullptr) const {
            Step row = *this;
            row.create = factory;
            if (withSubLayout) row.subLayout = withSubLayout;
            return row;
        }
    };
    struct Setup {
        GameNumber dessert;
        const char* layout;
        Hosting hosting;
        std::vector<Step> steps;
    };

    explicit DessertScene(Setup setup);

    /// For `Step::create`. A step with a layout of its own has `createNode`, the others `create`.
    template <class StepClass>
    static StepBase* stepOf(QoLayerJson* subLayout, DessertBase* dessert) {
        if constexpr (requires { StepClass::createNode(dessert); }) {
            return StepClass::createNode(dessert);
        } else {
            return StepClass::create(subLayout, dessert);
        }
    }

    // The toppings, which several desserts host alike.
    static Step jamStep();
    static Step fruitToppingStep();
    static Step powderStep(const char* subLayout);
    static Step decorationStep();

    /// For a scene's `asyncLoadSceneResource`.
    static void preloadChosenCup(GameNumber dessert);

    void init() override;
    /// The scene's own frame: the base, the layout and the Next and retry buttons.
    void initStage();
    /// Makes the dessert layer and puts it in place.
    virtual void initDessert();
    void onNextButtonClick(Node* node, QoTouchEvent& event) override;

private:
    void buildStep(const Step& row);

    Setup setup_;
    RefPtr<DessertBase> dessert_;
    /// Null from the moment that its ending begins.
    RefPtr<StepBase> currentStep_;
};

/// A dessert scene whose steps play inside its layout, each at its own z order. Its hooks are for steps to build on;
/// here they do nothing but keep the step counter.
class HintedDessertScene : public DessertScene {
public:
    void onEnterTransitionDidFinish() override;

    virtual void onFinishedGame() {}
    virtual void initHyData();
    virtual void initData() { setGameStep(0); }
    virtual void initEvent() {}
    virtual void initKeyBoard() {}
    /// Step 1 sets the kitchen going; the others have nothing to start.
    virtual void loadStep(int step);
    virtual void setGameStep(int step) { gameStep_ = step; }
    virtual bool onTouchBegan(Node* /*node*/, QoTouchEvent& /*event*/, int /*index*/) { return true; }
    virtual bool onTouchMoved(Node* /*node*/, QoTouchEvent& /*event*/, int /*index*/) { return false; }
    virtual void onTouchEnded(Node* /*node*/, QoTouchEvent& /*event*/, int /*index*/) {}
    /// The hint node's tip. Its tips are never switched on in these scenes, so it shows nothing.
    virtual void gameTips() {}

protected:
    using DessertScene::DessertScene;

    void init() override;

    RefPtr<HyHintNode> hintNode_;

private:
    int gameStep_ = 0;
};

}
