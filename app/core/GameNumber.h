// The number of every scene and every module (one mini-game of a dessert). Saved progress and the recipe table
// depend on these values. A dessert goes by the number of its scene.
#pragma once

namespace pellora {

enum class GameNumber {
    /// As a scene's parameter: nothing was passed.
    Unset = 0,

    IceCream = 1,
    ShavedIce = 2,
    Juice = 3,
    IcePop = 4,
    Cupcake = 5,
    Donut = 6,

    Costume = 7,
    RecipeBook = 8,
    Hall = 9,
    Home = 10,

    // Module 9nn has the number nn + 11.
    ChooseCup = 12,
    Jam = 13,
    FruitTopping = 14,
    Powder = 15,
    Decoration = 16,
    ChooseFruit = 17,
    CutFruit = 18,
    Stir = 19,
    Eat = 20,
    IceCreamMachine = 21,
    IceCrusher = 22,
    Juicer = 23,
    PopJuicer = 24,
    Freeze = 25,
    Oven = 26,
    CreamMachine = 27,
    RollingPin = 28,
    DonutCream = 29,
    LiquidCake = 30,
    DonutPowder = 32,
    Fry = 34,
    DonutShape = 35,

    None = 36,
};

inline constexpr GameNumber kDesserts[] = {GameNumber::IceCream, GameNumber::ShavedIce, GameNumber::Juice,
                                           GameNumber::IcePop,   GameNumber::Cupcake,   GameNumber::Donut};
inline constexpr int kRecipesPerDessert = 5;

constexpr int toInt(GameNumber number) {
    return static_cast<int>(number);
}

constexpr bool isDessert(GameNumber number) {
    return number >= GameNumber::IceCream && number <= GameNumber::Donut;
}

constexpr bool isModule(GameNumber number) {
    return number >= GameNumber::ChooseCup && number < GameNumber::None;
}

/// The dessert's word in file and node names; "" for what is no dessert.
constexpr const char* dessertWord(GameNumber dessert) {
    constexpr const char* kWords[] = {"icecream", "ice", "juice", "icepop", "cupcake", "donut"};
    return isDessert(dessert) ? kWords[toInt(dessert) - 1] : "";
}

}
