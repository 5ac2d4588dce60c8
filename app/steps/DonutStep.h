// What the donut's own steps share. Each fills the screen with a layout of its own, shows the dough in the chosen
// shape and flavour, and gives way to the next behind a white flash.
#pragma once

#include "app/core/StepBase.h"

namespace pellora {

class DonutStep : public StepBase {
public:
    void stepFinishStart(const Callback& done) override;

protected:
    /// Puts the dessert layer out of sight: there is no donut to show until it is fried.
    DonutStep(QoLayerJson* layout, DessertBase* dessert);

    /// Shows the record's choices on the layout: here, the pictures of the dough "paste1" and "paste2" and of the
    /// cutter "mold".
    virtual void initWithGameInfo();
    /// Gives "donutshape" its picture.
    QoSprite* showRawDonut();
    /// The step reports itself finished.
    void stepFinish() { onFinishedCallback(); }

    const int shape_;
    const int batter_;
};

}
