// The board through which a followed recipe reaches the player: it asks whether to follow, shows what each module
// wants, checks every choice, and gives its verdict before the scene goes on. Without a recipe it stays out of sight.
#pragma once

#include "ZuFramework/toolkit/QoLayer.h"
#include "app/core/IdLists.h"

namespace pellora {

class RecipeHint : public QoLayer, public IdLists {
public:
    static RecipeHint* create();

    /// Rebuilds the board for the record's current module.
    void reload();
    void checkCurrentStep();
    /// Shows the verdict, if there is one to give, and then calls `done`.
    void finishCurrentStep(const Callback& done);
    void showHintAgain();
    /// Whether the current module opens its dessert.
    bool isFirstStep() const;
    /// For when the question whether to follow the recipe has been answered.
    void setOnDialogClose(Callback callback);
};

}
