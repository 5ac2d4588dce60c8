// Who sits in the hall, and what they want.
#include <algorithm>
#include <span>

#include "app/core/GameManager.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"

namespace pellora {
namespace {

// Counts the customers created so far, and so picks the next of the first orders.
constexpr char kCustomerCountKey[] = "getNumberOfGotGame";
constexpr std::size_t kSeatCount = 2;
constexpr int kOutfitCount = 3;

struct Order {
    GameNumber dessert;
    int recipe;
};

// A new player meets every dessert early.
constexpr Order kFirstOrders[] = {{GameNumber::IceCream, 2}, {GameNumber::Juice, 2}, {GameNumber::ShavedIce, 2},
                                  {GameNumber::Donut, 1},    {GameNumber::Juice, 1}, {GameNumber::IcePop, 1},
                                  {GameNumber::Cupcake, 1}};

/// One of `first` to `last` that is not `taken`, each as likely as the others.
template <class Enum>
Enum drawExcept(Enum first, Enum last, Enum taken) {
    // Leaves `taken` out by drawing from a range that is one shorter and moving the upper part up.
    // From 1 to 6 with 3 taken, 1 to 5 is drawn, and 3, 4 and 5 become 4, 5 and 6. A `taken`
    // outside the range changes nothing.
    const bool skips = taken >= first && taken <= last;
    const int drawn = Random::shared().between(static_cast<int>(first), static_cast<int>(last) - skips);
    return Enum{drawn + (skips && Enum{drawn} >= taken)};
}

}

ModelInfo GameManager::createNewModel() {
    if (customers_.size() >= kSeatCount) return {};
    const ModelInfo other = customers_.empty() ? ModelInfo{} : customers_.front();

    ModelInfo customer;
    customer.name = drawExcept(ModelName::Boy, ModelName::Zombie, other.name);
    customer.clothType = Random::shared().between(1, kOutfitCount);
    // Takes the seat that the other customer leaves free, and seat 1 in an empty hall.
    customer.seatNo = other.seatNo == 1 ? 2 : 1;

    const int served = Settings::instance().getInt(kCustomerCountKey);
    // The first seven customers follow the fixed list; later ones want a dessert that the other
    // customer has not ordered.
    if (served >= 0 && served < std::ssize(kFirstOrders)) {
        customer.gameNumber = kFirstOrders[served].dessert;
        customer.recipeNo = kFirstOrders[served].recipe;
    } else {
        customer.gameNumber = drawExcept(GameNumber::IceCream, GameNumber::Donut, other.gameNumber);
        customer.recipeNo = Random::shared().between(1, kRecipesPerDessert);
    }
    Settings::instance().setInt(kCustomerCountKey, served + 1);
    // The caller gets a copy; changes to the seated customer must go through getModelInfoByName.
    return customers_.emplace_back(customer);
}

ModelInfo* GameManager::getModelInfoByName(ModelName name) {
    const auto found = std::ranges::find(customers_, name, &ModelInfo::name);
    // Blanked on every miss, so that nothing written through an earlier pointer shows up again.
    // All misses share this one record.
    return found != customers_.end() ? &*found : &(noCustomer_ = {});
}

void GameManager::removeModelByName(ModelName name) {
    // The customer who stays may move to the front of the list, so the seat is told by seatNo and
    // not by the index.
    std::erase_if(customers_, [name](const ModelInfo& customer) { return customer.name == name; });
}

}
