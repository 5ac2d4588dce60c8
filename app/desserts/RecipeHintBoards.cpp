// What the step board of each module shows of the recipe.
#include <optional>

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "app/core/GameManager.h"
#include "app/desserts/RecipeHint.h"
#include "app/desserts/StepBoard.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

/// The numbers of the pictures that stand for a piece of work.
enum class StepIcon {
    // Stands for no picture at all: getPicture answers it with an empty name, and showStep then
    // leaves the sprite that the layout brought along.
    LayoutsOwn = 0,
    // From here on each value goes into the name of a picture file, as 2 does into stepicon2.png,
    // so a number can only change together with its picture.
    Cut = 2,
    Juicer = 3,
    DropPieces = 4,
    Decorate = 5,
    Powder = 6,
    CrushIce = 9,
    FruitTopping = 11,
    DecorateIce = 13,
    PourDrink = 14,
    ChooseFruit = 15,
    Freeze = 16,
    Syrup = 17,
    CreamMachine = 18,
    CreamBag = 20,
    Fry = 22,
    Oven = 23,
    DecorateIceCream = 24,
    Jam = 26,
    Stir = 27,
    Flavour = 28,
    RollingPin = 29,
    IceCreamMachine = 30,
    LiquidCake = 33,
    DonutShape = 34,
};

// Whole and cut pictures share one numbering of ids, so id 4 gives fruit1_4 or fruit2_4 depending
// on the pattern.
constexpr char kWholeFruit[] = "fruit1_%d";
constexpr char kCutFruit[] = "fruit2_%d";
// These two ids stand in the same lists as the fruits, and listColumn tells a drink from a fruit
// by them alone.
constexpr int kCola = 9;
constexpr int kMilk = 10;

std::string getPicture(StepIcon icon) {
    if (icon == StepIcon::LayoutsOwn) return {};
    return format("game/p051_recipe/stepicon/stepicon%d.png", static_cast<int>(icon));
}

std::string getItemPicture(const std::string& name) {
    return "game/p051_recipe/itemicon/" + name + ".png";
}

// The pattern has to take exactly one integer. The pictures keep the order of the ids, and an
// empty list gives no pictures, for which the board shows no row of items.
StepBoard::Pictures getItemPictures(const char* pattern, const IdList& ids) {
    StepBoard::Pictures pictures;
    for (const int id : ids) pictures.push_back(getItemPicture(format(pattern, id)));
    return pictures;
}

// For these modules initWithGameInfo drops the strictness and puts the free mark on the board.
bool isTopping(GameNumber module) {
    using enum GameNumber;
    return module == FruitTopping || module == Powder || module == DonutPowder || module == Decoration;
}

// The dessert matters for decorating only, and one that is not listed keeps the icon of its
// layout.
StepIcon getDecorationIcon(GameNumber dessert) {
    switch (dessert) {
        case GameNumber::IceCream: return StepIcon::DecorateIceCream;
        case GameNumber::ShavedIce: return StepIcon::DecorateIce;
        case GameNumber::Juice:
        case GameNumber::Cupcake: return StepIcon::Decorate;
        default: return StepIcon::LayoutsOwn;
    }
}

struct Row {
    StepIcon icon;
    StepBoard::Pictures items;
};

/// The one row of a module that a recipe may also leave out.
std::optional<Row> findSingleRow(GameNumber module, const MiniGameInfo& want, GameNumber dessert) {
    using enum GameNumber;
    // A lone id is wrapped in a list, so Jam and CreamMachine yield exactly one picture, while the
    // other modules yield as many as their list holds.
    switch (module) {
        case Jam: return Row{StepIcon::Jam, getItemPictures(kCutFruit, {want.p902JamID})};
        case FruitTopping: return Row{StepIcon::FruitTopping, getItemPictures(kCutFruit, want.p903FruitIDs)};
        case Powder:
        case DonutPowder: return Row{StepIcon::Powder, getItemPictures("powder%d", want.p904UsedBottles)};
        case Decoration: return Row{getDecorationIcon(dessert), getItemPictures("deco%d", want.p905DecoIDs)};
        // Choosing and cutting read the same list: the first shows the fruit whole, the second
        // shows it cut.
        case ChooseFruit: return Row{StepIcon::ChooseFruit, getItemPictures(kWholeFruit, want.p906FruitInfo)};
        case CutFruit: return Row{StepIcon::Cut, getItemPictures(kCutFruit, want.p906FruitInfo)};
        case CreamMachine: return Row{StepIcon::CreamMachine, getItemPictures("cream%02d", {want.p916CreamID})};
        case DonutCream: return Row{StepIcon::CreamBag, getItemPictures("creambag%d", want.p918CreamList)};
        default: return std::nullopt;
    }
}

/// The numbered steps of a module that is worked in stages.
std::vector<Row> listColumn(GameNumber module, const MiniGameInfo& want) {
    std::vector<Row> rows;
    const auto addFruit = [&rows](StepIcon icon, const IdList& ids) {
        rows.push_back({icon, getItemPictures(kCutFruit, ids)});
    };
    switch (module) {
        case GameNumber::Stir:
            // The order is fixed, because checkFlavour ticks step 1 for the stirring and judges
            // the bottle at step 2.
            return {{StepIcon::Stir, {getItemPicture("stir")}},
                    {StepIcon::Flavour, getItemPictures("colorpour%d", {want.p908BottleID})}};
        case GameNumber::IceCreamMachine:
            // The milk takes step 1, so ball n stands at step n + 1, which is also how checkBalls
            // counts.
            addFruit(StepIcon::IceCreamMachine, {kMilk});
            for (const IdList& ball : want.p910FruitList) addFruit(StepIcon::IceCreamMachine, ball);
            break;
        case GameNumber::IceCrusher:
            // The ice takes step 1 in the same way, and checkShavedIce expects the first flavour
            // at step 2.
            rows.push_back({StepIcon::CrushIce, {getItemPicture("ice")}});
            for (const int flavour : want.p911IceInfo) addFruit(StepIcon::Syrup, {flavour});
            break;
        case GameNumber::Juicer:
        case GameNumber::PopJuicer:
            for (const IdList& layer : want.p912JuiceList) {
                // Only the first id decides. A layer {9} or {10} is poured, while {3, 9} goes to
                // the juicer, and so does an empty layer, whose front must not be read.
                const bool isDrink = !layer.empty() && (layer.front() == kCola || layer.front() == kMilk);
                addFruit(isDrink ? StepIcon::PourDrink : StepIcon::Juicer, layer);
            }
            break;
        default: break;
    }
    return rows;
}

/// The icon of a module in which there is nothing to choose.
std::optional<StepIcon> findChoreIcon(GameNumber module) {
    switch (module) {
        case GameNumber::Freeze: return StepIcon::Freeze;
        case GameNumber::Oven: return StepIcon::Oven;
        case GameNumber::RollingPin: return StepIcon::RollingPin;
        case GameNumber::LiquidCake: return StepIcon::LiquidCake;
        case GameNumber::Fry: return StepIcon::Fry;
        case GameNumber::DonutShape: return StepIcon::DonutShape;
        default: return std::nullopt;
    }
}

}

// Has to run before initWithGameInfo, because filling the board reads the wanted values from
// targetInfo_.
void RecipeHint::initRecipeGameInfo() {
    targetInfo_ = GameManager::getRecipeInfo(miniGame().recipeInfo);
}

void RecipeHint::initWithGameInfo() {
    MiniGameInfo& record = miniGame();
    // This snapshot is what the first checkCurrentStep compares the live record with.
    lastInfo_ = record;
    boardModule_ = record.currentModule;
    // Written through the reference, so the shared record itself stops following a recipe, not
    // just this hint.
    if (record.recipeInfo.empty()) record.isFollowRecipe = false;

    // A module that the recipe says nothing of is played without a hint.
    const auto step = record.recipeInfo.find(boardModule_);
    if (record.isFollowRecipe && step != record.recipeInfo.end()) {
        stepInfo_ = step->second;
        // The result is null when the layout cannot be loaded, and the hint then stays inactive,
        // as it does without a recipe.
        stepBoardLayout_ = StepBoard::create(stepInfo_.recipeModule, *stepBoardHolder_);
    }
    isActive_ = stepBoardLayout_ != nullptr;
    if (!isActive_) return;

    fillStepBoard();
    // Toppings must lose their strictness before the next line tests it, or their board would lack
    // the free mark.
    if (isTopping(boardModule_)) isStrict_ = false;
    if (!isStrict_) stepBoardLayout_->showFreeMark();
    // Steps count from 1, so at first only step 1 is lit and the later ones are dimmed until a
    // check raises the index.
    stepIndex_ = 1;
    setStepLayerOpacity();
}

void RecipeHint::fillStepBoard() {
    const GameNumber dessert = lastInfo_.gameNumber;
    const auto show = [this](const std::string& step, const Row& row) {
        stepBoardLayout_->showStep(step, getPicture(row.icon), row.items);
    };

    if (boardModule_ == GameNumber::ChooseCup) {
        // Dessert 3 with the recipe data "2" gives the picture cup3_2.
        stepBoardLayout_->showIcon(getItemPicture(format("cup%d_%s", toInt(dessert), stepInfo_.data.c_str())));
    } else if (const auto icon = findChoreIcon(boardModule_)) {
        stepBoardLayout_->showIcon(getPicture(*icon));
    } else if (const auto row = findSingleRow(boardModule_, targetInfo_, dessert)) {
        // A skip has to be caught before the row is drawn, since its board shows one icon in place
        // of the wanted items.
        if (isSkipBoard()) return fillSkipBoard();
        // Cutting draws its row even when the board is not a list.
        if (isListBoard() || boardModule_ == GameNumber::CutFruit) show(StepBoard::getStepName(1), *row);
    } else {
        // The number rises before it is used, so the first row lands in step1.
        int number = 0;
        for (const Row& each : listColumn(boardModule_, targetInfo_)) show(StepBoard::getStepName(++number), each);
        const bool isJuicer = boardModule_ == GameNumber::Juicer || boardModule_ == GameNumber::PopJuicer;
        // The pieces get a row outside the numbering, so juice layer n stays at step n.
        if (isJuicer && !targetInfo_.p912FruitIDs.empty()) {
            show(StepBoard::kPieces, {StepIcon::DropPieces, getItemPictures(kCutFruit, targetInfo_.p912FruitIDs)});
        }
    }
}

void RecipeHint::fillSkipBoard() {
    stepBoardLayout_->showIcon("game/p051_recipe/stepicon/stepicon_skip.png");
    // A skip is kept by choosing nothing, so the hint starts out as right until a check finds a
    // choice.
    playRightAni();
    // Cutting is the exception that starts unticked: checkFruitCutting ticks it when the module is
    // checked.
    stepBoardLayout_->setStepArrowStatus(StepBoard::kIcon, boardModule_ != GameNumber::CutFruit);
}

}
