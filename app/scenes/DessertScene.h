// The scene in which a dessert is made. It shows the dessert and hosts the steps of its modules one after another:
// builds each, ends it on Next or when it reports itself finished, and goes on. The six scenes differ only in a table.
#pragma once

#include <vector>

#include "app/core/PBase.h"

namespace pellora {

class DessertBase;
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

    struct Step {
        GameNumber module;
        StepBase* (*create)(QoLayerJson* subLayout, DessertBase* dessert);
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
    void onNextButtonClick(Node* node, QoTouchEvent& event) override;

private:
    void initDessert();
    void buildStep(const Step& row);

    Setup setup_;
    RefPtr<DessertBase> dessert_;
    /// Null from the moment that its ending begins.
    RefPtr<StepBase> currentStep_;
};

}
