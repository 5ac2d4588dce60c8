/*
 * Finds the layer class for a dessert in a table and lets it build itself for the given cup; a
 * dessert without a row gives null.
 */
#include "app/desserts/Desserts.h"

#include "app/desserts/CupCakeLayer.h"
#include "app/desserts/DonutLayer.h"
#include "app/desserts/IceLayer.h"
#include "app/desserts/IcecreamLayer.h"
#include "app/desserts/IcepopLayer.h"
#include "app/desserts/JuiceLayer.h"

namespace pellora {
namespace {

// Needed because a pointer to a function returning CupCakeLayer* does not convert to one returning
// DessertBase*, though the object pointers do.
template <class LayerClass>
DessertBase* create(int cup) {
    return LayerClass::create(cup);
}

constexpr struct {
    GameNumber dessert;
    DessertBase* (*create)(int cup);
} kLayers[] = {
    {GameNumber::IceCream, create<IcecreamLayer>}, {GameNumber::ShavedIce, create<IceLayer>},
    {GameNumber::Juice, create<JuiceLayer>},       {GameNumber::IcePop, create<IcepopLayer>},
    {GameNumber::Cupcake, create<CupCakeLayer>},   {GameNumber::Donut, create<DonutLayer>},
};

}

DessertBase* createDessert(GameNumber dessert, int cup) {
    for (const auto& layer : kLayers) {
        if (layer.dessert == dessert) return layer.create(cup);
    }
    return nullptr;
}

}
