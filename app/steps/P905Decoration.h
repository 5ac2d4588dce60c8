// The decoration step. A decoration that is tapped, or dragged from the shelf to the dessert, goes into the slot that
// the decoration table names for it, and can be dragged off again. Only the Next button ends it.
#pragma once

#include "app/core/StepBase.h"
#include "app/steps/kit/Shelf.h"

namespace pellora {

class QoSprite;
struct DecoTemplate;

class P905 : public StepBase {
public:
    static P905* create(QoLayerJson* layout, DessertBase* dessert) { return make<P905>(layout, dessert); }
    P905(QoLayerJson* layout, DessertBase* dessert);

    GameNumber getGameNumber() const override { return GameNumber::Decoration; }
    void onEnterTransitionDidFinish() override;
    void stepFinishStart(const Callback& done) override;

private:
    void init();
    void initDecoWithGameInfo();
    void shelfIn();
    void initShelfItem(QoSprite* item);
    void initSlot(int number);
    /// Null when the dessert has no such slot.
    QoSprite* findSlot(int number) const;

    // Items on the shelf
    bool onDecoTouchAble(QoSprite* item, QoTouchEvent& event);
    bool onDecoWillMoveTo(QoSprite* item, QoTouchEvent& event);
    void onDecoClick(QoSprite* item);
    void onDecoTouchEnd(QoSprite* item, QoTouchEvent& event);
    /// The copy turns into that decoration and lands in its slot, by a jump of that height or straight for 0.
    void sendToSlot(QoSprite* copy, const DecoTemplate& row, float jumpHeight);
    void fillSlot(QoSprite* slot, const DecoTemplate& row);

    // Decorations on the dessert
    bool onDecoOutTouchAble(QoSprite* slot, QoTouchEvent& event);
    bool onDecoOutWillMoveTo(QoSprite* slot, QoTouchEvent& event);
    void onDecoOutTouchEnd(QoSprite* slot, int number);

    bool isOverDessert(const QoSprite* copy) const;
    void flyInto(QoSprite* copy, QoSprite* slot, float jumpHeight, Callback landed);
    void setDecoInfo(int slot, int decoration);

    Shelf shelf_;
    /// Nothing is in hand or in the air, and the shelf has arrived.
    bool touchable_ = false;
    bool flying_ = false;
};

}
